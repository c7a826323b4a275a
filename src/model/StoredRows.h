#pragma once

// What one record table of the project file holds, row by row in stored
// (rowid) order: each row's rowid and the fingerprint of its bytes. Taken
// when the file is read and brought up to date after each save, so that the
// next save writes only the rows that differ from it (TableRowWriter).

#include "RowFingerprint.h"

#include <cstddef>
#include <string_view>
#include <vector>

class DB_SQLite;
class DB_SQLite_Statement;

class StoredRows
{
public:
    struct Row {
        long long rowid = 0;
        RowFingerprint print;    //!< of the stored text
        bool comparable = false; //!< false: no text (SQL NULL, a blob, a number): nothing written equals it
    };

    // Rows [from, to) become `rows`: what a save changed in the table. A
    // table the save left as it was changes nothing (no rows between equal
    // ends), so a save that writes little copies little.
    struct Change {
        std::size_t from = 0;
        std::size_t to = 0;
        std::vector<Row> rows;
    };

    void clear() { m_rows.clear(); }
    // A row holding the text `data`.
    void add(long long rowid, std::string_view data) { m_rows.push_back({rowid, RowFingerprint::of(data), true}); }
    // A row whose DATA is no text.
    void addIncomparable(long long rowid) { m_rows.push_back({rowid, RowFingerprint(), false}); }
    // The row a statement of selectDataSql() stands on (DATA, rowid); before
    // anything else reads its columns, which may convert the DATA.
    void addFrom(const DB_SQLite_Statement& select);
    void apply(const Change& change);
    const std::vector<Row>& rows() const { return m_rows; }
    std::size_t size() const { return m_rows.size(); }

    // Every row of the table (its scrambled name) as it is now; false, with
    // the error kept on `db`, when SQLite fails.
    bool read(DB_SQLite& db, const char* table);

private:
    std::vector<Row> m_rows; //!< in rowid order
};
