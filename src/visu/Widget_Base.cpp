// Placeholder of the widget base until the visualization core is built.
#include "Widget_Base.h"

#include "StandInCalls.h"
#include "Widget_Page.h"

Widget_Base::Widget_Base(Widget_Page* page, const QString& id)
    : QWidget(page)
    , id(id)
{
}

void Widget_Base::applyParams()
{
    recordStandInCall(QStringLiteral("Widget_Base::applyParams(%1)").arg(id));
    update();
}

QStringList Widget_Base::imageList()
{
    return {};
}
