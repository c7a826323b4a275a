#pragma once

// The life cycle of the project file a window works on: the mark of its
// working copy (WorkingCopyLock), the working copy made beside the file at
// the open, the save (the model into the working copy, then the working copy
// copied over the file), the copy back at the close, "Speichern unter" and
// the write of a project the controller sent. The window asks it and keeps
// what is its own: questions, boxes, titles and progress.
//
// One rule: while the project file is written or copied, nothing from
// outside runs. The session holds for as long as a file action runs (its
// own, or one the window spans with a Hold, as "Speichern unter" does up to
// the open of the new file); meanwhile
//  - the link's reports (messages, telegrams, connection changes) are kept
//    (linkWaits(), keepForLater()) and handled in their order once the hold
//    ends, in turns of the event loop after it, into the project the
//    window then shows; the link itself goes on reading its socket;
//  - a controller answer read beside the window is not swapped in
//    (Hooks::holdAnswers); it goes in after the hold, into that project,
//    and marks it changed.
// So no panel's message handler, box or write of the working copy runs
// inside a copy.
//
// The copies run on a thread of their own (BackgroundFileWork) while the
// window goes on with its timers and painting, and so do a save's rows of
// megabytes with its commit (the model's part, serializing and comparing,
// stays on the window's thread); copying() is true meanwhile,
// and the window lets no dialog open and no other file command start until
// it is false again. What the window itself does meanwhile (a timer, a
// posted call) may still change the project: the modified flag is cleared
// only when no change came since the model was written (Hooks::changeCount).
//
// No save waits on the window's thread for an answer still being read.
// Speichern and the autosave write what the project holds and leave it
// marked while an answer is still coming. The close, "Speichern unter" and
// the open wait for it beside the window (takeInAnswers()), with the hold
// on, and then take it in, so the file they write holds it.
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
#include <QObject>
#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

class DB_Connections;
class DB_Project_File;
class QByteArray;
class WorkingCopyLock;

class ProjectFileSession
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFileSession)

public:
    // What the session asks of the window that shows the project. Every
    // hook may be left empty; without changeCount no change is ever seen.
    struct Hooks {
        std::function<bool()> answersPending;            //!< a controller answer is still being read beside the window
        std::function<void()> takeInAnswers;             //!< waits beside the window until every answer is read, then swaps them in
        std::function<void(bool held)> holdAnswers;      //!< answers read from now on wait to be swapped in (true); they go in (false)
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
    // The working copy and its mark are still the files this session made,
    // and the copy still begins as a database: only then are they (and the
    // project file) written.
    bool held() const;
    // Renews the mark when it is due (from the window's tick), so another
    // computer tells it from a left-over one.
    void renewMark();
    // A copy runs (on its thread), or the session waits beside the window
    // for the answers still being read: no other file command may start.
    bool copying() const { return m_copying; }

    // Holds the session for as long as it lives: a file action the window
    // spans beyond one call of the session (the reopen after "Speichern
    // unter", the open of a received project). Holds nest.
    class Hold
    {
    public:
        explicit Hold(ProjectFileSession& session) : m_session(session) { m_session.hold(); }
        ~Hold() { m_session.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ProjectFileSession& m_session;
    };
    // A file action runs: nothing from outside may run now.
    bool holding() const { return m_holds > 0; }

    // The link's reports wait: a file action runs, or what was kept during
    // one has not all been handled yet (a later report keeps its place).
    bool linkWaits() const { return m_holds > 0 || !m_kept.empty(); }
    // Keeps the handling of a link report that waits; it runs once no file
    // action runs any more, after those kept before it, in a turn of the
    // event loop after the file action's calls have returned.
    void keepForLater(std::function<void()> handling);
    // Link reports kept and not handled yet.
    std::size_t keptCount() const { return m_kept.size(); }
    // "Speichern unter" writes the new file once more while the window's
    // own work or an answer taken in changed the project during the write,
    // at most this many times.
    static constexpr int RewriteRounds = 4;
    // Kept reports are handled for about this long per turn of the event
    // loop (as the link reads its socket).
    static constexpr int KeptSliceMs = 20;

    // Copies `source` over `target` on a thread of its own (ProjectFileCopy);
    // meanwhile the calling thread's events run, but for user input and
    // whatever the hold keeps.
    bool copy(const QString& source, const QString& target, QString* reason);

    // Waits beside the window, with the hold on, until every controller
    // answer still being read is read, then swaps them in: the project holds
    // them when this returns, and the window was never held for the reading.
    void takeInAnswers();

    // Opens `path` on its working copy, whose mark `lock` holds: the file is
    // copied there (a path without file starts empty), the project object
    // opens the copy, and the modified flag is cleared right then, so a
    // change that comes while the window still shows the project stays
    // marked. False with the cause; nothing is open then. A working copy
    // that is not the one made here by the time it is read (removed,
    // replaced or emptied from outside) fails the open: nothing of it is
    // read, and nothing is copied back at the close.
    bool open(const QString& path, std::unique_ptr<WorkingCopyLock> lock, QString* reason);

    // Speichern and the autosave: the editors, the model into the working
    // copy, then the copy over the project file. An answer still being read
    // is not waited for: it is not in the file, and the project stays
    // marked (changesLeft). The flag is cleared only when no change came
    // meanwhile.
    Result save();

    // Speichern unter into `chosen` (whose mark the caller has taken). Every
    // answer still being read is taken in (beside the window), then the
    // project is written to the working copy and copied there, or, when the
    // working copy cannot be written or is not the window's own, written
    // whole into it; answers read meanwhile are taken in again right before
    // the old project closes and written too (changesLeft: some came too
    // late for the file). On success the old project is closed (its working copy
    // removed, its mark given up): the caller opens `chosen` next, under a
    // Hold it took before this call, so nothing from outside comes between.
    // A failure leaves the project open, the flag as it was, and no new file.
    Result saveAs(const QString& chosen);

    // A project the controller sent becomes the content of `target` (a
    // transfer that breaks off never replaces the file that was there).
    bool writeReceived(const QString& target, const QByteArray& data, QString* reason);
    // The received project, opened: it keeps the studio's own connections
    // `kept` and is written into its working copy with its save time as
    // the controller stored it. The flag is cleared when that succeeded.
    Result keepConnections(const DB_Connections& kept);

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
    // Runs `work` on a thread of its own (BackgroundFileWork) as a file
    // action: copying() meanwhile, and nothing from outside runs.
    bool besideWindow(const std::function<bool()>& work);
    // The same for the project object (DB_Project_File::WorkBeside): a
    // save's rows of megabytes and its commit are written beside the
    // window, an open reads the whole file there.
    std::function<bool(const std::function<bool()>&)> workBeside();
    // The cause for an open whose working copy was lost meanwhile.
    static void lostAtOpen(const QString& path, QString* reason);
    // The project as the model holds it, whole into `target` through a
    // temporary file beside it.
    bool writeWhole(const QString& target, Result& result);
    // One write of the project into `chosen` for saveAs.
    bool writeInto(const QString& chosen, Result& result);
    unsigned long long changeCount() const;
    bool isModified() const;
    void markSaved(unsigned long long noted);
    void run(const std::function<void()>& hook) const;
    bool answersPending() const;
    void hold();
    void release();
    // Handles kept link reports for a slice, and asks for a turn for the rest.
    void handleKept();
    void handleKeptLater();
    // The project object; null while there is none.
    DB_Project_File* project() const { return m_project ? m_project() : nullptr; }

    std::function<DB_Project_File*()> m_project;
    Hooks m_hooks;
    std::unique_ptr<WorkingCopyLock> m_lock; //!< mark of the open working copy; null while none is open
    bool m_copying = false;                  //!< a copy runs on its thread, or the answers are waited for
    int m_holds = 0;                         //!< file actions running (nested)
    std::deque<std::function<void()>> m_kept; //!< link reports kept meanwhile, in their order
    bool m_handlingPosted = false;           //!< a turn for the kept reports is asked for
    QObject m_turns;                         //!< receives those turns; they go with the session
};
