/*
 * Draws the fill standing on the bottom edge, or hanging from the top when inverted: 25 percent of
 * 80 pixels is 20.
 */
#include "Widget_Progress_Ver.h"

void Widget_Progress_Ver::paintEvent(QPaintEvent* event)
{
    const double w = width();
    const double h = height();
    const double f = h / 100.0 * percent;
    if (inverted)
        paintBar(event, QRectF(0, 0, w, h), backgroundColor, QRectF(0, 0, w, f), fillColor);
    else
        paintBar(event, QRectF(0, 0, w, h), backgroundColor, QRectF(0, h - f, w, f), fillColor);
}
