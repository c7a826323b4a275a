#pragma once

// What the widget type id alone tells: the type's display name and whether it
// is a block widget.

#include <QString>

// The translated display name of the type (context "Widget_Base"); "Error
// Unknown", untranslated, for an id without a type.
QString widgetTypeName(int id);
// The composite block widgets (2000 to 2016 but 2010 and 2014).
bool isBlockType(int id);
