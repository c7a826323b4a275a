// Placeholder of the clock block widget until it is built.
#include "Widget_Block_Clock.h"

Widget_Block_Clock::Widget_Block_Clock(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
