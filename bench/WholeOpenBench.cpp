// Opening a large project in the studio window, the whole way: a fresh
// process opens the file as the File menu does (the model, then every
// editor), up to the first page shown and the event loop idle, against a
// fresh process that reads every row of the same file with SQLite alone.
//
//   BM_ProjectWholeOpen vs BM_ProjectWholeOpenBaseline: the project of
//   50,000 variables, 5,000 blocks on 50 program pages and 5,000 widgets on
//   50 visualization pages, written once per run. Each repetition starts
//   studio_open_probe (OpenProbeMain.cpp), lets it build its window, then
//   times the open from here by the wall clock. Goal: ratio <= 3.0.
//   The median of BM_ProjectWholeOpen is the studio's time from "open" to
//   the first page shown; child_cpu_ms is the CPU time the child spent on it.
//
//   BM_FirstCheckAfterOpen/1 and /4: the probe opens the project (of the
//   size above, and four times that: 200,000 variables, 200 program and 200
//   visualization pages) before it is timed; the time is the first check of
//   the bound addresses, which meets every page not shown yet. Goals: under
//   one second at both sizes (checked by the figure), and /4 at most 4.5x /1.
//
//   BM_StudioIdle/1 and /4: the probe opens the project before it is timed,
//   then the whole window idles for ten seconds (timer, event loop,
//   everything); core_percent is the process CPU time as a share of those
//   ten seconds. Goal: core_percent <= 1.0 with the 25 MB project. Beside it
//   BM_StudioIdleEmpty, the same window without a project.
//
//   BM_StudioIdleLoggedIn: the same with the 25 MB project, logged in to the
//   simulator program (a process of its own, --demo: values change every
//   second) serving a copy of the same project on loopback. Goal:
//   core_percent <= 1.5.

#include "BenchProjectFill.h"
#include "BenchRatios.h"
#include "Main_Window_Base.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const bool goals = BenchRatios::add("BM_ProjectWholeOpen/iterations:1/manual_time",
                                    "BM_ProjectWholeOpenBaseline/iterations:1/manual_time", 3.0);

const bool checkGoals = BenchRatios::add("BM_FirstCheckAfterOpen/4/iterations:1/manual_time",
                                         "BM_FirstCheckAfterOpen/1/iterations:1/manual_time", 4.5);

struct WholeOpenProject {
    QTemporaryDir dir;
    std::string path;
    std::string error;

    // `scale` times the 25 MB project.
    explicit WholeOpenProject(int scale)
    {
        path = dir.filePath("whole-open.zpro").toStdString();
        BenchProjectFill::Shape shape;
        shape.middleGroups = 500 * scale;
        shape.variablesPerMiddleGroup = 100;
        shape.fbPages = 50 * scale;
        shape.blocksPerPage = 100;
        shape.widgetPages = 50 * scale;
        shape.widgetsPerPage = 100;
        if (!BenchProjectFill::write(path, shape, &error))
            path.clear();
    }

    // What an open leaves beside the file when its process ends without
    // closing the project: the working copy (and SQLite's files of it).
    void removeLeftovers() const
    {
        const QString copy = Main_Window_Base::workingCopyPath(QString::fromStdString(path));
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(copy + QLatin1String(suffix));
    }
};

// Written once per run and size: the large one takes a while.
WholeOpenProject& wholeOpenProject(int scale = 1)
{
    static WholeOpenProject single(1);
    if (scale == 1)
        return single;
    static WholeOpenProject fourTimes(4);
    return fourTimes;
}

struct ChildResult {
    bool ok = false;
    double seconds = 0;   //!< wall clock from "go" to "done"
    double cpuSeconds = 0; //!< the child's CPU time for the work
    long long detail = 0;  //!< page shown (1) or rows read
    std::string error;
};

// Starts `program` (a probe) in `mode` on `path` (and `extra` arguments),
// times its work and lets it end.
ChildResult runProbe(const char* program, const char* mode, const std::string& path, const QTemporaryDir& home,
                     const std::vector<std::string>& extra = {})
{
    ChildResult result;
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        result.error = "pipe";
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    // The child's settings and recent files go into a folder of the run.
    const std::string homeVar = "HOME=" + home.path().toStdString();
    const std::string configVar = "XDG_CONFIG_HOME=" + home.path().toStdString();
    const std::string runtimeVar = "XDG_RUNTIME_DIR=" + home.path().toStdString();
    std::vector<std::string> environment{homeVar, configVar, runtimeVar, "QT_QPA_PLATFORM=offscreen"};
    const auto replaced = [](const char* entry) {
        for (const char* name : {"HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM="}) {
            if (std::strncmp(entry, name, std::strlen(name)) == 0)
                return true;
        }
        return false;
    };
    for (char** entry = environ; *entry; ++entry) {
        if (!replaced(*entry))
            environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string programText = program;
    std::string modeText = mode;
    std::string file = path;
    std::vector<std::string> extraTexts = extra;
    std::vector<char*> argv{programText.data(), modeText.data(), file.data()};
    for (std::string& text : extraTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, programText.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        result.error = "probe not started";
        return result;
    }
    FILE* in = fdopen(fromChild[0], "r");
    char line[128] = {};
    using Clock = std::chrono::steady_clock;
    Clock::time_point from;
    Clock::time_point to;
    bool ready = std::fgets(line, sizeof line, in) && std::strncmp(line, "ready", 5) == 0;
    if (ready) {
        from = Clock::now();
        const bool sent = write(toChild[1], "go\n", 3) == 3;
        ready = sent && std::fgets(line, sizeof line, in);
        to = Clock::now();
    }
    close(toChild[1]);
    fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    long long cpu = 0;
    long long detail = 0;
    if (!ready || std::sscanf(line, "done %lld %lld", &cpu, &detail) != 2 || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        result.error = std::string("probe failed: ") + mode;
        return result;
    }
    result.ok = true;
    result.seconds = std::chrono::duration<double>(to - from).count();
    result.cpuSeconds = static_cast<double>(cpu) / 1e9;
    result.detail = detail;
    return result;
}

// Returns the longest wall time of the iterations, in seconds.
double measureProbe(benchmark::State& state, const char* mode, int scale = 1,
                    const char* program = STUDIO_OPEN_PROBE_PROGRAM, const std::vector<std::string>& extra = {})
{
    WholeOpenProject& project = wholeOpenProject(scale);
    if (project.path.empty()) {
        state.SkipWithError(project.error.c_str());
        return 0;
    }
    QTemporaryDir home;
    double longest = 0;
    double cpu = 0;
    long long detail = 0;
    for (auto _ : state) {
        project.removeLeftovers();
        const ChildResult run = runProbe(program, mode, project.path, home, extra);
        project.removeLeftovers();
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            return 0;
        }
        state.SetIterationTime(run.seconds);
        longest = std::max(longest, run.seconds);
        cpu += run.cpuSeconds;
        detail = run.detail;
    }
    // Read by BenchMain as the CPU side of the ratio: this process only waits.
    state.counters["child_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    const char* detailName = std::strcmp(mode, "bare") == 0    ? "rows"
                             : std::strcmp(mode, "check") == 0 ? "listed"
                             : std::strncmp(mode, "idle", 4) == 0 ? "idle_ms"
                                                                : "page_shown";
    state.counters[detailName] = static_cast<double>(detail);
    return longest;
}

void BM_ProjectWholeOpen(benchmark::State& state)
{
    measureProbe(state, "open");
}
BENCHMARK(BM_ProjectWholeOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// What the open cost when it built every page: a figure beside the goal.
const bool everyPageFigure =
    BenchRatios::add("BM_ProjectWholeOpenEveryPage/iterations:1/manual_time",
                     "BM_ProjectWholeOpenBaseline/iterations:1/manual_time", 0);

void BM_ProjectWholeOpenEveryPage(benchmark::State& state)
{
    measureProbe(state, "open-all");
}
BENCHMARK(BM_ProjectWholeOpenEveryPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_FirstCheckAfterOpen(benchmark::State& state)
{
    const double seconds = measureProbe(state, "check", static_cast<int>(state.range(0)));
    if (seconds > 0)
        state.SetLabel(seconds < 1.0 ? "goal under 1 s: met" : "goal under 1 s: MISSED");
}
BENCHMARK(BM_FirstCheckAfterOpen)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The idle window's CPU time over its ten seconds, in percent of a core.
void reportIdle(benchmark::State& state)
{
    if (state.iterations() == 0 || !state.counters.count("child_cpu_ms"))
        return;
    const double percent = state.counters["child_cpu_ms"] / 10000.0 * 100.0;
    state.counters["core_percent"] = percent;
}

void BM_StudioIdle(benchmark::State& state)
{
    measureProbe(state, "idle", static_cast<int>(state.range(0)));
    reportIdle(state);
    if (state.range(0) == 1 && state.counters.count("core_percent"))
        state.SetLabel(state.counters["core_percent"] <= 1.0 ? "goal <= 1 % of a core: met"
                                                             : "goal <= 1 % of a core: MISSED");
}
BENCHMARK(BM_StudioIdle)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The simulator program with changing values, serving a copy of `project`
// on a free loopback port. Its output goes into a file, so it never waits
// for a reader while the benchmark waits for the probe.
class DemoSimulator
{
public:
    static constexpr const char* Password = "Geheim7";

    ~DemoSimulator()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The port it listens on; 0 when it did not start.
    int start(const std::string& project)
    {
        const QString copy = m_dir.filePath(QStringLiteral("controller.zpro"));
        if (!QFile::copy(QString::fromStdString(project), copy))
            return 0;
        const QString output = m_dir.filePath(QStringLiteral("simulator.txt"));
        m_process.setStandardOutputFile(output);
        m_process.setProgram(QStringLiteral(STUDIO_SIMULATOR_PROGRAM));
        m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--relay-port"),
                                QStringLiteral("-1"), QStringLiteral("--discovery-port"), QStringLiteral("-1"),
                                QStringLiteral("--password"), QString::fromLatin1(Password), QStringLiteral("--demo"),
                                QStringLiteral("--project"), copy});
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return 0;
        const QRegularExpression listening(QStringLiteral("hört auf .*direkt (\\d+)"));
        for (int waited = 0; waited < 30000 && m_process.state() == QProcess::Running; waited += 50) {
            QFile file(output);
            if (file.open(QIODevice::ReadOnly)) {
                const QRegularExpressionMatch match = listening.match(QString::fromUtf8(file.readAll()));
                if (match.hasMatch())
                    return match.captured(1).toInt();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

void BM_StudioIdleLoggedIn(benchmark::State& state)
{
    WholeOpenProject& project = wholeOpenProject();
    if (project.path.empty()) {
        state.SkipWithError(project.error.c_str());
        return;
    }
    DemoSimulator simulator;
    const int port = simulator.start(project.path);
    if (port == 0) {
        state.SkipWithError("simulator program did not start");
        return;
    }
    measureProbe(state, "idle-linked", 1, STUDIO_OPEN_PROBE_PROGRAM, {std::to_string(port), DemoSimulator::Password});
    reportIdle(state);
    if (state.counters.count("core_percent"))
        state.SetLabel(state.counters["core_percent"] <= 1.5 ? "goal <= 1.5 % of a core: met"
                                                             : "goal <= 1.5 % of a core: MISSED");
}
BENCHMARK(BM_StudioIdleLoggedIn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_StudioIdleEmpty(benchmark::State& state)
{
    measureProbe(state, "idle-empty");
    reportIdle(state);
}
BENCHMARK(BM_StudioIdleEmpty)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The operating client's start to its first page shown, with the project as
// its local file, and with none: /1 at most 1.5 s, /4 linear (at most 4.2x /1).
const bool clientGoals = BenchRatios::add("BM_ClientStart/4/iterations:1/manual_time",
                                          "BM_ClientStart/1/iterations:1/manual_time", 4.2);

void BM_ClientStart(benchmark::State& state)
{
    const double seconds = measureProbe(state, "start", static_cast<int>(state.range(0)), STUDIO_CLIENT_PROBE_PROGRAM);
    if (seconds > 0 && state.range(0) == 1)
        state.SetLabel(seconds <= 1.5 ? "goal <= 1.5 s: met" : "goal <= 1.5 s: MISSED");
}
BENCHMARK(BM_ClientStart)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ClientStartEmpty(benchmark::State& state)
{
    measureProbe(state, "start-empty", 1, STUDIO_CLIENT_PROBE_PROGRAM);
}
BENCHMARK(BM_ClientStartEmpty)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ProjectWholeOpenBaseline(benchmark::State& state)
{
    measureProbe(state, "bare");
}
BENCHMARK(BM_ProjectWholeOpenBaseline)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
