// The studio's controller service commands against the controller simulator
// over loopback: what each command sends (or, answered No or offline, does
// not send), its questions and texts, the backup upload, connecting and
// choosing the connection, the runtime dialogs and the transfer dialog.

#include "StudioWindowHarness.h"

#include "Dev_Connect_Progress_Dlg.h"
#include "Dev_Select_Connection.h"
#include "LinkFixedTexts.h"
#include "PasswordDigest.h"
#include "Studio_Write_Persistent_Project_Dlg.h"
#include "Address_Main_Window.h"
#include "Item_SubGroup.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <string>
#include <vector>

using linktest::spin;
using linktest::waitFor;
using Command = Network_Command;

namespace {

// One frame that a command under test put on the wire. The command is kept as a plain int, so
// lists of them compare directly with the numbers in the tables.
struct Sent {
    int command;
    QByteArray payload;
};

// What runs a command: its action, as the user runs it, or a handler no
// action of the studio reaches.
struct Trigger {
    // Neither constructor is explicit, so a table row or a call of run() can pass a bare member
    // pointer and the overload picks the right field.
    Trigger(QAction* Main_Window_Studio_UI::*a)
        : action(a)
    {
    }
    Trigger(void (Main_Window_Studio::*s)())
        : slot(s)
    {
    }
    // One pointer is set and the other stays null, depending on the constructor. run() tests
    // action first and dereferences slot only when action is null.
    QAction* Main_Window_Studio_UI::*action = nullptr;
    void (Main_Window_Studio::*slot)() = nullptr;
};

class ServiceTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        // The order matters: the harness comes first, then the window, then the project opened in
        // it, and the simulator last. connectLink() relies on all four.
        StudioWindowHarness::SetUp();
        createStudio();
        projectPath = openProject();
        startSimulator();
        // The controller holds the same project, so nothing after a login
        // has anything to compare.
        matchControllerProject();
        // The project file is on disk before a test body starts. The cancelled row of
        // SelectionTest reads it back and expects the name stored there to be unchanged.
        ASSERT_TRUE(project().save(false));
    }

    // Brings the window to the logged-in, synchronised state the online tests start from. A failed
    // ASSERT leaves only this helper, as it does in any void function, and not the test that
    // called it.
    void connectLink()
    {
        useConnection(directEntry());
        // The link handling logs in and synchronises; its progress ends with it.
        logInAndSynchronise();
        // Exactly one session must be open, because ConnectWhileConnectedDisconnects later waits
        // for this count to fall to 0.
        ASSERT_EQ(simulator->sessionCount(), 1);
    }

    // Runs the command. Offline (or with no project open) its action is
    // disabled; its handler must still refuse by itself what it cannot do,
    // as a menu opened before the link went still runs it.
    void run(const Trigger& command)
    {
        if (command.action) {
            QAction* action = ui().*command.action;
            // QAction::trigger() does nothing on a disabled action, so without this line the
            // offline rows would pass without ever reaching the handler.
            action->setEnabled(true);
            action->trigger();
        } else {
            (studio.get()->*command.slot)();
        }
    }

    // Whether the window takes a login now: not while the connection
    // selection runs, whose connection tests log in on their own.
    bool takesALogin()
    {
        const bool before = studio->loggedIn;
        // The flag is cleared first so that only the login delivered next can set it. A window
        // already logged in would otherwise look as if it had taken the login. The old value is
        // put back afterwards, so the probe can also run in the middle of a live connection.
        studio->loggedIn = false;
        deliver(Command::Login_Accepted);
        const bool taken = studio->loggedIn;
        studio->loggedIn = before;
        // Clears progress that an accepted login may have started, so the probe leaves none in the
        // status bar.
        ui().hideProgress();
        return taken;
    }

    // What the commands sent: everything the simulator received but the
    // link handling's own login, synchronisation request and heartbeat.
    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        for (const Simulator_Frame& frame : simulator->received()) {
            const int c = frame.command();
            // These three come from the link itself and would turn up beside the command at times
            // the test does not control. A command added to this filter can no longer be checked
            // through sent().
            if (c != Command::Login_Studio && c != Command::Sync_Request && c != Command::Heartbeat)
                out.push_back({c, frame.payload});
        }
        return out;
    }
    // Reduces the frames to their numbers, so one comparison with a vector catches a missing, a
    // repeated and an additional command alike.
    std::vector<int> sentCommands() const
    {
        std::vector<int> commands;
        for (const Sent& s : sent())
            commands.push_back(s.command);
        return commands;
    }

    // Set in SetUp() and used by SelectionTest to open the stored file independently of the
    // studio's own project.
    QString projectPath;
};

QByteArray textPayload(const std::string& text)
{
    // The size includes the terminating zero that c_str() guarantees, because text goes out with
    // it: a text of 4 characters makes a payload of 5 bytes.
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

// ---------------------------------------------------------------------------
// Commands with questions and texts

struct Box {
    // An expected message box or input dialog. The text is UTF-8 and is converted with fromUtf8()
    // before it is compared.
    Dialog_Seam::Kind kind;
    const char* text;
};

// One command with one course of answers. In the table, answers and boxes run in parallel, one
// answer for each box the command shows itself. Boxes that appear only because the controller
// replied belong in replies, which have no entry in answers.
struct CommandRow {
    const char* name;
    Trigger trigger;
    bool connected;
    std::vector<QMessageBox::StandardButton> answers; //!< to the boxes in order
    std::vector<Box> boxes;                           //!< every box the command shows
    int command;                                      //!< the one command sent, 0 for none
    std::string payload;                              //!< its text payload; empty for none
    int progress;                                     //!< status-bar progress shown, -1 for none
    // Defaults to empty so that most rows can leave it out. For these boxes the test compares only
    // kind and text, not title, parent or buttons.
    std::vector<Box> replies = {};                    //!< boxes of the link handling for the controller's answer
};

// GoogleTest finds this overload by argument lookup and prints the row's name in a failure
// message, where it would otherwise dump the bytes of the struct.
void PrintTo(const CommandRow& row, std::ostream* os)
{
    *os << row.name;
}

// The expected texts are spelled out here and compared for equality, so a change of wording in the
// studio has to be repeated in these constants.
const char* const RestartQuestion = "Steuerung neu starten?";
const char* const ResetQuestion = "Projekt und persistente Daten zurücksetzen?";
const char* const ResetDone = "Befehl erfolgreich ausgeführt. Steuerung startet nun neu.";
const char* const UpdateQuestion =
    "Mit dieser Funktion wird ein Online-Update der Steuerung durchgeführt, fortfahren?";
const char* const ValuesQuestion = "Persistente Werte aus Steuerung laden?";
const char* const ValuesSaved = "Persistente Werte auf Steuerung gespeichert";
const char* const NotSent = "Der Befehl wurde nicht an die Steuerung gesendet: keine Verbindung zur Steuerung.";
const char* const UpdateStarted = "Update wird gestartet, Verbindung wird während des Updates unterbrochen. "
                                  "Das Update kann einige Minuten dauern, erst dann ist wieder eine Verbindung zur "
                                  "Steuerung möglich.";
const char* const FileUnavailable = "Fehler beim Laden der Datei von der Steuerung";
const char* const ReceivedFileName = "Name"; // the file life cycle asks the name of the received project

using Q = Dialog_Seam::Kind;
using S = Main_Window_Studio;
using U = Main_Window_Studio_UI;
constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;
constexpr auto Ok = QMessageBox::Ok;

// The parameter interface is added here and not to ServiceTest, because plain TEST_F tests use
// ServiceTest as well.
class ServiceCommandTest : public ServiceTest, public ::testing::WithParamInterface<CommandRow>
{
};

// Runs one table row: connect if asked, queue the answers, trigger the command, then compare the
// traffic, the boxes in their order and the status-bar progress.
TEST_P(ServiceCommandTest, SendsExactlyWhatTheAnswersAllow)
{
    const CommandRow& row = GetParam();
    if (row.connected)
        connectLink();
    // Drops what the connection set-up left behind, so that sent() holds only the traffic of the
    // command.
    simulator->clearReceived();
    DialogScript script;
    // Answers are queued before the command runs, since its boxes may ask for them while run() is
    // still executing. The command's own come first and the replies after them; the index
    // arithmetic further down depends on that order.
    for (QMessageBox::StandardButton answer : row.answers)
        script.button(answer);
    // The controller answers what went out; the link handling shows it.
    for (const Box& reply : row.replies) {
        // The input dialog asks for the name of the received project. Cancelling it ends the
        // exchange there, while the other replies are plain boxes closed with Ok.
        if (reply.kind == Q::InputText)
            script.cancel();
        else
            script.button(QMessageBox::Ok);
    }

    run(row.trigger);
    // The progress the command itself shows, before the controller's answer ends it.
    const bool progressShown = ui().isProgressShown();
    // Text and value are copied together with the visibility, because the waits below process
    // events and the controller's answer may then change the status bar.
    const QString progressText = ui().statusLabel->text();
    const int progressValue = ui().progressBar->value();

    if (row.command != 0) {
        ASSERT_TRUE(waitFor([&] { return !sent().empty(); }));
        // The wait above ends at the first frame. Spinning on gives an unwanted second one time to
        // arrive, so the comparison with a single command means something.
        spin(50);
        ASSERT_EQ(sentCommands(), std::vector<int>{row.command});
        EXPECT_EQ(sent()[0].payload, row.payload.empty() ? QByteArray() : textPayload(row.payload));
    } else {
        // There is no event to wait for when nothing should happen, so a fixed time passes before
        // the list is checked.
        spin(100);
        // GoogleTest evaluates the streamed part only on failure, that is, when the list is not
        // empty, so index 0 exists whenever it is read.
        EXPECT_TRUE(sent().empty()) << sent()[0].command;
    }

    // The replies come in through the event loop after run() has returned. An empty script shows
    // that each expected dialog came; the size check that follows shows that no other did.
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    // This has to be a fatal check, because both loops below index the request list with the sizes
    // of the row.
    ASSERT_EQ(script.requests().size(), row.boxes.size() + row.replies.size());
    for (std::size_t i = 0; i < row.replies.size(); ++i) {
        SCOPED_TRACE("reply " + std::to_string(i));
        // Reply i comes after the command's own boxes. For update_yes_sends_3 the question is
        // request 0, so its first reply is request 1.
        const Dialog_Seam::Request& r = script.requests()[row.boxes.size() + i];
        EXPECT_EQ(r.kind, row.replies[i].kind);
        EXPECT_EQ(r.text, QString::fromUtf8(row.replies[i].text));
    }
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const Dialog_Seam::Request& r = script.requests()[i];
        EXPECT_EQ(r.kind, row.boxes[i].kind);
        EXPECT_EQ(r.text, QString::fromUtf8(row.boxes[i].text));
        EXPECT_EQ(r.title, Main_Window_Base::programTitle());
        EXPECT_EQ(r.parent, studio.get());
        if (r.kind == Q::Question) {
            EXPECT_EQ(r.buttons, QMessageBox::Yes | QMessageBox::No);
            // Enter gives the harmless answer.
            EXPECT_EQ(r.defaultButton, QMessageBox::No);
        }
    }

    // The row's -1 stands for no progress, so a value of 0 would still mean that the bar is shown.
    EXPECT_EQ(progressShown, row.progress >= 0);
    if (row.progress >= 0) {
        EXPECT_EQ(progressText, QStringLiteral("Empfange..."));
        EXPECT_EQ(progressValue, row.progress);
    }
}

// Two rows traced: values_download_yes answers Yes, sends File_Request with the values file name
// and its zero, shows progress 50 and then gets the critical box as its reply. project_download
// asks nothing, shows 55 and ends at the cancelled name input. In reset_yes the confirmation comes
// from the command itself, so it stands in boxes and uses up the Ok in answers.
INSTANTIATE_TEST_SUITE_P(
    Commands, ServiceCommandTest,
    ::testing::Values(
        CommandRow{"restart_yes_sends_8", &U::actionControlRestart, true, {Yes}, {{Q::Question, RestartQuestion}},
                   Command::Restart, "", -1},
        CommandRow{"restart_no_sends_nothing", &U::actionControlRestart, true, {No},
                   {{Q::Question, RestartQuestion}}, 0, "", -1},
        CommandRow{"reset_yes_sends_7_and_confirms", &U::actionControlFactoryReset, true, {Yes, Ok},
                   {{Q::Question, ResetQuestion}, {Q::Information, ResetDone}}, Command::Project_Reset, "", -1},
        CommandRow{"reset_no_sends_nothing", &U::actionControlFactoryReset, true, {No},
                   {{Q::Question, ResetQuestion}}, 0, "", -1},
        CommandRow{"reset_unsent_is_an_error_not_a_success", &U::actionControlFactoryReset, false, {Yes, Ok},
                   {{Q::Question, ResetQuestion}, {Q::Critical, NotSent}}, 0, "", -1},
        CommandRow{"update_yes_sends_3", &U::actionControlSWUpdate, true, {Yes}, {{Q::Question, UpdateQuestion}},
                   Command::Update_Start, "", -1, {{Q::Information, UpdateStarted}}},
        CommandRow{"update_no_sends_nothing", &U::actionControlSWUpdate, true, {No},
                   {{Q::Question, UpdateQuestion}}, 0, "", -1},
        CommandRow{"update_offline_says_not_connected", &U::actionControlSWUpdate, false, {Ok},
                   {{Q::Information, "Steuerung nicht verbunden"}}, 0, "", -1},
        CommandRow{"values_download_yes_requests_the_values_file", &U::actionControlDownloadPersistentValues, true,
                   {Yes}, {{Q::Question, ValuesQuestion}}, Command::File_Request,
                   controllerPersistentValuesFileName(), 50, {{Q::Critical, FileUnavailable}}},
        CommandRow{"values_download_no_sends_nothing", &U::actionControlDownloadPersistentValues, true, {No},
                   {{Q::Question, ValuesQuestion}}, 0, "", -1},
        CommandRow{"values_download_offline_nothing", &U::actionControlDownloadPersistentValues, false, {}, {}, 0,
                   "", -1},
        CommandRow{"values_save_sends_31_and_confirms", &U::actionControlSavePersistentValues, true, {Ok},
                   {{Q::Information, ValuesSaved}}, Command::Persistent_Save, "", -1},
        CommandRow{"values_save_unsent_is_an_error_not_a_success", &U::actionControlSavePersistentValues, false,
                   {Ok}, {{Q::Critical, NotSent}}, 0, "", -1},
        CommandRow{"project_download_requests_the_project_file", &U::actionControlDownloadProject, true, {}, {},
                   Command::File_Request, controllerProjectFileName(), 55, {{Q::InputText, ReceivedFileName}}},
        CommandRow{"project_download_offline_nothing", &U::actionControlDownloadProject, false, {}, {}, 0, "",
                   -1},
        CommandRow{"automatic_project_download_offline_nothing", &S::onControlDownloadProjectAutomaticTriggered, false,
                   {}, {}, 0, "", -1}),
    [](const ::testing::TestParamInfo<CommandRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Backup of the persistent values

struct UploadRow {
    const char* name;
    bool connected;
    // 0 and -1 differ: 0 creates an empty file, which is chosen and then not sent, while -1 leaves
    // the path without a file and leads to the error box.
    int fileBytes;      //!< size of the chosen file; -1: the chosen file does not exist
    bool cancel;        //!< the file dialog is cancelled
    bool fileDialog;    //!< the file dialog is shown
    // No row has both an error and sends set, which is why the checks on the last request can
    // treat the two cases separately.
    const char* error;  //!< critical box after the file dialog, or null
    bool sends;         //!< one 1025 goes out
};

void PrintTo(const UploadRow& row, std::ostream* os)
{
    *os << row.name;
}

class UploadTest : public ServiceTest, public ::testing::WithParamInterface<UploadRow>
{
};

// Checks the layout of the upload: a name field of 255 bytes followed by the unchanged file, so
// 1000 bytes go out as 1255 and a single byte as 256.
TEST_P(UploadTest, BackupGoesOutAsNameFieldAndFile)
{
    const UploadRow& row = GetParam();
    if (row.connected)
        connectLink();
    simulator->clearReceived();
    const QString path = folder.filePath(QStringLiteral("anlage_persistent.db"));
    QByteArray content;
    // Multiples of 7 wrap at 256 and repeat only after 256 bytes, so a shifted or truncated copy
    // shows. In the 1000-byte file, zeros at 0, 256, 512 and 768 also prove that the content is
    // not handled as text.
    for (int i = 0; i < row.fileBytes; ++i)
        content.append(static_cast<char>(i * 7));
    if (row.fileBytes >= 0) {
        // The file lives only in this block, so its destructor has flushed and closed it before
        // the command opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    DialogScript script;
    // The script follows the order in which the dialogs appear: the file choice first, then either
    // the error or the controller's confirmation.
    if (row.fileDialog) {
        if (row.cancel)
            script.cancel();
        else
            script.text(path);
    }
    if (row.error)
        script.button(QMessageBox::Ok);
    if (row.sends)
        script.button(QMessageBox::Ok); // the controller confirms the stored file

    run(&Main_Window_Studio_UI::actionControlUploadPersistentValues);

    if (row.sends) {
        ASSERT_TRUE(waitFor([&] { return !sent().empty(); }));
        spin(50);
        ASSERT_EQ(sentCommands(), std::vector<int>{Command::Persistent_Store});
        const QByteArray payload = sent()[0].payload;
        // Fatal, because the checks below read the 255-byte field and the rest behind it.
        ASSERT_EQ(payload.size(), row.fileBytes + 255);
        // Building a QByteArray from a char pointer stops at the first zero, which cuts the name
        // out of its field. It is compared with the controller's file name, not with the name of
        // the chosen file.
        EXPECT_EQ(QByteArray(payload.constData()), QByteArray(controllerPersistentValuesFileName().c_str()));
        // The rest of the field must be zeros: a name of 20 characters, for example, leaves 235 of
        // them.
        EXPECT_EQ(payload.left(255).count('\0'), 255 - static_cast<int>(controllerPersistentValuesFileName().size()));
        EXPECT_EQ(payload.mid(255), content);
    } else {
        spin(100);
        EXPECT_TRUE(sent().empty());
    }

    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    ASSERT_EQ(script.requests().size(), (row.fileDialog ? 1u : 0u) + (row.error ? 1u : 0u) + (row.sends ? 1u : 0u));
    if (row.sends) {
        EXPECT_EQ(script.requests().back().kind, Dialog_Seam::Kind::Information);
        EXPECT_EQ(script.requests().back().text, QStringLiteral("Datei erfolgreich auf Steuerung gespeichert."));
    }
    if (row.fileDialog) {
        const Dialog_Seam::Request& r = script.requests()[0];
        EXPECT_EQ(r.kind, Dialog_Seam::Kind::OpenFile);
        EXPECT_EQ(r.title, QStringLiteral("Datei öffnen"));
        EXPECT_EQ(r.value, folder.path() + "/");
        EXPECT_EQ(r.filter, QStringLiteral("DB Dateien (*.db)"));
    }
    if (row.error) {
        // When a row has an error nothing is sent, so the last request is the error box.
        EXPECT_EQ(script.requests().back().kind, Dialog_Seam::Kind::Critical);
        EXPECT_EQ(script.requests().back().text, QString::fromUtf8(row.error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Upload, UploadTest,
    ::testing::Values(UploadRow{"n_bytes_go_out_as_n_plus_255", true, 1000, false, true, nullptr, true},
                      UploadRow{"one_byte", true, 1, false, true, nullptr, true},
                      UploadRow{"empty_file_sends_nothing", true, 0, false, true, nullptr, false},
                      UploadRow{"cancelled_choice_sends_nothing", true, 10, true, true, nullptr, false},
                      UploadRow{"missing_file_is_an_error", true, -1, false, true, "Fehler beim Öffnen der Datei",
                                false},
                      UploadRow{"offline_asks_nothing", false, 10, false, false, nullptr, false}),
    [](const ::testing::TestParamInfo<UploadRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Connecting and choosing the connection

TEST_F(ServiceTest, ConnectWhileConnectedDisconnects)
{
    connectLink();
    ASSERT_TRUE(ui().actionControlConnect->isChecked());
    DialogScript script;
    run(&Main_Window_Studio_UI::actionControlConnect);
    EXPECT_FALSE(client().isConnected());
    EXPECT_FALSE(ui().actionControlConnect->isChecked());
    // The client side is down as soon as the command returns, but the simulator notices the closed
    // connection only when events are processed.
    ASSERT_TRUE(waitFor([&] { return simulator->sessionCount() == 0; }));
}

TEST_F(ServiceTest, ConnectWithoutConnectionInformsAndOffersTheSelection)
{
    bool selectingDuringRun = false;
    DialogScript script;
    // The first entry answers the message box. The second stands in for the selection dialog, and
    // its body is the only moment at which takesALogin() can see the window while the selection is
    // running.
    script.button(QMessageBox::Ok).run([&](QDialog*) {
        selectingDuringRun = !takesALogin();
        return int(QDialog::Rejected);
    });
    run(&Main_Window_Studio_UI::actionControlConnect);

    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].text,
              QStringLiteral("Keine Verbindung vorhanden, bitte wählen Sie zuerst eine Verbindung aus."));
    EXPECT_EQ(script.requests()[1].kind, Dialog_Seam::Kind::RunDialog);
    EXPECT_NE(qobject_cast<Dev_Select_Connection*>(script.requests()[1].dialog), nullptr);
    EXPECT_TRUE(selectingDuringRun);
    EXPECT_FALSE(client().isConnected());
    EXPECT_TRUE(takesALogin()) << "the selection is over";
}

TEST_F(ServiceTest, ConnectWithCurrentConnectionConnectsThroughTheProgressDialog)
{
    useConnection(directEntry());
    DialogScript script;
    run(&Main_Window_Studio_UI::actionControlConnect);
    // trigger() toggles a checkable action before its handler runs, so the handler has to take the
    // check mark back until the login is accepted.
    EXPECT_FALSE(ui().actionControlConnect->isChecked()) << "checked once the login is accepted";
    EXPECT_TRUE(studioDialog<Dev_Connect_Progress_Dlg>()->isVisible());
    // Both ends are awaited, since the client may report a connection before the simulator has
    // counted the session.
    ASSERT_TRUE(waitFor([&] { return client().isConnected() && simulator->sessionCount() == 1; }));
    EXPECT_TRUE(script.requests().empty());
}

TEST_F(ServiceTest, DisconnectUnchecksAndDisconnects)
{
    connectLink();
    // Set explicitly so that the expectation below does not depend on the login having checked the
    // action. setChecked() does not emit triggered(), so no command runs here.
    ui().actionControlConnect->setChecked(true);
    studio->onControlDisConnectTriggered();
    EXPECT_FALSE(ui().actionControlConnect->isChecked());
    EXPECT_FALSE(client().isConnected());
}

struct SelectionRow {
    const char* name;
    bool accept;
};

void PrintTo(const SelectionRow& row, std::ostream* os)
{
    *os << row.name;
}

class SelectionTest : public ServiceTest, public ::testing::WithParamInterface<SelectionRow>
{
};

TEST_P(SelectionTest, AcceptingDisconnectsFirstThenSavesCancellingChangesNothing)
{
    const bool accept = GetParam().accept;
    connectLink();
    const std::string address = project().connections().currentItem()->address;
    const QString toolTipBefore = ui().actionControlConnect->toolTip();
    const int savedTime = project().project().saveTime;
    // Changed in memory only. The name found in the file afterwards tells whether the command
    // saved the project.
    project().project().projectName = "Geändert";

    bool connectedDuringRun = false;
    DialogScript script;
    script.run([&](QDialog*) {
        // Still connected while the dialog runs proves that the disconnect comes with the
        // acceptance and not with opening the selection. The login probe must be refused at the
        // same time.
        connectedDuringRun = client().isConnected() && !takesALogin();
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    run(&Main_Window_Studio_UI::actionControlSelectConnection);

    EXPECT_TRUE(connectedDuringRun);
    EXPECT_EQ(client().isConnected(), !accept);
    EXPECT_EQ(ui().actionControlConnect->toolTip(),
              accept ? QString::fromUtf8("Verbinden\tF11\n") + QString::fromStdString(address) : toolTipBefore);
    // Read through a separate project file object, so the result comes from disk and not from the
    // studio's changed copy.
    DB_Project_File stored;
    ASSERT_TRUE(stored.open(projectPath.toUtf8().constData()));
    EXPECT_EQ(stored.project().projectName, accept ? "Geändert" : ControllerProjectName);
    // Saved without a new time stamp.
    EXPECT_EQ(stored.project().saveTime, savedTime);
}

INSTANTIATE_TEST_SUITE_P(Selection, SelectionTest,
                         ::testing::Values(SelectionRow{"accepted", true}, SelectionRow{"cancelled", false}),
                         [](const ::testing::TestParamInfo<SelectionRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The runtime dialogs and the operating mode

struct DialogRow {
    const char* name;
    Trigger command;
    // Compared with the name in the Qt meta object, so the test needs no headers of the dialog
    // classes.
    const char* className;
};

void PrintTo(const DialogRow& row, std::ostream* os)
{
    *os << row.name;
}

class RuntimeDialogTest : public ServiceTest, public ::testing::WithParamInterface<DialogRow>
{
};

TEST_P(RuntimeDialogTest, OpensModallyAndKeepsTheSameDialog)
{
    const DialogRow& row = GetParam();
    DialogScript script;
    // Two entries, because the command runs twice. The same pointer in both requests shows that
    // the dialog is created once and reused.
    script.run([](QDialog*) { return int(QDialog::Rejected); }).run([](QDialog*) { return int(QDialog::Rejected); });
    run(row.command);
    run(row.command);
    ASSERT_EQ(script.requests().size(), 2u);
    ASSERT_NE(script.requests()[0].dialog, nullptr);
    EXPECT_EQ(script.requests()[0].dialog, script.requests()[1].dialog);
    EXPECT_STREQ(script.requests()[0].dialog->metaObject()->className(), row.className);
    EXPECT_EQ(script.requests()[0].dialog->parent(), studio.get());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, RuntimeDialogTest,
    ::testing::Values(DialogRow{"clock", &U::actionControlSytemClock, "Service_Setup_Runtime_Clock_Dlg"},
                      DialogRow{"password", &U::actionControlPassword, "Service_Setup_Password_Runtime_Dlg"},
                      DialogRow{"information", &U::actionControlInformation, "Service_Setup_ControllerInfo"}),
    [](const ::testing::TestParamInfo<DialogRow>& info) { return std::string(info.param.name); });

TEST_F(ServiceTest, OperatingModeSlotSetsThePlayAction)
{
    // Setting, clearing and setting again shows that the slot follows its argument and does not
    // merely toggle or switch on.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        studio->onControlPlayTriggered(on);
        EXPECT_EQ(ui().actionControlPlay->isChecked(), on);
    }
}

TEST_F(ServiceTest, StoringTheProjectOpensTheTransferWhichCommitsTheEditors)
{
    connectLink();
    // Checked beforehand so that the expectation after the command proves it was cleared.
    ui().actionControlPlay->setChecked(true);
    run(&Main_Window_Studio_UI::actionControlSavePersistentProject);
    EXPECT_FALSE(ui().actionControlPlay->isChecked());
    Studio_Write_Persistent_Project_Dlg* dialog = studioDialog<Studio_Write_Persistent_Project_Dlg>();
    ASSERT_TRUE(dialog->isVisible());
    // Not modal, so run() returns with the dialog open and the test can go on working in the
    // variable window.
    EXPECT_FALSE(dialog->isModal());

    // Committing the variable window changes nothing: the rows stay as they are.
    project().addressDatabase().createSubGroup(1, 2, 3);
    studio->variableWindow()->fillTree(false);
    // The pointer is kept as the identity of the row. If committing rebuilt the tree, findItem()
    // would return a different item and the selection would be lost.
    Item_SubGroup* row = studio->variableWindow()->selectAddress(1, 2, 3);
    ASSERT_NE(row, nullptr);
    studio->variableWindow()->setModified(true);
    // Confirms that the change in the variable window reaches the studio's own state; otherwise
    // the last check would prove nothing.
    ASSERT_TRUE(studio->isModified());
    // The button is found by its object name. The click starts the transfer, which commits the
    // editors, and the checks below follow without a wait, so the commit must happen within the
    // click.
    dialog->findChild<QPushButton*>(QStringLiteral("Start"))->click();
    EXPECT_EQ(studio->variableWindow()->findItem(1, 2, 3), row);
    EXPECT_TRUE(row->isSelected());
    EXPECT_FALSE(studio->variableWindow()->isModified());
    EXPECT_FALSE(studio->isModified());
}

} // namespace
