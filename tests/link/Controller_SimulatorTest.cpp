// The link client against the controller simulator: logins, the relay, the
// synchronisation, value writes, the whole transfer into a real project
// file, files, service commands and the controller search.

#include "LinkTestSupport.h"

#include "Controller_Simulator.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Control_Information.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Korra.h"
#include "DB_Project.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "LinkFixedTexts.h"
#include "Network_Command.h"
#include "PasswordDigest.h"
#include "RelayHost.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Runtime.h"
#include "Simulator_Script.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace linktest;
using Command = Network_Command;

namespace {

// Upper and lower case are mixed on purpose: the login tests send "GEHEIM7" and expect it to be
// accepted, so the comparison must not depend on case.
constexpr const char* Password = "Geheim7";
constexpr const char* RelayAccount = "anlage@example.org";
constexpr const char* RelayPassword = "RelayPass";

// Runs a simulator and a client in one process over loopback. A test adjusts config, calls
// startSimulator(), then usually logIn(), and from there sends commands through client and reads
// the answers from recorder. Nothing moves unless the event loop runs, which is what the waiting
// helpers are for.
class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The real
        // numbers are known after start() and are asked from the simulator.
        config.directPort = 0;
        config.relayPort = 0;
        config.discoveryPort = 0;
        config.password = Password;
        config.relayAccount = RelayAccount;
        config.relayPassword = RelayPassword;
        // Tests open this same path with DB_Project_File to see what reached the disk, independent
        // of what the simulator holds in memory.
        config.projectPath = folder.filePath(QStringLiteral("controller.zpro"));
        config.recordFrames = true;
        config.versionDelayMs = 50;
    }

    // The simulator is built from config as it stands at this call, so settings have to be made
    // before it. Calling it again replaces the previous simulator, which the relay test uses to
    // change a setting per row.
    void startSimulator()
    {
        simulator = std::make_unique<Controller_Simulator>(config);
        ASSERT_TRUE(simulator->start()) << simulator->errorText().toStdString();
    }

    // What the studio does on a connection report: its login, 10 direct or
    // 1001 at the relay, and 10 again when the relay reached the controller.
    void answerLikeTheStudio()
    {
        // The connection stays for the life of the client and also serves later connects. Call
        // this once per test; a second call would send two logins per connect, and logIn() already
        // makes the call.
        QObject::connect(&client, &Main_Network_Client::onProcessNetworkConnect, &client,
                         [this](bool connected, DB_Connections::ITEM e) {
                             // The report comes for lost links too, so the flag is checked first.
                             // Type 0 is a direct entry and gets the controller's login; another
                             // type goes to the relay first.
                             if (connected)
                                 client.sendString(e.type == 0 ? Command::Login_Studio : Command::Relay_Login_Studio,
                                                   DB_Connections::itemToText(e).c_str());
                         },
                         Qt::DirectConnection);
        // The second login is built from the member entry, not from the entry of the connection
        // report, so entry must still hold the login data when the relay answers.
        recorder.onMessage = [this](const Message& m) {
            if (m.command == Command::Relay_Controller_Reached)
                client.sendString(Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
        };
    }

    DB_Connections::ITEM directLogin(const QString& password, const std::string& user = "root")
    {
        DB_Connections::ITEM e = directEntry("127.0.0.1:" + std::to_string(simulator->directPort()));
        e.user = user;
        e.passwordDigest = passwordDigest(password);
        return e;
    }

    // The entry carries two sets of credentials: user and passwordDigest for the controller,
    // relayAccount and relayPasswordDigest for the relay. The controller's set is correct in every
    // case, so a refusal must come from the relay's part.
    DB_Connections::ITEM relayLogin(const QString& account, const QString& relayPassword)
    {
        DB_Connections::ITEM e;
        e.type = 1;
        e.user = "root";
        e.passwordDigest = passwordDigest(QString::fromLatin1(Password));
        e.relayHost = "127.0.0.1:" + std::to_string(simulator->relayPort());
        e.relayAccount = account.toStdString();
        e.relayPasswordDigest = passwordDigest(relayPassword);
        return e;
    }

    // Connects as the studio and waits for the login answer.
    void logIn()
    {
        // The handlers have to be in place before the connect, or the connection report could pass
        // without a login being sent.
        answerLikeTheStudio();
        entry = directLogin(QString::fromLatin1(Password));
        client.connectToRuntime(&entry);
        // The project header is awaited because it follows the acceptance; once it is in, the next
        // line can count the acceptance without waiting. A failed check here leaves logIn() but
        // not the calling test.
        ASSERT_TRUE(waitFor([this] { return recorder.countMessages(Command::Project_Header) == 1; }));
        ASSERT_EQ(recorder.countMessages(Command::Login_Accepted), 1);
    }

    // Counts everything recorded since the last clear, earlier answers included. A test that
    // expects a second answer of the same kind therefore asks for 2, or clears the messages first;
    // with 1 it would return at once on the old answer.
    bool waitForMessage(int command, int count = 1)
    {
        return waitFor([this, command, count] { return recorder.countMessages(command) >= count; });
    }

    // The order of the members matters, as they are destroyed from the bottom up: the recorder
    // before the client it was given, the client before the simulator, and the folder last, after
    // the simulator that stores its project there.
    QTemporaryDir folder;
    Simulator_Config config;
    std::unique_ptr<Controller_Simulator> simulator;
    Main_Network_Client client;
    ClientRecorder recorder{client};
    DB_Connections::ITEM entry;
};

// Cuts the payload at its first zero byte, so a text sent with its terminator compares equal to a
// plain string: the six bytes of "1.300" and its terminator give five characters.
std::string textOf(const Message& message)
{
    return std::string(message.data.constData(), std::strlen(message.data.constData()));
}

// The addresses follow from the index alone, so two trees filled with the same count hold the same
// variables. Index 999 becomes 1/3/250 and index 2000 becomes 2/0/1; eight middle groups of 250
// make up the 2000 of a main group, so no address repeats.
void fillTree(DB_Address_Database& tree, int count, bool withValues)
{
    for (int i = 0; i < count; ++i) {
        DB_Address_Sub_Group variable(1 + i / 2000, (i / 250) % 8, 1 + i % 250, "v" + std::to_string(i),
                                      DataType_Counter16, 1);
        // The modulo keeps the value below 30000, which a 16-bit counter can hold, however large
        // the count is.
        if (withValues)
            variable.setValue(i % 30000);
        tree.addSubGroup(variable);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Logins

TEST_F(SimulatorTest, DirectLoginSucceedsAndFailsAsConfigured)
{
    startSimulator();
    struct Row {
        const char* name;
        const char* user;
        const char* password;
        int answer;
    };
    const Row rows[] = {
        {"right_password", "root", Password, Command::Login_Accepted},
        {"password_in_other_case", "root", "GEHEIM7", Command::Login_Accepted},
        {"wrong_password", "root", "geheim8", Command::Login_Refused},
        {"wrong_user", "admin", Password, Command::Login_Refused},
    };
    // Called once ahead of the loop, since the one client connects again for each row and its
    // handler stays connected.
    answerLikeTheStudio();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The check below takes the first message for the login answer, so nothing from the
        // previous row may remain.
        recorder.messages.clear();
        entry = directLogin(QString::fromLatin1(row.password), row.user);
        client.connectToRuntime(&entry);
        // Either answer ends the wait, so a wrong one fails at once at the comparison instead of
        // running into the timeout.
        ASSERT_TRUE(waitFor([&] {
            return recorder.countMessages(Command::Login_Accepted) + recorder.countMessages(Command::Login_Refused) > 0;
        }));
        EXPECT_EQ(recorder.messages.front().command, row.answer);
        // Waiting for the header also keeps it out of the next row, where it could arrive after
        // the clear and be taken for that row's login answer.
        if (row.answer == Command::Login_Accepted) {
            // The studio relies on the project header after the login.
            ASSERT_TRUE(waitForMessage(Command::Project_Header));
        }
    }
}

TEST_F(SimulatorTest, RelayLoginSucceedsAndFailsAsConfigured)
{
    struct Row {
        const char* name;
        const char* account;
        const char* relayPassword;
        int login;
        bool controllerOnline;
        int answer;
    };
    // A wrong relay password is answered according to who asks: the studio's login gets
    // Relay_Not_Linked, the client's login gets Relay_Access_Wrong. That is why the login command
    // is part of the row.
    const Row rows[] = {
        {"studio_reaches_controller", RelayAccount, RelayPassword, Command::Relay_Login_Studio, true,
         Command::Login_Accepted},
        {"account_in_other_case", "Anlage@Example.org", RelayPassword, Command::Relay_Login_Studio, true,
         Command::Login_Accepted},
        {"unknown_account", "nobody@example.org", RelayPassword, Command::Relay_Login_Studio, true,
         Command::Relay_Unknown_Id},
        {"studio_wrong_relay_password", RelayAccount, "wrong", Command::Relay_Login_Studio, true,
         Command::Relay_Not_Linked},
        {"assistant_wrong_relay_password", RelayAccount, "wrong", Command::Relay_Login_Client, true,
         Command::Relay_Access_Wrong},
        {"controller_not_at_relay", RelayAccount, RelayPassword, Command::Relay_Login_Studio, false,
         Command::Relay_Controller_Absent},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before startSimulator(), which builds a new simulator for this row; changing it
        // afterwards would be too late for the one already built.
        config.relayControllerOnline = row.controllerOnline;
        startSimulator();
        // A client of its own per row keeps the handlers apart. They capture the row and the entry
        // by reference, which go out of scope with the iteration.
        Main_Network_Client relayClient;
        ClientRecorder relayRecorder(relayClient);
        DB_Connections::ITEM e = relayLogin(QString::fromLatin1(row.account), QString::fromLatin1(row.relayPassword));
        QObject::connect(&relayClient, &Main_Network_Client::onProcessNetworkConnect, &relayClient,
                         [&](bool connected, DB_Connections::ITEM item) {
                             if (connected)
                                 relayClient.sendString(row.login, DB_Connections::itemToText(item).c_str());
                         });
        relayRecorder.onMessage = [&](const Message& m) {
            if (m.command == Command::Relay_Controller_Reached)
                relayClient.sendString(Command::Login_Studio, DB_Connections::itemToText(e).c_str());
        };
        relayClient.connectToRuntime(&e);
        // Relay refusals and the controller's acceptance are awaited alike; for the good rows the
        // acceptance comes only after the second login sent by the handler above.
        ASSERT_TRUE(waitFor([&] { return relayRecorder.countMessages(row.answer) == 1; }));
        // The first message must be the relay's report. An acceptance without it would mean that
        // the controller had answered before the relay passed the connection on.
        if (row.answer == Command::Login_Accepted) {
            EXPECT_EQ(relayRecorder.messages.front().command, Command::Relay_Controller_Reached);
        }
        // Disconnected while the simulator still exists and the captured entry is still valid, so
        // no late report reaches a handler with dead references.
        relayClient.disconnectFromRuntime();
        simulator.reset();
    }
}

TEST_F(SimulatorTest, NameLookupNamesTheRelayThatServesTheController)
{
    startSimulator();
    // The relay name is held outside the fixture, so it is set after the start, when the port is
    // known, and set again at the end of the test.
    setRelayHostName("127.0.0.1:" + std::to_string(simulator->relayPort()));
    DB_Connections::ITEM e = relayLogin(QString::fromLatin1(RelayAccount), QString::fromLatin1(RelayPassword));
    // The entry names no relay itself, so the client has to find its way by the name set above,
    // and the address compared below can only come from the answer.
    e.relayHost.clear();
    QObject::connect(&client, &Main_Network_Client::onProcessNetworkConnect, &client,
                     [&](bool connected, DB_Connections::ITEM item) {
                         if (connected)
                             client.sendString(Command::Relay_Lookup, DB_Connections::itemToText(item).c_str());
                     });
    client.connectToVpnServer(&e);
    ASSERT_TRUE(waitForMessage(Command::Relay_Lookup_Answer));
    // One simulator plays both the lookup service and the relay, so it names its own relay port.
    EXPECT_EQ(textOf(*recorder.lastMessage(Command::Relay_Lookup_Answer)),
              "127.0.0.1:" + std::to_string(simulator->relayPort()));
    setRelayHostName("");
}

TEST_F(SimulatorTest, SilentRelayConnectionGetsTheProgramVersion)
{
    config.programVersion = "1.300";
    startSimulator();
    setRelayHostName("127.0.0.1:" + std::to_string(simulator->relayPort()));
    // No handler for the connection report is installed, so nothing is sent after the connect; the
    // version has to come without being asked for.
    EXPECT_TRUE(client.connectToRelay());
    ASSERT_TRUE(waitForMessage(Command::Program_Version));
    EXPECT_EQ(textOf(*recorder.lastMessage(Command::Program_Version)), "1.300");
    setRelayHostName("");
}

TEST_F(SimulatorTest, ConversationsStartOnlyAtTheirStage)
{
    // Checks the handler table itself and expects an empty list, so no command may be claimed by
    // two handlers. It needs no running simulator.
    EXPECT_EQ(Simulator_Handler_Table::commandsGivenTwice(), std::vector<int>{});
    startSimulator();

    // The controller's side answers nothing but the login before it.
    entry = directLogin(QString::fromLatin1(Password));
    // Connected without answerLikeTheStudio(), so no login goes out by itself and the test decides
    // what comes before it.
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitFor([this] { return client.isConnected(); }));
    // This request and the heartbeat arrive ahead of the login and must be ignored; the same
    // request after the login must be answered. One answer out of two requests is the proof.
    client.sendCommand(Command::Control_Information);
    client.sendCommand(Command::Heartbeat);
    client.sendString(Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
    client.sendCommand(Command::Control_Information);
    ASSERT_TRUE(waitForMessage(Command::Control_Information));
    // Leaves time for a surplus answer to arrive, as a count taken at the first answer could miss
    // a second one.
    spin(100);
    EXPECT_EQ(recorder.countMessages(Command::Control_Information), 1);
    EXPECT_EQ(simulator->runtime().heartbeats, 0);
    client.disconnectFromRuntime();

    // A relay connection reaches the controller's logins only through the
    // relay login; the relay's own commands end there.
    Main_Network_Client relayClient;
    ClientRecorder relayRecorder(relayClient);
    DB_Connections::ITEM e = relayLogin(QString::fromLatin1(RelayAccount), QString::fromLatin1(RelayPassword));
    relayClient.connectToRuntime(&e);
    ASSERT_TRUE(waitFor([&] { return relayClient.isConnected(); }));
    // The controller's login is sent too early on purpose. Frames are handled in order, so when
    // the relay's report for the following command is in, an acceptance of this one would already
    // have been recorded.
    relayClient.sendString(Command::Login_Studio, DB_Connections::itemToText(e).c_str());
    relayClient.sendString(Command::Relay_Login_Studio, DB_Connections::itemToText(e).c_str());
    ASSERT_TRUE(waitFor([&] { return relayRecorder.countMessages(Command::Relay_Controller_Reached) == 1; }));
    EXPECT_EQ(relayRecorder.countMessages(Command::Login_Accepted), 0);
    // Now the roles are reversed: behind the relay login, another relay login must have no effect
    // while the controller's login works. The report count staying at 1 shows that the repeat was
    // ignored.
    relayClient.sendString(Command::Relay_Login_Studio, DB_Connections::itemToText(e).c_str());
    relayClient.sendString(Command::Login_Studio, DB_Connections::itemToText(e).c_str());
    ASSERT_TRUE(waitFor([&] { return relayRecorder.countMessages(Command::Login_Accepted) == 1; }));
    EXPECT_EQ(relayRecorder.countMessages(Command::Relay_Controller_Reached), 1);
}

// ---------------------------------------------------------------------------
// Values

TEST_F(SimulatorTest, SynchronisationOf1000TelegramsUpdatesTheClientsVariables)
{
    startSimulator();
    // Both trees get the same 1000 addresses, but only the simulator's side gets values. The final
    // comparison can therefore succeed only if the telegrams carried them over.
    fillTree(simulator->project().addressDatabase(), 1000, true);
    DB_Address_Database clientTree;
    fillTree(clientTree, 1000, false);
    // As the main window does: apply first, then hand on.
    recorder.onTelegram = [&](const DB_Address_Network_Telegram& t) { clientTree.applyTelegram(t); };

    logIn();
    client.sendCommand(Command::Sync_Request);
    // Sync_Done closes the sequence, so the announced number and the telegrams can be counted
    // without a further wait.
    ASSERT_TRUE(waitForMessage(Command::Sync_Done));
    const Message* count = recorder.lastMessage(Command::Sync_Count);
    ASSERT_NE(count, nullptr);
    ASSERT_EQ(count->dataLength, 4);
    std::int32_t announced = 0;
    // Copied rather than read through a cast pointer, because the payload need not be aligned for
    // a 32-bit integer. The size check above makes sure that four bytes are there.
    std::memcpy(&announced, count->data.constData(), 4);
    EXPECT_EQ(announced, 1000);
    EXPECT_EQ(recorder.telegrams.size(), 1000u);
    EXPECT_EQ(clientTree, simulator->project().addressDatabase());
}

TEST_F(SimulatorTest, ValueWriteIsAppliedAndEchoedAndReadIsAnswered)
{
    startSimulator();
    simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(2, 3, 4, "dimmer", DataType_Percent, 1));
    // A copy, not a reference: the client works on its own tree, so the value found in the
    // simulator's tree later must have travelled over the link.
    DB_Address_Database clientTree = simulator->project().addressDatabase();
    DB_Setup_KNX knx;
    // The client is given the project before the value is sent, as sendValue() receives nothing
    // but the address and the number.
    client.setProject(&clientTree, &knx);
    logIn();

    EXPECT_TRUE(client.sendValue(2, 3, 4, 40));
    // The echo is awaited before the simulator's tree is looked at; by then the write has been
    // handled.
    ASSERT_TRUE(waitFor([&] { return !recorder.telegrams.empty(); }));
    EXPECT_DOUBLE_EQ(simulator->project().addressDatabase().getSubGroup(2, 3, 4)->value(), 40);
    EXPECT_EQ(recorder.telegrams[0].mode(), DB_Address_Network_Telegram::Mode_Write);
    EXPECT_EQ(recorder.telegrams[0].groupAddress(), DB_Address(2, 3, 4));

    // The read request is put together by hand, with data type and value size given explicitly,
    // and sent as a finished telegram, unlike the write, which went through sendValue().
    DB_Address_Network_Telegram read;
    read.setMode(DB_Address_Network_Telegram::Mode_Read);
    read.setGroupAddress(2, 3, 4);
    read.setDataType(1);
    read.setValueSize(1);
    EXPECT_TRUE(client.sendTelegram(read));
    ASSERT_TRUE(waitFor([&] { return recorder.telegrams.size() >= 2; }));
    EXPECT_EQ(recorder.telegrams[1].mode(), DB_Address_Network_Telegram::Mode_Response);
    // The encoded byte is compared with the one in the echo, so the test does not depend on how a
    // percentage is put into a byte.
    EXPECT_EQ(recorder.telegrams[1].valueData()[0], recorder.telegrams[0].valueData()[0]);
}

// ---------------------------------------------------------------------------
// Transfer

TEST_F(SimulatorTest, TransferStoresTheProjectAsARealProjectFile)
{
    startSimulator();
    logIn();

    // The project is as small as possible, with one item of each kind, so that the counts of 1
    // further down show whether something was lost or doubled. The ids tie block to page and
    // widget to visu page; an item with a foreign page id would not turn up under the page checked
    // later.
    DB_Project header;
    header.projectName = "Anlage";
    DB_Address_Main_Group main;
    main.setText(DB_Address_Main_Group(5, "Licht").serialize());
    DB_Address_Sub_Group variable(5, 1, 7, "Flur", DataType_Switch, 1);
    DB_FB_Page program;
    program.id = "page-1";
    DB_FB_Control block;
    block.pageId = "page-1";
    block.id = "block-1";
    DB_Widget_Page visu;
    visu.id = "visu-1";
    DB_Widget widget;
    widget.pageId = "visu-1";
    widget.id = "widget-1";
    DB_Setup_KNX knx;
    knx.physicalAddress = DB_Address(1, 1, 9);

    // The studio's order of a permanent transfer.
    client.sendCommand(Command::Runtime_Halt);
    // The two counts travel as text ahead of the items they announce and are looked up in the
    // runtime at the end of the test.
    client.sendString(Command::Block_Count, "1");
    client.sendString(Command::Widget_Count, "1");
    client.sendString(Command::Project_Header, header.serialize().c_str());
    client.sendString(Command::Connection_List, DB_Connections().serialize().c_str());
    client.sendString(Command::Variables_Begin, "");
    client.sendString(Command::Main_Group, main.serialize().c_str());
    client.sendString(Command::Middle_Group, DB_Address_Middle_Group(5, 1, "Erdgeschoss").serialize().c_str());
    client.sendString(Command::Variable, variable.serialize().c_str());
    client.sendString(Command::Variables_End, "");
    client.sendString(Command::Setup_Modbus_Master, DB_Setup_Modbus_MA().serialize().c_str());
    client.sendString(Command::Setup_Modbus_Slave, DB_Setup_Modbus_SL().serialize().c_str());
    client.sendString(Command::Setup_Mail, DB_SMTP_Mail().serialize().c_str());
    client.sendString(Command::Setup_Korra, DB_Korra().serialize().c_str());
    client.sendString(Command::Setup_Knx, knx.serialize().c_str());
    client.sendString(Command::Program_Pages_Begin, "");
    client.sendString(Command::Program_Page, program.serialize().c_str());
    client.sendString(Command::Block, block.serialize().c_str());
    client.sendString(Command::Program_Pages_End, "");
    client.sendString(Command::Visu_Pages_Begin, "");
    client.sendString(Command::Visu_Page, visu.serialize().c_str());
    client.sendString(Command::Widget, widget.serialize().c_str());
    client.sendString(Command::Visu_Pages_End, "");
    client.sendCommand(Command::Runtime_Process);
    client.sendCommand(Command::Sync_Request);

    ASSERT_TRUE(waitForMessage(Command::Project_Stored));
    // Progress may be reported several times per stage, so the last report of each is taken; it
    // must have reached 100 in its first byte.
    for (int progress : {Command::Progress_Variables, Command::Progress_Database, Command::Progress_Program,
                         Command::Progress_Widgets}) {
        SCOPED_TRACE(progress);
        const Message* last = recorder.lastMessage(progress);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(static_cast<unsigned char>(last->data[0]), 100);
    }
    const DB_Project stored(textOf(*recorder.lastMessage(Command::Project_Stored)));
    EXPECT_EQ(stored.projectName, "Anlage");
    // The controller stamps the time itself, so the test allows five seconds between storing and
    // checking.
    EXPECT_NEAR(stored.saveTime, QDateTime::currentSecsSinceEpoch(), 5);
    ASSERT_TRUE(waitForMessage(Command::Sync_Done));
    // The project holds a single variable, so the synchronisation requested at the end of the
    // transfer yields one telegram.
    EXPECT_EQ(recorder.telegrams.size(), 1u);

    // The images, the compaction and the reload.
    client.sendCommand(Command::Images_Follow);
    for (const char* name : {"a.png", "b.png"}) {
        // An image frame starts with a name field of 255 bytes, filled up with zeros, and the
        // content follows directly: 255 + 300 = 555 bytes. The content repeats the first letter of
        // the name, which makes a mix-up of the two files visible.
        QByteArray image(255, '\0');
        std::memcpy(image.data(), name, std::strlen(name));
        image += QByteArray(300, name[0]);
        client.sendData(Command::Image_File, image.size(), reinterpret_cast<const unsigned char*>(image.constData()));
    }
    // Both confirmations are awaited, so the compaction is not sent before the images are in.
    ASSERT_TRUE(waitForMessage(Command::Image_Done, 2));
    client.sendString(Command::Database_Compact, "VACUUM");
    ASSERT_TRUE(waitForMessage(Command::Project_Processed));
    client.sendCommand(Command::Project_Complete);
    // No answer to Project_Complete is awaited, so the event loop gets a moment to carry it over.
    spin(50);
    EXPECT_EQ(simulator->runtime().blockCount, 1);
    EXPECT_EQ(simulator->runtime().widgetCount, 1);

    // The file is read back through the project's own file class while the simulator still runs,
    // so the checks below see what is on disk and not what the simulator remembers.
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(config.projectPath.toUtf8().constData()));
    EXPECT_EQ(reopened.project().projectName, "Anlage");
    // The time in the file must be the very one reported with Project_Stored, not a later one
    // taken during the images or the compaction.
    EXPECT_EQ(reopened.project().saveTime, stored.saveTime);
    ASSERT_NE(reopened.addressDatabase().getSubGroup(5, 1, 7), nullptr);
    EXPECT_EQ(reopened.addressDatabase().findMainGroup(5)->name(), "Licht");
    EXPECT_EQ(reopened.knx().physicalAddress, DB_Address(1, 1, 9));
    ASSERT_EQ(reopened.fbPages().pages.size(), 1u);
    EXPECT_EQ(reopened.fbPages().pages[0].controls.size(), 1u);
    ASSERT_EQ(reopened.widgetPages().pages.size(), 1u);
    EXPECT_EQ(reopened.widgetPages().pages[0].widgets.size(), 1u);
    EXPECT_EQ(reopened.listFiles(), (std::vector<std::string>{"a.png", "b.png"}));
    // getFile() hands over a buffer that the caller has to release with delete[], as done at the
    // end.
    unsigned char* data = nullptr;
    int size = 0;
    ASSERT_TRUE(reopened.getFile("b.png", data, size));
    // 300 and not 555: the name field belongs to the frame and must not end up in the stored file.
    EXPECT_EQ(size, 300);
    EXPECT_EQ(data[0], 'b');
    delete[] data;
}

TEST_F(SimulatorTest, SetupSentByItselfIsStoredAtOnce)
{
    startSimulator();
    logIn();
    DB_Setup_KNX knx;
    knx.physicalAddress = DB_Address(2, 4, 6);
    client.sendString(Command::Setup_Knx, knx.serialize().c_str());
    // The setup arrives outside a transfer, without Runtime_Halt or Runtime_Process around it;
    // this closing command is what the test waits for before it looks into the file.
    client.sendCommand(Command::Setup_Knx_Sent);
    // No answer comes into play here, so the wait looks at the simulator's own count of received
    // commands.
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Setup_Knx_Sent) == 1; }));
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(config.projectPath.toUtf8().constData()));
    EXPECT_EQ(reopened.knx().physicalAddress, DB_Address(2, 4, 6));
}

TEST_F(SimulatorTest, ProgramPagesSentByThemselvesReplaceTheStoredOnes)
{
    startSimulator();
    logIn();
    // The controller holds an old page and a variable that must stay.
    DB_FB_Page old;
    old.id = "old-page";
    simulator->project().fbPages().addPage(old);
    simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Flur", DataType_Switch, 1));
    // Saved explicitly, because the two additions above changed the project in memory alone and
    // the checks below read the file.
    ASSERT_TRUE(simulator->runtime().saveProject());

    DB_FB_Page page;
    page.id = "new-page";
    DB_FB_Control block;
    block.pageId = "new-page";
    block.id = "block-1";
    // Opens the file afresh on each call and gives one text per page, made of its id and its
    // number of blocks, such as "new-page/1". If the file cannot be opened the list stays empty
    // and the comparison fails. The variable is checked each time as well, since replacing pages
    // must not touch the addresses.
    const auto reopenedPages = [&] {
        DB_Project_File reopened;
        std::vector<std::string> ids;
        if (reopened.open(config.projectPath.toUtf8().constData())) {
            EXPECT_TRUE(reopened.addressDatabase().getSubGroup(1, 1, 1));
            for (const DB_FB_Page& each : reopened.fbPages().pages)
                ids.push_back(each.id + "/" + std::to_string(each.controls.size()));
        }
        return ids;
    };

    // Broken off before 524: nothing stored yet.
    client.sendString(Command::Program_Pages_Begin, "");
    client.sendString(Command::Program_Page, page.serialize().c_str());
    client.sendString(Command::Block, block.serialize().c_str());
    // The heartbeat serves as a marker: frames are handled in order, so once it has been received
    // the page and the block before it have been handled too, and the file can be judged.
    client.sendCommand(Command::Heartbeat);
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Heartbeat) == 1; }));
    EXPECT_EQ(reopenedPages(), std::vector<std::string>{"old-page/0"});

    client.sendString(Command::Program_Pages_End, "");
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Program_Pages_End) == 1; }));
    // The new page stands alone here, so the end command replaces the stored pages and does not
    // add to them.
    EXPECT_EQ(reopenedPages(), std::vector<std::string>{"new-page/1"});
    // No transfer may be left open, or pages sent later on their own would still be collected.
    EXPECT_FALSE(simulator->runtime().transfer());

    // A page or block alone, outside 520 ... 524, changes nothing.
    DB_FB_Page stray;
    // This page is sent without Program_Pages_Begin, followed by an end command. Neither may
    // disturb the stored page: it must not be added, and the end without a beginning must not
    // store an empty set.
    stray.id = "stray-page";
    client.sendString(Command::Program_Page, stray.serialize().c_str());
    client.sendString(Command::Program_Pages_End, "");
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Program_Pages_End) == 2; }));
    EXPECT_EQ(reopenedPages(), std::vector<std::string>{"new-page/1"});
}

// ---------------------------------------------------------------------------
// Files, information and service commands

TEST_F(SimulatorTest, FilesComeAndGoWithTheirFixedNames)
{
    startSimulator();
    logIn();
    const std::string valuesName = controllerPersistentValuesFileName();

    // Nothing stored yet.
    client.sendString(Command::File_Request, valuesName.c_str());
    ASSERT_TRUE(waitForMessage(Command::File_Unavailable));

    // Builds the same layout as the files coming back: a name field of 255 bytes padded with
    // zeros, then the content. The name has to be shorter than the field so that a zero still ends
    // it.
    auto store = [&](const std::string& name, const QByteArray& content) {
        QByteArray payload(255, '\0');
        std::memcpy(payload.data(), name.data(), name.size());
        payload += content;
        client.sendData(Command::Persistent_Store, payload.size(),
                        reinterpret_cast<const unsigned char*>(payload.constData()));
    };
    // A name other than the fixed one must be refused; it is tried first so that the later success
    // cannot hide it.
    store("other.db", QByteArray("x"));
    ASSERT_TRUE(waitForMessage(Command::Persistent_Not_Stored));
    store(valuesName, QByteArray(1000, 'v'));
    ASSERT_TRUE(waitForMessage(Command::Persistent_Stored));

    client.sendString(Command::File_Request, valuesName.c_str());
    ASSERT_TRUE(waitForMessage(Command::File_Data));
    const Message* file = recorder.lastMessage(Command::File_Data);
    // Name field and content together, 1255 bytes; the following lines take them apart at offset
    // 255.
    ASSERT_EQ(file->dataLength, 255 + 1000);
    EXPECT_EQ(std::string(file->data.constData()), valuesName);
    EXPECT_EQ(file->data.mid(255), QByteArray(1000, 'v'));
    // The progress counts the content without the name field, so the last report reads 1000 of
    // 1000 and not 1255.
    EXPECT_EQ(textOf(*recorder.lastMessage(Command::File_Progress)), "1000;1000");

    // The project file is the real file the controller stores.
    client.sendString(Command::File_Request, controllerProjectFileName().c_str());
    // One File_Data from the values file is already recorded, so the second is awaited.
    ASSERT_TRUE(waitForMessage(Command::File_Data, 2));
    QFile stored(config.projectPath);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Compared byte for byte with the file on disk, which proves that the controller sends the
    // stored file itself.
    EXPECT_EQ(recorder.lastMessage(Command::File_Data)->data.mid(255), stored.readAll());

    client.sendString(Command::File_Request, "unknown.txt");
    ASSERT_TRUE(waitForMessage(Command::File_Unavailable, 2));
}

// Files that together pass the simulator's output limit go out one frame
// each as the peer reads them, the peer is not dropped, and what is sent meanwhile
// (a text record, the second file) follows whole and in order.
TEST_F(SimulatorTest, LargeFilesGoOutAsThePeerReadsWithTheFramesMeanwhileBehindThem)
{
    // Either file fits the limit, not both at once.
    config.outputLimit = 7 * 1024 * 1024;
    startSimulator();
    QStringList notices;
    QObject::connect(simulator.get(), &Controller_Simulator::notice, [&notices](const QString& line) { notices << line; });
    // One file has 4,194,311 bytes and fits the limit of 7,340,032; two come to more than 8.3
    // million and do not. The odd 7 bytes keep the size from being a round multiple of a block.
    QByteArray content(4 * 1024 * 1024 + 7, '\0');
    // The shift changes the pattern every 512 bytes: byte 0 is 0, while byte 512 is 1, although
    // the product alone would give 0 there as well. Blocks that are swapped, lost or repeated on
    // the way are thus likely to show.
    for (int i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>((i * 31) ^ (i >> 9));
    simulator->runtime().persistentValues = content;
    logIn();
    const std::string name = controllerPersistentValuesFileName();
    client.sendString(Command::File_Request, name.c_str());
    client.sendString(Command::File_Request, name.c_str());
    // Both requests must have arrived before the text record goes out, otherwise its place behind
    // the files would not be settled.
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::File_Request) == 2; }));
    // The result is the number of peers that were sent the record, here the one that is logged in.
    EXPECT_EQ(simulator->sendTextRecord("mittendrin"), 1);
    ASSERT_TRUE(waitFor(
        [&] { return recorder.countMessages(Command::File_Data) == 2 && recorder.countMessages(Command::Text_Record); },
        60000))
        << notices.join('\n').toStdString();
    // A dropped connection would be announced as a notice, so an empty list shows that exceeding
    // the limit in total did not count against the peer.
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
    std::vector<int> order;
    for (const Message& m : recorder.messages) {
        if (m.command == Command::File_Data || m.command == Command::Text_Record)
            order.push_back(m.command);
        if (m.command == Command::File_Data) {
            EXPECT_EQ(m.dataLength, 255 + content.size());
            EXPECT_EQ(std::string(m.data.constData()), name);
            // Compared inside EXPECT_TRUE so that a failure does not print two contents of four
            // megabytes.
            EXPECT_TRUE(m.data.mid(255) == content);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{Command::File_Data, Command::File_Data, Command::Text_Record}))
        << "each in the order it was sent";
}

TEST_F(SimulatorTest, FileOverTheFrameLimitIsRefused)
{
    // With 65,536 bytes and the name field the frame data has 65,791 bytes, padded to 65,792. The
    // limit set below is one block less, 65,776, so the file fails by the smallest possible step.
    const QByteArray content(64 * 1024, 'g');
    // Just below the padded length of the file's frame.
    config.frameLimit = (255 + content.size() + 15) / 16 * 16 - 16;
    startSimulator();
    simulator->runtime().persistentValues = content;
    logIn();
    client.sendString(Command::File_Request, controllerPersistentValuesFileName().c_str());
    ASSERT_TRUE(waitForMessage(Command::File_Unavailable));
    // The refusal must replace the file, not accompany it.
    EXPECT_EQ(recorder.countMessages(Command::File_Data), 0);
}

TEST_F(SimulatorTest, PeerThatNeverReadsIsDroppedWhileOthersAreServed)
{
    startSimulator();
    QStringList notices;
    QObject::connect(simulator.get(), &Controller_Simulator::notice, [&notices](const QString& line) { notices << line; });
    // Every request is answered with some 64 KiB.
    simulator->runtime().persistentValues = QByteArray(64 * 1024, 'p');

    // A logged-in peer asks 10,000 times and reads nothing: its socket takes
    // in a few bytes and then leaves everything with the simulator.
    QTcpSocket greedy;
    // Qt stops taking data from the socket once this buffer is full, and as the test does not read
    // from it, the answers pile up on the simulator's side.
    greedy.setReadBufferSize(4096);
    greedy.connectToHost(QHostAddress::LocalHost, simulator->directPort());
    ASSERT_TRUE(greedy.waitForConnected(5000));
    const DB_Connections::ITEM greedyLogin = directLogin(QString::fromLatin1(Password));
    const std::string loginText = DB_Connections::itemToText(greedyLogin);
    // The length includes the terminator by adding 1, as the texts are sent with it. The login and
    // all requests go out in one write, so the peer needs no answer to carry on.
    QByteArray requests = RawPeer::frame(Command::Login_Studio, QByteArray(loginText.c_str(), int(loginText.size()) + 1));
    const std::string name = controllerPersistentValuesFileName();
    const QByteArray request = RawPeer::frame(Command::File_Request, QByteArray(name.c_str(), int(name.size()) + 1));
    for (int i = 0; i < 10000; ++i)
        requests += request;
    greedy.write(requests);
    // The other client starts only after the simulator has begun to work on the flood, so it
    // competes with it from the start.
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::File_Request) > 0; }));

    // Meanwhile another client logs in and is answered at once. Counted in
    // the work of this thread, which runs both the simulator and the
    // client: a machine busy with other work does not count.
    answerLikeTheStudio();
    entry = directLogin(QString::fromLatin1(Password));
    ThreadClock answered;
    answered.start();
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitFor([this] { return recorder.countMessages(Command::Login_Accepted) == 1; }));
    EXPECT_LT(answered.restart(), 1000);

    // The greedy peer goes once its answers pass the bound, and says why.
    ASSERT_TRUE(waitFor([&] { return simulator->sessionCount() == 1; }, 60000));
    // Fewer than the 10,000 requests were handled, so the peer was dropped on the way and not
    // after being served completely.
    EXPECT_LT(simulator->countReceived(Command::File_Request), 10000);
    // One notice, and it names connection 1, the greedy peer that connected first; the second
    // client must not have been affected.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Verbindung 1 getrennt"))) << notices[0].toStdString();
    EXPECT_TRUE(client.isConnected());
    // Being still connected is not enough: the remaining client has to get an answer after the
    // other one was dropped.
    client.sendCommand(Command::Control_Information);
    EXPECT_TRUE(waitForMessage(Command::Control_Information));
}

TEST_F(SimulatorTest, StreamSendsNumberedFramesAndReportsTheirCount)
{
    startSimulator();
    logIn();
    QStringList notices;
    QObject::connect(simulator.get(), &Controller_Simulator::notice, [&notices](const QString& line) { notices << line; });
    Simulator_Script script(*simulator);
    recorder.messages.clear();

    // Missing arguments and a zero are turned down with an error text, before the valid line below
    // is tried.
    EXPECT_TRUE(script.execute(QStringLiteral("stream 40")).startsWith(QStringLiteral("Fehler")));
    EXPECT_TRUE(script.execute(QStringLiteral("stream 40 0")).startsWith(QStringLiteral("Fehler")));
    EXPECT_EQ(script.execute(QStringLiteral("stream 13 60000 500")), QStringLiteral("ok: an 1 Verbindung(en) gesendet"));
    // Telegrams and end notice are awaited together, because either may come last.
    ASSERT_TRUE(waitFor([&] { return recorder.telegrams.size() >= 500 && !notices.isEmpty(); }));
    // A short further run would let surplus frames arrive, so the exact count below means
    // something.
    spin(50);
    ASSERT_EQ(recorder.telegrams.size(), 500u);
    EXPECT_EQ(notices, QStringList{QStringLiteral("Strom beendet: Verbindung 1, 500 Nachrichten")});
    for (std::size_t i = 0; i < 500; ++i) {
        const unsigned char* value = recorder.telegrams[i].valueData();
        // The number of the frame sits in the first two value bytes, low byte first: frame 300
        // arrives as 44 and 1, and 44 + 1 * 256 gives 300. The comparison by position checks order
        // as well as completeness.
        ASSERT_EQ(value[0] | value[1] << 8, static_cast<int>(i));
    }
}

TEST_F(SimulatorTest, ServiceCommandsAreAnswered)
{
    // Set before the start, so that the information answered below shows a configured value and
    // not a default.
    config.runtimeKind = 3;
    startSimulator();
    logIn();

    client.sendCommand(Command::Control_Information);
    ASSERT_TRUE(waitForMessage(Command::Control_Information));
    const DB_Control_Information information(textOf(*recorder.lastMessage(Command::Control_Information)));
    EXPECT_EQ(information.address, "127.0.0.1");
    EXPECT_FALSE(information.runtimeVersion.empty());
    EXPECT_EQ(information.runtimeKind, 3);

    client.sendString(Command::Clock_Set, "2031-05-06 07:08");
    ASSERT_TRUE(waitForMessage(Command::Clock_Set_Done));
    client.sendCommand(Command::Date_Time_Read);
    ASSERT_TRUE(waitForMessage(Command::Date_Time_Read));
    // rfind() with position 0 tests for a beginning, so what follows the minutes is left open. The
    // same time set as "2031-05-06 07:08" comes back here without leading zeros and with '#'
    // between the parts.
    EXPECT_EQ(textOf(*recorder.lastMessage(Command::Date_Time_Read)).rfind("2031#5#6#7#8#", 0), 0u);
    client.sendCommand(Command::Clock_Read);
    ASSERT_TRUE(waitForMessage(Command::Clock_Read));
    EXPECT_EQ(textOf(*recorder.lastMessage(Command::Clock_Read)).rfind("2031-05-06 07:08", 0), 0u);
    // No confirmation is awaited for this form; the read sent right after it is handled later and
    // must already show the new time.
    client.sendString(Command::Date_Time_Set, "2032#1#2#3#4#0#");
    client.sendCommand(Command::Date_Time_Read);
    ASSERT_TRUE(waitForMessage(Command::Date_Time_Read, 2));
    EXPECT_EQ(textOf(*recorder.lastMessage(Command::Date_Time_Read)).rfind("2032#1#2#3#4#", 0), 0u);

    // The heartbeat brings no awaited answer. Update_Started comes for the command sent after it,
    // so the heartbeat has been counted by then.
    client.sendCommand(Command::Heartbeat);
    client.sendCommand(Command::Update_Start);
    ASSERT_TRUE(waitForMessage(Command::Update_Started));
    EXPECT_EQ(simulator->runtime().heartbeats, 1);
    EXPECT_EQ(simulator->runtime().updateRequests, 1);
}

TEST_F(SimulatorTest, PasswordChangeTakesEffectForTheNextLogin)
{
    startSimulator();
    logIn();
    // The new password itself is sent as Latin-1 text, while the logins below send a digest made
    // from it.
    client.sendString(Command::Password_Change, passwordLatin1(QStringLiteral("NeuesWort")).c_str());
    ASSERT_TRUE(waitForMessage(Command::Password_Changed));

    // Without the clear, the acceptance recorded by logIn() would satisfy the last wait before the
    // new password had been tried.
    recorder.messages.clear();
    entry = directLogin(QString::fromLatin1(Password));
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitForMessage(Command::Login_Refused));
    // Written in lower case although "NeuesWort" was set, so the changed password must also be
    // compared without regard to case.
    entry = directLogin(QStringLiteral("neueswort"));
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitForMessage(Command::Login_Accepted));
}

TEST_F(SimulatorTest, RestartAndResetCloseTheLink)
{
    struct Row {
        const char* name;
        int command;
        bool projectCleared;
    };
    const Row rows[] = {
        {"restart", Command::Restart, false},
        {"reset", Command::Project_Reset, true},
    };
    startSimulator();
    // The same simulator serves both rows, so it must go on accepting connections after it has
    // closed one for a restart.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Gives the reset something to clear. Without a variable the count would be zero for the
        // restart too and the two rows could not be told apart.
        simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 1, 1, "x", DataType_Switch, 1));
        Main_Network_Client service;
        ClientRecorder serviceRecorder(service);
        DB_Connections::ITEM e = directLogin(QString::fromLatin1(Password));
        QObject::connect(&service, &Main_Network_Client::onProcessNetworkConnect, &service,
                         [&](bool connected, DB_Connections::ITEM item) {
                             if (connected)
                                 service.sendString(Command::Login_Studio, DB_Connections::itemToText(item).c_str());
                         });
        service.connectToRuntime(&e);
        ASSERT_TRUE(waitFor([&] { return serviceRecorder.countMessages(Command::Login_Accepted) == 1; }));
        // Drops the reports from connecting, so the one awaited below is the loss of the link
        // caused by the command.
        serviceRecorder.reports.clear();
        service.sendCommand(row.command);
        ASSERT_TRUE(waitFor([&] { return serviceRecorder.countReports(false) == 1; }));
        // Both outcomes are checked in one line: the tree must be empty after the reset and must
        // not be after the restart.
        EXPECT_EQ(simulator->project().addressDatabase().countSubGroups() == 0, row.projectCleared);
        service.disconnectFromRuntime();
    }
}

TEST_F(SimulatorTest, SearchDatagramIsAnsweredWithTheControllerInformation)
{
    startSimulator();
    QUdpSocket searcher;
    // Bound before sending, on a port picked by the system, so that the answer has somewhere to
    // arrive.
    ASSERT_TRUE(searcher.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const std::string search = controllerSearchText();
    // Sent first and on the same way as the valid search. If it were answered, a second datagram
    // would be waiting at the end of the test.
    searcher.writeDatagram("something else", QHostAddress::LocalHost, simulator->discoveryPort());
    searcher.writeDatagram(QByteArray(search.data(), static_cast<int>(search.size())), QHostAddress::LocalHost,
                           simulator->discoveryPort());
    ASSERT_TRUE(waitFor([&] { return searcher.hasPendingDatagrams(); }));
    const QNetworkDatagram answer = searcher.receiveDatagram();
    const DB_Control_Information information(answer.data().toStdString());
    EXPECT_EQ(information.address, "127.0.0.1");
    // Gives a second answer time to arrive before the socket is checked for one.
    spin(30);
    EXPECT_FALSE(searcher.hasPendingDatagrams()) << "only the search text is answered";
}

// ---------------------------------------------------------------------------
// Test mode

TEST_F(SimulatorTest, ScriptLinesMakeTheSimulatorMisbehave)
{
    startSimulator();
    logIn();
    Simulator_Script script(*simulator);
    recorder.messages.clear();

    // The commands the client delivered for a line: those before a good
    // frame sent after it, marked with the line's number. The client reads
    // in order, so once that frame is in, what the line sent has been read.
    // A bad frame throws away what came with it in the same read, the good
    // frame too: it is sent again until one comes through.
    constexpr int Marker = 41;
    int lines = 0;
    auto deliveredFor = [&](const char* line) {
        // The running number is the marker's payload, so a marker still on its way from an earlier
        // line is not mistaken for the current one.
        const QByteArray mark = QByteArray::number(++lines);
        recorder.messages.clear();
        EXPECT_TRUE(script.execute(QString::fromLatin1(line)).startsWith(QStringLiteral("ok")));
        // Searched anew at each use, because the messages grow while the event loop runs and an
        // iterator kept from before could be invalid.
        auto marked = [&] {
            return std::find_if(recorder.messages.begin(), recorder.messages.end(), [&](const Message& m) {
                return m.command == Marker && m.data == mark;
            });
        };
        QElapsedTimer sent;
        EXPECT_TRUE(waitFor([&] {
            if (marked() != recorder.messages.end())
                return true;
            // The timer is invalid until its first start, so the first pass sends the marker at
            // once and later passes repeat it after more than 50 ms.
            if (!sent.isValid() || sent.elapsed() > 50) {
                // The script takes the payload as hexadecimal digits: marker number 1 is the text
                // "1" and is passed as 31.
                script.execute(QStringLiteral("frame %1 %2").arg(Marker).arg(QString::fromLatin1(mark.toHex())));
                sent.start();
            }
            return false;
        }));
        std::vector<int> delivered;
        for (auto m = recorder.messages.begin(); m != marked(); ++m) {
            // Markers repeated for an earlier line can still come in here; they are left out
            // because the line under test did not send them.
            if (m->command != Marker)
                delivered.push_back(m->command);
        }
        return delivered;
    };

    struct Row {
        const char* name;
        const char* line;
        std::vector<int> delivered; // the commands that reach the client
    };
    // The numbers after badlength are the command, the padded length and the data length. 20 is
    // not a multiple of 16, 17 bytes of data do not fit into 16, and 300000000 exceeds what the
    // client accepts. The good rows show that the method does see frames when they are valid.
    const Row rows[] = {
        {"good_frame", "frame 40 41424300", {40}},
        {"text_frame", "text 66 nicht erlaubt", {66}},
        {"bad_magic", "badmagic 40", {}},
        {"padded_not_whole_blocks", "badlength 40 20 4", {}},
        {"data_over_padded", "badlength 40 16 17", {}},
        {"over_the_cap", "badlength 40 300000000 4", {}},
        {"another_key", "otherkey 40", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(deliveredFor(row.line), row.delivered);
        // A bad frame is to be thrown away without costing the connection; the next row needs the
        // link as well.
        EXPECT_TRUE(client.isConnected());
    }
    // A truncated frame leaves its header pending: nothing is delivered and
    // the link stays, until the rest of that very frame completes it.
    recorder.messages.clear();
    const QByteArray payload(100, 'x');
    // Built with the simulator's key, the frame must match the one the script cuts off byte for
    // byte, or the remainder sent below would not complete it.
    LinkFrameWriter writer(config.key);
    ASSERT_TRUE(writer.build(40, payload.size(), payload.constData()));
    const QByteArray frame(reinterpret_cast<const char*>(writer.frame()), writer.frameSize());
    EXPECT_TRUE(script.execute(QStringLiteral("truncated 40 100 60")).startsWith(QStringLiteral("ok")));
    // The first 60 bytes went out with the line before, so the remainder starts at offset 60 and
    // is passed to the script as hexadecimal digits.
    EXPECT_TRUE(script.execute(QStringLiteral("raw ") + QString::fromLatin1(frame.mid(60).toHex()))
                    .startsWith(QStringLiteral("ok")));
    ASSERT_TRUE(waitForMessage(40));
    ASSERT_EQ(recorder.messages.size(), 1u) << "nothing before the frame was whole";
    EXPECT_EQ(recorder.messages.front().data, payload);
    EXPECT_TRUE(client.isConnected());
    // "zz" is no hexadecimal text, so the line must be refused and not sent as something else.
    EXPECT_TRUE(script.execute(QStringLiteral("raw zz")).startsWith(QStringLiteral("Fehler")));
    EXPECT_TRUE(script.execute(QStringLiteral("close")).startsWith(QStringLiteral("ok")));
    ASSERT_TRUE(waitFor([&] { return recorder.countReports(false) >= 1; }));
}

TEST_F(SimulatorTest, ScriptLinesReportTheModuleSystemToLoggedInPeers)
{
    startSimulator();
    DB_Korra::INTERFACE unit;
    unit.type = 1;
    unit.name = "Regelgerät";
    ASSERT_TRUE(simulator->project().korra().interfaces.add(unit));
    Simulator_Script script(*simulator);
    // Asked once before the login, when no peer may be counted; the same line after the login must
    // reach one.
    EXPECT_EQ(script.execute(QStringLiteral("korra-setup")), "ok: an 0 Verbindung(en) gesendet") << "none logged in";

    logIn();
    // Removes the login answers, so positions 0 and 1 below are the two messages sent by the
    // script.
    recorder.messages.clear();
    EXPECT_EQ(script.execute(QStringLiteral("korra-setup")), "ok: an 1 Verbindung(en) gesendet");
    EXPECT_EQ(script.execute(QStringLiteral("korra-failed")), "ok: an 1 Verbindung(en) gesendet");
    ASSERT_TRUE(waitFor([&] { return recorder.messages.size() >= 2; }));
    const std::string setup = simulator->project().korra().serialize();
    EXPECT_EQ(recorder.messages.at(0).command, Command::Setup_Korra);
    // The text goes over the link with its terminator, so a zero byte is added to the expected
    // payload. The failed scan below carries no data at all.
    EXPECT_EQ(recorder.messages.at(0).data, QByteArray(setup.data(), static_cast<int>(setup.size())).append('\0'));
    EXPECT_EQ(recorder.messages.at(1).command, Command::Bus_Scan_Failed);
    EXPECT_EQ(recorder.messages.at(1).dataLength, 0);
}

TEST_F(SimulatorTest, DemoChangesVariablesPeriodically)
{
    // Switched on before the start. The variables are added afterwards, so the demo has to pick
    // them from the tree while it runs.
    config.demo = true;
    config.demoIntervalMs = 20;
    startSimulator();
    simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 0, 1, "Licht", DataType_Switch, 1));
    simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 0, 2, "Text", DataType_Text, 1));
    logIn();
    ASSERT_TRUE(waitFor([&] { return recorder.telegrams.size() >= 2; }));
    // Only the switch changes, and it toggles.
    EXPECT_EQ(recorder.telegrams[0].groupAddress(), DB_Address(1, 0, 1));
    EXPECT_EQ(recorder.telegrams[1].groupAddress(), DB_Address(1, 0, 1));
    // Two telegrams in a row with different values show that the switch is toggled and not just
    // sent again.
    EXPECT_NE(recorder.telegrams[0].valueData()[0], recorder.telegrams[1].valueData()[0]);
}
