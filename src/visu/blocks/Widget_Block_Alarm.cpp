// Placeholder of the alarm memory block widget until it is built.
#include "Widget_Block_Alarm.h"

Widget_Block_Alarm::Widget_Block_Alarm(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
