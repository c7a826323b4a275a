/*
 * Puts a project's mark, the lock file beside its working copy, into many states in a temporary
 * folder and checks what taking, renewing and releasing the lock make of each. Helpers forge
 * marks, shift file times and record folder trees, so that a test can compare what lay there
 * before with what is left. A take yields the mark or a refusal in words, and may leave a folder
 * set aside. That folder goes while the event loop turns, so tests must run the loop before they
 * look at what remains. Cases about missing rights need root and are skipped otherwise.
 */
#include "WorkingCopyLock.h"

#include "FileBytes.h"
#include "FileFaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <sys/time.h>

namespace {

// The mark as this program writes it, with another process number in it.
QByteArray markOfProcess(qint64 pid)
{
    // QLockFile writes the process number as the first line, so replacing what stands before the
    // first line feed gives a mark in Qt's own format with this computer's name in it. The content
    // is read while the lock is held, since unlocking deletes the file.
    QTemporaryDir dir;
    const QString probe = dir.path() + "/probe.lock";
    QByteArray content;
    {
        QLockFile lock(probe);
        EXPECT_TRUE(lock.tryLock(0));
        content = readAll(probe);
    }
    return QByteArray::number(pid) + content.mid(content.indexOf('\n'));
}

// A process number that no process has any more: one of a process that ended.
qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    EXPECT_TRUE(process.waitForStarted());
    // Read before the wait for the end, since QProcess reports 0 once the process has finished.
    // That wait also collects the process, so the number no longer belongs even to a zombie.
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

// A mark written by a studio on another computer.
const QByteArray foreignMark = "4711\nstudio\nanlage-pc\n";

// Sets a file's modification time `seconds` into the past.
bool age(const QString& path, int seconds)
{
    const qint64 then = QDateTime::currentSecsSinceEpoch() - seconds;
    const timeval times[2] = {{then, 0}, {then, 0}};
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}

// Every entry under `folder` with its bytes (a folder as "<folder>", a link
// as where it points), read without following links out of it.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    // Hidden brings in the names with a leading dot, System the dangling links and pipes. Without
    // FollowSymlinks the iterator lists a link to a folder but does not descend into it.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        const QFileInfo info(entry);
        // The link is asked for first because isDir() answers for the target: a link to a folder
        // would otherwise be recorded as a folder.
        tree.insert(entry, info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget())
                           : info.isDir()   ? QByteArray("<folder>")
                                            : readAll(entry));
    }
    return tree;
}

// Turns the event loop until the folders set aside are removed; the limit
// only keeps a fault from hanging the program.
bool removalFinishes()
{
    // Folders set aside are removed in steps run by the event loop, so without processEvents() the
    // state would not change. The limit is 120000 ms, two minutes; running into it returns false,
    // and the caller's expectation fails.
    QElapsedTimer limit;
    limit.start();
    while (WorkingCopyLock::removingLeftOvers() && limit.elapsed() < 120000)
        QCoreApplication::processEvents();
    return !WorkingCopyLock::removingLeftOvers();
}

// The entries of the project's folder that a folder set aside in place of
// the mark of `.~lock.Haus.zpro.tmp` may have.
QStringList asideIn(const QString& folder)
{
    // The star matches whatever ending a folder has, so unlike the take itself this also finds
    // names that do not end in hexadecimal digits.
    return QDir(folder).entryList({".~lock.Haus.zpro.tmp.lock.~gone.*"},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The order of the members matters: path() reads m_dir, and m_mark is derived from m_copy, so each
// must be initialised after what it uses. QTemporaryDir removes the folder when the fixture of a
// test ends.
class WorkingCopyLockTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    QTemporaryDir m_dir;
    const QString m_copy = path(".~lock.Haus.zpro.tmp");
    const QString m_mark = WorkingCopyLock::lockPathOf(m_copy);
};

TEST_F(WorkingCopyLockTest, AMarkInUseIsToldFromALeftOverOne)
{
    EXPECT_EQ(m_mark, path(".~lock.Haus.zpro.tmp.lock"));
    struct Row {
        const char* name;
        std::function<void(const QString& mark)> leave; // what is there before the take
        bool taken;
        const char* refusalPart;
    };
    // A mark naming this computer can be judged by whether its process still lives. For one from
    // another computer the age has to tell, so the last two rows lie one minute on either side of
    // StaleMinutes.
    const Row rows[] = {
        {"no_mark", [](const QString&) {}, true, ""},
        {"mark_of_a_process_here_that_ended",
         [](const QString& mark) { ASSERT_TRUE(writeAll(mark, markOfProcess(endedProcess()))); }, true, ""},
        {"fresh_mark_from_another_computer", [](const QString& mark) { ASSERT_TRUE(writeAll(mark, foreignMark)); },
         false, "Das Projekt Haus.zpro ist in einem anderen Studio-Fenster auf dem Computer „anlage-pc“ geöffnet."},
        {"mark_from_another_computer_not_renewed_for_long",
         [](const QString& mark) {
             ASSERT_TRUE(writeAll(mark, foreignMark));
             ASSERT_TRUE(age(mark, (WorkingCopyLock::StaleMinutes + 1) * 60));
         },
         true, ""},
        {"mark_from_another_computer_renewed_lately",
         [](const QString& mark) {
             ASSERT_TRUE(writeAll(mark, foreignMark));
             ASSERT_TRUE(age(mark, (WorkingCopyLock::StaleMinutes - 1) * 60));
         },
         false, "auf dem Computer „anlage-pc“"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.leave(m_mark);
        const QByteArray before = readAll(m_mark);
        {
            // The inner block ends the lock's life before the checks below, which ask what its
            // destructor did: its own mark goes, another's stays.
            WorkingCopyLock lock(m_copy);
            EXPECT_EQ(lock.take(), row.taken);
            EXPECT_EQ(lock.heldElsewhere(), !row.taken);
            if (row.taken) {
                EXPECT_TRUE(lock.refusal().isEmpty());
                qint64 pid = 0;
                QString host;
                QString program;
                ASSERT_TRUE(QLockFile(m_mark).getLockInfo(&pid, &host, &program));
                EXPECT_EQ(pid, QCoreApplication::applicationPid()) << "the mark names this process now";
            } else {
                EXPECT_TRUE(lock.refusal().contains(QString::fromUtf8(row.refusalPart)))
                    << lock.refusal().toStdString();
                EXPECT_EQ(readAll(m_mark), before) << "another's mark stays as it was";
            }
        }
        EXPECT_EQ(QFileInfo::exists(m_mark), !row.taken) << "a mark taken goes with its lock, no other";
        QFile::remove(m_mark);
    }
}

// The mark names this very process, which is alive, so the second lock is refused even though the
// number is its own. Giving up by the first removes the mark, and the same second object can then
// take it without being made anew.
TEST_F(WorkingCopyLockTest, AMarkHeldInThisProgramIsNamedForThisComputer)
{
    WorkingCopyLock first(m_copy);
    ASSERT_TRUE(first.take());
    WorkingCopyLock second(m_copy);
    EXPECT_FALSE(second.take());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.refusal(),
              "Das Projekt Haus.zpro ist in einem anderen Studio-Fenster auf diesem Computer geöffnet. Solange es "
              "dort geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.");
    first.release();
    EXPECT_FALSE(QFileInfo::exists(m_mark));
    EXPECT_TRUE(second.take()) << "free again once given up";
}

// Only the files it made are the lock's own: a working copy or a mark that
// someone removed or put another file in place of is not.
TEST_F(WorkingCopyLockTest, ItHoldsOnlyTheCopyAndTheMarkItMade)
{
    struct Row {
        const char* name;
        std::function<void(const QString& copy, const QString& mark)> change;
        bool holds;
        QByteArray markAfterRelease; // "<missing>": none
    };
    // What counts is whether copy and mark are still the very files noted, not whether their
    // content is the same: appending to the copy keeps the hold, putting another file under its
    // name ends it.
    const Row rows[] = {
        {"untouched", [](const QString&, const QString&) {}, true, "<missing>"},
        {"copy_removed", [](const QString& copy, const QString&) { ASSERT_TRUE(QFile::remove(copy)); }, false,
         "<missing>"},
        {"copy_replaced",
         [this](const QString& copy, const QString&) {
             // Renaming replaces the copy in one step, so the name stays occupied while the file
             // behind it is a different one. A check for mere existence would not notice.
             ASSERT_TRUE(writeAll(path("fremd"), "fremde Kopie"));
             ASSERT_EQ(std::rename(QFile::encodeName(path("fremd")).constData(), QFile::encodeName(copy).constData()), 0);
         },
         false, "<missing>"},
        {"copy_written_in_place",
         [](const QString& copy, const QString&) {
             QFile file(copy);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("mehr");
         },
         true, "<missing>"},
        {"mark_removed", [](const QString&, const QString& mark) { ASSERT_TRUE(QFile::remove(mark)); }, false,
         "<missing>"},
        {"mark_taken_over",
         [](const QString&, const QString& mark) {
             ASSERT_TRUE(QFile::remove(mark));
             ASSERT_TRUE(writeAll(mark, foreignMark));
         },
         false, foreignMark},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(writeAll(m_copy, "Arbeitskopie"));
        WorkingCopyLock lock(m_copy);
        ASSERT_TRUE(lock.take());
        // take() alone gives the mark. holds() turns true with noteWorkingCopy(), which notes the
        // copy that lies there at that moment.
        EXPECT_FALSE(lock.holds()) << "no working copy noted yet";
        lock.noteWorkingCopy();
        EXPECT_TRUE(lock.holds());
        row.change(m_copy, m_mark);
        EXPECT_EQ(lock.holds(), row.holds);
        lock.release();
        EXPECT_FALSE(lock.holds());
        // Release removes the lock's own mark even where holds() was already false, as with the
        // copy removed, but leaves a mark that someone else has put in its place.
        EXPECT_EQ(readAll(m_mark), row.markAfterRelease);
        QFile::remove(m_mark);
        QFile::remove(m_copy);
    }
}

TEST_F(WorkingCopyLockTest, RenewalKeepsTheMarkFromLookingLeftOver)
{
    WorkingCopyLock lock(m_copy);
    ASSERT_TRUE(lock.take());
    ASSERT_TRUE(age(m_mark, 3600));
    // The mark is an hour old by its file time, yet was taken just now. renewWhenDue() leaves it
    // alone, so what is due is not read from the file's time; renew() stamps it regardless.
    lock.renewWhenDue();
    EXPECT_GT(QFileInfo(m_mark).lastModified().secsTo(QDateTime::currentDateTime()), 3000) << "not due yet";
    lock.renew();
    EXPECT_LT(QFileInfo(m_mark).lastModified().secsTo(QDateTime::currentDateTime()), 60);
    qint64 pid = 0;
    QString host;
    QString program;
    ASSERT_TRUE(QLockFile(m_mark).getLockInfo(&pid, &host, &program));
    EXPECT_EQ(pid, QCoreApplication::applicationPid()) << "the content stays";
}

TEST_F(WorkingCopyLockTest, AFolderWithoutWriteRightsIsSaidInWords)
{
    const QString folder = path("anlage");
    ASSERT_TRUE(QDir().mkpath(folder));
    // QTemporaryDir makes its folder private to the creator; without this the unprivileged user
    // could not reach the folder inside it.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), UnprivilegedScope::traversable()));
    if (!UnprivilegedScope::giveToNobody(folder))
        GTEST_SKIP() << "needs root to hand the folder to another user";
    // Gives up root until the end of the block. Handing over the folder has to come before, since
    // it needs root, and the rights are cut afterwards, by the new owner. Root would write into
    // the folder whatever its rights say, and the take would succeed.
    UnprivilegedScope nobody;
    if (!nobody.effective())
        GTEST_SKIP() << "cannot leave root here, and root writes into read-only folders";
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    WorkingCopyLock lock(folder + "/.~lock.Haus.zpro.tmp");
    EXPECT_FALSE(lock.take());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_TRUE(lock.refusal().startsWith("Im Ordner " + folder + " dürfen Sie keine Dateien anlegen oder ändern"))
        << lock.refusal().toStdString();
    EXPECT_TRUE(lock.refusal().contains("Kopieren Sie das Projekt in einen eigenen Ordner"));
    EXPECT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Nothing that lies in the mark's place and cannot be a mark holds the
// project forever: it is removed (a link as a link, a folder without going
// out of it) and the mark is taken, while everything outside the project's
// folder stays as it was.
TEST_F(WorkingCopyLockTest, WhatCannotBeAMarkIsLeftOverAndGoesAlone)
{
    QTemporaryDir outside;
    const QString file = outside.path() + "/Anlage.txt";
    const QString folder = outside.path() + "/Ordner";
    const QString otherMark = outside.path() + "/fremd.lock";
    ASSERT_TRUE(writeAll(file, "draußen"));
    ASSERT_TRUE(QDir().mkpath(folder + "/tiefer"));
    ASSERT_TRUE(writeAll(folder + "/innen.txt", "bleibt"));
    ASSERT_TRUE(writeAll(folder + "/tiefer/ganz_innen.txt", "bleibt auch"));
    // A real lock, held through the entire test. Links in the rows lead to it, so a removal that
    // went through a link would show as a changed tree or a lost mark.
    QLockFile othersLock(otherMark);
    ASSERT_TRUE(othersLock.tryLock(0));
    const QMap<QString, QByteArray> outsideBefore = treeOf(outside.path());

    struct Row {
        const char* name;
        std::function<void(const QString& mark)> leave;
    };
    const Row rows[] = {
        {"file_of_64_mb_without_line_break",
         [](const QString& mark) {
             QFile huge(mark);
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             ASSERT_TRUE(huge.resize(64LL << 20)) << "sparse: no time spent writing it";
         }},
        {"file_just_over_the_bound",
         [](const QString& mark) {
             // Begins like a mark and is 5 + MarkBytesBound + 1 bytes long, six over the bound, so
             // its size and not its first line has to decide.
             ASSERT_TRUE(writeAll(mark, "4711\n" + QByteArray(WorkingCopyLock::MarkBytesBound, 'x') + "\n"));
         }},
        {"empty_folder", [](const QString& mark) { ASSERT_TRUE(QDir().mkdir(mark)); }},
        {"folder_with_files",
         [](const QString& mark) {
             ASSERT_TRUE(QDir().mkpath(mark + "/a/b"));
             ASSERT_TRUE(writeAll(mark + "/eins", "1"));
             ASSERT_TRUE(writeAll(mark + "/a/b/zwei", "2"));
             // A removal that lists entries without the hidden ones would miss this file and then
             // fail to remove the folder around it.
             ASSERT_TRUE(writeAll(mark + "/.versteckt", "3"));
         }},
        {"folder_with_links_to_outside",
         [&](const QString& mark) {
             ASSERT_TRUE(QDir().mkpath(mark + "/a"));
             ASSERT_TRUE(QFile::link(file, mark + "/zur_datei"));
             ASSERT_TRUE(QFile::link(folder, mark + "/a/zum_ordner"));
             ASSERT_TRUE(QFile::link(otherMark, mark + "/zur_kennzeichnung"));
         }},
        {"dangling_link", [this](const QString& mark) { ASSERT_TRUE(QFile::link(path("gibt_es_nicht"), mark)); }},
        {"link_to_a_file_outside", [&](const QString& mark) { ASSERT_TRUE(QFile::link(file, mark)); }},
        {"link_to_a_folder_outside", [&](const QString& mark) { ASSERT_TRUE(QFile::link(folder, mark)); }},
        {"link_to_a_mark_in_use_outside", [&](const QString& mark) { ASSERT_TRUE(QFile::link(otherMark, mark)); }},
        {"link_to_itself", [](const QString& mark) { ASSERT_TRUE(QFile::link(mark, mark)); }},
        {"pipe",
         [](const QString& mark) { ASSERT_EQ(::mkfifo(QFile::encodeName(mark).constData(), 0600), 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.leave(m_mark);
        // exists() follows links and is false for a dangling one or one to itself, so the link has
        // to be asked for separately. The same goes for the check after the lock is gone.
        ASSERT_TRUE(QFileInfo(m_mark).exists() || QFileInfo(m_mark).isSymLink());
        {
            WorkingCopyLock lock(m_copy);
            EXPECT_TRUE(lock.take()) << lock.refusal().toStdString();
            EXPECT_FALSE(lock.heldElsewhere());
            EXPECT_TRUE(lock.refusal().isEmpty());
            const QFileInfo mark(m_mark);
            // isFile() alone would also be true for a link to a file outside.
            EXPECT_TRUE(mark.isFile() && !mark.isSymLink()) << "a mark of its own in the place";
            qint64 pid = 0;
            QString host;
            QString program;
            ASSERT_TRUE(QLockFile(m_mark).getLockInfo(&pid, &host, &program));
            EXPECT_EQ(pid, QCoreApplication::applicationPid());
        }
        EXPECT_FALSE(QFileInfo(m_mark).exists() || QFileInfo(m_mark).isSymLink()) << "given up as usual";
        // A folder is merely moved aside by the take, so what is left can be judged once the loop
        // has finished. The lock is gone by then; the removal runs on without it.
        EXPECT_TRUE(removalFinishes());
        EXPECT_EQ(treeOf(outside.path()), outsideBefore) << "nothing outside the project's folder changes";
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << "nothing of it is left";
    }
    qint64 pid = 0;
    QString host;
    QString program;
    ASSERT_TRUE(QLockFile(otherMark).getLockInfo(&pid, &host, &program));
    EXPECT_EQ(pid, QCoreApplication::applicationPid()) << "the mark a link pointed to is still held";

    // A mark in use, small as every mark is, is never taken for left over.
    QLockFile held(m_mark);
    // Held by this process through a QLockFile of its own, as another window would hold it. With
    // its few short lines it lies under the bound and counts as a mark in use.
    ASSERT_TRUE(held.tryLock(0));
    const QByteArray heldContent = readAll(m_mark);
    WorkingCopyLock lock(m_copy);
    EXPECT_FALSE(lock.take());
    EXPECT_TRUE(lock.heldElsewhere());
    EXPECT_EQ(readAll(m_mark), heldContent);
}

// What cannot be removed is named as it is, never as a project open
// elsewhere, and the refusal says why.
TEST_F(WorkingCopyLockTest, ALeftOverThatCannotBeRemovedIsSaidInWords)
{
    struct Row {
        const char* name;
        std::function<void(const QString& mark)> leave; // as the folder's owner
        bool folderWritable;
        const char* thing;
        const char* cause;
    };
    const Row rows[] = {
        {"folder_in_a_read_only_folder", [](const QString& mark) { ASSERT_TRUE(QDir().mkdir(mark)); }, false,
         "ein Ordner", "dürfen Sie keine Dateien anlegen oder ändern"},
        {"dangling_link_in_a_read_only_folder",
         [](const QString& mark) { ASSERT_TRUE(QFile::link(mark + ".weg", mark)); }, false, "eine Verknüpfung",
         "dürfen Sie keine Dateien anlegen oder ändern"},
        {"huge_file_in_a_read_only_folder",
         [](const QString& mark) {
             QFile huge(mark);
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
             // 1 MiB, which has to lie above MarkBytesBound, or the file would be treated as a
             // mark.
             ASSERT_TRUE(huge.resize(1 << 20));
         },
         false, "eine andere Datei", "dürfen Sie keine Dateien anlegen oder ändern"},
    };
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), UnprivilegedScope::traversable()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a folder of its own, made while still root: the scope of the previous pass
        // ended with its block.
        const QString folder = path(row.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        if (!UnprivilegedScope::giveToNobody(folder)) {
            GTEST_SKIP() << "needs root to hand the folder to another user";
        }
        UnprivilegedScope nobody;
        if (!nobody.effective()) {
            GTEST_SKIP() << "cannot leave root here, and root removes anything";
        }
        const QString copy = folder + "/.~lock.Haus.zpro.tmp";
        const QString mark = WorkingCopyLock::lockPathOf(copy);
        // Runs as the folder's new owner and before the write right goes, since nothing could be
        // put into the folder afterwards.
        row.leave(mark);
        if (!row.folderWritable) {
            ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        WorkingCopyLock lock(copy);
        EXPECT_FALSE(lock.take());
        EXPECT_FALSE(lock.heldElsewhere());
        const QString expected = "Im Ordner " + folder + " steht an der Stelle der Datei .~lock.Haus.zpro.tmp.lock, "
            "die das Projekt als geöffnet kennzeichnet, " + QString::fromUtf8(row.thing) + ", ";
        EXPECT_TRUE(lock.refusal().startsWith(expected)) << lock.refusal().toStdString();
        EXPECT_TRUE(lock.refusal().contains(QString::fromUtf8(row.cause))) << lock.refusal().toStdString();
        // That word belongs to the refusal for a project open elsewhere, which would send the user
        // looking for a window that does not exist.
        EXPECT_FALSE(lock.refusal().contains("Studio-Fenster")) << lock.refusal().toStdString();
        EXPECT_TRUE(QFileInfo(mark).exists() || QFileInfo(mark).isSymLink()) << "it stays where it was";
        EXPECT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

// A folder of any size in the mark's place never holds the window: the take
// moves it aside and returns, and the folder goes a step at a time as the
// event loop turns, links inside removed as links.
TEST_F(WorkingCopyLockTest, AFolderInTheMarksPlaceIsMovedAsideAndRemovedAsTheLoopTurns)
{
    QTemporaryDir outside;
    const QString file = outside.path() + "/Anlage.txt";
    ASSERT_TRUE(writeAll(file, "draußen"));
    ASSERT_TRUE(QDir().mkpath(outside.path() + "/Ordner"));
    ASSERT_TRUE(writeAll(outside.path() + "/Ordner/innen.txt", "bleibt"));
    const QMap<QString, QByteArray> outsideBefore = treeOf(outside.path());

    struct Row {
        const char* name;
        std::function<void(const QString& mark)> leave;
        const char* deepInside; // a file far inside, relative to the folder
    };
    const Row rows[] = {
        {"1500_nested_folders",
         [&](const QString& mark) {
             // 1500 times "/d" adds 3000 characters, a path still short enough for Linux (4096) to
             // be made in one call. A removal that called itself for each level would go 1500
             // calls deep here.
             QString deep = mark;
             for (int level = 0; level < 1500; ++level)
                 deep += "/d";
             ASSERT_TRUE(QDir().mkpath(deep));
             ASSERT_TRUE(writeAll(deep + "/unten", "ganz unten"));
             QString middle = mark;
             for (int level = 0; level < 700; ++level)
                 middle += "/d";
             ASSERT_TRUE(QFile::link(outside.path() + "/Ordner", middle + "/zum_ordner"));
             ASSERT_TRUE(QFile::link(file, middle + "/zur_datei"));
         },
         "d/d/d/d/d/d/d/d/d/d"},
        {"20000_files",
         [&](const QString& mark) {
             ASSERT_TRUE(QDir().mkpath(mark + "/viele"));
             // Many entries on one level, where the nested row has many levels: a step has to stay
             // bounded in both cases. The names run from 0 to 19999, so the file looked for later
             // is the last one made.
             for (int n = 0; n < 20000; ++n) {
                 QFile one(mark + "/viele/" + QString::number(n));
                 ASSERT_TRUE(one.open(QIODevice::WriteOnly));
             }
             ASSERT_TRUE(QFile::link(outside.path() + "/Ordner", mark + "/viele/zum_ordner"));
             ASSERT_TRUE(QFile::link(file, mark + "/zur_datei"));
         },
         "viele/19999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.leave(m_mark);
        WorkingCopyLock lock(m_copy);
        ASSERT_TRUE(lock.take()) << lock.refusal().toStdString();
        EXPECT_TRUE(QFileInfo(m_mark).isFile()) << "the mark is taken at once";
        const QStringList aside = asideIn(m_dir.path());
        ASSERT_EQ(aside.size(), 1);
        // The name is the mark's own with ".~gone." and 16 hexadecimal digits added. A later take
        // recognises folders set aside by this form, so changing it would leave older ones lying.
        EXPECT_TRUE(QRegularExpression("\\A\\.~lock\\.Haus\\.zpro\\.tmp\\.lock\\.~gone\\.[0-9a-f]{16}\\z")
                        .match(aside.at(0))
                        .hasMatch())
            << aside.at(0).toStdString();
        const QString inside = path(aside.at(0)) + "/" + row.deepInside;
        // No event loop has turned since the take, so the file far inside must still be there
        // under the new name.
        EXPECT_TRUE(QFileInfo::exists(inside)) << "the take returns before anything of it is removed";
        EXPECT_TRUE(WorkingCopyLock::removingLeftOvers());
        QCoreApplication::processEvents();
        EXPECT_TRUE(WorkingCopyLock::removingLeftOvers()) << "one turn takes a bounded step, not all of it";
        EXPECT_TRUE(removalFinishes());
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{".~lock.Haus.zpro.tmp.lock"})
            << "nothing of it is left";
        EXPECT_EQ(treeOf(outside.path()), outsideBefore) << "what a link inside pointed to stays as it was";
        lock.release();
    }
}

// A program that ended while it removed a folder set aside leaves it; the
// next take of that project's mark finishes it, and nothing else.
TEST_F(WorkingCopyLockTest, AFolderSetAsideBeforeIsRemovedAtTheNextTake)
{
    const QString left = path(".~lock.Haus.zpro.tmp.lock.~gone.0123456789abcdef");
    // The first has 16 characters after the prefix too, so length alone does not tell it from a
    // folder the studio set aside. The second has a proper ending but another project's prefix.
    const QStringList others = {
        ".~lock.Haus.zpro.tmp.lock.~gone.nicht-hex-zahlen",   // not a name the studio makes
        ".~lock.Garage.zpro.tmp.lock.~gone.0123456789abcdef", // another project's
    };
    for (const QString& folder : QStringList{left} + others) {
        ASSERT_TRUE(QDir().mkpath(path(folder) + "/a/b"));
        ASSERT_TRUE(writeAll(path(folder) + "/a/b/datei", "x"));
    }
    ASSERT_TRUE(QDir().mkpath(left + "/c"));
    ASSERT_TRUE(writeAll(left + "/eins", "1"));

    // No mark lies there this time: the take looks for folders set aside even when it has nothing
    // to move.
    WorkingCopyLock lock(m_copy);
    ASSERT_TRUE(lock.take());
    EXPECT_TRUE(WorkingCopyLock::removingLeftOvers());
    EXPECT_TRUE(removalFinishes());
    EXPECT_FALSE(QFileInfo::exists(left));
    for (const QString& folder : others)
        EXPECT_TRUE(QFileInfo::exists(path(folder) + "/a/b/datei")) << folder.toStdString();
}

// What the removal cannot remove stays aside, hidden; the project opened all
// the same, since the mark's place was free at once.
TEST_F(WorkingCopyLockTest, WhatCannotBeRemovedStaysAsideAndTheMarkIsTaken)
{
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), UnprivilegedScope::traversable()));
    const QString folder = path("anlage");
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!UnprivilegedScope::giveToNobody(folder))
        GTEST_SKIP() << "needs root to hand the folder to another user";
    UnprivilegedScope nobody;
    if (!nobody.effective())
        GTEST_SKIP() << "cannot leave root here, and root removes anything";
    const QString copy = folder + "/.~lock.Haus.zpro.tmp";
    const QString mark = WorkingCopyLock::lockPathOf(copy);
    // Made by the unprivileged user, who may therefore move the folder aside. Taking the write
    // right from "fest" keeps "datei" from being deleted, since deleting needs that right on the
    // folder around the file, while "lose" can go.
    ASSERT_TRUE(QDir().mkpath(mark + "/fest"));
    ASSERT_TRUE(writeAll(mark + "/fest/datei", "x"));
    ASSERT_TRUE(writeAll(mark + "/lose", "y"));
    ASSERT_TRUE(QFile::setPermissions(mark + "/fest", QFile::ReadOwner | QFile::ExeOwner));
    {
        WorkingCopyLock lock(copy);
        EXPECT_TRUE(lock.take()) << lock.refusal().toStdString();
        // True means that the removal has come to an end, not that everything is gone. If it kept
        // trying "fest", the wait would run into its two minutes.
        EXPECT_TRUE(removalFinishes()) << "it stops";
    }
    const QStringList aside = asideIn(folder);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(folder + "/" + aside.at(0) + "/fest/datei"));
    EXPECT_FALSE(QFileInfo::exists(mark)) << "the mark was given up as usual";
    // The folder now lies under its new name and needs its write right back to be removed with the
    // fixture.
    EXPECT_TRUE(QFile::setPermissions(folder + "/" + aside.at(0) + "/fest",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace
