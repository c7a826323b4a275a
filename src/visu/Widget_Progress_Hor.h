#pragma once

// The progress bar whose fill grows from the left edge (inverted: the right edge).

#include "Widget_Progress_Base.h"

class Widget_Progress_Hor : public Widget_Progress_Base
{
    Q_OBJECT
public:
    using Widget_Progress_Base::Widget_Progress_Base;

protected:
    void paintEvent(QPaintEvent* event) override;
};
