/*
 * Checks how ProjectFileFormat sorts a path into kinds before it is opened as a project, and which
 * refusal text belongs to each kind. Each row builds a state on disk, with plain bytes, raw SQLite
 * or the program's own save, and then runs the check on it. The bytes and the folder listing are
 * taken before and after, because the check must not change the file or anything beside it. The
 * second test keeps another SQLite connection open during the check, or leaves a journal behind,
 * to get the kinds for a file in use or an unfinished write.
 */
#include "ProjectFileFormat.h"

#include "DB_Project_File.h"
#include "ProjectTables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Kind = ProjectFileFormat::Kind;

// The ASSERT macros need a function that returns void, and a failure leaves only this helper: the
// calling test runs on with the failure recorded.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// sqlite3_open creates a missing file, and sqlite3_exec runs several statements from one string,
// so a row can build its whole database in one call.
void runSql(const QString& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    // The message is null on success, which sqlite3_free accepts.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Takes name and columns from the program's own table list, so the rows follow when that list
// changes.
std::string createTable(ProjectTable table)
{
    return "CREATE TABLE `" + std::string(projectTableName(table)) + "`(" + projectTableColumns(table) + ");";
}

// Goes through the real save, so the check is measured against what the program writes. The
// project is closed at the end, so that it does not hold the file itself while the check runs.
void saveProject(const QString& path)
{
    DB_Project_File project;
    ASSERT_TRUE(project.open(path.toUtf8().constData())) << project.lastError();
    project.addressDatabase().findOrCreateSubGroup(1, 2, 3);
    ASSERT_TRUE(project.save(true)) << project.lastError();
    project.close();
}

// Gives an empty array for a missing file or a folder as well. For those rows the byte comparison
// says little, and the folder listing carries the proof.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProjectFileFormatTest, OnlyNewEmptyOrProjectFilesMayBeOpened)
{
    struct Row {
        const char* name;
        std::function<void(const QString&)> make;
        Kind kind;
    };
    // One table that is not the program's makes a database foreign, while missing ones do not, so
    // older projects pass. Setting user_version forces SQLite to write its header; without a write
    // the file would stay at zero bytes and count as Empty. The garbage row passes the length 16
    // because the header text ends in a null byte that belongs to it.
    const Row rows[] = {
        {"no_file_is_a_new_project", [](const QString&) {}, Kind::Missing},
        {"zero_bytes_is_a_new_project", [](const QString& p) { writeBytes(p, QByteArray()); }, Kind::Empty},
        {"saved_project", [](const QString& p) { saveProject(p); }, Kind::Project},
        {"older_project_with_fewer_tables",
         [](const QString& p) { runSql(p, createTable(ProjectTable::Project) + createTable(ProjectTable::Variables)); },
         Kind::Project},
        {"database_without_tables_holds_nothing_to_lose",
         [](const QString& p) { runSql(p, "PRAGMA user_version=1;"); }, Kind::Project},
        {"text_file", [](const QString& p) { writeBytes(p, "Einkaufsliste\nBrot\nMilch\n"); }, Kind::Foreign},
        {"foreign_database", [](const QString& p) { runSql(p, "CREATE TABLE kunden(name TEXT); INSERT INTO kunden VALUES('Meier');"); },
         Kind::Foreign},
        {"project_tables_plus_a_foreign_one",
         [](const QString& p) { runSql(p, createTable(ProjectTable::Project) + "CREATE TABLE kunden(name TEXT);"); },
         Kind::Foreign},
        {"plain_table_names_are_not_ours",
         [](const QString& p) { runSql(p, "CREATE TABLE project(DATA TEXT);"); }, Kind::Foreign},
        {"database_header_then_garbage",
         [](const QString& p) { writeBytes(p, QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x5a')); },
         Kind::Foreign},
        {"folder", [](const QString& p) { QDir().mkpath(p); }, Kind::Foreign},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Haus.zpro";
        row.make(path);
        const QByteArray before = bytesOf(path);
        // Taken after make() and before the check, so a journal or a newly created file could only
        // come from the check.
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(ProjectFileFormat::check(path), row.kind);
        EXPECT_EQ(ProjectFileFormat::isAccepted(row.kind), row.kind != Kind::Foreign);
        // The accepted kinds have an empty refusal, so the text and isAccepted() have to agree.
        EXPECT_EQ(ProjectFileFormat::refusal(row.kind),
                  row.kind == Kind::Foreign ? QString("Unbekanntes Dateiformat.") : QString());
        EXPECT_EQ(bytesOf(path), before) << "the check only reads";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore)
            << "no journal, no new file";
    }
}

// A project another program holds in the middle of a write is whole only
// once that write is done: refused with the cause, not as a file of
// another kind, and only read. Its journal or log beside it stays.
TEST(ProjectFileFormatTest, AProjectAnotherProgramIsWritingIsRefusedAsInUse)
{
    using Holder = std::shared_ptr<sqlite3>;
    // The shared pointer closes the connection when its last owner goes, which also rolls back an
    // open transaction. The lambda returns a value, so it can use EXPECT but not ASSERT.
    const auto connect = [](const QString& p) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(p.toUtf8().constData(), &db), SQLITE_OK);
        return Holder(db, sqlite3_close);
    };
    const auto exec = [](const Holder& db, const char* sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
    };
    struct Row {
        const char* name;
        // Makes the state from the saved project; what it returns stays open during the check.
        std::function<Holder(const QString&)> hold;
        Kind kind;
        const char* refusal;
    };
    const Row rows[] = {
        {"exclusive_transaction_of_another_connection",
         [&](const QString& p) {
             Holder db = connect(p);
             exec(db, "BEGIN EXCLUSIVE");
             return db;
         },
         Kind::InUse, "Die Datei wird gerade von einem anderen Programm benutzt und ist gesperrt."},
        {"write_being_committed_by_another_connection",
         [&](const QString& p) {
             // Past the journal, its pages go into the file: a pending lock keeps readers out.
             Holder db = connect(p);
             // 2000 rows of 300 random bytes are about 600000 bytes, far more than a cache of one
             // page holds, so SQLite has to write pages to the file in mid-transaction. There is
             // no COMMIT, so that state lasts until the connection is closed.
             exec(db, "PRAGMA cache_size=1; BEGIN; CREATE TABLE zwischen(x); INSERT INTO zwischen "
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
                      "SELECT randomblob(300) FROM n;");
             return db;
         },
         Kind::InUse, "Die Datei wird gerade von einem anderen Programm benutzt und ist gesperrt."},
        {"write_ahead_log_of_another_program",
         [&](const QString& p) {
             Holder db = connect(p);
             // Without automatic checkpoints the new table stays in the log, and the main file
             // alone is out of date. The connection has to stay open, since closing the last one
             // would normally merge the log and delete it.
             exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE spaeter(x);");
             return db;
         },
         Kind::InUse, "Die Datei wird gerade von einem anderen Programm benutzt und ist gesperrt."},
        {"journal_left_by_a_program_that_ended_mid_write",
         [](const QString& p) {
             // What a rollback journal starts with, then the rest of its header.
             QByteArray journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
             // Pads the 8 bytes with 504 zeros to 512.
             journal.append(QByteArray(512 - journal.size(), '\0'));
             writeBytes(p + "-journal", journal);
             // No connection is handed back: the writer has ended, and this is what separates
             // Unfinished from InUse.
             return Holder();
         },
         Kind::Unfinished,
         "Ein anderes Programm hat eine Änderung an der Datei nicht abgeschlossen (neben ihr liegt noch sein Journal). "
         "Öffnen und schließen Sie die Datei mit diesem Programm; danach kann das Studio sie öffnen."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Haus.zpro";
        saveProject(path);
        // Shows that the file passes before the state is made, so a refusal further down comes
        // from hold() alone.
        ASSERT_EQ(ProjectFileFormat::check(path), Kind::Project);
        // Declared after dir and so destroyed before it: the connection is closed before the
        // folder is removed.
        const Holder held = row.hold(path);
        // Read only now because hold() may itself change the file or add a journal or log.
        const QByteArray before = bytesOf(path);
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const Kind kind = ProjectFileFormat::check(path);
        EXPECT_EQ(kind, row.kind);
        EXPECT_FALSE(ProjectFileFormat::isAccepted(kind));
        EXPECT_EQ(ProjectFileFormat::refusal(kind).toStdString(), row.refusal);
        EXPECT_EQ(bytesOf(path), before) << "the check only reads";
        // For the leftover journal this matters most: an ordinary SQLite open may play a journal
        // back and delete it, and the list would then lack it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), filesBefore)
            << "the other program's files stay as they are";
    }
}

} // namespace
