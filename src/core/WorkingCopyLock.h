#pragma once

// Marks a project's working copy as held by this studio, so that another
// studio (in another window or process, on this or another computer reaching
// the same folder) can tell a copy in use from one that a crash left behind,
// and never replaces, writes or removes a copy in use.
//
// The mark is a QLockFile beside the working copy ("<working copy>.lock"): it
// names the process, its program and the computer, and carries a system lock
// that ends with the process. A mark of a process that no longer runs on this
// computer counts as left over. A mark from another computer, whose process
// cannot be asked, counts as left over once it has not been renewed for
// StaleMinutes; the holder renews it every RenewSeconds (renewWhenDue(), from
// the window's tick).
//
// What lies in the mark's place and cannot be a mark (a folder, a symbolic
// link, a file far larger than any mark, a pipe or a device) counts as left
// over too. It is looked at without being read or followed and removed
// before QLockFile ever reads it: the link itself and never what it points
// to. A folder, which may hold any number of files, is moved aside at once
// (a hidden name of its own in the project's folder), so the open goes on,
// and removed from there in short steps on the window's turns, without
// following a link or leaving the project's drive; what an ended program
// left aside is finished after the next take of that project's mark.
// QLockFile would read a huge file whole, wait on a pipe forever, and never
// give up a folder or a dangling link.
//
// The lock also remembers the working copy as this studio made it. holds()
// tells whether the mark and the copy are both still the very files this
// studio made: a copy removed or replaced underneath the studio, or a mark
// another studio took over, make it false, and the studio then writes to
// neither the copy nor the project file.
//
//   auto lock = std::make_unique<WorkingCopyLock>(copy);
//   if (!lock->take()) { show(lock->refusal()); return; }
//   ... make the working copy and open it ...
//   lock->noteWorkingCopy();

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QLockFile;

class WorkingCopyLock
{
    Q_DECLARE_TR_FUNCTIONS(WorkingCopyLock)

public:
    explicit WorkingCopyLock(const QString& workingCopy);
    // Releases the mark (see release()).
    ~WorkingCopyLock();
    WorkingCopyLock(const WorkingCopyLock&) = delete;
    WorkingCopyLock& operator=(const WorkingCopyLock&) = delete;

    // The mark of a working copy: "<working copy>.lock".
    static QString lockPathOf(const QString& workingCopy);
    const QString& workingCopy() const { return m_copy; }

    // Takes the mark. False when another studio holds it or it cannot be
    // made; refusal() then says why, heldElsewhere() whether it is held.
    bool take();
    bool heldElsewhere() const { return m_heldElsewhere; }
    // A German sentence for the user; empty after a successful take().
    const QString& refusal() const { return m_refusal; }

    // True while folders set aside from a mark's place are still being
    // removed (on the turns of the event loop).
    static bool removingLeftOvers();

    // Notes the working copy as it is now, once this studio has made it.
    void noteWorkingCopy();
    // The mark and the noted working copy are still the files this studio made.
    bool holds() const;

    // Renews the mark when RenewSeconds have passed since the last renewal.
    void renewWhenDue();
    // Renews the mark now (a mark not its own any more is left alone).
    void renew();

    // Gives the mark up. A mark that is not this studio's own any more (taken
    // over or removed by someone else) is left where it is.
    void release();

    static constexpr int StaleMinutes = 10;
    static constexpr int RenewSeconds = 60;
    // A mark names the process, the program and the computer in three short
    // lines: a larger file is none.
    static constexpr qint64 MarkBytesBound = 4096;

    // Identifies one file on its drive, whatever its name: a file put in
    // place of another under the same name has another identity.
    struct Identity {
        quint64 device = 0; //!< drive (volume serial on Windows)
        quint64 node = 0;   //!< file on it (inode, file index)
        bool exists = false;
        bool operator==(const Identity& other) const
        {
            return exists == other.exists && device == other.device && node == other.node;
        }
        bool operator!=(const Identity& other) const { return !(*this == other); }
    };
    static Identity identityOf(const QString& path);

private:
    // Removes what lies in the mark's place when it cannot be a mark. False,
    // with the refusal, when it cannot be removed.
    bool clearLeftOver(const QString& path);

    QString m_copy;                    //!< the working copy's path
    std::unique_ptr<QLockFile> m_lock; //!< held while not null
    Identity m_lockIdentity;           //!< of the mark as taken
    Identity m_copyIdentity;           //!< of the working copy as noted
    QElapsedTimer m_sinceRenewal;      //!< since the mark was taken or renewed
    QString m_refusal;                 //!< why the last take() failed
    bool m_heldElsewhere = false;      //!< the last take() found another holder
};
