#pragma once
// Placeholder of the weather block widget (type 2006) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Weather : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Weather(Widget_Page* page, const DB_Widget& stored);
};
