/*
 * Computes the geometry of wires between block ports as plain points and polygons, without
 * painting or keeping state. Port rectangles are relative to their block, so each end adds the
 * block position. The ends from outputEnd and inputEnd suit linkPath, which also needs both block
 * rectangles in those same coordinates; pendingStart likewise suits pendingPath.
 */
#include "WirePaths.h"

#include <algorithm>

namespace WirePaths {

namespace {

// Fixed distances of a wire round the blocks, pixels at every zoom.
constexpr int OutwardFromOutput = 32;
constexpr int OutwardFromInput = 24;
constexpr int AboveSource = 22;
constexpr int ClearOfBlock = 8;
constexpr int Spread = 3; // between parallel wires, per port index

// The pending wire's elbow stays this far out of the port at least.
constexpr int PendingElbow = 10;

} // namespace

QPoint outputEnd(const QRect& port, const QPoint& blockPos)
{
    return QPoint(blockPos.x() + port.left() + port.width(), blockPos.y() + port.top() + port.height() / 2);
}

// The marker shift uses integer division: with unit 10 and halfUnit 5 the end moves left by 7 when
// inverted, otherwise by 5.
QPoint inputEnd(const QRect& port, const QPoint& blockPos, bool inverted, int unit, int halfUnit)
{
    // The inverted marker's circle sits in front of the triangle.
    const int x = inverted ? port.left() + (-unit - halfUnit) / 2 : port.left() - unit / 2;
    return QPoint(blockPos.x() + x + port.width() / 2, blockPos.y() + port.top() + port.height() / 2);
}

QPolygon linkPath(const QPoint& from, const QPoint& to, const QRect& source, const QRect& target, int outputIndex,
                  int inputIndex)
{
    const int x1 = from.x();
    const int y1 = from.y();
    const int x2 = to.x();
    const int y2 = to.y();
    QPolygon path;
    // Equal x values fail this test and take the six-point route round the blocks.
    if (x2 > x1) {
        const int xm = x1 + ((x2 - x1) >> 1);
        path << QPoint(x1, y1) << QPoint(xm, y1) << QPoint(xm, y2) << QPoint(x2, y2);
        return path;
    }
    // The wire leaves to the right and enters from the left even when the target lies behind: x1
    // 100, x2 40 and both indexes 0 give xa 132, xb 16.
    const int xa = x1 + Spread * outputIndex + OutwardFromOutput;
    const int xb = x2 - Spread * inputIndex - OutwardFromInput;
    const int sourceTop = source.y();
    const int sourceBottom = source.y() + source.height();
    const int targetTop = target.y();
    const int targetBottom = target.y() + target.height();
    // The horizontal run passes above the source, just below it, or, when the blocks overlap in
    // height or nearly so, below the lower of both.
    int yr = 0;
    if (targetBottom < sourceTop - OutwardFromOutput)
        yr = sourceTop - Spread * outputIndex - AboveSource;
    else if (sourceBottom + ClearOfBlock < targetTop)
        yr = sourceBottom + ClearOfBlock + Spread * inputIndex;
    else
        yr = std::max(sourceBottom, targetBottom) + Spread * inputIndex + ClearOfBlock;
    path << QPoint(x1, y1) << QPoint(xa, y1) << QPoint(xa, yr) << QPoint(xb, yr) << QPoint(xb, y2) << QPoint(x2, y2);
    return path;
}

QPoint pendingStart(const QRect& port, const QPoint& blockPos, bool output)
{
    const int x = output ? port.left() + port.width() - 1 : port.left();
    return QPoint(blockPos.x() + x, blockPos.y() + port.top() + port.height() / 2);
}

QPolygon pendingPath(const QPoint& start, const QPoint& end, bool fromOutput)
{
    const int x1 = start.x();
    const int xm = x1 + (end.x() - x1) / 2;
    // The midpoint counts only at 10 pixels or more outward: from an output at 100, an end at 140
    // gives 120, one at 110 gives 110.
    int xe = 0;
    if (fromOutput)
        xe = x1 + (PendingElbow - 1) < xm ? xm : x1 + PendingElbow;
    else
        xe = xm < x1 - (PendingElbow - 1) ? xm : x1 - PendingElbow;
    QPolygon path;
    path << start << QPoint(xe, start.y()) << QPoint(xe, end.y()) << end;
    return path;
}

CrossPageLabel crossPageLabel(const QRect& port, const QPoint& blockPos, bool atOutput, int textWidth)
{
    const int h = port.height();
    const int y0 = blockPos.y() + port.top();
    CrossPageLabel label;
    if (atOutput) {
        const int x0 = blockPos.x() + port.left() + port.width() + port.width() / 2;
        label.box = QRect(x0 + h, y0, textWidth + 2 * h, h);
        label.stub = QLine(x0, y0 + h / 2, x0 + h, y0 + h / 2);
    } else {
        const int x0 = blockPos.x() + port.left() + port.width() / 2;
        // The box ends where the stub does: x0 100, h 10 and textWidth 50 span 20 to 90.
        label.box = QRect(x0 - 3 * h - textWidth, y0, textWidth + 2 * h, h);
        label.stub = QLine(x0, y0 + h / 2, x0 - h, y0 + h / 2);
    }
    return label;
}

} // namespace WirePaths
