#pragma once

// What the block palette and the widget palette share: a search button and
// field above one tree of categories and element types, and the search that
// opens every match. Both palettes are drag sources without payload; a page
// asks whether a drag comes from its palette's tree and reads the type from
// the tree's current item.

class QLineEdit;
class QString;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

struct PaletteControls {
    QToolButton* searchButton = nullptr; //!< runs the search
    QLineEdit* searchField = nullptr;    //!< the search text; Return runs the search
    QTreeWidget* tree = nullptr;         //!< categories and element types
};

// Lays the controls out on the palette in a grid: the button (icon
// ":/icons/search.png") and the field in row 0, the tree below: dragging on,
// alternating rows, unsorted, one column, indentation 10, whole rows
// selected, no header. The caller connects the search.
PaletteControls buildPaletteControls(QWidget* palette);

// A category appended at the top level: item type -1, the palette's icon.
QTreeWidgetItem* addPaletteCategory(QTreeWidget* tree, const QString& icon, const QString& caption);
// An element type appended under its category: item type = the type id, the plus icon.
QTreeWidgetItem* addPaletteType(QTreeWidgetItem* category, int typeId, const QString& text);

// Clears the selection and collapses the tree; then selects, opens and shows
// every item at any depth (categories too) whose text contains the trimmed
// text, in any case. Blanks alone find nothing.
void searchPaletteTree(QTreeWidget* tree, const QString& text);
