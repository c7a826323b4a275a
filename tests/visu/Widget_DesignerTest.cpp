// Widgets in the studio's designer, driven with real mouse, key and drag
// events on offscreen widgets: selecting, moving, resizing, the arrow keys,
// the operating mode's presses and clicks, variables dropped from the
// variable window and new widgets dropped from the palette into containers,
// and what the widget draws over its face.

#include "VisuPageFixture.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "BlockClassFamilies.h"
#include "Dev_Main_Pages_Ui_TabBar.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_New_Control.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "StandInCalls.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"
#include "TestWidget.h"
#include "Widget_Dev_Properties_Widget.h"
#include "WidgetHandles.h"

#include <QCursor>
#include <QDragLeaveEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <vector>

// Drives visualization widgets through synthetic mouse, key and drag events and checks where they
// end up, both on screen in pixels and in their stored records in page units. The static helpers
// build one Qt event each and send it straight to a widget, so that a gesture is a chain of press,
// dragTo and release. The tests share the current page, the grid setting and the studio's
// operating mode; those that turn the grid or the operating mode on switch them back afterwards. A
// worked position usually follows from three numbers: the start, the way of the mouse and the free
// room up to the edge of the page or container.
class WidgetDesignerTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        // With the grid off a drag lands on the exact pixel, which the expected positions rely on;
        // tests of the grid switch it on themselves once their widgets are in place.
        settings->designerGrid = 0;
        // Shown, as a user sees it: hidden widgets get their resize events,
        // and with them their handles, only when they are shown.
        studio->show();
        page = newPage();
        standInCalls().clear();
    }

    // A test widget of 200 x 100 page units at (x, y), on the page or in a container.
    TestWidget* place(const std::string& name, float x, float y, const std::string& container = std::string())
    {
        // The container is given by its name, so a test places the container first and then what
        // goes into it. For a nested widget x and y count from the container's corner, not from
        // the page's.
        DB_Widget stored = record(page, 0, name, x, y, container);
        auto* widget = new TestWidget(page, stored);
        widget->show();
        widget->applyParams();
        widget->attachToContainer();
        return widget;
    }

    // The event goes directly to the target with no hit testing, so a widget covered by another
    // one still receives it. The real cursor does not move with it; a test that depends on the
    // cursor position sets it with QCursor::setPos. The call returns after the widget has handled
    // the event, so results can be checked at once.
    static void mouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
        QApplication::sendEvent(target, &event);
    }
    static void press(QWidget* w, QPoint local, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt counts the pressed button among the held buttons of a press event, hence the same
        // value twice; the release below reports no held button for the matching reason.
        mouse(w, QEvent::MouseButtonPress, local, button, button, modifiers);
    }
    static void release(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(w, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
    }
    static void click(QWidget* w, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The point (50, 50) lies clear of the handles of a widget of 200 x 100, so this is a
        // press on the face and not the start of a resize. The modifiers go with the press alone,
        // which is where the selection reads them.
        press(w, QPoint(50, 50), modifiers);
        release(w, QPoint(50, 50));
    }
    // The held mouse at a point of the widget's parent, as the widget under
    // it receives it (the widget may have moved since the press).
    static void dragTo(QWidget* w, QPoint parentPoint)
    {
        // Local coordinates shift when the widget moves under the mouse, so the point is given in
        // the parent and converted with the current position: parent point (150, 130) on a widget
        // at (100, 100) arrives as (50, 30). A move event carries no button of its own, only the
        // held one.
        mouse(w, QEvent::MouseMove, parentPoint - w->pos(), Qt::NoButton, Qt::LeftButton);
    }
    static void key(QWidget* w, int code)
    {
        // A press without a release, sent to this widget whether or not it has the focus.
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    static QList<Widget_Base*> selection(Widget_Page* p) { return p->selectedWidgetList(); }

    // A drag from `source` entering the widget at `at`; whether it was accepted.
    static bool enter(QWidget* w, QObject* source, QPoint at, QMimeData& data)
    {
        // An event built by hand belongs to no running drag and so has no source; the seam
        // supplies one. It is reset right after the event so that no later drag inherits it.
        Address_Drag_Seam::setTestSource(source);
        QDragEnterEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
        Address_Drag_Seam::setTestSource(nullptr);
        // QApplication offers a refused drag to the parent widgets in turn. True therefore means
        // that the widget or one of its ancestors took it, and false that none of them did.
        return event.isAccepted();
    }
    // The drag entering and, when the widget accepted it, dropped there.
    static bool dragAndDropOn(QWidget* w, QObject* source, QPoint at)
    {
        QMimeData data;
        data.setText(QStringLiteral("9/9/9")); // never read: the receivers ask the tree
        // A drop needs an accepted enter before it, because Qt delivers the drop to the widget
        // that accepted the enter. The same mime data has to outlive both events, so it is held
        // here.
        if (!enter(w, source, at, data))
            return false;
        Address_Drag_Seam::setTestSource(source);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        Address_Drag_Seam::setTestSource(nullptr);
        return drop.isAccepted();
    }

    // Variables 1/2/3, 1/2/4 and 1/2/5 in the project and the variable window.
    void makeVariables()
    {
        DB_Address_Database& tree = project().addressDatabase();
        // The groups go in from the top down, since each level names the one above it by number.
        // The window is filled last, because its rows are made from what the project holds at that
        // moment.
        tree.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        tree.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        for (int sub : {3, 4, 5})
            tree.addSubGroup(DB_Address_Sub_Group(1, 2, sub, "Decke " + std::to_string(sub), 1, 1));
        studio->variableWindow()->fillTree(false);
    }
    // Selects the rows in this order; the first variable row is the current one.
    void selectRows(const std::vector<QTreeWidgetItem*>& rows)
    {
        QTreeWidget* tree = Address_Drag_Seam::addressTree();
        tree->clearSelection();
        for (QTreeWidgetItem* row : rows) {
            if (row && row->type() == Item_SubGroup::ItemType && !tree->currentItem())
                tree->setCurrentItem(row);
            if (row)
                row->setSelected(true);
        }
    }
    // Finds rows only after makeVariables has filled the window; the drop test asserts the rows
    // before using them.
    QTreeWidgetItem* variableRow(int sub) const { return studio->variableWindow()->findItem(1, 2, sub); }

    // The page that place() puts widgets on. A test that wants its widgets on another page assigns
    // the result of newPage() here first.
    Widget_Page* page = nullptr;
};

TEST_F(WidgetDesignerTest, AClickSelectsInTheDesignerAndClicksInTheOperatingMode)
{
    TestWidget* widget = place("w", 100, 100);
    press(widget, QPoint(50, 50));
    release(widget, QPoint(50, 50));
    EXPECT_TRUE(widget->selected);
    EXPECT_EQ(page->currentElement(), widget);
    EXPECT_TRUE(widget->presses.isEmpty()) << "no onPress or onClick while designing";
    EXPECT_EQ(widget->pos(), QPoint(100, 100));
    EXPECT_EQ(area()->visuProperties()->shownWidget(), widget) << "shown in the properties panel";
    EXPECT_FALSE(area()->visuProperties()->widgetTree()->isHidden());
    EXPECT_EQ(area()->visuAddressPanel()->shownWidget(), widget) << "and its links in the link panel";
    // Two rows, matching the link slots 0 and 1 that the drop test further down fills.
    EXPECT_EQ(area()->visuAddressPanel()->tree()->topLevelItemCount(), 2);
    EXPECT_EQ(studio->elementPanelStack()->currentIndex(), 1) << "the visualization side of the element panel";
    EXPECT_EQ(area()->panelTabs(1)->currentIndex(), 1) << "its properties tab";

    // Cleared first, as the widget is still selected from the designing half; otherwise the check
    // for no selection while operating would say nothing.
    page->onProcessClearSelection(nullptr);
    studio->operatingMode = true;
    press(widget, QPoint(50, 50));
    // Released at another point than pressed, so that the log shows which point the click carries:
    // the one of the release.
    release(widget, QPoint(60, 55));
    EXPECT_EQ(widget->presses, QStringList({"press(50,50)", "click(60,55)"}));
    EXPECT_FALSE(widget->selected) << "no selection while operating";
    studio->operatingMode = false;
}

TEST_F(WidgetDesignerTest, AMoveStartsAtSevenPixelsAndTakesTheSelectionAlongOnItsLevel)
{
    struct Row {
        const char* name;
        QPoint way;
        QPoint expected;
    };
    // The threshold is the sum of both axes, not the straight distance: (3, 3) makes 6 and stays,
    // while (4, 3) makes 7 and moves although its straight length is only 5. Once passed, the
    // whole way counts, with nothing taken off for the threshold: 100 + 4 and 100 + 3.
    const Row rows[] = {
        {"six_pixels_stay", {3, 3}, {100, 100}},
        {"six_pixels_one_axis_stay", {0, -6}, {100, 100}},
        {"seven_pixels_move", {4, 3}, {104, 103}},
        {"seven_pixels_left_and_up", {-7, 0}, {93, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWidget* widget = place("w", 100, 100);
        studio->setModified(false);
        press(widget, QPoint(20, 20));
        // The point is where the widget was grabbed plus the way. For (4, 3) that is 100 + 20 + 4
        // and 100 + 20 + 3, so (124, 123) on the page.
        dragTo(widget, widget->pos() + QPoint(20, 20) + row.way);
        release(widget, QPoint(20, 20));
        EXPECT_EQ(widget->pos(), row.expected);
        EXPECT_FLOAT_EQ(widget->record.x, static_cast<float>(row.expected.x()));
        EXPECT_FLOAT_EQ(widget->record.y, static_cast<float>(row.expected.y()));
        // Only a real move may mark the project as changed; a press that wobbles below the
        // threshold leaves it clean.
        EXPECT_EQ(studio->isModified(), row.expected != QPoint(100, 100));
        // Removed so that the next row starts with a single widget named w on the same page.
        delete widget;
    }

    // Three selected widgets, one of them in a container: dragging one on
    // the page takes the other on the page along, not the nested one.
    TestWidget* a = place("a", 100, 100);
    TestWidget* b = place("b", 400, 100);
    TestWidget* frame = place("frame", 100, 400);
    TestWidget* inner = place("inner", 10, 10, "frame");
    click(a);
    click(b, Qt::ShiftModifier);
    click(inner, Qt::ControlModifier);
    // The nested widget has to be in the selection here, or its staying put below would prove
    // nothing about levels.
    ASSERT_EQ(selection(page).size(), 3);
    press(a, QPoint(20, 20));
    // The grab point is (120, 120) on the page, so the way is (30, 10). It is added to a and to b;
    // inner has another parent and its position is counted in that one.
    dragTo(a, QPoint(150, 130));
    release(a, QPoint(20, 20));
    EXPECT_EQ(a->pos(), QPoint(130, 110));
    EXPECT_EQ(b->pos(), QPoint(430, 110));
    EXPECT_EQ(inner->pos(), QPoint(10, 10));
    EXPECT_EQ(frame->pos(), QPoint(100, 400)) << "not selected";
}

TEST_F(WidgetDesignerTest, ArrowKeysMoveTheSelectionByOnePixelOrOneGridStep)
{
    struct Row {
        const char* name;
        bool grid;
        float zoom;
        int key;
        QPoint expected;        //!< of the widget at (13, 17) page units, pixels
        QPoint partnerExpected; //!< of the selected widget at (100, 100) page units, pixels
    };
    // The grid step and the grid itself grow with the zoom. At zoom 2 the widget starts at pixel
    // (26, 34) and the step is 20: 26 + 20 = 46 goes up to 60, and 34 up to 40. The way is then
    // (34, 6), which takes the partner from (200, 200) to (234, 206). The partner is not rounded
    // itself, so its distance to the widget stays.
    const Row rows[] = {
        {"right_one_pixel", false, 1.0f, Qt::Key_Right, {14, 17}, {101, 100}},
        {"up_one_pixel", false, 1.0f, Qt::Key_Up, {13, 16}, {100, 99}},
        // 13 + 10 = 23, up to the grid: 30 (and y from 17 to 20); the partner
        // follows by the way the widget actually went, (17, 3).
        {"grid_right_rounds_up", true, 1.0f, Qt::Key_Right, {30, 20}, {117, 103}},
        {"grid_down_rounds_up", true, 1.0f, Qt::Key_Down, {20, 30}, {107, 113}},
        {"grid_at_zoom_two_steps_twenty", true, 2.0f, Qt::Key_Right, {60, 40}, {234, 206}},
        {"other_keys_move_nothing", true, 1.0f, Qt::Key_A, {13, 17}, {100, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The grid is on for the key press alone. Placing and clicking run without it, so the
        // widgets start at the uneven positions the table assumes.
        settings->designerGrid = 0;
        page = newPage(QString::fromLatin1(row.name), row.zoom);
        TestWidget* widget = place("w", 13, 17);
        TestWidget* partner = place("p", 100, 100);
        click(partner);
        click(widget, Qt::ShiftModifier);
        settings->designerGrid = row.grid ? 1 : 0;
        key(widget, row.key);
        EXPECT_EQ(widget->pos(), row.expected);
        EXPECT_EQ(partner->pos(), row.partnerExpected);
        // The record keeps page units: pixel 60 at zoom 2 is stored as 30.
        EXPECT_FLOAT_EQ(widget->record.x * row.zoom, static_cast<float>(row.expected.x())) << "stored unzoomed";
    }
}

// The steps build on one another, each starting from the selection the previous one left, so their
// order matters.
TEST_F(WidgetDesignerTest, ClicksWithAndWithoutModifiersSelect)
{
    TestWidget* a = place("a", 10, 10);
    TestWidget* b = place("b", 300, 10);
    TestWidget* c = place("c", 600, 10);
    click(a);
    click(b, Qt::ShiftModifier);
    click(c, Qt::ControlModifier);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({a, b, c}));

    click(b, Qt::ControlModifier);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({a, c})) << "Ctrl-click deselects only that widget";

    // A plain press on a selected widget must not drop the others, or a group could never be
    // dragged by one of its members.
    click(a);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({a, c})) << "a click on a selected widget keeps the group";

    // Here b is unselected since the Ctrl-click above, so the plain click replaces the whole group
    // with it.
    click(b);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({b})) << "a plain click on an unselected widget";
    EXPECT_EQ(page->currentElement(), b);

    press(c, QPoint(5, 5), Qt::NoModifier, Qt::RightButton);
    release(c, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({b, c})) << "the right button adds without clearing";
}

TEST_F(WidgetDesignerTest, TheBottomRightHandleResizesDownToTheHandleSizeAndNoFurther)
{
    TestWidget* widget = place("w", 100, 100);
    click(widget);
    const QRect handle = widget->handleRects[Handle_BottomRight];
    // The left edge is the width less the handle size less 1, 200 - 6 - 1 = 193, and the top edge
    // the height less the handle size, 100 - 6 = 94.
    EXPECT_EQ(handle, QRect(193, 94, 6, 6));
    press(widget, handle.center());
    EXPECT_EQ(widget->resizeHandle, Handle_BottomRight);
    // The press on the handle moves the mouse to this local point at the widget's corner. The
    // drags below are therefore measured from here and not from the handle's center, where the
    // button went down.
    const QPoint anchor(199, 100);
    EXPECT_EQ(QCursor::pos(), widget->mapToGlobal(anchor)) << "the mouse sits on the corner";

    struct Step {
        int dx;
        int expectedWidth;
    };
    // The wanted width is 200 + dx, and one below the handle size of 6 is not taken: the last
    // width stays. So -195, wanting 5, leaves the 6 of the step before, and -320, wanting -120,
    // leaves the 80 of -120 instead of falling to 6. The order of the steps is part of the test.
    const Step steps[] = {{-150, 50}, {-194, 6}, {-195, 6}, {-260, 6}, {-400, 6}, {-120, 80}, {-320, 80}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dx);
        // The top left corner stays at (100, 100) during this resize, so the point is absolute and
        // the steps do not add up. The 10 downwards gives the height 110 throughout.
        dragTo(widget, widget->pos() + anchor + QPoint(step.dx, 10));
        EXPECT_EQ(widget->geometry(), QRect(100, 100, step.expectedWidth, 110));
        EXPECT_FLOAT_EQ(widget->record.width, static_cast<float>(step.expectedWidth));
    }
    release(widget, QPoint(10, 10));
    EXPECT_EQ(widget->resizeHandle, -1);
    // Worked out from the last size, 80 x 110: 80 - 6 - 1 = 73 and 110 - 6 = 104.
    EXPECT_EQ(widget->handleRects[Handle_BottomRight], QRect(73, 104, 6, 6)) << "the handles follow the size";
}

TEST_F(WidgetDesignerTest, HandlesGrowWithTheZoomAndShowTheirCursors)
{
    page = newPage(QStringLiteral("Zoom"), 2.0f);
    TestWidget* widget = place("w", 10, 10);
    ASSERT_EQ(widget->size(), QSize(400, 200));
    EXPECT_EQ(widget->handleRects[Handle_TopLeft], QRect(0, 0, 12, 12));
    // The handle is 12 pixels at zoom 2, with the same rule as at zoom 1: 400 - 12 - 1 = 387 and
    // 200 - 12 = 188.
    EXPECT_EQ(widget->handleRects[Handle_BottomRight], QRect(387, 188, 12, 12));

    // Puts the real cursor at the point as well as sending the move, so both agree wherever the
    // widget looks. No button is held, which makes it a hover and not a drag.
    const auto hoverAt = [&](QPoint local) {
        QCursor::setPos(widget->mapToGlobal(local));
        mouse(widget, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
        return widget->cursor().shape();
    };
    EXPECT_EQ(hoverAt(QPoint(390, 190)), Qt::ArrowCursor) << "not selected";
    click(widget);
    EXPECT_EQ(hoverAt(QPoint(390, 190)), Qt::SizeFDiagCursor);
    EXPECT_EQ(hoverAt(QPoint(200, 5)), Qt::SizeVerCursor);
    EXPECT_EQ(hoverAt(QPoint(390, 5)), Qt::SizeBDiagCursor);
    EXPECT_EQ(hoverAt(QPoint(5, 100)), Qt::SizeHorCursor);
    EXPECT_EQ(hoverAt(QPoint(100, 100)), Qt::ArrowCursor);
    // The widget is still selected here, so the arrow comes from the operating mode and not from a
    // missing selection.
    studio->operatingMode = true;
    EXPECT_EQ(hoverAt(QPoint(390, 190)), Qt::ArrowCursor) << "operating";
    studio->operatingMode = false;
}

TEST_F(WidgetDesignerTest, ADraggedSelectionStopsAtThePageEdgesAsOneGroup)
{
    // Both 200 x 100 on the page of 1024 x 768: b's right and bottom edges
    // are the ones that meet the page's edges first.
    TestWidget* a = place("a", 100, 100);
    TestWidget* b = place("b", 700, 500);
    click(a);
    click(b, Qt::ShiftModifier);
    press(a, QPoint(10, 10));
    // The mouse asks for (500, 400), but b has only 1024 - 700 - 200 = 124 pixels to the right and
    // 768 - 500 - 100 = 168 below. That shortened way applies to both, so a ends at (224, 268).
    dragTo(a, QPoint(110, 110) + QPoint(500, 400));
    EXPECT_EQ(b->pos(), QPoint(824, 668)) << "touching the bottom right corner";
    EXPECT_EQ(a->pos(), QPoint(224, 268)) << "the group keeps its shape";
    dragTo(a, QPoint(110, 110) + QPoint(3000, 3000));
    EXPECT_EQ(b->pos(), QPoint(824, 668));
    EXPECT_EQ(a->pos(), QPoint(224, 268));
    // Now a is the one that meets the edges first. Counted from the start both have gone (-100,
    // -100), which puts b at (600, 400): the overshoot before has not bent the group.
    dragTo(a, QPoint(-2000, -2000));
    EXPECT_EQ(a->pos(), QPoint(0, 0)) << "a stops at the top left corner";
    EXPECT_EQ(b->pos(), QPoint(600, 400));
    release(a, QPoint(10, 10));
    EXPECT_FLOAT_EQ(b->record.x, 600.0f);
    EXPECT_FLOAT_EQ(b->record.y, 400.0f);
    EXPECT_FALSE(a->pressed || a->moved);

    // Against the edge the mouse moves nothing, and nothing is marked changed.
    studio->setModified(false);
    press(a, QPoint(10, 10));
    // The mouse goes 50 pixels up and left, well past the threshold, yet a already sits at (0, 0)
    // and has no room.
    dragTo(a, QPoint(-40, -40));
    release(a, QPoint(10, 10));
    EXPECT_EQ(a->pos(), QPoint(0, 0));
    EXPECT_FALSE(studio->isModified());

    // Pushed wholly above the page by some other means while the move runs:
    // the release brings it back.
    press(a, QPoint(10, 10));
    dragTo(a, QPoint(60, 60));
    // With the top at -120 and a height of 100 the widget ends at -20, out of sight above the
    // page. The release corrects only the axis that is outside: y becomes 0 and x stays 400.
    b->setGeometryInt(400, -120, 200, 100);
    release(a, QPoint(10, 10));
    EXPECT_EQ(b->pos(), QPoint(400, 0));
    EXPECT_FLOAT_EQ(b->record.y, 0.0f);
}

TEST_F(WidgetDesignerTest, ANestedWidgetIsDraggedOnlyWithinItsContainer)
{
    TestWidget* frame = place("frame", 100, 100);
    TestWidget* inner = place("inner", 10, 10, "frame");
    // Made smaller than its container of 200 x 100, so that it has room to move: up to 200 - 50 =
    // 150 and 100 - 40 = 60.
    inner->setGeometryInt(10, 10, 50, 40);
    click(inner);
    press(inner, QPoint(20, 20)); // clear of the handles
    dragTo(inner, QPoint(30, 30) + QPoint(400, 400));
    release(inner, QPoint(20, 20));
    EXPECT_EQ(inner->pos(), QPoint(150, 60)) << "the container's bottom right corner";
    EXPECT_EQ(frame->pos(), QPoint(100, 100));
}

TEST_F(WidgetDesignerTest, ArrowKeysStopAtThePageEdge)
{
    struct Row {
        const char* name;
        bool grid;
        float x;          //!< page units; the widget is 200 wide on a page 1024 wide
        QPoint expected;  //!< after two presses of Right
    };
    // A width of 200 on a page of 1024 leaves 824 as the last x. From 823 the first press gets
    // there. On the grid 810 goes to 820, and the next step, aiming at 830, is cut to 824 although
    // that is off the grid: the edge wins over the grid.
    const Row rows[] = {
        {"one_pixel_then_the_edge", false, 823, {824, 10}},
        {"a_grid_step_shortened_at_the_edge", true, 810, {824, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings->designerGrid = 0;
        page = newPage(QString::fromLatin1(row.name));
        TestWidget* widget = place("w", row.x, 10);
        click(widget);
        settings->designerGrid = row.grid ? 1 : 0;
        key(widget, Qt::Key_Right);
        studio->setModified(false);
        key(widget, Qt::Key_Right);
        EXPECT_EQ(widget->pos(), row.expected);
        EXPECT_FLOAT_EQ(widget->record.x, static_cast<float>(row.expected.x()));
        key(widget, Qt::Key_Right);
        EXPECT_EQ(widget->pos(), row.expected);
    }
    settings->designerGrid = 0;
}

TEST_F(WidgetDesignerTest, ASelectAllPushedAgainstThePageEdgesMovesAsOneAndStopsWhole)
{
    // Ten by ten widgets of 90 x 60, 10 apart: the right column ends 24
    // pixels, the bottom row 68 pixels short of the page's edges.
    std::vector<TestWidget*> widgets;
    std::vector<QPoint> starts;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            TestWidget* widget = place("w" + std::to_string(row * 10 + column), 0, 0);
            widget->setGeometryInt(10 + 100 * column, 10 + 70 * row, 90, 60);
            widgets.push_back(widget);
            starts.push_back(widget->pos());
        }
    }
    settings->designerGrid = 1;
    // The keys below go to whichever widget has the focus, as with a user, and Qt gives the focus
    // only in an active window.
    QApplication::setActiveWindow(page->window());
    page->setFocus();
    page->onEdit_SelectAll();
    ASSERT_EQ(selection(page).size(), 100);
    const auto pressTimes = [&](int code, int times) {
        for (int i = 0; i < times; ++i) {
            // Asked anew before each press, since handling a key may move the focus; without any
            // focus the first widget takes the key.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : widgets.front(), static_cast<Qt::Key>(code));
        }
    };
    const auto expectMovedBy = [&](QPoint way) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(widgets[i]->pos(), starts[i] + way);
            EXPECT_EQ(widgets[i]->size(), QSize(90, 60));
        }
    };
    // Far more presses than needed: two steps of 10 and a last one of 4 use up the 24 pixels, and
    // the rest must change nothing. Were each widget stopped by itself, the columns would pile up
    // at the edge instead of keeping their gaps.
    pressTimes(Qt::Key_Right, 30);
    expectMovedBy(QPoint(24, 0));
    // QRect::right() is the last pixel inside, x + width - 1, so a widget touching the edge of a
    // page 1024 wide reports 1023.
    EXPECT_EQ(widgets.back()->geometry().right(), page->width() - 1) << "the outermost meets the edge";
    pressTimes(Qt::Key_Down, 30);
    expectMovedBy(QPoint(24, 68));
    EXPECT_EQ(widgets.back()->geometry().bottom(), page->height() - 1);
    // The left column started at x 10 and now stands at 34, so the way back to 0 leaves everything
    // 10 to the left of its start, while the 68 downwards remain.
    pressTimes(Qt::Key_Left, 40);
    expectMovedBy(QPoint(-10, 68)); // back at the left edge, every gap kept
    EXPECT_FLOAT_EQ(widgets.front()->record.x, 0.0f);
    settings->designerGrid = 0;
}

TEST_F(WidgetDesignerTest, CtrlTabStepsThroughThePagesWithTheTabBarHidden)
{
    registerBlockClassFamilies();
    QTabWidget* tabs = area()->pageTabs();
    ASSERT_TRUE(area()->pageTabBar()->isHidden()) << "hidden, as by default";
    TestWidget* widget = place("w", 10, 10);
    area()->addProgramPage(QStringLiteral("Programm"));
    FB_Page* program = area()->currentProgramPage();
    ASSERT_NE(program, nullptr);
    FB_Base* block = program->createNewBlock(FB_Type_Id::Timer_TON, 40, 40);
    ASSERT_NE(block, nullptr);
    // A third tab, because with two of them the next and the previous tab would be the same and
    // the direction could not be told.
    newPage(QStringLiteral("Letzte"));
    const int count = tabs->count();
    ASSERT_GE(count, 3);
    int first = -1;
    // The tab is found by which one holds the widget, so the test does not depend on the order in
    // which pages are inserted.
    for (int i = 0; i < count; ++i)
        if (tabs->widget(i)->isAncestorOf(widget))
            first = i;
    ASSERT_GE(first, 0);
    QApplication::setActiveWindow(tabs->window());

    // From a focused widget: the next tab.
    tabs->setCurrentIndex(first);
    widget->setFocus();
    ASSERT_TRUE(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), (first + 1) % count);

    // From a focused block of the program page: back, and round the end.
    for (int i = 0; i < count; ++i) {
        if (tabs->widget(i)->isAncestorOf(block)) {
            tabs->setCurrentIndex(i);
            break;
        }
    }
    const int blockTab = tabs->currentIndex();
    ASSERT_TRUE(tabs->widget(blockTab)->isAncestorOf(block));
    block->setFocus();
    ASSERT_TRUE(block->hasFocus());
    // Qt reports Tab with Shift as Key_Backtab, so that is the key sent for stepping back.
    QTest::keyClick(block, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // The count is added before taking 1 off so that the value never goes negative: from tab 0 of
    // 3 it is (0 + 3 - 1) % 3 = 2.
    EXPECT_EQ(tabs->currentIndex(), (blockTab + count - 1) % count);

    tabs->setCurrentIndex(0);
    // Changing the tab can move the focus, so the receiver is looked up again; the tab widget
    // itself serves when nothing has the focus.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), count - 1) << "round from the first to the last";
    focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : tabs, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0) << "round from the last to the first";
}

TEST_F(WidgetDesignerTest, AHandleDraggedBeyondThePageStopsAtItsEdge)
{
    struct Row {
        const char* name;
        bool grid;
    };
    for (const Row& row : {Row{"without_grid", false}, Row{"the_grid_does_not_round_over_the_edge", true}}) {
        SCOPED_TRACE(row.name);
        settings->designerGrid = 0;
        page = newPage(QString::fromLatin1(row.name));
        TestWidget* widget = place("w", 800, 600);
        click(widget);
        settings->designerGrid = row.grid ? 1 : 0;
        const QRect handle = widget->handleRects[Handle_BottomRight];
        press(widget, handle.center());
        ASSERT_EQ(widget->resizeHandle, Handle_BottomRight);
        dragTo(widget, QPoint(1500, 1200));
        // From (800, 600) there are 1024 - 800 = 224 and 768 - 600 = 168 pixels left. Neither is a
        // multiple of the grid step of 10, so rounding up would carry the corner over the edge.
        EXPECT_EQ(widget->geometry(), QRect(800, 600, 224, 168));
        EXPECT_FLOAT_EQ(widget->record.width, 224.0f);
        EXPECT_FLOAT_EQ(widget->record.height, 168.0f);
        release(widget, QPoint(10, 10));

        const QRect topLeft = widget->handleRects[Handle_TopLeft];
        press(widget, topLeft.center());
        ASSERT_EQ(widget->resizeHandle, Handle_TopLeft);
        // Pulling the top left corner changes position and size together: the corner stops at (0,
        // 0), and the size grows by the 800 and 600 it travelled, to 1024 x 768.
        dragTo(widget, QPoint(-300, -300));
        EXPECT_EQ(widget->geometry(), QRect(0, 0, 1024, 768)) << "the opposite corner stays";
        release(widget, QPoint(10, 10));
    }
    settings->designerGrid = 0;
}

TEST_F(WidgetDesignerTest, DroppedVariableRowsLinkTheSlotsOfTheirPlace)
{
    makeVariables();
    QTreeWidgetItem* middleGroup = studio->variableWindow()->findMiddleGroupItem(1, 2);
    ASSERT_TRUE(middleGroup && variableRow(3) && variableRow(4) && variableRow(5));
    struct Row {
        const char* name;
        std::vector<int> rows; //!< sub numbers; 0 the middle group's row
        bool removeFirstFromProject;
        const char* slot0;
        const char* slot1;
    };
    // The position of a row in the selection decides its slot. Rows beyond the last slot are
    // dropped, slots without a row stay, and a row that gives no variable still uses up its slot:
    // with the group row first, 1/2/4 goes to slot 1 and does not move up to slot 0.
    const Row rows[] = {
        {"three_rows_two_slots", {3, 4, 5}, false, "1/2/3", "1/2/4"},
        {"one_row_one_slot", {5}, false, "1/2/5", "7/7/7"},
        {"a_group_row_keeps_its_slot", {0, 4}, false, "7/7/7", "1/2/4"},
        {"a_variable_gone_from_the_project_keeps_its_slot", {3, 4}, true, "7/7/7", "1/2/4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWidget* widget = place(row.name, 100, 100);
        for (int slot : {0, 1})
            widget->record.link(slot)->address = DB_Address(7, 7, 7);
        std::vector<QTreeWidgetItem*> chosen;
        for (int sub : row.rows)
            chosen.push_back(sub ? variableRow(sub) : middleGroup);
        selectRows(chosen);
        // Removed after the rows were selected, so the window still shows a row for a variable the
        // project no longer has.
        if (row.removeFirstFromProject)
            project().addressDatabase().removeSubGroup(1, 2, row.rows.front());
        studio->setModified(false);
        EXPECT_TRUE(dragAndDropOn(widget, Address_Drag_Seam::addressTree(), QPoint(30, 30)));
        EXPECT_EQ(widget->linkAddress(0).toString(), row.slot0);
        EXPECT_EQ(widget->linkAddress(1).toString(), row.slot1);
        EXPECT_EQ(selection(page), QList<Widget_Base*>({widget}));
        EXPECT_FALSE(widget->dropHighlight);
        EXPECT_TRUE(studio->isModified());
        // Put back so that the project and the window agree again for whatever row follows.
        if (row.removeFirstFromProject)
            project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, row.rows.front(), "Decke", 1, 1));
    }
}

TEST_F(WidgetDesignerTest, OnlyWidgetsOnThePageTakeNewWidgetsFromThePalette)
{
    makeVariables();
    QObject* palette = area()->visuPalette()->tree();
    TestWidget* frame = place("frame", 100, 100);
    TestWidget* inner = place("inner", 10, 10, "frame");
    ASSERT_EQ(inner->parentWidget(), frame);
    QMimeData data;

    ASSERT_TRUE(choosePaletteRow(1));
    // The inner widget is nested and refuses, and QApplication passes the enter on to its parent.
    // The result is true because the frame took it, so the two highlights tell who really did.
    EXPECT_TRUE(enter(inner, palette, QPoint(5, 5), data)) << "refused, the drag goes on to the container";
    EXPECT_FALSE(inner->dropHighlight);
    EXPECT_TRUE(frame->dropHighlight);
    QDragLeaveEvent leave;
    // The leave ends the drag at the widget that had accepted it; without it the frame would still
    // be highlighted when the next drag begins.
    QApplication::sendEvent(frame, &leave);
    EXPECT_FALSE(frame->dropHighlight);

    selectRows({variableRow(3)});
    EXPECT_TRUE(enter(inner, Address_Drag_Seam::addressTree(), QPoint(5, 5), data));
    EXPECT_TRUE(inner->dropHighlight) << "variables go to nested widgets too";
    EXPECT_FALSE(frame->dropHighlight);
    QApplication::sendEvent(inner, &leave);

    ASSERT_TRUE(choosePaletteRow(Widget_Studio_New_Control::CategoryItemType));
    // False covers the ancestors too, so the page below the frame has not taken the category
    // either.
    EXPECT_FALSE(enter(frame, palette, QPoint(5, 5), data)) << "a category";
    ASSERT_TRUE(choosePaletteRow(1));
    // The same kind of event with another tree as its source is refused: the receiver goes by
    // where the drag comes from.
    EXPECT_FALSE(enter(frame, area()->palette()->tree(), QPoint(5, 5), data)) << "the block palette";
    studio->operatingMode = true;
    EXPECT_FALSE(enter(frame, palette, QPoint(5, 5), data)) << "the operating mode";
    selectRows({variableRow(3)});
    EXPECT_FALSE(enter(frame, Address_Drag_Seam::addressTree(), QPoint(5, 5), data)) << "the operating mode";
    studio->operatingMode = false;
}

TEST_F(WidgetDesignerTest, APaletteItemDroppedNearACornerLandsInsideTheWidget)
{
    struct Row {
        const char* name;
        int type;
        QPoint at;
        QRect expected; //!< in the container, pixels at zoom 1
    };
    // The container is 200 x 100; a value text is 150 x 40, a room controller 135 x 135.
    const Row rows[] = {
        {"near_the_bottom_right_corner_touches_both_edges", 1, {190, 90}, {50, 60, 150, 40}},
        {"room_enough_stays_where_dropped", 1, {10, 20}, {10, 20, 150, 40}},
        {"taller_than_the_container_starts_at_its_top_edge", 2001, {150, 10}, {65, 0, 135, 135}},
    };
    QObject* palette = area()->visuPalette()->tree();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh container for each row, so that its list of children holds just the widget
        // dropped in this round.
        TestWidget* frame = place(row.name, 100, 100);
        ASSERT_TRUE(choosePaletteRow(row.type));
        const int before = page->widgets().size();
        studio->setModified(false);
        EXPECT_TRUE(dragAndDropOn(frame, palette, row.at));
        ASSERT_EQ(page->widgets().size(), before + 1);
        Widget_Base* made = page->widgets().last();
        EXPECT_EQ(made->record.typeId, row.type);
        EXPECT_EQ(made->parentWidget(), frame) << "a Qt child of the container";
        EXPECT_EQ(made->record.containerId, frame->record.id);
        EXPECT_TRUE(made->isVisible());
        EXPECT_EQ(made->geometry(), row.expected);
        EXPECT_FLOAT_EQ(made->record.x, static_cast<float>(row.expected.x()));
        EXPECT_FLOAT_EQ(made->record.y, static_cast<float>(row.expected.y()));
        EXPECT_EQ(frame->childWidgets(), QList<Widget_Base*>({made}));
        // The drop selects the container that received the new widget, not the new widget.
        EXPECT_EQ(selection(page), QList<Widget_Base*>({frame}));
        EXPECT_FALSE(frame->dropHighlight);
        EXPECT_TRUE(studio->isModified());
    }
}

TEST_F(WidgetDesignerTest, DoubleClickingAContainerSelectsWhatItHolds)
{
    TestWidget* frame = place("frame", 100, 100);
    TestWidget* first = place("first", 10, 10, "frame");
    TestWidget* second = place("second", 50, 50, "frame");
    TestWidget* alone = place("alone", 500, 100);
    click(alone);
    click(frame);
    // Sent directly to the frame, since on screen this point is covered by the nested widgets,
    // which would get the double click themselves.
    mouse(frame, QEvent::MouseButtonDblClick, QPoint(150, 80), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({first, second}));
    EXPECT_FALSE(frame->selected);
    EXPECT_EQ(page->currentElement(), first);

    mouse(alone, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(alone->selected) << "a widget without nested ones selects itself";
}

TEST_F(WidgetDesignerTest, HandlesFrameAndDropHighlightAreDrawnOverTheFace)
{
    TestWidget* widget = place("w", 10, 10);
    // Renders the widget into an image without reading the screen, so each call shows the state at
    // that moment.
    const auto face = [&]() { return widget->grab().toImage(); };
    QImage image = face();
    EXPECT_EQ(image.pixelColor(100, 0), QColor(Qt::darkGray)) << "the frame of every widget in the designer";
    EXPECT_EQ(image.pixelColor(199, 50), QColor(Qt::darkGray));
    EXPECT_NE(image.pixelColor(3, 3), QColor(Qt::white)) << "no handles unless selected";

    click(widget);
    image = face();
    // The top left handle covers the pixels 0 to 5. Its right outline is at x 5 and its face
    // inside; the left outline at x 0 is painted over by the frame, which the check at (0, 3)
    // shows.
    EXPECT_EQ(image.pixelColor(5, 3), QColor(Qt::black)) << "the handle's outline";
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white)) << "the handle's face";
    EXPECT_EQ(image.pixelColor(0, 3), QColor(Qt::darkGray)) << "the frame comes last";
    EXPECT_EQ(image.pixelColor(196, 96), QColor(Qt::white)) << "the bottom-right handle";
    EXPECT_EQ(image.pixelColor(193, 96), QColor(Qt::black));

    widget->dropHighlight = true;
    image = face();
    // Sampled one pixel inside the edge, as the outermost row and column belong to the gray frame.
    EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::blue)) << "the drop highlight";
    EXPECT_EQ(image.pixelColor(1, 30), QColor(Qt::blue));

    widget->dropHighlight = false;
    page->onProcessClearSelection(nullptr);
    studio->operatingMode = true;
    image = face();
    // An alpha of 0 means that nothing at all was painted there, neither the frame nor a face.
    EXPECT_EQ(image.pixelColor(100, 0).alpha(), 0) << "no frame while operating";
    studio->operatingMode = false;
}

TEST_F(WidgetDesignerTest, ClearingTheSelectionEmptiesThePanelsAndTheCurrentWidget)
{
    TestWidget* a = place("a", 10, 10);
    TestWidget* b = place("b", 300, 10);
    click(a);
    click(b, Qt::ShiftModifier);
    standInCalls().clear();
    // The argument names a widget to spare. Only a is deselected, and the panels keep showing a
    // widget, yet the current element is gone even though b remains selected.
    page->onProcessClearSelection(b);
    EXPECT_EQ(selection(page), QList<Widget_Base*>({b})) << "the kept widget stays as it was";
    EXPECT_EQ(page->currentElement(), nullptr);
    EXPECT_NE(area()->visuProperties()->shownWidget(), nullptr);
    EXPECT_NE(area()->visuAddressPanel()->shownWidget(), nullptr);

    page->onProcessClearSelection(nullptr);
    EXPECT_TRUE(selection(page).isEmpty());
    EXPECT_EQ(area()->visuProperties()->shownWidget(), nullptr);
    EXPECT_TRUE(area()->visuProperties()->widgetTree()->isHidden());
    EXPECT_EQ(area()->visuAddressPanel()->shownWidget(), nullptr);
    EXPECT_EQ(area()->visuAddressPanel()->tree()->topLevelItemCount(), 0);
}

TEST_F(WidgetDesignerTest, TheFocusOfThePageCoversItsWidgets)
{
    TestWidget* a = place("a", 10, 10);
    TestWidget* inner = place("inner", 10, 10, "a");
    Widget_Page* other = newPage(QStringLiteral("Andere"));
    // Built by hand because place() uses the page member, which must stay the page being asked
    // about.
    TestWidget* elsewhere = new TestWidget(other, record(other, 0, "x"));
    elsewhere->show();
    struct Row {
        const char* name;
        QWidget* focus;
        bool expected;
    };
    const Row rows[] = {
        {"page", page, true},
        {"widget", a, true},
        {"nested_widget", inner, true},
        {"widget_of_another_page", elsewhere, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without an active window setFocus() would not take effect at once, and the assertion on
        // the focus widget below would stop the test.
        QApplication::setActiveWindow(studio.get());
        row.focus->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), row.focus);
        EXPECT_EQ(page->isFocusWidget(), row.expected);
    }
}
