#include "StudioWindowHarness.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DB_Widget_Page_List.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "FileBytes.h"
#include "FileFaults.h"
#include "HeldCopy.h"
#include "Network_Command.h"
#include "SetupAnswerReader.h"
#include "LinkFixedTexts.h"
#include "Main_Settings.h"
#include "Network_Message.h"
#include "RelayHost.h"
#include "PasswordDigest.h"
#include "ProjectFileCopy.h"
#include "ReadGate.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "FB_Page.h"
#include "Studio_Main_Pages_Ui.h"
#include "Widget_Page.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Plays the message switch: hands in what the controller sent.
class StudioFileTestPeer
{
public:
    static void receive(Main_Window_Studio* studio, const QString& name, const QByteArray& data)
    {
        studio->m_receivedFileName = name;
        studio->m_receivedFileData = data;
    }
    static void setControllerProjectName(Main_Window_Studio* studio, const std::string& name)
    {
        studio->m_controllerProject.projectName = name;
    }
};

namespace {

const char* const oldSaveTimeText = "1000";
constexpr int oldSaveTime = 1000;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A project file as another installation would have written it.
void makeProject(const QString& path, const std::function<void(DB_Project_File&)>& fill = {})
{
    DB_Project_File project;
    ASSERT_TRUE(project.open(path.toUtf8().constData())) << project.lastError();
    project.project().saveTime = oldSaveTime;
    if (fill)
        fill(project);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    project.close();
}

// Reads a project file through a copy, so the file itself is never touched.
struct ProjectOnDisk {
    bool readable = false;
    int saveTime = 0;
    bool hasVariable = false;
    int korraActive = 0;
    std::vector<DB_Connections::ITEM> connections;
    int currentConnection = -1;
};

// True when the file opens (through a copy) and `holds` says so of it.
bool fileHolds(const QString& path, const std::function<bool(DB_Project_File&)>& holds)
{
    QTemporaryDir dir;
    const QString probe = dir.path() + "/probe.zpro";
    DB_Project_File project;
    const bool found = QFile::copy(path, probe) && project.open(probe.toUtf8().constData()) && holds(project);
    project.close();
    return found;
}

ProjectOnDisk readProject(const QString& path)
{
    ProjectOnDisk result;
    result.readable = fileHolds(path, [&result](DB_Project_File& project) {
        result.saveTime = project.project().saveTime;
        result.hasVariable = project.addressDatabase().findSubGroup(1, 2, 3) != nullptr;
        result.korraActive = project.korra().active;
        result.connections = project.connections().items();
        result.currentConnection = project.connections().current();
        return true;
    });
    return result;
}

DB_Connections::ITEM connectionTo(const std::string& address)
{
    DB_Connections::ITEM item;
    item.address = address;
    item.user = "root";
    item.passwordDigest = passwordDigest("geheim");
    return item;
}

QString openFile()
{
    return QString::fromUtf8(currentProject()->filePath());
}

class StudioFileTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        settings->recentProjects.clear();
        settings->autosaveMinutes = 0;
        createStudio();
    }
    void TearDown() override
    {
        ProjectFileCopy::setWriteFault({});
        StudioWindowHarness::TearDown();
    }

    // Opens without any box.
    void open(const QString& file)
    {
        DialogScript none;
        studio->onFileOpenTriggered(file);
        ASSERT_EQ(openFile(), Main_Window_Base::workingCopyPath(file));
    }
    // A change of the model as an editor would make it.
    void modify()
    {
        currentProject()->addressDatabase().findOrCreateSubGroup(1, 2, 3);
        studio->setModified(true);
    }

};

TEST_F(StudioFileTest, OpenWorksOnAWorkingCopyAndCloseWritesItBack)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    const QString copy = path(".~lock.Haus.zpro.tmp");

    open(file);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(studio->windowTitle(), Main_Window_Base::programTitle() + " [Haus]");
    EXPECT_EQ(shownWorkplace(), 2);
    EXPECT_TRUE(ui().actionFileSave->isEnabled());
    EXPECT_FALSE(studio->isModified());
    EXPECT_EQ(currentProject()->project().projectName, "Haus");
    EXPECT_EQ(settings->recentProjects.value(0), file);
    EXPECT_EQ(settings->projectFolder, folder.path() + "/");

    // Images go straight into the working copy; the close takes them along.
    const unsigned char image[] = {1, 2, 3};
    ASSERT_TRUE(currentProject()->putFile("bild.png", image, 3));
    const QByteArray lastWritten = bytesOf(copy);
    {
        DialogScript none;
        studio->onFileCloseTriggered();
    }
    EXPECT_EQ(bytesOf(file), lastWritten);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(openFile(), "");
    EXPECT_EQ(studio->windowTitle(), Main_Window_Base::programTitle());
    EXPECT_EQ(shownWorkplace(), 0);
    EXPECT_FALSE(ui().actionFileSave->isEnabled());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Haus.zpro"}));
}

TEST_F(StudioFileTest, TheFileCommandsRunThroughTheirActions)
{
    // Without a project, new and open ask for their file.
    {
        DialogScript script;
        script.cancel().cancel();
        ui().actionFileNew->trigger();
        ui().actionFileOpen->trigger();
        ASSERT_EQ(script.requests().size(), 2u);
        EXPECT_EQ(script.requests()[0].title, "Datei neu");
        EXPECT_EQ(script.requests()[1].title, "Datei öffnen");
    }
    // With one, save writes it, save as asks for the new name, close closes it.
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    {
        DialogScript none;
        ui().actionFileSave->trigger();
    }
    EXPECT_FALSE(studio->isModified());
    EXPECT_TRUE(readProject(file).hasVariable);
    {
        DialogScript script;
        script.cancel();
        ui().actionFileSaveAs->trigger();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].title, "Datei speichern");
    }
    {
        DialogScript none;
        ui().actionFileClose->trigger();
    }
    EXPECT_EQ(openFile(), "");
}

TEST_F(StudioFileTest, SaveStampsTheTimeOnlyWhenSomethingChanged)
{
    struct Row {
        const char* name;
        bool modified;
        bool newTime;
    };
    const Row rows[] = {{"unmodified_keeps_the_time", false, false}, {"modified_renews_the_time", true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path(QString::fromLatin1(row.name) + ".zpro");
        makeProject(file);
        open(file);
        if (row.modified)
            modify();
        {
            DialogScript none;
            studio->onFileSaveTriggered();
        }
        EXPECT_FALSE(studio->isModified());
        const ProjectOnDisk saved = readProject(file);
        ASSERT_TRUE(saved.readable);
        EXPECT_EQ(saved.saveTime != oldSaveTime, row.newTime) << "was " << oldSaveTimeText;
        EXPECT_EQ(saved.hasVariable, row.modified);
        EXPECT_TRUE(ProjectFileCopy::sameContent(file, openFile())) << "the project file equals the working copy";
    }
}

TEST_F(StudioFileTest, AutosaveSavesAModifiedProjectWhenTheCountdownRunsOut)
{
    struct Row {
        const char* name;
        unsigned minutes;
        bool modified;
        bool saved;
    };
    const Row rows[] = {
        {"modified_is_saved_after_a_minute", 1, true, true},
        {"unmodified_is_never_saved", 1, false, false},
        {"autosave_off_never_saves", 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings->autosaveMinutes = row.minutes;
        const QString file = path(QString::fromLatin1(row.name) + ".zpro");
        makeProject(file);
        open(file);
        if (row.modified)
            modify();
        const QByteArray before = bytesOf(file);
        DialogScript none;
        for (int second = 1; second < 60; ++second)
            studio->onAutosaveTick();
        EXPECT_EQ(bytesOf(file), before) << "nothing before the minute is over";
        studio->onAutosaveTick();
        EXPECT_EQ(bytesOf(file) != before, row.saved);
        EXPECT_EQ(readProject(file).hasVariable, row.saved);
        EXPECT_EQ(studio->isModified(), row.modified && !row.saved);
        if (row.minutes > 0) {
            EXPECT_EQ(secondsToAutosave(), 60) << "the countdown starts again";
        }
    }
}

TEST_F(StudioFileTest, ANewProjectHoldsOneDirectConnectionAndTheTwoFirstPages)
{
    settings->newProjectPassword = "werkseitig";
    const QString file = path("Neu.zpro");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alter Inhalt, vom Dialog zum Überschreiben bestätigt");
    }
    DialogScript script;
    script.text(file);
    studio->onFileNewTriggered();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests().at(0).title, "Datei neu");
    EXPECT_EQ(script.requests().at(0).value, folder.path() + "/");
    EXPECT_EQ(script.requests().at(0).filter, Main_Window_Base::programTitle() + " Projekte (*.zpro)");

    EXPECT_EQ(openFile(), path(".~lock.Neu.zpro.tmp"));
    const ProjectOnDisk created = readProject(file);
    ASSERT_TRUE(created.readable) << "the new project is saved at once";
    EXPECT_EQ(created.korraActive, 1);
    ASSERT_EQ(created.connections.size(), 1u);
    EXPECT_EQ(created.currentConnection, 0);
    const DB_Connections::ITEM& connection = created.connections.front();
    EXPECT_FALSE(connection.address.empty());
    EXPECT_EQ(connection.user, "root");
    EXPECT_EQ(connection.type, 0);
    EXPECT_EQ(connection.passwordDigest, passwordDigest("werkseitig"));
    EXPECT_EQ(connection.relayPasswordDigest, connection.passwordDigest);
    EXPECT_TRUE(connection.relayHost.empty());
    EXPECT_TRUE(connection.relayAccount.empty());

    // The two first pages follow the saved project: the window shows them as changes.
    Studio_Main_Pages_Ui* area = studio->pageArea();
    ASSERT_EQ(area->programPages().size(), 1);
    EXPECT_EQ(area->programPages().at(0)->caption(), "Seite");
    ASSERT_EQ(area->visuPages().size(), 1);
    EXPECT_EQ(area->visuPages().at(0)->caption(), "Übersicht");
    EXPECT_EQ(area->visuPages().at(0)->size(), QSize(1024, 768));
    EXPECT_EQ(area->currentPage(), area->visuPages().at(0));
    ASSERT_EQ(project().widgetPages().pages.size(), 1u);
    EXPECT_EQ(project().widgetPages().pages.front().backgroundColor, "232323");
    EXPECT_TRUE(studio->isModified());
}

// A name typed without ending gets the project ending, for the project and
// its working copy, so the open dialog's filter shows it; a file of that
// name already there is replaced only when the user says so.
TEST_F(StudioFileTest, ANameTypedWithoutEndingGetsTheProjectEnding)
{
    {
        DialogScript script;
        script.text(path("Haus"));
        studio->onFileNewTriggered();
        EXPECT_EQ(script.requests().size(), 1u);
    }
    EXPECT_EQ(openFile(), path(".~lock.Haus.zpro.tmp"));
    EXPECT_TRUE(readProject(path("Haus.zpro")).readable);
    EXPECT_FALSE(QFileInfo::exists(path("Haus")));
    EXPECT_EQ(settings->recentProjects.value(0), path("Haus.zpro"));
    EXPECT_EQ(currentProject()->project().projectName, "Haus");

    // Save as a name that is there with its ending: asked first, No by
    // default; No keeps both files as they are.
    const QString other = path("Kopie.zpro");
    makeProject(other);
    const QByteArray otherBefore = bytesOf(other);
    {
        DialogScript script;
        script.text(path("Kopie")).button(QMessageBox::No);
        studio->onFileSaveAsTriggered();
        ASSERT_EQ(script.requests().size(), 2u);
        EXPECT_EQ(script.requests().at(1).kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(script.requests().at(1).text, "Die Datei Kopie.zpro ist bereits vorhanden. Soll sie ersetzt werden?");
        EXPECT_EQ(script.requests().at(1).defaultButton, QMessageBox::No);
    }
    EXPECT_EQ(bytesOf(other), otherBefore);
    EXPECT_EQ(openFile(), path(".~lock.Haus.zpro.tmp"));
    {
        DialogScript script;
        script.text(path("Kopie")).button(QMessageBox::Yes);
        studio->onFileSaveAsTriggered();
    }
    EXPECT_EQ(openFile(), path(".~lock.Kopie.zpro.tmp"));
    EXPECT_NE(bytesOf(other), otherBefore);
    EXPECT_FALSE(QFileInfo::exists(path("Kopie")));
}

TEST_F(StudioFileTest, FilesThatAreNoProjectAreRefusedUnchanged)
{
    struct Row {
        const char* name;
        const char* file;
        std::function<void(const QString&)> make;
    };
    const Row rows[] = {
        {"text_file", "Notizen.zpro",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("Zählerstände\n4711\n");
         }},
        {"foreign_database", "Kunden.zpro",
         [](const QString& p) {
             DB_SQLite db;
             ASSERT_TRUE(db.open(p.toUtf8().constData()));
             ASSERT_TRUE(db.exec("CREATE TABLE kunden(name TEXT); INSERT INTO kunden VALUES('Meier');"));
             db.close();
         }},
        {"a_working_copy_itself", ".~lock.Haus.zpro.tmp", [](const QString& p) { makeProject(p); }},
    };
    // The project open before, changed and not saved, stays open as it was.
    const QString open = path("Haus.zpro");
    makeProject(open);
    this->open(open);
    modify();
    const QByteArray openBefore = bytesOf(open);
    const QStringList recentBefore = settings->recentProjects;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString file = dir.path() + "/" + row.file;
        row.make(file);
        const QByteArray before = bytesOf(file);
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileOpenTriggered(file);
        ASSERT_EQ(script.requests().size(), 1u) << "no question to save the open project first";
        EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Critical);
        EXPECT_EQ(script.requests().at(0).text, "Unbekanntes Dateiformat.");
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QString(row.file)}))
            << "no working copy stays behind";
        EXPECT_EQ(openFile(), path(".~lock.Haus.zpro.tmp"));
        EXPECT_TRUE(studio->isModified());
        EXPECT_TRUE(currentProject()->addressDatabase().findSubGroup(1, 2, 3));
        EXPECT_EQ(bytesOf(open), openBefore);
        EXPECT_EQ(settings->recentProjects, recentBefore);
        EXPECT_EQ(shownWorkplace(), 2);
        EXPECT_TRUE(ui().actionFileSave->isEnabled());
    }
}

// A project another program holds locked in the middle of a write is
// refused with that cause, before anything is asked or closed; once the
// other program is done, it opens.
TEST_F(StudioFileTest, AProjectAnotherProgramHoldsLockedIsRefusedAsInUse)
{
    const QString open = path("Haus.zpro");
    makeProject(open);
    this->open(open);
    QTemporaryDir dir;
    const QString file = dir.path() + "/Fremd.zpro";
    makeProject(file);
    DB_SQLite other;
    ASSERT_TRUE(other.open(file.toUtf8().constData()));
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    const QByteArray before = bytesOf(file);
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileOpenTriggered(file);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Critical);
        EXPECT_EQ(script.requests().at(0).text.toStdString(),
                  "Die Datei wird gerade von einem anderen Programm benutzt und ist gesperrt.");
    }
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_FALSE(QFileInfo::exists(Main_Window_Base::workingCopyPath(file)));
    EXPECT_EQ(openFile(), path(".~lock.Haus.zpro.tmp")) << "the open project stays open";

    ASSERT_TRUE(other.exec("ROLLBACK"));
    ASSERT_TRUE(other.close());
    this->open(file);
    EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(file));
}

TEST_F(StudioFileTest, AnOpenThatCannotMakeTheWorkingCopyTellsWhy)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    const QByteArray before = bytesOf(file);
    ProjectFileCopy::setWriteFault([](const QString&, qint64 written) { return written < ProjectFileCopy::BlockSize; });
    DialogScript script;
    script.button(QMessageBox::Ok);
    studio->onFileOpenTriggered(file);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_TRUE(script.requests().at(0).text.startsWith("Fehler beim Öffnen der Datei: Die Datei "))
        << script.requests().at(0).text.toStdString();
    EXPECT_EQ(openFile(), "");
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Haus.zpro"}));
    EXPECT_FALSE(ui().actionFileSave->isEnabled());
    EXPECT_TRUE(settings->recentProjects.isEmpty());
}

TEST_F(StudioFileTest, OpeningAnOpenProjectAgainAsksFirst)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    {
        DialogScript script;
        script.button(QMessageBox::No);
        studio->onFileOpenTriggered(file);
        EXPECT_EQ(script.requests().at(0).text, "Datei bereits geöffnet, soll diese noch einmal geöffnet werden?");
        EXPECT_TRUE(studio->isModified()) << "No leaves the project as it is";
    }
    DialogScript script;
    script.button(QMessageBox::Yes).button(QMessageBox::Yes);
    studio->onFileOpenTriggered(file);
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests().at(1).text, "Datei speichern?");
    EXPECT_EQ(openFile(), path(".~lock.Haus.zpro.tmp"));
    EXPECT_FALSE(studio->isModified());
    EXPECT_NE(currentProject()->addressDatabase().findSubGroup(1, 2, 3), nullptr) << "saved by the close, read back";
}

// Where a save or close breaks off, nothing may be lost: the project file
// keeps its content, the working copy stays, the flag stays set, the user is
// told; once the fault is gone the next save brings the change home.
struct Fault {
    const char* name;
    const char* cause; // in the error box's text
    // Sets the fault up in `folder` after the project there is open; false: skip.
    std::function<bool(const QString& folder)> arm;
    std::function<void(const QString& folder)> disarm;
};

struct Operation {
    const char* name;
    // Runs the operation under the fault, answering its boxes; the error
    // box's text.
    std::function<QString(StudioFileTest&, Main_Window_Studio*, const QString& folder)> run;
};

class StudioFileFaultTest : public StudioFileTest
{
protected:
    void runMatrix(const Fault& fault, const QString& folder)
    {
        const Operation operations[] = {
            {"save",
             [](StudioFileTest&, Main_Window_Studio* s, const QString&) {
                 DialogScript script;
                 script.button(QMessageBox::Ok);
                 s->onFileSaveTriggered();
                 return script.requests().at(0).text;
             }},
            {"autosave",
             [](StudioFileTest&, Main_Window_Studio* s, const QString&) {
                 mainSettings()->autosaveMinutes = 1;
                 DialogScript script;
                 script.button(QMessageBox::Ok);
                 for (int second = 0; second <= 60 && script.requests().empty(); ++second)
                     s->onAutosaveTick();
                 mainSettings()->autosaveMinutes = 0;
                 EXPECT_EQ(script.requests().size(), 1u);
                 return script.requests().empty() ? QString() : script.requests().front().text;
             }},
            {"close_saving",
             [](StudioFileTest&, Main_Window_Studio* s, const QString&) {
                 DialogScript script;
                 script.button(QMessageBox::Yes).button(QMessageBox::Ok);
                 s->onFileCloseTriggered();
                 EXPECT_TRUE(s->ui()->actionFileSave->isEnabled()) << "still open, still editable";
                 return script.requests().at(1).text;
             }},
            {"window_close_saving",
             [](StudioFileTest&, Main_Window_Studio* s, const QString&) {
                 DialogScript script;
                 script.button(QMessageBox::Yes).button(QMessageBox::Ok);
                 QCloseEvent event;
                 QCoreApplication::sendEvent(s, &event);
                 EXPECT_FALSE(event.isAccepted()) << "the window stays open";
                 return script.requests().at(1).text;
             }},
            {"quit",
             [](StudioFileTest&, Main_Window_Studio* s, const QString&) {
                 DialogScript script;
                 script.button(QMessageBox::Yes).button(QMessageBox::Ok);
                 s->onFileQuitTriggered();
                 return script.requests().at(1).text;
             }},
            {"save_as",
             [](StudioFileTest&, Main_Window_Studio* s, const QString& folder) {
                 DialogScript script;
                 script.text(folder + "/Kopie.zpro").button(QMessageBox::Ok);
                 s->onFileSaveAsTriggered();
                 EXPECT_FALSE(QFileInfo::exists(folder + "/Kopie.zpro"));
                 EXPECT_EQ(currentProject()->project().projectName, "Haus") << "the old name stays";
                 return script.requests().at(1).text;
             }},
        };
        for (const Operation& operation : operations) {
            SCOPED_TRACE(operation.name);
            const QString file = folder + "/Haus.zpro";
            const QString copy = folder + "/.~lock.Haus.zpro.tmp";
            makeProject(file);
            open(file);
            modify();
            const QByteArray before = bytesOf(file);
            if (!fault.arm(folder)) {
                GTEST_SKIP() << fault.name << " cannot be set up here";
            }
            const QString error = operation.run(*this, studio.get(), folder);
            fault.disarm(folder);
            // The cause in words, never SQLite's English text or an unknown error.
            EXPECT_TRUE(error.startsWith("Fehler beim Speichern: ")) << error.toStdString();
            EXPECT_TRUE(error.contains(QString::fromUtf8(fault.cause))) << error.toStdString();
            for (const char* foreign : {"database", "Unbekannt", "Unknown"})
                EXPECT_FALSE(error.contains(QLatin1String(foreign))) << error.toStdString();

            EXPECT_EQ(bytesOf(file), before) << "the project file is untouched";
            EXPECT_EQ(openFile(), copy) << "the project stays open";
            EXPECT_TRUE(studio->isModified()) << "the change is still unsaved";
            EXPECT_EQ(shownWorkplace(), 2);
            const QStringList left = QDir(folder).entryList({"*Haus*"}, QDir::Files | QDir::Hidden);
            EXPECT_EQ(left, QStringList({".~lock.Haus.zpro.tmp", ".~lock.Haus.zpro.tmp.lock", "Haus.zpro"}))
                << "no part file stays";

            DialogScript none;
            studio->onFileSaveTriggered();
            EXPECT_FALSE(studio->isModified());
            EXPECT_TRUE(readProject(file).hasVariable) << "the change reaches the project file after all";
            studio->onFileCloseTriggered();
            ASSERT_EQ(openFile(), "");
            QFile::remove(file);
        }
    }
};

TEST_F(StudioFileFaultTest, ACopyBreakingOffHalfWayLosesNothing)
{
    const Fault fault{
        "copy breaking off", "Schreibvorgang abgebrochen",
        [](const QString& folder) {
            ProjectFileCopy::setWriteFault([folder](const QString& target, qint64 written) {
                return !target.startsWith(folder) || written < ProjectFileCopy::BlockSize;
            });
            return true;
        },
        [](const QString&) { ProjectFileCopy::setWriteFault({}); }};
    runMatrix(fault, folder.path());
}

TEST_F(StudioFileFaultTest, AReadOnlyFolderLosesNothing)
{
    const QString folder = path("anlage");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(StudioHarness::folder.path(), UnprivilegedScope::traversable()));
    if (!UnprivilegedScope::giveToNobody(folder))
        GTEST_SKIP() << "needs root to hand the folder to another user";
    UnprivilegedScope nobody;
    if (!nobody.effective())
        GTEST_SKIP() << "cannot leave root here, and root writes into read-only folders";
    const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const Fault fault{"read-only folder", "Kopieren Sie das Projekt in einen eigenen Ordner",
                      [](const QString& f) { return QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner); },
                      [writable](const QString& f) { QFile::setPermissions(f, writable); }};
    runMatrix(fault, folder);
}

TEST_F(StudioFileFaultTest, AFullDiskLosesNothing)
{
    const QString folder = path("disk");
    TmpfsMount disk(folder, 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const Fault fault{"full disk", "Auf dem Datenträger ist kein Platz mehr frei.", [](const QString& f) { return TmpfsMount::fill(f + "/filler"); },
                      [](const QString& f) { QFile::remove(f + "/filler"); }};
    runMatrix(fault, folder);
}

TEST_F(StudioFileTest, CloseAnsweredNoWritesBackTheLastSave)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    DialogScript script;
    script.button(QMessageBox::No);
    studio->onFileCloseTriggered();
    EXPECT_EQ(script.requests().at(0).text, "Datei speichern?");
    EXPECT_EQ(openFile(), "");
    EXPECT_FALSE(studio->isModified()) << "the flag goes with the closed project";
    const ProjectOnDisk onDisk = readProject(file);
    EXPECT_TRUE(onDisk.readable);
    EXPECT_FALSE(onDisk.hasVariable);
}

TEST_F(StudioFileTest, CloseAnsweredCancelKeepsTheProjectOpenAndUnsaved)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    const QByteArray before = readAll(file);
    {
        DialogScript script;
        script.button(QMessageBox::Cancel);
        studio->onFileCloseTriggered();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).text, "Datei speichern?");
        EXPECT_EQ(script.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(script.requests().at(0).defaultButton, QMessageBox::Cancel) << "as when the window is closed";
    }
    EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(file)) << "still open";
    EXPECT_TRUE(studio->isModified()) << "still unsaved";
    EXPECT_TRUE(ui().actionFileSave->isEnabled()) << "the project's commands stay";
    EXPECT_EQ(readAll(file), before) << "the project file is not written";
    EXPECT_TRUE(currentProject()->addressDatabase().findSubGroup(1, 2, 3)) << "the change stays";

    // Quit answered the same way keeps the program and the project as well.
    DialogScript script;
    script.button(QMessageBox::Cancel);
    studio->onFileQuitTriggered();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests().at(0).defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(file));
    EXPECT_TRUE(studio->isModified());
    DialogScript answer;
    answer.button(QMessageBox::No);
    studio->onFileCloseTriggered();
}

TEST_F(StudioFileTest, ClosingTheWindowAsksSavesOrStaysOpen)
{
    struct Row {
        const char* name;
        bool modified;
        QMessageBox::StandardButton answer; // NoButton: no question expected
        bool accepted;
        bool saved;
    };
    const Row rows[] = {
        {"unmodified_closes_without_asking", false, QMessageBox::NoButton, true, false},
        {"cancel_keeps_the_window", true, QMessageBox::Cancel, false, false},
        {"yes_saves_and_closes", true, QMessageBox::Yes, true, true},
        {"no_closes_with_the_last_save", true, QMessageBox::No, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path(QString::fromLatin1(row.name) + ".zpro");
        makeProject(file);
        open(file);
        if (row.modified)
            modify();
        DialogScript script;
        if (row.answer != QMessageBox::NoButton)
            script.button(row.answer);
        QCloseEvent event;
        QCoreApplication::sendEvent(studio.get(), &event);
        EXPECT_EQ(event.isAccepted(), row.accepted);
        if (row.answer != QMessageBox::NoButton) {
            EXPECT_EQ(script.requests().at(0).text, "Datei speichern?");
            EXPECT_EQ(script.requests().at(0).parent, nullptr);
            EXPECT_EQ(script.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(script.requests().at(0).defaultButton, QMessageBox::Cancel);
        }
        EXPECT_EQ(openFile().isEmpty(), row.accepted);
        EXPECT_EQ(readProject(file).hasVariable, row.saved);
        if (!row.accepted) {
            EXPECT_TRUE(studio->isModified());
            DialogScript answer;
            answer.button(QMessageBox::No);
            studio->onFileCloseTriggered();
        }
    }
}

TEST_F(StudioFileTest, QuitClosesTheProjectAndEndsTheProgram)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    DialogScript none;
    // A quit that never comes would leave the loop to this timer. It goes
    // with the test: fired later, outside the loop, it would make every
    // event loop of the tests after this one return at once.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    QTimer::singleShot(0, studio.get(), [this] { studio->onFileQuitTriggered(); });
    studio->resize(700, 500);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(openFile(), "");
    EXPECT_FALSE(QFileInfo::exists(path(".~lock.Haus.zpro.tmp")));

    // The next start opens where this one was quit.
    createStudio();
    EXPECT_EQ(studio->size(), QSize(700, 500));
}

TEST_F(StudioFileTest, SaveAsGoesOnWithTheNewFileAndLeavesTheOldOneAsLastSaved)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    const QByteArray old = bytesOf(file);
    DialogScript script;
    script.text(path("Kopie.zpro"));
    studio->onFileSaveAsTriggered();
    EXPECT_EQ(script.requests().at(0).title, "Datei speichern");
    EXPECT_EQ(script.requests().at(0).value, file);
    EXPECT_EQ(bytesOf(file), old);
    EXPECT_FALSE(QFileInfo::exists(path(".~lock.Haus.zpro.tmp")));
    EXPECT_EQ(openFile(), path(".~lock.Kopie.zpro.tmp"));
    EXPECT_FALSE(studio->isModified());
    // The project keeps its own name; the file name is only where it is.
    EXPECT_EQ(currentProject()->project().projectName, "Haus");
    const ProjectOnDisk copy = readProject(path("Kopie.zpro"));
    EXPECT_TRUE(copy.hasVariable);
    EXPECT_NE(copy.saveTime, oldSaveTime);
    EXPECT_EQ(settings->recentProjects.value(0), path("Kopie.zpro"));
}

// Blocks and widgets of types this program does not know are named when the
// project opens, whether their page is ever shown or not, with what becomes
// of them.
TEST_F(StudioFileTest, UnknownBlockAndWidgetTypesAreNamedWhenTheProjectOpens)
{
    const QString file = path("Haus.zpro");
    makeProject(file, [](DB_Project_File& project) {
        DB_FB_Page program;
        program.id = "programm";
        project.fbPages().addPage(program);
        for (const char* id : {"b1", "b2"}) {
            DB_FB_Control block;
            block.id = id;
            block.pageId = "programm";
            block.typeId = 9998;
            project.fbPages().addControl(block);
        }
        DB_Widget_Page visu;
        visu.id = "bild";
        project.widgetPages().addPage(visu);
        DB_Widget widget;
        widget.id = "w1";
        widget.pageId = "bild";
        widget.typeId = 9999;
        project.widgetPages().addWidget(widget);
    });
    DialogScript script;
    script.button(QMessageBox::Ok);
    studio->onFileOpenTriggered(file);
    ASSERT_EQ(script.requests().size(), 1u);
    const Dialog_Seam::Request& box = script.requests().front();
    EXPECT_EQ(box.kind, Dialog_Seam::Kind::Warning);
    EXPECT_EQ(box.text.toStdString(),
              "2 Bausteine unbekannter Art (Typ 9998) werden als Platzhalter angezeigt.\n"
              "1 Element unbekannter Art (Typ 9999) wird als Platzhalter angezeigt.\n"
              "Die Teile unbekannter Art bleiben beim Speichern unverändert erhalten und können hier nicht "
              "bearbeitet werden. Die Datei stammt vielleicht von einer neueren Programmversion.");
    EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(file));
}

// An unchanged project saved under another name is still the same project:
// its name and save time stay, so the controller that runs it still matches.
TEST_F(StudioFileTest, SaveAsOfAnUnchangedProjectKeepsItsNameAndSaveTime)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    ASSERT_FALSE(studio->isModified());
    const int saveTime = currentProject()->project().saveTime;
    DialogScript script;
    script.text(path("Kopie.zpro"));
    studio->onFileSaveAsTriggered();
    EXPECT_EQ(openFile(), path(".~lock.Kopie.zpro.tmp"));
    EXPECT_EQ(currentProject()->project().projectName, "Haus");
    EXPECT_EQ(currentProject()->project().saveTime, saveTime);
    EXPECT_EQ(readProject(path("Kopie.zpro")).saveTime, saveTime);
}

// Timers and link messages run while a project opens; none of them may save
// the editors of the closed project into the one being opened.
TEST_F(StudioFileTest, WhileAnOpenRunsNothingSaves)
{
    const QString before = path("Alt.zpro");
    const QString next = path("Neu.zpro");
    makeProject(before);
    makeProject(next);
    open(before);
    modify();
    studio->show();

    settings->autosaveMinutes = 1;
    const QString nextCopy = path(".~lock.Neu.zpro.tmp");
    int attempts = 0;
    bool opening = false;
    int attemptsOutsideTheOpen = 0;
    bool sawTheNewProjectLoaded = false;
    // Runs in every event pause of the open, before the old project is
    // closed and after the new one was read, until it sees the new one.
    std::function<void()> tryToSave = [&] {
        ++attempts;
        if (!opening)
            ++attemptsOutsideTheOpen;
        sawTheNewProjectLoaded = openFile() == nextCopy;
        for (int second = 0; second <= 60; ++second)
            studio->onAutosaveTick();
        studio->onFileSaveTriggered();
        studio->onFileCloseTriggered();
        if (attempts == 1) {
            StudioFileTestPeer::receive(studio.get(), "Garage.zpro", "vom Controller");
            studio->onFileReceivedTriggered();
        }
        if (!sawTheNewProjectLoaded)
            QTimer::singleShot(0, studio.get(), tryToSave);
    };
    QTimer::singleShot(0, studio.get(), tryToSave);

    const QByteArray nextBefore = bytesOf(next);
    {
        DialogScript script;
        script.button(QMessageBox::No);
        opening = true;
        studio->onFileOpenTriggered(next);
        opening = false;
        EXPECT_EQ(script.requests().size(), 1u) << "only the close's question";
    }
    EXPECT_GT(attempts, 1);
    EXPECT_EQ(attemptsOutsideTheOpen, 0);
    EXPECT_TRUE(sawTheNewProjectLoaded) << "a timer ran after the old project was closed";
    EXPECT_EQ(bytesOf(next), nextBefore) << "nothing was saved into the project being opened";
    EXPECT_FALSE(readProject(before).hasVariable) << "the No of the close held";
    EXPECT_EQ(openFile(), path(".~lock.Neu.zpro.tmp")) << "no close reached the project being opened";

    // The file the controller sent meanwhile is offered once the open is done.
    DialogScript script;
    script.cancel();
    for (int wait = 0; wait < 100 && script.requests().empty(); ++wait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests().at(0).value, "Garage.zpro");

    studio->hide();
}

TEST_F(StudioFileTest, APersistentValuesBackupIsOfferedBesideTheProject)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    struct Row {
        const char* name;
        bool projectOpen;
        const char* offered;
    };
    const Row rows[] = {{"named_after_the_open_project", true, "Haus_persistent.db"},
                        {"no_project_open", false, "_persistent.db"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.projectOpen)
            open(file);
        const QByteArray backup("persistente Werte\0\x01\x02", 20);
        StudioFileTestPeer::receive(studio.get(), "/var/lib/" + QString::fromStdString(controllerPersistentValuesFileName()),
                                    backup);
        const QString chosen = path("Sicherung.db");
        DialogScript script;
        script.text(chosen);
        studio->onFileReceivedTriggered();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).title, "Datei speichern");
        EXPECT_EQ(script.requests().at(0).filter, "DB Dateien (*.db)");
        EXPECT_EQ(script.requests().at(0).value, folder.path() + "/" + row.offered);
        EXPECT_EQ(bytesOf(chosen), backup);
        EXPECT_EQ(openFile().isEmpty(), !row.projectOpen) << "the open project is not touched";
        DialogScript none;
        studio->onFileCloseTriggered();
    }
}

TEST_F(StudioFileTest, AReceivedProjectIsStoredInTheFolderAndKeepsTheLocalConnections)
{
    const QString local = path("Lokal.zpro");
    makeProject(local, [](DB_Project_File& p) {
        p.connections().addItem(connectionTo("10.0.0.5"));
        p.connections().addItem(connectionTo("10.0.0.6"));
        p.connections().setCurrent(1);
    });
    QTemporaryDir controller;
    const QString sent = controller.path() + "/sent.zpro";
    makeProject(sent, [](DB_Project_File& p) {
        p.addressDatabase().findOrCreateSubGroup(1, 2, 3);
        p.connections().addItem(connectionTo("172.16.0.1"));
    });
    const QByteArray data = bytesOf(sent);

    struct Row {
        const char* name;
        QString received;
        std::string controllerName;
        QString offered;
        QString typed;
        QString stored;
    };
    const QString projectName = QString::fromStdString(controllerProjectFileName());
    const Row rows[] = {
        {"controller_project_offers_its_header_name", projectName, "Haus", "Haus", "Haus", "Haus.zpro"},
        {"suffix_typed_is_not_doubled", projectName, "Haus", "Haus", "Haus.zpro", "Haus.zpro"},
        {"other_file_offers_its_name", "Garage.zpro", "", "Garage.zpro", "Garage.zpro", "Garage.zpro"},
        {"parent_folders_are_dropped", "../../Keller.zpro", "", "Keller.zpro", "../../Keller.zpro", "Keller.zpro"},
        {"absolute_header_name_stays_inside", projectName, "/etc/Dach", "Dach", "/etc/Dach", "Dach.zpro"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        open(local);
        StudioFileTestPeer::receive(studio.get(), row.received, data);
        StudioFileTestPeer::setControllerProjectName(studio.get(), row.controllerName);
        DialogScript script;
        script.text(row.typed);
        studio->onFileReceivedTriggered();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::InputText);
        EXPECT_EQ(script.requests().at(0).title, "Datei speichern");
        EXPECT_EQ(script.requests().at(0).text, "Name");
        EXPECT_EQ(script.requests().at(0).value, row.offered);

        const QString stored = path(row.stored);
        EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(stored));
        EXPECT_EQ(bytesOf(stored), data) << "stored as sent";
        EXPECT_EQ(shownWorkplace(), 2);
        EXPECT_FALSE(studio->isModified());
        const DB_Connections& connections = currentProject()->connections();
        ASSERT_EQ(connections.count(), 2) << "the local connections stay";
        EXPECT_EQ(connections.items().at(0).address, "10.0.0.5");
        EXPECT_EQ(connections.current(), 1);
        EXPECT_NE(currentProject()->addressDatabase().findSubGroup(1, 2, 3), nullptr) << "the controller's project";
        QStringList expected{".~lock." + row.stored + ".tmp", ".~lock." + row.stored + ".tmp.lock", "Lokal.zpro",
                             row.stored};
        expected.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);

        DialogScript none;
        studio->onFileCloseTriggered();
        EXPECT_EQ(readProject(stored).connections.size(), 2u);
        QFile::remove(stored);
    }
}

TEST_F(StudioFileTest, AReceivedProjectThatCannotBeWrittenLeavesTheLocalFileAlone)
{
    const QString local = path("Lokal.zpro");
    makeProject(local);
    const QString existing = path("Haus.zpro");
    makeProject(existing, [](DB_Project_File& p) { p.connections().addItem(connectionTo("10.0.0.9")); });
    const QByteArray existingBefore = bytesOf(existing);
    QByteArray data(int(ProjectFileCopy::BlockSize) * 4, 'x');

    open(local);
    StudioFileTestPeer::receive(studio.get(), QString::fromStdString(controllerProjectFileName()), data);
    StudioFileTestPeer::setControllerProjectName(studio.get(), "Haus");
    ProjectFileCopy::setWriteFault([existing](const QString& target, qint64 written) {
        return target != existing || written < ProjectFileCopy::BlockSize;
    });
    DialogScript script;
    script.text("Haus").button(QMessageBox::Yes).button(QMessageBox::Ok);
    studio->onFileReceivedTriggered();
    ASSERT_EQ(script.requests().size(), 3u);
    EXPECT_EQ(script.requests().at(1).text, "Lokales Projekt überschreiben?");
    EXPECT_TRUE(script.requests().at(2).text.startsWith("Fehler beim Speichern der Datei: "));
    EXPECT_EQ(bytesOf(existing), existingBefore) << "a transfer that broke off replaces nothing";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Haus.zpro", "Lokal.zpro"}));
    EXPECT_EQ(openFile(), "");
}

TEST_F(StudioFileTest, AReceivedProjectNotOverwrittenWhenTheUserSaysNo)
{
    const QString local = path("Lokal.zpro");
    makeProject(local);
    const QString existing = path("Haus.zpro");
    makeProject(existing);
    const QByteArray existingBefore = bytesOf(existing);
    open(local);
    StudioFileTestPeer::receive(studio.get(), "Haus.zpro", "anderes");
    DialogScript script;
    script.text("Haus").button(QMessageBox::No);
    studio->onFileReceivedTriggered();
    EXPECT_EQ(bytesOf(existing), existingBefore);
    EXPECT_EQ(openFile(), path(".~lock.Lokal.zpro.tmp"));
}

} // namespace

// The copy of a save (with its flush and read-back) runs beside the window:
// its timers go on, the save shows as progress, and nothing that would
// change or close the project gets in until the copy is done.
TEST_F(StudioFileTest, WhileASaveCopiesTheWindowGoesOnAndTakesNothing)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    std::atomic<bool> copying{false};
    std::atomic<bool> released{false};
    std::atomic<bool> onWindowThread{false};
    QThread* const windowThread = QThread::currentThread();
    ProjectFileCopy::setWriteFault([&](const QString& target, qint64 written) {
        if (target != file || written > 0)
            return true;
        onWindowThread = QThread::currentThread() == windowThread;
        copying = true;
        // Held until the window has shown it goes on (a copy on the window's
        // thread would wait here for nothing, and the test then fails).
        QElapsedTimer waited;
        waited.start();
        while (!released && waited.elapsed() < 10000)
            QThread::msleep(5);
        return true;
    });
    bool tickedMeanwhile = false;
    bool progressShown = false;
    bool closeRefused = false;
    bool stillModified = false;
    QTimer window;
    window.setInterval(10);
    QObject::connect(&window, &QTimer::timeout, [&] {
        if (!copying || released)
            return;
        tickedMeanwhile = true;
        progressShown = ui().isProgressShown();
        stillModified = studio->isModified();
        // A second save and a close wait for the copy: no box, nothing done.
        studio->onFileSaveTriggered();
        studio->onFileCloseTriggered();
        QCloseEvent event;
        QCoreApplication::sendEvent(studio.get(), &event);
        closeRefused = !event.isAccepted() && openFile() == Main_Window_Base::workingCopyPath(file);
        released = true;
    });
    window.start();
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    window.stop();
    EXPECT_FALSE(onWindowThread);
    EXPECT_TRUE(tickedMeanwhile) << "the window's timers ran while the copy did";
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(stillModified) << "saved only once the project file holds it";
    EXPECT_TRUE(closeRefused);
    EXPECT_FALSE(ui().isProgressShown());
    EXPECT_FALSE(studio->isModified());
    EXPECT_TRUE(ui().actionFileSave->isEnabled()) << "the project stays open";
    EXPECT_TRUE(readProject(file).hasVariable);
}

// ---- What the controller sends while a file copy runs ----

namespace {

// A Modbus master setup large enough to be read beside the window.
DB_Setup_Modbus_MA largeMasterSetup()
{
    DB_Setup_Modbus_MA setup;
    setup.active = 1;
    const std::string comment(200, 'r');
    for (int d = 0; setup.serialize().size() < SetupAnswerReader::BesideFrom; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d + 1;
        device.deviceNumber = d;
        device.name = "Gerät " + std::to_string(d);
        device.serialSettings = "0;;3;0;0;0;";
        for (int r = 0; r < static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters); ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.active = 1;
            entry.functionCode = 3;
            entry.registerAddress = r;
            entry.registersPerVariable = 1;
            entry.variablesPerRequest = 1;
            entry.internalDataType = 17;
            entry.pollingInterval = 500;
            entry.comment = comment;
            device.registers.add(entry);
        }
        setup.devices.add(device);
    }
    return setup;
}

// A text payload with its terminating zero.
QByteArray payload(const std::string& text)
{
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

// One kind of change the controller sends: how it is sent (`frames`
// messages) and how a project shows it.
struct Arrival {
    const char* name;
    std::function<void(const std::function<void(int, QByteArray)>& deliver)> send;
    std::function<bool(DB_Project_File&)> holds;
    std::size_t frames;
};

std::vector<Arrival> arrivals()
{
    DB_Korra korra;
    korra.active = 1;
    const std::string small = korra.serialize();
    const std::string large = largeMasterSetup().serialize();
    const std::size_t largeDevices = DB_Setup_Modbus_MA(largeMasterSetup()).devices.size();
    DB_Address_Database table;
    const std::string variable = table.findOrCreateSubGroup(4, 5, 6)->serialize();
    return {
        {"small_setup_answer",
         [small](const auto& deliver) { deliver(Network_Command::Setup_Korra, payload(small)); },
         [](DB_Project_File& p) { return p.korra().active == 1; }, 1},
        {"large_setup_answer",
         [large](const auto& deliver) { deliver(Network_Command::Setup_Modbus_Master, payload(large)); },
         [largeDevices](DB_Project_File& p) { return p.modbusMaster().devices.size() == largeDevices; }, 1},
        {"variable_table",
         [variable](const auto& deliver) {
             deliver(Network_Command::Variables_Begin, payload(""));
             deliver(Network_Command::Variable, payload(variable));
             deliver(Network_Command::Variables_End, payload(""));
         },
         [](DB_Project_File& p) { return p.addressDatabase().findSubGroup(4, 5, 6) != nullptr; }, 3},
    };
}

} // namespace

// Whatever file command copies, a change the controller sends meanwhile
// (through the link, a setup answer of megabytes read beside the window as
// it would be) is not handled inside the copy: it waits until the file
// action is done and goes into the project the window then shows (for
// "Speichern unter" the new file, opened), which is marked, so closing asks
// and saves it. A close has ended the link before its copy: nothing comes.
TEST_F(StudioFileTest, AChangeArrivingWhileACopyRunsWaitsAndIsSavedAfter)
{
    struct FileOperation {
        const char* name;
        const char* copiedTo; // the file whose copy is held
        std::function<void()> run;
        const char* endsIn;   // the file the project ends in
        bool linkUp;          // the link is still there while the copy runs
    };
    const FileOperation operations[] = {
        {"save", "Haus.zpro",
         [this] {
             DialogScript none;
             studio->onFileSaveTriggered();
         },
         "Haus.zpro", true},
        {"autosave", "Haus.zpro",
         [this] {
             DialogScript none;
             mainSettings()->autosaveMinutes = 1;
             for (int second = 0; second <= 60 && studio->isModified(); ++second)
                 studio->onAutosaveTick();
             mainSettings()->autosaveMinutes = 0;
         },
         "Haus.zpro", true},
        {"save_as", "Neu.zpro",
         [this] {
             DialogScript script;
             script.text(path("Neu.zpro"));
             studio->onFileSaveAsTriggered();
             EXPECT_EQ(openFile(), path(".~lock.Neu.zpro.tmp"));
         },
         "Neu.zpro", true},
        {"close_saving", "Haus.zpro",
         [this] {
             DialogScript script;
             script.button(QMessageBox::Yes);
             studio->onFileCloseTriggered();
             EXPECT_EQ(openFile(), "");
         },
         "Haus.zpro", false},
        {"window_close_saving", "Haus.zpro",
         [this] {
             // Not onto the controller: into the file.
             DialogScript script;
             script.button(QMessageBox::No).button(QMessageBox::Yes);
             QCloseEvent event;
             QCoreApplication::sendEvent(studio.get(), &event);
             EXPECT_TRUE(event.isAccepted());
         },
         "Haus.zpro", false},
    };
    startSimulator();
    for (const Arrival& arrival : arrivals()) {
        for (const FileOperation& operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + " / " + arrival.name);
            const QString file = path("Haus.zpro");
            const QString copiedTo = path(operation.copiedTo);
            makeProject(file);
            open(file);
            useConnection(directEntry());
            matchControllerProject();
            {
                DialogScript none;
                logInAndSynchronise();
            }
            modify();
            int sent = 0;
            std::size_t keptMeanwhile = 0;
            bool handledMeanwhile = true;
            {
                HeldCopy held([copiedTo](const QString& target) { return target == copiedTo; }, [&] {
                    arrival.send([&](int command, QByteArray bytes) {
                        sent += simulator->sendFrameToAll(command, bytes);
                    });
                    if (sent > 0) {
                        EXPECT_TRUE(linktest::waitFor(
                            [&] { return studio->fileSession().keptCount() >= arrival.frames; }, 120000));
                    }
                    keptMeanwhile = studio->fileSession().keptCount();
                    handledMeanwhile = arrival.holds(project());
                });
                operation.run();
                ASSERT_TRUE(held.ran()) << "the change came while the copy ran";
            }
            EXPECT_FALSE(handledMeanwhile) << "nothing from outside is handled inside the copy";
            if (!operation.linkUp) {
                EXPECT_EQ(sent, 0) << "the link went before the copy";
            } else {
                EXPECT_EQ(keptMeanwhile, arrival.frames) << "every message waited for the file action";
                ASSERT_TRUE(linktest::waitFor(
                    [&] {
                        return studio->fileSession().keptCount() == 0
                            && !SetupAnswerReader::current()->anyPending() && arrival.holds(project());
                    },
                    120000))
                    << "handled after the file action, into the project the window shows";
                EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(path(operation.endsIn)));
                EXPECT_TRUE(studio->isModified()) << "not in the file yet: marked";
                EXPECT_TRUE(studio->windowTitle().endsWith(QLatin1Char('*')));
                // Closing asks and saves it.
                DialogScript script;
                script.button(QMessageBox::Yes);
                studio->onFileCloseTriggered();
                ASSERT_EQ(script.requests().size(), 1u);
                EXPECT_EQ(script.requests().front().text, "Datei speichern?");
            }
            const QString ended = path(operation.endsIn);
            EXPECT_EQ(fileHolds(ended, arrival.holds), operation.linkUp) << "the change is in the file";
            // (A variable table replaces the one before.)
            EXPECT_TRUE(fileHolds(ended, [](DB_Project_File& p) {
                return p.addressDatabase().findSubGroup(1, 2, 3) || p.addressDatabase().findSubGroup(4, 5, 6);
            })) << "and so is the edit before";

            // Closed: whatever still comes marks nothing.
            {
                DialogScript none;
                studio->onFileCloseTriggered();
                ASSERT_EQ(openFile(), "");
                arrival.send([this](int command, QByteArray bytes) { deliver(command, std::move(bytes)); });
                EXPECT_FALSE(studio->isModified()) << "a window without a project is never marked changed";
            }
            QFile::remove(file);
            QFile::remove(path("Neu.zpro"));
        }
    }
}

// A box the link asks for waits until the copy is done: none opens inside
// the copy's waiting, and none is lost.
TEST_F(StudioFileTest, NoBoxOpensWhileACopyRuns)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    DialogScript script;
    script.button(QMessageBox::Ok);
    std::size_t boxesMeanwhile = 1;
    {
        HeldCopy held([file](const QString& target) { return target == file; }, [&] {
            deliver(Network_Command::Command_Failed, text("Speicher voll"));
            boxesMeanwhile = script.requests().size();
        });
        studio->onFileSaveTriggered();
        ASSERT_TRUE(held.ran());
    }
    EXPECT_EQ(boxesMeanwhile, 0u);
    for (int turn = 0; turn < 2000 && script.requests().empty(); ++turn) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(script.requests().size(), 1u) << "shown once the copy is done";
}

// A close, a quit or the window's close asked for by a posted call while a
// save copies the project file is carried out once the save is done, never
// dropped: the project is saved and closed, the window goes, the program ends.
TEST_F(StudioFileTest, ACloseAskedForDuringAFileActionIsCarriedOutAfterIt)
{
    struct Row {
        const char* name;
        std::function<void(Main_Window_Studio&)> ask;
        bool hidesWindow;
        bool endsProgram;
    };
    const Row rows[] = {
        {"schliessen", [](Main_Window_Studio& s) { s.onFileCloseTriggered(); }, false, false},
        {"window_closed", [](Main_Window_Studio& s) { s.close(); }, true, false},
        {"beenden", [](Main_Window_Studio& s) { s.onFileQuitTriggered(); }, false, true},
    };
    // The window closed here is the only one; the program goes on for the rows after.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path(QStringLiteral("%1.zpro").arg(QString::fromLatin1(row.name)));
        makeProject(file);
        studio->show();
        open(file);
        modify();
        DialogScript none;
        bool openMeanwhile = false;
        // A quit that never comes would leave the loop to this timer.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        {
            HeldCopy held([file](const QString& target) { return target == file; }, [&] {
                row.ask(*studio);
                openMeanwhile = !openFile().isEmpty();
            });
            if (row.endsProgram) {
                stuck.start(20000);
                QTimer::singleShot(0, studio.get(), [this] { studio->onFileSaveTriggered(); });
                EXPECT_EQ(QCoreApplication::exec(), 0) << "the program ends";
            } else {
                studio->onFileSaveTriggered();
                for (int turn = 0; turn < 4000 && !openFile().isEmpty(); ++turn) {
                    QThread::msleep(1);
                    QCoreApplication::processEvents();
                }
            }
            ASSERT_TRUE(held.ran()) << "the close was asked for while the copy ran";
        }
        EXPECT_TRUE(openMeanwhile) << "nothing closes inside the copy";
        EXPECT_TRUE(openFile().isEmpty()) << "closed after the save: " << openFile().toStdString();
        EXPECT_TRUE(none.requests().empty()) << "saved: nothing to ask";
        EXPECT_TRUE(readProject(file).hasVariable) << "the save went through first";
        EXPECT_FALSE(QFileInfo::exists(Main_Window_Base::workingCopyPath(file)));
        if (row.hidesWindow) {
            EXPECT_FALSE(studio->isVisible()) << "the window went";
        }
        createStudio();
    }
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
}

// The working copy beside the old file cannot be written any more (a folder
// become read-only, a full disk, anything SQLite cannot write): "Speichern
// unter" into another folder keeps every edit, and the window goes on there.
// A failed one leaves no file at its target.
TEST_F(StudioFileTest, SaveAsKeepsEveryEditWhenTheOldFolderTakesNothing)
{
    const QString oldFolder = path("alt");
    const QString newFolder = path("neu");
    ASSERT_TRUE(QDir().mkpath(oldFolder));
    ASSERT_TRUE(QDir().mkpath(newFolder));
    const QString file = oldFolder + "/Haus.zpro";
    makeProject(file);
    open(file);
    // Connected, as an installer is: what the link says meanwhile changes nothing.
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    {
        DialogScript none;
        logInAndSynchronise();
    }
    modify();
    // SQLite's journal cannot be made (its name leads into a folder that is
    // not there): no write of the working copy succeeds, whoever runs the test.
    const QString journal = Main_Window_Base::workingCopyPath(file) + "-journal";
    ASSERT_TRUE(QFile::link(path("fehlt/journal"), journal));
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        studio->onFileSaveTriggered();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_TRUE(script.requests().front().text.startsWith("Fehler beim Speichern"));
    }
    {
        // Quit › Nein: the project file cannot take the last save, and the
        // box says how the work is kept.
        DialogScript script;
        script.button(QMessageBox::No).button(QMessageBox::Ok);
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkdir(file)) << "the project file cannot be replaced either";
        studio->onFileQuitTriggered();
        ASSERT_EQ(script.requests().size(), 2u);
        EXPECT_TRUE(script.requests().at(1).text.contains("Mit „Speichern unter“ in einen anderen Ordner"))
            << script.requests().at(1).text.toStdString();
        EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(file)) << "the window stays open";
        EXPECT_TRUE(studio->isModified());
    }
    {
        DialogScript script;
        script.text(path("fehlt/Neu.zpro")).button(QMessageBox::Ok);
        studio->onFileSaveAsTriggered();
        EXPECT_FALSE(QFileInfo::exists(path("fehlt/Neu.zpro")));
        EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(file));
        EXPECT_TRUE(studio->isModified());
    }
    const QString chosen = newFolder + "/Neu.zpro";
    {
        DialogScript script;
        script.text(chosen);
        studio->onFileSaveAsTriggered();
    }
    EXPECT_EQ(openFile(), Main_Window_Base::workingCopyPath(chosen)) << "the working copy is made beside the new file";
    linktest::spin(100);
    EXPECT_FALSE(studio->isModified());
    EXPECT_FALSE(studio->windowTitle().endsWith(QLatin1Char('*'))) << "nothing changed since";
    EXPECT_TRUE(readProject(chosen).hasVariable) << "every edit is in the new file";
    DialogScript none;
    studio->onFileCloseTriggered();
    EXPECT_EQ(openFile(), "");
    QFile::remove(journal);
    QDir(file).removeRecursively();
}

// ---- Setup answers still being read beside the window ----

namespace {

// Opens the gate from another thread after a long time, so a save that
// waited for the read on the window's thread would end the test with a
// failure instead of hanging it; no limit of the behaviour under test.
class GateGuard
{
public:
    explicit GateGuard(ReadGate& gate)
        : m_thread([this, &gate] {
            for (int waited = 0; waited < 60000 && !m_done; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            gate.open();
        })
    {
    }
    ~GateGuard()
    {
        m_done = true;
        m_thread.join();
    }
    GateGuard(const GateGuard&) = delete;
    GateGuard& operator=(const GateGuard&) = delete;

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

bool holdsLargeMaster(DB_Project_File& project)
{
    return project.modbusMaster().devices.size() == DB_Setup_Modbus_MA(largeMasterSetup()).devices.size();
}

} // namespace

class StudioAnswerReadTest : public StudioFileTest
{
protected:
    // Haus.zpro open with an edit, logged in, and a Modbus master answer of
    // megabytes on its way through the link, its read held by `gate`.
    void openWithAnswerComing(ReadGate& gate)
    {
        static_cast<void>(gate);
        startSimulator();
        makeProject(path("Haus.zpro"));
        open(path("Haus.zpro"));
        useConnection(directEntry());
        matchControllerProject();
        {
            DialogScript none;
            logInAndSynchronise();
        }
        modify();
        const std::string large = largeMasterSetup().serialize();
        ASSERT_EQ(simulator->sendFrameToAll(Network_Command::Setup_Modbus_Master, text(large)), 1);
        ASSERT_TRUE(linktest::waitFor([] { return SetupAnswerReader::current()->anyPending(); }, 120000));
    }
    static bool reading() { return SetupAnswerReader::current()->anyPending(); }
    bool titleMarked() const { return studio->windowTitle().endsWith(QLatin1Char('*')); }
};

// Speichern does not wait on the window's thread for an answer still being
// read: it returns while the read goes on, writes what the project holds and
// leaves the project marked; the answer marks it once in, and the next save
// stores it.
TEST_F(StudioAnswerReadTest, ALargeAnswerBeingReadWhenSpeichernStartsDoesNotHoldTheWindow)
{
    ReadGate gate;
    const GateGuard guard(gate);
    openWithAnswerComing(gate);
    EXPECT_TRUE(titleMarked()) << "an answer on its way is not in the file";
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    EXPECT_TRUE(reading()) << "the save returned before the read ended";
    EXPECT_TRUE(studio->isModified());
    EXPECT_TRUE(titleMarked());
    const QString file = path("Haus.zpro");
    EXPECT_TRUE(readProject(file).hasVariable) << "the save wrote what the project held";
    EXPECT_FALSE(fileHolds(file, holdsLargeMaster));

    gate.open();
    ASSERT_TRUE(linktest::waitFor([] { return !reading() && holdsLargeMaster(project()); }, 120000));
    EXPECT_TRUE(studio->isModified());
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    EXPECT_FALSE(studio->isModified());
    EXPECT_FALSE(titleMarked());
    EXPECT_TRUE(fileHolds(file, holdsLargeMaster));
}

// "Speichern unter" while an answer of megabytes is still being read waits
// for it beside the window (the window's events run meanwhile) and writes
// it into the new file; the window goes on with that file, unmarked, as
// nothing is left that the file does not hold.
TEST_F(StudioAnswerReadTest, ALargeAnswerStillBeingReadWhenSaveAsStartsIsInTheNewFile)
{
    ReadGate gate;
    const GateGuard guard(gate);
    openWithAnswerComing(gate);
    const bool readingAtStart = reading();
    bool openedWhileWaiting = false;
    QTimer waiting;
    waiting.setInterval(1);
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        if (!studio->fileSession().copying() || openedWhileWaiting)
            return;
        openedWhileWaiting = reading();
        gate.open();
    });
    waiting.start();
    const QString chosen = path("Neu.zpro");
    {
        DialogScript script;
        script.text(chosen);
        studio->onFileSaveAsTriggered();
    }
    waiting.stop();
    EXPECT_TRUE(readingAtStart);
    EXPECT_TRUE(openedWhileWaiting) << "the window turned while the answer was read";
    ASSERT_EQ(openFile(), Main_Window_Base::workingCopyPath(chosen));
    EXPECT_TRUE(fileHolds(chosen, holdsLargeMaster)) << "the new file holds the answer";
    EXPECT_TRUE(readProject(chosen).hasVariable);
    EXPECT_FALSE(fileHolds(path("Haus.zpro"), holdsLargeMaster)) << "the old file stays as last saved";
    ASSERT_TRUE(linktest::waitFor([&] { return studio->fileSession().keptCount() == 0; }));
    linktest::spin(100);
    EXPECT_TRUE(holdsLargeMaster(project()));
    EXPECT_FALSE(studio->isModified()) << "nothing changed that the file does not hold";
    EXPECT_FALSE(titleMarked());
}

// The runtime password dialog's confirmation (325) coming during the
// autosave's copy is not handled inside it: no box opens there and nothing
// writes the working copy the copy reads, the save succeeds, and the
// confirmation is handled right after (digest stored, "Passwort geändert").
TEST_F(StudioFileTest, APasswordConfirmationDuringTheAutosavesCopyWaitsForIt)
{
    startSimulator();
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    useConnection(directEntry());
    matchControllerProject();
    {
        DialogScript script;
        script.run([](QDialog*) { return int(QDialog::Rejected); });
        studio->onControlPasswordTriggered();
    }
    auto* dialog = studioDialog<Service_Setup_Password_Runtime_Dlg>();
    ASSERT_NE(dialog, nullptr);
    {
        DialogScript none;
        logInAndSynchronise();
    }
    modify();
    const std::string digestBefore = project().connections().currentItem()->passwordDigest;
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_password_new"))->setText(QStringLiteral("Neu5"));
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_password_new_repeat"))->setText(QStringLiteral("neu5"));

    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Passwort geändert")));
    std::size_t keptMeanwhile = 0;
    std::size_t boxesMeanwhile = 1;
    std::string digestMeanwhile;
    {
        HeldCopy held([file](const QString& target) { return target == file; }, [&] {
            dialog->findChild<QToolButton*>(QStringLiteral("toolButton_save_password"))->click();
            EXPECT_TRUE(linktest::waitFor([&] { return studio->fileSession().keptCount() > 0; }));
            EXPECT_EQ(simulator->countReceived(Network_Command::Password_Change), 1);
            keptMeanwhile = studio->fileSession().keptCount();
            boxesMeanwhile = script.requests().size();
            digestMeanwhile = project().connections().currentItem()->passwordDigest;
        });
        mainSettings()->autosaveMinutes = 1;
        for (int second = 0; second <= 60 && !held.ran(); ++second)
            studio->onAutosaveTick();
        mainSettings()->autosaveMinutes = 0;
        ASSERT_TRUE(held.ran()) << "the confirmation came during the autosave's copy";
    }
    EXPECT_GE(keptMeanwhile, 1u);
    EXPECT_EQ(boxesMeanwhile, 0u) << "no box inside the copy";
    EXPECT_EQ(digestMeanwhile, digestBefore) << "nothing handled inside the copy";
    EXPECT_TRUE(readProject(file).hasVariable) << "the autosave succeeded";
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; }));
    EXPECT_EQ(script.requests().size(), 1u) << "only the confirmation's box, no error";
    EXPECT_EQ(project().connections().currentItem()->passwordDigest, passwordDigest(QStringLiteral("neu5")));
    EXPECT_TRUE(client().isConnected()) << "read as the confirmation, not as the relay's refusal";
}

// A reopen after "Speichern unter" that is refused (a working copy left
// beside the chosen file, not to be opened again) or fails (its working
// copy cannot be made) leaves the window consistently without a project:
// no old title over nothing, no Speichern that saves nowhere. The work is
// in the chosen file, and the old file stays as last saved.
TEST_F(StudioFileTest, AReopenAfterSaveAsThatFailsLeavesTheWindowWithoutAProject)
{
    struct Row {
        const char* name;
        bool leftoverCopy;        // a working copy is left beside the chosen file
        bool copyFails;           // the working copy of the chosen file cannot be written
        std::size_t boxes;        // file dialog included
    };
    const Row rows[] = {
        {"refused_leftover_working_copy", true, false, 2},
        {"failed_working_copy", false, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path("Haus.zpro");
        const QString chosen = path("Neu.zpro");
        const QString chosenCopy = Main_Window_Base::workingCopyPath(chosen);
        makeProject(file);
        open(file);
        modify();
        if (row.leftoverCopy)
            makeProject(chosenCopy);
        if (row.copyFails)
            ProjectFileCopy::setWriteFault([chosenCopy](const QString& target, qint64) { return target != chosenCopy; });
        {
            DialogScript script;
            script.text(chosen);
            if (row.leftoverCopy)
                script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question,
                                                    "Datei bereits geöffnet, soll diese noch einmal geöffnet werden?",
                                                    QMessageBox::No));
            else
                script.button(QMessageBox::Ok); // "Fehler beim Öffnen der Datei: ..."
            studio->onFileSaveAsTriggered();
            EXPECT_EQ(script.requests().size(), row.boxes);
        }
        ProjectFileCopy::setWriteFault({});
        EXPECT_EQ(openFile(), "");
        EXPECT_EQ(studio->windowTitle(), Main_Window_Base::programTitle()) << "no project named, none marked";
        EXPECT_FALSE(studio->isModified());
        EXPECT_FALSE(ui().actionFileSave->isEnabled());
        EXPECT_EQ(shownWorkplace(), 0);
        EXPECT_TRUE(readProject(chosen).hasVariable) << "the work is in the chosen file";
        EXPECT_FALSE(readProject(file).hasVariable) << "the old file stays as last saved";
        {
            // Nothing left to ask about or to write.
            DialogScript none;
            studio->onFileCloseTriggered();
            studio->onFileSaveTriggered();
        }
        QFile::remove(file);
        QFile::remove(chosen);
        QFile::remove(chosenCopy);
    }
}

// ---- Boxes asked for while a file action waits ----

namespace {

// Hands the window a message as the link does, without the turn of the
// event loop after it that StudioHarness::deliver gives: what the handlers
// post is still to run when the caller goes on.
void handOverWithoutTurn(Main_Window_Studio& studio, int command)
{
    Network_Message header;
    header.init(command, 0);
    studio.onNetworkReadSlot(&header, nullptr);
}

} // namespace

// The clock dialog's confirmation of 323, posted by its handler right before
// the autosave's tick starts a copy in the same call, opens once the save is
// done, not inside its copy.
TEST_F(StudioFileTest, APostedBoxOpensAfterTheCopyNotInsideIt)
{
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    {
        DialogScript script;
        script.run([](QDialog*) { return int(QDialog::Rejected); });
        studio->onControlSytemClockTriggered();
    }
    ASSERT_NE(studioDialog<Service_Setup_Runtime_Clock_Dlg>(), nullptr);
    modify();
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Zeit erfolgreich synchronisiert"));
    std::size_t boxesMeanwhile = 1;
    {
        HeldCopy held([file](const QString& target) { return target == file; },
                      [&] { boxesMeanwhile = script.requests().size(); });
        handOverWithoutTurn(*studio, Network_Command::Clock_Set_Done);
        mainSettings()->autosaveMinutes = 1;
        for (int second = 0; second <= 60 && !held.ran(); ++second)
            studio->onAutosaveTick();
        mainSettings()->autosaveMinutes = 0;
        ASSERT_TRUE(held.ran()) << "the autosave's copy ran";
    }
    EXPECT_EQ(boxesMeanwhile, 0u) << "no box inside the copy";
    EXPECT_EQ(script.requests().size(), 0u) << "nor inside the save's call";
    EXPECT_TRUE(readProject(file).hasVariable) << "the autosave succeeded";
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; })) << "shown after the save";
    EXPECT_EQ(script.requests().size(), 1u);
}

// The program-version check has a link client of its own, which goes on
// reading while a copy runs: its question waits for the file action, as the
// link's reports do, and is asked after it.
TEST_F(StudioFileTest, TheVersionChecksQuestionDuringACopyIsAskedAfterIt)
{
    struct RelayGone {
        ~RelayGone() { setRelayHostName(""); }
    } relayGone;
    simulatorConfig.programVersion = "99.0";
    simulatorConfig.versionDelayMs = 20;
    startSimulator();
    settings->relayHost = QStringLiteral("127.0.0.1:%1").arg(simulator->relayPort());
    settings->save();
    const QString file = path("Haus.zpro");
    makeProject(file);
    open(file);
    modify();
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Update verfügbar, neue Version laden?",
                                        QMessageBox::No));
    std::size_t boxesMeanwhile = 1;
    bool answeredMeanwhile = false;
    {
        HeldCopy held([file](const QString& target) { return target == file; }, [&] {
            settings->onCheckVersion(false);
            answeredMeanwhile = linktest::waitFor(
                [&] { return Dialog_Seam::keptCount() > 0 || !script.requests().empty(); }, 30000);
            boxesMeanwhile = script.requests().size();
        });
        studio->onFileSaveTriggered();
        ASSERT_TRUE(held.ran());
    }
    EXPECT_TRUE(answeredMeanwhile) << "the relay answered while the copy ran";
    EXPECT_EQ(boxesMeanwhile, 0u) << "no question inside the copy";
    ASSERT_TRUE(linktest::waitFor([&] { return script.remaining() == 0; })) << "asked after the save";
    EXPECT_EQ(script.requests().size(), 1u);
    EXPECT_FALSE(studio->isModified());
}

// A setup answer whose read starts while "Speichern unter" copies (from any
// source but the link, which waits) is taken in right before the old
// project closes and written into the new file; it is never read into the
// closed project and then overwritten by the reopen.
TEST_F(StudioAnswerReadTest, AnAnswerWhoseReadStartsInsideTheSaveAsCopyIsInTheNewFile)
{
    const QString file = path("Haus.zpro");
    const QString chosen = path("Neu.zpro");
    makeProject(file);
    open(file);
    modify();
    auto answer = std::make_shared<const std::string>(largeMasterSetup().serialize());
    bool readBeside = false;
    {
        HeldCopy held([chosen](const QString& target) { return target == chosen; }, [&] {
            readBeside = !SetupAnswerReader::current()->read(project().modbusMaster(), *answer, answer);
        });
        DialogScript script;
        script.text(chosen);
        studio->onFileSaveAsTriggered();
        ASSERT_TRUE(held.ran());
    }
    EXPECT_TRUE(readBeside) << "read on the reader's thread, started inside the copy";
    ASSERT_EQ(openFile(), Main_Window_Base::workingCopyPath(chosen));
    EXPECT_TRUE(fileHolds(chosen, holdsLargeMaster)) << "the new file holds the answer";
    EXPECT_TRUE(readProject(chosen).hasVariable);
    EXPECT_FALSE(fileHolds(file, holdsLargeMaster)) << "the old file stays as last saved";
    ASSERT_TRUE(linktest::waitFor([] { return !reading(); }));
    linktest::spin(100);
    EXPECT_TRUE(holdsLargeMaster(project()));
    EXPECT_FALSE(studio->isModified()) << "nothing changed that the file does not hold";
}
