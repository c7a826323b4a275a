// One open of a project in a process of its own, for the whole-open
// benchmark (WholeOpenBench.cpp), which starts this program once per
// measurement and times it from outside.
//
//   studio_open_probe open FILE   the studio window opens FILE as the File
//                                 menu does (model, then every editor), up
//                                 to the first page shown and nothing left
//                                 to do
//   studio_open_probe open-all FILE  the same, then every page built as
//                                 the open did before pages were built
//                                 when first shown
//   studio_open_probe bare FILE   every row of every table of FILE read into
//                                 plain strings with SQLite alone
//   studio_open_probe check FILE  FILE opened and idle before "ready"; the
//                                 work is the first check of the bound
//                                 addresses, which walks every page
//   studio_open_probe idle FILE   FILE opened and idle before "ready"; the
//                                 work is ten seconds of the idle window
//                                 (its timer, the event loop, everything)
//   studio_open_probe idle-empty  the same with no project open
//   studio_open_probe idle-linked FILE PORT PASSWORD  FILE opened, then
//                                 logged in to the controller simulator on
//                                 127.0.0.1:PORT (user root) and idle
//                                 before "ready"; the work is ten seconds
//                                 of the idle window, logged in; any box
//                                 the login asks fails the probe
//
// The exchange on stdin/stdout: the program sets itself up (the window is
// built and shown, idle), writes "ready", waits for a line, does its one
// piece of work, writes "done <cpu ns> <page>" (the process CPU time the
// work took; page 1 when a page is shown, bare reads write the rows) and
// ends at once: what the work left behind is not torn down, the process
// ends with it.

#include "BlockClassFamilies.h"
#include "BlockWidgetClasses.h"
#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "DB_SQLite.h"
#include "Dialog_Seam.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "HugePageHeap.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Studio.h"
#include "PasswordDigest.h"
#include "ProjectTables.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "VisuWidgetClasses.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ProbeClock.h"

namespace {

void waitForGo()
{
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::_Exit(2);
}

[[noreturn]] void done(long long cpuFrom, long long shown)
{
    std::printf("done %lld %lld\n", processCpuNanoseconds() - cpuFrom, shown);
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs the event loop until it has nothing left to do and would wait.
// A plain row: every column's bytes.
struct BareRow {
    std::vector<std::string> columns;
};

int bareRead(const char* path)
{
    waitForGo();
    const long long cpuFrom = processCpuNanoseconds();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 3;
    std::vector<BareRow> rows;
    for (int i = 0; i < ProjectTableCount; ++i) {
        const std::string sql =
            "SELECT * FROM " + quotedTableName(projectTableName(projectTableAt(i))) + " ORDER BY rowid";
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) != SQLITE_OK)
            return 4;
        const int columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            BareRow row;
            row.columns.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                const char* bytes = static_cast<const char*>(sqlite3_column_blob(select, c));
                row.columns.emplace_back(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(select, c)));
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(select);
    }
    done(cpuFrom, static_cast<long long>(rows.size()));
}

enum class OpenWork { ShownPage, EveryPage, FirstCheck, Idle, IdleLinked };

constexpr int IdleMilliseconds = 10000;

// Runs the events for `milliseconds`, or until `done` holds.
template <class Done>
bool runEventsFor(int milliseconds, Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Logs the open project in to the simulator on 127.0.0.1:`port` and lets
// what follows the login (the comparison of the projects, the first
// values) settle. False when the login does not come or a box was asked.
bool logIn(const Main_Window_Base* window, const char* port, const char* password)
{
    static bool asked = false;
    Dialog_Seam::setHandler([](const Dialog_Seam::Request& request) {
        std::fprintf(stderr, "asked: %s\n", request.text.toUtf8().constData());
        asked = true;
        return Dialog_Seam::Answer();
    });
    DB_Connections& connections = currentProject()->connections();
    DB_Connections::ITEM entry;
    entry.address = std::string("127.0.0.1:") + port;
    entry.user = "root";
    entry.type = 0;
    entry.passwordDigest = passwordDigest(QString::fromUtf8(password));
    connections.clearItems();
    connections.addItem(entry);
    connections.setCurrent(0);
    networkClient()->connectToRuntime(connections.currentItem());
    if (!runEventsFor(20000, [window] { return window->loggedIn && networkClient()->isConnected(); }))
        return false;
    runEventsFor(3000, [] { return false; });
    runUntilIdle();
    return !asked && window->loggedIn;
}

int studioOpen(int argc, char** argv, const char* path, OpenWork work, const char* port = nullptr,
               const char* password = nullptr)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    registerBlockClassFamilies();
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    auto* settings = new Main_Settings();
    setMainSettings(settings);
    auto* window = new Main_Window_Studio();
    window->show();
    runUntilIdle();

    if (work == OpenWork::Idle || work == OpenWork::IdleLinked) {
        if (path)
            window->onFileOpenTriggered(QString::fromLocal8Bit(path));
        runUntilIdle();
        if (work == OpenWork::IdleLinked && !logIn(window, port, password))
            return 5;
        waitForGo();
        const long long cpuFrom = processCpuNanoseconds();
        QEventLoop loop;
        QTimer::singleShot(IdleMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        done(cpuFrom, IdleMilliseconds);
    }
    if (work == OpenWork::FirstCheck) {
        window->onFileOpenTriggered(QString::fromLocal8Bit(path));
        runUntilIdle();
        waitForGo();
        const long long cpuFrom = processCpuNanoseconds();
        const int rows = window->diagnostics()->searchView()->checkValidAddresses();
        runUntilIdle();
        done(cpuFrom, rows);
    }
    waitForGo();
    const long long cpuFrom = processCpuNanoseconds();
    window->onFileOpenTriggered(QString::fromLocal8Bit(path));
    runUntilIdle();
    if (work == OpenWork::EveryPage) {
        window->pageArea()->allPages();
        runUntilIdle();
    }
    Studio_Page_Base* page = window->pageArea()->currentPage();
    const bool shown = page && page->isVisible();
    done(cpuFrom, shown ? 1 : 0);
}

} // namespace

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
    if (argc == 3 && std::strcmp(argv[1], "bare") == 0)
        return bareRead(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "open") == 0)
        return studioOpen(argc, argv, argv[2], OpenWork::ShownPage);
    if (argc == 3 && std::strcmp(argv[1], "open-all") == 0)
        return studioOpen(argc, argv, argv[2], OpenWork::EveryPage);
    if (argc == 3 && std::strcmp(argv[1], "check") == 0)
        return studioOpen(argc, argv, argv[2], OpenWork::FirstCheck);
    if (argc == 3 && std::strcmp(argv[1], "idle") == 0)
        return studioOpen(argc, argv, argv[2], OpenWork::Idle);
    if (argc >= 2 && std::strcmp(argv[1], "idle-empty") == 0)
        return studioOpen(argc, argv, nullptr, OpenWork::Idle);
    if (argc == 5 && std::strcmp(argv[1], "idle-linked") == 0)
        return studioOpen(argc, argv, argv[2], OpenWork::IdleLinked, argv[3], argv[4]);
    std::fprintf(stderr, "usage: studio_open_probe open|open-all|check|idle|bare FILE, idle-empty, or idle-linked "
                         "FILE PORT PASSWORD\n");
    return 1;
}
