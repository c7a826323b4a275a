#pragma once

// How blocks follow the mouse and the arrow keys on a program page, in page
// pixels.

#include <QList>
#include <QPoint>

namespace BlockMoveRules {

// Pixels (Manhattan) the mouse must travel after a press on a block before
// the selected blocks are dragged.
constexpr int DragStartDistance = 9;

// A press at `press` followed by a move to `current` drags the blocks.
bool startsDrag(const QPoint& press, const QPoint& current);
// The offset reduced so that none of the blocks at these top-left corners
// crosses the page's left or top edge; the group stops as one.
QPoint offsetInsidePage(const QList<QPoint>& topLefts, QPoint offset);
// With the grid on, the blocks step only after the pointer has left the
// square of 8 x zoom pixels (Manhattan) around the reference.
bool gridStepDue(const QPoint& reference, const QPoint& current, float zoom);
// One arrow key press moves 1 pixel, with the grid on 10 x zoom.
float arrowKeyStep(bool grid, float zoom);

} // namespace BlockMoveRules
