// The variable properties dialog in the studio window: what its Abbrechen
// puts back is a change of the project like the typing was, whether or not
// the typing was saved meanwhile. The window shows "*", Beenden asks, and the
// next save writes the variable as it was loaded.

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Address_Properties_SUG.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DialogScript.h"
#include "Main_Window_Studio.h"
#include "StudioWindowHarness.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

// The comment of variable 1/2/3 in a project file, read through a copy so
// the file stays untouched.
std::string storedComment(const QString& file)
{
    QTemporaryDir dir;
    const QString probe = dir.path() + QStringLiteral("/probe.zpro");
    DB_Project_File project;
    if (!QFile::copy(file, probe) || !project.open(probe.toUtf8().constData()))
        return "<unreadable>";
    const DB_Address_Sub_Group* variable = project.addressDatabase().findSubGroup(1, 2, 3);
    return variable ? variable->comment() : "<none>";
}

class AddressPropertiesSugWindowTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        settings->autosaveMinutes = 0;
        createStudio(Ticks::ByTest).show();
    }

    Address_Main_Window* variables() const { return studio->variableWindow(); }
    Address_Properties_SUG* dialog() const { return variables()->propertiesDialog(); }
    QLineEdit* comment() const { return dialog()->findChild<QLineEdit*>(QStringLiteral("comment")); }

    // A project with the variable 1/2/3 "Decke", opened in the studio.
    QString openWithVariable(const QString& name)
    {
        writeProject(name, [](DB_Project_File& file) {
            DB_Address_Database& v = file.addressDatabase();
            v.addMainGroup(DB_Address_Main_Group(1, "Licht"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
        });
        return openInStudio(name);
    }

    // The dialog opened on 1/2/3 as the window's menu entry does, its
    // comment typed over.
    void typeComment(const QString& text)
    {
        variables()->tree()->clearSelection();
        ASSERT_TRUE(variables()->selectAddress(1, 2, 3));
        variables()->onAddressProperties();
        ASSERT_TRUE(dialog()->isVisible());
        comment()->selectAll();
        QTest::keyClicks(comment(), text);
    }

    void save()
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }

    // Datei › Beenden, its save question answered Abbrechen; true when the
    // question came and the program kept running with the project open.
    bool quitAsksAndIsCancelled()
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?", QMessageBox::Cancel));
        // A quit that goes through ends the event loop with 0; one that stops ends it with 1.
        QTimer::singleShot(0, studio.get(), [this] {
            studio->ui()->actionFileQuit->trigger();
            if (project().filePath()[0] != '\0')
                QCoreApplication::exit(1);
        });
        QTimer never;
        never.setSingleShot(true);
        QObject::connect(&never, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        never.start(5000);
        const bool kept = QCoreApplication::exec() == 1;
        return kept && script.requests().size() == 1;
    }
};

} // namespace

TEST_F(AddressPropertiesSugWindowTest, CancelledTypingIsAChangeTheNextSaveWritesBack)
{
    struct Row {
        const char* name;
        bool savedWhileOpen; // Speichern between the typing and Abbrechen
    };
    const Row rows[] = {
        // The file holds the typing: only the mark of the putting back
        // makes the close ask and the save write the old comment again.
        {"saved_while_the_dialog_was_open", true},
        // The file never held it; the typing left its mark, which stays.
        {"never_saved", false},
    };
    int made = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = openWithVariable(QStringLiteral("Anlage%1.zpro").arg(++made));
        ASSERT_EQ(storedComment(file), "Decke");
        typeComment(QStringLiteral("Spots"));
        ASSERT_EQ(project().addressDatabase().findSubGroup(1, 2, 3)->comment(), "Spots") << "written as typed";
        if (row.savedWhileOpen) {
            save();
            ASSERT_EQ(storedComment(file), "Spots");
            ASSERT_FALSE(studio->isModified());
        }

        dialog()->findChild<QDialogButtonBox*>(QStringLiteral("OkCacel"))->button(QDialogButtonBox::Cancel)->click();
        ASSERT_FALSE(dialog()->isVisible());
        EXPECT_EQ(project().addressDatabase().findSubGroup(1, 2, 3)->comment(), "Decke");
        EXPECT_TRUE(studio->isModified());
        EXPECT_TRUE(studio->windowTitle().endsWith(QLatin1Char('*'))) << studio->windowTitle().toStdString();
        EXPECT_TRUE(quitAsksAndIsCancelled());

        save();
        EXPECT_EQ(storedComment(file), "Decke") << "what was cancelled is not kept";
        EXPECT_FALSE(studio->isModified());
        DialogScript none;
        studio->onFileCloseTriggered();
    }
}
