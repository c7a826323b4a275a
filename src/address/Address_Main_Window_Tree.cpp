#include "Address_Main_Window_Tree.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPixmap>
#include <QSet>

#include <algorithm>
#include <vector>

Address_Main_Window_Tree::Address_Main_Window_Tree(Address_Main_Window* window, QWidget* parent)
    : QTreeWidget(parent), m_window(window)
{
    setMouseTracking(true);
    // The model tells of every row that comes or goes, whoever moves it.
    // A row being made in the tree is announced before it is a variable
    // row; it enters the index itself once it is made.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) { indexRows(parent, first, last, true); });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) { indexRows(parent, first, last, false); });
    // clear() deletes every row without announcing each.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { indexRows(QModelIndex(), 0, topLevelItemCount() - 1, false); });
}

Address_Main_Window_Tree::~Address_Main_Window_Tree()
{
    // The rows leave the index as they die, which must happen while the
    // index still exists, not in the base class's destructor; the model,
    // which the base deletes, must not call back into this part then.
    clear();
    model()->disconnect(this);
}

void Address_Main_Window_Tree::indexRows(const QModelIndex& parent, int first, int last, bool entering)
{
    const QTreeWidgetItem* parentRow = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
    if (!parentRow)
        return;
    std::vector<QTreeWidgetItem*> pending;
    for (int i = first; i <= last; ++i)
        pending.push_back(parentRow->child(i));
    while (!pending.empty()) {
        QTreeWidgetItem* row = pending.back();
        pending.pop_back();
        if (!row)
            continue;
        // Not yet (or no longer) a variable or group row while it is being made or destroyed.
        if (row->type() == Item_SubGroup::ItemType) {
            if (auto* variableRow = dynamic_cast<Item_SubGroup*>(row)) {
                if (entering)
                    variableRow->enterIndex();
                else
                    variableRow->leaveIndex();
            }
        } else if (row->type() == Item_Middle_Group::ItemType) {
            if (auto* groupRow = dynamic_cast<Item_Middle_Group*>(row)) {
                if (entering)
                    groupRow->enterIndex();
                else
                    groupRow->leaveIndex();
            }
        }
        for (int c = 0; c < row->childCount(); ++c)
            pending.push_back(row->child(c));
    }
}

void Address_Main_Window_Tree::deleteRows(const QList<QTreeWidgetItem*>& rows)
{
    QSet<QTreeWidgetItem*> doomed;
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> byParent;
    for (QTreeWidgetItem* row : rows) {
        if (row && row->treeWidget() == this && !doomed.contains(row)) {
            doomed.insert(row);
            byParent[row->parent() ? row->parent() : invisibleRootItem()].append(row);
        }
    }
    QTreeWidgetItem* const current = currentItem();
    QTreeWidgetItem* const nextCurrent = rowAfterDelete(current, doomed);
    // The selection goes in one step: a selected row taken out on its own
    // has the view lay out every row it shows again. A sorting tree puts
    // rows back one by one and sorts itself again after each: it sorts once,
    // at the end.
    clearSelection();
    const bool sorting = isSortingEnabled();
    setSortingEnabled(false);
    for (auto group = byParent.cbegin(); group != byParent.cend(); ++group) {
        QTreeWidgetItem* parent = group.key();
        bool leaves = parent != invisibleRootItem();
        for (int i = 0; leaves && i < parent->childCount(); ++i)
            leaves = parent->child(i)->childCount() == 0 || doomed.contains(parent->child(i));
        if (leaves) {
            // Every row out in one step, those that stay back in one: rows
            // without rows of their own lose nothing on the way. (Taken out
            // one by one, each costs the model a walk of what it keeps.)
            QList<QTreeWidgetItem*> kept = parent->takeChildren();
            kept.erase(std::remove_if(kept.begin(), kept.end(),
                                      [&doomed](QTreeWidgetItem* row) {
                                          if (!doomed.contains(row))
                                              return false;
                                          delete row;
                                          return true;
                                      }),
                       kept.end());
            parent->addChildren(kept);
            continue;
        }
        // Rows that stay keep their opened rows (the view's): the others go
        // run by run, from the last up, so the runs still to come keep their
        // places.
        const QModelIndex parentIndex = parent == invisibleRootItem() ? QModelIndex() : indexFromItem(parent);
        int end = parent->childCount();
        while (end > 0) {
            if (!doomed.contains(parent->child(end - 1))) {
                --end;
                continue;
            }
            int first = end - 1;
            while (first > 0 && doomed.contains(parent->child(first - 1)))
                --first;
            model()->removeRows(first, end - first, parentIndex);
            end = first;
        }
    }
    setSortingEnabled(sorting);
    if (nextCurrent && currentItem() != nextCurrent)
        selectionModel()->setCurrentIndex(indexFromItem(nextCurrent), QItemSelectionModel::NoUpdate);
}

QTreeWidgetItem* Address_Main_Window_Tree::rowAfterDelete(QTreeWidgetItem* current,
                                                          const QSet<QTreeWidgetItem*>& doomed) const
{
    // The outermost row that goes with the current one, if any.
    QTreeWidgetItem* gone = nullptr;
    for (QTreeWidgetItem* row = current; row; row = row->parent()) {
        if (doomed.contains(row))
            gone = row;
    }
    if (!gone)
        return current;
    // The nearest row beside it that stays, the one before first; else its group.
    QTreeWidgetItem* holder = gone->parent() ? gone->parent() : invisibleRootItem();
    const int at = holder->indexOfChild(gone);
    for (int i = at - 1; i >= 0; --i) {
        if (!doomed.contains(holder->child(i)))
            return holder->child(i);
    }
    for (int i = at + 1; i < holder->childCount(); ++i) {
        if (!doomed.contains(holder->child(i)))
            return holder->child(i);
    }
    return holder == invisibleRootItem() ? nullptr : holder;
}

void Address_Main_Window_Tree::addWaitingGroup(int main, int middle)
{
    ++m_waitingGroups[DB_Address(main, middle, 0)];
}

void Address_Main_Window_Tree::removeWaitingGroup(int main, int middle)
{
    const DB_Address key(main, middle, 0);
    int* count = m_waitingGroups.find(key);
    if (count && --*count <= 0)
        m_waitingGroups.erase(key);
}

void Address_Main_Window_Tree::mousePressEvent(QMouseEvent* event)
{
    // First the tree's own handling, so the pressed row is current and
    // selected when a receiver reads the tree during the drag.
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->localPos().toPoint();
    const QTreeWidgetItem* row = itemAt(position);
    m_pressPoint = row && row->type() == Item_SubGroup::ItemType ? position : QPoint();
}

void Address_Main_Window_Tree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    m_pressPoint = QPoint();
}

void Address_Main_Window_Tree::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressPoint.isNull()) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // Armed: the tree never selects by dragging from a variable row.
    const QPoint position = event->localPos().toPoint();
    if ((position - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        startDrag(m_pressPoint);
}

void Address_Main_Window_Tree::startDrag(const QPoint& position)
{
    const QTreeWidgetItem* row = itemAt(position);
    if (!row)
        return;
    Address_Drag_Seam::Drag drag;
    drag.source = this;
    drag.text = row->text(Address_Main_Window::Column_FullAddress);
    drag.pixmap = QPixmap(QStringLiteral(":/icons/main_group.png"))
                      .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    drag.action = Qt::MoveAction;
    // Whatever the receiver did, nothing leaves the tree.
    Address_Drag_Seam::start(drag);
}
