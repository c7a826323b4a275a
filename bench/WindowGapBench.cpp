// How long the window is held as the user feels it: the studio or the
// operating client, whole, takes a large or a flood of controller messages
// from a scripted controller on loopback, or opens and saves a large
// project, while a 10 ms timer ticks on the window's thread. An iteration's
// time (manual time) is the longest gap between two ticks, from the first
// byte until the page is complete, in the window thread's own CPU time;
// gap_wall_ms beside it is the same gap by the wall clock (on one shared
// core it also counts what else ran there). Where the window waits on
// something else than its own work (a pipe nobody reads), the wall clock is
// the iteration's time. Each benchmark starts a probe
// program of its own (StudioGapProbeMain.cpp, ClientGapProbeMain.cpp),
// which sets the window up untimed and then measures one gap per iteration.
//
//   BM_WindowGapModbusSlave/0: 172 with 66,000 registers (address,
//   function code, variable); /1 the full map of 65,535 registers, every
//   field given; /2 the 65,535 registers given by their address alone.
//   BM_WindowGapKorra/0: 350 with 32 x 1,024 modules given by their type
//   alone; /1 every field given.
//   BM_WindowGapModbusMaster: 170 with 255 devices of 512 registers.
//   BM_WindowGapBlockDefinitions: six 523 of 2 MB sent at once.
//   BM_WindowGapProjectOpen, BM_WindowGapFirstSave: the project of 10 MB of
//   texts opened, and saved for the first time after an open.
//   BM_WindowGapClientFile/0: the client receives a file of 200 MB that is
//   no project; /1 a project file of 200 MB.
//   BM_WindowGapClientLongName: the client receives a project under a name
//   of 4 MB, which cannot be stored.
//   BM_WindowGapUnasked: 3,000 answers 356, 358 and 359 nobody asked for,
//   the standard output on a pipe nobody reads for a second.
//
// Goal: every one at most 200 ms (printed beside it after the run).

#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr double GoalMs = 200;

const bool goals = BenchRatios::addLimit("BM_WindowGapModbusSlave/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlave/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlave/2", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapKorra/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapKorra/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusMaster", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapBlockDefinitions", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapProjectOpen", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapFirstSave", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientFile/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientFile/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientLongName", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapUnasked", GoalMs);

// A probe program running one row, its settings in a home of its own.
class Probe
{
public:
    Probe(const char* program, const char* row)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        // What the window writes goes where the benchmark's own errors go.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromLocal8Bit(program), {QString::fromLatin1(row)});
        m_ready = m_process.waitForStarted(10000) && line(120000) == "ready";
    }
    ~Probe()
    {
        m_process.write("end\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(20000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    bool ready() const { return m_ready; }

    // One round: "gap <cpu ns> <wall ns>", or why it failed.
    std::string round()
    {
        m_process.write("go\n");
        return line(300000);
    }

private:
    std::string line(int timeoutMs)
    {
        while (!m_process.canReadLine()) {
            if (m_process.state() != QProcess::Running || !m_process.waitForReadyRead(timeoutMs))
                return "fail the probe ended or went silent";
        }
        return m_process.readLine().trimmed().toStdString();
    }

    QTemporaryDir m_home;
    QProcess m_process;
    bool m_ready = false;
};

// Which clock an iteration's time is taken from.
enum class Clock { ThreadCpu, Wall };

void measure(benchmark::State& state, const char* program, const char* row, Clock clock = Clock::ThreadCpu)
{
    Probe probe(program, row);
    if (!probe.ready()) {
        state.SkipWithError("the probe did not start");
        return;
    }
    double wallMs = 0;
    for (auto _ : state) {
        const std::string answer = probe.round();
        long long cpu = 0;
        long long wall = 0;
        if (std::sscanf(answer.c_str(), "gap %lld %lld", &cpu, &wall) != 2) {
            state.SkipWithError(answer.c_str());
            return;
        }
        state.SetIterationTime(static_cast<double>(clock == Clock::Wall ? wall : cpu) / 1e9);
        wallMs += static_cast<double>(wall) / 1e6;
    }
    state.counters["gap_wall_ms"] = wallMs / static_cast<double>(state.iterations());
    state.counters["goal_ms"] = GoalMs;
    state.SetLabel(clock == Clock::Wall ? "goal <= 200 ms (wall clock)" : "goal <= 200 ms (thread CPU)");
}

void studio(benchmark::State& state, const char* row, Clock clock = Clock::ThreadCpu)
{
    measure(state, STUDIO_GAP_PROBE_PROGRAM, row, clock);
}

void client(benchmark::State& state, const char* row)
{
    measure(state, STUDIO_CLIENT_GAP_PROBE_PROGRAM, row);
}

void BM_WindowGapModbusSlave(benchmark::State& state)
{
    const char* rows[] = {"slave-sparse", "slave-full", "slave-address"};
    studio(state, rows[state.range(0)]);
}
BENCHMARK(BM_WindowGapModbusSlave)->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapKorra(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "korra-sparse" : "korra-full");
}
BENCHMARK(BM_WindowGapKorra)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapModbusMaster(benchmark::State& state)
{
    studio(state, "master");
}
BENCHMARK(BM_WindowGapModbusMaster)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapBlockDefinitions(benchmark::State& state)
{
    studio(state, "blocks");
}
BENCHMARK(BM_WindowGapBlockDefinitions)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapProjectOpen(benchmark::State& state)
{
    studio(state, "open");
}
BENCHMARK(BM_WindowGapProjectOpen)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapFirstSave(benchmark::State& state)
{
    studio(state, "save");
}
BENCHMARK(BM_WindowGapFirstSave)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapUnasked(benchmark::State& state)
{
    // Blocked on the pipe the window uses no CPU time.
    studio(state, "unasked", Clock::Wall);
}
BENCHMARK(BM_WindowGapUnasked)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapClientFile(benchmark::State& state)
{
    client(state, state.range(0) == 0 ? "file-damaged" : "file-project");
}
BENCHMARK(BM_WindowGapClientFile)->DenseRange(0, 1)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowGapClientLongName(benchmark::State& state)
{
    client(state, "long-name");
}
BENCHMARK(BM_WindowGapClientLongName)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
