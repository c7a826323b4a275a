// Strg+Z runs the same undo as Bearbeiten › Rückgängig wherever the focus is
// in the studio window: right after a block was dragged (the block has the
// focus), on the page, in the side panels.

#include "StudioWindowHarness.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "Main_Window_Dev_Navigation.h"
#include "Studio_Main_Pages_Ui.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

class StudioUndoKeyTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        settings->programGrid = 0;
        createStudio(Ticks::ByTest).show();
        openInStudio();
        studio->pageArea()->addProgramPage(QStringLiteral("Seite"));
        page = studio->pageArea()->currentProgramPage();
        ASSERT_TRUE(page);
        block = page->createNewBlock(FB_Type_Id::AND, 40, 40);
        ASSERT_TRUE(block);
        QApplication::setActiveWindow(studio.get());
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, block->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(block, &event);
    }

    // The block dragged by the mouse, `by` page pixels.
    void drag(QPoint by)
    {
        const QPoint grip(8, 8);
        mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
        mouse(QEvent::MouseMove, grip + by / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, grip + by - by / 2, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, grip + by - by / 2, Qt::NoButton);
    }

    QPoint place() const { return QPoint(int(block->control().x), int(block->control().y)); }

    FB_Page* page = nullptr;
    FB_Base* block = nullptr;
};

TEST_F(StudioUndoKeyTest, StrgZUndoesTheDragWhereverTheFocusIs)
{
    const struct {
        const char* name;
        std::function<QWidget*()> focus; // null: the focus stays where the drag left it
    } rows[] = {
        {"right_after_the_drag", nullptr},
        {"page", [this] { return static_cast<QWidget*>(page); }},
        {"variable_tree", [this] {
             studio->showSidePanelTab(1);
             return static_cast<QWidget*>(studio->variableWindow()->tree());
         }},
        {"navigation_tree", [this] {
             studio->showSidePanelTab(0);
             return static_cast<QWidget*>(studio->navigation()->findChild<QTreeWidget*>(QStringLiteral("treeWidget")));
         }},
        {"block_properties", [this] {
             studio->showSidePanelTab(1);
             return static_cast<QWidget*>(studio->pageArea()->programProperties()->findChild<QTreeWidget*>());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QPoint start = place();
        drag(QPoint(48, 32));
        ASSERT_NE(place(), start) << "the block was dragged";
        if (row.focus) {
            QWidget* target = row.focus();
            ASSERT_TRUE(target);
            target->setFocus();
            ASSERT_TRUE(target->hasFocus());
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(place(), start) << "one Strg+Z takes the drag back";
        EXPECT_EQ(block->pos(), start);
    }

    // The menu's entry does the same.
    const QPoint start = place();
    drag(QPoint(32, 64));
    ui().actionEditUndo->trigger();
    EXPECT_EQ(place(), start);
}

} // namespace
