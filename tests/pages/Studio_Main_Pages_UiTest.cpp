#include "Studio_Main_Pages_Ui.h"

#include "DialogScript.h"
#include "FB_Studio_Properties_Address.h"
#include "Studio_Page_Base.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "StudioHarness.h"
#include "RecordingPageHost.h"
#include "StudioServicesFake.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace {

QStringList captions(Studio_Main_Pages_Ui& area)
{
    QStringList list;
    for (Studio_Page_Base* page : area.allPages())
        list << page->caption();
    return list;
}

} // namespace

using PageAreaTest = BareWindowHarness;

TEST_F(PageAreaTest, PutsItsAddressPanelsIntoTheElementPanelStack)
{
    QStackedWidget elementPanels;
    Studio_Main_Pages_Ui area(window.get(), &elementPanels);
    ASSERT_EQ(elementPanels.count(), 2);
    EXPECT_EQ(elementPanels.widget(0), area.programAddressPanel());
    EXPECT_EQ(elementPanels.widget(1), area.visuAddressPanel());
    ASSERT_EQ(area.panelStack()->count(), 2);
    EXPECT_EQ(area.panelTabs(0)->tabText(0), "Funktionsbausteine");
    EXPECT_EQ(area.panelTabs(0)->tabText(1), "Eigenschaften");
    EXPECT_EQ(area.panelTabs(1)->tabText(0), "Bedienelemente");
    EXPECT_EQ(area.panelTabs(1)->tabText(1), "Eigenschaften");
}

TEST_F(PageAreaTest, PagesInTabOrderAndVisuPagesOnly)
{
    StudioServicesFake studio; // visualization pages keep a modified flag only with a studio window
    Studio_Main_Pages_Ui area(window.get());
    area.addProgramPage("P1");
    area.addVisuPage("V1", 1024, 768);
    area.addProgramPage("P2");
    area.addVisuPage("V2", 420, 800);
    // A program page goes after the current tab, a visualization page last.
    EXPECT_EQ(captions(area), (QStringList{"P1", "V1", "P2", "V2"}));
    const QList<Widget_Page*> visu = area.visuPages();
    ASSERT_EQ(visu.size(), 2);
    EXPECT_EQ(visu[0]->caption(), "V1");
    EXPECT_EQ(visu[1]->caption(), "V2");
    EXPECT_EQ(visu[1]->size(), QSize(420, 800));
    for (Studio_Page_Base* page : area.allPages()) {
        EXPECT_TRUE(page->isModified());
        EXPECT_TRUE(page->pageId().startsWith('{'));
    }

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
        area.movePage(area.allPages().at(row.from)->pageId(), row.to);
        EXPECT_EQ(captions(area), row.order);
    }
    EXPECT_EQ(area.pageIndex("no such id"), -1);
    area.movePage("no such id", 0);
    EXPECT_EQ(captions(area), (QStringList{"P1", "V1", "P2", "V2"}));
}

TEST_F(PageAreaTest, ForwardsToEveryPage)
{
    Studio_Main_Pages_Ui area(window.get());
    RecordingPageHost::addTo(&area, 0, "P");
    area.addVisuPage("V", 1024, 768);
    standInCalls().clear();
    area.onTimerTick(300);
    area.forwardTelegram(DB_Address_Network_Telegram());
    area.editDelete();
    area.zoomPlus();
    EXPECT_EQ(standInCalls(), (QStringList{"RecordingPage::onTimerTick(300)", "Widget_Page::onTimerTick(300)",
                                           "RecordingPage::onTelegram()", "Widget_Page::onTelegram()",
                                           "RecordingPage::onEdit_Delete()", "Widget_Page::onEdit_Delete()",
                                           "RecordingPage::onZoomPlus()", "Widget_Page::onZoomPlus()"}));
}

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

    EXPECT_EQ(captions(area), (QStringList{"Breit", "", "Hoch", "Programm"}));
    const QList<Widget_Page*> visu = area.visuPages();
    ASSERT_EQ(visu.size(), 3);
    EXPECT_EQ(visu[0]->size(), QSize(1366, 768));
    EXPECT_EQ(visu[0]->scalingMode, 0);
    EXPECT_EQ(visu[1]->size(), QSize(1024, 768));
    EXPECT_EQ(visu[2]->size(), QSize(420, 800));
    EXPECT_EQ(visu[2]->scalingMode, 1);
    EXPECT_EQ(script.requests().front().title, "Seitenüberschrift");
    EXPECT_EQ(script.requests().front().text, "Name");
}

TEST_F(PageAreaTest, RemoveAsksAndRefusesInOperatingMode)
{
    Studio_Main_Pages_Ui area(window.get());
    area.addProgramPage("A");
    area.addProgramPage("B");
    DialogScript script;
    script.button(QMessageBox::No).button(QMessageBox::Yes).button(QMessageBox::Ok);

    area.Remove_clicked();
    EXPECT_EQ(captions(area), (QStringList{"A", "B"}));
    area.Remove_clicked();
    EXPECT_EQ(captions(area), (QStringList{"A"}));
    window->operatingMode = true;
    area.Remove_clicked();
    EXPECT_EQ(captions(area), (QStringList{"A"}));

    ASSERT_EQ(script.requests().size(), 3u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Question);
    EXPECT_EQ(script.requests()[0].text, "Seite wirklich löschen?");
    EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
    EXPECT_EQ(script.requests()[2].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[2].text, "Nicht möglich wenn Modus Bedienung aktiv!");
}
