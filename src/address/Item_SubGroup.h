#pragma once

// A variable's row: in the variable window's tree under its middle group's
// row, and as a top-level row in the diagnostics' own trees. It keeps the
// variable's numbers and copies of its texts; the record stays in the
// project, where refresh() finds it again by the numbers.
//
// A row of the variable window's tree (Address_Main_Window_Tree) is in that
// tree's address index while it is in the tree, under the numbers it carries
// at the time.

#include "DB_Address.h"

#include <QTreeWidgetItem>

class Address_Main_Window_Tree;
class DB_Address_Sub_Group;
class QTreeWidget;

class Item_SubGroup : public QTreeWidgetItem
{
public:
    // The item type of every variable row; others tell rows apart by it.
    static constexpr int ItemType = 2;

    // A row under a middle-group row.
    Item_SubGroup(QTreeWidgetItem* parent, int type, DB_Address_Sub_Group* variable, QTreeWidget* tree);
    // A top-level row of any tree.
    Item_SubGroup(QTreeWidget* tree, int type, DB_Address_Sub_Group* variable);
    ~Item_SubGroup() override;

    bool operator<(const QTreeWidgetItem& other) const override;

    // false: numbers and texts from the variable; true: the column-2 text
    // into its comment when it reads differently there. Null does nothing.
    void update(bool toRecord, DB_Address_Sub_Group* variable);
    // update() with the project's variable of these numbers; nothing when it is gone.
    void refresh(bool toRecord);
    void updateIcon(const DB_Address_Sub_Group* variable);
    // Column 1 of the row becomes the variable's value text.
    static void valueText(QTreeWidgetItem* row, const DB_Address_Sub_Group* variable);

    QTreeWidget* tree() const { return m_tree; }
    int mainNumber() const { return m_address.main; }
    int middleNumber() const { return m_address.middle; }
    int subNumber() const { return m_address.sub; }
    const DB_Address& address() const { return m_address; }

    // The tree's index takes the row in when it enters the tree and out when
    // it leaves; each does nothing when the row already is where asked.
    void enterIndex();
    void leaveIndex();
    bool isIndexed() const { return m_inIndex; }

private:
    // Enters the index under the variable's address, then fills the row.
    void fill(DB_Address_Sub_Group* variable);
    void setAddress(const DB_Address& address);

    QTreeWidget* m_tree = nullptr;                 //!< owning tree, whose sort column counts; not owned
    Address_Main_Window_Tree* m_indexed = nullptr; //!< the same tree when it indexes its rows, else null
    DB_Address m_address;                          //!< the variable's numbers
    unsigned m_sortKey = 0;                        //!< the sub number as column 0 reads
    bool m_inIndex = false;                        //!< counted in m_indexed's index under m_address
};
