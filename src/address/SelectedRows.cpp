/*
 * Copies kind and numbers out of the tree's selected items, so later use touches no item;
 * leadingRunOfFirstKind() then cuts off the front part that shares the first row's kind.
 */
#include "SelectedRows.h"

#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"

#include <QTreeWidget>

SelectedRows::SelectedRows(const QTreeWidget* tree)
{
    if (!tree)
        return;
    for (const QTreeWidgetItem* item : tree->selectedItems()) {
        Row row;
        if (const auto* mainRow = dynamic_cast<const Item_MainGroup*>(item)) {
            row.kind = Item_MainGroup::ItemType;
            row.numbers = DB_Address(mainRow->mainNumber(), 0, 0);
        } else if (const auto* middleRow = dynamic_cast<const Item_Middle_Group*>(item)) {
            row.kind = Item_Middle_Group::ItemType;
            row.numbers = DB_Address(middleRow->mainNumber(), middleRow->middleNumber(), 0);
        } else if (const auto* variableRow = dynamic_cast<const Item_SubGroup*>(item)) {
            row.kind = Item_SubGroup::ItemType;
            row.numbers = variableRow->address();
        } else {
            continue;
        }
        m_rows.push_back(row);
    }
}

std::vector<SelectedRows::Row> SelectedRows::leadingRunOfFirstKind() const
{
    std::vector<Row> run;
    // Kinds 2, 2, 1, 2 give the first two rows: a later row of the first kind is not picked up.
    // Without rows the loop body never runs, so front() is not called on an empty vector.
    for (const Row& row : m_rows) {
        if (row.kind != m_rows.front().kind)
            break;
        run.push_back(row);
    }
    return run;
}
