// Widgets linked to another variable show and write from the new one, whether
// the link changed by a drop on the widget, in the link panel or the widget
// was built anew; a drag in the operating mode selects nothing. The writes go
// to the controller simulator on loopback.

#include "VisuPageFixture.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "Address_Main_Window.h"
#include "DB_Data_Type.h"
#include "Item_SubGroup.h"
#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "ValueWidgetRules.h"
#include "Widget_Common_Button_Universal.h"
#include "Widget_Dialog_Input_Value.h"
#include "Widget_Input_Value.h"
#include "Widget_Progress_Base.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// SetUp() creates both variables, 1/2/3 as "Alt" and 1/2/4 as "Neu". Relinking goes from Old to
// New.
const DB_Address Old(1, 2, 3);
const DB_Address New(1, 2, 4);

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // Qt expects the button that caused the event and, separately, those held after it. A move has
    // no causing button, so it passes NoButton and reports a held one through buttons.
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // sendEvent() delivers synchronously, so the widget has handled the event when this returns
    // and the caller can check the result at once.
    QApplication::sendEvent(target, &event);
}

void click(QWidget* target, QPoint at)
{
    sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

} // namespace

class WidgetRelinkTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first, because the lines below already use the project and the
        // studio.
        VisuPageFixture::SetUp();
        registerValueWidgetClasses();
        for (DB_Address_Database* variables : {&project().addressDatabase()}) {
            // Groups are added from the top down: the main group, the middle group inside it, then
            // the variables.
            variables->addMainGroup(DB_Address_Main_Group(1, "Haus"));
            variables->addMiddleGroup(DB_Address_Middle_Group(1, 2, "Licht"));
            variables->addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Alt", DataType_Float32, 1));
            variables->addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Neu", DataType_Float32, 1));
        }
        // The tree is filled after the variables exist, because dropVariableOn() looks up their
        // rows in it.
        studio->variableWindow()->fillTree(false);
        page = newPage();
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion may leave the operating mode on, so the flag is
        // reset before the base class cleans up. The check covers a SetUp() that never got as far
        // as a studio.
        if (studio)
            studio->operatingMode = false;
        VisuPageFixture::TearDown();
    }

    // The studio logged in to the simulator, which holds the same variables.
    void connectSimulator()
    {
        // The simulator has to run first, since its own project is filled next. Both sides hold
        // the same groups before matchControllerProject() and the login.
        startSimulator();
        DB_Address_Database& remote = simulator->project().addressDatabase();
        remote.addMainGroup(DB_Address_Main_Group(1, "Haus"));
        remote.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Licht"));
        remote.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Alt", DataType_Float32, 1));
        remote.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Neu", DataType_Float32, 1));
        matchControllerProject();
        useConnection(directEntry());
        logInAndSynchronise();
        // Drops what was received during login and synchronising, so received() starts from an
        // empty list.
        simulator->clearReceived();
    }
    // Returns the project's own variable, not a copy, so setValue() on it changes what the widgets
    // read. The address must be one that exists in the database.
    static DB_Address_Sub_Group& variable(const DB_Address& a)
    {
        return *project().addressDatabase().getSubGroup(a.main, a.middle, a.sub);
    }
    // The controller reports the value; returns once the studio has it.
    void report(const DB_Address& a, double value)
    {
        // A temporary variable encodes the value; the project's variable changes only when the
        // telegram arrives.
        DB_Address_Sub_Group state(a.main, a.middle, a.sub, "", DataType_Float32, 1);
        state.setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(state, DB_Address_Network_Telegram::Mode_Write, 0, 1, 1, 1);
        simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1);
        // The exact comparison works because the tests report small whole numbers, which a 32-bit
        // float holds without rounding.
        ASSERT_TRUE(linktest::waitFor([&] { return variable(a).value() == value; })) << value;
    }
    // The values of the write telegrams the simulator received for the address.
    std::vector<double> received(const DB_Address& a) const
    {
        // The values keep the order in which the frames arrived, and repeated writes stay separate
        // entries, so a test can count them.
        std::vector<double> values;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() != Network_Command::Telegram)
                continue;
            DB_Address_Network_Telegram telegram;
            // Copies no more than the telegram holds and no more than the frame delivers, so
            // neither a long nor a short payload runs past a buffer.
            std::memcpy(telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(std::min(frame.payload.size(), DB_Address_Network_Telegram::Size)));
            if (telegram.groupAddress() != a || telegram.mode() != DB_Address_Network_Telegram::Mode_Write)
                continue;
            // The bytes are decoded by a variable of the same type as the linked ones, the reverse
            // of the encoding in report().
            DB_Address_Sub_Group decoded(a.main, a.middle, a.sub, "", DataType_Float32, 1);
            decoded.applyTelegram(telegram);
            values.push_back(decoded.value());
        }
        return values;
    }

    // The variable's row of the variable window dragged onto the widget, as the designer links.
    void dropVariableOn(Widget_Base* widget, const DB_Address& a)
    {
        QTreeWidget* tree = Address_Drag_Seam::addressTree();
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* row = studio->variableWindow()->findItem(a.main, a.middle, a.sub);
        ASSERT_NE(row, nullptr);
        // The widget takes the address from the tree's selection, so this row must be the one
        // selected row.
        tree->clearSelection();
        tree->setCurrentItem(row);
        row->setSelected(true);
        QMimeData data;
        data.setText(QStringLiteral("9/9/9")); // never read: the widget asks the tree
        // Events built by hand carry no drag source, so the tree is named as the source before the
        // enter event and withdrawn after the drop.
        Address_Drag_Seam::setTestSource(tree);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        // Qt sends a drop only to a widget that accepted the enter event, so the test insists on
        // the same here.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        Address_Drag_Seam::setTestSource(nullptr);
        ASSERT_EQ(widget->linkAddress(0), a);
    }

    Widget_Page* page = nullptr;
};

TEST_F(WidgetRelinkTest, RelinkedWidgetsShowAndWriteTheNewVariablesValue)
{
    connectSimulator();
    auto* input = qobject_cast<Widget_Input_Value*>(page->createNewWidget(103, 10, 10));
    auto* toggle = qobject_cast<Widget_Common_Button_Universal*>(page->createNewWidget(120, 10, 100));
    // The casts give null if a type number builds another class, and the lines below use both
    // pointers without asking again.
    ASSERT_TRUE(input && toggle);
    input->resize(200, 40);
    // Both values are in place before the widgets are linked. The 7 can therefore reach the input
    // field only by being read at the drop, not by a telegram.
    report(Old, 7);
    report(New, 0);
    dropVariableOn(input, Old);
    dropVariableOn(toggle, Old);
    EXPECT_EQ(input->currentValue, 7) << "linked: the variable's value at once";
    report(Old, 1);
    EXPECT_EQ(input->currentValue, 1);
    EXPECT_TRUE(toggle->onState);

    struct Row {
        const char* name;
        bool byLinkPanel; //!< else dropped on the widget
    };
    const Row rows[] = {{"dropped_on_the_widget", false}, {"typed_into_the_link_panel", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row ends in the operating mode, while dropping and typing an address belong
        // to the designer.
        studio->operatingMode = false;
        // Writing to the record tells the widget nothing, so takeLinkValues() follows. Each row
        // thus starts from the old variable with 1 and the button on.
        input->record.link(0)->address = Old;
        toggle->record.link(0)->address = Old;
        input->takeLinkValues();
        toggle->takeLinkValues();
        ASSERT_TRUE(toggle->onState);
        ASSERT_EQ(input->currentValue, 1);
        // The new variable is off; nothing reports it again after the relink.
        report(New, 0);
        if (row.byLinkPanel) {
            studio->setWorkplace(2);
            for (Widget_Base* widget : {static_cast<Widget_Base*>(input), static_cast<Widget_Base*>(toggle)}) {
                // The panel shows the selected widget, so the other one is deselected first;
                // otherwise the address could be typed for the wrong widget.
                page->onProcessClearSelection(nullptr);
                widget->setSelected(true);
                Widget_Studio_Properties_Widget_Address* panel = area()->visuAddressPanel();
                ASSERT_EQ(panel->shownWidget(), widget);
                QTreeWidgetItem* slot = panel->tree()->topLevelItem(0);
                ASSERT_NE(slot, nullptr);
                // The typed address goes into the comment column and is taken from there.
                slot->setText(Widget_Studio_Properties_Widget_Address::Col_Comment, QStringLiteral("1/2/4"));
                ASSERT_EQ(widget->linkAddress(0), New);
            }
        } else {
            dropVariableOn(input, New);
            dropVariableOn(toggle, New);
        }
        // No telegram was sent since the relink, so the change from 1 to 0 must come from the
        // relink itself.
        EXPECT_EQ(input->currentValue, 0) << "the new variable's value, before it changes";
        EXPECT_FALSE(toggle->onState) << "the new variable is off";

        studio->operatingMode = true;
        click(input, input->valueArea.center().toPoint());
        ASSERT_NE(input->valueDialog, nullptr);
        // A keypad that still used the old variable would open with 1.
        EXPECT_EQ(input->valueDialog->entryText, "0") << "the keypad opens with the new value";
        input->valueDialog->hide();

        // Cleared right before the press, so writes from the previous row do not count.
        simulator->clearReceived();
        click(toggle, QPoint(5, 5));
        ASSERT_TRUE(linktest::waitFor([&] { return !received(New).empty(); }));
        // Runs the event loop a little longer after the first write, so that a second write or one
        // to the old address would also have arrived before the lists are compared.
        linktest::spin(50);
        // A button still holding the old state, on, would write 0 here. The list must hold a
        // single 1.
        EXPECT_EQ(received(New), std::vector<double>{1}) << "the new variable is off: the first press writes on";
        EXPECT_TRUE(received(Old).empty());
    }
}

TEST_F(WidgetRelinkTest, AWidgetBuiltFromItsRecordShowsTheLinkedValueAtOnce)
{
    // Set directly in the database without a simulator and before the widgets are built, so no
    // later change can bring them the value.
    variable(New).setValue(25);
    for (int type : {103, 104}) {
        SCOPED_TRACE(type);
        // The type number makes the names differ, gebaut103 and gebaut104, since both widgets live
        // on the same page.
        DB_Widget stored = record(page, type, "gebaut" + std::to_string(type));
        stored.addLink(DB_Widget::LINK())->address = New;
        Widget_Base* built = page->createWidget(stored);
        ASSERT_NE(built, nullptr);
        if (auto* input = qobject_cast<Widget_Input_Value*>(built)) {
            EXPECT_EQ(input->currentValue, 25);
        }
        if (auto* bar = qobject_cast<Widget_Progress_Base*>(built)) {
            EXPECT_EQ(bar->value, 25);
            // The record sets no range, and 25 giving 25 percent corresponds to a range of 0 to
            // 100.
            EXPECT_EQ(bar->percent, 25);
        }
    }
    // Unlinked again: the old value is not shown any more.
    Widget_Base* bar = page->widgets().last();
    bar->record.link(0)->address = DB_Address();
    // As the address was changed in the record directly, the bar has to be told to read its link
    // again; without a variable it falls back to 0.
    bar->takeLinkValues();
    EXPECT_EQ(qobject_cast<Widget_Progress_Base*>(bar)->percent, 0);
}

TEST_F(WidgetRelinkTest, ADragInTheOperatingModeSelectsNothing)
{
    page->resize(1024, 768);
    Widget_Base* text = page->createNewWidget(0, 100, 100);
    Widget_Base* bar = page->createNewWidget(104, 100, 200);
    ASSERT_TRUE(text && bar);
    page->show();
    // Clears any selection left from creating the widgets, so the picture taken below contains no
    // handles.
    page->onProcessClearSelection(nullptr);
    studio->operatingMode = true;
    page->setOperatingMode(true);
    // Taken after the mode is on, so that whatever the mode itself changes in the look is already
    // part of the comparison picture.
    const QImage before = page->grab().toImage();
    // From the empty page across both widgets, and from the bar, which hands
    // its mouse on to the page in the operating mode.
    for (QWidget* start : {static_cast<QWidget*>(page), static_cast<QWidget*>(bar)}) {
        // The point is relative to the widget that gets the press: 20, 20 on the page, or 5, 5
        // inside the bar, which lies near 105, 205 on the page.
        const QPoint from = start == page ? QPoint(20, 20) : QPoint(5, 5);
        sendMouse(start, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The moves go to the page from 80, 70 to 620, 520 in steps, passing the area of both
        // widgets.
        for (int step = 1; step <= 10; ++step)
            sendMouse(page, QEvent::MouseMove, QPoint(20 + 60 * step, 20 + 50 * step), Qt::LeftButton);
        EXPECT_TRUE(page->selectedWidgetList().isEmpty());
        // Compared while the button is still down, when a selection box would be visible; the
        // release then ends the drag before the next start.
        EXPECT_EQ(page->grab().toImage(), before) << "neither a selection box nor handles";
        sendMouse(page, QEvent::MouseButtonRelease, QPoint(620, 520), Qt::NoButton);
    }
    // The designer still selects by a drag.
    studio->operatingMode = false;
    page->setOperatingMode(false);
    sendMouse(page, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    sendMouse(page, QEvent::MouseMove, QPoint(600, 500), Qt::LeftButton);
    // The box from 20, 20 to 600, 500 reaches the widgets at 100, 100 and 100, 200. They are
    // selected during the move, before the button is released.
    EXPECT_EQ(page->selectedWidgetList().size(), 2);
    sendMouse(page, QEvent::MouseButtonRelease, QPoint(600, 500), Qt::NoButton);
}
