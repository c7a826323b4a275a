// Placeholder of the weather block widget until it is built.
#include "Widget_Block_Weather.h"

Widget_Block_Weather::Widget_Block_Weather(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
