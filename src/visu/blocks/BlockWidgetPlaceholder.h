#pragma once
// Placeholder: what the block widget placeholders share until each block
// widget is built. A placeholder shows the widget's type name in a plain box,
// registers no parameters or links, so its record stays exactly as stored,
// and offers no text rows in the designer.

#include "Widget_Base.h"

class BlockWidgetPlaceholder : public Widget_Base
{
    Q_OBJECT
public:
    BlockWidgetPlaceholder(Widget_Page* page, const DB_Widget& stored);

    bool hasTextLayout() override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Puts the fifteen block widget classes (2000 to 2016 but 2010 and 2014) into
// the widget type table. Called once by the program and by the tests;
// repeated calls are harmless.
void registerBlockWidgetClasses();
