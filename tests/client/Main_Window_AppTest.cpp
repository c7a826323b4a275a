// The operating client's window: its local project, fitting its pages to the
// page stack, choosing the shown page by orientation and by page jumps, the
// rebuild countdown, the title, the connection assistant against the
// simulator and the system menu widget's operations; its link dialogue with
// the simulator (login, fetching and storing the controller's project,
// watchdog, heartbeat, refusals and file faults); its main menu, system menu
// and settings dialog; its English texts. The visualization pages
// in it scale their widgets to their size (nested ones keeping their
// proportions) and grow to their lowest widget, and a finger drags the page:
// beyond the start distance only, by height pages vertically only, never
// while an in-page dialog is shown. Ctrl and the wheel zoom a full screen
// page, which the window then fits again.

#include "Main_Window_App.h"

#include "AppLinkDialogue.h"
#include "App_Client_Seam.h"
#include "App_Main_Menu.h"
#include "App_Select_Connection.h"
#include "App_Settings_Dlg.h"
#include "App_System_Menu.h"
#include "BlockWidgetClasses.h"
#include "BlockWidgetTypes.h"
#include "Conection_Assistant.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Control_Information.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Korra.h"
#include "DB_Project_File.h"
#include "DB_SMTP_Mail.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "FB_Type_Id.h"
#include "FileBytes.h"
#include "FileErrorText.h"
#include "FileFaults.h"
#include "LinkFixedTexts.h"
#include "MenuMnemonics.h"
#include "Network_Message.h"
#include "PageDispatchProbe.h"
#include "PasswordDigest.h"
#include "ProjectFileCopy.h"
#include "ProjectFileFormat.h"
#include "StudioHarness.h"
#include "StudioResources.h"
#include "TestWidget.h"
#include "ThreadClock.h"
#include "VisuWidgetClasses.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_System_Menu.h"
#include "Widget_Block_System_Menu_Dialog.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Type_Id.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QUdpSocket>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace {

DB_Widget widgetRecord(const std::string& name, float x, float y, float w, float h,
                       const std::string& container = std::string())
{
    DB_Widget made;
    made.id = name;
    made.containerId = container;
    made.x = x;
    made.y = y;
    made.width = w;
    made.height = h;
    return made;
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    return probe.bind(QHostAddress(QHostAddress::LocalHost), 0) ? probe.localPort() : 0;
}

class ClientWindowTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        // An assistant searches only a loopback port nobody reads.
        Conection_Assistant::setSearchEndpointsForTesting(
            freeUdpPort(), {Discovery_Target{QHostAddress(QHostAddress::LocalHost), freeUdpPort()}});
        QSettings(QStringLiteral("APP-MAIN"), QStringLiteral("f3f3f747-3527-41cb-9018-e12d0f9a92d7")).clear();
        settings->clientProjectFile = path(QStringLiteral("gone/app_gone.zpro"));
        app = &createWindow<Main_Window_App>();
    }

    void TearDown() override
    {
        StudioHarness::TearDown();
        QSettings(QStringLiteral("APP-MAIN"), QStringLiteral("f3f3f747-3527-41cb-9018-e12d0f9a92d7")).clear();
    }

    // A fresh window on the project file `name` of the temporary folder.
    void reopenOn(const QString& name)
    {
        settings->clientProjectFile = path(name);
        app = &createWindow<Main_Window_App>();
    }

    // A page record of that id, scaling mode and size.
    static DB_Widget_Page pageRecord(const char* id, int scalingMode, float width = 400, float height = 300)
    {
        DB_Widget_Page record;
        record.id = id;
        record.caption = id;
        record.scalingMode = scalingMode;
        record.width = width;
        record.height = height;
        return record;
    }

    // The pages built from these records, in the window's project.
    void buildPages(const std::vector<DB_Widget_Page>& records)
    {
        currentProject()->widgetPages().pages = records;
        app->loadPages();
    }

    QString shownPageId() { return app->currentPage() ? app->currentPage()->pageId() : QString(); }

    // The window of 400 x 300 with one page of that size and scaling mode.
    Widget_Page* showPage(int scalingMode, float width, float height)
    {
        DB_Widget_Page record;
        record.id = "{start}";
        record.caption = "Start";
        record.scalingMode = scalingMode;
        record.width = width;
        record.height = height;
        currentProject()->widgetPages().pages.push_back(record);
        // Not maximized as a first start is: exactly this size.
        app->setWindowState(Qt::WindowNoState);
        app->setFixedSize(400, 300);
        app->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app));
        app->loadPages();
        Widget_Page* page = app->currentPage();
        EXPECT_NE(page, nullptr);
        return page;
    }

    static QScrollBar* vertical(Widget_Page* page) { return page->host()->verticalScrollBar(); }
    static QScrollBar* horizontal(Widget_Page* page) { return page->host()->horizontalScrollBar(); }

    // The finger at that screen position, through the window as the
    // platform delivers it (the page under it takes the press and, grabbed,
    // the moves).
    void press(Widget_Page*, QPoint global)
    {
        QTest::mousePress(app->windowHandle(), Qt::LeftButton, Qt::NoModifier, app->mapFromGlobal(global));
    }
    void move(Widget_Page*, QPoint global) { QTest::mouseMove(app->windowHandle(), app->mapFromGlobal(global)); }
    void release(Widget_Page*, QPoint global)
    {
        QTest::mouseRelease(app->windowHandle(), Qt::LeftButton, Qt::NoModifier, app->mapFromGlobal(global));
    }

    Main_Window_App* app = nullptr; //!< owned by the harness
};

TEST_F(ClientWindowTest, IsTheOperatingClientWithItsPagesBuilt)
{
    EXPECT_EQ(appClient(), app);
    EXPECT_TRUE(app->pagesBuilt()) << "built at construction";
    Widget_Page* page = showPage(0, 800, 600);
    EXPECT_TRUE(app->pagesBuilt());
    // Full screen: scaled to fit the page area both ways, proportions kept.
    const QSize area = page->host()->size();
    const double s = std::min(area.width() / 800.0, area.height() / 600.0);
    EXPECT_EQ(page->size(), QSize(static_cast<int>(800 * s), static_cast<int>(600 * s)));
}

TEST_F(ClientWindowTest, DragScrollsByHeightPagesVerticallyBeyondTheStartDistance)
{
    Widget_Page* page = showPage(1, 400, 600);
    app->operatingMode = true;
    ASSERT_GT(vertical(page)->maximum(), 200);
    vertical(page)->setValue(100);
    const QPoint start = page->mapToGlobal(QPoint(200, 250));

    press(page, start);
    move(page, start - QPoint(0, 25));
    EXPECT_EQ(vertical(page)->value(), 100) << "25 pixels is no drag yet";
    EXPECT_FALSE(page->dragScrolling);
    move(page, start - QPoint(0, 30));
    EXPECT_TRUE(page->dragScrolling) << "30 pixels start the drag";
    EXPECT_EQ(vertical(page)->value(), 100) << "the starting move itself scrolls nothing";
    move(page, start - QPoint(0, 50));
    EXPECT_EQ(vertical(page)->value(), 120) << "each later move scrolls by its own distance";
    move(page, start - QPoint(0, 45));
    EXPECT_EQ(vertical(page)->value(), 115);
    move(page, start - QPoint(80, 45));
    EXPECT_EQ(vertical(page)->value(), 115);
    EXPECT_EQ(horizontal(page)->value(), 0) << "sideways never scrolls";
    release(page, start - QPoint(80, 45));
    move(page, start - QPoint(80, 100));
    EXPECT_EQ(vertical(page)->value(), 115) << "nothing after the release";
    EXPECT_TRUE(page->dragScrolling) << "the flag stays until the next press";
    press(page, start);
    EXPECT_FALSE(page->dragScrolling);
    release(page, start);

    // Sideways alone never starts a drag on a by-height page.
    press(page, start);
    move(page, start + QPoint(60, 0));
    EXPECT_FALSE(page->dragScrolling);
    release(page, start + QPoint(60, 0));
}

TEST_F(ClientWindowTest, NoDragScrollWhileADialogIsShownOrOutsideTheOperatingMode)
{
    Widget_Page* page = showPage(1, 400, 600);
    auto* owner = new TestWidget(page, widgetRecord("owner", 10, 10, 100, 50));
    auto* dialog = new TestDialog(owner);
    vertical(page)->setValue(100);
    const QPoint start = page->mapToGlobal(QPoint(200, 250));

    // Operating mode off: the client's page does not scroll.
    app->operatingMode = false;
    press(page, start);
    move(page, start - QPoint(0, 40));
    move(page, start - QPoint(0, 80));
    EXPECT_EQ(vertical(page)->value(), 100);
    release(page, start - QPoint(0, 80));

    app->operatingMode = true;
    dialog->showDialog(true, 0.98f);
    ASSERT_TRUE(page->scrollLock);
    press(page, start);
    move(page, start - QPoint(0, 40));
    move(page, start - QPoint(0, 80));
    EXPECT_FALSE(page->dragScrolling);
    EXPECT_EQ(vertical(page)->value(), 100);
}

TEST_F(ClientWindowTest, ByHeightPageGrowsToItsLowestWidget)
{
    Widget_Page* page = showPage(1, 400, 600);
    ASSERT_EQ(page->width(), 400) << "the page area's width";
    ASSERT_LT(page->minimumHeight(), 1300);
    new TestWidget(page, widgetRecord("low", 20, 1200, 100, 100));
    new TestWidget(page, widgetRecord("high", 20, 10, 100, 100));
    page->scaleToViewport();
    EXPECT_EQ(page->minimumHeight(), 1300);
    EXPECT_EQ(page->maximumHeight(), 1300);
}

TEST_F(ClientWindowTest, NestedWidgetKeepsItsProportionsInAStretchedContainer)
{
    Widget_Page* page = showPage(0, 400, 300);
    auto* container = new TestWidget(page, widgetRecord("frame", 0, 0, 200, 100));
    auto* nested = new TestWidget(page, widgetRecord("lamp", 10, 10, 50, 50, "frame"));
    page->attachContainers();
    ASSERT_EQ(nested->parentWidget(), container);
    page->setFixedSize(800, 300); // twice as wide, as high: stretched
    EXPECT_EQ(container->geometry(), QRect(0, 0, 400, 100));
    EXPECT_EQ(nested->geometry(), QRect(10, 10, 50, 50)) << "by the smaller factor, 1";
    page->setFixedSize(800, 600);
    EXPECT_EQ(container->geometry(), QRect(0, 0, 400, 200));
    EXPECT_EQ(nested->geometry(), QRect(20, 20, 100, 100));
}

TEST_F(ClientWindowTest, CtrlWheelZoomsAFullScreenPageAndTheWindowFitsIt)
{
    struct Row {
        const char* name;
        int scalingMode;
        Qt::KeyboardModifiers modifiers;
        int delta;
        float zoom;
    };
    const Row rows[] = {
        {"ctrl_up_zooms_in", 0, Qt::ControlModifier, 120, 1.1f},
        {"without_ctrl_no_zoom", 0, Qt::NoModifier, 120, 1.0f},
        {"by_height_never_zooms", 1, Qt::ControlModifier, 120, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        currentProject()->widgetPages().pages.clear();
        Widget_Page* page = showPage(row.scalingMode, 400, 300);
        const QSize before = page->size();
        QWheelEvent wheel(QPointF(10, 10), QPointF(page->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, row.delta),
                          Qt::NoButton, row.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
        EXPECT_FLOAT_EQ(page->zoom(), row.zoom);
        if (row.zoom > 1.0f) {
            const QSize area = page->host()->size();
            const double z = page->zoom();
            const double s = std::min(area.width() * z / 400.0, area.height() * z / 300.0);
            EXPECT_EQ(page->size(), QSize(static_cast<int>(400 * s), static_cast<int>(300 * s)))
                << "fitted again by the window with the zoom";
        } else {
            EXPECT_EQ(page->size(), before);
        }
    }
}

} // namespace

// The system menu widget on a page of the client: each entry reaches the
// window's own operation (the tool bar shown and hidden, the connection
// choice shown), and "Beenden" closes the window.
TEST_F(ClientWindowTest, SystemMenuEntriesReachTheWindow)
{
    registerBlockWidgetClasses();
    DB_Widget stored = widgetRecord("{menu}", 10, 10, 135, 135);
    stored.typeId = 2015;
    DB_Widget_Page record;
    record.id = "{start}";
    record.caption = "Start";
    record.width = 400;
    record.height = 300;
    record.widgets.push_back(stored);
    currentProject()->widgetPages().pages.push_back(record);
    app->setFixedSize(400, 300);
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    app->loadPages();
    ASSERT_NE(app->currentPage(), nullptr);
    auto* widget = qobject_cast<Widget_Block_System_Menu*>(app->currentPage()->widgets().value(0));
    ASSERT_NE(widget, nullptr);
    widget->record.parameters[Widget_Block_System_Menu::Param_Exit].value = "1";
    widget->applyParams();

    using Menu = Widget_Block_System_Menu_Dialog;
    auto choose = [&](int entry) {
        // In the client every press on the widget is a click.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        Menu* menu = widget->dialog();
        ASSERT_TRUE(menu && menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->entryRects[static_cast<std::size_t>(entry)].center().toPoint());
        EXPECT_FALSE(menu->isVisible());
    };

    const bool toolBarShown = app->toolBar()->isVisible();
    choose(Menu::Entry_Toolbar);
    EXPECT_EQ(app->toolBar()->isVisible(), !toolBarShown);
    choose(Menu::Entry_Toolbar);
    EXPECT_EQ(app->toolBar()->isVisible(), toolBarShown);

    choose(Menu::Entry_Connection);
    ASSERT_NE(app->selectConnectionDialog(), nullptr);
    EXPECT_TRUE(app->selectConnectionDialog()->isVisible());
    EXPECT_EQ(app->selectConnectionDialog()->parent(), app);
    app->selectConnectionDialog()->hide();

    choose(Menu::Entry_Exit);
    EXPECT_FALSE(app->isVisible()) << "\"Beenden\" closed the window";
}

namespace {

TEST_F(ClientWindowTest, WithoutTheStoredFileAnEmptyAppProjectIsCreatedInTheProjectFolder)
{
    const QString created = path(QStringLiteral("app.zpro"));
    EXPECT_EQ(ProjectFileFormat::check(created), ProjectFileFormat::Kind::Project);
    EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), created);
    EXPECT_EQ(currentProject()->project().projectName, "app.zpro");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    EXPECT_GE(currentProject()->project().saveTime, now - 60) << "saved with a fresh time";
    EXPECT_LE(currentProject()->project().saveTime, now);
    {
        DB_Project_File stored;
        ASSERT_TRUE(stored.open(created.toUtf8().constData()));
        EXPECT_EQ(stored.project().projectName, "app.zpro");
    }

    // The path is in memory only until the next save of the settings.
    EXPECT_EQ(settings->clientProjectFile, created);
    EXPECT_NE(Main_Settings().clientProjectFile, created);
    settings->save();
    EXPECT_EQ(Main_Settings().clientProjectFile, created);

    // The next start opens it again, as it is.
    startOver();
    reopenOn(QStringLiteral("app.zpro"));
    EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), created);
}

TEST_F(ClientWindowTest, FitPageTable)
{
    struct Row {
        const char* name;
        int scalingMode;
        float width;
        float height;
        bool toolBar;
        QSize expected;
    };
    const Row rows[] = {
        {"full_screen_scaled_both_ways", 0, 1024, 768, false, QSize(800, 600)},
        {"by_height_area_taller", 1, 400, 500, false, QSize(1000, 915)},
        {"by_height_page_taller", 1, 400, 700, false, QSize(1000, 1050)},
        {"shown_tool_bar_taken_off", 0, 1024, 768, true, QSize(720, 540)},
        {"shown_tool_bar_by_height", 1, 400, 500, true, QSize(1000, 825)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        buildPages({pageRecord("{p}", row.scalingMode, row.width, row.height)});
        app->toolBar()->setFixedHeight(60);
        app->onMainToolbarShow(row.toolBar);
        app->pageStack()->resize(1000, 600);
        Widget_Page* page = app->pages().value(0);
        ASSERT_NE(page, nullptr);
        page->setFixedSize(1, 1);
        app->fitPage(page, 0, 0);
        EXPECT_EQ(page->size(), row.expected);
    }

    // A page without a size stays as it is; so does one whose zoom makes
    // no sense of the numbers.
    for (const auto& bad : {std::make_pair(0.0f, 1.0f),
                            std::make_pair(100.0f, std::numeric_limits<float>::infinity()),
                            std::make_pair(100.0f, std::numeric_limits<float>::quiet_NaN())}) {
        buildPages({pageRecord("{p}", 0, bad.first, bad.first)});
        Widget_Page* page = app->pages().value(0);
        ASSERT_NE(page, nullptr);
        page->pageRecord().zoom = bad.second;
        page->setFixedSize(33, 44);
        app->fitPage(page, 0, 0);
        EXPECT_EQ(page->size(), QSize(33, 44)) << bad.first << " " << bad.second;
    }
    // A huge zoom never asks for more than a widget may be.
    buildPages({pageRecord("{p}", 1, 100, 100)});
    Widget_Page* page = app->pages().value(0);
    page->pageRecord().zoom = 1e30f;
    app->fitPage(page, 0, 0);
    EXPECT_LE(page->width(), QWIDGETSIZE_MAX);
    EXPECT_LE(page->height(), QWIDGETSIZE_MAX);
}

TEST_F(ClientWindowTest, ShownPageFollowsTheOrientation)
{
    // Portrait pages only: nothing suits landscape.
    buildPages({pageRecord("{a}", 1), pageRecord("{b}", 1), pageRecord("{c}", 1)});
    app->setOrientation(1);
    EXPECT_EQ(shownPageId(), "{a}");
    app->onShowPageIndex(2);
    EXPECT_EQ(shownPageId(), "{c}");
    app->onShowPageIndex(3);
    EXPECT_EQ(shownPageId(), "{c}") << "beyond the suiting pages";

    app->setOrientation(2);
    EXPECT_EQ(shownPageId(), "{c}") << "no landscape page: the shown page stays";
    app->onShowPageIndex(0);
    EXPECT_EQ(shownPageId(), "{c}");
    app->onShowSartPage();
    EXPECT_EQ(shownPageId(), "{a}") << "no suiting page: the first of the stack";

    // Mixed pages: each orientation takes its own first page.
    buildPages({pageRecord("{p1}", 1), pageRecord("{l1}", 0), pageRecord("{p2}", 1), pageRecord("{l2}", 0)});
    app->onSetOrientationH();
    EXPECT_EQ(shownPageId(), "{l1}");
    app->onShowPageIndex(1);
    EXPECT_EQ(shownPageId(), "{l2}");
    app->onSetOrientationV();
    EXPECT_EQ(shownPageId(), "{p1}");
    app->onShowPageIndex(1);
    EXPECT_EQ(shownPageId(), "{p2}");
    app->onShowSartPage();
    EXPECT_EQ(shownPageId(), "{p1}");
}

TEST_F(ClientWindowTest, ToolBarFollowsTheFlagOfTheOrientation)
{
    struct Row {
        const char* name;
        bool portraitFlag;
        bool landscapeFlag;
        int orientation;
        bool shown;
    };
    const Row rows[] = {
        {"portrait_flag_off_hides", false, true, 1, false},
        {"portrait_flag_on_shows", true, false, 1, true},
        {"landscape_flag_off_hides", true, false, 2, false},
        {"landscape_flag_on_shows", false, true, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings->clientVerticalToolBar = row.portraitFlag;
        settings->clientHorizontalToolBar = row.landscapeFlag;
        app->setOrientation(row.orientation);
        EXPECT_EQ(app->toolBar()->isVisibleTo(app), row.shown);
        EXPECT_EQ(app->orientation, row.orientation);
    }
}

TEST_F(ClientWindowTest, BackJumpsReturnToTheLastPageLeft)
{
    buildPages({pageRecord("{a}", 0), pageRecord("{b}", 0), pageRecord("{c}", 0)});
    const QString back = QString::fromLatin1(Main_Window_Base::backPageId);
    ASSERT_EQ(shownPageId(), "{a}");

    // Right after start there is nowhere to go back to.
    app->gotoPage("{a}", back);
    EXPECT_EQ(shownPageId(), "{a}");
    EXPECT_EQ(app->previousPageId(), "{a}") << "the origin is stored";

    app->gotoPage("{a}", "{c}");
    EXPECT_EQ(shownPageId(), "{c}");
    app->gotoPage("{c}", back);
    EXPECT_EQ(shownPageId(), "{a}");
    app->gotoPage("{a}", back);
    EXPECT_EQ(shownPageId(), "{c}") << "two back jumps return to where they began";

    app->gotoPage("{c}", "{nowhere}");
    EXPECT_EQ(shownPageId(), "{c}") << "no such page: no change";
}

// Keeps every timer tick and the command of every message it is handed,
// in one log each for all its kind.
class TickWidget : public TestWidget
{
public:
    TickWidget(Widget_Page* page, const DB_Widget& stored) : TestWidget(page, stored) {}
    void onTimerTick(int period) override
    {
        ticks().append(period);
        TestWidget::onTimerTick(period);
    }
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        commands().append(header->command);
        TestWidget::onNetworkMessage(header, payload);
    }
    static QList<int>& ticks()
    {
        static QList<int> log;
        return log;
    }
    static QList<int>& commands()
    {
        static QList<int> log;
        return log;
    }
};

TEST_F(ClientWindowTest, TicksMessagesAndTelegramsReachAWidgetOfAPageOnce)
{
    buildPages({pageRecord("{a}", 0), pageRecord("{b}", 0), pageRecord("{c}", 0)});
    ASSERT_EQ(app->pages().size(), 3);
    Widget_Page* page = app->pages().value(1);
    // Made as when the page is shown (the window stays hidden here); the
    // others stay as they were loaded.
    page->ensureBuilt();
    ASSERT_FALSE(app->pages().value(0)->isBuilt());
    expectEachKindReachesAWidgetOnce(*app, page);
}

// Replacing the pages (a fetched project, the settings' OK, a reload) makes
// none of the old ones on their way out, whichever of them is shown.
TEST_F(ClientWindowTest, ReplacingThePagesBuildsNoneOfTheOldOnes)
{
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    std::vector<DB_Widget_Page> records;
    for (const char* id : {"{p0}", "{p1}", "{p2}", "{p3}", "{p4}", "{p5}"})
        records.push_back(pageRecord(id, 0));
    struct Row {
        const char* name;
        const char* shown;
    };
    for (const Row& row : {Row{"first_shown", "{p0}"}, Row{"middle_shown", "{p2}"}, Row{"last_shown", "{p5}"}}) {
        SCOPED_TRACE(row.name);
        buildPages(records);
        app->gotoPage(QString(), QString::fromLatin1(row.shown));
        ASSERT_EQ(shownPageId(), row.shown);
        int built = 0;
        for (Widget_Page* page : app->pages()) {
            EXPECT_EQ(page->isBuilt(), page->pageId() == "{p0}" || page->pageId() == row.shown);
            QObject::connect(page, &Studio_Page_Base::elementsBuilt, [&built] { ++built; });
        }
        app->loadPages();
        EXPECT_EQ(built, 0) << "no old page was made on its way out";
        ASSERT_EQ(app->pages().size(), 6);
        EXPECT_EQ(shownPageId(), "{p0}");
        EXPECT_TRUE(app->pages().value(0)->isBuilt());
        for (int i = 1; i < 6; ++i)
            EXPECT_FALSE(app->pages().value(i)->isBuilt()) << i;
    }
}

TEST_F(ClientWindowTest, RebuildTickIsNotPassedOnEveryOtherTickIs)
{
    const int typeId = WidgetTypeRegistry::types().front().typeId;
    ASSERT_TRUE(WidgetTypeRegistry::registerClass(typeId, &createWidgetOf<TickWidget>));
    DB_Widget_Page record = pageRecord("{a}", 0);
    DB_Widget stored = widgetRecord("{tick}", 10, 10, 50, 50);
    stored.typeId = typeId;
    record.widgets.push_back(stored);
    // Shown: a page makes its widgets when it is first shown.
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    buildPages({record});
    TickWidget::ticks().clear();

    app->rebuildCountdown = 200;
    for (int interval : {100, 250, 500, 1000, 5000})
        app->passTick(interval);
    EXPECT_EQ(app->rebuildCountdown, 100);
    EXPECT_EQ(TickWidget::ticks(), (QList<int>{100, 250, 500, 1000, 5000}));
    QPointer<Widget_Page> before = app->pages().value(0);

    TickWidget::ticks().clear();
    app->passTick(100);
    EXPECT_EQ(app->rebuildCountdown, 0);
    EXPECT_TRUE(before.isNull()) << "the pages were built anew";
    EXPECT_TRUE(TickWidget::ticks().isEmpty()) << "the rebuilding tick ends there";
    ASSERT_EQ(app->pages().size(), 1);
    ASSERT_EQ(app->pages().value(0)->widgets().size(), 1);
    app->passTick(100);
    EXPECT_EQ(TickWidget::ticks(), (QList<int>{100}));

    WidgetTypeRegistry::unregisterClass(typeId);
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
}

TEST_F(ClientWindowTest, TitleNamesTheConnectionAndClosingStoresTheGeometry)
{
    DB_Connections::ITEM entry;
    entry.address = "192.168.0.20";
    settings->clientLastConnection = QString::fromStdString(DB_Connections::itemToText(entry));
    app->updateWindowTitle();
    EXPECT_TRUE(app->windowTitle().endsWith(QStringLiteral(" [192.168.0.20] - (nicht verbunden) ")))
        << app->windowTitle().toStdString();
    EXPECT_TRUE(app->windowTitle().startsWith(Main_Window_Base::programTitle()));

    DB_Connections::ITEM relay = entry;
    relay.type = 1;
    relay.relayAccount = "anlage@example.org";
    settings->clientLastConnection = QString::fromStdString(DB_Connections::itemToText(relay));
    app->updateWindowTitle();
    EXPECT_TRUE(app->windowTitle().endsWith(QStringLiteral(" [anlage@example.org] - (nicht verbunden) ")));

    const QSettings store(QStringLiteral("APP-MAIN"), QStringLiteral("f3f3f747-3527-41cb-9018-e12d0f9a92d7"));
    EXPECT_FALSE(store.contains(QStringLiteral("APP-MAIN")));
    app->close();
    const QSettings after(QStringLiteral("APP-MAIN"), QStringLiteral("f3f3f747-3527-41cb-9018-e12d0f9a92d7"));
    EXPECT_FALSE(after.value(QStringLiteral("APP-MAIN")).toByteArray().isEmpty());
}

// Without a stored geometry the window fills the screen instead of opening
// tiny at its corner; a stored geometry comes back as it was.
TEST_F(ClientWindowTest, FirstStartFillsTheScreenAStoredGeometryComesBack)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(app->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(app->geometry(), available) << "the free screen also where nothing maximizes it";

    app->setWindowState(Qt::WindowNoState);
    app->setGeometry(QRect(available.topLeft() + QPoint(40, 30), QSize(500, 400)));
    app->close();
    reopenOn(QStringLiteral("gone.zpro"));
    EXPECT_FALSE(app->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(app->size(), QSize(500, 400));
}

// A start in full screen (the stored geometry full screen, stored as a
// window manager reports a window gone full screen: without its maximized
// state), full screen then switched off in the settings: the window is
// what it was before full screen, its tool bar whole on the free screen.
TEST_F(ClientWindowTest, FullScreenSwitchedOffAfterAStartInFullScreenIsTheWindowBefore)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Row {
        const char* name;
        bool maximized; // before full screen
    };
    for (const Row& row : {Row{"maximized", true}, Row{"normal", false}}) {
        SCOPED_TRACE(row.name);
        QSettings(QStringLiteral("APP-MAIN"), QStringLiteral("f3f3f747-3527-41cb-9018-e12d0f9a92d7")).clear();
        settings->clientFullScreen = false;
        settings->clientHorizontalToolBar = true;
        settings->clientVerticalToolBar = true;
        reopenOn(QStringLiteral("gone.zpro"));
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
        ASSERT_TRUE(app->windowState() & Qt::WindowMaximized) << "a first start";
        if (!row.maximized) {
            app->setWindowState(Qt::WindowNoState);
            app->setGeometry(QRect(available.topLeft() + QPoint(40, 30), QSize(500, 400)));
        }
        const QRect before = app->geometry();
        settings->clientFullScreen = true;
        app->onShowMainSettingsDone();
        ASSERT_TRUE(app->isFullScreen());
        app->setWindowState(Qt::WindowFullScreen);
        app->close();

        reopenOn(QStringLiteral("gone.zpro"));
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
        ASSERT_TRUE(app->isFullScreen()) << "started in full screen";
        settings->clientFullScreen = false;
        app->onShowMainSettingsDone();
        EXPECT_FALSE(app->isFullScreen());
        EXPECT_EQ(static_cast<bool>(app->windowState() & Qt::WindowMaximized), row.maximized);
        // The system reports the new geometry with its next events.
        QTest::qWaitFor([&] { return app->geometry() == before; }, 2000);
        EXPECT_EQ(app->geometry(), before);
        EXPECT_TRUE(available.contains(app->geometry()));
        ASSERT_TRUE(app->toolBar()->isVisible());
        const QRect bar(app->toolBar()->mapTo(app, QPoint(0, 0)), app->toolBar()->size());
        EXPECT_TRUE(app->rect().contains(bar)) << "the tool bar whole";
        app->close();
    }
}

TEST_F(ClientWindowTest, WindowShapeMenusAndAboutBox)
{
    EXPECT_TRUE(app->operatingMode);
    EXPECT_EQ(currentMainWindow(), app);
    EXPECT_EQ(appWindow(), app);
    EXPECT_EQ(app->infoLabel()->styleSheet(), "background-color: black; color: white;");
    EXPECT_EQ(app->progressBar()->value(), 10);
    EXPECT_EQ(app->connectionButton()->iconPath(), ":/icons/app_toolbar_wifi_red.png");
    EXPECT_EQ(DialogScript::menuTexts(app->fileMenu()),
              (QStringList{"&Projekt erneut laden", "&Verbindungsassistent", "Verbindung &Auswahl", "-", "&Beenden"}))
        << "each entry with a letter of its own";
    EXPECT_FALSE(app->fileMenu()->actions().value(0)->isEnabled()) << "no stored connection";
    auto menuBarShows = [this] {
        QStringList bar;
        for (QAction* action : app->menuBar()->actions())
            if (action->isVisible())
                bar << MenuMnemonics::plainText(action->text());
        return bar;
    };
    EXPECT_EQ(menuBarShows(), (QStringList{"Datei", "Extras"}));
    QMenu* extras = app->menuBar()->actions().value(1)->menu();
    ASSERT_NE(extras, nullptr);
    EXPECT_EQ(DialogScript::menuTexts(extras), (QStringList{"&Einstellungen", "&Systemmenü", "&Über"}));
    EXPECT_EQ(app->menuBar()->actions().value(0)->text(), "&Datei");
    EXPECT_EQ(extras->title(), "&Extras");

    // Full screen: the file menu stays out of the menu bar; a stored
    // connection enables the reload.
    startOver();
    settings->clientFullScreen = true;
    settings->clientLastConnection =
        QString::fromStdString(DB_Connections::itemToText(linktest::directEntry("127.0.0.1:1")));
    reopenOn(QStringLiteral("gone.zpro"));
    EXPECT_EQ(menuBarShows(), (QStringList{"Extras"}));
    EXPECT_TRUE(app->fileMenu()->actions().value(0)->isEnabled());
    // Full screen switched off in the settings brings it back at once.
    settings->clientFullScreen = false;
    app->onShowMainSettingsDone();
    EXPECT_EQ(menuBarShows(), (QStringList{"Datei", "Extras"}));
    settings->clientFullScreen = true;
    app->onShowMainSettingsDone();
    EXPECT_EQ(menuBarShows(), (QStringList{"Extras"}));
    const QList<QToolButton*> buttons = app->toolBar()->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_EQ(buttons.first()->menu(), app->fileMenu()) << "still the menu button's drop-down";

    DialogScript script;
    script.button(QMessageBox::Ok);
    app->onShowAboutDialog();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].text,
              "<h2>" + Main_Window_Base::programTitle() + "</h2>\n<b>Version:\t1.278</b><br>");
}

// The base's refresh of the pages (a change of the project's images)
// re-applies every widget and fits the pages again.
TEST_F(ClientWindowTest, RefreshingThePagesReappliesAndFitsThem)
{
    buildPages({pageRecord("{a}", 0, 400, 300)});
    Widget_Page* page = app->pages().value(0);
    auto* widget = new TestWidget(page, widgetRecord("{w}", 10, 10, 50, 50));
    QStringList applied;
    widget->applyLog = &applied;
    app->pageStack()->resize(800, 600);
    page->setFixedSize(5, 5);
    app->clearProjectPixmaps();
    EXPECT_EQ(page->size(), QSize(800, 600)) << "fitted again";
    EXPECT_EQ(applied.size(), 1) << "re-applied once";
    EXPECT_TRUE(widget->toolTip().isEmpty()) << "no designer tool tip in the client";
}

// The start costs the page shown: the other pages are made when first
// shown, and the program pages are never read: a block widget linked to a
// block reads that block's record alone when it is built.
TEST_F(ClientWindowTest, StartBuildsTheShownPageOnlyAndReadsOnlyTheBlocksLinkedWidgetsAskFor)
{
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    const DB_Address bound(1, 2, 3);
    struct Row {
        const char* name;
        bool blockWidget;
    };
    for (const Row& row : {Row{"plain_widgets", false}, Row{"a_linked_clock", true}}) {
        SCOPED_TRACE(row.name);
        const QString name = QStringLiteral("anlage_%1.zpro").arg(row.name);
        writeProject(name, [&](DB_Project_File& file) {
            for (const char* id : {"{p0}", "{p1}", "{p2}"}) {
                DB_Widget_Page record = pageRecord(id, 0, 1024, 768);
                DB_Widget stored = widgetRecord(std::string("{w") + id + "}", 10, 10, 135, 135);
                stored.typeId = Widget_Type_Id::Text_Static;
                if (row.blockWidget && record.id == "{p2}") {
                    stored.typeId = Widget_Type_Id::Block_Clock;
                    stored.parameters.resize(Widget_Block_Clock::Param_Block_Id + 1);
                    stored.parameters[Widget_Block_Clock::Param_Block_Id].value = "{uhr}";
                }
                stored.pageId = record.id;
                record.widgets.push_back(stored);
                file.widgetPages().pages.push_back(record);
            }
            DB_FB_Page program;
            program.id = "{fb}";
            program.caption = "Programm";
            for (const char* id : {"{block}", "{uhr}"}) {
                program.controls.emplace_back();
                program.controls.back().id = id;
                program.controls.back().pageId = program.id;
            }
            DB_FB_Control& clock = program.controls.back();
            clock.typeId = FB_Type_Id::Clock;
            clock.inputs.emplace_back();
            clock.inputs.back().variable.setAddress(bound);
            file.fbPages().pages.push_back(program);
        });
        reopenOn(name);
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
        const QList<Widget_Page*> pages = app->pages();
        ASSERT_EQ(pages.size(), 3);
        EXPECT_EQ(app->currentPage(), pages.at(0));
        EXPECT_TRUE(pages.at(0)->isBuilt());
        EXPECT_EQ(pages.at(0)->widgets().size(), 1);
        EXPECT_FALSE(pages.at(1)->isBuilt());
        EXPECT_FALSE(pages.at(2)->isBuilt());
        // Shown later, a page is complete.
        app->gotoPage(QString(), QStringLiteral("{p2}"));
        EXPECT_EQ(app->currentPage(), pages.at(2));
        EXPECT_TRUE(pages.at(2)->isBuilt());
        ASSERT_EQ(pages.at(2)->widgets().size(), 1);
        const Widget_Base* shown = pages.at(2)->widgets().first();
        EXPECT_EQ(shown->record.typeId, row.blockWidget ? static_cast<int>(Widget_Type_Id::Block_Clock)
                                                        : static_cast<int>(Widget_Type_Id::Text_Static));
        if (row.blockWidget) {
            ASSERT_GT(shown->record.linkCount(), Widget_Block_Clock::Link_Enable);
            EXPECT_EQ(shown->record.links()[Widget_Block_Clock::Link_Enable].address, bound)
                << "the enable of the linked clock block";
        }
        EXPECT_FALSE(currentProject()->programPagesRead());
        EXPECT_TRUE(currentProject()->fbPages().pages.empty());
        EXPECT_FALSE(pages.at(1)->isBuilt());
    }
}

// The client shows none of the setups of the module system, Modbus and the
// mail server: its open leaves them unread, however large, and what it
// writes into its project (the assistant's new connection) leaves their rows
// as they were. The KNX setup, whose address sends its telegrams, is read.
TEST_F(ClientWindowTest, OpenLeavesTheSetupsItNeverShowsUnreadAndASaveKeepsTheirRows)
{
    const QString name = QStringLiteral("anlage_setups.zpro");
    writeProject(name, [&](DB_Project_File& file) {
        DB_Setup_Modbus_SL& slave = file.modbusSlave();
        slave.active = 1;
        for (int i = 0; i < 3000; ++i) {
            DB_Setup_Modbus_SL::REGISTER entry;
            entry.registerAddress = i;
            entry.functionCode = 3;
            entry.variable.setAddress(DB_Address(1, i / 250, i % 250));
            slave.registers.add(entry);
        }
        file.modbusMaster().active = 1;
        file.korra().active = 1;
        file.smtpMail().senderAddress = std::string(64 * 1024, 'm') + "@example.de";
        file.knx().physicalAddress = DB_Address(1, 2, 3);
    });
    DB_Project_File written;
    ASSERT_TRUE(written.open(path(name).toUtf8().constData()));
    const DB_Project_File& expected = written;
    ASSERT_EQ(expected.modbusSlave().registers.size(), 3000u);

    reopenOn(name);
    DB_Project_File* project = currentProject();
    ASSERT_EQ(QString::fromUtf8(project->filePath()), path(name));
    const DB_Project_File& opened = *project;
    EXPECT_FALSE(opened.setupsRead());
    EXPECT_EQ(opened.modbusSlave(), DB_Setup_Modbus_SL()) << "not read";
    EXPECT_EQ(opened.modbusMaster(), DB_Setup_Modbus_MA());
    EXPECT_EQ(opened.korra(), DB_Korra());
    EXPECT_EQ(opened.smtpMail(), DB_SMTP_Mail());
    EXPECT_EQ(opened.knx(), expected.knx());
    EXPECT_EQ(opened.connections(), expected.connections());

    // Handed out for writing too, as a careless caller might.
    project->modbusSlave();
    project->smtpMail();
    DB_Connections::ITEM entry;
    entry.address = "127.0.0.1";
    ASSERT_NE(project->connections().addItem(entry), nullptr);
    ASSERT_TRUE(project->save(true)) << project->lastError();

    DB_Project_File reader;
    ASSERT_TRUE(reader.open(path(name).toUtf8().constData()));
    const DB_Project_File& stored = reader;
    EXPECT_EQ(stored.modbusSlave(), expected.modbusSlave());
    EXPECT_EQ(stored.modbusMaster(), expected.modbusMaster());
    EXPECT_EQ(stored.korra(), expected.korra());
    EXPECT_EQ(stored.smtpMail(), expected.smtpMail());
    EXPECT_EQ(stored.knx(), expected.knx());
    ASSERT_EQ(stored.connections().count(), 1);
    EXPECT_EQ(stored.connections().items().front().address, "127.0.0.1");
}

// The client reads a variable only when a page shows it; the page then shows
// what it showed when the whole variable tree was read at the start, also
// for the telegrams that arrived before the page was built.
TEST_F(ClientWindowTest, APageShowsItsLinkedVariablesAsAfterReadingTheWholeTree)
{
    registerVisuWidgetClasses();
    const DB_Address linked[] = {DB_Address(1, 1, 1), DB_Address(1, 1, 2), DB_Address(2, 3, 4)};
    writeProject(QStringLiteral("werte.zpro"), [&](DB_Project_File& file) {
        DB_Address_Database& tree = file.addressDatabase();
        DB_Address_Sub_Group flow(1, 1, 1, "Vorlauf", DataType_Float32, 2);
        flow.setValue(21.25);
        tree.addSubGroup(flow);
        DB_Address_Sub_Group valve(1, 1, 2, "Ventil", DataType_Percent, 0);
        valve.setValue(40);
        tree.addSubGroup(valve);
        DB_Address_Sub_Group pump(2, 3, 4, "Pumpe", DataType_Float16, 1);
        pump.setConnectedAddresses({DB_Address(9, 9, 9)});
        tree.addSubGroup(pump);
        for (int sub = 0; sub < 200; ++sub)
            tree.addSubGroup(DB_Address_Sub_Group(5, 0, sub, "Weitere " + std::to_string(sub), DataType_Switch, 0));
        file.widgetPages().pages.push_back(pageRecord("{start}", 0, 800, 600));
        DB_Widget_Page values = pageRecord("{werte}", 0, 800, 600);
        const int types[] = {Widget_Type_Id::Text_Value, Widget_Type_Id::Text_Variable, Widget_Type_Id::Progress_Hor};
        int row = 0;
        for (const DB_Address& address : linked) {
            int column = 0;
            for (int type : types) {
                DB_Widget stored = widgetRecord("{w" + std::to_string(row) + "_" + std::to_string(column) + "}",
                                                10.0f + 260 * column, 10.0f + 100 * row, 250, 90);
                stored.typeId = type;
                stored.pageId = values.id;
                DB_Widget::LINK link;
                link.address = address;
                stored.addLink(link);
                values.widgets.push_back(stored);
                ++column;
            }
            ++row;
        }
        file.widgetPages().pages.push_back(values);
    });
    const auto telegram = [](DB_Address group, int dataType, double value) {
        DB_Address_Sub_Group source(group.main, group.middle, group.sub, "", dataType, 1);
        source.setValue(value);
        DB_Address_Network_Telegram made;
        made.fromVariable(source, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
        return made;
    };
    const DB_Address_Network_Telegram telegrams[] = {
        telegram(DB_Address(1, 1, 1), DataType_Float32, 23.5),
        telegram(DB_Address(1, 1, 2), DataType_Percent, 75),
        telegram(DB_Address(9, 9, 9), DataType_Float16, 12.5), // the pump's connected address
        telegram(DB_Address(5, 0, 7), DataType_Switch, 1),
    };
    // The page of values shown after the telegrams, as drawn.
    const auto shownAfterTelegrams = [&] {
        for (const DB_Address_Network_Telegram& each : telegrams)
            app->onNetworkReadSlot(each);
        app->gotoPage(QString(), QStringLiteral("{werte}"));
        Widget_Page* page = app->currentPage();
        EXPECT_NE(page, nullptr);
        return page ? page->grab().toImage() : QImage();
    };

    reopenOn(QStringLiteral("werte.zpro"));
    app->setWindowState(Qt::WindowNoState);
    app->setFixedSize(800, 600);
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    ASSERT_EQ(app->pages().size(), 2);
    DB_Project_File& project = *currentProject();
    EXPECT_FALSE(project.variablesRead());
    EXPECT_EQ(project.addressDatabase().countSubGroups(), 0) << "the start page shows no variable";

    const QImage readWhenShown = shownAfterTelegrams();
    EXPECT_EQ(project.addressDatabase().countSubGroups(), 3) << "the variables of the page shown, no more";
    ASSERT_NE(project.addressDatabase().findSubGroup(1, 1, 1), nullptr);
    EXPECT_EQ(project.addressDatabase().findSubGroup(1, 1, 1)->value(), 23.5);
    EXPECT_NEAR(project.addressDatabase().findSubGroup(2, 3, 4)->value(), 12.5, 0.1) << "a bus float";

    // The same page from the whole tree, read as before, with the same telegrams.
    ASSERT_TRUE(project.loadAddressTree(true)) << project.lastError();
    EXPECT_TRUE(project.variablesRead());
    app->loadPages();
    const QImage readWhole = shownAfterTelegrams();
    ASSERT_FALSE(readWhole.isNull());
    EXPECT_EQ(readWhenShown, readWhole);
    // Not an empty page that would equal any other.
    EXPECT_NE(readWhole.pixel(20, 20), readWhole.pixel(readWhole.width() - 5, readWhole.height() - 5));
}

TEST_F(ClientWindowTest, ThreePagesWithBlockWidgetsLoadEachTypeAsItsClass)
{
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    std::vector<int> blockTypes;
    for (const WidgetType& type : WidgetTypeRegistry::types())
        if (type.typeId >= 2000 && type.create)
            blockTypes.push_back(type.typeId);
    ASSERT_GE(blockTypes.size(), 3u);
    writeProject(QStringLiteral("anlage.zpro"), [&](DB_Project_File& file) {
        for (int p = 0; p < 3; ++p) {
            DB_Widget_Page record = pageRecord(p == 0 ? "{p0}" : p == 1 ? "{p1}" : "{p2}", 0, 1024, 768);
            for (std::size_t i = static_cast<std::size_t>(p); i < blockTypes.size(); i += 3) {
                DB_Widget stored = widgetRecord("{w" + std::to_string(i) + "}", 10.0f * i, 10, 135, 135);
                stored.typeId = blockTypes[i];
                stored.pageId = record.id;
                record.widgets.push_back(stored);
            }
            file.widgetPages().pages.push_back(record);
        }
    });
    reopenOn(QStringLiteral("anlage.zpro"));
    ASSERT_EQ(app->pages().size(), 3);
    std::size_t seen = 0;
    for (Widget_Page* page : app->pages()) {
        page->ensureBuilt(); // as when it is shown
        for (Widget_Base* widget : page->widgets()) {
            const WidgetType* type = WidgetTypeRegistry::find(widget->record.typeId);
            ASSERT_NE(type, nullptr);
            EXPECT_STREQ(widget->metaObject()->className(), type->className) << widget->record.typeId;
            ++seen;
        }
    }
    EXPECT_EQ(seen, blockTypes.size());
}

TEST_F(ClientWindowTest, AcceptedAssistantStoresTheConnectionAndConnects)
{
    startSimulator();
    app->onShowConnectionAssistant();
    Conection_Assistant* assistant = app->connectionAssistant();
    ASSERT_NE(assistant, nullptr);
    EXPECT_TRUE(app->assistantOpen);
    EXPECT_EQ(assistant->parent(), app);
    EXPECT_TRUE(assistant->isVisible());
    EXPECT_TRUE(assistant->styleSheet().startsWith("background-color: black; color: white;"))
        << "dark as the client's other dialogs";
    EXPECT_FALSE(app->reloadAction()->isEnabled()) << "no connection yet";

    const QString address = QStringLiteral("127.0.0.1:%1").arg(simulator->directPort());
    QTest::mouseClick(assistant->findChild<QPushButton*>("Manual"), Qt::LeftButton);
    assistant->findChild<QLineEdit*>("editIPAddress")->setText(address);
    assistant->findChild<QLineEdit*>("editProjectPassword")->setText(QString::fromLatin1(Password));
    auto* next = assistant->findChild<QPushButton*>("PageNext");
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->text() == QStringLiteral("Speichern"); }, 5000));
    simulator->clearReceived();
    QTest::mouseClick(next, Qt::LeftButton);

    EXPECT_FALSE(app->assistantOpen);
    EXPECT_TRUE(app->reloadAction()->isEnabled()) << "a connection is current from now on";
    ASSERT_EQ(settings->clientConnections.size(), 1);
    EXPECT_EQ(settings->clientLastConnection, settings->clientConnections.at(0));
    const DB_Connections::ITEM stored = Main_Window_App::currentConnection();
    EXPECT_EQ(stored.address, address.toStdString());
    EXPECT_EQ(Main_Settings().clientLastConnection, settings->clientLastConnection) << "saved";
    EXPECT_TRUE(QTest::qWaitFor([&] { return simulator->countReceived(Network_Command::Login_Client) == 1; }, 5000));
    EXPECT_EQ(receivedText(Network_Command::Login_Client), settings->clientLastConnection.toStdString());
}

TEST_F(ClientWindowTest, CancelledAssistantWithoutConnectionOpensAgain)
{
    app->onShowConnectionAssistant();
    Conection_Assistant* assistant = app->connectionAssistant();
    ASSERT_NE(assistant, nullptr);
    QTest::mouseClick(assistant->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    EXPECT_TRUE(assistant->isVisible()) << "no connection yet: shown again";
    EXPECT_FALSE(app->assistantOpen);

    settings->clientLastConnection =
        QString::fromStdString(DB_Connections::itemToText(linktest::directEntry("127.0.0.1:1")));
    app->onShowConnectionAssistant();
    QTest::mouseClick(assistant->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    EXPECT_FALSE(assistant->isVisible());
    EXPECT_FALSE(app->assistantOpen);
    EXPECT_EQ(app->connectionAssistant(), assistant) << "made once";
}

} // namespace

// ---------------------------------------------------------------------------
// The link dialogue against the simulator on loopback; the window's timers
// are driven by calling onTimer.

namespace {

class ClientLinkTest : public ClientWindowTest
{
protected:
    void SetUp() override
    {
        ClientWindowTest::SetUp();
        startSimulator();
        // A page whose widget logs what the pages are handed.
        probeType = WidgetTypeRegistry::types().front().typeId;
        ASSERT_TRUE(WidgetTypeRegistry::registerClass(probeType, &createWidgetOf<TickWidget>));
        DB_Widget_Page record = pageRecord("{a}", 0);
        DB_Widget stored = widgetRecord("{probe}", 10, 10, 50, 50);
        stored.typeId = probeType;
        record.widgets.push_back(stored);
        buildPages({record});
        // Made as when the page is shown (the window stays hidden here).
        app->pages().value(0)->ensureBuilt();
        TickWidget::commands().clear();
    }

    void TearDown() override
    {
        ClientWindowTest::TearDown();
        WidgetTypeRegistry::unregisterClass(probeType);
        registerVisuWidgetClasses();
        registerBlockWidgetClasses();
    }

    static void useClientConnection(const DB_Connections::ITEM& entry)
    {
        const QString text = QString::fromStdString(DB_Connections::itemToText(entry));
        mainSettings()->clientConnections = QStringList{text};
        mainSettings()->clientLastConnection = text;
    }

    // Connected and logged in with the current connection.
    void logInClient()
    {
        app->connectTo(Main_Window_App::currentConnection());
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->loggedIn; }, 5000));
    }

    // The open project is the controller's, so a login loads nothing.
    void matchOpenProject()
    {
        currentProject()->project().projectName = ControllerProjectName;
        currentProject()->project().saveTime = ControllerSaveTime;
    }

    int received(int command) const { return simulator->countReceived(command); }
    bool waitReceived(int command, int count)
    {
        return QTest::qWaitFor([&] { return received(command) >= count; }, 5000);
    }

    static QByteArray header(const std::string& name, int saveTime)
    {
        DB_Project record;
        record.projectName = name;
        record.saveTime = saveTime;
        return text(record.serialize());
    }

    // A file message: the name field, then the bytes.
    static QByteArray fileMessage(const QByteArray& bytes)
    {
        QByteArray message(255, '\0');
        message.replace(0, 5, "x.zpr");
        return message + bytes;
    }

    QString openPath() const { return QString::fromUtf8(currentProject()->filePath()); }

    // The two files hold the same bytes, read a piece at a time.
    static bool sameBytes(const QString& a, const QString& b)
    {
        QFile left(a);
        QFile right(b);
        if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
            return false;
        while (!left.atEnd()) {
            if (left.read(8 * 1024 * 1024) != right.read(8 * 1024 * 1024))
                return false;
        }
        return true;
    }

    int probeType = 0;
};

TEST_F(ClientLinkTest, ShowingConnectsWithTheStoredConnectionElseOpensTheAssistantLater)
{
    useClientConnection(directEntry());
    matchOpenProject();
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    EXPECT_TRUE(waitReceived(Network_Command::Login_Client, 1)) << "connected on show";
    EXPECT_EQ(app->connectionAssistant(), nullptr);

    // Without a stored connection the assistant opens five seconds later.
    startOver();
    reopenOn(QStringLiteral("gone.zpro"));
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    QTest::qWait(1000);
    EXPECT_EQ(app->connectionAssistant(), nullptr) << "not yet";
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->connectionAssistant() != nullptr; }, 8000));
    EXPECT_TRUE(app->connectionAssistant()->isVisible());
    EXPECT_TRUE(app->assistantOpen);
}

TEST_F(ClientLinkTest, PhaseTable)
{
    struct Row {
        const char* name;
        int command;
        QByteArray payload;
        int watchdog;
        QString info;      // empty: unchanged
        int progress;      // -1: unchanged
        bool frameShown;
    };
    const QString vpn = "VPN ID nicht mit Email verknüpft oder falsche Zugangsdaten";
    const std::vector<Row> rows = {
        {"login_accepted", 11, {}, 20, "Anmeldung erfolgreich, Aktualisierung der Daten", 35, true},
        {"relay_asks_for_the_login", 1007, {}, 20, {}, -1, true},
        {"progress_two_fields", 28, text("x;2048000"), 300, "Lade 2048 kB, bitte warten", 35, true},
        {"progress_one_field", 28, text("2048000"), 20, {}, -1, true},
        {"progress_three_fields", 28, text("a;2048000;c"), 20, {}, -1, true},
        {"progress_without_payload", 28, {}, 20, {}, -1, true},
        {"progress_first_field_far_too_long", 28, text(std::string(1 << 20, 'p') + ";2048000"), 20, {}, -1, true},
        {"progress_count_far_too_long", 28, text("x;" + std::string(1 << 20, '7')), 20, {}, -1, true},
        {"unasked_file_changes_nothing", 26, QByteArray(4096, 'a'), 99, {}, -1, true},
        {"sync_count", 34, {}, 25, "Datenabgleich...", 100, false},
        {"sync_done", 35, {}, 0, {}, 100, false},
        {"controller_side_error", 325, {}, 8, "Fehler bei Verbindung zur Steuerung", 100, true},
        {"relay_unknown_id", 1002, {}, 8, vpn, 100, true},
        {"relay_wrong_account_password", 1003, {}, 8, vpn, 100, true},
        {"relay_not_linked", 1006, {}, 8, vpn, 100, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->infoLabel()->setText("vorher");
        app->progressBar()->setValue(1);
        app->infoFrame()->show();
        app->linkWatchdog = 99;
        TickWidget::commands().clear();
        deliver(row.command, row.payload);
        EXPECT_EQ(app->linkWatchdog, row.watchdog);
        EXPECT_EQ(app->infoLabel()->text(), row.info.isEmpty() ? QString("vorher") : row.info);
        EXPECT_EQ(app->progressBar()->value(), row.progress < 0 ? 1 : row.progress);
        EXPECT_EQ(!app->infoFrame()->isHidden(), row.frameShown);
        EXPECT_TRUE(TickWidget::commands().contains(row.command)) << "the pages get every message";
    }
    EXPECT_TRUE(QFileInfo(openPath()).fileName() == "app.zpro") << "a short file message writes nothing";
}

// A progress message whose field is longer than any real one is refused
// with a line in the trace.
TEST_F(ClientLinkTest, ProgressWithAFieldFarTooLongIsRefusedWithATraceLine)
{
    app->infoLabel()->setText("vorher");
    testing::internal::CaptureStdout();
    deliver(28, text(std::string(4 << 20, 'p') + ";2048000"));
    std::fflush(stdout);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Fortschrittsmeldung (28)"), std::string::npos) << trace.substr(0, 300);
    EXPECT_LT(trace.size(), 1000u) << "the field is not traced";
    EXPECT_EQ(app->infoLabel()->text(), "vorher");
}

TEST_F(ClientLinkTest, DirectEntryLogsInWith9AfterReportingTheLinkDown)
{
    useClientConnection(directEntry());
    app->connectionButton()->setIconPath(":/icons/app_toolbar_wifi_green.png");
    app->loggedIn = true;
    app->connectTo(Main_Window_App::currentConnection());
    EXPECT_EQ(app->connectionButton()->iconPath(), ":/icons/app_toolbar_wifi_red.png");
    EXPECT_TRUE(TickWidget::commands().contains(1100)) << "the pages learn of the link loss";
    EXPECT_FALSE(app->loggedIn);
    EXPECT_EQ(app->linkWatchdog, 10) << "the connect's own value wins";
    EXPECT_EQ(app->infoLabel()->text(), "Verbinde...");
    EXPECT_EQ(app->progressBar()->value(), 15);

    ASSERT_TRUE(QTest::qWaitFor([&] { return app->loggedIn; }, 5000));
    EXPECT_EQ(received(Network_Command::Login_Client), 1);
    EXPECT_EQ(received(Network_Command::Relay_Login_Client), 0);
    EXPECT_EQ(receivedText(Network_Command::Login_Client), mainSettings()->clientLastConnection.toStdString());
    EXPECT_EQ(app->connectionButton()->iconPath(), ":/icons/app_toolbar_wifi_green.png");
    EXPECT_TRUE(app->windowTitle().endsWith(" - (verbunden) "));
}

TEST_F(ClientLinkTest, RelayEntryLogsInWith1000ThenAnswers1007With9)
{
    useClientConnection(relayEntry());
    logInClient();
    const std::vector<int> commands = receivedCommands();
    const auto relayLogin = std::find(commands.begin(), commands.end(), Network_Command::Relay_Login_Client);
    const auto login = std::find(commands.begin(), commands.end(), Network_Command::Login_Client);
    ASSERT_NE(relayLogin, commands.end());
    ASSERT_NE(login, commands.end());
    EXPECT_LT(relayLogin, login);
    EXPECT_EQ(receivedText(Network_Command::Relay_Login_Client), mainSettings()->clientLastConnection.toStdString());
    EXPECT_EQ(receivedText(Network_Command::Login_Client), mainSettings()->clientLastConnection.toStdString());
}

TEST_F(ClientLinkTest, OpenProjectOfTheControllerIsSynchronisedAndNotRequested)
{
    useClientConnection(directEntry());
    matchOpenProject();
    logInClient();
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 1));
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::File_Request), 0);
    EXPECT_EQ(app->controllerProject.projectName, ControllerProjectName);
}

TEST_F(ClientLinkTest, SameNameOtherTimeIsRequestedAtOnce)
{
    useClientConnection(directEntry());
    currentProject()->project().projectName = ControllerProjectName;
    currentProject()->project().saveTime = ControllerSaveTime - 1;
    // A stored copy that would match is not even looked for.
    writeProject(QStringLiteral("app_Anlage Nord.zpro"), [](DB_Project_File& file) {
        file.project().projectName = ControllerProjectName;
        file.project().saveTime = ControllerSaveTime;
    });
    logInClient();
    ASSERT_TRUE(waitReceived(Network_Command::File_Request, 1));
    EXPECT_EQ(receivedText(Network_Command::File_Request), controllerProjectFileName());
}

TEST_F(ClientLinkTest, MatchingStoredCopyIsOpenedWithoutARequest)
{
    const QString copy = writeProject(QStringLiteral("app_Anlage Nord.zpro"), [](DB_Project_File& file) {
        file.project().projectName = ControllerProjectName;
        file.project().saveTime = ControllerSaveTime;
        file.widgetPages().pages.push_back(pageRecord("{copy}", 0));
    });
    useClientConnection(directEntry());
    logInClient();
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 1));
    EXPECT_EQ(openPath(), copy);
    EXPECT_EQ(settings->clientProjectFile, copy);
    EXPECT_EQ(Main_Settings().clientProjectFile, copy) << "saved";
    EXPECT_EQ(received(Network_Command::File_Request), 0);
    EXPECT_TRUE(app->linkWatchdog == 15 || app->linkWatchdog == 14) << "15, less a tick of the base timer";
    // The base timer may have ticked meanwhile; the rest of the countdown rebuilds.
    while (app->rebuildCountdown > 0)
        app->onTimer(100);
    ASSERT_EQ(app->pages().size(), 1);
    EXPECT_EQ(app->pages().value(0)->pageId(), "{copy}");
}

TEST_F(ClientLinkTest, StoredCopyThatIsNoProjectIsNotOpened)
{
    QFile junk(path(QStringLiteral("app_Anlage Nord.zpro")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("kein Projekt");
    junk.close();
    useClientConnection(directEntry());
    const QString before = openPath();
    settings->clientProjectFile = before;
    logInClient();
    ASSERT_TRUE(waitReceived(Network_Command::File_Request, 1));
    // The request brings the real file in place of the junk.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == junk.fileName(); }, 5000));
    EXPECT_EQ(ProjectFileFormat::check(junk.fileName()), ProjectFileFormat::Kind::Project);
}

TEST_F(ClientLinkTest, FullLoadStoresTheControllersProjectAndBuildsItsPages)
{
    simulator->project().widgetPages().pages.push_back(pageRecord("{nord}", 0, 1024, 768));
    useClientConnection(directEntry());
    logInClient();
    const QString stored = path(QStringLiteral("app_Anlage Nord.zpro"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == stored; }, 5000));
    EXPECT_EQ(received(Network_Command::File_Request), 1);
    EXPECT_EQ(readAll(stored), readAll(simulatorConfig.projectPath)) << "byte for byte";
    EXPECT_EQ(currentProject()->project().projectName, ControllerProjectName);
    EXPECT_EQ(Main_Settings().clientProjectFile, stored);
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 1));
    while (app->rebuildCountdown > 0)
        app->onTimer(100);
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 2)) << "at once and from the rebuild";
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::Sync_Request), 2);
    ASSERT_EQ(app->pages().size(), 1);
    EXPECT_EQ(app->pages().value(0)->pageId(), "{nord}");
}

// The walkthrough of the README: a simulator started on a project file it
// creates empty, so the project has no name. The client stores it as
// "app_~" + a mark of its save time + ".zpro" and opens it without a box,
// and the next login finds it.
TEST_F(ClientLinkTest, NewControllerProjectWithoutANameIsStoredAndOpenedWithoutABox)
{
    client().disconnectFromRuntime();
    simulator.reset();
    simulatorConfig.projectPath = path(QStringLiteral("simulator.zpro"));
    simulator = std::make_unique<Controller_Simulator>(simulatorConfig);
    ASSERT_TRUE(simulator->start()) << simulator->errorText().toStdString();
    ASSERT_TRUE(simulator->project().project().projectName.empty());
    simulator->project().project().saveTime = ControllerSaveTime;
    simulator->project().widgetPages().pages.push_back(pageRecord("{neu}", 0, 1024, 768));
    useClientConnection(directEntry());
    DialogScript script; // any box fails the test

    logInClient();
    const QString stored = path(QStringLiteral("app_~16b4654e.zpro"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == stored && !app->storingProjectFile(); }, 5000));
    EXPECT_EQ(readAll(stored), readAll(simulatorConfig.projectPath)) << "byte for byte";
    EXPECT_EQ(Main_Settings().clientProjectFile, stored);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->rebuildCountdown == 0; }, 5000));
    ASSERT_EQ(app->pages().size(), 1);
    EXPECT_EQ(app->pages().value(0)->pageId(), "{neu}");
    EXPECT_TRUE(app->infoFrame()->isHidden() || app->infoLabel()->text() == "Datenabgleich...");

    // The next login: the open project is the controller's, nothing is asked.
    const int syncs = received(Network_Command::Sync_Request);
    app->connectTo(Main_Window_App::currentConnection());
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, syncs + 1));
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::File_Request), 1);
    EXPECT_TRUE(script.requests().empty());
}

// Controllers whose projects' names differ only in characters a file name
// cannot hold, and controllers whose projects have no name, fetched one after
// the other: each project keeps a stored copy of its own, whole, and the
// client finds it again.
TEST_F(ClientLinkTest, ProjectsAFileNameCannotTellApartAreStoredSideBySide)
{
    struct Row {
        const char* name;
        std::string projectName;
        int saveTime;
    };
    const Row rows[] = {
        {"slash", "A/B", 1700000100},
        {"colon", "A:B", 1700000200},
        {"nameless", "", 1700000300},
        {"other_nameless", "", 1700000400},
    };
    DialogScript script; // any box fails the test
    auto serve = [&](const Row& row) {
        simulatorConfig.projectPath = path(QStringLiteral("controller_%1.zpro").arg(QLatin1String(row.name)));
        startSimulator();
        simulator->project().project().projectName = row.projectName;
        simulator->project().project().saveTime = row.saveTime;
        simulator->project().widgetPages().pages.push_back(pageRecord((std::string("{") + row.name + "}").c_str(), 0));
        useClientConnection(directEntry());
        logInClient();
    };
    std::vector<std::pair<QString, QByteArray>> copies;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        serve(row);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return currentProject()->project().projectName == row.projectName
                    && currentProject()->project().saveTime == row.saveTime && !app->storingProjectFile();
            },
            5000));
        EXPECT_EQ(received(Network_Command::File_Request), 1);
        const QString copy = openPath();
        EXPECT_EQ(QFileInfo(copy).absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(readAll(copy), readAll(simulatorConfig.projectPath)) << "byte for byte";
        for (const auto& earlier : copies)
            EXPECT_NE(copy, earlier.first);
        copies.emplace_back(copy, readAll(copy));
    }
    for (const auto& stored : copies)
        EXPECT_EQ(readAll(stored.first), stored.second) << stored.first.toStdString() << " stays whole";

    // The first controller again: its copy opens, nothing is asked.
    serve(rows[0]);
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 1));
    EXPECT_EQ(openPath(), copies.front().first);
    EXPECT_EQ(received(Network_Command::File_Request), 0);
}

TEST_F(ClientLinkTest, HeaderWhileTheAssistantIsOpenOrWithoutPayloadOnlyReachesThePages)
{
    app->controllerProject.projectName = "vorher";
    app->assistantOpen = true;
    deliver(Network_Command::Project_Header, header("Anlage Süd", 5));
    app->assistantOpen = false;
    deliver(Network_Command::Project_Header);
    EXPECT_EQ(app->controllerProject.projectName, "vorher");
    EXPECT_EQ(app->infoLabel()->text(), "");
    EXPECT_EQ(TickWidget::commands().count(Network_Command::Project_Header), 2);
}

TEST_F(ClientLinkTest, RefusedLoginStaysDisconnected)
{
    DB_Connections::ITEM entry = directEntry();
    entry.passwordDigest = passwordDigest("falsch");
    useClientConnection(entry);
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Critical, "Falsches Projektpasswort"));
    app->connectTo(Main_Window_App::currentConnection());
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 5000));
    EXPECT_FALSE(client().isConnected());
    EXPECT_FALSE(client().wantsConnection());
    EXPECT_EQ(app->linkWatchdog, 0);
    EXPECT_TRUE(app->infoFrame()->isHidden());
    for (int i = 0; i < 30; ++i)
        app->onTimer(1000);
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::Login_Client), 1) << "no reconnect";
}

TEST_F(ClientLinkTest, WrongRelayPasswordReconnectsAfterEightSeconds)
{
    DB_Connections::ITEM entry = relayEntry();
    entry.relayPasswordDigest = passwordDigest("falsch");
    useClientConnection(entry);
    app->connectTo(Main_Window_App::currentConnection());
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->linkWatchdog == 8; }, 5000));
    EXPECT_EQ(app->infoLabel()->text(), "VPN ID nicht mit Email verknüpft oder falsche Zugangsdaten");
    EXPECT_FALSE(client().isConnected());
    // No event runs between these ticks, so the base timer adds none.
    for (int i = 0; i < 7; ++i)
        app->onTimer(1000);
    EXPECT_EQ(app->linkWatchdog, 1);
    EXPECT_FALSE(client().wantsConnection());
    app->onTimer(1000);
    EXPECT_EQ(app->linkWatchdog, 10) << "connecting again";
    EXPECT_TRUE(waitReceived(Network_Command::Relay_Login_Client, 2));
}

TEST_F(ClientLinkTest, HeartbeatOnlyWhileLoggedIn)
{
    useClientConnection(directEntry());
    matchOpenProject();
    app->onTimer(10000);
    app->connectTo(Main_Window_App::currentConnection());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client().isConnected(); }, 5000));
    app->loggedIn = false;
    app->onTimer(10000); // before 11
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->loggedIn; }, 5000));
    EXPECT_EQ(received(Network_Command::Heartbeat), 0) << "none before the login was accepted";
    app->onTimer(10000);
    app->onTimer(10000);
    ASSERT_TRUE(waitReceived(Network_Command::Heartbeat, 2));
    client().disconnectFromRuntime();
    EXPECT_FALSE(app->loggedIn);
    QTest::qWait(50);
    const int before = received(Network_Command::Heartbeat);
    app->onTimer(10000);
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::Heartbeat), before);
}

TEST_F(ClientLinkTest, ReloadRequestedOrAfterAnotherTransferLoadsTheProject)
{
    useClientConnection(directEntry());
    matchOpenProject();
    logInClient();
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 1));
    EXPECT_EQ(received(Network_Command::File_Request), 0);

    // Another connection (a studio) completes a transfer.
    Main_Network_Client studio;
    DB_Connections::ITEM other = directEntry();
    studio.connectToRuntime(&other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return studio.isConnected(); }, 5000));
    studio.sendString(Network_Command::Login_Studio, DB_Connections::itemToText(other).c_str());
    ASSERT_TRUE(waitReceived(Network_Command::Login_Studio, 1));
    QTest::qWait(50);
    studio.sendCommand(Network_Command::Project_Complete);
    ASSERT_TRUE(waitReceived(Network_Command::File_Request, 1)) << "the client asks for the new project";
    // Stored as the project the controller now holds, and opened.
    const DB_Project& now = simulator->project().project();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !app->storingProjectFile() && openPath().startsWith(path(QStringLiteral("app_")))
                && currentProject()->project().projectName == now.projectName
                && currentProject()->project().saveTime == now.saveTime;
        },
        5000));
    studio.disconnectFromRuntime();

    // Asked for by the controller itself.
    deliver(Network_Command::Project_Complete);
    EXPECT_EQ(app->infoLabel()->text(), "Lade Projekt von Steuerung");
    EXPECT_TRUE(waitReceived(Network_Command::File_Request, 2));
}

TEST_F(ClientLinkTest, ControllerInformationIsKept)
{
    DB_Control_Information info;
    info.projectName = "Anlage Nord";
    info.serialNumber = "SN-4711";
    deliver(Network_Command::Control_Information, text(info.serialize()));
    EXPECT_EQ(currentProject()->controlInformation(), info);
    deliver(Network_Command::Control_Information);
    EXPECT_EQ(currentProject()->controlInformation(), info) << "without payload nothing changes";
}

TEST_F(ClientLinkTest, UnavailableFileFromTheSimulatorShowsItsBox)
{
    simulatorConfig.fileUnavailable = true;
    startSimulator();
    useClientConnection(directEntry());
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Daten konnten nicht geladen werden."));
    logInClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 5000));
    EXPECT_TRUE(QFileInfo(openPath()).fileName() == "app.zpro");
}

// A project the link carries in one frame, however large, is sent as the
// peer reads it and fetched whole; the simulator's output limit (lowered
// here below the file's size) never drops the reader. 200 MB in an
// optimized build; the sanitizers' build, many times slower at copying and
// checking, fetches 24 MB over a 4 MiB limit, which shows the same.
// STUDIO_TEST_LARGE_PROJECT_MB sets another size.
TEST_F(ClientLinkTest, LargeProjectIsFetchedWholeFromTheSimulator)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    int megabytes = 24;
    simulatorConfig.outputLimit = 4 * 1024 * 1024;
#else
    int megabytes = 200;
    simulatorConfig.outputLimit = 64 * 1024 * 1024;
#endif
    if (qEnvironmentVariableIntValue("STUDIO_TEST_LARGE_PROJECT_MB") > 0)
        megabytes = qEnvironmentVariableIntValue("STUDIO_TEST_LARGE_PROJECT_MB");
    const QString served = writeProject(QStringLiteral("gross.zpro"), [&](DB_Project_File& file) {
        QByteArray bytes(megabytes * 1000 * 1000, '\0');
        quint32 state = 4711;
        for (char& c : bytes) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        ASSERT_TRUE(file.putFile("gross.bin", reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 bytes.size()));
    });
    simulatorConfig.projectPath = served;
    startSimulator();
    QStringList notices;
    QObject::connect(simulator.get(), &Controller_Simulator::notice, [&](const QString& line) { notices << line; });
    useClientConnection(directEntry());
    logInClient();
    const QString stored = path(QStringLiteral("app_Anlage Nord.zpro"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == stored; }, 600000)) << notices.join('\n').toStdString();
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
    EXPECT_EQ(simulator->countReceived(Network_Command::File_Request), 1) << "fetched at the first request";
    EXPECT_GT(QFileInfo(stored).size(), qint64(megabytes) * 1000 * 1000);
    EXPECT_TRUE(sameBytes(stored, served));
}

// A project longer than a frame can carry is refused with a 27, and the
// client says so and stops waiting. The simulator's frame limit is lowered
// for the test; the check is the one the link's own limit (256 MiB) takes.
TEST_F(ClientLinkTest, ProjectOverTheFrameLimitIsRefusedAndTheClientStopsWaiting)
{
    simulatorConfig.frameLimit = 1024 * 1024;
    simulatorConfig.projectPath = writeProject(QStringLiteral("zu_gross.zpro"), [](DB_Project_File& file) {
        const QByteArray bytes(2 * 1024 * 1024, 'g');
        ASSERT_TRUE(file.putFile("gross.bin", reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 bytes.size()));
    });
    startSimulator();
    useClientConnection(directEntry());
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Daten konnten nicht geladen werden."));
    logInClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 10000));
    EXPECT_FALSE(app->fileRequestOutstanding());
    EXPECT_TRUE(app->infoFrame()->isHidden());
    EXPECT_EQ(QFileInfo(openPath()).fileName(), "app.zpro");
    EXPECT_EQ(simulator->countReceived(Network_Command::File_Request), 1);
}

// The studio overwrites the controller's project ("Projekt auf Steuerung
// überschreiben": the re-send, 17 ... 19): every operating client on the
// controller is told (650) and fetches the new project.
TEST_F(ClientLinkTest, OverwritingTheControllersProjectTellsEveryClient)
{
    useClientConnection(directEntry());
    matchOpenProject();
    logInClient();
    ASSERT_TRUE(waitReceived(Network_Command::Sync_Request, 1));
    DB_Connections::ITEM entry = directEntry();
    const std::string login = DB_Connections::itemToText(entry);
    // A second operating client, and the studio.
    Main_Network_Client other;
    linktest::ClientRecorder otherHeard(other);
    other.connectToRuntime(&entry);
    Main_Network_Client studio;
    studio.connectToRuntime(&entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isConnected() && studio.isConnected(); }, 5000));
    other.sendString(Network_Command::Login_Client, login.c_str());
    studio.sendString(Network_Command::Login_Studio, login.c_str());
    ASSERT_TRUE(waitReceived(Network_Command::Login_Studio, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return otherHeard.countMessages(Network_Command::Project_Header) > 0; }, 5000));

    studio.sendCommand(Network_Command::Resend_Begin);
    studio.sendString(Network_Command::Project_Header, header("Überschrieben", 77).constData());
    studio.sendCommand(Network_Command::Resend_End);
    EXPECT_TRUE(QTest::qWaitFor([&] { return otherHeard.countMessages(Network_Command::Project_Complete) == 1; }, 5000));
    const QString stored = path(QStringLiteral("app_Überschrieben.zpro"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == stored; }, 10000));
    EXPECT_EQ(currentProject()->project().projectName, "Überschrieben");
    EXPECT_EQ(currentProject()->project().saveTime, 77);
    EXPECT_EQ(received(Network_Command::File_Request), 1);
    other.disconnectFromRuntime();
    studio.disconnectFromRuntime();
}

} // namespace

// ---------------------------------------------------------------------------
// A controller on loopback that says only what the test tells it, for the
// answers the simulator never gives: damaged and unasked project files,
// floods, a frame that stops halfway.

namespace {

const QString DamagedText = "Die Projektdatei der Steuerung ist beschädigt und wurde nicht übernommen. "
                            "Das bisherige Projekt bleibt geöffnet.";

class ClientScriptedTest : public ClientLinkTest
{
protected:
    static constexpr int Flood = 20000;

    void SetUp() override
    {
        ClientLinkTest::SetUp();
        usePeer();
    }

    // The current connection leads to the peer; the link retries at once.
    void usePeer()
    {
        client().setRetryInterval(100);
        useClientConnection(linktest::directEntry(peer.address()));
    }

    // The file copies wait, once one starts writing, until `release`.
    struct HeldWrites {
        std::atomic<bool> writing{false};
        std::atomic<bool> release{false};
    };
    static void holdWrites(HeldWrites& held)
    {
        ProjectFileCopy::setWriteFault([&held](const QString&, qint64) {
            held.writing = true;
            while (!held.release)
                QThread::msleep(1);
            return true;
        });
    }

    int heard(int command) const
    {
        return static_cast<int>(std::count_if(peer.frames.begin(), peer.frames.end(),
                                              [command](const linktest::Message& m) { return m.command == command; }));
    }
    bool waitHeard(int command, int count)
    {
        return QTest::qWaitFor([&] { return heard(command) >= count; }, 5000);
    }
    void say(int command, const QByteArray& payload = QByteArray())
    {
        peer.write(linktest::RawPeer::frame(command, payload));
    }
    // A file message handed over as the link does; back once the window has
    // written and checked it (off its thread) and taken it, or dropped it.
    void deliverFile(const QByteArray& bytes)
    {
        deliver(Network_Command::File_Data, fileMessage(bytes));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app->storingProjectFile(); }, 10000));
    }
    // The same message without payload `count` times, in one write.
    void sayAgain(int command, int count) { peer.write(linktest::RawPeer::frame(command, QByteArray()).repeated(count)); }

    void connectToPeer()
    {
        if (client().isConnected())
            return;
        app->connectTo(Main_Window_App::currentConnection());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client().isConnected() && peer.socket; }, 5000));
    }

    // Connected, the login accepted and the controller's project `name`
    // saved at `time` announced.
    void logInAndAnnounce(const std::string& name, int time)
    {
        const int logins = heard(Network_Command::Login_Client);
        connectToPeer();
        ASSERT_TRUE(waitHeard(Network_Command::Login_Client, logins + 1));
        say(Network_Command::Login_Accepted);
        say(Network_Command::Project_Header, header(name, time));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->controllerProject.projectName == name; }, 5000));
    }

    // The client's own request for the project `name`, sent to the peer: a
    // file message handed over next answers it.
    void askFor(const std::string& name)
    {
        connectToPeer();
        const int before = heard(Network_Command::File_Request);
        app->controllerProject.projectName = name;
        app->onReloadProject();
        ASSERT_TRUE(app->fileRequestOutstanding());
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + 1));
    }

    // A project file whose header and table list read but whose tables do
    // not: every page after the first overwritten.
    QByteArray damagedProject()
    {
        QByteArray bytes = readAll(writeProject(QStringLiteral("whole.zpro"), [](DB_Project_File& file) {
            file.widgetPages().pages.push_back(pageRecord("{neu}", 0));
        }));
        int pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
        if (pageSize == 1)
            pageSize = 65536;
        EXPECT_LT(pageSize, bytes.size());
        for (int i = pageSize; i < bytes.size(); ++i)
            bytes[i] = 'x';
        const QString file = path(QStringLiteral("damaged.zpro"));
        EXPECT_TRUE(ProjectFileCopy::writeFile(file, bytes, nullptr));
        EXPECT_EQ(ProjectFileFormat::check(file), ProjectFileFormat::Kind::Project)
            << "the header and the table list read";
        DB_Project_File trial;
        EXPECT_FALSE(trial.open(file.toUtf8().constData())) << "the tables do not";
        return bytes;
    }

    // A controller that answers each request the peer hears with `answer`,
    // until `controller` stops; it counts the requests it answered.
    std::shared_ptr<const int> answerEachRequest(QTimer& controller, const std::function<void()>& answer)
    {
        auto answered = std::make_shared<int>(heard(Network_Command::File_Request));
        controller.setInterval(1);
        QObject::connect(&controller, &QTimer::timeout, [this, answered, answer] {
            while (heard(Network_Command::File_Request) > *answered) {
                ++*answered;
                answer();
            }
        });
        controller.start();
        return answered;
    }
    // Back once that controller has nothing left to answer: each request it
    // heard is answered, the answers are handled (a marker said after them
    // seen, every file stored), and a heartbeat the client sent after that
    // is heard, so every request the client made meanwhile is heard too.
    // True when no request came meanwhile; then nothing more will come.
    bool quietAfter(const std::shared_ptr<const int>& answered, const std::string& mark)
    {
        const int asked = heard(Network_Command::File_Request);
        if (!QTest::qWaitFor([&] { return *answered == heard(Network_Command::File_Request); }, 5000))
            return false;
        settle(mark);
        const int beats = heard(Network_Command::Heartbeat);
        client().sendCommand(Network_Command::Heartbeat);
        return waitHeard(Network_Command::Heartbeat, beats + 1) && heard(Network_Command::File_Request) == asked;
    }

    // A project file of the project `name` saved at `time`, with one page.
    QByteArray namedProject(const std::string& name, int time)
    {
        return readAll(writeProject(QStringLiteral("quelle.zpro"), [&](DB_Project_File& made) {
            made.project().projectName = name;
            made.project().saveTime = time;
            made.widgetPages().pages.push_back(pageRecord("{neu}", 0));
        }));
    }
    QString copyOf(const std::string& name) const { return path(QString::fromStdString("app_" + name + ".zpro")); }
    // Back once the messages said so far are handled and every file stored.
    void settle(const std::string& mark)
    {
        say(Network_Command::Control_Information, marker(mark));
        ASSERT_TRUE(QTest::qWaitFor([&] { return markerSeen(mark) && !app->storingProjectFile(); }, 20000));
    }

    // A sound project file of the controller, saved at `time`.
    QByteArray soundProject(int time)
    {
        return readAll(writeProject(QStringLiteral("sound.zpro"), [time](DB_Project_File& file) {
            file.project().projectName = ControllerProjectName;
            file.project().saveTime = time;
        }));
    }

    // A project file `file` of the folder named `name`, saved at `time`,
    // with two pages of 400 x 300, each with one widget at the same place.
    QByteArray twoPageProject(const QString& file, const std::string& name, int time)
    {
        return readAll(writeProject(file, [&](DB_Project_File& made) {
            made.project().projectName = name;
            made.project().saveTime = time;
            for (const char* id : {"{p0}", "{p1}"}) {
                DB_Widget_Page record = pageRecord(id, 0, 400, 300);
                DB_Widget stored = widgetRecord(std::string("{w") + id + "}", 40, 30, 100, 50);
                stored.typeId = probeType;
                stored.pageId = record.id;
                record.widgets.push_back(stored);
                made.widgetPages().pages.push_back(record);
            }
        }));
    }

    // A controller information naming `mark`: sent after other messages, it
    // shows when the window has handled them.
    static QByteArray marker(const std::string& mark)
    {
        DB_Control_Information info;
        info.serialNumber = mark;
        return text(info.serialize());
    }
    static bool markerSeen(const std::string& mark) { return currentProject()->controlInformation().serialNumber == mark; }

    linktest::RawPeer peer;
};

// The controller announces the open project's name with a newer save and
// sends a file that passes the format check but whose tables do not read.
TEST_F(ClientScriptedTest, DamagedProjectUnderTheOpenNameKeepsThePreviousProject)
{
    const QString stored = writeProject(QStringLiteral("app_Anlage Nord.zpro"), [](DB_Project_File& file) {
        file.project().projectName = ControllerProjectName;
        file.project().saveTime = ControllerSaveTime;
        file.widgetPages().pages.push_back(pageRecord("{alt}", 0));
    });
    const QByteArray damaged = damagedProject();
    reopenOn(QStringLiteral("app_Anlage Nord.zpro"));
    usePeer();
    ASSERT_EQ(openPath(), stored);
    const QByteArray before = readAll(stored);

    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Critical, DamagedText));
    logInAndAnnounce(ControllerProjectName, ControllerSaveTime + 60);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1)) << "same name, a newer save";
    say(Network_Command::File_Progress, text("x;" + std::to_string(damaged.size())));
    say(Network_Command::File_Data, fileMessage(damaged));
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 5000));
    EXPECT_EQ(openPath(), stored);
    EXPECT_EQ(currentProject()->project().saveTime, ControllerSaveTime) << "the previous project stays open";
    EXPECT_EQ(readAll(stored), before) << "and its file as it was";
    EXPECT_FALSE(QFileInfo::exists(stored + ".part"));
    EXPECT_EQ(app->rebuildCountdown, 0);
    ASSERT_EQ(app->pages().size(), 1);
    EXPECT_EQ(app->pages().value(0)->pageId(), "{alt}");
    EXPECT_TRUE(app->infoFrame()->isHidden());
    EXPECT_TRUE(waitHeard(Network_Command::Sync_Request, 1)) << "the synchronisation still follows";

    // The window goes on: the next reload takes a sound file.
    const QByteArray sound = soundProject(ControllerSaveTime + 60);
    say(Network_Command::Project_Complete);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 2));
    say(Network_Command::File_Data, fileMessage(sound));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return currentProject()->project().saveTime == ControllerSaveTime + 60; }, 5000));
    EXPECT_EQ(openPath(), stored);
    EXPECT_EQ(readAll(stored), sound);
}

TEST_F(ClientScriptedTest, FailedStoreKeepsThePreviousFileAndProject)
{
    matchOpenProject();
    const QString before = openPath();
    const QByteArray project = readAll(writeProject(QStringLiteral("source.zpro")));
    const QByteArray damaged = damagedProject();
    const QString target = path(QStringLiteral("app_Anlage Süd.zpro"));
    // A file of that name from an earlier visit stays as it was.
    const QByteArray earlier = readAll(writeProject(QStringLiteral("app_Anlage Süd.zpro")));
    const QString notSaved = "Fehler beim Speichern der Datei: " + target;

    enum class Fault { BrokenWrite, NoProject, TablesUnreadable, ReadOnlyFolder };
    struct Row {
        const char* name;
        Fault fault;
        QString box;
    };
    // A file that cannot be written says why.
    const Row rows[] = {
        {"broken_write", Fault::BrokenWrite,
         notSaved + "\n\nDie Datei " + target + ".part kann nicht geschrieben werden: Schreibvorgang abgebrochen"},
        {"no_project", Fault::NoProject, DamagedText},
        {"tables_unreadable", Fault::TablesUnreadable, DamagedText},
        {"read_only_folder", Fault::ReadOnlyFolder,
         notSaved + "\n\n" + FileErrorText::folderNotWritable(folder.path())},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<UnprivilegedScope> unprivileged;
        QByteArray bytes = project;
        if (row.fault == Fault::BrokenWrite)
            ProjectFileCopy::setWriteFault([](const QString&, qint64 written) { return written < 1024; });
        if (row.fault == Fault::NoProject)
            bytes = QByteArray(4096, 'x');
        if (row.fault == Fault::TablesUnreadable)
            bytes = damaged;
        askFor("Anlage Süd");
        if (row.fault == Fault::ReadOnlyFolder) {
            if (!UnprivilegedScope::giveToNobody(folder.path()))
                continue; // needs root; the other faults still ran
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            unprivileged = std::make_unique<UnprivilegedScope>();
            if (!unprivileged->effective())
                continue;
        }
        const int syncs = heard(Network_Command::Sync_Request);
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Critical, row.box));
        app->rebuildCountdown = 0;
        deliverFile(bytes);
        ProjectFileCopy::setWriteFault({});
        EXPECT_EQ(openPath(), before);
        EXPECT_EQ(currentProject()->project().projectName, ControllerProjectName) << "the project stays open";
        EXPECT_EQ(readAll(target), earlier);
        EXPECT_FALSE(QFileInfo::exists(target + ".part"));
        EXPECT_EQ(app->rebuildCountdown, 0);
        EXPECT_EQ(app->infoLabel()->text(), "Datenabgleich...");
        EXPECT_EQ(app->progressBar()->value(), 75);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 2000));
        EXPECT_TRUE(waitHeard(Network_Command::Sync_Request, syncs + 1)) << "the synchronisation still follows";
        unprivileged.reset();
        QFile::setPermissions(folder.path(), UnprivilegedScope::traversable() | QFile::WriteOwner);
    }
}

// A damaged copy of the announced project in the client's folder (a disk
// fault or an interrupted copy leaves such files) never takes the open
// project's place: the project is asked for, and whatever the controller
// answers, the previous project stays open, the box says what is true and
// the next start opens the previous project again.
TEST_F(ClientScriptedTest, DamagedStoredCopyLeavesThePreviousProjectOpenAlsoAfterARestart)
{
    const QByteArray damaged = damagedProject();
    struct Row {
        const char* name;
        int answer;
        Dialog_Seam::Kind kind;
        QString box;
    };
    const Row rows[] = {
        {"file_unavailable", Network_Command::File_Unavailable, Dialog_Seam::Kind::Information,
         "Daten konnten nicht geladen werden."},
        {"damaged_file", Network_Command::File_Data, Dialog_Seam::Kind::Critical, DamagedText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString previous = writeProject(QStringLiteral("app_Vorher.zpro"), [](DB_Project_File& file) {
            file.project().projectName = "Vorher";
            file.widgetPages().pages.push_back(pageRecord("{vorher}", 0));
        });
        ASSERT_TRUE(ProjectFileCopy::writeFile(path(QStringLiteral("app_Anlage Nord.zpro")), damaged, nullptr));
        reopenOn(QStringLiteral("app_Vorher.zpro"));
        settings->save();
        usePeer();
        ASSERT_EQ(openPath(), previous);

        DialogScript script;
        script.step(DialogScript::expectBox(row.kind, row.box));
        const int requests = heard(Network_Command::File_Request);
        logInAndAnnounce(ControllerProjectName, ControllerSaveTime);
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, requests + 1)) << "the project is asked for";
        EXPECT_EQ(openPath(), previous) << "the damaged copy did not replace it";
        EXPECT_EQ(Main_Settings().clientProjectFile, previous);
        if (row.answer == Network_Command::File_Data)
            say(row.answer, fileMessage(damaged));
        else
            say(row.answer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0 && !app->storingProjectFile(); }, 5000));
        EXPECT_EQ(openPath(), previous);
        EXPECT_EQ(currentProject()->project().projectName, "Vorher");
        ASSERT_EQ(app->pages().size(), 1);
        EXPECT_EQ(app->pages().value(0)->pageId(), "{vorher}");
        EXPECT_EQ(Main_Settings().clientProjectFile, previous) << "the setting still names the previous project";

        // The next start shows the previous project, not an empty window.
        settings->load();
        app = &createWindow<Main_Window_App>();
        EXPECT_EQ(openPath(), previous);
        ASSERT_EQ(app->pages().size(), 1);
        EXPECT_EQ(app->pages().value(0)->pageId(), "{vorher}");
    }
}

// A received file is written and checked on a thread of its own: the
// window's timers run meanwhile, a project header that comes meanwhile is
// followed once the file is in place, and a reload asks nothing twice.
TEST_F(ClientScriptedTest, ReceivedFileIsStoredOffTheWindowsThread)
{
    const QByteArray sound = soundProject(ControllerSaveTime);
    const QString stored = path(QStringLiteral("app_Anlage Nord.zpro"));
    HeldWrites held;
    holdWrites(held);
    logInAndAnnounce(ControllerProjectName, ControllerSaveTime);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1));
    int ticks = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start();
    deliver(Network_Command::File_Data, fileMessage(sound));
    EXPECT_TRUE(app->storingProjectFile());
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.writing && ticks >= 5; }, 5000))
        << "the window's timers run while the file is written";
    deliver(Network_Command::Project_Complete);
    deliver(Network_Command::Project_Header, header("Anlage Süd", 5));
    QTest::qWait(20);
    EXPECT_EQ(heard(Network_Command::File_Request), 1) << "nothing is asked for while the file is stored";
    EXPECT_NE(openPath(), stored);

    held.release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->storingProjectFile(); }, 5000));
    ProjectFileCopy::setWriteFault({});
    EXPECT_EQ(readAll(stored), sound) << "stored under its project";
    EXPECT_NE(openPath(), stored) << "a newer project was announced meanwhile";
    EXPECT_TRUE(waitHeard(Network_Command::File_Request, 2)) << "the header that came meanwhile is followed";
    EXPECT_TRUE(app->fileRequestOutstanding());
    EXPECT_EQ(app->controllerProject.projectName, "Anlage Süd");
}

// A controller may announce a project name of megabytes: the window is not
// held for it, it is asked for once also when announced again, the title and
// the strip stay short, and its copy is stored under the name's head.
TEST_F(ClientScriptedTest, LongProjectNameHoldsNothingAndIsStoredUnderItsHead)
{
    const std::string name = "Anlage/" + std::string(4 * 1024 * 1024, 'n');
    DialogScript script; // any box fails the test
    const QByteArray sound = namedProject(name, 5);
    WindowHoldProbe probe;
    logInAndAnnounce(name, 5);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1));
    say(Network_Command::Project_Header, header(name, 5));
    say(Network_Command::Control_Information, marker("wieder"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerSeen("wieder"); }, 5000));
    EXPECT_EQ(heard(Network_Command::File_Request), 1) << "the request for it is still open";
    EXPECT_LT(app->windowTitle().size(), 300);
    EXPECT_LT(app->infoLabel()->text().size(), 300);

    say(Network_Command::File_Data, fileMessage(sound));
    settle("gespeichert");
    EXPECT_TRUE(QFileInfo(openPath()).fileName().startsWith(QStringLiteral("app_Anlage_nnn")));
    EXPECT_LE(QFileInfo(openPath()).fileName().toUtf8().size(), 234);
    EXPECT_EQ(readAll(openPath()), sound);
    // Announced once more after its answer: nothing more to ask.
    say(Network_Command::Project_Header, header(name, 5));
    settle("danach");
    EXPECT_EQ(heard(Network_Command::File_Request), 1);
    // The stored copy's path takes only the name's head; the name is kept
    // whole: another one that differs only at its end is another project.
    say(Network_Command::Project_Header, header(name + "2", 5));
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 2));
    EXPECT_LE(probe.longest(), WindowHoldLimitMs) << "a guard against seconds, not the window's measure";
}

// Names that a file name holds as they are keep their file name (so the
// copies stored by earlier versions are found again); any other name is
// marked with a digest of its exact bytes, a nameless project with one of its
// save time. The mark is part of the stored files' names: it never changes.
TEST_F(ClientScriptedTest, ReceivedNamesAreMappedIntoTheProjectFolder)
{
    struct Row {
        const char* name;
        std::string announced;
        int saveTime;
        QString stored;
    };
    const Row rows[] = {
        {"plain", "Anlage Süd", 7, "app_Anlage Süd.zpro"},
        {"dots_only", "..", 7, "app_...zpro"},
        {"parent_folder", "../x", 7, "app_.._x~72e4d01d.zpro"},
        {"sub_folder", "Haus/b", 7, "app_Haus_b~662f4284.zpro"},
        {"other_sub_folder_same_last_part", "Garage/b", 7, "app_Garage_b~5dd3d065.zpro"},
        {"backslashes", "..\\y", 7, "app_.._y~453d1f89.zpro"},
        {"characters_windows_refuses", "a:b*c?d\"e<f>g|h", 7, "app_a_b_c_d_e_f_g_h~1c82e86f.zpro"},
        {"control_characters", "a\tb\nc", 7, "app_a_b_c~caa983cd.zpro"},
        // "A/B" then "A:B": the second never takes the first one's file.
        {"slash", "A/B", 7, "app_A_B~239c020a.zpro"},
        {"colon", "A:B", 7, "app_A_B~7a424194.zpro"},
        // A plain name that looks marked is marked itself.
        {"looks_marked", "x~0123abcd", 7, "app_x~0123abcd~7268dde1.zpro"},
        {"not_utf8", "\xffHaus", 7, QString::fromUtf8("app_\xef\xbf\xbdHaus~25a6f86d.zpro")},
        // A new controller project has none: told apart by its save time.
        {"no_name", "", 7, "app_~4c150b43.zpro"},
        {"no_name_saved_later", "", 1700000000, "app_~16b4654e.zpro"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray project = namedProject(row.announced, row.saveTime);
        askFor(row.announced);
        deliverFile(project);
        EXPECT_EQ(openPath(), path(row.stored));
        EXPECT_EQ(readAll(path(row.stored)), project);
        EXPECT_GT(app->rebuildCountdown, 0) << "500, less the base timer's ticks while the file was stored";
    }
    // Side by side, each whole.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Project_File stored;
        ASSERT_TRUE(stored.open(path(row.stored).toUtf8().constData()));
        EXPECT_EQ(stored.project().projectName, row.announced);
        EXPECT_EQ(stored.project().saveTime, row.saveTime);
    }
    QDir parent(folder.path());
    ASSERT_TRUE(parent.cdUp());
    EXPECT_FALSE(parent.exists(QStringLiteral("app_x.zpro")));
    EXPECT_FALSE(QDir(folder.path()).exists(QStringLiteral("Haus")));
}

// A name too long for a file name is stored under its head, marked with a
// digest of the whole name: another one that differs only at its end is
// another project with a copy of its own.
TEST_F(ClientScriptedTest, NameTooLongForAFileNameIsStoredUnderItsHead)
{
    const std::string name = "Anlage/" + std::string(300, 'n');
    const QString stored = path("app_Anlage_" + QString(225 - 7 - 9, QLatin1Char('n')) + "~1a7b9da9.zpro");
    ASSERT_EQ(QFileInfo(stored).fileName().toUtf8().size(), 234) << "room for the temporary files beside it";
    const QByteArray first = namedProject(name, 7);
    askFor(name);
    deliverFile(first);
    EXPECT_EQ(openPath(), stored);
    EXPECT_EQ(readAll(stored), first);

    const QByteArray second = namedProject(name + "2", 7);
    askFor(name + "2");
    deliverFile(second);
    EXPECT_NE(openPath(), stored);
    EXPECT_TRUE(QFileInfo(openPath()).fileName().startsWith(QStringLiteral("app_Anlage_nnn")));
    EXPECT_EQ(readAll(openPath()), second);
    EXPECT_EQ(readAll(stored), first) << "the first copy stays";
}

// A file message replaces the open project only as the answer to the
// client's own request for the project announced last.
TEST_F(ClientScriptedTest, ProjectFileNobodyAskedForIsDropped)
{
    const QByteArray other = readAll(writeProject(QStringLiteral("other.zpro"), [](DB_Project_File& file) {
        file.project().projectName = "Fremd";
    }));
    const QString stored = path(QStringLiteral("app_Anlage Nord.zpro"));
    matchOpenProject();
    const QString before = openPath();
    auto unchanged = [&] {
        EXPECT_EQ(openPath(), before);
        EXPECT_EQ(currentProject()->project().projectName, ControllerProjectName);
        EXPECT_FALSE(QFileInfo::exists(stored));
        EXPECT_EQ(app->rebuildCountdown, 0);
    };

    // Right after the connect, before any header.
    connectToPeer();
    ASSERT_TRUE(waitHeard(Network_Command::Login_Client, 1));
    app->controllerProject.projectName = ControllerProjectName;
    say(Network_Command::File_Data, fileMessage(other));
    say(Network_Command::Control_Information, marker("marke-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerSeen("marke-1"); }, 5000));
    unchanged();

    // After a header of the open project: synchronised, nothing asked for.
    say(Network_Command::Login_Accepted);
    say(Network_Command::Project_Header, header(ControllerProjectName, ControllerSaveTime));
    ASSERT_TRUE(waitHeard(Network_Command::Sync_Request, 1));
    say(Network_Command::File_Data, fileMessage(other));
    say(Network_Command::Control_Information, marker("marke-2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerSeen("marke-2"); }, 5000));
    EXPECT_EQ(heard(Network_Command::File_Request), 0);
    unchanged();

    // A second answer to one request.
    askFor(ControllerProjectName);
    const QByteArray sound = soundProject(ControllerSaveTime);
    deliverFile(sound);
    ASSERT_EQ(openPath(), stored);
    EXPECT_FALSE(app->fileRequestOutstanding());
    deliverFile(other);
    EXPECT_EQ(readAll(stored), sound);
    EXPECT_EQ(currentProject()->project().projectName, ControllerProjectName);

    // A reload's answer that holds another project than the one announced
    // is stored under its own name, never over the announced one's copy.
    askFor(ControllerProjectName);
    deliverFile(other);
    EXPECT_EQ(readAll(stored), sound);
    EXPECT_EQ(readAll(path(QStringLiteral("app_Fremd.zpro"))), other);
    EXPECT_EQ(openPath(), path(QStringLiteral("app_Fremd.zpro")));
}

TEST_F(ClientScriptedTest, FloodOfReloadsSendsOneRequestAndLeavesTheWindowItsEvents)
{
    matchOpenProject();
    logInAndAnnounce(ControllerProjectName, ControllerSaveTime);
    ASSERT_TRUE(waitHeard(Network_Command::Sync_Request, 1));
    ASSERT_EQ(heard(Network_Command::File_Request), 0);

    int reloads = 0;
    int turnsDuring = 0;
    QObject::connect(&client(), QOverload<Network_Message*, unsigned char*>::of(&Main_Network_Client::onProcessNetworkRead),
                     app, [&](Network_Message* message, unsigned char*) {
                         if (message->command == Network_Command::Project_Complete)
                             ++reloads;
                     });
    // Asks for a turn of the event loop until it gets one amid the flood.
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (reloads > 0 && reloads < Flood) {
            ++turnsDuring;
            turn.stop();
        }
    });
    turn.start();
    sayAgain(Network_Command::Project_Complete, Flood);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloads == Flood; }, 120000));
    turn.stop();
    QTest::qWait(50);
    EXPECT_EQ(heard(Network_Command::File_Request), 1) << "one request for all of them";
    EXPECT_GT(turnsDuring, 0) << "the window's own events ran meanwhile";
    EXPECT_TRUE(app->fileRequestOutstanding());

    // Its answer is taken; the next reload asks again.
    say(Network_Command::File_Data, fileMessage(soundProject(ControllerSaveTime + 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == path(QStringLiteral("app_Anlage Nord.zpro")); }, 5000));
    say(Network_Command::Project_Complete);
    EXPECT_TRUE(waitHeard(Network_Command::File_Request, 2));
}

TEST_F(ClientScriptedTest, FloodOfRefusalsOpensOneBox)
{
    struct Row {
        const char* name;
        int command;
        Dialog_Seam::Kind kind;
        QString text;
    };
    const Row rows[] = {
        {"file_unavailable", Network_Command::File_Unavailable, Dialog_Seam::Kind::Information,
         "Daten konnten nicht geladen werden."},
        {"login_refused", Network_Command::Login_Refused, Dialog_Seam::Kind::Critical, "Falsches Projektpasswort"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        askFor(ControllerProjectName);
        app->infoFrame()->show();
        DialogScript script;
        script.step(DialogScript::expectBox(row.kind, row.text));
        sayAgain(row.command, Flood);
        say(Network_Command::Control_Information, marker(row.name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 5000));
        // Until the rest of the flood (or the closed link) has passed.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !client().isConnected() || markerSeen(row.name); },
            120000));
        QTest::qWait(100);
        EXPECT_EQ(script.requests().size(), 1u);
        EXPECT_TRUE(app->infoFrame()->isHidden());
        EXPECT_EQ(QFileInfo(openPath()).fileName(), "app.zpro") << "the project stays";
    }
}

// Until the first progress the watchdog is off: a request the controller
// never answers ends after a while with the box, instead of "Lade Projekt
// von Steuerung" shown for good. A transfer in progress is left to the
// watchdog.
TEST_F(ClientScriptedTest, UnansweredRequestDoesNotLoadForGood)
{
    logInAndAnnounce("Anlage Süd", 5);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1));
    EXPECT_EQ(app->infoLabel()->text(), "Lade Projekt von Steuerung");
    EXPECT_EQ(app->linkWatchdog, 0);
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Daten konnten nicht geladen werden."));
    for (int second = 0; second < AppLinkDialogue::FileRequestPatienceSeconds; ++second)
        app->onTimer(1000);
    EXPECT_FALSE(app->fileRequestOutstanding());
    EXPECT_TRUE(app->infoFrame()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 2000));

    app->onReloadProject();
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 2)) << "asked for again";
    deliver(Network_Command::File_Progress, text("x;4000000"));
    for (int second = 0; second < AppLinkDialogue::FileRequestPatienceSeconds; ++second)
        app->onTimer(1000);
    EXPECT_TRUE(app->fileRequestOutstanding()) << "a transfer under way is left to the watchdog";
    EXPECT_FALSE(app->infoFrame()->isHidden());
}

// A frame announced as 256 MB of which 1 MB arrives: the link ends once
// nothing more comes, comes back, and the project is asked for again.
TEST_F(ClientScriptedTest, FrameThatStopsHalfwayEndsTheLinkWhichComesBack)
{
    EXPECT_EQ(client().incompleteFrameTimeout(), Main_Window_App::IncompleteFrameTimeoutMs);
    client().setIncompleteFrameTimeout(300);
    const QString before = openPath();
    logInAndAnnounce("Anlage Süd", 5);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1));
    ASSERT_TRUE(app->fileRequestOutstanding());

    Network_Message big;
    big.init(Network_Command::File_Data, 0);
    big.setPaddedLength(Network_Message::MaxPaddedLength);
    big.setDataLength(Network_Message::MaxPaddedLength);
    peer.write(linktest::RawPeer::rawFrame(big, QByteArray(1024 * 1024, 'x')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard(Network_Command::Login_Client) >= 2; }, 10000))
        << "the link came back and logs in again";
    EXPECT_EQ(peer.accepted, 2);
    EXPECT_EQ(openPath(), before);
    EXPECT_FALSE(app->fileRequestOutstanding()) << "its answer went with the link";

    say(Network_Command::Login_Accepted);
    say(Network_Command::Project_Header, header("Anlage Süd", 5));
    EXPECT_TRUE(waitHeard(Network_Command::File_Request, 2)) << "asked for once more";
}

// A controller that announces its project again after every file it sends,
// and announces another one while the client stores the first (two loads
// from a studio in a row): once the store ends, one request for the new
// announcement, and none for an announcement whose file came already,
// whatever the names inside the files say (each is stored under the name
// it holds, the last one shown).
TEST_F(ClientScriptedTest, AnnouncementWhileAFileIsStoredCostsAtMostOneRequest)
{
    struct Row {
        const char* name;
        bool namedAsAnnounced; // the files name the project as announced
        std::string inside;    // else the name they hold
    };
    const Row rows[] = {
        {"names_inside_as_announced", true, ""},
        {"other_name_inside", false, "Andere"},
        {"no_name_inside", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string first = std::string("bigh_") + row.name;
        const std::string second = std::string("zweit_") + row.name;
        const auto file = [&](const std::string& name, int savedAt) {
            return readAll(writeProject(QStringLiteral("quelle.zpro"), [&](DB_Project_File& made) {
                made.project().projectName = row.namedAsAnnounced ? name : row.inside;
                made.project().saveTime = row.namedAsAnnounced ? savedAt : 3;
                made.widgetPages().pages.push_back(pageRecord("{neu}", 0));
            }));
        };
        reopenOn(QStringLiteral("app.zpro"));
        usePeer();
        // The controller: every request answered with its file, then its header.
        std::string announced = first;
        int announcedAt = 11;
        QByteArray content = file(first, 11);
        const int before = heard(Network_Command::File_Request);
        QTimer controller;
        answerEachRequest(controller, [&] {
            say(Network_Command::File_Progress, text("x;" + std::to_string(content.size())));
            say(Network_Command::File_Data, fileMessage(content));
            say(Network_Command::Project_Header, header(announced, announcedAt));
        });
        // The first file is stored slowly.
        HeldWrites held;
        holdWrites(held);
        logInAndAnnounce(first, 11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.writing.load(); }, 5000));
        announced = second;
        announcedAt = 12;
        content = file(second, 12);
        say(Network_Command::Project_Header, header(second, 12));
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->controllerProject.projectName == second; }, 5000));
        EXPECT_TRUE(app->storingProjectFile());
        held.release = true;
        // Each file under the project it holds (one without a name under
        // its save time, 3).
        const QString stored = row.namedAsAnnounced ? copyOf(second)
            : row.inside.empty()                    ? path(QStringLiteral("app_~0eaaf275.zpro"))
                                                    : copyOf(row.inside);
        ASSERT_TRUE(QTest::qWaitFor([&] { return openPath() == stored && !app->storingProjectFile(); }, 5000));
        // Long enough for the controller to be asked many times over.
        QTest::qWait(1000);
        EXPECT_EQ(heard(Network_Command::File_Request) - before, 2) << "one for each announcement";
        EXPECT_EQ(openPath(), stored);
        EXPECT_EQ(readAll(stored), content);
        controller.stop();
        ProjectFileCopy::setWriteFault({});
    }
}

// The controller announces project after project faster than it answers:
// each announcement is asked for once, each file (whatever request it
// answers: the controller sends what it holds when it answers) is stored
// under the project it holds, and the window shows the newest announced
// project once its file is in; hearing that one again asks nothing more.
TEST_F(ClientScriptedTest, AnnouncementsInARowStoreEachFileUnderItsProjectAndShowTheNewest)
{
    struct Row {
        const char* name;
        int announced;           // projects announced in a row, saved at 11, 12, ...
        std::vector<int> answers; // the announced project each file holds, in the order the files come
    };
    const Row rows[] = {
        {"two_in_order", 2, {0, 1}},
        {"two_newer_first", 2, {1, 0}},
        {"three_in_order", 3, {0, 1, 2}},
        {"three_out_of_order", 3, {1, 2, 0}},
        {"four_in_order", 4, {0, 1, 2, 3}},
        {"four_out_of_order", 4, {3, 0, 2, 1}},
        {"four_all_holding_the_newest", 4, {3, 3, 3, 3}},
    };
    const char* const names[] = {"Alt", "Neu", "Dritt", "Viert"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reopenOn(QStringLiteral("app.zpro"));
        usePeer();
        const QString start = openPath();
        std::vector<std::string> projects;
        std::vector<QByteArray> files;
        for (int i = 0; i < row.announced; ++i) {
            projects.push_back(std::string(names[i]) + "_" + row.name);
            files.push_back(namedProject(projects.back(), 11 + i));
        }
        const int before = heard(Network_Command::File_Request);
        logInAndAnnounce(projects[0], 11);
        for (int i = 1; i < row.announced; ++i)
            say(Network_Command::Project_Header, header(projects[i], 11 + i));
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + row.announced))
            << "each announcement is asked for";
        // Nothing is shown before the newest project's file is in.
        for (std::size_t i = 0; i + 1 < row.answers.size(); ++i)
            say(Network_Command::File_Data, fileMessage(files[row.answers[i]]));
        settle(std::string("vor_") + row.name);
        const std::string& newest = projects.back();
        const bool newestIn = std::count(row.answers.begin(), row.answers.end() - 1, row.announced - 1) > 0;
        EXPECT_EQ(openPath(), newestIn ? copyOf(newest) : start);
        say(Network_Command::File_Data, fileMessage(files[row.answers.back()]));
        settle(std::string("nach_") + row.name);

        for (int i = 0; i < row.announced; ++i) {
            const bool came = std::count(row.answers.begin(), row.answers.end(), i) > 0;
            EXPECT_EQ(QFileInfo::exists(copyOf(projects[i])), came) << projects[i];
            if (came) {
                EXPECT_EQ(readAll(copyOf(projects[i])), files[i]) << projects[i];
            }
        }
        EXPECT_EQ(openPath(), copyOf(newest));
        EXPECT_EQ(currentProject()->project().projectName, newest);
        EXPECT_FALSE(app->fileRequestOutstanding());
        EXPECT_FALSE(QFileInfo::exists(copyOf(newest) + QStringLiteral(".part")));
        say(Network_Command::Project_Header, header(newest, 11 + row.announced - 1));
        settle(std::string("wieder_") + row.name);
        EXPECT_EQ(heard(Network_Command::File_Request) - before, row.announced);
    }
}

// The controller re-saves the project asked for before it answers: the
// newer save is asked for too, and its file, not the older one, is shown,
// whichever of them comes first; the project's stored copy is the newer
// save. Also when the older copy is the one open.
TEST_F(ClientScriptedTest, ReSaveOfTheAskedForProjectBeforeItsAnswerAsksAgain)
{
    struct Row {
        const char* name;
        std::vector<int> answers; // the save times the files hold, in the order they come
        bool copyOpen;            // a copy of the project, saved at 5000, is open
    };
    const Row rows[] = {
        {"older_save_then_newer", {5100, 5200}, false},
        {"newer_save_answers_both", {5200, 5200}, false},
        {"older_over_the_open_copy_then_newer", {5100, 5200}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = std::string("Wieder_") + row.name;
        const QString copy = copyOf(name);
        QFile::remove(copy);
        if (row.copyOpen) {
            ASSERT_TRUE(ProjectFileCopy::writeFile(copy, namedProject(name, 5000), nullptr));
            reopenOn(QFileInfo(copy).fileName());
        } else {
            reopenOn(QStringLiteral("app.zpro"));
        }
        usePeer();
        const int before = heard(Network_Command::File_Request);
        logInAndAnnounce(name, 5100);
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + 1));
        say(Network_Command::Project_Header, header(name, 5200));
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + 2)) << "the newer save is asked for";
        say(Network_Command::Project_Header, header(name, 5200));
        settle(std::string("wieder_") + row.name);
        EXPECT_EQ(heard(Network_Command::File_Request) - before, 2) << "once per save";

        const QByteArray newer = namedProject(name, 5200);
        for (int time : row.answers)
            say(Network_Command::File_Data, fileMessage(time == 5200 ? newer : namedProject(name, time)));
        settle(std::string("da_") + row.name);
        EXPECT_EQ(openPath(), copy);
        EXPECT_EQ(currentProject()->project().saveTime, 5200);
        EXPECT_EQ(readAll(copy), newer);
        EXPECT_FALSE(app->fileRequestOutstanding());
        EXPECT_EQ(heard(Network_Command::File_Request) - before, 2);
    }
}

// A refusal (27) ends the request it answers, the oldest open one, and no
// other: refused for an earlier announcement, the newer project's file
// still comes and is shown, without a box; refused for the newest, the box
// says so, the earlier file is kept, and the newest announcement heard again
// asks for nothing more.
TEST_F(ClientScriptedTest, RefusalEndsItsOwnRequestOnly)
{
    struct Row {
        const char* name;
        bool refuseEarlier; // else the newer one is refused
    };
    const Row rows[] = {
        {"refusal_for_the_earlier_then_the_newer_file", true},
        {"earlier_file_then_refusal_for_the_newer", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reopenOn(QStringLiteral("app.zpro"));
        usePeer();
        const QString start = openPath();
        const std::string earlier = std::string("Alt_") + row.name;
        const std::string newer = std::string("Neu_") + row.name;
        const QByteArray earlierFile = namedProject(earlier, 11);
        const QByteArray newerFile = namedProject(newer, 12);
        const int before = heard(Network_Command::File_Request);
        logInAndAnnounce(earlier, 11);
        say(Network_Command::Project_Header, header(newer, 12));
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + 2));

        DialogScript script;
        if (!row.refuseEarlier)
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Daten konnten nicht geladen werden."));
        if (row.refuseEarlier) {
            say(Network_Command::File_Unavailable);
            say(Network_Command::File_Data, fileMessage(newerFile));
        } else {
            say(Network_Command::File_Data, fileMessage(earlierFile));
            say(Network_Command::File_Unavailable);
        }
        settle(std::string("da_") + row.name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 2000));
        QTest::qWait(20);
        EXPECT_EQ(script.requests().size(), row.refuseEarlier ? 0u : 1u);
        EXPECT_FALSE(app->fileRequestOutstanding());
        if (row.refuseEarlier) {
            EXPECT_EQ(openPath(), copyOf(newer));
            EXPECT_EQ(readAll(copyOf(newer)), newerFile);
            EXPECT_FALSE(QFileInfo::exists(copyOf(earlier)));
        } else {
            EXPECT_EQ(openPath(), start) << "the open project stays";
            EXPECT_EQ(readAll(copyOf(earlier)), earlierFile);
            EXPECT_FALSE(QFileInfo::exists(copyOf(newer)));
            EXPECT_TRUE(app->infoFrame()->isHidden());
        }
        say(Network_Command::Project_Header, header(newer, 12));
        settle(std::string("wieder_") + row.name);
        EXPECT_EQ(heard(Network_Command::File_Request) - before, 2);
    }
}

// A reload (650) carries no project name: its file is stored under the
// project it holds and shown, and the copy of the project announced before
// stays as it was.
TEST_F(ClientScriptedTest, ReloadsFileIsStoredUnderItsOwnProject)
{
    struct Row {
        const char* name;
        std::string brought; // the project the reload's file holds
        int savedAt;
    };
    const Row rows[] = {
        {"another_project", "Anderes", 22},
        {"newer_save_of_the_same", "Sprung", 23},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reopenOn(QStringLiteral("app.zpro"));
        usePeer();
        const std::string announced = std::string("Sprung_") + row.name;
        const std::string brought = row.brought == "Sprung" ? announced : row.brought + "_" + row.name;
        const QByteArray first = namedProject(announced, 21);
        const QByteArray reloaded = namedProject(brought, row.savedAt);
        const int before = heard(Network_Command::File_Request);
        logInAndAnnounce(announced, 21);
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + 1));
        say(Network_Command::File_Data, fileMessage(first));
        settle(std::string("erst_") + row.name);
        ASSERT_EQ(openPath(), copyOf(announced));

        say(Network_Command::Project_Complete);
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + 2));
        say(Network_Command::File_Data, fileMessage(reloaded));
        settle(std::string("neu_") + row.name);
        EXPECT_EQ(openPath(), copyOf(brought));
        EXPECT_EQ(currentProject()->project().projectName, brought);
        EXPECT_EQ(currentProject()->project().saveTime, row.savedAt);
        EXPECT_EQ(readAll(copyOf(brought)), reloaded);
        if (brought != announced) {
            EXPECT_EQ(readAll(copyOf(announced)), first) << "the announced project's copy stays";
        }
        EXPECT_EQ(heard(Network_Command::File_Request) - before, 2);
    }
}

// A controller that answers every request and then announces again or
// reloads, whatever it answers, gets a bounded number of requests.
TEST_F(ClientScriptedTest, NoLoopOfRequestsWhateverTheControllerAnswers)
{
    enum class Then { Header, Reload };
    struct Row {
        const char* name;
        bool refuse; // answers 27, else its file
        Then then;   // and then
        int most;    // requests at most
    };
    const Row rows[] = {
        {"file_then_header", false, Then::Header, 1},
        {"refusal_then_header", true, Then::Header, 1},
        {"file_then_reload", false, Then::Reload, 2 + AppLinkDialogue::MaxFruitlessReloads},
        {"refusal_then_reload", true, Then::Reload, 2 + AppLinkDialogue::MaxFruitlessReloads},
    };
    int boxes = 0;
    Dialog_Seam::setHandler([&](const Dialog_Seam::Request&) {
        ++boxes;
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reopenOn(QStringLiteral("app.zpro"));
        usePeer();
        const std::string name = std::string("Schleife_") + row.name;
        const QByteArray content = namedProject(name, 31);
        const int before = heard(Network_Command::File_Request);
        QTimer controller;
        const std::shared_ptr<const int> answered = answerEachRequest(controller, [&] {
            if (row.refuse)
                say(Network_Command::File_Unavailable);
            else
                say(Network_Command::File_Data, fileMessage(content));
            if (row.then == Then::Header)
                say(Network_Command::Project_Header, header(name, 31));
            else
                say(Network_Command::Project_Complete);
        });
        logInAndAnnounce(name, 31);
        // Answered round after round until a round asks nothing more; a
        // loop of requests goes on past the bound.
        bool quiet = false;
        for (int round = 0; !quiet && round <= row.most + 1; ++round)
            quiet = quietAfter(answered, std::string(row.name) + "_" + std::to_string(round));
        EXPECT_TRUE(quiet) << "the requests go on";
        const int asked = heard(Network_Command::File_Request) - before;
        EXPECT_GE(asked, 1);
        EXPECT_LE(asked, row.most);
        controller.stop();
        if (!row.refuse) {
            EXPECT_EQ(openPath(), copyOf(name));
        }
    }
    Dialog_Seam::setHandler({});
    EXPECT_LE(boxes, 2 * (1 + AppLinkDialogue::MaxFruitlessReloads)) << "at most a box per refusal";
}

// The link is lost again and again while the announced project is fetched
// (a controller that drops the reader of a large file): the reconnects ask
// for it a bounded number of times, then the box says that it cannot be
// loaded; a newer save of it is asked for again.
TEST_F(ClientScriptedTest, FetchCutByTheLinkIsAskedForABoundedNumberOfTimes)
{
    const int before = heard(Network_Command::File_Request);
    for (int attempt = 1; attempt <= AppLinkDialogue::MaxLostFetches; ++attempt) {
        SCOPED_TRACE(attempt);
        logInAndAnnounce("Fern", 41);
        ASSERT_TRUE(waitHeard(Network_Command::File_Request, before + attempt));
        say(Network_Command::File_Progress, text("x;900000000"));
        peer.socket->abort();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client().isConnected(); }, 5000));
    }
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, "Daten konnten nicht geladen werden."));
    logInAndAnnounce("Fern", 41);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.remaining() == 0; }, 5000));
    say(Network_Command::Project_Header, header("Fern", 41));
    settle("wieder");
    EXPECT_EQ(heard(Network_Command::File_Request) - before, AppLinkDialogue::MaxLostFetches);
    EXPECT_TRUE(app->infoFrame()->isHidden());
    EXPECT_FALSE(app->fileRequestOutstanding());

    say(Network_Command::Project_Header, header("Fern", 42));
    EXPECT_TRUE(waitHeard(Network_Command::File_Request, before + AppLinkDialogue::MaxLostFetches + 1))
        << "a newer save is asked for";
}

// Before any connection the title names none; a link cut during a fetch
// leaves the strip saying so at once, not "Lade … kB" until the reconnect,
// which then shows its own state.
TEST_F(ClientScriptedTest, StripAndTitleSayWhatIsTrueBeforeAConnectionAndAfterACutFetch)
{
    settings->clientLastConnection.clear();
    app = &createWindow<Main_Window_App>();
    EXPECT_EQ(app->windowTitle(), Main_Window_Base::programTitle() + " - (nicht verbunden) ");
    EXPECT_FALSE(app->windowTitle().contains("[]"));

    usePeer();
    logInAndAnnounce("Anlage Süd", 5);
    ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1));
    EXPECT_TRUE(app->windowTitle().endsWith(QString::fromStdString(" [" + peer.address() + "] - (verbunden) ")));
    say(Network_Command::File_Progress, text("x;4000000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->infoLabel()->text() == "Lade 4000 kB, bitte warten"; }, 5000));
    // The link's own retry waits; the window's watchdog brings it back.
    client().setRetryInterval(600000);
    peer.socket->abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client().isConnected(); }, 5000));
    EXPECT_EQ(app->infoLabel()->text(), "Verbindung zur Steuerung unterbrochen");
    EXPECT_FALSE(app->infoFrame()->isHidden());
    EXPECT_FALSE(app->fileRequestOutstanding());
    EXPECT_TRUE(app->windowTitle().endsWith(" - (nicht verbunden) "));
    for (int second = 0; second < 8; ++second)
        app->onTimer(1000);
    EXPECT_EQ(app->infoLabel()->text(), "Verbinde...");
}

// However a page comes to be built after the window's last resize (a page
// jump to a page not shown yet, the file of a reload, the settings saved, a
// stored copy opened), its widgets stand where the page's fitted size puts
// them, as on the page built before that resize, not at their record size.
TEST_F(ClientScriptedTest, PagesBuiltAfterTheLastResizeShowTheirWidgetsFitted)
{
    const QByteArray project = twoPageProject(QStringLiteral("app_Anlage Nord.zpro"), ControllerProjectName,
                                              ControllerSaveTime);
    twoPageProject(QStringLiteral("app_Zweit.zpro"), "Zweit", 7);
    const auto pageNamed = [&](const char* id) -> Widget_Page* {
        for (Widget_Page* page : app->pages())
            if (page->pageId() == id)
                return page;
        return nullptr;
    };
    // The widget where the page's size puts it, as the page scales it.
    const auto fitted = [](Widget_Page* page) {
        const float sx = static_cast<float>(page->width()) / 400;
        const float sy = static_cast<float>(page->height()) / 300;
        return QRect(static_cast<int>(sx * 40), static_cast<int>(sy * 30), static_cast<int>(sx * 100),
                     static_cast<int>(sy * 50));
    };
    const auto widgetOf = [](Widget_Page* page) {
        return page && !page->widgets().isEmpty() ? page->widgets().first()->geometry() : QRect();
    };
    // Back once the pages were built anew from the project then open.
    const auto rebuilt = [&](const std::function<void()>& cause) {
        const QPointer<Widget_Page> old = app->pages().value(0);
        cause();
        ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull() && app->rebuildCountdown == 0; }, 10000));
    };
    struct Row {
        const char* name;
        std::function<void()> build;
        const char* shown; // the page first shown after the last resize
    };
    const Row rows[] = {
        {"page_jump", [&] { app->gotoPage(QString(), QStringLiteral("{p1}")); }, "{p1}"},
        {"reload",
         [&] {
             logInAndAnnounce(ControllerProjectName, ControllerSaveTime);
             ASSERT_TRUE(waitHeard(Network_Command::Sync_Request, 1));
             rebuilt([&] {
                 say(Network_Command::Project_Complete);
                 ASSERT_TRUE(waitHeard(Network_Command::File_Request, 1));
                 say(Network_Command::File_Data, fileMessage(project));
             });
         },
         "{p0}"},
        {"settings_saved", [&] { rebuilt([&] { app->onShowMainSettingsDone(); }); }, "{p0}"},
        {"stored_copy_opened", [&] { rebuilt([&] { logInAndAnnounce("Zweit", 7); }); }, "{p0}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        peer.frames.clear();
        reopenOn(QStringLiteral("app_Anlage Nord.zpro"));
        usePeer();
        app->setWindowState(Qt::WindowNoState);
        app->setFixedSize(300, 260);
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
        Widget_Page* before = pageNamed("{p0}");
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(before->isBuilt());
        // The window's last resize, which the page built before it follows.
        const QSize small = before->size();
        app->setFixedSize(760, 560);
        ASSERT_TRUE(QTest::qWaitFor([&] { return before->width() > small.width() * 2; }, 5000));
        const QRect reference = widgetOf(before);
        const QSize referenceSize = before->size(); // the page goes with a rebuild
        ASSERT_EQ(reference, fitted(before));
        ASSERT_NE(reference.size(), QSize(100, 50)) << "the page area is no page of 400 x 300";

        row.build();
        Widget_Page* shown = app->currentPage();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->pageId(), row.shown);
        EXPECT_TRUE(shown->isBuilt());
        EXPECT_EQ(widgetOf(shown), fitted(shown));
        if (shown->size() == referenceSize) {
            EXPECT_EQ(widgetOf(shown), reference) << "as on the page built before the resize";
        }
        // And the other page, first shown now.
        app->gotoPage(QString(), shown->pageId() == "{p0}" ? QStringLiteral("{p1}") : QStringLiteral("{p0}"));
        EXPECT_EQ(widgetOf(app->currentPage()), fitted(app->currentPage()));
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The main menu, the system menu and the settings dialog.

namespace {

class ClientMenuTest : public ClientWindowTest
{
protected:
    App_Main_Menu* openMainMenu()
    {
        app->onShowMainPopupMenu();
        App_Main_Menu* menu = app->mainMenu();
        EXPECT_NE(menu, nullptr);
        if (menu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        }
        return menu;
    }
    template <class T>
    static T* child(QWidget* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStackedWidget* stack(App_Main_Menu* menu) { return child<QStackedWidget>(menu, "stackedWidget"); }
    static QListWidget* list(App_Main_Menu* menu)
    {
        return child<QListWidget>(menu, "page_Select_Connection_list_Widget");
    }
    static QStringList listed(App_Main_Menu* menu)
    {
        QStringList names;
        for (int i = 0; i < list(menu)->count(); ++i)
            names << list(menu)->item(i)->text();
        return names;
    }
    static void click(QWidget* parent, const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(parent, name), Qt::LeftButton);
    }
    static QString textOf(const DB_Connections::ITEM& entry)
    {
        return QString::fromStdString(DB_Connections::itemToText(entry));
    }
    static DB_Connections::ITEM direct(const std::string& address, const std::string& digest = "d0")
    {
        DB_Connections::ITEM entry = linktest::directEntry(address);
        entry.passwordDigest = digest;
        entry.relayPasswordDigest = "r0";
        return entry;
    }
    static DB_Connections::ITEM relay(const std::string& mail)
    {
        DB_Connections::ITEM entry;
        entry.address = "anlage-7";
        entry.user = "root";
        entry.type = 1;
        entry.relayHost = "127.0.0.1:1";
        entry.relayAccount = mail;
        entry.passwordDigest = "p1";
        entry.relayPasswordDigest = "r1";
        return entry;
    }
    void store(const std::vector<DB_Connections::ITEM>& entries, int current)
    {
        settings->clientConnections.clear();
        for (const auto& entry : entries)
            settings->clientConnections << textOf(entry);
        settings->clientLastConnection = current >= 0 ? settings->clientConnections.at(current) : QString();
    }
};

TEST_F(ClientMenuTest, MainMenuShapeAndStyle)
{
    App_Main_Menu* menu = openMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), app);
    EXPECT_EQ(menu->objectName(), "App_Main_Menu");
    EXPECT_EQ(menu->windowTitle(), "Hauptmenü");
    EXPECT_FALSE(menu->isModal());
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(menu->styleSheet(),
              "color: white; background-color: black; QPushButton{background-color: black; color: white;  border: 1px "
              "solid white; padding: 10%; border-radius: 6%}; QLabel{background-color: black; color: "
              "white;};QLineEdit{background-color: white; color: black;};");
    const QString buttonStyle =
        "color: white; background-color: black; border: 0px solid white; padding: 10%; border-radius: 6%";
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"Assistant", "Neue Verbindungeinrichten"}, {"Setttings", "AllgemeineEinstellungen"},
        {"Close", "Beenden"}, {"Connections", "Verbindungen auswählen/verwalten"},
        {"Select", "Auswählen"}, {"Save", "Speichern"}, {"remove", "Löschen"}};
    for (const auto& button : buttons) {
        auto* found = child<QPushButton>(menu, button.first);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), button.second);
        EXPECT_EQ(found->styleSheet(), buttonStyle) << button.first;
    }
    EXPECT_EQ(child<QFrame>(menu, "page_main_line_1")->styleSheet(), "color: white;");
    EXPECT_EQ(child<QFrame>(menu, "page_main_line_2")->styleSheet(), "color: white;");
    EXPECT_EQ(child<QLabel>(menu, "label_Version")->text(), "<b>Version:\t1.278</b><br>");
    EXPECT_EQ(stack(menu)->count(), 4);
    EXPECT_EQ(stack(menu)->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(menu, "page_edit_connection_lineEdit_runtime_passwd")->echoMode(),
              QLineEdit::PasswordEchoOnEdit);
    EXPECT_EQ(child<QLineEdit>(menu, "page_edit_connection_lineEdit_vpn_password")->echoMode(),
              QLineEdit::PasswordEchoOnEdit);

    // Opened again it always shows its main page, and it is made once.
    stack(menu)->setCurrentIndex(1);
    menu->hide();
    app->onShowMainPopupMenu();
    EXPECT_EQ(app->mainMenu(), menu);
    EXPECT_EQ(stack(menu)->currentIndex(), 0);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(ClientMenuTest, SelectionPageListsEveryConnectionOnceByItsShownName)
{
    store({direct("10.0.0.1"), relay("b@x.de"), direct("10.0.0.3")}, 1);
    App_Main_Menu* menu = openMainMenu();
    click(menu, "Connections");
    EXPECT_EQ(listed(menu), (QStringList{"10.0.0.1", "b@x.de", "10.0.0.3"}));
    EXPECT_EQ(list(menu)->currentItem()->text(), "b@x.de") << "the current connection";
    EXPECT_EQ(list(menu)->currentItem()->type(), 1);
    stack(menu)->setCurrentIndex(0);
    click(menu, "Connections");
    EXPECT_EQ(listed(menu), (QStringList{"10.0.0.1", "b@x.de", "10.0.0.3"})) << "a second visit";

    // None stored: nothing listed, and "Auswählen" does nothing.
    store({}, -1);
    stack(menu)->setCurrentIndex(0);
    click(menu, "Connections");
    EXPECT_EQ(list(menu)->count(), 0);
    click(menu, "Select");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(settings->clientLastConnection.isEmpty());
}

TEST_F(ClientMenuTest, EditPageNeverShowsADigestAndRenewsOnlyTypedPasswords)
{
    struct Row {
        const char* name;
        QString projectPassword; // empty: untouched
        QString accountPassword; // empty: untouched
        std::string projectDigest;
        std::string accountDigest;
    };
    const Row rows[] = {
        {"untouched_keeps_both", {}, {}, "p1", "r1"},
        {"project_password_typed", "ABC", {}, passwordDigest("abc"), "r1"},
        {"account_password_typed", {}, "ABC", "p1", passwordDigest("abc")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        store({direct("10.0.0.1"), relay("b@x.de")}, 0);
        App_Main_Menu* menu = openMainMenu();
        click(menu, "Connections");
        QListWidgetItem* item = list(menu)->item(1);
        emit list(menu)->itemDoubleClicked(item);
        ASSERT_EQ(stack(menu)->currentIndex(), 2) << "a double click opens the entry";
        auto* projectField = child<QLineEdit>(menu, "page_edit_connection_lineEdit_runtime_passwd");
        auto* accountField = child<QLineEdit>(menu, "page_edit_connection_lineEdit_vpn_password");
        EXPECT_EQ(projectField->text(), "--------");
        EXPECT_EQ(accountField->text(), "--------") << "the digest is never shown";
        EXPECT_EQ(child<QLineEdit>(menu, "page_edit_connection_lineEdit_VPN_Email")->text(), "b@x.de");
        EXPECT_FALSE(child<QLineEdit>(menu, "page_edit_connection_lineEdit_IPAddress")->isVisibleTo(menu));
        EXPECT_TRUE(accountField->isVisibleTo(menu));
        if (!row.projectPassword.isEmpty())
            projectField->setText(row.projectPassword);
        if (!row.accountPassword.isEmpty())
            accountField->setText(row.accountPassword);
        click(menu, "Save");
        ASSERT_EQ(settings->clientConnections.size(), 2);
        const auto saved = DB_Connections::itemFromText(settings->clientConnections.at(1).toStdString());
        EXPECT_EQ(saved.passwordDigest, row.projectDigest);
        EXPECT_EQ(saved.relayPasswordDigest, row.accountDigest);
        EXPECT_EQ(saved.relayAccount, "b@x.de");
        EXPECT_EQ(settings->clientLastConnection, settings->clientConnections.at(1)) << "made current";
        EXPECT_EQ(Main_Settings().clientLastConnection, settings->clientLastConnection) << "saved";
        EXPECT_FALSE(menu->isVisible());
        client().disconnectFromRuntime();
    }

    // A direct entry shows its address, not the account rows.
    store({direct("10.0.0.1")}, 0);
    App_Main_Menu* menu = openMainMenu();
    click(menu, "Connections");
    stack(menu)->setCurrentIndex(2);
    EXPECT_TRUE(child<QLineEdit>(menu, "page_edit_connection_lineEdit_IPAddress")->isVisibleTo(menu));
    EXPECT_EQ(child<QLineEdit>(menu, "page_edit_connection_lineEdit_IPAddress")->text(), "10.0.0.1");
    EXPECT_FALSE(child<QLineEdit>(menu, "page_edit_connection_lineEdit_vpn_password")->isVisibleTo(menu));
    EXPECT_FALSE(child<QLineEdit>(menu, "page_edit_connection_lineEdit_runtime_username")->isVisibleTo(menu));
}

TEST_F(ClientMenuTest, DeletingKeepsTheCurrentConnectionAndTheShownEntriesTrue)
{
    startSimulator();
    const DB_Connections::ITEM simulated = directEntry();
    store({direct("127.0.0.1:1"), simulated, direct("127.0.0.1:2")}, 0);
    const QString current = settings->clientLastConnection;
    App_Main_Menu* menu = openMainMenu();
    click(menu, "Connections");
    list(menu)->setCurrentRow(0);
    click(menu, "remove");
    EXPECT_EQ(settings->clientLastConnection, current) << "the removed one stays current";
    EXPECT_EQ(Main_Settings().clientConnections.size(), 2) << "saved";
    ASSERT_EQ(listed(menu), (QStringList{QString::fromStdString(simulated.address), "127.0.0.1:2"}));

    // The first shown entry is exactly the connection it shows.
    list(menu)->setCurrentRow(0);
    click(menu, "Select");
    EXPECT_EQ(settings->clientLastConnection, textOf(simulated));
    EXPECT_EQ(Main_Settings().clientLastConnection, textOf(simulated)) << "saved";
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return simulator->countReceived(Network_Command::Login_Client) == 1; }, 5000))
        << "connected with it";
    EXPECT_EQ(receivedText(Network_Command::Login_Client), textOf(simulated).toStdString());
}

TEST_F(ClientMenuTest, AssistantAndSettingsButtonsHandOverToTheWindow)
{
    App_Main_Menu* menu = openMainMenu();
    click(menu, "Setttings");
    EXPECT_FALSE(menu->isVisible());
    ASSERT_NE(app->settingsDialog(), nullptr);
    EXPECT_TRUE(app->settingsDialog()->isVisible());
    app->settingsDialog()->hide();

    app->onShowMainPopupMenu();
    click(menu, "Assistant");
    EXPECT_FALSE(menu->isVisible());
    ASSERT_NE(app->connectionAssistant(), nullptr);
    EXPECT_TRUE(app->connectionAssistant()->isVisible());
    EXPECT_TRUE(app->assistantOpen);

    app->onShowMainPopupMenu();
    click(menu, "Close");
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ClientMenuTest, SettingsDialogStoresLoadsAndApplies)
{
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    app->onShowMainSettings();
    App_Settings_Dlg* dialog = app->settingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), app);
    EXPECT_EQ(dialog->windowTitle(), "Einstellungen");
    EXPECT_EQ(dialog->styleSheet(),
              "background-color: black; color: white; QPushButton{color: white; background-color: black;  border: "
              "1px solid white; padding: 8%; border-radius: 6%}; QLabel{background-color: black; color: white;}; "
              "QLineEdit{background-color: white; color: black;};");
    for (const char* name : {"CheckNewVersion", "Cancel", "Ok"})
        EXPECT_EQ(child<QPushButton>(dialog, name)->styleSheet(),
                  "color: white; background-color: black; border: 0px solid white; padding: 8%; border-radius: 6%");
    EXPECT_FALSE(child<QWidget>(dialog, "CheckNewVersion")->isVisibleTo(dialog));
    EXPECT_FALSE(child<QWidget>(dialog, "checkBox_NoStandby")->isVisibleTo(dialog));
    auto* portrait = child<QCheckBox>(dialog, "checkBox_vertical_toolbar");
    auto* landscape = child<QCheckBox>(dialog, "checkBox_horizontal_toolbar");
    auto* fullScreen = child<QCheckBox>(dialog, "Maximized");
    EXPECT_TRUE(portrait->isChecked());
    EXPECT_FALSE(landscape->isChecked());

    // Cancel changes no flag; the next showing loads the stored ones.
    portrait->setChecked(false);
    click(dialog, "Cancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(settings->clientVerticalToolBar);
    app->onShowMainSettings();
    EXPECT_EQ(app->settingsDialog(), dialog) << "made once";
    EXPECT_TRUE(portrait->isChecked());

    // Both tool-bar flags off: stored, and the tool bar gone in both orientations.
    portrait->setChecked(false);
    landscape->setChecked(false);
    fullScreen->setChecked(false);
    app->rebuildCountdown = 0;
    click(dialog, "Ok");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(app->rebuildCountdown, 500);
    const Main_Settings stored;
    EXPECT_FALSE(settings->clientVerticalToolBar);
    EXPECT_FALSE(settings->clientHorizontalToolBar);
    // Loading turns the portrait flag on again when both are off; the file
    // itself holds both off.
    EXPECT_FALSE(QSettings("Tesmo-DEV", "Settings").value("1dc5f08a-2a4c-4775-90b5-79b2d2509e15").toBool());
    EXPECT_FALSE(QSettings("Tesmo-DEV", "Settings").value("e8262525-8c5a-4e47-a106-1d4b38878f09").toBool());
    for (int orientation : {1, 2}) {
        app->setOrientation(orientation);
        EXPECT_FALSE(app->toolBar()->isVisible()) << orientation;
    }
    EXPECT_FALSE(app->isFullScreen());

    app->onShowMainSettings();
    fullScreen->setChecked(true);
    click(dialog, "Ok");
    EXPECT_TRUE(app->isFullScreen());
    EXPECT_TRUE(settings->clientFullScreen);
    EXPECT_FALSE(app->fileMenu()->menuAction()->isVisible());
}

// Saving the settings (even unchanged) after a maximized first start keeps
// the window maximized on the free screen, full screen on and off again
// comes back to it, and the next start restores it maximized.
TEST_F(ClientMenuTest, SavingTheSettingsKeepsAMaximizedWindowMaximized)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    ASSERT_TRUE(app->windowState() & Qt::WindowMaximized) << "a first start";
    const QRect maximized = app->geometry();
    ASSERT_TRUE(available.contains(maximized));
    app->onShowMainSettings();
    App_Settings_Dlg* dialog = app->settingsDialog();
    ASSERT_NE(dialog, nullptr);
    click(dialog, "Ok");
    EXPECT_TRUE(app->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(app->isFullScreen());
    EXPECT_EQ(app->geometry(), maximized) << "not the screen's size plus a frame";

    auto* fullScreen = child<QCheckBox>(dialog, "Maximized");
    app->onShowMainSettings();
    fullScreen->setChecked(true);
    click(dialog, "Ok");
    EXPECT_TRUE(app->isFullScreen());
    app->onShowMainSettings();
    fullScreen->setChecked(false);
    click(dialog, "Ok");
    EXPECT_FALSE(app->isFullScreen());
    EXPECT_TRUE(app->windowState() & Qt::WindowMaximized) << "back to maximized";
    EXPECT_EQ(app->geometry(), maximized);

    app->close();
    EXPECT_TRUE(QSettings(QStringLiteral("APP-MAIN"), QStringLiteral("f3f3f747-3527-41cb-9018-e12d0f9a92d7"))
                    .contains(QStringLiteral("APP-MAIN")));
    reopenOn(QStringLiteral("gone.zpro"));
    EXPECT_TRUE(app->windowState() & Qt::WindowMaximized) << "the stored geometry comes back maximized";
}

// The system menu offers "Projekt erneut laden" when the file menu does:
// not without a connection. Pressed while the link is down it leaves the
// strip showing the connect, not a load that cannot come.
TEST_F(ClientMenuTest, SystemMenuReloadIsOfferedAsTheFileMenusEntry)
{
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    app->onShowSystemMenu();
    App_System_Menu* menu = app->systemMenu();
    ASSERT_NE(menu, nullptr);
    QPushButton* reload = nullptr;
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->text() == "Projekt erneut laden")
            reload = button;
    ASSERT_NE(reload, nullptr);
    EXPECT_FALSE(app->reloadAction()->isEnabled());
    EXPECT_FALSE(reload->isEnabled()) << "no connection";
    QTest::mouseClick(reload, Qt::LeftButton);
    EXPECT_TRUE(menu->isVisible()) << "a disabled button does nothing";
    EXPECT_NE(app->infoLabel()->text(), "Lade Projekt von Steuerung");

    // A connection nobody answers: offered, and pressed it shows no load.
    settings->clientLastConnection =
        QString::fromStdString(DB_Connections::itemToText(linktest::directEntry("127.0.0.1:1")));
    app->connectTo(Main_Window_App::currentConnection());
    EXPECT_TRUE(app->reloadAction()->isEnabled());
    EXPECT_TRUE(reload->isEnabled());
    QTest::mouseClick(reload, Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(app->infoLabel()->text(), "Verbinde...");
    EXPECT_NE(app->progressBar()->value(), 30);
    EXPECT_FALSE(app->fileRequestOutstanding());
}

// In full screen, without a tool bar, an operator still reaches the system
// menu: through "Extras", and by resting a finger on the info strip.
TEST_F(ClientMenuTest, SystemMenuOpensFromExtrasAndFromAFingerRestingOnTheInfoStrip)
{
    startOver();
    settings->clientFullScreen = true;
    settings->clientHorizontalToolBar = false;
    settings->clientVerticalToolBar = false;
    reopenOn(QStringLiteral("gone.zpro"));
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    EXPECT_EQ(app->systemMenu(), nullptr) << "made on first use";

    QMenu* extras = nullptr;
    for (QAction* action : app->menuBar()->actions())
        if (action->isVisible() && action->text() == "&Extras")
            extras = action->menu();
    ASSERT_NE(extras, nullptr);
    QAction* entry = nullptr;
    for (QAction* action : extras->actions())
        if (action->text() == "&Systemmenü")
            entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    App_System_Menu* menu = app->systemMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), app);
    EXPECT_TRUE(menu->isVisible());
    for (QPushButton* button : menu->findChildren<QPushButton*>())
        if (button->text() == "Abbrechen")
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(menu->isVisible());

    // A tap on the strip is no request.
    app->infoFrame()->show();
    QTest::mousePress(app->infoLabel(), Qt::LeftButton);
    QTest::mouseRelease(app->infoLabel(), Qt::LeftButton);
    QTest::qWait(Main_Window_App::LongPressMs + 300);
    EXPECT_FALSE(menu->isVisible());

    // A finger that stays opens it, on the label as on the bar.
    for (QWidget* part : {static_cast<QWidget*>(app->infoLabel()), static_cast<QWidget*>(app->progressBar())}) {
        QTest::mousePress(part, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
        QTest::mouseRelease(part, Qt::LeftButton);
        EXPECT_EQ(app->systemMenu(), menu) << "made once";
        menu->hide();
    }
}

TEST_F(ClientMenuTest, EachSystemMenuButtonClosesTheMenuThenAsksTheWindow)
{
    // The window's operations, seen from outside: each leaves a mark.
    auto sawAssistant = [&] { return app->connectionAssistant() && app->connectionAssistant()->isVisible(); };
    auto sawSelection = [&] { return app->selectConnectionDialog() && app->selectConnectionDialog()->isVisible(); };
    auto sawSettings = [&] { return app->settingsDialog() && app->settingsDialog()->isVisible(); };
    app->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app));
    struct Row {
        const char* button;
        std::function<bool()> done;
    };
    const std::vector<Row> rows = {
        {"Verbindung Assistent", sawAssistant},
        {"Verbindung wählen", sawSelection},
        {"Einstellungen", sawSettings},
        {"Abbrechen", [] { return true; }},
        {"Beenden", [&] { return !app->isVisible(); }},
    };
    auto* menuOwned = new App_System_Menu(app); // a child of the window
    App_System_Menu& menu = *menuOwned;
    EXPECT_EQ(menu.objectName(), "App_System_Menu");
    EXPECT_EQ(menu.windowTitle(), "System Menü");
    EXPECT_EQ(menu.size(), QSize(302, 389));
    EXPECT_EQ(menu.styleSheet(),
              "background-color: black; color: white; QPushButton{background-color: black; color: white;  border: "
              "2px solid white; border-radius: 10%;}; QLabel{background-color: black; color: white;}; "
              "QLineEdit{background-color: white; color: black;};");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        QPushButton* button = nullptr;
        for (QPushButton* candidate : menu.findChildren<QPushButton*>())
            if (candidate->text() == QString::fromUtf8(row.button))
                button = candidate;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->styleSheet(),
                  "color: white; background-color: black; border: 1px solid white; padding: 8%; border-radius: 10%");
        menu.show();
        menu.setResult(7);
        bool closedFirst = false;
        QMetaObject::Connection watch = QObject::connect(&menu, &QDialog::finished, [&](int result) {
            closedFirst = result == 0 && !row.done();
            if (std::string(row.button) == "Abbrechen")
                closedFirst = result == 0;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QObject::disconnect(watch);
        EXPECT_TRUE(closedFirst) << "closed with 0 before the window acted";
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(menu.result(), 0);
        EXPECT_TRUE(row.done());
    }
}

} // namespace

// The English translation reaches the window, its menus and its dialogs.
namespace {

TEST_F(ClientWindowTest, EnglishTextsOfTheWindowAndItsDialogs)
{
    initStudioResources();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    reopenOn(QStringLiteral("gone.zpro"));
    EXPECT_EQ(DialogScript::menuTexts(app->fileMenu()),
              (QStringList{"&Reload project", "&Connection assistant", "C&hoose connection", "-", "&Exit"}))
        << "the English texts get letters of their own too";
    app->connectTo(linktest::directEntry("127.0.0.1:1"));
    EXPECT_EQ(app->infoLabel()->text(), "Connecting...");
    client().disconnectFromRuntime();
    EXPECT_EQ(app->infoLabel()->text(), "Connecting...") << "no link was lost";
    app->onNetworkConnect(true, Main_Window_App::currentConnection());
    app->onNetworkConnect(false, Main_Window_App::currentConnection());
    EXPECT_EQ(app->infoLabel()->text(), "Connection to the controller lost");
    app->updateWindowTitle();
    EXPECT_TRUE(app->windowTitle().endsWith(" - (not connected) ")) << app->windowTitle().toStdString();
    deliver(Network_Command::Login_Accepted);
    EXPECT_EQ(app->infoLabel()->text(), "Login successful, updating the data");

    app->onShowMainPopupMenu();
    EXPECT_EQ(app->mainMenu()->windowTitle(), "Main menu");
    EXPECT_EQ(app->mainMenu()->findChild<QPushButton*>("Connections")->text(), "Choose/manage connections");
    app->onShowMainSettings();
    EXPECT_EQ(app->settingsDialog()->windowTitle(), "Settings");
    EXPECT_EQ(app->settingsDialog()->findChild<QCheckBox*>("Maximized")->text(), "Hide the title bar");
    App_System_Menu systemMenu;
    EXPECT_EQ(systemMenu.windowTitle(), "System menu");
    QStringList buttons;
    for (QPushButton* button : systemMenu.findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{"Reload project", "Connection assistant", "Choose connection", "Settings", "Exit",
                                    "Cancel"}));
    QCoreApplication::removeTranslator(&english);
}

} // namespace
