/*
 * Owns one SQLite statement from prepare through bind, step and column reads to finalize. Each
 * operation checks m_statement first and, when it is null, does nothing or returns a failure or
 * empty value, so an unprepared, moved-from or finalized object can still be called. A statement
 * can serve several rounds: bind, step, read the columns of each row, then reset() before binding
 * anew.
 */
#include "DB_SQLite_Statement.h"

#include <sqlite3.h>

#include <utility>

// The header only forward-declares the SQLite types and so writes 21 as a number; this stops the
// build if the two ever differ.
static_assert(SQLITE_MISUSE == 21, "the header's default prepare result is SQLITE_MISUSE");

DB_SQLite_Statement::DB_SQLite_Statement(sqlite3* db, const char* sql)
{
    if (!db || !sql)
        return;
    m_prepareResult = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
    if (m_prepareResult != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    } else if (!m_statement) {
        // SQL of only white space or comments prepares to nothing.
        m_prepareResult = SQLITE_MISUSE;
    }
}

// The source ends up like a default-constructed object, so its destructor has nothing to finalize
// and the handle is released once.
DB_SQLite_Statement::DB_SQLite_Statement(DB_SQLite_Statement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
    , m_prepareResult(std::exchange(other.m_prepareResult, SQLITE_MISUSE))
{
}

DB_SQLite_Statement& DB_SQLite_Statement::operator=(DB_SQLite_Statement&& other) noexcept
{
    if (this != &other) {
        finalize();
        m_statement = std::exchange(other.m_statement, nullptr);
        m_prepareResult = std::exchange(other.m_prepareResult, SQLITE_MISUSE);
    }
    return *this;
}

DB_SQLite_Statement::~DB_SQLite_Statement()
{
    finalize();
}

bool DB_SQLite_Statement::bindText(int parameter, const std::string& text)
{
    if (!m_statement)
        return false;
    // data() is not null even for an empty string, so "" is bound as empty text and not as SQL
    // NULL.
    return sqlite3_bind_text(m_statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC)
        == SQLITE_OK;
}

bool DB_SQLite_Statement::bindBlob(int parameter, const void* data, int size)
{
    if (!m_statement || size < 0)
        return false;
    return sqlite3_bind_blob(m_statement, parameter, data, size, SQLITE_STATIC) == SQLITE_OK;
}

int DB_SQLite_Statement::step()
{
    return m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE;
}

void DB_SQLite_Statement::reset()
{
    if (!m_statement)
        return;
    // sqlite3_reset() alone keeps the bindings, and these may point into the caller's memory, so
    // they are cleared as well.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void DB_SQLite_Statement::finalize()
{
    if (m_statement) {
        // m_prepareResult keeps its value, so from here on isValid() tells the state and
        // prepareResult() does not.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

std::string DB_SQLite_Statement::columnText(int column) const
{
    std::string out;
    columnText(column, out);
    return out;
}

void DB_SQLite_Statement::columnText(int column, std::string& out) const
{
    out.assign(columnTextView(column));
}

std::string_view DB_SQLite_Statement::columnTextView(int column) const
{
    if (!m_statement)
        return {};
    // Text first, then its length: the length call may convert the value.
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    if (!text)
        return {};
    return std::string_view(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

long long DB_SQLite_Statement::columnInt64(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

int DB_SQLite_Statement::columnType(int column) const
{
    return m_statement ? sqlite3_column_type(m_statement, column) : SQLITE_NULL;
}

bool DB_SQLite_Statement::bindInt64(int parameter, long long value)
{
    return m_statement && sqlite3_bind_int64(m_statement, parameter, value) == SQLITE_OK;
}

// An empty blob also comes back as null; columnType() tells it from SQL NULL.
const unsigned char* DB_SQLite_Statement::columnBlob(int column) const
{
    return m_statement ? static_cast<const unsigned char*>(sqlite3_column_blob(m_statement, column)) : nullptr;
}

int DB_SQLite_Statement::columnBytes(int column) const
{
    return m_statement ? sqlite3_column_bytes(m_statement, column) : 0;
}
