#pragma once

// The telegram monitor's filter: one row per variable dragged in from the
// variable window's tree, each address at most once. Drags from anywhere
// else are refused; the rows are not stored with the project.

#include "DB_Address.h"

#include <QTreeWidget>

class Diagnostic_Events;
class Item_SubGroup;

class Diagnostic_Events_FilterTree : public QTreeWidget
{
    Q_OBJECT

public:
    Diagnostic_Events_FilterTree(QWidget* parent, Diagnostic_Events* owner);

    // A row with that address.
    bool holds(const DB_Address& address) const;
    // The rows, in order.
    Item_SubGroup* row(int index) const;
    int rows() const { return topLevelItemCount(); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Diagnostic_Events* m_owner = nullptr; //!< the monitor it filters; not owned
};
