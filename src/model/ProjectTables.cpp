/*
 * Maps each table of the project file to its fixed properties: the name used in SQL, a readable
 * role, its columns and whether it holds credentials. No state is kept. Code that needs to visit
 * the tables counts from 0 and converts each number with projectTableAt, as projectTableRoleOf
 * does to get from a name back to a role.
 */
#include "ProjectTables.h"

#include "LiteralCode.h"
#include "StudioAssert.h"

const char* projectTableName(ProjectTable table)
{
    // There is no default case, so a compiler can warn when a new enumerator has no name.
    switch (table) {
    case ProjectTable::Project: return STUDIO_SCRAMBLED("project");
    case ProjectTable::MainGroups: return STUDIO_SCRAMBLED("main_groups");
    case ProjectTable::MiddleGroups: return STUDIO_SCRAMBLED("middle_groups");
    case ProjectTable::Variables: return STUDIO_SCRAMBLED("variables");
    case ProjectTable::Korra: return STUDIO_SCRAMBLED("korra");
    case ProjectTable::Knx: return STUDIO_SCRAMBLED("knx");
    case ProjectTable::SmtpMail: return STUDIO_SCRAMBLED("smtp_mail");
    case ProjectTable::ModbusMaster: return STUDIO_SCRAMBLED("modbus_master");
    case ProjectTable::ModbusSlave: return STUDIO_SCRAMBLED("modbus_slave");
    case ProjectTable::Connections: return STUDIO_SCRAMBLED("connections");
    // The stored name differs from the enumerator here. Only the literal reaches the file, so it
    // must not be changed to match.
    case ProjectTable::WidgetPages: return STUDIO_SCRAMBLED("visu_pages");
    case ProjectTable::Widgets: return STUDIO_SCRAMBLED("visu_widgets");
    case ProjectTable::FbPages: return STUDIO_SCRAMBLED("fb_pages");
    case ProjectTable::FbControls: return STUDIO_SCRAMBLED("fb_controls");
    case ProjectTable::Files: return STUDIO_SCRAMBLED("files");
    }
    // Reached only by a value outside the enumeration, such as one cast from a wrong number.
    STUDIO_ASSERT(false, return "");
    return "";
}

const char* projectTableRole(ProjectTable table)
{
    switch (table) {
    case ProjectTable::Project: return "project header";
    case ProjectTable::MainGroups: return "main groups";
    case ProjectTable::MiddleGroups: return "middle groups";
    case ProjectTable::Variables: return "variables";
    case ProjectTable::Korra: return "module system";
    case ProjectTable::Knx: return "KNX";
    case ProjectTable::SmtpMail: return "mail server";
    case ProjectTable::ModbusMaster: return "Modbus master";
    case ProjectTable::ModbusSlave: return "Modbus slave";
    case ProjectTable::Connections: return "connections";
    case ProjectTable::WidgetPages: return "visualization pages";
    case ProjectTable::Widgets: return "widgets";
    case ProjectTable::FbPages: return "program pages";
    case ProjectTable::FbControls: return "blocks";
    case ProjectTable::Files: return "files";
    }
    STUDIO_ASSERT(false, return "");
    return "";
}

bool projectTableHoldsCredentials(ProjectTable table)
{
    // A new table that stores secrets has to be added here, since any table not listed reports
    // false.
    return table == ProjectTable::Connections || table == ProjectTable::SmtpMail;
}

const char* projectTableColumns(ProjectTable table)
{
    // Files are keyed by name, so a plain INSERT of a second row with the same FILENAME fails.
    return table == ProjectTable::Files ? "FILENAME TEXT PRIMARY KEY,DATA BLOB" : "DATA TEXT";
}

ProjectTable projectTableAt(int number)
{
    STUDIO_ASSERT(number >= 0 && number < ProjectTableCount, return ProjectTable::Project);
    // The cast relies on the enumerators running from 0 without gaps: Files is 14, one below
    // ProjectTableCount.
    return static_cast<ProjectTable>(number);
}
