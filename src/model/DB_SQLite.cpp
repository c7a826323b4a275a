/*
 * Wraps one sqlite3 handle, from open() to close(), and turns SQLite's failures into three fields
 * that belong together: m_error, m_errorCode and m_systemError. SQL runs either through exec(),
 * which clears the error and counts the call, or through prepare() and a statement that is bound
 * and stepped. SQLite keeps the error of the latest call only, so keepSQLiteError() or takeCodes()
 * has to follow a failed call before anything else uses the handle.
 */
#include "DB_SQLite.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

std::string quotedTableName(const char* name)
{
    std::string out = "`";
    out += name ? name : "";
    out += '`';
    return out;
}

DB_SQLite::DB_SQLite() = default;

DB_SQLite::~DB_SQLite()
{
    close();
}

bool DB_SQLite::open(const char* path, Opening opening)
{
    close();
    // Comes after close(), which may itself have left an error about the previous file.
    clearError();
    m_rowsWithoutData = 0;
    sqlite3* db = nullptr;
    // ExistingFile and ExistingDatabase open with the same flags: without SQLITE_OPEN_CREATE a
    // missing file fails here. They differ only in the page count test below.
    const int flags = SQLITE_OPEN_READWRITE | (opening == Opening::MayCreate ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path ? path : "", &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite hands back a handle even for a failed open; it only carries
        // the message and must be closed all the same.
        m_error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        // The codes are read from the handle, so this has to come before sqlite3_close().
        takeCodes(db, rc);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    // SQLite takes a file of 0 bytes for a new database; the first write
    // would make it one. (A file that is no database fails at the first read.)
    if (opening == Opening::ExistingDatabase && pragmaNumber("PRAGMA page_count") == 0) {
        // The order matters: close() can write an error of its own, and setError() resets the code
        // to 0, so SQLITE_NOTADB is stored last.
        close();
        setError("Die Datei ist leer.");
        m_errorCode = SQLITE_NOTADB;
        return false;
    }
    // A save rewrites every row in one transaction. Spilling the page cache
    // while it runs writes and syncs the journal again and again (a project
    // of megabytes of texts took most of its save so); the pages are held
    // until the commit instead. A failure here costs speed only.
    sqlite3_exec(m_db, "PRAGMA cache_spill = OFF", nullptr, nullptr, nullptr);
    return true;
}

bool DB_SQLite::close()
{
    if (!m_db)
        return true;
    sqlite3* db = m_db;
    m_db = nullptr;
    m_secureDelete = -1;
    // sqlite3_close() refuses while statements are unfinalized and leaves the handle valid, so the
    // message can still be read before sqlite3_close_v2() takes it over.
    if (sqlite3_close(db) == SQLITE_OK)
        return true;
    m_error = sqlite3_errmsg(db);
    takeCodes(db, SQLITE_ERROR);
    sqlite3_close_v2(db);
    return false;
}

bool DB_SQLite::exec(const char* sql)
{
    // Counts the attempt, so calls that fail or find nothing open raise it too.
    ++m_execCount;
    clearError();
    if (!m_db) {
        setClosedError();
        return false;
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (message) {
        m_error = message;
        sqlite3_free(message);
        takeCodes(m_db, rc);
        return false;
    }
    // A failure can come without a message, for instance when memory for it ran out; the text then
    // comes from the code.
    if (rc != SQLITE_OK) {
        m_error = sqlite3_errstr(rc);
        takeCodes(m_db, rc);
        return false;
    }
    return true;
}

void DB_SQLite::swapConnection(DB_SQLite& other)
{
    std::swap(m_db, other.m_db);
    std::swap(m_secureDelete, other.m_secureDelete);
}

void DB_SQLite::swapState(DB_SQLite& other) noexcept
{
    swapConnection(other);
    std::swap(m_error, other.m_error);
    std::swap(m_errorCode, other.m_errorCode);
    std::swap(m_systemError, other.m_systemError);
    std::swap(m_rowsWithoutData, other.m_rowsWithoutData);
    std::swap(m_execCount, other.m_execCount);
}

bool DB_SQLite::copyFrom(DB_SQLite& source)
{
    clearError();
    if (!m_db || !source.m_db) {
        setClosedError();
        return false;
    }
    // The destination comes first. SQLite reports a failed init on the destination connection,
    // which is why the error is read from m_db and not from the source.
    sqlite3_backup* backup = sqlite3_backup_init(m_db, "main", source.m_db, "main");
    if (!backup) {
        keepSQLiteError();
        return false;
    }
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) {
        keepSQLiteError();
        return false;
    }
    return true;
}

bool DB_SQLite::execIfOpen(const char* sql)
{
    // While closed, neither the last error nor m_execCount changes, unlike with exec().
    return m_db ? exec(sql) : false;
}

bool DB_SQLite::createTable(const char* name, const char* columns)
{
    if (!m_db)
        return false;
    std::string sql = "CREATE TABLE IF NOT EXISTS ";
    sql += quotedTableName(name);
    sql += '(';
    sql += columns ? columns : "";
    sql += ')';
    return exec(sql);
}

bool DB_SQLite::tableExists(const char* name)
{
    DB_SQLite_Statement statement = prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    if (!statement.isValid())
        return false;
    const std::string tableName = name ? name : "";
    if (!statement.bindText(1, tableName)) {
        keepSQLiteError();
        return false;
    }
    const int rc = statement.step();
    // False therefore means either no such table or a failure; only the latter stores an error
    // here.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        keepSQLiteError();
    return rc == SQLITE_ROW;
}

bool DB_SQLite::insertBlob(const char* table, const unsigned char* data, int size)
{
    // prepare() leaves an old error in place when it succeeds, so it is cleared here.
    clearError();
    DB_SQLite_Statement statement = prepare("INSERT INTO " + quotedTableName(table) + "(DATA) VALUES(?)");
    if (!statement.isValid())
        return false;
    if (!statement.bindBlob(1, data, size) || statement.step() != SQLITE_DONE) {
        keepSQLiteError();
        return false;
    }
    return true;
}

bool DB_SQLite::readBlob(const char* table, unsigned char*& data, int& size)
{
    // Set before anything can fail, so the caller may use delete[] on every outcome.
    data = nullptr;
    size = 0;
    DB_SQLite_Statement statement = prepare("SELECT DATA FROM " + quotedTableName(table) + " ORDER BY rowid LIMIT 1");
    if (!statement.isValid())
        return false;
    return stepBlob(statement, data, size);
}

// Writes `data` and `size` only for a row that has bytes, so the caller sets them to null and 0
// beforehand, as readBlob() does.
bool DB_SQLite::stepBlob(DB_SQLite_Statement& statement, unsigned char*& data, int& size)
{
    const int rc = statement.step();
    if (rc == SQLITE_ROW) {
        const unsigned char* bytes = statement.columnBlob(0);
        const int count = statement.columnBytes(0);
        if (bytes && count > 0) {
            data = new unsigned char[static_cast<std::size_t>(count)];
            // SQLite's pointer is valid only until the statement steps on or is finalized, hence
            // the copy.
            std::memcpy(data, bytes, static_cast<std::size_t>(count));
            size = count;
        }
        return true;
    }
    if (rc != SQLITE_DONE) {
        keepSQLiteError();
        return false;
    }
    return true;
}

DB_SQLite_Statement DB_SQLite::prepare(const char* sql)
{
    if (!m_db) {
        setClosedError();
        return {};
    }
    DB_SQLite_Statement statement(m_db, sql);
    if (!statement.isValid()) {
        // After SQLITE_MISUSE the connection may hold no message for this call, so the text is
        // taken from the code itself.
        if (statement.prepareResult() == SQLITE_MISUSE) {
            m_error = sqlite3_errstr(SQLITE_MISUSE);
            m_errorCode = SQLITE_MISUSE;
            m_systemError = 0;
        } else {
            keepSQLiteError();
        }
    }
    return statement;
}

long long DB_SQLite::rowsChangedSinceOpen() const
{
    // The counter lives in the handle: it starts at 0 with each open and moves along in
    // swapConnection().
    return m_db ? static_cast<long long>(sqlite3_total_changes64(m_db)) : -1;
}

long long DB_SQLite::rowsChangedByLast() const
{
    return m_db ? static_cast<long long>(sqlite3_changes64(m_db)) : -1;
}

long long DB_SQLite::pragmaNumber(const char* pragma)
{
    if (!m_db)
        return -1;
    // Built directly instead of through prepare(), so a failed query gives -1 and leaves the last
    // error alone.
    DB_SQLite_Statement statement(m_db, pragma);
    return statement.step() == SQLITE_ROW ? statement.columnInt64(0) : -1;
}

void DB_SQLite::setSecureDelete(SecureDelete mode)
{
    if (!m_db || m_secureDelete == static_cast<int>(mode))
        return;
    // Bypasses exec(), which would clear the last error and raise m_execCount.
    const bool set = sqlite3_exec(m_db,
                                  mode == SecureDelete::Full ? "PRAGMA secure_delete = ON"
                                                             : "PRAGMA secure_delete = FAST",
                                  nullptr, nullptr, nullptr)
        == SQLITE_OK;
    // After a failure -1 makes the next call try again.
    m_secureDelete = set ? static_cast<int>(mode) : -1;
}

long long DB_SQLite::dataVersion()
{
    // Values compare only within one connection; two connections may report different numbers for
    // the same file.
    return pragmaNumber("PRAGMA data_version");
}

long long DB_SQLite::schemaVersion()
{
    return pragmaNumber("PRAGMA schema_version");
}

bool DB_SQLite::beginTransaction()
{
    return exec("BEGIN TRANSACTION");
}

bool DB_SQLite::commitTransaction()
{
    // END is SQLite's other word for COMMIT. If it fails because the file is busy, the transaction
    // stays open and the caller has to retry or roll back.
    return exec("END TRANSACTION");
}

void DB_SQLite::rollbackTransaction()
{
    // SQLite may already have rolled back by itself (out of memory, I/O
    // errors); a second ROLLBACK would only replace the message that matters.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
}

void DB_SQLite::setClosedError()
{
    setError("Keine Datei geöffnet.");
}

void DB_SQLite::clearError()
{
    m_error.clear();
    m_errorCode = 0;
    m_systemError = 0;
}

void DB_SQLite::setError(const std::string& text)
{
    // Resets both numbers as well, so a caller that wants a code with its own text sets it
    // afterwards, as open() does.
    m_error = text;
    m_errorCode = 0;
    m_systemError = 0;
}

void DB_SQLite::setFailure(const Failure& failure)
{
    m_error = failure.text;
    m_errorCode = failure.code;
    m_systemError = failure.systemError;
}

void DB_SQLite::keepSQLiteError()
{
    if (!m_db) {
        setClosedError();
        return;
    }
    m_error = sqlite3_errmsg(m_db);
    takeCodes(m_db, SQLITE_ERROR);
}

void DB_SQLite::takeCodes(sqlite3* db, int fallback)
{
    m_errorCode = db ? sqlite3_extended_errcode(db) : fallback;
    // A recorded failure must not carry the code for success.
    if (m_errorCode == SQLITE_OK)
        m_errorCode = fallback;
    // The number is that of the last failed system call, which is the one
    // behind this failure only when SQLite names a file fault.
    const int primary = m_errorCode & 0xff;
    // The low byte of an extended code is the primary one: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    const bool fileFault = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL
        || primary == SQLITE_READONLY || primary == SQLITE_PERM;
    m_systemError = db && fileFault ? sqlite3_system_errno(db) : 0;
}
