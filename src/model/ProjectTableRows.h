#pragma once

// Reading the rows of the project file's record tables on any connection:
// the project object's own, or a read-only one that loads a list on a thread
// of its own.

#include "DB_Data_Base.h"
#include "DB_SQLite.h"
#include "ProjectTables.h"

#include <sqlite3.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Rows by their rowid, both ends included.
struct RowRange {
    long long first = std::numeric_limits<long long>::min();
    long long last = std::numeric_limits<long long>::max();
};

// "`name`" of the table, as every statement writes it.
std::string quotedProjectTable(ProjectTable table);
// Every row's DATA of the table ("`name`") in stored order; with a range,
// the rowid bounds are the parameters 1 and 2.
std::string selectDataSql(const std::string& quotedTable, bool inRange = false);

// The common step of every reader: defaults first, then the stored text,
// unscrambled, parsed.
void readRowInto(DB_Data_Base& record, std::string_view rowText, bool unscramble);

// The rows of a table cut into `count` parts of about equal rowid spans, in
// stored order; one part for fewer rows or when the bounds cannot be read
// (the reading then tells why).
std::vector<RowRange> rowParts(DB_SQLite& db, ProjectTable table, int count);

// Calls `add(rowText)` for every row of the table (of the range, if one is
// given) in stored order; the text is SQLite's own and lives until the call
// returns. False, with the error kept on the connection, when SQLite fails.
template <typename Add>
bool readTableRows(DB_SQLite& db, ProjectTable table, Add add, const RowRange* range = nullptr)
{
    DB_SQLite_Statement select = db.prepare(selectDataSql(quotedProjectTable(table), range != nullptr));
    if (!select.isValid())
        return false;
    if (range && (!select.bindInt64(1, range->first) || !select.bindInt64(2, range->last))) {
        db.keepSQLiteError();
        return false;
    }
    for (;;) {
        const int rc = select.step();
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW) {
            db.keepSQLiteError();
            return false;
        }
        add(select.columnTextView(0));
    }
}
