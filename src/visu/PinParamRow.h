#pragma once

// The designer row of a four-digit PIN parameter, shared by every widget
// with a PIN: the line edit takes digits only, stores nothing but a
// complete PIN or an empty one, and keeps the PIN hidden on screen while
// it is not being typed; an empty field says that no PIN is set.

class Widget_Dev_Properties_Widget;
class Widget_Studio_Properties_Text;

// The text row of the parameter in the group, masked "9999" with
// PasswordEchoOnEdit; null when the panel makes no row for it.
Widget_Studio_Properties_Text* createPinParamRow(Widget_Dev_Properties_Widget* panel, int paramIndex, int group);
