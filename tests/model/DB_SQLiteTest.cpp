/*
 * Runs the SQLite wrapper against real database files in a temporary folder and checks its return
 * values together with the error text and codes it keeps. The fixture opens a new database for
 * each test; the tests of open() add connections of their own. Statements come from prepare() and
 * go through bind, step and reset, and one left open keeps the connection from closing cleanly. A
 * successful exec() or open() empties the kept error, whereas a rollback leaves it in place, so a
 * caller can undo first and report the cause afterwards.
 */
#include "DB_SQLite.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

// GoogleTest makes a new object for each test, so no table or file carries over. The folder is
// declared before the connection and is therefore destroyed after it: the database object is gone
// before its file is removed.
class DB_SQLiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_db.open(path("test.db").c_str())) << m_db.lastError();
    }

    std::string path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
    DB_SQLite m_db;
};

TEST_F(DB_SQLiteTest, ExecFailsExactlyWhenSQLiteReportsAnError)
{
    struct Row {
        const char* name;
        const char* sql;
        bool ok;
        const char* errorPart;
    };
    // The rows run in this order on one connection: the last one deletes from the table the first
    // one made, and it follows two failures, so its empty error text proves that the old one was
    // dropped.
    const Row rows[] = {
        {"create_table", "CREATE TABLE t(DATA TEXT)", true, ""},
        {"insert", "INSERT INTO t(DATA) VALUES('x')", true, ""},
        {"select_without_callback", "SELECT * FROM t", true, ""},
        {"syntax_error", "CREATE TABEL u(DATA TEXT)", false, "syntax error"},
        {"missing_table", "DELETE FROM missing", false, "no such table"},
        {"success_empties_the_error", "DELETE FROM t", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m_db.exec(row.sql), row.ok);
        if (row.ok)
            EXPECT_STREQ(m_db.lastError(), "");
        else
            EXPECT_NE(std::strstr(m_db.lastError(), row.errorPart), nullptr) << m_db.lastError();
    }
}

TEST_F(DB_SQLiteTest, ClosedConnectionRefusesEveryOperation)
{
    ASSERT_TRUE(m_db.close());
    EXPECT_FALSE(m_db.isOpen());
    EXPECT_EQ(m_db.handle(), nullptr);
    EXPECT_FALSE(m_db.execIfOpen("VACUUM"));
    EXPECT_FALSE(m_db.exec("VACUUM"));
    EXPECT_FALSE(m_db.createTable("t", "DATA TEXT"));
    EXPECT_FALSE(m_db.tableExists("t"));
    EXPECT_FALSE(m_db.prepare("SELECT 1").isValid());
    EXPECT_FALSE(m_db.beginTransaction());
    EXPECT_TRUE(m_db.close()) << "closing twice is harmless";
}

TEST_F(DB_SQLiteTest, OpenOfAnUnreachablePathFailsWithTheReason)
{
    DB_SQLite db;
    EXPECT_FALSE(db.open(path("missing-folder/test.db").c_str()));
    EXPECT_FALSE(db.isOpen());
    EXPECT_STRNE(db.lastError(), "");
    // The cause as codes, for the window to say in words.
    EXPECT_EQ(db.lastErrorCode() & 0xff, SQLITE_CANTOPEN);
    EXPECT_EQ(db.lastSystemError(), ENOENT);
    ASSERT_TRUE(db.open(path("test.db").c_str()));
    EXPECT_EQ(db.lastErrorCode(), 0) << "success empties the error";
    EXPECT_EQ(db.lastSystemError(), 0);
}

// Only an open that may make a file makes one: a working copy removed or
// emptied by another program never opens as a new empty database.
TEST_F(DB_SQLiteTest, AnOpenOfAnExistingFileNeverMakesOne)
{
    using Opening = DB_SQLite::Opening;
    enum class Before { Missing, Empty, Database };
    struct Row {
        const char* name;
        Before before;
        Opening opening;
        bool opens;
        int code; //!< primary result code of a failure
    };
    const Row rows[] = {
        {"missing_may_be_made", Before::Missing, Opening::MayCreate, true, 0},
        {"missing_file", Before::Missing, Opening::ExistingFile, false, SQLITE_CANTOPEN},
        {"missing_database", Before::Missing, Opening::ExistingDatabase, false, SQLITE_CANTOPEN},
        {"empty_file", Before::Empty, Opening::ExistingFile, true, 0},
        {"empty_where_a_database_was_made", Before::Empty, Opening::ExistingDatabase, false, SQLITE_NOTADB},
        {"database", Before::Database, Opening::ExistingDatabase, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = path("probe.db");
        // The rows share one path, so the file of the row before has to go first.
        QFile::remove(QString::fromStdString(file));
        if (row.before == Before::Empty) {
            QFile empty(QString::fromStdString(file));
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        } else if (row.before == Before::Database) {
            // The table is needed: SQLite writes its header with the first change, so a database
            // merely opened would still have 0 bytes and equal the Empty case. The scope ends this
            // connection before the open under test.
            DB_SQLite made;
            ASSERT_TRUE(made.open(file.c_str()));
            ASSERT_TRUE(made.exec("CREATE TABLE t(DATA TEXT)"));
        }
        // Gives 0 for a missing file, so the size comparison below also holds for the Missing
        // rows.
        const qint64 sizeBefore = QFileInfo(QString::fromStdString(file)).size();
        DB_SQLite db;
        EXPECT_EQ(db.open(file.c_str(), row.opening), row.opens) << db.lastError();
        EXPECT_EQ(db.isOpen(), row.opens);
        // The low byte of an extended result code is its primary code: SQLITE_CANTOPEN_ISDIR is
        // 526, and 526 & 0xff = 14 = SQLITE_CANTOPEN. The mask accepts either form.
        EXPECT_EQ(db.lastErrorCode() & 0xff, row.code);
        if (!row.opens) {
            EXPECT_EQ(QFileInfo::exists(QString::fromStdString(file)), row.before != Before::Missing)
                << "nothing made";
            EXPECT_EQ(QFileInfo(QString::fromStdString(file)).size(), sizeBefore) << "nothing written";
        }
        db.close();
    }
}

TEST_F(DB_SQLiteTest, CreateTableAndTableExistsUseTheNameAsIs)
{
    // Scrambled names may hold "+", "/" and "!"; a quote must not break the lookup.
    const char* names[] = {"Ab+/9!", "kid's"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_db.tableExists(name));
        EXPECT_TRUE(m_db.createTable(name, "DATA TEXT")) << m_db.lastError();
        EXPECT_TRUE(m_db.createTable(name, "DATA TEXT")) << "IF NOT EXISTS";
        EXPECT_TRUE(m_db.tableExists(name));
    }
    // A lookup that cut the name at its quote would find "kid" here.
    EXPECT_FALSE(m_db.tableExists("kid"));
}

TEST_F(DB_SQLiteTest, BlobRoundTripKeepsEveryByte)
{
    ASSERT_TRUE(m_db.createTable("b", "DATA BLOB"));
    // Neither start value is a valid result, so null and 0 afterwards prove that readBlob() sets
    // both outputs even when there is no row. The pointer must not be read or freed.
    unsigned char* data = reinterpret_cast<unsigned char*>(1);
    int size = -1;
    EXPECT_TRUE(m_db.readBlob("b", data, size)) << "an empty table is no error";
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);

    // Zero bytes stand at the start and in the middle: data treated as a C string would come back
    // with length 0 instead of 5.
    const unsigned char first[] = {0x00, 0xFF, 0x27, 0x00, 0x80};
    const unsigned char second[] = {0x01};
    ASSERT_TRUE(m_db.insertBlob("b", first, sizeof first)) << m_db.lastError();
    ASSERT_TRUE(m_db.insertBlob("b", second, sizeof second));
    ASSERT_TRUE(m_db.readBlob("b", data, size));
    // The array that readBlob() hands out belongs to the caller and is freed with delete[]. Taking
    // it over before the next assertion keeps a failure there from leaking it.
    std::unique_ptr<unsigned char[]> owned(data);
    ASSERT_EQ(size, static_cast<int>(sizeof first)) << "the first row is read";
    EXPECT_EQ(std::memcmp(data, first, sizeof first), 0);

    EXPECT_FALSE(m_db.insertBlob("missing", first, sizeof first));
    EXPECT_NE(std::strstr(m_db.lastError(), "no such table"), nullptr);
}

TEST_F(DB_SQLiteTest, RollbackUndoesTheTransactionAndKeepsTheFailure)
{
    ASSERT_TRUE(m_db.exec("CREATE TABLE t(DATA TEXT)"));
    ASSERT_TRUE(m_db.beginTransaction());
    ASSERT_TRUE(m_db.exec("INSERT INTO t(DATA) VALUES('x')"));
    // The failed statement does not end the transaction, so the row inserted above is still
    // pending when the rollback comes.
    EXPECT_FALSE(m_db.exec("INSERT INTO missing(DATA) VALUES('x')"));
    m_db.rollbackTransaction();
    EXPECT_NE(std::strstr(m_db.lastError(), "no such table"), nullptr);

    DB_SQLite_Statement count = m_db.prepare("SELECT count(*) FROM t");
    ASSERT_EQ(count.step(), SQLITE_ROW);
    EXPECT_EQ(count.columnText(0), "0");
    count.finalize();

    m_db.rollbackTransaction(); // nothing open: harmless
    ASSERT_TRUE(m_db.beginTransaction());
    ASSERT_TRUE(m_db.exec("INSERT INTO t(DATA) VALUES('y')"));
    EXPECT_TRUE(m_db.commitTransaction()) << m_db.lastError();
}

TEST_F(DB_SQLiteTest, StatementReadsNullAsEmptyAndBindsSafely)
{
    ASSERT_TRUE(m_db.exec("CREATE TABLE t(NAME TEXT, DATA BLOB)"));
    DB_SQLite_Statement insert = m_db.prepare("INSERT INTO t(NAME, DATA) VALUES(?,?)");
    ASSERT_TRUE(insert.isValid());
    // The first name would change the SQL if it were pasted in. The second has 3 + 1 + 6 = 10
    // bytes; the explicit count keeps those behind the zero, and binding and reading must both go
    // by length to return them.
    const std::string names[] = {"a'or'1'='1", std::string("nul\0inside", 10)};
    for (const std::string& name : names) {
        ASSERT_TRUE(insert.bindText(1, name));
        ASSERT_TRUE(insert.bindBlob(2, nullptr, 0)) << "null data binds SQL NULL";
        ASSERT_EQ(insert.step(), SQLITE_DONE);
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        // sqlite3_reset() alone would keep the old values; the row of NULLs checked below depends
        // on this call clearing them as well.
        insert.reset();
    }
    EXPECT_FALSE(insert.bindBlob(2, "x", -1)) << "a negative size is refused";
    ASSERT_EQ(insert.step(), SQLITE_DONE) << "reset dropped the bindings: a row of NULLs";

    DB_SQLite_Statement select = m_db.prepare("SELECT NAME, DATA FROM t ORDER BY rowid");
    for (const std::string& name : names) {
        ASSERT_EQ(select.step(), SQLITE_ROW);
        EXPECT_EQ(select.columnText(0), name);
        EXPECT_EQ(select.columnBlob(1), nullptr);
        EXPECT_EQ(select.columnBytes(1), 0);
    }
    ASSERT_EQ(select.step(), SQLITE_ROW);
    EXPECT_EQ(select.columnText(0), "") << "NULL reads as empty";
    EXPECT_EQ(select.step(), SQLITE_DONE);

    DB_SQLite_Statement broken = m_db.prepare("SELEKT 1");
    EXPECT_FALSE(broken.isValid());
    EXPECT_NE(std::strstr(m_db.lastError(), "syntax error"), nullptr);
    EXPECT_EQ(broken.step(), SQLITE_MISUSE);
}

TEST_F(DB_SQLiteTest, CloseReportsAFailedCloseWithoutLeakingTheHandle)
{
    // A statement that someone left open keeps SQLite from closing.
    sqlite3_stmt* leftOpen = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(m_db.handle(), "SELECT 1", -1, &leftOpen, nullptr), SQLITE_OK);
    // close() reports the failure but gives up its handle all the same, so the wrapper counts as
    // closed. The error text has to be taken from SQLite before the handle goes, or the check
    // below would not find it.
    EXPECT_FALSE(m_db.close());
    EXPECT_FALSE(m_db.isOpen());
    EXPECT_NE(std::strstr(m_db.lastError(), "unfinalized"), nullptr) << m_db.lastError();
    // Finalizing the last statement releases the connection (the leak check
    // of the sanitizer build would catch it otherwise).
    sqlite3_finalize(leftOpen);
    EXPECT_TRUE(m_db.open(path("test.db").c_str()));
}

} // namespace
