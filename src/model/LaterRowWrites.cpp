#include "LaterRowWrites.h"

#include <utility>

void LaterRowWrites::add(std::string quotedTable, long long rowid, Kind kind, DB_SQLite::SecureDelete wipe,
                         std::string form)
{
    m_rows.push_back(Row{std::move(quotedTable), rowid, kind, wipe, std::move(form)});
}

TableRowWriter::Result LaterRowWrites::writeAll(DB_SQLite& db) const
{
    // Prepared once for each run of rows of one table and kind.
    DB_SQLite_Statement statement;
    const Row* runOf = nullptr;
    for (const Row& row : m_rows) {
        if (!runOf || row.quotedTable != runOf->quotedTable || row.kind != runOf->kind)
            statement = DB_SQLite_Statement();
        runOf = &row;
        db.setSecureDelete(row.wipe);
        const TableRowWriter::Result result = row.kind == Kind::Insert
            ? TableRowWriter::insertRow(db, statement, row.quotedTable, row.rowid, row.form)
            : TableRowWriter::updateRow(db, statement, row.quotedTable, row.rowid, row.form);
        if (result != TableRowWriter::Result::Written)
            return result;
    }
    return TableRowWriter::Result::Written;
}
