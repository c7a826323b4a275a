// How long one large controller answer holds the window at most. An answer
// is taken in by the link handler (the record read from its text, the page
// loaded with its first slice); a large page then fills in further slices
// from the event loop. The longest of these steps, in the thread's own CPU
// time, is an iteration's time (manual time).
//
//   BM_WindowHoldModbusSlave: 172 with 65,535 registers given by their
//   address alone (sparse), on the shown Modbus slave page.
//   BM_WindowHoldKorra: 350 with 32 interfaces of 1,024 modules each given
//   by their type alone, on the shown module system page.
//   BM_WindowHoldTextRecord: one text record (40) of 3 MB taken in by the
//   diagnostics panel (its message and error views).
//
// The Modbus master's full answer (255 devices of 512 registers, 47 MB) has
// no row here: the studio reads an answer that large beside the window
// (SetupAnswerReader), not in the link handler as these rows do; the
// window-gap row BM_WindowGapModbusMaster (WindowGapBench.cpp) measures it
// on that path, the studio whole.
//
// Goal: every one below 200 ms (printed beside it after the run).

#include "BenchRatios.h"
#include "DB_Data_Base.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "Diagnostic_Main_Ui.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Modbus_Slave.h"
#include "SetupAnswers.h"
#include "SetupPageBench.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>

#include <algorithm>
#include <string>

#include <time.h>

namespace {

const bool goals = BenchRatios::addLimit("BM_WindowHoldModbusSlave", 200)
                   && BenchRatios::addLimit("BM_WindowHoldKorra", 200)
                   && BenchRatios::addLimit("BM_WindowHoldTextRecord", 200);

long long threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The longest step of taking `answer` into `record` and `page`, in seconds:
// as in the studio, the record reads the answer in the link's handler and the
// page loads it in a turn of the event loop of its own, then fills in slices.
template <class Page>
double longestHold(Page* page, bool (Page::*pending)() const, DB_Data_Base& record, const std::string& answer)
{
    long long start = threadNanoseconds();
    record.setText(answer);
    long long longest = threadNanoseconds() - start;
    start = threadNanoseconds();
    page->updateData(false);
    longest = std::max(longest, threadNanoseconds() - start);
    while ((page->*pending)()) {
        start = threadNanoseconds();
        QCoreApplication::processEvents();
        longest = std::max(longest, threadNanoseconds() - start);
    }
    return static_cast<double>(longest) / 1e9;
}

// The project's record is reached once the bench has opened the project.
template <class Page>
void measureAnswer(benchmark::State& state, bool (Page::*pending)() const,
                   DB_Data_Base& (*record)(DB_Project_File&), const std::string& answer)
{
    SetupPageBench bench(QSize(900, 600));
    Page* page = bench.show(new Page(nullptr));
    DB_Data_Base& taken = record(*currentProject());
    for (auto _ : state)
        state.SetIterationTime(longestHold(page, pending, taken, answer));
}

void BM_WindowHoldModbusSlave(benchmark::State& state)
{
    const std::string answer =
        SetupAnswers::modbusSlave(static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters), SetupAnswers::SlaveFields::Address);
    state.counters["bytes"] = static_cast<double>(answer.size());
    measureAnswer<Service_Setup_Modbus_Slave>(
        state, &Service_Setup_Modbus_Slave::rowsPending,
        [](DB_Project_File& project) -> DB_Data_Base& { return project.modbusSlave(); }, answer);
}
BENCHMARK(BM_WindowHoldModbusSlave)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowHoldKorra(benchmark::State& state)
{
    const std::string answer = SetupAnswers::sparseKorra();
    state.counters["bytes"] = static_cast<double>(answer.size());
    measureAnswer<Service_Setup_Korra>(
        state, &Service_Setup_Korra::itemsPending,
        [](DB_Project_File& project) -> DB_Data_Base& { return project.korra(); }, answer);
}
BENCHMARK(BM_WindowHoldKorra)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowHoldTextRecord(benchmark::State& state)
{
    SetupPageBench bench(QSize(900, 600));
    Diagnostic_Main_Ui* panel = bench.show(new Diagnostic_Main_Ui(nullptr));
    QByteArray record = QByteArray("1:5\t12:00:00\t") + QByteArray(3 * 1024 * 1024, 'x') + '\0';
    Network_Message header;
    header.init(Network_Command::Text_Record, record.size());
    for (auto _ : state) {
        panel->clearAll();
        const long long start = threadNanoseconds();
        panel->onNetworkMessage(&header, reinterpret_cast<unsigned char*>(record.data()));
        state.SetIterationTime(static_cast<double>(threadNanoseconds() - start) / 1e9);
    }
}
BENCHMARK(BM_WindowHoldTextRecord)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
