/*
 * Reads a table row by row into a list of rowids and fingerprints, then keeps that list level with
 * later saves by swapping one range of rows for another.
 */
#include "StoredRows.h"

#include "DB_SQLite.h"
#include "ProjectTableRows.h"

#include <sqlite3.h>

#include <algorithm>

bool StoredRows::read(DB_SQLite& db, const char* table)
{
    m_rows.clear();
    DB_SQLite_Statement select = db.prepare(selectDataSql(quotedTableName(table)));
    if (!select.isValid())
        return false;
    for (;;) {
        const int rc = select.step();
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW) {
            // Rows added before the error stay in the list, so it is only partial here.
            db.keepSQLiteError();
            return false;
        }
        addFrom(select);
    }
}

void StoredRows::addFrom(const DB_SQLite_Statement& select)
{
    if (select.columnType(0) == SQLITE_TEXT)
        add(select.columnInt64(1), select.columnTextView(0));
    else
        addIncomparable(select.columnInt64(1));
}

void StoredRows::apply(const Change& change)
{
    const auto from = static_cast<std::ptrdiff_t>(change.from);
    const std::size_t replaced = std::min(change.to - change.from, change.rows.size());
    const auto kept = static_cast<std::ptrdiff_t>(replaced);
    // With from 2, to 5 and four rows, three overwrite rows 2 to 4 and the fourth is inserted at
    // 5; with one row, rows 3 and 4 are erased.
    std::copy_n(change.rows.begin(), replaced, m_rows.begin() + from);
    if (change.rows.size() > replaced)
        m_rows.insert(m_rows.begin() + from + kept, change.rows.begin() + kept, change.rows.end());
    else
        m_rows.erase(m_rows.begin() + from + kept, m_rows.begin() + static_cast<std::ptrdiff_t>(change.to));
}
