// Placeholder of the light and dimmer block widget until it is built.
#include "Widget_Block_Light_Dimm.h"

Widget_Block_Light_Dimm::Widget_Block_Light_Dimm(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
