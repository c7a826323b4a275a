/*
 * Queues rows, writes them in one pass, then hands lent texts back. A lent text stays unscrambled
 * in its queue entry while writeAll() scrambles it into a separate buffer, so returnLent() can
 * move the original back. The print left in the entry carries the result from one to the other.
 */
#include "LaterRowWrites.h"

#include "DB_Data_Base.h"

#include <utility>

void LaterRowWrites::add(std::string quotedTable, long long rowid, Kind kind, DB_SQLite::SecureDelete wipe,
                         std::string form)
{
    Row row;
    row.quotedTable = std::move(quotedTable);
    row.rowid = rowid;
    row.kind = kind;
    row.wipe = wipe;
    row.form = std::move(form);
    m_rows.push_back(std::move(row));
}

// Both `record` and `noted` are kept as pointers, so they must outlive returnLent(), which the
// destructor calls too.
void LaterRowWrites::addLent(std::string quotedTable, long long rowid, DB_SQLite::SecureDelete wipe,
                             DB_Data_Base& record, const RowFingerprint& stored, RowFingerprint& noted)
{
    add(std::move(quotedTable), rowid, Kind::Update, wipe, record.lendText());
    Row& row = m_rows.back();
    row.lender = &record;
    row.stored = stored;
    row.noted = &noted;
}

bool LaterRowWrites::differs(Row& row, std::string& scrambled)
{
    row.print = TableRowWriter::scrambledPrint(row.form, scrambled);
    // Set for an unchanged row as well, so returnLent() notes its print although nothing is
    // written.
    row.printed = true;
    return row.print != row.stored;
}

TableRowWriter::Result LaterRowWrites::writeAll(DB_SQLite& db)
{
    // Prepared once for each run of rows of one table and kind.
    DB_SQLite_Statement statement;
    const Row* runOf = nullptr;
    std::string scrambled;
    for (Row& row : m_rows) {
        if (row.lender && !differs(row, scrambled))
            continue;
        // Updates to tables A, A, B, A make three runs; a skipped row does not end one.
        if (!runOf || row.quotedTable != runOf->quotedTable || row.kind != runOf->kind)
            statement = DB_SQLite_Statement();
        runOf = &row;
        db.setSecureDelete(row.wipe);
        const std::string& form = row.lender ? scrambled : row.form;
        const TableRowWriter::Result result = row.kind == Kind::Insert
            ? TableRowWriter::insertRow(db, statement, row.quotedTable, row.rowid, form)
            : TableRowWriter::updateRow(db, statement, row.quotedTable, row.rowid, form);
        if (result != TableRowWriter::Result::Written)
            return result;
    }
    return TableRowWriter::Result::Written;
}

void LaterRowWrites::returnLent()
{
    for (Row& row : m_rows) {
        if (!row.lender)
            continue;
        row.lender->returnText(std::move(row.form));
        if (row.printed) {
            row.lender->keepStoredPrint(row.print);
            *row.noted = row.print;
        }
        // Makes a second call, such as the destructor's, pass this row by.
        row.lender = nullptr;
    }
}
