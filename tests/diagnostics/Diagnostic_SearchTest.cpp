// The search results page of the diagnostics panel in a real studio: what
// each search and check lists from real program and visualization pages,
// the clicks that go to a row's element, and variables dropped on the list.

#include "Diagnostic_Search.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search_DropTree.h"
#include "DialogScript.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "Main_Window_Studio.h"
#include "StudioWindowHarness.h"
#include "TextWidgetRules.h"
#include "Studio_Main_Pages_Ui.h"
#include "ValueEncoding.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <QUuid>

#include <functional>
#include <vector>

namespace {

// The tests build a small project in a real studio window, run a search or check through view()
// and compare the result list with the rows they expect. variable() writes to the project's
// database, while bind() and widget() put a copy of a variable or a bare address into a port or
// link. The variable window's tree holds the addresses a third time and follows the database
// through refreshVariables(), so a test whose check or selection goes by that tree refreshes
// first. rows() flattens the list to strings, so the order of rows and the hidden columns are
// compared as well.
class DiagnosticSearchTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        registerTextWidgetClasses();
        createStudio(Ticks::ByTest);
        studio->resize(1400, 900);
        // Qt reports a child as visible when all its ancestors are shown too, so without this the
        // tests that expect view()->isVisible() could not pass.
        studio->show();
    }
    void TearDown() override
    {
        // The drag source is held outside the fixture and would outlast the test, so it is reset
        // before the base class takes down the widgets it may point to.
        Address_Drag_Seam::setTestSource(nullptr);
        StudioWindowHarness::TearDown();
    }

    Diagnostic_Main_Ui& panel() const { return *studio->diagnostics(); }
    Diagnostic_Search* view() const { return panel().searchView(); }
    Diagnostic_Search_DropTree* list() const { return view()->resultList(); }
    Address_Main_Window* variables() const { return studio->variableWindow(); }
    Studio_Main_Pages_Ui* pages() const { return studio->pageArea(); }

    // A copy of a new variable of the project with that comment; the
    // variable window learns of it with refreshVariables().
    static DB_Address_Sub_Group variable(const DB_Address& address, const std::string& comment = "Licht")
    {
        DB_Address_Sub_Group* made = project().addressDatabase().createSubGroup(address.main, address.middle,
                                                                                address.sub);
        // Set before the copy is returned, because a bound port carries this copy and
        // searchConnection() compares the comment in it as the connection's name.
        made->setComment(comment);
        return *made;
    }
    void refreshVariables() const { variables()->fillTree(false); }

    FB_Page* programPage(const QString& caption) const
    {
        // The new page is fetched as the current one on the next line, so this relies on a page
        // becoming current when it is added. visuPage() relies on the same.
        pages()->addProgramPage(caption);
        return pages()->currentProgramPage();
    }
    Widget_Page* visuPage(const QString& caption) const
    {
        pages()->addVisuPage(caption, 1024, 768);
        return pages()->currentVisuPage();
    }
    // A block with three inputs and two outputs, none bound.
    static FB_Base* block(FB_Page* page, const std::string& comment = "Flur", int type = FB_Type_Id::AND)
    {
        DB_FB_Control control;
        control.typeId = type;
        // Each block gets its own id, since result rows name their block by it. The multiple
        // output test gives all its blocks the comment "B" and tells them apart by this id alone.
        control.id = QUuid::createUuid().toString().toStdString();
        control.comment = comment;
        control.inputs.resize(3);
        control.outputs.resize(2);
        FB_Base* made = page->createBlock(&control);
        // Comment and port counts are written to the finished block again, so they hold whatever
        // createBlock() takes over from the control. Tests then bind up to input index 2 and
        // output index 1.
        made->control().comment = comment;
        made->control().inputs.resize(3);
        made->control().outputs.resize(2);
        return made;
    }
    // The port is a zero-based index and is not checked here: it must be below 3 for an input and
    // below 2 for an output of a block made by block(). The port receives its own copy of the
    // variable, so a binding can also name a variable the database does not hold.
    static void bind(FB_Base* block, bool output, int port, const DB_Address_Sub_Group& variable)
    {
        (output ? block->control().outputs : block->control().inputs)[static_cast<std::size_t>(port)].variable =
            variable;
    }
    // A widget with one link, linked to that address.
    static Widget_Base* widget(Widget_Page* page, const DB_Address& address)
    {
        Widget_Base* made = page->createNewWidget(1, 20, 20);
        // The link takes just an address and no variable has to exist there. The address check
        // tests use this with 6/6/6.
        made->record.link(0)->address = address;
        return made;
    }

    // Every row as "type|column 0|...|column 6".
    QStringList rows() const
    {
        QStringList all;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list()->topLevelItem(i);
            // The item type leads the string: in the expected rows 0 stands for a block or port, 1
            // for a widget link and 2 for a Modbus register. Empty cells keep their separators, so
            // "Licht||||1/2/3" means that columns 3 to 5 are empty and column 6 holds the address.
            QStringList cells{QString::number(row->type())};
            for (int column = 0; column < Diagnostic_Search::ColumnCount; ++column)
                cells << row->text(column);
            all << cells.join('|');
        }
        return all;
    }
    static QString id(const FB_Base* block) { return QString::fromStdString(block->control().id); }
    static QString id(const Widget_Base* widget) { return QString::fromStdString(widget->record.id); }
    static QString caption(const FB_Base* block) { return FB_Base::blockCaption(block->control().typeId); }

    // Selects these variables in the variable window's tree and drops them
    // on the list as a drag from `source` would; whether the list took the
    // drag as it entered.
    bool dropOnList(const std::vector<DB_Address>& selection, QObject* source)
    {
        QTreeWidget* tree = variables()->tree();
        tree->clearSelection();
        for (const DB_Address& address : selection) {
            Item_SubGroup* row = variables()->findItem(address.main, address.middle, address.sub);
            // A variable without a row ends the drop before any event is sent, and the caller sees
            // the same false as for a refused drag. Callers therefore refresh the variable window
            // before they drop.
            if (!row)
                return false;
            tree->setCurrentItem(row);
            row->setSelected(true);
        }
        // The events below are built by hand with no running drag behind them, so Qt has no source
        // widget to report. The seam supplies the one the list is to see.
        Address_Drag_Seam::setTestSource(source);
        QWidget* target = list()->viewport();
        QMimeData data;
        // The text is the same for every drop, whatever is selected. The drop of 1/1/1, 1/1/2 and
        // 1/1/3 ends on 1/1/3, which shows that the list does not go by this text.
        data.setText(QStringLiteral("1/1/1"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Move and drop are sent even if the enter event was refused, which Qt would not do in a
        // real drag. A list that refuses a source must therefore leave its rows alone on the drop
        // as well.
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        Address_Drag_Seam::setTestSource(nullptr);
        return enter.isAccepted();
    }

    // The address of the variable window's current row; 0/0/0 for none.
    DB_Address currentVariable() const
    {
        // The cast gives null both when there is no current row and when the current row is of
        // another type, so either case reads as 0/0/0.
        const auto* row = dynamic_cast<const Item_SubGroup*>(variables()->tree()->currentItem());
        return row ? row->address() : DB_Address();
    }
};

TEST_F(DiagnosticSearchTest, FormShowsThreeColumnsAndTakesDrops)
{
    panel().showPage(Diagnostic_Main_Ui::Search_Page, true);
    EXPECT_EQ(view()->objectName(), "Diagnostic_Search");
    auto* frame = view()->findChild<QFrame*>("frame_Background");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->font().family(), "Courier New");
    EXPECT_EQ(frame->font().pointSize(), 9);
    EXPECT_GE(frame->minimumWidth(), 100);
    EXPECT_EQ(list()->parentWidget(), frame);

    ASSERT_EQ(list()->columnCount(), 7);
    const QStringList headers{"Seite", "Element", "Kommentar", "", "", "", ""};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(list()->headerItem()->text(column), headers[column]) << column;
        // Columns 3 to 6 are hidden but filled: kind, zero-based port, id, and address or
        // connection name. Tests read them from the items, where hiding a column makes no
        // difference.
        EXPECT_EQ(list()->isColumnHidden(column), column >= 3) << column;
    }
    // With sorting on, the rows would leave the order in which the search found them, and the
    // tests below compare that order.
    EXPECT_FALSE(list()->isSortingEnabled());
    EXPECT_TRUE(list()->viewport()->acceptDrops());
    EXPECT_TRUE(list()->alternatingRowColors());
    EXPECT_EQ(list()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list()->toolTip(), "Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser "
                                 "Variable zu suchen, oder geben Sie einen beliebigen Text ein");
}

TEST_F(DiagnosticSearchTest, AddressSearchListsPortsInScanOrderThenWidgetLinks)
{
    const DB_Address_Sub_Group light = variable({1, 2, 3});
    const DB_Address_Sub_Group other = variable({1, 2, 4}, "Heizung");
    FB_Page* ground = programPage("Erdgeschoss");
    FB_Base* first = block(ground, "Flur");
    bind(first, false, 1, light); // input 2
    bind(first, true, 0, light);
    bind(first, false, 0, other);
    FB_Page* upper = programPage("Obergeschoss");
    FB_Base* second = block(upper, "Bad");
    bind(second, false, 2, light);
    Widget_Page* visu = visuPage("Bedienung");
    Widget_Base* linked = widget(visu, {1, 2, 3});
    widget(visu, {1, 2, 4});
    const QString linkCaption = QString::fromStdString(linked->record.links()[0].caption);

    // The panel has to start hidden, or the visibility check after the search would prove nothing.
    ASSERT_FALSE(panel().isVisible());
    view()->searchGroupAddress(1, 2, 3);
    // Rows come page by page and block by block, inputs before outputs, with the widget links
    // after all program pages. The fifth column of a block row is the zero-based port, so the
    // input bound with port 1 shows 1. The input and the widget at 1/2/4 are left out.
    const QStringList expected{
        "0|Erdgeschoss|" + caption(first) + "|Flur Eingang|Eingang|1|" + id(first) + "|1/2/3",
        "0|Erdgeschoss|" + caption(first) + "|Flur Ausgang|Ausgang|0|" + id(first) + "|1/2/3",
        "0|Obergeschoss|" + caption(second) + "|Bad Eingang|Eingang|2|" + id(second) + "|1/2/3",
        "1|Bedienung|" + linked->typeName() + "|" + linkCaption + "||0|" + id(linked) + "|1/2/3",
    };
    EXPECT_EQ(rows(), expected);
    // The search brought its page on screen.
    EXPECT_TRUE(view()->isVisible());
    EXPECT_EQ(panel().currentPage(), Diagnostic_Main_Ui::Search_Page);

    // No variable there, or none at all: the rows stay.
    view()->searchGroupAddress(9, 9, 9);
    EXPECT_EQ(rows(), expected);
    view()->searchAddress(nullptr);
    EXPECT_EQ(rows(), expected);
    // As do the panel's clear, Copy, Delete and timer tick.
    panel().clearAll();
    panel().onEdit_Copy();
    panel().onEdit_Delete();
    panel().tickViews();
    EXPECT_EQ(rows(), expected);
}

TEST_F(DiagnosticSearchTest, TextSearchFindsBlockCommentsIgnoringCase)
{
    FB_Page* page = programPage("Erdgeschoss");
    FB_Base* hall = block(page, "Licht ABC-Flur");
    block(page, "Heizung");
    Widget_Page* visu = visuPage("Bedienung");
    widget(visu, {1, 2, 3});

    view()->searchText("abc");
    // In the address search column 2 is the block's comment followed by the kind, as in "Flur
    // Eingang". A text hit has the comment itself in the kind column, so it appears twice in
    // column 2 and once more in column 3. The address stays empty because the hit is a block and
    // not a variable.
    EXPECT_EQ(rows(), QStringList{"0|Erdgeschoss|" + caption(hall) + "|Licht ABC-Flur Licht ABC-Flur|Licht ABC-Flur|0|"
                                  + id(hall) + "|"});

    // An empty text keeps the rows; a text nothing holds empties the list.
    view()->searchText(QString());
    EXPECT_EQ(rows().size(), 1);
    view()->searchText("Keller");
    EXPECT_EQ(rows(), QStringList{});
}

TEST_F(DiagnosticSearchTest, CommentsOfMegabytesAreSearchedWholeAndShownByTheirHead)
{
    // The text is 5 + 4194304 + 5 characters long. Its last word is what the text search looks
    // for, so a search that stopped early would find nothing.
    const std::string huge = "Flur " + std::string(4 * 1024 * 1024, 'x') + " Ende";
    FB_Page* page = programPage("Erdgeschoss");
    FB_Base* hall = block(page, huge);
    FB_Base* stairs = block(page, huge);
    block(page, "Heizung");
    // Bound twice as an output, and missing from the variable window.
    const DB_Address_Sub_Group lamp = variable({1, 2, 3}, huge);
    bind(hall, true, 0, lamp);
    bind(stairs, true, 0, lamp);
    variable({1, 2, 4}, huge);
    // Register 7 is entered for two different variables, which makes one conflicting pair and so
    // the two rows that the loop expects from the register check too.
    DB_Setup_Modbus_SL::Register_List& registers = project().modbusSlave().registers;
    for (const DB_Address& address : {DB_Address(1, 2, 3), DB_Address(1, 2, 4)}) {
        DB_Setup_Modbus_SL::REGISTER entry;
        entry.registerAddress = 7;
        entry.variable.setAddress(address);
        registers.add(entry);
    }

    const QString name = QString::fromStdString(huge);
    struct View {
        const char* name;
        std::function<void()> run;
    };
    // The order matters. The address check finds its two rows because 1/2/3 is not yet in the
    // variable window. The register check at the end refreshes that window, after which the
    // address check would no longer find the variable missing.
    const View views[] = {
        {"text_search_finds_the_end", [&] { view()->searchText("ende"); }},
        {"connection_search", [&] { view()->searchConnection(name); }},
        {"address_check", [&] { view()->checkValidAddresses(); }},
        {"multiple_output_check", [&] { view()->checkMultipleOutputs(); }},
        {"register_check", [&] { refreshVariables(); view()->checkModbusSlaveRegisters(); }},
    };
    for (const View& each : views) {
        SCOPED_TRACE(each.name);
        each.run();
        ASSERT_EQ(list()->topLevelItemCount(), 2);
        // Every view must give two rows whose cells show just the start of the long comment. The
        // limit is 2 * 1001 + 1 = 2003 characters: two shortened comments and the space between
        // them.
        for (int i = 0; i < 2; ++i) {
            const QTreeWidgetItem* row = list()->topLevelItem(i);
            EXPECT_TRUE(row->text(Diagnostic_Search::Column_Comment).contains("Flur xxx"));
            // The text search's rows show the comment twice.
            for (int column = 0; column < Diagnostic_Search::ColumnCount; ++column)
                EXPECT_LE(row->text(column).size(), 2 * 1001 + 1) << column;
        }
    }
    // Shortening is for display alone: the block and the database must still hold the full comment
    // after all five views have run.
    EXPECT_EQ(hall->control().comment, huge);
    EXPECT_EQ(project().addressDatabase().findSubGroup(1, 2, 3)->comment(), huge);
}

TEST_F(DiagnosticSearchTest, ConnectionSearchComparesTheWholeNameWithCase)
{
    FB_Page* page = programPage("Erdgeschoss");
    FB_Base* hall = block(page, "Flur");
    bind(hall, true, 1, variable({1, 1, 1}, "Licht"));
    bind(hall, false, 0, variable({1, 1, 2}, "licht"));
    bind(hall, false, 1, variable({1, 1, 3}, "Licht 1"));
    FB_Base* stairs = block(page, "Treppe");
    bind(stairs, false, 2, variable({1, 1, 1}, "Licht"));

    // The two hits are output 1 of the first block and input 2 of the second. "licht" differs in
    // case and "Licht 1" merely starts with the name, so both are passed over. Here the last
    // column carries the name and not the address.
    EXPECT_EQ(view()->searchConnection("Licht"), 2);
    EXPECT_EQ(rows(), (QStringList{
                          "0|Erdgeschoss|" + caption(hall) + "|Flur|Ausgang|1|" + id(hall) + "|Licht",
                          "0|Erdgeschoss|" + caption(stairs) + "|Treppe|Eingang|2|" + id(stairs) + "|Licht",
                      }));

    // An internal connection lists the ports it joins.
    const std::string name = internalConnectionMarker() + QUuid::createUuid().toString().toStdString();
    // This variable exists in no database. It is found by the name in the ports' own copies, so
    // the search does not depend on a database entry.
    DB_Address_Sub_Group joint;
    joint.setComment(name);
    bind(hall, true, 0, joint);
    bind(stairs, false, 0, joint);
    EXPECT_EQ(view()->searchConnection(QString::fromStdString(name)), 2);

    // An empty name empties the list.
    EXPECT_EQ(view()->searchConnection(QString()), 0);
    EXPECT_EQ(rows(), QStringList{});
}

TEST_F(DiagnosticSearchTest, AddressCheckReportsBindingsTheVariableWindowLacks)
{
    const DB_Address_Sub_Group held = variable({1, 2, 3});
    refreshVariables();
    DB_Address_Sub_Group missing; // a copy of a variable deleted since
    missing.setAddress(DB_Address(5, 5, 5));
    missing.setComment("Gelöscht");
    DB_Address_Sub_Group joint;
    // The marker at the start of the comment is what exempts the output from the check. Its
    // address is missing from the window just like 5/5/5, yet it must not be reported.
    joint.setComment(internalConnectionMarker() + "{1}");
    joint.setAddress(DB_Address(60000, 0, 1)); // no row in the window either

    FB_Page* page = programPage("Erdgeschoss");
    FB_Base* hall = block(page, "Flur");
    bind(hall, false, 0, held);
    bind(hall, false, 1, missing);
    bind(hall, true, 0, joint);
    Widget_Page* visu = visuPage("Bedienung");
    widget(visu, {1, 2, 3});
    Widget_Base* stray = widget(visu, {6, 6, 6});
    // A link at 0/0/0 counts as not linked, so it is not reported although the window has no such
    // row.
    widget(visu, {0, 0, 0});
    const QString linkCaption = QString::fromStdString(stray->record.links()[0].caption);

    // The two findings are the input at 5/5/5 and the widget at 6/6/6. The message counts ports
    // from one while the port column counts from zero, so the same input reads "Eingang 2" and 1.
    EXPECT_EQ(view()->checkValidAddresses(), 2);
    EXPECT_EQ(rows(), (QStringList{
                          "0|Erdgeschoss|" + caption(hall) + "|Flur Eingang 2: Variable fehlt|Eingang|1|" + id(hall)
                              + "|5/5/5",
                          "1|Bedienung|" + stray->typeName() + "|"
                              + (linkCaption.isEmpty() ? QString() : linkCaption + ": ") + "Variable fehlt||0|"
                              + id(stray) + "|6/6/6",
                      }));
}

// The check asks the variable window's tree: a row taken out of it (or
// moved elsewhere in it) counts as the tree shows it, without a rebuild.
TEST_F(DiagnosticSearchTest, AddressCheckFollowsRowsTakenOutOfAndMovedInTheVariableTree)
{
    const DB_Address_Sub_Group first = variable({1, 2, 3});
    const DB_Address_Sub_Group second = variable({1, 4, 7});
    refreshVariables();
    FB_Page* page = programPage("Erdgeschoss");
    FB_Base* hall = block(page, "Flur");
    bind(hall, false, 0, first);
    Widget_Page* visu = visuPage("Bedienung");
    widget(visu, {1, 4, 7});
    // The starting point: the block's 1/2/3 and the widget's 1/4/7 both have rows. The steps below
    // then give 1, 0, 2 and 0 findings.
    EXPECT_EQ(view()->checkValidAddresses(), 0);

    Item_SubGroup* row = variables()->findItem(1, 2, 3);
    ASSERT_NE(row, nullptr);
    QTreeWidgetItem* middle = row->parent();
    // removeChild() does not delete the row. It belongs to nobody until it is added under the
    // other group below.
    middle->removeChild(row);
    EXPECT_EQ(view()->checkValidAddresses(), 1);
    EXPECT_EQ(rows().value(0).section(QLatin1Char('|'), -1), "1/2/3");

    // Back in the tree under another group: shown again, so not missing.
    QTreeWidgetItem* otherMiddle = variables()->findItem(1, 4, 7)->parent();
    otherMiddle->addChild(row);
    EXPECT_EQ(view()->checkValidAddresses(), 0);

    // The group of the widget's variable taken out with its rows.
    QTreeWidgetItem* mainRow = otherMiddle->parent();
    // By now this group holds both rows, its own 1/4/7 and the moved 1/2/3, so taking it out makes
    // both bindings count as missing. takeChild() hands the group to the caller, and adding it
    // back returns the ownership to the tree.
    QTreeWidgetItem* taken = mainRow->takeChild(mainRow->indexOfChild(otherMiddle));
    EXPECT_EQ(view()->checkValidAddresses(), 2);
    mainRow->addChild(taken);
    EXPECT_EQ(view()->checkValidAddresses(), 0);
}

TEST_F(DiagnosticSearchTest, ShownColumnsFitTheirWidestRowAsQtWouldFitThem)
{
    FB_Page* page = programPage("Erdgeschoss");
    DB_Address_Sub_Group unknown;
    unknown.setAddress(DB_Address(5, 5, 5));
    // The longest comment stands in the middle, so a width taken from the first or last row would
    // not fit.
    for (const char* comment : {"Flur", "Wohnzimmer Deckenleuchte links am Fenster", "Bad"})
        bind(block(page, comment), false, 0, unknown);
    Widget_Page* visu = visuPage("Bedienung mit einem recht langen Seitennamen");
    widget(visu, {6, 6, 6});
    ASSERT_EQ(view()->checkValidAddresses(), 4);
    for (int column : {0, 1, 2}) {
        // The width has to be read first, because resizeColumnToContents() replaces it with Qt's
        // own result, which is then the value to compare with.
        const int fitted = list()->columnWidth(column);
        list()->resizeColumnToContents(column);
        EXPECT_EQ(fitted, list()->columnWidth(column)) << "column " << column;
    }
}

TEST_F(DiagnosticSearchTest, MultipleOutputCheckReportsEachBlockOnce)
{
    // Each row: the blocks as (page, type, bound to 1/2/3 on output 0 and,
    // when twice, also on output 1), and the reported blocks by number.
    struct Placed {
        int page;
        int type;
        bool twice;
    };
    struct Row {
        const char* name;
        std::vector<Placed> blocks;
        std::vector<int> reported;
    };
    const int And = FB_Type_Id::AND;
    const int Init = FB_Type_Id::Init_Variable;
    // The last four cases fit one rule: a block is compared with others on its own page and on
    // later pages, and an initialisation block counts as the one that starts a comparison but not
    // as the one found. With And before Init on one page, And finds nothing and Init then finds
    // And, hence {1, 0}. With Init on a later page nothing looks back, so the list stays empty.
    const Row cases[] = {
        {"two_blocks_on_one_page", {{0, And, false}, {0, And, false}}, {0, 1}},
        {"a_third_block_adds_nothing", {{0, And, false}, {0, And, false}, {0, And, false}}, {0, 1}},
        {"a_later_page_counts", {{0, And, false}, {1, And, false}}, {0, 1}},
        {"two_outputs_of_one_block_are_no_pair", {{0, And, true}}, {}},
        {"two_initialisation_blocks_never", {{0, Init, false}, {0, Init, false}}, {}},
        {"initialisation_block_first_is_compared", {{0, Init, false}, {1, And, false}}, {0, 1}},
        {"initialisation_block_later_is_not", {{0, And, false}, {1, Init, false}}, {}},
        {"one_page_finds_the_earlier_block_too", {{0, And, false}, {0, Init, false}}, {1, 0}},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        // The blocks of earlier rows stay, unbound.
        for (FB_Page* page : pages()->programPages()) {
            // All cases bind the same address 1/2/3, so a binding left from an earlier case would
            // be reported in the next one. Assigning two empty ports drops the bindings and keeps
            // the port count.
            for (FB_Base* each : page->blocks)
                each->control().outputs.assign(2, DB_FB_Control::PORT());
        }
        const DB_Address_Sub_Group light = variable({1, 2, 3});
        std::vector<FB_Page*> made{programPage("Seite 1"), programPage("Seite 2")};
        std::vector<FB_Base*> blocks;
        for (const Placed& placed : row.blocks) {
            FB_Base* each = block(made[static_cast<std::size_t>(placed.page)], "B", placed.type);
            bind(each, true, 0, light);
            if (placed.twice)
                bind(each, true, 1, light);
            blocks.push_back(each);
        }
        QStringList expected;
        for (int number : row.reported)
            expected << id(blocks[static_cast<std::size_t>(number)]) + "|Ausgang|1/2/3";

        // The answer has to be queued before the check runs, because the message box opens inside
        // that call. Where findings are expected no answer is queued, and the test requires that
        // no box was asked for.
        DialogScript script;
        if (expected.isEmpty())
            script.button(QMessageBox::Ok);
        EXPECT_EQ(view()->checkMultipleOutputs(), expected.size());
        QStringList found;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* each = list()->topLevelItem(i);
            found << each->text(Diagnostic_Search::Column_Id) + '|' + each->text(Diagnostic_Search::Column_Kind) + '|'
                         + each->text(Diagnostic_Search::Column_Address);
        }
        EXPECT_EQ(found, expected);
        // Only without findings does the check say so.
        if (expected.isEmpty()) {
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests()[0].text, "Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden.");
            EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
            EXPECT_EQ(script.requests()[0].parent, view());
        } else {
            EXPECT_TRUE(script.requests().empty());
        }
    }
}

TEST_F(DiagnosticSearchTest, RegisterCheckReportsOneRegisterBoundToDifferentVariables)
{
    variable({1, 2, 3}, "Licht");
    variable({1, 2, 4}, "Heizung");
    refreshVariables();
    DB_Setup_Modbus_SL::Register_List& registers = project().modbusSlave().registers;
    // An entry is given just a number and an address, yet the rows show "Licht" and "Heizung". The
    // variables are therefore created and the window refreshed before the entries are checked.
    const auto entry = [](int registerAddress, const DB_Address& address) {
        DB_Setup_Modbus_SL::REGISTER made;
        made.registerAddress = registerAddress;
        made.variable.setAddress(address);
        return made;
    };
    registers.add(entry(7, {1, 2, 3}));
    registers.add(entry(8, {1, 2, 4}));
    registers.add(entry(7, {1, 2, 3}));

    // Bound to the same variable: no finding; the studio's action says so.
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onModbusSlaveCheckRegAddressAssignmentTriggered();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "Keine Register mit ungültigen Verknüpfungen vorhanden!");
        EXPECT_EQ(rows(), QStringList{});
    }

    // Register 7 now has three entries: 1/2/3, 1/2/3 and 1/2/4. Each of the first two differs from
    // the last, and each such pair gives two rows, so the list reads Licht, Heizung, Licht,
    // Heizung. Register 8 has a single entry and is not listed.
    registers.add(entry(7, {1, 2, 4}));
    DialogScript script;
    studio->onModbusSlaveCheckRegAddressAssignmentTriggered();
    EXPECT_TRUE(script.requests().empty());
    EXPECT_EQ(rows(), (QStringList{
                          "2|Modbus Slave|Register 7|Licht||||1/2/3",
                          "2|Modbus Slave|Register 7|Heizung||||1/2/4",
                          "2|Modbus Slave|Register 7|Licht||||1/2/3",
                          "2|Modbus Slave|Register 7|Heizung||||1/2/4",
                      }));
    EXPECT_TRUE(view()->isVisible());

    // A click goes to the slave map and selects the variable.
    studio->setWorkplace(2);
    // Item 1 is the "Heizung" row, hence 1/2/4 as the selected variable. visualItemRect() gives
    // viewport coordinates, so the click goes to the viewport and not to the list widget.
    const QRect cell = list()->visualItemRect(list()->topLevelItem(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(shownWorkplace(), 1);
    EXPECT_TRUE(studio->setupContainer()->isPageVisible(2));
    EXPECT_EQ(currentVariable(), DB_Address(1, 2, 4));
}

TEST_F(DiagnosticSearchTest, ClickAndDoubleClickGoToTheElementAndItsVariable)
{
    variable({1, 2, 3});
    variable({1, 2, 9}, "Anderes");
    refreshVariables();
    FB_Page* ground = programPage("Erdgeschoss");
    FB_Base* hall = block(ground, "Flur");
    bind(hall, false, 1, *project().addressDatabase().findSubGroup(1, 2, 3));
    block(ground, "Treppe");
    programPage("Obergeschoss");
    Widget_Page* visu = visuPage("Bedienung");
    Widget_Base* linked = widget(visu, {1, 2, 3});

    const struct {
        const char* name;
        int row;
        bool doubleClick;
    } cases[] = {{"click_on_a_block", 0, false}, {"double_click_on_a_block", 0, true},
                 {"click_on_a_widget", 1, false}, {"double_click_on_a_widget", 1, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        view()->searchGroupAddress(1, 2, 3);
        ASSERT_EQ(rows().size(), 2);
        // Each case starts away from its goal: another workplace, another variable, nothing
        // selected and another page tab. Otherwise the state left by the case before could pass
        // for the effect of this click.
        studio->setWorkplace(0);
        variables()->selectAddress(1, 2, 9);
        pages()->goToElement(QString());
        hall->setSelected(false);
        linked->setSelected(false);
        pages()->pageTabs()->setCurrentIndex(1);

        QTreeWidgetItem* item = list()->topLevelItem(each.row);
        const QRect cell = list()->visualItemRect(item);
        // A real double click clicks first; the list's signal alone shows
        // that the double click does the same on its own.
        if (each.doubleClick)
            emit list()->itemDoubleClicked(item, 0);
        else
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        EXPECT_EQ(shownWorkplace(), 2);
        EXPECT_EQ(currentVariable(), DB_Address(1, 2, 3));
        if (each.row == 0) {
            EXPECT_EQ(pages()->currentProgramPage(), ground);
            EXPECT_TRUE(hall->isSelected());
        } else {
            EXPECT_EQ(pages()->currentVisuPage(), visu);
            EXPECT_TRUE(linked->selected);
        }
    }

    // A text row has no address: it still goes to its block.
    view()->searchText("flur");
    studio->setWorkplace(0);
    pages()->pageTabs()->setCurrentIndex(1);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list()->visualItemRect(list()->topLevelItem(0)).center());
    EXPECT_EQ(shownWorkplace(), 2);
    EXPECT_EQ(pages()->currentProgramPage(), ground);
}

TEST_F(DiagnosticSearchTest, DroppedVariablesLeaveTheUsesOfTheLastOne)
{
    FB_Page* page = programPage("Erdgeschoss");
    FB_Base* hall = block(page, "Flur");
    // Each variable sits on its own input, so every search for one of them gives exactly one row
    // and the address in that row tells which search came last.
    bind(hall, false, 0, variable({1, 1, 1}, "Eins"));
    bind(hall, false, 1, variable({1, 1, 2}, "Zwei"));
    bind(hall, false, 2, variable({1, 1, 3}, "Drei"));
    refreshVariables();
    variables()->tree()->expandAll();

    ASSERT_TRUE(dropOnList({{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}, variables()->tree()));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(Diagnostic_Search::Column_Address), "1/1/3");

    // A drag from anywhere else is refused and changes nothing.
    QWidget stranger;
    // The refused drops select 1/1/1 in the tree, while the list shows 1/1/3. A drop that was
    // carried out after all would therefore change the address checked below.
    EXPECT_FALSE(dropOnList({{1, 1, 1}}, &stranger));
    // Qt reports a null source for a drag that comes from another application.
    EXPECT_FALSE(dropOnList({{1, 1, 1}}, nullptr));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(Diagnostic_Search::Column_Address), "1/1/3");
}

TEST_F(DiagnosticSearchTest, StudioConnectionSearchShowsThePage)
{
    FB_Page* page = programPage("Erdgeschoss");
    bind(block(page, "Flur"), true, 0, variable({1, 1, 1}, "Licht"));
    ASSERT_FALSE(panel().isVisible());
    studio->searchConnection("Licht");
    EXPECT_TRUE(view()->isVisible());
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(DiagnosticSearchTest, SearchesWithoutPagesFindNothing)
{
    DialogScript script;
    // One answer is enough for all the calls below: of these searches it is the multiple output
    // check that reports an empty result in a box of its own. For the register check that message
    // comes from the studio's action, which is not used here.
    script.button(QMessageBox::Ok);
    EXPECT_EQ(view()->checkValidAddresses(), 0);
    EXPECT_EQ(view()->checkMultipleOutputs(), 0);
    EXPECT_EQ(view()->checkModbusSlaveRegisters(), 0);
    EXPECT_EQ(view()->searchConnection("Licht"), 0);
    view()->searchText("Licht");
    EXPECT_EQ(rows(), QStringList{});
    // A cursor set while a search runs must be gone afterwards, even when there was nothing to
    // search. The list inherits its cursor from its parents, and Qt keeps WA_SetCursor on a widget
    // for as long as it has a cursor of its own.
    EXPECT_EQ(list()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(view()->testAttribute(Qt::WA_SetCursor));
}

} // namespace

TEST_F(DiagnosticSearchTest, ClosingOrOpeningAProjectClearsTheResults)
{
    // A failed ASSERT inside the lambda leaves just the lambda, and the test itself runs on to its
    // next step.
    const auto findLight = [this] {
        block(programPage("Erdgeschoss"), "Licht Flur");
        view()->searchText("licht");
        ASSERT_EQ(rows().size(), 1);
        // Adding the page and block changed the project. Resetting the mark lets the following
        // close or open go ahead without a question about saving, for which no answer is scripted.
        studio->setModified(false);
    };
    openInStudio(QStringLiteral("Erste.zpro"));
    findLight();
    {
        DialogScript none;
        studio->onFileCloseTriggered();
    }
    EXPECT_EQ(rows(), QStringList{}) << "closed: the rows named its pages";

    openInStudio(QStringLiteral("Zweite.zpro"));
    findLight();
    // The second project is still open here, so this covers a direct change of project, where no
    // close action comes first.
    openInStudio(QStringLiteral("Dritte.zpro"));
    EXPECT_EQ(rows(), QStringList{}) << "another project opened";
}
