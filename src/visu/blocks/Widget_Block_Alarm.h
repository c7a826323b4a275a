#pragma once
// Placeholder of the alarm memory block widget (type 2013) until it is built: it
// registers no parameters or links and keeps its record exactly as stored.

#include "BlockWidgetPlaceholder.h"

class Widget_Block_Alarm : public BlockWidgetPlaceholder
{
    Q_OBJECT
public:
    Widget_Block_Alarm(Widget_Page* page, const DB_Widget& stored);
};
