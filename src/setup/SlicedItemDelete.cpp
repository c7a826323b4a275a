#include "SlicedItemDelete.h"

#include "EventLoopTurn.h"
#include "SlicedFill.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstddef>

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
    if (taken.isEmpty())
        return;
    m_waiting.append(taken);
    if (!m_scheduled) {
        m_scheduled = true;
        EventLoopTurn::next(this, [this] { deleteSlice(); });
    }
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
    if (!m_waiting.isEmpty()) {
        m_scheduled = true;
        EventLoopTurn::next(this, [this] { deleteSlice(); });
    }
}
