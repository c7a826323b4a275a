/*
 * Turns a failed file operation into one German sentence for an error box, starting from an errno
 * value or from SQLite's extended result code. The overloads for a database and a project only
 * gather the code, the system error, the program's own text and the folder; the four-argument
 * ofDatabase() decides. It tries the two exact extended codes first, then missing write rights,
 * then the system's cause, and last the primary SQLite code, so the more specific reason wins.
 * Nothing here keeps state.
 */
#include "FileErrorText.h"

#include "DB_Project_File.h"
#include "DB_SQLite.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

QString FileErrorText::ofSystemError(int error)
{
    switch (error) {
    case ENOSPC:
        return tr("Auf dem Datenträger ist kein Platz mehr frei.");
#ifdef EDQUOT
    case EDQUOT:
        return tr("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
#endif
    case EACCES:
    case EPERM:
        return tr("Sie haben keine Schreibrechte für diese Datei oder diesen Ordner.");
    case EROFS:
        return tr("Der Datenträger ist schreibgeschützt.");
    case EIO:
        return tr("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case ENOENT:
        return tr("Die Datei oder der Ordner ist nicht vorhanden.");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return tr("Die Datei wird von einem anderen Programm benutzt.");
    case ENAMETOOLONG:
        return tr("Der Name der Datei ist zu lang.");
    case EMFILE:
    case ENFILE:
        return tr("Es sind zu viele Dateien gleichzeitig geöffnet.");
    case EISDIR:
        return tr("An der Stelle der Datei steht ein Ordner.");
    case ENOTDIR:
        return tr("Ein Teil des Pfads ist kein Ordner, sondern eine Datei.");
    case ELOOP:
        return tr("Der Pfad führt über zu viele Verknüpfungen oder im Kreis.");
    default:
        // ofDatabase() relies on the empty text to go on to SQLite's own code.
        return QString();
    }
}

bool FileErrorText::meansNotWritable(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

QString FileErrorText::ofDatabase(const DB_SQLite& db, const QString& folder)
{
    return ofDatabase(db.lastErrorCode(), db.lastSystemError(), QString::fromUtf8(db.lastError()), folder);
}

QString FileErrorText::ofProject(const DB_Project_File& project)
{
    return ofDatabase(project, QFileInfo(QString::fromUtf8(project.filePath())).absolutePath());
}

QString FileErrorText::ofDatabase(int code, int systemError, const QString& ownText, const QString& folder)
{
    // Without an SQLite error the failure is the program's own, so its text passes through as it
    // is, even when empty.
    if (code == SQLITE_OK)
        return ownText;
    // These two must be compared whole: cut to the primary code, both would read as plain
    // SQLITE_READONLY.
    switch (code) {
    case SQLITE_READONLY_DBMOVED:
        return tr("Die Datei wurde außerhalb des Studios verschoben, gelöscht oder ersetzt.");
    case SQLITE_READONLY_DIRECTORY:
        return folderNotWritable(folder);
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED is 1032, and
    // 1032 & 0xff gives 8, SQLITE_READONLY.
    const int primary = code & 0xff;
    // The system error counts for these codes only, so a leftover number cannot replace the
    // sentence for a lock or a damaged file.
    const bool fileFault = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL
        || primary == SQLITE_READONLY || primary == SQLITE_PERM;
    if (fileFault && meansNotWritable(systemError))
        return folderNotWritable(folder);
    // A system number without a sentence, 0 included, falls through to the primary code.
    if (fileFault) {
        const QString cause = ofSystemError(systemError);
        if (!cause.isEmpty())
            return cause;
    }
    switch (primary) {
    case SQLITE_FULL:
        return ofSystemError(ENOSPC);
    case SQLITE_READONLY:
        return tr("Die Datei ist schreibgeschützt.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return tr("Sie haben keine Rechte für diese Datei.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return tr("Die Datei wird gerade von einem anderen Programm benutzt und ist gesperrt.");
    case SQLITE_CANTOPEN:
        return tr("Die Datei kann nicht geöffnet werden: Der Ordner fehlt, ist nicht erreichbar, oder Sie haben dort "
                  "keine Rechte.");
    case SQLITE_IOERR:
        return ofSystemError(EIO);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return tr("Die Datei ist beschädigt oder keine Projektdatei.");
    case SQLITE_NOMEM:
        return tr("Der Arbeitsspeicher reicht nicht aus.");
    case SQLITE_TOOBIG:
        return tr("Ein Eintrag des Projekts ist zu groß für die Datei.");
    // The number shown is the whole extended code, not the primary one, so the detail is kept.
    default:
        //: %1: the database's error number, for the support
        return tr("Die Projektdatei meldet den Fehler Nummer %1.").arg(code);
    }
}

QString FileErrorText::folderNotWritable(const QString& folder)
{
    return tr("Im Ordner %1 dürfen Sie keine Dateien anlegen oder ändern (keine Schreibrechte, oder der Datenträger "
              "ist schreibgeschützt). Das Studio legt beim Öffnen und Speichern Dateien neben der Projektdatei an. "
              "Kopieren Sie das Projekt in einen eigenen Ordner, zum Beispiel unter „Dokumente“, und öffnen Sie es "
              "dort.")
        .arg(QDir::toNativeSeparators(folder));
}
