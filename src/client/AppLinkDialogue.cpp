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
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

namespace {

using Command = Network_Command;

const char* const NewProjectName = "app.zpro";
// A file message starts with the file's name in a field of this size.
constexpr int FileNameFieldSize = 255;
// Trace lines of the client name the program ("System") as their component.
constexpr unsigned ClientTraceComponent = 1;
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

bool AppLinkDialogue::fileRequestOutstanding() const
{
    return std::any_of(m_requests.begin(), m_requests.end(), [](const FileRequest& r) { return !r.givenUp; });
}

void AppLinkDialogue::linkUp()
{
    m_linkUp = true;
    m_fruitlessReloads = 0;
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
    // Their answers can no longer come, and the strip no longer loads or
    // logs in: it says so until the reconnect shows its own state. A fetch
    // that the link loses again and again (a controller that drops a slow
    // reader, a line that breaks under a large file) is counted, so the
    // reconnects do not ask for it without end.
    const auto cut = std::find_if(m_requests.rbegin(), m_requests.rend(),
                                  [](const FileRequest& r) { return r.wanted.announced && !r.givenUp; });
    if (cut != m_requests.rend()) {
        const Wanted& wanted = cut->wanted;
        if (m_lostFetch.count > 0 && m_lostFetch.name == wanted.name && m_lostFetch.saveTime == wanted.saveTime)
            ++m_lostFetch.count;
        else
            m_lostFetch = LostFetch{wanted.name, wanted.saveTime, 1, false};
    }
    m_requests.clear();
    m_answered = Answered();
    // Every connect reports the link down first, also when there was none.
    if (m_linkUp && !m_window.infoFrame()->isHidden())
        m_window.infoLabel()->setText(Main_Window_App::tr("Verbindung zur Steuerung unterbrochen"));
    m_linkUp = false;
    m_window.linkWatchdog = 8;
}

void AppLinkDialogue::onSecond()
{
    // The oldest open request is answered next: the ones behind it wait for
    // it, and for a transfer under way (of a request given up, too).
    const auto oldest = std::find_if(m_requests.begin(), m_requests.end(),
                                     [](const FileRequest& r) { return !r.givenUp; });
    if (oldest != m_requests.end() && ++oldest->seconds >= FileRequestPatienceSeconds && !oldest->progressed
        && !m_requests.front().progressed) {
        // The watchdog is off until the first progress; a controller that
        // never answers must not leave "Lade Projekt von Steuerung" shown
        // for good. They stay in line: an answer that still comes is
        // dropped, and the answers after it find their own requests.
        for (FileRequest& request : m_requests)
            request.givenUp = true;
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
    const int turn = ++m_newestTurn;
    m_newestIsAnnouncement = true;
    // A request or file on its way for this very announcement answers it.
    takeAsNewest(m_window.controllerProject, turn);
    // The file being stored may be the very project announced; what follows
    // is decided once it is in place.
    if (m_store.running) {
        m_store.waiting = Waiting::Header;
        m_store.waitingTurn = turn;
        return;
    }
    followControllerProject(turn);
}

void AppLinkDialogue::takeAsNewest(const DB_Project& announced, int turn)
{
    auto same = [&](Wanted& wanted) {
        if (wanted.announced && wanted.name == announced.projectName && wanted.saveTime == announced.saveTime)
            wanted.turn = turn;
    };
    for (FileRequest& request : m_requests) {
        if (!request.givenUp)
            same(request.wanted);
    }
    if (m_store.running)
        same(m_store.wanted);
    for (ReceivedFile& file : m_store.queued)
        same(file.wanted);
}

AppLinkDialogue::FileRequest* AppLinkDialogue::openRequestFor(const DB_Project& announced)
{
    for (FileRequest& request : m_requests) {
        if (!request.givenUp && request.wanted.announced && request.wanted.name == announced.projectName
            && request.wanted.saveTime == announced.saveTime)
            return &request;
    }
    return nullptr;
}

void AppLinkDialogue::followControllerProject(int turn)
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
    if (answered && m_answered.refused)
        return;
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
        const QString copy = storedCopyPath(announced.projectName, announced.saveTime);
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
    // Its request (or its file, being stored) is on its way already.
    if (openRequestFor(announced))
        return;
    if (m_lostFetch.count >= MaxLostFetches && m_lostFetch.name == announced.projectName
        && m_lostFetch.saveTime == announced.saveTime) {
        if (!m_lostFetch.reported) {
            m_lostFetch.reported = true;
            traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                         "Projekt nach %d abgebrochenen Übertragungen nicht mehr angefordert\n", m_lostFetch.count);
            reportFileUnavailable();
        }
        return;
    }
    m_window.linkWatchdog = 0;
    Wanted wanted;
    wanted.announced = true;
    wanted.name = announced.projectName;
    wanted.saveTime = announced.saveTime;
    wanted.turn = turn;
    ask(wanted);
}

void AppLinkDialogue::requestProject()
{
    const int turn = ++m_newestTurn;
    m_newestIsAnnouncement = false;
    if (m_store.running) {
        m_store.waiting = Waiting::Reload;
        m_store.waitingTurn = turn;
        return;
    }
    followReload(turn, false);
}

void AppLinkDialogue::followReload(int turn, bool fromController)
{
    // One reload request at a time: a controller repeating its reload (650)
    // must not have the client ask (and then store) the project again and
    // again; the open one answers them all.
    for (FileRequest& request : m_requests) {
        if (!request.givenUp && !request.wanted.announced) {
            request.wanted.turn = turn;
            return;
        }
    }
    if (fromController && m_fruitlessReloads >= MaxFruitlessReloads) {
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "Neu laden der Steuerung übergangen: die letzten %d brachten nichts Neues\n", m_fruitlessReloads);
        return;
    }
    Wanted wanted;
    wanted.turn = turn;
    ask(wanted);
}

bool AppLinkDialogue::ask(const Wanted& wanted)
{
    // Without a link nothing can be requested: the strip keeps showing the
    // connect in progress instead of a load that never comes.
    Main_Network_Client* client = networkClient();
    if (!client || !client->isConnected())
        return false;
    m_window.showInfo(Main_Window_App::tr("Lade Projekt von Steuerung"), 30);
    if (static_cast<int>(m_requests.size()) >= MaxOpenRequests) {
        // A controller this far behind its answers is sent no more; its
        // next announcement or reload asks again.
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "Projekt nicht angefordert: %d Anforderungen sind noch offen\n", MaxOpenRequests);
        return false;
    }
    if (!client->sendString(Command::File_Request, controllerProjectFileName().c_str()))
        return false;
    FileRequest request;
    request.wanted = wanted;
    m_requests.push_back(std::move(request));
    m_droppedAnswers = 0;
    return true;
}

bool AppLinkDialogue::takeOldestRequest(FileRequest& answered)
{
    if (m_requests.empty())
        return false;
    answered = std::move(m_requests.front());
    m_requests.pop_front();
    // The link carries answers again.
    m_lostFetch = LostFetch();
    return true;
}

void AppLinkDialogue::takeReload(const Network_Message&, const unsigned char*)
{
    const int turn = ++m_newestTurn;
    m_newestIsAnnouncement = false;
    if (m_store.running) {
        // The last file on its way for a reload answers this one too,
        // unless a header came after it.
        Wanted* reloadFile = m_store.wanted.announced ? nullptr : &m_store.wanted;
        for (ReceivedFile& file : m_store.queued) {
            if (!file.wanted.announced)
                reloadFile = &file.wanted;
        }
        if (reloadFile && m_store.waiting != Waiting::Header) {
            reloadFile->turn = turn;
            m_store.waiting = Waiting::Nothing;
            return;
        }
        m_store.waiting = Waiting::Reload;
        m_store.waitingTurn = turn;
        return;
    }
    followReload(turn, true);
}

void AppLinkDialogue::takeFileProgress(const Network_Message& header, const unsigned char* payload)
{
    m_window.linkWatchdog = 20;
    // The answer to the oldest request is on its way; the others wait behind it.
    for (FileRequest& request : m_requests)
        request.seconds = 0;
    if (!m_requests.empty())
        m_requests.front().progressed = true;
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
    // Only the answer to the client's own request says anything, and it
    // ends that request only.
    FileRequest answered;
    if (!takeOldestRequest(answered) || answered.givenUp) {
        traceDroppedAnswer("Absage", 0);
        return;
    }
    const Wanted& wanted = answered.wanted;
    if (!wanted.announced)
        ++m_fruitlessReloads;
    if (wanted.turn != m_newestTurn) {
        // A newer announcement is asked for (or open) already.
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "Absage auf eine frühere Anforderung; das zuletzt angekündigte Projekt wird weiter geladen\n");
        return;
    }
    if (wanted.announced)
        m_answered = Answered{true, true, wanted.name, wanted.saveTime};
    reportFileUnavailable();
}

void AppLinkDialogue::reportFileUnavailable()
{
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
    // Only the answer to the client's own request may be stored; it answers
    // the oldest one still open.
    FileRequest answered;
    if (!takeOldestRequest(answered) || answered.givenUp) {
        traceDroppedAnswer("Projektdatei", header.dataLength());
        return;
    }
    const Wanted& wanted = answered.wanted;
    const bool newest = wanted.turn == m_newestTurn;
    if (newest) {
        m_window.linkWatchdog = 20;
        m_window.showInfo(Main_Window_App::tr("Daten erfolgreich geladen"), 80);
    }
    const int size = linkPayloadSize(header, payload);
    if (size <= FileNameFieldSize) {
        // Whatever the controller means by it, it answered this announcement.
        if (newest && wanted.announced)
            m_answered = Answered{true, false, wanted.name, wanted.saveTime};
        return;
    }
    if (!mainSettings() || !currentProject()) {
        StoreOutcome outcome;
        if (wanted.announced)
            outcome.target = storedCopyPath(wanted.name, wanted.saveTime);
        finishStore(outcome, wanted);
        return;
    }
    storeInBackground(payload + FileNameFieldSize, size - FileNameFieldSize, wanted);
}

void AppLinkDialogue::storeInBackground(const unsigned char* bytes, int size, const Wanted& wanted)
{
    // The bytes are written and checked on a thread of their own, so a file
    // of hundreds of megabytes never holds the window. They stay where the
    // link received them: the store holds the link's buffer, which the link
    // never writes into while it is held. A message that came some other
    // way is copied. Only one store runs at a time: a file that comes
    // meanwhile waits, held as it came, and is stored next.
    Main_Network_Client* link = networkClient();
    std::shared_ptr<unsigned char[]> keeper = link ? link->deliveredPayloadKeeper() : nullptr;
    const auto* text = reinterpret_cast<const char*>(bytes);
    auto data = std::make_shared<QByteArray>(keeper ? QByteArray::fromRawData(text, size) : QByteArray(text, size));
    ReceivedFile file{wanted, std::move(data), std::move(keeper)};
    if (m_store.running) {
        m_store.queued.push_back(std::move(file));
        return;
    }
    startStore(std::move(file));
}

void AppLinkDialogue::startStore(ReceivedFile file)
{
    auto outcome = std::make_shared<StoreOutcome>();
    const QString folder = mainSettings() ? mainSettings()->projectFolder : QString();
    // Written first beside the copy of the project asked for; a reload's
    // file says only once it is read which project it is, so it is written
    // beside the copy of the project announced last (the one a reload
    // brings anew as a rule) and moved to its own project's copy.
    const DB_Project& last = m_window.controllerProject;
    outcome->target = file.wanted.announced ? storedCopyPath(folder, file.wanted.name, file.wanted.saveTime)
                                            : storedCopyPath(folder, last.projectName, last.saveTime);
    outcome->part = outcome->target + QStringLiteral(".part");
    m_store.running = true;
    m_store.part = outcome->part;
    m_store.wanted = file.wanted;
    std::shared_ptr<QByteArray> data = std::move(file.data);
    std::shared_ptr<unsigned char[]> keeper = std::move(file.keeper);
    auto handOver = std::make_shared<ThreadHandOver>();
    QThread* thread = QThread::create([data, keeper, outcome, folder, handOver]() mutable {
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
            if (outcome->result == StoreResult::Damaged) {
                QFile::remove(outcome->part);
                return;
            }
            // Stored under the project it holds: a file that names another
            // project than the one asked for (the controller's project
            // changed before it answered) never takes that one's place.
            outcome->ownName = own.projectName;
            outcome->ownSaveTime = own.saveTime;
            outcome->target = storedCopyPath(folder, own.projectName, own.saveTime);
            // The copy into place is as long as the file. The file replaces the
            // target whole (written beside it, then renamed), which an open
            // project on it does not notice; where the system refuses to
            // replace an open file, the window moves it after the close.
            outcome->inPlace = ProjectFileCopy::moveFile(outcome->part, outcome->target, &outcome->error);
        }();
        handOver->done();
    });
    m_store.thread = thread;
    connect(thread, &QThread::finished, this, [this, thread, outcome, handOver] {
        thread->deleteLater();
        handOver->take();
        const Wanted answered = m_store.wanted;
        m_store.running = false;
        m_store.thread = nullptr;
        m_store.part.clear();
        finishStore(*outcome, answered);
        storeDone();
    });
    thread->start();
}

void AppLinkDialogue::storeDone()
{
    if (!m_store.queued.empty()) {
        ReceivedFile next = std::move(m_store.queued.front());
        m_store.queued.pop_front();
        startStore(std::move(next));
        return;
    }
    const Waiting waiting = m_store.waiting;
    const int turn = m_store.waitingTurn;
    m_store.waiting = Waiting::Nothing;
    // Only if nothing newer came since: a later reload or header replaced it.
    if (turn != m_newestTurn)
        return;
    if (waiting == Waiting::Header)
        followControllerProject(turn);
    else if (waiting == Waiting::Reload)
        followReload(turn, true);
}

void AppLinkDialogue::finishStore(const StoreOutcome& outcome, const Wanted& wanted)
{
    StoreResult result = outcome.result;
    DB_Project_File* project = currentProject();
    const QString openPath = project ? QString::fromUtf8(project->filePath()) : QString();
    const bool stored = result == StoreResult::Stored;
    const bool sameAsOpen = stored && project && outcome.ownName == project->project().projectName
        && outcome.ownSaveTime == project->project().saveTime;
    if (!wanted.announced)
        m_fruitlessReloads = sameAsOpen ? m_fruitlessReloads + 1 : 0;
    // The window goes to the newest announced project once its file is in:
    // a file that holds it (whichever request it answers, as a controller
    // that changed its project meanwhile sends it), or else the answer to
    // the newest request, whatever names it holds.
    const DB_Project& announced = m_window.controllerProject;
    const bool holdsNewest = stored && m_newestIsAnnouncement && outcome.ownName == announced.projectName
        && outcome.ownSaveTime == announced.saveTime;
    const bool answersNewest = wanted.turn == m_newestTurn;
    if (answersNewest && wanted.announced) {
        // Whatever becomes of the file, it is the controller's answer to this
        // announcement: hearing it again asks for nothing more.
        m_answered = Answered{true, false, wanted.name, wanted.saveTime};
    } else if (holdsNewest || answersNewest) {
        m_answered = Answered{true, false, outcome.ownName, outcome.ownSaveTime};
    }
    const bool shown = m_shownTurn == m_newestTurn;
    const bool show = (holdsNewest && !(shown && sameAsOpen)) || (answersNewest && !shown);
    if (!show) {
        // Kept under its own project (a later announcement of it opens it);
        // the open project stays. Only a copy that replaced the open
        // project's own file with another save is opened again, so the
        // window never reads a file that is gone.
        if (stored && outcome.target == openPath && !sameAsOpen) {
            if (openInPlace(outcome.target, outcome.inPlace ? QString() : outcome.part) == StoreResult::Stored)
                m_window.rebuildCountdown = 500;
        } else if (stored && !outcome.inPlace) {
            QFile::remove(outcome.part);
        }
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     stored && (outcome.inPlace || outcome.target == openPath)
                         ? "Projektdatei einer früheren Anforderung unter ihrem Projekt abgelegt\n"
                         : "Projektdatei einer früheren Anforderung nicht abgelegt\n");
        return;
    }
    m_shownTurn = m_newestTurn;
    if (result == StoreResult::Stored)
        result = openInPlace(outcome.target, outcome.inPlace ? QString() : outcome.part);
    if (result == StoreResult::Stored)
        m_window.rebuildCountdown = 500;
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

QString AppLinkDialogue::storedCopyPath(std::string_view projectName, int saveTime)
{
    const Main_Settings* settings = mainSettings();
    if (!settings)
        return QString();
    return storedCopyPath(settings->projectFolder, projectName, saveTime);
}

QString AppLinkDialogue::storedCopyPath(const QString& projectFolder, std::string_view projectName, int saveTime)
{
    return projectFolder + storedCopyName(projectName, saveTime);
}

QString AppLinkDialogue::storedCopyName(std::string_view projectName, int saveTime)
{
    static const QString prefix = QStringLiteral("app_");
    static const QString suffix = QStringLiteral(".zpro");
    // Most file systems take 255 bytes for a file name. The copy is written
    // first as "<name>.part" beside its place, and that through a temporary
    // file ".~part.<name>.part.<8 hex digits>" (ProjectFileCopy): 21 more.
    constexpr int MaxNameBytes = 255 - 21;
    constexpr int MarkHexDigits = 8;
    auto refused = [](QChar c) {
        const ushort code = c.unicode();
        return code < 0x20 || code == 0x7F || code == '/' || code == '\\' || code == ':' || code == '*' || code == '?'
            || code == '"' || code == '<' || code == '>' || code == '|';
    };
    // A name that ends as a marked one does ("~" and eight hex digits) is
    // marked itself, so a plain name never takes the file of a marked one.
    auto looksMarked = [](std::string_view name) {
        if (name.size() < MarkHexDigits + 1 || name[name.size() - MarkHexDigits - 1] != '~')
            return false;
        return std::all_of(name.end() - MarkHexDigits, name.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    };
    const int room = MaxNameBytes - prefix.size() - suffix.size();
    // A name whose every character a file name holds, short enough and not
    // looking marked is its own file name: the copies of earlier versions
    // are found again.
    if (!projectName.empty() && projectName.size() <= static_cast<std::size_t>(room) && !looksMarked(projectName)) {
        const QByteArray bytes = QByteArray::fromRawData(projectName.data(), static_cast<int>(projectName.size()));
        const QString name = QString::fromUtf8(bytes);
        // Decoded and encoded again to the same bytes: an invalid sequence
        // decodes to the same replacement character as another one.
        if (std::none_of(name.begin(), name.end(), refused) && name.toUtf8() == bytes)
            return prefix + name + suffix;
    }
    // Any other name is marked with a digest of its exact bytes after what
    // a file name holds of it ("A/B" and "A:B" become "app_A_B~…" each with
    // a mark of its own). A project without a name has no name to tell two
    // of them apart: its header's save time does (the client takes a
    // project by its name and save time alike), so each save of a nameless
    // project is a copy of its own, never one over another's.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (projectName.empty()) {
        // A zero byte first, which no name read from a record text holds:
        // this never digests like a name.
        digest.addData("\0", 1);
        digest.addData(QByteArray::number(saveTime));
    } else {
        digest.addData(projectName.data(), static_cast<int>(projectName.size()));
    }
    const QString mark = QLatin1Char('~') + QString::fromLatin1(digest.result().left(MarkHexDigits / 2).toHex());
    // Of a name of megabytes only the head that fits is decoded.
    const std::string_view head = utf8Head(projectName, static_cast<std::size_t>(room));
    QString name = QString::fromUtf8(head.data(), static_cast<int>(head.size()));
    std::replace_if(name.begin(), name.end(), refused, QLatin1Char('_'));
    // Replacement characters take more bytes than the invalid ones they stand for.
    name = QString::fromUtf8(utf8Prefix(name, room - mark.size()));
    return prefix + name + mark + suffix;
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
