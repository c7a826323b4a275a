// One start of the operating client in a process of its own, for the
// client start benchmark (in WholeOpenBench.cpp), which starts this program
// once per measurement and times it from outside.
//
//   studio_client_probe start FILE  the client window made with FILE as its
//                                   local project, shown, up to its first
//                                   page shown and nothing left to do
//   studio_client_probe start-empty the same with no project file yet (the
//                                   client creates its empty one)
//
// The exchange on stdin/stdout is that of studio_open_probe: "ready", a
// line, the work, "done <cpu ns> <page>" (page 1 when a page is shown).

#include "BlockWidgetClasses.h"
#include "HugePageHeap.h"
#include "Main_Settings.h"
#include "Main_Window_App.h"
#include "VisuWidgetClasses.h"
#include "Widget_Page.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProbeClock.h"

namespace {

int clientStart(int argc, char** argv, const char* path)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    auto* settings = new Main_Settings();
    setMainSettings(settings);
    settings->projectFolder = QDir::homePath() + QStringLiteral("/");
    settings->clientProjectFile = path ? QString::fromLocal8Bit(path) : QString();

    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    const long long cpuFrom = processCpuNanoseconds();
    auto* window = new Main_Window_App();
    window->resize(1024, 800);
    window->show();
    runUntilIdle();
    Widget_Page* page = window->currentPage();
    const bool shown = page && page->isVisible();
    std::printf("done %lld %d\n", processCpuNanoseconds() - cpuFrom, shown ? 1 : 0);
    std::fflush(stdout);
    // What the start left behind is not torn down: the process ends with it.
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
    if (argc == 3 && std::strcmp(argv[1], "start") == 0)
        return clientStart(argc, argv, argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "start-empty") == 0)
        return clientStart(argc, argv, nullptr);
    std::fprintf(stderr, "usage: studio_client_probe start FILE, or start-empty\n");
    return 1;
}
