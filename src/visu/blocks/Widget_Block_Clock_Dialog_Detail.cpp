// Placeholder of the switch clock's entry editor until it is built.
#include "Widget_Block_Clock_Dialog_Detail.h"

#include "Widget_Block_Clock.h"
#include "Widget_Block_Clock_Dialog_List.h"

#include <QPainter>

Widget_Block_Clock_Dialog_Detail::Widget_Block_Clock_Dialog_Detail(Widget_Block_Base* owner)
    : Widget_Dialog_Base(owner)
{
}

void Widget_Block_Clock_Dialog_Detail::bind(Widget_Block_Clock_Dialog_List* list, int index, int revision)
{
    // Kept in a QPointer, so it turns null by itself once the list is destroyed.
    m_list = list;
    entryIndex = index;
    entryRevision = revision;
}

void Widget_Block_Clock_Dialog_Detail::paintEvent(QPaintEvent*)
{
    // Null when the owner is no clock block; the panel is then drawn without the clock's painter
    // setup and with an empty caption.
    auto* clock = qobject_cast<Widget_Block_Clock*>(owner);
    QPainter painter(this);
    if (clock)
        clock->setupPainter(&painter, false);
    drawPanel(&painter, Widget_Base::themeColor(6), Widget_Base::themeColor(3), clock ? clock->text : QString());
}
