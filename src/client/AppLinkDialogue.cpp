#include "AppLinkDialogue.h"

#include "DB_Project_File.h"
#include "LinkFixedTexts.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_App.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "ProjectFileCopy.h"
#include "ProjectFileFormat.h"
#include "StudioAssert.h"
#include "ThreadHandOver.h"
#include "TraceLog.h"
#include "Utf8Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <memory>
#include <unordered_map>

namespace {

using Command = Network_Command;

const char* const NewProjectName = "app.zpro";
// A file message starts with the file's name in a field of this size.
constexpr int FileNameFieldSize = 255;
// Trace lines of the client name the program ("System") as their component.
constexpr unsigned ClientTraceComponent = 1;
// No file system takes a file name of this many bytes (most take 255).
constexpr std::size_t UnstorableNameBytes = 1024;
// A field of a progress message (28) is a name or a number: nothing real
// comes near this.
constexpr std::size_t MaxProgressFieldBytes = 4096;

// The client shows the visualization pages only: a block widget reads the
// record of its linked block when it asks for it (DB_Project_File::findBlock),
// and each variable is read when a page first looks it up.
bool openForOperation(DB_Project_File& project, const QString& path)
{
    return project.open(path.toUtf8().constData(), DB_Project_File::OpenParts::ForOperation);
}

// A file opens as a project with every table read: a disk fault or an
// interrupted copy can leave a file whose header and table list read and
// whose tables do not. `header` takes the file's own project header. Runs on
// any thread: it opens a project of its own.
bool opensWhole(const QString& path, DB_Project* header = nullptr)
{
    if (ProjectFileFormat::check(path) != ProjectFileFormat::Kind::Project)
        return false;
    DB_Project_File trial;
    const bool opens = trial.open(path.toUtf8().constData());
    if (opens && header)
        *header = std::move(trial.project());
    trial.close();
    return opens;
}

// A path or name in a box: a controller may announce a project name of
// megabytes, and a box measures and draws all it is given.
QString shownName(const QString& text)
{
    return shownPart(text, 200, 1);
}

} // namespace

AppLinkDialogue::AppLinkDialogue(Main_Window_App& window)
    : m_window(window)
{
}

AppLinkDialogue::~AppLinkDialogue()
{
    if (m_store.thread) {
        m_store.thread->wait();
        delete m_store.thread;
        QFile::remove(m_store.part);
    }
}

// ---------------------------------------------------------------------------
// The table

const std::vector<AppLinkDialogue::Row>& AppLinkDialogue::rows()
{
    static const std::vector<Row> table = {
        {Command::Login_Accepted, &AppLinkDialogue::takeLoginAccepted},
        {Command::Login_Refused, &AppLinkDialogue::takeLoginRefused},
        {Command::Relay_Controller_Reached, &AppLinkDialogue::takeRelayLoginWanted},
        // The relay refuses the account: unknown, wrong password, not linked.
        {Command::Relay_Unknown_Id, &AppLinkDialogue::takeRelayRefused},
        {Command::Relay_Access_Wrong, &AppLinkDialogue::takeRelayRefused},
        {Command::Relay_Not_Linked, &AppLinkDialogue::takeRelayRefused},
        {Command::Relay_Controller_Absent, &AppLinkDialogue::takeControllerAbsent},
        {Command::Project_Header, &AppLinkDialogue::takeProjectHeader},
        {Command::File_Progress, &AppLinkDialogue::takeFileProgress},
        {Command::File_Data, &AppLinkDialogue::takeProjectFile},
        {Command::File_Unavailable, &AppLinkDialogue::takeFileUnavailable},
        {Command::Project_Complete, &AppLinkDialogue::takeReload},
        {Command::Control_Information, &AppLinkDialogue::takeControlInformation},
        {Command::Sync_Count, &AppLinkDialogue::takeSyncCount},
        {Command::Sync_Done, &AppLinkDialogue::takeSyncDone},
    };
    return table;
}

const AppLinkDialogue::Row* AppLinkDialogue::findRow(int command)
{
    static const std::unordered_map<int, const Row*> byCommand = [] {
        std::unordered_map<int, const Row*> index;
        for (const Row& row : rows()) {
            // The first row of a command answers it; a second is a slip of the table.
            const bool first = index.emplace(row.command, &row).second;
            STUDIO_ASSERT(first, );
        }
        return index;
    }();
    const auto found = byCommand.find(command);
    return found == byCommand.end() ? nullptr : found->second;
}

void AppLinkDialogue::takeMessage(const Network_Message& header, const unsigned char* payload)
{
    if (const Row* row = findRow(header.command))
        (this->*row->handler)(header, payload);
}

// ---------------------------------------------------------------------------
// Link events and the watchdogs

void AppLinkDialogue::openLocalProject()
{
    DB_Project_File* project = currentProject();
    Main_Settings* settings = mainSettings();
    if (!project || !settings)
        return;
    const QString stored = settings->clientProjectFile;
    if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        openForOperation(*project, stored);
        return;
    }
    const QString path = settings->projectFolder + QString::fromLatin1(NewProjectName);
    // The settings store gets the path with the next save of the settings.
    settings->clientProjectFile = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!openForOperation(*project, path))
        return;
    project->project().projectName = NewProjectName;
    project->save(true);
}

void AppLinkDialogue::linkUp()
{
    m_linkUp = true;
    m_window.showInfo(Main_Window_App::tr("Verbunden, Authentifizierung"), 20);
    m_window.connectionButton()->setIconPath(QStringLiteral(":/icons/app_toolbar_wifi_green.png"));
    const QString text = Main_Window_App::currentConnectionText();
    if (Main_Network_Client* client = networkClient())
        client->sendString(Main_Window_App::currentConnection().isRelay() ? Command::Relay_Login_Client
                                                                          : Command::Login_Client,
                           text.toUtf8().constData());
    m_window.linkWatchdog = 20;
}

void AppLinkDialogue::linkDown()
{
    m_window.connectionButton()->setIconPath(QStringLiteral(":/icons/app_toolbar_wifi_red.png"));
    // Its answer can no longer come, and the strip no longer loads or logs
    // in: it says so until the reconnect shows its own state.
    m_fileRequest = FileRequest();
    m_answered = Answered();
    // Every connect reports the link down first, also when there was none.
    if (m_linkUp && !m_window.infoFrame()->isHidden())
        m_window.infoLabel()->setText(Main_Window_App::tr("Verbindung zur Steuerung unterbrochen"));
    m_linkUp = false;
    m_window.linkWatchdog = 8;
}

void AppLinkDialogue::onSecond()
{
    if (m_fileRequest.outstanding && ++m_fileRequest.seconds >= FileRequestPatienceSeconds
        && !m_fileRequest.progressed) {
        // The watchdog is off until the first progress; a controller that
        // never answers must not leave "Lade Projekt von Steuerung" shown
        // for good.
        reportFileUnavailable();
    }
    if (m_window.linkWatchdog > 0) {
        --m_window.linkWatchdog;
        if (m_window.linkWatchdog == 0)
            m_window.connectTo(Main_Window_App::currentConnection());
    }
}

// ---------------------------------------------------------------------------
// Login

void AppLinkDialogue::takeLoginAccepted(const Network_Message&, const unsigned char*)
{
    m_window.showInfo(Main_Window_App::tr("Anmeldung erfolgreich, Aktualisierung der Daten"), 35);
    m_window.loggedIn = true;
    m_window.linkWatchdog = 20;
}

void AppLinkDialogue::takeLoginRefused(const Network_Message&, const unsigned char*)
{
    if (Main_Network_Client* client = networkClient())
        client->disconnectFromRuntime();
    m_window.infoFrame()->hide();
    m_window.linkWatchdog = 0;
    showBoxLater(Box::LoginRefused, Dialog_Seam::Kind::Critical,
                 QCoreApplication::translate("QMainWindow", "Falsches Projektpasswort"));
}

void AppLinkDialogue::takeRelayLoginWanted(const Network_Message&, const unsigned char*)
{
    if (Main_Network_Client* client = networkClient())
        client->sendString(Command::Login_Client, Main_Window_App::currentConnectionText().toUtf8().constData());
    m_window.linkWatchdog = 20;
}

// The error stays on the strip: it is shown after the disconnect, whose
// link-down handling says only that the link went.
void AppLinkDialogue::takeRelayRefused(const Network_Message&, const unsigned char*)
{
    if (Main_Network_Client* client = networkClient())
        client->disconnectFromRuntime();
    m_window.showInfo(
        QCoreApplication::translate("QMainWindow", "VPN ID nicht mit Email verknüpft oder falsche Zugangsdaten"), 100);
}

void AppLinkDialogue::takeControllerAbsent(const Network_Message&, const unsigned char*)
{
    if (Main_Network_Client* client = networkClient())
        client->disconnectFromRuntime();
    m_window.showInfo(Main_Window_App::tr("Fehler bei Verbindung zur Steuerung"), 100);
}

// ---------------------------------------------------------------------------
// The controller's project

void AppLinkDialogue::takeProjectHeader(const Network_Message& header, const unsigned char* payload)
{
    if (m_window.assistantOpen || linkPayloadSize(header, payload) <= 0)
        return;
    // Read where it lies, into the record kept: a name of megabytes is
    // copied once, not once per temporary.
    m_window.controllerProject.setText(linkPayloadTextView(header, payload));
    // The file being stored may be the very project announced; what follows
    // is decided once it is in place.
    if (m_store.running) {
        m_store.headerWaiting = true;
        return;
    }
    followControllerProject();
}

void AppLinkDialogue::followControllerProject()
{
    DB_Project_File* project = currentProject();
    Main_Network_Client* client = networkClient();
    if (!project)
        return;
    const DB_Project& announced = m_window.controllerProject;
    auto matches = [&] {
        return announced.projectName == project->project().projectName
            && announced.saveTime == project->project().saveTime;
    };
    const bool answered = m_answered.valid && announced.saveTime == m_answered.saveTime
        && announced.projectName == m_answered.name;
    if (matches() || answered) {
        m_window.linkWatchdog = 20;
        if (client)
            client->sendCommand(Command::Sync_Request);
        return;
    }
    if (announced.projectName != project->project().projectName) {
        // A copy stored at an earlier visit takes the place of the open
        // project only once it has opened (as a received file opens: what
        // the pages need); one that does not open leaves the open project
        // (and the setting that opens it at the next start) as it was, and
        // the project is requested. No whole trial here: it would read
        // every table on the window's thread.
        const QString copy = storedCopyPath(announced.projectName);
        if (!copy.isEmpty() && QFileInfo(copy).isFile()
            && ProjectFileFormat::check(copy) == ProjectFileFormat::Kind::Project
            && openInPlace(copy) == StoreResult::Stored && matches()) {
            m_window.rebuildCountdown = 500;
            m_window.linkWatchdog = 15;
            if (client)
                client->sendCommand(Command::Sync_Request);
            return;
        }
    }
    m_window.linkWatchdog = 0;
    requestProject();
}

void AppLinkDialogue::requestProject()
{
    // Without a link nothing can be requested: the strip keeps showing the
    // connect in progress instead of a load that never comes.
    Main_Network_Client* client = networkClient();
    if (!client || !client->isConnected())
        return;
    m_window.showInfo(Main_Window_App::tr("Lade Projekt von Steuerung"), 30);
    // One request at a time: a controller repeating its reload (650) must
    // not have the client ask (and then store) the project again and again.
    // A request for another project, or one unanswered for long, is
    // replaced by the new one. The file being stored answers a reload too.
    if (m_store.running)
        return;
    const DB_Project& announced = m_window.controllerProject;
    const bool sameName = m_fileRequest.name == announced.projectName;
    if (m_fileRequest.outstanding && sameName && m_fileRequest.seconds < FileRequestPatienceSeconds)
        return;
    if (!client->sendString(Command::File_Request, controllerProjectFileName().c_str()))
        return;
    // A request still out may be answered too, with the file of what it asked for.
    m_fileRequest.sent = m_fileRequest.outstanding ? m_fileRequest.sent + 1 : 1;
    m_fileRequest.outstanding = true;
    if (!sameName)
        m_fileRequest.name = announced.projectName;
    m_fileRequest.saveTime = announced.saveTime;
    m_fileRequest.seconds = 0;
    m_fileRequest.progressed = false;
    m_droppedAnswers = 0;
}

void AppLinkDialogue::takeReload(const Network_Message&, const unsigned char*)
{
    m_window.onReloadProject();
}

void AppLinkDialogue::takeFileProgress(const Network_Message& header, const unsigned char* payload)
{
    m_window.linkWatchdog = 20;
    m_fileRequest.seconds = 0;
    m_fileRequest.progressed = m_fileRequest.outstanding;
    // Two fields: the controller's own (not used here) and the byte count.
    // Looked at where they lie, and only as far as that takes: a field longer
    // than any real one refuses the frame.
    const std::string_view text = linkPayloadTextView(header, payload);
    if (text.empty())
        return;
    const std::size_t split = text.find(';');
    if (split == std::string_view::npos)
        return;
    const std::string_view count = text.substr(split + 1);
    if (split > MaxProgressFieldBytes || count.size() > MaxProgressFieldBytes) {
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "Fortschrittsmeldung (28) mit einem Feld von mehr als %d Bytes verworfen (%zu Bytes)\n",
                     static_cast<int>(MaxProgressFieldBytes), text.size());
        return;
    }
    if (count.find(';') != std::string_view::npos)
        return;
    m_window.linkWatchdog = 300;
    const QString bytes = QString::fromUtf8(count.data(), static_cast<int>(count.size()));
    const double kilobytes = bytes.trimmed().toDouble() / 1000;
    m_window.showInfo(Main_Window_App::tr("Lade %1 kB, bitte warten").arg(QString::number(kilobytes, 'g', 6)), 35);
}

void AppLinkDialogue::takeFileUnavailable(const Network_Message&, const unsigned char*)
{
    // Only the answer to the client's own request says anything; nothing
    // is loading any more then.
    if (!m_fileRequest.outstanding) {
        traceDroppedAnswer("Absage", 0);
        return;
    }
    reportFileUnavailable();
}

void AppLinkDialogue::reportFileUnavailable()
{
    m_fileRequest = FileRequest();
    m_window.infoFrame()->hide();
    showBoxLater(Box::FileUnavailable, Dialog_Seam::Kind::Information,
                 QCoreApplication::translate("QMainWindow", "Daten konnten nicht geladen werden."));
}

void AppLinkDialogue::traceDroppedAnswer(const char* what, int bytes)
{
    if (m_droppedAnswers++ == 0)
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "%s ohne Anforderung verworfen (%d Bytes); weitere ohne Anforderung werden nicht gemeldet\n", what,
                     bytes);
}

void AppLinkDialogue::takeProjectFile(const Network_Message& header, const unsigned char* payload)
{
    // Only the answer to the client's own request for the project it asked
    // for may replace the open project.
    if (!m_fileRequest.outstanding || m_fileRequest.name != m_window.controllerProject.projectName) {
        traceDroppedAnswer("Projektdatei", header.dataLength());
        return;
    }
    const FileRequest answered = std::move(m_fileRequest);
    m_fileRequest = FileRequest();
    m_window.linkWatchdog = 20;
    m_window.showInfo(Main_Window_App::tr("Daten erfolgreich geladen"), 80);
    const int size = linkPayloadSize(header, payload);
    if (size <= FileNameFieldSize) {
        // Whatever the controller means by it, it answered this announcement.
        m_answered = Answered{true, answered.name, answered.saveTime};
        return;
    }
    const QString target = storedCopyPath(answered.name);
    if (target.isEmpty() || !currentProject()) {
        StoreOutcome outcome;
        outcome.target = target;
        finishStore(outcome, answered);
        return;
    }
    storeInBackground(target, payload + FileNameFieldSize, size - FileNameFieldSize, answered);
}

void AppLinkDialogue::storeInBackground(const QString& target, const unsigned char* bytes, int size,
                                        const FileRequest& answered)
{
    // The bytes are written and checked on a thread of their own, so a file
    // of hundreds of megabytes never holds the window. They stay where the
    // link received them: the store holds the link's buffer, which the link
    // never writes into while it is held. A message that came some other
    // way is copied. Only one store runs at a time: the client's request
    // that it answers is no longer outstanding, so a second file is
    // dropped, and a new request waits for the store.
    Main_Network_Client* link = networkClient();
    std::shared_ptr<unsigned char[]> keeper = link ? link->deliveredPayloadKeeper() : nullptr;
    const auto* text = reinterpret_cast<const char*>(bytes);
    auto data = std::make_shared<QByteArray>(keeper ? QByteArray::fromRawData(text, size) : QByteArray(text, size));
    auto outcome = std::make_shared<StoreOutcome>();
    outcome->target = target;
    outcome->part = target + QStringLiteral(".part");
    // With more than one request out, the file may answer one sent before
    // the announcement it is taken for: then only its own header tells, and
    // one of another project must not take the announced project's place.
    const bool mayBeEarlier = answered.sent > 1;
    const std::string name = mayBeEarlier ? answered.name : std::string();
    const int saveTime = answered.saveTime;
    m_store.running = true;
    m_store.part = outcome->part;
    auto handOver = std::make_shared<ThreadHandOver>();
    QThread* thread = QThread::create([data, keeper, outcome, mayBeEarlier, name, saveTime, handOver]() mutable {
        [&] {
            const bool written = ProjectFileCopy::writeFile(outcome->part, *data, &outcome->error);
            data->clear();
            keeper.reset();
            if (!written) {
                outcome->result = StoreResult::NotWritten;
                return;
            }
            // Every table must read before the open project and its file are
            // given up: the target may be the very file that is open.
            DB_Project own;
            outcome->result = opensWhole(outcome->part, &own) ? StoreResult::Stored : StoreResult::Damaged;
            outcome->earlier = outcome->result == StoreResult::Stored && mayBeEarlier
                && !(own.projectName == name && own.saveTime == saveTime);
            if (outcome->result == StoreResult::Damaged || outcome->earlier) {
                QFile::remove(outcome->part);
                return;
            }
            // The copy into place is as long as the file. The file replaces the
            // target whole (written beside it, then renamed), which an open
            // project on it does not notice; where the system refuses to
            // replace an open file, the window moves it after the close.
            outcome->inPlace = ProjectFileCopy::moveFile(outcome->part, outcome->target, &outcome->error);
        }();
        handOver->done();
    });
    m_store.thread = thread;
    connect(thread, &QThread::finished, this, [this, thread, outcome, answered, handOver] {
        thread->deleteLater();
        handOver->take();
        const bool headerWaiting = m_store.headerWaiting;
        m_store = StoreJob();
        finishStore(*outcome, answered);
        if (headerWaiting)
            followControllerProject();
    });
    thread->start();
}

void AppLinkDialogue::finishStore(const StoreOutcome& outcome, const FileRequest& answered)
{
    StoreResult result = outcome.result;
    if (outcome.earlier) {
        // The answer to a request sent before the project announced last:
        // nothing is stored, the open project stays, and the announced one
        // is asked for (the next file is taken whatever it holds, so this
        // asks once per announcement).
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "Projektdatei einer früheren Anforderung verworfen; das angekündigte Projekt wird erneut "
                     "angefordert\n");
        requestProject();
        return;
    }
    // Whatever becomes of the file, it is the controller's answer to this
    // announcement: hearing it again asks for nothing more.
    m_answered = Answered{true, answered.name, answered.saveTime};
    if (result == StoreResult::Stored)
        result = openInPlace(outcome.target, outcome.inPlace ? QString() : outcome.part);
    if (result == StoreResult::Stored)
        m_window.rebuildCountdown = 500;
    const DB_Project_File* project = currentProject();
    const bool previousOpen = project && project->isOpen();
    switch (result) {
    case StoreResult::Stored:
        break;
    case StoreResult::NotWritten: {
        m_window.infoFrame()->hide();
        QString text = QCoreApplication::translate("QMainWindow", "Fehler beim Speichern der Datei")
            + QStringLiteral(": ") + shownName(outcome.target);
        if (!outcome.error.isEmpty())
            text += QStringLiteral("\n\n") + shownPart(outcome.error, 600, 8);
        showBoxLater(Box::FileNotSaved, Dialog_Seam::Kind::Critical, text);
        break;
    }
    case StoreResult::Damaged:
        m_window.infoFrame()->hide();
        showBoxLater(Box::FileDamaged, Dialog_Seam::Kind::Critical,
                     previousOpen ? Main_Window_App::tr("Die Projektdatei der Steuerung ist beschädigt und wurde "
                                                        "nicht übernommen. Das bisherige Projekt bleibt geöffnet.")
                                  : Main_Window_App::tr("Die Projektdatei der Steuerung ist beschädigt und wurde "
                                                        "nicht übernommen. Es ist kein Projekt geöffnet."));
        break;
    }
    m_window.infoLabel()->setText(Main_Window_App::tr("Datenabgleich..."));
    m_window.progressBar()->setValue(75);
    if (networkClient())
        networkClient()->sendCommand(Command::Sync_Request);
}

AppLinkDialogue::StoreResult AppLinkDialogue::openInPlace(const QString& path, const QString& from)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return StoreResult::NotWritten;
    const QString previous = QString::fromUtf8(project->filePath());
    project->close();
    QString error;
    StoreResult result = StoreResult::Stored;
    if (!from.isEmpty() && !ProjectFileCopy::moveFile(from, path, &error))
        result = StoreResult::NotWritten;
    else if (!openForOperation(*project, path))
        result = StoreResult::Damaged;
    if (result != StoreResult::Stored) {
        if (!from.isEmpty())
            QFile::remove(from);
        if (!previous.isEmpty())
            openForOperation(*project, previous);
        return result;
    }
    // Written only now: a setting naming a file that does not open would
    // start the client on an empty window.
    if (Main_Settings* settings = mainSettings()) {
        settings->clientProjectFile = path;
        settings->save();
    }
    return result;
}

QString AppLinkDialogue::storedCopyPath(std::string_view projectName)
{
    const Main_Settings* settings = mainSettings();
    if (!settings)
        return QString();
    static const QString prefix = QStringLiteral("app_");
    static const QString suffix = QStringLiteral(".zpro");
    // A name too long for any file system is mapped by its head, an ellipsis
    // after it: that path cannot be written either, so the store fails as
    // with the whole name, but no path of megabytes is made, looked up,
    // handed to the file system and cut for the box. The name itself stays
    // whole where it is kept.
    const std::string_view head = utf8Head(projectName, UnstorableNameBytes);
    // Decoded once, then mapped where it stands in the path.
    QString name = QString::fromUtf8(head.data(), static_cast<int>(head.size()));
    if (head.size() < projectName.size())
        name += QChar(0x2026);
    QString path;
    path.reserve(settings->projectFolder.size() + prefix.size() + name.size() + suffix.size());
    path += settings->projectFolder;
    path += prefix;
    const int start = path.size();
    path += name;
    // Mapped, not cut: "Haus/b" and "Garage/b" stay two files, and nothing
    // of the name can reach outside the project folder.
    QChar* c = path.data() + start;
    QChar* const end = path.data() + path.size();
    for (; c != end; ++c) {
        const ushort code = c->unicode();
        const bool refused = code < 0x20 || code == 0x7F || code == '/' || code == '\\' || code == ':' || code == '*'
            || code == '?' || code == '"' || code == '<' || code == '>' || code == '|';
        if (refused)
            *c = QLatin1Char('_');
    }
    path += suffix;
    return path;
}

// ---------------------------------------------------------------------------
// Live values and controller information

void AppLinkDialogue::takeControlInformation(const Network_Message& header, const unsigned char* payload)
{
    if (linkPayloadSize(header, payload) > 0 && currentProject())
        currentProject()->controlInformation().setText(linkPayloadText(header, payload));
}

void AppLinkDialogue::takeSyncCount(const Network_Message&, const unsigned char*)
{
    m_window.linkWatchdog = 25;
    m_window.infoLabel()->setText(Main_Window_App::tr("Datenabgleich..."));
    m_window.progressBar()->setValue(100);
    m_window.infoFrame()->hide();
}

void AppLinkDialogue::takeSyncDone(const Network_Message&, const unsigned char*)
{
    m_window.progressBar()->setValue(100);
    m_window.infoFrame()->hide();
    m_window.linkWatchdog = 0;
}

// ---------------------------------------------------------------------------
// Boxes

void AppLinkDialogue::showBoxLater(Box box, Dialog_Seam::Kind kind, const QString& text)
{
    bool& pending = m_boxPending[static_cast<int>(box)];
    if (pending)
        return;
    pending = true;
    // Outside the link reader: a modal box must not run its event loop
    // inside the reader's call.
    QTimer::singleShot(5, this, [this, box, kind, text] {
        Main_Window_App* parent = &m_window;
        if (kind == Dialog_Seam::Kind::Critical)
            Dialog_Seam::critical(parent, Main_Window_App::programTitle(), text);
        else
            Dialog_Seam::information(parent, Main_Window_App::programTitle(), text);
        m_boxPending[static_cast<int>(box)] = false;
    });
}
