#pragma once

// What the three text widgets share: their default 3D frame, the operating
// mode's mouse rule and their registration in the widget type table.

#include <QString>

class Widget_Base;

// Width 1, no side drawn, line colour = scheme role 2, flat, 3D colour =
// scheme role 0: draws nothing until a side or a raised type is chosen.
QString defaultTextFrame();

// While the operating mode is on a text widget takes no mouse event: a
// press, move or release is ignored so that it reaches the page or the
// container beneath, and a press has the properties panel show the widget
// (without a rebuild) while the studio window exists. With the mode off the
// widget base's handlers run. Installed on itself by every widget that only
// displays (texts, images, symbols).
void passMouseInOperatingMode(Widget_Base* widget);

// Puts the static, value and variable texts (0, 1, 18) into the widget type
// table. Called once by the program and by the tests; repeated calls are harmless.
void registerTextWidgetClasses();
