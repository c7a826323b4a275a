// The page area with the project: pages stored into it and rebuilt from it,
// through a project file and from the controller simulator.

#include "Studio_Main_Pages_Ui.h"

#include "BlockWidgetClasses.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DialogScript.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "PanelRows.h"
#include "FB_Type_Id.h"
#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "Simulator_Page_Push.h"
#include "StudioWindowHarness.h"
#include "Studio_Page_Base.h"
#include "Widget_Page.h"

#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QPointer>

#include <map>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;

// Checks that pages, blocks, widgets, the tab order and the front page survive the way between the
// editor tabs and the project's records. syncAllPages(true) and syncProgramPages(true) store the
// tabs into the project, and the same calls with false rebuild the tabs from it. The fixture's
// helpers fill either side, then the tests compare tab ids, record texts and modified flags. The
// simulator tests log in first, then look at the commands received or push pages from the
// simulator's own project. A reload makes new page objects, so the tests ask the area for them
// again afterwards.
QStringList tabIds(Studio_Main_Pages_Ui* area)
{
    QStringList ids;
    for (Studio_Page_Base* page : area->allPages())
        ids << page->pageId();
    return ids;
}

// Every block and widget record of the project as its record text, by id.
std::map<std::string, std::string> elementTexts(DB_Project_File& project)
{
    // Blocks and widgets share one map, so two records with the same id would collapse into one
    // entry. A caller that checks the size therefore also checks that the ids are distinct across
    // both kinds.
    std::map<std::string, std::string> texts;
    for (DB_FB_Page& page : project.fbPages().pages)
        for (DB_FB_Control& block : page.controls)
            texts[block.id] = block.serialize();
    for (DB_Widget_Page& page : project.widgetPages().pages)
        for (DB_Widget& widget : page.widgets)
            texts[widget.id] = widget.serialize();
    return texts;
}

} // namespace

// Each test starts from a studio without the pages it needs and builds them with these helpers:
// programPage() and visuPage() go through the tabs, loadWithOrder() goes through the project
// records.
class PageAreaProjectTest : public QuietStudioHarness
{
protected:
    // Asked of the studio on each call and not kept, so it still gives the right area after a test
    // has made a second studio.
    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }

    // A program page with `blocks` blocks of a real type.
    FB_Page* programPage(const QString& caption, int blocks)
    {
        area()->addProgramPage(caption);
        // Relies on addProgramPage() bringing the new page to the front; the blocks would
        // otherwise land on whichever page was current.
        FB_Page* page = area()->currentProgramPage();
        // Blocks stand in a row 120 apart: four of them get x 40, 160, 280 and 400.
        for (int i = 0; i < blocks; ++i)
            page->createNewBlock(FB_Type_Id::AND, 40.0f + 120.0f * static_cast<float>(i), 48.0f);
        return page;
    }

    // A visualization page with `widgets` actual-value block widgets, which
    // keep their records as they were made.
    Widget_Page* visuPage(const QString& caption, int widgets)
    {
        registerBlockWidgetClasses();
        area()->addVisuPage(caption, 1024, 768);
        Widget_Page* page = area()->currentVisuPage();
        for (int i = 0; i < widgets; ++i) {
            DB_Widget widget;
            // Caption and index make the id, so pages in one test need captions that keep it
            // distinct: "Bedienung 2" with two widgets gives "Bedienung 20" and "Bedienung 21".
            widget.id = (caption + QString::number(i)).toStdString();
            widget.pageId = page->pageId().toStdString();
            widget.typeId = 2005;
            widget.x = static_cast<float>(10 * i);
            DB_Widget::PARAMETER parameter;
            parameter.value = "Wert " + std::to_string(i);
            widget.parameters.push_back(parameter);
            page->createWidget(widget);
        }
        return page;
    }

    // The project with its pages in the given order, loaded into the tabs.
    void loadWithOrder(const std::vector<std::string>& order)
    {
        project().fbPages().clear();
        project().widgetPages().clear();
        // Added in descending order on purpose of the check: a load that sorted by id would give
        // p1, p2, p3 and be told apart from one that keeps the record order.
        for (const char* id : {"p3", "p2", "p1"}) {
            DB_FB_Page page;
            page.id = id;
            page.caption = id;
            project().fbPages().addPage(page);
        }
        for (const char* id : {"v1", "v2"}) {
            DB_Widget_Page page;
            page.id = id;
            page.caption = id;
            project().widgetPages().addPage(page);
        }
        project().project().pageOrder = order;
        // With no current page named, the load has only the order to follow. A test that wants a
        // certain page in front sets currentPage afterwards and loads again.
        project().project().currentPage.clear();
        area()->syncAllPages(false);
    }
};

TEST_F(PageAreaProjectTest, MixedPagesComeBackFromTheFileAsTheyWereStored)
{
    const QString file = openInStudio("Haus.zpro");
    for (int i = 1; i <= 3; ++i) {
        // Program pages get 2, 3 and 4 blocks and visualization pages 1, 2 and 3 widgets, so
        // contents that ended up on the wrong page would show in the records.
        programPage(QString("Programm %1").arg(i), i + 1);
        visuPage(QString("Bedienung %1").arg(i), i);
    }
    // A mixed order, and a page in the middle current.
    area()->movePage(area()->visuPages().at(2)->pageId(), 0);
    // Index 5 is the last of the six tabs, so one visualization page now leads and one program
    // page ends the order, which grouping by kind could not reproduce.
    area()->movePage(area()->programPages().at(0)->pageId(), 5);
    area()->selectPage(area()->programPages().at(1)->pageId());
    // Order and front page are noted as ids, because the page objects do not outlive the close.
    const QStringList ids = tabIds(area());
    const QString current = area()->currentPage()->pageId();
    DialogScript none;
    studio->onFileSaveTriggered();
    ASSERT_FALSE(studio->isModified());
    // Taken after the save and before the close, while the project still holds the records that
    // went into the file.
    const std::map<std::string, std::string> stored = elementTexts(project());
    // Nine blocks and six widgets make 15 entries, which also proves that no two elements share an
    // id.
    ASSERT_EQ(stored.size(), 2u + 3u + 4u + 1u + 2u + 3u);
    studio->onFileCloseTriggered();

    // A fresh studio opens the file, so what it shows comes from the file and not from pages left
    // in memory.
    startOver();
    createStudio(Ticks::ByTest);
    openInStudio("Haus.zpro");
    EXPECT_EQ(tabIds(area()), ids);
    EXPECT_EQ(area()->currentPage()->pageId(), current);
    EXPECT_FALSE(area()->isAnyPageModified());
    EXPECT_EQ(area()->modifiedMarker(), " ");
    int blocks = 0;
    for (FB_Page* page : area()->programPages())
        blocks += page->blocks.size();
    EXPECT_EQ(blocks, 2 + 3 + 4);
    // Stored again from the loaded pages, every record is what was saved.
    area()->syncAllPages(true);
    EXPECT_EQ(elementTexts(project()), stored);
    EXPECT_EQ(tabIds(area()), ids);
}

// A visualization page stored without an id gets one as the studio loads
// it: the page and its widgets are saved under it, though the open took the
// page's stored row as the page.
TEST_F(PageAreaProjectTest, APageStoredWithoutAnIdIsSavedUnderTheOneItGets)
{
    registerBlockWidgetClasses();
    writeProject("Alt.zpro", [](DB_Project_File& file) {
        DB_Widget_Page page;
        page.caption = "Ohne Id";
        file.widgetPages().addPage(page);
        for (int i = 0; i < 2; ++i) {
            // The widget's pageId stays empty like the page's own id, so the two match until the
            // studio gives the page an id.
            DB_Widget widget;
            widget.id = "w" + std::to_string(i);
            widget.typeId = 2005;
            file.widgetPages().addWidget(widget);
        }
    });
    openInStudio("Alt.zpro");
    ASSERT_EQ(area()->visuPages().size(), 1);
    const std::string given = area()->visuPages().at(0)->pageId().toStdString();
    ASSERT_FALSE(given.empty());
    {
        DialogScript none;
        // Set by hand so that the cleared flag after the save shows that the save went through,
        // rather than a flag that was never set.
        studio->setModified(true);
        studio->onFileSaveTriggered();
        ASSERT_FALSE(studio->isModified());
        studio->onFileCloseTriggered();
    }

    // Read with a project file of its own, not through the studio, because opening it there would
    // again hand out a missing id and hide that none was saved.
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(path("Alt.zpro").toUtf8().constData())) << reopened.lastError();
    ASSERT_EQ(reopened.widgetPages().pages.size(), 1u);
    const DB_Widget_Page& page = reopened.widgetPages().pages.records().front();
    EXPECT_EQ(page.id, given);
    ASSERT_EQ(page.widgets.size(), 2u);
    for (const DB_Widget& widget : page.widgets.records())
        EXPECT_EQ(widget.pageId, given);
}

TEST_F(PageAreaProjectTest, TheStoredOrderPutsTheTabsInPlace)
{
    openInStudio();
    struct Row {
        const char* name;
        std::vector<std::string> order;
        QStringList tabs;
    };
    // The expected tabs equal those from moving each listed page in turn to its list position. For
    // v2, p2, v2 the start is p3 p2 p1 v1 v2; v2 to 0 gives v2 p3 p2 p1 v1, p2 to 1 gives v2 p2 p3
    // p1 v1, and v2 to 2 gives p2 p3 v2 p1 v1.
    const Row rows[] = {
        {"no_list_program_pages_then_visu_pages", {}, {"p3", "p2", "p1", "v1", "v2"}},
        {"listed_twice_the_later_position_wins", {"v2", "p2", "v2"}, {"p2", "p3", "v2", "p1", "v1"}},
        {"a_deleted_page_disturbs_nothing_after_it",
         {"p1", "gone", "p2", "p3", "v1", "v2"},
         {"p1", "p2", "p3", "v1", "v2"}},
        {"every_page_listed", {"v2", "p1", "v1", "p3", "p2"}, {"v2", "p1", "v1", "p3", "p2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        loadWithOrder(row.order);
        EXPECT_EQ(tabIds(area()), row.tabs);
        // Stored, the order lists every tab.
        area()->syncTabOrder(true);
        // Built from the tabs and not from the row's order, so a repeated id, a deleted page's id
        // or an empty list must have been replaced by the real tab order.
        std::vector<std::string> expected;
        for (const QString& id : row.tabs)
            expected.push_back(id.toStdString());
        EXPECT_EQ(project().project().pageOrder, expected);
    }
}

// A load makes each tab with its caption and its icon (a visualization
// page's by its scaling), and the page the project names comes to the
// front wherever its tab is.
TEST_F(PageAreaProjectTest, ALoadGivesEveryTabItsCaptionAndIconAndFrontsTheStoredPage)
{
    openInStudio();
    project().fbPages().clear();
    project().widgetPages().clear();
    DB_FB_Page program;
    program.id = "p1";
    // The blanks around the caption are there to be trimmed: the tab text below is built from the
    // bare "Heizung".
    program.caption = " Heizung ";
    project().fbPages().addPage(program);
    for (int scaling : {0, 1}) {
        DB_Widget_Page visu;
        visu.id = "v" + std::to_string(scaling);
        visu.caption = "Bedienung " + std::to_string(scaling);
        visu.scalingMode = scaling;
        project().widgetPages().addPage(visu);
    }
    project().project().pageOrder.clear();
    // Names the middle tab, so neither staying on the first tab nor ending on the last one made
    // would pass.
    project().project().currentPage = "v0";
    area()->syncAllPages(false);

    QTabWidget* tabs = area()->pageTabs();
    struct Row {
        const char* caption;
        const char* icon;
    };
    const Row rows[] = {
        {"Heizung", ":/icons/programm_main.png"},
        {"Bedienung 0", ":/icons/page_horizontal.png"},
        {"Bedienung 1", ":/icons/page_vertical.png"},
    };
    ASSERT_EQ(tabs->count(), 3);
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(rows[i].caption);
        // Tab texts carry two blanks before the caption and thirteen after it, so "Heizung" with
        // its 7 letters becomes 22 characters.
        EXPECT_EQ(tabs->tabText(i), "  " + QString(rows[i].caption) + QString(13, ' '));
        // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and their
        // images compared.
        EXPECT_EQ(tabs->tabIcon(i).pixmap(16).toImage(), QIcon(rows[i].icon).pixmap(16).toImage());
    }
    ASSERT_TRUE(area()->currentPage());
    EXPECT_EQ(area()->currentPage()->pageId(), "v0");
    EXPECT_EQ(tabs->currentIndex(), 1);
}

// A load while the page editors are on screen (opening another project,
// pages from the controller) replaces the tabs off screen; afterwards the
// tabs are on screen again with the stored page in front, and a load of no
// pages (a close) leaves them empty.
TEST_F(PageAreaProjectTest, ALoadOnScreenBringsTheTabsBackWithTheStoredPageInFront)
{
    openInStudio();
    studio->show();
    programPage("Alt", 1);
    visuPage("Alt", 1);
    studio->setWorkplace(Studio_Services::Pages_Workplace);
    QTabWidget* tabs = area()->pageTabs();
    // isVisible() needs every parent shown too, so this confirms that the load below really starts
    // with the tabs on screen.
    ASSERT_TRUE(tabs->isVisible());
    loadWithOrder({});
    project().project().currentPage = "v2";
    // The second load of the same records differs only in the page named as current, and v2 is the
    // last tab, not the one a fresh tab widget would start with.
    area()->syncAllPages(false);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabIds(area()), (QStringList{"p3", "p2", "p1", "v1", "v2"}));
    Studio_Page_Base* shown = area()->currentPage();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pageId(), "v2");
    EXPECT_TRUE(shown->isVisible());

    // Program pages alone, as the controller sends them.
    project().fbPages().clear();
    // With no program records left, the program tabs go while v1 and v2 keep their places.
    area()->syncProgramPages(false);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabIds(area()), (QStringList{"v1", "v2"}));
    ASSERT_TRUE(area()->currentPage());
    EXPECT_TRUE(area()->currentPage()->isVisible());

    project().widgetPages().clear();
    area()->syncAllPages(false);
    EXPECT_EQ(tabs->count(), 0);
    // isHidden() asks whether the tab widget itself was hidden, whatever its parents are, so it
    // catches a load that hides the tabs and does not show them again.
    EXPECT_FALSE(tabs->isHidden());
}

TEST_F(PageAreaProjectTest, RemovedProgramPageGoesToTheConnectedControllerOnlyInOperatingMode)
{
    openInStudio();
    startSimulator();
    useConnection(directEntry());
    programPage("Heizung", 2);
    programPage("Licht", 3);
    programPage("Lüftung", 1);
    area()->syncAllPages(true);
    matchControllerProject();
    logIn();

    // Removed outside the operating mode, then stored in it.
    area()->selectPage(area()->programPages().at(2)->pageId());
    // Supplies the Yes for the question raised by the removal, which works on the current page;
    // hence the selection just before.
    DialogScript yes;
    yes.button(QMessageBox::Yes);
    area()->Remove_clicked();
    ASSERT_TRUE(area()->programPageDeleted());
    ASSERT_TRUE(area()->hasModifiedPages(0)) << "a removal marks the remaining program pages modified";
    studio->operatingMode = true;
    // Drops what the login brought, so the list below holds only the commands of this store.
    simulator->clearReceived();
    area()->syncProgramPages(true);
    // The end command closes the transfer, so once it has arrived the commands before it are in
    // the list as well.
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Program_Pages_End) == 1; }));
    // The third page is gone, so the two left are sent whole: a page with its 2 blocks, then a
    // page with its 3, between one begin and one end.
    EXPECT_EQ(receivedCommands(), (std::vector<int>{Command::Program_Pages_Begin, Command::Program_Page, Command::Block,
                                                    Command::Block, Command::Program_Page, Command::Block,
                                                    Command::Block, Command::Block, Command::Program_Pages_End}));
    EXPECT_FALSE(area()->hasModifiedPages(0));
    EXPECT_FALSE(area()->programPageDeleted());

    // Disconnected: nothing goes out, the changed page stays changed.
    client().disconnectFromRuntime();
    ASSERT_TRUE(linktest::waitFor([] { return !client().isConnected(); }));
    // Gives the store something to send, so the silence that follows is due to the missing
    // connection.
    area()->programPages().at(0)->setModified(true);
    simulator->clearReceived();
    area()->syncProgramPages(true);
    // That nothing arrives cannot be waited for as a condition, so the event loop runs for a fixed
    // while before the check.
    linktest::spin(200);
    EXPECT_TRUE(receivedCommands().empty());
    EXPECT_TRUE(area()->hasModifiedPages(0));
    studio->operatingMode = false;
}

TEST_F(PageAreaProjectTest, PagesFromTheControllerRebuildOnlyTheirKind)
{
    openInStudio();
    startSimulator();
    useConnection(directEntry());
    programPage("Alt", 1);
    // A QPointer turns null when the page is deleted, which lets the test notice a rebuilt
    // visualization tab without touching a dead object.
    QPointer<Widget_Page> visu = visuPage("Bedienung", 1);
    matchControllerProject();
    logIn();
    // These changes exist only in the tab and were not stored, so rebuilding the page from the
    // project would lose both.
    visu->setModified(true);
    visu->setCaption("Geändert");

    // The controller's program pages, one with a block.
    DB_FB_Page sent;
    sent.id = "{steuerung}";
    sent.caption = "Von der Steuerung";
    simulator->project().fbPages().clear();
    simulator->project().fbPages().addPage(sent);
    DB_FB_Control block;
    block.id = "{baustein}";
    block.pageId = sent.id;
    block.typeId = FB_Type_Id::AND;
    simulator->project().fbPages().addControl(block);
    ASSERT_EQ(pushProgramPages(*simulator), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return area()->pageIndex("{steuerung}") >= 0; }));

    ASSERT_EQ(area()->programPages().size(), 1);
    EXPECT_EQ(area()->programPages().at(0)->caption(), "Von der Steuerung");
    EXPECT_EQ(area()->programPages().at(0)->blocks.size(), 1);
    // False although the visualization page is modified: kind 0 covers the program pages only,
    // while the studio's own flag further down stays set.
    EXPECT_FALSE(area()->hasModifiedPages(0));
    ASSERT_FALSE(visu.isNull()) << "the visualization tab stays as it was";
    EXPECT_TRUE(visu->isModified());
    EXPECT_EQ(visu->caption(), "Geändert");
    EXPECT_TRUE(studio->isModified());
}

TEST_F(PageAreaProjectTest, ReloadingThePageOfAShownBlockLeavesNoPanelOnIt)
{
    openInStudio();
    studio->show();
    studio->setWorkplace(2);
    FB_Page* page = programPage("Heizung", 2);
    // Stores the page with its two blocks, which gives the reload below something to rebuild.
    area()->syncAllPages(true);
    FB_Base* block = page->blocks.first();
    block->control().comment = "Kessel";
    block->setSelected(true);
    area()->programProperties()->rebuildParameters(block, true);
    auto* comment = commentEditor(area()->programProperties());
    ASSERT_EQ(comment->text(), "Kessel");

    // The reload deletes the page's block objects, including the one in the panel; page and block
    // must not be used after this line.
    area()->syncProgramPages(false);
    EXPECT_TRUE(blockGroup(area()->programProperties(), QStringLiteral("Allgemein"))->isHidden());
    EXPECT_EQ(area()->programProperties()->shownBlock(), nullptr);
    // Edits in the panel and repaints reach nothing that is gone.
    comment->setText("Neu");
    // QLineEdit::setText() does not emit editingFinished, so the slot is called directly, as if
    // the user had left the field.
    area()->programProperties()->onFBName_editingFinished();
    studio->repaint();
    ASSERT_EQ(area()->programPages().size(), 1);
    EXPECT_EQ(area()->programPages().at(0)->blocks.size(), 2);
}
