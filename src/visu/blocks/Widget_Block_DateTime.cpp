// Placeholder of the date and time block widget until it is built.
#include "Widget_Block_DateTime.h"

Widget_Block_DateTime::Widget_Block_DateTime(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
