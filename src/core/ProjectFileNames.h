#pragma once

// Names of the files the project life cycle writes besides the working copy:
// the projects and the persistent-values backups that the controller sends;
// the endings and start folders of the program's file dialogs.

#include <QString>

class ProjectFileNames
{
public:
    // The file-name part of a name that came from the controller: no folder
    // ("/" and "\" both count), never "." or "..". Empty when nothing is left,
    // so a received name can never point outside the project folder.
    static QString fileNamePart(const QString& received);
    // The file a received project is stored as, inside `folder` (which ends
    // with "/"): the file-name part of `typed`, with ".zpro" appended unless
    // it holds ".zpro" already. Empty when no name is left.
    static QString receivedProjectPath(const QString& folder, const QString& typed);
    // A project file chosen in a file dialog: a name without an ending (no
    // point in its file name, or nothing after the last one) gets ".zpro",
    // as the project filter of the file dialogs only shows such files. Any
    // other ending stays as typed.
    static QString withProjectEnding(const QString& chosen);
    // The same for any ending (given without its point, such as "zscr").
    static QString withEnding(const QString& chosen, const QString& ending);
    // Where a file dialog starts: the remembered folder when it exists, else
    // the user's documents folder when that exists, else the home folder;
    // always a folder ending with "/", so the dialog offers no file name.
    static QString dialogStartFolder(const QString& remembered);
    // The offered file of a persistent-values backup: `folder`, the base name
    // of the open project file (up to its first point; empty with no project)
    // and "_persistent.db".
    static QString persistentBackupPath(const QString& folder, const QString& projectFile);
};
