#pragma once
// Placeholder of the light and dimmer block widget (type 2003) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Light_Dimm : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Light_Dimm(Widget_Page* page, const DB_Widget& stored);
};
