// Placeholder of the page caption block widget until it is built.
#include "Widget_Block_Page_Caption.h"

Widget_Block_Page_Caption::Widget_Block_Page_Caption(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
