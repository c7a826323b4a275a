/*
 * Drives the page area through its slots and checks the tabs, pages and panels that result and
 * what the area asks of the studio around it. Some tests build the area themselves on a bare
 * window; the others take it from the fixture, where the fake studio lists the requests it gets,
 * in order, in asked. Dialogs are answered by a DialogScript, whose answers have to be queued
 * before the slot that opens the dialog is called. Several tests run a table of rows on one area,
 * so a row can start from the tabs that the row before it left, and such rows cannot be reordered
 * freely.
 */
#include "Studio_Main_Pages_Ui.h"

#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Dev_Main_Pages_Ui_TabBar.h"
#include "DialogScript.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Page_Background_SV.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "PanelRows.h"
#include "FB_Type_Id.h"
#include "FB_Page_Pending_Connection.h"
#include "PageAreaFixture.h"
#include "RecordingPageHost.h"
#include "StudioHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Page_Base.h"
#include "TestWidget.h"
#include "Widget_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Widget_Address.h"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

// Keeps the order of allPages(), so comparing the list with an expected one checks the page order
// as well as the set of pages.
QStringList captions(Studio_Main_Pages_Ui& area)
{
    QStringList list;
    for (Studio_Page_Base* page : area.allPages())
        list << page->caption();
    return list;
}

// QIcon has no comparison of its own, so both icons are rendered at 16 by 16 and their pixels
// compared. The null check makes a wrong resource path fail; without it two icons that both render
// to nothing would count as equal.
bool showsIcon(const QIcon& icon, const QString& path)
{
    const QImage expected = QIcon(path).pixmap(16, 16).toImage();
    return !expected.isNull() && icon.pixmap(16, 16).toImage() == expected;
}

// The blanks that follow a caption in its tab. With the two in front, an empty caption gives 2 +
// 13 = 15 blanks.
const QString Blanks13(13, QLatin1Char(' '));

} // namespace

using PageAreaTest = BareWindowHarness;


// The stack is declared before the area, so the area is destroyed first, while the stack that
// holds its address panels still exists. Index 0 belongs to program pages and index 1 to
// visualization pages, in the address panels as in panelStack() and panelTabs().
TEST_F(PageAreaTest, PutsItsAddressPanelsIntoTheElementPanelStack)
{
    QStackedWidget elementPanels;
    Studio_Main_Pages_Ui area(window.get(), &elementPanels);
    ASSERT_EQ(elementPanels.count(), 2);
    EXPECT_EQ(elementPanels.widget(0), area.programAddressPanel());
    EXPECT_EQ(elementPanels.widget(1), area.visuAddressPanel());
    ASSERT_EQ(area.panelStack()->count(), 2);
    EXPECT_EQ(area.panelStack()->currentIndex(), 0);
    EXPECT_EQ(area.panelTabs(0)->tabText(0), "Funktionsbausteine");
    EXPECT_EQ(area.panelTabs(0)->tabText(1), "Eigenschaften");
    EXPECT_EQ(area.panelTabs(1)->tabText(0), "Bedienelemente");
    EXPECT_EQ(area.panelTabs(1)->tabText(1), "Eigenschaften");
    EXPECT_EQ(area.panelTabs(0)->tabPosition(), QTabWidget::South);
    EXPECT_EQ(area.objectName(), "Dev_Main_Form");
    EXPECT_TRUE(area.pageTabs()->isMovable());
    EXPECT_TRUE(area.pageTabs()->documentMode());
    EXPECT_FALSE(area.pageTabs()->tabsClosable());
    EXPECT_EQ(area.pageTabs()->cornerWidget(Qt::TopRightCorner), area.cornerFrame());
    EXPECT_EQ(area.modifiedMarker(), " ");
}

TEST_F(PageAreaTest, PagesInTabOrderAndVisuPagesOnly)
{
    StudioServicesFake studio; // visualization pages keep a modified flag only with a studio window
    Studio_Main_Pages_Ui area(window.get());
    area.addProgramPage("P1");
    area.addVisuPage("V1", 1024, 768);
    area.addProgramPage("P2");
    area.addVisuPage("V2", 420, 800);
    // Each lands after the current tab, which it then is.
    EXPECT_EQ(captions(area), (QStringList{"P1", "V1", "P2", "V2"}));
    const QList<Widget_Page*> visu = area.visuPages();
    ASSERT_EQ(visu.size(), 2);
    EXPECT_EQ(visu[0]->caption(), "V1");
    EXPECT_EQ(visu[1]->caption(), "V2");
    EXPECT_EQ(visu[1]->size(), QSize(420, 800));
    EXPECT_EQ(area.programPages().size(), 2);
    for (Studio_Page_Base* page : area.allPages()) {
        EXPECT_TRUE(page->isModified());
        EXPECT_TRUE(page->pageId().startsWith('{'));
    }

    // The rows work on one area in sequence. The first moves V2 from index 3 to 0, the next three
    // must leave that order alone, and the last moves V2 back to index 3. That restores the
    // starting order, which the check with an unknown id after the loop relies on.
    struct Row {
        const char* name;
        int from;
        int to;
        QStringList order;
    };
    const Row rows[] = {
        {"to_front", 3, 0, {"V2", "P1", "V1", "P2"}},
        {"index_equal_to_count_changes_nothing", 0, 4, {"V2", "P1", "V1", "P2"}},
        {"negative_changes_nothing", 1, -1, {"V2", "P1", "V1", "P2"}},
        {"beyond_count_changes_nothing", 1, 5, {"V2", "P1", "V1", "P2"}},
        {"to_back", 0, 3, {"P1", "V1", "P2", "V2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The index is turned into an id from the present order just before the move, so from
        // means the place the page has now, not the one it was created at.
        area.movePage(area.allPages().at(row.from)->pageId(), row.to);
        EXPECT_EQ(captions(area), row.order);
    }
    EXPECT_EQ(area.pageIndex("no such id"), -1);
    area.movePage("no such id", 0);
    EXPECT_EQ(captions(area), (QStringList{"P1", "V1", "P2", "V2"}));
}

// One call of each kind enters through the window or the area, and the expected list shows that it
// arrives once at the recording page, in the order in which it was sent.
TEST_F(PageAreaWithStudio, ForwardsToEveryPage)
{
    RecordingPageHost::addTo(area.get(), 0, "P");
    area->addVisuPage("V", 1024, 768);
    // The visualization page passes what reaches it to its widgets, and they
    // to their in-page dialogs.
    auto* dialog = new TestDialog(new TestWidget(area->currentVisuPage()));
    // Drops what was recorded while the pages were set up, since the list is compared as a whole
    // below.
    standInCalls().clear();
    window->passTick(300);
    window->onNetworkReadSlot(DB_Address_Network_Telegram());
    area->editDelete();
    area->zoomPlus();
    EXPECT_EQ(standInCalls(), (QStringList{"RecordingPage::onTimerTick(300)", "RecordingPage::onTelegram()",
                                           "RecordingPage::onEdit_Delete()", "RecordingPage::onZoomPlus()"}));
    EXPECT_EQ(dialog->calls, QStringList{"tick(300)"}) << "a telegram for no variable reaches no dialog";
}

// Six answers serve six slot calls in order. The empty text still adds a visualization page but no
// program page, and the cancelled portrait page is not added, which leaves four pages out of six
// calls.
TEST_F(PageAreaTest, AddPageButtonsAskForTheCaption)
{
    Studio_Main_Pages_Ui area(window.get());
    DialogScript script;
    script.text("Breit").text("").text("Hoch").cancel().text("").text("Programm");
    area.toolButton_add_gui_clicked_hor(true);
    area.toolButton_add_gui_clicked_hor(false);
    area.toolButton_add_gui_clicked_ver();
    area.toolButton_add_gui_clicked_ver();
    area.toolButton_add_program_clicked();
    area.toolButton_add_program_clicked();

    // The program page goes last; the visualization pages after the current tab.
    EXPECT_EQ(captions(area), (QStringList{"Breit", "", "Hoch", "Programm"}));
    const QList<Widget_Page*> visu = area.visuPages();
    ASSERT_EQ(visu.size(), 3);
    // The flag of the landscape slot picks the size: true gives 1366 x 768, false 1024 x 768. Both
    // of them fill the screen with scaling mode 0, while the portrait page uses mode 1.
    EXPECT_EQ(visu[0]->size(), QSize(1366, 768));
    EXPECT_EQ(visu[0]->pageRecord().scalingMode, 0);
    EXPECT_EQ(visu[0]->pageRecord().backgroundColor, "232323");
    EXPECT_EQ(visu[0]->pageRecord().frameColor, "232323");
    EXPECT_EQ(visu[1]->size(), QSize(1024, 768));
    EXPECT_EQ(visu[2]->size(), QSize(420, 800));
    EXPECT_EQ(visu[2]->pageRecord().scalingMode, 1);
    EXPECT_EQ(script.requests().front().title, "Seitenüberschrift");
    EXPECT_EQ(script.requests().front().text, "Name");
    EXPECT_EQ(script.requests().front().value, "");
}

// The tab text is built from the trimmed caption: "  Heizung " becomes two blanks, "Heizung" and
// 13 blanks. Had the typed blanks been kept, there would be four in front and 14 behind.
TEST_F(PageAreaWithStudio, TabTextIconMarkerAndPlacement)
{
    // Cleared first, so that the modified window seen below can only come from adding the page.
    window->setModified(false);
    DialogScript script;
    script.text("  Heizung ");
    area->toolButton_add_program_clicked();
    ASSERT_EQ(area->pageTabs()->count(), 1);
    EXPECT_EQ(area->pageTabs()->tabText(0), "  Heizung" + Blanks13);
    EXPECT_EQ(area->currentPage()->caption(), "  Heizung ") << "the caption is kept as typed";
    EXPECT_TRUE(showsIcon(area->pageTabs()->tabIcon(0), ":/icons/programm_main.png"));
    EXPECT_EQ(area->modifiedMarker(), "*");
    EXPECT_TRUE(window->isModified());

    struct Row {
        const char* name;
        std::function<void()> act;
        QStringList answers; //!< typed captions, in order
        bool cancelled;      //!< the dialog is cancelled
        int tabs;            //!< count afterwards
        int at;              //!< tab of the new page, -1 none
        QString text;
        QString icon;
    };
    // The counts and positions build on each other, starting from the one tab added above: 1, 1,
    // 2, 2, 3, 4, 5 and 6 tabs. A row inserted or moved shifts the expected values of those after
    // it.
    const Row rows[] = {
        {"empty_program_caption_adds_nothing", [&] { area->toolButton_add_program_clicked(); }, {""}, false, 1, -1, "", ""},
        {"cancelled_program_adds_nothing", [&] { area->toolButton_add_program_clicked(); }, {}, true, 1, -1, "", ""},
        {"empty_visu_caption_is_fifteen_blanks", [&] { area->toolButton_add_gui_clicked_ver(); }, {""}, false, 2, 1,
         "  " + Blanks13, ":/icons/page_vertical.png"},
        {"cancelled_visu_adds_nothing", [&] { area->toolButton_add_gui_clicked_hor(true); }, {}, true, 2, -1, "", ""},
        {"program_slot_appends", [&] { area->toolButton_add_program_clicked(); }, {"Licht"}, false, 3, 2,
         "  Licht" + Blanks13, ":/icons/programm_main.png"},
        {"visu_after_the_current_tab", [&] {
             // The first tab is made current, so a page placed after the current tab lands at
             // index 1, while one appended to the three tabs would land at index 3.
             area->pageTabs()->setCurrentIndex(0);
             area->toolButton_add_gui_clicked_hor(false);
         },
         {"Keller"}, false, 4, 1, "  Keller" + Blanks13, ":/icons/page_horizontal.png"},
        {"program_from_record_after_the_current_tab", [&] {
             area->pageTabs()->setCurrentIndex(0);
             DB_FB_Page record;
             record.id = "{aus-datensatz}";
             record.caption = "Datensatz";
             area->addProgramPageFromRecord(record);
         },
         {}, false, 5, 1, "  Datensatz" + Blanks13, ":/icons/programm_main.png"},
        {"program_slot_appends_even_from_the_first_tab", [&] {
             // Same start as the row before, but the slot ignores the current tab: with five tabs
             // present the new one gets index 5, not 1.
             area->pageTabs()->setCurrentIndex(0);
             area->toolButton_add_program_clicked();
         },
         {"Ende"}, false, 6, 5, "  Ende" + Blanks13, ":/icons/programm_main.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Forgets the requests of earlier rows; otherwise the navigation tree rebuilt for an
        // earlier page would make a row that adds nothing fail.
        studio.asked.clear();
        DialogScript answers;
        for (const QString& text : row.answers)
            answers.text(text);
        if (row.cancelled)
            answers.cancel();
        row.act();
        EXPECT_EQ(area->pageTabs()->count(), row.tabs);
        // With no new page there is no tab to look at, and -1 must not reach the tab checks below.
        if (row.at < 0) {
            EXPECT_FALSE(studio.asked.contains("rebuildNavigationTree()")) << "nothing is rebuilt";
            continue;
        }
        EXPECT_EQ(area->pageTabs()->currentIndex(), row.at);
        EXPECT_EQ(area->pageTabs()->tabText(row.at), row.text);
        EXPECT_TRUE(showsIcon(area->pageTabs()->tabIcon(row.at), row.icon));
        EXPECT_TRUE(area->currentPage()->isModified());
    }
    // A page added from a record is in the project at once.
    EXPECT_NE(project().fbPages().findPage("{aus-datensatz}"), nullptr);
}

// Each row sets its own starting tab, so these rows do not depend on their order. Stepping past
// either end stays on that end and does not wrap around.
TEST_F(PageAreaWithStudio, FirstLastPreviousAndNext)
{
    for (const char* caption : {"A", "B", "C"})
        area->addProgramPage(caption);
    struct Row {
        const char* name;
        int from;
        // A pointer to the slot, called on the area in the loop, lets one table cover all four
        // buttons.
        void (Studio_Main_Pages_Ui::*slot)();
        int to;
    };
    const Row rows[] = {
        {"previous_on_the_first_stays", 0, &Studio_Main_Pages_Ui::toolButton_prev_clicked, 0},
        {"previous", 2, &Studio_Main_Pages_Ui::toolButton_prev_clicked, 1},
        {"next_on_the_last_stays", 2, &Studio_Main_Pages_Ui::toolButton_next_clicked, 2},
        {"next", 0, &Studio_Main_Pages_Ui::toolButton_next_clicked, 1},
        {"first", 2, &Studio_Main_Pages_Ui::toolButton_first_clicked, 0},
        {"last", 0, &Studio_Main_Pages_Ui::toolButton_last_clicked, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        area->pageTabs()->setCurrentIndex(row.from);
        (area.get()->*row.slot)();
        EXPECT_EQ(area->pageTabs()->currentIndex(), row.to);
    }
}

// The rows that must keep both pages come first, since each later one removes a page for good. The
// visualization page at index 1 goes before the program page at index 0, so that both indexes are
// still valid when their rows run.
TEST_F(PageAreaWithStudio, ClosingATabAsksAndRefusesInOperatingMode)
{
    area->addProgramPage("Programm");
    area->addVisuPage("Bedienung", 1024, 768);
    area->setPagesModified(0, false);
    area->setPagesModified(1, false);
    // setPagesModified(true) is what a removal does; start from nothing removed.
    area->syncAllPages(true);
    ASSERT_FALSE(area->isAnyPageModified());

    struct Row {
        const char* name;
        bool operatingMode;
        int tab;
        QMessageBox::StandardButton answer; //!< to the question; NoButton: none is asked
        QStringList left;
        bool programDeleted;
    };
    const Row rows[] = {
        {"operating_mode_keeps_it", true, 0, QMessageBox::NoButton, {"Programm", "Bedienung"}, false},
        {"no_keeps_it", false, 0, QMessageBox::No, {"Programm", "Bedienung"}, false},
        {"not_a_tab_does_nothing", false, 5, QMessageBox::NoButton, {"Programm", "Bedienung"}, false},
        {"yes_removes_a_visu_page", false, 1, QMessageBox::Yes, {"Programm"}, false},
        {"yes_removes_a_program_page", false, 0, QMessageBox::Yes, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->operatingMode = row.operatingMode;
        DialogScript script;
        // Operating mode is answered by an information box in place of the question. For tab 5
        // nothing is queued, because an index without a tab must return before any dialog opens.
        if (row.operatingMode)
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                                "Nicht möglich, wenn der Bedienmodus aktiv ist!"));
        else if (row.answer != QMessageBox::NoButton)
            script.button(row.answer);
        area->onTabCloseRequested(row.tab);
        EXPECT_EQ(captions(*area), row.left);
        // Removing the visualization page leaves this flag false, and only the last row sets it.
        // pageDeleted() is set by a removal of either kind, so the two flags differ in the fourth
        // row.
        EXPECT_EQ(area->programPageDeleted(), row.programDeleted);
        const bool removed = row.answer == QMessageBox::Yes;
        EXPECT_EQ(area->pageDeleted(), removed || area->programPageDeleted());
        if (removed) {
            EXPECT_TRUE(area->isAnyPageModified());
        }
        // The row with tab 5 opens no dialog, and front() on an empty list would be undefined.
        if (!script.requests().empty()) {
            const Dialog_Seam::Request& asked = script.requests().front();
            EXPECT_EQ(asked.title, Main_Window_Base::programTitle());
            if (!row.operatingMode) {
                EXPECT_EQ(asked.text, "Seite wirklich löschen?");
                EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
                EXPECT_EQ(asked.defaultButton, QMessageBox::No) << "Enter never deletes";
            }
        }
    }
    window->operatingMode = false;
    // Remove_clicked with no tab left asks nothing.
    DialogScript none;
    area->Remove_clicked();
    EXPECT_TRUE(none.requests().empty());
}

TEST_F(PageAreaWithStudio, AddMenuOffersTheFourPagesAndIsRefusedInOperatingMode)
{
    DialogScript script;
    QStringList entries;
    // Reads the texts while the menu is open and returns a default answer, which picks no entry.
    // The menu is therefore left without adding a page, as the tab count of 0 confirms.
    script.step([&](const Dialog_Seam::Request& r) {
        entries = DialogScript::menuTexts(r.menu);
        Dialog_Seam::Answer none;
        return none;
    });
    area->toolButton_add_clicked();
    EXPECT_EQ(entries, (QStringList{"Neue Visu Seite>", "Skalierung Vollbild (Tablet 4:3)",
                                    "Skalierung Vollbild (Tablet 16:9)", "Skalierung Höhe (Smartphone)", "-",
                                    "Neue Programm Seite"}));
    EXPECT_EQ(area->pageTabs()->count(), 0);

    // Two answers for one click: the entry picked in the menu leads to the caption dialog, which
    // takes the text.
    script.menuEntry("Skalierung Vollbild (Tablet 16:9)").text("Breit");
    area->toolButton_add_clicked();
    ASSERT_EQ(area->visuPages().size(), 1);
    EXPECT_EQ(area->visuPages().at(0)->size(), QSize(1366, 768));

    // Set only now, since the same slot had to show its menu before. In operating mode the
    // information box comes instead of the menu, and the one tab stays as it was.
    window->operatingMode = true;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Nicht möglich, wenn der Bedienmodus aktiv ist!"));
    area->toolButton_add_clicked();
    EXPECT_EQ(area->pageTabs()->count(), 1);
}

// The queue shows which calls ask. "Kopie" waits through the first call, which has no page to
// copy, and is taken by the second. The cancel behind it waits through the call on the program
// page and is taken by the last one. A dialog opened too early would use up the wrong answer.
TEST_F(PageAreaWithStudio, DuplicateCopiesTheSettingsOfTheCurrentVisuPageOnly)
{
    DialogScript script;
    script.text("Kopie");
    area->toolButton_add_gui_clicked_dup(); // no page: nothing asked, nothing added
    EXPECT_EQ(area->pageTabs()->count(), 0);
    script.cancel();

    area->addVisuPage("Vorlage", 800, 600);
    Widget_Page* source = area->currentVisuPage();
    // Changed on the source page itself, so the mode found in the copy shows that the settings
    // come from the page being copied. The id is the exception and has to differ, as pages are
    // looked up by it.
    source->pageRecord().scalingMode = 1;
    area->toolButton_add_gui_clicked_dup();
    ASSERT_EQ(area->visuPages().size(), 2);
    Widget_Page* copy = area->currentVisuPage();
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->caption(), "Kopie");
    EXPECT_NE(copy->pageId(), source->pageId());
    EXPECT_EQ(copy->size(), QSize(800, 600));
    EXPECT_EQ(copy->pageRecord().scalingMode, 1);
    EXPECT_EQ(copy->pageRecord().backgroundColor, "232323");
    EXPECT_TRUE(copy->isModified());

    area->addProgramPage("Programm");
    area->toolButton_add_gui_clicked_dup(); // a program page is current: nothing is asked
    EXPECT_EQ(area->visuPages().size(), 2);
    // Makes the visualization page current again, because the program page just added would
    // otherwise stop the copy before it asks.
    area->selectPage(source->pageId());
    area->toolButton_add_gui_clicked_dup(); // answered by the cancel queued above
    EXPECT_EQ(area->visuPages().size(), 2) << "the cancelled copy adds nothing";
}

// Compares the whole list of requests, so order and repetition count. Selecting by id sends
// setWorkplace(2) first and showElementPanel once more at the end; moving on with the button sends
// just the three requests of the tab change in between. An unknown id still switches the workplace
// but leaves the page alone.
TEST_F(PageAreaWithStudio, SelectingAPageShowsItsKindsPanels)
{
    area->addProgramPage("Programm");
    area->addVisuPage("Bedienung", 1024, 768);
    const QString programId = area->programPages().at(0)->pageId();
    studio.asked.clear();
    area->selectPage(programId);
    EXPECT_EQ(area->currentPage()->pageId(), programId);
    EXPECT_EQ(studio.asked, (QStringList{"setWorkplace(2)", "showElementPanel(0,0)", "showPageEditors(0)",
                                         "rebuildNavigationTree()", "showElementPanel(0,0)"}));
    studio.asked.clear();
    area->selectPage("{keine}");
    EXPECT_EQ(studio.asked, QStringList{"setWorkplace(2)"});
    EXPECT_EQ(area->currentPage()->pageId(), programId);
    studio.asked.clear();
    area->toolButton_next_clicked();
    EXPECT_EQ(studio.asked,
              (QStringList{"showElementPanel(1,0)", "showPageEditors(1)", "rebuildNavigationTree()"}));
}

TEST_F(PageAreaWithStudio, TabBarSettingOffHidesBarAndCornerYetPagesWork)
{
    for (unsigned setting : {0u, 1u}) {
        SCOPED_TRACE(setting);
        // The old area goes before the setting changes, and the new one is built with the setting
        // already in place. The fake studio is then pointed at the new area, as its pointer still
        // held the old one.
        area.reset();
        settings->pageTabBars = setting;
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
        studio.pages = area.get();
        area->resize(800, 600);
        // isVisible() is true only when the parents are shown too. Without showing the window and
        // the area, both checks would see false for either setting.
        window->show();
        area->show();
        area->addProgramPage("A");
        area->addVisuPage("B", 1024, 768);
        EXPECT_EQ(area->pageTabBar()->isVisible(), setting == 1);
        EXPECT_EQ(area->cornerFrame()->isVisible(), setting == 1);
        area->selectPage(area->allPages().at(0)->pageId());
        EXPECT_EQ(area->pageTabs()->currentIndex(), 0);
        // Page A is current when Remove_clicked runs, so the yes removes it and B remains. The
        // visibility is checked again because a removal must not bring a hidden bar back.
        DialogScript script;
        script.button(QMessageBox::Yes);
        area->Remove_clicked();
        EXPECT_EQ(captions(*area), QStringList{"B"});
        EXPECT_EQ(area->pageTabBar()->isVisible(), setting == 1);
        EXPECT_EQ(area->cornerFrame()->isVisible(), setting == 1);
    }
}

// The colours are asked for by tab index on the fixture's area; a second area with the bar
// switched on is then painted in full, as grab() renders a widget without its window being shown.
TEST_F(PageAreaWithStudio, TabsOfTheTwoKindsAreDrawnInTheirColours)
{
    area->addProgramPage("Programm");
    area->addVisuPage("Bedienung", 1024, 768);
    EXPECT_EQ(area->pageTabBar()->tabColour(0), QColor("#333333"));
    EXPECT_EQ(area->pageTabBar()->tabColour(1), QColor("#848484"));
    settings->pageTabBars = 1;
    Studio_Main_Pages_Ui shown(window.get());
    studio.pages = &shown;
    shown.addProgramPage("P");
    shown.addVisuPage("V", 1024, 768);
    shown.resize(600, 400);
    const QImage image = shown.grab().toImage(); // paints the bar without a fault
    EXPECT_FALSE(image.isNull());
    // shown is destroyed at the end of this test, before the fixture is torn down, so the studio
    // gets the fixture's area back and keeps no pointer to a destroyed one.
    studio.pages = area.get();
}

TEST_F(PageAreaWithStudio, GoToElementSelectsOnlyThatBlockOnItsTab)
{
    FB_Base* first = pageWithBlock("Erste", 40, 40);
    // The page of the first block is still current here, so this block joins it. The next
    // pageWithBlock call opens a page of its own for the target.
    FB_Base* other = area->currentProgramPage()->createNewBlock(FB_Type_Id::AND, 200, 40);
    FB_Base* target = pageWithBlock("Zweite", 100, 900);
    // Added last and therefore current, so the jump has to change the tab. The target lies at y =
    // 900 in an area 400 high, so it has to scroll as well.
    area->addVisuPage("Bedienung", 1024, 768);
    area->resize(600, 400);
    window->show();
    area->show();
    other->setSelected(true);
    first->setSelected(true);

    studio.asked.clear();
    area->goToElement(QString::fromStdString(target->control().id));
    EXPECT_EQ(area->currentProgramPage(), target->parentWidget());
    EXPECT_TRUE(target->isSelected());
    EXPECT_EQ(area->currentProgramPage()->selectedBlocks(), QList<FB_Base*>{target});
    // The second number is 1 for a jump to an element, where selecting a page gives 0.
    EXPECT_TRUE(studio.asked.contains("showElementPanel(0,1)"));
    // Its lower edge is in view.
    QScrollArea* host = area->currentProgramPage()->hostScrollArea;
    // The lowest pixel row of a block is height() - 1; a point at height() would already lie below
    // it. Mapping it to the viewport takes the scroll position into account.
    const QPoint bottom = target->mapTo(host->viewport(), QPoint(0, target->height() - 1));
    EXPECT_TRUE(host->viewport()->rect().contains(bottom));

    // Unknown ids, an id differing in case among them, change nothing.
    const QString upper = QString::fromStdString(first->control().id).toUpper();
    for (const QString& id : {QString("{gibt-es-nicht}"), upper, QString()}) {
        SCOPED_TRACE(id.toStdString());
        studio.asked.clear();
        area->goToElement(id);
        EXPECT_EQ(area->currentProgramPage(), target->parentWidget());
        EXPECT_TRUE(target->isSelected());
        EXPECT_TRUE(studio.asked.isEmpty());
    }
}

// A widget is found through the values of its parameters, whichever place they have. The match is
// exact, so "{Block}" is left out, and w3 holds the id twice and is listed twice, which also gives
// its page two entries in the menu.
TEST_F(PageAreaWithStudio, WidgetsLinkedToABlockAndTheirMenu)
{
    area->addVisuPage("Wohnen", 1024, 768);
    area->addVisuPage("Bad", 1024, 768);
    area->addProgramPage("Programm");
    Widget_Page* living = area->visuPages().at(0);
    Widget_Page* bath = area->visuPages().at(1);
    // Widgets keep the block they belong to in a parameter of their record.
    const auto place = [&](Widget_Page* page, const char* id, std::vector<std::string> values) {
        DB_Widget record;
        record.id = id;
        record.pageId = page->pageId().toStdString();
        for (const std::string& value : values) {
            DB_Widget::PARAMETER parameter;
            parameter.value = value;
            record.parameters.push_back(parameter);
        }
        new TestWidget(page, record);
    };
    place(living, "w1", {"5", "{block}"});
    place(living, "w2", {"{Block}"});
    place(bath, "w3", {"{block}", "x", "{block}"});

    const QList<Widget_Base*> linked = area->widgetsLinkedTo("{block}");
    QStringList ids;
    for (Widget_Base* widget : linked)
        ids << QString::fromStdString(widget->record.id);
    EXPECT_EQ(ids, (QStringList{"w1", "w3", "w3"}));
    EXPECT_TRUE(area->widgetsLinkedTo("{nichts}").isEmpty());

    DialogScript script;
    area->showLinkedElementsMenu("{nichts}"); // no menu at all
    EXPECT_TRUE(script.requests().empty());

    QStringList entries;
    // Only reads the entries; the default answer picks none, so the menu closes without a jump.
    script.step([&](const Dialog_Seam::Request& r) {
        entries = DialogScript::menuTexts(r.menu);
        return Dialog_Seam::Answer();
    });
    area->showLinkedElementsMenu("{block}");
    EXPECT_EQ(entries, (QStringList{"Gehe zu verknüpftem Element>", "Wohnen", "Bad", "Bad"}));

    studio.asked.clear();
    // Two entries carry this text, but both belong to w3, so either one leads to the same page.
    script.menuEntry("Bad");
    area->showLinkedElementsMenu("{block}");
    EXPECT_EQ(area->currentVisuPage(), bath);
    EXPECT_TRUE(studio.asked.contains("showElementPanel(1,1)"));
}

// The panels and the waiting connection hold on to a block that is about to be destroyed with its
// page. They have to let go of it before the host scroll area goes, so the test looks at them at
// that moment and not just afterwards.
TEST_F(PageAreaWithStudio, RemovingThePageOfAShownBlockClearsThePanelsFirst)
{
    FB_Base* block = pageWithBlock("Heizung");
    area->addProgramPage("Licht");
    area->selectPage(area->programPages().at(0)->pageId());
    area->resize(800, 600);
    window->show();
    area->show();
    block->control().comment = "Kessel";
    block->setSelected(true);
    area->programProperties()->rebuildParameters(block, true);
    area->programAddressPanel()->showBlock(block, true);
    FB_Page* page = area->currentProgramPage();
    // Starts a connection at the block and leaves it open, so that there is something to be
    // cancelled. The two assertions below make sure the panel and the link really hold the block;
    // otherwise the test could pass without proving anything.
    page->beginConnection(block, FB_Page_Pending_Connection::Output, 0);
    ASSERT_EQ(area->programProperties()->shownBlock(), block);
    ASSERT_TRUE(FB_Page_Pending_Connection::active());

    // What the panels hold at the moment the page's host goes.
    bool propertiesHeldTheBlock = true;
    bool portsHeldTheBlock = true;
    bool linkWaited = true;
    bool visuPanelHeldRows = true;
    auto* comment = commentEditor(area->programProperties());
    ASSERT_EQ(comment->text(), "Kessel");
    // Qt emits destroyed before it deletes the children of the object, so the state read here is
    // what the panels hold while the page is on its way out. The handler writes to local variables
    // by reference, so the host has to go before this test returns.
    QObject::connect(page->hostScrollArea, &QObject::destroyed, [&] {
        propertiesHeldTheBlock = !blockGroup(area->programProperties(), QStringLiteral("Allgemein"))->isHidden();
        portsHeldTheBlock = area->programAddressPanel()->shownBlock() != nullptr;
        linkWaited = FB_Page_Pending_Connection::active() || FB_Page_Pending_Connection::sourceBlock();
        visuPanelHeldRows = !area->visuProperties()->paramGroups().empty();
        recordStandInCall("host deleted");
    });
    // Recording starts right before the removal, so the list compared below holds only what
    // happens during it.
    setStandInRecording(true);
    standInCalls().clear();
    DialogScript script;
    script.button(QMessageBox::Yes);
    area->Remove_clicked();
    EXPECT_FALSE(propertiesHeldTheBlock);
    EXPECT_FALSE(portsHeldTheBlock);
    EXPECT_FALSE(linkWaited);
    EXPECT_FALSE(visuPanelHeldRows);
    EXPECT_EQ(area->visuProperties()->shownWidget(), nullptr);
    EXPECT_EQ(area->visuAddressPanel()->shownWidget(), nullptr);
    // The host is gone as soon as the slot returns, with no event loop run in between, and nothing
    // else was recorded on the way.
    EXPECT_EQ(standInCalls(), (QStringList{"host deleted"}));

    // The panels and the remaining page go on working.
    area->repaint();
    // Both slots now run with no block behind the panel and must cope with that. Creating and
    // selecting a block on the page that is left then shows that the area can still be used.
    area->programProperties()->onFBName_editingFinished();
    area->programProperties()->onCyclic_valueChanged(5);
    area->currentProgramPage()->createNewBlock(FB_Type_Id::AND, 10, 10)->setSelected(true);
    area->repaint();
    EXPECT_EQ(captions(*area), QStringList{"Licht"});
}
