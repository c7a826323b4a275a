// Placeholder of the widget properties' address panel until the visualization designer is built.
#include "Widget_Studio_Properties_Widget_Address.h"

#include "StandInCalls.h"
#include "Widget_Base.h"

Widget_Studio_Properties_Widget_Address::Widget_Studio_Properties_Widget_Address(QWidget* parent)
    : QWidget(parent)
{
}

void Widget_Studio_Properties_Widget_Address::onEdit_Delete()
{
    recordStandInCall("Widget_Studio_Properties_Widget_Address::onEdit_Delete()");
}

void Widget_Studio_Properties_Widget_Address::onEdit_Copy()
{
    recordStandInCall("Widget_Studio_Properties_Widget_Address::onEdit_Copy()");
}

void Widget_Studio_Properties_Widget_Address::onEdit_Cut()
{
    recordStandInCall("Widget_Studio_Properties_Widget_Address::onEdit_Cut()");
}

void Widget_Studio_Properties_Widget_Address::onEdit_Paste()
{
    recordStandInCall("Widget_Studio_Properties_Widget_Address::onEdit_Paste()");
}

void Widget_Studio_Properties_Widget_Address::clear()
{
    recordStandInCall("Widget_Studio_Properties_Widget_Address::clear()");
}

void Widget_Studio_Properties_Widget_Address::showWidget(Widget_Base* widget, bool commit)
{
    recordStandInCall(QStringLiteral("Widget_Studio_Properties_Widget_Address::showWidget(%1,%2)")
                          .arg(widget ? QString::fromStdString(widget->record.id) : QString(),
                               commit ? QStringLiteral("true") : QStringLiteral("false")));
}
