#pragma once

// A main group's row in the variable window's tree. It keeps the main
// number and copies of the texts; the record stays in the project, where
// refresh() finds it again by the number.

#include <QTreeWidgetItem>

class DB_Address_Main_Group;
class QTreeWidget;

class Item_MainGroup : public QTreeWidgetItem
{
public:
    // The item type of every main-group row; others tell rows apart by it.
    static constexpr int ItemType = 0;

    // A top-level row of the tree.
    Item_MainGroup(QTreeWidget* tree, int type, DB_Address_Main_Group* record);
    // A row that belongs to the tree (its sort column) but is not in it yet:
    // a rebuild makes every row this way and inserts them all at once.
    Item_MainGroup(int type, DB_Address_Main_Group* record, QTreeWidget* tree);
    ~Item_MainGroup() override;

    bool operator<(const QTreeWidgetItem& other) const override;

    // false: the number and texts from the record; true: the column-2 text
    // into the record's name when it reads differently there. Null does nothing.
    void update(bool toRecord, DB_Address_Main_Group* record);
    // update() with the project's main group of this number; nothing when it is gone.
    void refresh(bool toRecord);
    void updateIcon(const DB_Address_Main_Group* record);

    QTreeWidget* tree() const { return m_tree; }
    int mainNumber() const { return m_main; }

private:
    QTreeWidget* m_tree = nullptr; //!< owning tree, whose sort column counts; not owned
    int m_main = 0;                //!< main group number
};
