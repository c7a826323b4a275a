// The variable window on a project read from a file: its rows and their
// order, the columns the settings show, the tool tip, the modified marker,
// finding and selecting rows, the search field and live values.

#include "AddressWindowFixture.h"

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "StudioResources.h"
#include "ThreadClock.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <string>

namespace {

void addVariable(DB_Address_Database& variables, int main, int middle, int sub, const std::string& comment,
                 int type = DataType_Switch)
{
    variables.addSubGroup(DB_Address_Sub_Group(main, middle, sub, comment, type, 1));
}

// A write (or read request, response) of a value to a group address, as the
// controller sends it.
DB_Address_Network_Telegram telegram(int mode, const DB_Address& group, int type, double value)
{
    DB_Address_Sub_Group source(group.main, group.middle, group.sub, "", type, 1);
    source.setValue(value);
    DB_Address_Network_Telegram t;
    t.fromVariable(source, mode, 1, 1, 1, 1);
    return t;
}

// Every column text of a row, for "nothing else changed" checks.
QStringList rowTexts(const QTreeWidgetItem* row)
{
    QStringList list;
    for (int column = 0; column < Address_Main_Window::ColumnCount; ++column)
        list << row->text(column);
    return list;
}

} // namespace

using AddressWindowTest = AddressWindowFixture;

TEST_F(AddressWindowTest, FormAndTreeAsBuilt)
{
    makeWindow();
    EXPECT_EQ(variables->windowTitle(), "Adressen");
    EXPECT_EQ(variables->size(), QSize(354, 496));
    auto* grid = variables->findChild<QGridLayout*>("gridLayout");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 2);
    EXPECT_EQ(grid->contentsMargins(), QMargins(2, 2, 2, 2));
    auto* row = variables->findChild<QHBoxLayout*>("horizontalLayout");
    ASSERT_NE(row, nullptr);
    const char* const order[] = {"buttonSearch", "search", "newMAG", "label_Changed"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row->itemAt(i)->widget()->objectName(), order[i]);
    auto* marker = variables->findChild<QLabel*>("label_Changed");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text(), "");
    EXPECT_TRUE(marker->font().bold());
    EXPECT_EQ(marker->font().pointSize(), 10);
    auto* newMAG = variables->findChild<QToolButton*>("newMAG");
    ASSERT_NE(newMAG, nullptr);
    EXPECT_TRUE(newMAG->autoRaise());
    EXPECT_FALSE(newMAG->icon().isNull());
    EXPECT_FALSE(variables->findChild<QToolButton*>("buttonSearch")->icon().isNull());
    auto* frame = variables->findChild<QFrame*>("frame_Background");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(tree()->parentWidget(), frame);

    EXPECT_EQ(tree()->columnCount(), 8);
    const char* const headers[] = {"Adresse", "Wert", "Kommentar", "Typ", "L.Init", "L.Zykl", "Adresse",
                                   "Verbundene Gruppenadressen"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(tree()->headerItem()->text(column), headers[column]) << column;
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(tree()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(tree()->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(tree()->alternatingRowColors());
    EXPECT_TRUE(tree()->hasMouseTracking());
    EXPECT_TRUE(tree()->isSortingEnabled());
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(tree()->isColumnHidden(column), column >= 3) << column;
    EXPECT_TRUE(variables->isAddressTree(tree()));
    EXPECT_FALSE(variables->isAddressTree(variables));
    EXPECT_FALSE(variables->isAddressTree(nullptr));
}

TEST_F(AddressWindowTest, ColumnsFollowTheSettingsAtEveryRebuild)
{
    makeWindow();
    struct Case {
        const char* name;
        unsigned Main_Settings::*setting;
        int column;
    };
    const Case cases[] = {
        {"type", &Main_Settings::columnType, 3},
        {"read_at_start", &Main_Settings::columnLInit, 4},
        {"cyclic_read", &Main_Settings::columnLZykl, 5},
        {"whole_address", &Main_Settings::columnAddress, 6},
        {"connected", &Main_Settings::columnConnected, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.get()->*c.setting = 1;
        EXPECT_TRUE(tree()->isColumnHidden(c.column)); // read at the rebuild only
        variables->fillTree(false);
        for (int column = 3; column < 8; ++column)
            EXPECT_EQ(tree()->isColumnHidden(column), column != c.column) << column;
        settings.get()->*c.setting = 0;
        variables->fillTree(false);
        EXPECT_TRUE(tree()->isColumnHidden(c.column));
    }
    EXPECT_EQ(tree()->columnWidth(0), 180);
}

TEST_F(AddressWindowTest, ProjectOpensToSortedRowsWithIcons)
{
    openProject([](DB_Address_Database& v) {
        for (int main : {3501, 1068, 31, 3500, 32, 1}) {
            v.addMainGroup(DB_Address_Main_Group(main, "Gruppe " + std::to_string(main)));
            v.addMiddleGroup(DB_Address_Middle_Group(main, 0, "Mitte"));
        }
        addVariable(v, 1068, 0, 5, "Zähler");
        for (int middle : {10, 2, 1})
            v.addMiddleGroup(DB_Address_Middle_Group(1, middle, "Etage " + std::to_string(middle)));
        addVariable(v, 1, 0, 100, "Licht 100");
        addVariable(v, 1, 0, 20, "Licht 20");
    });
    for (unsigned full : {0u, 1u}) {
        SCOPED_TRACE(full ? "whole_address" : "numbers");
        settings->addressPrefix = full;
        if (!variables)
            makeWindow();
        else
            variables->fillTree(false);

        EXPECT_EQ(texts(nullptr, 0), QStringList({"1", "31", "32", "1068", "3500", "3501"}));
        QTreeWidgetItem* main1 = variables->findMainGroupItem(1);
        ASSERT_NE(main1, nullptr);
        EXPECT_EQ(texts(main1, 2), QStringList({"Mitte", "Etage 1", "Etage 2", "Etage 10"}));
        EXPECT_EQ(texts(main1->child(0), 2), QStringList({"Licht 20", "Licht 100"}));
        EXPECT_EQ(texts(main1->child(0), 0),
                  full ? QStringList({"1/0/20 ", "1/0/100 "}) : QStringList({"20", "100"}));
        EXPECT_EQ(main1->child(1)->text(0), full ? "1/1" : "1");
        EXPECT_EQ(tree()->header()->sortIndicatorSection(), 0);
        EXPECT_EQ(tree()->header()->sortIndicatorOrder(), Qt::AscendingOrder);

        EXPECT_TRUE(showsIcon(variables->findMainGroupItem(31), nullptr));
        EXPECT_TRUE(showsIcon(variables->findMainGroupItem(32), "main_group.png"));
        EXPECT_TRUE(showsIcon(variables->findMainGroupItem(3500), "gear_settings.png"));
        EXPECT_TRUE(showsIcon(variables->findMainGroupItem(3501), "main_group.png"));
        QTreeWidgetItem* persistent = variables->findMainGroupItem(1068);
        EXPECT_TRUE(showsIcon(persistent, "main_group_persistent.png"));
        EXPECT_TRUE(showsIcon(persistent->child(0), "main_group_persistent.png"));
        EXPECT_TRUE(showsIcon(variables->findItem(1068, 0, 5), "main_group_persistent.png"));
        EXPECT_EQ(variables->findItem(1, 0, 20)->textAlignment(1), int(Qt::AlignCenter));
        EXPECT_EQ(variables->toolTip(), "Variablen: 3");
    }

    // A sort column the user chose lasts until the next rebuild.
    tree()->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(texts(nullptr, 0).first(), "3501");
    variables->fillTree(false);
    EXPECT_EQ(texts(nullptr, 0), QStringList({"1", "31", "32", "1068", "3500", "3501"}));
}

TEST_F(AddressWindowTest, EmptyProjectAndKeepingRebuild)
{
    makeWindow();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_EQ(variables->toolTip(), "Variablen: 0");

    // Without a parent the window shows no tool tip at all.
    Address_Main_Window orphan;
    EXPECT_EQ(orphan.toolTip(), "");

    addVariable(project(), 1, 2, 3, "Neu");
    variables->setToolTip(QStringLiteral("vorher"));
    int changes = 0;
    QObject::connect(tree(), &QTreeWidget::itemChanged, variables, [&changes] { ++changes; });
    variables->fillTree(true);
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_EQ(variables->toolTip(), "vorher");
    EXPECT_EQ(changes, 0);

    variables->fillTree(false);
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(variables->toolTip(), "Variablen: 1");
    EXPECT_EQ(changes, 0); // the rebuild tells nobody of its rows' texts
}

TEST_F(AddressWindowTest, ModifiedMarkerAndProjectFlag)
{
    makeWindow();
    auto* marker = variables->findChild<QLabel*>("label_Changed");
    window->setModified(false);

    variables->setModified(false);
    EXPECT_EQ(marker->text(), "");
    EXPECT_FALSE(window->isModified());

    variables->setModified(true);
    EXPECT_EQ(marker->text(), "*");
    EXPECT_TRUE(variables->isModified());
    EXPECT_TRUE(window->isModified());

    // Every call with true marks the project again, also with the flag set.
    window->setModified(false);
    variables->setModified(true);
    EXPECT_TRUE(window->isModified());

    // Clearing the window's flag leaves the project's.
    variables->setModified(false);
    EXPECT_EQ(marker->text(), " ");
    EXPECT_FALSE(variables->isModified());
    EXPECT_TRUE(window->isModified());
    variables->setModified(false);
    EXPECT_EQ(marker->text(), " ");
}

TEST_F(AddressWindowTest, FindAndSelectAddresses)
{
    openProject([](DB_Address_Database& v) {
        addVariable(v, 1, 2, 10, "a");
        addVariable(v, 1, 2, 12, "b");
        addVariable(v, 1, 3, 11, "other middle group");
    });
    makeWindow();

    Item_SubGroup* row = variables->findItem(1, 2, 12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(6), "1/2/12");
    EXPECT_EQ(variables->getItem(1, 2, 12), row);
    EXPECT_EQ(variables->findItem(1, 2, 11), nullptr);
    EXPECT_TRUE(tree()->selectedItems().isEmpty()); // finding selects nothing

    EXPECT_EQ(variables->selectAddress(1, 2, 12), row);
    EXPECT_EQ(tree()->currentItem(), row);
    EXPECT_EQ(selectedAddresses(), QStringList{"1/2/12"});
    EXPECT_EQ(variables->showAddress(1, 2, 10), variables->findItem(1, 2, 10));
    EXPECT_EQ(selectedAddresses(), QStringList{"1/2/10"});
    EXPECT_EQ(variables->selectAddress(9, 9, 9), nullptr);
    EXPECT_EQ(selectedAddresses(), QStringList{"1/2/10"});

    struct Case {
        const char* name;
        int sub;
        int count;
        QStringList selected;
        const char* current;
    };
    const Case cases[] = {
        {"range_over_a_gap", 10, 3, {"1/2/10", "1/2/12"}, "1/2/10"},
        {"one_address_only", 10, 1, {"1/2/10"}, "1/2/10"},
        {"missing_first_row_still_selects_the_rest", 11, 2, {"1/2/12"}, nullptr},
        {"never_beyond_the_middle_group", 11, 1, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree()->clearSelection();
        tree()->setCurrentItem(nullptr);
        variables->showAddressRange(1, 2, c.sub, c.count);
        EXPECT_EQ(selectedAddresses(), c.selected);
        if (c.current)
            EXPECT_EQ(tree()->currentItem()->text(6), c.current);
        else
            EXPECT_EQ(tree()->currentItem(), nullptr);
    }
    variables->selectAddressRange(1, 2, 12, 2147483647); // no overflow past the last number
    EXPECT_EQ(selectedAddresses(), QStringList{"1/2/12"});
}

TEST_F(AddressWindowTest, RowIndexFollowsRowsAddedAndRemoved)
{
    openProject([](DB_Address_Database& v) {
        addVariable(v, 1, 2, 3, "a");
        addVariable(v, 1, 2, 4, "b");
    });
    makeWindow();
    Item_SubGroup* row = variables->findItem(1, 2, 3);
    ASSERT_NE(row, nullptr);

    // A row made between rebuilds, as a dialog or a paste makes it.
    QTreeWidgetItem* middle = row->parent();
    DB_Address_Sub_Group* added = project().createSubGroup(1, 2, 9);
    auto* addedRow = new Item_SubGroup(middle, Item_SubGroup::ItemType, added, tree());
    EXPECT_EQ(variables->findItem(1, 2, 9), addedRow);

    // A second row of one address: the first in the tree's order wins.
    auto* twin = new Item_SubGroup(middle, Item_SubGroup::ItemType, added, tree());
    tree()->sortByColumn(0, Qt::AscendingOrder);
    Item_SubGroup* first = middle->indexOfChild(addedRow) < middle->indexOfChild(twin) ? addedRow : twin;
    EXPECT_EQ(variables->findItem(1, 2, 9), first);
    delete first;
    Item_SubGroup* remaining = first == addedRow ? twin : addedRow;
    EXPECT_EQ(variables->findItem(1, 2, 9), remaining);

    // A row taken out of the tree is not found; a deleted one is forgotten.
    middle->removeChild(remaining);
    EXPECT_EQ(variables->findItem(1, 2, 9), nullptr);
    delete remaining;
    delete row;
    EXPECT_EQ(variables->findItem(1, 2, 3), nullptr);
    EXPECT_NE(variables->findItem(1, 2, 4), nullptr);

    // A row that takes other numbers is found under them.
    Item_SubGroup* moved = variables->findItem(1, 2, 4);
    DB_Address_Sub_Group renumbered = *project().findSubGroup(1, 2, 4);
    renumbered.setAddress(DB_Address(1, 2, 40));
    moved->update(false, &renumbered);
    EXPECT_EQ(variables->findItem(1, 2, 40), moved);
    EXPECT_EQ(variables->findItem(1, 2, 4), nullptr);

    variables->fillTree(false);
    EXPECT_NE(variables->findItem(1, 2, 4), nullptr);
    EXPECT_EQ(variables->findItem(1, 2, 40), nullptr);
}

// Rows leave the tree without dying (taken out singly, with their group, or
// by a clear) and come back: the index follows, so a lookup alone answers.
TEST_F(AddressWindowTest, RowIndexFollowsRowsTakenOutAndPutBack)
{
    openProject([](DB_Address_Database& v) {
        addVariable(v, 1, 2, 3, "a");
        addVariable(v, 1, 2, 4, "b");
        addVariable(v, 1, 3, 5, "c");
    });
    makeWindow();
    Item_SubGroup* a = variables->findItem(1, 2, 3);
    Item_SubGroup* c = variables->findItem(1, 3, 5);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    QTreeWidgetItem* middle2 = a->parent();
    QTreeWidgetItem* middle3 = c->parent();

    // One row moved to another group: found there, under its own numbers.
    middle2->removeChild(a);
    EXPECT_EQ(variables->findItem(1, 2, 3), nullptr);
    EXPECT_FALSE(a->isIndexed());
    middle3->addChild(a);
    EXPECT_EQ(variables->findItem(1, 2, 3), a);

    // A whole group taken out takes its rows with it, and brings them back.
    QTreeWidgetItem* mainRow = middle3->parent();
    const int at = mainRow->indexOfChild(middle3);
    QTreeWidgetItem* taken = mainRow->takeChild(at);
    EXPECT_EQ(variables->findItem(1, 2, 3), nullptr);
    EXPECT_EQ(variables->findItem(1, 3, 5), nullptr);
    EXPECT_NE(variables->findItem(1, 2, 4), nullptr);
    // Made under the group while it is outside: not in the tree, not found.
    DB_Address_Sub_Group* added = project().createSubGroup(1, 3, 6);
    auto* outside = new Item_SubGroup(taken, Item_SubGroup::ItemType, added, tree());
    EXPECT_EQ(variables->findItem(1, 3, 6), nullptr);
    mainRow->insertChild(at, taken);
    EXPECT_EQ(variables->findItem(1, 2, 3), a);
    EXPECT_EQ(variables->findItem(1, 3, 5), c);
    EXPECT_EQ(variables->findItem(1, 3, 6), outside);

    // A twin outside the tree does not hide the row inside it.
    auto* twin = new Item_SubGroup(middle3, Item_SubGroup::ItemType, added, tree());
    middle3->removeChild(twin);
    EXPECT_EQ(variables->findItem(1, 3, 6), outside);
    delete twin;
    EXPECT_EQ(variables->findItem(1, 3, 6), outside);

    // The main row taken out of the top level, then the whole tree cleared
    // while a row lives on outside it.
    QTreeWidgetItem* top = tree()->takeTopLevelItem(tree()->indexOfTopLevelItem(mainRow));
    EXPECT_EQ(variables->findItem(1, 2, 4), nullptr);
    tree()->addTopLevelItem(top);
    EXPECT_NE(variables->findItem(1, 2, 4), nullptr);
    middle3->removeChild(c);
    tree()->clear();
    EXPECT_EQ(variables->findItem(1, 2, 4), nullptr);
    delete c;
    variables->fillTree(false);
    EXPECT_NE(variables->findItem(1, 3, 5), nullptr);
    EXPECT_NE(variables->findItem(1, 3, 6), nullptr);
}

TEST_F(AddressWindowTest, SearchField)
{
    openProject([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(1, "Licht Haus"));
        v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        addVariable(v, 1, 2, 3, "Deckenlicht");
        addVariable(v, 1, 2, 4, "Steckdose");
        addVariable(v, 5, 0, 0, "Heizung");
        addVariable(v, 0, 2, 0, "Tor");
        addVariable(v, 7, 0, 1, "0/0/0 Sammel");
    });
    makeWindow();
    auto* field = variables->findChild<QLineEdit*>("search");
    ASSERT_NE(field, nullptr);

    struct Case {
        const char* name;
        const char* text;
        QStringList selected;
    };
    const Case cases[] = {
        {"address_selects_its_row", "1/2/3", {"1/2/3"}},
        {"address_without_row_selects_nothing", "1/2/9", {}},
        {"text_in_any_case_at_every_level", "  licht ", {"Licht Haus", "1/2/3"}},
        {"single_number_is_a_main_group", "5", {"5/0/0"}},
        {"text_and_number_split_at_the_blank", "Licht 2", {"0/2/0"}},
        {"no_address_searches_the_text", "0/0/0", {"0/0/0 Sammel", "7/0/1"}},
        {"text_that_matches_nothing", "Garage", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree()->collapseAll();
        tree()->setCurrentItem(variables->findItem(1, 2, 4));
        field->setText(QString::fromUtf8(c.text));
        variables->on_buttonSearch_clicked();
        EXPECT_EQ(selectedAddresses(), c.selected);
    }

    // A text search expands and shows its rows and keeps the current row.
    tree()->collapseAll();
    tree()->setCurrentItem(variables->findItem(5, 0, 0));
    field->setText(QStringLiteral("decken"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selectedAddresses(), QStringList{"1/2/3"});
    EXPECT_EQ(tree()->currentItem(), variables->findItem(5, 0, 0));
    EXPECT_TRUE(variables->findItem(1, 2, 3)->parent()->isExpanded());

    // Clearing the text takes the found rows' marks away; a search for an
    // empty text then changes nothing.
    field->setText(QStringLiteral("   "));
    EXPECT_EQ(selectedAddresses(), QStringList{});
    EXPECT_EQ(tree()->currentItem(), variables->findItem(5, 0, 0)) << "the current row stays";
    tree()->setCurrentItem(variables->findItem(1, 2, 3));
    variables->on_search_returnPressed();
    EXPECT_EQ(selectedAddresses(), QStringList{"1/2/3"});
}

TEST_F(AddressWindowTest, LiveValuesRewriteOnlyTheValueColumn)
{
    openProject([](DB_Address_Database& v) {
        addVariable(v, 1, 1, 1, "Sensor", DataType_Float16);
        DB_Address_Sub_Group listener(1, 1, 2, "Anzeige", DataType_Float16, 1);
        listener.setConnectedAddresses({DB_Address(9, 9, 9)});
        v.addSubGroup(listener);
        DB_Address_Sub_Group second(2, 0, 7, "Zweite Anzeige", DataType_Float16, 1);
        second.setConnectedAddresses({DB_Address(9, 9, 9)});
        v.addSubGroup(second);
    });
    makeWindow();
    Item_SubGroup* sensor = variables->findItem(1, 1, 1);
    Item_SubGroup* listener = variables->findItem(1, 1, 2);
    Item_SubGroup* second = variables->findItem(2, 0, 7);
    const QStringList before[] = {rowTexts(sensor), rowTexts(listener), rowTexts(second)};

    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Read, DB_Address(9, 9, 9), 5, 7));
    EXPECT_EQ(rowTexts(listener), before[1]);
    EXPECT_EQ(rowTexts(second), before[2]);

    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(9, 9, 9), 5, 7));
    EXPECT_EQ(listener->text(1), "7.0");
    EXPECT_EQ(second->text(1), "7.0");
    EXPECT_EQ(rowTexts(sensor), before[0]);
    QStringList expected = before[1];
    expected[1] = "7.0";
    EXPECT_EQ(rowTexts(listener), expected);

    // A response reaches only the variables of the address itself.
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Response, DB_Address(9, 9, 9), 5, 3));
    EXPECT_EQ(listener->text(1), "7.0");
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Response, DB_Address(1, 1, 1), 5, 3));
    EXPECT_EQ(sensor->text(1), "3.0");
    EXPECT_EQ(listener->text(1), "7.0");
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->value(), 3.0);
}

TEST_F(AddressWindowTest, EditedCommentIsStoredWithTheNextValue)
{
    openProject([](DB_Address_Database& v) { addVariable(v, 1, 1, 1, "Alt", DataType_Float16); });
    makeWindow();
    Item_SubGroup* row = variables->findItem(1, 1, 1);
    row->setText(2, QStringLiteral("Neu"));
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), "Alt"); // column 2 alone stores nothing
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 1), 5, 4));
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), "Neu");
}

TEST_F(AddressWindowTest, BrokenCommentSurvivesLiveValuesAndRebuild)
{
    const std::string broken = std::string("Licht ") + char(0xE4) + char(0xFF) + " Flur";
    openProject([&](DB_Address_Database& v) { addVariable(v, 1, 1, 1, broken, DataType_Counter16); });
    ASSERT_EQ(project().findSubGroup(1, 1, 1)->comment(), broken);
    makeWindow();
    for (int i = 0; i < 100; ++i)
        variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 1), 10, i));
    EXPECT_EQ(variables->findItem(1, 1, 1)->text(1), "99");
    variables->fillTree(false);
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 1), 10, 1));
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), broken);

    ASSERT_TRUE(currentProject()->save(false));
    ASSERT_TRUE(currentProject()->open(folder.filePath(QStringLiteral("anlage.zpro")).toUtf8().constData()));
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), broken);
}

TEST_F(AddressWindowTest, CommentOfMegabytesShowsByItsHeadAndStaysWhole)
{
    // Built before the probe: only the window's work is measured.
    std::string huge = "Kommentar ";
    while (huge.size() < 4 * 1024 * 1024)
        huge += "Zeile Licht Flur\n";
    huge += "ENDE";
    openProject([&](DB_Address_Database& v) {
        addVariable(v, 1, 1, 1, huge, DataType_Float16);
        addVariable(v, 1, 1, 2, "Kurz", DataType_Float16);
    });

    ThreadClock clock;
    clock.start();
    makeWindow();
    window->resize(700, 500);
    window->setCentralWidget(variables);
    window->show();
    tree()->expandAll();
    QCoreApplication::processEvents();
    const qint64 held = clock.restart();
    EXPECT_LE(held, WindowHoldLimitMs) << "the comment held the window " << held << " ms";

    Item_SubGroup* row = variables->findItem(1, 1, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->text(2).startsWith("Kommentar Zeile Licht Flur"));
    EXPECT_TRUE(row->text(2).endsWith(QChar(0x2026)));
    EXPECT_LE(row->text(2).size(), 1001);

    // A value changes column 1, which stores column 2: the head is no edit.
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 1), 5, 4));
    EXPECT_EQ(row->text(1), "4.0");
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), huge);
    variables->fillTree(false);
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 1), 5, 5));
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), huge);

    // The search reads the comment itself, its end too.
    auto* field = variables->findChild<QLineEdit*>("search");
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("ende"));
    variables->on_buttonSearch_clicked();
    EXPECT_EQ(selectedAddresses(), QStringList{"1/1/1"});

    ASSERT_TRUE(currentProject()->save(false));
    ASSERT_TRUE(currentProject()->open(folder.filePath(QStringLiteral("anlage.zpro")).toUtf8().constData()));
    EXPECT_EQ(project().findSubGroup(1, 1, 1)->comment(), huge);

    // A real edit of the cell still replaces the comment, long or short.
    variables->fillTree(false);
    for (const int sub : {1, 2}) {
        SCOPED_TRACE(sub);
        variables->findItem(1, 1, sub)->setText(2, QStringLiteral("Neu"));
        variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, sub), 5, 6));
        EXPECT_EQ(project().findSubGroup(1, 1, sub)->comment(), "Neu");
    }
}

TEST_F(AddressWindowTest, EnglishTexts)
{
    initStudioResources();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    makeWindow();
    EXPECT_EQ(variables->windowTitle(), "Addresses");
    EXPECT_EQ(tree()->headerItem()->text(7), "Connected group addresses");
    EXPECT_EQ(tree()->headerItem()->text(4), "R.Init");
    EXPECT_EQ(variables->toolTip(), "Variables: 0");
    QCoreApplication::removeTranslator(&english);
}

// A rebuild makes the group rows only; a group's variable rows come when it
// is opened or one of its variables is looked for, and then show the project
// as it is by then. Search and values read the project, not the rows.
TEST_F(AddressWindowTest, VariableRowsAreMadeWhenAGroupIsReached)
{
    openProject([](DB_Address_Database& v) {
        for (int middle = 0; middle < 4; ++middle) {
            for (int sub = 1; sub <= 3; ++sub)
                addVariable(v, 1, middle, sub, "Licht " + std::to_string(middle * 10 + sub));
        }
        addVariable(v, 1, 3, 9, "Heizung Bad");
        v.addMiddleGroup(DB_Address_Middle_Group(1, 7, "Leer"));
    });
    makeWindow();
    const auto groupRow = [&](int middle) {
        return dynamic_cast<Item_Middle_Group*>(variables->findMainGroupItem(1)->child(middle));
    };
    const auto made = [&] {
        QList<int> groups;
        for (int middle = 0; middle < 5; ++middle) {
            if (groupRow(middle)->childCount() > 0)
                groups << middle;
        }
        return groups;
    };
    EXPECT_EQ(made(), QList<int>());
    EXPECT_EQ(groupRow(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "it can be opened";
    EXPECT_TRUE(groupRow(4)->variableRowsMade()) << "a group without variables has nothing to make";
    EXPECT_TRUE(variables->hasRow(DB_Address(1, 2, 3)));
    EXPECT_FALSE(variables->hasRow(DB_Address(1, 2, 4)));
    EXPECT_EQ(variables->toolTip(), "Variablen: 13");

    // A value for a variable without a row changes no row; the row made
    // later shows it.
    variables->updateValue(telegram(DB_Address_Network_Telegram::Mode_Write, DB_Address(1, 1, 2), 1, 1));
    EXPECT_EQ(made(), QList<int>());

    // Opened by the user.
    groupRow(1)->setExpanded(true);
    EXPECT_EQ(made(), QList<int>({1}));
    EXPECT_EQ(texts(groupRow(1), 2), QStringList({"Licht 11", "Licht 12", "Licht 13"}));
    EXPECT_EQ(variables->findItem(1, 1, 2)->text(1), "1");
    EXPECT_EQ(variables->findItem(1, 1, 2)->textAlignment(1), int(Qt::AlignCenter));

    // Looked for by address: only that group makes its rows, sorted as the
    // tree sorts (here by the comment, descending).
    tree()->sortByColumn(2, Qt::DescendingOrder);
    Item_SubGroup* row = variables->selectAddress(1, 2, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(tree()->currentItem(), row);
    EXPECT_EQ(texts(row->parent(), 2), QStringList({"Licht 23", "Licht 22", "Licht 21"}));
    tree()->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(made().size(), 2);

    // A search by comment makes the rows of the groups where it matches.
    auto* field = variables->findChild<QLineEdit*>("search");
    ASSERT_NE(field, nullptr);
    field->setText("heizung");
    variables->on_buttonSearch_clicked();
    EXPECT_EQ(selectedAddresses(), QStringList({"1/3/9"}));
    EXPECT_TRUE(groupRow(3)->variableRowsMade());
    EXPECT_FALSE(groupRow(0)->variableRowsMade()) << "nothing there matched";

    // A row a dialog put under a group before it made its rows stays alone.
    DB_Address_Sub_Group* added = project().createSubGroup(1, 0, 8);
    new Item_SubGroup(groupRow(0), Item_SubGroup::ItemType, added, tree());
    groupRow(0)->setExpanded(true);
    EXPECT_EQ(texts(groupRow(0), 0), QStringList({"1", "2", "3", "8"}));
}

// Whether the tree shows an address is answered for a group that has not
// made its rows as for one that has: by where its row is now, under the
// numbers it shows now.
TEST_F(AddressWindowTest, AGroupWithoutItsRowsShowsItsVariablesWhereverItsRowIs)
{
    openProject([](DB_Address_Database& v) {
        addVariable(v, 1, 2, 3, "Licht");
        addVariable(v, 1, 4, 1, "Heizung");
    });
    makeWindow();
    Item_MainGroup* mainRow = variables->findMainGroupItem(1);
    ASSERT_NE(mainRow, nullptr);
    auto* group = dynamic_cast<Item_Middle_Group*>(mainRow->child(0));
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(group->variableRowsMade());
    EXPECT_TRUE(variables->hasRow(DB_Address(1, 2, 3)));

    QTreeWidgetItem* taken = mainRow->takeChild(0);
    EXPECT_FALSE(variables->hasRow(DB_Address(1, 2, 3))) << "taken out of the tree";
    mainRow->addChild(taken);
    EXPECT_TRUE(variables->hasRow(DB_Address(1, 2, 3))) << "back in the tree";

    // The row shows a group of other numbers: its variables are the tree's now.
    DB_Address_Database& tree = project();
    tree.addMiddleGroup(DB_Address_Middle_Group(1, 5, "Keller"));
    addVariable(tree, 1, 5, 7, "Pumpe");
    group->update(false, tree.findMiddleGroup(1, 5));
    EXPECT_FALSE(variables->hasRow(DB_Address(1, 2, 3)));
    EXPECT_TRUE(variables->hasRow(DB_Address(1, 5, 7)));
    EXPECT_NE(variables->findItem(1, 5, 7), nullptr) << "made where it is looked for";
    EXPECT_TRUE(group->variableRowsMade());

    // A waiting group that dies answers no more.
    EXPECT_TRUE(variables->hasRow(DB_Address(1, 4, 1)));
    delete variables->findMiddleGroupItem(1, 4);
    EXPECT_FALSE(variables->hasRow(DB_Address(1, 4, 1)));
}
