#pragma once

// What the widget type id alone tells: the type's display name and whether it
// is a block widget. The names come from the widget type table
// (WidgetTypeRegistry).

#include <QString>

// The translated display name of the type (context "Widget_Base"); "Error
// Unknown", untranslated, for an id without a row.
QString widgetTypeName(int id);
// The composite block widgets: the rows of the widget type table marked so.
// Block widgets draw their border as a raised shade panel.
bool isBlockType(int id);
