#pragma once

// The speed goals of the benchmarks: a benchmark, the bare baseline it is
// measured against in the same run and the highest ratio of their median
// times. BenchMain prints every ratio after the run; a benchmark "X" with a
// benchmark "XBaseline" beside it is paired without an entry here.
//
// A benchmark file names its goals in a static initialiser:
//   const bool goals = BenchRatios::add("BM_A", "BM_ABaseline", 2.0);

#include <string>
#include <vector>

namespace BenchRatios {

struct Goal {
    std::string measured; //!< benchmark name, arguments included
    std::string baseline; //!< benchmark name, arguments included
    double limit;         //!< highest ratio; 0 for none
    double items = 1;     //!< items of the measured side per item of the baseline; the ratio is per item
};

// Always true.
bool add(const std::string& measured, const std::string& baseline, double limit);
// The same per item: one run of `measured` does `items` times the work of
// one of `baseline` (BM_X/8000 against BM_X/500: 16), and its time is
// divided by that before the ratio is taken. Always true.
bool addPerItem(const std::string& measured, const std::string& baseline, double items, double limit);
const std::vector<Goal>& goals();

} // namespace BenchRatios
