#pragma once

// The variable window's tree: eight columns of main-group, middle-group and
// variable rows (Item_MainGroup, Item_Middle_Group, Item_SubGroup). Drop
// targets elsewhere read its current and selected rows directly. It keeps
// the index of its variable rows by address (VariableRowIndex): a row enters
// it when it comes into the tree (made there, or put in with its group) and
// leaves it when it is taken out or dies. Beside it, the middle groups in
// the tree whose variable rows are not made yet, by their numbers: so the
// question whether the tree shows an address costs two lookups, whether its
// group's rows are made or not.
//
// It is the one source of variable drags (Address_Drag_Seam): a left press
// on a variable row arms a drag, and a move of the start-drag distance with
// the button held starts it. A press on a group row leaves the tree's own
// selecting by dragging as it is.

#include "AddressHashMap.h"
#include "VariableRowIndex.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <QTreeWidget>

class Address_Main_Window;
class QMouseEvent;

class Address_Main_Window_Tree : public QTreeWidget
{
    Q_OBJECT
public:
    Address_Main_Window_Tree(Address_Main_Window* window, QWidget* parent = nullptr);
    ~Address_Main_Window_Tree() override;

    Address_Main_Window* variableWindow() const { return m_window; }
    VariableRowIndex& rowIndex() { return m_rowIndex; }
    const VariableRowIndex& rowIndex() const { return m_rowIndex; }

    // A middle-group row in the tree that has not made its variable rows
    // enters with its numbers and leaves when it makes them, is taken out
    // or dies (Item_Middle_Group keeps it in step).
    void addWaitingGroup(int main, int middle);
    void removeWaitingGroup(int main, int middle);
    bool hasWaitingGroup(int main, int middle) const { return m_waitingGroups.contains(DB_Address(main, middle, 0)); }
    // By (main, middle, 0).
    const AddressHashMap<int>& waitingGroups() const { return m_waitingGroups; }

    // Deletes the rows with what they hold; no row may be below another of
    // them. The selection is cleared first and a group's rows go in one
    // step: told of each removed row on its own, the view and the model
    // update what they keep for every one of them. A current row that goes
    // hands over to the nearest one that stays.
    void deleteRows(const QList<QTreeWidgetItem*>& rows);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void startDrag(const QPoint& position);
    // The row to be current after `doomed` go: `current` when it stays, else
    // the nearest row beside the outermost one that goes with it (the one
    // before first), else that one's group; null for none.
    QTreeWidgetItem* rowAfterDelete(QTreeWidgetItem* current, const QSet<QTreeWidgetItem*>& doomed) const;
    // The variable rows at and below rows first..last of the parent enter
    // or leave the index.
    void indexRows(const QModelIndex& parent, int first, int last, bool entering);

    Address_Main_Window* m_window = nullptr; //!< the owning variable window
    VariableRowIndex m_rowIndex;             //!< the tree's variable rows by address
    AddressHashMap<int> m_waitingGroups;     //!< rows of middle groups without their variable rows, by (main, middle, 0)
    QPoint m_pressPoint;                     //!< viewport pixels of the press that armed a drag; (0, 0): none
};
