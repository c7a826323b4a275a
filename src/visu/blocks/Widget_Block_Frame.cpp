// Placeholder of the frame (container) block widget until it is built.
#include "Widget_Block_Frame.h"

Widget_Block_Frame::Widget_Block_Frame(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
