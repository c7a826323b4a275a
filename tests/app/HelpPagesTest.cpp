/*
 * Checks how the path of a help page is put together and what opening one does in three cases: the
 * page exists and its URL is caught, the page is missing, and the page exists but nothing opens
 * it. UrlCatcher takes the URL meant for the browser and DialogScript answers the message boxes,
 * so a test reads its result from these two. Both are set up before openHelpPage runs.
 */
#include "HelpPages.h"

#include "DialogScript.h"
#include "Main_Window_Base.h"
#include "UrlCatcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The folders in the rows end in a slash and the expected path adds none: "/p/", "de" and
// "index.html" give "/p/help_de/index.html".
TEST(HelpPages, PathIsTheLanguageFolderBelowTheProgramFolder)
{
    const struct {
        const char* name;
        const char* folder;
        const char* language;
        const char* page;
        const char* path;
    } rows[] = {
        {"start_page", "/p/", "de", "index.html", "/p/help_de/index.html"},
        {"english_context_page", "/opt/studio/", "en", "allgemein/variablen.html",
         "/opt/studio/help_en/allgemein/variablen.html"},
        {"windows_folder", "C:/prog/", "de", "index.html", "C:/prog/help_de/index.html"},
        {"folder_with_spaces", "/home/a b/", "de", "program/fb 10.html", "/home/a b/help_de/program/fb 10.html"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(helpPagePath(row.folder, row.language, row.page), row.path);
    }
}

TEST(HelpPages, TheBrowserGetsTheLocalFileUrlOfThePlainPath)
{
    QTemporaryDir folder;
    const QString programFolder = folder.path() + "/";
    // Opening a file for writing creates the file but not its folder, so help_de has to be there
    // first.
    ASSERT_TRUE(QDir(folder.path()).mkpath("help_de"));
    const QString path = helpPagePath(programFolder, "de", "index.html");
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    UrlCatcher catcher;
    DialogScript script; // no message may appear
    EXPECT_TRUE(openHelpPage(nullptr, path));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(path));
    EXPECT_EQ(catcher.urls[0].toLocalFile(), path);
    // %22 is the encoded double quote, which a path wrapped in quotes would carry into the URL.
    EXPECT_FALSE(catcher.urls[0].toString().contains("%22"));
}

TEST(HelpPages, AHelpPageThatIsNotInstalledIsSaidSoPlainly)
{
    UrlCatcher catcher;
    QWidget parent;
    DialogScript script;
    // Answers the one box expected here; its text names the path without quotes.
    script.button(QMessageBox::Ok);
    EXPECT_FALSE(openHelpPage(&parent, "/p/help_de/fehlt.html"));
    EXPECT_TRUE(catcher.urls.isEmpty()) << "nothing is handed to the browser";
    ASSERT_EQ(script.requests().size(), 1u);
    const Dialog_Seam::Request& box = script.requests()[0];
    EXPECT_EQ(box.kind, Dialog_Seam::Kind::Warning);
    EXPECT_EQ(box.title, Main_Window_Base::programTitle());
    EXPECT_EQ(box.text, "Für diese Stelle ist keine Hilfeseite installiert.\n\n/p/help_de/fehlt.html");
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.parent, &parent);
}

TEST(HelpPages, AnInstalledPageTheBrowserCannotOpenIsReportedWithTheQuotedPath)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/index.html";
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // Without a handler the offscreen platform opens no document at all.
    QWidget parent;
    DialogScript script;
    script.button(QMessageBox::Ok);
    // The file exists, so false here comes from the failed opening and not from a missing page.
    EXPECT_FALSE(openHelpPage(&parent, path));
    ASSERT_EQ(script.requests().size(), 1u);
    const Dialog_Seam::Request& box = script.requests()[0];
    EXPECT_EQ(box.kind, Dialog_Seam::Kind::Warning);
    EXPECT_EQ(box.text, "Fehler beim Aufruf von:\n\"" + path + "\"");
}

} // namespace
