// The name column of a properties tree: its width rule as a table, and a
// real tree whose long parameter name leaves the value column in view.

#include "NameColumnFitter.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(NameColumnFitter, TheNamesTakeTheirWidthButAtMostSixTenthsOfTheView)
{
    struct Row {
        const char* name;
        int names;
        int viewport;
        int expected;
    };
    const Row rows[] = {
        {"short_names_keep_their_width", 120, 400, 120},
        {"long_names_stop_at_six_tenths", 500, 400, 240},
        {"a_narrow_view_still_gives_eighty", 300, 100, 80},
        {"short_names_in_a_narrow_view", 50, 100, 50},
        {"no_view_yet", 300, 0, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(nameColumnWidth(row.names, row.viewport), row.expected);
    }
}

TEST(NameColumnFitter, ALongParameterNameLeavesTheValueColumnInView)
{
    QTreeWidget tree;
    tree.setColumnCount(2);
    tree.setHeaderLabels({QStringLiteral("Eigenschaft"), QStringLiteral("Wert")});
    tree.resize(300, 200);
    auto* group = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Parameter")));
    auto* row = new QTreeWidgetItem(group, QStringList(QStringLiteral("Anwesend invertieren (0=anwesend) und mehr")));
    tree.setItemWidget(row, 1, new QLineEdit(QStringLiteral("0")));
    group->setExpanded(true);
    NameColumnFitter::watch(&tree);
    tree.show();
    NameColumnFitter::fit(&tree);
    const int viewport = tree.viewport()->width();
    EXPECT_EQ(tree.columnWidth(0), nameColumnWidth(100000, viewport)) << "cut at six tenths";
    EXPECT_GE(viewport - tree.columnWidth(0), viewport * 4 / 10 - 1) << "the value column keeps its room";

    // The panel made wider: the names get their whole width once it fits.
    tree.resize(1200, 200);
    const int wide = tree.viewport()->width();
    ASSERT_GT(wide, 1000);
    tree.resizeColumnToContents(0);
    const int natural = tree.columnWidth(0);
    NameColumnFitter::fit(&tree);
    EXPECT_EQ(tree.columnWidth(0), nameColumnWidth(natural, wide));
}
