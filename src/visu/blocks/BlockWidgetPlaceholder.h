#pragma once
// Placeholder: what the block widget placeholders share until each block
// widget is built. A placeholder registers no parameters or links, so its
// record stays exactly as stored, and shows the widget's type name in a
// plain box. The frame gives it the rest: help page, no text rows, and the
// designer menus of its type, whose choices grow the record's lists as far
// as the chosen id and the copied links need.

#include "Widget_Block_Base.h"

class BlockWidgetPlaceholder : public Widget_Block_Base
{
    Q_OBJECT
public:
    BlockWidgetPlaceholder(Widget_Page* page, const DB_Widget& stored);

protected:
    void paintEvent(QPaintEvent* event) override;
};
