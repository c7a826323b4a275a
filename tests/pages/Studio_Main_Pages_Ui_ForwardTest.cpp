// The page area passing the studio's calls on to its pages, the renewal of
// the live values after the operating mode was switched on, the context help,
// and the alignment of the selected blocks of the current page.

#include "Studio_Main_Pages_Ui.h"

#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "LinkTestSupport.h"
#include "Main_Window_Studio.h"
#include "Main_Window_Studio_UI.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PageAreaFixture.h"
#include "RecordingPageHost.h"
#include "Simulator_Runtime.h"
#include "StudioWindowHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Page_Base.h"
#include "Studio_Services.h"
#include "Widget_Page.h"

#include <QAction>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QTabWidget>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace {

using PageAreaForwardTest = PageAreaWithStudio;

// Calls recorded since the last look.
QStringList takeCalls()
{
    // The list is copied before it is emptied, because the clear goes to the shared recording
    // itself. Each look therefore consumes what it reports, and a second look right after it gives
    // an empty list.
    const QStringList calls = standInCalls();
    standInCalls().clear();
    return calls;
}

} // namespace

// ---- Forwards ----

TEST_F(PageAreaForwardTest, EveryForwardReachesEveryPageOnceInTabOrder)
{
    // Two recording pages with a real program page between them.
    Studio_Page_Base* first = RecordingPageHost::addTo(area.get(), 0, "Erste", "First");
    // The program page is a real one and records nothing. It counts here by its place in the tab
    // order, and the expected lists below name just the two recording pages around it.
    area->addProgramPage("Mitte");
    FB_Page* program = area->currentProgramPage();
    Studio_Page_Base* second = RecordingPageHost::addTo(area.get(), 1, "Zweite", "Second");
    ASSERT_EQ(area->allPages(), (QList<Studio_Page_Base*>{first, program, second}));

    // The message row captures this object by reference and passes its address, so it has to live
    // as long as the rows do.
    Network_Message message;
    message.init(0, 0);
    struct Row {
        const char* name;
        std::function<void()> act;
        // The call without its page name; the loop puts "First::" and "Second::" in front of it.
        QString call;
        bool refreshesMarker;
    };
    // The rows run one after another on the same area, so state carries over. Zooming in is
    // followed by zooming out, and the port label row stands last because its mode is read once
    // more after the loop.
    const Row rows[] = {
        // The window's base passes these to the pages the area names.
        {"tick", [&] { window->passTick(300); }, "onTimerTick(300)", false},
        {"telegram", [&] { window->onNetworkReadSlot(DB_Address_Network_Telegram()); }, "onTelegram()", false},
        {"message", [&] { window->onNetworkReadSlot(&message, nullptr); }, "onNetworkMessage()", false},
        {"runtime_ready", [&] { area->setRuntimeReady(true); }, "setRuntimeReady(true)", false},
        {"runtime_gone", [&] { area->setRuntimeReady(false); }, "setRuntimeReady(false)", false},
        {"zoom_plus", [&] { area->zoomPlus(); }, "onZoomPlus()", false},
        {"zoom_minus", [&] { area->zoomMinus(); }, "onZoomMinus()", false},
        {"undo", [&] { area->editUndo(); }, "onEdit_Undo()", false},
        {"select_all", [&] { area->editSelectAll(); }, "onEdit_SelectAll()", false},
        {"delete", [&] { area->editDelete(); }, "onEdit_Delete()", true},
        {"copy", [&] { area->editCopy(); }, "onEdit_Copy()", true},
        {"cut", [&] { area->editCut(); }, "onEdit_Cut()", true},
        {"paste", [&] { area->editPaste(); }, "onEdit_Paste()", true},
        {"update_all", [&] { area->updateAllPages(); }, "updatePage()", false},
        {"port_labels", [&] { area->setPortLabelMode(1); }, "updatePage()", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Changed without the marker being told: only a refresh shows it.
        for (Studio_Page_Base* page : area->allPages())
            page->setModified(false);
        // Brings the marker to a known blank while no page is modified. Without this a "*" left by
        // an earlier row would pass for a refresh made by this one.
        area->updateModifiedMarker();
        ASSERT_EQ(area->modifiedMarker(), " ");
        // Set after the marker was updated, so page and marker now disagree. The calls recorded
        // during this preparation are dropped next, leaving just those of the action.
        first->setModified(true);
        takeCalls();

        row.act();
        // Comparing the whole list checks three things at once: the right call, one per page, and
        // First before Second.
        EXPECT_EQ(takeCalls(), (QStringList{"First::" + row.call, "Second::" + row.call}));
        // A row with false makes no statement about the marker.
        if (row.refreshesMarker) {
            EXPECT_EQ(area->modifiedMarker(), "*");
        }
    }
    // The mode given by the last row is also kept by the area, besides making the pages update.
    EXPECT_EQ(area->portLabelMode(), 1);
}

// The area keeps the list of pages a telegram or message goes to; the list
// follows every tab that moves, comes or goes.
TEST_F(PageAreaForwardTest, TelegramsFollowTheTabsAsTheyMoveComeAndGo)
{
    Studio_Page_Base* first = RecordingPageHost::addTo(area.get(), 0, "Erste", "First");
    Studio_Page_Base* second = RecordingPageHost::addTo(area.get(), 1, "Zweite", "Second");
    // Drops whatever adding, moving or removing a tab has recorded, then returns what the telegram
    // alone caused.
    const auto telegram = [&] {
        takeCalls();
        window->onNetworkReadSlot(DB_Address_Network_Telegram());
        return takeCalls();
    };
    EXPECT_EQ(telegram(), (QStringList{"First::onTelegram()", "Second::onTelegram()"}));
    area->movePage(second->pageId(), 0);
    ASSERT_EQ(area->heldPages(), (QList<Studio_Page_Base*>{second, first}));
    EXPECT_EQ(telegram(), (QStringList{"Second::onTelegram()", "First::onTelegram()"}));
    // A new page comes beside the current one.
    Studio_Page_Base* third = RecordingPageHost::addTo(area.get(), 0, "Dritte", "Third");
    // Moving left Second at the front, and Third lands at index 1, directly after it. The 0 passed
    // to addTo is thus not a tab position.
    ASSERT_EQ(area->heldPages(), (QList<Studio_Page_Base*>{second, third, first}));
    EXPECT_EQ(telegram(), (QStringList{"Second::onTelegram()", "Third::onTelegram()", "First::onTelegram()"}));
    // A copy taken before keeps its pages; the one that went is skipped.
    const QVector<QPointer<Studio_Page_Base>> before = area->messagePages();
    // Index 2 is First after the moves above. Deleting the widget takes its tab away too, and the
    // pointer `first` must not be used from here on.
    delete area->pageTabs()->widget(2);
    EXPECT_EQ(before.size(), 3);
    // QPointer turns null when its object is destroyed, so the copied vector keeps its three
    // entries and a reader has to test each one before use.
    EXPECT_TRUE(before.at(2).isNull());
    EXPECT_EQ(telegram(), (QStringList{"Second::onTelegram()", "Third::onTelegram()"}));
}

TEST_F(PageAreaForwardTest, ShownProgramPageTakesTheZoomTheOthersStay)
{
    // Adding a page makes it the current one, which is why each is fetched straight after its
    // creation and why the later one is on show.
    area->addProgramPage("Hinten");
    FB_Page* hidden = area->currentProgramPage();
    area->addProgramPage("Vorne");
    FB_Page* shown = area->currentProgramPage();
    window->resize(900, 700);
    area->setGeometry(0, 0, 900, 700);
    // A widget counts as visible only when its ancestors are shown too, so the window must be
    // shown before the two pages can differ in visibility.
    window->show();
    ASSERT_TRUE(shown->isVisible());
    ASSERT_FALSE(hidden->isVisible());

    area->zoomPlus();
    // One step up takes 1.0 to 1.1 and one step down brings it back. The comparison allows for
    // float rounding, as 1.1 has no exact binary form.
    EXPECT_FLOAT_EQ(shown->zoom, 1.1f);
    EXPECT_FLOAT_EQ(hidden->zoom, 1.0f);
    area->zoomMinus();
    EXPECT_FLOAT_EQ(shown->zoom, 1.0f);
}

TEST_F(PageAreaForwardTest, WithoutAStudioWindowUpdateAllPagesDoesNothing)
{
    RecordingPageHost::addTo(area.get(), 0, "Seite");
    takeCalls();
    // Takes the services away while the area and its page stay. They are put back before the
    // second call, which shows that the missing services alone held the update back.
    setStudioServices(nullptr);
    area->updateAllPages();
    EXPECT_TRUE(takeCalls().isEmpty());
    setStudioServices(&studio);
    area->updateAllPages();
    EXPECT_EQ(takeCalls(), QStringList{"RecordingPage::updatePage()"});
}

// ---- Operating mode and the renewal of the live values ----

TEST_F(PageAreaForwardTest, ModeSwitchedOnWithChangesIsGivenToThePagesAgainOnTheThirdSecond)
{
    // Two ticks more than the three needed, so that a second renewal or a late one would be seen.
    const std::vector<int> everySecond{1000, 1000, 1000, 1000, 1000};
    struct Row {
        const char* name;
        bool changed;           //!< a program page is modified beforehand
        bool on;                //!< the window's flag and the argument
        std::vector<int> ticks; //!< periods in order
        // Counted from 0, so the third tick has index 2.
        int renewedAt;          //!< index of the tick after which the pages get the mode again; -1 never
    };
    // In the mixed row the periods of 1000 stand at indices 5, 8 and 10. The third of them is the
    // last tick, hence 10; a period of 5000 or 10000 does not count as several seconds.
    const Row rows[] = {
        {"on_with_a_change_renews_on_the_third_1000_tick", true, true, everySecond, 2},
        {"other_periods_never_count", true, true, {100, 300, 500, 5000, 10000, 1000, 300, 5000, 1000, 100, 1000}, 10},
        {"on_without_a_change_arms_nothing", false, true, everySecond, -1},
        {"off_with_a_change_arms_nothing", true, false, everySecond, -1},
    };
    Studio_Page_Base* recording = RecordingPageHost::addTo(area.get(), 0, "Aufnahme");
    area->addProgramPage("Heizung");
    FB_Page* program = area->currentProgramPage();
    // The rows share one area. Both rows that arm the renewal also tick until it has happened, so
    // no half-finished count reaches the next row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Keeps the recording page unmodified, so that the program page alone decides whether
        // there is a change.
        recording->setModified(false);
        program->setModified(row.changed);
        window->operatingMode = row.on;
        const QString call = QStringLiteral("RecordingPage::setOperatingMode(%1)").arg(row.on ? "true" : "false");
        takeCalls();

        // The pages get the mode at once in every row, on or off, changed or not. The ticks below
        // deal with the second giving alone.
        area->setOperatingMode(row.on);
        EXPECT_EQ(takeCalls(), QStringList{call});
        for (std::size_t i = 0; i < row.ticks.size(); ++i) {
            SCOPED_TRACE(i);
            area->onTimerTick(row.ticks[i]);
            // Filtered, because a tick may record other calls of the page as well. The comparison
            // still demands exactly one mode call at the expected index and none elsewhere.
            const QStringList expected = static_cast<int>(i) == row.renewedAt ? QStringList{call} : QStringList{};
            EXPECT_EQ(takeCalls().filter("setOperatingMode"), expected);
        }
    }
    window->operatingMode = false;
}

TEST_F(PageAreaForwardTest, PagesGetTheWindowsFlagNotTheArgument)
{
    RecordingPageHost::addTo(area.get(), 1, "Visu")->setModified(false);
    // The flag and the argument differ on purpose. Whoever switches the mode has to set the
    // window's flag before calling the area, or the pages are given the old state.
    window->operatingMode = false;
    takeCalls();
    area->setOperatingMode(true);
    EXPECT_EQ(takeCalls(), QStringList{"RecordingPage::setOperatingMode(false)"});
}

TEST_F(PageAreaForwardTest, SwitchingWithChangedPagesStoresThemIntoTheProject)
{
    area->addProgramPage("Heizung");
    FB_Page* program = area->currentProgramPage();
    area->addVisuPage("Übersicht", 1024, 768);
    Widget_Page* visu = area->currentVisuPage();
    // Storing is expected in both directions, switching off as well as on.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        // A different caption for each pass, so that the second pass cannot be satisfied by what
        // the first one stored.
        const QString caption = on ? "Lüftung" : "Kühlung";
        program->setCaption(caption);
        program->setModified(true);
        visu->setCaption(caption);
        visu->setModified(true);
        window->operatingMode = on;
        area->setOperatingMode(on);
        // Looked up afresh in each pass by the page's id, so the caption read is the one the
        // project holds after the switch.
        const DB_FB_Page* storedProgram = project().fbPages().findPage(program->pageId().toStdString());
        ASSERT_TRUE(storedProgram);
        EXPECT_EQ(QString::fromStdString(storedProgram->caption), caption);
        const DB_Widget_Page* storedVisu = project().widgetPages().findPage(visu->pageId().toStdString());
        ASSERT_TRUE(storedVisu);
        EXPECT_EQ(QString::fromStdString(storedVisu->caption), caption);
    }
    window->operatingMode = false;
}

// ---- Context help ----

TEST_F(PageAreaForwardTest, ContextHelpOfThePageAreaAndItsPages)
{
    // No page: handled, nothing opened.
    EXPECT_TRUE(area->showContextHelp());
    EXPECT_TRUE(studio.asked.filter("onHelpContextTriggered").isEmpty());

    area->addVisuPage("Übersicht", 1024, 768);
    // Forgets what adding the page may have asked of the services, so the filter below sees the
    // help request alone.
    studio.asked.clear();
    EXPECT_TRUE(area->showContextHelp());
    EXPECT_EQ(studio.asked.filter("onHelpContextTriggered"),
              QStringList{"onHelpContextTriggered(visu/allgemein-editor.html)"});

    // The new program page becomes the current one, and the help topic changes with it although
    // the visu page is still there.
    area->addProgramPage("Seite");
    studio.asked.clear();
    EXPECT_TRUE(area->showContextHelp());
    EXPECT_EQ(studio.asked.filter("onHelpContextTriggered"),
              QStringList{"onHelpContextTriggered(program/allgemein-editor.html)"});

    // Hidden, the area leaves the help to the next window.
    area->hide();
    studio.asked.clear();
    // False means not handled, unlike the case without pages above, where the area answers true
    // and opens nothing.
    EXPECT_FALSE(area->showContextHelp());
    EXPECT_TRUE(studio.asked.filter("onHelpContextTriggered").isEmpty());
}

// ---- Arranging ----

namespace {

// Blocks on a program page, each at a rectangle of page pixels (zoom 1), the
// widget sized by the test so every edge is known.
class ArrangeTest : public PageAreaForwardTest
{
protected:
    void SetUp() override
    {
        // The base builds the area that the next lines use, so it has to come first.
        PageAreaForwardTest::SetUp();
        area->addProgramPage("Seite");
        page = area->currentProgramPage();
        // The centring results are computed from these 1000 by 800 pixels; changing them changes
        // the expected numbers there.
        page->resize(1000, 800);
    }

    QList<FB_Base*> place(const std::vector<QRect>& rects)
    {
        QList<FB_Base*> blocks;
        for (const QRect& rect : rects) {
            FB_Base* block = page->createNewBlock(FB_Type_Id::AND, float(rect.x()), float(rect.y()));
            // Replaces the block's own size by that of the rectangle. The moveTo after it makes
            // widget and record start from the same position.
            block->setGeometry(rect);
            block->moveTo(float(rect.x()), float(rect.y()));
            blocks.append(block);
        }
        return blocks;
    }

    // Selects the blocks; the first listed is the current one unless `current` says otherwise.
    void select(const QList<FB_Base*>& blocks, FB_Base* current = nullptr)
    {
        page->onProcessClearSelection(nullptr);
        for (FB_Base* block : blocks)
            block->setSelected(true);
        // Written last, so that neither clearing nor selecting can leave another block as the
        // current one. With null there is none, and the area has to find its reference among the
        // selected blocks.
        page->currentBlock = current;
    }

    static QPoint stored(const FB_Base* block)
    {
        // The record's coordinates are cut to whole pixels toward zero, so 33.33 reads as 33. This
        // makes them comparable with widget positions.
        return QPoint(int(block->control().x), int(block->control().y));
    }

    static std::vector<QPoint> storedPositions(const QList<FB_Base*>& blocks)
    {
        // Kept in the order of the given blocks, not by position, so index i in an expected list
        // belongs to the i-th block placed.
        std::vector<QPoint> positions;
        for (const FB_Base* block : blocks)
            positions.push_back(stored(block));
        return positions;
    }

    FB_Page* page = nullptr;
};

} // namespace

TEST_F(ArrangeTest, AlignAgainstTheCurrentBlock)
{
    // The reference is wider and taller than the others.
    const std::vector<QRect> start{QRect(10, 20, 50, 30), QRect(200, 100, 80, 60), QRect(400, 300, 40, 20)};
    struct Row {
        const char* name;
        // A pointer to the member function, so one loop can run all four directions.
        void (Studio_Main_Pages_Ui::*align)();
        std::vector<QPoint> expected;
    };
    // The reference spans x 200 to 280 and y 100 to 160. Right: 280 - 50 = 230 and 280 - 40 = 240.
    // Bottom: 160 - 30 = 130 and 160 - 20 = 140. The other coordinate of each block stays.
    const Row rows[] = {
        {"left", &Studio_Main_Pages_Ui::alignLeft, {{200, 20}, {200, 100}, {200, 300}}},
        {"top", &Studio_Main_Pages_Ui::alignTop, {{10, 100}, {200, 100}, {400, 100}}},
        {"right", &Studio_Main_Pages_Ui::alignRight, {{230, 20}, {200, 100}, {240, 300}}},
        {"bottom", &Studio_Main_Pages_Ui::alignBottom, {{10, 130}, {200, 100}, {400, 140}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<FB_Base*> blocks = place(start);
        select(blocks, blocks[1]);
        // Placing blocks marks the page as modified, so the mark is taken back just before the
        // call under test.
        page->setModified(false);
        (area.get()->*row.align)();
        EXPECT_EQ(storedPositions(blocks), row.expected);
        // The widget has to agree with the record, as either could be moved without the other.
        for (int i = 0; i < blocks.size(); ++i)
            EXPECT_EQ(blocks[i]->pos(), row.expected[std::size_t(i)]);
        EXPECT_TRUE(page->isModified());
        // The next row places its own three blocks on the same page; those of this row must be
        // gone by then.
        qDeleteAll(blocks);
    }
}

TEST_F(ArrangeTest, WithoutACurrentBlockTheFirstSelectedIsTheReference)
{
    const QList<FB_Base*> blocks = place({QRect(10, 20, 50, 30), QRect(200, 100, 80, 60)});
    // blocks[1] is selected before blocks[0], yet both end at x 10, the x of blocks[0]. The order
    // of selecting therefore does not decide the reference here; the block placed first does.
    select({blocks[1], blocks[0]});
    area->alignLeft();
    EXPECT_EQ(storedPositions(blocks), (std::vector<QPoint>{{10, 20}, {10, 100}}));
}

TEST_F(ArrangeTest, OneSelectedBlockStaysButItsPositionIsStored)
{
    const QList<FB_Base*> blocks = place({QRect(10, 20, 50, 30)});
    select(blocks);
    // The widget moved without its record, as the page's own centring does.
    blocks[0]->move(33, 44);
    page->setModified(false);
    // The only selected block is its own reference, so nothing moves. The record still goes from
    // (10, 20) to (33, 44), and that counts as a change of the page.
    area->alignTop();
    EXPECT_EQ(blocks[0]->pos(), QPoint(33, 44));
    EXPECT_EQ(stored(blocks[0]), QPoint(33, 44));
    EXPECT_TRUE(page->isModified());
}

TEST_F(ArrangeTest, NothingSelectedNothingChanged)
{
    const QList<FB_Base*> blocks = place({QRect(10, 20, 50, 30), QRect(200, 100, 80, 60)});
    select({});
    page->setModified(false);
    // Aligning, distributing and centring are each represented. An empty selection must neither
    // fail nor mark the page as modified.
    for (auto arrange : {&Studio_Main_Pages_Ui::alignLeft, &Studio_Main_Pages_Ui::alignBottom,
                         &Studio_Main_Pages_Ui::distributeVertically, &Studio_Main_Pages_Ui::centerHorizontally}) {
        (area.get()->*arrange)();
        EXPECT_EQ(storedPositions(blocks), (std::vector<QPoint>{{10, 20}, {200, 100}}));
        EXPECT_FALSE(page->isModified());
    }
}

TEST_F(ArrangeTest, DistributeSpacesEvenlyFromTheFirstToTheLast)
{
    struct Row {
        const char* name;
        void (Studio_Main_Pages_Ui::*distribute)();
        std::vector<QPoint> start;
        std::vector<QPoint> expected;
        // Whether the call is expected to mark the page as modified; false where it has nothing to
        // distribute.
        bool stored;
    };
    // First row: by y the blocks stand at 0, 10 and 100. The ends stay, the middle one goes to 100
    // / 2 = 50, and all take x 30 from the topmost. The lists keep the order of placing, so the
    // block at y 100 comes first. Fewer than three blocks, or no distance between the ends, leave
    // everything as it is.
    const Row rows[] = {
        {"vertically_at_the_topmosts_x", &Studio_Main_Pages_Ui::distributeVertically,
         {{70, 100}, {30, 0}, {50, 10}}, {{30, 100}, {30, 0}, {30, 50}}, true},
        {"horizontally_at_the_leftmosts_y", &Studio_Main_Pages_Ui::distributeHorizontally,
         {{100, 70}, {0, 30}, {10, 50}}, {{100, 30}, {0, 30}, {50, 30}}, true},
        // 100 / 3 steps: 33.33, 66.67, truncated.
        {"steps_truncated_toward_zero", &Studio_Main_Pages_Ui::distributeVertically,
         {{0, 0}, {0, 1}, {0, 2}, {0, 100}}, {{0, 0}, {0, 33}, {0, 66}, {0, 100}}, true},
        {"two_blocks_stay", &Studio_Main_Pages_Ui::distributeVertically,
         {{70, 100}, {30, 0}}, {{70, 100}, {30, 0}}, false},
        {"equal_y_stays", &Studio_Main_Pages_Ui::distributeVertically,
         {{70, 40}, {30, 40}, {50, 40}}, {{70, 40}, {30, 40}, {50, 40}}, false},
        {"equal_x_stays", &Studio_Main_Pages_Ui::distributeHorizontally,
         {{40, 70}, {40, 30}, {40, 50}}, {{40, 70}, {40, 30}, {40, 50}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<QRect> rects;
        for (const QPoint& at : row.start)
            rects.emplace_back(at, QSize(40, 20));
        const QList<FB_Base*> blocks = place(rects);
        select(blocks);
        // Moved without their records: only a store writes them.
        for (FB_Base* block : blocks)
            block->move(block->pos());
        page->setModified(false);
        (area.get()->*row.distribute)();
        std::vector<QPoint> shown;
        for (const FB_Base* block : blocks)
            shown.push_back(block->pos());
        EXPECT_EQ(shown, row.expected);
        // Widget and record are held against the same list, so the truncated steps must come out
        // alike in both.
        EXPECT_EQ(storedPositions(blocks), row.expected);
        EXPECT_EQ(page->isModified(), row.stored);
        qDeleteAll(blocks);
    }
}

TEST_F(ArrangeTest, CentringStoresThePositionsTheSizesDoNothingHere)
{
    const QList<FB_Base*> blocks = place({QRect(10, 20, 100, 40), QRect(300, 500, 60, 20)});
    select(blocks);
    page->setModified(false);
    area->centerHorizontally();
    // Each block is centred by its own width: (1000 - 100) / 2 = 450 and (1000 - 60) / 2 = 470.
    // The y values are untouched.
    EXPECT_EQ(storedPositions(blocks), (std::vector<QPoint>{{450, 20}, {470, 500}}));
    EXPECT_TRUE(page->isModified());
    area->centerVertically();
    // The same with the heights: (800 - 40) / 2 = 380 and (800 - 20) / 2 = 390, while x keeps the
    // result of the first call.
    EXPECT_EQ(storedPositions(blocks), (std::vector<QPoint>{{450, 380}, {470, 390}}));

    page->setModified(false);
    for (auto arrange : {&Studio_Main_Pages_Ui::arrangeSameSize, &Studio_Main_Pages_Ui::arrangeSameWidth,
                         &Studio_Main_Pages_Ui::arrangeSameHeight}) {
        (area.get()->*arrange)();
        // The geometry covers position and size, so these calls are held to changing neither.
        EXPECT_EQ(blocks[0]->geometry(), QRect(450, 380, 100, 40));
        EXPECT_EQ(blocks[1]->geometry(), QRect(470, 390, 60, 20));
        EXPECT_FALSE(page->isModified());
    }
}

TEST(PageAreaSort, SortByYIsAscending)
{
    // Owns the widgets created below and deletes them at the end of the test; the lists merely
    // point to them.
    QWidget parent;
    QList<QWidget*> elements;
    for (const int y : {50, 10, 90, 10, 0}) {
        auto* element = new QWidget(&parent);
        // The same value for x and y, so both sorts can be held against one expected order. The 10
        // occurs twice, and both widgets must survive the sorting.
        element->move(y, y);
        elements.append(element);
    }
    // The sorts work in place, so each gets its own copy of the unsorted list.
    QList<QWidget*> byY = elements;
    Studio_Main_Pages_Ui::sortByY(byY);
    QList<QWidget*> byX = elements;
    Studio_Main_Pages_Ui::sortByX(byX);
    std::vector<int> ys;
    std::vector<int> xs;
    for (int i = 0; i < elements.size(); ++i) {
        ys.push_back(byY[i]->y());
        xs.push_back(byX[i]->x());
    }
    EXPECT_EQ(ys, (std::vector<int>{0, 10, 10, 50, 90}));
    EXPECT_EQ(xs, (std::vector<int>{0, 10, 10, 50, 90}));
}

// ---- Against the controller simulator ----

using PageAreaInStudioTest = QuietStudioHarness;

TEST_F(PageAreaInStudioTest, AChangedProgramPageGoesOutOnceAndItsLiveValuesAreRenewedOnTheThirdSecond)
{
    using Command = Network_Command;
    openInStudio();
    startSimulator();
    useConnection(directEntry());
    matchControllerProject();
    logInAndSynchronise();
    studio->show();
    // The page shown, as only a shown program page subscribes live values.
    studio->setWorkplace(Studio_Services::Pages_Workplace);
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addProgramPage(QStringLiteral("Heizung"));
    FB_Page* page = area->currentProgramPage();
    ASSERT_TRUE(page && page->isVisible());
    page->createNewBlock(FB_Type_Id::AND, 40, 40);
    // The new block is what makes the page modified. Without a change the switch would send no
    // page and arm no renewal.
    ASSERT_TRUE(page->isModified());
    // Lets traffic from the login and from adding the page arrive before the counters are cleared,
    // so that the counts below belong to the switch.
    linktest::spin(100);
    simulator->clearReceived();

    ui().actionControlPlay->trigger();
    // The page goes out before the subscription; a subscription alone may
    // still be the login's.
    ASSERT_TRUE(linktest::waitFor([&] {
        return simulator->countReceived(Command::Program_Pages_End) >= 1
            && simulator->countReceived(Command::Block_Values_Start) >= 1;
    }, 20000));
    // Gives a page sent twice the time to show up, as the wait above ends with the first complete
    // sending.
    linktest::spin(100);
    // One page with one block gives one message of each kind.
    for (const int command : {Command::Program_Pages_Begin, Command::Program_Page, Command::Block,
                              Command::Program_Pages_End}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(simulator->countReceived(command), 1);
    }
    // On a busy machine the end of the login's synchronisation can come in
    // after the switch and subscribe the shown page once more.
    EXPECT_GE(simulator->countReceived(Command::Block_Values_Start), 1);
    EXPECT_LE(simulator->countReceived(Command::Block_Values_Start), 2);
    // Sending clears the modified mark, so the page counts as unchanged from here on.
    EXPECT_FALSE(page->isModified());
    // The controller keeps the page in its project file.
    DB_Project_File stored;
    ASSERT_TRUE(stored.open(simulator->runtime().projectPath().toUtf8().constData()));
    const DB_FB_Page* storedPage = stored.fbPages().findPage(page->pageId().toStdString());
    ASSERT_TRUE(storedPage);
    // The one control is the block created above, so the page arrived with its content and not
    // merely with its id.
    EXPECT_EQ(storedPage->controls.size(), 1u);

    // The subscription is renewed on the third second, not before. What the
    // switch sent has arrived before counting starts.
    for (int before = -1; before != simulator->countReceived(Command::Block_Values_Start);) {
        before = simulator->countReceived(Command::Block_Values_Start);
        linktest::spin(300);
    }
    simulator->clearReceived();
    studio->onTimer(1000);
    studio->onTimer(1000);
    // An absence can be checked only after waiting; a subscription sent too early gets 200 ms to
    // arrive.
    linktest::spin(200);
    EXPECT_EQ(simulator->countReceived(Command::Block_Values_Start), 0);
    studio->onTimer(1000);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Block_Values_Start) == 1; }));
    // A fourth second, to show that the renewal happens once and does not repeat.
    studio->onTimer(1000);
    linktest::spin(200);
    EXPECT_EQ(simulator->countReceived(Command::Block_Values_Start), 1);
    // The renewal concerns the live values alone; the program pages are not sent again.
    EXPECT_EQ(simulator->countReceived(Command::Program_Pages_Begin), 0);

    // The same action a second time switches the operating mode off again before the harness is
    // taken down.
    ui().actionControlPlay->trigger();
}
