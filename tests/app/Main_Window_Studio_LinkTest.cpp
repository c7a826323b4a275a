// The studio's link handling against the controller simulator over loopback:
// login (direct and through the relay), heartbeat, refused login with the
// password prompt, synchronisation progress and the lost link.

#include "StudioWindowHarness.h"
#include "Diagnostic_MODBUS_Master.h"
#include "Diagnostic_Main_Ui.h"
#include "DiagnosticsProbe.h"

#include "Address_Main_Window.h"
#include "Item_SubGroup.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Dev_Connect_Progress_Dlg.h"
#include "LinkCrypto.h"
#include "PasswordDigest.h"
#include "Service_Setup_ControllerInfo.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "Simulator_Runtime.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Write_Persistent_Project_Dlg.h"
#include "RecordingPageHost.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

using Command = Network_Command;
using linktest::spin;
using linktest::waitFor;

// The studio window without timer ticks of its own: the test gives every
// tick, so counts of heartbeats are exact.
class StudioLinkTest : public QuietStudioHarness
{
protected:
    // Looks the dialog up in the studio on each call. The group accessors below dereference the
    // result unchecked, so a test runs openServiceDialogs() before it uses them.
    Service_Setup_Password_Runtime_Dlg* passwordDialog() const
    {
        return studioDialog<Service_Setup_Password_Runtime_Dlg>();
    }
    Service_Setup_Runtime_Clock_Dlg* clockDialog() const { return studioDialog<Service_Setup_Runtime_Clock_Dlg>(); }
    // The group of each dialog that follows the controller's state.
    QFrame* passwordGroup() const { return passwordDialog()->findChild<QFrame*>(QStringLiteral("frame_Background")); }
    // Looked up by object name inside its own dialog, since both dialogs call their group
    // "frame_Background".
    QFrame* clockGroup() const { return clockDialog()->findChild<QFrame*>(QStringLiteral("frame_Background")); }

    // The runtime password, runtime clock and controller information
    // dialogs, each opened once and closed: from now on they exist.
    void openServiceDialogs()
    {
        // Three answers are queued before the commands run, one for each dialog that opens, and
        // each closes its dialog as rejected so that nothing is changed by opening it.
        DialogScript script;
        for (int i = 0; i < 3; ++i)
            script.run([](QDialog*) { return int(QDialog::Rejected); });
        studio->onControlPasswordTriggered();
        studio->onControlSytemClockTriggered();
        studio->onControlInformationTriggered();
        // A failed ASSERT leaves only this helper, not the test that called it; the test would go
        // on and meet the null dialog in passwordGroup() or clockGroup().
        ASSERT_NE(passwordDialog(), nullptr);
        ASSERT_NE(clockDialog(), nullptr);
        ASSERT_NE(studioDialog<Service_Setup_ControllerInfo>(), nullptr);
    }
};

namespace {

// Every tick the base timer gives in ten seconds, the 10000 tick last.
void tickTenSeconds(Main_Window_Studio& window)
{
    // Gives each of the six periods once, not as often as ten real seconds would: the 1000 tick
    // comes one time, not ten. That is enough here, because the callers count heartbeats and only
    // the 10000 tick sends one.
    for (int period : {100, 300, 500, 1000, 5000, 10000})
        window.onTimer(period);
}

} // namespace

// Follows one direct connection from login to loss. The heartbeat count carries through the whole
// test: 1, 2, 3 during the rounds, still 3 after the shorter ticks, and still 3 after the peer has
// closed.
TEST_F(StudioLinkTest, DirectLoginSendsTheEntryTextAndOneHeartbeatPerTenSecondsUntilThePeerCloses)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    DialogScript script; // an unchanged project asks nothing
    // Frames of an earlier connection: a new one starts with empty monitors.
    deliver(Command::Modbus_Master_Received, QByteArray::fromHex("0103"));
    QTableWidget* frames = studio->diagnostics()->modbusMasterView()->table();
    // Shows that the old frame really reached the table. Without this the row count of 0 after the
    // login would also hold for a table that was never filled.
    ASSERT_EQ(frames->rowCount(), 1);

    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return studio->loggedIn; }));
    // The synchronisation request follows the accepted login, so waiting for it means the login
    // exchange is complete before the window's state is checked.
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));

    // The login payload is the text form of the project's current connection, and a direct entry
    // sends no relay login beside it.
    EXPECT_EQ(receivedText(Command::Login_Studio), DB_Connections::itemToText(*project().connections().currentItem()));
    EXPECT_EQ(simulator->countReceived(Command::Relay_Login_Studio), 0);
    EXPECT_TRUE(ui().actionControlConnect->isChecked());
    EXPECT_TRUE(ui().actionControlRestart->isEnabled());
    // Compared as std::string because the port is only known at run time and is joined in with
    // std::to_string.
    EXPECT_EQ(ui().actionControlConnect->toolTip().toStdString(),
              "Verbinden\tF11\n127.0.0.1:" + std::to_string(simulator->directPort()));
    EXPECT_EQ(frames->rowCount(), 0);

    // Waits after each round until that round's heartbeat has arrived, so the rounds cannot blur
    // into each other. A tick that sent two would push the total past the 3 that is checked below.
    for (int round = 1; round <= 3; ++round) {
        tickTenSeconds(*studio);
        ASSERT_TRUE(waitFor([&] { return simulator->runtime().heartbeats == round; }));
    }
    // Only the 10000 tick sends it.
    for (int period : {100, 300, 500, 1000, 5000})
        studio->onTimer(period);
    // An absent frame cannot be waited for. The event loop runs for a while instead, so that a
    // heartbeat sent by one of the shorter ticks would have arrived and been counted.
    spin(150);
    EXPECT_EQ(simulator->runtime().heartbeats, 3);

    // The close comes from the controller's side. The window has to take back the login flag, the
    // checked connect action and the enabled restart action without any command from the user.
    simulator->closeAllSessions();
    ASSERT_TRUE(waitFor([&] { return !client().isConnected(); }));
    EXPECT_FALSE(studio->loggedIn);
    EXPECT_FALSE(ui().actionControlConnect->isChecked());
    EXPECT_FALSE(ui().actionControlRestart->isEnabled());
    // Two more 10000 ticks after the login is gone. The total must stay at the 3 heartbeats of the
    // first session.
    tickTenSeconds(*studio);
    tickTenSeconds(*studio);
    spin(150);
    EXPECT_EQ(simulator->countReceived(Command::Heartbeat), 3);
}

// A connection alone is not enough for a heartbeat. The peer accepts the socket but never answers
// the login, so the login flag stays false and the ticks must send nothing.
TEST_F(StudioLinkTest, NoHeartbeatBeforeTheLoginIsAccepted)
{
    linktest::RawPeer peer; // takes the connection and never answers
    useConnection(linktest::directEntry(peer.address()));
    connectCurrent();
    ASSERT_TRUE(peer.waitForConnection());
    // The single frame is the login request. It is awaited first, so that the later count of 1
    // means that nothing was added rather than that nothing was sent yet.
    ASSERT_TRUE(waitFor([&] { return peer.frames.size() == 1; }));

    tickTenSeconds(*studio);
    tickTenSeconds(*studio);
    spin(200);
    // ASSERT, because frames[0] is read next and must exist.
    ASSERT_EQ(peer.frames.size(), 1u);
    EXPECT_EQ(peer.frames[0].command, Command::Login_Studio);
    EXPECT_FALSE(studio->loggedIn);
}

// With a relay entry the studio logs in twice: first at the relay, then, when the relay asks for
// it, at the controller. Only after the second login does it request the synchronisation.
TEST_F(StudioLinkTest, RelayLoginIsAnsweredWithTheStudioLoginOfTheCurrentConnection)
{
    startSimulator();
    useConnection(relayEntry());
    matchControllerProject();
    DialogScript script;

    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
    EXPECT_TRUE(studio->loggedIn);

    // The complete list in order of arrival. A repeated login or a request sent too early would
    // change it, which separate counts would not show as clearly.
    const std::vector<int> expected = {Command::Relay_Login_Studio, Command::Login_Studio, Command::Sync_Request};
    EXPECT_EQ(receivedCommands(), expected);
    // Both logins carry the same text, that of the project's current connection. The tooltip names
    // the relay account where a direct connection shows address and port.
    const std::string current = DB_Connections::itemToText(*project().connections().currentItem());
    EXPECT_EQ(receivedText(Command::Relay_Login_Studio), current);
    EXPECT_EQ(receivedText(Command::Login_Studio), current);
    EXPECT_EQ(ui().actionControlConnect->toolTip(), QStringLiteral("Verbinden\tF11\n%1").arg(RelayAccount));
}

// Three reasons for a refusal, each with its own message. In each case the box is shown while the
// link is still up, the link ends afterwards, and no controller login is sent.
TEST_F(StudioLinkTest, RelayRefusalsInformAndDisconnect)
{
    struct Row {
        const char* name;
        const char* account;       // relay account of the entry
        const char* relayPassword; // as typed into the entry
        bool controllerAtRelay;    // the relay has reached the controller
        const char* message;
    };
    // Each row spoils one thing and keeps the rest valid: the account, then the password, then the
    // relay's link to the controller. The message can therefore be traced to that one cause.
    const Row rows[] = {
        {"unknown relay id", "niemand@example.org", RelayPassword, true, "VPN ID nicht vorhanden"},
        {"wrong relay password", RelayAccount, "falsch", true,
         "VPN ID nicht mit E-Mail verknüpft oder falsche Zugangsdaten"},
        {"controller not at the relay", RelayAccount, RelayPassword, false,
         "Steuerung nicht mit VPN Server verbunden."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the simulator starts for this row. The check at the end of the loop expects a
        // single received command, so each row needs a simulator with an empty record.
        simulatorConfig.relayControllerOnline = row.controllerAtRelay;
        startSimulator();
        DB_Connections::ITEM entry = relayEntry();
        entry.relayAccount = row.account;
        entry.relayPasswordDigest = passwordDigest(QString::fromLatin1(row.relayPassword));
        useConnection(entry);

        DialogScript script;
        bool connectedWhileShown = false;
        // Wraps the ready-made step: the link state is noted at the moment the box appears, then
        // expectBox checks kind and text and supplies the answer.
        script.step([&](const Dialog_Seam::Request& r) {
            connectedWhileShown = client().isConnected(); // the user reads it before the link goes
            return DialogScript::expectBox(Dialog_Seam::Kind::Information, QString::fromUtf8(row.message))(r);
        });
        connectCurrent();
        // Both conditions are needed, because the disconnect follows the box: an answered box
        // alone does not yet mean that the link is down.
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0 && !client().isConnected(); }));
        EXPECT_TRUE(connectedWhileShown);
        // The link is checked again after a pause, so a client that reconnected by itself after
        // the refusal would be noticed.
        spin(150);
        EXPECT_FALSE(client().isConnected());
        EXPECT_FALSE(studio->loggedIn);
        const std::vector<int> expected = {Command::Relay_Login_Studio};
        EXPECT_EQ(receivedCommands(), expected);
        EXPECT_EQ(receivedText(Command::Relay_Login_Studio), DB_Connections::itemToText(entry));
    }
}

// The relay login is built from the entry handed to the client, but the answer to the relay's
// request needs the project's current connection. With an empty list there is none, so the user is
// told and no controller login goes out.
TEST_F(StudioLinkTest, RelayAskingForTheLoginWithoutAConnectionInformsAndSendsNothing)
{
    startSimulator();
    DB_Connections::ITEM entry = relayEntry(); // not in the project's list
    project().connections().clearItems();
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Keine Verbindungen konfiguriert")));

    // Connects with the entry directly, as connectCurrent() would need a current connection in the
    // project.
    client().connectToRuntime(&entry);
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    spin(150);
    // The relay login alone. The request for the controller login was answered by the box, not by
    // a frame.
    const std::vector<int> expected = {Command::Relay_Login_Studio};
    EXPECT_EQ(receivedCommands(), expected);
    EXPECT_FALSE(studio->loggedIn);
}

// Changes the runtime password over a live link. The confirmation must show its own box, keep the
// connection and login, and put the new digest into the current connection.
TEST_F(StudioLinkTest, PasswordChangeConfirmationAfterTheLoginKeepsTheLink)
{
    startSimulator();
    openInStudio(); // the confirmed password is saved into the project file
    useConnection(directEntry());
    matchControllerProject();
    openServiceDialogs();
    DialogScript script; // no relay message may appear
    logInAndSynchronise();

    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Passwort geändert")));
    // The two fields differ in case, "Neu5" and "neu5", and still count as the same password. The
    // digest expected at the end is that of the lower-case form.
    passwordDialog()->findChild<QLineEdit*>(QStringLiteral("lineEdit_password_new"))->setText(QStringLiteral("Neu5"));
    passwordDialog()->findChild<QLineEdit*>(QStringLiteral("lineEdit_password_new_repeat"))->setText(QStringLiteral("neu5"));
    passwordDialog()->findChild<QToolButton*>(QStringLiteral("toolButton_save_password"))->click();
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    // Leaves time for a late disconnect or a further box before the link is checked.
    spin(150);
    EXPECT_TRUE(client().isConnected());
    EXPECT_TRUE(studio->loggedIn);
    EXPECT_EQ(project().connections().currentItem()->passwordDigest, passwordDigest(QStringLiteral("neu5")));
}

// The order is the reverse of a relay refusal: here the link is closed first and the box is shown
// afterwards.
TEST_F(StudioLinkTest, SoftwareUpdateStartedDisconnectsAndInforms)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    DialogScript script;
    logInAndSynchronise();

    // Starts as true, the value that fails, so only a step that really ran with the link down can
    // turn it to false.
    bool connectedWhileShown = true;
    script.step([&](const Dialog_Seam::Request& r) {
        connectedWhileShown = client().isConnected();
        return DialogScript::expectBox(Dialog_Seam::Kind::Information,
                   QStringLiteral("Update wird gestartet, Verbindung wird während des Updates unterbrochen. "
                                  "Das Update kann einige Minuten dauern, erst dann ist wieder eine Verbindung "
                                  "zur Steuerung möglich."))(r);
    });
    // The result is the number of sessions reached, so 1 also confirms that the studio was the one
    // session open.
    ASSERT_EQ(simulator->sendFrameToAll(Command::Update_Started, QByteArray()), 1);
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    EXPECT_FALSE(connectedWhileShown);
    EXPECT_FALSE(client().isConnected());
    EXPECT_FALSE(studio->loggedIn);
    EXPECT_FALSE(ui().actionControlConnect->isChecked());
    // The client must not come back by itself while the controller is updating, so the state is
    // checked a second time after a pause.
    spin(150);
    EXPECT_FALSE(client().isConnected());
}

// A refused login leads through two dialogs, the error box and the password prompt, and then to a
// second login. The controller's password is "abc", the project starts with the digest of
// "falsch", and the user types "Abc".
TEST_F(StudioLinkTest, RefusedLoginAsksOnePasswordAndReconnectsWithItsLowerCaseDigest)
{
    simulatorConfig.password = "abc";
    startSimulator();
    DB_Connections::ITEM entry = directEntry();
    entry.passwordDigest = passwordDigest(QStringLiteral("falsch"));
    useConnection(entry);
    matchControllerProject();

    DialogScript script;
    script.step([&](const Dialog_Seam::Request& r) {
        EXPECT_FALSE(client().isConnected()); // disconnected before the message
        return DialogScript::expectBox(Dialog_Seam::Kind::Critical, QStringLiteral("Fehler bei Anmeldung an Steuerung"))(r);
    });
    // Checks the whole prompt: title, label, hidden input through the echo mode in intValue, and
    // an empty field, so the old password is not offered.
    script.step([&](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::InputText));
        EXPECT_EQ(r.title, QStringLiteral("Passwort"));
        EXPECT_EQ(r.text, QStringLiteral("Passwort"));
        EXPECT_EQ(r.intValue, static_cast<int>(QLineEdit::Password));
        EXPECT_TRUE(r.value.isEmpty());
        // A second refusal while the prompt is open asks nothing more.
        deliver(Command::Login_Refused);
        // Lets the second refusal take effect while the prompt is open. A further dialog would
        // show as a third request in the count below.
        spin(40);
        Dialog_Seam::Answer a;
        a.accepted = true;
        a.text = QStringLiteral("Abc");
        return a;
    });

    connectCurrent();
    // First both dialogs, then the login. The second wait covers the reconnect that starts once
    // the prompt has been answered.
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    ASSERT_TRUE(waitFor([&] { return studio->loggedIn; }));
    spin(100);

    // Two dialogs and two logins, the refused one and the one after the prompt. The text read back
    // belongs to the later login, as its digest is that of "abc" and no longer that of "falsch".
    EXPECT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(project().connections().currentItem()->passwordDigest, Crypto_Md5_Hex("abc"));
    EXPECT_EQ(simulator->countReceived(Command::Login_Studio), 2);
    EXPECT_EQ(DB_Connections::itemFromText(receivedText(Command::Login_Studio)).passwordDigest, Crypto_Md5_Hex("abc"));
    // Taking over the new digest does not count as a change of the project by the user.
    EXPECT_FALSE(studio->isModified());
}

// The two ways in which a refused login ends without a second attempt: the user cancels, or a
// password is typed but there is no current connection to store it in.
TEST_F(StudioLinkTest, RefusedLoginStoresNothingWhenThePromptIsCancelledOrNoConnectionIsCurrent)
{
    struct Row {
        const char* name;
        bool inProjectList; // the refused connection is the project's current one
        bool answer;        // the prompt is accepted with "abc"
    };
    const Row rows[] = {
        {"prompt cancelled", true, false},
        {"no current connection", false, true},
    };
    simulatorConfig.password = "abc";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startSimulator();
        DB_Connections::ITEM entry = directEntry();
        entry.passwordDigest = passwordDigest(QStringLiteral("falsch"));
        if (row.inProjectList)
            useConnection(entry);
        else
            project().connections().clearItems();

        DialogScript script;
        // Answers the error box; the step queued next answers the password prompt that follows it.
        script.button(QMessageBox::Ok);
        if (row.answer)
            script.text(QStringLiteral("abc"));
        else
            script.cancel();
        // The entry goes straight to the client, because in the second row the project has no
        // connection that could be the current one.
        client().connectToRuntime(&entry);
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        spin(200);

        EXPECT_FALSE(client().isConnected());
        EXPECT_FALSE(studio->loggedIn);
        // One login only: nothing was stored, so nothing new was tried. The old digest stays in
        // the first row, and the list stays empty in the second.
        EXPECT_EQ(simulator->countReceived(Command::Login_Studio), 1);
        if (row.inProjectList) {
            EXPECT_EQ(project().connections().currentItem()->passwordDigest, entry.passwordDigest);
        } else {
            EXPECT_EQ(project().connections().count(), 0);
        }
    }
}

// Runs a full synchronisation of 200 variables and checks its effects together: the bar, the
// variable window, the recorded page, the monitor's stream request and the two service dialogs.
TEST_F(StudioLinkTest, SynchronisationMovesTheProgressToOneHundredAndThenEveryoneGoesOnline)
{
    startSimulator();
    DB_Address_Database& variables = simulator->project().addressDatabase();
    variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
    variables.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Etage"));
    for (int sub = 1; sub <= 200; ++sub) {
        DB_Address_Sub_Group lamp(1, 1, sub, "Leuchte", DataType_Switch, 1);
        // The studio's project knows the variables switched off; the
        // controller reports them switched on.
        project().addressDatabase().addSubGroup(lamp);
        // Set between the two additions, so that the same lamp enters the studio's project without
        // this value and the controller's with it. Only received telegrams can then turn the
        // studio's rows to "1".
        lamp.setValue(1);
        variables.addSubGroup(lamp);
    }
    // The rows must exist before the telegrams come, since findItem() is used on them at the end.
    studio->variableWindow()->fillTree(false);
    RecordingPageHost::addTo(studio->pageArea(), 0, QStringLiteral("Programm"));
    useConnection(directEntry());
    matchControllerProject();
    openServiceDialogs();
    // Both groups start from the offline state, so finding them enabled at the end is the work of
    // this login.
    passwordDialog()->setOnline(false);
    clockDialog()->setOnline(false);
    DialogScript script;
    BarTrace bar(ui().progressBar);
    // The Modbus master monitor is on screen before the link is up: its
    // stream request is lost, and the end of the synchronisation repeats it.
    studio->show();
    studio->diagnostics()->showPage(Diagnostic_Main_Ui::Modbus_Master_Page, true);

    logInAndSynchronise();

    // 18 after the login, 15 when 34 announced 200, then telegram k at k / 2.
    ASSERT_FALSE(bar.values.empty());
    // With 200 announced, telegram 50 stands at 50 * 100 / 200 = 25. The 15 comes after the 18, so
    // the bar steps back once when the count arrives.
    EXPECT_TRUE(bar.contains(18));
    EXPECT_TRUE(bar.contains(15));
    EXPECT_TRUE(bar.contains(25));
    EXPECT_EQ(bar.values.back(), 100);
    for (int v : bar.values)
        EXPECT_LE(v, 100);
    EXPECT_FALSE(ui().isProgressShown());

    // Counts the rows whose value column, column 1, reads "1". All 200 must have changed, so one
    // lost telegram makes the sum 199.
    int switchedOn = 0;
    for (int sub = 1; sub <= 200; ++sub)
        switchedOn += studio->variableWindow()->findItem(1, 1, sub)->text(1) == QLatin1String("1") ? 1 : 0;
    EXPECT_EQ(switchedOn, 200);
    EXPECT_EQ(countCalls("RecordingPage::onTelegram()"), 200);
    EXPECT_EQ(countCalls("RecordingPage::setRuntimeReady(true)"), 1);
    // Waits for the first request, then gives a second one time to arrive. The request has to be
    // repeated after the synchronisation, but only once.
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Stream_Start) == 1; }));
    spin(50);
    EXPECT_EQ(simulator->countReceived(Command::Stream_Start), 1);
    // The length is given, so the payload compared is exactly one byte without a closing zero.
    EXPECT_EQ(receivedText(Command::Stream_Start), std::string("\x03", 1));
    EXPECT_TRUE(passwordGroup()->isEnabled());
    EXPECT_TRUE(clockGroup()->isEnabled());
}

// A close by the peer reaches the window in two stages: first as a local message through the
// switch to the receivers, then in the connection-state handler, which takes the pages and dialogs
// offline.
TEST_F(StudioLinkTest, PeerCloseDeliversTheLocalLinkLostToEveryReceiverAndEndsTheOperatingMode)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    RecordingPageHost::addTo(studio->pageArea(), 0, QStringLiteral("Programm"));
    openServiceDialogs();
    DialogScript script;
    logInAndSynchronise();
    // Enabled before the loss, so the disabled state checked later is a real change.
    EXPECT_TRUE(passwordGroup()->isEnabled());
    EXPECT_TRUE(clockGroup()->isEnabled());

    // Action and flag are set by hand to the state of a running operating mode; the loss has to
    // take back both.
    ui().actionControlPlay->setChecked(true);
    studio->operatingMode = true;
    // A transfer under way learns of the loss as well; it tells the user.
    Studio_Write_Persistent_Project_Dlg* transfer = studioDialog<Studio_Write_Persistent_Project_Dlg>();
    transfer->show();
    transfer->startTransfer(false);
    ASSERT_TRUE(transfer->isTransferRunning());
    script.step([](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::Warning));
        Dialog_Seam::Answer a;
        a.button = QMessageBox::Ok;
        return a;
    });
    DiagnosticsProbe diagnostics(studio->diagnostics());
    // Cleared after login and synchronisation, so the record below starts with the loss of the
    // link.
    standInCalls().clear();

    simulator->closeAllSessions();
    ASSERT_TRUE(waitFor([&] { return !client().isConnected(); }));

    const QStringList expected = {
        // the local 1100 through the switch, in the receivers' order
        QStringLiteral("Diagnostics views::onNetworkRead(1100)"),
        QStringLiteral("RecordingPage::onNetworkMessage()"),
        // then the connection-state handler itself
        QStringLiteral("RecordingPage::setRuntimeReady(false)"),
        QStringLiteral("Diagnostics views::setOnline(false)"),
    };
    // Compares the whole list, so neither a changed order nor an extra or repeated call goes
    // unnoticed. Receivers learn of the loss before the page is told that the runtime is not
    // ready.
    EXPECT_EQ(standInCalls(), expected);
    EXPECT_FALSE(transfer->isTransferRunning());
    EXPECT_FALSE(passwordGroup()->isEnabled());
    EXPECT_FALSE(clockGroup()->isEnabled());
    // The transfer's warning is awaited separately, as it need not have been shown by the time the
    // client reports the disconnect.
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));

    EXPECT_FALSE(studio->loggedIn);
    EXPECT_FALSE(studio->operatingMode);
    EXPECT_FALSE(ui().actionControlPlay->isChecked());
    EXPECT_FALSE(ui().isProgressShown());
    transfer->hide();
}

// The connect dialog appears at once with the command and closes by itself on the accepted login.
// Its result stays 0, the value Qt uses for a rejected dialog, since nobody confirmed it.
TEST_F(StudioLinkTest, ConnectCommandShowsTheConnectDialogUntilTheControllerAcceptsTheLogin)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    DialogScript script;
    Dev_Connect_Progress_Dlg* dialog = studioDialog<Dev_Connect_Progress_Dlg>();

    studio->onControlConnectTriggered();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(waitFor([&] { return studio->loggedIn; }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
}

// Delivers single messages without a running login and looks only at whether the connect dialog
// closes. Some messages close it, others just clear the status or show a box.
TEST_F(StudioLinkTest, AnswersOfTheControllerOrRelayCloseTheConnectDialog)
{
    struct Row {
        const char* name;
        int command;
        bool closes;
        std::vector<DialogScript::Step> boxes;
    };
    using K = Dialog_Seam::Kind;
    // The refused login needs two steps, the error box and the password prompt. The prompt gets an
    // answer left at its defaults, without setting accepted, so no new login follows from it.
    const std::vector<Row> rows = {
        {"11 login accepted", Command::Login_Accepted, true, {}},
        {"12 login refused", Command::Login_Refused, true,
         {DialogScript::expectBox(K::Critical, QStringLiteral("Fehler bei Anmeldung an Steuerung")),
          [](const Dialog_Seam::Request&) { return Dialog_Seam::Answer(); }}},
        {"325 before the login", Command::Relay_Controller_Absent, true,
         {DialogScript::expectBox(K::Information, QStringLiteral("Steuerung nicht mit VPN Server verbunden."))}},
        {"1007 relay reached the controller", Command::Relay_Controller_Reached, true, {}},
        {"20 clears the status only", Command::Progress_Hide, false, {}},
        {"1002 informs only", Command::Relay_Unknown_Id, false,
         {DialogScript::expectBox(K::Information, QStringLiteral("VPN ID nicht vorhanden"))}},
    };
    startSimulator();
    useConnection(directEntry());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        for (const DialogScript::Step& step : row.boxes)
            script.step(step);
        // Shown anew for each row, because an earlier row may have closed it.
        studioDialog<Dev_Connect_Progress_Dlg>()->show();
        deliver(row.command);
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        EXPECT_EQ(studioDialog<Dev_Connect_Progress_Dlg>()->isVisible(), !row.closes);
        studioDialog<Dev_Connect_Progress_Dlg>()->hide();
        // The accepted login of the first row sets this flag, and the message 325 is meant to be
        // tested in the state before a login. Resetting it keeps the rows independent of their
        // order.
        studio->loggedIn = false;
    }
}

TEST_F(StudioLinkTest, RelayReachingTheControllerMovesTheConnectProgress)
{
    startSimulator();
    useConnection(relayEntry());
    DialogScript script;
    // Starts from a known state, value 3 with another text, so both the move to 8 and the new text
    // come from the message.
    ui().showProgress(QStringLiteral("Verbinde..."), 3);
    deliver(Command::Relay_Controller_Reached);
    EXPECT_EQ(ui().progressBar->value(), 8);
    EXPECT_EQ(ui().statusLabel->text(), QStringLiteral("Verbunden, Authentifizierung..."));
}

// The information has to be in the project before the dialog is told of it, because the dialog
// reads it from there. A reversed order would leave the version field empty or old.
TEST_F(StudioLinkTest, ControllerInformationIsStoredBeforeTheInformationDialogReadsIt)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    openServiceDialogs();
    DialogScript script; // version 1.278 is not higher than the studio's
    logInAndSynchronise();
    // Hidden first, so that the visible action at the end can only be the effect of the received
    // information.
    ui().actionControlSWUpdate->setVisible(false);

    client().sendCommand(Command::Control_Information);
    auto* version = studioDialog<Service_Setup_ControllerInfo>()->findChild<QLineEdit*>(QStringLiteral("lineEdit_version_rt"));
    ASSERT_NE(version, nullptr);
    ASSERT_TRUE(waitFor([&] { return !version->text().isEmpty(); }));
    EXPECT_EQ(version->text(), QStringLiteral("1.278"));
    EXPECT_EQ(project().controlInformation().serialNumber, "SIM-0001");
    EXPECT_TRUE(ui().actionControlSWUpdate->isVisible());
}

// Two variables in different groups listen to 9/9/9, an address that has no variable of its own in
// the project. A write to it must change both and leave the sensor 1/1/1 alone.
TEST_F(StudioLinkTest, ControllerWritesReachTheVariableRowsThatListenToTheAddress)
{
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    DB_Address_Database& variables = project().addressDatabase();
    variables.addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Sensor", DataType_Counter16, 1));
    for (const DB_Address& listener : {DB_Address(1, 1, 2), DB_Address(2, 0, 7)}) {
        DB_Address_Sub_Group display(listener.main, listener.middle, listener.sub, "Anzeige", DataType_Counter16, 1);
        display.setConnectedAddresses({DB_Address(9, 9, 9)});
        variables.addSubGroup(display);
    }
    Address_Main_Window* variableWindow = studio->variableWindow();
    variableWindow->fillTree(false);
    DialogScript script;
    logInAndSynchronise();

    // Flattens the three rows into one list, column by column. Column c of row r stands at r *
    // ColumnCount + c, which the expected values below rely on.
    const auto rows = [variableWindow] {
        QStringList texts;
        for (const DB_Address& a : {DB_Address(1, 1, 1), DB_Address(1, 1, 2), DB_Address(2, 0, 7)})
            for (int column = 0; column < Address_Main_Window::ColumnCount; ++column)
                texts << variableWindow->findItem(a.main, a.middle, a.sub)->text(column);
        return texts;
    };
    const auto send = [this](int mode, int value) {
        DB_Address_Sub_Group source(9, 9, 9, "", DataType_Counter16, 1);
        source.setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(source, mode, 1, 1, 1, 1);
        simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + 1 + 2);
    };
    const QStringList before = rows();

    // A read request of the address changes no row; the write after it does.
    send(DB_Address_Network_Telegram::Mode_Read, 5);
    // Both telegrams take the same link in this order, so once the 42 is visible the read request
    // has been handled too.
    send(DB_Address_Network_Telegram::Mode_Write, 42);
    ASSERT_TRUE(linktest::waitFor([&] { return variableWindow->findItem(1, 1, 2)->text(1) == "42"; }));
    QStringList expected = before;
    // Index ColumnCount + 1 is column 1 of 1/1/2, and 2 * ColumnCount + 1 that of 2/0/7. The other
    // cells, the whole sensor row among them, must equal the texts from before.
    expected[Address_Main_Window::ColumnCount + 1] = "42";
    expected[2 * Address_Main_Window::ColumnCount + 1] = "42";
    EXPECT_EQ(rows(), expected);
}

// The status bar says in words whether the studio is offline, connecting or
// online, with the controller's address; a link that the controller drops
// while logged in is said there once, without a box, until it is back.
TEST_F(StudioLinkTest, StatusBarSaysTheLinkStateInWords)
{
    EXPECT_EQ(ui().linkStateLabel->text(), "Nicht verbunden") << "from the start";
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    const QString name = QString::fromStdString(directEntry().address);
    QLabel* state = ui().linkStateLabel;
    // Has no steps and stays alive to the end, where an empty request list shows that the link
    // states were told without a box.
    DialogScript noBox;

    EXPECT_EQ(state->text(), "Nicht verbunden");

    // Long enough to read the lost state before the retry brings the link back.
    client().setRetryInterval(1500);
    studio->onControlConnectTriggered();
    // Checked without waiting: the text has to change within the command itself, before any answer
    // of the controller.
    EXPECT_EQ(state->text(), "Verbinde mit " + name + "...");
    ASSERT_TRUE(waitFor([&] { return studio->loggedIn; }));
    EXPECT_EQ(state->text(), "Verbunden mit " + name);

    // The controller goes away; the client tries again by itself.
    simulator->closeAllSessions();
    const QString lost = "Verbindung zu " + name + " unterbrochen, neuer Versuch...";
    // The disconnect is seen first, then the text. The words for a lost link must still stand
    // before the retry succeeds and replaces them.
    ASSERT_TRUE(waitFor([&] { return !client().isConnected(); }));
    EXPECT_TRUE(waitFor([&] { return state->text() == lost; })) << state->text().toStdString();
    ASSERT_TRUE(waitFor([&] { return studio->loggedIn; }));
    EXPECT_EQ(state->text(), "Verbunden mit " + name);

    // Ended by the user: offline, not lost.
    studio->onControlConnectTriggered();
    // The same command that connects also ends an existing connection, and does so before it
    // returns.
    EXPECT_FALSE(client().isConnected());
    EXPECT_TRUE(waitFor([&] { return state->text() == "Nicht verbunden"; })) << state->text().toStdString();
    // A retry started by mistake would change the text to one of the connecting states within this
    // pause.
    spin(50);
    EXPECT_EQ(state->text(), "Nicht verbunden");
    EXPECT_TRUE(noBox.requests().empty());
}
