#include "VariableRunQueues.h"

#include "DB_Address_Database.h"

#include <limits>
#include <utility>

namespace {

// Runs of the first part that may wait for the adding thread.
constexpr std::size_t FirstPartDepth = 8;

} // namespace

VariableRunQueues::VariableRunQueues(std::size_t parts)
{
    for (std::size_t i = 0; i < parts; ++i)
        m_queues.push_back(std::make_unique<HandOverQueue<VariableRun>>(
            i == 0 ? FirstPartDepth : std::numeric_limits<std::size_t>::max()));
}

VariableRunQueues::~VariableRunQueues()
{
    closeAll();
}

void VariableRunQueues::closeAll()
{
    for (auto& queue : m_queues)
        queue->close();
}

void VariableRunQueues::addAll(DB_Address_Database& tree, std::size_t first)
{
    for (std::size_t i = first; i < m_queues.size(); ++i) {
        VariableRun run;
        while (m_queues[i]->pop(run)) {
            addRun(tree, run);
            m_queues[i]->giveBack(std::move(run));
        }
    }
}

// The list grows once for the whole run, instead of step by step with a move
// of every variable each time.
void VariableRunQueues::addRun(DB_Address_Database& tree, VariableRun& run)
{
    for (std::size_t i = 0; i < run.size(); ++i) {
        const DB_Address address = run[i].address();
        tree.addSubGroup(std::move(run[i]));
        if (i == 0)
            tree.reserveSubGroups(address.main, address.middle, static_cast<int>(run.size() - 1));
    }
    run.clear();
}

