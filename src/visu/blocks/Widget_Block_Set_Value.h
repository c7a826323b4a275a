#pragma once
// Placeholder of the set value block widget (type 2004) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Set_Value : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Set_Value(Widget_Page* page, const DB_Widget& stored);
};
