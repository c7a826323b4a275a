#pragma once

// A middle group's row in the variable window's tree, under its main
// group's row. It keeps the two numbers and copies of the texts; the record
// stays in the project, where refresh() finds it again by the numbers.

#include <QTreeWidgetItem>

class Address_Main_Window_Tree;
class DB_Address_Middle_Group;
class QTreeWidget;

class Item_Middle_Group : public QTreeWidgetItem
{
public:
    // The item type of every middle-group row; others tell rows apart by it.
    static constexpr int ItemType = 1;

    Item_Middle_Group(QTreeWidgetItem* parent, int type, DB_Address_Middle_Group* record, QTreeWidget* tree);
    ~Item_Middle_Group() override;

    bool operator<(const QTreeWidgetItem& other) const override;

    // false: numbers and texts from the record; true: the column-2 text into
    // the record's name when it reads differently there. Null does nothing.
    void update(bool toRecord, DB_Address_Middle_Group* record);
    // update() with the project's middle group of these numbers; nothing when it is gone.
    void refresh(bool toRecord);
    void updateIcon(const DB_Address_Middle_Group* record);

    QTreeWidget* tree() const { return m_tree; }
    int mainNumber() const { return m_main; }
    int middleNumber() const { return m_middle; }

    // The rows of the group's variables are made when someone reaches them
    // (the group expanded, a variable looked for), not with the row: until
    // then the row shows that it can be expanded. A row made for a group
    // without variables has them all from the start.
    bool variableRowsMade() const { return m_variableRowsMade; }
    void setVariableRowsMade();

    // While in the variable window's tree without its variable rows, the
    // row is among the tree's waiting groups; the tree calls these as rows
    // come and go, the row itself when it is made, dies or is renumbered.
    void enterIndex();
    void leaveIndex();

private:
    QTreeWidget* m_tree = nullptr; //!< owning tree, whose sort column counts; not owned
    Address_Main_Window_Tree* m_indexed = nullptr; //!< the tree when it is the variable window's, else null
    int m_main = 0;                //!< main group number
    int m_middle = 0;              //!< middle group number
    bool m_variableRowsMade = true; //!< the rows of the group's variables exist
    bool m_inIndex = false;        //!< counted among the tree's waiting groups under m_main/m_middle
};
