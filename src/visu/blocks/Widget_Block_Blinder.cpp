// Placeholder of the roller blind block widget until it is built.
#include "Widget_Block_Blinder.h"

Widget_Block_Blinder::Widget_Block_Blinder(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
