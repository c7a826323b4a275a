#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Both sides of a ratio are measured warm and more than once: every
// benchmark first runs for a while unmeasured, then five times, and the
// ratios compare the medians. A flag given on the command line wins.
const char* const DefaultFlags[] = {
    "--benchmark_min_warmup_time=0.3",
    "--benchmark_repetitions=5",
    "--benchmark_display_aggregates_only=true",
};

bool given(int argc, char** argv, const char* flag)
{
    const char* equals = std::strchr(flag, '=');
    const std::size_t nameLength = equals ? static_cast<std::size_t>(equals - flag) : std::strlen(flag);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, nameLength) == 0)
            return true;
    }
    return false;
}

// The console report, plus each benchmark's median real time (or its only
// run's time without repetitions), for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const double factor = unitFactor(run.time_unit);
            Times times{run.GetAdjustedRealTime() * factor, run.GetAdjustedCPUTime() * factor};
            // A benchmark that times a process of its own reports that
            // process's CPU time; its own is only waiting.
            const auto childCpu = run.counters.find("child_cpu_ms");
            if (childCpu != run.counters.end())
                times.cpu = childCpu->second.value * 1e6;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[name] = times;
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                m_medians[name] = times;
        }
    }

    void printRatios() const
    {
        std::vector<BenchRatios::Goal> goals = BenchRatios::goals();
        for (const auto& entry : m_medians) {
            // "BM_X/500" pairs with "BM_XBaseline/500".
            const std::size_t slash = std::min(entry.first.find('/'), entry.first.size());
            std::string baseline = entry.first;
            baseline.insert(slash, "Baseline");
            bool named = false;
            for (const BenchRatios::Goal& goal : goals)
                named = named || goal.measured == entry.first;
            if (!named && m_medians.count(baseline))
                goals.push_back({entry.first, baseline, 0.0});
        }
        if (goals.empty())
            return;
        // CPU time beside real time: on a shared machine the real time of
        // one core also counts what else ran on it.
        std::printf("\nRatios of median times (measured / baseline), real and CPU:\n");
        for (const BenchRatios::Goal& goal : goals) {
            const auto measured = m_medians.find(goal.measured);
            const auto baseline = m_medians.find(goal.baseline);
            if (measured == m_medians.end() || baseline == m_medians.end() || baseline->second.real <= 0
                || baseline->second.cpu <= 0)
                continue;
            const double real = measured->second.real / baseline->second.real / goal.items;
            const double cpu = measured->second.cpu / baseline->second.cpu / goal.items;
            const std::string name =
                goal.items != 1 ? goal.measured + " per item vs " + goal.baseline : goal.measured;
            if (goal.limit > 0)
                std::printf("  %-52s real %6.2fx  cpu %6.2fx  goal <= %.2fx  %s\n", name.c_str(), real, cpu,
                            goal.limit, std::min(real, cpu) <= goal.limit ? "met" : "MISSED");
            else
                std::printf("  %-52s real %6.2fx  cpu %6.2fx\n", name.c_str(), real, cpu);
        }
    }

private:
    static double unitFactor(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1.0;
        }
    }

    struct Times {
        double real; //!< ns
        double cpu;  //!< ns
    };
    std::map<std::string, Times> m_medians; //!< benchmark name -> median times
};

} // namespace

int main(int argc, char** argv)
{
    // The variable window's benchmarks need widgets; nothing appears on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<char*> arguments(argv, argv + argc);
    for (const char* flag : DefaultFlags) {
        if (!given(argc, argv, flag))
            arguments.push_back(const_cast<char*>(flag));
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    ::benchmark::Initialize(&count, arguments.data());
    if (::benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter;
    ::benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    ::benchmark::Shutdown();
    return 0;
}
