#pragma once

// Rowids that lie (nearly) one after the other, as another program or an
// older version writes them (1, 2, 3, ...), leave a save no free rowid
// between two rows: a record added in the middle of such a table gives every
// row after it a new rowid. Spread apart once (each rowid times
// RowidPlan::Stride, one statement that moves every row once), the table
// has room between all its rows and keeps their order.
//
// The open spreads the tables of the working copy this way on a thread
// beside the window, before the window reads it, so the first save of such
// a file writes what changed and no more; the save spreads a table itself
// when it still finds one so.

#include <string>

class DB_SQLite;

class DenseRowids
{
public:
    // What spread() multiplies every rowid by: RowidPlan::Stride.
    static long long factor();
    // Multiplies every rowid of the table (`quotedTable`, between backticks)
    // by RowidPlan::Stride. The rows it changed, or -1 with the error kept
    // on the connection. Inside the caller's transaction.
    static long long spread(DB_SQLite& db, const std::string& quotedTable);
    // Whether rowids from `lowest` to `highest`, multiplied by
    // RowidPlan::Stride, still fit and keep their order.
    static bool spreadable(long long lowest, long long highest);
    // Whether `count` rows from rowid `lowest` to `highest` lie so close
    // that a save finds hardly any room between them, and can be spread.
    static bool dense(long long count, long long lowest, long long highest);
    // Spreads every record table of the project file at `path` whose rowids
    // are dense, in one transaction. A file that is missing or empty (no
    // database is made), no project file, or damaged, is left as it is. False when a write failed (rolled back):
    // the file is then as it was, and a save spreads what it needs.
    static bool spreadFile(const char* path);
};
