#pragma once
// Placeholder of the date and time block widget (type 2016) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_DateTime : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_DateTime(Widget_Page* page, const DB_Widget& stored);
};
