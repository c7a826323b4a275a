#include "StoredRows.h"

#include "DB_SQLite.h"
#include "ProjectTableRows.h"

#include <sqlite3.h>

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
