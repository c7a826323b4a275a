#pragma once

// Hands the runs of parsed variables from the threads that read the variable
// table in parts to the one thread that adds them to the tree, part after
// part. A run holds variables of one middle group in stored order. The first
// part's reader never runs more than a few runs ahead; the other parts are
// read meanwhile, and their runs wait until the parts before them are added.

#include "DB_Address_Sub_Group.h"
#include "HandOverQueue.h"

#include <cstddef>
#include <memory>
#include <vector>

class DB_Address_Database;

using VariableRun = std::vector<DB_Address_Sub_Group>;

class VariableRunQueues
{
public:
    explicit VariableRunQueues(std::size_t parts);
    // Releases every waiting side.
    ~VariableRunQueues();
    VariableRunQueues(const VariableRunQueues&) = delete;
    VariableRunQueues& operator=(const VariableRunQueues&) = delete;

    HandOverQueue<VariableRun>& part(std::size_t index) { return *m_queues[index]; }
    void closeAll();
    // Adds the runs of every part from `first` on in order, each as soon as
    // it comes, until the part's reader closes its queue.
    void addAll(DB_Address_Database& tree, std::size_t first = 0);

    // Adds one run to the tree as adding its variables one after the other
    // does, and empties it.
    static void addRun(DB_Address_Database& tree, VariableRun& run);

private:
    std::vector<std::unique_ptr<HandOverQueue<VariableRun>>> m_queues; //!< one per part, in stored order
};
