// Link handling of the studio window: timer ticks, connection state, telegrams, the message table and the comparison after login.
#include "Main_Window_Studio.h"

#include "Address_Main_Window.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Control_Information.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Dev_Connect_Progress_Dlg.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "Dialog_Seam.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Studio_UI.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "Service_Setup_ControllerInfo.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "SetupAnswerReader.h"
#include "StringUtils.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Project_Senders.h"
#include "Studio_Write_Persistent_Project_Dlg.h"

#include <QAction>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Command = Network_Command;

// The name field in front of the bytes of a file the controller sends.
constexpr int FileNameField = 255;
// Interactive dialogs started by a message run this much later, outside the
// link client's reader.
constexpr int DeferMs = 5;

// The size is worked out from header and pointer together. Handlers that read bytes ask here
// first; showRuntimeProgress, for one, relies on a true answer before it reads payload[0].
bool hasPayload(const Network_Message& header, const unsigned char* payload)
{
    return linkPayloadSize(header, payload) > 0;
}

// Returns a string of its own, so a record can be built from it without holding on to the
// message's bytes.
std::string payloadText(const Network_Message& header, const unsigned char* payload)
{
    return linkPayloadText(header, payload);
}

// The bytes are decoded as UTF-8. The length is passed along, so the conversion does not depend on
// a terminating zero in the payload.
QString payloadQString(const Network_Message& header, const unsigned char* payload)
{
    const std::string text = linkPayloadText(header, payload);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// An information box whose text comes (partly) from the controller: shown
// as plain text, so nothing in it is taken for markup.
void informPlain(QWidget* parent, const QString& text)
{
    // The format is set before the box is shown; with Qt's default, AutoText, a text that looks
    // like rich text would be rendered as such.
    QMessageBox box(QMessageBox::Information, Main_Window_Base::programTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    Dialog_Seam::exec(&box);
}

// The three choices of the comparison boxes, in the order of their buttons.
enum class Choice { Load, Overwrite, Nothing };

// A box with the buttons "Projekt aus Steuerung laden", "Projekt auf
// Steuerung überschreiben" and "Abbrechen". The button that closed the box
// decides; any other way of closing it chooses nothing.
Choice askChoice(QWidget* parent, const QString& text, QMessageBox::ButtonRole loadRole)
{
    // Starts without standard buttons, so the three added below are the only ones. The box owns
    // them, and they are gone when this function returns.
    QMessageBox box(QMessageBox::Question, Main_Window_Base::programTitle(), text, QMessageBox::NoButton, parent);
    QPushButton* load = box.addButton(Main_Window_Studio::tr("Projekt aus Steuerung laden"), loadRole);
    QPushButton* overwrite =
        box.addButton(Main_Window_Studio::tr("Projekt auf Steuerung überschreiben"), QMessageBox::AcceptRole);
    // Both other answers replace a project: Enter and Escape choose nothing.
    QPushButton* cancel = box.addButton(Main_Window_Studio::tr("Abbrechen"), QMessageBox::RejectRole);
    // The default button answers Enter, the escape button answers Escape and the close button of
    // the frame.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    Dialog_Seam::exec(&box);
    // The answer is read by comparing pointers, not by role: loadRole differs between the callers
    // and "overwrite" may carry the same role as "load", so a role could not tell the two apart.
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == load)
        return Choice::Load;
    if (clicked && clicked == overwrite)
        return Choice::Overwrite;
    return Choice::Nothing;
}

// Takes whole seconds since 1970 in UTC and shows them in the time zone of this computer: 0 reads
// "01:00:00 01.01.1970" where the clock is one hour ahead of UTC.
QString localTimeText(int secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970).toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
}

} // namespace

// ---------------------------------------------------------------------------
// Timer ticks

void Main_Window_Studio::onTimer(int interval)
{
    // The page area gets every tick, whatever its interval, and gets it before the autosave and
    // the base class do.
    m_pageArea->onTimerTick(interval);

    // Ticks of several intervals arrive through this one method; only the one of 1000 drives the
    // autosave, otherwise it would run once more for each of the other timers.
    if (interval == 1000)
        onAutosaveTick();

    // The base class must still be called: it passes the tick on to the pages that tickPages()
    // returns.
    Main_Window_Base::onTimer(interval);
}

// ---------------------------------------------------------------------------
// The pages the base passes ticks, messages and telegrams to

Main_Window_Base::PageList Main_Window_Studio::messagePages()
{
    // Without a page area the list is empty, so the base has nothing to pass messages to instead
    // of a null pointer to follow.
    return m_pageArea ? m_pageArea->messagePages() : PageList();
}

Main_Window_Base::PageList Main_Window_Studio::tickPages()
{
    return m_pageArea ? m_pageArea->tickPages() : PageList();
}

// ---------------------------------------------------------------------------
// Connection state

void Main_Window_Studio::onNetworkConnect(bool connected, DB_Connections::ITEM entry)
{
    // An accepted login counts for one link only. handleRelayControllerAbsent reads this flag to
    // tell two meanings of one command number apart, so a value left over from the previous link
    // would make it ignore a real refusal.
    m_loginAccepted = false;
    m_ui->setOnlineActionsEnabled(connected);
    m_ui->actionControlConnect->setToolTip(tr("Verbinden\tF11\n%1").arg(QString::fromStdString(entry.shownName())));

    if (connected) {
        m_ui->actionControlConnect->setIcon(QIcon(QStringLiteral(":/icons/control_online.png")));
        m_diagnostics->clearAll();
        // The login goes out as soon as the link stands. A direct connection logs in to the
        // controller at once; a relay connection logs in to the relay first, and
        // handleRelayControllerReached sends Login_Studio when the relay reports the controller.
        if (networkClient()) {
            const std::string login = DB_Connections::itemToText(entry);
            networkClient()->sendString(entry.isRelay() ? Command::Relay_Login_Studio : Command::Login_Studio,
                                        login.c_str());
        }
    } else {
        // Dropped by the other end while logged in: the client retries by
        // itself, and the status bar says so until the link is back or
        // given up; no box interrupts the user for it.
        if (loggedIn && networkClient() && networkClient()->wantsConnection())
            m_linkLost = true;
        // Reached for every closed link, including one that closed in the middle of a transfer,
        // where no later message would take the progress away.
        m_ui->hideProgress();
        // Cleared only after the check above has read it: the other way round, a dropped link
        // would never be recognised as one and the status bar would speak of a first attempt.
        loggedIn = false;
        m_ui->actionControlConnect->setIcon(QIcon(QStringLiteral(":/icons/control_offline.png")));

        passLinkLost();

        // The way back to online is handleSyncDone, so after a reconnect the pages stay offline
        // until the values have been synchronised again.
        setRuntimeOnline(false);
    }

    // The operating mode ends with every change of the link; the pages are
    // not told, as the operating-mode toggle does not run.
    m_ui->actionControlPlay->setChecked(false);
    // Read back from the action, so the flag and the button cannot disagree.
    operatingMode = m_ui->actionControlPlay->isChecked();

    // A retry reports its own start as a closed link before it connects
    // again: the state is read once that has settled.
    showLinkState();
    // A delay of 0 runs the call when control is back in the event loop, after the client has
    // finished the step that reported this change.
    if (!connected)
        QTimer::singleShot(0, this, &Main_Window_Studio::showLinkState);
}

// Derives the status bar's text from the client's present state, so it can be called at any time
// and repeatedly. Of the three cases, connected is tested first, then still trying, and everything
// else, a missing client included, reads as not connected.
void Main_Window_Studio::showLinkState()
{
    // The client may be absent; the name then stays empty and only the last branch, which does not
    // use it, can be reached.
    const Main_Network_Client* client = networkClient();
    const QString name = client ? QString::fromStdString(client->entry().shownName()) : QString();
    QString text;
    if (client && client->isConnected()) {
        // The flag has done its work once the link is back. Left set, it would make the next
        // connection the user starts look like a retry.
        m_linkLost = false;
        text = tr("Verbunden mit %1").arg(name);
    } else if (client && client->wantsConnection()) {
        // m_linkLost only chooses the wording here: it was set in onNetworkConnect if a logged-in
        // link dropped while the client still wanted it.
        text = m_linkLost ? tr("Verbindung zu %1 unterbrochen, neuer Versuch...").arg(name)
                          : tr("Verbinde mit %1...").arg(name);
    } else {
        m_linkLost = false;
        text = tr("Nicht verbunden");
    }
    m_ui->linkStateLabel->setText(text);
}

// ---------------------------------------------------------------------------
// Value telegrams

void Main_Window_Studio::onNetworkTelegram(DB_Address_Network_Telegram telegram)
{
    // Counting runs between handleSyncCount, which sets the announced number, and handleSyncDone,
    // which sets it back to 0. Telegrams outside that span are ordinary value changes and leave
    // the progress alone.
    if (m_telegramsAnnounced >= 1) {
        ++m_telegramsReceived;
        // More telegrams than announced can arrive, as live values come the same way; the surplus
        // is counted but does not push the progress beyond 100.
        if (m_telegramsReceived <= m_telegramsAnnounced) {
            // Dividing by 100.0 keeps the fraction: with 40 announced and 10 received, 10 / (40 /
            // 100.0) is 25. An integer division would give 40 / 100 = 0 and then a division by
            // zero.
            const double percent = m_telegramsReceived / (m_telegramsAnnounced / 100.0);
            m_ui->setProgressValue(static_cast<int>(percent));
        }
    }
    // The value is handed on in every case, whether it belongs to the synchronisation or not.
    m_variableWindow->updateValue(telegram);
}

// ---------------------------------------------------------------------------
// Refused login

void Main_Window_Studio::onErrorAuthentificationTriggered()
{
    // The guard is shared with onProjectLoadedTriggered. The boxes below run an event loop of
    // their own, in which a timer can fire this method again; the second call ends here instead of
    // stacking a box on the first.
    if (m_deferredDialogGuard)
        return;
    // No dialog opens while a file is copied: asked again once it is done.
    if (fileWorkRuns()) {
        // Tries again every 5 ms until the file work ends. The guard is not set yet at this point,
        // otherwise the repeated call would return at once.
        QTimer::singleShot(DeferMs, this, &Main_Window_Studio::onErrorAuthentificationTriggered);
        return;
    }
    m_deferredDialogGuard = true;

    // The link is closed before the box opens, so it does not stay up, refused, for as long as the
    // user takes to answer.
    if (networkClient())
        networkClient()->disconnectFromRuntime();
    Dialog_Seam::critical(this, programTitle(), tr("Fehler bei Anmeldung an Steuerung"), QMessageBox::Ok);

    bool accepted = false;
    // accepted tells a cancelled box from an empty password: both can return an empty text, but
    // only a confirmed one leads to a new attempt.
    const QString typed =
        Dialog_Seam::getText(this, tr("Passwort"), tr("Passwort"), QLineEdit::Password, QString(), &accepted);

    // Fetched after both boxes, not before: while they were open the event loop ran, and a pointer
    // taken earlier might no longer belong to the open project.
    DB_Project_File* project = currentProject();
    DB_Connections::ITEM* connection = project ? project->connections().currentItem() : nullptr;
    if (accepted && connection) {
        // Passwords are compared without regard to letter case.
        connection->passwordDigest = passwordDigest(typed);
        // The new digest is written into the project's connection first, as that same entry is
        // what the client connects with. If the user cancelled, the link simply stays closed.
        if (networkClient())
            networkClient()->connectToRuntime(connection);
    }

    m_deferredDialogGuard = false;
}

// ---------------------------------------------------------------------------
// Messages: the window's own part, then every receiver

void Main_Window_Studio::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    // The window's own handler runs before the receivers below, so they see the state it leaves
    // behind. A number without a handler gives nullptr and goes straight on to them.
    if (const MessageHandler handler = messageHandler(header->command))
        (this->*handler)(*header, payload);

    // Every message, handled here or not, reaches every receiver in this
    // order, and then the pages (Main_Window_Base); each looks at the number
    // and ignores what it does not know.
    m_setupContainer->onNetworkRead(header, payload);
    m_diagnostics->onNetworkMessage(header, payload);
    // These three dialogs may not exist at the moment of a message; the other receivers are used
    // without a check and have to exist before the first message arrives.
    if (m_passwordDlg)
        m_passwordDlg->onNetworkRead(header, payload);
    if (m_clockDlg)
        m_clockDlg->onNetworkRead(header, payload);
    if (m_controllerInfoDlg)
        m_controllerInfoDlg->onNetworkRead(header, payload);
    m_transferDlg->onNetworkMessage(header, payload);
}

// The one place that ties a command number to its handler. A new message needs a row here and a
// handler with the same signature; messageHandler builds its index from these rows, so nothing
// else has to be extended.
const std::vector<Main_Window_Studio::MessageRow>& Main_Window_Studio::messageRows()
{
    using W = Main_Window_Studio;
    // Built on the first call and kept for the life of the program; the reference handed out stays
    // valid.
    static const std::vector<MessageRow> rows = {
        // The link and the login
        {Command::Update_Started, &W::handleUpdateStarted},
        {Command::Login_Accepted, &W::handleLoginAccepted},
        {Command::Login_Refused, &W::handleLoginRefused},
        {Command::Relay_Controller_Absent, &W::handleRelayControllerAbsent},
        {Command::Relay_Unknown_Id, &W::handleRelayUnknownId},
        {Command::Relay_Not_Linked, &W::handleRelayNotLinked},
        {Command::Relay_Controller_Reached, &W::handleRelayControllerReached},
        {Command::Link_Lost, &W::handleLinkLost},
        // The status bar's progress
        {Command::Progress_Hide, &W::handleProgressHide},
        {Command::Progress_Variables, &W::handleProgressVariables},
        {Command::Progress_Program, &W::handleProgressProgram},
        {Command::Progress_Widgets, &W::handleProgressWidgets},
        {Command::Progress_Database, &W::handleProgressDatabase},
        {Command::Sync_Count, &W::handleSyncCount},
        {Command::Sync_Done, &W::handleSyncDone},
        // Files and answers to commands
        {Command::File_Data, &W::handleFileData},
        {Command::File_Unavailable, &W::handleFileUnavailable},
        {Command::File_Progress, &W::handleFileProgress},
        {Command::Command_Failed, &W::handleCommandFailed},
        {Command::Persistent_Stored, &W::handlePersistentStored},
        {Command::Persistent_Not_Stored, &W::handlePersistentNotStored},
        // What the controller reports about itself and its project
        {Command::Control_Information, &W::handleControlInformation},
        {Command::Project_Header, &W::handleProjectHeader},
        {Command::Setup_Knx, &W::handleSetupKnx},
        {Command::Setup_Modbus_Master, &W::handleSetupModbusMaster},
        {Command::Setup_Modbus_Slave, &W::handleSetupModbusSlave},
        {Command::Setup_Mail, &W::handleSetupMail},
        {Command::Setup_Korra, &W::handleSetupKorra},
        // The project's tables, each from its begin to its end
        {Command::Variables_Begin, &W::handleVariablesBegin},
        {Command::Main_Group, &W::handleMainGroup},
        {Command::Middle_Group, &W::handleMiddleGroup},
        {Command::Variable, &W::handleVariable},
        {Command::Variables_End, &W::handleVariablesEnd},
        {Command::Visu_Pages_Begin, &W::handleVisuPagesBegin},
        {Command::Visu_Page, &W::handleVisuPage},
        {Command::Widget, &W::handleWidget},
        {Command::Visu_Pages_End, &W::handleVisuPagesEnd},
        {Command::Program_Pages_Begin, &W::handleProgramPagesBegin},
        {Command::Program_Page, &W::handleProgramPage},
        {Command::Block, &W::handleBlock},
        {Command::Block_Changed, &W::handleBlockChanged},
        {Command::Program_Pages_End, &W::handleProgramPagesEnd},
    };
    return rows;
}

// Looks the number up in an index instead of walking the rows for each message.
Main_Window_Studio::MessageHandler Main_Window_Studio::messageHandler(int command)
{
    // Filled once, on the first message. emplace does not replace an existing key, so if a number
    // stood in two rows the first one would win and the second would never be called.
    static const std::unordered_map<int, MessageHandler> byCommand = [] {
        std::unordered_map<int, MessageHandler> index;
        for (const MessageRow& row : messageRows())
            index.emplace(row.command, row.handler);
        return index;
    }();
    const auto found = byCommand.find(command);
    return found == byCommand.end() ? nullptr : found->second;
}

// ---------------------------------------------------------------------------
// What several handlers share

void Main_Window_Studio::closeConnectDialog()
{
    // Does nothing if the dialog was never made or is already closed, so several handlers on the
    // way to a login can call it without agreeing on which one is first.
    if (m_connectProgressDlg && m_connectProgressDlg->isVisible())
        m_connectProgressDlg->done(0);
}

void Main_Window_Studio::disconnectLink()
{
    if (networkClient())
        networkClient()->disconnectFromRuntime();
}

// Switches everything that needs a running controller in one go. It is called with true after the
// synchronisation and with false when the link closes, so the parts do not drift apart.
void Main_Window_Studio::setRuntimeOnline(bool online)
{
    m_pageArea->setRuntimeReady(online);
    m_diagnostics->setOnline(online);
    if (m_clockDlg)
        m_clockDlg->setOnline(online);
    if (m_passwordDlg)
        m_passwordDlg->setOnline(online);
}

// Shared by the four progress messages. The first payload byte is the controller's own progress;
// divisor and offset map it onto a section of the one bar. With 5 and 45, a byte of 50 gives 50 /
// 5 + 45 = 55.
void Main_Window_Studio::showRuntimeProgress(const Network_Message& header, const unsigned char* payload,
                                             const char* text, int divisor, int offset)
{
    // A bar that is not shown is not opened by these messages: a late one, arriving after the
    // progress was hidden, would otherwise bring it back with nobody to close it.
    if (!hasPayload(header, payload) || !m_ui->isProgressShown())
        return;
    m_ui->showProgress(QString::fromUtf8(text), payload[0] / divisor + offset);
}

// Reads a setup record on the spot, unlike readSetupAnswer, which hands the text to a reader that
// may still be at work after the call. An empty answer leaves both the record and the modified
// mark as they were.
void Main_Window_Studio::takeSetupRecord(const Network_Message& header, const unsigned char* payload,
                                         DB_Data_Base& record)
{
    if (!hasPayload(header, payload))
        return;
    record.setText(linkPayloadTextView(header, payload));
    setModified(true);
}

template <class Record>
void Main_Window_Studio::readSetupAnswer(const Network_Message& header, const unsigned char* payload, Record& record)
{
    // Without a project (closed, or not open yet) an answer has nowhere to
    // go: read beside the window it would land in the next one.
    if (!hasPayload(header, payload) || m_session->workingCopy().isEmpty())
        return;
    // Marked at once, also while it is still being read: the project holds
    // something that is not in its file (a save meanwhile leaves it marked).
    m_setupAnswers->read(record, linkPayloadTextView(header, payload), messagePayloadKeeper());
    setModified(true);
}

// Common path of the table records: without a project or a payload the message is dropped and the
// project is not marked. What differs, the type of the record and its table, comes in as add, a
// plain function pointer; the callers' lambdas therefore capture nothing.
void Main_Window_Studio::addTableRecord(const Network_Message& header, const unsigned char* payload,
                                        void (*add)(DB_Project_File& project, const std::string& text))
{
    DB_Project_File* project = currentProject();
    if (!project || !hasPayload(header, payload))
        return;
    add(*project, payloadText(header, payload));
    setModified(true);
}

// The box and the disconnect are held back together until no file work runs. The link is closed
// after the user has answered, so the box comes before the change of the link state.
void Main_Window_Studio::refuseRelay(const QString& text)
{
    // text is captured by value, since the reference belongs to the caller and may be gone when
    // the box opens.
    showWhenNoFileWork([this, text] {
        Dialog_Seam::information(this, programTitle(), text, QMessageBox::Ok);
        disconnectLink();
    });
}

// ---------------------------------------------------------------------------
// The link and the login

void Main_Window_Studio::handleUpdateStarted(const Network_Message&, const unsigned char*)
{
    // Done right away, outside the deferred part: the box below may have to wait for file work,
    // the end of the link should not.
    onControlDisConnectTriggered();
    showWhenNoFileWork([this] {
        Dialog_Seam::information(this, programTitle(),
                                 tr("Update wird gestartet, Verbindung wird während des Updates unterbrochen.")
                                     + QLatin1Char(' ')
                                     + tr("Das Update kann einige Minuten dauern, erst dann ist wieder eine "
                                          "Verbindung zur Steuerung möglich."),
                                 QMessageBox::Ok);
    });
}

void Main_Window_Studio::handleLoginAccepted(const Network_Message&, const unsigned char*)
{
    closeConnectDialog();
    // From here on the number of handleRelayControllerAbsent stands for something else; the flag
    // falls back with the next change of the link.
    m_loginAccepted = true;
    // With m_selectionFlag set, the window does not count as logged in, and handleProjectHeader
    // skips the comparison of the projects as well.
    if (!m_selectionFlag)
        loggedIn = true;
    m_ui->showProgress(tr("Verbindung hergestellt, lade Daten..."), 18);
}

void Main_Window_Studio::handleLoginRefused(const Network_Message&, const unsigned char*)
{
    closeConnectDialog();
    // Not called directly: it opens two boxes and closes the link, and this code still runs inside
    // the client's reader.
    QTimer::singleShot(DeferMs, this, &Main_Window_Studio::onErrorAuthentificationTriggered);
}

void Main_Window_Studio::handleRelayControllerAbsent(const Network_Message&, const unsigned char*)
{
    // The same number confirms a changed password once the controller has
    // accepted the login: that is the runtime password dialog's.
    if (m_loginAccepted)
        return;
    closeConnectDialog();
    refuseRelay(tr("Steuerung nicht mit VPN Server verbunden."));
}

// Unlike the absent controller, this answer has one meaning only, so m_loginAccepted is not asked.
void Main_Window_Studio::handleRelayUnknownId(const Network_Message&, const unsigned char*)
{
    refuseRelay(tr("VPN ID nicht vorhanden"));
}

void Main_Window_Studio::handleRelayNotLinked(const Network_Message&, const unsigned char*)
{
    refuseRelay(tr("VPN ID nicht mit E-Mail verknüpft oder falsche Zugangsdaten"));
}

// Second step of a login through the relay: the relay has accepted the first one sent by
// onNetworkConnect and now reaches the controller, so the login to the controller itself follows
// over the same link.
void Main_Window_Studio::handleRelayControllerReached(const Network_Message&, const unsigned char*)
{
    DB_Project_File* project = currentProject();
    DB_Connections::ITEM* connection = project ? project->connections().currentItem() : nullptr;
    // Without a current connection there is nothing to log in with, so the method ends after the
    // message and sends nothing.
    if (!connection) {
        showWhenNoFileWork([this] {
            Dialog_Seam::information(this, programTitle(), tr("Keine Verbindungen konfiguriert"), QMessageBox::Ok);
        });
        return;
    }
    if (networkClient())
        networkClient()->sendString(Command::Login_Studio, DB_Connections::itemToText(*connection).c_str());
    closeConnectDialog();
    m_ui->setProgressValue(8);
    m_ui->setStatusText(tr("Verbunden, Authentifizierung..."));
}

void Main_Window_Studio::handleLinkLost(const Network_Message&, const unsigned char*)
{
    onLinkLost();
}

// ---------------------------------------------------------------------------
// The status bar's progress

void Main_Window_Studio::handleProgressHide(const Network_Message&, const unsigned char*)
{
    m_ui->hideProgress();
}

// This stage fills the bar from 5 on: a byte of 100 gives 100 / 5 + 5 = 25, where
// handleProgressDatabase starts.
void Main_Window_Studio::handleProgressVariables(const Network_Message& header, const unsigned char* payload)
{
    showRuntimeProgress(header, payload, "Variablen verarbeiten...", 5, 5);
}

// Continues at 45 and reaches 100 / 5 + 45 = 65, the start of the widgets' section.
void Main_Window_Studio::handleProgressProgram(const Network_Message& header, const unsigned char* payload)
{
    showRuntimeProgress(header, payload, "Verarbeitungsprogramm...", 5, 45);
}

// The last of the four sections: a byte of 100 ends at 100 / 5 + 65 = 85.
void Main_Window_Studio::handleProgressWidgets(const Network_Message& header, const unsigned char* payload)
{
    showRuntimeProgress(header, payload, "Widgets verarbeiten...", 5, 65);
}

// Divides by 10, so it takes half as much of the bar as the other three: from 25 to 100 / 10 + 25
// = 35.
void Main_Window_Studio::handleProgressDatabase(const Network_Message& header, const unsigned char* payload)
{
    showRuntimeProgress(header, payload, "Datenbankoptimierung...", 10, 25);
}

// Opens the synchronisation that Sync_Request asks for at the end of the comparison. The count
// sets the scale for onNetworkTelegram; 0 or less passes here but turns the counting off there.
void Main_Window_Studio::handleSyncCount(const Network_Message& header, const unsigned char* payload)
{
    std::int32_t count = 0;
    if (!linkPayloadInt32(header, payload, count))
        return;
    // Both numbers are set together; a rest from an earlier, interrupted synchronisation would
    // make the percentage start too high.
    m_telegramsReceived = 0;
    m_telegramsAnnounced = count;
    m_ui->showProgress(tr("Datenabgleich..."), 15);
}

// Closes the synchronisation. The runtime counts as online only now, when the values have arrived,
// and not already at the accepted login.
void Main_Window_Studio::handleSyncDone(const Network_Message&, const unsigned char*)
{
    m_telegramsReceived = 0;
    m_telegramsAnnounced = 0;
    setRuntimeOnline(true);
    m_ui->hideProgress();
}

// ---------------------------------------------------------------------------
// Files and answers to commands

void Main_Window_Studio::handleFileData(const Network_Message& header, const unsigned char* payload)
{
    m_ui->hideProgress();
    // The payload is a name field of 255 bytes followed by the content. A payload of 1255 bytes
    // thus holds 1000 bytes of file; with 255 or fewer there is no content and nothing is
    // received.
    const int size = linkPayloadSize(header, payload);
    if (size <= FileNameField)
        return;
    const char* field = reinterpret_cast<const char*>(payload);
    // The search is limited to the field: a name that fills it completely has no terminating zero,
    // and then all 255 bytes are the name and no byte of the content is read as part of it.
    const void* end = std::memchr(field, '\0', FileNameField);
    const int nameLength = end ? static_cast<int>(static_cast<const char*>(end) - field) : FileNameField;
    m_receivedFileName = QString::fromUtf8(field, nameLength);
    // This constructor copies the bytes. That is needed because onFileReceivedTriggered runs
    // later, when the message's buffer can no longer be counted on.
    m_receivedFileData = QByteArray(field + FileNameField, size - FileNameField);
    QTimer::singleShot(DeferMs, this, &Main_Window_Studio::onFileReceivedTriggered);
}

void Main_Window_Studio::handleFileUnavailable(const Network_Message&, const unsigned char*)
{
    // The waiting state is ended at once, while the box may still be held back by file work.
    popBusyCursor(false);
    m_ui->hideProgress();
    showWhenNoFileWork([this] {
        Dialog_Seam::critical(this, programTitle(), tr("Fehler beim Laden der Datei von der Steuerung"),
                              QMessageBox::Ok);
    });
}

void Main_Window_Studio::handleFileProgress(const Network_Message& header, const unsigned char* payload)
{
    if (!hasPayload(header, payload))
        return;
    // Empty parts are kept, so the number of parts depends on the separators alone; anything but
    // exactly two is ignored.
    const QStringList parts = payloadQString(header, payload).split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return;
    // The second part is divided by 1000 for the display: "x;1234567" gives 1234.567 and, with six
    // significant digits, "1234.57 kB".
    const double kilobytes = textToDouble(parts.at(1).toStdString()) / 1000.0;
    // arg() fills the lowest numbered marker present, which here is %2. The bar stands still at
    // 60, as only the text tells how far the transfer is.
    m_ui->showProgress(QStringLiteral("Empfange Daten: %2 kB").arg(QString::number(kilobytes, 'g', 6)), 60);
}

void Main_Window_Studio::handleCommandFailed(const Network_Message& header, const unsigned char* payload)
{
    popBusyCursor(false);
    // The text is put together now and captured by value: the box may open later, after the
    // payload has gone.
    const QString text = tr("Befehl nicht ausgeführt: ") + payloadQString(header, payload);
    showWhenNoFileWork([this, text] { informPlain(this, text); });
}

void Main_Window_Studio::handlePersistentStored(const Network_Message&, const unsigned char*)
{
    showWhenNoFileWork([this] {
        Dialog_Seam::information(this, programTitle(), tr("Datei erfolgreich auf Steuerung gespeichert."),
                                 QMessageBox::Ok);
    });
}

void Main_Window_Studio::handlePersistentNotStored(const Network_Message&, const unsigned char*)
{
    showWhenNoFileWork([this] {
        Dialog_Seam::critical(this, programTitle(), tr("Fehler beim Laden der Datei zur Steuerung"), QMessageBox::Ok);
    });
}

// ---------------------------------------------------------------------------
// What the controller reports about itself and its project

void Main_Window_Studio::handleControlInformation(const Network_Message& header, const unsigned char* payload)
{
    // The report is stored in the project itself, so without an open project it is dropped, and
    // with it the version check.
    DB_Project_File* project = currentProject();
    if (!hasPayload(header, payload) || !project)
        return;
    project->controlInformation().setText(payloadText(header, payload));
    m_ui->actionControlSWUpdate->setVisible(true);
    // Only the parts before the first point are compared.
    const std::string& theirs = project->controlInformation().runtimeVersion;
    // A controller at "5.0" against "4.9" here brings the box up; "4.9" against "4.1" does not, as
    // both begin with 4. An older controller is not mentioned either.
    const std::string ours = DB_Project::currentProgramVersion();
    if (textToInt(theirs) > textToInt(ours)) {
        const QString title = programTitle();
        // theirs refers into the project, which may change before the box is shown; the finished
        // text does not depend on it any more.
        const QString text = QStringLiteral("Steuerung hat eine höhere Version als %1!\n\n").arg(title)
            + QStringLiteral("%1: %2\n").arg(title, QString::fromStdString(ours))
            + QStringLiteral("Steuerung: %1 \n").arg(QString::fromStdString(theirs));
        showWhenNoFileWork([this, text] { informPlain(this, text); });
    }
}

void Main_Window_Studio::handleProjectHeader(const Network_Message& header, const unsigned char* payload)
{
    if (m_selectionFlag || !hasPayload(header, payload))
        return;
    // Kept in a member, because the comparison runs from the timer after this call has returned. A
    // further header that comes first replaces it, and the comparison then uses the newer one.
    m_controllerProject = DB_Project(payloadText(header, payload));
    QTimer::singleShot(DeferMs, this, &Main_Window_Studio::onProjectLoadedTriggered);
}

void Main_Window_Studio::handleSetupKnx(const Network_Message& header, const unsigned char* payload)
{
    if (DB_Project_File* project = currentProject())
        takeSetupRecord(header, payload, project->knx());
}

void Main_Window_Studio::handleSetupModbusMaster(const Network_Message& header, const unsigned char* payload)
{
    if (DB_Project_File* project = currentProject())
        readSetupAnswer(header, payload, project->modbusMaster());
}

void Main_Window_Studio::handleSetupModbusSlave(const Network_Message& header, const unsigned char* payload)
{
    if (DB_Project_File* project = currentProject())
        readSetupAnswer(header, payload, project->modbusSlave());
}

void Main_Window_Studio::handleSetupMail(const Network_Message& header, const unsigned char* payload)
{
    if (DB_Project_File* project = currentProject())
        takeSetupRecord(header, payload, project->smtpMail());
}

void Main_Window_Studio::handleSetupKorra(const Network_Message& header, const unsigned char* payload)
{
    if (DB_Project_File* project = currentProject())
        readSetupAnswer(header, payload, project->korra());
}

// ---------------------------------------------------------------------------
// The project's tables: a begin empties the project's table, each record
// adds to it, the end rebuilds what shows it; each marks the project modified.

void Main_Window_Studio::handleVariablesBegin(const Network_Message&, const unsigned char*)
{
    // The controller sends its table complete, so the old entries go first; without this the
    // records that follow would be added to them and appear twice.
    if (DB_Project_File* project = currentProject())
        project->addressDatabase().clear();
    setModified(true);
}

void Main_Window_Studio::handleMainGroup(const Network_Message& header, const unsigned char* payload)
{
    // The type has no part in addTableRecord: it is filled from the text here and handed to the
    // address database, which keeps the groups of all three levels.
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        DB_Address_Main_Group group;
        group.setText(text);
        project.addressDatabase().addMainGroup(group);
    });
}

void Main_Window_Studio::handleMiddleGroup(const Network_Message& header, const unsigned char* payload)
{
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        DB_Address_Middle_Group group;
        group.setText(text);
        project.addressDatabase().addMiddleGroup(group);
    });
}

void Main_Window_Studio::handleVariable(const Network_Message& header, const unsigned char* payload)
{
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        project.addressDatabase().addSubGroup(DB_Address_Sub_Group(text));
    });
}

// The tree is rebuilt once, here, and not for each record, so a long table does not redraw it
// again and again.
void Main_Window_Studio::handleVariablesEnd(const Network_Message&, const unsigned char*)
{
    m_variableWindow->fillTree(false);
    setModified(true);
}

void Main_Window_Studio::handleVisuPagesBegin(const Network_Message&, const unsigned char*)
{
    if (DB_Project_File* project = currentProject())
        project->widgetPages().clear();
    setModified(true);
}

void Main_Window_Studio::handleVisuPage(const Network_Message& header, const unsigned char* payload)
{
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        project.widgetPages().addPage(DB_Widget_Page(text));
    });
}

// Pages and widgets arrive as separate records and go into the same widgetPages(), which
// handleVisuPagesBegin has emptied for both.
void Main_Window_Studio::handleWidget(const Network_Message& header, const unsigned char* payload)
{
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        project.widgetPages().addWidget(DB_Widget(text));
    });
}

void Main_Window_Studio::handleVisuPagesEnd(const Network_Message&, const unsigned char*)
{
    m_pageArea->syncVisuPages(false);
    setModified(true);
}

void Main_Window_Studio::handleProgramPagesBegin(const Network_Message&, const unsigned char*)
{
    if (DB_Project_File* project = currentProject())
        project->fbPages().clear();
    setModified(true);
}

void Main_Window_Studio::handleProgramPage(const Network_Message& header, const unsigned char* payload)
{
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        project.fbPages().addPage(DB_FB_Page(text));
    });
}

// Blocks follow the same pattern as widgets: they share fbPages() with their pages and are emptied
// together with them.
void Main_Window_Studio::handleBlock(const Network_Message& header, const unsigned char* payload)
{
    addTableRecord(header, payload, [](DB_Project_File& project, const std::string& text) {
        project.fbPages().addControl(DB_FB_Control(text));
    });
}

// Only the mark is set here; the message itself travels on to the receivers and pages, as every
// message does.
void Main_Window_Studio::handleBlockChanged(const Network_Message&, const unsigned char*)
{
    setModified(true);
}

void Main_Window_Studio::handleProgramPagesEnd(const Network_Message&, const unsigned char*)
{
    m_pageArea->syncProgramPages(false);
    setModified(true);
}

// ---------------------------------------------------------------------------
// Comparison with the controller's project after the login

void Main_Window_Studio::onProjectLoadedTriggered()
{
    // A comparison is already open, or the password box is; this call is dropped and not repeated.
    if (m_deferredDialogGuard)
        return;
    // The same waiting as in onErrorAuthentificationTriggered, and again before the guard is set,
    // so that the repeated call can get past it.
    if (fileWorkRuns()) {
        QTimer::singleShot(DeferMs, this, &Main_Window_Studio::onProjectLoadedTriggered);
        return;
    }
    m_deferredDialogGuard = true;

    DB_Project_File* project = currentProject();
    // A copy, so the values compared and shown stay the same while the boxes are open, even if the
    // project behind them is replaced. Without a project, a default one takes its place.
    const DB_Project local = project ? project->project() : DB_Project();
    const DB_Project& controller = m_controllerProject;

    // What is sent is what the editors show: they write into the model first.
    const auto overwrite = [this](const QString& progressText) {
        // The order matters: the editors write their content into the project before sendProject
        // reads it, otherwise their latest changes would be missing on the controller.
        m_ui->showProgress(progressText, 4);
        syncEditors(true);
        sendProject(true);
        m_ui->showProgress(QStringLiteral("Project was sent. Processing..."), 5);
    };
    // Second confirmation after the box with three choices, with No as the default. The branch
    // with the newer local project asks this very question itself and does not use it.
    const auto askOverwrite = [this] {
        return Dialog_Seam::question(this, programTitle(), tr("Projekt auf Steuerung überschreiben?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };

    // Three cases in order: another name, a local project that is newer or has unsaved changes, a
    // newer one on the controller. The name comes first because the save times of two different
    // projects say nothing about each other. Same name, same time and no changes ask nothing and
    // go straight to the request below.
    if (controller.projectName != local.projectName) {
        m_ui->hideProgress();
        // The role given for "load" only affects where the box places the button; the result comes
        // from the button itself.
        const Choice choice = askChoice(this, tr("Projekt an der Steuerung entspricht nicht dem aktuellen Projekt"),
                                        QMessageBox::RejectRole);
        if (choice == Choice::Load)
            onControlDownloadProjectAutomaticTriggered();
        else if (choice == Choice::Overwrite && askOverwrite())
            overwrite(tr("Speichere Projekt auf Steuerung..."));
    } else if (controller.saveTime < local.saveTime || isModified()) {
        // Unsaved changes are enough to get here: with equal save times of 1000 and a modified
        // project the question is still asked.
        if (Dialog_Seam::question(this, programTitle(),
                                  tr("Lokales Projekt aktueller als an der Steuerung, auf Steuerung überschreiben?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            overwrite(tr("Übertrage Projekt..."));
        else
            m_ui->hideProgress();
    } else if (controller.saveTime > local.saveTime) {
        m_ui->hideProgress();
        const QString text = QStringLiteral("%1\nSteuerung:\t%2\nLokal:    \t\t%3")
                                 .arg(tr("Projekt auf Steuerung ist aktueller als das geöffnete."),
                                      localTimeText(controller.saveTime), localTimeText(local.saveTime));
        const Choice choice = askChoice(this, text, QMessageBox::AcceptRole);
        if (choice == Choice::Load)
            onControlDownloadProjectAutomaticTriggered();
        else if (choice == Choice::Overwrite && askOverwrite())
            overwrite(tr("Übertrage Projekt..."));
    }

    // Sent after every outcome, also when the user chose nothing. The answer runs through
    // handleSyncCount, the telegrams and handleSyncDone, which sets the runtime online and hides
    // the progress.
    if (networkClient())
        networkClient()->sendCommand(Command::Sync_Request);
    // Released last, so neither a new comparison nor the password box can start while this one
    // still has a box open.
    m_deferredDialogGuard = false;
}
