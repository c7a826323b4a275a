/*
 * Queues row writes and carries them out in the order they were added, each as an insert or an
 * update by its kind, stopping at the first that is not written.
 */
#include "LargeRowWrites.h"

#include <utility>

void LargeRowWrites::add(std::string quotedTable, long long rowid, Kind kind, DB_SQLite::SecureDelete wipe,
                         std::string form)
{
    m_rows.push_back(Row{std::move(quotedTable), rowid, kind, wipe, std::move(form)});
}

TableRowWriter::Result LargeRowWrites::writeAll(DB_SQLite& db) const
{
    for (const Row& row : m_rows) {
        db.setSecureDelete(row.wipe);
        // A fresh statement for each row, so nothing prepared for one table or kind reaches the
        // next.
        DB_SQLite_Statement statement;
        const TableRowWriter::Result result = row.kind == Kind::Insert
            ? TableRowWriter::insertRow(db, statement, row.quotedTable, row.rowid, row.form)
            : TableRowWriter::updateRow(db, statement, row.quotedTable, row.rowid, row.form);
        if (result != TableRowWriter::Result::Written)
            return result;
    }
    return TableRowWriter::Result::Written;
}
