#pragma once
// Placeholder of the roller blind block widget (type 2002) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Blinder : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Blinder(Widget_Page* page, const DB_Widget& stored);
};
