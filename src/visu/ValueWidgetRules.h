#pragma once

// What the value input, the progress bars and the sliders share: the raised
// frame their set-value members start with, the way a variable's value is
// turned into the number shown, and their registration in the widget type
// table.

#include <QString>

class DB_Address_Sub_Group;
class Widget_Base;

// Width 1, all four sides, line colour = scheme role 2, raised, 3D colour =
// scheme role 0.
QString defaultRaisedFrame();

// The project's variable named by the widget's link slot; null when the slot
// is unlinked or the variable is not in the project.
DB_Address_Sub_Group* linkedVariable(const Widget_Base* widget, int slot);

// The number shown for a variable's value: divided by the factor, then
// reduced by the offset; a factor of 0 divides by nothing.
double displayedValueOf(double raw, double factor, double offset);

// Puts the sliders (101, 102), the value input (103) and the progress bars
// (104, 105) into the widget type table. Called once by the program and by
// the tests; repeated calls are harmless.
void registerValueWidgetClasses();
