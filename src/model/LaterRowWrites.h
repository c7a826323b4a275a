#pragma once

// The rows a save leaves for the end of its transaction, so that they can
// be written beside the window (DB_Project_File::save with a WorkBeside): a
// setup of 47 MB takes SQLite a fifth of a second and more to write, and so
// do the thousands of block and widget rows the first save of a file from
// another program rewrites. Each row keeps its stored form, worked out on
// the window's thread before: what the window does while they are written
// changes nothing here. Written in the order they were left, each under the
// secure-delete setting its table is written with.

#include "DB_SQLite.h"
#include "TableRowWriter.h"

#include <string>
#include <vector>

class LaterRowWrites
{
public:
    // A row of `quotedTable` ("`name`") at `rowid` with `form`, its bytes
    // as stored: written over the row there, or inserted there.
    enum class Kind { Update, Insert };
    void add(std::string quotedTable, long long rowid, Kind kind, DB_SQLite::SecureDelete wipe, std::string form);
    bool empty() const { return m_rows.empty(); }
    // Writes every row through `db`, inside its open transaction, and stops
    // at the first that does not change exactly its one row.
    TableRowWriter::Result writeAll(DB_SQLite& db) const;

private:
    struct Row {
        std::string quotedTable;
        long long rowid = 0;
        Kind kind = Kind::Update;
        DB_SQLite::SecureDelete wipe = DB_SQLite::SecureDelete::Fast;
        std::string form;
    };
    std::vector<Row> m_rows;
};
