// A page caption and a block comment of megabytes from a project file reach
// every view of the studio by a bounded head (Qt lays out what a view
// shows, whole and more than once a turn), and the file keeps them whole.

#include "StudioWindowHarness.h"

#include "../blocks/PanelRows.h"

#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "DialogScript.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "LogicBlockClasses.h"
#include "LongTextLine.h"
#include "Main_Window_Dev_Navigation.h"
#include "Studio_Main_Pages_Ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <string>

namespace {

// The writer stores these ids and the lookups in navigation, tabs and the saved file search by
// them, so both sides have to use the same constants.
const char* const ProgramPageId = "{lange-seite}";
const char* const VisuPageId = "{lange-visu}";
const char* const BlockId = "{langer-baustein}";

// Eight megabytes each, told apart by their start and end.
const std::string& longCaption()
{
    // 8 << 20 is 8,388,608, so with the 11 characters before and the 5 after it the caption has
    // 8,388,624 bytes. It is built once and handed out by reference, as it is needed for writing,
    // for the expected head and for the final comparison.
    static const std::string text = "Halle Nord " + std::string(8 << 20, 'c') + " ENDE";
    return text;
}
const std::string& longComment()
{
    static const std::string text = "Pumpe " + std::string(8 << 20, 'k') + " ENDE";
    return text;
}
const std::string& longVisuCaption()
{
    static const std::string text = "Bedienung " + std::string(8 << 20, 'v') + " ENDE";
    return text;
}

// The longest text any widget or action of the window holds, and where: its
// title and tool tip, a line, label, button, tab, tree cell, list entry.
struct Longest {
    int length = 0;
    QString where;
    void take(const QString& text, const QObject* holder, const char* what)
    {
        // On equal length the first holder stays, and empty texts are never recorded.
        if (text.size() <= length)
            return;
        length = text.size();
        where = QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(holder->metaObject()->className()),
                                                 holder->objectName(), QString::fromLatin1(what));
    }
};

Longest longestShownText(QWidget* window)
{
    Longest longest;
    // findChildren goes down through all levels but leaves out the window itself, so the window is
    // put in front by hand.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        longest.take(widget->windowTitle(), widget, "title");
        longest.take(widget->toolTip(), widget, "tool tip");
        // The casts are independent checks, not a chain. Composite widgets are covered through
        // their parts: the line inside a spin box and the bar inside a tab widget are children and
        // come up on their own.
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            longest.take(line->text(), widget, "line");
        if (auto* label = qobject_cast<QLabel*>(widget))
            longest.take(label->text(), widget, "label");
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            longest.take(button->text(), widget, "button");
        if (auto* text = qobject_cast<QTextEdit*>(widget))
            longest.take(text->toPlainText(), widget, "text");
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            longest.take(text->toPlainText(), widget, "text");
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                longest.take(tabs->tabText(i), widget, "tab");
                longest.take(tabs->tabToolTip(i), widget, "tab tool tip");
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                longest.take(combo->itemText(i), widget, "entry");
        }
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                longest.take(list->item(i)->text(), widget, "entry");
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            // The iterator also reaches rows below collapsed entries, so a long text counts even
            // while its row is folded away.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                for (int column = 0; column < tree->columnCount(); ++column) {
                    longest.take((*it)->text(column), widget, "cell");
                    longest.take((*it)->toolTip(column), widget, "cell tool tip");
                }
            }
        }
    }
    // Actions are no widgets and need a search of their own. An action without a tool tip of its
    // own derives one from its text, so a long text can turn up in both.
    for (QAction* action : window->findChildren<QAction*>()) {
        longest.take(action->text(), action, "action");
        longest.take(action->toolTip(), action, "action tool tip");
    }
    return longest;
}

// What a tab shows of a caption: the page area's "  " + trimmed + 13 blanks.
QString tabText(const QString& shown)
{
    // The blanks add 2 + 13 = 15 characters, which is why the tab rows of the test allow bound +
    // 15.
    return QStringLiteral("  ") + shown.trimmed() + QString(13, QLatin1Char(' '));
}

class LongTextsShownTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        // The base class goes first, since settings is used right after it. The block classes are
        // registered here, before a test opens a project with a block in it.
        StudioWindowHarness::SetUp();
        settings->autosaveMinutes = 0;
        registerLogicBlockClasses();
    }

    // "Start" first, then the program page of the long caption with the
    // block of the long comment, then the visualization page of the long caption.
    void writeLongProject()
    {
        writeProject(QStringLiteral("Lang.zpro"), [](DB_Project_File& file) {
            DB_FB_Page start;
            start.id = "{start}";
            start.caption = "Start";
            file.fbPages().addPage(start);
            DB_FB_Page page;
            page.id = ProgramPageId;
            page.caption = longCaption();
            file.fbPages().addPage(page);
            DB_FB_Control block;
            block.typeId = FB_Type_Id::AND;
            block.id = BlockId;
            // The block is tied to its page by this id alone; it is added to the file's pages, not
            // to the page object above.
            block.pageId = ProgramPageId;
            block.x = 40;
            block.y = 40;
            block.inputs.resize(2);
            block.outputs.resize(1);
            block.comment = longComment();
            file.fbPages().addControl(block);
            DB_Widget_Page visu;
            visu.id = VisuPageId;
            visu.caption = longVisuCaption();
            file.widgetPages().addPage(visu);
            file.project().pageOrder = {start.id, page.id, visu.id};
        });
    }

    QTreeWidgetItem* navigationEntry(const char* pageId) const
    {
        auto* tree = studio->navigation()->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        for (QTreeWidgetItemIterator it(tree); tree && *it; ++it) {
            // Only entries below another entry count as pages, and their second column holds the
            // page id. Without a match the result is null, which the test asserts against before
            // reading a text.
            if ((*it)->parent() && (*it)->text(1) == QLatin1String(pageId))
                return *it;
        }
        return nullptr;
    }
    QString tabOf(const char* pageId) const
    {
        Studio_Main_Pages_Ui* area = studio->pageArea();
        const int index = area->pageIndex(QString::fromLatin1(pageId));
        // A page without a tab yields a readable placeholder, so the comparison fails with a clear
        // text instead of asking for the tab at a negative index.
        return index < 0 ? QStringLiteral("(kein Reiter)") : area->pageTabs()->tabText(index);
    }

    // The file as a new project reads it, through a copy.
    void readBack(const std::function<void(DB_Project_File&)>& check)
    {
        // The copy lives in a temporary folder that goes away on return. Records handed to the
        // check belong to the opened file, so the check has to finish with them before close. An
        // ASSERT inside the check leaves only the check, and the file is still closed.
        QTemporaryDir dir;
        const QString probe = dir.path() + QStringLiteral("/probe.zpro");
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("Lang.zpro")), probe));
        DB_Project_File read;
        ASSERT_TRUE(read.open(probe.toUtf8().constData())) << read.lastError();
        check(read);
        read.close();
    }
};

TEST_F(LongTextsShownTest, CaptionsAndCommentOfMegabytesShowByTheirHeadAndReachTheFileWhole)
{
    // The project has to be on disk before the studio opens it. The page is then selected before
    // going to its block, and pending events are handled before the panel is asked which block it
    // shows.
    writeLongProject();
    createStudio(Ticks::ByTest);
    studio->resize(1400, 900);
    studio->show();
    openInStudio(QStringLiteral("Lang.zpro"));
    Studio_Main_Pages_Ui* area = studio->pageArea();
    studio->showSidePanelTab(0);
    area->selectPage(QString::fromLatin1(ProgramPageId));
    area->goToElement(QString::fromLatin1(BlockId));
    QApplication::processEvents();
    FB_Studio_Properties* panel = area->programProperties();
    ASSERT_NE(panel->shownBlock(), nullptr);

    const QString captionHead = LongTextLine::shownLine(longCaption());
    const QString visuHead = LongTextLine::shownLine(longVisuCaption());
    // The expected heads come from LongTextLine itself, so these two checks pin them down first: a
    // head must be short and must begin like the real caption. Otherwise a wrong head could match
    // itself in every row.
    ASSERT_LE(captionHead.size(), LongTextLine::ShownCharacters + 1);
    ASSERT_TRUE(captionHead.startsWith(QStringLiteral("Halle Nord ccc")));
    const int bound = LongTextLine::ShownCharacters + 1;
    struct Shown {
        const char* name;
        QString text;
        QString expected;
        int most;
    };
    QTreeWidgetItem* programEntry = navigationEntry(ProgramPageId);
    QTreeWidgetItem* visuEntry = navigationEntry(VisuPageId);
    ASSERT_TRUE(programEntry && visuEntry);
    // The texts are copied here, while the program page and its block are selected; the later page
    // changes do not touch these rows.
    const Shown shown[] = {
        {"navigation_program_page", programEntry->text(0), captionHead, bound},
        {"navigation_visu_page", visuEntry->text(0), visuHead, bound},
        {"tab_program_page", tabOf(ProgramPageId), tabText(captionHead), bound + 15},
        {"tab_visu_page", tabOf(VisuPageId), tabText(visuHead), bound + 15},
        {"properties_page_caption", captionEditor(panel)->text(), captionHead, bound},
        {"properties_block_comment", commentEditor(panel)->text(), LongTextLine::shown(longComment()), bound},
    };
    for (const Shown& row : shown) {
        SCOPED_TRACE(row.name);
        // Comparing 40 characters first gives a short, readable failure ahead of the one for the
        // whole text.
        EXPECT_EQ(row.text.left(40), row.expected.left(40));
        EXPECT_EQ(row.text, row.expected);
        EXPECT_LE(row.text.size(), row.most);
    }
    // Shown by their head, the long texts are not edited in their lines.
    EXPECT_TRUE(captionEditor(panel)->isReadOnly());
    // A line that holds only the head could otherwise write that head back over the full text.
    EXPECT_TRUE(commentEditor(panel)->isReadOnly());

    // Nowhere else in the window either, nor with the visualization page shown.
    for (const char* page : {ProgramPageId, VisuPageId}) {
        SCOPED_TRACE(page);
        area->selectPage(QString::fromLatin1(page));
        QApplication::processEvents();
        // The length counts characters, and the long texts are plain ASCII, so one character
        // equals one byte and the limit in bytes fits. On failure the message names the widget or
        // action that holds the text.
        const Longest longest = longestShownText(studio.get());
        EXPECT_LE(longest.length, static_cast<int>(LongTextLine::MostEditedBytes)) << longest.where.toStdString();
    }

    // An edit of the page has the save store its record and its block anew:
    // the caption and the comment as the file held them, byte for byte.
    area->selectPage(QString::fromLatin1(ProgramPageId));
    // The loop above ended on the visualization page, so the program page is selected again before
    // its start delay is edited in the panel.
    QApplication::processEvents();
    startDelayEditor(panel)->setValue(7);
    auto* page = dynamic_cast<FB_Page*>(area->currentPage());
    ASSERT_NE(page, nullptr);
    // Makes sure the value went from the panel into the page before saving; otherwise the file
    // check below would prove nothing about an edited page.
    ASSERT_EQ(page->startDelay(), 7);
    {
        // No answer is scripted, and the script lives only as long as the save.
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    // The save must be complete before the file is copied and read.
    ASSERT_FALSE(studio->isModified());
    readBack([](DB_Project_File& read) {
        const DB_FB_Page* stored = read.fbPages().findPage(ProgramPageId);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->startDelay, 7);
        // The comparison sits inside EXPECT_TRUE so that a failure prints the size and not two
        // texts of eight megabytes.
        EXPECT_TRUE(stored->caption == longCaption()) << stored->caption.size() << " bytes";
        // The count is asserted first, since the next line takes the first block without looking.
        ASSERT_EQ(stored->controls.size(), 1u);
        EXPECT_TRUE(stored->controls[0].comment == longComment()) << stored->controls[0].comment.size() << " bytes";
        // This page was shown but not edited, and its caption must be whole after the save as
        // well.
        const DB_Widget_Page* visu = read.widgetPages().findPage(VisuPageId);
        ASSERT_NE(visu, nullptr);
        EXPECT_TRUE(visu->caption == longVisuCaption()) << visu->caption.size() << " bytes";
    });
}

} // namespace
