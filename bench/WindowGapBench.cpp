// How long the window is held as the user feels it: the studio or the
// operating client, whole, takes a large or a flood of controller messages
// from a scripted controller on loopback, or opens and saves a large
// project, while a 10 ms timer ticks on the window's thread. A round's
// figure is the longest gap between two ticks, from the first byte until
// the page is complete, both in the window thread's own CPU time and by the
// wall clock (on one shared core the wall clock also counts what else ran
// there). Each benchmark starts its probe program (StudioGapProbeMain.cpp,
// ClientGapProbeMain.cpp) afresh, which sets the window up untimed, and
// runs `Rounds` rounds in it: the first one, on the fresh memory of a new
// process, is the one a user meets. The benchmark's time (manual time) is
// the longest gap of any round, in thread CPU time (by the wall clock where
// the window waits on something else than its own work: a pipe nobody
// reads); the counters give it by both clocks, and the first round's apart.
//
// The studio's window holds the generated project (BenchProjectFill, its
// default shape) with every page built, and shows the page concerned.
//
//   BM_WindowGapModbusSlave/0: 172 with 66,000 registers (address,
//   function code, variable); /1 the full map of 65,535 registers, every
//   field given; /2 the 65,535 registers given by their address alone.
//   BM_WindowGapModbusSlaveReplace/0: 172 with 10,000 registers arriving on
//   the slave page showing 10,000, every row selected; /1 65,535 on 65,535.
//   BM_WindowGapModbusSlaveDelete: every row of a register list of 10,000
//   rows selected on the Modbus slave page and deleted ("−", Ja).
//   BM_WindowGapKorra/0: 350 with 32 x 1,024 modules given by their type
//   alone; /1 every field given.
//   BM_WindowGapModbusMaster: 170 with 255 devices of 512 registers.
//   BM_WindowGapModbusMasterSaved: the same, and Datei > Speichern while
//   it is still read beside the window.
//   BM_WindowGapAnswerTakenIn/0: the same 170, and "Speichern unter" into a
//   new file while it is still read beside the window; /1 Datei > Schließen
//   answered Ja meanwhile.
//   BM_WindowGapMasterEdit/0..5: the Modbus master page holding 255 devices
//   of 512 registers, its tree focused, every row selected: /0 Strg+X
//   answered Ja, /1 Strg+C, /2 Strg+V of them all into the emptied page,
//   /3 Entf answered Ja, /4 a click on "Aktiv", /5 a register's comment and
//   a device's name edited; each followed by Datei > Speichern, the round's
//   figure the longer hold of the two.
//   BM_WindowGapMasterRowWrite/0..1: what those saves cost at least on the
//   window's thread: the project file's master row of 47 MB written again
//   by SQLite alone, /0 one byte longer (as after an edit or a paste), /1
//   replaced by 100 bytes (as after Strg+X or Entf of every device); no
//   serialization, scramble or comparison. Printed beside the saves, no goal.
//   BM_WindowGapSetupOverlap: three 172 of 30,000 to 65,535 registers, two
//   350 and the 170 above, each arriving while the ones before still load,
//   the shown setup page changed between them.
//   BM_WindowGapBlockDefinitions: six 523 of 2 MB sent at once.
//   BM_WindowGapProjectOpen, BM_WindowGapFirstSave: the project of 10 MB of
//   texts opened in a fresh window, and saved for the first time after an
//   edit.
//   BM_WindowGapSaveAddedVariable: the generated project with its pages
//   built, a variable added in a middle group, Datei > Speichern.
//   BM_WindowGapSaveGapless: the same on the generated project as a file
//   without gaps in its rowids, each round its first save after the open.
//   Both save rows start from files the studio itself saved.
//   The everyday clicks, in the generated project opened as the File menu
//   does (its pages built only as they are shown):
//   BM_WindowGapOpenGenerated, BM_WindowGapCloseGenerated: the open (in a
//   window without a project) and Datei > Schließen (its pages on screen).
//   BM_WindowGapVariablesShown: the "Variablen" tab clicked for the first
//   time after the open. BM_WindowGapExpandGroup: a middle group of 100
//   variables opened. BM_WindowGapAddVariable: "Untergruppe einfügen" on a
//   middle group, the dialog shown and OK pressed.
//   BM_WindowGapProgramPage: a program page not shown before clicked in the
//   navigation. BM_WindowGapDeleteVariables/0: 10,000 selected variable rows
//   (80 of the 100 of 125 middle groups) deleted (Entf, Ja); /1 every middle
//   group's row (500 rows, 50,000 variables).
//   BM_WindowGapCheckedByTheNet/0: the generated project four times as
//   large with the Modbus master of 255 devices of 512 registers, a
//   variable edited and the net under the change marks through with it,
//   then Datei > Schließen answered Ja; /1 Datei > Speichern and the net's
//   walk after it.
//   BM_WindowGapUndoDelete: the undo (Strg+Z) of deleting 1,000 blocks of
//   a program page, each wired to the next and bound to variables.
//   BM_WindowGapClientFile/0: the client receives a file of 200 MB that is
//   no project; /1 a project file of 200 MB.
//   BM_WindowGapClientLongName: the client receives a project under a name
//   of 4 MB, stored under the name's head and opened.
//   BM_WindowGapClientOpen/0: the client receives the generated project
//   (about 47 MB) with a clock widget linked to a clock block on every page,
//   stores and opens it and builds its first page; /1 a project with a page
//   title and two widget texts of 4 MB, stored and opened, then that page
//   shown; /2 a project (17 MB) whose first page has a title and three
//   widget texts of 4 MB, stored, opened and that page built; /3 a project
//   with a Modbus slave setup of 65,535 registers, stored, opened and its
//   first page built.
//   BM_WindowGapClientLongProgress: a progress message (28) whose first
//   field is 4 MB long.
//   BM_WindowGapUnasked: 3,000 answers 356, 358 and 359 nobody asked for,
//   the standard output on a pipe nobody reads for a second.
//
// Goal: every one at most 200 ms by both clocks (printed beside it after
// the run).

#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr double GoalMs = 200;
// Rounds in one probe process, the first on fresh memory.
constexpr int Rounds = 3;

const bool goals = BenchRatios::addLimit("BM_WindowGapModbusSlave/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlave/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlave/2", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlaveReplace/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlaveReplace/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusSlaveDelete", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapKorra/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapKorra/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusMaster", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapModbusMasterSaved", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapAnswerTakenIn/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapAnswerTakenIn/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapMasterEdit/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapMasterEdit/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapMasterEdit/2", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapMasterEdit/3", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapMasterEdit/4", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapMasterEdit/5", GoalMs)
                   && BenchRatios::add("BM_WindowGapMasterEdit/5", "BM_WindowGapMasterRowWrite/0", 0)
                   && BenchRatios::add("BM_WindowGapMasterEdit/2", "BM_WindowGapMasterRowWrite/0", 0)
                   && BenchRatios::add("BM_WindowGapMasterEdit/0", "BM_WindowGapMasterRowWrite/1", 0)
                   && BenchRatios::add("BM_WindowGapMasterEdit/3", "BM_WindowGapMasterRowWrite/1", 0)
                   && BenchRatios::addLimit("BM_WindowGapSetupOverlap", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapBlockDefinitions", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapProjectOpen", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapFirstSave", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapSaveAddedVariable", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapSaveGapless", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapOpenGenerated", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapCloseGenerated", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapCheckedByTheNet/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapCheckedByTheNet/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapVariablesShown", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapExpandGroup", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapAddVariable", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapProgramPage", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapDeleteVariables/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapDeleteVariables/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapUndoDelete", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientFile/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientFile/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientLongName", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientOpen/0", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientOpen/1", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientOpen/2", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientOpen/3", GoalMs)
                   && BenchRatios::addLimit("BM_WindowGapClientLongProgress", GoalMs)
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
        m_ready = m_process.waitForStarted(10000) && line(600000) == "ready";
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

// Which clock the benchmark's time is taken from.
enum class Clock { ThreadCpu, Wall };

struct RoundGap {
    double cpuMs = 0;
    double wallMs = 0;
};

// One probe process per iteration (the benchmarks run one), its rounds
// one after the other; the time is the longest gap of any of them.
void measure(benchmark::State& state, const char* program, const char* row, Clock clock = Clock::ThreadCpu,
             int rounds = Rounds)
{
    RoundGap first;
    RoundGap longest;
    for (auto _ : state) {
        Probe probe(program, row);
        if (!probe.ready()) {
            state.SkipWithError("the probe did not start");
            return;
        }
        for (int round = 0; round < rounds; ++round) {
            const std::string answer = probe.round();
            long long cpu = 0;
            long long wall = 0;
            if (std::sscanf(answer.c_str(), "gap %lld %lld", &cpu, &wall) != 2) {
                state.SkipWithError(answer.c_str());
                return;
            }
            const RoundGap gap{static_cast<double>(cpu) / 1e6, static_cast<double>(wall) / 1e6};
            if (round == 0)
                first = gap;
            longest.cpuMs = std::max(longest.cpuMs, gap.cpuMs);
            longest.wallMs = std::max(longest.wallMs, gap.wallMs);
        }
        state.SetIterationTime((clock == Clock::Wall ? longest.wallMs : longest.cpuMs) / 1e3);
    }
    state.counters["gap_cpu_ms"] = longest.cpuMs;
    state.counters["gap_wall_ms"] = longest.wallMs;
    state.counters["first_cpu_ms"] = first.cpuMs;
    state.counters["first_wall_ms"] = first.wallMs;
    state.counters["goal_ms"] = GoalMs;
    state.SetLabel(clock == Clock::Wall ? "longest of any round; goal <= 200 ms (time: wall clock)"
                                        : "longest of any round; goal <= 200 ms (time: thread CPU)");
}

void studio(benchmark::State& state, const char* row, Clock clock = Clock::ThreadCpu)
{
    measure(state, STUDIO_GAP_PROBE_PROGRAM, row, clock);
}

void client(benchmark::State& state, const char* row, int rounds = Rounds)
{
    measure(state, STUDIO_CLIENT_GAP_PROBE_PROGRAM, row, Clock::ThreadCpu, rounds);
}

// One process, its rounds inside, no repetitions. (A warm-up the flags ask
// for runs a process of its own before: --benchmark_min_warmup_time=0 saves
// it.)
void gapRow(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

void BM_WindowGapModbusSlave(benchmark::State& state)
{
    const char* rows[] = {"slave-sparse", "slave-full", "slave-address"};
    studio(state, rows[state.range(0)]);
}
BENCHMARK(BM_WindowGapModbusSlave)->Apply(gapRow)->DenseRange(0, 2);

void BM_WindowGapModbusSlaveReplace(benchmark::State& state)
{
    studio(state, state.range(0) ? "slave-replace-full" : "slave-replace");
}
BENCHMARK(BM_WindowGapModbusSlaveReplace)->Apply(gapRow)->DenseRange(0, 1);

void BM_WindowGapModbusSlaveDelete(benchmark::State& state)
{
    studio(state, "slave-delete");
}
BENCHMARK(BM_WindowGapModbusSlaveDelete)->Apply(gapRow);

void BM_WindowGapKorra(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "korra-sparse" : "korra-full");
}
BENCHMARK(BM_WindowGapKorra)->Apply(gapRow)->DenseRange(0, 1);

void BM_WindowGapModbusMaster(benchmark::State& state)
{
    studio(state, "master");
}
BENCHMARK(BM_WindowGapModbusMaster)->Apply(gapRow);

void BM_WindowGapModbusMasterSaved(benchmark::State& state)
{
    studio(state, "master-save");
}
BENCHMARK(BM_WindowGapModbusMasterSaved)->Apply(gapRow);

// "Speichern unter" (/0) and the close (/1) taking in the 47 MB answer of
// the Modbus master read beside the window.
void BM_WindowGapAnswerTakenIn(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "save-as-answer" : "close-answer");
}
BENCHMARK(BM_WindowGapAnswerTakenIn)->Apply(gapRow)->DenseRange(0, 1);

void BM_WindowGapMasterEdit(benchmark::State& state)
{
    static const char* const rows[] = {"master-cut",    "master-copy",   "master-paste",
                                       "master-delete", "master-active", "master-edit"};
    studio(state, rows[state.range(0)]);
}
BENCHMARK(BM_WindowGapMasterEdit)->Apply(gapRow)->DenseRange(0, 5);

void BM_WindowGapMasterRowWrite(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "master-row" : "master-row-emptied");
}
BENCHMARK(BM_WindowGapMasterRowWrite)->Apply(gapRow)->DenseRange(0, 1);

// The floor of "master-paste"'s save turn on fresh memory: the memory that
// turn fills, filled alone.
void BM_WindowGapMasterFreshMemory(benchmark::State& state)
{
    studio(state, "master-memory");
}
BENCHMARK(BM_WindowGapMasterFreshMemory)->Apply(gapRow);

void BM_WindowGapSetupOverlap(benchmark::State& state)
{
    studio(state, "setup-overlap");
}
BENCHMARK(BM_WindowGapSetupOverlap)->Apply(gapRow);

void BM_WindowGapBlockDefinitions(benchmark::State& state)
{
    studio(state, "blocks");
}
BENCHMARK(BM_WindowGapBlockDefinitions)->Apply(gapRow);

void BM_WindowGapProjectOpen(benchmark::State& state)
{
    studio(state, "open");
}
BENCHMARK(BM_WindowGapProjectOpen)->Apply(gapRow);

void BM_WindowGapFirstSave(benchmark::State& state)
{
    studio(state, "save");
}
BENCHMARK(BM_WindowGapFirstSave)->Apply(gapRow);

void BM_WindowGapSaveAddedVariable(benchmark::State& state)
{
    studio(state, "save-added");
}
BENCHMARK(BM_WindowGapSaveAddedVariable)->Apply(gapRow);

void BM_WindowGapSaveGapless(benchmark::State& state)
{
    studio(state, "save-gapless");
}
BENCHMARK(BM_WindowGapSaveGapless)->Apply(gapRow);

void BM_WindowGapOpenGenerated(benchmark::State& state)
{
    studio(state, "open-generated");
}
BENCHMARK(BM_WindowGapOpenGenerated)->Apply(gapRow);

void BM_WindowGapCloseGenerated(benchmark::State& state)
{
    studio(state, "close-generated");
}
BENCHMARK(BM_WindowGapCloseGenerated)->Apply(gapRow);

void BM_WindowGapCheckedByTheNet(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "close-net" : "net-walk");
}
BENCHMARK(BM_WindowGapCheckedByTheNet)->Apply(gapRow)->DenseRange(0, 1);

void BM_WindowGapVariablesShown(benchmark::State& state)
{
    studio(state, "variables-shown");
}
BENCHMARK(BM_WindowGapVariablesShown)->Apply(gapRow);

void BM_WindowGapExpandGroup(benchmark::State& state)
{
    studio(state, "expand-group");
}
BENCHMARK(BM_WindowGapExpandGroup)->Apply(gapRow);

void BM_WindowGapAddVariable(benchmark::State& state)
{
    studio(state, "add-variable");
}
BENCHMARK(BM_WindowGapAddVariable)->Apply(gapRow);

void BM_WindowGapProgramPage(benchmark::State& state)
{
    studio(state, "program-page");
}
BENCHMARK(BM_WindowGapProgramPage)->Apply(gapRow);

void BM_WindowGapDeleteVariables(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "delete-variables" : "delete-groups");
}
BENCHMARK(BM_WindowGapDeleteVariables)->Apply(gapRow)->DenseRange(0, 1);

void BM_WindowGapUndoDelete(benchmark::State& state)
{
    studio(state, "undo-delete");
}
BENCHMARK(BM_WindowGapUndoDelete)->Apply(gapRow);

void BM_WindowGapUnasked(benchmark::State& state)
{
    // Blocked on the pipe the window uses no CPU time.
    studio(state, "unasked", Clock::Wall);
}
BENCHMARK(BM_WindowGapUnasked)->Apply(gapRow);

void BM_WindowGapClientFile(benchmark::State& state)
{
    // Two rounds: each takes a file of 200 MB.
    client(state, state.range(0) == 0 ? "file-damaged" : "file-project", 2);
}
BENCHMARK(BM_WindowGapClientFile)->Apply(gapRow)->DenseRange(0, 1);

void BM_WindowGapClientLongName(benchmark::State& state)
{
    client(state, "long-name");
}
BENCHMARK(BM_WindowGapClientLongName)->Apply(gapRow);

void BM_WindowGapClientOpen(benchmark::State& state)
{
    const char* rows[] = {"open-blocks", "long-texts", "long-first", "slave-setup"};
    client(state, rows[state.range(0)]);
}
BENCHMARK(BM_WindowGapClientOpen)->Apply(gapRow)->DenseRange(0, 3);

void BM_WindowGapClientLongProgress(benchmark::State& state)
{
    client(state, "long-progress");
}
BENCHMARK(BM_WindowGapClientLongProgress)->Apply(gapRow);

// Texts of megabytes from a project file: /0 a program page's caption of
// 32 MB, /1 a block comment of 100 MB. Each round opens the project, shows
// the long page, selects its block and closes the project; the figure is
// the longest of the four holds (the probe prints each on its error output).
const bool longTextGoals = BenchRatios::addLimit("BM_WindowGapLongTexts/0", GoalMs)
                           && BenchRatios::addLimit("BM_WindowGapLongTexts/1", GoalMs);

void BM_WindowGapLongTexts(benchmark::State& state)
{
    studio(state, state.range(0) == 0 ? "long-caption" : "long-comment");
}
BENCHMARK(BM_WindowGapLongTexts)->Apply(gapRow)->DenseRange(0, 1);

} // namespace
