/*
 * Computes rectangles, lines and font sizes from plain numbers, without a painter and without
 * shared state, so each result depends on the arguments alone. Most functions work in doubles and
 * hand back fractional rectangles; roundedGridRect and pixmapTargetRect are the places where a
 * rectangle becomes whole pixels. gridCellRect and roundedGridRect are meant to be chained, the
 * first giving the exact cell and the second its pixels. fitPixelSize reaches the text only
 * through the measuring callback it is given.
 */
#include "WidgetGeometry.h"

#include "Widget_Frame3D.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

QRectF centeredSquare(double x, double y, double w, double h, double margin)
{
    // A 100 x 60 rectangle at 0,0 with margin 10 gives side 60 at 20,0; e is 6, so the result is
    // 48 x 48 at 26,6.
    double side = std::min(w, h);
    double left = x + (w - side) / 2;
    double top = y + (h - side) / 2;
    if (margin != 0) {
        const double e = side * margin / 100;
        left += e;
        top += e;
        side -= 2 * e;
    }
    return QRectF(left, top, side, side);
}

QRectF gridCellRect(double width, double height, int columns, int rows, int row, int column, double rowSpan,
                    double columnSpan, double margin)
{
    // A grid without columns or rows gets cells of size 0 instead of a division by zero.
    const double cw = columns > 0 ? width / columns : 0;
    const double ch = rows > 0 ? height / rows : 0;
    QRectF cell(cw * column, ch * row, cw * columnSpan, ch * rowSpan);
    if (margin > 0) {
        // One inset serves both axes, so the gap is equally wide all round: cells of 100 x 50 with
        // margin 10 lose max(5, 10) = 10 on every side.
        const double e = std::max(margin * ch / 100, margin * cw / 100);
        cell.adjust(e, e, -e, -e);
    }
    return cell;
}

QRect roundedGridRect(const QRectF& cell)
{
    // A QRect built from two points includes the second one, hence the -1. Rounding the edges
    // rather than the width lets neighbours meet without gap or overlap: a cell from 33.3 to 66.7
    // covers pixels 33 to 66, and the next starts at 67.
    return QRect(QPoint(qRound(cell.x()), qRound(cell.y())),
                 QPoint(qRound(cell.x() + cell.width()) - 1, qRound(cell.y() + cell.height()) - 1));
}

QRect pixmapTargetRect(double x, double y, double w, double h, QSize image, int flags, bool keepAspect,
                       double margin)
{
    // Has to come before the scale factors, which divide by the image's size.
    if (image.width() <= 0 || image.height() <= 0 || w == 0 || h == 0)
        return QRect();
    if (margin != 0) {
        const double e = std::min(w, h) * margin / 100;
        x += e;
        y += e;
        w -= 2 * e;
        h -= 2 * e;
    }
    // toRect() rounds to the nearest pixel, whereas the aligned result at the end is truncated.
    if (flags == 0)
        return QRectF(x, y, w, h).toRect();
    double sx = w / image.width();
    double sy = h / image.height();
    if (keepAspect)
        sx = sy = std::min(sx, sy);
    const double tw = image.width() * sx;
    const double th = image.height() * sy;
    // Right wins over left and left over centre when several bits are set; with no horizontal bit
    // the image stays at the left edge. The vertical bits follow the same pattern.
    double left = x;
    if (flags & Qt::AlignRight)
        left = x + w - tw;
    else if (flags & Qt::AlignLeft)
        left = x;
    else if (flags & Qt::AlignHCenter)
        left = x + w / 2 - tw / 2;
    double top = y;
    if (flags & Qt::AlignBottom)
        top = y + h - th;
    else if (flags & Qt::AlignTop)
        top = y;
    else if (flags & Qt::AlignVCenter)
        top = y + h / 2 - th / 2;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(tw), static_cast<int>(th));
}

SwitchGeometry switchGeometry(double x, double y, double w, double h, bool on)
{
    SwitchGeometry g;
    const double m = std::min(w, h);
    g.pen = std::max(1.0, 0.05 * m);
    const double inset = 0.15 * m;
    // Worked through for x 0, w 100, h 20: pen 1, inset 3, left 61, d 14, length 38. The ends then
    // start at 61 and 85, their centres lie at 68 and 92, and the knob starts at 80 (on) or 60
    // (off).
    const double left = x + w - 2 * h + g.pen;
    const double top = y + inset;
    const double d = h - 2 * inset;
    const double length = 2 * h - 2 * g.pen;
    g.leftEnd = QRectF(left, top, d, d);
    g.rightEnd = QRectF(left + length - d, top, d, d);
    const double leftCentre = g.leftEnd.center().x();
    const double rightCentre = g.rightEnd.center().x();
    g.middle = QRectF(leftCentre, top, rightCentre - leftCentre, d);
    g.topLine = QLineF(leftCentre, top, rightCentre, top);
    g.bottomLine = QLineF(leftCentre, top + d, rightCentre, top + d);
    g.knob = on ? QRectF(x + w - h, y, h, h) : QRectF(x + w - 2 * h, y, h, h);
    return g;
}

SymbolGeometry symbolGeometry(double x, double y, double w, double h, double margin)
{
    SymbolGeometry g;
    double s = std::min(w, h);
    // The margin comes off the side once, not at both ends as in centeredSquare: side 100 with
    // margin 10 leaves 90, set in by 5.
    if (margin != 0)
        s -= s * margin / 100;
    g.square = QRectF(x + (w - s) / 2, y + (h - s) / 2, s, s);
    g.pen = std::max(2.0, 0.15 * s);
    g.halfBar = static_cast<int>(0.3 * s);
    return g;
}

std::vector<QLineF> flatFrameLines(double x, double y, double w, double h, const Widget_Frame3D& frame)
{
    std::vector<QLineF> lines;
    const double inset = frame.width >= 2 ? 1 : 0;
    if (frame.left)
        lines.emplace_back(x + inset, y, x + inset, y + h);
    if (frame.top)
        lines.emplace_back(x, y + inset, x + w, y + inset);
    if (frame.right)
        lines.emplace_back(x + w - 1, y, x + w - 1, y + h);
    if (frame.bottom)
        lines.emplace_back(x, y + h - 1, x + w, y + h - 1);
    return lines;
}

int fitPixelSize(double targetWidth, double targetHeight, bool oneLine, const std::function<QSize(int)>& measure)
{
    const double start = oneLine ? targetHeight : std::min(targetWidth, targetHeight);
    // Qt refuses pixel sizes below 1; no face is a million pixels high.
    int size = start >= 1 ? static_cast<int>(std::min(start, 1e6)) : 1;
    const auto tooBig = [&](const QSize& measured) {
        return measured.height() > targetHeight || (!oneLine && measured.width() > targetWidth);
    };
    QSize measured = measure(size);
    // Truncation makes every pass at least one pixel smaller, e.g. 10 becomes 9. The size returned
    // can still be too big when the loop ends by its count or below size 3.
    for (int reductions = 0; reductions < 101 && size >= 3 && tooBig(measured); ++reductions) {
        size = static_cast<int>(size * 0.96);
        measured = measure(size);
    }
    return size;
}

int scaledPixelSize(double size, double percent)
{
    return std::max(1, static_cast<int>(percent / 100 * size));
}
