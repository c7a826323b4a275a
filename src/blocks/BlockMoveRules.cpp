#include "BlockMoveRules.h"

#include <algorithm>

namespace BlockMoveRules {

bool startsDrag(const QPoint& press, const QPoint& current)
{
    return (current - press).manhattanLength() >= DragStartDistance;
}

QPoint offsetInsidePage(const QList<QPoint>& topLefts, QPoint offset)
{
    // Only a move towards an edge is cut; a block that already lies beyond
    // it is not pushed back.
    for (const QPoint& corner : topLefts) {
        if (offset.x() < 0 && corner.x() + offset.x() < 0)
            offset.setX(std::min(0, -corner.x()));
        if (offset.y() < 0 && corner.y() + offset.y() < 0)
            offset.setY(std::min(0, -corner.y()));
    }
    return offset;
}

bool gridStepDue(const QPoint& reference, const QPoint& current, float zoom)
{
    return static_cast<float>((current - reference).manhattanLength()) > 8.0f * zoom;
}

float arrowKeyStep(bool grid, float zoom)
{
    return grid ? 10.0f * zoom : 1.0f;
}

} // namespace BlockMoveRules
