#include "PinParamRow.h"

#include "PinFieldLook.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Studio_Properties_Text.h"

Widget_Studio_Properties_Text* createPinParamRow(Widget_Dev_Properties_Widget* panel, int paramIndex, int group)
{
    Widget_Studio_Properties_Text* editor = panel ? panel->createTextEditor(paramIndex, group) : nullptr;
    if (editor) {
        // The panel stores a masked entry only once it is complete, so a
        // half-typed PIN never replaces the one in force.
        editor->setInputMask(QStringLiteral("9999"));
        editor->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        new PinFieldLook(editor);
    }
    return editor;
}
