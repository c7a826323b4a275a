/*
 * Opens the menu of linked elements when a right press hits a block's value area, and ignores
 * other presses.
 */
#include "LinkedElementsMenu.h"

#include "FB_Base.h"
#include "Studio_Main_Pages_Ui.h"

#include <QMouseEvent>

#include <cmath>

namespace LinkedElementsMenu {

void offerOnRightPress(FB_Base* block, const QMouseEvent* event)
{
    // A block without a page area has nowhere to show the menu, so it is left out like a null
    // block or event.
    if (!block || !event || event->button() != Qt::RightButton || !block->pageArea())
        return;
    // Halves go up, also left of and above the block.
    const QPointF pressed(std::floor(event->localPos().x() + 0.5), std::floor(event->localPos().y() + 0.5));
    // The position is tested after rounding to whole units: 10.5 counts as 11 and -0.5 as 0.
    if (!block->valueArea().contains(pressed))
        return;
    block->pageArea()->showLinkedElementsMenu(QString::fromStdString(block->control().id));
}

} // namespace LinkedElementsMenu
