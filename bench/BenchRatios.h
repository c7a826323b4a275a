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
};

// Always true.
bool add(const std::string& measured, const std::string& baseline, double limit);
const std::vector<Goal>& goals();

} // namespace BenchRatios
