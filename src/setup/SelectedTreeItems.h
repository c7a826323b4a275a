#pragma once

// The selected items of a tree, in the order QTreeWidget::selectedItems()
// gives them, read from the selection's ranges. selectedItems() lists every
// selected cell of every column first: a selection of 130,000 rows of 23
// columns made three million indexes and held the window for seconds.

#include <QList>

class QTreeWidget;
class QTreeWidgetItem;

namespace SelectedTreeItems {

QList<QTreeWidgetItem*> of(const QTreeWidget* tree);
// Whether any item is selected.
bool any(const QTreeWidget* tree);

} // namespace SelectedTreeItems
