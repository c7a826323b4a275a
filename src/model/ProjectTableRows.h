#pragma once

// Reading the rows of the project file's record tables.

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Base.h"
#include "DB_SQLite.h"
#include "ProjectTables.h"
#include "StoredRows.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <type_traits>

// "`name`" of the table, as every statement writes it.
std::string quotedProjectTable(ProjectTable table);
// Every row's DATA and rowid of the table ("`name`") in stored order.
std::string selectDataSql(const std::string& quotedTable);

// The common step of every reader: defaults first, then the stored text,
// unscrambled, parsed.
void readRowInto(DB_Data_Base& record, std::string_view rowText, bool unscramble);
// The same for a variable just constructed, which holds what resetting it
// would give it (its parse sets every field but the value bytes, which a
// reset leaves alone): the reset is left out.
void readRowIntoNew(DB_Address_Sub_Group& variable, std::string_view rowText, bool unscramble);

// What the open knows of a record it has just read from the last row that
// `stored` took: with `trusted` (the file is of this program and version),
// that the row holds what a save would write for it, so the first save need
// not serialize it; else only that nothing reached it since.
void noteRowRead(DB_Data_Base& record, const StoredRows* stored, bool trusted);

// The role of a table by its (scrambled) name, "?" for none of the project's.
const char* projectTableRoleOf(const char* table);

// Trace lines of the project file name the program as their component.
constexpr unsigned ProjectFileComponent = 1;

// A row without data (SQL NULL or empty) is no record: it is skipped and the
// trace log names it. `table` is the table's (scrambled) name.
void traceRowWithoutData(const char* table, long long rowid);

enum class RowsWanted {
    All,          // every row with data
    FirstWithData // the first row with data only (the one-row records)
};

// Calls `add(rowText)` (or `add(rowText, rowid)`) for the rows with data of the table (by its name) in
// stored order; the text is SQLite's own and lives until the call returns.
// With `stored`, that takes every row of the table (also those not wanted).
// False, with the error kept on the connection, when SQLite fails.
template <typename Add>
bool readTableRows(DB_SQLite& db, const char* table, Add add, RowsWanted wanted = RowsWanted::All,
                   StoredRows* stored = nullptr)
{
    if (stored)
        stored->clear();
    DB_SQLite_Statement select = db.prepare(selectDataSql(quotedTableName(table)));
    if (!select.isValid())
        return false;
    bool wantMore = true;
    for (;;) {
        const int rc = select.step();
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW) {
            db.keepSQLiteError();
            return false;
        }
        if (stored)
            stored->addFrom(select);
        if (!wantMore)
            continue;
        const std::string_view text = select.columnTextView(0);
        if (text.empty()) {
            traceRowWithoutData(table, select.columnInt64(1));
            db.noteRowWithoutData();
            continue;
        }
        if constexpr (std::is_invocable_v<Add, std::string_view, long long>)
            add(text, select.columnInt64(1));
        else
            add(text);
        if (wanted == RowsWanted::FirstWithData) {
            if (!stored)
                return true;
            wantMore = false;
        }
    }
}

template <typename Add>
bool readTableRows(DB_SQLite& db, ProjectTable table, Add add, RowsWanted wanted = RowsWanted::All,
                   StoredRows* stored = nullptr)
{
    return readTableRows(db, projectTableName(table), add, wanted, stored);
}
