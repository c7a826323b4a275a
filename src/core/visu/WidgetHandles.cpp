/*
 * Holds the arithmetic for resizing one widget by its handles and for moving a group of widgets
 * within their holders. For a resize, the handle's index ties everything together: it selects the
 * rectangle, the anchor the mouse is put on, the cursor and the sides that move. For a group move,
 * each axis gets a range of allowed ways, the step is clamped to it, and only then is the grid
 * tried. widgetKeptInside treats a single rectangle and has no part in the group's range. Nothing
 * is stored between calls, so the caller supplies the state at the press and the current
 * rectangle.
 */
#include "WidgetHandles.h"

#include "PageGrid.h"

#include <algorithm>
#include <limits>
#include <utility>

std::array<QRect, Handle_Count> widgetHandleRects(int width, int height, float zoom)
{
    // At zoom 1, s is 6 and c is 5: a QRect spanned by two points includes both, so an offset of 5
    // gives 6 pixels.
    const float s = 6.0f * zoom;
    const int c = static_cast<int>(s) - 1;
    const auto at = [](float v) { return static_cast<int>(v); };
    const int left = 0;
    // The halving is done in whole pixels before the conversion: width 101 gives 50, less 3, so
    // the handle starts at 47.
    const int centreX = at(static_cast<float>(width / 2) - s / 2.0f);
    const int right = at(static_cast<float>(width) - s - 1.0f);
    const int top = 0;
    const int centreY = at(static_cast<float>(height / 2) - s / 2.0f);
    const int bottom = at(static_cast<float>(height) - s);
    // The order has to match the WidgetHandle enum, because the position in this array becomes the
    // handle's index.
    const QPoint corners[Handle_Count] = {
        {left, top},    {centreX, top},    {right, top},    {left, centreY},
        {right, centreY}, {left, bottom}, {centreX, bottom}, {right, bottom},
    };
    std::array<QRect, Handle_Count> rects{};
    for (int i = 0; i < Handle_Count; ++i)
        rects[static_cast<std::size_t>(i)] = QRect(corners[i], corners[i] + QPoint(c, c));
    return rects;
}

QPoint widgetHandleAnchor(const QRect& handle, int index)
{
    const int x1 = handle.left();
    const int y1 = handle.top();
    const int x2 = handle.right();
    // The handles are square, so this one length serves for the height as well.
    const int t = x2 - x1 + 1;
    switch (index) {
    case Handle_TopLeft:
        return {x1, y1};
    case Handle_Top:
        return {x1 + t / 2, y1};
    case Handle_TopRight:
        return {x2 + 1, y1};
    case Handle_Left:
        return {x1, y1 + t / 2};
    case Handle_Right:
        return {x2 + 1, y1 + t / 2};
    case Handle_BottomLeft:
        return {x1, y1 + t};
    case Handle_Bottom:
        return {x1 + t / 2, y1 + t};
    case Handle_BottomRight:
        return {x2 + 1, y1 + t};
    default:
        return {x1, y1};
    }
}

Qt::CursorShape widgetHandleCursor(int index)
{
    switch (index) {
    case Handle_TopLeft:
    case Handle_BottomRight:
        return Qt::SizeFDiagCursor;
    case Handle_Top:
    case Handle_Bottom:
        return Qt::SizeVerCursor;
    case Handle_TopRight:
    case Handle_BottomLeft:
        return Qt::SizeBDiagCursor;
    case Handle_Left:
    case Handle_Right:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect widgetResizedByHandle(int index, const QRect& start, QSize pressSize, QPoint mouse, QPoint delta, int minimum,
                            QSize bounds)
{
    int x = start.x();
    int y = start.y();
    int w = start.width();
    int h = start.height();
    const int pw = pressSize.width();
    const int ph = pressSize.height();
    // A corner belongs to two of these sides, so each axis is worked out on its own and one may
    // stop at its limit while the other goes on.
    const bool leftSide = index == Handle_TopLeft || index == Handle_Left || index == Handle_BottomLeft;
    const bool rightSide = index == Handle_TopRight || index == Handle_Right || index == Handle_BottomRight;
    const bool topSide = index == Handle_TopLeft || index == Handle_Top || index == Handle_TopRight;
    const bool bottomSide = index == Handle_BottomLeft || index == Handle_Bottom || index == Handle_BottomRight;
    // The size comes from the press size and the whole way since the grab, so repeated moves add
    // up no error. With a press width of 100 and a minimum of 20, a way of 30 gives 70; a way of
    // 90 would give 10, so x and w keep their values from start. Taking x straight from the mouse
    // relies on the grab having put the mouse on the edge, as widgetHandleAnchor provides.
    if (leftSide && pw - delta.x() >= minimum) {
        w = pw - delta.x();
        x = mouse.x();
    }
    // The left edge is untouched here, so x stays as it was in start.
    if (rightSide && pw + delta.x() >= minimum)
        w = pw + delta.x();
    if (topSide && ph - delta.y() >= minimum) {
        h = ph - delta.y();
        y = mouse.y();
    }
    if (bottomSide && ph + delta.y() >= minimum)
        h = ph + delta.y();
    // A default QSize is invalid, so callers that pass no bounds get no stop at the parent's edge.
    if (bounds.isValid()) {
        // The dragged side stops at the edge; the opposite side stays put.
        // A side that cannot stop there without the widget shrinking below
        // the minimum is left to the rules below.
        if (leftSide && x < 0 && x + w >= minimum) {
            // x is negative here, so this shortens the widget by the part outside: x -10 and w 50
            // become 0 and 40, with the right edge still at 40. It must run before x is reset.
            w += x;
            x = 0;
        }
        if (rightSide && x + w > bounds.width() && bounds.width() - x >= minimum)
            w = bounds.width() - x;
        if (topSide && y < 0 && y + h >= minimum) {
            h += y;
            y = 0;
        }
        if (bottomSide && y + h > bounds.height() && bounds.height() - y >= minimum)
            h = bounds.height() - y;
    }
    if (x + w <= 0)
        x = 0;
    if (y + h <= 0)
        y = 0;
    return QRect(x, y, w, h);
}

namespace {

// The range [low, high] of ways along one axis that keeps every span that
// lies inside [0, extent] inside it; spans outside or longer do not count.
struct AxisRange {
    // The infinities stand for no limit; they remain when no span was counted, and clamp then
    // returns the way unchanged.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();

    void hold(int start, int length, int extent)
    {
        if (start < 0 || start + length > extent)
            return;
        // A span at 10 of length 30 in an extent of 100 allows ways from -10 to 60. Each further
        // span can only narrow the range.
        low = std::max(low, static_cast<double>(-start));
        high = std::min(high, static_cast<double>(extent - start - length));
    }
    double clamp(double way) const { return std::min(std::max(way, low), high); }
    bool holds(double way) const { return way >= low && way <= high; }
};

// Both axes' ranges of the ways that keep the group inside.
std::pair<AxisRange, AxisRange> groupRanges(const std::vector<PlacedWidgetRect>& group)
{
    AxisRange across;
    AxisRange down;
    // A member whose holder has no valid size puts no limit on the others.
    for (const PlacedWidgetRect& placed : group) {
        if (!placed.bounds.isValid())
            continue;
        across.hold(placed.geometry.x(), placed.geometry.width(), placed.bounds.width());
        down.hold(placed.geometry.y(), placed.geometry.height(), placed.bounds.height());
    }
    return {across, down};
}

// The way along one axis that puts `start` on the grid, when the range
// allows it; else the way as it was.
double wayOntoGrid(const AxisRange& range, int start, double way, float gridStep)
{
    // Snapping applies to the position, not to the way, so start is added first and taken off
    // again. With start 13 and way 5 the target is 18; if that snaps to 20 the way becomes 7, and
    // if the range ends at 6 it stays 5.
    const double target = start + way;
    if (target < 0)
        return way;
    const double snapped = static_cast<double>(snapToGrid(static_cast<float>(target), gridStep)) - start;
    return range.holds(snapped) ? snapped : way;
}

int keptInside(int start, int length, int extent)
{
    // The outer max decides for a span longer than the extent: extent - length is negative then,
    // and the result is 0. A span of 30 at 90 in an extent of 100 moves to 70.
    return std::max(0, std::min(start, extent - length));
}

} // namespace

QPointF widgetGroupStep(const std::vector<PlacedWidgetRect>& group, QPointF step)
{
    const auto [across, down] = groupRanges(group);
    // Every range holds 0, since each span counted lies inside: the clamp
    // never turns a way round.
    return {across.clamp(step.x()), down.clamp(step.y())};
}

QPointF widgetGroupWay(const std::vector<PlacedWidgetRect>& group, QPointF step, int lead, float gridStep)
{
    const auto [across, down] = groupRanges(group);
    // Clamping comes first, so that the way falls back to an allowed one on an axis where the grid
    // position is refused.
    QPointF way(across.clamp(step.x()), down.clamp(step.y()));
    // Without a grid, or with a lead that is no index into the group, the clamped step is the
    // result.
    if (gridStep <= 0 || lead < 0 || lead >= static_cast<int>(group.size()))
        return way;
    const QRect& start = group[static_cast<std::size_t>(lead)].geometry;
    // The axes are snapped separately, so one can land on the grid while the other keeps its
    // clamped way.
    return {wayOntoGrid(across, start.x(), way.x(), gridStep), wayOntoGrid(down, start.y(), way.y(), gridStep)};
}

QPoint widgetKeptInside(const QRect& geometry, QSize bounds)
{
    // With no holder size to go by, the position is returned unchanged.
    if (!bounds.isValid())
        return geometry.topLeft();
    return {keptInside(geometry.x(), geometry.width(), bounds.width()),
            keptInside(geometry.y(), geometry.height(), bounds.height())};
}
