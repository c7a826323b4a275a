#pragma once
// Placeholder of the clock block widget (type 2000) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Clock : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Clock(Widget_Page* page, const DB_Widget& stored);
};
