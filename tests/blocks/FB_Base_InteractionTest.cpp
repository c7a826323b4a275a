// What a block on a program page does with the mouse, the arrow keys and
// variables dropped from the variable window, driven with real Qt events on
// offscreen widgets; boxes and menus answered through the dialog seam.

#include "BlockFixture.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Diagnostic_Search_DropTree.h"
#include "DialogScript.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Studio_Properties_Address_TreeWidget.h"
#include "FB_Type_Id.h"
#include "Item_MainGroup.h"
#include "Main_Settings.h"
#include "FB_Page_Pending_Connection.h"
#include "StandInCalls.h"
#include "StudioServicesFake.h"
#include "ValueEncoding.h"
#include "StudioWindowHarness.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QStringList>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {

namespace Id = FB_Type_Id;

// The count block with input 0 and output 0 invertible by the user.
class InvertibleCountBlock : public TestCountBlock
{
public:
    // The base constructor runs first and these counts are set on top of it. With 1 on each side
    // only port 0 can be inverted, so port 1 of the same block serves as the port that cannot, and
    // one block covers both branches of a right press.
    InvertibleCountBlock(FB_Page* page, DB_FB_Control* control)
        : TestCountBlock(page, control)
    {
        m_invertibleInputs = 1;
        m_invertibleOutputs = 1;
    }
};

// The three address parts and the comment vary; the last two constructor arguments stay 1, 1, so
// two variables built here from the same parts compare equal in the tests.
DB_Address_Sub_Group variable(int main, int middle, int sub, const std::string& comment)
{
    return DB_Address_Sub_Group(main, middle, sub, comment, 1, 1);
}

// The text is decoded as UTF-8 because the expected German messages contain umlauts; it has to
// match the text of the box the block opens.
DialogScript::Step expectInfo(const char* text)
{
    return DialogScript::expectBox(Dialog_Seam::Kind::Information, QString::fromUtf8(text));
}

} // namespace

// Fixture for the block tests. It swaps the studio window for a fake that records the calls blocks
// make, and adds helpers that build mouse and drag events. Tests place blocks on the page, send
// events to them and then read the block's record, the page's undo entries, the pending link and
// the fake's list of calls.
class FB_Base_InteractionTest : public BlockFixture
{
protected:
    // The base fixture has to run first, as area and the settings are used right after it. Block
    // records of type Comment are mapped to InvertibleCountBlock, and the grid is switched off so
    // that positions come out pixel by pixel unless a test turns it on.
    void SetUp() override
    {
        BlockFixture::SetUp();
        useCountBlockFor<InvertibleCountBlock>(Id::Comment);
        studio = std::make_unique<StudioServicesFake>();
        studio->pages = area.get();
        mainSettings()->programGrid = 0;
    }

    // The drag source and the pending link are static and would carry over into the next test, so
    // they are cleared here. The variable window was built on the fixture's window and is also
    // held by a unique_ptr, so it is deleted before the base class tears down.
    void TearDown() override
    {
        Address_Drag_Seam::setTestSource(nullptr);
        FB_Page_Pending_Connection::clear();
        variables.reset();
        studio.reset();
        BlockFixture::TearDown();
    }

    // A block with two inputs and two outputs at (x, y) of the page.
    FB_Base* block(const std::string& id, float x, float y, FB_Page* on = nullptr)
    {
        // Two ports on each side give a test a port that can be inverted and one that cannot.
        // Positions go into the record unscaled, so a page with another zoom shows the block at a
        // different pixel position.
        DB_FB_Control control = countRecord(Id::Comment, id, 2, 2);
        control.x = x;
        control.y = y;
        return place(control, on);
    }

    // The rectangle is read at the moment of the call and in the block's own coordinates. A port
    // that has grown by being inverted, or a block that has moved, therefore still yields a point
    // on the port.
    static QPoint inputPoint(const FB_Base* b, int k) { return b->inputRects().at(k).center().toPoint(); }
    static QPoint outputPoint(const FB_Base* b, int k) { return b->outputRects().at(k).center().toPoint(); }
    // A point of the caption band, on no port.
    static QPoint bodyPoint(const FB_Base* b) { return QPoint(b->width() / 2, 4); }

    // sendEvent delivers synchronously and straight to the target, so the handler has finished
    // when this returns and a test can check the result on the next line. The global position is
    // derived from the local one to keep both consistent, as code measuring a drag may use either.
    static void mouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
        QApplication::sendEvent(target, &event);
    }
    static void press(FB_Base* b, const QPoint& local, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // At a press Qt reports the new button both as the cause and among the buttons held, hence
        // the same value twice.
        mouse(b, QEvent::MouseButtonPress, local, button, button, modifiers);
    }
    static void release(FB_Base* b, const QPoint& local)
    {
        // At a release the button is the cause but is no longer held, hence NoButton for the
        // state.
        mouse(b, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    }
    // The pointer at a point of the page, as the block under it receives it
    // (the block may have moved since the press).
    static void dragTo(FB_Base* b, const QPoint& pagePoint)
    {
        // The page point is converted with the block's position at this moment: for a block at
        // (100, 100), page point (156, 107) becomes local (56, 7). A move has no causing button,
        // but the left one must be reported as held or it would be a plain hover.
        mouse(b, QEvent::MouseMove, pagePoint - b->pos(), Qt::NoButton, Qt::LeftButton);
    }
    static void hover(FB_Base* b, const QPoint& local)
    {
        // A move without a held button. Tests send it ahead of a right press, as a real pointer
        // reaches the port before it is pressed and the block keeps track of the port under the
        // mouse.
        mouse(b, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
    }
    static void click(FB_Base* b, const QPoint& local)
    {
        press(b, local);
        release(b, local);
    }

    // The variable window on the project's variables; its tree is the drag source.
    void makeVariableWindow()
    {
        // The records are entered before the window is constructed, since nothing here refills its
        // tree afterwards. Two variables are needed: 2000/0/1 lies in the range where a single
        // output may drive a variable, 1/2/3 lies outside it.
        DB_Address_Database& tree = project().addressDatabase();
        tree.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        tree.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        tree.addSubGroup(variable(1, 2, 3, "Decke"));
        tree.addMainGroup(DB_Address_Main_Group(2000, "Intern"));
        tree.addMiddleGroup(DB_Address_Middle_Group(2000, 0, "Merker"));
        tree.addSubGroup(variable(2000, 0, 1, "Merker 1"));
        variables = std::make_unique<Address_Main_Window>(window.get());
        studio->variables = variables.get();
        // A failed ASSERT in a helper leaves only the helper, so the test itself would go on
        // without a tree; the failure is still reported.
        ASSERT_EQ(Address_Drag_Seam::addressTree() != nullptr, true);
    }

    // A drag from `source` entering the block and dropped at `local`; whether
    // the entry was accepted and whether the drop was.
    struct DropResult {
        // Kept apart from the drop, because a block can accept the entry and still refuse the
        // drop, for instance over its caption.
        bool entered;
        bool dropped;
    };
    // Plays a whole drag: source set, entry, move, drop, source cleared. QApplication passes a
    // drop on to the widget that accepted the preceding entry, so after a refused entry the drop
    // reaches no block and stays unaccepted. Both results are then false.
    static DropResult dropAt(FB_Base* b, const QPoint& local, QObject* source)
    {
        Address_Drag_Seam::setTestSource(source);
        QMimeData data;
        // The text stays 1/2/3 even when a test has selected 2000/0/1 in the window. A test that
        // then finds 2000/0/1 bound shows that the block takes the variable from the tree's
        // current row and not from the dragged text.
        data.setText(QStringLiteral("1/2/3"));
        const bool entered = dragOver(b, local, data);
        QDropEvent drop(QPointF(local), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &drop);
        Address_Drag_Seam::setTestSource(nullptr);
        return {entered, drop.isAccepted()};
    }
    // A drag entering the block and, when accepted, moving over it; whether it was accepted.
    static bool dragOver(FB_Base* b, const QPoint& local, QMimeData& data)
    {
        QDragEnterEvent enter(local, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &enter);
        // A refused entry ends the sequence, as Qt sends no moves to a widget that did not accept
        // the drag. The caller's data must outlive the drag, since the events hold only a pointer
        // to it.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(local, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        return true;
    }
    QTreeWidget* variableTree() const { return Address_Drag_Seam::addressTree(); }

    // The port tree shows the block's ports with that port's row as the
    // current and only selected one.
    bool portRowSelected(FB_Base* b, bool output, int port) const
    {
        // The number of selected rows is checked before first() is called, which needs a list that
        // is not empty. The block is compared as well, because another block's tree can have a row
        // with the same side and port number.
        FB_Studio_Properties_Address* ports = area->programAddressPanel();
        const QList<QTreeWidgetItem*> selected = ports->tree()->selectedItems();
        if (ports->shownBlock() != b || selected.size() != 1 || ports->tree()->currentItem() != selected.first())
            return false;
        return selected.first()->data(0, FB_Studio_Properties_Address::Role_Output).toBool() == output
            && selected.first()->data(0, FB_Studio_Properties_Address::Role_Port).toInt() == port;
    }

    std::unique_ptr<StudioServicesFake> studio;
    std::unique_ptr<Address_Main_Window> variables;
};

// Travel is counted as horizontal plus vertical distance: 5 + 3 = 8 does not start a drag, 6 + 3 =
// 9 does. With the grid at zoom 2 the limit is 16, so 12 + 4 stays and 12 + 5 = 17 moves. Once
// started, the block moves by the whole distance from the press point, from (100, 100) to (112,
// 105), not just by the part beyond the limit.
TEST_F(FB_Base_InteractionTest, MouseDragStartsAtNinePixelsAndMovesTheSelectedGroup)
{
    struct Row {
        const char* name;
        bool grid;
        float zoom;
        QPoint move;     //!< from the press point
        QPoint expected; //!< where the pressed block ends
    };
    const Row rows[] = {
        {"eight_pixels_start_no_drag", false, 1.0f, {5, 3}, {100, 100}},
        {"nine_pixels_drag", false, 1.0f, {6, 3}, {106, 103}},
        {"grid_at_zoom_two_waits_beyond_sixteen", true, 2.0f, {12, 4}, {100, 100}},
        {"grid_at_zoom_two_steps_after_sixteen", true, 2.0f, {12, 5}, {112, 105}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mainSettings()->programGrid = row.grid ? 1 : 0;
        page->zoom = row.zoom;
        // Dividing by the zoom cancels the scaling: at zoom 2 the record holds 50 and the widget
        // stands at 100. Each row can thus state its expected position in the same widget pixels.
        FB_Base* pressed = block("{A}", 100 / row.zoom, 100 / row.zoom);
        FB_Base* other = block("{B}", 300 / row.zoom, 40 / row.zoom);
        ASSERT_EQ(pressed->pos(), QPoint(100, 100));
        // The plain press selects the other block alone and the Control press then adds this one.
        // Pressed in the opposite order, the drag below would begin on the wrong block.
        press(other, bodyPoint(other));
        press(pressed, bodyPoint(pressed), Qt::LeftButton, Qt::ControlModifier);
        // The other block was selected first and yet comes second, so the list does not follow the
        // order of the clicks.
        ASSERT_EQ(page->selectedBlocks(), (QList<FB_Base*>{pressed, other}));
        const QPoint start = pressed->pos() + bodyPoint(pressed);
        dragTo(pressed, start + row.move);
        EXPECT_EQ(pressed->pos(), row.expected);
        // Each position is reduced by its own starting point, which leaves two offsets that must
        // be equal.
        EXPECT_EQ(other->pos() - QPoint(300, 40), row.expected - QPoint(100, 100)) << "the group moves as one";
        // The block has moved since the press, so its new position is subtracted to get the local
        // point. For the move (6, 3) this gives the caption point again, as block and pointer
        // moved together.
        release(pressed, start + row.move - pressed->pos());
        // Rows reuse the ids and positions, so the blocks have to leave the page before the next
        // row places its own.
        delete pressed;
        delete other;
    }
}

// The group is limited as a whole, not block by block. The near block at (5, 30) can go only 5 to
// the left and 30 up, so the requested (-20, -50) becomes (-5, -30) for both, and the far block
// goes from (200, 100) to (195, 70). Limiting each block separately would change the distance
// between them.
TEST_F(FB_Base_InteractionTest, GroupStopsAtTheLeftAndTopEdgeAndIsOneUndoStep)
{
    FB_Base* near = block("{A}", 5, 30);
    FB_Base* far = block("{B}", 200, 100);
    press(far, bodyPoint(far));
    press(near, bodyPoint(near), Qt::LeftButton, Qt::ShiftModifier);
    const std::size_t before = page->undo->entries().size();
    EXPECT_EQ(before, 0u) << "selecting is no edit";

    const QPoint start = near->pos() + bodyPoint(near);
    dragTo(near, start + QPoint(-20, -50));
    EXPECT_EQ(near->pos(), QPoint(0, 0));
    EXPECT_EQ(far->pos(), QPoint(195, 70));
    EXPECT_EQ(window->modified, true);
    EXPECT_EQ(page->undo->entries().size(), before) << "nothing recorded before the release";
    // The release is sent at the press point and not where the drag ended. The recorded positions
    // below still show the dragged ones, so the release ends the drag without moving the blocks
    // once more.
    release(near, start - near->pos());

    // One step holding each block before the drag and after it.
    ASSERT_EQ(page->undo->entries().size(), before + 2);
    // An entry holds the record before the change in control and the one after it in after. Both
    // entries carry the same step number, which is what makes one undo take back the whole group;
    // the number must not be 0.
    const FB_Page_Undo_Entry& first = page->undo->entries().at(before);
    const FB_Page_Undo_Entry& second = page->undo->entries().at(before + 1);
    EXPECT_EQ(first.step, second.step);
    EXPECT_NE(first.step, 0u);
    EXPECT_EQ(first.control.id, "{A}");
    EXPECT_EQ(first.control.y, 30.0f);
    EXPECT_EQ(first.after.y, 0.0f);
    EXPECT_EQ(second.control.id, "{B}");
    EXPECT_EQ(second.control.x, 200.0f);
    EXPECT_EQ(second.after.x, 195.0f);
    EXPECT_GE(page->minimumWidth(), 500);

    // A press and release without a move records nothing more.
    press(near, bodyPoint(near));
    // A click on a selected block passes through the same press and release handlers as a drag, so
    // it must not leave a step that changes nothing.
    release(near, bodyPoint(near));
    EXPECT_EQ(page->undo->entries().size(), before + 2);

    // One undo puts both back.
    page->undo->undo();
    // A single undo call takes both entries of the step, so the list is empty again and both
    // blocks stand where they were placed.
    EXPECT_EQ(near->pos(), QPoint(5, 30));
    EXPECT_EQ(far->pos(), QPoint(200, 100));
    EXPECT_TRUE(page->undo->isEmpty());
}

TEST_F(FB_Base_InteractionTest, ArrowKeysMoveTheSelectedBlocks)
{
    struct Row {
        const char* name;
        bool grid;
        bool operating;
        Qt::Key key;
        QPoint from;
        QPoint expected;
    };
    // With the grid a key moves by 10 and then both coordinates go up to the next multiple of 8.
    // Right from (0, 0) gives 10 and then 16. Down from (3, 20) gives y 30 and then 32, while x
    // goes from 3 to 8 although the key is vertical. Left from x 5 gives -5, which stops at 0, and
    // y 8 is a multiple already. Without the grid the step is one pixel.
    const Row rows[] = {
        {"grid_right_steps_ten_and_snaps_to_sixteen", true, false, Qt::Key_Right, {0, 0}, {16, 0}},
        {"grid_down_snaps_both_coordinates", true, false, Qt::Key_Down, {3, 20}, {8, 32}},
        {"no_grid_moves_one_pixel", false, false, Qt::Key_Right, {0, 0}, {1, 0}},
        {"no_grid_up_at_the_edge_stays", false, false, Qt::Key_Up, {7, 0}, {7, 0}},
        {"left_past_the_edge_stops_at_zero", true, false, Qt::Key_Left, {5, 8}, {0, 8}},
        {"operating_mode_moves_nothing", false, true, Qt::Key_Right, {40, 40}, {40, 40}},
        {"other_keys_move_nothing", false, false, Qt::Key_A, {40, 40}, {40, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mainSettings()->programGrid = row.grid ? 1 : 0;
        FB_Base* b = block(row.name, static_cast<float>(row.from.x()), static_cast<float>(row.from.y()));
        // A click selects the block, as the keys move the selection. The press may not change the
        // position, or the expected values would start from another point.
        press(b, bodyPoint(b));
        release(b, bodyPoint(b));
        // The page flag is cleared and the undo entries are counted after the click, so that only
        // the effect of the key is measured.
        page->setModified(false);
        const std::size_t undoEntries = page->undo->entries().size();
        window->operatingMode = row.operating;
        QTest::keyClick(b, row.key);
        // Switched back at once, so that the next row's block is placed and selected in the normal
        // mode.
        window->operatingMode = false;
        EXPECT_EQ(b->pos(), row.expected);
        // The record has to follow the widget, because it is what undo and serializing work with.
        // At zoom 1 both hold the same numbers.
        EXPECT_EQ(QPointF(b->control().x, b->control().y), QPointF(row.expected));
        // A key stopped by the edge still marks the page as modified but records no undo step: Up
        // from (7, 0) leaves the block in place, sets the flag and adds no entry.
        EXPECT_EQ(page->isModified(), !row.operating && row.key != Qt::Key_A) << "also when nothing moved";
        // A move is one undo step; keys that move nothing record none.
        EXPECT_EQ(page->undo->entries().size(), undoEntries + (row.expected != row.from ? 1 : 0));
        delete b;
    }
}

TEST_F(FB_Base_InteractionTest, ClickingTwoPortsLinksThem)
{
    project().addressDatabase().addSubGroup(variable(1, 2, 3, "Licht"));
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    // The output is bound directly in the record, so that the first link starts from a port that
    // already has a variable and the second one, further down, from a port that has none.
    a->control().outputs[0].variable = variable(1, 2, 3, "Licht");

    // Output, then the input of another block: the input takes the output's variable.
    click(a, outputPoint(a, 0));
    EXPECT_TRUE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), a);
    EXPECT_EQ(page->cursor().shape(), Qt::CrossCursor);
    click(b, inputPoint(b, 0));
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    // The whole variable is compared, comment included, and not just its address.
    EXPECT_EQ(b->control().inputs[0].variable, a->control().outputs[0].variable);
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(page->cursor().shape(), Qt::ArrowCursor);

    // Two unbound ports share one new internal connection variable.
    click(b, outputPoint(b, 1));
    click(a, inputPoint(a, 1));
    // An internal connection has no address; its two ports belong together only through the same
    // generated name in the comment. The name is read at the input and must appear unchanged at
    // the output.
    const std::string& name = a->control().inputs[1].variable.comment();
    EXPECT_TRUE(isInternalConnection(name)) << name;
    EXPECT_EQ(b->control().outputs[1].variable.comment(), name);
    EXPECT_FALSE(a->control().inputs[1].variable.address().isSet());
    EXPECT_TRUE(isInternalConnectionPort(a, false, 1));
    // The middle argument chooses the side, true for outputs. Output 0 carries the real address
    // 1/2/3, so a linked port with an address does not count as an internal connection.
    EXPECT_FALSE(isInternalConnectionPort(a, true, 0));

    // The port tree shows the clicked port, in any mode.
    EXPECT_TRUE(portRowSelected(a, false, 1));
}

// The script must exist before the clicks, as the box opens inside the second click's event
// handler. The refusal drops only the second port: the source stays, no target is set, and a click
// on a fitting port could still complete the link.
TEST_F(FB_Base_InteractionTest, WrongSidesAskAndTheLinkKeepsWaiting)
{
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    DialogScript script;
    script.step(expectInfo("Verbindungen sind nur zwischen Ausgang->Eingang und Eingang->Ausgang möglich."));
    click(a, outputPoint(a, 0));
    click(b, outputPoint(b, 0));
    EXPECT_TRUE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), a);
    EXPECT_EQ(FB_Page_Pending_Connection::targetBlock(), nullptr);
    EXPECT_TRUE(b->control().outputs[0].variable.comment().empty());
}

TEST_F(FB_Base_InteractionTest, ClicksOnTheSourceBlockAndDoubleClicksLeaveNoWaitingLink)
{
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);

    click(a, outputPoint(a, 0));
    click(a, outputPoint(a, 0)); // the same port again
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_TRUE(a->control().outputs[0].variable.comment().empty());

    click(a, outputPoint(a, 0));
    // Output to input would be a valid pair of sides, so what ends the link here is that both
    // ports belong to the same block.
    click(a, inputPoint(a, 0)); // another port of the same block: no box, no link
    EXPECT_FALSE(FB_Page_Pending_Connection::active());

    // A double click contains an ordinary press and release on the port, which by itself would
    // begin a link. The double click has to take that back, or the next click on another block
    // would make a connection nobody asked for.
    QTest::mouseDClick(b, Qt::LeftButton, Qt::NoModifier, inputPoint(b, 1));
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_TRUE(b->control().inputs[1].variable.comment().empty());

    // Operating mode: the port is selected in the tree, no link starts.
    window->operatingMode = true;
    click(b, inputPoint(b, 0));
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_TRUE(portRowSelected(b, false, 0));
}

// The pending link is static and outlives the blocks. If it kept the deleted block as its source,
// the next click on a port would work on freed memory, so destroying the source, alone or with its
// page, must clear it.
TEST_F(FB_Base_InteractionTest, DeletedSourceBlockLeavesNoWaitingLink)
{
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    click(a, outputPoint(a, 0));
    ASSERT_TRUE(FB_Page_Pending_Connection::active());
    delete a;
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), nullptr);
    // The next click starts a new link instead of finishing one on the dead block.
    click(b, inputPoint(b, 0));
    EXPECT_TRUE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), b);
    EXPECT_TRUE(b->control().inputs[0].variable.comment().empty());

    // Closing the page of the source block likewise.
    area->addProgramPage(QStringLiteral("Seite 2"));
    // value() yields a null pointer when the index is out of range, so a page that was not added
    // fails in the ASSERT below and does not crash.
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    // The click on the second block left a link waiting. Without clearing it, the click on the new
    // block's output would finish that link and not begin a new one.
    FB_Page_Pending_Connection::clear();
    FB_Base* c = block("{C}", 0, 0, second);
    click(c, outputPoint(c, 0));
    ASSERT_EQ(FB_Page_Pending_Connection::sourceBlock(), c);
    // The block is destroyed along with its page, so from here on its pointer may not be used, not
    // even to look at its ports.
    delete second;
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), nullptr);
}

TEST_F(FB_Base_InteractionTest, RightPressInvertsOrUnlinksThePortUnderTheMouse)
{
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    // Taken before the inversion, so the width below is checked against sizes that do not depend
    // on it.
    const int u = a->unit();
    const int h = a->halfUnit();

    // Input 1 is not invertible: its link goes at once, without a menu.
    a->control().inputs[1].variable = variable(1, 2, 3, "Licht");
    hover(a, inputPoint(a, 1));
    press(a, inputPoint(a, 1), Qt::RightButton);
    EXPECT_FALSE(a->control().inputs[1].variable.address().isSet());
    EXPECT_TRUE(a->control().inputs[1].variable.comment().empty());
    EXPECT_FALSE(a->control().inputs[1].inverted);

    // Input 0 is invertible and bound to a plain variable: inverted at once.
    a->control().inputs[0].variable = variable(1, 2, 3, "Licht");
    // Reset after the unlinking above, so that the flag and the one additional undo entry belong
    // to the inversion alone.
    page->setModified(false);
    const std::size_t undoEntries = page->undo->entries().size();
    hover(a, inputPoint(a, 0));
    press(a, inputPoint(a, 0), Qt::RightButton);
    EXPECT_TRUE(a->control().inputs[0].inverted);
    EXPECT_EQ(a->inputRects().at(0).width(), u + h) << "an inverted port is half a unit wider";
    EXPECT_EQ(a->control().inputs[0].variable.address(), DB_Address(1, 2, 3));
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(page->undo->entries().size(), undoEntries + 1) << "the inversion is one undo step";
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(studio->asked.contains("showElementPanel(0,1)"));

    // On an internal connection the menu asks.
    a->control().inputs[0].variable = DB_Address_Sub_Group();
    click(b, outputPoint(b, 0));
    click(a, inputPoint(a, 0));
    ASSERT_TRUE(isInternalConnectionPort(a, false, 0));
    {
        DialogScript script;
        script.step([](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            // The request has no menu when a plain box is opened; the empty list then fails the
            // size check and nothing is read through a null pointer.
            const QList<QAction*> entries = request.menu ? request.menu->actions() : QList<QAction*>();
            EXPECT_EQ(entries.size(), 2);
            // An ASSERT cannot be used in a function that returns a value, so the step leaves by
            // hand before the entries are indexed. The answer then carries no action, which is the
            // same as closing the menu.
            if (entries.size() != 2)
                return answer;
            EXPECT_EQ(entries.at(0)->text(), QStringLiteral("Verknüpfung löschen"));
            EXPECT_EQ(entries.at(1)->text(), QStringLiteral("Eingang invertieren"));
            EXPECT_FALSE(entries.at(0)->icon().isNull());
            EXPECT_FALSE(entries.at(1)->icon().isNull());
            answer.action = entries.at(1);
            return answer;
        });
        hover(a, inputPoint(a, 0));
        press(a, inputPoint(a, 0), Qt::RightButton);
    }
    // Input 0 was already inverted by the right press without a menu further up, so choosing the
    // entry again turns it back. The link itself must survive the toggle.
    EXPECT_FALSE(a->control().inputs[0].inverted);
    EXPECT_TRUE(isInternalConnectionPort(a, false, 0));
    {
        DialogScript script;
        script.menuEntry(QStringLiteral("Ausgang invertieren"));
        hover(b, outputPoint(b, 0));
        press(b, outputPoint(b, 0), Qt::RightButton);
    }
    EXPECT_TRUE(b->control().outputs[0].inverted);
    {
        DialogScript script;
        script.cancel(); // closing the menu does nothing
        hover(a, inputPoint(a, 0));
        press(a, inputPoint(a, 0), Qt::RightButton);
    }
    EXPECT_TRUE(isInternalConnectionPort(a, false, 0));
    {
        DialogScript script;
        script.menuEntry(QStringLiteral("Verknüpfung löschen"));
        hover(a, inputPoint(a, 0));
        press(a, inputPoint(a, 0), Qt::RightButton);
    }
    // Deleting is asked for at the input, yet the output of the other block loses the link as
    // well. A name left on one end would be a connection with no partner.
    EXPECT_FALSE(isInternalConnectionPort(a, false, 0));
    EXPECT_FALSE(isInternalConnectionPort(b, true, 0)) << "the whole connection goes";

    // Operating mode: nothing changes.
    a->control().inputs[1].variable = variable(1, 2, 3, "Licht");
    window->operatingMode = true;
    // The two ports cover both actions: input 0 could be inverted, input 1 would lose its variable
    // at once. In operating mode neither may happen.
    for (int k : {0, 1}) {
        hover(a, inputPoint(a, k));
        press(a, inputPoint(a, k), Qt::RightButton);
    }
    EXPECT_FALSE(a->control().inputs[0].inverted);
    EXPECT_EQ(a->control().inputs[1].variable.address(), DB_Address(1, 2, 3));
}

TEST_F(FB_Base_InteractionTest, DroppedVariablesBindPorts)
{
    makeVariableWindow();
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    // A drop binds the row that is current in the variable window, so each selection made here
    // decides what the drops after it carry.
    variables->selectAddress(2000, 0, 1);

    // Onto an output no other output drives: bound.
    page->setModified(false);
    DropResult result = dropAt(a, outputPoint(a, 0), variableTree());
    EXPECT_TRUE(result.entered);
    EXPECT_TRUE(result.dropped);
    // The port must match the project's entry in full, not only in its address.
    EXPECT_EQ(a->control().outputs[0].variable, *project().addressDatabase().findSubGroup(2000, 0, 1));
    EXPECT_TRUE(page->isModified());
    EXPECT_TRUE(a->isSelected());

    // Onto a second block's output: the search shows its uses, a box says why.
    {
        DialogScript script;
        script.step(expectInfo("Variable bereits mit Ausgang verknüpft, eine Variable kann nur mit einem Ausgang "
                               "verknüpft werden."));
        // 2000/0/1 already drives output 0 of the first block. The refusal therefore comes from
        // the variable's use elsewhere on the page and not from the port it is dropped on, which
        // is still free.
        result = dropAt(b, outputPoint(b, 1), variableTree());
    }
    EXPECT_FALSE(result.dropped);
    EXPECT_FALSE(b->control().outputs[1].variable.address().isSet());
    EXPECT_TRUE(studio->asked.contains("onEditSearchTriggered(2000/0/1)")) << studio->asked.join('\n').toStdString();

    // Onto an input: always bound.
    result = dropAt(b, inputPoint(b, 1), variableTree());
    // The limit concerns outputs only: the variable just refused at an output is accepted at an
    // input, as a variable may be read in many places.
    EXPECT_TRUE(result.dropped);
    EXPECT_EQ(b->control().inputs[1].variable.address(), DB_Address(2000, 0, 1));

    // A variable outside 2000..2255 may drive any number of outputs.
    variables->selectAddress(1, 2, 3);
    dropAt(a, outputPoint(a, 1), variableTree());
    // The same sequence that was refused for 2000/0/1 goes through for 1/2/3. No script is set up
    // here because no box is expected.
    dropAt(b, outputPoint(b, 1), variableTree());
    EXPECT_EQ(a->control().outputs[1].variable.address(), DB_Address(1, 2, 3));
    EXPECT_EQ(b->control().outputs[1].variable.address(), DB_Address(1, 2, 3));
    EXPECT_EQ(b->control().outputs[1].variable.comment(), "Decke");

    // Operating mode: refused with its box.
    window->operatingMode = true;
    {
        DialogScript script;
        script.step(expectInfo("Nur möglich wenn Bedienmodus ausgeschaltet ist."));
        result = dropAt(b, inputPoint(b, 0), variableTree());
    }
    window->operatingMode = false;
    EXPECT_FALSE(result.dropped);
    EXPECT_FALSE(b->control().inputs[0].variable.address().isSet());
}

TEST_F(FB_Base_InteractionTest, APortTakesADropOnItsNameAndBesideEveryPortTheDropIsRefused)
{
    makeVariableWindow();
    FB_Base* a = block("{A}", 0, 0);
    variables->selectAddress(1, 2, 3);
    // The row points are worked out from these rectangles: 4 pixels to the right of the input's
    // triangle and 6 to the left of the output's, so both lie outside the triangle on the side
    // where the name stands.
    const QRectF in1 = a->inputRects().at(1);
    const QRectF out0 = a->outputRects().at(0);
    struct Row {
        const char* name;
        QPoint at;
        int boundInput;  // -1 none
        int boundOutput; // -1 none
    };
    const Row rows[] = {
        {"input_name_beside_the_triangle", QPoint(int(in1.right()) + 4, int(in1.center().y())), 1, -1},
        {"output_name_beside_the_triangle", QPoint(int(out0.left()) - 6, int(out0.center().y())), -1, 0},
        {"caption_band_binds_nothing", QPoint(a->width() / 2, 3), -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same block serves all rows, so bindings of the row before are removed first;
        // otherwise they would count as results of this one.
        for (auto& port : a->control().inputs)
            port.variable = DB_Address_Sub_Group();
        for (auto& port : a->control().outputs)
            port.variable = DB_Address_Sub_Group();
        page->setModified(false);
        Address_Drag_Seam::setTestSource(variableTree());
        // The data stays empty and the drops still bind, as the variable comes from the tree's
        // current row.
        QMimeData data;
        ASSERT_TRUE(dragOver(a, row.at, data)) << "entering is accepted";
        // The move over the point tells the cursor: a port (accepted) or the forbidden one.
        QDragMoveEvent move(row.at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(a, &move);
        const bool binds = row.boundInput >= 0 || row.boundOutput >= 0;
        EXPECT_EQ(move.isAccepted(), binds);
        // The drop is sent even when the move was refused, because the accepted entry keeps the
        // block as the drag's target. The handler must therefore refuse by itself and cannot rely
        // on the move's answer.
        QDropEvent drop(QPointF(row.at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(a, &drop);
        Address_Drag_Seam::setTestSource(nullptr);
        EXPECT_EQ(drop.isAccepted(), binds);
        EXPECT_EQ(page->isModified(), binds);
        for (int k = 0; k < 2; ++k) {
            // With -1 in the row the comparison is false for both port numbers, so all ports on
            // that side are expected to be unbound.
            EXPECT_EQ(a->control().inputs[k].variable.address().isSet(), k == row.boundInput) << "input " << k;
            EXPECT_EQ(a->control().outputs[k].variable.address().isSet(), k == row.boundOutput) << "output " << k;
        }
    }
}

// A drag passing over one block and refused on another's caption binds
// nothing and moves nothing: the block selected before stays the one the
// port tree and the properties show, drawn selected.
TEST_F(FB_Base_InteractionTest, RefusedDropLeavesSelectionAndPanelsInStep)
{
    makeVariableWindow();
    FB_Base* curve = block("{Kurve}", 0, 0);
    FB_Base* gate = block("{Und}", 300, 0);
    FB_Base* chosen = block("{Gewählt}", 0, 300);
    // The selection is made before the drag and on a block the drag does not touch, so any change
    // to it or to the panels can only come from the drag handlers.
    chosen->setSelected(true);
    ASSERT_EQ(area->programAddressPanel()->shownBlock(), chosen);
    variables->selectAddress(1, 2, 3);

    Address_Drag_Seam::setTestSource(variableTree());
    QMimeData data;
    ASSERT_TRUE(dragOver(curve, inputPoint(curve, 0), data));
    // The leave event has to be sent while the first block is still the drag's target, and before
    // the second one is entered, as a real pointer would do it.
    QDragLeaveEvent leave;
    QApplication::sendEvent(curve, &leave);
    const QPoint caption(gate->width() / 2, 3);
    ASSERT_TRUE(dragOver(gate, caption, data));
    QDropEvent drop(QPointF(caption), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gate, &drop);
    Address_Drag_Seam::setTestSource(nullptr);

    EXPECT_FALSE(drop.isAccepted());
    // Page, port tree and properties are checked one by one, because each could have followed the
    // drag without the others and would then show a block that is not the selected one.
    EXPECT_EQ(page->selectedBlocks(), QList<FB_Base*>{chosen});
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), chosen);
    EXPECT_EQ(area->programProperties()->shownBlock(), chosen);
    for (FB_Base* b : {curve, gate})
        EXPECT_FALSE(b->control().inputs[0].variable.address().isSet());
}

// A variable dropped on an input a wire feeds: asked with the count, Nein
// keeps the wire, Ja binds and unbinds the wire's output, one undo restores both.
TEST_F(FB_Base_InteractionTest, DropOnAWiredInputAsksAndOneUndoBringsTheWireBack)
{
    makeVariableWindow();
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    // The first number names the side, 1 for outputs and 0 for inputs, and the second the port.
    // The wire thus runs from output 0 of the first block to input 1 of the second.
    page->beginConnection(a, 1, 0);
    page->connectPorts(b, 0, 1);
    // The whole record is kept as text, so the comparisons after undo also catch changes in fields
    // that this test does not name.
    const std::string aBefore = a->control().serialize();
    const std::string bBefore = b->control().serialize();
    variables->selectAddress(1, 2, 3);

    struct Row {
        const char* name;
        QMessageBox::StandardButton answer;
        bool binds;
    };
    // No has to come first: it leaves the wire in place, which the Yes row needs in order to be
    // asked at all.
    const Row rows[] = {{"no_keeps_the_wire", QMessageBox::No, false}, {"yes_replaces_it", QMessageBox::Yes, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        script.button(row.answer);
        const DropResult result = dropAt(b, inputPoint(b, 1), variableTree());
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "1 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt.\n\n"
                                              "Variable trotzdem zuordnen?");
        // No is the default, so confirming the box without reading it keeps the wire.
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
        EXPECT_EQ(result.dropped, row.binds);
        EXPECT_EQ(b->control().inputs[1].variable.address().isSet(), row.binds);
        // The source block must change exactly when the drop binds: its record stays the same on
        // No, and on Yes the output loses the name of the wire.
        EXPECT_EQ(a->control().serialize() == aBefore, !row.binds);
    }
    EXPECT_EQ(a->control().outputs[0].variable, DB_Address_Sub_Group()) << "no wire to nothing";
    // The binding at the input and the unbinding at the output sit on two different blocks but
    // form one step. Undoing only one of them would leave half a wire.
    page->undo->undo();
    EXPECT_EQ(a->control().serialize(), aBefore);
    EXPECT_EQ(b->control().serialize(), bBefore);
}

TEST_F(FB_Base_InteractionTest, DropsFromElsewhereOrOfGroupRowsBindNothing)
{
    makeVariableWindow();
    FB_Base* a = block("{A}", 0, 0);
    variables->selectAddress(1, 2, 3);

    // Not the variable tree: ignored.
    QTreeWidget stranger;
    page->setModified(false);
    DropResult result = dropAt(a, inputPoint(a, 0), &stranger);
    EXPECT_FALSE(result.entered);
    EXPECT_FALSE(result.dropped);
    EXPECT_FALSE(a->control().inputs[0].variable.address().isSet());
    EXPECT_FALSE(page->isModified());

    // A group row current: the entry is refused.
    variableTree()->setCurrentItem(variables->findMainGroupItem(1));
    result = dropAt(a, inputPoint(a, 0), variableTree());
    EXPECT_FALSE(result.entered);
    EXPECT_FALSE(a->control().inputs[0].variable.address().isSet());

    // The tree's current row turning into a group row during the drag: the
    // drop binds nothing and is refused, the page stays as it was.
    variables->selectAddress(1, 2, 3);
    // The drag is played by hand here, because dropAt sends entry and drop in one go and leaves no
    // moment in which the current row could change between them.
    Address_Drag_Seam::setTestSource(variableTree());
    {
        QMimeData data;
        ASSERT_TRUE(dragOver(a, inputPoint(a, 0), data));
        variableTree()->setCurrentItem(variables->findMainGroupItem(1));
        QDropEvent drop(QPointF(inputPoint(a, 0)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(a, &drop);
        EXPECT_FALSE(drop.isAccepted());
    }
    Address_Drag_Seam::setTestSource(nullptr);
    EXPECT_FALSE(a->control().inputs[0].variable.address().isSet());
    EXPECT_FALSE(page->isModified());

    // A drag over the block marks the port it would bind without selecting
    // the block; leaving forgets the port.
    variables->selectAddress(1, 2, 3);
    Address_Drag_Seam::setTestSource(variableTree());
    QMimeData data;
    ASSERT_TRUE(dragOver(a, inputPoint(a, 0), data));
    EXPECT_FALSE(a->isSelected());
    // The marked port is tracked apart from the selection, so a drag that only passes over can
    // show its target without switching the panels. After leaving it is -1, or the port would stay
    // marked.
    EXPECT_EQ(a->hoveredInput(), 0);
    QDragLeaveEvent leave;
    QApplication::sendEvent(a, &leave);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(a->hoveredInput(), -1);
}

TEST_F(FB_Base_InteractionTest, PortToolTipShowsNameValueCommentAndAddressAsText)
{
    FB_Base* a = block("{A}", 0, 0);
    a->addInput(0, QStringLiteral("E1"), QStringLiteral("Eingang 1"));
    a->control().inputs[0].variable = variable(1, 2, 3, "Licht");
    a->show();

    hover(a, inputPoint(a, 0));
    // While hovering, the shown text begins with two line breaks which portToolTip itself does not
    // produce. An untouched port has the value 0, printed with six decimals.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("<br><br><b>[E1] Eingang 1 (0.000000)</b><br>Licht<br>1/2/3<br>"));

    struct Row {
        const char* name;
        std::string shortName;
        std::string comment;
        DB_Address address;
        double value;
        const char* expected;
    };
    // Short name and comment are escaped, so a comment of <b>x</b> is shown as typed and not in
    // bold. An empty comment and an unset address leave out their lines. The comment of an
    // internal connection is a generated name and is left out too, so only the heading remains.
    const Row rows[] = {
        {"markup_in_the_comment_is_text", "E1", "<b>x</b>", {1, 2, 3}, 1.5,
         "<b>[E1] Eingang 1 (1.500000)</b><br>&lt;b&gt;x&lt;/b&gt;<br>1/2/3<br>"},
        {"markup_in_the_short_name_is_text", "<img src=a>", "", {}, 0, "<b>[&lt;img src=a&gt;] Eingang 1 (0.000000)</b><br>"},
        {"internal_connection_names_no_comment", "E1", internalConnectionMarker() + "{1}", {}, 0,
         "<b>[E1] Eingang 1 (0.000000)</b><br>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The port is filled by hand and handed over directly, so each row depends on its own
        // fields and not on what the block holds.
        DB_FB_Control::PORT port;
        port.shortName = row.shortName;
        port.label = "Eingang 1";
        port.value = row.value;
        port.variable = DB_Address_Sub_Group(row.address.main, row.address.middle, row.address.sub, row.comment, 1, 1);
        EXPECT_EQ(a->portToolTip(port), QString::fromUtf8(row.expected));
    }

    // Off the port: the tip goes.
    hover(a, bodyPoint(a));
    EXPECT_EQ(a->updatePortToolTip(), QString());
    // Qt hides a tip with a delay, so the test waits for up to two seconds while events are
    // processed; an immediate check would still find it visible.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(FB_Base_InteractionTest, ControlPressOnAPortOfAnotherBlockGrowsTheSelectionAndStartsALink)
{
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    press(a, bodyPoint(a));
    release(a, bodyPoint(a));
    standInCalls().clear();
    // Selecting the first block has already made calls to the studio. They are dropped, so that
    // the exact comparison below covers the Control press alone.
    studio->asked.clear();
    press(b, outputPoint(b, 1), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{a, b}));
    EXPECT_TRUE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceSide(), FB_Page_Pending_Connection::Output);
    EXPECT_EQ(FB_Page_Pending_Connection::sourcePort(), 1);
    // Selecting and beginning a link are no edits: nothing for undo.
    EXPECT_EQ(studio->asked, (QStringList{"showSidePanelTab(1)", "showElementPanel(0,1)"}));
    // On offscreen widgets there may be no active window and then no widget has the focus, so that
    // case is accepted as well.
    EXPECT_TRUE(b->hasFocus() || QApplication::focusWidget() == nullptr);
    // A move while pressed on a port drags nothing.
    dragTo(b, b->pos() + outputPoint(b, 1) + QPoint(40, 40));
    EXPECT_EQ(b->pos(), QPoint(300, 0));
}

TEST_F(FB_Base_InteractionTest, WithoutAStudioWindowPressesAndDropsDoNothing)
{
    FB_Base* a = block("{A}", 0, 0);
    // From here on there is no studio the block could ask. The reset in TearDown then finds an
    // empty pointer and does nothing.
    studio.reset();
    press(a, outputPoint(a, 0));
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_TRUE(page->undo->isEmpty());
    release(a, outputPoint(a, 0));

    // setSelected and moveTo by themselves: only the flag and the widget.
    a->setSelected(true);
    EXPECT_TRUE(a->isSelected());
    a->moveTo(40, 30);
    EXPECT_EQ(a->pos(), QPoint(40, 30));
    // moveTo shifts only the widget and the record keeps (0, 0). Code that moves a block for good
    // has to write the new position into the record as well, or saving and undo would not know of
    // it.
    EXPECT_EQ(QPointF(a->control().x, a->control().y), QPointF(0, 0));
}

TEST_F(FB_Base_InteractionTest, MenuAndBoxesSpeakEnglishWithTheEnglishTranslation)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // The translator is installed before the blocks are made, so texts fixed at construction would
    // be translated too. It is removed again further down, because the other tests expect the
    // German texts.
    QCoreApplication::installTranslator(&english);
    FB_Base* a = block("{A}", 0, 0);
    FB_Base* b = block("{B}", 300, 0);
    QStringList shown;
    {
        DialogScript script;
        // The steps are used up in the order in which the dialogs open: the box for the wrong
        // sides first, then the menu. Both only collect texts and return an empty answer, so no
        // menu entry is carried out.
        script.step([&shown](const Dialog_Seam::Request& request) {
            shown << request.text;
            return Dialog_Seam::Answer();
        });
        script.step([&shown](const Dialog_Seam::Request& request) {
            for (const QAction* entry : request.menu->actions())
                shown << entry->text();
            return Dialog_Seam::Answer();
        });
        click(a, outputPoint(a, 0));
        click(b, outputPoint(b, 0)); // refused
        // The refused click left the link waiting, so this one completes it. Both ports are
        // unbound, which makes it an internal connection, and that is what brings up the menu on
        // the right press.
        click(b, inputPoint(b, 0));
        hover(b, inputPoint(b, 0));
        press(b, inputPoint(b, 0), Qt::RightButton);
    }
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(shown, (QStringList{"Connections are only possible between output->input and input->output.",
                                  "Delete link", "Invert input"}));
}

// The same handlers in the studio window: its side panel, element panel and
// diagnostics search are what the block asks for.
class FB_Base_StudioTest : public QuietStudioHarness
{
};

TEST_F(FB_Base_StudioTest, PressShowsTheBlocksPanelsAndARefusedDropSearchesTheVariable)
{
    openInStudio();
    DB_Address_Database& tree = project().addressDatabase();
    tree.addMainGroup(DB_Address_Main_Group(2000, "Intern"));
    tree.addMiddleGroup(DB_Address_Middle_Group(2000, 0, "Merker"));
    tree.addSubGroup(variable(2000, 0, 1, "Merker 1"));
    // The groups were added after the studio had been opened, so the tree has to be filled again
    // before a variable can be selected in it.
    studio->variableWindow()->fillTree(false);
    studio->setWorkplace(Studio_Services::Pages_Workplace);
    studio->pageArea()->addProgramPage(QStringLiteral("Seite 1"));
    FB_Page* page = studio->pageArea()->programPages().value(0);
    ASSERT_TRUE(page);
    // Blocks of a type without a class of its own keep the ports of their record.
    const auto place = [page](const std::string& id, float x) {
        DB_FB_Control control;
        control.typeId = FB_Type_Id::Addition;
        control.id = id;
        control.x = x;
        control.outputs.resize(1);
        return page->createBlock(&control);
    };
    FB_Base* a = place("{A}", 0);
    FB_Base* b = place("{B}", 300);
    // Taken from the first block but also used for the drop on the second: both come from the same
    // kind of record, so their output lies at the same local point.
    const QPoint output = a->outputRects().at(0).center().toPoint();

    // Another tab is chosen first, so that finding tab 1 afterwards shows that the press switched
    // it.
    studio->showSidePanelTab(0);
    QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(a->width() / 2, 4));
    QTest::mouseRelease(a, Qt::LeftButton, Qt::NoModifier, QPoint(a->width() / 2, 4));
    EXPECT_EQ(studio->sideTabs()->currentIndex(), 1);
    EXPECT_EQ(studio->pageArea()->panelStack()->currentIndex(), 0);
    EXPECT_EQ(studio->pageArea()->panelTabs(0)->currentIndex(), 1);

    studio->variableWindow()->selectAddress(2000, 0, 1);
    QMimeData data;
    // The entry has to precede the drop, since Qt hands a drop to the widget that accepted the
    // drag. The source is set only for the length of the drag.
    const auto drop = [&data](FB_Base* target, const QPoint& at) {
        Address_Drag_Seam::setTestSource(Address_Drag_Seam::addressTree());
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        Address_Drag_Seam::setTestSource(nullptr);
    };
    drop(a, output);
    EXPECT_EQ(a->control().outputs[0].variable.address(), DB_Address(2000, 0, 1));

    {
        DialogScript script;
        script.step(expectInfo("Variable bereits mit Ausgang verknüpft, eine Variable kann nur mit einem Ausgang "
                               "verknüpft werden."));
        drop(b, output);
    }
    EXPECT_FALSE(b->control().outputs[0].variable.address().isSet());
    // The search results show where the variable is bound already.
    const QTreeWidget* results = studio->diagnostics()->searchView()->resultList();
    // Exactly one hit is expected: the refused drop must not have bound the variable to the second
    // block, which would appear as another row.
    ASSERT_EQ(results->topLevelItemCount(), 1);
    EXPECT_EQ(results->topLevelItem(0)->text(Diagnostic_Search::Column_Id), "{A}");
    EXPECT_EQ(results->topLevelItem(0)->text(Diagnostic_Search::Column_Kind), "Ausgang");
    EXPECT_EQ(results->topLevelItem(0)->text(Diagnostic_Search::Column_Address), "2000/0/1");
}
