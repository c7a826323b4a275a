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
    // The selection goes first, in one step: a selected row taken out on
    // its own has the view lay out every row it shows again.
    clearSelection();
    QHash<QTreeWidgetItem*, QSet<QTreeWidgetItem*>> byParent;
    for (QTreeWidgetItem* row : rows) {
        if (row && row->treeWidget() == this)
            byParent[row->parent() ? row->parent() : invisibleRootItem()].insert(row);
    }
    for (auto group = byParent.cbegin(); group != byParent.cend(); ++group) {
        QTreeWidgetItem* parent = group.key();
        const QSet<QTreeWidgetItem*>& doomed = group.value();
        if (parent != invisibleRootItem() && doomed.size() == parent->childCount()) {
            qDeleteAll(parent->takeChildren());
            continue;
        }
        // Each run of neighbours in one step, from the last up, so the runs
        // still to come keep their places.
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
