/*
 * Collects the goals and limits that benchmark files register before main runs, and reduces run
 * names to the form those entries are compared in. Entries stay in the order they were added,
 * without a check for duplicates.
 */
#include "BenchRatios.h"

namespace BenchRatios {

namespace {

std::vector<Goal>& goalList()
{
    // Built on the first call, because static initialisers in other files add goals in an
    // unspecified order.
    static std::vector<Goal> goals;
    return goals;
}

std::vector<Limit>& limitList()
{
    static std::vector<Limit> limits;
    return limits;
}

bool isOptionPart(const std::string& part)
{
    static const char* const options[] = {"manual_time", "real_time", "min_time:", "min_warmup_time:", "iterations:",
                                          "repeats:", "threads:"};
    for (const char* option : options) {
        // Compares only the beginning, so "min_time:" matches "min_time:3.000" whatever its value.
        if (part.compare(0, std::string(option).size(), option) == 0)
            return true;
    }
    return false;
}

} // namespace

bool add(const std::string& measured, const std::string& baseline, double limit)
{
    return addPerItem(measured, baseline, 1, limit);
}

bool addPerItem(const std::string& measured, const std::string& baseline, double items, double limit)
{
    // Goal lists the limit before the items, the reverse of the parameters here.
    goalList().push_back({measured, baseline, limit, items});
    return true;
}

const std::vector<Goal>& goals()
{
    return goalList();
}

bool addLimit(const std::string& measured, double milliseconds)
{
    limitList().push_back({measured, milliseconds});
    return true;
}

const std::vector<Limit>& limits()
{
    return limitList();
}

std::string shortName(const std::string& runName)
{
    std::string name;
    std::size_t at = 0;
    while (at <= runName.size()) {
        std::size_t end = runName.find('/', at);
        if (end == std::string::npos)
            end = runName.size();
        const std::string part = runName.substr(at, end - at);
        // The first part is the benchmark's own name and is kept unchecked:
        // "BM_A/500/min_time:3.000/manual_time" becomes "BM_A/500".
        if (at == 0 || !isOptionPart(part))
            name += (at == 0 ? "" : "/") + part;
        at = end + 1;
    }
    return name;
}

} // namespace BenchRatios
