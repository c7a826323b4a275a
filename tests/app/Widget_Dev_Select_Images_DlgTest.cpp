// The image resources dialog on a real project file: names of imported
// files, replacing stored images, collisions, failures that keep what was
// stored, the list, search and choice, used images, export and removal.

#include "Widget_Dev_Select_Images_Dlg.h"

#include "StudioHarness.h"
#include "DB_Widget_Page.h"
#include "TestWidget.h"
#include "Widget_Page.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// A main window whose visualization pages a test sets.
class ImageWindow : public Main_Window_Base
{
public:
    // The list is empty until a test assigns it, so tests that leave it alone run the dialog
    // against a project without pages.
    QList<Widget_Page*> pages() override { return pageList; }
    QList<Widget_Page*> pageList;
};

// Gives a page a widget that reports the given image names as used. The list may hold empty
// strings and names that are not stored; the test of the used marks passes both.
TestWidget* imageWidget(Widget_Page* page, const QStringList& images)
{
    auto* widget = new TestWidget(page);
    widget->images = images;
    return widget;
}

// Encodes a one-coloured PNG in memory. Tests tell images apart by size or colour and check stored
// contents by calling this again with the same arguments, so equal arguments must give equal
// bytes.
QByteArray pngBytes(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A QImage made from a size starts with uninitialised pixels. Without the fill, two calls with
    // the same arguments could encode different bytes.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs the dialog on an opened project. Helpers that write go straight to the project or the disk,
// helpers that read look at the project or the tree, so a test can compare what the dialog shows
// with what is really stored.
class ImagesDlgTest : public StudioHarness
{
protected:
    // The order matters: the harness comes first, then the window and the project, and last the
    // dialog, which takes the window in its constructor.
    void SetUp() override
    {
        StudioHarness::SetUp();
        host = &createWindow<ImageWindow>();
        openProject(QStringLiteral("project.zpro"));
        dialog = std::make_unique<Widget_Dev_Select_Images_Dlg>(host);
        tree = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        // A fatal failure in SetUp keeps the test body from running, so the tests use tree without
        // checking it again.
        ASSERT_NE(tree, nullptr);
        // Cleared only after the project and the dialog are set up, so a modified flag seen later
        // comes from the test's own steps.
        host->setModified(false);
        standInCalls().clear();
    }
    void TearDown() override
    {
        // Destroyed by hand while the harness is still up. Left to the member's destructor, the
        // dialog would outlive StudioHarness::TearDown.
        dialog.reset();
        StudioHarness::TearDown();
    }

    // Writes a file for the import to pick, in a "source" folder of its own below the temporary
    // folder. A second call with the same name replaces the contents. The QFile closes on return,
    // so the bytes are on disk before the dialog reads them.
    QString sourceFile(const QString& name, const QByteArray& bytes)
    {
        QDir(folder.path()).mkpath(QStringLiteral("source"));
        const QString path = folder.filePath(QStringLiteral("source/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Stores under the exact name given, past the dialog: nothing is sanitized and the bytes need
    // not be an image. That is how names such as "../evil.png" or "LOGO.PNG" get into the project.
    // Tests that look at rows call reloadImages() afterwards.
    void storeImage(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(currentProject()->putFile(name.toUtf8().toStdString(),
                                              reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
    }
    static QByteArray stored(const QString& name)
    {
        // Starting from null and zero gives an empty result if getFile sets nothing, and delete[]
        // on null does nothing.
        unsigned char* data = nullptr;
        int size = 0;
        currentProject()->getFile(name.toUtf8().toStdString(), data, size);
        // This constructor copies the bytes, which is why the buffer can be released on the next
        // line.
        const QByteArray bytes(reinterpret_cast<const char*>(data), size);
        delete[] data;
        return bytes;
    }
    // Keeps the order in which listFiles returns the names; some tests compare that order as well.
    static QStringList storedNames()
    {
        QStringList names;
        for (const std::string& name : currentProject()->listFiles())
            names << QString::fromUtf8(name.c_str());
        return names;
    }
    // Names in the order the tree currently shows them, hidden rows included. The sorting by use
    // is checked through this order.
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0);
        return names;
    }
    // Finds the first row with exactly this name, case included, or returns null if there is none.
    QTreeWidgetItem* row(const QString& name) const
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->topLevelItem(i);
        return nullptr;
    }
    // The search hides rows instead of taking them out of the tree, so its effect shows here and
    // not in rowNames().
    QStringList visibleRowNames() const
    {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (!tree->topLevelItem(i)->isHidden())
                names << tree->topLevelItem(i)->text(0);
        return names;
    }
    // The click runs the button's slot before it returns, including the dialogs that slot opens. A
    // DialogScript with the answers must therefore exist before the call, and results can be
    // checked right after it.
    void click(const char* button)
    {
        auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // The file dialog of the import answered with `files`.
    static Dialog_Seam::Answer chosenFiles(const QStringList& files)
    {
        Dialog_Seam::Answer a;
        a.accepted = true;
        a.texts = files;
        return a;
    }

    ImageWindow* host = nullptr; //!< the harness's window
    std::unique_ptr<Widget_Dev_Select_Images_Dlg> dialog;
    // Belongs to the dialog and is gone once TearDown resets it.
    QTreeWidget* tree = nullptr;
};

} // namespace

// The function is static, so these rows need neither a window nor a project.
TEST(ImagesDlgNames, SanitizedNames)
{
    struct Row {
        const char* name;
        const char* file;
        const char* stored;
    };
    // In the first row the capitals become small, ö and ü become oe and ue, ß becomes ss and the
    // blank an underscore, which gives "schoene_gruesse.png". Quotes and the equals sign are kept,
    // so later steps must cope with them in stored names.
    const Row rows[] = {
        {"umlauts_sharp_s_blank_and_case", "Schöne Grüße.PNG", "schoene_gruesse.png"},
        {"capital_umlauts", "ÄÖÜ äöü.png", "aeoeue_aeoeue.png"},
        {"question_mark", "was?.png", "was_.png"},
        {"quotes_stay", "a' OR '1'='1.png", "a'_or_'1'='1.png"},
        {"plain_name_unchanged", "logo.png", "logo.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Widget_Dev_Select_Images_Dlg::sanitizeFileName(QString::fromUtf8(row.file)),
                  QString::fromUtf8(row.stored));
    }
}

TEST(ImagesDlgNames, SizeTexts)
{
    struct Row {
        const char* name;
        int bytes;
        const char* text;
    };
    // The unit changes at 1000, not 1024: 999 stays in bytes and 1000 becomes 1.0 kB. 123456 /
    // 1000 is 123.456, shown with one decimal as 123.5.
    const Row rows[] = {
        {"nothing", 0, "0 Byte"},
        {"below_a_thousand_in_bytes", 999, "999 Byte"},
        {"a_thousand_is_one_kilobyte", 1000, "1.0 kB"},
        {"one_decimal", 1500, "1.5 kB"},
        {"rounded_to_one_decimal", 123456, "123.5 kB"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Widget_Dev_Select_Images_Dlg::sizeText(row.bytes), QString::fromUtf8(row.text));
    }
    // A decimal comma in the user's locale changes nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Widget_Dev_Select_Images_Dlg::sizeText(123456), QStringLiteral("123.5 kB"));
    // The default locale holds for the whole process, so it is set back before other tests format
    // numbers.
    QLocale::setDefault(QLocale::c());
}

// Stored names can contain path separators, and the export joins them to a folder the user chose.
// The resulting name must be one single path component.
TEST(ImagesDlgNames, ExportNamesStayInsideTheFolder)
{
    struct Row {
        const char* name;
        const char* stored;
        const char* file;
    };
    // Slashes and backslashes each become an underscore while the dots beside them stay, so
    // "../../etc/x.png" turns into ".._.._etc_x.png". A bare ".." would mean the parent folder and
    // an empty name the folder itself, so both get names made of underscores.
    const Row rows[] = {
        {"plain", "logo.png", "logo.png"},
        {"parent_folder", "../evil.png", ".._evil.png"},
        {"deep_parent", "../../etc/x.png", ".._.._etc_x.png"},
        {"sub_folder", "sub/dir.png", "sub_dir.png"},
        {"backslash", "..\\win.png", ".._win.png"},
        {"absolute", "/tmp/abs.png", "_tmp_abs.png"},
        {"only_dots", "..", "___"},
        {"empty", "", "_"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = Widget_Dev_Select_Images_Dlg::exportFileName(QString::fromUtf8(row.stored));
        EXPECT_EQ(file, QString::fromUtf8(row.file));
        // Only the path text is examined, so /x/y need not exist. A slash left in the name would
        // show up here: "sub/dir.png" would give /x/y/sub.
        EXPECT_EQ(QFileInfo(QDir("/x/y").filePath(file)).absolutePath(), QStringLiteral("/x/y"));
    }
}

TEST_F(ImagesDlgTest, ImportStoresTheSanitizedNameAndRemembersTheFolder)
{
    const QByteArray bytes = pngBytes(8, 6);
    const QString path = sourceFile(QStringLiteral("Schöne Grüße.PNG"), bytes);
    DialogScript script;
    // The step both checks what the import asked for and supplies the answer, so the expectations
    // run inside the click below.
    script.step([&](const Dialog_Seam::Request& r) {
        EXPECT_EQ(r.kind, Dialog_Seam::Kind::OpenFiles);
        EXPECT_EQ(r.title, QStringLiteral("Auswahl Grafiken"));
        EXPECT_EQ(r.filter, QStringLiteral("Grafiken (*.png)"));
        return chosenFiles({path});
    });
    click("Append");

    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("schoene_gruesse.png")});
    EXPECT_EQ(stored(QStringLiteral("schoene_gruesse.png")), bytes) << "the file is stored as it is";
    // row() returns null for a missing name. Without this check, a missing row together with no
    // current item would pass the comparison that follows.
    ASSERT_NE(row(QStringLiteral("schoene_gruesse.png")), nullptr);
    EXPECT_EQ(tree->currentItem(), row(QStringLiteral("schoene_gruesse.png")));
    EXPECT_EQ(row(QStringLiteral("schoene_gruesse.png"))->text(1), Widget_Dev_Select_Images_Dlg::sizeText(bytes.size()));
    EXPECT_TRUE(host->modified);
    // What is remembered is the folder of the chosen file, not the file's path. It must be in the
    // running settings and also in the stored ones, which the next check reads through a QSettings
    // object of its own.
    EXPECT_EQ(settings->imageFolder, QFileInfo(path).absolutePath());
    EXPECT_EQ(QSettings("Tesmo-DEV", "Settings").value("830ee8d8-26a2-4e76-a4fb-a2df6556602d").toString(),
              QFileInfo(path).absolutePath());
}

// Two of the three chosen files collide, and only after sanitizing: "Logo.png" and "ICON.png"
// become the stored "logo.png" and "icon.png". The third is new and shows whether No applies to
// the whole choice or just to the colliding files.
TEST_F(ImagesDlgTest, CollisionAsksOnceAndNoImportsNothing)
{
    const QByteArray oldLogo = pngBytes(4, 4, Qt::blue);
    const QByteArray oldIcon = pngBytes(5, 5, Qt::blue);
    storeImage(QStringLiteral("logo.png"), oldLogo);
    storeImage(QStringLiteral("icon.png"), oldIcon);
    const QStringList files{sourceFile(QStringLiteral("Logo.png"), pngBytes(9, 9)),
                            sourceFile(QStringLiteral("ICON.png"), pngBytes(7, 7)),
                            sourceFile(QStringLiteral("new.png"), pngBytes(3, 3))};
    {
        // Each script has its own block, so the first is gone before the second one starts.
        DialogScript script;
        script.step([&](const Dialog_Seam::Request&) { return chosenFiles(files); }).button(QMessageBox::No);
        click("Append");
        // The two requests are the file dialog and the question.
        ASSERT_EQ(script.requests().size(), 2u) << "one question for both collisions";
        EXPECT_EQ(script.requests().at(1).text, QStringLiteral("Datei(en) bereits vorhanden, überschreiben?"));
    }
    EXPECT_EQ(stored(QStringLiteral("logo.png")), oldLogo);
    EXPECT_EQ(stored(QStringLiteral("icon.png")), oldIcon);
    EXPECT_FALSE(storedNames().contains(QStringLiteral("new.png"))) << "No imports none of the chosen files";
    EXPECT_FALSE(host->modified);

    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request&) { return chosenFiles(files); }).button(QMessageBox::Yes);
        click("Append");
    }
    // The new images differ from the old ones in size and colour, so equal bytes prove the
    // replacement.
    EXPECT_EQ(stored(QStringLiteral("logo.png")), pngBytes(9, 9));
    EXPECT_EQ(stored(QStringLiteral("icon.png")), pngBytes(7, 7));
    // Two images replaced in place and one added.
    EXPECT_EQ(storedNames().size(), 3);
    EXPECT_EQ(tree->currentItem(), row(QStringLiteral("new.png"))) << "the last imported row is current";
}

// The file name contains quotes and a comparison that is true for every row. The two images stored
// beforehand are there to show that handling such a name touches no entry but its own.
TEST_F(ImagesDlgTest, NameWithQuotesImportsAsOneRowAndRemovesNothingElse)
{
    storeImage(QStringLiteral("other.png"), pngBytes(2, 2));
    storeImage(QStringLiteral("1.png"), pngBytes(3, 3));
    dialog->reloadImages();
    const QString path = sourceFile(QStringLiteral("a' OR '1'='1.png"), pngBytes(4, 4));
    DialogScript script;
    // No button is scripted, because the sanitized name collides with nothing and no question is
    // expected.
    script.step([&](const Dialog_Seam::Request&) { return chosenFiles({path}); });
    click("Append");

    const QString name = QStringLiteral("a'_or_'1'='1.png");
    EXPECT_EQ(storedNames(), (QStringList{QStringLiteral("other.png"), QStringLiteral("1.png"), name}));
    EXPECT_EQ(stored(name), pngBytes(4, 4));
    EXPECT_EQ(rowNames().count(name), 1);
    EXPECT_EQ(tree->topLevelItemCount(), 3);
}

// Calls the import function directly, without the file dialog. The target name is already taken in
// each case, so an import that deleted or overwrote before checking the source would lose the kept
// image.
TEST_F(ImagesDlgTest, FailedImportKeepsTheStoredImage)
{
    const QByteArray kept = pngBytes(6, 6, Qt::green);
    struct Row {
        const char* name;
        // A function instead of a path, so each source is created only when its row runs.
        std::function<QString()> source;
    };
    // The cut-off PNG keeps 40 bytes. The signature takes 8 and the header chunk 25, so the size
    // of 30 by 30 is still readable but the picture data is not. Reading the header alone would
    // wrongly accept it.
    const Row rows[] = {
        {"empty_file", [&] { return sourceFile(QStringLiteral("empty.png"), QByteArray()); }},
        {"missing_file", [&] { return folder.filePath(QStringLiteral("nowhere/missing.png")); }},
        {"not_an_image", [&] { return sourceFile(QStringLiteral("text.png"), QByteArray("no picture at all")); }},
        {"cut_off_png", [&] { return sourceFile(QStringLiteral("cut.png"), pngBytes(30, 30).left(40)); }},
        {"a_folder", [&] {
             // A folder with an image's name: the path exists but cannot be read as a file.
             QDir(folder.path()).mkpath(QStringLiteral("folder.png"));
             return folder.filePath(QStringLiteral("folder.png"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stored afresh for each row, so one failing row does not spoil the next.
        storeImage(QStringLiteral("logo.png"), kept);
        host->setModified(false);
        EXPECT_FALSE(Widget_Dev_Select_Images_Dlg::importImageFile(row.source(), QStringLiteral("logo.png")));
        EXPECT_EQ(stored(QStringLiteral("logo.png")), kept);
        EXPECT_EQ(storedNames(), QStringList{QStringLiteral("logo.png")});
        EXPECT_FALSE(host->modified);
    }
}

TEST_F(ImagesDlgTest, FailedFileAsksToSkipOrStop)
{
    // The unreadable file comes first on purpose. Only then does the fate of the good one tell
    // Cancel, which ends the loop, from Ignore, which continues it.
    const QStringList files{sourceFile(QStringLiteral("bad.png"), QByteArray()),
                            sourceFile(QStringLiteral("good.png"), pngBytes(2, 2))};
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request&) { return chosenFiles(files); }).button(QMessageBox::Cancel);
        click("Append");
        // One request for the file dialog and one for the failed file; the good file raises none.
        ASSERT_EQ(script.requests().size(), 2u);
        EXPECT_EQ(script.requests().at(1).text, QStringLiteral("Fehler Daten Import"));
        EXPECT_EQ(script.requests().at(1).buttons, QMessageBox::Ignore | QMessageBox::Cancel);
    }
    EXPECT_TRUE(storedNames().isEmpty()) << "Cancel stops the import";
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request&) { return chosenFiles(files); }).button(QMessageBox::Ignore);
        click("Append");
    }
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("good.png")}) << "Ignore goes on with the next file";
}

TEST_F(ImagesDlgTest, ImportEmptiesTheImageCacheAndRefreshesThePages)
{
    DB_Widget_Page record;
    record.id = "p1";
    record.backgroundImage = "logo.png";
    Widget_Page page(nullptr, nullptr, record);
    host->pageList = {&page};
    storeImage(QStringLiteral("logo.png"), pngBytes(10, 10));
    // Loading the image once puts the 10 pixel version in the cache. Without this there would be
    // no old entry for the import to drop, and the check for 20 pixels would prove nothing.
    ASSERT_NE(host->projectPixmap(QStringLiteral("logo.png")), nullptr);

    const QString path = sourceFile(QStringLiteral("logo.png"), pngBytes(20, 20));
    DialogScript script;
    // Yes answers the overwrite question, since logo.png is already stored.
    script.step([&](const Dialog_Seam::Request&) { return chosenFiles({path}); }).button(QMessageBox::Yes);
    click("Append");

    ASSERT_NE(host->projectPixmap(QStringLiteral("logo.png")), nullptr);
    EXPECT_EQ(host->projectPixmap(QStringLiteral("logo.png"))->width(), 20) << "the cache no longer holds the old image";
    // Emptying the cache is not enough: the page has its own background pixmap and must be made to
    // fetch it again.
    ASSERT_NE(page.backgroundPixmap(), nullptr);
    EXPECT_EQ(page.backgroundPixmap()->width(), 20) << "the page took the new image";
}

// The repeated 'x' bytes are not images, so sizes have to come from the byte count and not from
// decoding. The chosen name must be set before the reload, which makes its row current.
TEST_F(ImagesDlgTest, ReloadListsPngNamesWithSizesAndSelectsTheChosenName)
{
    storeImage(QStringLiteral("small.png"), QByteArray(999, 'x'));
    storeImage(QStringLiteral("exact.png"), QByteArray(1000, 'x'));
    storeImage(QStringLiteral("large.png"), QByteArray(123456, 'x'));
    storeImage(QStringLiteral("logo.png.bak"), pngBytes(2, 2));
    storeImage(QStringLiteral("LOGO.PNG"), pngBytes(300, 600));
    storeImage(QStringLiteral("logo.jpg"), pngBytes(2, 2));
    dialog->selectedImage = QStringLiteral("exact.png");
    dialog->reloadImages();

    QStringList names = rowNames();
    names.sort();
    // The listing takes names that contain ".png" in either case, even in the middle: "LOGO.PNG"
    // and "logo.png.bak" are in, "logo.jpg" is not. The sorted copy is compared because the tree's
    // own order is not the point here; capitals sort before small letters.
    EXPECT_EQ(names, (QStringList{"LOGO.PNG", "exact.png", "large.png", "logo.png.bak", "small.png"}));
    EXPECT_EQ(row("small.png")->text(1), QStringLiteral("999 Byte"));
    EXPECT_EQ(row("exact.png")->text(1), QStringLiteral("1.0 kB"));
    EXPECT_EQ(row("large.png")->text(1), QStringLiteral("123.5 kB"));
    EXPECT_TRUE(row("small.png")->icon(0).isNull()) << "an undecodable image gets its row with an empty icon";
    EXPECT_FALSE(row("LOGO.PNG")->icon(0).isNull());
    EXPECT_EQ(tree->currentItem(), row("exact.png"));
    // This is the column where the check for used images writes its marks.
    EXPECT_TRUE(tree->isColumnHidden(2));
}

TEST_F(ImagesDlgTest, SearchShowsMatchingRowsWhateverTheCase)
{
    for (const char* name : {"logo.png", "background.png", "Logo_big.png"})
        storeImage(QString::fromLatin1(name), pngBytes(2, 2));
    dialog->reloadImages();
    auto* search = dialog->findChild<QLineEdit*>(QStringLiteral("Search"));
    ASSERT_NE(search, nullptr);

    search->setText(QStringLiteral("LOGO"));
    QStringList visible = visibleRowNames();
    visible.sort();
    EXPECT_EQ(visible, (QStringList{"Logo_big.png", "logo.png"}));
    // The current row must be one that is still shown, as Accept takes the current row as the
    // choice.
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_TRUE(visible.contains(tree->currentItem()->text(0)));

    search->setText(QStringLiteral("nothing"));
    EXPECT_TRUE(visibleRowNames().isEmpty());
    // An empty search text brings all three rows back.
    search->clear();
    EXPECT_EQ(visibleRowNames().size(), 3);
}

TEST_F(ImagesDlgTest, ChoosingAnImage)
{
    for (const char* name : {"a.png", "b.png"})
        storeImage(QString::fromLatin1(name), pngBytes(2, 2));
    // No image of this name is stored, so the reload finds no row for it. The name must survive
    // both the reload and an Accept without a current row.
    dialog->selectedImage = QStringLiteral("previous.png");
    dialog->reloadImages();

    // OK without a current row keeps the former choice.
    tree->setCurrentItem(nullptr);
    click("Accept");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedImage, QStringLiteral("previous.png"));

    dialog->setResult(QDialog::Rejected);
    tree->setCurrentItem(row("a.png"));
    click("Accept");
    EXPECT_EQ(dialog->selectedImage, QStringLiteral("a.png"));

    // Sets the result back, so that Accepted below can only come from the double click.
    dialog->setResult(QDialog::Rejected);
    // Emitting the signal stands in for the mouse, so the dialog need not be visible.
    emit tree->itemDoubleClicked(row("b.png"), 0);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedImage, QStringLiteral("b.png"));

    // Showing the dialog makes the chosen row current.
    tree->setCurrentItem(row("a.png"));
    // show() returns at once, unlike exec(). The current row was moved to a.png just before, so
    // finding b.png current proves that showing the dialog applies selectedImage.
    dialog->show();
    EXPECT_EQ(tree->currentItem(), row("b.png"));
    dialog->hide();
}

TEST_F(ImagesDlgTest, ClickShowsThePreview)
{
    storeImage(QStringLiteral("a.png"), pngBytes(40, 20));
    storeImage(QStringLiteral("broken.png"), QByteArray("xx"));
    dialog->reloadImages();
    auto* preview = dialog->findChild<QLabel*>(QStringLiteral("label_ImagePreview"));
    ASSERT_NE(preview, nullptr);
    // The good image is clicked before the broken one, so an empty preview afterwards means it was
    // cleared and not merely never filled.
    emit tree->itemClicked(row("a.png"), 0);
    EXPECT_EQ(preview->pixmap(Qt::ReturnByValue).size(), QSize(40, 20));
    emit tree->itemClicked(row("broken.png"), 0);
    EXPECT_TRUE(preview->pixmap(Qt::ReturnByValue).isNull());
}

// bg.png is used as a background and by a widget, icon.png by widgets on two pages. Each ends up
// with one plain mark however often it is used, while the empty name and the missing image add no
// row and no mark.
TEST_F(ImagesDlgTest, UsedImagesAreMarkedAndSortedFirst)
{
    for (const char* name : {"a.png", "bg.png", "icon.png", "unused.png"})
        storeImage(QString::fromLatin1(name), pngBytes(2, 2));
    DB_Widget_Page record;
    record.id = "p1";
    record.backgroundImage = "bg.png";
    Widget_Page page(nullptr, nullptr, record);
    imageWidget(&page, {QStringLiteral("icon.png"), QString(), QStringLiteral("bg.png")});
    record.id = "p2";
    // Without a background, the second page contributes images through its widget only.
    record.backgroundImage.clear();
    Widget_Page other(nullptr, nullptr, record);
    imageWidget(&other, {QStringLiteral("icon.png"), QStringLiteral("missing.png")});
    host->pageList = {&page, &other};
    dialog->reloadImages();

    click("Used");
    EXPECT_EQ(row("bg.png")->text(2), QStringLiteral("Ja"));
    EXPECT_EQ(row("icon.png")->text(2), QStringLiteral("Ja"));
    EXPECT_EQ(row("a.png")->text(2), QString());
    EXPECT_EQ(row("unused.png")->text(2), QString());
    // The whole row is coloured, so all three columns are compared, and both used rows must share
    // the same colour.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(row("bg.png")->background(column).color(), row("icon.png")->background(column).color());
    EXPECT_NE(row("bg.png")->background(0), row("a.png")->background(0));
    // Used rows come first, but their order among themselves is left open, hence the sort.
    QStringList firstTwo = rowNames().mid(0, 2);
    firstTwo.sort();
    EXPECT_EQ(firstTwo, (QStringList{"bg.png", "icon.png"}));

    dialog->reloadImages();
    EXPECT_EQ(row("bg.png")->text(2), QString()) << "a reload removes the marks";
}

// The selection is made once and serves both clicks, so answering No must leave it in place for
// the second attempt.
TEST_F(ImagesDlgTest, RemoveAsksAndRemovesTheSelectedImages)
{
    for (const char* name : {"a.png", "b.png", "c.png"})
        storeImage(QString::fromLatin1(name), pngBytes(2, 2));
    dialog->reloadImages();
    row("a.png")->setSelected(true);
    row("c.png")->setSelected(true);
    {
        DialogScript script;
        script.button(QMessageBox::No);
        click("Remove");
        EXPECT_EQ(script.requests().at(0).text, QStringLiteral("Datei(en) wirklich löschen?"));
    }
    EXPECT_EQ(storedNames().size(), 3);
    EXPECT_FALSE(host->modified);
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        click("Remove");
    }
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("b.png")});
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("b.png")});
    EXPECT_TRUE(host->modified);

    // Without a selection nothing is asked.
    tree->clearSelection();
    // A script without any answers, since no question is expected here.
    DialogScript none;
    click("Remove");
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("b.png")});
}

// Exports each selection into a fresh folder and checks three things: the files there, the absence
// of files one level up, and the report.
TEST_F(ImagesDlgTest, ExportWritesDecodedImagesAndReportsWhatFailed)
{
    storeImage(QStringLiteral("good.png"), pngBytes(12, 7));
    storeImage(QStringLiteral("junk.png"), QByteArray("not a picture"));
    storeImage(QStringLiteral("../evil.png"), pngBytes(3, 3));
    storeImage(QStringLiteral("sub/deep.png"), pngBytes(4, 4));
    storeImage(QStringLiteral("logo.png.bak"), pngBytes(5, 5));
    dialog->reloadImages();
    // The target lies one level below "out", so a name that climbed with "../" would land in
    // "out", where the test looks for strays.
    QDir(folder.path()).mkpath(QStringLiteral("out/inner"));
    const QString target = folder.filePath(QStringLiteral("out/inner"));

    struct Row {
        const char* name;
        QStringList selected;
        QStringList written; // files in the target folder afterwards
        bool success;
    };
    // "logo.png.bak" holds a valid PNG, yet it fails because its extension names no image format
    // to write. The last row mixes success and failure: the good file is still written, but the
    // report is a warning.
    const Row rows[] = {
        {"good_image_is_written_and_reported", {"good.png"}, {"good.png"}, true},
        {"undecodable_image_leaves_no_file", {"junk.png"}, {}, false},
        {"parent_folder_name_stays_inside", {"../evil.png"}, {".._evil.png"}, true},
        {"sub_folder_name_stays_inside", {"sub/deep.png"}, {"sub_deep.png"}, true},
        {"unknown_extension_is_reported", {"logo.png.bak"}, {}, false},
        {"good_and_bad_together", {"good.png", "junk.png"}, {"good.png"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The target is emptied before each row, otherwise files from earlier rows would count as
        // written.
        QDir(target).removeRecursively();
        QDir(folder.path()).mkpath(QStringLiteral("out/inner"));
        tree->clearSelection();
        // The loop variable hides the fixture's row(), so the method is reached through this.
        for (const QString& name : row.selected)
            this->row(name)->setSelected(true);
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& r) {
            EXPECT_EQ(r.kind, Dialog_Seam::Kind::Directory);
            // The German translation itself gives this one title in English.
            EXPECT_EQ(r.title, QStringLiteral("Save directory..."));
            // A folder choice is answered in text, while the file dialog of the import takes its
            // paths from texts.
            Dialog_Seam::Answer a;
            a.accepted = true;
            a.text = target;
            return a;
        });
        // The same button closes the report whether it is an information or a warning.
        script.button(QMessageBox::Ok);
        click("Export");

        // Hidden files must be listed too: ".._evil.png" begins with a dot, and Unix systems treat
        // such names as hidden.
        QStringList files = QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        files.sort();
        EXPECT_EQ(files, row.written);
        EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << "nothing is written beside the chosen folder";
        ASSERT_EQ(script.requests().size(), 2u);
        const Dialog_Seam::Request& report = script.requests().at(1);
        if (row.success) {
            EXPECT_EQ(report.kind, Dialog_Seam::Kind::Information);
            EXPECT_EQ(report.text, QStringLiteral("Grafik erfolgreich exportiert!"));
        } else {
            EXPECT_EQ(report.kind, Dialog_Seam::Kind::Warning);
            // The warning names exactly the images that failed. With good.png and junk.png
            // selected, it must contain junk.png and must not contain good.png.
            for (const QString& name : row.selected)
                EXPECT_EQ(report.text.contains(name), !row.written.contains(name)) << name.toStdString();
        }
        for (const QString& file : files) {
            QImage written(QDir(target).filePath(file));
            EXPECT_FALSE(written.isNull()) << file.toStdString();
        }
    }
    // Relies on the last row of the table exporting good.png, because each row empties the folder
    // first.
    EXPECT_EQ(QImage(QDir(target).filePath("good.png")).size(), QSize(12, 7));
}

TEST_F(ImagesDlgTest, ExportIntoAFolderThatCannotBeWrittenIsReported)
{
    storeImage(QStringLiteral("good.png"), pngBytes(2, 2));
    dialog->reloadImages();
    row("good.png")->setSelected(true);
    DialogScript script;
    // The folder is never created, so the image itself is fine and only the writing can fail.
    script.text(folder.filePath(QStringLiteral("no/such/folder"))).button(QMessageBox::Ok);
    click("Export");
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests().at(1).kind, Dialog_Seam::Kind::Warning);
    EXPECT_TRUE(script.requests().at(1).text.contains(QStringLiteral("good.png")));
}

TEST_F(ImagesDlgTest, FormCarriesItsNamesAndTexts)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Grafiken bearbeiten"));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Dateiname"));
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Größe"));
    EXPECT_EQ(tree->headerItem()->text(2), QStringLiteral("Verwendet"));
    // Removing and exporting work on several rows at once, which needs a selection mode that
    // allows it.
    EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(tree->isSortingEnabled());
    struct Button {
        const char* name;
        const char* toolTip;
        const char* icon;
    };
    // The object names matter as much as the texts, because the other tests find the buttons by
    // them.
    for (const Button& b : {Button{"Append", "Grafiken importieren", ":/icons/plus_white.png"},
                            Button{"Remove", "Grafik löschen", ":/icons/minus_white.png"},
                            Button{"Export", "Grafik exportierten", ":/icons/export_white.png"},
                            Button{"Used", "Verwendung prüfen", ":/icons/checkbox_checked.png"},
                            Button{"Reload", "Aktualisieren", ":/icons/reload.png"}}) {
        SCOPED_TRACE(b.name);
        auto* button = dialog->findChild<QToolButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.toolTip));
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        EXPECT_TRUE(button->autoRaise());
        // Loads the picture by its resource path; a null image means the resource is missing or
        // cannot be decoded.
        EXPECT_FALSE(QImage(QString::fromLatin1(b.icon)).isNull()) << "the program draws " << b.icon;
    }
    EXPECT_EQ(dialog->findChild<QToolButton*>(QStringLiteral("Remove"))->shortcut(), QKeySequence(QKeySequence::Delete));
    auto* accept = dialog->findChild<QPushButton*>(QStringLiteral("Accept"));
    ASSERT_NE(accept, nullptr);
    // As the default button, Accept is also triggered by the Enter key.
    EXPECT_TRUE(accept->isDefault());
}
