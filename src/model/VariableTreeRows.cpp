#include "VariableTreeRows.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_SQLite.h"
#include "ProjectTableRows.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

using VariableRun = std::vector<DB_Address_Sub_Group>;

// The list of the run's middle group grows once for the whole run, instead of
// step by step with a move of every variable each time. Empties the run.
void addRun(DB_Address_Database& tree, VariableRun& run)
{
    for (std::size_t i = 0; i < run.size(); ++i) {
        const DB_Address address = run[i].address();
        tree.addSubGroup(std::move(run[i]));
        if (i == 0)
            tree.reserveSubGroups(address.main, address.middle, static_cast<int>(run.size() - 1));
    }
    run.clear();
}

} // namespace

// A stored tree holds the variables of one middle group one after the other:
// the rows are parsed into a run of one middle group, which is added as a
// whole when the next group starts. A long run is added in parts, so the
// parsed records never pile up. The run's list keeps its room from run to run.
bool readVariableRows(DB_SQLite& db, DB_Address_Database& tree, bool unscramble, StoredRows* stored, bool trusted)
{
    constexpr std::size_t MaxRun = 1024;
    VariableRun run;
    run.reserve(MaxRun + 1);
    const bool read = readTableRows(db, ProjectTable::Variables, [&](std::string_view text) {
        DB_Address_Sub_Group& variable = run.emplace_back();
        readRowIntoNew(variable, text, unscramble);
        noteRowRead(variable, stored, trusted);
        const DB_Address& first = run.front().address();
        if (variable.address().main != first.main || variable.address().middle != first.middle
            || run.size() > MaxRun) {
            // The row just parsed starts the next run.
            DB_Address_Sub_Group next = std::move(variable);
            run.pop_back();
            addRun(tree, run);
            run.push_back(std::move(next));
        }
    }, RowsWanted::All, stored);
    if (read)
        addRun(tree, run);
    return read;
}
