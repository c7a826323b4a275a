#pragma once
// Placeholder of the room controller block widget (type 2001) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Room_Controller : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Room_Controller(Widget_Page* page, const DB_Widget& stored);
};
