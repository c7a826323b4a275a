// Placeholder of the room controller block widget until it is built.
#include "Widget_Block_Room_Controller.h"

Widget_Block_Room_Controller::Widget_Block_Room_Controller(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
