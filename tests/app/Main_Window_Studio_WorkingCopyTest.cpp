// Two studios on one project, and a studio whose working copy was removed or
// replaced underneath it. The other studio runs in a process of its own: this
// test program once more, running only its case below.

#include "StudioWindowHarness.h"

#include "FileBytes.h"
#include "ProjectFileCopy.h"
#include "WorkingCopyLock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

const char* const OtherProjectVariable = "STUDIO_TEST_OTHER_STUDIO_PROJECT";
const char* const OtherPartVariable = "STUDIO_TEST_OTHER_STUDIO_PART";
const char* const OtherStudioCase = "StudioWorkingCopyTest.TheOtherStudioOfTheTwoStudioTests";
const QByteArray ReportPrefix = "OTHER-STUDIO ";
const QString NotReported = QStringLiteral("<not reported>");

// What the other studio tells the test, one line per report.
void report(const char* key, const QString& value)
{
    std::printf("%s%s %s\n", ReportPrefix.constData(), key, value.toUtf8().toPercentEncoding().constData());
    std::fflush(stdout);
}

// Another studio on this computer, in a process of its own.
class OtherStudio
{
public:
    // part "open": opens `project` and reports what it was told;
    // "hold": opens it, adds variable 7/7/7, saves, and holds it until told
    // a line, then closes it.
    OtherStudio(const QString& project, const QString& part)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(OtherProjectVariable), project);
        environment.insert(QString::fromLatin1(OtherPartVariable), part);
        // Its one case runs whatever share of the cases this program runs.
        for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"})
            environment.remove(QString::fromLatin1(name));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=") + QString::fromLatin1(OtherStudioCase)});
    }
    ~OtherStudio()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }
    OtherStudio(const OtherStudio&) = delete;
    OtherStudio& operator=(const OtherStudio&) = delete;

    // What it reported under `key`, waiting for it; NotReported when it
    // ended (or two minutes went by) without.
    QString reported(const QString& key)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (m_process.canReadLine())
                take(m_process.readLine());
            if (m_reports.contains(key))
                return m_reports.value(key);
            if (m_process.state() == QProcess::NotRunning) {
                for (const QByteArray& line : m_process.readAll().split('\n'))
                    take(line);
                return m_reports.value(key, NotReported);
            }
            if (waited.elapsed() > 120000)
                return NotReported;
            m_process.waitForReadyRead(500);
        }
    }
    void tell(const QByteArray& line) { m_process.write(line + '\n'); }
    // Waits until it ends; its exit code (gtest's: 0 when its case passed).
    int finish()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(120000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // Ends it as a crash would, and removes the folders it had no chance to.
    void kill()
    {
        const QStringList folders = reported(QStringLiteral("FOLDERS")).split(QLatin1Char('|'));
        m_process.kill();
        m_process.waitForFinished(120000);
        for (const QString& folder : folders) {
            if (folder.startsWith(QDir::tempPath() + QLatin1Char('/')))
                QDir(folder).removeRecursively();
        }
    }

private:
    void take(const QByteArray& raw)
    {
        const QByteArray line = raw.endsWith('\n') ? raw.chopped(1) : raw;
        if (!line.startsWith(ReportPrefix))
            return;
        const QByteArray rest = line.mid(ReportPrefix.size());
        const int blank = rest.indexOf(' ');
        m_reports.insert(QString::fromLatin1(rest.left(blank)),
                         QString::fromUtf8(QByteArray::fromPercentEncoding(rest.mid(blank + 1))));
    }

    QProcess m_process;
    QMap<QString, QString> m_reports;
};

QString openFile()
{
    return QString::fromUtf8(currentProject()->filePath());
}

// What a project file holds, read through a copy so the file stays untouched.
struct ProjectContent {
    bool readable = false;
    QList<int> variables; // main group of each variable n/n/n found, for n in 1..9
    QByteArray image;     // the stored "bild.png"
};

ProjectContent contentOf(const QString& file)
{
    ProjectContent content;
    QTemporaryDir dir;
    const QString probe = dir.path() + "/probe.zpro";
    if (!QFile::copy(file, probe))
        return content;
    DB_Project_File project;
    if (!project.open(probe.toUtf8().constData()))
        return content;
    content.readable = true;
    for (int n = 1; n <= 9; ++n) {
        if (project.addressDatabase().findSubGroup(n, n, n))
            content.variables << n;
    }
    unsigned char* data = nullptr;
    int size = 0;
    project.getFile("bild.png", data, size);
    content.image = QByteArray(reinterpret_cast<const char*>(data), size);
    delete[] data;
    project.close();
    return content;
}

const QByteArray imageBytes("\x89PNG-Bild", 9);

class StudioWorkingCopyTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        settings->recentProjects.clear();
        settings->autosaveMinutes = 0;
        createStudio();
    }

    // Opens without any box.
    void open(const QString& file)
    {
        DialogScript none;
        studio->onFileOpenTriggered(file);
        ASSERT_EQ(openFile(), Main_Window_Base::workingCopyPath(file));
    }
    // Variable n/n/n, as an editor would add it.
    void addVariable(int n)
    {
        currentProject()->addressDatabase().findOrCreateSubGroup(n, n, n);
        studio->setModified(true);
    }
    void save()
    {
        DialogScript none;
        studio->onFileSaveTriggered();
        EXPECT_FALSE(studio->isModified());
    }
};

// The two-studio reproduction: while one studio has the project open, the
// other is told so and touches nothing; the first saves, closes and opens it
// again with every edit. Both ways round: this window first, the other first.
TEST_F(StudioWorkingCopyTest, AProjectOpenInOneStudioIsRefusedToTheOther)
{
    const QString file = writeProject(QStringLiteral("Haus.zpro"), [](DB_Project_File&) {});
    const QString copy = Main_Window_Base::workingCopyPath(file);
    const QString refusal = QStringLiteral(
        "Das Projekt Haus.zpro ist in einem anderen Studio-Fenster auf diesem Computer geöffnet. Solange es dort "
        "geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.");

    open(file);
    addVariable(1);
    save();
    addVariable(2);
    const QByteArray copyBefore = readAll(copy);
    const QByteArray fileBefore = readAll(file);
    {
        OtherStudio other(file, QStringLiteral("open"));
        EXPECT_EQ(other.reported(QStringLiteral("MESSAGE")), refusal);
        EXPECT_EQ(other.reported(QStringLiteral("OPEN")), QString()) << "it opens nothing";
        EXPECT_EQ(other.finish(), 0);
    }
    EXPECT_EQ(readAll(copy), copyBefore) << "the working copy is not replaced";
    EXPECT_EQ(readAll(file), fileBefore);
    addVariable(3);
    save();
    {
        DialogScript none;
        studio->onFileCloseTriggered();
    }
    open(file);
    EXPECT_EQ(contentOf(file).variables, (QList<int>{1, 2, 3}));
    for (int n : {1, 2, 3})
        EXPECT_NE(currentProject()->addressDatabase().findSubGroup(n, n, n), nullptr) << n;
    {
        DialogScript none;
        studio->onFileCloseTriggered();
    }

    // The other studio first: this window is told, and opens it once that
    // one has closed it, with its edit.
    OtherStudio other(file, QStringLiteral("hold"));
    ASSERT_EQ(other.reported(QStringLiteral("SAVED")), QStringLiteral("ja"));
    const QByteArray othersCopy = readAll(copy);
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileOpenTriggered(file);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).text, refusal);
        EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Critical);
    }
    EXPECT_EQ(openFile(), QString());
    EXPECT_EQ(shownWorkplace(), 0);
    EXPECT_EQ(readAll(copy), othersCopy);
    other.tell("schliessen");
    EXPECT_EQ(other.reported(QStringLiteral("CLOSED")), QString());
    EXPECT_EQ(other.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo::exists(WorkingCopyLock::lockPathOf(copy)));
    open(file);
    EXPECT_NE(currentProject()->addressDatabase().findSubGroup(7, 7, 7), nullptr) << "the other studio's edit";
    DialogScript none;
    studio->onFileCloseTriggered();
}

// A working copy nobody holds any more (its studio was killed, or its mark is
// gone or is something no studio makes) is offered with the question; No
// leaves it, Yes replaces it.
TEST_F(StudioWorkingCopyTest, AWorkingCopyLeftByAKilledStudioIsOfferedAgain)
{
    enum class Left { KilledStudio, NoMark, MarkFolder, DanglingLink, LinkOutside, HugeMark };
    struct Row {
        const char* name;
        Left left;
    };
    const Row rows[] = {
        {"studio_killed", Left::KilledStudio},
        {"copy_without_mark", Left::NoMark},
        {"mark_is_a_folder_with_files", Left::MarkFolder},
        {"mark_is_a_dangling_link", Left::DanglingLink},
        {"mark_is_a_link_to_a_file_elsewhere", Left::LinkOutside},
        {"mark_is_a_huge_file_without_line_break", Left::HugeMark},
    };
    QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.path() + "/andere.lock";
    ASSERT_TRUE(writeAll(outsideFile, "bleibt wie es ist"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = writeProject(QStringLiteral("Haus.zpro"), [](DB_Project_File&) {});
        const QString copy = Main_Window_Base::workingCopyPath(file);
        const QString mark = WorkingCopyLock::lockPathOf(copy);
        if (row.left == Left::KilledStudio) {
            OtherStudio other(file, QStringLiteral("hold"));
            ASSERT_EQ(other.reported(QStringLiteral("SAVED")), QStringLiteral("ja"));
            other.kill();
            ASSERT_TRUE(QFileInfo::exists(mark)) << "a killed studio leaves its mark";
        } else {
            ASSERT_TRUE(ProjectFileCopy::copyFile(file, copy));
        }
        if (row.left == Left::MarkFolder) {
            ASSERT_TRUE(QDir().mkpath(mark + "/innen"));
            ASSERT_TRUE(writeAll(mark + "/innen/datei", "x"));
            ASSERT_TRUE(QFile::link(outsideFile, mark + "/innen/zur_datei"));
        } else if (row.left == Left::DanglingLink) {
            ASSERT_TRUE(QFile::link(elsewhere.path() + "/weg", mark));
        } else if (row.left == Left::LinkOutside) {
            ASSERT_TRUE(QFile::link(outsideFile, mark));
        } else if (row.left == Left::HugeMark) {
            QFile huge(mark);
            ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
            ASSERT_TRUE(huge.resize(64LL << 20));
        }
        ASSERT_TRUE(QFileInfo::exists(copy));
        const QByteArray leftOver = readAll(copy);
        {
            DialogScript script;
            script.button(QMessageBox::No);
            studio->onFileOpenTriggered(file);
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests().at(0).text, "Datei bereits geöffnet, soll diese noch einmal geöffnet werden?");
            EXPECT_EQ(script.requests().at(0).defaultButton, QMessageBox::No);
        }
        EXPECT_EQ(openFile(), QString());
        EXPECT_EQ(readAll(copy), leftOver) << "No leaves it as it is";
        {
            DialogScript script;
            script.button(QMessageBox::Yes);
            studio->onFileOpenTriggered(file);
            ASSERT_EQ(script.requests().size(), 1u);
        }
        ASSERT_EQ(openFile(), copy);
        qint64 pid = 0;
        QString host;
        QString program;
        ASSERT_TRUE(QLockFile(mark).getLockInfo(&pid, &host, &program));
        EXPECT_EQ(pid, QCoreApplication::applicationPid()) << "the mark is this studio's now";
        EXPECT_EQ(readAll(copy), readAll(file)) << "a fresh copy of the project file";
        DialogScript none;
        studio->onFileCloseTriggered();
        EXPECT_FALSE(QFileInfo::exists(mark));
        // A folder in the mark's place was moved aside and goes as the loop turns.
        QElapsedTimer limit;
        limit.start();
        while (WorkingCopyLock::removingLeftOvers() && limit.elapsed() < 60000)
            QCoreApplication::processEvents();
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath())
                      .entryList({".~lock.Haus.zpro.tmp.lock.*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
                  QStringList());
        QFile::remove(file);
    }
    EXPECT_EQ(readAll(outsideFile), "bleibt wie es ist") << "a link's target is never touched";
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"andere.lock"});
}

// A folder in the working copy's place is named in German when the open
// cannot replace it, and stays as it is.
TEST_F(StudioWorkingCopyTest, AFolderInTheWorkingCopysPlaceIsSaidInWords)
{
    const QString file = writeProject(QStringLiteral("Haus.zpro"), [](DB_Project_File&) {});
    const QString copy = Main_Window_Base::workingCopyPath(file);
    ASSERT_TRUE(QDir().mkpath(copy + "/innen"));
    DialogScript script;
    script.button(QMessageBox::Yes).button(QMessageBox::Ok);
    studio->onFileOpenTriggered(file);
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests().at(0).text, "Datei bereits geöffnet, soll diese noch einmal geöffnet werden?");
    EXPECT_EQ(script.requests().at(1).text.toStdString(),
              ("Fehler beim Öffnen der Datei: Die Datei " + copy
               + " kann nicht ersetzt werden: An der Stelle der Datei steht ein Ordner.")
                  .toStdString());
    EXPECT_EQ(openFile(), QString());
    EXPECT_TRUE(QFileInfo(copy + "/innen").isDir());
    EXPECT_FALSE(QFileInfo::exists(WorkingCopyLock::lockPathOf(copy))) << "the mark is given up";
}

// A working copy removed or replaced underneath the studio is never written
// again, nor is the project file; "Speichern unter" writes everything the
// window holds to a new file, and closing without saving always ends.
TEST_F(StudioWorkingCopyTest, AStudioWhoseWorkingCopyWasTakenAwaySavesEverythingElsewhere)
{
    enum class Loss { Removed, Replaced };
    enum class Ending { SaveAs, QuitNo, WindowCloseNo };
    struct Row {
        const char* name;
        Loss loss;
        Ending ending;
    };
    const Row rows[] = {
        {"removed_then_save_as", Loss::Removed, Ending::SaveAs},
        {"replaced_then_save_as", Loss::Replaced, Ending::SaveAs},
        {"removed_then_quit_no", Loss::Removed, Ending::QuitNo},
        {"replaced_then_quit_no", Loss::Replaced, Ending::QuitNo},
        {"replaced_then_window_close_no", Loss::Replaced, Ending::WindowCloseNo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = writeProject(QStringLiteral("Haus.zpro"), [](DB_Project_File&) {});
        const QString copy = Main_Window_Base::workingCopyPath(file);
        const QString saved = path(QStringLiteral("Gerettet.zpro"));
        open(file);
        // Images go straight into the working copy.
        ASSERT_TRUE(currentProject()->putFile("bild.png", reinterpret_cast<const unsigned char*>(imageBytes.data()),
                                              imageBytes.size()));
        addVariable(1);
        save();
        addVariable(2);

        if (row.loss == Loss::Removed) {
            ASSERT_TRUE(QFile::remove(copy));
        } else {
            const QString stranger = writeProject(QStringLiteral("Fremd.zpro"), [](DB_Project_File& p) {
                p.addressDatabase().findOrCreateSubGroup(8, 8, 8);
            });
            ASSERT_TRUE(ProjectFileCopy::copyFile(stranger, copy));
        }
        const QByteArray fileBefore = readAll(file);
        const QByteArray copyBefore = readAll(copy);

        {
            DialogScript script;
            script.button(QMessageBox::Ok);
            studio->onFileSaveTriggered();
            ASSERT_EQ(script.requests().size(), 1u);
            const QString text = script.requests().at(0).text;
            EXPECT_TRUE(text.startsWith("Fehler beim Speichern: Die Arbeitskopie " + copy)) << text.toStdString();
            EXPECT_TRUE(text.contains("„Speichern unter“")) << text.toStdString();
            EXPECT_TRUE(studio->isModified());
        }

        if (row.ending == Ending::SaveAs) {
            {
                DialogScript script;
                script.text(saved);
                studio->onFileSaveAsTriggered();
            }
            EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(saved));
            EXPECT_FALSE(studio->isModified());
            const ProjectContent content = contentOf(saved);
            ASSERT_TRUE(content.readable);
            EXPECT_EQ(content.variables, (QList<int>{1, 2})) << "every edit, saved or not";
            EXPECT_EQ(content.image, imageBytes) << "the image stored in the lost working copy";
            addVariable(3);
            save();
            EXPECT_EQ(contentOf(saved).variables, (QList<int>{1, 2, 3})) << "it goes on with the new file";
            DialogScript none;
            studio->onFileCloseTriggered();
            EXPECT_EQ(openFile(), QString());
        } else if (row.ending == Ending::QuitNo) {
            DialogScript script;
            script.button(QMessageBox::No);
            // A quit that never comes would leave the loop to this timer.
            QTimer stuck;
            stuck.setSingleShot(true);
            QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            stuck.start(20000);
            QTimer::singleShot(0, studio.get(), [this] { studio->onFileQuitTriggered(); });
            EXPECT_EQ(QCoreApplication::exec(), 0) << "the program ends";
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests().at(0).text, "Datei speichern?");
            EXPECT_EQ(openFile(), QString());
        } else {
            DialogScript script;
            script.button(QMessageBox::No);
            QCloseEvent event;
            QCoreApplication::sendEvent(studio.get(), &event);
            EXPECT_TRUE(event.isAccepted()) << "the window closes";
            EXPECT_EQ(openFile(), QString());
        }
        EXPECT_EQ(readAll(file), fileBefore) << "the project file is not written";
        EXPECT_EQ(readAll(copy), copyBefore) << "what is in the working copy's place stays";
        EXPECT_FALSE(QFileInfo::exists(WorkingCopyLock::lockPathOf(copy))) << "the mark is given up";
        QFile::remove(copy);
        QFile::remove(file);
        QFile::remove(saved);
    }
}

// Not a test of its own: the other studio of the tests above, when this
// program runs as that (OtherStudio sets the variables).
TEST_F(StudioWorkingCopyTest, TheOtherStudioOfTheTwoStudioTests)
{
    const QString project = qEnvironmentVariable(OtherProjectVariable);
    if (project.isEmpty())
        GTEST_SKIP() << "runs only as the other studio of the two-studio tests";
    const QString part = qEnvironmentVariable(OtherPartVariable);
    report("FOLDERS", QDir::homePath() + QLatin1Char('|') + folder.path());
    if (part == QLatin1String("open")) {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileOpenTriggered(project);
        report("MESSAGE", script.requests().empty() ? QString() : script.requests().front().text);
        report("OPEN", openFile());
        return;
    }
    open(project);
    addVariable(7);
    save();
    report("SAVED", studio->isModified() ? QStringLiteral("nein") : QStringLiteral("ja"));
    // Holds the project until told (or killed).
    std::string line;
    std::getline(std::cin, line);
    DialogScript none;
    studio->onFileCloseTriggered();
    report("CLOSED", openFile());
}

} // namespace
