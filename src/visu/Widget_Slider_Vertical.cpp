/*
 * Stacks the value area above the child slider and paints the background, frame and value; the
 * child draws itself. paintEvent relies on the areas from the last layoutSlider call.
 */
#include "Widget_Slider_Vertical.h"

#include "Widget_Base_Slider.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Widget_Slider_Vertical::Widget_Slider_Vertical(Widget_Page* page, DB_Widget stored)
    : Widget_Slider_Base(page, std::move(stored), Widget_Base_Slider::Vertical)
{
}

// At 60 by 200 pixels and a share of 20, the value takes the top 40 and the slider the 160 below.
// A hidden value leaves the slider the full height.
void Widget_Slider_Vertical::layoutSlider()
{
    const double w = width();
    const double h = height();
    const double v = valueVisible ? h * valueShare / 100.0 : 0.0;
    valueArea = valueVisible ? QRectF(0, 0, w, v) : QRectF();
    sliderArea = QRectF(0, v, w, h - v);
    slider->setGeometry(QRect(QPoint(0, static_cast<int>(std::lround(v))),
                              QPoint(static_cast<int>(std::lround(w)) - 1, static_cast<int>(std::lround(h)) - 1)));
}

void Widget_Slider_Vertical::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    setupPainter(&painter, true);
    // A hidden value or a share of 0 gives an area without height, from which no font size can be
    // derived.
    if (valueArea.height() > 0)
        painter.setFont(scaledFont(static_cast<float>(std::min(valueArea.height(), valueArea.width())), 60.0f));
    painter.fillRect(rect(), slider->trackColour);
    painter.setOpacity(1.0);
    drawFrame3D(&painter, 0, 0, w, h, frame);
    if (valueVisible)
        drawValue(&painter, valueArea);
    // Ended first, because the base class may need a painter on the same widget.
    painter.end();
    Widget_Base::paintEvent(event);
}
