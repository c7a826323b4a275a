#pragma once

// The designer's geometry rules of one widget: its eight resize handles, the
// point the mouse jumps to when a handle is grabbed, what dragging a handle
// does to the widget's rectangle, and how far a selection may move without
// leaving its page or container. Pixels throughout (zoomed), in the
// coordinates the caller names.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

// Handle indices: the corners and edge centres, top-left first, row by row.
enum WidgetHandle {
    Handle_TopLeft,
    Handle_Top,
    Handle_TopRight,
    Handle_Left,
    Handle_Right,
    Handle_BottomLeft,
    Handle_Bottom,
    Handle_BottomRight,
    Handle_Count
};

// The handles of a widget of that pixel size at that zoom, in widget
// coordinates: squares of trunc(6 x zoom) pixels.
std::array<QRect, Handle_Count> widgetHandleRects(int width, int height, float zoom);

// Where the mouse is put when the handle is grabbed, in widget coordinates:
// on the handle's outer edge or corner, so that the widget's edge follows
// the mouse exactly from the first move on.
QPoint widgetHandleAnchor(const QRect& handle, int index);

// The cursor shape over a handle.
Qt::CursorShape widgetHandleCursor(int index);

// The widget's rectangle (in its parent's coordinates) while the handle is
// dragged: `start` the rectangle before this move, `pressSize` the widget's
// size when the handle was grabbed, `mouse` the mouse and `delta` its way
// since the grab, both in the parent's coordinates. No side shrinks the
// widget below `minimum` (that side then stays where it was), and a widget
// that would lie wholly left of or above its parent comes back to 0 there.
// With a valid `bounds` (the parent's size) a dragged side stops at the
// parent's edge, so that a resize never takes the widget out of it.
QRect widgetResizedByHandle(int index, const QRect& start, QSize pressSize, QPoint mouse, QPoint delta,
                            int minimum, QSize bounds = QSize());

// One widget of a selection that moves together: its rectangle and the size
// of what holds it (its page, or its container), both in pixels.
struct PlacedWidgetRect {
    QRect geometry; //!< in the holder's coordinates
    QSize bounds;   //!< the holder's size
};

// The part of `step` the selection may go so that every rectangle that lies
// inside its holder on an axis stays inside it on that axis. One that
// already lies beyond its holder there, or is larger than it, holds the
// others back on no axis: widgetKeptInside() brings it in afterwards.
QPointF widgetGroupStep(const std::vector<PlacedWidgetRect>& group, QPointF step);

// The way a selection moves as one: the step as widgetGroupStep() allows it
// and, with a grid (`gridStep` above 0), raised so that the lead widget
// (group[lead]) lands on the grid. Where landing on the grid would take a
// member out of its holder the step as allowed stands, so the group stops
// whole with its outermost widget at the edge instead of being squeezed.
QPointF widgetGroupWay(const std::vector<PlacedWidgetRect>& group, QPointF step, int lead, float gridStep);

// Where the rectangle lies wholly inside a holder of `bounds`, moved as
// little as possible; one larger than the holder on an axis starts at 0 there.
QPoint widgetKeptInside(const QRect& geometry, QSize bounds);
