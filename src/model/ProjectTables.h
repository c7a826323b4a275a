#pragma once

// The fifteen tables of a project file, in the order they are created. The
// names exist only in scrambled form and go into SQL exactly so (between
// backticks), never unscrambled. They are frozen: a renamed table makes every
// existing project file look empty.

enum class ProjectTable {
    Project,        // one row: the project header
    MainGroups,     // one row per main group
    MiddleGroups,   // one row per middle group
    Variables,      // one row per variable
    Korra,          // one row: module-system setup
    Knx,            // one row: KNX setup
    SmtpMail,       // one row: mail server setup
    ModbusMaster,   // one row: Modbus master setup
    ModbusSlave,    // one row: Modbus slave setup
    Connections,    // one row: connection list
    WidgetPages,    // one row per visualization page
    Widgets,        // one row per widget
    FbPages,        // one row per program page
    FbControls,     // one row per block
    Files,          // one row per stored file (FILENAME, DATA)
};

inline constexpr int ProjectTableCount = 15;

// The scrambled table name, used in SQL as it is.
const char* projectTableName(ProjectTable table);
// What the table holds, for trace lines ("variables", "blocks", ...).
const char* projectTableRole(ProjectTable table);
// True for the tables whose rows hold passwords or their digests (the
// connection list, the mail server).
bool projectTableHoldsCredentials(ProjectTable table);
// The column list of its CREATE statement.
const char* projectTableColumns(ProjectTable table);
// Table `number` in creation order, 0 to ProjectTableCount - 1.
ProjectTable projectTableAt(int number);
