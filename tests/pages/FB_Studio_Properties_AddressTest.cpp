// The port list of the block properties panel: what its rows show for bound,
// internal and unbound ports, and how drops from the real variable window,
// typed addresses, the remove icon, Delete and the context menu bind and
// unbind the ports. Blocks are the count test blocks on a program page of a
// page area; the panel is shown in a window of its own, driven with real Qt
// events; drags are delivered by hand as Qt's drag loop would.

#include "BlockFixture.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Address_Properties_SUG.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "DialogScript.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Diagnostic_Search_DropTree.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Studio_Properties_Address_TreeWidget.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "Main_Window_Studio_UI.h"
#include "StudioServicesFake.h"
#include "ValueEncoding.h"
#include "VariableDrag.h"
#include "StudioWindowHarness.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QAction>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace {

using Panel = FB_Studio_Properties_Address;
namespace Id = FB_Type_Id;

// The three variables share main group 1 and middle group 2 and differ in the last number alone,
// so an expectation such as 1/2/4 tells at once which of them a port holds.
const DB_Address Decke(1, 2, 3);
const DB_Address Wand(1, 2, 4);
const DB_Address Boden(1, 2, 5);

// Makes a loose record that is not in the project's database. Put on a port, it acts as the copy
// the port keeps, which can therefore differ from the database's entry until the panel refreshes
// it.
DB_Address_Sub_Group variable(const DB_Address& a, const std::string& comment)
{
    return DB_Address_Sub_Group(a.main, a.middle, a.sub, comment, 1, 1);
}

// An internal connection name as the program page makes them.
std::string internalName(const char* id)
{
    // The marker in front is what sets a connection apart from a plain note: a port without an
    // address whose comment is "Notiz" shows that text, while a marked comment goes to the
    // internal column. Two ports with the same name are the two ends of one connection.
    return internalConnectionMarker() + id;
}

} // namespace

// Runs the real panel and the real variable window over one page. Tests change a block's control
// record directly, let the panel show it, send events and then compare the record, the row texts,
// the modified flag and the undo entries. The panel reads ports when showBlock is called, so a
// port has to be prepared before that.
class FB_Studio_Properties_AddressTest : public BlockFixture
{
protected:
    // The base fixture comes first because the page area, the window and the project used below
    // are its work. The variables are stored before the variable window is made, and none of the
    // tests on this fixture fills its tree again.
    void SetUp() override
    {
        BlockFixture::SetUp();
        useCountBlockFor(Id::Comment);
        studio = std::make_unique<StudioServicesFake>();
        studio->pages = area.get();

        file = openProject(QStringLiteral("ports.zpro"));
        DB_Address_Database& tree = project().addressDatabase();
        // The groups go in from the outside inwards, so each entry finds the group it belongs to:
        // main group 1, then middle group 1/2, then the variables 1/2/3 to 1/2/5.
        tree.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        tree.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        tree.addSubGroup(variable(Decke, "Decke"));
        tree.addSubGroup(variable(Wand, "Wand"));
        tree.addSubGroup(variable(Boden, "Boden"));
        variables = std::make_unique<Address_Main_Window>(window.get());
        studio->variables = variables.get();

        // The panel in a window of its own, on screen and active, so its
        // list can take the focus and open editors.
        panel = area->programAddressPanel();
        // A fatal failure in SetUp keeps the test body from running, so no test has to check the
        // panel pointer again.
        ASSERT_TRUE(panel);
        shell = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(shell.get());
        // The layout makes the shell the panel's parent. From here on, destroying the shell
        // destroys the panel too, and the pointer kept in the fixture dangles afterwards.
        layout->addWidget(panel);
        elsewhere = new QLineEdit(shell.get());
        layout->addWidget(elsewhere);
        panel->show();
        shell->resize(600, 500);
        shell->show();
        // Qt reports a focus widget only within the active window. Without this step the tests
        // that compare QApplication::focusWidget() would see null.
        QApplication::setActiveWindow(shell.get());
    }

    // Widgets go before what they were built on: first the shell with the panel inside it, then
    // the variable window, which was given the base fixture's window, then the services, and last
    // the base fixture itself.
    void TearDown() override
    {
        // The drag source is set through a static function and so outlives the fixture. Clearing
        // it keeps the next test from starting with a pointer to a tree that is destroyed below.
        Address_Drag_Seam::setTestSource(nullptr);
        shell.reset();
        variables.reset();
        studio.reset();
        BlockFixture::TearDown();
    }

    // A count block with that many inputs and outputs.
    FB_Base* block(int inputs, int outputs, const std::string& id = "{P}")
    {
        // The id tells blocks of one page apart. Tests that place several blocks pass a different
        // one each time, since the default would repeat.
        DB_FB_Control record = countRecord(Id::Comment, id, inputs, outputs);
        record.pageId = page->pageId().toStdString();
        return place(record);
    }

    FB_Studio_Properties_Address_TreeWidget* list() const { return panel->tree(); }
    QTreeWidgetItem* row(int index) const { return list()->topLevelItem(index); }
    // The port's row; null when the list has none.
    QTreeWidgetItem* rowOf(bool output, int port) const
    {
        // Finds the row by the roles stored on it, not by its position, so a test can ask for a
        // port without knowing how many inputs stand above it. With 128 inputs, output 0 would be
        // at index 128.
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = row(i);
            if (r->data(0, Panel::Role_Output).toBool() == output && r->data(0, Panel::Role_Port).toInt() == port)
                return r;
        }
        return nullptr;
    }
    // The texts of columns 0 to 5 and, as "+", which of columns 0, 2 and 4 have an icon.
    static std::string rowText(const QTreeWidgetItem* r)
    {
        // Gives one string per row so that a mismatch prints the whole row. A port bound to 1/2/3
        // reads "[E1]|L|1/2/3|Decke|| +-+": six texts with columns 4 and 5 empty, then icons in
        // columns 0 and 4 but none in column 2.
        QStringList texts;
        for (int column = 0; column < Panel::ColumnCount; ++column)
            texts << r->text(column);
        QString icons;
        for (int column : {0, 2, 4})
            icons += r->icon(column).isNull() ? '-' : '+';
        return (texts.join('|') + ' ' + icons).toStdString();
    }

    // The address alone does not tell an unbound port from an internal connection, because both
    // leave it unset. Tests that care about the difference look at the variable's comment as well.
    static const DB_Address& boundTo(const DB_FB_Control::PORT& port) { return port.variable.address(); }

    QTreeWidgetItem* variableRow(const DB_Address& a) const { return variables->findItem(a.main, a.middle, a.sub); }

    // Selects these rows of the variable window (the first one current) and
    // drags them from `source` (the variable tree when null) onto the list's
    // row, or below the rows for null. Whether the list took the drag.
    bool drag(const std::vector<QTreeWidgetItem*>& selection, QTreeWidgetItem* onto, QObject* source = nullptr)
    {
        // The result says whether the list accepted the drag, not whether a port changed: a drop
        // below the rows and a drop whose question is answered with Nein both return true.
        return dragVariableRows(variables->tree(), selection, list(), onto, source);
    }
    bool dragVariables(const std::vector<DB_Address>& dragged, QTreeWidgetItem* onto)
    {
        // The rows keep the order of the addresses passed in, so the first address becomes the
        // current row of the selection.
        std::vector<QTreeWidgetItem*> rows;
        for (const DB_Address& a : dragged)
            rows.push_back(variableRow(a));
        return drag(rows, onto);
    }

    // Double-clicks column 2 of the row and types the text into its editor.
    void type(QTreeWidgetItem* r, const QString& text)
    {
        // A row outside the viewport has no usable cell position for the mouse, as with input 100
        // of a block with 128 inputs.
        list()->scrollToItem(r);
        QApplication::processEvents(); // the list lays itself out again after scrolling
        clickColumn(r, Panel::Col_Address);
        // The double click is what makes the row editable and opens the editor. A second one on
        // the same row would switch editing off again, so this helper expects a row that is not
        // being edited.
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(r, Panel::Col_Address));
        QLineEdit* editor = nullptr;
        // An editor closed earlier can still be a child of the viewport until Qt deletes it.
        // Taking the visible one avoids typing into a leftover.
        for (QLineEdit* each : list()->viewport()->findChildren<QLineEdit*>())
            editor = each->isVisible() ? each : editor;
        ASSERT_TRUE(editor);
        editor->selectAll();
        // keyClicks sends no key for an empty text, so the selected old text would stay in the
        // editor. Backspace removes the selection and makes "left empty" a real input.
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over after the key press was handled.
        QApplication::processEvents();
    }

    void clickColumn(QTreeWidgetItem* r, int column)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(r, column));
    }
    // The middle of the row's cell in that column, viewport pixels.
    QPoint cellPoint(QTreeWidgetItem* r, int column) const
    {
        // The item's rectangle spans the columns of the row, so its centre gives the right height
        // but not the right x. The x comes from the column: a column starting at 100 and 40 wide
        // is hit at 120.
        return QPoint(list()->columnViewportPosition(column) + list()->columnWidth(column) / 2,
                      list()->visualItemRect(r).center().y());
    }

    std::unique_ptr<StudioServicesFake> studio;
    std::unique_ptr<Address_Main_Window> variables;
    std::unique_ptr<QWidget> shell;
    // Owned by the shell after SetUp, so it must not be used once the shell is reset.
    Panel* panel = nullptr;
    QLineEdit* elsewhere = nullptr; //!< beside the panel, to take the focus away
    // Kept so that a test can throw the window away and read the same project back from disk.
    QString file;                   //!< the project file
};

TEST_F(FB_Studio_Properties_AddressTest, FormIsBuiltAsTheStudioShowsIt)
{
    // A panel made here, apart from the page area's, shows the form's own defaults before any
    // block was shown in it.
    Panel fresh;
    EXPECT_EQ(fresh.objectName(), "FB_Studio_Properties_Address");
    EXPECT_EQ(fresh.size(), QSize(311, 367));
    EXPECT_EQ(fresh.windowTitle(), "Eigenschaften");
    auto* grid = fresh.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->contentsMargins(), QMargins(2, 2, 2, 2));
    auto* frame = fresh.findChild<QFrame*>(QStringLiteral("frame_Parent"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
    QTreeWidget* tree = fresh.tree();
    EXPECT_EQ(tree->parentWidget(), frame);
    EXPECT_EQ(tree->columnCount(), 6);
    EXPECT_TRUE(tree->acceptDrops());
    EXPECT_EQ(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(tree->alternatingRowColors());
    EXPECT_EQ(tree->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(tree->rootIsDecorated());
    // The hidden column carries the name of an internal connection. The user does not see it, but
    // other tests read it to learn whether a row stands for a wire.
    EXPECT_TRUE(tree->isColumnHidden(5));
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(fresh.shownBlock(), nullptr);
}

TEST_F(FB_Studio_Properties_AddressTest, RowsShowBoundInternalAndUnboundPorts)
{
    // Three inputs cover the three kinds of content: a variable, an internal connection and a
    // plain note. The output is left as it was created. Rows list the inputs first, so the output
    // is row 3.
    FB_Base* b = block(3, 1);
    b->control().inputs[0].variable = variable(Decke, "Decke");
    b->control().inputs[1].variable.setComment(internalName("{7}"));
    b->control().inputs[2].variable.setComment("Notiz");
    // Clears whatever placing the block left in the flag, so that the check below speaks about
    // showBlock alone.
    page->setModified(false);

    panel->showBlock(b, false);
    EXPECT_EQ(panel->shownBlock(), b);
    ASSERT_EQ(list()->topLevelItemCount(), 4);
    // The remove icon appears where there is something to unbind, the variable and the connection.
    // The connection shows its name in the hidden column and leaves address and comment empty. The
    // note appears in both the address and the comment column but has no remove icon.
    const std::string expected[] = {
        "[E1]|L|1/2/3|Decke|| +-+",
        "[E2]|L||||" + internalName("{7}") + " +++",
        "[E3]|L|Notiz|Notiz|| +--",
        "[A1]|L|||| +--",
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowText(row(i)), expected[i]);
    }
    EXPECT_FALSE(row(0)->data(0, Panel::Role_Output).toBool());
    EXPECT_TRUE(row(3)->data(0, Panel::Role_Output).toBool());
    // Port numbers start again at 0 for the outputs, so a port is identified by the output role
    // together with the number. The row index is not enough.
    EXPECT_EQ(row(3)->data(0, Panel::Role_Port).toInt(), 0);
    EXPECT_FALSE(page->isModified());

    panel->showBlock(nullptr, false);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_EQ(panel->shownBlock(), nullptr);
}

TEST_F(FB_Studio_Properties_AddressTest, CommentsOfMegabytesShowByTheirHeadAndStayWhole)
{
    // Four megabytes are far beyond what a cell shows, so a text that is cut in the wrong place
    // cannot pass for the whole one in the comparisons below.
    const std::string tail(4 * 1024 * 1024, 'x');
    const std::string huge = "Decke " + tail;
    const std::string joint = internalName("{7}") + tail;
    // The long comment goes into the database while the port still gets the short "Decke". That
    // the port later holds the long text proves that showing the block took it from the database.
    project().addressDatabase().findSubGroup(1, 2, 3)->setComment(huge);
    FB_Base* b = block(3, 0);
    b->control().inputs[0].variable = variable(Decke, "Decke");
    b->control().inputs[1].variable.setComment(joint);
    FB_Base* noted = block(1, 0, "{N}");
    noted->control().inputs[0].variable.setComment("Notiz " + tail);

    struct Cell {
        const char* name;
        FB_Base* block;
        int row;
        int column;
        std::string head;
    };
    // Each column that can carry a comment is covered: the variable's comment, the hidden
    // connection name, and a note, which shows up in two columns.
    const Cell cells[] = {
        {"bound_variable", b, 0, Panel::Col_Comment, "Decke xxx"},
        {"internal_connection", b, 1, Panel::Col_Internal, internalName("{7}") + "xxx"},
        {"unbound_note", noted, 0, Panel::Col_Address, "Notiz xxx"},
        {"unbound_note_comment", noted, 0, Panel::Col_Comment, "Notiz xxx"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.name);
        panel->showBlock(c.block, false);
        const QString shown = row(c.row)->text(c.column);
        // The limit is checked on the text in the item, so the row itself holds the short form and
        // cannot serve as the source of the full text.
        EXPECT_LE(shown.size(), 1001);
        EXPECT_TRUE(shown.startsWith(QString::fromStdString(c.head)));
    }

    // Binding the rows again keeps the internal connection's whole name:
    // no port changes, so there is nothing to undo.
    panel->showBlock(b, false);
    // The row holds just the head of the name, so a rebinding that read the name back from its
    // text would cut the connection and part it from its other end. Comparing with the whole
    // string and with an empty undo list rules that out.
    panel->showBlock(b, true);
    EXPECT_EQ(b->control().inputs[1].variable.comment(), joint);
    EXPECT_EQ(b->control().inputs[0].variable.comment(), huge);
    EXPECT_TRUE(page->undo->isEmpty());

    // A typed variable shows its comment's head; the port takes it whole.
    type(rowOf(false, 2), QStringLiteral("1/2/3"));
    EXPECT_TRUE(rowOf(false, 2)->text(Panel::Col_Comment).startsWith("Decke xxx"));
    EXPECT_LE(rowOf(false, 2)->text(Panel::Col_Comment).size(), 1001);
    EXPECT_EQ(b->control().inputs[2].variable.comment(), huge);
    EXPECT_EQ(b->control().inputs[1].variable.comment(), joint);
}

TEST_F(FB_Studio_Properties_AddressTest, ShowingTakesTheVariablesNewCommentWithoutAChange)
{
    // The port's copy says "Decke" and the database says "Decke Flur". Showing the block brings
    // the copy up to date, yet opening a block to look at it must not ask the user to save or
    // leave an undo step.
    FB_Base* b = block(1, 0);
    b->control().inputs[0].variable = variable(Decke, "Decke");
    project().addressDatabase().findSubGroup(1, 2, 3)->setComment("Decke Flur");
    page->setModified(false);

    panel->showBlock(b, false);
    EXPECT_EQ(b->control().inputs[0].variable.comment(), "Decke Flur");
    EXPECT_EQ(row(0)->text(Panel::Col_Comment), "Decke Flur");
    EXPECT_FALSE(page->isModified());
    EXPECT_TRUE(page->undo->isEmpty());
}

TEST_F(FB_Studio_Properties_AddressTest, DroppedVariablesBindTheRowsFromTheTargetDown)
{
    struct Case {
        const char* name;
        int onto;                        //!< row index of the list (inputs, then outputs)
        std::vector<DB_Address> dragged; //!< selected in the variable window, the first current
        std::vector<std::string> bound;  //!< every port after the drop, "" for unbound
    };
    // Two inputs and two outputs: rows E1, E2, A1, A2.
    const Case cases[] = {
        {"one_variable_on_an_input", 0, {Wand}, {"1/2/4", "", "", ""}},
        {"one_variable_on_an_output", 3, {Boden}, {"", "", "", "1/2/5"}},
        {"three_on_the_second_to_last_row_leave_the_third_out", 2, {Decke, Wand, Boden}, {"", "", "1/2/3", "1/2/4"}},
        {"rows_run_from_the_inputs_into_the_outputs", 1, {Decke, Wand, Boden}, {"", "1/2/3", "1/2/4", "1/2/5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FB_Base* b = block(2, 2, std::string("{") + c.name + "}");
        panel->showBlock(b, false);
        page->setModified(false);
        // The cases share one page and each leaves an undo step, so the count is compared with the
        // one before the drop and not with zero.
        const std::size_t undoBefore = page->undo->entries().size();

        EXPECT_TRUE(dragVariables(c.dragged, row(c.onto)));
        std::vector<std::string> bound;
        // Joins the ports in the order of the rows, inputs before outputs, so an index in this
        // vector is also a row index.
        for (const auto* ports : {&b->control().inputs, &b->control().outputs})
            for (const DB_FB_Control::PORT& port : *ports)
                bound.push_back(boundTo(port).isSet() ? boundTo(port).toString('/') : "");
        EXPECT_EQ(bound, c.bound);
        EXPECT_TRUE(page->isModified());

        // The port holds the whole variable; its row names it with the remove icon.
        QTreeWidgetItem* target = row(c.onto);
        // Turns the row index back into a port. With two inputs, row 3 is output 3 - 2 = 1.
        const DB_FB_Control::PORT& port = c.onto < 2 ? b->control().inputs[c.onto] : b->control().outputs[c.onto - 2];
        // Compares the whole record with the database entry, so a port that took the address but
        // not the comment would fail.
        EXPECT_EQ(port.variable, *project().addressDatabase().findSubGroup(1, 2, port.variable.address().sub));
        EXPECT_EQ(target->text(Panel::Col_Address), QString::fromStdString(c.bound[c.onto]));
        EXPECT_EQ(target->text(Panel::Col_Comment), QString::fromStdString(port.variable.comment()));
        EXPECT_FALSE(target->icon(Panel::Col_Remove).isNull());

        // One step, the state before, as a change of this block.
        const auto& entries = page->undo->entries();
        // A drop of several variables is one step for the user, so three bound ports still add a
        // single entry.
        ASSERT_EQ(entries.size(), undoBefore + 1);
        EXPECT_EQ(entries[undoBefore].kind, FB_Page_Undo::Changed);
        // The entry holds the block as it was before the drop. In the first case the drop binds
        // input 0 to 1/2/4, and the stored copy still has it unbound.
        EXPECT_FALSE(boundTo(entries[undoBefore].control.inputs[0]).isSet());
    }
}

TEST_F(FB_Studio_Properties_AddressTest, DragsTheListRefuses)
{
    FB_Base* b = block(2, 1);
    panel->showBlock(b, false);
    QObject stranger;
    // The first top-level row of the variable tree is a group, which has no variable of its own to
    // bind.
    QTreeWidgetItem* groupRow = variables->tree()->topLevelItem(0);
    ASSERT_TRUE(groupRow);

    // The rows dragged are the same as in a valid drag. The different source object alone makes
    // the list refuse them.
    EXPECT_FALSE(drag({variableRow(Decke)}, row(0), &stranger)) << "another source";
    EXPECT_FALSE(drag({groupRow}, row(0))) << "a group row";
    window->operatingMode = true;
    EXPECT_FALSE(drag({variableRow(Decke)}, row(0))) << "operating mode";
    // Switched back so that the checks below, and what follows in the fixture, run in the normal
    // mode.
    window->operatingMode = false;

    EXPECT_FALSE(boundTo(b->control().inputs[0]).isSet());
    EXPECT_TRUE(page->undo->isEmpty());
}

TEST_F(FB_Studio_Properties_AddressTest, DropBelowTheRowsBindsNothingButCountsAsAChange)
{
    FB_Base* b = block(1, 1);
    b->control().outputs[0].variable = variable(Decke, "Decke");
    panel->showBlock(b, false);
    page->setModified(false);

    // The list takes the drag although there is no row under it, so the result is true while both
    // ports keep what they had. The modified flag is set all the same.
    EXPECT_TRUE(drag({variableRow(Wand)}, nullptr));
    EXPECT_FALSE(boundTo(b->control().inputs[0]).isSet());
    EXPECT_EQ(boundTo(b->control().outputs[0]), Decke);
    EXPECT_TRUE(page->isModified());
}

TEST_F(FB_Studio_Properties_AddressTest, TypedAddressesBindOrUnbindThePort)
{
    // A variable 0/0/0 in the tree names no variable: typing or rebinding never binds it.
    DB_Address_Database& tree = project().addressDatabase();
    // The address 0/0/0 also gets an entry in the database, so looking it up would succeed. The
    // case "zero_is_no_variable" thereby shows that the address itself is refused, not that a
    // lookup failed.
    tree.addMainGroup(DB_Address_Main_Group(0, "Null"));
    tree.addMiddleGroup(DB_Address_Middle_Group(0, 0, "Null"));
    tree.addSubGroup(variable(DB_Address(0, 0, 0), "Null"));

    struct Case {
        const char* name;
        QString typed;
        std::string bound;   //!< the port's address afterwards, "" for unbound
        QString shown;       //!< column 2 afterwards
        QString comment;     //!< column 3 afterwards
    };
    // Points, slashes and blanks are read as the same address, and a binding is shown with
    // slashes. A text that names no known variable unbinds the port but stays in the cell, so
    // "9/9/9" can be seen while the port is empty.
    const Case cases[] = {
        {"points_bind_and_show_slashes", "1.2.3", "1/2/3", "1/2/3", "Decke"},
        {"slashes_bind", "1/2/5", "1/2/5", "1/2/5", "Boden"},
        {"blanks_bind", "1 2 3", "1/2/3", "1/2/3", "Decke"},
        {"unknown_unbinds_and_the_text_stays", "9/9/9", "", "9/9/9", ""},
        {"zero_is_no_variable", "0/0/0", "", "0/0/0", ""},
        {"empty_unbinds", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FB_Base* b = block(1, 1, std::string("{") + c.name + "}");
        b->control().inputs[0].variable = variable(Wand, "Wand");
        panel->showBlock(b, false);
        page->setModified(false);

        type(row(0), c.typed);
        const DB_Address& address = boundTo(b->control().inputs[0]);
        EXPECT_EQ(address.isSet() ? address.toString('/') : "", c.bound);
        EXPECT_EQ(row(0)->text(Panel::Col_Address), c.shown);
        EXPECT_EQ(row(0)->text(Panel::Col_Comment), c.comment);
        // The input starts at 1/2/4 and no case ends there, so each one is a real change and marks
        // the page.
        EXPECT_TRUE(page->isModified());
        EXPECT_FALSE(boundTo(b->control().outputs[0]).isSet()) << "the output stays unbound";
    }

    // The second double click ends the editing.
    QTreeWidgetItem* r = row(0);
    // The row is the last case's, still editable from the double click made while typing. The next
    // double click on the address column takes that away, and one on the label column does not
    // bring it back.
    EXPECT_TRUE(r->flags() & Qt::ItemIsEditable);
    panel->onitemDoubleClicked(r, Panel::Col_Address);
    EXPECT_FALSE(r->flags() & Qt::ItemIsEditable);
    panel->onitemDoubleClicked(r, Panel::Col_Label);
    EXPECT_FALSE(r->flags() & Qt::ItemIsEditable);
}

// An address typed into a port's row marks the page only when the port's
// binding changed: a double click that leaves every port as it was, on an
// unbound port or a bound one, is no edit and no undo step.
TEST_F(FB_Studio_Properties_AddressTest, ATypedTextThatBindsNothingMarksNothing)
{
    struct Case {
        const char* name;
        bool boundBefore;  //!< the input is bound to 1/2/4 Wand, else unbound
        QString typed;
        std::string bound; //!< the input's address afterwards, "" for unbound
        bool changes;
    };
    // What counts is the port before and after, not the text. "1.2.4" on a port bound to 1/2/4
    // leads to the same binding and is no edit. "9/9/9" is no edit on an unbound port, but on a
    // bound one it removes the variable and is.
    const Case cases[] = {
        {"unbound_typed_an_unknown_address", false, "9/9/9", "", false},
        {"unbound_left_empty", false, "", "", false},
        {"bound_retyped_with_points", true, "1.2.4", "1/2/4", false},
        {"unbound_typed_a_variable", false, "1/2/3", "1/2/3", true},
        {"bound_typed_another_variable", true, "1/2/5", "1/2/5", true},
        {"bound_typed_an_unknown_address", true, "9/9/9", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FB_Base* b = block(1, 1, std::string("{") + c.name + "}");
        if (c.boundBefore)
            b->control().inputs[0].variable = variable(Wand, "Wand");
        panel->showBlock(b, false);
        page->setModified(false);
        const std::size_t undoBefore = page->undo->entries().size();

        type(row(0), c.typed);
        const DB_Address& address = boundTo(b->control().inputs[0]);
        EXPECT_EQ(address.isSet() ? address.toString('/') : "", c.bound);
        EXPECT_EQ(page->isModified(), c.changes);
        // The flag and the undo list must agree: a marked page without an undo step could not be
        // taken back, and a step without a change would undo nothing visible.
        EXPECT_EQ(page->undo->entries().size(), undoBefore + (c.changes ? 1 : 0));
    }
}

TEST_F(FB_Studio_Properties_AddressTest, DeleteUnbindsTheSelectedPortsOnlyWithTheFocus)
{
    // Two blocks joined by the same internal name. The panel shows the first, so the second tells
    // whether deleting one end also clears the end that is not on display.
    FB_Base* a = block(2, 0, "{A}");
    FB_Base* b = block(1, 0, "{B}");
    const std::string name = internalName("{9}");
    a->control().inputs[0].variable = variable(Decke, "Decke");
    a->control().inputs[1].variable.setComment(name);
    b->control().inputs[0].variable.setComment(name);
    panel->showBlock(a, false);
    page->setModified(false);

    // Without the focus on the list nothing happens.
    row(1)->setSelected(true);
    elsewhere->setFocus();
    // Asserted and not just expected, because the check that nothing is deleted would prove
    // nothing if the list still had the focus.
    ASSERT_EQ(QApplication::focusWidget(), elsewhere);
    panel->onEdit_Delete();
    EXPECT_EQ(a->control().inputs[1].variable.comment(), name);
    EXPECT_FALSE(page->isModified());

    list()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list());
    panel->onEdit_Delete();
    EXPECT_TRUE(a->control().inputs[1].variable.comment().empty()) << "the internal connection is gone";
    EXPECT_EQ(boundTo(a->control().inputs[0]), Decke) << "an unselected row keeps its variable";
    // Equal to a default record means that address and comment are both empty, so the partner
    // keeps no trace of the name.
    EXPECT_EQ(b->control().inputs[0].variable, DB_Address_Sub_Group())
        << "the partner, linked to nothing now, is unbound too";
    // The row is redrawn as an unbound port: no text in the hidden column and no remove icon left
    // to click.
    EXPECT_EQ(rowText(row(1)), "[E2]|L|||| +--");
    EXPECT_TRUE(page->isModified());
    EXPECT_FALSE(page->undo->isEmpty());

    // Without a block shown, Delete changes nothing.
    panel->clear();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    page->setModified(false);
    // The list may still have the focus here, so it is the missing block that makes Delete do
    // nothing.
    panel->onEdit_Delete();
    EXPECT_FALSE(page->isModified());
}

TEST_F(FB_Studio_Properties_AddressTest, ClicksShowTheVariableAndTheRemoveIconUnbinds)
{
    FB_Base* b = block(2, 0);
    b->control().inputs[0].variable = variable(Wand, "Wand");
    b->control().inputs[1].variable = variable(Boden, "Boden");
    panel->showBlock(b, false);
    page->setModified(false);

    // A click on the label only selects the port's variable in the variable window. It leaves the
    // binding and the modified flag alone.
    clickColumn(row(0), Panel::Col_Label);
    EXPECT_EQ(variables->tree()->currentItem(), variableRow(Wand));
    EXPECT_EQ(boundTo(b->control().inputs[0]), Wand);
    EXPECT_FALSE(page->isModified());

    // The click on the icon also shows the variable first, which is why the variable window stands
    // on 1/2/5 although the port has just lost it.
    clickColumn(row(1), Panel::Col_Remove);
    EXPECT_EQ(variables->tree()->currentItem(), variableRow(Boden));
    EXPECT_FALSE(boundTo(b->control().inputs[1]).isSet());
    EXPECT_EQ(boundTo(b->control().inputs[0]), Wand);
    EXPECT_TRUE(page->isModified());

    // The remove icon works in the operating mode too.
    window->operatingMode = true;
    clickColumn(row(0), Panel::Col_Remove);
    EXPECT_FALSE(boundTo(b->control().inputs[0]).isSet());
}

TEST_F(FB_Studio_Properties_AddressTest, SelectPortMakesItsRowTheOnlySelectedOne)
{
    FB_Base* b = block(2, 2);
    b->control().outputs[1].variable = variable(Boden, "Boden");
    panel->showBlock(b, false);
    // Starts with another row selected, so the test sees that the old selection is dropped and not
    // extended. The list allows several selected rows.
    row(0)->setSelected(true);

    panel->selectPort(true, 1);
    // Must hold before first() is called below, which is not allowed on an empty list.
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->currentItem(), rowOf(true, 1));
    EXPECT_EQ(list()->selectedItems().first(), rowOf(true, 1));
    EXPECT_EQ(variables->tree()->currentItem(), variableRow(Boden));

    // The block has inputs 0 and 1. An unknown port clears the selection instead of keeping the
    // row chosen before.
    panel->selectPort(false, 7); // no such port: nothing selected
    EXPECT_TRUE(list()->selectedItems().isEmpty());
}

TEST_F(FB_Studio_Properties_AddressTest, ContextMenuDeletesOrSearchesTheConnection)
{
    FB_Base* b = block(2, 0);
    const std::string name = internalName("{5}");
    b->control().inputs[0].variable = variable(Decke, "Decke");
    b->control().inputs[1].variable.setComment(name);
    panel->showBlock(b, false);
    list()->setFocus();
    // The point lies in row 1 and is used for each request below, also when row 0 is current. The
    // menu follows the selection, not the row under the mouse.
    const QPoint at = list()->visualItemRect(row(1)).center();

    // Nothing selected: no menu.
    {
        DialogScript script;
        panel->oncustomContextMenuRequested(at);
    }

    list()->setCurrentItem(row(1));
    {
        DialogScript script;
        // The step runs while the menu is being requested, inside the call below, and gets the
        // menu to look at before it picks an entry.
        script.step([&](const Dialog_Seam::Request& request) {
            QStringList entries;
            for (const QAction* action : request.menu->actions())
                entries << action->text() + (action->icon().isNull() ? "" : " +");
            EXPECT_EQ(entries, (QStringList{"Verknüpfung löschen +", "Verbindung verfolgen/suchen +"}));
            Dialog_Seam::Answer answer;
            // value(1) gives null when the menu has fewer entries, so a missing entry shows up as
            // a failed check and not as a crash.
            answer.action = request.menu->actions().value(1);
            return answer;
        });
        panel->oncustomContextMenuRequested(at);
    }
    // The filter leaves out other calls the fake services recorded. What remains must be exactly
    // one search, with the full name including its marker.
    EXPECT_EQ(studio->asked.filter("searchConnection"),
              QStringList{QStringLiteral("searchConnection(%1)").arg(QString::fromStdString(name))});
    EXPECT_EQ(b->control().inputs[1].variable.comment(), name);

    // A bound row offers the delete alone.
    list()->setCurrentItem(row(0));
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            // A bound variable has no wire to follow, so the search entry is left out and the
            // delete moves to index 0.
            EXPECT_EQ(request.menu->actions().size(), 1);
            Dialog_Seam::Answer answer;
            answer.action = request.menu->actions().value(0);
            return answer;
        });
        panel->oncustomContextMenuRequested(at);
    }
    EXPECT_FALSE(boundTo(b->control().inputs[0]).isSet());

    // The operating mode shows no menu.
    window->operatingMode = true;
    list()->setCurrentItem(row(1));
    DialogScript none;
    panel->oncustomContextMenuRequested(at);
}

// Inputs beyond the 96th are bound as what they are, not as outputs.
TEST_F(FB_Studio_Properties_AddressTest, ManyInputsBindTheInputTheRowShowsAndStaySoInTheFile)
{
    // Row 100 is input 100. If outputs were taken to start at 96, the same row would be read as
    // output 100 - 96 = 4, which is why output 4 is checked by name after typing.
    FB_Base* b = block(128, 8, "{Viele}");
    panel->showBlock(b, false);
    ASSERT_EQ(list()->topLevelItemCount(), 136);
    QTreeWidgetItem* input100 = rowOf(false, 100);
    ASSERT_EQ(input100, row(100));

    EXPECT_TRUE(dragVariables({Decke}, input100));
    EXPECT_EQ(boundTo(b->control().inputs[100]), Decke);
    for (std::size_t k = 0; k < b->control().outputs.size(); ++k)
        EXPECT_FALSE(boundTo(b->control().outputs[k]).isSet()) << "output " << k;

    // Retyped, still input 100.
    type(input100, "1/2/4");
    EXPECT_EQ(boundTo(b->control().inputs[100]), Wand);
    EXPECT_FALSE(boundTo(b->control().outputs[4]).isSet());

    // Stored, saved and read back from the file.
    project().fbPages().addPage(page->record());
    page->syncWithProject(true);
    ASSERT_TRUE(project().save(false)) << project().lastError();
    // Copied as a plain string, because the page object is gone by the time the id is looked up in
    // the reopened project.
    const std::string pageId = page->pageId().toStdString();
    // Everything that shows the old project is taken down before a new window opens the file, so
    // the bindings checked below can come from the file alone. The page pointer is cleared because
    // its page goes with the area.
    shell.reset();
    variables.reset();
    area.reset();
    page = nullptr;
    createWindow();
    ASSERT_TRUE(project().open(file.toUtf8().constData())) << project().lastError();
    DB_FB_Page* stored = project().fbPages().findPage(pageId);
    ASSERT_TRUE(stored);
    // Guards front() below, which needs at least one block in the list.
    ASSERT_EQ(stored->controls.size(), 1u);
    const DB_FB_Control& control = stored->controls.front();
    ASSERT_EQ(control.inputs.size(), 128u);
    ASSERT_EQ(control.outputs.size(), 8u);
    EXPECT_EQ(boundTo(control.inputs[100]), Wand);
    for (std::size_t k = 0; k < control.outputs.size(); ++k)
        EXPECT_FALSE(boundTo(control.outputs[k]).isSet()) << "output " << k;
}

// The port list in the studio window: the studio's Delete action and the
// search of an internal connection in the diagnostics.
class FB_Studio_Properties_AddressStudioTest : public QuietStudioHarness
{
protected:
    // The order matters: the block classes are registered before blocks are created, the ports are
    // filled before the block is selected, and the selection makes the panel show the block.
    // Selecting first would show rows without the variable and the wire.
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        registerLogicBlockClasses(); // as the program does at its start
        project().addressDatabase().addMainGroup(DB_Address_Main_Group(1, "Licht"));
        project().addressDatabase().addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        project().addressDatabase().addSubGroup(variable(Decke, "Decke"));
        studio->setWorkplace(2);
        studio->show();
        QApplication::setActiveWindow(studio.get());
        Studio_Main_Pages_Ui* area = studio->pageArea();
        area->addProgramPage(QStringLiteral("Seite 1"));
        page = area->currentProgramPage();
        ASSERT_TRUE(page);
        block = page->createNewBlock(Id::AND, 40, 40);
        ASSERT_TRUE(block);
        partner = page->createNewBlock(Id::AND, 300, 40);
        // Input 0 holds a variable and input 1 is one end of a wire whose other end is the
        // partner's output 0. The tests below rely on this layout and use row 1 for the wire.
        block->control().inputs.at(0).variable = variable(Decke, "Decke");
        block->control().inputs.at(1).variable.setComment(name);
        partner->control().outputs.at(0).variable.setComment(name);
        block->setSelected(true);
        panel = area->programAddressPanel();
        ASSERT_EQ(panel->shownBlock(), block);
        // Comes last, so that creating the page and its blocks does not count as a change in the
        // tests.
        page->setModified(false);
    }

    const std::string name = internalName("{3}");
    FB_Page* page = nullptr;
    FB_Base* block = nullptr;
    FB_Base* partner = nullptr;
    Panel* panel = nullptr;
};

TEST_F(FB_Studio_Properties_AddressStudioTest, DeleteActionUnbindsTheFocusedListsPorts)
{
    QTreeWidget* list = panel->tree();
    list->setCurrentItem(list->topLevelItem(1));
    list->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list);

    // Not in the operating mode.
    studio->operatingMode = true;
    // The action has to reach the panel's list through the studio window. In the operating mode it
    // leaves the wire in place although the list has the focus.
    ui().actionEditDelete->trigger();
    EXPECT_EQ(block->control().inputs[1].variable.comment(), name);
    studio->operatingMode = false;

    // The serialized form covers the whole block, so comparing it after the undo finds a
    // difference in fields the test does not name.
    const std::string blockBefore = block->control().serialize();
    const std::string partnerBefore = partner->control().serialize();
    ui().actionEditDelete->trigger();
    EXPECT_TRUE(block->control().inputs[1].variable.comment().empty());
    EXPECT_EQ(block->control().inputs[0].variable.address(), Decke);
    EXPECT_EQ(partner->control().outputs[0].variable, DB_Address_Sub_Group())
        << "the wire's other end is not left linked to nothing";
    // The block itself is selected on the page too. With the focus on the port list, Delete works
    // on the ports and must not remove the block.
    EXPECT_EQ(page->blocks.size(), 2) << "the page's blocks stay";
    EXPECT_TRUE(page->isModified());

    // One undo links both ends again.
    page->undo->undo();
    EXPECT_EQ(block->control().serialize(), blockBefore);
    EXPECT_EQ(partner->control().serialize(), partnerBefore);
}

// The installer's case: a variable dropped on an input that a wire feeds.
// The question names the wire; Nein keeps it; Ja binds the variable and
// leaves the wire's output unbound; one undo brings the wire back whole.
TEST_F(FB_Studio_Properties_AddressStudioTest, DropOnAWiredInputAsksAndOneUndoBringsTheWireBack)
{
    Address_Main_Window* variables = studio->variableWindow();
    // The variable was written straight into the database, so the tree is filled again before its
    // row is looked up.
    variables->fillTree(false);
    QTreeWidgetItem* decke = variables->findItem(Decke.main, Decke.middle, Decke.sub);
    ASSERT_TRUE(decke);
    QTreeWidget* list = panel->tree();
    const std::string blockBefore = block->control().serialize();
    const std::string partnerBefore = partner->control().serialize();
    const std::size_t undoBefore = page->undo->entries().size();

    {
        DialogScript script;
        script.button(QMessageBox::No);
        // True means that the list took the drop. Whether the variable is bound is decided by the
        // answer to the question, which comes up during this call.
        EXPECT_TRUE(dragVariableRows(variables->tree(), {decke}, list, list->topLevelItem(1)));
        ASSERT_EQ(script.requests().size(), 1u);
        // The target row holds a wire and no variable, hence one connection and no variable
        // assignment in the text. Nein is the default, so pressing Return by habit keeps the wire.
        EXPECT_EQ(script.requests()[0].text, "1 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt.\n\n"
                                              "Trotzdem zuordnen?");
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
    }
    EXPECT_EQ(block->control().serialize(), blockBefore);
    EXPECT_EQ(partner->control().serialize(), partnerBefore);
    EXPECT_EQ(list->topLevelItem(1)->text(Panel::Col_Internal), QString::fromStdString(name)) << "the row shows the wire again";
    EXPECT_FALSE(page->isModified());
    // A declined drop leaves no undo step behind, otherwise the next undo would seem to do
    // nothing.
    EXPECT_EQ(page->undo->entries().size(), undoBefore);

    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        EXPECT_TRUE(dragVariableRows(variables->tree(), {decke}, list, list->topLevelItem(1)));
        EXPECT_EQ(script.requests().size(), 1u);
    }
    EXPECT_EQ(block->control().inputs[1].variable.address(), Decke);
    // Replacing the wire at the input also clears its other end, since an output with a name
    // nobody else uses would look connected but lead nowhere.
    EXPECT_EQ(partner->control().outputs[0].variable, DB_Address_Sub_Group());
    EXPECT_TRUE(page->isModified());

    page->undo->undo();
    EXPECT_EQ(block->control().serialize(), blockBefore);
    EXPECT_EQ(partner->control().serialize(), partnerBefore);
    // The undo takes its step off the list again, so the count returns to the value before both
    // drops.
    EXPECT_EQ(page->undo->entries().size(), undoBefore);
}

// A used variable renumbered in its properties: asked with the count; Nein
// changes nothing; Ja moves the variable and its binding, so the check
// finds no missing variable.
TEST_F(FB_Studio_Properties_AddressStudioTest, RenumberingAUsedVariableAsksAndTheBindingFollows)
{
    Address_Main_Window* variables = studio->variableWindow();
    variables->fillTree(false);
    QTreeWidgetItem* decke = variables->findItem(Decke.main, Decke.middle, Decke.sub);
    ASSERT_TRUE(decke);
    variables->tree()->clearSelection();
    variables->tree()->setCurrentItem(decke);
    decke->setSelected(true);
    variables->onAddressProperties();
    Address_Properties_SUG* dialog = variables->propertiesDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    // Changes the last part of the address only, so 1/2/3 is to become 1/2/9.
    dialog->findChild<QSpinBox*>(QStringLiteral("addressValue"))->setValue(9);
    QPushButton* ok =
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("OkCacel"))->button(QDialogButtonBox::Ok);
    const DB_Address moved(Decke.main, Decke.middle, 9);

    {
        DialogScript script;
        script.button(QMessageBox::No);
        // The question is asked and answered inside this click, so its outcome can be checked
        // directly afterwards.
        ok->click();
        ASSERT_EQ(script.requests().size(), 1u);
        // The variable sits on input 0 of one block, which gives the count of 1. The text also
        // names the new address before anything is changed.
        EXPECT_EQ(script.requests()[0].text, "Die Variable wird von 1 Bausteineingang verwendet. Sie erhalten die "
                                              "neue Adresse 1/2/9. Trotzdem umnummerieren?");
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
    }
    // After Nein the dialog stays open with the typed number, so the same button can be pressed
    // again below without opening it anew.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(project().addressDatabase().findSubGroup(Decke.main, Decke.middle, Decke.sub));
    EXPECT_FALSE(project().addressDatabase().findSubGroup(moved.main, moved.middle, moved.sub));
    EXPECT_EQ(block->control().inputs[0].variable.address(), Decke);

    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        ok->click();
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(project().addressDatabase().findSubGroup(Decke.main, Decke.middle, Decke.sub));
    EXPECT_TRUE(project().addressDatabase().findSubGroup(moved.main, moved.middle, moved.sub));
    // The port keeps its own copy of the address. If only the database entry moved, the port would
    // still point to 1/2/3, which no longer exists.
    EXPECT_EQ(block->control().inputs[0].variable.address(), moved);
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(studio->diagnostics()->searchView()->checkValidAddresses(), 0) << "no variable is missing";
}

TEST_F(FB_Studio_Properties_AddressStudioTest, SearchingAConnectionShowsTheDiagnosticsSearchPage)
{
    QTreeWidget* list = panel->tree();
    // The search entry is offered for the selected row, so row 1, the wire, has to be current
    // before the menu is requested.
    list->setCurrentItem(list->topLevelItem(1));
    DialogScript script;
    script.menuEntry(QStringLiteral("Verbindung verfolgen/suchen"));
    panel->oncustomContextMenuRequested(list->visualItemRect(list->topLevelItem(1)).center());

    EXPECT_TRUE(ui().diagnosticsDock->isVisible());
    EXPECT_EQ(studio->diagnostics()->currentPage(), Diagnostic_Main_Ui::Search_Page);
    EXPECT_TRUE(ui().buttonSearchResults->isChecked());
    // Both ends of the connection: this block's input and the partner's output.
    QTreeWidget* results = studio->diagnostics()->searchView()->resultList();
    QStringList kinds;
    for (int i = 0; i < results->topLevelItemCount(); ++i)
        kinds << results->topLevelItem(i)->text(Diagnostic_Search::Column_Kind);
    // Sorted because the order of the hits is not what is tested. The comparison still fails if
    // one end is missing or listed twice.
    kinds.sort();
    EXPECT_EQ(kinds, (QStringList{"Ausgang", "Eingang"}));
}
