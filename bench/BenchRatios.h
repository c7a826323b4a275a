#pragma once

// The speed goals of the benchmarks, printed by BenchMain after the run:
//
// - Ratios: a benchmark, the bare baseline it is measured against in the same
//   run and the highest ratio of their median times. A goal is judged on CPU
//   time (a benchmark that times a process of its own gives that process's
//   CPU time); the real time is printed beside it. A benchmark "X" with a
//   benchmark "XBaseline" beside it is paired without an entry here, and
//   printed without a goal.
// - Limits: a benchmark whose median time (a manual time: the longest the
//   window's thread was held, in its own CPU time) has a highest value in
//   milliseconds; where the benchmark gives the same hold by the wall clock
//   (its counter "gap_wall_ms"), that one is held to the value too.
//
// A benchmark file names its goals in a static initialiser:
//   const bool goals = BenchRatios::add("BM_A", "BM_ABaseline", 2.0);
// Names are the benchmarks' run names with their arguments ("BM_A/500");
// the suffixes Google Benchmark adds for its options ("/manual_time",
// "/real_time", "/min_time:3.000", "/iterations:1") may be left out.

#include <string>
#include <vector>

namespace BenchRatios {

struct Goal {
    std::string measured; //!< benchmark name, arguments included
    std::string baseline; //!< benchmark name, arguments included
    double limit;         //!< highest ratio; 0 for none
    double items = 1;     //!< items of the measured side per item of the baseline; the ratio is per item
};

struct Limit {
    std::string measured; //!< benchmark name, arguments included
    double milliseconds;  //!< highest median time
};

// Always true.
bool add(const std::string& measured, const std::string& baseline, double limit);
// The same per item: one run of `measured` does `items` times the work of
// one of `baseline` (BM_X/8000 against BM_X/500: 16), and its time is
// divided by that before the ratio is taken. Always true.
bool addPerItem(const std::string& measured, const std::string& baseline, double items, double limit);
const std::vector<Goal>& goals();

// A highest median time of `measured`. Always true.
bool addLimit(const std::string& measured, double milliseconds);
const std::vector<Limit>& limits();

// The name without the suffixes of Google Benchmark's options.
std::string shortName(const std::string& runName);

} // namespace BenchRatios
