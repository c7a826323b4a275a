/*
 * Limits the name column of a tree to a share of its viewport, and repeats this on each viewport
 * resize through an event filter owned by the tree.
 */
#include "NameColumnFitter.h"

#include <QEvent>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The share of the view the names may take; the rest stays for the values.
constexpr double NameShare = 0.6;
constexpr int NameFloor = 80;

} // namespace

int nameColumnWidth(int namesWidth, int viewportWidth)
{
    // A viewport of 300 allows 180 pixels; one of 100 would allow 60, which the floor raises to
    // 80.
    const int most = std::max(NameFloor, static_cast<int>(viewportWidth * NameShare));
    return std::max(0, std::min(namesWidth, most));
}

NameColumnFitter::NameColumnFitter(QTreeWidget* tree)
    : QObject(tree)
    , m_tree(tree)
{
    tree->viewport()->installEventFilter(this);
}

void NameColumnFitter::watch(QTreeWidget* tree)
{
    if (tree && !tree->findChild<NameColumnFitter*>(QString(), Qt::FindDirectChildrenOnly))
        new NameColumnFitter(tree);
}

void NameColumnFitter::fit(QTreeWidget* tree)
{
    if (!tree)
        return;
    // Resizing to the contents first restores the names' full width; otherwise an earlier cut
    // would be measured and the column could never grow again.
    tree->resizeColumnToContents(0);
    tree->setColumnWidth(0, nameColumnWidth(tree->columnWidth(0), tree->viewport()->width()));
}

bool NameColumnFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_tree->viewport())
        fit(m_tree);
    return QObject::eventFilter(watched, event);
}
