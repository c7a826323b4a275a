/*
 * Checks the German sentences that FileErrorText::ofDatabase gives for failed database work. A
 * table feeds it chosen pairs of SQLite result code and errno value, so a full disk or a read-only
 * drive needs no real one. A second test takes the cause from a DB_SQLite whose open has just
 * failed. Table sentences are also searched for words of SQLite's English messages.
 */
#include "FileErrorText.h"

#include "DB_SQLite.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>

namespace {

// Words of SQLite's own messages, which never reach the user.
bool holdsSQLiteEnglish(const QString& text)
{
    // Matches ignore case and also hit inside longer words, so no expected sentence may hold one
    // of these letter runs.
    for (const char* word : {"database", "disk", "attempt", "unable", "error", "locked", "readonly"}) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

TEST(FileErrorTextTest, EveryCauseIsNamedInWords)
{
    struct Row {
        const char* name;
        int code;
        int systemError;
        const char* expected; // a part of the sentence
    };
    // The errno value decides where the SQLite code is too vague: SQLITE_CANTOPEN gives three
    // different sentences for EACCES, ENOENT and 0. With code 0 the caller's own text comes back.
    const Row rows[] = {
        {"full_disk", SQLITE_FULL, 0, "Auf dem Datenträger ist kein Platz mehr frei."},
        {"write_failing_on_a_full_disk", SQLITE_IOERR_WRITE, ENOSPC, "kein Platz mehr frei"},
        {"journal_in_a_read_only_folder", SQLITE_READONLY_DIRECTORY, 0, "Im Ordner /anlage dürfen Sie keine Dateien"},
        {"open_without_rights", SQLITE_CANTOPEN, EACCES, "Kopieren Sie das Projekt in einen eigenen Ordner"},
        {"read_only_drive", SQLITE_IOERR_WRITE, EROFS, "schreibgeschützt"},
        {"open_in_a_missing_folder", SQLITE_CANTOPEN, ENOENT, "nicht vorhanden"},
        {"open_without_a_cause", SQLITE_CANTOPEN, 0, "kann nicht geöffnet werden"},
        {"file_moved_underneath", SQLITE_READONLY_DBMOVED, 0, "gelöscht oder ersetzt"},
        {"read_only_file", SQLITE_READONLY, 0, "Die Datei ist schreibgeschützt."},
        {"held_by_another_program", SQLITE_BUSY, 0, "von einem anderen Programm benutzt"},
        {"table_locked", SQLITE_LOCKED, 0, "von einem anderen Programm benutzt"},
        {"damaged", SQLITE_CORRUPT, 0, "beschädigt"},
        {"no_database", SQLITE_NOTADB, 0, "keine Projektdatei"},
        {"no_memory", SQLITE_NOMEM, 0, "Arbeitsspeicher"},
        {"read_error", SQLITE_IOERR_READ, 0, "Lese- oder Schreibfehler"},
        {"unknown_code_by_its_number", SQLITE_SCHEMA, 0, "Fehler Nummer 17"},
        {"the_programs_own_text", 0, 0, "Keine Datei geöffnet."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text =
            FileErrorText::ofDatabase(row.code, row.systemError, "Keine Datei geöffnet.", "/anlage");
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.expected))) << text.toStdString();
        EXPECT_FALSE(holdsSQLiteEnglish(text)) << text.toStdString();
    }
}

TEST(FileErrorTextTest, ARealFailureOfSQLiteIsNamed)
{
    QTemporaryDir dir;
    DB_SQLite db;
    // The temporary folder exists but its subfolder "fehlt" is not created, so SQLite cannot make
    // the file there.
    ASSERT_FALSE(db.open((dir.path() + "/fehlt/Haus.zpro").toUtf8().constData()));
    const QString text = FileErrorText::ofDatabase(db, dir.path());
    EXPECT_EQ(text, "Die Datei oder der Ordner ist nicht vorhanden.") << db.lastError();
}

} // namespace
