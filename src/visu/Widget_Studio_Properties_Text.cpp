/*
 * Repeats each text change with the editor as argument; textChanged also fires for setText(), not
 * just for typing.
 */
#include "Widget_Studio_Properties_Text.h"

Widget_Studio_Properties_Text::Widget_Studio_Properties_Text(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row)
    : QLineEdit(parent)
    , row(row)
{
    connect(this, QOverload<const QString&>::of(&QLineEdit::textChanged), this,
            &Widget_Studio_Properties_Text::onTextChanged);
}

void Widget_Studio_Properties_Text::onTextChanged(const QString&)
{
    emit textChanged(this);
}
