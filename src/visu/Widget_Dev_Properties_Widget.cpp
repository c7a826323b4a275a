// Placeholder of the designer's widget properties panel until it is built.
#include "Widget_Dev_Properties_Widget.h"

#include "StandInCalls.h"

Widget_Dev_Properties_Widget::Widget_Dev_Properties_Widget(QWidget* parent)
    : QWidget(parent)
{
}

void Widget_Dev_Properties_Widget::clear()
{
    recordStandInCall("Widget_Dev_Properties_Widget::clear()");
}
