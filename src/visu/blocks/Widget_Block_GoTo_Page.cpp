// Placeholder of the go-to-page block widget until it is built.
#include "Widget_Block_GoTo_Page.h"

Widget_Block_GoTo_Page::Widget_Block_GoTo_Page(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
