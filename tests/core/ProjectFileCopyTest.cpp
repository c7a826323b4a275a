/*
 * Runs the copy, move, write and compare functions of ProjectFileCopy on real files, and the
 * clean-up of part files that a killed write leaves. Most tests put a source and an old target
 * into a temporary folder, run one operation, then look at the bytes of both files, the error text
 * and the folder's listing, where a stray part file would show. Broken writes come from a fault
 * set through a seam, from a folder without write permission and from a full tmpfs; the last two
 * need root and are skipped without it. The seam belongs to no object, so a fault stays set until
 * it is cleared.
 */
#include "ProjectFileCopy.h"

#include "FileBytes.h"
#include "FileErrorText.h"
#include "FileFaults.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// Bytes that differ at every position, so a shifted or cut copy shows.
QByteArray pattern(int size, char seed)
{
    // May start uninitialised because the loop below sets every byte; size 0 gives an empty array.
    QByteArray bytes(size, Qt::Uninitialized);
    // 31 is odd, so 256 bytes in a row hold each value once before the sequence repeats; seed 7
    // starts 7, 38, 69. Two arrays with different seeds from this document differ at each shared
    // position, so old and new bytes cannot be mixed up.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed) & 0xff);
    return bytes;
}

// Lists hidden files too, because part files start with a dot. Folders are left out, so a test
// that cares about one has to check it separately. The order by name lets callers compare with a
// fixed list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// gtest builds a new fixture for each test, so each one starts with an empty folder of its own,
// which QTemporaryDir removes together with the fixture.
class ProjectFileCopyTest : public ::testing::Test
{
protected:
    // Runs also when a test returns early. A fault left behind would break writes in the next
    // test, and its lambda may hold references to locals that are gone by then.
    void TearDown() override { ProjectFileCopy::setWriteFault({}); }

    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    QTemporaryDir m_dir;
    // Three blocks and a bit: a fault after the first block breaks off half way.
    const QByteArray m_source = pattern(int(ProjectFileCopy::BlockSize) * 3 + 123, 7);
    // Shorter than the source and from another seed, so a target that is only partly replaced
    // matches neither array.
    const QByteArray m_oldTarget = pattern(int(ProjectFileCopy::BlockSize) + 55, 99);
};

TEST_F(ProjectFileCopyTest, CopyReplacesTheTargetWholeAndLeavesNothingElse)
{
    // An empty array is a valid file content here, so a target that does not exist needs the
    // marker text instead.
    struct Row {
        const char* name;
        QByteArray source;
        QByteArray target; // "<missing>": no target before
    };
    const Row rows[] = {
        {"new_target", pattern(40000, 1), "<missing>"},
        {"shorter_target_grows", pattern(40000, 2), pattern(10, 3)},
        {"longer_target_shrinks", pattern(100, 4), pattern(70000, 5)},
        {"empty_source_empties_target", QByteArray(), pattern(500, 6)},
        {"exactly_one_block", pattern(int(ProjectFileCopy::BlockSize), 8), pattern(3, 9)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row keeps the target of one row from being the old target of the next,
        // which "new_target" could not stand.
        QTemporaryDir dir;
        const QString source = dir.path() + "/Haus.zpro";
        const QString target = dir.path() + "/.~lock.Haus.zpro.tmp";
        ASSERT_TRUE(writeAll(source, row.source));
        if (row.target != "<missing>") {
            ASSERT_TRUE(writeAll(target, row.target));
        }
        QString error;
        EXPECT_TRUE(ProjectFileCopy::copyFile(source, target, &error)) << error.toStdString();
        EXPECT_EQ(readAll(target), row.source);
        EXPECT_EQ(readAll(source), row.source);
        EXPECT_TRUE(ProjectFileCopy::sameContent(source, target));
        // The exact list proves that no part file stays behind. The target's own name starts with
        // a dot, so it is seen only because entries() asks for hidden files.
        EXPECT_EQ(entries(dir.path()), QStringList({".~lock.Haus.zpro.tmp", "Haus.zpro"}));
    }
}

TEST_F(ProjectFileCopyTest, TheReplacedTargetKeepsItsPermissions)
{
    ASSERT_TRUE(writeAll(path("a"), m_source));
    ASSERT_TRUE(writeAll(path("b"), m_oldTarget));
    const QFile::Permissions chosen = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("b"), chosen));
    ASSERT_TRUE(ProjectFileCopy::copyFile(path("a"), path("b")));
    // Qt also reports what the current user may do, in the digit 0x0700. The mask drops it, since
    // it depends on who runs the test: the chosen rights are 0x4000 + 0x2000 + 0x0040 = 0x6040
    // with or without it.
    const auto bits = [](QFile::Permissions p) { return int(p) & 0x7077; }; // owner, group, other
    EXPECT_EQ(bits(QFile::permissions(path("b"))), bits(chosen));
}

// Every way of writing, broken off by the seam before the first block and
// half way: the target keeps its old bytes, the source stays, no part file.
TEST_F(ProjectFileCopyTest, AWriteThatBreaksOffChangesNothing)
{
    using Operation = std::function<bool(const QString& source, const QString& target, const QByteArray& data,
                                         QString* error)>;
    // One signature for the three ways of writing lets a single loop drive them: copy and move
    // ignore the data, write ignores the source.
    struct Row {
        const char* name;
        Operation operation;
        qint64 failAt; // first offset refused
    };
    const Operation copy = [](const QString& source, const QString& target, const QByteArray&, QString* e) {
        return ProjectFileCopy::copyFile(source, target, e);
    };
    const Operation move = [](const QString& source, const QString& target, const QByteArray&, QString* e) {
        return ProjectFileCopy::moveFile(source, target, e);
    };
    const Operation write = [](const QString&, const QString& target, const QByteArray& data, QString* e) {
        return ProjectFileCopy::writeFile(target, data, e);
    };
    // The offsets are block starts, since the seam is asked before a block is written. The source
    // is three blocks and 123 bytes long, so BlockSize * 3 refuses just the short last block, when
    // nearly the whole copy is done.
    const Row rows[] = {
        {"copy_at_start", copy, 0},
        {"copy_half_way", copy, ProjectFileCopy::BlockSize},
        {"copy_at_last_block", copy, ProjectFileCopy::BlockSize * 3},
        {"move_half_way", move, ProjectFileCopy::BlockSize},
        {"write_at_start", write, 0},
        {"write_half_way", write, ProjectFileCopy::BlockSize * 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(writeAll(path("source"), m_source));
        ASSERT_TRUE(writeAll(path("target"), m_oldTarget));
        // Stays -1 if the seam is not asked at all, which no row expects, so an operation that
        // bypasses it is noticed.
        qint64 reached = -1;
        // Returning true lets the block be written. With failAt at one block, offset 0 passes and
        // offset BlockSize is refused; reached then holds the refused offset. The path handed in
        // is the final target, not the part file the bytes go to.
        ProjectFileCopy::setWriteFault([&](const QString& target, qint64 written) {
            EXPECT_EQ(target, path("target"));
            reached = written;
            return written < row.failAt;
        });
        QString error;
        EXPECT_FALSE(row.operation(path("source"), path("target"), m_source, &error));
        EXPECT_EQ(reached, row.failAt) << "the fault fired where the row says";
        EXPECT_TRUE(error.contains("Schreibvorgang abgebrochen")) << error.toStdString();
        EXPECT_TRUE(error.contains(path("target"))) << error.toStdString();
        EXPECT_EQ(readAll(path("target")), m_oldTarget);
        EXPECT_EQ(readAll(path("source")), m_source);
        EXPECT_EQ(entries(m_dir.path()), QStringList({"source", "target"}));
        // The lambda refers to reached and row, which end with this pass of the loop, so it has to
        // go before they do.
        ProjectFileCopy::setWriteFault({});
    }
}

// Covers the move that succeeds. The other half of the rule, that a broken copy leaves the source
// in place, is the row "move_half_way" in the table above.
TEST_F(ProjectFileCopyTest, MoveRemovesTheSourceOnlyAfterTheCopyIsInPlace)
{
    ASSERT_TRUE(writeAll(path("source"), m_source));
    ASSERT_TRUE(writeAll(path("target"), m_oldTarget));
    QString error;
    ASSERT_TRUE(ProjectFileCopy::moveFile(path("source"), path("target"), &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("source")));
    EXPECT_EQ(readAll(path("target")), m_source);
}

TEST_F(ProjectFileCopyTest, AMissingSourceLeavesTheTargetAlone)
{
    ASSERT_TRUE(writeAll(path("target"), m_oldTarget));
    QString error;
    EXPECT_FALSE(ProjectFileCopy::copyFile(path("fehlt"), path("target"), &error));
    // The message has to name the file that is missing, not the target that was to be replaced.
    EXPECT_TRUE(error.contains(path("fehlt"))) << error.toStdString();
    EXPECT_FALSE(ProjectFileCopy::moveFile(path("fehlt"), path("target"), &error));
    EXPECT_EQ(readAll(path("target")), m_oldTarget);
    EXPECT_EQ(entries(m_dir.path()), QStringList({"target"}));
}

// A folder where a file should be is said in German, whichever side it is
// on; the system's English text never shows.
TEST_F(ProjectFileCopyTest, AFolderInAFilesPlaceIsSaidInWords)
{
    // In both rows %1 stands for the folder, as that is the path in the way, once as target and
    // once as source.
    struct Row {
        const char* name;
        const char* source;
        const char* target;
        const char* expected;
    };
    const Row rows[] = {
        {"target_is_a_folder", "source", "ordner", "Die Datei %1 kann nicht ersetzt werden: An der Stelle der Datei "
                                                   "steht ein Ordner."},
        {"source_is_a_folder", "ordner", "target", "Die Datei %1 kann nicht gelesen werden: An der Stelle der Datei "
                                                   "steht ein Ordner."},
    };
    ASSERT_TRUE(writeAll(path("source"), m_source));
    // The inner folder makes "ordner" non-empty, so losing or emptying it would show; entries()
    // lists files only and would not tell.
    ASSERT_TRUE(QDir().mkpath(path("ordner") + "/innen"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString error;
        EXPECT_FALSE(ProjectFileCopy::copyFile(path(row.source), path(row.target), &error));
        const QString folder = path(QStringLiteral("ordner"));
        EXPECT_EQ(error.toStdString(), QString::fromUtf8(row.expected).arg(folder).toStdString());
        EXPECT_TRUE(QFileInfo(folder + "/innen").isDir()) << "the folder stays as it was";
        EXPECT_EQ(entries(m_dir.path()), QStringList({"source"})) << "no copy is left beside it";
    }
}

TEST_F(ProjectFileCopyTest, AReadOnlyFolderRefusesAndKeepsBothFiles)
{
    const QString folder = path("anlage");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeAll(folder + "/source", m_source));
    ASSERT_TRUE(writeAll(folder + "/target", m_oldTarget));
    // QTemporaryDir gives access to its owner alone. The other user has to pass through it to
    // reach the folder, so it is opened up before the change of user.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), UnprivilegedScope::traversable()));
    if (!UnprivilegedScope::giveToNobody(folder))
        GTEST_SKIP() << "needs root to hand the folder to another user";
    {
        // The inner block limits how long the test runs as the other user: both files are made
        // before it and compared after it.
        UnprivilegedScope nobody;
        if (!nobody.effective())
            GTEST_SKIP() << "cannot leave root here, and root writes into read-only folders";
        // Write permission goes only once the test runs without root, because root writes
        // regardless of it. Read and execute stay, so the source can still be opened and the
        // refusal comes from creating the new file.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QString error;
        EXPECT_FALSE(ProjectFileCopy::copyFile(folder + "/source", folder + "/target", &error));
        // Said so that an installer knows what to do.
        EXPECT_EQ(error, FileErrorText::folderNotWritable(folder)) << error.toStdString();
        EXPECT_TRUE(error.contains("Kopieren Sie das Projekt in einen eigenen Ordner"));
        EXPECT_FALSE(ProjectFileCopy::moveFile(folder + "/source", folder + "/target", &error));
        EXPECT_FALSE(ProjectFileCopy::writeFile(folder + "/target", "neu", &error));
        // Given back while the test still runs as the folder's owner, who may change its
        // permissions.
        EXPECT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    EXPECT_EQ(readAll(folder + "/source"), m_source);
    EXPECT_EQ(readAll(folder + "/target"), m_oldTarget);
    EXPECT_EQ(entries(folder), QStringList({"source", "target"}));
}

TEST_F(ProjectFileCopyTest, AFullDiskRefusesAndKeepsBothFiles)
{
    const QString disk = path("disk");
    TmpfsMount mount(disk, 256);
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Both files go in before the filler, while there is room for them. The copy needs over three
    // blocks beside the old target, which must survive, and so it runs out of space.
    ASSERT_TRUE(writeAll(disk + "/source", m_source));
    ASSERT_TRUE(writeAll(disk + "/target", m_oldTarget));
    // Room for a block or two, not for the whole copy.
    ASSERT_TRUE(TmpfsMount::fill(disk + "/filler", ProjectFileCopy::BlockSize));
    QString error;
    EXPECT_FALSE(ProjectFileCopy::copyFile(disk + "/source", disk + "/target", &error));
    // The disk takes part of a block before it refuses: the cause is known.
    EXPECT_EQ(error, "Die Datei " + disk + "/target kann nicht geschrieben werden: Auf dem Datenträger ist kein "
                     "Platz mehr frei.");
    EXPECT_FALSE(ProjectFileCopy::writeFile(disk + "/target", m_source, &error));
    EXPECT_TRUE(error.endsWith("kein Platz mehr frei.")) << error.toStdString();
    EXPECT_EQ(readAll(disk + "/source"), m_source);
    EXPECT_EQ(readAll(disk + "/target"), m_oldTarget);
    // A part file left here would also keep the scarce space occupied.
    EXPECT_EQ(entries(disk), QStringList({"filler", "source", "target"}));
}

TEST_F(ProjectFileCopyTest, SameContentComparesEveryByte)
{
    struct Row {
        const char* name;
        QByteArray first;
        QByteArray second;
        bool same;
    };
    // The changed byte sits at offset BlockSize * 3 + 122, inside the short last block, so a
    // comparison that stops after the full blocks would call the files equal.
    QByteArray lastByteDiffers = m_source;
    lastByteDiffers[lastByteDiffers.size() - 1] = char(lastByteDiffers.back() + 1);
    const Row rows[] = {
        {"equal", m_source, m_source, true},
        {"both_empty", QByteArray(), QByteArray(), true},
        {"last_byte_differs", m_source, lastByteDiffers, false},
        {"one_is_a_prefix", m_source, m_source.left(m_source.size() - 1), false},
        {"second_missing", m_source, "<missing>", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the file from the row before would still be there, and "second_missing"
        // would compare against it.
        QFile::remove(path("second"));
        ASSERT_TRUE(writeAll(path("first"), row.first));
        if (row.second != "<missing>") {
            ASSERT_TRUE(writeAll(path("second"), row.second));
        }
        EXPECT_EQ(ProjectFileCopy::sameContent(path("first"), path("second")), row.same);
    }
}

// A save killed between writing its copy and renaming it leaves the copy
// beside the target; only such copies of that very target go, and only
// once no write can still be under way.
TEST_F(ProjectFileCopyTest, LeftoversOfTheTargetAreRemovedAndNothingElse)
{
    struct Row {
        const char* name;
        const char* file;
        bool fresh;   //!< written to a moment ago
        bool removed;
    };
    // A leftover is named ".~part.", the target's name, a dot and exactly eight hex digits. The
    // working copy ".~lock.Haus.zpro.tmp" thus gets ".~part..~lock.Haus.zpro.tmp.0a1b2c3d", which
    // contains "Haus.zpro" but belongs to another target.
    const Row rows[] = {
        {"copy_left_by_a_killed_save", ".~part.Haus.zpro.0a1b2c3d", false, true},
        {"another_one", ".~part.Haus.zpro.ffffffff", false, true},
        {"copy_still_being_written", ".~part.Haus.zpro.12345678", true, false},
        {"copy_for_the_working_copy", ".~part..~lock.Haus.zpro.tmp.0a1b2c3d", false, false},
        {"copy_of_another_project", ".~part.Garten.zpro.0a1b2c3d", false, false},
        {"more_after_the_digits", ".~part.Haus.zpro.0a1b2c3d.alt", false, false},
        {"too_few_digits", ".~part.Haus.zpro.0a1b2c3", false, false},
        {"not_hex_digits", ".~part.Haus.zpro.0a1b2c3g", false, false},
        {"sqlite_journal", "Haus.zpro-journal", false, false},
        {"the_project_itself", "Haus.zpro", false, false},
    };
    for (const Row& row : rows) {
        QFile file(path(row.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush(); // a write after the time would set it anew
        // All rows but the fresh one are made twice as old as the limit, so the files that stay do
        // so for their name alone, and the fresh one for its age alone.
        if (!row.fresh) {
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * ProjectFileCopy::LeftoverAgeSeconds),
                                         QFileDevice::FileModificationTime));
        }
    }
    EXPECT_EQ(ProjectFileCopy::removeLeftovers(path("Haus.zpro")), 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QFile::exists(path(row.file)), !row.removed);
    }
    EXPECT_EQ(ProjectFileCopy::removeLeftovers(path("Fehlt.zpro")), 0) << "a target that does not exist";
}

// A temporary file for a writer of its own is one of the class's: beside the
// target, empty, and taken as a leftover once a crash has left it there.
TEST_F(ProjectFileCopyTest, ATemporaryFileForAnotherWriterIsOneOfTheCopies)
{
    QString error;
    // An empty path means failure; otherwise the file already exists, which keeps its name taken.
    const QString temp = ProjectFileCopy::createTemporaryFile(path("Haus.zpro"), &error);
    ASSERT_FALSE(temp.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo(temp).fileName().startsWith(".~part.Haus.zpro."));
    EXPECT_EQ(QFileInfo(temp).absolutePath(), m_dir.path());
    EXPECT_EQ(QFileInfo(temp).size(), 0);
    // This second file stays fresh to the end, so the last clean-up counts 1 and not 2.
    EXPECT_NE(ProjectFileCopy::createTemporaryFile(path("Haus.zpro")), temp) << "each writer gets its own";
    EXPECT_EQ(ProjectFileCopy::removeLeftovers(path("Haus.zpro")), 0) << "fresh ones stay";
    QFile file(temp);
    // ReadWrite opens the file without truncating it; setFileTime needs an open file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * ProjectFileCopy::LeftoverAgeSeconds),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ProjectFileCopy::removeLeftovers(path("Haus.zpro")), 1);
    EXPECT_FALSE(QFileInfo::exists(temp));
    // The temporary file goes beside the target, so a missing folder is already an error here, and
    // the message names the folder instead of the project.
    EXPECT_TRUE(ProjectFileCopy::createTemporaryFile(path("fehlt/Haus.zpro"), &error).isEmpty());
    EXPECT_EQ(error, "Im Ordner " + path("fehlt") + " kann keine Datei angelegt werden: Die Datei oder der Ordner ist "
                     "nicht vorhanden.");
}

} // namespace
