#pragma once

// The simulator's conversations: which handler answers which command, and
// from which stage of a session on. Each area of the controller keeps its
// handlers and their rows in a file of its own.
//
// Adding a conversation:
//   1. Write the handler, void (Simulator_Request&), in the handler file of
//      its area (Simulator_<Area>_Handlers.cpp) and add its row
//      {command, stage, handler} to that file's row list.
//   2. A new area is a new file Simulator_<Area>_Handlers.cpp with its
//      handlers and its row function; declare that function at the end of
//      this header, call it in allRows() (Simulator_Handler_Table.cpp) and add
//      the file to CMakeLists.txt.
// A command has exactly one row in the whole table (commandsGivenTwice() is
// checked by the simulator's tests). A command without a row is recorded and
// otherwise ignored, as the controller ignores what it does not know.

#include <vector>

class Simulator_Request;

class Simulator_Handler_Table
{
public:
    // Who may start a conversation.
    enum class Stage {
        Relay,      // a relay connection not yet passed through to the controller
        Controller, // the controller's side, logged in or not (the logins)
        Logged_In,  // the controller's side after an accepted login
    };
    using Handler = void (*)(Simulator_Request& request);
    struct Row {
        int command;     //!< Network_Command number
        Stage stage;     //!< from when a session may send it
        Handler handler; //!< answers it
    };
    using Rows = std::vector<Row>;

    // The row of a command, or null.
    static const Row* find(int command);
    // Runs the handler of the request's command when the session's stage
    // allows it; false when no handler ran.
    static bool dispatch(Simulator_Request& request);
    // Commands that more than one row claims; empty in a sound table.
    static std::vector<int> commandsGivenTwice();
};

// The rows of each handler file.
Simulator_Handler_Table::Rows simulatorRelayHandlers();    // Simulator_Relay_Handlers.cpp
Simulator_Handler_Table::Rows simulatorSessionHandlers();  // Simulator_Session_Handlers.cpp
Simulator_Handler_Table::Rows simulatorValueHandlers();    // Simulator_Value_Handlers.cpp
Simulator_Handler_Table::Rows simulatorTransferHandlers(); // Simulator_Transfer_Handlers.cpp
Simulator_Handler_Table::Rows simulatorFileHandlers();     // Simulator_File_Handlers.cpp
Simulator_Handler_Table::Rows simulatorServiceHandlers();  // Simulator_Service_Handlers.cpp
Simulator_Handler_Table::Rows simulatorBlocksHandlers();   // Simulator_Blocks_Handlers.cpp
Simulator_Handler_Table::Rows simulatorDiagnosticsHandlers(); // Simulator_Diagnostics_Handlers.cpp
Simulator_Handler_Table::Rows simulatorBusScanHandlers();  // Simulator_Bus_Scan_Handlers.cpp
Simulator_Handler_Table::Rows simulatorBlockDataHandlers(); // Simulator_Block_Data_Handlers.cpp
