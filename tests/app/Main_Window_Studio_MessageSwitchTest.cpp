// The studio's message switch, one message at a time as the link client
// hands them over, and the malformed payloads of the simulator's test mode.

#include "StudioWindowHarness.h"
#include "DiagnosticsProbe.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "BlockWidgetClasses.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Item_MainGroup.h"
#include "Item_SubGroup.h"
#include "DB_Control_Information.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Korra.h"
#include "DB_SMTP_Mail.h"
#include "DB_Setup_KNX.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "LinkFrameWriter.h"
#include "PageDispatchProbe.h"
#include "Simulator_Script.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "RecordingPageHost.h"
#include "TestWidget.h"
#include "Widget_Page.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <utility>

using Command = Network_Command;
using linktest::spin;
using linktest::waitFor;

using StudioMessageSwitchTest = QuietStudioHarness;

namespace {

// Takes int values because 200 or 255 would be a narrowing error in a list of signed char; the
// cast keeps the low eight bits, so 255 becomes the byte FF.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

// A file message: the name in a 255-byte field, then the file.
QByteArray fileMessage(const QByteArray& nameField, const QByteArray& data)
{
    // A longer name is cut at 255 bytes and a shorter one filled with zeros, so the file data
    // starts at offset 255 in both cases. The name "p" is followed by 254 zeros; a name of 255
    // bytes or more has no closing zero.
    QByteArray field = nameField.left(255);
    field.append(QByteArray(255 - field.size(), '\0'));
    return field + data;
}

// Only the version differs between callers. Project name and serial number are fixed, so a test
// can check "4711" to see that the record was stored as a whole.
std::string controllerInformation(const std::string& runtimeVersion)
{
    DB_Control_Information information;
    information.projectName = "Anlage Nord";
    information.runtimeVersion = runtimeVersion;
    information.serialNumber = "4711";
    return information.serialize();
}

} // namespace

// Delivers one message per row and compares the three parts of the status display: whether it is
// shown, the bar's value and the text. Messages with a malformed payload have to leave all three
// as they were.
TEST_F(StudioMessageSwitchTest, StatusProgressFollowsTheMessagesThatReportIt)
{
    struct Row {
        const char* name;
        bool shownBefore; // the status progress is shown at 33 with the text "vorher"
        int command;
        QByteArray payload;
        bool shownAfter;
        int valueAfter;
        const char* textAfter;
    };
    const auto t = [](const char* s) { return StudioHarness::text(s); };
    // For message 54 the byte 0 gives 45 and the byte 10 gives 47, with later bytes ignored. For
    // 28 only the second number shows in the text, divided by 1000: 20500 becomes 20.5 kB. Where a
    // value falls outside the bar's range, QProgressBar ignores it, so 33 stays while the text
    // still changes.
    const std::vector<Row> rows = {
        {"53 at 255 while shown", true, Command::Progress_Variables, bytes({255}), true, 56, "Variablen verarbeiten..."},
        {"53 while hidden changes nothing", false, Command::Progress_Variables, bytes({255}), false, 33, "vorher"},
        {"54 at 0", true, Command::Progress_Program, bytes({0}), true, 45, "Verarbeitungsprogramm..."},
        {"54 reads only its first byte", true, Command::Progress_Program, bytes({10, 200, 200}), true, 47,
         "Verarbeitungsprogramm..."},
        {"55 at 100", true, Command::Progress_Widgets, bytes({100}), true, 85, "Widgets verarbeiten..."},
        {"55 at 255 is beyond the bar and leaves it", true, Command::Progress_Widgets, bytes({255}), true, 33,
         "Widgets verarbeiten..."},
        {"69 at 250", true, Command::Progress_Database, bytes({250}), true, 50, "Datenbankoptimierung..."},
        {"53 without its byte", true, Command::Progress_Variables, QByteArray(), true, 33, "vorher"},
        {"28 with 5000;20000", false, Command::File_Progress, t("5000;20000"), true, 60, "Empfange Daten: 20 kB"},
        {"28 with 5000;20500", false, Command::File_Progress, t("5000;20500"), true, 60, "Empfange Daten: 20.5 kB"},
        {"28 with an empty second part", false, Command::File_Progress, t("5000;"), true, 60, "Empfange Daten: 0 kB"},
        {"28 with one number", false, Command::File_Progress, t("20000"), false, 33, "vorher"},
        {"28 with three parts", false, Command::File_Progress, t("1;2;3"), false, 33, "vorher"},
        {"28 without payload", false, Command::File_Progress, QByteArray(), false, 33, "vorher"},
        {"34 announces the synchronisation", false, Command::Sync_Count, int32(200), true, 15, "Datenabgleich..."},
        {"34 with two of its four bytes", false, Command::Sync_Count, bytes({200, 0}), false, 33, "vorher"},
        {"11 after the login", false, Command::Login_Accepted, QByteArray(), true, 18,
         "Verbindung hergestellt, lade Daten..."},
        {"20 hides it", true, Command::Progress_Hide, QByteArray(), false, 33, "vorher"},
        {"35 hides it", true, Command::Sync_Done, QByteArray(), false, 33, "vorher"},
        {"26 hides it", true, Command::File_Data, QByteArray(), false, 33, "vorher"},
    };
    DialogScript script;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Also called for the hidden rows, which are hidden right after it. Value 33 and the text
        // "vorher" are thus known at the start of each row, and a change made behind a hidden bar
        // is noticed as well.
        ui().showProgress(QStringLiteral("vorher"), 33);
        if (!row.shownBefore)
            ui().hideProgress();
        deliver(row.command, row.payload);
        EXPECT_EQ(ui().isProgressShown(), row.shownAfter);
        EXPECT_EQ(ui().progressBar->value(), row.valueAfter);
        // Converted to std::string on both sides so that a failed comparison prints readable text.
        EXPECT_EQ(ui().statusLabel->text().toStdString(), std::string(row.textAfter));
        deliver(Command::Sync_Done); // no synchronisation pending for the next row
    }
}

// Checks the two sides of a telegram separately: it always reaches the variable window, but it
// moves the bar only between the announcement of a count and its end or its last telegram.
TEST_F(StudioMessageSwitchTest, TelegramsMoveTheBarOnlyWithinTheAnnouncedCount)
{
    DialogScript script;
    // Each telegram writes the next number to a variable the variable window
    // shows, so its row tells how many reached the window.
    DB_Address_Sub_Group counter(1, 1, 1, "Zähler", DataType_Counter16, 1);
    project().addressDatabase().addSubGroup(counter);
    studio->variableWindow()->fillTree(false);
    // Raises the value before each telegram, so the row in the variable window shows how many have
    // been sent so far. Each telegram must therefore go out in the order in which it was made.
    const auto telegram = [&counter] {
        counter.setValue(counter.value() + 1);
        DB_Address_Network_Telegram t;
        t.fromVariable(counter, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
        return t;
    };
    // Telegrams outside a synchronisation are passed on but not counted.
    ui().setProgressValue(7);
    // The first telegram, before any count was announced. The 7 is a marker that no count would
    // leave in place by chance at this point.
    studio->onNetworkTelegram(telegram());
    EXPECT_EQ(ui().progressBar->value(), 7);

    deliver(Command::Sync_Count, int32(200));
    // Pairs of telegrams sent and the bar's value, rounded down: 1 * 100 / 200 is 0, 199 gives 99,
    // 200 gives 100. The 201st lies beyond the announced count and leaves the bar at 100.
    const std::pair<int, int> expected[] = {{1, 0}, {2, 1}, {50, 25}, {199, 99}, {200, 100}, {201, 100}};
    int sent = 0;
    for (const auto& [count, value] : expected) {
        // Continues from the previous pair instead of starting again, so from 2 to 50 it sends 48
        // more.
        while (sent < count) {
            studio->onNetworkTelegram(telegram());
            ++sent;
        }
        EXPECT_EQ(ui().progressBar->value(), value) << "after telegram " << count;
    }
    // One telegram before the announcement and 201 after it make 202, so the surplus one was
    // passed on to the window although the bar ignored it.
    EXPECT_EQ(studio->variableWindow()->findItem(1, 1, 1)->text(1), "202");
    deliver(Command::Sync_Done);
    EXPECT_FALSE(ui().isProgressShown());

    // The end of a synchronisation ends its count, however far it got.
    deliver(Command::Sync_Count, int32(200));
    // One telegram of 200, then the end. If the count stayed open, the telegram after it would
    // move the marker 7.
    studio->onNetworkTelegram(telegram());
    deliver(Command::Sync_Done);
    ui().setProgressValue(7);
    studio->onNetworkTelegram(telegram());
    EXPECT_EQ(ui().progressBar->value(), 7);
    // The next one counts from its own start.
    deliver(Command::Sync_Count, int32(4));
    studio->onNetworkTelegram(telegram());
    // One of four gives 25. Telegrams left over from the synchronisation that was broken off would
    // make the value higher.
    EXPECT_EQ(ui().progressBar->value(), 25);
}

// One message per row, each with the box it must show. Text sent by the controller has to appear
// as plain text, so markup in it is shown character by character.
TEST_F(StudioMessageSwitchTest, BoxesOfTheMessageSwitch)
{
    struct Row {
        const char* name;
        int command;
        QByteArray payload;
        DialogScript::Step box;
    };
    using K = Dialog_Seam::Kind;
    // The program's title is part of two version messages and is put in with arg(), so the rows do
    // not repeat it.
    const QString title = Main_Window_Base::programTitle();
    const std::vector<Row> rows = {
        {"4 software update", Command::Update_Started, QByteArray(),
         DialogScript::expectBox(K::Information, QStringLiteral("Update wird gestartet, Verbindung wird während des Updates "
                                            "unterbrochen. Das Update kann einige Minuten dauern, erst dann ist "
                                            "wieder eine Verbindung zur Steuerung möglich."))},
        {"27 file unavailable", Command::File_Unavailable, QByteArray(),
         DialogScript::expectBox(K::Critical, QStringLiteral("Fehler beim Laden der Datei von der Steuerung"))},
        {"325 before the login", Command::Relay_Controller_Absent, QByteArray(),
         DialogScript::expectBox(K::Information, QStringLiteral("Steuerung nicht mit VPN Server verbunden."))},
        {"1002", Command::Relay_Unknown_Id, QByteArray(), DialogScript::expectBox(K::Information, QStringLiteral("VPN ID nicht vorhanden"))},
        {"1006", Command::Relay_Not_Linked, QByteArray(),
         DialogScript::expectBox(K::Information, QStringLiteral("VPN ID nicht mit E-Mail verknüpft oder falsche Zugangsdaten"))},
        {"1007 without connections", Command::Relay_Controller_Reached, QByteArray(),
         DialogScript::expectBox(K::Information, QStringLiteral("Keine Verbindungen konfiguriert"))},
        {"1026", Command::Persistent_Stored, QByteArray(),
         DialogScript::expectBox(K::Information, QStringLiteral("Datei erfolgreich auf Steuerung gespeichert."))},
        {"1027", Command::Persistent_Not_Stored, QByteArray(),
         DialogScript::expectBox(K::Critical, QStringLiteral("Fehler beim Laden der Datei zur Steuerung"))},
        {"66 with its reason", Command::Command_Failed, text("Speicher voll"),
         DialogScript::expectPlainBox(QStringLiteral("Befehl nicht ausgeführt: Speicher voll"))},
        {"66 without payload", Command::Command_Failed, QByteArray(),
         DialogScript::expectPlainBox(QStringLiteral("Befehl nicht ausgeführt: "))},
        {"66 reason with markup stays text", Command::Command_Failed, text("<b>fett</b> &amp;"),
         DialogScript::expectPlainBox(QStringLiteral("Befehl nicht ausgeführt: <b>fett</b> &amp;"))},
        {"66 reason without its zero ends at the data length", Command::Command_Failed, QByteArray("Grund"),
         DialogScript::expectPlainBox(QStringLiteral("Befehl nicht ausgeführt: Grund"))},
        {"29 from a controller of a higher major version", Command::Control_Information,
         text(controllerInformation("2.001")),
         DialogScript::expectPlainBox(QStringLiteral("Steuerung hat eine höhere Version als %1!\n\n%1: 1.278\nSteuerung: 2.001 \n")
                      .arg(title))},
        {"29 with markup in the version", Command::Control_Information, text(controllerInformation("3 <i>neu</i>")),
         DialogScript::expectPlainBox(QStringLiteral("Steuerung hat eine höhere Version als %1!\n\n%1: 1.278\nSteuerung: 3 <i>neu</i> \n")
                      .arg(title))},
    };
    // The row for 1007 expects the box for an empty connection list, so the list has to be cleared
    // before the loop.
    project().connections().clearItems();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        script.step(row.box);
        deliver(row.command, row.payload);
        // Read directly after deliver(), without waiting: the box is shown and answered inside the
        // message switch.
        EXPECT_EQ(script.remaining(), 0u);
    }
}

// Versions that must be stored without a box. "1.999" has a higher minor number but the same major
// one, "0.5" is lower, and "" and "x2" do not start with a number.
TEST_F(StudioMessageSwitchTest, ControllerInformationIsStoredAndOnlyAHigherMajorVersionIsReported)
{
    const char* const quiet[] = {"1.999", "1", "0.5", "", "x2"};
    DialogScript script; // none of them shows a box
    // Hidden first, so that the visible action after the loop shows the effect of the received
    // records.
    ui().actionControlSWUpdate->setVisible(false);
    for (const char* version : quiet) {
        SCOPED_TRACE(version);
        deliver(Command::Control_Information, text(controllerInformation(version)));
        // The version is stored as it came, also when it is empty or cannot be read as a number.
        EXPECT_EQ(project().controlInformation().runtimeVersion, version);
        EXPECT_EQ(project().controlInformation().serialNumber, "4711");
    }
    EXPECT_TRUE(ui().actionControlSWUpdate->isVisible());
}

// A file is taken over only if at least one byte follows the 255-byte name field. Payloads that
// are shorter or end with the field must lead to no dialog at all.
TEST_F(StudioMessageSwitchTest, FileFromTheControllerNeedsMoreThanItsNameField)
{
    struct Row {
        const char* name;
        QByteArray payload;
        bool delivered;
        QString fileName;
        QByteArray data;
    };
    // Longer than the field, so that its first 255 bytes fill it without a closing zero; the name
    // must then end at the field's border and not run on into the data.
    const QByteArray longName(300, 'n');
    // The row with zero bytes gives the length 3 explicitly, because a QByteArray made from a
    // plain string would end at the first zero and hold nothing.
    const std::vector<Row> rows = {
        {"name field only", fileMessage("plant.zpro", QByteArray()), false, QString(), QByteArray()},
        {"one byte of file", fileMessage("plant.zpro", "x"), true, QStringLiteral("plant.zpro"), QByteArray("x")},
        {"name in UTF-8", fileMessage("Anlage Süd.zpro", "abc"), true, QStringLiteral("Anlage Süd.zpro"),
         QByteArray("abc")},
        {"name without its zero ends with the field", longName.left(255) + QByteArray("data"), true,
         QString(longName.left(255)), QByteArray("data")},
        {"zero bytes in the file are kept", fileMessage("p", QByteArray("\0\1\0", 3)), true, QStringLiteral("p"),
         QByteArray("\0\1\0", 3)},
        {"shorter than the name field", QByteArray("kurz"), false, QString(), QByteArray()},
        {"without payload", QByteArray(), false, QString(), QByteArray()},
    };
    int stored = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        createStudio(Ticks::ByTest); // nothing left from the row before
        // A file taken over asks for its name, offering the one it came with;
        // stored under the name typed, it holds what came. Not being a
        // project, it is refused as one.
        const QString typed = QStringLiteral("empfangen-%1").arg(++stored);
        DialogScript script;
        if (row.delivered) {
            // First dialog: the name from the message is offered as the value, and the test
            // answers with a name of its own that differs from row to row.
            script.step([&](const Dialog_Seam::Request& r) {
                EXPECT_EQ(r.kind, Dialog_Seam::Kind::InputText);
                EXPECT_EQ(r.value, row.fileName);
                Dialog_Seam::Answer a;
                a.accepted = true;
                a.text = typed;
                return a;
            });
            // Second dialog: after storing, the file is opened as a project and refused, as these
            // few bytes are not one.
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Critical, QStringLiteral("Unbekanntes Dateiformat.")));
        }
        deliver(Command::File_Data, row.payload);
        if (row.delivered) {
            // Waits for both dialogs. The file is read only afterwards, when it has been written
            // under the typed name with ".zpro" added.
            ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
            QFile file(path(typed + ".zpro"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Byte for byte what followed the name field, zeros included.
            EXPECT_EQ(file.readAll(), row.data);
        } else {
            spin(30); // the file would be taken over now
        }
    }
}

// Each record has to replace the project's own and mark the project modified. The same command
// without a payload is sent first and must do neither.
TEST_F(StudioMessageSwitchTest, SetupRecordsFromTheControllerReplaceTheProjectsAndMarkItModified)
{
    // Only an open project is marked modified.
    openInStudio();
    // Each record gets at least one value that differs from the project's. Otherwise the
    // comparison would already be true before the message and prove nothing.
    DB_Setup_KNX knx;
    knx.physicalAddress = DB_Address(1, 1, 42);
    DB_SMTP_Mail mail;
    mail.smtpServer = "mail.example.org";
    DB_Setup_Modbus_MA master;
    master.active = 1;
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    slave.tcpPort = 1502;
    DB_Korra korra;
    korra.active = 1;

    struct Row {
        const char* name;
        int command;
        std::string text;
        std::function<bool()> taken;
    };
    // Each row carries its own comparison, which reads the project anew at every call, so the same
    // function serves before and after the message.
    const std::vector<Row> rows = {
        {"110 KNX", Command::Setup_Knx, knx.serialize(), [&] { return project().knx() == knx; }},
        {"170 Modbus master", Command::Setup_Modbus_Master, master.serialize(),
         [&] { return project().modbusMaster() == master; }},
        {"172 Modbus slave", Command::Setup_Modbus_Slave, slave.serialize(),
         [&] { return project().modbusSlave() == slave; }},
        {"210 mail server", Command::Setup_Mail, mail.serialize(), [&] { return project().smtpMail() == mail; }},
        {"350 module system", Command::Setup_Korra, korra.serialize(), [&] { return project().korra() == korra; }},
    };
    DialogScript script;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared per row, since the row before has left the project modified.
        studio->setModified(false);
        // Confirms the starting point: the project does not hold the record yet.
        EXPECT_FALSE(row.taken());
        deliver(row.command, QByteArray());
        EXPECT_FALSE(studio->isModified()) << "a record without payload is not taken";
        deliver(row.command, text(row.text));
        EXPECT_TRUE(row.taken());
        EXPECT_TRUE(studio->isModified());
    }
}

// Sends a whole project in pieces, as tables framed by a begin and an end message, and compares
// the result with the source. What was there before must vanish from the data, the variable window
// and the tabs.
TEST_F(StudioMessageSwitchTest, TablesFromTheControllerRebuildTheVariablesAndPagesInOrder)
{
    // Only an open project is marked modified.
    openInStudio();
    // The controller's project, sent as the project senders send one.
    DB_Project_File source;
    source.addressDatabase().addMainGroup(DB_Address_Main_Group(1, "Licht"));
    source.addressDatabase().addMiddleGroup(DB_Address_Middle_Group(1, 2, "Etage"));
    source.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Leuchte", DataType_Switch, 1));
    source.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Dimmer", DataType_Percent, 1));
    DB_FB_Page program;
    program.id = "p1";
    program.caption = "Programm";
    source.fbPages().addPage(program);
    DB_FB_Control block;
    block.id = "b1";
    block.pageId = "p1";
    block.typeId = 10; // a comment block: loading it onto its page leaves its record as it came
    source.fbPages().addControl(block);
    DB_Widget_Page visu;
    visu.id = "v1";
    visu.caption = "Bedienung";
    source.widgetPages().addPage(visu);
    DB_Widget widget;
    widget.id = "w1";
    widget.pageId = "v1";
    widget.typeId = 2005; // a block widget: built on its page, it keeps its record as it came
    source.widgetPages().addWidget(widget);
    // The widget's class has to be registered before its record arrives, because the widget is
    // built when its page is made.
    registerBlockWidgetClasses();

    // Something old that must go.
    project().addressDatabase().addMainGroup(DB_Address_Main_Group(9, "Alt"));
    DB_FB_Page old;
    old.id = "alt";
    project().fbPages().addPage(old);
    // Cleared after the old contents were added, so that the begin message is what marks the
    // project modified.
    studio->setModified(false);
    DialogScript script;

    // The begin message alone already changes the project, before a single variable has followed.
    deliver(Command::Variables_Begin, text(""));
    EXPECT_TRUE(studio->isModified());
    // Parents go before their children: a main group, then each of its middle groups, each
    // followed directly by its variables. The nesting of the loops gives that order.
    for (int m = 0; m < source.addressDatabase().mainGroupCount(); ++m) {
        DB_Address_Main_Group& main = source.addressDatabase().mainGroupAt(m);
        deliver(Command::Main_Group, text(main.serialize()));
        for (int g = 0; g < main.middleGroupCount(); ++g) {
            DB_Address_Middle_Group& middle = main.middleGroupAt(g);
            deliver(Command::Middle_Group, text(middle.serialize()));
            for (int v = 0; v < middle.variableCount(); ++v)
                deliver(Command::Variable, text(middle.variableAt(v).serialize()));
        }
    }
    deliver(Command::Variables_End, text(""));
    // The visualization pages are sent before the program pages. The order of the tabs at the end,
    // v1 before p1, follows from this.
    deliver(Command::Visu_Pages_Begin, text(""));
    for (DB_Widget_Page& page : source.widgetPages().pages) {
        deliver(Command::Visu_Page, text(page.serialize()));
        // A page's widgets follow the page they name in pageId, so the page is known when they
        // arrive; the blocks below are sent the same way.
        for (DB_Widget& w : page.widgets)
            deliver(Command::Widget, text(w.serialize()));
    }
    deliver(Command::Visu_Pages_End, text(""));
    deliver(Command::Program_Pages_Begin, text(""));
    for (DB_FB_Page& page : source.fbPages().pages) {
        deliver(Command::Program_Page, text(page.serialize()));
        for (DB_FB_Control& b : page.controls)
            deliver(Command::Block, text(b.serialize()));
    }
    deliver(Command::Program_Pages_End, text(""));

    // Compares complete tables, so leftovers such as main group 9 or the page "alt" would make
    // them differ just as lost records would.
    EXPECT_TRUE(project().addressDatabase() == source.addressDatabase());
    EXPECT_TRUE(project().widgetPages() == source.widgetPages());
    EXPECT_TRUE(project().fbPages() == source.fbPages());
    EXPECT_TRUE(studio->isModified());
    // The variable window shows the received tree, and nothing of the old one.
    EXPECT_EQ(studio->variableWindow()->findMainGroupItem(9), nullptr);
    EXPECT_EQ(studio->variableWindow()->tree()->topLevelItemCount(), source.addressDatabase().mainGroupCount());
    // Looks up each received variable in the window by its address. Equal tables alone would not
    // show that the tree was filled again.
    for (const DB_Address_Main_Group& main : source.addressDatabase().mainGroups())
        for (const DB_Address_Middle_Group& middle : main.middleGroups())
            for (const DB_Address_Sub_Group& v : middle.variables())
                EXPECT_NE(studio->variableWindow()->findItem(v.address().main, v.address().middle, v.address().sub),
                          nullptr);
    // The tabs are made again from what arrived, each kind as its end came;
    // the old page is gone.
    QStringList tabs;
    for (Studio_Page_Base* page : studio->pageArea()->allPages())
        tabs << page->pageId();
    EXPECT_EQ(tabs, (QStringList{"v1", "p1"}));

    studio->setModified(false);
    // A single changed block comes outside the begin and end messages and must mark the project
    // modified by itself.
    deliver(Command::Block_Changed, text(block.serialize()));
    EXPECT_TRUE(studio->isModified());
}

// Hands the local message for a lost link to the switch without any real link. Only the switch's
// own part runs, so the diagnostics record holds the message but no setOnline(false), which comes
// from the connection-state handler.
TEST_F(StudioMessageSwitchTest, LinkLostClearsTheLoginAndStillReachesEveryReceiver)
{
    studio->pageArea()->addVisuPage(QStringLiteral("Bedienung"), 800, 480);
    // A widget on the page with an in-page dialog that notes what reaches it.
    auto* widget = new TestWidget(studio->pageArea()->currentVisuPage());
    auto* dialog = new TestDialog(widget);
    // Set by hand, as no login took place; the message has to clear it.
    studio->loggedIn = true;
    DiagnosticsProbe diagnostics(studio->diagnostics());
    // Creating the page and the probe may leave calls behind; only those caused by the message are
    // to be compared.
    standInCalls().clear();
    DialogScript script;
    deliver(Command::Link_Lost);
    EXPECT_FALSE(studio->loggedIn);
    EXPECT_EQ(standInCalls(), QStringList{QStringLiteral("Diagnostics views::onNetworkRead(1100)")});
    EXPECT_EQ(dialog->calls, QStringList{QStringLiteral("message")}) << "the page passes the message to its widgets";
}

TEST_F(StudioMessageSwitchTest, TicksMessagesAndTelegramsReachAWidgetOfAPageOnce)
{
    DialogScript script;
    // A program page before the visualization page and one after it: the
    // other tabs take nothing away and add nothing.
    studio->pageArea()->addProgramPage(QStringLiteral("Programm"));
    studio->pageArea()->addVisuPage(QStringLiteral("Bedienung"), 800, 480);
    // Taken before the next page is added, because that page becomes the current one and would be
    // returned instead.
    Widget_Page* page = studio->pageArea()->currentVisuPage();
    studio->pageArea()->addVisuPage(QStringLiteral("Zweite"), 800, 480);
    expectEachKindReachesAWidgetOnce(*studio, page);
}

// Checks two uses of the ticks: they are passed on to the pages, and the 1000 tick alone drives
// the autosave countdown. The later parts build on where the countdown stood before, so their
// order matters.
TEST_F(StudioMessageSwitchTest, TicksReachThePagesAndOnlyTheSecondTickCountsTheAutosaveDown)
{
    settings->autosaveMinutes = 1;
    // The settings are changed before the window is made again, and the project is opened
    // afterwards in the new window.
    createStudio(Ticks::ByTest); // takes the interval at construction
    openInStudio();
    RecordingPageHost::addTo(studio->pageArea(), 0, QStringLiteral("Programm"));
    standInCalls().clear();
    DialogScript script; // saving asks nothing

    // A modified project is saved after sixty second ticks; no other tick counts.
    studio->setModified(true);
    // passTick() is called here with the five other periods, so that the page's record holds each
    // of them once and in this order.
    for (int period : {100, 300, 500, 5000, 10000})
        studio->passTick(period);
    const QStringList expected = {
        QStringLiteral("RecordingPage::onTimerTick(100)"), QStringLiteral("RecordingPage::onTimerTick(300)"),
        QStringLiteral("RecordingPage::onTimerTick(500)"), QStringLiteral("RecordingPage::onTimerTick(5000)"),
        QStringLiteral("RecordingPage::onTimerTick(10000)")};
    EXPECT_EQ(standInCalls(), expected);
    // 500 ticks that must not count. If one of them lowered the countdown, the save below would
    // come before second 60.
    for (int round = 0; round < 100; ++round) {
        for (int period : {100, 300, 500, 5000, 10000})
            studio->onTimer(period);
    }
    // Gives second ticks until the project is no longer modified and returns how many it took, or
    // -1 if the limit passes without a save. A project that is not modified at the start would
    // return 1, so it has to be marked modified first.
    const auto secondsUntilSaved = [this](int limit) {
        for (int second = 1; second <= limit; ++second) {
            studio->onTimer(1000);
            if (!studio->isModified())
                return second;
        }
        return -1;
    };
    EXPECT_EQ(secondsUntilSaved(120), 60);

    // The countdown starts over every 60 seconds, modified or not.
    for (int second = 1; second <= 60; ++second)
        studio->onTimer(1000);
    studio->setModified(true);
    EXPECT_EQ(secondsUntilSaved(120), 60);

    // Switched off, nothing counts and nothing is saved.
    settings->autosaveMinutes = 0;
    studio->setModified(true);
    // These 120 ticks leave the project modified and the countdown untouched at its full minute,
    // which is the state the next part starts from.
    EXPECT_EQ(secondsUntilSaved(120), -1);

    // Switched on again with a changed interval: the countdown goes on where
    // it stood, and the new interval takes effect when it starts over.
    settings->autosaveMinutes = 2;
    // The first save still comes after 60 ticks, the rest of the one-minute countdown. Only when
    // it starts over is the new value used, so the second save takes 120. The project is still
    // modified from above and needs no new mark.
    EXPECT_EQ(secondsUntilSaved(180), 60);
    studio->setModified(true);
    EXPECT_EQ(secondsUntilSaved(180), 120);
}

// Follows the autosave as far as the file: the change must not only clear the modified mark but be
// found again when the file is read.
TEST_F(StudioMessageSwitchTest, TheSecondTickSavesAModifiedProjectWhenTheAutosaveRunsOut)
{
    settings->autosaveMinutes = 1;
    DialogScript script; // opening and saving ask nothing
    const QString file = openInStudio();
    project().addressDatabase().addMainGroup(DB_Address_Main_Group(3, "Neu"));
    studio->setModified(true);

    // Second ticks 1 to 59, mixed with shorter ones that do not count. The project must still be
    // modified after them; the single tick below is the 60th.
    for (int second = 1; second < 60; ++second) {
        for (int period : {100, 300, 500, 1000})
            studio->onTimer(period);
    }
    EXPECT_TRUE(studio->isModified());
    studio->onTimer(1000);
    EXPECT_FALSE(studio->isModified());

    // Reads the stored file with a separate project object, so the group found comes from the disk
    // and not from the studio's memory.
    DB_Project_File reread;
    ASSERT_TRUE(reread.open(file.toUtf8().constData()));
    EXPECT_EQ(reread.addressDatabase().mainGroupCount(), 1);
    reread.close();
}

// Sends damaged or unusual frames over a real link. After each one the project, the status
// progress, the login and the number of synchronisation requests must be as before; at most the
// one expected box may appear.
TEST_F(StudioMessageSwitchTest, MalformedPayloadsOfTheSimulatorsTestModeChangeNothing)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    DialogScript script;
    logInAndSynchronise();
    Simulator_Script misbehave(*simulator);
    DiagnosticsProbe diagnostics(studio->diagnostics());
    // Every frame that is not dropped passes the switch to the diagnostics views.
    const auto viewsReached = [] {
        const QStringList calls = standInCalls();
        return int(std::count_if(calls.begin(), calls.end(), [](const QString& call) {
            return call.startsWith(QStringLiteral("Diagnostics views::onNetworkRead("));
        }));
    };

    // A text payload whose padding holds more text than the data length counts.
    Network_Message overLong;
    // The data length says 4 while the padded length says 16. The sixteen letters are all in the
    // frame, but only the first four belong to the text, so the box must read "AAAA".
    overLong.init(Command::Command_Failed, 4);
    overLong.setPaddedLength(16);
    LinkFrameWriter writer;
    const QByteArray sixteen(16, 'A');
    writer.buildRaw(overLong, sixteen.constData(), sixteen.size());
    // Copies the finished frame with its size, since it holds zero bytes and the rows need it
    // after the writer has done its work.
    const QByteArray overLongFrame(reinterpret_cast<const char*>(writer.frame()), writer.frameSize());

    struct Row {
        const char* name;
        QString line;     // a line of the test mode; empty: send `raw`
        QByteArray raw;   // bytes as they are
        QString boxText;  // the one box it may show (plain text), empty for none
    };
    // A row gives either a line for the test mode or raw bytes, and the loop sends the raw bytes
    // when the line is empty. The long rows check that neither a length of 255 nor a text of
    // 100000 bytes is cut or misread.
    const std::vector<Row> rows = {
        {"34 with two of its four count bytes", QStringLiteral("frame 34 c800"), {}, {}},
        {"34 without payload", QStringLiteral("frame 34"), {}, {}},
        {"26 with a data length of 255", QStringLiteral("frame 26 ") + QString(QByteArray(255, 'A').toHex()), {}, {}},
        {"26 with a data length below 255", QStringLiteral("frame 26 41424300"), {}, {}},
        {"26 without payload", QStringLiteral("frame 26"), {}, {}},
        {"28 without a semicolon", QStringLiteral("text 28 20000"), {}, {}},
        {"28 with three parts", QStringLiteral("text 28 1;2;3"), {}, {}},
        {"28 without payload", QStringLiteral("frame 28"), {}, {}},
        {"29 without payload", QStringLiteral("frame 29"), {}, {}},
        {"53 without its byte", QStringLiteral("frame 53"), {}, {}},
        {"103 without payload", QStringLiteral("frame 103"), {}, {}},
        {"110 without payload", QStringLiteral("frame 110"), {}, {}},
        {"501 without payload", QStringLiteral("frame 501"), {}, {}},
        {"a length beyond the padding", QStringLiteral("badlength 66 16 40"), {}, {}},
        {"66 whose text runs past its data length", {}, overLongFrame,
         QStringLiteral("Befehl nicht ausgeführt: AAAA")},
        {"66 with markup", QStringLiteral("text 66 <h1>Fehler</h1><img src=x>"), {},
         QStringLiteral("Befehl nicht ausgeführt: <h1>Fehler</h1><img src=x>")},
        {"66 with a text of 100000 bytes", QStringLiteral("text 66 ") + QString(100000, QLatin1Char('L')), {},
         QStringLiteral("Befehl nicht ausgeführt: ") + QString(100000, QLatin1Char('L'))},
    };

    // The record as it stands after the login, kept as the measure for all rows, because none of
    // them may change it.
    const std::string information = project().controlInformation().serialize();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        studio->setModified(false);
        ui().hideProgress();
        if (!row.boxText.isEmpty())
            script.step(DialogScript::expectPlainBox(row.boxText));
        // Both counts are taken before sending, so the checks below see only what this row adds to
        // the running totals.
        const int reached = viewsReached();
        const int syncRequests = simulator->countReceived(Command::Sync_Request);

        if (row.line.isEmpty())
            ASSERT_EQ(simulator->sendRawToAll(row.raw), 1);
        else
            ASSERT_TRUE(misbehave.execute(row.line).startsWith(QStringLiteral("ok"))) << row.line.left(40).toStdString();
        // Only the frame with a length beyond its padding is dropped before the switch. It never
        // reaches the views, so there is no arrival to wait for and a fixed pause has to do.
        const bool dropped = row.line.startsWith(QStringLiteral("badlength"));
        if (dropped)
            spin(150);
        else
            ASSERT_TRUE(waitFor([&] { return viewsReached() > reached; }));
        spin(30); // a deferred dialog would start now

        // No file was taken over: its name would have been asked by now.
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_FALSE(ui().isProgressShown());
        EXPECT_FALSE(studio->isModified());
        EXPECT_EQ(project().controlInformation().serialize(), information);
        EXPECT_EQ(simulator->countReceived(Command::Sync_Request), syncRequests);
        // Connection and login are checked for the frames that pass the switch; for the dropped
        // one they are left open.
        if (!dropped) {
            EXPECT_TRUE(client().isConnected());
            EXPECT_TRUE(studio->loggedIn);
        }
        // No synchronisation was announced: a telegram counts towards nothing.
        ui().setProgressValue(7);
        // An empty telegram as a probe: had the damaged message 34 opened a count, this telegram
        // would move the bar away from the marker 7.
        studio->onNetworkTelegram(DB_Address_Network_Telegram());
        EXPECT_EQ(ui().progressBar->value(), 7);
    }
}

// With English chosen, the window's own messages appear translated, while the texts that report
// the runtime's progress stay in German.
TEST_F(StudioMessageSwitchTest, SwitchTextsAreTranslatedButTheRuntimeStatusTextsStandAsTheyAre)
{
    settings->language = QStringLiteral("en");
    // The window is made again after the change, so that it is built with the new language.
    createStudio(Ticks::ByTest);
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("VPN ID does not exist")));
    deliver(Command::Relay_Unknown_Id);

    deliver(Command::Sync_Count, int32(10));
    EXPECT_EQ(ui().statusLabel->text(), QStringLiteral("Synchronising data..."));
    deliver(Command::Progress_Variables, bytes({50}));
    EXPECT_EQ(ui().statusLabel->text(), QStringLiteral("Variablen verarbeiten..."));
    deliver(Command::File_Progress, text("1;2000"));
    EXPECT_EQ(ui().statusLabel->text(), QStringLiteral("Empfange Daten: 2 kB"));

    // The checks above are EXPECTs and do not end the test, so German is set and saved again even
    // if one of them fails.
    settings->language = QStringLiteral("de");
    settings->save();
}

// A row dropped from the window's message table, or a command given two
// rows (the later one would never run), loses the window's own part of that
// message without any other test noticing for the messages a test does not
// send; commands meant for other receivers get no row.
TEST(StudioMessageTableTest, EachControllerMessageTheWindowTakesHasExactlyOneHandler)
{
    // The commands for which the window has work of its own. A command that gets a new row has to
    // be entered here to be checked, as the test looks up listed commands and does not compare the
    // size of the table.
    const std::vector<int> taken = {
        Command::Update_Started, Command::Login_Accepted, Command::Login_Refused,
        Command::Progress_Hide, Command::File_Data, Command::File_Unavailable,
        Command::File_Progress, Command::Control_Information, Command::Sync_Count,
        Command::Sync_Done, Command::Progress_Variables, Command::Progress_Program,
        Command::Progress_Widgets, Command::Progress_Database, Command::Command_Failed,
        Command::Project_Header, Command::Setup_Knx, Command::Setup_Modbus_Master,
        Command::Setup_Modbus_Slave, Command::Setup_Mail, Command::Setup_Korra,
        Command::Relay_Controller_Absent, Command::Variables_Begin, Command::Main_Group,
        Command::Middle_Group, Command::Variable, Command::Variables_End,
        Command::Visu_Pages_Begin, Command::Visu_Page, Command::Widget,
        Command::Visu_Pages_End, Command::Program_Pages_Begin, Command::Program_Page,
        Command::Block, Command::Block_Changed, Command::Program_Pages_End,
        Command::Relay_Unknown_Id, Command::Relay_Not_Linked, Command::Relay_Controller_Reached,
        Command::Persistent_Stored, Command::Persistent_Not_Stored,
    };
    // Commands that must find no handler, with the numbers 0, -1 and 99999 added to show that the
    // lookup returns null for them instead of a neighbouring row.
    const std::vector<int> passedOnOnly = {
        Command::Telegram, Command::Text_Record, Command::Bus_Telegram, Command::Setup_Knx_Sent,
        Command::Clock_Set_Done, Command::Bus_Scan_Failed, Command::Block_Values, Command::Widget_Data,
        Command::Relay_Access_Wrong, Command::Heartbeat, 0, -1, 99999,
    };
    // Table and lookup are static, so this test needs neither a window nor a simulator.
    const auto& rows = Main_Window_Studio::messageRows();
    for (int command : taken) {
        SCOPED_TRACE(command);
        // Exactly one, not at least one: a second row for the same command would be found by no
        // lookup, and its handler would silently never run.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [command](const Main_Window_Studio::MessageRow& row) { return row.command == command; }),
                  1);
        EXPECT_NE(Main_Window_Studio::messageHandler(command), nullptr);
    }
    for (int command : passedOnOnly) {
        SCOPED_TRACE(command);
        // No handler means only that the window itself does nothing with the message.
        EXPECT_EQ(Main_Window_Studio::messageHandler(command), nullptr);
    }
}
