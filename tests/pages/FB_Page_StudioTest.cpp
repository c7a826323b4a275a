// The program page in the studio window: live values subscribed from the
// controller simulator while the page is shown, and the help of its blocks.

#include "BlockFixture.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "FB_Type_Id.h"
#include "LinkTestSupport.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "PanelRows.h"
#include "UrlCatcher.h"
#include "StudioWindowHarness.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {

using Command = Network_Command;

DB_FB_Control::PORT boundTo(int main, int middle, int sub)
{
    DB_FB_Control::PORT port;
    port.variable = DB_Address_Sub_Group(main, middle, sub, "", 9, 2);
    return port;
}

QByteArray withZero(const std::string& text)
{
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

} // namespace

class FB_Page_StudioTest : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        openInStudio();
        studio->resize(1200, 800);
        studio->show();
        studio->setWorkplace(Studio_Services::Pages_Workplace);
        area = studio->pageArea();
    }

    // The payloads of the frames of that command the simulator received, in order.
    std::vector<QByteArray> payloadsOf(int command) const
    {
        std::vector<QByteArray> list;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() == command)
                list.push_back(frame.payload);
        }
        return list;
    }

    Studio_Main_Pages_Ui* area = nullptr;
};

TEST_F(FB_Page_StudioTest, ShownPageSubscribesItsBlocksLiveValues)
{
    startSimulator();
    useConnection(directEntry());

    // Shown while disconnected: nothing to send, nothing lost.
    area->addProgramPage(QStringLiteral("Heizung"));
    FB_Page* page = area->programPages().value(0);
    ASSERT_TRUE(page && page->isVisible());
    const std::string pageId = page->pageId().toStdString();

    // The controller's project holds the page with block A reading 1/1/1.
    DB_Project_File& controller = simulator->project();
    DB_Address_Sub_Group temperature(1, 1, 1, "Temperatur", 9, 2);
    temperature.setValue(21.5);
    controller.addressDatabase().addSubGroup(temperature);
    DB_FB_Page stored;
    stored.id = pageId;
    controller.fbPages().addPage(stored);
    DB_FB_Control record;
    record.typeId = FB_Type_Id::Addition;
    record.id = "{A}";
    record.pageId = pageId;
    record.inputs = {boundTo(1, 1, 1)};
    controller.fbPages().addControl(record);
    FB_Base* block = page->createBlock(&record);
    page->setModified(false);
    matchControllerProject(); // nothing to compare after the login

    logInAndSynchronise();
    EXPECT_TRUE(payloadsOf(Command::Block_Values_Start).empty());

    // Another page on top: this one ends its subscription with an empty text.
    simulator->clearReceived();
    area->addProgramPage(QStringLiteral("Licht"));
    FB_Page* other = area->programPages().value(1);
    ASSERT_TRUE(other && other->isVisible() && !page->isVisible());
    ASSERT_TRUE(linktest::waitFor([&] { return payloadsOf(Command::Block_Values_Start).size() == 1; }));
    EXPECT_EQ(payloadsOf(Command::Block_Values_Stop), std::vector<QByteArray>{QByteArray(1, '\0')});
    EXPECT_EQ(payloadsOf(Command::Block_Values_Start), std::vector<QByteArray>{withZero(other->pageId().toStdString())});

    // Shown again: 525 with its id, and the controller's values reach the block.
    simulator->clearReceived();
    area->selectPage(page->pageId());
    ASSERT_TRUE(page->isVisible());
    ASSERT_TRUE(linktest::waitFor([&] { return block->control().inputs[0].value == 21.5; }));
    EXPECT_EQ(payloadsOf(Command::Block_Values_Start), std::vector<QByteArray>{withZero(pageId)});

    // A value changing on the controller is reported while subscribed ...
    controller.addressDatabase().getSubGroup(1, 1, 1)->setValue(7);
    ASSERT_TRUE(linktest::waitFor([&] { return block->control().inputs[0].value == 7.0; }));

    // ... and the operating mode's renewal after the synchronisation subscribes again.
    simulator->clearReceived();
    page->setRuntimeReady(true);
    linktest::spin(50);
    EXPECT_TRUE(payloadsOf(Command::Block_Values_Start).empty());
    studio->operatingMode = true;
    page->setRuntimeReady(true);
    ASSERT_TRUE(linktest::waitFor([&] { return payloadsOf(Command::Block_Values_Start).size() == 1; }));
    EXPECT_EQ(payloadsOf(Command::Block_Values_Start).front(), withZero(pageId));
    studio->operatingMode = false;

    // Hidden, the controller stops reporting.
    area->selectPage(other->pageId());
    ASSERT_TRUE(linktest::waitFor([&] { return !payloadsOf(Command::Block_Values_Stop).empty(); }));
    linktest::spin(150);
    controller.addressDatabase().getSubGroup(1, 1, 1)->setValue(3);
    linktest::spin(300);
    EXPECT_EQ(block->control().inputs[0].value, 7.0);
}

TEST_F(FB_Page_StudioTest, HelpOfTheSelectedBlockOnTheShownPage)
{
    ASSERT_TRUE(BlockTypeRegistry::registerClass(FB_Type_Id::Addition, createBlockOf<TestCountBlock>));
    const QString programFolder = installHelpPages({QStringLiteral("program/test-zaehler.html")});
    UrlCatcher catcher;
    area->addProgramPage(QStringLiteral("Heizung"));
    FB_Page* page = area->programPages().value(0);
    ASSERT_TRUE(page);
    DB_FB_Control record;
    record.typeId = FB_Type_Id::Addition;
    record.id = "{A}";
    FB_Base* block = page->createBlock(&record);
    block->show();
    EXPECT_FALSE(page->showElementHelp()); // nothing selected
    block->setSelected(true);

    area->addProgramPage(QStringLiteral("Licht")); // hides the first page
    EXPECT_FALSE(page->showElementHelp());
    EXPECT_TRUE(catcher.urls.isEmpty());

    area->selectPage(page->pageId());
    block->setSelected(true); // showing a page clears its selection
    EXPECT_TRUE(page->showElementHelp());
    EXPECT_EQ(catcher.paths(), QStringList{programFolder + QStringLiteral("help_de/program/test-zaehler.html")});
    BlockTypeRegistry::unregisterClass(FB_Type_Id::Addition);
}

TEST_F(FB_Page_StudioTest, ShowingAndHidingDriveTheUndoActionAndTheNavigation)
{
    area->addProgramPage(QStringLiteral("Heizung"));
    FB_Page* page = area->programPages().value(0);
    ASSERT_TRUE(page && page->isVisible());
    EXPECT_FALSE(ui().actionEditUndo->isEnabled()); // nothing to undo yet
    DB_FB_Control record;
    record.typeId = FB_Type_Id::Addition;
    record.id = "{A}";
    page->undo->push(FB_Page_Undo::Deleted, record);

    area->addProgramPage(QStringLiteral("Licht"));
    EXPECT_FALSE(ui().actionEditUndo->isEnabled());
    area->selectPage(page->pageId());
    EXPECT_TRUE(ui().actionEditUndo->isEnabled());
    EXPECT_EQ(captionEditor(area->programProperties())->text(), page->caption());

    // A press on the empty page shows the palette and the navigation.
    studio->showSidePanelTab(1);
    studio->showElementPanel(1, 1);
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(studio->sideTabs()->currentIndex(), 0);
    EXPECT_EQ(area->panelStack()->currentIndex(), 0);
    EXPECT_EQ(area->panelTabs(0)->currentIndex(), 0);
    EXPECT_EQ(page->rubberBand(), QRect());
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));

    // The modified marker follows the pages.
    page->setModified(true);
    EXPECT_EQ(area->modifiedMarker(), "*");
    EXPECT_TRUE(studio->isModified());
}
