#pragma once
// Placeholder of the page caption block widget (type 2008) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Page_Caption : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Page_Caption(Widget_Page* page, const DB_Widget& stored);
};
