#pragma once

// The life cycle of the project file a window works on: the mark of its
// working copy (WorkingCopyLock), the working copy made beside the file at
// the open, the save (the model into the working copy, then the working copy
// copied over the file), the copy back at the close and "Speichern unter".
// The window asks it and keeps what is its own: questions, boxes, titles
// and progress.
//
// The copies run on a thread of their own (BackgroundFileWork) while the
// window goes on with its timers and link messages; copying() is true
// meanwhile, and the window lets no dialog open and no other file command
// start until it is false again. A change that arrives while a copy runs
// (a controller's answer, a variable table) is not in the file: the modified
// flag is cleared only when no change came since the model was written
// (Hooks::changeCount), so the project stays marked and closing asks.
// "Speichern unter" goes on to a new file: a change that came during its
// copy is written and copied once more with the link stopped first, so the
// new file holds everything before the window opens it.
//
// A working copy that cannot be written any more (a folder become read-only,
// a full disk) or that is not the window's own any more never stops
// "Speichern unter": the project as the window holds it is written whole
// into the new file (DB_Project_File::saveCopyTo). A failed "Speichern
// unter" leaves no new file behind.
//
//   ProjectFileSession session([] { return currentProject(); }, hooks);
//   QString reason;
//   if (!session.open(path, std::move(lock), &reason)) show(reason);
//   const ProjectFileSession::Result saved = session.save();
//   if (!saved.ok) show(saved.reason);

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class DB_Project_File;
class WorkingCopyLock;

class ProjectFileSession
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFileSession)

public:
    // What the session asks of the window that shows the project. Every
    // hook may be left empty; without changeCount no change is ever seen.
    struct Hooks {
        std::function<void()> takeInAnswers;             //!< every controller answer still being read goes into the project
        std::function<void()> stopChanges;               //!< nothing from outside (the link) changes the project from now on
        std::function<void()> writeEditors;              //!< the editors write what they show into the model
        std::function<void(bool running)> copyRunning;   //!< a copy starts (true) and ends (false)
        std::function<unsigned long long()> changeCount; //!< counts every change of the project
        std::function<bool()> isModified;                //!< the project holds unsaved changes
        std::function<void(unsigned long long noted)> markSaved; //!< clears the flag unless the count moved past `noted`
    };

    // What a save did.
    struct Result {
        bool ok = false;          //!< the file holds the project as written
        QString reason;           //!< why not, a German sentence
        bool lostCopy = false;    //!< refused: the working copy is not the window's own any more
        bool changesLeft = false; //!< saved, but changes came meanwhile: the project stays modified
        bool filesCarried = true; //!< a whole-project write could carry the stored files (images)
    };

    // `project`: the project object the window shows (null while it has none).
    ProjectFileSession(std::function<DB_Project_File*()> project, Hooks hooks);
    ~ProjectFileSession();
    ProjectFileSession(const ProjectFileSession&) = delete;
    ProjectFileSession& operator=(const ProjectFileSession&) = delete;

    // The working copy the project object has open; empty while none is.
    QString workingCopy() const;
    // The project file of that working copy; empty while none is open.
    QString projectFile() const;
    // The mark of the open working copy; null while none is open.
    const WorkingCopyLock* lock() const { return m_lock.get(); }
    // The working copy and its mark are still the files this session made:
    // only then are they (and the project file) written.
    bool held() const;
    // Renews the mark when it is due (from the window's tick), so another
    // computer tells it from a left-over one.
    void renewMark();
    // A copy runs (on its thread): no other file command may start.
    bool copying() const { return m_copying; }

    // Copies `source` over `target` on a thread of its own (ProjectFileCopy);
    // meanwhile the calling thread's events run, but for user input.
    bool copy(const QString& source, const QString& target, QString* reason);

    // Opens `path` on its working copy, whose mark `lock` holds: the file is
    // copied there (a path without file starts empty), the project object
    // opens the copy, and the modified flag is cleared right then, so a
    // change that comes while the window still shows the project stays
    // marked. False with the cause; nothing is open then.
    bool open(const QString& path, std::unique_ptr<WorkingCopyLock> lock, QString* reason);

    // Speichern and the autosave: every answer still being read, the
    // editors, the model into the working copy, then the copy over the
    // project file. The flag is cleared only when no change came meanwhile.
    Result save();

    // Speichern unter into `chosen` (whose mark the caller has taken). The
    // project is written to the working copy and copied there, or, when the
    // working copy cannot be written or is not the window's own, written
    // whole into it. On success the old project is closed (its working copy
    // removed, its mark given up): the caller opens `chosen` next. A failure
    // leaves the project open, the flag as it was, and no new file.
    Result saveAs(const QString& chosen);

    // The close: the working copy as last written goes over the project
    // file (nothing when the copy is not the window's own); false with the
    // cause, and everything as it was.
    bool copyBack(QString* reason);
    // Closes the project: the working copy (when it is the window's own)
    // and its mark go.
    void close();

    // A project takes the name of the file it was first stored in and keeps
    // it (the name and the save time are what tell the controller's project
    // from another).
    static void nameAfterFile(DB_Project_File& project, const QString& path);


private:
    // The project as the model holds it, whole into `target` through a
    // temporary file beside it.
    bool writeWhole(const QString& target, Result& result);
    // One write of the project into `chosen` for saveAs.
    bool writeInto(const QString& chosen, Result& result);
    unsigned long long changeCount() const;
    bool isModified() const;
    void markSaved(unsigned long long noted);
    void run(const std::function<void()>& hook) const;
    // The project object; null while there is none.
    DB_Project_File* project() const { return m_project ? m_project() : nullptr; }

    std::function<DB_Project_File*()> m_project;
    Hooks m_hooks;
    std::unique_ptr<WorkingCopyLock> m_lock; //!< mark of the open working copy; null while none is open
    bool m_copying = false;                  //!< a copy runs on its thread
};
