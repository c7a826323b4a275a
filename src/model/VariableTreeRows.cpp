#include "VariableTreeRows.h"

#include "DB_Address_Database.h"
#include "DB_SQLite.h"
#include "ProjectTableRows.h"
#include "VariableRunQueues.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Parts of the variables read side by side at most: beyond that the adding
// thread is the slower side.
constexpr int MaxVariableParts = 4;

// Cores this process may run on (a CPU set or affinity mask may leave it
// fewer than the machine has).
int usableCores()
{
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return CPU_COUNT(&cores);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

// A stored tree holds the variables of one middle group one after the other:
// the rows are parsed into runs of one middle group each, and every finished
// run goes to `emit`. A long run is handed on in parts, so the parsed records
// never pile up. `fresh(size)` gives the list for the next run.
template <typename Emit, typename Fresh>
bool readVariableRuns(DB_SQLite& db, const RowRange* range, bool unscramble, Emit emit, Fresh fresh)
{
    constexpr std::size_t MaxRun = 1024;
    VariableRun run = fresh(0);
    const bool read = readTableRows(
        db, ProjectTable::Variables,
        [&](std::string_view text) {
            DB_Address_Sub_Group& variable = run.emplace_back();
            readRowInto(variable, text, unscramble);
            const DB_Address& first = run.front().address();
            if (variable.address().main != first.main || variable.address().middle != first.middle
                || run.size() > MaxRun) {
                DB_Address_Sub_Group next = std::move(variable);
                run.pop_back();
                const std::size_t size = run.size();
                emit(std::move(run));
                run = fresh(size);
                run.push_back(std::move(next));
            }
        },
        range);
    if (read && !run.empty())
        emit(std::move(run));
    return read;
}

// A list for the next run: one given back, or a new one. It has room for a
// run as long as the last one and for the row after it, which is parsed into
// the list before it shows that it starts the next run.
VariableRun freshRun(VariableRun spare, std::size_t lastSize)
{
    if (spare.capacity() < lastSize + 1)
        spare.reserve(lastSize + 1);
    return spare;
}

// Reads one part of the variables into its queue and closes it, also when
// the reading fails or throws; the error text is kept on the connection.
bool readVariablePart(DB_SQLite& db, const RowRange* range, bool unscramble, HandOverQueue<VariableRun>& queue)
{
    struct Closer {
        HandOverQueue<VariableRun>& queue;
        ~Closer() { queue.close(); }
    } closer{queue};
    return readVariableRuns(
        db, range, unscramble, [&queue](VariableRun&& run) { queue.push(std::move(run)); },
        [&queue](std::size_t lastSize) { return freshRun(queue.spare(), lastSize); });
}

} // namespace

// More parts than cores only add threads that wait for each other.
int variableReadParts()
{
    return std::clamp(usableCores(), 1, MaxVariableParts);
}

// The first part is read on the calling thread, the others each on a
// connection and a thread of their own (when the file can be opened once
// more).
bool readVariableRows(DB_SQLite& db, DB_Address_Database& tree, bool unscramble, int partCount)
{
    // Other connections see neither a database in memory nor what an open
    // transaction wrote: then everything is read here.
    const std::string file = db.inTransaction() ? std::string() : db.fileName();
    std::vector<RowRange> parts = file.empty() ? std::vector<RowRange>(1)
                                               : rowParts(db, ProjectTable::Variables, partCount);
    // Declared before the threads, so the connections outlive them.
    std::vector<std::unique_ptr<DB_SQLite>> readers;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto reader = std::make_unique<DB_SQLite>();
        if (!reader->openReadOnly(file.c_str())) {
            // What is left is read here, after the parts started so far.
            parts[i].last = parts.back().last;
            parts.resize(i + 1);
            break;
        }
        readers.push_back(std::move(reader));
    }
    if (readers.empty())
        parts.resize(1);
    const bool leftHere = parts.size() > readers.size() + 1;

    VariableRunQueues queues(parts.size());
    std::future<void> adding;
    try {
        adding = std::async(std::launch::async, [&queues, &tree] {
            try {
                queues.addAll(tree);
            } catch (...) {
                queues.closeAll();
                throw;
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first part's runs are added here as they
        // come, the other parts' after it.
    }
    std::vector<std::future<bool>> further;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        further.push_back(std::async([reader = readers[i].get(), range = parts[i + 1], unscramble, &queues, i] {
            return readVariablePart(*reader, &range, unscramble, queues.part(i + 1));
        }));
    }
    // Ends the hand-over on every way out, so the adding thread stops.
    struct Closer {
        VariableRunQueues& queues;
        ~Closer() { queues.closeAll(); }
    } closer{queues};

    // The first part: all rows when there is one part only.
    const RowRange* firstRange = parts.size() == 1 ? nullptr : &parts[0];
    bool read = false;
    if (adding.valid()) {
        read = readVariablePart(db, firstRange, unscramble, queues.part(0));
    } else {
        read = readVariableRuns(
            db, firstRange, unscramble,
            [&tree](VariableRun&& run) {
                VariableRunQueues::addRun(tree, run);
            },
            [](std::size_t lastSize) { return freshRun(VariableRun(), lastSize); });
        queues.part(0).close();
    }
    // Every part is waited for, so a part that could not get a thread of its
    // own is read now; the first failure in stored order counts.
    for (std::size_t i = 0; i < further.size(); ++i) {
        if (!further[i].get() && read) {
            db.setError(readers[i]->lastError());
            read = false;
        }
    }
    if (leftHere) {
        if (read)
            read = readVariablePart(db, &parts.back(), unscramble, queues.part(parts.size() - 1));
        else
            queues.part(parts.size() - 1).close();
    }
    if (adding.valid())
        adding.get();
    else if (read)
        queues.addAll(tree, 1);
    DB_Data_Base::setSearchPosition(0);
    return read;
}

