#include "SlicedItemDelete.h"

#include "EventLoopTurn.h"
#include "SlicedFill.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstddef>
#include <cstdlib>

SlicedItemDelete::SlicedItemDelete(QObject* owner)
    : QObject(owner)
{
}

SlicedItemDelete::~SlicedItemDelete()
{
    qDeleteAll(m_waiting);
}

void SlicedItemDelete::takeAll(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> taken;
    {
        const QSignalBlocker quiet(tree);
        taken = tree->invisibleRootItem()->takeChildren();
    }
    deleteItemsLater(taken);
}

void SlicedItemDelete::takeItems(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty())
        return;
    const QSet<QTreeWidgetItem*> going(items.begin(), items.end());
    // The outermost going item an item goes with: itself, or an ancestor.
    const auto outermostGoing = [&going](QTreeWidgetItem* item) {
        QTreeWidgetItem* outermost = going.contains(item) ? item : nullptr;
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
            if (going.contains(up))
                outermost = up;
        }
        return outermost;
    };
    QTreeWidgetItem* root = tree->invisibleRootItem();
    const auto parentOf = [root](const QTreeWidgetItem* item) { return item->parent() ? item->parent() : root; };

    // Each parent once, in the order the items name them.
    QList<QTreeWidgetItem*> parents;
    QSet<QTreeWidgetItem*> seen;
    for (QTreeWidgetItem* item : items) {
        if (!item || item->treeWidget() != tree || outermostGoing(item) != item)
            continue;
        QTreeWidgetItem* parent = parentOf(item);
        if (!seen.contains(parent)) {
            seen.insert(parent);
            parents.append(parent);
        }
    }
    if (parents.isEmpty())
        return;

    QTreeWidgetItem* current = tree->currentItem();
    const int currentColumn = tree->currentColumn();
    if (current) {
        if (QTreeWidgetItem* leaving = outermostGoing(current)) {
            current = nullptr;
            const QTreeWidgetItem* parent = parentOf(leaving);
            const int at = parent->indexOfChild(leaving);
            for (int i = at - 1; i >= 0 && !current; --i) {
                if (!going.contains(parent->child(i)))
                    current = parent->child(i);
            }
            for (int i = at + 1; i < parent->childCount() && !current; ++i) {
                if (!going.contains(parent->child(i)))
                    current = parent->child(i);
            }
        }
    }
    const int scrolled = tree->verticalScrollBar()->value();

    QList<QTreeWidgetItem*> taken;
    for (QTreeWidgetItem* parent : parents) {
        // The view keeps the expanded state, and forgets it of every row
        // taken off: read before, given back after.
        QList<QTreeWidgetItem*> expanded;
        const int count = parent->childCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* child = parent->child(i);
            if (going.contains(child))
                continue;
            QList<QTreeWidgetItem*> below{child};
            while (!below.isEmpty()) {
                QTreeWidgetItem* item = below.takeLast();
                if (item->childCount() == 0)
                    continue;
                if (item->isExpanded())
                    expanded.append(item);
                for (int c = 0; c < item->childCount(); ++c)
                    below.append(item->child(c));
            }
        }
        QList<QTreeWidgetItem*> kept;
        kept.reserve(count);
        for (QTreeWidgetItem* child : parent->takeChildren())
            (going.contains(child) ? taken : kept).append(child);
        parent->addChildren(kept);
        for (QTreeWidgetItem* item : qAsConst(expanded))
            item->setExpanded(true);
    }
    if (current)
        tree->setCurrentItem(current, currentColumn, QItemSelectionModel::NoUpdate);
    tree->verticalScrollBar()->setValue(scrolled);
    deleteItemsLater(taken);
}

void SlicedItemDelete::deleteItemsLater(const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty())
        return;
    m_waiting.append(items);
    if (!m_scheduled) {
        m_scheduled = true;
        EventLoopTurn::next(this, [this] { deleteSlice(); });
    }
}

void SlicedItemDelete::sortFreedMemory()
{
    // The C library keeps the small blocks freed aside, unsorted, and sorts
    // all of them at the next large allocation, wherever that comes: after
    // the texts of a whole tree that held the window for some 80 ms in the
    // next turn that allocated (a save). A large allocation here sorts each
    // slice's blocks in the slice's own turn. Volatile, so it is made.
    void* volatile block = std::malloc(LargeRequest);
    std::free(block);
}

void SlicedItemDelete::deleteSlice()
{
    m_scheduled = false;
    // As many items as a slice of a fill builds.
    std::size_t deleted = 0;
    while (!m_waiting.isEmpty() && deleted < SlicedFill::UnitsPerSlice) {
        QTreeWidgetItem* item = m_waiting.takeLast();
        deleted += 1 + static_cast<std::size_t>(item->childCount());
        delete item;
    }
    sortFreedMemory();
    if (!m_waiting.isEmpty()) {
        m_scheduled = true;
        EventLoopTurn::next(this, [this] { deleteSlice(); });
    }
}
