/*
 * Lays a left-anchored rectangle over the full area; inverted swaps the two colours, so 30 percent
 * of 200 pixels leaves 140 of background.
 */
#include "Widget_Progress_Hor.h"

void Widget_Progress_Hor::paintEvent(QPaintEvent* event)
{
    const double w = width();
    const double h = height();
    const double f = w / 100.0 * percent;
    if (inverted)
        paintBar(event, QRectF(0, 0, w, h), fillColor, QRectF(0, 0, w - f, h), backgroundColor);
    else
        paintBar(event, QRectF(0, 0, w, h), backgroundColor, QRectF(0, 0, f, h), fillColor);
}
