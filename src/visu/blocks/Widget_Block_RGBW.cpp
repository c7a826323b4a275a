// Placeholder of the colour picker block widget until it is built.
#include "Widget_Block_RGBW.h"

Widget_Block_RGBW::Widget_Block_RGBW(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
