#pragma once

// What the switching buttons share: their default 3D frames, the placement
// of a button's graphic and their registration in the widget type table.

#include <QString>

// A frame text of that line width and type (0 flat, 1 raised), all four
// sides drawn or none, line colour = scheme role 2, 3D colour = scheme role 0.
QString defaultButtonFrame(int width, bool allSides, int type);

// The alignment flags of a button graphic's "Ausrichtung": 0 left, 1 centred,
// 2 right, always vertically centred. Left is the vertical flag alone, which
// puts the graphic at the left edge; any other value does the same.
int graphicAlignmentFlags(int alignment);

// Puts the sliding switch (100), the universal button (120) and the
// fixed-values button (122) into the widget type table. Called once by the
// program and by the tests; repeated calls are harmless.
void registerButtonWidgetClasses();
