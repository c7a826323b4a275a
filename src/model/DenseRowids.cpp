#include "DenseRowids.h"

#include "DB_SQLite.h"
#include "ProjectTables.h"
#include "RowidPlan.h"

#include <sqlite3.h>

long long DenseRowids::factor()
{
    return RowidPlan::Stride;
}

long long DenseRowids::spread(DB_SQLite& db, const std::string& quotedTable)
{
    DB_SQLite_Statement statement = db.prepare("UPDATE " + quotedTable + " SET rowid=rowid*?");
    if (!statement.isValid())
        return -1;
    if (!statement.bindInt64(1, factor()) || statement.step() != SQLITE_DONE) {
        db.keepSQLiteError();
        return -1;
    }
    return db.rowsChangedByLast();
}

bool DenseRowids::spreadable(long long lowest, long long highest)
{
    // Multiplied, the rowids must not meet one another on their way.
    return lowest > -factor() && highest < factor();
}

bool DenseRowids::dense(long long count, long long lowest, long long highest)
{
    // Fewer than two apart on average: most places between two rows are taken.
    return count >= 2 && spreadable(lowest, highest) && highest - lowest < 2 * (count - 1);
}

bool DenseRowids::spreadFile(const char* path)
{
    DB_SQLite file;
    // A file that is not there is not made: nothing to spread.
    if (!file.open(path, DB_SQLite::Opening::ExistingDatabase))
        return true;
    bool begun = false;
    bool ok = true;
    for (int i = 0; ok && i < ProjectTableCount; ++i) {
        const ProjectTable table = projectTableAt(i);
        if (table == ProjectTable::Files)
            continue;
        const std::string quoted = quotedTableName(projectTableName(table));
        DB_SQLite_Statement bounds = file.prepare("SELECT count(*), min(rowid), max(rowid) FROM " + quoted);
        // No such table (no project file, or one of another kind): nothing to spread.
        if (!bounds.isValid() || bounds.step() != SQLITE_ROW)
            continue;
        const long long count = bounds.columnInt64(0);
        const bool spreading = dense(count, bounds.columnInt64(1), bounds.columnInt64(2));
        bounds.finalize();
        if (!spreading)
            continue;
        if (!begun && !(begun = file.beginTransaction())) {
            ok = false;
            break;
        }
        file.setSecureDelete(projectTableHoldsCredentials(table) ? DB_SQLite::SecureDelete::Full
                                                                 : DB_SQLite::SecureDelete::Fast);
        ok = spread(file, quoted) == count;
    }
    if (begun) {
        if (ok)
            ok = file.commitTransaction();
        else
            file.rollbackTransaction();
    }
    file.close();
    return ok;
}
