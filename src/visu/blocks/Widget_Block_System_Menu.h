#pragma once
// Placeholder of the system settings block widget (type 2015) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_System_Menu : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_System_Menu(Widget_Page* page, const DB_Widget& stored);
};
