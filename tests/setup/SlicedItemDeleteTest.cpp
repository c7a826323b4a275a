// Rows taken off a tree at once: the rows left, the current row, what the
// view keeps of them, and how often the tree's handlers hear of it.

#include "SlicedItemDelete.h"

#include "SlicedFill.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// The item has no parent yet, so it belongs to the caller until it is added to a tree or a parent
// item.
QTreeWidgetItem* named(const QString& name)
{
    return new QTreeWidgetItem(QStringList{name});
}

// The tree as text: top-level rows by name, children in brackets.
QString shape(const QTreeWidget& tree)
{
    QStringList rows;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree.topLevelItem(i);
        QString text = row->text(0);
        // Looks just one level down, which is as deep as the trees built here go. A device that
        // lost all its registers reads as a bare "X", and an empty tree as an empty string.
        if (row->childCount() > 0) {
            QStringList children;
            for (int c = 0; c < row->childCount(); ++c)
                children << row->child(c)->text(0);
            text += QLatin1Char('[') + children.join(QLatin1Char(' ')) + QLatin1Char(']');
        }
        rows << text;
    }
    return rows.join(QLatin1Char(' '));
}

// Searches all levels for the exact text, so "X" does not match "x1". The result is null for a row
// that is gone; select() does not check for that and needs names that exist.
QTreeWidgetItem* find(const QTreeWidget& tree, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class SlicedItemDeleteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree = std::make_unique<QTreeWidget>();
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The tree is the deleter's owner, so the deleter goes with it and the plain pointer must
        // not be used after tree.reset().
        deleter = new SlicedItemDelete(tree.get());
    }

    // A list of rows A..H.
    void flatList()
    {
        QList<QTreeWidgetItem*> rows;
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"})
            rows << named(QLatin1String(name));
        tree->addTopLevelItems(rows);
    }

    // Devices with registers: X[x1 x2 x3] open, Y[y1 y2] closed, Z[z1] open.
    void twoLevels()
    {
        const auto device = [this](const QString& name, const QStringList& children, bool open) {
            QTreeWidgetItem* item = named(name);
            tree->addTopLevelItem(item);
            for (const QString& child : children)
                item->addChild(named(child));
            // Whether a row is open is kept by the view, so this has to come after the item was
            // added to the tree.
            item->setExpanded(open);
        };
        device(QStringLiteral("X"), {QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3")}, true);
        device(QStringLiteral("Y"), {QStringLiteral("y1"), QStringLiteral("y2")}, false);
        device(QStringLiteral("Z"), {QStringLiteral("z1")}, true);
    }

    // Makes `current` current alone, then selects the named rows instead.
    void select(const QStringList& names, const QString& current)
    {
        tree->setCurrentItem(find(*tree, current));
        // setCurrentItem() selects the row as well. Clearing the selection drops that but leaves
        // the row current, which lets a case have E current while only B and G are selected.
        tree->clearSelection();
        for (const QString& name : names)
            find(*tree, name)->setSelected(true);
    }
    void takeSelected() { deleter->takeItems(tree.get(), tree->selectedItems()); }

    std::unique_ptr<QTreeWidget> tree;
    SlicedItemDelete* deleter = nullptr;
};

TEST_F(SlicedItemDeleteTest, TheRowsLeftAndTheCurrentRowAreThoseOfDeletingTheRowsOneByOne)
{
    struct Row {
        const char* name;
        QStringList going;
        const char* current; //!< before
        const char* left;
        const char* currentAfter; //!< "" for none
    };
    // The current row moves to the nearest remaining row above, or to the one below if none is
    // left above. With C and D going and D current, C is no candidate, so B becomes current; with
    // A and B going, nothing is above and C takes over.
    const Row rows[] = {
        {"current_goes_to_the_row_left_above", {"C", "D"}, "D", "A B E F G H", "B"},
        {"first_rows_go_current_to_the_row_below", {"A", "B"}, "A", "C D E F G H", "C"},
        {"every_other_row_goes", {"B", "D", "F", "H"}, "H", "A C E G", "G"},
        {"a_current_row_left_stays", {"B", "G"}, "E", "A C D E F H", "E"},
        {"every_row_goes", {"A", "B", "C", "D", "E", "F", "G", "H"}, "C", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tree->clear();
        flatList();
        select(row.going, QLatin1String(row.current));
        // The spies are made after the tree is filled and the rows are selected, so they count
        // only what takeSelected() causes.
        QSignalSpy removals(tree->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy selections(tree.get(), &QTreeWidget::itemSelectionChanged);
        takeSelected();
        EXPECT_EQ(shape(*tree), QLatin1String(row.left));
        // This holds for rows that are not adjacent too: taking B, D, F and H range by range would
        // give four signals.
        EXPECT_EQ(removals.count(), 1) << "one removal, not one a row";
        EXPECT_EQ(selections.count(), 1) << "the selection's handlers hear of it once";
        const QTreeWidgetItem* current = tree->currentItem();
        // With no row left there is no current item, and the empty string then matches the "" of
        // the case.
        EXPECT_EQ(current ? current->text(0) : QString(), QLatin1String(row.currentAfter));
        EXPECT_TRUE(tree->selectedItems().isEmpty()) << "the new current row is not selected";
        EXPECT_TRUE(deleter->pending()) << "deleted in a later turn";
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(deleter->pending());
    }
}

TEST_F(SlicedItemDeleteTest, ChildrenGoWithTheirParentAndTheRowsLeftStayOpenOrClosed)
{
    struct Row {
        const char* name;
        QStringList going;
        const char* current;
        const char* left;
        const char* currentAfter;
        int removals; //!< one for each parent that loses rows
    };
    // Rows that go with their parent cause no removal of their own: for Y, y1 and x1 there are
    // two, one at the top level and one under X. The current row is replaced among its siblings
    // first. If its device goes, as when y2 is current and Y is taken, the device above becomes
    // current; if only the registers go, there is no current row, not even their device.
    const Row rows[] = {
        {"registers_of_two_devices", {"x2", "y1"}, "x2", "X[x1 x3] Y[y2] Z[z1]", "x1", 2},
        {"a_device_with_a_register_of_its_own", {"Y", "y1", "x1"}, "x1", "X[x2 x3] Z[z1]", "x2", 2},
        {"current_register_goes_with_its_device", {"Y"}, "y2", "X[x1 x2 x3] Z[z1]", "X", 1},
        {"every_register_of_a_device", {"x1", "x2", "x3"}, "x3", "X Y[y1 y2] Z[z1]", "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tree->clear();
        twoLevels();
        select(row.going, QLatin1String(row.current));
        QSignalSpy removals(tree->model(), &QAbstractItemModel::rowsRemoved);
        takeSelected();
        EXPECT_EQ(shape(*tree), QLatin1String(row.left));
        EXPECT_EQ(removals.count(), row.removals);
        const QTreeWidgetItem* current = tree->currentItem();
        EXPECT_EQ(current ? current->text(0) : QString(), QLatin1String(row.currentAfter));
        for (const char* name : {"X", "Y", "Z"}) {
            const QTreeWidgetItem* device = find(*tree, QLatin1String(name));
            // Y is gone in two of the cases and X has no registers left in another, so the open
            // state is compared only for devices that still have rows. All but Y were open.
            if (device && device->childCount() > 0)
                EXPECT_EQ(device->isExpanded(), device->text(0) != QLatin1String("Y")) << name;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(deleter->pending());
    }
}

TEST_F(SlicedItemDeleteTest, ItemsOfAnotherTreeOrNoneAtAllAreLeftAlone)
{
    flatList();
    QTreeWidget other;
    other.addTopLevelItem(named(QStringLiteral("fremd")));
    deleter->takeItems(tree.get(), {});
    // The item belongs to the other tree, not to the one passed along, so neither tree may change
    // and nothing may be queued.
    deleter->takeItems(tree.get(), {other.topLevelItem(0)});
    EXPECT_EQ(shape(*tree), QStringLiteral("A B C D E F G H"));
    EXPECT_EQ(shape(other), QStringLiteral("fremd"));
    EXPECT_FALSE(deleter->pending());
}

// An item that counts its deletion.
class CountedItem : public QTreeWidgetItem
{
public:
    explicit CountedItem(int& deleted)
        : m_deleted(deleted)
    {
    }
    ~CountedItem() override { ++m_deleted; }

private:
    // Held by reference, so the counter must outlive every item that counts into it.
    int& m_deleted;
};

// Items out of any tree (copies kept by a page) go a slice a turn, and
// those still waiting go with the owner.
TEST_F(SlicedItemDeleteTest, ItemsOutOfAnyTreeGoASliceATurnOrWithTheOwner)
{
    // Two full slices and one item more, so the work cannot end in the first turn: after it,
    // UnitsPerSlice + 1 items still wait.
    const int count = static_cast<int>(2 * SlicedFill::UnitsPerSlice + 1);
    int deleted = 0;
    const auto items = [&] {
        QList<QTreeWidgetItem*> made;
        for (int i = 0; i < count; ++i)
            made << new CountedItem(deleted);
        return made;
    };
    deleter->deleteItemsLater(items());
    EXPECT_TRUE(deleter->pending());
    // The call itself deletes nothing; the work starts with the next turn of the event loop.
    EXPECT_EQ(deleted, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(deleted, static_cast<int>(SlicedFill::UnitsPerSlice)) << "one slice in the first turn";
    while (deleter->pending())
        QCoreApplication::processEvents();
    EXPECT_EQ(deleted, count);

    deleted = 0;
    deleter->deleteItemsLater(items());
    // No turn has run since the second batch was queued, so all of its items must be deleted here,
    // by the deleter as it goes with the tree.
    tree.reset();
    EXPECT_EQ(deleted, count);
}

} // namespace
