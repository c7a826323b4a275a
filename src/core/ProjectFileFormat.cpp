#include "ProjectFileFormat.h"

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

// True when every table of the database is one of the project's tables (an
// older project may lack some, which opening creates); SQLite's own tables do
// not count. False when the database cannot be read.
bool holdsOnlyProjectTables(const QString& path)
{
    sqlite3* db = nullptr;
    const QByteArray utf8 = path.toUtf8();
    const bool opened = sqlite3_open_v2(utf8.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    bool onlyProject = opened;
    if (opened) {
        sqlite3_stmt* select = nullptr;
        const char* sql = "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
        if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
            onlyProject = false;
        } else {
            const QSet<QByteArray> known = projectTableNames();
            int rc = SQLITE_ROW;
            while (onlyProject && (rc = sqlite3_step(select)) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                onlyProject = name && known.contains(QByteArray(name));
            }
            if (rc != SQLITE_DONE && rc != SQLITE_ROW)
                onlyProject = false;
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return onlyProject;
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
    if (!hasSqliteHeader(file) || !holdsOnlyProjectTables(path))
        return Kind::Foreign;
    return Kind::Project;
}
