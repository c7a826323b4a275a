/*
 * Finds and runs the handler for a received command. The rows of the handler areas are gathered
 * into one index on first use, keyed by command number. dispatch() looks up the row, compares its
 * stage with the session's state and only then calls the handler. Duplicate rows do not stop the
 * program; they are collected for commandsGivenTwice().
 */
#include "Simulator_Handler_Table.h"

#include "Simulator_Request.h"
#include "Simulator_Session.h"

#include <algorithm>
#include <unordered_map>

namespace {

using Table = Simulator_Handler_Table;

// Every handler file's rows, in one list.
Table::Rows allRows()
{
    Table::Rows rows;
    // The order matters only for duplicates: the row of the earlier area wins.
    for (Table::Rows (*area)() : {simulatorRelayHandlers, simulatorSessionHandlers, simulatorValueHandlers,
                                  simulatorTransferHandlers, simulatorFileHandlers, simulatorServiceHandlers,
                                  simulatorBlocksHandlers, simulatorDiagnosticsHandlers, simulatorBusScanHandlers,
                                  simulatorBlockDataHandlers}) {
        const Table::Rows areaRows = area();
        rows.insert(rows.end(), areaRows.begin(), areaRows.end());
    }
    return rows;
}

struct Index {
    Index()
    {
        for (const Table::Row& row : allRows()) {
            // emplace() keeps an existing entry, so a command with three rows is listed twice in
            // givenTwice.
            if (!byCommand.emplace(row.command, row).second)
                givenTwice.push_back(row.command);
        }
    }
    std::unordered_map<int, Table::Row> byCommand; //!< the first row of each command
    std::vector<int> givenTwice;                   //!< commands of every further row
};

// Built once, on the first call, and constant afterwards, so row pointers from find() stay valid.
const Index& index()
{
    static const Index table;
    return table;
}

bool stageAllows(Table::Stage stage, const Simulator_Session& session)
{
    switch (stage) {
    case Table::Stage::Relay:
        // Once a relay login has set controllerSide, further relay commands are turned away.
        return !session.controllerSide;
    case Table::Stage::Controller:
        return session.controllerSide;
    case Table::Stage::Logged_In:
        return session.controllerSide && session.loggedIn;
    }
    return false;
}

} // namespace

const Simulator_Handler_Table::Row* Simulator_Handler_Table::find(int command)
{
    const auto found = index().byCommand.find(command);
    return found == index().byCommand.end() ? nullptr : &found->second;
}

// An unknown command and one sent too early both give false, and nothing is sent here. True means
// the handler ran, even if it answered with a refusal.
bool Simulator_Handler_Table::dispatch(Simulator_Request& request)
{
    const Row* row = find(request.command());
    if (!row || !stageAllows(row->stage, request.session))
        return false;
    row->handler(request);
    return true;
}

std::vector<int> Simulator_Handler_Table::commandsGivenTwice()
{
    std::vector<int> commands = index().givenTwice;
    std::sort(commands.begin(), commands.end());
    return commands;
}
