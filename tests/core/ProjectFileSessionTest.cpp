#include "ProjectFileSession.h"

#include "DB_Project_File.h"
#include "DB_SQLite.h"
#include "FileBytes.h"
#include "HeldCopy.h"
#include "Main_Window_Base.h"
#include "ProjectTables.h"
#include "WorkingCopyLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The session on a project of its own, with a window played by counters:
// a change counts one and sets the flag, as the window's setModified(true) does.
class ProjectFileSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProjectFileSession::Hooks hooks;
        hooks.answersPending = [this] { return answersComing; };
        hooks.holdAnswers = [this](bool held) { answerHolds.push_back(held); };
        hooks.changeCount = [this] { return changes; };
        hooks.isModified = [this] { return modified; };
        hooks.markSaved = [this](unsigned long long noted) {
            if (noted == changes)
                modified = false;
        };
        session = std::make_unique<ProjectFileSession>([this] { return &project; }, std::move(hooks));
    }
    void TearDown() override
    {
        session.reset();
        project.close();
    }

    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }

    // A project file with one variable, (1, 1, sub).
    static void writeProject(const QString& file, int sub = 1)
    {
        DB_Project_File written;
        ASSERT_TRUE(written.open(file.toUtf8().constData()));
        written.addressDatabase().findOrCreateSubGroup(1, 1, sub);
        ASSERT_TRUE(written.save(false));
        written.close();
    }
    // A project file with one variable, opened by the session.
    void openProject(const QString& file)
    {
        ASSERT_NO_FATAL_FAILURE(writeProject(file));
        openWritten(file);
    }
    // The file as it stands, opened by the session.
    void openWritten(const QString& file)
    {
        auto lock = std::make_unique<WorkingCopyLock>(Main_Window_Base::workingCopyPath(file));
        ASSERT_TRUE(lock->take());
        QString reason;
        ASSERT_TRUE(session->open(file, std::move(lock), &reason)) << reason.toStdString();
        ASSERT_FALSE(modified);
    }
    // A change of the project as a link message makes it.
    void change(int sub)
    {
        project.addressDatabase().findOrCreateSubGroup(1, 2, sub);
        ++changes;
        modified = true;
    }
    static bool holdsVariable(const QString& file, int sub)
    {
        QTemporaryDir dir;
        const QString probe = dir.path() + "/probe.zpro";
        DB_Project_File read;
        const bool found = QFile::copy(file, probe) && read.open(probe.toUtf8().constData())
            && read.addressDatabase().findSubGroup(1, 2, sub) != nullptr;
        read.close();
        return found;
    }

    QTemporaryDir folder;
    DB_Project_File project;
    std::unique_ptr<ProjectFileSession> session;
    unsigned long long changes = 0;
    bool modified = false;
    bool answersComing = false;
    std::vector<bool> answerHolds; //!< what holdAnswers was told, in order
};

TEST_F(ProjectFileSessionTest, AChangeDuringTheSavesCopyKeepsTheProjectModified)
{
    struct Row {
        const char* name;
        bool changeMeanwhile;
    };
    const Row rows[] = {{"nothing_meanwhile", false}, {"change_meanwhile", true}};
    const QString file = path("Haus.zpro");
    openProject(file);
    int sub = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        change(++sub);
        const int before = sub;
        HeldCopy held([file](const QString& target) { return target == file; },
                      [&] {
                          if (row.changeMeanwhile)
                              change(++sub);
                      });
        const ProjectFileSession::Result saved = session->save();
        ASSERT_TRUE(held.ran());
        EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
        EXPECT_EQ(saved.changesLeft, row.changeMeanwhile);
        EXPECT_EQ(modified, row.changeMeanwhile) << "cleared only when the file holds every change";
        EXPECT_TRUE(holdsVariable(file, before));
        EXPECT_FALSE(holdsVariable(file, before + 1));
    }
    // The next save takes what came meanwhile.
    EXPECT_TRUE(session->save().ok);
    EXPECT_FALSE(modified);
    EXPECT_TRUE(holdsVariable(file, sub));
}

// What the window itself does during the copy (a timer, a posted call) is
// not kept out by the hold: "Speichern unter" writes it once more.
TEST_F(ProjectFileSessionTest, SaveAsWritesAChangeThatCameDuringItsCopyIntoTheNewFile)
{
    const QString file = path("Haus.zpro");
    const QString chosen = path("Neu.zpro");
    openProject(file);
    change(1);
    HeldCopy held([chosen](const QString& target) { return target == chosen; }, [&] { change(2); });
    const ProjectFileSession::Result saved = session->saveAs(chosen);
    ASSERT_TRUE(held.ran());
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_TRUE(holdsVariable(chosen, 1));
    EXPECT_TRUE(holdsVariable(chosen, 2));
    EXPECT_FALSE(holdsVariable(file, 1)) << "the old file stays as last saved";
    EXPECT_FALSE(modified);
    EXPECT_EQ(session->workingCopy(), "") << "the old project is closed for the new one to open";
    EXPECT_FALSE(QFileInfo::exists(Main_Window_Base::workingCopyPath(file)));
}

// A folder that became read-only or a full disk make the working copy
// unwritable; so does a journal SQLite cannot make, even for root.
TEST_F(ProjectFileSessionTest, SaveAsPassesByAWorkingCopyThatCannotBeWritten)
{
    const QString file = path("alt/Haus.zpro");
    ASSERT_TRUE(QDir().mkpath(path("alt")));
    ASSERT_TRUE(QDir().mkpath(path("neu")));
    openProject(file);
    change(1);
    const QString copy = Main_Window_Base::workingCopyPath(file);
    ASSERT_TRUE(QFile::link(path("fehlt/journal"), copy + "-journal"));
    ASSERT_FALSE(session->save().ok) << "the working copy takes nothing";
    EXPECT_TRUE(modified);

    // Into a folder that is not there: nothing is left at the target.
    const QString nowhere = path("fehlt/Neu.zpro");
    const ProjectFileSession::Result failed = session->saveAs(nowhere);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(session->workingCopy(), copy) << "the project stays open";
    EXPECT_TRUE(modified);

    const QString chosen = path("neu/Neu.zpro");
    const ProjectFileSession::Result saved = session->saveAs(chosen);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_TRUE(saved.filesCarried);
    EXPECT_TRUE(holdsVariable(chosen, 1)) << "every edit is in the new file";
    EXPECT_FALSE(modified);
    EXPECT_EQ(QDir(path("neu")).entryList(QDir::Files | QDir::Hidden), QStringList({"Neu.zpro"}))
        << "no part file stays";
}

TEST_F(ProjectFileSessionTest, OpenNotesTheChangesBeforeAndCloseWritesBackAndRemovesTheCopy)
{
    const QString file = path("Haus.zpro");
    change(7); // of the project before, which the window has closed
    openProject(file);
    const QString copy = Main_Window_Base::workingCopyPath(file);
    EXPECT_EQ(session->workingCopy(), copy);
    EXPECT_EQ(session->projectFile(), file);
    EXPECT_TRUE(session->held());
    EXPECT_EQ(project.project().projectName, "Haus") << "named after its file";

    change(1);
    ASSERT_TRUE(project.save(false));
    QString reason;
    ASSERT_TRUE(session->copyBack(&reason)) << reason.toStdString();
    EXPECT_TRUE(holdsVariable(file, 1));
    session->close();
    EXPECT_EQ(session->workingCopy(), "");
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(WorkingCopyLock::lockPathOf(copy)));
}

// The rowids of a table in their order.
std::vector<long long> rowidsOf(const QString& file, ProjectTable table)
{
    DB_SQLite read;
    std::vector<long long> rowids;
    if (!read.open(file.toUtf8().constData()))
        return rowids;
    DB_SQLite_Statement select =
        read.prepare("SELECT rowid FROM " + quotedTableName(projectTableName(table)) + " ORDER BY rowid");
    while (select.step() == SQLITE_ROW)
        rowids.push_back(select.columnInt64(0));
    return rowids;
}

// A file another program wrote, its rows at rowid 1, 2, 3, ... of each
// table: the open spreads them apart in the working copy, beside the
// window, so the first save of a row in the middle writes that row, not
// every row after it. The file itself keeps its rowids until a save.
TEST_F(ProjectFileSessionTest, OpenSpreadsRowidsWithoutGapsInTheWorkingCopy)
{
    const QString file = path("Fremd.zpro");
    constexpr int Variables = 100;
    {
        DB_Project_File written;
        ASSERT_TRUE(written.open(file.toUtf8().constData()));
        for (int sub = 1; sub <= Variables / 2; ++sub) {
            written.addressDatabase().findOrCreateSubGroup(1, 1, sub);
            written.addressDatabase().findOrCreateSubGroup(1, 3, sub);
        }
        ASSERT_TRUE(written.save(false));
        ASSERT_TRUE(written.close());
        DB_SQLite raw;
        ASSERT_TRUE(raw.open(file.toUtf8().constData()));
        for (const ProjectTable table : {ProjectTable::MiddleGroups, ProjectTable::Variables}) {
            const std::string name = quotedTableName(projectTableName(table));
            ASSERT_TRUE(raw.exec("CREATE TEMP TABLE in_order AS SELECT DATA FROM " + name + " ORDER BY rowid"));
            ASSERT_TRUE(raw.exec("DELETE FROM " + name));
            ASSERT_TRUE(raw.exec("INSERT INTO " + name + "(DATA) SELECT DATA FROM in_order ORDER BY rowid"));
            ASSERT_TRUE(raw.exec("DROP TABLE in_order"));
        }
    }
    const std::vector<long long> gapless = rowidsOf(file, ProjectTable::Variables);
    ASSERT_EQ(gapless.size(), static_cast<std::size_t>(Variables));
    ASSERT_EQ(gapless.back(), Variables);

    ASSERT_NO_FATAL_FAILURE(openWritten(file));
    const std::vector<long long> spread = rowidsOf(session->workingCopy(), ProjectTable::Variables);
    ASSERT_EQ(spread.size(), gapless.size());
    ASSERT_GT(spread.front(), 1000) << "room for a thousand rows between two";
    for (std::size_t i = 0; i < spread.size(); ++i)
        EXPECT_EQ(spread[i], gapless[i] * spread.front()) << i;
    EXPECT_EQ(rowidsOf(file, ProjectTable::Variables), gapless) << "the file is not saved yet";

    // A variable of a new middle group between the two: a row each, and
    // the header's, named after the file at the open.
    change(1);
    const long long before = project.rowsChangedSinceOpen();
    const ProjectFileSession::Result saved = session->save();
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(project.rowsChangedSinceOpen() - before, 3);
    EXPECT_TRUE(holdsVariable(file, 1));
    EXPECT_EQ(rowidsOf(file, ProjectTable::Variables).size(), gapless.size() + 1);
}

// While a copy runs, the link's reports wait: each is handled after the
// copy, in its order, in a turn of the event loop after it (never
// inside the save's own calls), and one that comes while kept ones are
// still waiting keeps its place behind them.
TEST_F(ProjectFileSessionTest, LinkReportsDuringACopyAreHandledAfterItInTheirOrder)
{
    const QString file = path("Haus.zpro");
    openProject(file);
    change(1);
    answerHolds.clear();
    std::vector<std::string> handled;
    bool waitedMeanwhile = false;
    EXPECT_FALSE(session->linkWaits()) << "no file action: a report is handled as it comes";
    {
        HeldCopy held([file](const QString& target) { return target == file; }, [&] {
            waitedMeanwhile = session->linkWaits() && session->holding();
            session->keepForLater([&] { handled.push_back("first"); });
            session->keepForLater([&] { handled.push_back("second"); });
        });
        ASSERT_TRUE(session->save().ok);
        ASSERT_TRUE(held.ran());
    }
    EXPECT_TRUE(waitedMeanwhile);
    EXPECT_TRUE(handled.empty()) << "not inside the save";
    EXPECT_FALSE(session->holding());
    EXPECT_TRUE(session->linkWaits()) << "a report coming now goes behind the kept ones";
    session->keepForLater([&] { handled.push_back("third"); });
    for (int turn = 0; turn < 100 && handled.size() < 3; ++turn)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(handled, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(session->linkWaits());
    EXPECT_EQ(answerHolds, (std::vector<bool>{true, false})) << "the answers are held as long as the copy runs";
}

// Speichern does not wait for an answer still being read: the file holds
// what the project holds, and the project stays marked until the answer is
// in and saved.
TEST_F(ProjectFileSessionTest, ASaveDuringAnAnswerStillBeingReadLeavesTheProjectMarked)
{
    const QString file = path("Haus.zpro");
    openProject(file);
    change(1);
    answersComing = true;
    const ProjectFileSession::Result saved = session->save();
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_TRUE(saved.changesLeft);
    EXPECT_TRUE(modified);
    EXPECT_TRUE(holdsVariable(file, 1));
    answersComing = false;
    ASSERT_TRUE(session->save().ok);
    EXPECT_FALSE(modified);
}

// The open copies the file, then reads the copy beside the window too: what
// the window runs meanwhile finds the project closed and empty, never half
// read, and the project holds the whole file once the open returns.
TEST_F(ProjectFileSessionTest, TheOpenReadsTheFileBesideTheWindow)
{
    const QString before = path("Vorher.zpro");
    openProject(before);
    const QString file = path("Haus.zpro");
    {
        DB_Project_File written;
        ASSERT_TRUE(written.open(file.toUtf8().constData()));
        for (int sub = 1; sub <= 500; ++sub)
            written.addressDatabase().findOrCreateSubGroup(3, 4, sub);
        ASSERT_TRUE(written.save(false));
    }
    session.reset();
    ProjectFileSession::Hooks hooks;
    hooks.changeCount = [this] { return changes; };
    hooks.isModified = [this] { return modified; };
    struct Seen {
        bool open;
        std::size_t mainGroups;
    };
    std::vector<Seen> seen;
    hooks.copyRunning = [&](bool on) {
        if (on) {
            QTimer::singleShot(0, [&] {
                seen.push_back({project.isOpen(), project.addressDatabase().mainGroups().size()});
            });
        }
    };
    session = std::make_unique<ProjectFileSession>([this] { return &project; }, std::move(hooks));
    openWritten(file);

    ASSERT_EQ(seen.size(), 2u) << "the copy, then the read";
    EXPECT_TRUE(seen[0].open) << "the project before stays open during the copy";
    EXPECT_FALSE(seen[1].open);
    EXPECT_EQ(seen[1].mainGroups, 0u);
    EXPECT_TRUE(project.isOpen());
    EXPECT_EQ(QString::fromUtf8(project.filePath()), Main_Window_Base::workingCopyPath(file));
    EXPECT_NE(project.addressDatabase().findSubGroup(3, 4, 500), nullptr);
}

// A Modbus master setup of megabytes is written beside the window, after
// the rest of the project was serialized: the window's own work meanwhile
// (here at the moment the write starts) is not in the file and leaves the
// project marked, and the next save writes it. A save without such a row
// runs only the copy beside the window.
TEST_F(ProjectFileSessionTest, ARowOfMegabytesIsWrittenBesideTheWindow)
{
    const QString file = path("Haus.zpro");
    openProject(file);
    std::vector<bool> running;
    session.reset();
    ProjectFileSession::Hooks hooks;
    hooks.changeCount = [this] { return changes; };
    hooks.isModified = [this] { return modified; };
    hooks.markSaved = [this](unsigned long long noted) {
        if (noted == changes)
            modified = false;
    };
    std::function<void()> whenWriting;
    hooks.copyRunning = [&](bool on) {
        running.push_back(on);
        if (on && whenWriting)
            std::exchange(whenWriting, nullptr)();
    };
    session = std::make_unique<ProjectFileSession>([this] { return &project; }, std::move(hooks));
    openWritten(file);
    running.clear();

    for (int d = 1; d <= 3; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d;
        for (int r = 0; r < 400; ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.registerAddress = r;
            entry.comment = std::string(1000, 'z');
            device.registers.add(entry);
        }
        project.modbusMaster().devices.add(device);
    }
    change(1);
    whenWriting = [this] {
        project.modbusMaster().devices.at(0)->name = "währenddessen";
        change(2);
    };
    ProjectFileSession::Result saved = session->save();
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(running, (std::vector<bool>{true, false, true, false})) << "the write, then the copy";
    EXPECT_TRUE(saved.changesLeft);
    EXPECT_TRUE(modified);
    const auto storedMaster = [&] {
        QTemporaryDir dir;
        const QString probe = dir.path() + "/probe.zpro";
        DB_Project_File read;
        EXPECT_TRUE(QFile::copy(file, probe) && read.open(probe.toUtf8().constData())) << read.lastError();
        const DB_Setup_Modbus_MA master = read.modbusMaster();
        read.close();
        return master;
    };
    DB_Setup_Modbus_MA stored = storedMaster();
    ASSERT_EQ(stored.devices.size(), 3u);
    EXPECT_EQ(stored.devices.at(2)->registers.size(), 400u);
    EXPECT_EQ(stored.devices.at(0)->name, DB_Setup_Modbus_MA::DEVICE().name);
    EXPECT_TRUE(holdsVariable(file, 1));
    EXPECT_FALSE(holdsVariable(file, 2));

    running.clear();
    saved = session->save();
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_FALSE(modified);
    EXPECT_EQ(storedMaster().devices.at(0)->name, "währenddessen");
    EXPECT_TRUE(holdsVariable(file, 2));

    // Handed out before the save that wrote it, the master is compared once
    // more, beside the window too.
    running.clear();
    change(3);
    ASSERT_TRUE(session->save().ok);
    EXPECT_EQ(running, (std::vector<bool>{true, false, true, false})) << "the comparison, then the copy";
    EXPECT_TRUE(holdsVariable(file, 3));

    // Nothing of megabytes changed: only the copy runs beside the window.
    running.clear();
    change(4);
    ASSERT_TRUE(session->save().ok);
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
    EXPECT_TRUE(holdsVariable(file, 4));
}

// Another program removes, replaces or empties the working copy while the
// open makes and reads it (a clean-up or sync tool, a user deleting "~lock"
// files), at each of the moments the window's copy hook marks: the copy is
// made; the read is about to start; the read is done. The open fails with
// the cause, reads nothing of what stands there and makes nothing anew, and
// the close after it copies nothing over the project file.
TEST_F(ProjectFileSessionTest, AWorkingCopyLostDuringTheOpenFailsItAndLeavesTheProjectFileAsItWas)
{
    enum class Act { Remove, Replace, Empty };
    struct Row {
        const char* name;
        int hookCall; //!< copyRunning's calls: 1 copy starts, 2 copy made, 3 read starts, 4 read done
        Act act;
    };
    const Row rows[] = {
        {"removed_once_copied", 2, Act::Remove},     {"replaced_once_copied", 2, Act::Replace},
        {"emptied_once_copied", 2, Act::Empty},      {"removed_before_the_read", 3, Act::Remove},
        {"replaced_before_the_read", 3, Act::Replace}, {"emptied_before_the_read", 3, Act::Empty},
        {"removed_while_read", 4, Act::Remove},      {"replaced_while_read", 4, Act::Replace},
        {"emptied_while_read", 4, Act::Empty},
    };
    const QString file = path("Haus.zpro");
    const QString copy = Main_Window_Base::workingCopyPath(file);
    const QString other = path("Anderes.zpro");
    ASSERT_NO_FATAL_FAILURE(writeProject(other, 9));
    const QByteArray otherBytes = readAll(other);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(file);
        ASSERT_NO_FATAL_FAILURE(writeProject(file, 1));
        // Large enough that an empty project written in its place differs.
        {
            DB_Project_File grown;
            ASSERT_TRUE(grown.open(file.toUtf8().constData()));
            for (int sub = 2; sub <= 300; ++sub)
                grown.addressDatabase().findOrCreateSubGroup(2, 2, sub);
            ASSERT_TRUE(grown.save(false));
        }
        const QByteArray before = readAll(file);

        int calls = 0;
        session.reset();
        ProjectFileSession::Hooks hooks;
        hooks.copyRunning = [&](bool) {
            if (++calls != row.hookCall)
                return;
            switch (row.act) {
            case Act::Remove:
                ASSERT_TRUE(QFile::remove(copy));
                break;
            case Act::Replace: {
                // As a sync tool does: a file of its own renamed over it.
                const QString fresh = path("sync.tmp");
                ASSERT_TRUE(QFile::copy(other, fresh));
                ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(copy).constData()), 0);
                break;
            }
            case Act::Empty:
                ASSERT_TRUE(QFile(copy).resize(0));
                break;
            }
        };
        session = std::make_unique<ProjectFileSession>([this] { return &project; }, std::move(hooks));

        auto lock = std::make_unique<WorkingCopyLock>(copy);
        ASSERT_TRUE(lock->take());
        QString reason;
        EXPECT_FALSE(session->open(file, std::move(lock), &reason));
        EXPECT_GE(calls, row.hookCall);
        EXPECT_TRUE(reason.contains("außerhalb des Studios gelöscht, ersetzt oder geleert")) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(file))) << "the box names the project file";
        EXPECT_FALSE(project.isOpen());
        EXPECT_EQ(session->workingCopy(), "");
        EXPECT_EQ(project.addressDatabase().mainGroups().size(), 0u) << "nothing of the other file shows";
        EXPECT_EQ(readAll(file), before);

        // The window closes after a failed open: nothing goes over the file.
        QString closeReason;
        EXPECT_TRUE(session->copyBack(&closeReason)) << closeReason.toStdString();
        session->close();
        EXPECT_EQ(readAll(file), before) << "the project file is as it was, byte for byte";
        EXPECT_FALSE(QFileInfo::exists(WorkingCopyLock::lockPathOf(copy))) << "the mark is given up";
        switch (row.act) {
        case Act::Remove:
            EXPECT_FALSE(QFileInfo::exists(copy)) << "no working copy made anew";
            break;
        case Act::Replace:
            EXPECT_EQ(readAll(copy), otherBytes) << "the other program's file stays its own";
            break;
        case Act::Empty:
            EXPECT_EQ(QFileInfo(copy).size(), 0) << "nothing written into it";
            break;
        }
        QFile::remove(copy);
    }
}

// The working copy replaced or emptied while the project is open: the save
// and the close write neither into it nor over the project file.
TEST_F(ProjectFileSessionTest, AWorkingCopyLostWhileOpenIsNeverCopiedBack)
{
    struct Row {
        const char* name;
        bool replace; //!< else emptied
    };
    const Row rows[] = {{"replaced", true}, {"emptied", false}};
    const QString other = path("Anderes.zpro");
    ASSERT_NO_FATAL_FAILURE(writeProject(other, 9));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path(QString("Haus_%1.zpro").arg(row.name));
        openProject(file);
        const QString copy = session->workingCopy();
        const QByteArray before = readAll(file);
        if (row.replace) {
            const QString fresh = path("sync.tmp");
            ASSERT_TRUE(QFile::copy(other, fresh));
            ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(copy).constData()), 0);
        } else {
            ASSERT_TRUE(QFile(copy).resize(0));
        }
        EXPECT_FALSE(session->held());
        change(1);
        const ProjectFileSession::Result saved = session->save();
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.lostCopy);
        EXPECT_TRUE(modified);
        QString reason;
        EXPECT_TRUE(session->copyBack(&reason)) << reason.toStdString();
        session->close();
        EXPECT_EQ(readAll(file), before);
        EXPECT_TRUE(QFileInfo::exists(copy)) << "what stands there is not the studio's to remove";
        QFile::remove(copy);
    }
}

} // namespace
