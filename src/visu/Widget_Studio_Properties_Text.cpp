#include "Widget_Studio_Properties_Text.h"

Widget_Studio_Properties_Text::Widget_Studio_Properties_Text(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row)
    : QLineEdit(parent)
    , row(row)
{
    // Only what the user edits: a password echo row empties itself when
    // typing starts, which is no value to store.
    connect(this, &QLineEdit::textEdited, this, &Widget_Studio_Properties_Text::onTextChanged);
}

void Widget_Studio_Properties_Text::onTextChanged(const QString&)
{
    emit textChanged(this);
}
