#pragma once

// The variable window's tree: eight columns of main-group, middle-group and
// variable rows (Item_MainGroup, Item_Middle_Group, Item_SubGroup). Drop
// targets elsewhere read its current and selected rows directly. It keeps
// the index of its variable rows by address (VariableRowIndex), which the
// rows themselves keep in step.

#include "VariableRowIndex.h"

#include <QTreeWidget>

class Address_Main_Window;

class Address_Main_Window_Tree : public QTreeWidget
{
    Q_OBJECT
public:
    Address_Main_Window_Tree(Address_Main_Window* window, QWidget* parent = nullptr);
    ~Address_Main_Window_Tree() override;

    Address_Main_Window* variableWindow() const { return m_window; }
    VariableRowIndex& rowIndex() { return m_rowIndex; }
    const VariableRowIndex& rowIndex() const { return m_rowIndex; }

private:
    Address_Main_Window* m_window = nullptr; //!< the owning variable window
    VariableRowIndex m_rowIndex;             //!< variable rows by address; the rows keep it in step
};
