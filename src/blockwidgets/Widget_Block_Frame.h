#pragma once

// The frame container (type 2009): a background and a 3D frame, nothing
// else. Widgets dropped onto it in the designer become its children and
// move with it (the container mechanism of every widget); it has no links,
// no text on its face and no reaction to clicks.

#include "Widget_Block_Base.h"
#include "Widget_Frame3D.h"

class Widget_Block_Frame : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param { Param_Frame = 3 };

    Widget_Block_Frame(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    // One group "Rahmen" (collapsed) with the frame.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;

    Widget_Frame3D frame; //!< parameter 3

protected:
    void paintEvent(QPaintEvent* event) override;
};
