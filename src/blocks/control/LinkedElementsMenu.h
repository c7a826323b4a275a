#pragma once

// The blocks that visualization widgets link to (alarm memory, blinds, time
// switch, scene, room controller, weather) offer those widgets on a right
// press inside their value area, after the press handling every block has.

class FB_Base;
class QMouseEvent;

namespace LinkedElementsMenu {

// For a right press whose position, rounded to whole pixels, lies in the
// block's value area: the page area's menu of the widgets linked to the
// block. Anything else: nothing.
void offerOnRightPress(FB_Base* block, const QMouseEvent* event);

} // namespace LinkedElementsMenu
