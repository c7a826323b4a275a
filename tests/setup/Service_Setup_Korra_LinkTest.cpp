// The module system page in the studio, reached through the navigation, with
// the controller simulator on loopback: what the page sends, what it does
// with the controller's messages, the variables it generates into the
// variable window, and its setup through the project file.

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "KorraKeys.h"
#include "KorraPageHarness.h"
#include "KorraTree.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Korra_Param.h"
#include "SetupAreaHarness.h"
#include "SetupKeys.h"
#include "Simulator_Runtime.h"
#include "ThreadClock.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Col = KorraTreeColumn;
using Command = Network_Command;
using Kind = Dialog_Seam::Kind;

class KorraLinkTest : public SetupAreaHarness
{
protected:
    void openSample()
    {
        writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) { file.korra() = sampleRecord(); });
        openInStudio();
    }
    Service_Setup_Korra* page() const { return qobject_cast<Service_Setup_Korra*>(setup().pageWidget(3)); }
    QTreeWidget* tree() const { return page()->treeWidget(); }
    template <class Editor>
    Editor* editor(const char* name) const
    {
        Editor* found = page()->findChild<Editor*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void openContextMenu() { emit tree()->customContextMenuRequested(QPoint(5, 5)); }

    // The module-system commands the simulator received, in order.
    std::vector<int> moduleCommands() const
    {
        std::vector<int> found;
        for (int command : receivedCommands()) {
            if (command == Command::Setup_Korra || command == Command::Setup_Korra_Sent || command == Command::Bus_Scan)
                found.push_back(command);
        }
        return found;
    }
    const Simulator_Frame* lastFrame(int command) const
    {
        const Simulator_Frame* found = nullptr;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() == command)
                found = &frame;
        }
        return found;
    }
    // The 350 carries the project's record text and its NUL; the 351 after it nothing.
    void expectSetupSent()
    {
        const Simulator_Frame* setupFrame = lastFrame(Command::Setup_Korra);
        const Simulator_Frame* sentFrame = lastFrame(Command::Setup_Korra_Sent);
        ASSERT_NE(setupFrame, nullptr);
        ASSERT_NE(sentFrame, nullptr);
        const std::string text = project().korra().serialize();
        EXPECT_EQ(setupFrame->header.dataLength(), static_cast<int>(text.size()) + 1);
        EXPECT_EQ(setupFrame->payload, QByteArray(text.data(), static_cast<int>(text.size())).append('\0'));
        EXPECT_EQ(sentFrame->header.dataLength(), 0);
        EXPECT_EQ(simulator->project().korra(), project().korra()) << "the controller stored the same record";
    }
    // Waits until the simulator got `count` frames of `command`.
    bool received(int command, int count) const
    {
        return linktest::waitFor([&] { return simulator->countReceived(command) >= count; });
    }

    // The steps of a counter reset asked `count` times from the parameter
    // dialog of the current entry: the menu's entry, the dialog, the questions.
    static void askCounterReset(DialogScript& script, int count)
    {
        script.menuEntry(QStringLiteral("Parameter")).run([count](QDialog* dialog) {
            auto* parameters = qobject_cast<Service_Setup_Korra_Param*>(dialog);
            EXPECT_NE(parameters, nullptr);
            for (int i = 0; parameters && i < count; ++i)
                parameters->onKME51_deleteCounter();
            return int(QDialog::Rejected);
        });
        for (int i = 0; i < count; ++i)
            script.button(QMessageBox::Yes);
    }

    static bool showsIcon(QTreeWidgetItem* entry, const char* path)
    {
        const QImage expected = QIcon(QLatin1String(path)).pixmap(24, 24).toImage();
        return !expected.isNull() && entry->icon(0).pixmap(24, 24).toImage() == expected;
    }
};

// An information box under the common title with this text.
DialogScript::Step informs(const QString& text)
{
    return [text](const Dialog_Seam::Request& request) {
        EXPECT_EQ(static_cast<int>(request.kind), static_cast<int>(Kind::Information));
        EXPECT_EQ(request.text, text);
        EXPECT_EQ(request.title, Main_Window_Base::programTitle());
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    };
}

// The generation question answered with the button of that text; checks the
// box's text, its buttons and its default and escape buttons.
DialogScript::Step pressGenerationButton(const QString& text)
{
    return [text](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        auto* box = qobject_cast<QMessageBox*>(request.dialog);
        EXPECT_NE(box, nullptr);
        if (!box)
            return answer;
        EXPECT_EQ(box->text(), "Vorhandene Variablen vorher löschen?");
        EXPECT_EQ(box->windowTitle(), Main_Window_Base::programTitle());
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons, (QStringList{"Abbrechen", "Ja", "Nein"}));
        EXPECT_EQ(box->defaultButton() ? box->defaultButton()->text() : QString(), "Nein");
        EXPECT_EQ(box->escapeButton() ? box->escapeButton()->text() : QString(), "Abbrechen");
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text)
                button->click();
        }
        answer.dialogResult = box->result();
        return answer;
    };
}

} // namespace

// ---------------------------------------------------------------------------
// Sending the setup

TEST_F(KorraLinkTest, ASaveSendsTheSetupOnlyWhenItChanged)
{
    openSample();
    connectToSimulator();
    choose(3);
    ASSERT_NE(page(), nullptr);

    // Loaded and saved without a change: nothing.
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        tree()->setCurrentItem(*it);
    page()->updateData(true);
    linktest::spin(100);
    EXPECT_TRUE(moduleCommands().empty());

    tree()->setCurrentItem(tree()->topLevelItem(0));
    editor<QSpinBox>("spinBox_Telegram_Sleeptime")->setValue(35);
    page()->updateData(true);
    ASSERT_TRUE(received(Command::Setup_Korra_Sent, 1));
    linktest::spin(50);
    EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Setup_Korra, Command::Setup_Korra_Sent}));
    EXPECT_EQ(project().korra().interfaces.at(0)->telegramSpacing, 35);
    expectSetupSent();
    EXPECT_EQ(simulator->runtime().moduleSetupsApplied, 1);
}

TEST_F(KorraLinkTest, TheOperatingModeClearsThePagesFlagOnlyWhenTheSetupWentOut)
{
    openSample();
    connectToSimulator();
    choose(3);
    struct Row {
        const char* name;
        bool operating;
        bool connected;
        bool modifiedAfter;
    };
    const Row rows[] = {
        {"edit_mode_keeps_the_flag", false, true, true},
        {"operating_mode_clears_it", true, true, false},
        {"link_down_keeps_it_in_the_operating_mode", true, false, true},
        {"link_down_keeps_it_in_edit_mode", false, false, true},
    };
    int spacing = 30;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.connected && client().isConnected()) {
            client().disconnectFromRuntime();
            ASSERT_TRUE(linktest::waitFor([&] { return !client().isConnected(); }));
        }
        simulator->clearReceived();
        studio->operatingMode = row.operating;
        tree()->setCurrentItem(tree()->topLevelItem(0));
        editor<QSpinBox>("spinBox_Telegram_Sleeptime")->setValue(++spacing); // reaches the entry when saved
        page()->updateData(true);
        if (row.connected) {
            ASSERT_TRUE(received(Command::Setup_Korra_Sent, 1));
        }
        linktest::spin(100);
        EXPECT_EQ(project().korra().interfaces.at(0)->telegramSpacing, spacing);
        EXPECT_EQ(page()->isModified(), row.modifiedAfter);
        if (row.connected) {
            EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Setup_Korra, Command::Setup_Korra_Sent}));
        } else {
            EXPECT_TRUE(moduleCommands().empty());
        }
        studio->operatingMode = false;
    }
}

TEST_F(KorraLinkTest, InTheOperatingModeOnlyActiveIsUsableAndSwitchingItSendsAtOnce)
{
    openSample();
    connectToSimulator();
    choose(3);
    auto* active = editor<QCheckBox>("Active");
    auto* area = editor<QFrame>("frame_Background");
    EXPECT_TRUE(area->isEnabled());
    EXPECT_TRUE(showsIcon(interfaceEntry(3), ":/icons/checkbox_checked.png"));

    studio->operatingMode = true;
    setup().setOperatingMode(true);
    EXPECT_FALSE(area->isEnabled());
    EXPECT_TRUE(active->isEnabled());

    QTest::mouseClick(active, Qt::LeftButton, Qt::NoModifier, QPoint(8, active->height() / 2));
    ASSERT_TRUE(received(Command::Setup_Korra_Sent, 1));
    EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Setup_Korra, Command::Setup_Korra_Sent}));
    EXPECT_EQ(project().korra().active, 0);
    expectSetupSent();
    EXPECT_FALSE(page()->isModified()) << "sent in the operating mode";
    EXPECT_TRUE(studio->isModified());
    EXPECT_TRUE(showsIcon(interfaceEntry(3), ":/icons/checkbox_unchecked.png"));

    QTest::mouseClick(active, Qt::LeftButton, Qt::NoModifier, QPoint(8, active->height() / 2));
    ASSERT_TRUE(received(Command::Setup_Korra_Sent, 2));
    EXPECT_EQ(simulator->project().korra().active, 1);
    EXPECT_TRUE(showsIcon(interfaceEntry(3), ":/icons/checkbox_checked.png"));
    EXPECT_FALSE(area->isEnabled()) << "still the operating mode";
    studio->operatingMode = false;
}

// ---------------------------------------------------------------------------
// Detecting the modules of an interface

TEST_F(KorraLinkTest, DetectionSendsThePendingSetupThenTheInterfacesIndex)
{
    openSample();
    connectToSimulator();
    choose(3);
    QTreeWidgetItem* meter = tree()->topLevelItem(2)->child(0);
    tree()->setCurrentItem(meter);
    editor<QSpinBox>("IOZyclCount")->setValue(7);
    ASSERT_TRUE(page()->isModified());

    DialogScript script;
    script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen")).cancel(); // then the found list
    openContextMenu();
    ASSERT_TRUE(received(Command::Bus_Scan, 1));
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Setup_Korra, Command::Setup_Korra_Sent, Command::Bus_Scan}));
    EXPECT_EQ(lastFrame(Command::Bus_Scan)->payload, QByteArray("2", 2)) << "the index and its NUL";
    EXPECT_EQ(simulator->project().korra().interfaces.at(2)->modules.at(0)->pollCycle, 7);

    // The page stays modified in edit mode, so the setup goes again; once
    // nothing is pending (as after a transfer of the project), the request
    // goes alone.
    simulator->clearReceived();
    tree()->setCurrentItem(tree()->topLevelItem(0));
    script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen")).cancel(); // then the found list
    openContextMenu();
    ASSERT_TRUE(received(Command::Bus_Scan, 1));
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Setup_Korra, Command::Setup_Korra_Sent, Command::Bus_Scan}));
    simulator->clearReceived();
    page()->setModified(false);
    script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen")).cancel(); // then the found list
    openContextMenu();
    ASSERT_TRUE(received(Command::Bus_Scan, 1));
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    linktest::spin(50);
    EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Bus_Scan}));
    EXPECT_EQ(lastFrame(Command::Bus_Scan)->payload, QByteArray("0", 2));
}

TEST_F(KorraLinkTest, DetectionAfterASaveWhileTheLinkWasDownStillSendsTheSetupFirst)
{
    openSample();
    choose(3);
    tree()->setCurrentItem(tree()->topLevelItem(1));
    editor<QSpinBox>("spinBoxTCPPort")->setValue(1502);
    page()->updateData(true); // into the project, but nowhere to send it
    ASSERT_TRUE(page()->isModified());
    ASSERT_EQ(project().korra().interfaces.at(1)->port, 1502);

    connectToSimulator();
    DialogScript script;
    script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen")).cancel(); // then the found list
    openContextMenu();
    ASSERT_TRUE(received(Command::Bus_Scan, 1));
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    EXPECT_EQ(moduleCommands(), (std::vector<int>{Command::Setup_Korra, Command::Setup_Korra_Sent, Command::Bus_Scan}));
    EXPECT_EQ(lastFrame(Command::Bus_Scan)->payload, QByteArray("1", 2));
    expectSetupSent();
}

TEST_F(KorraLinkTest, DetectionWithoutALinkInformsAndSendsNothing)
{
    openSample();
    startSimulator(); // there, but not connected
    choose(3);
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    editor<QSpinBox>("IOZyclCount")->setValue(9);

    DialogScript script;
    script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen")).step(informs(QStringLiteral("Steuerung nicht verbunden")));
    openContextMenu();
    linktest::spin(100);
    EXPECT_TRUE(receivedCommands().empty());
    EXPECT_TRUE(page()->isModified()) << "nothing was saved either";
}

// ---------------------------------------------------------------------------
// Messages of the controller

// A module-system answer of every interface and module, each given by its
// type alone (some 0.9 MB), is read in one pass: it holds the window's thread
// (its own CPU time between two timer ticks) no longer than the same setup
// sent with every field. A reader that searched the whole text for each
// missing field took minutes for it; a linear one takes less than for the
// full text. (The absolute figure of the product's build is the module
// system benchmark's: under the sanitizers a tree of 32,800 items alone takes
// seconds, and more on a busy machine.)
TEST_F(KorraLinkTest, ASparseSetupOfEveryModuleHoldsTheWindowNoLongerThanAFullOne)
{
    openSample();
    connectToSimulator();
    choose(3);
    const std::string interfacePrefix = korraKey(KorraKey::InterfacePrefix);
    const std::string modulePrefix = korraKey(KorraKey::ModulePrefix);
    const std::string type = korraKey(KorraKey::Type);
    std::string sparse = formatField(setupKey(SetupKey::Active), 1, -1);
    DB_Korra full;
    full.active = 1;
    for (int i = 0; i < static_cast<int>(DB_Korra::MaxInterfaces); ++i) {
        sparse += formatField(composedKey(interfacePrefix, i, type), 32, i);
        const std::string modules = composedKey(interfacePrefix, i, modulePrefix);
        DB_Korra::INTERFACE gateway;
        gateway.type = 32;
        gateway.active = 1;
        for (int j = 0; j < static_cast<int>(DB_Korra::MaxModules); ++j) {
            sparse += formatField(composedKey(modules, j, type), 104, -1);
            DB_Korra::MODULE module;
            module.type = 104;
            module.active = 1;
            module.id = 2;
            module.name = "Modul " + std::to_string(j);
            ASSERT_TRUE(gateway.modules.add(module));
        }
        ASSERT_TRUE(full.interfaces.add(gateway));
    }
    ASSERT_GT(sparse.size(), 800000u);

    // The longest the thread was held while that text was taken in, until
    // the last module of the last interface has the id it names.
    auto longestGapWhileTaking = [&](const std::string& text, int lastId) {
        // The simulator's own work of sending is the test's, not the window's.
        EXPECT_EQ(simulator->sendFrameToAll(Command::Setup_Korra, QByteArray(text.c_str(), int(text.size()) + 1)), 1);
        WindowHoldProbe probe;
        EXPECT_TRUE(linktest::waitFor(
            [&] {
                const auto& interfaces = project().korra().interfaces;
                // The tree of the answer before stands until the page's
                // reload has its turn.
                return !page()->itemsPending() && interfaces.size() == DB_Korra::MaxInterfaces
                       && interfaces.at(31)->modules.size() == DB_Korra::MaxModules
                       && interfaces.at(31)->modules.at(1023)->id == lastId
                       && tree()->topLevelItem(31) && tree()->topLevelItem(31)->childCount() == 1024;
            },
            120000));
        linktest::spin(50);
        return probe.longest();
    };
    // In turns, the full answer first, each side by its best: a loaded
    // machine stretches a single measurement but hardly the best of a few,
    // while a reader that rescans the text takes minutes for the sparse one
    // in every turn.
    //
    // The sparse text is small enough to be read on the window's thread,
    // the full one is read beside it. ThreadSanitizer (scripts/tsan.sh)
    // slows the checked reading code many times more than the tree both
    // fill, so there only the hold limit below tells the two faults apart.
#if defined(__SANITIZE_THREAD__)
    constexpr bool compareWithFull = false;
#else
    constexpr bool compareWithFull = true;
#endif
    qint64 sparseGap = std::numeric_limits<qint64>::max();
    qint64 fullGap = std::numeric_limits<qint64>::max();
    const std::string fullText = full.serialize();
    for (int turn = 0; turn < 3; ++turn) {
        fullGap = std::min(fullGap, longestGapWhileTaking(fullText, 2));
        sparseGap = std::min(sparseGap, longestGapWhileTaking(sparse, 1));
        EXPECT_EQ(project().korra().interfaces.at(31)->modules.at(1023)->id, 1) << "missing fields take their default";
        if (!compareWithFull || sparseGap <= 2 * fullGap + 100)
            break;
    }
    EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Korra::MaxInterfaces));
    if (compareWithFull)
        EXPECT_LE(sparseGap, 2 * fullGap + 100) << "the sparse answer held the window " << sparseGap
                                                << " ms, the full one " << fullGap << " ms";
    // The tree fills in slices: neither answer holds the window long.
    EXPECT_LE(fullGap, WindowHoldLimitMs);
    EXPECT_LE(sparseGap, WindowHoldLimitMs);
}

// The read of a large setup, the page's reload (from the event loop, not
// inside the link handler) and every slice of its items each have a turn of
// the event loop of their own: a tick that comes due during one fires
// before the next.
TEST_F(KorraLinkTest, TicksDueWhileALargeSetupComesInFireBetweenItsSteps)
{
    openSample();
    connectToSimulator();
    choose(3);
    constexpr int Interfaces = 8;
    DB_Korra large;
    large.active = 1;
    for (int i = 0; i < Interfaces; ++i) {
        DB_Korra::INTERFACE gateway;
        gateway.type = 32;
        gateway.active = 1;
        for (int j = 0; j < static_cast<int>(DB_Korra::MaxModules); ++j) {
            DB_Korra::MODULE module;
            module.type = 104;
            module.active = 1;
            module.name = "Modul " + std::to_string(j);
            ASSERT_TRUE(gateway.modules.add(module));
        }
        ASSERT_TRUE(large.interfaces.add(gateway));
    }
    const std::string sent = large.serialize();

    TurnProbe probe;
    const auto watching = watchTurns(probe, Command::Setup_Korra, tree());
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Korra, QByteArray(sent.c_str(), int(sent.size()) + 1)), 1);
    ASSERT_TRUE(linktest::waitFor(
        [&] { return project().korra().interfaces.size() == Interfaces && !page()->itemsPending(); }, 300000));
    stopWatching(watching);
    ASSERT_EQ(tree()->topLevelItemCount(), Interfaces);
    EXPECT_GE(probe.steps(), 4u) << "the read and three slices at least";
    EXPECT_EQ(probe.firstStepWithoutTick(), -1) << "a step followed the one before in the same go";
    EXPECT_FALSE(page()->isModified()) << "a setup only shown is no change";
}

// A setup of every interface and module, taken in by the link handler,
// leaves its later interfaces to the event loop: a commit meanwhile keeps
// every module of the record, and a page that is not shown builds no items
// until it is.
TEST_F(KorraLinkTest, ALargeSetupFillsTheTreeInSlicesAndACommitMeanwhileKeepsItWhole)
{
    openSample();
    connectToSimulator();
    choose(3);
    DB_Korra full;
    full.active = 1;
    for (int i = 0; i < static_cast<int>(DB_Korra::MaxInterfaces); ++i) {
        DB_Korra::INTERFACE gateway;
        gateway.type = 32;
        gateway.active = 1;
        gateway.index = i;
        for (int j = 0; j < static_cast<int>(DB_Korra::MaxModules); ++j) {
            DB_Korra::MODULE module;
            module.type = 104;
            module.active = 1;
            module.position = j + 1;
            module.name = "Modul " + std::to_string(j);
            ASSERT_TRUE(gateway.modules.add(module));
        }
        ASSERT_TRUE(full.interfaces.add(gateway));
    }
    const std::string sent = full.serialize();

    deliver(Command::Setup_Korra, text(sent));
    ASSERT_TRUE(page()->itemsPending());
    EXPECT_FALSE(tree()->isEnabled()) << "no edit of a tree still filling";
    EXPECT_LT(tree()->topLevelItemCount(), static_cast<int>(DB_Korra::MaxInterfaces));
    page()->updateData(true);
    EXPECT_EQ(project().korra().serialize(), sent);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->itemsPending(); }, 300000));
    ASSERT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Korra::MaxInterfaces));
    EXPECT_EQ(tree()->topLevelItem(31)->child(1023)->text(Col::Name), "Modul 1023");
    EXPECT_TRUE(tree()->isEnabled()) << "the editors come back with the last interface";
    EXPECT_FALSE(page()->isModified()) << "a setup only shown is no change";

    // Hidden, the page takes the record and builds no item; shown, all of them.
    choose(0);
    full.interfaces.at(31)->modules.at(1023)->name = "Zuletzt";
    const std::string changed = full.serialize();
    deliver(Command::Setup_Korra, text(changed));
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    choose(3);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->itemsPending(); }, 300000));
    ASSERT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Korra::MaxInterfaces));
    EXPECT_EQ(tree()->topLevelItem(31)->child(1023)->text(Col::Name), "Zuletzt");
    choose(0);
    EXPECT_EQ(project().korra().serialize(), changed) << "no commit rewrote the setup";
}

TEST_F(KorraLinkTest, ASetupFromTheControllerReplacesTheTreeAndItsEdits)
{
    openSample();
    connectToSimulator();
    choose(3);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    editor<QSpinBox>("spinBox_Telegram_Sleeptime")->setValue(44); // lost

    DB_Korra controller;
    controller.active = 1;
    DB_Korra::INTERFACE gateway;
    gateway.type = 32;
    gateway.name = "Dach";
    DB_Korra::MODULE module;
    module.type = 104;
    module.name = "Lüfter";
    ASSERT_TRUE(gateway.modules.add(module));
    ASSERT_TRUE(controller.interfaces.add(gateway));
    simulator->project().korra() = controller;
    ASSERT_EQ(simulator->sendModuleSetup(), 1);

    ASSERT_TRUE(linktest::waitFor([&] { return tree()->topLevelItemCount() == 1; }));
    EXPECT_EQ(tree()->topLevelItem(0)->text(Col::Name), "Dach");
    ASSERT_EQ(tree()->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->child(0)->text(Col::Name), "Lüfter");
    EXPECT_EQ(project().korra().serialize(), controller.serialize());
    EXPECT_FALSE(page()->isModified());
    EXPECT_TRUE(studio->isModified()) << "the project took the controller's setup";

    // Shown again, the controller's setup stays; nothing goes back.
    simulator->clearReceived();
    choose(0);
    choose(3);
    linktest::spin(100);
    EXPECT_TRUE(moduleCommands().empty());
}

// Every report answers a request of this page: a failed detection (356) or
// a counter reset of the parameter dialog (358, 359).
TEST_F(KorraLinkTest, TheControllersAnswersAreShownAsInformation)
{
    openSample();
    choose(3);
    const std::string before = project().korra().serialize();
    struct Row {
        const char* name;
        bool detection;
        bool fails;
        const char* text;
    };
    const Row rows[] = {
        {"detection_failed", true, true, "IO Module konnten nicht geladen werden"},
        {"counters_cleared", false, false, "Zählerdaten erfolgreich gelöscht"},
        {"clearing_failed", false, true, "Fehler beim Löschen der Zählerdaten"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulatorConfig.busScanFails = row.detection && row.fails;
        simulatorConfig.counterClearFails = !row.detection && row.fails;
        connectToSimulator();
        page()->setModified(false);
        tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
        DialogScript script;
        if (row.detection)
            script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen"));
        else
            askCounterReset(script, 1);
        script.step(informs(QString::fromUtf8(row.text)));
        openContextMenu();
        ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
        linktest::spin(50);
        EXPECT_EQ(script.requests().size(), row.detection ? 2u : 4u) << "one box";
    }
    EXPECT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(project().korra().serialize(), before);
}

// A controller that floods the studio with answers nobody asked for opens
// no box; of the answers that were asked for, one box of a kind is shown at
// a time, and while it is, the link goes on reading.
TEST_F(KorraLinkTest, AnAnswerFloodLeavesOneBoxAndALinkThatReads)
{
    openSample();
    choose(3);
    connectToSimulator();
    page()->setModified(false);
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));

    DB_Korra changed = sampleRecord();
    changed.interfaces.at(0)->name = "Keller";
    bool linkRead = false;
    DialogScript script;
    askCounterReset(script, 2); // two resets: two answers, one box
    script.step([&](const Dialog_Seam::Request& request) {
        EXPECT_EQ(request.text, QStringLiteral("Zählerdaten erfolgreich gelöscht"));
        // The box stays open while the controller goes on sending.
        for (int i = 0; i < 1000; ++i) {
            for (int command : {Command::Bus_Scan_Failed, Command::Counter_Cleared, Command::Counter_Clear_Failed})
                EXPECT_EQ(simulator->sendFrameToAll(command, QByteArray()), 1);
        }
        simulator->project().korra() = changed;
        EXPECT_EQ(simulator->sendModuleSetup(), 1);
        linkRead = linktest::waitFor([&] { return tree()->topLevelItem(0)->text(Col::Name) == "Keller"; }, 60000);
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
    openContextMenu();
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }, 60000));
    EXPECT_TRUE(linkRead) << "the setup sent while the box was shown arrived";

    // The link still answers: a detection goes out and its answer comes back.
    simulator->clearReceived();
    tree()->setCurrentItem(tree()->topLevelItem(0));
    script.menuEntry(QStringLiteral("Vorhandene IO-Module erkennen")).cancel(); // then the found list
    openContextMenu();
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    linktest::spin(100);
    EXPECT_EQ(script.requests().size(), 7u) << "menu, dialog, two questions, one box, menu, list";
}

TEST_F(KorraLinkTest, AcceptedParametersAreSentAtOnce)
{
    openSample();
    connectToSimulator();
    choose(3);
    QTreeWidgetItem* module = tree()->topLevelItem(0)->child(1);
    tree()->setCurrentItem(module);

    QString fromDialog;
    DialogScript script;
    script.menuEntry(QStringLiteral("Parameter")).run([&](QDialog* dialog) {
        auto* parameters = qobject_cast<Service_Setup_Korra_Param*>(dialog);
        if (!parameters)
            return int(QDialog::Rejected);
        EXPECT_TRUE(changeFirstEditor(*parameters));
        fromDialog = parameters->parameterText();
        return int(QDialog::Accepted);
    });
    openContextMenu();
    ASSERT_TRUE(received(Command::Setup_Korra_Sent, 1));
    EXPECT_EQ(module->text(Col::Parameters), fromDialog);
    EXPECT_EQ(QString::fromStdString(simulator->project().korra().interfaces.at(0)->modules.at(1)->parameters),
              fromDialog);
    expectSetupSent();
}

// ---------------------------------------------------------------------------
// Variables

TEST_F(KorraLinkTest, GenerationAsksWhetherExistingVariablesGoFirst)
{
    openSample();
    choose(3);
    struct Row {
        const char* name;
        std::vector<DialogScript::Step> answers;
        bool generated;
        bool deletedFirst;
    };
    const std::vector<Row> rows = {
        {"cancel_changes_nothing", {pressGenerationButton("Abbrechen")}, false, false},
        {"no_keeps_what_is_there", {pressGenerationButton("Nein")}, true, false},
        {"yes_then_no_keeps_what_is_there",
         {pressGenerationButton("Ja"), DialogScript::expectBox(Kind::Question, "Vorhandene Variablen wirklich löschen?", QMessageBox::No)},
         true,
         false},
        {"yes_then_yes_deletes_first",
         {pressGenerationButton("Ja"), DialogScript::expectBox(Kind::Question, "Vorhandene Variablen wirklich löschen?", QMessageBox::Yes)},
         true,
         true},
    };
    DB_Address_Database& variables = project().addressDatabase();
    Address_Main_Window* window = studio->variableWindow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A variable of the first module's group that generation does not make.
        variables.removeMainGroup(2000);
        variables.addMainGroup(DB_Address_Main_Group(2000, "von Hand"));
        variables.addMiddleGroup(DB_Address_Middle_Group(2000, 1, "von Hand"));
        variables.addSubGroup(DB_Address_Sub_Group(2000, 1, 250, "von Hand", DataType_Switch, 1));
        window->fillTree(false);
        window->setModified(false);
        page()->setModified(false);

        DialogScript script;
        for (const DialogScript::Step& answer : row.answers)
            script.step(answer);
        if (row.generated)
            script.step(informs(QStringLiteral("Variablen erfolgreich erzeugt")));
        QTest::mouseClick(editor<QPushButton>("GenerateVar"), Qt::LeftButton);

        EXPECT_EQ(variables.findSubGroup(2000, 1, 250) != nullptr, !row.deletedFirst);
        EXPECT_EQ(variables.findMiddleGroup(2001, 0) != nullptr, row.generated) << "the second interface's group";
        EXPECT_EQ(variables.findMiddleGroup(2002, 1) != nullptr, row.generated) << "the gateway's meter";
        EXPECT_EQ(window->getItem(2000, 1, 250) != nullptr, !row.deletedFirst) << "the window was rebuilt";
        EXPECT_EQ(window->findMiddleGroupItem(2002, 1) != nullptr, row.generated) << "the window was rebuilt";
        EXPECT_EQ(window->isModified(), row.generated);
        EXPECT_EQ(page()->isModified(), row.generated);
    }
}

TEST_F(KorraLinkTest, TheContextMenuGeneratesOneEntryOnly)
{
    openSample();
    choose(3);
    DB_Address_Database& variables = project().addressDatabase();
    variables.removeMainGroup(2000);
    variables.removeMainGroup(2001);
    variables.removeMainGroup(2002);

    // A module: only its own group.
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(2));
    DialogScript script;
    script.menuEntry(QStringLiteral("Variablen erzeugen"))
        .step(pressGenerationButton("Nein"))
        .step(informs(QStringLiteral("Variablen erfolgreich erzeugt")));
    openContextMenu();
    EXPECT_NE(variables.findMiddleGroup(2000, 3), nullptr);
    EXPECT_EQ(variables.findMiddleGroup(2000, 1), nullptr);
    EXPECT_EQ(variables.findMainGroup(2002), nullptr);

    // An interface: its own, then each of its modules.
    tree()->setCurrentItem(tree()->topLevelItem(2));
    script.menuEntry(QStringLiteral("Variablen erzeugen"))
        .step(pressGenerationButton("Nein"))
        .step(informs(QStringLiteral("Variablen erfolgreich erzeugt")));
    openContextMenu();
    EXPECT_NE(variables.findMiddleGroup(2002, 1), nullptr);
    EXPECT_EQ(variables.findMiddleGroup(2000, 1), nullptr);
    EXPECT_NE(studio->variableWindow()->findMiddleGroupItem(2002, 1), nullptr);
}

TEST_F(KorraLinkTest, AnEmptyTreeStillReportsSuccess)
{
    writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) { file.korra().active = 1; });
    openInStudio();
    choose(3);
    ASSERT_EQ(tree()->topLevelItemCount(), 0);
    DialogScript script;
    script.step(pressGenerationButton("Nein")).step(informs(QStringLiteral("Variablen erfolgreich erzeugt")));
    QTest::mouseClick(editor<QPushButton>("GenerateVar"), Qt::LeftButton);
    EXPECT_TRUE(studio->variableWindow()->isModified());
}

// ---------------------------------------------------------------------------
// The setup in the project file

TEST_F(KorraLinkTest, APageCreatedWhileTheAreaIsHiddenLeavesTheSetupAlone)
{
    openSample();
    const std::string stored = project().korra().serialize();
    studio->setModified(false);

    ASSERT_FALSE(setup().isVisible());
    setup().showSetupPage(3);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(tree()->topLevelItemCount(), 0) << "never shown";
    setup().updateAll(true);
    setup().setOperatingMode(false);
    EXPECT_EQ(project().korra().serialize(), stored);
    EXPECT_FALSE(studio->isModified());

    choose(3);
    EXPECT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_FALSE(studio->isModified());
}

TEST_F(KorraLinkTest, AnEditedSetupComesBackFromTheProjectFileAsItWasLeft)
{
    const QString file = path(QStringLiteral("Anlage.zpro"));
    openSample();
    choose(3);
    tree()->setCurrentItem(tree()->topLevelItem(1)->child(0));
    DialogScript script;
    script.menuEntry(QStringLiteral("KMF56"));
    QTest::mouseClick(editor<QAbstractButton>("AddPort"), Qt::LeftButton);
    editor<QSpinBox>("FieldbusID")->setValue(42);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    editor<QSpinBox>("BusmasterZyclCount")->setValue(12);
    choose(0); // saves into the project

    std::vector<QStringList> before;
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        before.push_back(texts(*it));
    ASSERT_EQ(before.size(), 9u);
    studio->onFileSaveTriggered();
    studio->onFileCloseTriggered();
    ASSERT_FALSE(project().isOpen());
    studio->onFileOpenTriggered(file);
    ASSERT_TRUE(project().isOpen());

    choose(3);
    std::vector<QStringList> after;
    for (QTreeWidgetItemIterator it(tree()); *it; ++it)
        after.push_back(texts(*it));
    EXPECT_EQ(after, before);
    EXPECT_EQ(tree()->topLevelItem(1)->child(1)->text(Col::BusId), "42");
}

// The boxes of the controller's answers open only after the link handler
// has returned: while one is shown, the link goes on reading. An answer
// nobody asked for opens none.
TEST_F(KorraLinkTest, AnswerBoxesWaitForTheLinkHandlerToReturn)
{
    openSample();
    choose(3);
    for (int command : {Command::Bus_Scan_Failed, Command::Counter_Cleared, Command::Counter_Clear_Failed}) {
        SCOPED_TRACE(command);
        DialogScript none;
        Network_Message header;
        header.init(command, 0);
        page()->onNetworkRead(&header, nullptr);
        linktest::spin(20);
        EXPECT_TRUE(none.requests().empty()) << "unasked: no box";
    }

    connectToSimulator();
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    DialogScript script;
    script.menuEntry(QStringLiteral("Parameter")).run([&](QDialog* dialog) {
        auto* parameters = qobject_cast<Service_Setup_Korra_Param*>(dialog);
        EXPECT_NE(parameters, nullptr);
        if (!parameters)
            return int(QDialog::Rejected);
        parameters->onKME51_deleteCounter();
        Network_Message header;
        header.init(Command::Counter_Clear_Failed, 0);
        page()->onNetworkRead(&header, nullptr);
        EXPECT_EQ(script.remaining(), 1) << "no box inside the handler";
        return int(QDialog::Rejected);
    });
    script.button(QMessageBox::Yes).step(informs(QStringLiteral("Fehler beim Löschen der Zählerdaten")));
    openContextMenu();
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    linktest::spin(100);
    EXPECT_EQ(script.requests().size(), 4u) << "the controller's own answer came after the one handled: unasked";
}
