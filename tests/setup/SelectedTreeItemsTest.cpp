/*
 * Checks a helper that collects the selected items of a tree widget against the tree's own
 * selectedItems(). Each case builds a fresh tree, selects something in its own way and then
 * compares both lists, including their order, as well as the helper's quick test for any
 * selection. The cases cover picking against the tree order, single cells instead of whole rows,
 * and items disabled or hidden after they were selected.
 */
#include "SelectedTreeItems.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>

namespace {

// Three devices of four registers, in a tree of five columns.
void fill(QTreeWidget& tree)
{
    tree.setColumnCount(5);
    // selectAll() does nothing in a tree that allows only a single selected item.
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int d = 0; d < 3; ++d) {
        auto* device = new QTreeWidgetItem(&tree, {QStringLiteral("D%1").arg(d)});
        for (int r = 0; r < 4; ++r)
            new QTreeWidgetItem(device, {QStringLiteral("D%1 R%2").arg(d).arg(r)});
    }
    tree.expandAll();
}

// The selection read from its ranges is the one the tree lists, item for
// item and in its order, however it was made.
TEST(SelectedTreeItemsTest, GivesTheItemsAndTheOrderOfTheTreesOwnList)
{
    struct Row {
        const char* name;
        std::function<void(QTreeWidget&)> select;
    };
    // One cell of a register of the tree.
    const auto cell = [](QTreeWidget& tree, QTreeWidgetItem* item, int column) {
        // Goes through the selection model without the Rows flag, so exactly one cell is selected;
        // setSelected() would take the whole row. A top-level item has no parent and is looked up
        // directly under the root.
        QAbstractItemModel* model = tree.model();
        QTreeWidgetItem* device = item->parent();
        const QModelIndex index = device ? model->index(device->indexOfChild(item), column,
                                                        model->index(tree.indexOfTopLevelItem(device), 0))
                                         : model->index(tree.indexOfTopLevelItem(item), column);
        tree.selectionModel()->select(index, QItemSelectionModel::Select);
    };
    const Row rows[] = {
        {"nothing", [](QTreeWidget&) {}},
        {"everything", [](QTreeWidget& tree) { tree.selectAll(); }},
        {"registers_picked_backwards",
         [](QTreeWidget& tree) {
             tree.topLevelItem(2)->child(3)->setSelected(true);
             tree.topLevelItem(0)->child(1)->setSelected(true);
             tree.topLevelItem(2)->child(0)->setSelected(true);
         }},
        {"devices_and_registers_mixed",
         [](QTreeWidget& tree) {
             tree.topLevelItem(1)->setSelected(true);
             tree.topLevelItem(0)->child(2)->setSelected(true);
             tree.topLevelItem(0)->setSelected(true);
         }},
        {"one_item_by_two_cells",
         [cell](QTreeWidget& tree) {
             // Columns 3 and 0 do not touch, so this register is selected by two separate ranges,
             // yet it may appear only once in the result.
             cell(tree, tree.topLevelItem(1)->child(1), 3);
             cell(tree, tree.topLevelItem(0), 0);
             cell(tree, tree.topLevelItem(1)->child(1), 0);
         }},
        {"a_disabled_and_a_hidden_item_left_out",
         [](QTreeWidget& tree) {
             // The order matters: both items are selected first, so the existing ranges still span
             // them when they are disabled or hidden.
             tree.selectAll();
             tree.topLevelItem(0)->child(0)->setDisabled(true);
             tree.topLevelItem(2)->child(1)->setHidden(true);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTreeWidget tree;
        tree.setSelectionBehavior(QAbstractItemView::SelectRows);
        fill(tree);
        row.select(tree);
        // List equality compares item pointers position by position, so a different order fails
        // too.
        EXPECT_EQ(SelectedTreeItems::of(&tree), tree.selectedItems());
        EXPECT_EQ(SelectedTreeItems::any(&tree), !tree.selectedItems().isEmpty());
    }
}

} // namespace
