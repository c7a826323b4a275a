#pragma once

// Drawing routines that every widget class, the block widgets and their
// dialogs share, so the elements of a visualization page look alike. The
// geometry they paint comes from WidgetGeometry.h. Rectangles are in widget
// pixels.

#include <QString>

class QColor;
class QPainter;
class QPixmap;
class QRect;

// What a widget lays out of a text of any length (a damaged file's or a
// controller's megabytes): at most the characters and lines a widget box can
// show, an ellipsis where it was cut. Laying out the whole text would hold
// the window on every paint.
QString drawnPart(const QString& text);

// Sets on the painter a copy of its current font sized so the text fits.
// Mode 1: one line (line feeds removed), only the height is fitted to h, or
// to percent of h when percent is not 0; a long line may be wider than w.
// Any other mode: a box of w x h (or percent of both), line breaks kept.
// Returns the text as fitted (its drawn part), which is what is to be drawn. The chosen size is
// remembered per text, size, percent, mode and font, because value widgets
// repaint on every telegram.
QString fitFont(QPainter* painter, double x, double y, double w, double h, const QString& text, float percent,
                int mode);
// Forgets every remembered fitted size.
void clearFitFontCache();

// The on/off slide switch, right-aligned in the rectangle: on, a filled track
// in onColour with the knob at the right end; off, an outlined track with the
// knob at its left end.
void drawSwitch(QPainter* painter, double x, double y, double w, double h, bool on, const QColor& onColour,
                const QColor& knobColour);

// The image placed in the rectangle by the alignment flags (0 stretches it),
// scaled to fit, keeping its proportions when asked, after a margin in
// percent of the smaller side. Nothing for a null or empty image.
void drawPixmapAligned(QPainter* painter, double x, double y, double w, double h, const QPixmap* pixmap, int flags,
                       bool keepAspect, float margin);
void drawPixmapInRect(QPainter* painter, const QRect& rect, const QPixmap* pixmap, int flags, bool keepAspect,
                      float margin);

// A minus bar or a plus cross centred in the square of the rectangle's
// smaller side (less the margin in percent), optionally in a circle.
void drawMinusSymbol(QPainter* painter, double x, double y, double w, double h, const QColor& colour, bool circle,
                     float margin);
void drawPlusSymbol(QPainter* painter, double x, double y, double w, double h, const QColor& colour, bool circle,
                    float margin);
