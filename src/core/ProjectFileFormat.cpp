#include "ProjectFileFormat.h"

#include "FileErrorText.h"
#include "ProjectTables.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

namespace {

// Every SQLite 3 database starts with these 16 bytes.
const char sqliteHeader[] = "SQLite format 3";

bool hasSqliteHeader(QFile& file)
{
    const QByteArray head = file.read(sizeof sqliteHeader);
    return head == QByteArray(sqliteHeader, sizeof sqliteHeader);
}

QSet<QByteArray> projectTableNames()
{
    QSet<QByteArray> names;
    for (int i = 0; i < ProjectTableCount; ++i)
        names.insert(QByteArray(projectTableName(projectTableAt(i))));
    return names;
}

// What reading the table list of a database found.
enum class Tables {
    OnlyProject, //!< every table is one of the project's (an older project may lack some, which opening creates)
    Other,       //!< another table, or the database cannot be read as one
    Locked,      //!< another connection holds the file locked
    HotJournal,  //!< a journal beside it holds a write to be rolled back
};

Tables tablesOf(sqlite3* db)
{
    sqlite3_stmt* select = nullptr;
    const char* sql = "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
    int rc = sqlite3_prepare_v2(db, sql, -1, &select, nullptr);
    Tables found = Tables::OnlyProject;
    if (rc == SQLITE_OK) {
        const QSet<QByteArray> known = projectTableNames();
        while (found == Tables::OnlyProject && (rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            if (!name || !known.contains(QByteArray(name)))
                found = Tables::Other;
        }
    }
    sqlite3_finalize(select);
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return found;
    // Read only, SQLite cannot roll back a journal another program left,
    // nor wait for a lock: both say the bytes are not whole now.
    const int code = sqlite3_extended_errcode(db);
    if (code == SQLITE_READONLY_ROLLBACK)
        return Tables::HotJournal;
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        return Tables::Locked;
    return Tables::Other;
}

// SQLite's own tables do not count.
Tables tablesOf(const QString& path)
{
    sqlite3* db = nullptr;
    const QByteArray utf8 = path.toUtf8();
    const bool opened = sqlite3_open_v2(utf8.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const Tables found = opened ? tablesOf(db) : Tables::Other;
    sqlite3_close(db);
    return found;
}

// A write-ahead log beside the file that holds anything: changes of another
// program that are not in the file yet (a copy of the file would miss them).
bool logHoldsChanges(const QString& path)
{
    const QFileInfo log(path + QStringLiteral("-wal"));
    return log.exists() && log.size() > 0;
}

} // namespace

ProjectFileFormat::Kind ProjectFileFormat::check(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Missing;
    if (info.isFile() && info.size() == 0)
        return Kind::Empty;
    if (!info.isFile())
        return Kind::Foreign;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::Unreadable;
    if (!hasSqliteHeader(file))
        return Kind::Foreign;
    if (logHoldsChanges(path))
        return Kind::InUse;
    switch (tablesOf(path)) {
    case Tables::OnlyProject:
        return Kind::Project;
    case Tables::Locked:
        return Kind::InUse;
    case Tables::HotJournal:
        return Kind::Unfinished;
    case Tables::Other:
        break;
    }
    return Kind::Foreign;
}

QString ProjectFileFormat::refusal(Kind kind)
{
    switch (kind) {
    case Kind::Foreign:
        return tr("Unbekanntes Dateiformat.");
    case Kind::InUse:
        return FileErrorText::ofDatabase(SQLITE_BUSY, 0, QString(), QString());
    case Kind::Unfinished:
        return tr("Ein anderes Programm hat eine Änderung an der Datei nicht abgeschlossen (neben ihr liegt noch sein "
                  "Journal). Öffnen und schließen Sie die Datei mit diesem Programm; danach kann das Studio sie öffnen.");
    default:
        return QString();
    }
}

bool ProjectFileFormat::startsAsDatabase(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && hasSqliteHeader(file);
}
