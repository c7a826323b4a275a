#include "BenchRatios.h"
#include "HugePageHeap.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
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

// The console report, plus each benchmark's median times (or its only
// run's times without repetitions), for the goals at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = BenchRatios::shortName(run.run_name.str());
            if (run.error_occurred) {
                m_failed.insert(name);
                continue;
            }
            const double factor = unitFactor(run.time_unit);
            Times times{run.GetAdjustedRealTime() * factor, run.GetAdjustedCPUTime() * factor, -1, -1, -1};
            // A benchmark that times a process of its own reports that
            // process's CPU time; its own is only waiting.
            const auto childCpu = run.counters.find("child_cpu_ms");
            if (childCpu != run.counters.end())
                times.cpu = childCpu->second.value * 1e6;
            const auto wallGap = run.counters.find("gap_wall_ms");
            if (wallGap != run.counters.end())
                times.wallGapMs = wallGap->second.value;
            const auto firstCpu = run.counters.find("first_cpu_ms");
            const auto firstWall = run.counters.find("first_wall_ms");
            if (firstCpu != run.counters.end() && firstWall != run.counters.end()) {
                times.firstCpuMs = firstCpu->second.value;
                times.firstWallMs = firstWall->second.value;
            }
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
                named = named || BenchRatios::shortName(goal.measured) == entry.first;
            if (!named && m_medians.count(baseline))
                goals.push_back({entry.first, baseline, 0.0});
        }
        if (!goals.empty()) {
            // A goal is judged on CPU time: on a shared machine the real time
            // of one core also counts what else ran on it.
            std::printf("\nRatios of median times (measured / baseline), real and CPU; goals judged on CPU time:\n");
            for (const BenchRatios::Goal& goal : goals)
                printRatio(goal);
        }
        bool anyLimit = false;
        for (const BenchRatios::Limit& limit : BenchRatios::limits())
            anyLimit = anyLimit || find(limit.measured) || failed(limit.measured);
        if (anyLimit) {
            std::printf("\nLongest hold of the window's thread (its own CPU time unless the benchmark's label names "
                        "the wall clock; the wall clock beside it; a goal by both clocks where both are given):\n");
            for (const BenchRatios::Limit& limit : BenchRatios::limits())
                printLimit(limit);
        }
    }

private:
    struct Times {
        double real;      //!< ns
        double cpu;       //!< ns
        double wallGapMs; //!< longest gap between timer ticks by the wall clock; -1 for none
        double firstCpuMs;  //!< the first round's longest gap in thread CPU time; -1 for none
        double firstWallMs; //!< the first round's longest gap by the wall clock; -1 for none
    };

    bool failed(const std::string& name) const { return m_failed.count(BenchRatios::shortName(name)) != 0; }

    const Times* find(const std::string& name) const
    {
        const auto found = m_medians.find(BenchRatios::shortName(name));
        return found == m_medians.end() ? nullptr : &found->second;
    }

    void printRatio(const BenchRatios::Goal& goal) const
    {
        const Times* measured = find(goal.measured);
        const Times* baseline = find(goal.baseline);
        if (!measured || !baseline || baseline->real <= 0 || baseline->cpu <= 0) {
            // A filtered run leaves out both sides.
            if (failed(goal.measured) || failed(goal.baseline))
                std::printf("  %-52s FAILED its check  goal <= %.2fx\n", goal.measured.c_str(), goal.limit);
            return;
        }
        const double real = measured->real / baseline->real / goal.items;
        const double cpu = measured->cpu / baseline->cpu / goal.items;
        const std::string name = goal.items != 1 ? goal.measured + " per item" : goal.measured;
        const std::string against = "vs " + goal.baseline;
        if (goal.limit > 0)
            std::printf("  %-52s real %6.2fx  cpu %6.2fx  goal <= %.2fx  %s  (%s)\n", name.c_str(), real, cpu,
                        goal.limit, cpu <= goal.limit ? "met" : "MISSED", against.c_str());
        else
            std::printf("  %-52s real %6.2fx  cpu %6.2fx  no goal: a figure  (%s)\n", name.c_str(), real, cpu,
                        against.c_str());
    }

    void printLimit(const BenchRatios::Limit& limit) const
    {
        const Times* measured = find(limit.measured);
        if (!measured) {
            if (failed(limit.measured))
                std::printf("  %-52s FAILED its check  goal <= %.0f ms\n", limit.measured.c_str(), limit.milliseconds);
            return;
        }
        const double ms = measured->real / 1e6;
        std::string wall;
        bool met = ms <= limit.milliseconds;
        if (measured->wallGapMs >= 0) {
            wall = "  wall " + std::to_string(static_cast<long long>(measured->wallGapMs + 0.5)) + " ms";
            met = met && measured->wallGapMs <= limit.milliseconds;
        }
        std::string first;
        if (measured->firstCpuMs >= 0)
            first = "  (first round: cpu " + std::to_string(static_cast<long long>(measured->firstCpuMs + 0.5))
                    + ", wall " + std::to_string(static_cast<long long>(measured->firstWallMs + 0.5)) + ")";
        std::printf("  %-40s %8.1f ms%s%s  goal <= %.0f ms  %s\n", limit.measured.c_str(), ms, wall.c_str(),
                    first.c_str(), limit.milliseconds, met ? "met" : "MISSED");
    }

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

    std::map<std::string, Times> m_medians; //!< benchmark name -> median times
    std::set<std::string> m_failed;         //!< benchmarks that failed their own check
};

} // namespace

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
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
