#pragma once
// Placeholder of the colour picker block widget (type 2012) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_RGBW : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_RGBW(Widget_Page* page, const DB_Widget& stored);
};
