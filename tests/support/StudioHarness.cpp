/*
 * Builds and dismantles what a GUI test stands on: stored settings, a project folder, a window, a
 * simulated controller and the link between them. SetUp() prepares settings and the simulator's
 * configuration but starts nothing. The test creates a window, which brings the project and link
 * client that the helpers reach through global accessors, and calls startSimulator() before it
 * asks for a connection entry or logs in. TearDown() and startOver() share takeDown(), which ends
 * the link first and clears the stores last.
 */
#include "StudioHarness.h"

#include "Network_Message.h"
#include "PasswordDigest.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstring>

namespace {

// The program settings and the window geometry stores; the windows write
// both, so every test starts from a first start.
void clearStores()
{
    QSettings("Tesmo-DEV", "Settings").clear();
    QSettings("DEV-MAIN", "f3f3f747-3527-41cb-9018-e12d0f9a92d7").clear();
}

// The bytes of a saved empty project. Writing one takes a good part of a
// second in the sanitizer build, so it is written once a run and copied.
const QByteArray& emptyProject()
{
    // The static lambda runs on the first call; its temporary folder is gone afterwards, the bytes
    // stay in memory.
    static const QByteArray bytes = [] {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("empty.zpro"));
        DB_Project_File written;
        EXPECT_TRUE(written.open(file.toUtf8().constData())) << written.lastError();
        EXPECT_TRUE(written.save(false)) << written.lastError();
        written.close();
        QFile stored(file);
        EXPECT_TRUE(stored.open(QIODevice::ReadOnly));
        return stored.readAll();
    }();
    return bytes;
}

} // namespace

std::unique_ptr<DialogScript> StudioHarness::scriptUnlessOneRuns()
{
    return Dialog_Seam::hasHandler() ? nullptr : std::make_unique<DialogScript>();
}

StudioHarness::StudioHarness() = default;
StudioHarness::~StudioHarness() = default;

void StudioHarness::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    freshSettings();
    simulatorConfig.directPort = 0;
    simulatorConfig.relayPort = 0;
    simulatorConfig.discoveryPort = -1;
    simulatorConfig.password = Password;
    simulatorConfig.relayAccount = RelayAccount;
    simulatorConfig.relayPassword = RelayPassword;
    simulatorConfig.projectPath = path(QStringLiteral("controller.zpro"));
    simulatorConfig.recordFrames = true;
}

void StudioHarness::TearDown()
{
    takeDown();
}

// The simulator configuration is not reset here, so changes a test made to it carry over to the
// next round.
void StudioHarness::startOver()
{
    takeDown();
    freshSettings();
}

void StudioHarness::freshSettings()
{
    clearStores();
    settings = std::make_unique<Main_Settings>();
    settings->projectFolder = folder.path() + QStringLiteral("/");
    // The global keeps a plain pointer to an object the harness owns, so takeDown() sets it to
    // null before it destroys the settings.
    setMainSettings(settings.get());
    standInCalls().clear();
    setStandInRecording(true);
}

void StudioHarness::takeDown()
{
    // There is no link client without a window. The link is ended while both of its ends still
    // exist.
    if (networkClient())
        networkClient()->disconnectFromRuntime();
    // Switched off before the windows close, so calls made while they are destroyed do not land in
    // the list.
    setStandInRecording(false);
    standInCalls().clear();
    closeWindows();
    simulator.reset();
    setMainSettings(nullptr);
    settings.reset();
    // Comes after the windows are gone, since they write to these stores.
    clearStores();
}

QString StudioHarness::writeProject(const QString& name, const std::function<void(DB_Project_File&)>& fill)
{
    const QString file = path(name);
    // Without `fill` the file is a byte copy of the cached empty project; with it, a new project
    // is opened, filled and saved.
    if (!fill) {
        QFile copy(file);
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        EXPECT_EQ(copy.write(emptyProject()), emptyProject().size());
        return file;
    }
    DB_Project_File written;
    EXPECT_TRUE(written.open(file.toUtf8().constData())) << written.lastError();
    if (fill)
        fill(written);
    EXPECT_TRUE(written.save(false)) << written.lastError();
    written.close();
    return file;
}

QString StudioHarness::openProject(const QString& name)
{
    const QString file = path(name);
    EXPECT_TRUE(project().open(file.toUtf8().constData())) << project().lastError();
    return file;
}

Controller_Simulator& StudioHarness::startSimulator()
{
    if (networkClient())
        networkClient()->disconnectFromRuntime();
    // Destroyed before its successor is made. Assignment alone would build the new simulator while
    // the old one still held its ports, which matters when a test sets fixed ones.
    simulator.reset();
    simulator = std::make_unique<Controller_Simulator>(simulatorConfig);
    EXPECT_TRUE(simulator->start()) << simulator->errorText().toStdString();
    simulator->project().project().projectName = ControllerProjectName;
    simulator->project().project().saveTime = ControllerSaveTime;
    return *simulator;
}

DB_Connections::ITEM StudioHarness::directEntry() const
{
    // Needs a started simulator: the port is asked of it, because the configuration holds just 0.
    DB_Connections::ITEM entry = linktest::directEntry("127.0.0.1:" + std::to_string(simulator->directPort()));
    entry.passwordDigest = passwordDigest(QString::fromLatin1(Password));
    return entry;
}

DB_Connections::ITEM StudioHarness::relayEntry() const
{
    DB_Connections::ITEM entry;
    entry.address = "anlage-7";
    entry.user = "root";
    entry.passwordDigest = passwordDigest(QString::fromLatin1(Password));
    entry.type = 1;
    // The loopback address and port go here, while `address` holds a plain name, unlike in the
    // direct entry.
    entry.relayHost = "127.0.0.1:" + std::to_string(simulator->relayPort());
    entry.relayAccount = RelayAccount;
    entry.relayPasswordDigest = passwordDigest(QString::fromLatin1(RelayPassword));
    return entry;
}

void StudioHarness::useConnection(const DB_Connections::ITEM& entry)
{
    // With the list emptied first, the added entry is sure to have index 0.
    project().connections().clearItems();
    project().connections().addItem(entry);
    project().connections().setCurrent(0);
}

void StudioHarness::matchControllerProject()
{
    project().project().projectName = ControllerProjectName;
    project().project().saveTime = ControllerSaveTime;
    currentMainWindow()->setModified(false);
}

std::string StudioHarness::receivedText(int command) const
{
    // The loop runs to the end, so a later frame replaces an earlier one. The text stops at its
    // first zero byte, and an empty result can also mean that no such frame came.
    std::string found;
    for (const Simulator_Frame& frame : simulator->received())
        if (frame.command() == command)
            found = std::string(frame.payload.constData());
    return found;
}

void StudioHarness::logIn()
{
    // Counted before connecting, so a request from an earlier login does not pass for this one:
    // with 1 already received, the wait ends at 2.
    const int before = simulator->countReceived(Network_Command::Sync_Request);
    connectCurrent();
    ASSERT_TRUE(linktest::waitFor([] { return currentMainWindow()->loggedIn && client().isConnected(); }));
    if (synchronisesOnLogin()) {
        ASSERT_TRUE(linktest::waitFor(
            [&] { return simulator->countReceived(Network_Command::Sync_Request) > before; }));
    }
}

// The payload outlives the posted calls run at the end, so a handler that deferred its work can
// still read it there.
void StudioHarness::deliver(int command, QByteArray payload)
{
    Network_Message header;
    header.init(command, payload.size());
    currentMainWindow()->onNetworkReadSlot(
        &header, payload.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(payload.data()));
    // What the handlers left for the event loop runs as it would right
    // after the message (a setup page loads a received record so).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QByteArray StudioHarness::text(const std::string& value)
{
    // Made at its full size at once: a text of megabytes is copied once.
    QByteArray bytes(static_cast<int>(value.size()) + 1, Qt::Uninitialized);
    // Copies by length, so zeros inside the text survive. "abc" gives 4 bytes, and the length
    // deliver() announces counts the closing zero.
    std::memcpy(bytes.data(), value.data(), value.size());
    bytes[static_cast<int>(value.size())] = '\0';
    return bytes;
}

QByteArray StudioHarness::int32(std::int32_t value)
{
    // Lowest byte first, whatever the host's byte order; the unsigned copy keeps the shifts well
    // defined for negative values. 258 becomes 02 01 00 00, and -2 becomes FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

int StudioHarness::countCalls(const QString& call)
{
    int n = 0;
    for (const QString& c : standInCalls())
        n += c == call ? 1 : 0;
    return n;
}

QString StudioHarness::installHelpPages(const QStringList& pages, const QString& language)
{
    // The closing slash is needed because the language folder's name is simply appended. A page
    // "a/b.html" in "de" ends up as program/help_de/a/b.html, with the folders between created.
    const QString programFolder = folder.filePath(QStringLiteral("program")) + QLatin1Char('/');
    for (const QString& page : pages) {
        const QString path = programFolder + QStringLiteral("help_") + language + QLatin1Char('/') + page;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("<html></html>");
    }
    // Set on the current settings object, so after startOver() the pages are still on disk but
    // this has to be called again.
    settings->programFolder = programFolder;
    return programFolder;
}
