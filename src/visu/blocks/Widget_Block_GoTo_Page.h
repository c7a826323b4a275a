#pragma once
// Placeholder of the go-to-page block widget (type 2007) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_GoTo_Page : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_GoTo_Page(Widget_Page* page, const DB_Widget& stored);
};
