#pragma once

// The slider at the left, the value at the right and, when asked, a caption
// on top.

#include "Widget_Slider_Base.h"

#include <QRectF>

class Widget_Slider_Horizontal : public Widget_Slider_Base
{
    Q_OBJECT
public:
    Widget_Slider_Horizontal(Widget_Page* page, DB_Widget stored);

    void layoutSlider() override;

    QRectF valueArea;   //!< right part; empty when the value is hidden
    QRectF sliderArea;  //!< left part below the caption
    QRectF captionArea; //!< top row; empty when the caption is hidden

protected:
    bool offersCaption() const override { return true; }
    void paintEvent(QPaintEvent* event) override;
};
