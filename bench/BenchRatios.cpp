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
    return addPerItem(measured, baseline, 1, limit);
}

bool addPerItem(const std::string& measured, const std::string& baseline, double items, double limit)
{
    list().push_back({measured, baseline, limit, items});
    return true;
}

const std::vector<Goal>& goals()
{
    return list();
}

} // namespace BenchRatios
