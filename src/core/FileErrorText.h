#pragma once

// The cause of a failed file operation as a German sentence for the error
// boxes: from the system's error number (errno) or from what SQLite reported
// for the project object. The model keeps SQLite's codes without texts of its
// own; the words are chosen here, so a full disk, missing rights or a file
// another program holds read the same whichever part of a save failed.

#include <QCoreApplication>
#include <QString>

class DB_Project_File;
class DB_SQLite;

class FileErrorText
{
    Q_DECLARE_TR_FUNCTIONS(FileErrorText)

public:
    // The cause behind a system error number; empty for a number this does
    // not name (the caller then shows the system's own text).
    static QString ofSystemError(int error);
    // True for the numbers that mean the folder (or the drive) may not be
    // written: the message then is folderNotWritable().
    static bool meansNotWritable(int error);

    // The cause of the last failure of `db`, whose file lies in `folder`.
    // SQLite's own (English) message is never shown: a code this does not
    // know is named by its number.
    static QString ofDatabase(const DB_SQLite& db, const QString& folder);
    // The same for the project object while it has its file open.
    static QString ofProject(const DB_Project_File& project);
    // The same from the parts: SQLite's extended result code, the system error
    // number behind it and the program's own text (used when the code is 0).
    static QString ofDatabase(int code, int systemError, const QString& ownText, const QString& folder);

    // A folder the user may not write into (or on a drive that is read-only):
    // what that means for the studio, and what to do about it.
    static QString folderNotWritable(const QString& folder);
};
