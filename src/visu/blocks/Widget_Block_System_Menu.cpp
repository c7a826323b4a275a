// Placeholder of the system settings block widget until it is built.
#include "Widget_Block_System_Menu.h"

Widget_Block_System_Menu::Widget_Block_System_Menu(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
