// Placeholder of the scene block widget until it is built.
#include "Widget_Block_Scene.h"

Widget_Block_Scene::Widget_Block_Scene(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
