// The bus scan in the studio against the controller simulator on loopback:
// the request, the list of what the controller found, the take-over of the
// checked modules under the interface that was scanned, and the replies that
// must open nothing.

#include "DB_Korra.h"
#include "KorraPageHarness.h"
#include "KorraTree.h"
#include "Korra_Module_Type.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Korra_BusRead.h"
#include "SetupAreaHarness.h"
#include "Simulator_Config.h"
#include "Simulator_Runtime.h"
#include "Simulator_Script.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Col = KorraTreeColumn;
using Command = Network_Command;
using Kind = Dialog_Seam::Kind;

const QString Detect = QStringLiteral("Vorhandene IO-Module erkennen");

class BusScanTest : public SetupAreaHarness
{
protected:
    // The sample setup in the studio, logged in to the simulator, the module
    // system page shown.
    void openSampleConnected()
    {
        writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) { file.korra() = sampleRecord(); });
        openInStudio();
        connectToSimulator();
        choose(3);
        ASSERT_NE(page(), nullptr);
    }
    Service_Setup_Korra* page() const { return qobject_cast<Service_Setup_Korra*>(setup().pageWidget(3)); }
    QTreeWidget* tree() const { return page()->treeWidget(); }

    // "Vorhandene IO-Module erkennen" from the context menu of `entry`.
    void detect(QTreeWidgetItem* entry, DialogScript& script)
    {
        tree()->setCurrentItem(entry);
        script.menuEntry(Detect);
        emit tree()->customContextMenuRequested(QPoint(5, 5));
    }
    // The type ids of the modules under the interface at `index`.
    std::vector<int> moduleTypes(int index) const
    {
        std::vector<int> types;
        QTreeWidgetItem* interfaceItem = tree()->topLevelItem(index);
        for (int i = 0; interfaceItem && i < interfaceItem->childCount(); ++i)
            types.push_back(interfaceItem->child(i)->text(Col::Type).toInt());
        return types;
    }
    bool finished(const DialogScript& script) const
    {
        return linktest::waitFor([&] { return script.remaining() == 0; });
    }
    // The codes of the list that a detection on the interface at `index`
    // opens, closed with "Abbrechen"; `ahead` runs right after the request,
    // before any reply can arrive. Empty when no list or more than one opened.
    QStringList listShownFor(int index, const std::function<void()>& ahead = {});
};

// The list answered: the entries at `untick` lose their tick, then
// "Übernehmen" (or "Abbrechen") is pressed. Records what the list showed and
// whether the link reader was still running when it opened.
struct ListAnswer {
    std::vector<int> untick;
    bool accept = true;
    QStringList codes;            //!< column 0 of every entry, as shown
    bool openedWhileReading = true;
    int opened = 0;

    DialogScript::Step step()
    {
        return [this](const Dialog_Seam::Request& request) {
            ++opened;
            Dialog_Seam::Answer answer;
            EXPECT_EQ(static_cast<int>(request.kind), static_cast<int>(Kind::RunDialog));
            auto* list = qobject_cast<Service_Setup_Korra_BusRead*>(request.dialog);
            EXPECT_NE(list, nullptr);
            if (!list)
                return answer;
            openedWhileReading = networkClient() && networkClient()->isReading();
            EXPECT_EQ(list->windowTitle(), "Erkannte Module");
            QTreeWidget* entries = list->treeWidget();
            for (int i = 0; i < entries->topLevelItemCount(); ++i)
                codes << entries->topLevelItem(i)->text(0);
            for (int row : untick)
                entries->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
            list->findChild<QPushButton*>(accept ? QStringLiteral("Ok") : QStringLiteral("pushButton_Cancel"))->click();
            answer.dialogResult = list->result();
            return answer;
        };
    }
};

QStringList BusScanTest::listShownFor(int index, const std::function<void()>& ahead)
{
    DialogScript script;
    ListAnswer list;
    list.accept = false;
    detect(tree()->topLevelItem(index), script);
    if (ahead)
        ahead();
    script.step(list.step());
    if (!finished(script))
        return {};
    linktest::spin(200); // a second list would open meanwhile
    return list.opened == 1 ? list.codes : QStringList();
}

// "Module vorher löschen?" under the common title, No by default, answered.
DialogScript::Step deleteFirst(QMessageBox::StandardButton answer)
{
    return [answer](const Dialog_Seam::Request& request) {
        EXPECT_EQ(static_cast<int>(request.kind), static_cast<int>(Kind::Question));
        EXPECT_EQ(request.text, "Module vorher löschen?");
        EXPECT_EQ(request.title, Main_Window_Base::programTitle());
        EXPECT_EQ(request.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(request.defaultButton, QMessageBox::No);
        Dialog_Seam::Answer a;
        a.button = answer;
        return a;
    };
}

} // namespace

TEST_F(BusScanTest, TheFoundModulesGoUnderTheScannedInterfaceAndOutWithTheNextSave)
{
    openSampleConnected();
    DialogScript script;
    ListAnswer list;
    detect(tree()->topLevelItem(0)->child(1), script); // a module: its interface is scanned
    script.step(list.step()).step(deleteFirst(QMessageBox::No));
    ASSERT_TRUE(finished(script));

    const Simulator_Frame* request = nullptr;
    for (const Simulator_Frame& frame : simulator->received()) {
        if (frame.command() == Command::Bus_Scan)
            request = &frame;
    }
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->payload, QByteArray("0", 2)) << "the index and its NUL";
    EXPECT_FALSE(list.openedWhileReading) << "the list opened inside the link handler";
    EXPECT_EQ(list.codes, (QStringList{"KMD51", "KMD52", "KMI51/KMI53/KMI52"})) << "the simulator's demo bus";

    // After the three there were: the two modules, not the controller unit.
    EXPECT_EQ(moduleTypes(0), (std::vector<int>{2, 3, 24, korra_type::KMD51, korra_type::KMD52}));
    QTreeWidgetItem* added = tree()->topLevelItem(0)->child(4);
    EXPECT_EQ(added->text(Col::Number), "5");
    EXPECT_EQ(added->text(Col::ModuleCode), "KMD52");
    EXPECT_EQ(tree()->currentItem(), added);
    EXPECT_TRUE(page()->isModified());

    simulator->clearReceived();
    page()->updateData(true);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Korra_Sent) == 1; }));
    EXPECT_EQ(simulator->countReceived(Command::Setup_Korra), 1);
    const DB_Korra::INTERFACE* scanned = simulator->project().korra().interfaces.at(0);
    ASSERT_NE(scanned, nullptr);
    ASSERT_EQ(scanned->modules.size(), 5u);
    EXPECT_EQ(scanned->modules.at(3)->type, korra_type::KMD51);
    EXPECT_EQ(scanned->modules.at(4)->type, korra_type::KMD52);
    EXPECT_EQ(scanned->modules.at(4)->position, 5);
}

TEST_F(BusScanTest, WhatIsTakenOverFollowsTheTicksAndTheDeleteQuestion)
{
    openSampleConnected();
    struct Row {
        const char* name;
        const char* reply;
        std::vector<int> untick;
        bool emptyFirst;                  //!< the interface has no modules before the scan
        QMessageBox::StandardButton answer; //!< to "Module vorher löschen?"; NoButton: not asked
        std::vector<int> types;           //!< the interface's modules afterwards
    };
    const Row rows[] = {
        {"no_appends_after_the_existing", "190:1;", {}, false, QMessageBox::No, {2, 3, 24, 28}},
        {"yes_leaves_only_the_taken_over", "190:1;", {}, false, QMessageBox::Yes, {28}},
        {"an_unticked_entry_stays_out", "10:1;170:1;", {0}, false, QMessageBox::Yes, {6}},
        {"two_of_one_type_add_two", "10:1.0;11:1.1;", {}, false, QMessageBox::Yes, {2, 2}},
        {"interfaces_answer_but_add_nothing", "2600:2.1;2610:1;2640:1;02600:2;", {}, false, QMessageBox::Yes, {}},
        {"unknown_hardware_is_never_added", "9999:1;10:1;", {}, false, QMessageBox::Yes, {2}},
        {"nothing_ticked_with_yes_empties", "10:1;", {0}, false, QMessageBox::Yes, {}},
        {"no_modules_no_question", "110:1;125:1;135:1;", {}, true, QMessageBox::NoButton, {50, 52, 51}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        project().korra() = sampleRecord();
        page()->updateData(false);
        if (row.emptyFirst)
            qDeleteAll(tree()->topLevelItem(0)->takeChildren());
        simulator->runtime().busScanReplies[0] = row.reply;

        DialogScript script;
        ListAnswer list;
        list.untick = row.untick;
        detect(tree()->topLevelItem(0), script);
        script.step(list.step());
        if (row.answer != QMessageBox::NoButton)
            script.step(deleteFirst(row.answer));
        ASSERT_TRUE(finished(script));
        linktest::spin(20);
        EXPECT_EQ(moduleTypes(0), row.types);
        EXPECT_EQ(moduleTypes(1), (std::vector<int>{104})) << "the other interfaces stay as they were";
        EXPECT_EQ(moduleTypes(2), (std::vector<int>{28}));
    }
}

TEST_F(BusScanTest, CancelLeavesTheTreeAsItWas)
{
    openSampleConnected();
    const std::string before = project().korra().serialize();
    DialogScript script;
    ListAnswer list;
    list.accept = false;
    detect(tree()->topLevelItem(0), script);
    script.step(list.step());
    ASSERT_TRUE(finished(script));
    linktest::spin(20);
    EXPECT_EQ(moduleTypes(0), (std::vector<int>{2, 3, 24}));
    page()->updateData(true);
    EXPECT_EQ(project().korra().serialize(), before);
}

TEST_F(BusScanTest, AnEmptyBusIsReportedWithoutAList)
{
    simulatorConfig.busScanReply = "0:0;";
    openSampleConnected();
    DialogScript script;
    detect(tree()->topLevelItem(2), script);
    script.step(DialogScript::expectBox(Kind::Information, QStringLiteral("Keine IO Module erkannt")));
    ASSERT_TRUE(finished(script));
    EXPECT_EQ(script.requests().back().title, Main_Window_Base::programTitle());
    linktest::spin(50);
    EXPECT_EQ(moduleTypes(2), (std::vector<int>{28}));
}

TEST_F(BusScanTest, ModulesGoToTheRequestedInterfaceThoughTheSelectionMoved)
{
    openSampleConnected();
    DialogScript script;
    ListAnswer list;
    detect(tree()->topLevelItem(2), script);
    // The controller is still scanning: the user looks at another interface.
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    script.step(list.step()).step(deleteFirst(QMessageBox::No));
    ASSERT_TRUE(finished(script));
    EXPECT_EQ(moduleTypes(2), (std::vector<int>{28, korra_type::KMD51, korra_type::KMD52}));
    EXPECT_EQ(moduleTypes(0), (std::vector<int>{2, 3, 24}));
}

TEST_F(BusScanTest, ModulesOfADeletedInterfaceGoToTheCurrentOne)
{
    openSampleConnected();
    DialogScript script;
    ListAnswer list;
    detect(tree()->topLevelItem(0), script);
    delete tree()->topLevelItem(0);
    tree()->setCurrentItem(tree()->topLevelItem(1)->child(0)); // the gateway's meter
    script.step(list.step()).step(deleteFirst(QMessageBox::No));
    ASSERT_TRUE(finished(script));
    EXPECT_EQ(moduleTypes(1), (std::vector<int>{28, korra_type::KMD51, korra_type::KMD52}));
    EXPECT_EQ(moduleTypes(0), (std::vector<int>{104}));
}

TEST_F(BusScanTest, RepliesNobodyAskedForOpenNothing)
{
    openSampleConnected();
    {
        DialogScript script; // any dialog fails the test
        EXPECT_EQ(simulator->sendBusScanReply("10:1.3;"), 1);
        Simulator_Script lines(*simulator);
        EXPECT_EQ(lines.execute(QStringLiteral("bus-scan 0:0;")), "ok: an 1 Verbindung(en) gesendet");
        linktest::spin(200);
    }

    // One request is answered once: a second reply after it opens nothing.
    EXPECT_EQ(listShownFor(0, [&] { EXPECT_EQ(simulator->sendBusScanReply("110:1;"), 1); }), QStringList{"LedPanel"});
    EXPECT_EQ(moduleTypes(0), (std::vector<int>{2, 3, 24}));
}

TEST_F(BusScanTest, AReplyWithoutItsZeroIsReadWithinItsLength)
{
    openSampleConnected();
    // Ahead of the simulator's own answer, which then finds nothing pending.
    const QStringList codes = listShownFor(0, [&] {
        EXPECT_EQ(simulator->sendFrameToAll(Command::Bus_Scan, QByteArray("25:1.0;")), 1);
    });
    EXPECT_EQ(codes, QStringList{"KMD55"});
}

TEST_F(BusScanTest, ADataLengthBeyondTheFrameIsReadWithinTheFrame)
{
    openSampleConnected();
    const QStringList codes = listShownFor(0, [&] {
        // A frame of 16 bytes, none of them zero, announcing 1000: nothing
        // beyond its 16 bytes may be read.
        const char bytes[] = "10:1.0;25:1.0;3x";
        std::vector<unsigned char> payload(16);
        std::memcpy(payload.data(), bytes, payload.size());
        Network_Message header;
        header.init(Command::Bus_Scan, 0);
        header.setPaddedLength(16);
        header.setDataLength(1000);
        page()->onNetworkRead(&header, payload.data());
    }); // the payload is gone: the page holds its own copy
    EXPECT_EQ(codes, (QStringList{"KMD51", "KMD55"}));
}

TEST_F(BusScanTest, AFullInterfaceStopsTheTakeOverWithOneBox)
{
    DB_Korra full = sampleRecord();
    DB_Korra::MODULE module;
    module.type = korra_type::KMD51;
    module.active = 1;
    while (full.interfaces.at(0)->modules.size() < DB_Korra::MaxModules - 1)
        ASSERT_TRUE(full.interfaces.at(0)->modules.add(module));
    writeProject(QStringLiteral("Anlage.zpro"), [&](DB_Project_File& file) { file.korra() = full; });
    openInStudio();
    connectToSimulator();
    choose(3);
    simulator->runtime().busScanReplies[0] = "170:1;170:1;170:1;";

    DialogScript script;
    ListAnswer list;
    detect(tree()->topLevelItem(0), script);
    script.step(list.step())
        .step(deleteFirst(QMessageBox::No))
        .step(DialogScript::expectBox(Kind::Information, QStringLiteral("Höchstens 1024 Module je Schnittstelle möglich.")));
    ASSERT_TRUE(finished(script));
    linktest::spin(50);
    ASSERT_EQ(tree()->topLevelItem(0)->childCount(), 1024);
    EXPECT_EQ(moduleTypes(0).back(), korra_type::KMD52);
}

TEST_F(BusScanTest, TheSimulatorAnswersEachInterfaceAsToldAndTakesTheReplyFromItsCommandLine)
{
    Simulator_Config config;
    QString error;
    bool help = false;
    ASSERT_TRUE(config.parseArguments({"studio-simulator"}, error, help));
    EXPECT_EQ(config.busScanReply, "10:1.3;170:1.0;2600:2.1;");
    ASSERT_TRUE(config.parseArguments({"studio-simulator", "--bus-scan", "190:1.2;"}, error, help));
    EXPECT_EQ(config.busScanReply, "190:1.2;");

    simulatorConfig.busScanReply = "190:1.2;";
    openSampleConnected();
    Simulator_Script lines(*simulator);
    EXPECT_EQ(lines.execute(QStringLiteral("bus-scan-reply 1 110:3;")).left(3), "ok:");
    EXPECT_TRUE(lines.execute(QStringLiteral("bus-scan-reply x 110:3;")).startsWith("Fehler"));
    EXPECT_EQ(listShownFor(1), QStringList{"LedPanel"});
    EXPECT_EQ(listShownFor(2), QStringList{"KME51"});
}
