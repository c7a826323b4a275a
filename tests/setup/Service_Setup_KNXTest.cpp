/*
 * Drives the KNX setup page inside the whole studio and watches three places: the editors, the
 * project's record and the commands a simulated controller receives. An edit stays in the editors
 * until a commit, which leaving the page, clicking the active box or switching the operating mode
 * brings about; the commit writes the record, marks the project modified and, when connected,
 * sends it. In the other direction a received record goes into the project first and then into the
 * editors. Most tests clear the modified flag or the received commands just before the step they
 * examine, so that only its effects count.
 */
#include "SetupAreaHarness.h"

#include "Main_Window_Base.h"
#include "Main_Window_Studio_UI.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

using Command = Network_Command;

// Adds to the shared harness what these tests ask repeatedly: the setup traffic, the state icon in
// the navigation and the operating mode.
class KnxSetupTest : public SetupAreaHarness
{
protected:
    // The setup commands the simulator received, in order.
    std::vector<int> setupCommands() const
    {
        // Other traffic on the connection is filtered out, so tests can compare the exact sequence
        // of setup commands.
        std::vector<int> found;
        for (int command : receivedCommands())
            if (command == Command::Setup_Knx || command == Command::Setup_Knx_Sent
                || command == Command::Setup_Knx_Shown || command == Command::Setup_Korra
                || command == Command::Setup_Korra_Sent)
                found.push_back(command);
        return found;
    }
    bool entryShowsActive(int type) const
    {
        // Icons have no equality of their own, so both are rendered at 24 by 24 and compared as
        // images. A missing entry or an icon that could not be loaded counts as not active,
        // instead of two empty images matching.
        const QImage expected = QIcon(QStringLiteral(":/icons/checkbox_checked.png")).pixmap(24, 24).toImage();
        QTreeWidgetItem* entry = interfaceEntry(type);
        return entry && !expected.isNull() && entry->icon(0).pixmap(24, 24).toImage() == expected;
    }
    void setOperatingMode(bool on)
    {
        // The studio's flag and the setup area are set together, as the action in the menu is
        // bypassed here.
        studio->operatingMode = on;
        setup().setOperatingMode(on);
    }
};

TEST_F(KnxSetupTest, AChangedPauseGoesToTheControllerWhenAnotherInterfaceIsChosen)
{
    openInStudio();
    connectToSimulator();
    choose(0);
    // The request sent when the page appears has to arrive before the list is cleared, or it would
    // turn up among the commands checked later.
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Knx_Shown) == 1; }));
    simulator->clearReceived();
    studio->setModified(false);

    pause()->setValue(250);
    // Gives a wrongly sent command time to arrive before its absence is checked.
    linktest::spin(50);
    EXPECT_TRUE(setupCommands().empty()) << "editing alone sends nothing";

    choose(3);
    // The Sent command follows the record, so once it is there the record has arrived as well. The
    // short wait afterwards catches a surplus command.
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Knx_Sent) == 1; }));
    linktest::spin(50);
    EXPECT_EQ(setupCommands(), (std::vector<int>{Command::Setup_Knx, Command::Setup_Knx_Sent}));
    // Only the pause differs from the defaults: inactive, address 1/1/1 and now 250 instead of 10.
    EXPECT_EQ(receivedText(Command::Setup_Knx), knxText(0, DB_Address(1, 1, 1), 250));
    EXPECT_EQ(project().knx().serialize(), knxText(0, DB_Address(1, 1, 1), 250));
    EXPECT_EQ(simulator->project().knx(), project().knx()) << "the controller stored the same record";
    EXPECT_TRUE(studio->isModified());

    // Hidden and shown again without a change: only the request of the shown page.
    simulator->clearReceived();
    studio->setWorkplace(0);
    choose(0);
    studio->setWorkplace(0);
    linktest::spin(150);
    const std::vector<int> sent = setupCommands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), int(Command::Setup_Knx)), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), int(Command::Setup_Knx_Sent)), 0);
    EXPECT_GE(std::count(sent.begin(), sent.end(), int(Command::Setup_Knx_Shown)), 1);
}

TEST_F(KnxSetupTest, OfflineAChangeMarksTheProjectAndSendsNothing)
{
    openInStudio();
    startSimulator(); // there, but not connected
    choose(0);
    studio->setModified(false);
    pause()->setValue(300);
    choose(3);
    linktest::spin(100);
    EXPECT_EQ(project().knx().telegramPause, 300);
    EXPECT_TRUE(setup().modified);
    EXPECT_TRUE(studio->isModified());
    // Looks at the unfiltered list, so a command of any kind would fail the test.
    EXPECT_TRUE(receivedCommands().empty());

    // A save clears the container's flag.
    setup().updateAll(true);
    EXPECT_FALSE(setup().modified);
}

TEST_F(KnxSetupTest, ShowingThePageAsksTheControllerEveryTime)
{
    openInStudio();
    connectToSimulator();
    studio->setWorkplace(1);
    for (int shown = 1; shown <= 3; ++shown) {
        SCOPED_TRACE(shown);
        choose(0); // also the same entry again
        // Each round waits for its own request, so the rounds cannot blur into one another; the
        // wait and count after the loop catch a late extra one.
        ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Knx_Shown) == shown; }));
    }
    linktest::spin(100);
    EXPECT_EQ(simulator->countReceived(Command::Setup_Knx_Shown), 3);

    client().disconnectFromRuntime();
    // The disconnect takes effect through the event loop, so the page may be shown again only once
    // the client reports it.
    ASSERT_TRUE(linktest::waitFor([&] { return !client().isConnected(); }));
    choose(0);
    choose(3);
    linktest::spin(100);
    EXPECT_EQ(simulator->countReceived(Command::Setup_Knx_Shown), 3) << "offline nothing goes out";
}

TEST_F(KnxSetupTest, ARecordFromTheControllerShowsAtOnceAndOnPagesCreatedLater)
{
    openInStudio();
    connectToSimulator();

    // No KNX page yet: the project takes the record, a later page shows it.
    choose(3);
    // The return value of 1 confirms that the frame went out to the one connected studio.
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Knx, text(knxText(1, DB_Address(2, 3, 4), 55))), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return project().knx().telegramPause == 55; }));
    EXPECT_TRUE(studio->isModified());
    choose(0);
    EXPECT_EQ(pause()->value(), 55);
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_MainGroup")->value(), 2);
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_MiddleGroup")->value(), 3);
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_SubGroup")->value(), 4);
    EXPECT_TRUE(activeBox()->isChecked());

    // The visible page follows at once, without a hide and show.
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Knx, text(knxText(0, DB_Address(9, 8, 7), 77))), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return pause()->value() == 77; }));
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_MainGroup")->value(), 9);
    EXPECT_FALSE(activeBox()->isChecked());
    // Loading a record into the editors must not count as an edit, or leaving the page would send
    // the controller its own record back.
    EXPECT_FALSE(knxPage()->isModified());
    EXPECT_EQ(project().knx().serialize(), knxText(0, DB_Address(9, 8, 7), 77));
}

// The editors load a received record from the event loop; a commit that
// comes first (the user leaves the page at that moment) writes nothing of the
// editors over it: the controller's record is the newer one.
TEST_F(KnxSetupTest, ACommitBeforeAReceivedRecordIsShownKeepsTheControllersRecord)
{
    openInStudio();
    choose(0);
    // Leaves an edit pending that the commit below would write if it took the editors' values.
    pause()->setValue(123);
    const std::string received = knxText(1, DB_Address(2, 3, 4), 55);
    QByteArray payload = text(received);
    Network_Message header;
    header.init(Command::Setup_Knx, payload.size());
    // The frame is handed to the window directly, because waiting for one from the simulator would
    // run the event loop and load the editors before the commit. The payload has to outlive this
    // call.
    currentMainWindow()->onNetworkReadSlot(&header, reinterpret_cast<unsigned char*>(payload.data()));

    // With true the page commits its editors to the project, here before the postponed load has
    // had a chance to run.
    knxPage()->updateData(true);
    EXPECT_EQ(project().knx().serialize(), received);
    EXPECT_EQ(pause()->value(), 55) << "the editors show the received record";
    // Lets the postponed load run now; it must change neither the record nor the editors again.
    linktest::spin(50);
    EXPECT_EQ(project().knx().serialize(), received);
    EXPECT_EQ(pause()->value(), 55);
}

// One notch of the wheel (down) over `target`, as Qt hands it on.
void turnWheel(QWidget* target, int notches = -1)
{
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    // Qt counts 120 units to a wheel notch, so -1 becomes -120 and turns down, and 1 turns up. The
    // event is delivered synchronously, so the effect can be checked right after the call.
    QWheelEvent wheel(inside, target->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

// What a spin or combo box shows.
QString shownValue(const QWidget* box)
{
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    const auto* combo = qobject_cast<const QComboBox*>(box);
    // The index is included so that a change between two entries with the same text is noticed. A
    // widget that is neither kind of box gives an empty text.
    return combo ? QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText() : QString();
}

// The wheel over a box the user did not click into scrolls the page; the
// box keeps its value and the project stays unchanged, on every setup page.
TEST_F(KnxSetupTest, TheWheelOverAnUnfocusedBoxChangesNothing)
{
    openInStudio();
    // The records are made active before their pages are shown, since editors of an inactive
    // interface are disabled and would be skipped below.
    project().knx().active = 1;
    project().modbusMaster().active = 1;
    project().modbusSlave().active = 1;
    project().korra().active = 1;

    // The KNX page as the user met it: the address field focused, one notch
    // over "Telegramm Pausenzeit".
    choose(0);
    studio->setModified(false);
    // A widget gets the keyboard focus only in the active window, so this has to come before
    // setFocus().
    QApplication::setActiveWindow(studio.get());
    QSpinBox* address = knxEditor<QSpinBox>("spinBox_PhysicalAddr_MainGroup");
    address->setFocus();
    ASSERT_TRUE(address->hasFocus());
    ASSERT_TRUE(pause()->isEnabled());
    const int before = pause()->value();
    turnWheel(pause());
    EXPECT_EQ(pause()->value(), before);
    EXPECT_TRUE(address->hasFocus()) << "the wheel takes no focus";
    choose(3); // commits the KNX page
    EXPECT_FALSE(studio->isModified());
    EXPECT_EQ(project().knx().telegramPause, before);

    // Every box of every page that is open to editing (the Modbus master and
    // the module system open theirs for a chosen device or interface).
    int turned = 0;
    for (int type = 0; type < Dev_Service_Setup_Main_Ui::SetupTypeCount; ++type) {
        SCOPED_TRACE(type);
        choose(type);
        studio->setModified(false);
        QWidget* page = setup().pageWidget(type);
        ASSERT_TRUE(page);
        // Takes the focus away from the boxes, as a focused one is left out of the check.
        page->setFocus();
        QList<QWidget*> boxes;
        for (QAbstractSpinBox* spin : page->findChildren<QAbstractSpinBox*>())
            boxes << spin;
        for (QComboBox* combo : page->findChildren<QComboBox*>())
            boxes << combo;
        for (QWidget* box : boxes) {
            if (!box->isVisible() || !box->isEnabled() || box->hasFocus())
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            const QString shown = shownValue(box);
            // One notch down and two up do not cancel out: a box that reacted would go from 5 to
            // 4, 5 and 6, while one notch each way would end at 5 again and hide the change.
            turnWheel(box);
            turnWheel(box, 1);
            turnWheel(box, 1);
            EXPECT_EQ(shownValue(box), shown);
            ++turned;
        }
        // Leaving the page needs a different entry, so page 0 goes to 1 and the others go to 0.
        choose(type == 0 ? 1 : 0); // commits the page
        EXPECT_FALSE(studio->isModified());
    }
    // Without this count the loop would also pass if every box had been skipped.
    EXPECT_GE(turned, 5) << "the KNX boxes and those of the Modbus slave";

    // A box the user clicked into still turns.
    choose(0);
    pause()->setFocus();
    ASSERT_TRUE(pause()->hasFocus());
    turnWheel(pause(), 1);
    EXPECT_EQ(pause()->value(), before + 1);
}

TEST_F(KnxSetupTest, EditorsAreEnabledOnlyWhenActiveAndNotOperating)
{
    openInStudio();
    choose(0);
    const char* editors[] = {"spinBox_PhysicalAddr_MainGroup", "spinBox_PhysicalAddr_MiddleGroup",
                             "spinBox_PhysicalAddr_SubGroup", "spinbox_TelegramPause"};
    struct Row {
        const char* name;
        bool active;
        bool operating;
        bool enabled;
    };
    // The address and pause editors are open only for an active interface outside the operating
    // mode. The active box itself stays usable in all four cases.
    const Row rows[] = {
        {"inactive", false, false, false},
        {"active", true, false, true},
        {"active_in_operating_mode", true, true, false},
        {"inactive_in_operating_mode", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes the mode of the previous row before the new record is loaded; updateAll(false)
        // loads the editors from the project, while true commits them.
        setOperatingMode(false);
        project().knx().active = row.active ? 1 : 0;
        setup().updateAll(false);
        setOperatingMode(row.operating);
        EXPECT_EQ(activeBox()->isChecked(), row.active);
        EXPECT_TRUE(activeBox()->isEnabled());
        for (const char* editor : editors)
            EXPECT_EQ(knxEditor<QSpinBox>(editor)->isEnabled(), row.enabled) << editor;
    }
}

TEST_F(KnxSetupTest, TheOperatingModeActionCommitsAndLocksTheEditors)
{
    writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) { file.knx().active = 1; });
    openInStudio();
    choose(0);
    ASSERT_TRUE(pause()->isEnabled());
    pause()->setValue(40);

    // The page is not left here, so the 40 can reach the project only through the mode switch. A
    // second trigger switches back.
    ui().actionControlPlay->trigger();
    ASSERT_TRUE(studio->operatingMode);
    EXPECT_EQ(project().knx().telegramPause, 40) << "switching the mode commits";
    EXPECT_FALSE(pause()->isEnabled());
    EXPECT_TRUE(activeBox()->isEnabled());

    ui().actionControlPlay->trigger();
    EXPECT_FALSE(studio->operatingMode);
    EXPECT_TRUE(pause()->isEnabled());
}

TEST_F(KnxSetupTest, ClickingActiveCommitsAtOnce)
{
    openInStudio();
    connectToSimulator();
    choose(0);
    EXPECT_FALSE(entryShowsActive(0));
    studio->setModified(false);
    simulator->clearReceived();

    QCheckBox* box = activeBox();
    // Half the height is used for x as well, which puts the click on the check mark at the left
    // end. The middle of a wide box may lie outside the area that reacts.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Knx_Sent) == 1; }));
    EXPECT_EQ(receivedText(Command::Setup_Knx), knxText(1, DB_Address(1, 1, 1), 10));
    EXPECT_EQ(project().knx().active, 1);
    EXPECT_TRUE(studio->isModified());
    EXPECT_TRUE(entryShowsActive(0));
    EXPECT_TRUE(pause()->isEnabled());

    // In the operating mode the box still works and the page ends unmodified.
    setOperatingMode(true);
    // Cleared again so that the modified project and the commands below come from the second click
    // alone.
    studio->setModified(false);
    simulator->clearReceived();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    ASSERT_FALSE(box->isChecked());
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Knx_Sent) == 1; }));
    EXPECT_EQ(setupCommands(), (std::vector<int>{Command::Setup_Knx, Command::Setup_Knx_Sent}));
    EXPECT_EQ(receivedText(Command::Setup_Knx), knxText(0, DB_Address(1, 1, 1), 10));
    // The record was stored and sent despite the locked editors, so nothing is left pending on the
    // page.
    EXPECT_FALSE(knxPage()->isModified());
    EXPECT_TRUE(studio->isModified());
    EXPECT_FALSE(entryShowsActive(0));
}

TEST_F(KnxSetupTest, ValuesBeyondTheEditorsShowClampedAndAreStoredSoOnceEdited)
{
    writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) {
        file.knx().active = 1;
        file.knx().physicalAddress = DB_Address(300, 2, 3);
        file.knx().telegramPause = 40000;
    });
    openInStudio();
    // The file keeps the 300, so the limit of 255 seen below comes from the editor and not from
    // loading the project.
    ASSERT_EQ(project().knx().physicalAddress.main, 300);
    choose(0);
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_MainGroup")->value(), 255);
    EXPECT_EQ(pause()->value(), 32000);
    // Only looked at: the project stays as it was and unmodified.
    choose(3);
    EXPECT_EQ(project().knx().physicalAddress, DB_Address(300, 2, 3));
    EXPECT_EQ(project().knx().telegramPause, 40000);
    EXPECT_FALSE(studio->isModified());
    // An edit stores what the editors show, the clamped values with it.
    choose(0);
    // Changing one editor stores the whole page: the edit turns 3 into 4, and 300 and 40000 are
    // replaced by the 255 and 32000 shown.
    knxEditor<QSpinBox>("spinBox_PhysicalAddr_SubGroup")->setValue(4);
    choose(3);
    EXPECT_EQ(project().knx().physicalAddress, DB_Address(255, 2, 4));
    EXPECT_EQ(project().knx().telegramPause, 32000);
    EXPECT_TRUE(studio->isModified());
}

TEST_F(KnxSetupTest, ANewProjectShowsTheDefaultsWithoutBeingModified)
{
    DialogScript script;
    // The answer for the file dialog must be ready before the action runs, because the dialog is
    // opened inside that call.
    script.text(path(QStringLiteral("Neu.zpro")));
    studio->onFileNewTriggered();
    ASSERT_TRUE(project().isOpen());
    // Creating the project may set the flag itself; cleared here, it shows at the end whether
    // merely displaying the page sets it.
    studio->setModified(false);

    choose(0);
    EXPECT_FALSE(activeBox()->isChecked());
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_MainGroup")->value(), 1);
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_MiddleGroup")->value(), 1);
    EXPECT_EQ(knxEditor<QSpinBox>("spinBox_PhysicalAddr_SubGroup")->value(), 1);
    EXPECT_EQ(pause()->value(), 10);
    EXPECT_EQ(pause()->suffix(), " ms");
    EXPECT_FALSE(pause()->isEnabled());
    choose(3);
    EXPECT_FALSE(studio->isModified());
}

} // namespace
