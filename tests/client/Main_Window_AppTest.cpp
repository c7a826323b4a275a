// Visualization pages in the operating client's window: the window fits its
// pages, the pages scale their widgets to their size (nested ones keeping
// their proportions) and grow to their lowest widget, and a finger drags the
// page: beyond the start distance only, by height pages vertically only,
// never while an in-page dialog is shown. Ctrl and the wheel zoom a full
// screen page, which the window then fits again.

#include "Main_Window_App.h"

#include "App_Client_Seam.h"
#include "BlockWidgetClasses.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "StudioHarness.h"
#include "TestWidget.h"
#include "Widget_Block_System_Menu.h"
#include "Widget_Block_System_Menu_Dialog.h"
#include "Widget_Page.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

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

class ClientWindowTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        app = &createWindow<Main_Window_App>();
    }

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
    EXPECT_FALSE(app->pagesBuilt());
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
// window's own operation, and "Beenden" closes the window.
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
    const struct {
        int entry;
        const char* call;
    } rows[] = {
        {Menu::Entry_Toolbar, "Main_Window_App::onMainToolbarToggle()"},
        {Menu::Entry_Connection, "Main_Window_App::onShowSelectConnection()"},
        {Menu::Entry_Settings, "Main_Window_App::onShowMainSettings()"},
        {Menu::Entry_Exit, "Main_Window_App::closeWindow()"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        // In the client every press on the widget is a click.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        Menu* menu = widget->dialog();
        ASSERT_TRUE(menu && menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->entryRects[static_cast<std::size_t>(row.entry)].center().toPoint());
        EXPECT_EQ(app->systemMenuCalls.count(QString::fromLatin1(row.call)), 1);
        EXPECT_FALSE(menu->isVisible());
    }
    EXPECT_FALSE(app->isVisible()) << "\"Beenden\" closed the window";
}
