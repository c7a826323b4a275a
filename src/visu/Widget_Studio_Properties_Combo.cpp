/*
 * Repeats the combo box's index and text signals with the editor as argument.
 */
#include "Widget_Studio_Properties_Combo.h"

Widget_Studio_Properties_Combo::Widget_Studio_Properties_Combo(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row)
    : QComboBox(parent)
    , row(row)
{
    // Also fires when code changes the index, for instance when the first item goes into an empty
    // box, so filling the box reports too.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Widget_Studio_Properties_Combo::onCurrentIndexChanged);
    connect(this, QOverload<const QString&>::of(&QComboBox::editTextChanged), this,
            &Widget_Studio_Properties_Combo::onEditTextChanged);
}

void Widget_Studio_Properties_Combo::onCurrentIndexChanged(int)
{
    emit currentIndexChanged(this);
}

void Widget_Studio_Properties_Combo::onEditTextChanged(const QString&)
{
    emit editTextChanged(this);
}
