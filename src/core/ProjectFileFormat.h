#pragma once

// Decides whether a chosen file may be opened as a project. Opening turns any
// file SQLite accepts into a project and the next save or close writes it
// back, so a file that holds something else must be refused before that.
// So must a project another program holds in the middle of a write: the
// open copies the file's bytes, which are whole only once that write is
// done. The file is only read; it is never changed.

#include <QCoreApplication>
#include <QString>

class ProjectFileFormat
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFileFormat)

public:
    enum class Kind {
        Missing,  //!< no file yet: a new project
        Empty,    //!< a file of 0 bytes: a new project
        Project,  //!< an SQLite database holding project tables and nothing else
        Foreign,  //!< anything else: refused with "Unbekanntes Dateiformat."
        Unreadable, //!< cannot be read here; opening it reports why
        InUse,    //!< another program has it locked, or its write-ahead log beside it holds changes
        Unfinished, //!< another program's journal beside it holds a write it did not finish
    };

    static Kind check(const QString& path);
    // Missing, Empty, Project and Unreadable may be tried.
    static bool isAccepted(Kind kind)
    {
        return kind == Kind::Missing || kind == Kind::Empty || kind == Kind::Project || kind == Kind::Unreadable;
    }
    // Why a kind that is not accepted is refused, a German sentence; empty
    // for the others.
    static QString refusal(Kind kind);

    // The file begins as every SQLite database does. A working copy that
    // lost its beginning (emptied, overwritten) is no project any more.
    static bool startsAsDatabase(const QString& path);
};
