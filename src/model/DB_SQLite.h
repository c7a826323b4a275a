#pragma once

// One connection to an SQLite database file. Failures return false and keep
// SQLite's message as the last error text, which the caller shows to the user.
// Every writing operation empties the error text first.

#include "DB_SQLite_Statement.h"

#include <string>

struct sqlite3;

class DB_SQLite
{
public:
    DB_SQLite();
    DB_SQLite(const DB_SQLite&) = delete;
    DB_SQLite& operator=(const DB_SQLite&) = delete;
    virtual ~DB_SQLite();

    // Opens (or creates) the file; whatever was open is closed first. On
    // failure the handle stays null and the error text says why.
    bool open(const char* path);
    // True when nothing was open or the file closed cleanly. A failed close
    // keeps the error text and still hands the handle back to SQLite, which
    // releases it once the last statement is gone, so nothing leaks.
    bool close();
    bool isOpen() const { return m_db != nullptr; }
    // Rows without data the readers have skipped since the file was opened.
    long long rowsWithoutData() const { return m_rowsWithoutData; }
    void noteRowWithoutData() { ++m_rowsWithoutData; }
    sqlite3* handle() const { return m_db; }

    // Runs SQL without a callback; false with the error text on failure.
    bool exec(const char* sql);
    bool exec(const std::string& sql) { return exec(sql.c_str()); }
    // exec() when a database is open, else false (the transfer's "VACUUM").
    bool execIfOpen(const char* sql);

    // "CREATE TABLE IF NOT EXISTS `name`(columns)"; false while closed.
    bool createTable(const char* name, const char* columns);
    bool tableExists(const char* name);
    // One row into the DATA column of `table`, the bytes bound as a blob.
    bool insertBlob(const char* table, const unsigned char* data, int size);
    // DATA of the table's first row, copied into a new array that the caller
    // frees with delete[]; null and 0 when there is no row or no bytes.
    bool readBlob(const char* table, unsigned char*& data, int& size);

    // Prepares zero-terminated SQL. An invalid statement comes back when
    // nothing is open or the SQL does not prepare; the error text says why.
    DB_SQLite_Statement prepare(const char* sql);
    DB_SQLite_Statement prepare(const std::string& sql) { return prepare(sql.c_str()); }

    // What tells whether the file still holds what this connection last
    // saw there: the exec() calls and the rows changed through this
    // connection since it opened, and SQLite's counters of commits by other
    // connections and of schema changes. -1 when not open.
    long long execCount() const { return m_execCount; }
    long long rowsChangedSinceOpen() const;
    // Rows the last INSERT, UPDATE or DELETE of this connection changed.
    long long rowsChangedByLast() const;
    long long dataVersion();
    long long schemaVersion();

    bool beginTransaction();
    bool commitTransaction();
    // Undoes the open transaction, if any, and keeps the error text of the
    // failure that made the caller roll back.
    void rollbackTransaction();

    const char* lastError() const { return m_error.c_str(); }
    // Copies SQLite's message for the last failed call on this connection.
    void keepSQLiteError();

protected:
    void clearError() { m_error.clear(); }
    void setError(const std::string& text) { m_error = text; }
    void setClosedError();
    // Steps a statement that selects one blob: on a row `data` gets a copy
    // (new[], null when empty) and `size` its length; no row leaves both
    // empty. False, with the error kept, when SQLite fails.
    bool stepBlob(DB_SQLite_Statement& statement, unsigned char*& data, int& size);

private:
    long long pragmaNumber(const char* pragma);

    std::string m_error;    //!< message of the last failed operation, empty after success
    sqlite3* m_db = nullptr; //!< null while no file is open
    long long m_rowsWithoutData = 0; //!< skipped rows since the open
    long long m_execCount = 0;       //!< exec() calls since construction
};

// "`name`": table names are always written between backticks.
std::string quotedTableName(const char* name);
