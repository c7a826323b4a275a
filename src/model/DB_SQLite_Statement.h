#pragma once

// One prepared SQLite statement, finalized when the object goes away, so no
// path out of an operation can leave a statement behind (an unfinalized
// statement keeps the database from closing).
//
// Bound texts and blobs are passed as static: SQLite does not copy them, so
// they must live until the statement has been stepped (or reset).

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class DB_SQLite_Statement
{
public:
    DB_SQLite_Statement() = default;
    // Prepares zero-terminated SQL; check isValid() / prepareResult().
    DB_SQLite_Statement(sqlite3* db, const char* sql);
    DB_SQLite_Statement(DB_SQLite_Statement&& other) noexcept;
    DB_SQLite_Statement& operator=(DB_SQLite_Statement&& other) noexcept;
    DB_SQLite_Statement(const DB_SQLite_Statement&) = delete;
    DB_SQLite_Statement& operator=(const DB_SQLite_Statement&) = delete;
    ~DB_SQLite_Statement();

    bool isValid() const { return m_statement != nullptr; }
    int prepareResult() const { return m_prepareResult; }

    // Parameters count from 1. Each returns true on SQLITE_OK.
    bool bindText(int parameter, const std::string& text);
    // A null `data` binds SQL NULL; `size` must not be negative.
    bool bindBlob(int parameter, const void* data, int size);
    bool bindInt64(int parameter, long long value);

    // SQLITE_ROW, SQLITE_DONE or the error code; SQLITE_MISUSE when not prepared.
    int step();
    // Makes the statement ready for the next step and drops the bindings.
    void reset();
    void finalize();

    // Column 0 is the first column. SQL NULL reads as an empty text / no bytes.
    std::string columnText(int column) const;
    void columnText(int column, std::string& out) const;
    // The text where SQLite holds it: valid until the next step, reset or finalize.
    std::string_view columnTextView(int column) const;
    // SQL NULL and texts that are no number read as 0.
    long long columnInt64(int column) const;
    // SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL ... as stored; asked before any
    // other column call on the value, which may convert it.
    int columnType(int column) const;
    const unsigned char* columnBlob(int column) const;
    int columnBytes(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr; //!< null when not prepared
    int m_prepareResult = 21;            //!< SQLite result of the prepare; SQLITE_MISUSE until prepared
};
