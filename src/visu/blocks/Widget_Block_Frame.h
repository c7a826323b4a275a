#pragma once
// Placeholder of the frame (container) block widget (type 2009) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Frame : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Frame(Widget_Page* page, const DB_Widget& stored);
};
