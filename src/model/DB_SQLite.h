#pragma once

// One connection to an SQLite database file. Failures return false and keep
// SQLite's message as the last error text, with SQLite's result code and the
// system's error number behind it, from which the window tells the user the
// cause in words. Every writing operation empties the error first.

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

    // What the file must be for an open to go on. A working copy that
    // another program removed or emptied must not open as a new empty
    // database that a save then copies over the project file.
    enum class Opening {
        MayCreate,        //!< a missing file is made
        ExistingFile,     //!< the file must be there; it may be empty
        ExistingDatabase, //!< the file must hold a database already: an empty one fails
    };
    // Opens the file; whatever was open is closed first. On failure the
    // handle stays null and the error text says why.
    bool open(const char* path, Opening opening = Opening::MayCreate);
    // True when nothing was open or the file closed cleanly. A failed close
    // keeps the error text and still hands the handle back to SQLite, which
    // releases it once the last statement is gone, so nothing leaks.
    bool close();
    bool isOpen() const { return m_db != nullptr; }
    // Rows without data the readers have skipped since the file was opened.
    long long rowsWithoutData() const { return m_rowsWithoutData; }
    void noteRowWithoutData() { ++m_rowsWithoutData; }
    sqlite3* handle() const { return m_db; }

    // Exchanges the open files of two connections; the errors stay where they
    // are. Lets a caller run this object's statements on another file.
    void swapConnection(DB_SQLite& other);
    // Copies every page of the file `source` has open (as that connection
    // reads it) into this connection's file, which then holds the same. False
    // with the error when SQLite cannot read or write a page.
    bool copyFrom(DB_SQLite& source);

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

    // What SQLite does with the bytes of the rows it frees. Full overwrites
    // them with zeros; Fast only where that costs no extra write, so a long
    // row's old bytes stay in the file's free pages until they are used
    // again. Setting it writes nothing: execCount() stays; setting what is
    // set already runs no statement.
    enum class SecureDelete { Fast, Full };
    void setSecureDelete(SecureDelete mode);

    bool beginTransaction();
    bool commitTransaction();
    // Undoes the open transaction, if any, and keeps the error text of the
    // failure that made the caller roll back.
    void rollbackTransaction();

    const char* lastError() const { return m_error.c_str(); }
    // SQLite's extended result code of the last failure (SQLITE_FULL,
    // SQLITE_READONLY_DBMOVED, ...); 0 when the error text is this program's
    // own or nothing failed.
    int lastErrorCode() const { return m_errorCode; }
    // The system's error number (errno) behind the last failure of a file
    // operation, 0 when none was reported.
    int lastSystemError() const { return m_systemError; }
    // Copies SQLite's message, code and system error number for the last
    // failed call on this connection.
    void keepSQLiteError();

    // The whole error of the last failure, to hand on or keep across a call
    // that may replace it.
    struct Failure {
        std::string text;    //!< as lastError()
        int code = 0;        //!< as lastErrorCode()
        int systemError = 0; //!< as lastSystemError()
    };
    Failure lastFailure() const { return {m_error, m_errorCode, m_systemError}; }
    void setFailure(const Failure& failure);

protected:
    // swapConnection(), and with it the file's counts and the last error.
    void swapState(DB_SQLite& other) noexcept;
    void clearError();
    void setError(const std::string& text);
    void setClosedError();
    // Steps a statement that selects one blob: on a row `data` gets a copy
    // (new[], null when empty) and `size` its length; no row leaves both
    // empty. False, with the error kept, when SQLite fails.
    bool stepBlob(DB_SQLite_Statement& statement, unsigned char*& data, int& size);

private:
    long long pragmaNumber(const char* pragma);
    // The code and system error number of the failure SQLite reports on
    // `db`; `fallback` when it reports none.
    void takeCodes(sqlite3* db, int fallback);

    std::string m_error;    //!< message of the last failed operation, empty after success
    int m_errorCode = 0;    //!< SQLite's extended result code of that failure; 0: none or the program's own text
    int m_systemError = 0;  //!< errno behind that failure; 0: none reported
    sqlite3* m_db = nullptr; //!< null while no file is open
    long long m_rowsWithoutData = 0; //!< skipped rows since the open
    long long m_execCount = 0;       //!< exec() calls since construction
    int m_secureDelete = -1;         //!< the SecureDelete last set on the open file; -1 none
};

// "`name`": table names are always written between backticks.
std::string quotedTableName(const char* name);
