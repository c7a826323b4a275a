// Placeholder of the actual value block widget until it is built.
#include "Widget_Block_Value.h"

Widget_Block_Value::Widget_Block_Value(Widget_Page* page, const DB_Widget& stored)
    : BlockWidgetPlaceholder(page, stored)
{
}
