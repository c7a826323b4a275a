#pragma once
// Placeholder of the scene block widget (type 2011) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Scene : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Scene(Widget_Page* page, const DB_Widget& stored);
};
