#pragma once

// The rows a save leaves for the end of its transaction, so that they can
// be written beside the window (DB_Project_File::save with a WorkBeside): a
// setup of 47 MB takes SQLite a fifth of a second and more to write, and so
// do the thousands of block and widget rows the first save of a file from
// another program rewrites. Each row keeps its stored form, worked out on
// the window's thread before, or the text a record lent (its only row, of
// megabytes), which is scrambled and compared beside the window too: what
// the window does while they are written changes nothing here. Written in
// the order they were left, each under the secure-delete setting its table
// is written with.

#include "DB_SQLite.h"
#include "RowFingerprint.h"
#include "TableRowWriter.h"

#include <string>
#include <vector>

class DB_Data_Base;

class LaterRowWrites
{
public:
    LaterRowWrites() = default;
    // A text still lent goes back to its record.
    ~LaterRowWrites() { returnLent(); }
    LaterRowWrites(const LaterRowWrites&) = delete;
    LaterRowWrites& operator=(const LaterRowWrites&) = delete;

    // A row of `quotedTable` ("`name`") at `rowid` with `form`, its bytes
    // as stored: written over the row there, or inserted there.
    enum class Kind { Update, Insert };
    void add(std::string quotedTable, long long rowid, Kind kind, DB_SQLite::SecureDelete wipe, std::string form);
    // The row at `rowid`, of print `stored`, that holds `record`: the record
    // lends its text (DB_Data_Base::lendText), which writeAll() scrambles,
    // prints and writes over the row unless the row holds those bytes
    // already. returnLent() gives the text back and notes the print in
    // `noted` (where the save keeps what the row holds) and in the record.
    void addLent(std::string quotedTable, long long rowid, DB_SQLite::SecureDelete wipe, DB_Data_Base& record,
                 const RowFingerprint& stored, RowFingerprint& noted);
    bool empty() const { return m_rows.empty(); }
    // Writes every row through `db`, inside its open transaction, and stops
    // at the first that does not change exactly its one row.
    TableRowWriter::Result writeAll(DB_SQLite& db);
    // On the save's thread, once writeAll() is done or will not run: every
    // lent text goes back to its record, which keeps the print worked out
    // for it (if writeAll() got that far).
    void returnLent();

private:
    struct Row {
        std::string quotedTable;
        long long rowid = 0;
        Kind kind = Kind::Update;
        DB_SQLite::SecureDelete wipe = DB_SQLite::SecureDelete::Fast;
        std::string form;               //!< as stored; a lent text as its record holds it
        DB_Data_Base* lender = nullptr; //!< the record that lent `form`
        RowFingerprint stored;          //!< a lent text: what the row holds
        RowFingerprint* noted = nullptr;
        RowFingerprint print; //!< a lent text's, scrambled, once worked out
        bool printed = false;
    };
    // A lent text scrambled into `scrambled` and printed; false when the
    // row holds those bytes already.
    static bool differs(Row& row, std::string& scrambled);
    std::vector<Row> m_rows;
};
