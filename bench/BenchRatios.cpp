#include "BenchRatios.h"

namespace BenchRatios {

namespace {

std::vector<Goal>& list()
{
    static std::vector<Goal> goals;
    return goals;
}

} // namespace

bool add(const std::string& measured, const std::string& baseline, double limit)
{
    list().push_back({measured, baseline, limit});
    return true;
}

const std::vector<Goal>& goals()
{
    return list();
}

} // namespace BenchRatios
