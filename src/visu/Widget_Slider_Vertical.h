#pragma once

// The value on top, the slider below; never a caption.

#include "Widget_Slider_Base.h"

#include <QRectF>

class Widget_Slider_Vertical : public Widget_Slider_Base
{
    Q_OBJECT
public:
    Widget_Slider_Vertical(Widget_Page* page, DB_Widget stored);

    void layoutSlider() override;

    QRectF sliderArea; //!< below the value
    QRectF valueArea;  //!< top part; empty when the value is hidden

protected:
    void paintEvent(QPaintEvent* event) override;
};
