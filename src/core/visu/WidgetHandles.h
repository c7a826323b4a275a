#pragma once

// The designer's geometry rules of one widget: its eight resize handles, the
// point the mouse jumps to when a handle is grabbed, what dragging a handle
// does to the widget's rectangle, and where a widget dragged out of reach is
// put back. Pixels throughout (zoomed), in the coordinates the caller names.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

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
QRect widgetResizedByHandle(int index, const QRect& start, QSize pressSize, QPoint mouse, QPoint delta,
                            int minimum);

// Where a widget released at `geometry` belongs so that it can still be
// reached on a page of `page` pixels: wholly above or left of it back to 0,
// beyond the right or bottom edge back to 8 pixels inside it.
QPoint widgetWithinReach(const QRect& geometry, QSize page);
