#pragma once

// Decides whether a chosen file may be opened as a project. Opening turns any
// file SQLite accepts into a project and the next save or close writes it
// back, so a file that holds something else must be refused before that.
// The file is only read; it is never changed.

#include <QString>

class ProjectFileFormat
{
public:
    enum class Kind {
        Missing,  //!< no file yet: a new project
        Empty,    //!< a file of 0 bytes: a new project
        Project,  //!< an SQLite database holding project tables and nothing else
        Foreign,  //!< anything else: refused with "Unbekanntes Dateiformat."
        Unreadable, //!< cannot be read here; opening it reports why
    };

    static Kind check(const QString& path);
    // Everything but Foreign may be tried.
    static bool isAccepted(Kind kind) { return kind != Kind::Foreign; }
};
