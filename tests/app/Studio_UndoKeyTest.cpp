// Strg+Z runs the same undo as Bearbeiten › Rückgängig wherever the focus is
// in the studio window: right after a block was dragged (the block has the
// focus), on the page, in the side panels. Rückgängig is enabled only while
// there is something to undo, and Entf on a block in the operating mode
// says why nothing is deleted.

#include "StudioWindowHarness.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Project_File.h"
#include "DialogScript.h"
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
        file = openInStudio();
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

    QString file;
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

// A project closed and opened again has nothing to undo: Rückgängig stays
// disabled, also after it was triggered, until an edit gives it something.
TEST_F(StudioUndoKeyTest, RueckgaengigIsEnabledOnlyWithSomethingToUndo)
{
    QAction* undo = ui().actionEditUndo;
    EXPECT_FALSE(undo->isEnabled()) << "nothing done yet";
    drag(QPoint(48, 32));
    EXPECT_TRUE(undo->isEnabled());
    {
        DialogScript none;
        studio->onFileSaveTriggered();
        studio->onFileCloseTriggered();
    }
    ASSERT_FALSE(currentProject() && currentProject()->isOpen());
    EXPECT_FALSE(undo->isEnabled()) << "closed";
    {
        DialogScript none;
        studio->onFileOpenTriggered(file);
    }
    ASSERT_TRUE(currentProject() && currentProject()->isOpen());
    EXPECT_FALSE(undo->isEnabled()) << "opened again";
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled()) << "and after use";

    page = studio->pageArea()->currentProgramPage();
    ASSERT_TRUE(page && page->isVisible());
    ASSERT_EQ(page->blocks.size(), 1);
    block = page->blocks.first();
    drag(QPoint(16, 16));
    EXPECT_TRUE(undo->isEnabled()) << "an edit gives it something to undo";
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled()) << "and its undo takes it away";
}

TEST_F(StudioUndoKeyTest, EntfOnABlockInTheOperatingModeSaysWhyNothingIsDeleted)
{
    mouse(QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(8, 8), Qt::NoButton);
    ASSERT_TRUE(block->isSelected());
    ASSERT_EQ(QApplication::focusWidget(), block);
    studio->operatingMode = true;
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                            "Nicht möglich, wenn der Bedienmodus aktiv ist!"));
        QTest::keyClick(block, Qt::Key_Delete);
        EXPECT_EQ(script.requests().size(), 1u);
    }
    EXPECT_EQ(page->blocks.size(), 1);
    {
        // Without a selected block there is nothing to refuse.
        DialogScript none;
        page->onProcessClearSelection(nullptr);
        page->setFocus();
        QTest::keyClick(page, Qt::Key_Delete);
    }
    studio->operatingMode = false;
    block->setSelected(true);
    block->setFocus();
    QTest::keyClick(block, Qt::Key_Delete);
    EXPECT_TRUE(page->blocks.isEmpty()) << "out of the operating mode Entf deletes";
}

} // namespace
