/*
 * Splits the widget into caption, value and slider areas and paints all but the slider, which is a
 * child widget with its own painting. layoutSlider computes the areas that paintEvent uses, so it
 * has to run after a change of size or parameters.
 */
#include "Widget_Slider_Horizontal.h"

#include "Widget_Base_Slider.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Widget_Slider_Horizontal::Widget_Slider_Horizontal(Widget_Page* page, DB_Widget stored)
    : Widget_Slider_Base(page, std::move(stored), Widget_Base_Slider::Horizontal)
{
}

// With 200 by 100 pixels, a caption and a share of 20, the caption row is 40 high with margins of
// 4, the value gets 40 by 60 at x 160, and the slider 160 by 60 below the caption.
void Widget_Slider_Horizontal::layoutSlider()
{
    const double w = width();
    const double h = height();
    double c = 0.0;
    captionArea = QRectF();
    if (captionVisible) {
        c = 0.4 * h;
        const double m = 0.1 * std::min(c, w);
        captionArea = QRectF(m, 0, w - 2 * m, c);
    }
    const double v = valueVisible ? w * valueShare / 100.0 : 0.0;
    valueArea = valueVisible ? QRectF(w - v, c, v, h - c) : QRectF();
    sliderArea = QRectF(0, c, w - v, h - c);
    // A QRect made from two points includes its bottom right pixel, hence the minus 1. Rounding
    // the edges keeps the slider flush with the areas beside it.
    slider->setGeometry(QRect(QPoint(0, static_cast<int>(std::lround(c))),
                              QPoint(static_cast<int>(std::lround(w - v)) - 1, static_cast<int>(std::lround(h)) - 1)));
}

void Widget_Slider_Horizontal::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    setupPainter(&painter, true);
    painter.setFont(scaledFont(static_cast<float>(std::min(captionArea.width(), captionArea.height())), 80.0f));
    painter.fillRect(rect(), slider->trackColour);
    painter.setOpacity(1.0);
    painter.setPen(textPen());
    drawFrame3D(&painter, 0, 0, w, h, frame);
    if (captionVisible)
        drawText(&painter, caption, captionArea.x(), captionArea.y(), captionArea.width(), captionArea.height());
    if (valueVisible)
        drawValue(&painter, valueArea);
    // A widget takes one active painter at a time, so this one ends before the base class paints.
    painter.end();
    Widget_Base::paintEvent(event);
}
