/*
 * Collects the items of a tree's selection by walking the rows of each selection range instead of
 * its cells. of() resolves a range's parent once through itemOf(), fetches the children by row
 * number and keeps those selectable() accepts. any() just asks the selection model and builds no
 * list.
 */
#include "SelectedTreeItems.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace SelectedTreeItems {

namespace {

// The item of an index of the tree's model: the invisible root for none.
QTreeWidgetItem* itemOf(const QTreeWidget* tree, const QModelIndex& index)
{
    if (!index.isValid())
        return tree->invisibleRootItem();
    // Recurses up to the root, then steps down one level per return: for row 2 under top-level row
    // 0 it takes the root, its child 0 and that item's child 2.
    QTreeWidgetItem* parent = itemOf(tree, index.parent());
    return parent ? parent->child(index.row()) : nullptr;
}

bool selectable(const QTreeWidgetItem* item)
{
    const Qt::ItemFlags flags = item->flags();
    // A range names only its first and last row, so hidden or disabled items in between have to be
    // sorted out one by one.
    return flags.testFlag(Qt::ItemIsSelectable) && flags.testFlag(Qt::ItemIsEnabled) && !item->isHidden();
}

} // namespace

QList<QTreeWidgetItem*> of(const QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> items;
    const QItemSelectionModel* model = tree->selectionModel();
    if (!model)
        return items;
    const QItemSelection selection = model->selection();
    // Ranges of one row each may name an item again (by another column).
    const bool overlap = selection.size() > 1;
    // Filled only when there are several ranges; a single range visits each row once and needs no
    // lookup. The first mention of an item sets its place in the list.
    QSet<QTreeWidgetItem*> seen;
    for (const QItemSelectionRange& range : selection) {
        QTreeWidgetItem* parent = itemOf(tree, range.parent());
        if (!parent)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            QTreeWidgetItem* item = parent->child(row);
            if (!item || !selectable(item))
                continue;
            if (overlap) {
                if (seen.contains(item))
                    continue;
                seen.insert(item);
            }
            items.append(item);
        }
    }
    return items;
}

bool any(const QTreeWidget* tree)
{
    const QItemSelectionModel* model = tree->selectionModel();
    return model && model->hasSelection();
}

} // namespace SelectedTreeItems
