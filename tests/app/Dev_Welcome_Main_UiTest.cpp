/*
 * Drives the welcome page of the studio through its own widgets, which are found by their object
 * names, so a renamed widget breaks the tests. The fixture empties the list of recent projects,
 * creates the studio and then fetches its page. A test changes the list in the settings, calls
 * updateRecentList() and clicks. Where a click may bring up a dialog, a DialogScript has to exist
 * before it, which supplies the answers and records the requests. The outcome is read from the
 * rows, the settings and the path of the current project.
 */
#include "Dev_Welcome_Main_Ui.h"

#include "StudioWindowHarness.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

class WelcomePageTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        // Emptied before the studio is created, so that the page starts without entries.
        settings->recentProjects.clear();
        createStudio();
        page = studio->welcomePage();
    }

    QPushButton* row(int n) const
    {
        // Rows count from 1, entries of the list from 0: row(3) is pushButton_open_03 and shows
        // entry 2.
        return page->findChild<QPushButton*>(QStringLiteral("pushButton_open_0%1").arg(n));
    }
    QLabel* play(int n) const { return page->findChild<QLabel*>(QStringLiteral("label_play_0%1").arg(n)); }
    // Holds one text for each row, with "" for a row without an entry, so a comparison also covers
    // the rows that must be empty.
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= Dev_Welcome_Main_Ui::RowCount; ++n)
            texts << row(n)->text();
        return texts;
    }

    Dev_Welcome_Main_Ui* page = nullptr;
};

TEST_F(WelcomePageTest, RowsShowTheRecentProjectsAndNothingElse)
{
    struct Row {
        const char* name;
        QStringList recent;
    };
    // The second case is a list of one empty string, which must look the same as no list at all.
    const Row rows[] = {
        {"empty_list_shows_no_row", {}},
        {"first_start_holds_one_empty_entry", {""}},
        {"three_entries_fill_rows_1_to_3", {"/a/Haus.zpro", "/b/Büro Süd.zpro", "C:/Anlagen/Halle 2.zpro"}},
        {"five_entries_fill_every_row", {"/1.zpro", "/2.zpro", "/3.zpro", "/4.zpro", "/5.zpro"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        settings->recentProjects = r.recent;
        page->updateRecentList();
        for (int n = 1; n <= Dev_Welcome_Main_Ui::RowCount; ++n) {
            SCOPED_TRACE(n);
            // value() gives an empty string past the end of the list, so the checks below serve
            // filled and empty rows alike.
            const QString entry = r.recent.value(n - 1);
            EXPECT_EQ(row(n)->text(), entry.isEmpty() ? QString() : QFileInfo(entry).fileName());
            EXPECT_EQ(row(n)->toolTip(), entry);
            // isHidden() tells whether the widget itself was hidden; it does not depend on the
            // window being on screen, as isVisible() would.
            EXPECT_EQ(play(n)->isHidden(), entry.isEmpty());
            EXPECT_FALSE(row(n)->isHidden()) << "an empty row keeps its place";
        }
    }
}

TEST_F(WelcomePageTest, TheCancelButtonsShowOnlyWhileAProjectIsOpen)
{
    auto* cancel = page->findChild<QToolButton*>("toolButton_Cancel");
    auto* cancelRight = page->findChild<QToolButton*>("toolButton_Cancel_right");
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_TRUE(cancelRight->isHidden());

    const QString file = writeProject("Haus.zpro");
    studio->onFileOpenTriggered(file);
    ASSERT_NE(QString::fromUtf8(currentProject()->filePath()), "");
    EXPECT_FALSE(cancel->isHidden()) << "the open refreshes the page";
    EXPECT_FALSE(cancelRight->isHidden());
    EXPECT_EQ(rowTexts().at(0), "Haus.zpro");

    // Workplace 0 is set again before each click, so that the 2 afterwards can only come from the
    // button.
    studio->setWorkplace(0);
    cancelRight->click();
    EXPECT_EQ(shownWorkplace(), 2);
    studio->setWorkplace(0);
    cancel->click();
    EXPECT_EQ(shownWorkplace(), 2);

    studio->onFileCloseTriggered();
    // Here the test refreshes the page itself, whereas after the open it relies on the studio to
    // do so.
    page->updateRecentList();
    EXPECT_TRUE(cancel->isHidden());
}

TEST_F(WelcomePageTest, ARowOpensItsProject)
{
    const QString first = writeProject("Haus.zpro");
    const QString second = writeProject("Garage.zpro");
    settings->recentProjects = QStringList{first, second};
    page->updateRecentList();
    // Holds no answers, since opening a project that exists must not ask anything.
    DialogScript none;
    row(2)->click();
    // While a project is open, its path is that of the lock file beside it, not that of
    // Garage.zpro.
    EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), folder.path() + "/.~lock.Garage.zpro.tmp");
    // Opening moves the entry to the front instead of adding it a second time.
    EXPECT_EQ(settings->recentProjects, QStringList({second, first}));
    EXPECT_EQ(rowTexts().mid(0, 2), QStringList({"Garage.zpro", "Haus.zpro"}));

    row(4)->click(); // no entry there: nothing happens, no box
    EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), folder.path() + "/.~lock.Garage.zpro.tmp");
}

TEST_F(WelcomePageTest, AMissingProjectIsOfferedForRemoval)
{
    const QString kept1 = writeProject("Eins.zpro");
    // Only the path is made, no file is written, so the entry points to nothing.
    const QString gone = folder.path() + "/Weg.zpro";
    const QString kept3 = writeProject("Drei.zpro");
    settings->recentProjects = QStringList{kept1, gone, kept3};
    page->updateRecentList();
    {
        // The block ends this script before the one that answers Yes is created.
        DialogScript script;
        script.button(QMessageBox::No);
        row(2)->click();
        // Has to be an ASSERT, because at(0) below needs the request.
        ASSERT_EQ(script.requests().size(), 1u);
        const Dialog_Seam::Request& asked = script.requests().at(0);
        EXPECT_EQ(asked.kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(asked.text, "Datei nicht mehr vorhanden, aus Liste entfernen?");
        EXPECT_EQ(asked.title, Main_Window_Base::programTitle());
        EXPECT_EQ(asked.parent, page);
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        // After No, both the list and the rows stay as they were, so the same row can be clicked
        // again for the Yes.
        EXPECT_EQ(settings->recentProjects, QStringList({kept1, gone, kept3}));
        EXPECT_EQ(rowTexts(), QStringList({"Eins.zpro", "Weg.zpro", "Drei.zpro", "", ""}));
    }
    DialogScript script;
    script.button(QMessageBox::Yes);
    row(2)->click();
    EXPECT_EQ(settings->recentProjects, QStringList({kept1, kept3}));
    EXPECT_EQ(rowTexts(), QStringList({"Eins.zpro", "Drei.zpro", "", "", ""}));
    // The entries below move up: Drei.zpro goes from row 3 to row 2 and takes its tooltip along,
    // and row 3 loses its play label.
    EXPECT_EQ(row(2)->toolTip(), kept3);
    EXPECT_TRUE(play(3)->isHidden());
    EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), "") << "nothing is opened";
}

TEST_F(WelcomePageTest, NewAndOpenGoToTheStudio)
{
    DialogScript script;
    // One cancelled dialog for each of the two clicks. The requests are recorded in click order,
    // so the first belongs to open and the second to new.
    script.cancel().cancel();
    page->findChild<QToolButton*>("toolButton_open")->click();
    page->findChild<QToolButton*>("toolButton_new")->click();
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::OpenFile);
    EXPECT_EQ(script.requests().at(0).title, "Datei öffnen");
    EXPECT_EQ(script.requests().at(1).kind, Dialog_Seam::Kind::SaveFile);
    EXPECT_EQ(script.requests().at(1).title, "Datei neu");
}

TEST_F(WelcomePageTest, TheFormIsTranslatedInItsOwnContext)
{
    QTranslator english;
    ASSERT_TRUE(english.load("en.qm", ":/translations/"));
    // The translator is installed only while the form is built, which is when the form takes its
    // texts. It is removed right after, so that it does not reach other tests.
    QCoreApplication::installTranslator(&english);
    Dev_Welcome_Main_Ui translated;
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(translated.findChild<QToolButton*>("toolButton_new")->text(), "  New project");
    EXPECT_EQ(translated.findChild<QToolButton*>("toolButton_open")->text(), "  Open project");
    EXPECT_EQ(translated.findChild<QLabel*>("label")->text(), "Recently edited projects:");
    EXPECT_EQ(translated.findChild<QToolButton*>("toolButton_Cancel_right")->toolTip(), "Cancel");
    EXPECT_EQ(translated.size(), QSize(1154, 563));
}

} // namespace
