/*
 * Repeats each value change with the editor as argument, including changes made through
 * setValue(), but not setting an equal value.
 */
#include "Widget_Studio_Properties_Value.h"

Widget_Studio_Properties_Value::Widget_Studio_Properties_Value(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row)
    : QDoubleSpinBox(parent)
    , row(row)
{
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &Widget_Studio_Properties_Value::onValueChanged);
}

void Widget_Studio_Properties_Value::onValueChanged(double)
{
    emit valueChanged(this);
}
