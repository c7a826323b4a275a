// A script typed into a script block's editor and not stored yet is never
// lost without a word: quitting, Datei › Schließen and the window's close
// button ask about it first (Ja stores it before the project's own
// question, Nein drops it, Abbrechen keeps everything open), "Speichern
// unter" asks before it writes, and Strg+S in the editor saves the project
// as the studio window's Strg+S does.

#include "StudioWindowHarness.h"

#include "ScriptBlockClasses.h"

#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DialogScript.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Lua_Script_TextEdit.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "Studio_Main_Pages_Ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

const QString OnCreateEntry = QStringLiteral("Callback-Funktion einfügen: onCreate()");
const QString OnCreateHead = QStringLiteral("function onCreate()");

// The script of the first script block in a project file, read through a
// copy so the file stays untouched; "<none>" when there is no such block.
QString storedScript(const QString& file)
{
    QTemporaryDir dir;
    const QString probe = dir.path() + "/probe.zpro";
    DB_Project_File project;
    if (!QFile::copy(file, probe) || !project.open(probe.toUtf8().constData()))
        return QStringLiteral("<unreadable>");
    for (const DB_FB_Page& page : project.fbPages().pages) {
        for (const DB_FB_Control& control : page.controls) {
            if (control.typeId == FB_Type_Id::Lua_Script && !control.parameters().empty())
                return QString::fromStdString(control.parameters()[FB_Lua_Script::Param_Script].value);
        }
    }
    return QStringLiteral("<none>");
}

class StudioScriptEditorCloseTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        registerScriptBlockClasses();
        settings->autosaveMinutes = 0;
        createStudio(Ticks::ByTest).show();
        QApplication::setActiveWindow(studio.get());
    }

    // A saved project with one program page holding a script block, open in
    // the studio; the block's editor open with onCreate inserted from its
    // command menu and not stored.
    FB_Lua_Script_Editor* openEditorWithTypedScript(const QString& name)
    {
        file = openInStudio(name);
        studio->pageArea()->addProgramPage(QStringLiteral("Seite"));
        FB_Page* page = studio->pageArea()->currentProgramPage();
        if (!page)
            return nullptr;
        block = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 40, 40));
        if (!block)
            return nullptr;
        {
            DialogScript none;
            studio->onFileSaveTriggered();
        }
        stored = storedScript(file);
        block->onShowDialog();
        FB_Lua_Script_Editor* editor = block->editor();
        if (!editor)
            return nullptr;
        editor->textEdit()->moveCursor(QTextCursor::End);
        DialogScript command;
        command.menuEntry(OnCreateEntry);
        editor->commandButton()->click();
        EXPECT_TRUE(editor->textEdit()->toPlainText().contains(OnCreateHead));
        EXPECT_FALSE(stored.contains(OnCreateHead));
        return editor;
    }

    bool projectOpen() const { return !QString::fromUtf8(project().filePath()).isEmpty(); }

    QString file;
    QString stored; // the block's script as saved before the typing
    FB_Lua_Script* block = nullptr;
};

// How the project is closed, as the user does it.
struct Closing {
    const char* name;
    std::function<void(StudioScriptEditorCloseTest&, Main_Window_Studio&)> run;
};

TEST_F(StudioScriptEditorCloseTest, EveryWayOutAsksAboutTheTypedScriptFirst)
{
    const Closing closings[] = {
        {"quit", [](StudioScriptEditorCloseTest&, Main_Window_Studio& window) {
             // Strg+Q ends the event loop once the project is closed; a quit
             // that stops ends it with 1.
             QTimer::singleShot(0, &window, [&window] {
                 window.ui()->actionFileQuit->trigger();
                 if (!QString::fromUtf8(project().filePath()).isEmpty())
                     QCoreApplication::exit(1);
             });
             // A quit that never comes would leave the loop to this timer,
             // which goes with this row.
             QTimer never;
             never.setSingleShot(true);
             QObject::connect(&never, &QTimer::timeout, [] { QCoreApplication::exit(99); });
             never.start(5000);
             const int ended = QCoreApplication::exec();
             EXPECT_NE(ended, 99);
         }},
        {"close", [](StudioScriptEditorCloseTest&, Main_Window_Studio& window) {
             window.ui()->actionFileClose->trigger();
         }},
        {"window_close_button", [](StudioScriptEditorCloseTest&, Main_Window_Studio& window) {
             QCloseEvent event;
             QCoreApplication::sendEvent(&window, &event);
         }},
    };
    struct Answer {
        const char* name;
        QMessageBox::StandardButton editor;
        bool closes;
        bool kept; // the typed script is in the project file afterwards
    };
    const Answer answers[] = {
        {"ja_stores_then_the_project_asks", QMessageBox::Yes, true, true},
        {"nein_drops_the_typing", QMessageBox::No, true, false},
        {"abbrechen_stops_everything", QMessageBox::Cancel, false, false},
    };
    int made = 0;
    for (const Closing& closing : closings) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(closing.name) + " " + answer.name);
            FB_Lua_Script_Editor* editor =
                openEditorWithTypedScript(QStringLiteral("Anlage%1.zpro").arg(++made));
            ASSERT_TRUE(editor);
            const QString typed = editor->textEdit()->toPlainText();
            studio->setModified(false); // only the editor holds a change
            {
                DialogScript script;
                script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Änderungen speichern?",
                                                    answer.editor));
                if (answer.editor == QMessageBox::Yes) {
                    // The stored script made the project a changed one.
                    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?",
                                                        QMessageBox::Yes));
                }
                closing.run(*this, *studio);
                ASSERT_FALSE(script.requests().empty());
                EXPECT_EQ(script.requests().front().defaultButton, QMessageBox::Cancel);
                EXPECT_EQ(script.requests().front().buttons,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            }
            EXPECT_EQ(projectOpen(), !answer.closes);
            const QString onDisk = storedScript(file);
            EXPECT_EQ(onDisk.contains(OnCreateHead), answer.kept) << onDisk.toStdString();
            if (answer.kept)
                EXPECT_EQ(onDisk, typed);
            else
                EXPECT_EQ(onDisk, stored);
            if (!answer.closes) {
                // Everything as it was: the editor open with the typing, the project open.
                EXPECT_TRUE(editor->isVisible());
                EXPECT_EQ(editor->textEdit()->toPlainText(), typed);
                DialogScript away;
                away.button(QMessageBox::No);
                studio->onFileCloseTriggered();
                EXPECT_FALSE(projectOpen());
            }
        }
    }
}

// "Speichern unter" asks what the close asks before it writes anything: Ja
// puts the typing into the block and so into the new file, Nein drops it
// (the new file holds the block as stored), Abbrechen cancels the command
// with nothing written and the window as it was. The old file stays as
// last saved either way.
TEST_F(StudioScriptEditorCloseTest, SpeichernUnterAsksAboutTheTypedScriptBeforeItWrites)
{
    struct Row {
        const char* name;
        QMessageBox::StandardButton editor;
        bool written; // the new file is there and the window goes on with it
        bool kept;    // the new file holds the typing
    };
    const Row rows[] = {
        {"ja_the_typing_goes_into_the_new_file", QMessageBox::Yes, true, true},
        {"nein_the_new_file_holds_the_block_as_stored", QMessageBox::No, true, false},
        {"abbrechen_writes_nothing_and_changes_nothing", QMessageBox::Cancel, false, false},
    };
    int made = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Lua_Script_Editor* editor = openEditorWithTypedScript(QStringLiteral("Anlage%1.zpro").arg(++made));
        ASSERT_TRUE(editor);
        const QString typed = editor->textEdit()->toPlainText();
        studio->setModified(false); // only the editor holds a change
        const QString oldTitle = studio->windowTitle();
        const QString chosen = QFileInfo(file).absolutePath() + QStringLiteral("/Neu%1.zpro").arg(made);
        {
            DialogScript script;
            script.text(chosen);
            script.step(
                DialogScript::expectBox(Dialog_Seam::Kind::Question, "Änderungen speichern?", row.editor));
            studio->ui()->actionFileSaveAs->trigger();
            EXPECT_EQ(script.requests().size(), 2u) << "nothing asked but the file and the script";
        }
        EXPECT_EQ(storedScript(file), stored) << "the old file stays as last saved";
        if (row.written) {
            EXPECT_EQ(QString::fromUtf8(project().filePath()), Main_Window_Base::workingCopyPath(chosen));
            const QString inNew = storedScript(chosen);
            EXPECT_EQ(inNew, row.kept ? typed : stored) << inNew.toStdString();
            EXPECT_FALSE(studio->isModified());
            EXPECT_TRUE(studio->windowTitle().contains(QFileInfo(chosen).completeBaseName()));
            EXPECT_TRUE(studio->ui()->actionFileSave->isEnabled());
        } else {
            EXPECT_FALSE(QFileInfo::exists(chosen)) << "nothing written";
            EXPECT_EQ(QString::fromUtf8(project().filePath()), Main_Window_Base::workingCopyPath(file));
            EXPECT_EQ(studio->windowTitle(), oldTitle);
            EXPECT_TRUE(studio->ui()->actionFileSave->isEnabled());
            EXPECT_TRUE(editor->isVisible()) << "the typing stays in its editor";
            EXPECT_EQ(editor->textEdit()->toPlainText(), typed);
        }
        DialogScript away;
        if (!row.written)
            away.button(QMessageBox::No);
        studio->onFileCloseTriggered();
        EXPECT_FALSE(projectOpen());
    }
}

TEST_F(StudioScriptEditorCloseTest, EditorsWithoutTypingAreNotAskedAbout)
{
    FB_Lua_Script_Editor* editor = openEditorWithTypedScript(QStringLiteral("Anlage.zpro"));
    ASSERT_TRUE(editor);
    // Stored with "Speichern und ausführen": nothing left to ask about.
    {
        DialogScript none;
        QAction* run = editor->toolBar()->actions().value(0);
        ASSERT_TRUE(run);
        run->trigger();
    }
    studio->setModified(false);
    DialogScript none;
    studio->onFileCloseTriggered();
    EXPECT_FALSE(projectOpen());
}

TEST_F(StudioScriptEditorCloseTest, StrgSInTheEditorStoresTheScriptAndSavesTheProject)
{
    FB_Lua_Script_Editor* editor = openEditorWithTypedScript(QStringLiteral("Anlage.zpro"));
    ASSERT_TRUE(editor);
    const QString typed = editor->textEdit()->toPlainText();
    QApplication::setActiveWindow(editor);
    editor->textEdit()->setFocus();
    {
        DialogScript none;
        QTest::keyClick(editor->textEdit(), Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(storedScript(file), typed);
    EXPECT_FALSE(studio->isModified()) << "saved as the studio window's Strg+S saves";
    EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
    EXPECT_EQ(editor->textEdit()->toPlainText(), typed);

    // Nothing left unsaved: closing asks nothing.
    DialogScript none;
    studio->onFileCloseTriggered();
    EXPECT_FALSE(projectOpen());
}

} // namespace
