// A widget in the operating client (no studio window): presses become
// onPress, and the release a click unless the finger scrolled the page.

#include "BarePageHarness.h"
#include "TestWidget.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class WidgetClientTest : public BarePageHarness
{
protected:
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(WidgetClientTest, PressesBecomeClicksUnlessThePageScrolled)
{
    struct Row {
        const char* name;
        Qt::MouseButton button;
        QPoint moveTo;       //!< where the mouse goes between press and release; the press point for none
        bool dragScrolling;  //!< the page started a drag scroll meanwhile
        QStringList expected;
    };
    const QPoint at(20, 30);
    const Row rows[] = {
        {"click", Qt::LeftButton, at, false, {"press(20,30)", "click(20,30)"}},
        {"twenty_four_pixels_down_still_clicks", Qt::LeftButton, at + QPoint(0, 24), false,
         {"press(20,30)", "click(20,54)"}},
        {"twenty_five_pixels_up_scrolls", Qt::LeftButton, at - QPoint(0, 25), false, {"press(20,30)"}},
        {"sideways_is_no_scroll", Qt::LeftButton, at + QPoint(90, 0), false, {"press(20,30)", "click(110,30)"}},
        {"page_drag_scroll", Qt::LeftButton, at + QPoint(0, 2), true, {"press(20,30)"}},
        {"right_button_nothing", Qt::RightButton, at, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* widget = new TestWidget(page.get());
        widget->setGeometry(0, 0, 200, 100);
        page->dragScrolling = false;
        mouse(widget, QEvent::MouseButtonPress, at, row.button, row.button);
        page->dragScrolling = row.dragScrolling;
        mouse(widget, QEvent::MouseMove, row.moveTo, Qt::NoButton, row.button);
        mouse(widget, QEvent::MouseButtonRelease, row.moveTo, row.button, Qt::NoButton);
        EXPECT_EQ(widget->presses, row.expected);
        EXPECT_FALSE(widget->pressed);
        EXPECT_FALSE(widget->moved) << "cleared by the release";
        EXPECT_FALSE(widget->selected) << "no designer in the operating client";
        delete widget;
    }
}

} // namespace
