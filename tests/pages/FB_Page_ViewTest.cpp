// The program page on screen: zoom, minimum size, the selection rectangle, drops from the palette and the help of the selected block.

#include "BlockFixture.h"
#include "PaletteDrag.h"

#include "Address_Drag_Seam.h"
#include "DialogScript.h"
#include "FB_Studio_New_Control.h"
#include "FB_Type_Id.h"
#include "StudioServicesFake.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>

#include <functional>

namespace {
namespace Id = FB_Type_Id;
} // namespace

// Runs its tests against a page that is really on screen, since hiding the window switches off
// parts of the page: a hidden page loses its selection and ignores "select all". The helpers come
// in two kinds: blockAt() puts blocks on the page, the others send mouse and drag events straight
// to it.
class FB_Page_ViewTest : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        showArea();
        // A fatal failure in SetUp() makes googletest skip the test body, so no test runs against
        // a hidden page and fails for a misleading reason.
        ASSERT_TRUE(page->isVisible());
    }
    void TearDown() override
    {
        // The source is a widget that belongs to one test. It is taken back before the base
        // fixture clears up, so that the seam keeps no pointer to it.
        Address_Drag_Seam::setTestSource(nullptr);
        BlockFixture::TearDown();
    }

    // A block of the test type at (x, y) page units.
    FB_Base* blockAt(const std::string& id, float x, float y)
    {
        // The position goes into the record before place(), because the block is made from that
        // record and takes its place from there.
        DB_FB_Control control = countRecord(Id::Comment, id, 1, 1);
        control.x = x;
        control.y = y;
        FB_Base* block = place(control);
        // Qt keeps a child widget hidden when it is added to a parent that is already on screen,
        // until show() is called.
        block->show();
        return block;
    }

    bool choosePaletteRow(int itemType) { return selectPaletteRow(area->palette(), itemType); }

    // As the window system delivers a drag: see dragOntoPage.
    bool dragAndDrop(QObject* source, QPoint at, FB_Page* target = nullptr,
                     const std::function<void()>& beforeDrop = {})
    {
        // Without a target the fixture's own page takes the drag. beforeDrop lets a test change
        // the state in the middle of a drag, as DropsThatCreateNothing does with the operating
        // mode.
        return dragOntoPage(source, target ? target : page, at, beforeDrop);
    }

    // A press on the page (QTest would take (0, 0) for the middle of the page).
    void pressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, page->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(page, &press);
    }

    // The mouse moving over the page with the left button held.
    void dragMouseTo(QPoint at)
    {
        // By Qt's rule a move names no button as its cause and lists the held ones separately, so
        // the handler has to look at the held buttons to see the left one.
        QMouseEvent move(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(page, &move);
    }
};

TEST_F(FB_Page_ViewTest, MinimumSizeHoldsTheBlocksAndAFifthOfTheVisibleSize)
{
    page->updateMinimumSize();
    // An empty page does not shrink below 500 by 500.
    EXPECT_EQ(page->minimumSize(), QSize(500, 500));

    FB_Base* block = blockAt("{far}", 600, 450);
    page->updateMinimumSize();
    const QSize visible = page->hostVisibleSize();
    // With a visible width of 0 the added fifth would vanish, and the check of the width would
    // pass without testing it.
    ASSERT_GT(visible.width(), 0);
    // The sum is made in float and then cut, not rounded. A block at 600 that is 80 wide, with 801
    // visible, gives 680 + 160.2 = 840.2, so a minimum width of 840.
    const float right = static_cast<float>(block->x() + block->width()) + 0.2f * static_cast<float>(visible.width());
    const float bottom =
        static_cast<float>(block->y() + block->height()) + 0.2f * static_cast<float>(visible.height());
    EXPECT_EQ(page->minimumWidth(), static_cast<int>(right));
    // Only the height needs the floor of 500 here: the block's x of 600 already lies above it,
    // while 450 plus a low block and a small fifth can stay below.
    EXPECT_EQ(page->minimumHeight(), std::max(500, static_cast<int>(bottom)));
}

TEST_F(FB_Page_ViewTest, ZoomStepsAreFloatAdditionsWithinOneToFour)
{
    for (int i = 0; i < 10; ++i)
        page->onZoomPlus();
    // The exact comparison is meant: ten additions of 0.1f to 1.0f collect a rounding error and
    // end at 2.0000002, not at 2. Computing the zoom as a product of the step count would change
    // these values.
    EXPECT_EQ(page->zoom, 2.0000002f);
    for (int i = 0; i < 20; ++i)
        page->onZoomPlus();
    // Thirty steps end just under the limit, so one more is still taken: about 4.1, which is held
    // at 4.0. From there a further step changes nothing.
    EXPECT_EQ(page->zoom, 3.9999983f);
    page->onZoomPlus();
    EXPECT_EQ(page->zoom, 4.0f);
    page->onZoomPlus();
    EXPECT_EQ(page->zoom, 4.0f);
    EXPECT_EQ(page->record().zoom, 4.0f);

    page->zoom = 1.0f;
    page->onZoomMinus();
    // One step down from 1.0 would give 0.9; the lower limit holds it at 1.0.
    EXPECT_EQ(page->zoom, 1.0f);

    // The blocks follow the zoom.
    FB_Base* block = blockAt("{b}", 32, 16);
    page->onZoomPlus();
    // Scaled positions are cut to whole pixels: 32 * 1.1 = 35.2 gives 35, and 16 * 1.1 = 17.6
    // gives 17, not 18.
    EXPECT_EQ(block->pos(), QPoint(static_cast<int>(32 * 1.1f), static_cast<int>(16 * 1.1f)));

    window->hide();
    const float before = page->zoom;
    page->onZoomPlus();
    page->onZoomMinus();
    EXPECT_EQ(page->zoom, before);
}

TEST_F(FB_Page_ViewTest, ControlWheelZoomsAndIsNeverTaken)
{
    struct Row {
        const char* name;
        int delta;
        Qt::KeyboardModifiers modifiers;
        float zoom;
    };
    // Only a negative delta zooms out. A delta of 0 counts as upwards, so with Control held it
    // zooms in from 2.0 to 2.1.
    const Row rows[] = {
        {"control_up_zooms_in", 120, Qt::ControlModifier, 2.1f},
        {"control_down_zooms_out", -120, Qt::ControlModifier, 1.9f},
        {"control_zero_zooms_in", 0, Qt::ControlModifier, 2.1f},
        {"without_control_nothing", 120, Qt::NoModifier, 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from 2.0, which leaves room for a step in both directions before a
        // limit takes hold.
        page->zoom = 2.0f;
        QWheelEvent wheel(QPointF(50, 50), QPointF(page->mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(0, row.delta),
                          Qt::NoButton, row.modifiers, Qt::NoScrollPhase, false);
        // The event is marked accepted beforehand, so the false checked below has to come from the
        // way it was handled. Qt passes an ignored wheel event on to the parent widget.
        wheel.accept();
        QApplication::sendEvent(page, &wheel);
        // EXPECT_FLOAT_EQ allows for the last digits, because 2.0f - 0.1f need not be the same
        // float as 1.9f.
        EXPECT_FLOAT_EQ(page->zoom, row.zoom);
        EXPECT_FALSE(wheel.isAccepted());
    }
}

TEST_F(FB_Page_ViewTest, RubberBandSelectsTheBlocksWhoseCornerItHolds)
{
    // The rectangle will run from (10, 10) to (200, 200), and what counts is a block's top left
    // corner. Corners at 10 and 200 are still inside, those at 9 and 201 are just outside.
    FB_Base* onStartEdge = blockAt("{edge-start}", 10, 10);
    FB_Base* onEndEdge = blockAt("{edge-end}", 200, 200);
    FB_Base* mostlyOutside = blockAt("{corner-in}", 180, 40);
    FB_Base* mostlyInside = blockAt("{corner-out}", 9, 60);
    FB_Base* pastTheEnd = blockAt("{past}", 201, 100);
    ASSERT_EQ(onStartEdge->pos(), QPoint(10, 10));
    // This block has to stick out over the right edge, otherwise it would not show that the corner
    // alone decides.
    ASSERT_GT(mostlyOutside->x() + mostlyOutside->width(), 200);

    // QTest hands the press to the page itself, although {edge-start} has its corner at this very
    // point.
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    dragMouseTo(QPoint(200, 200));
    // The drawn rectangle is 2 pixels smaller on each side than the dragged one: 10 + 2 = 12 and
    // 200 - 2 = 198. The selection still uses the full drag, or the blocks at 10 and 200 would be
    // missed.
    EXPECT_EQ(page->rubberBand(), QRect(QPoint(12, 12), QPoint(198, 198)));
    // The list follows the order in which the blocks were made, not their place on the page.
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{onStartEdge, onEndEdge, mostlyOutside}));
    EXPECT_FALSE(mostlyInside->isSelected());
    EXPECT_FALSE(pastTheEnd->isSelected());
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_TRUE(page->rubberBand().isNull());

    // Dragged backwards the rectangle is the same.
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    dragMouseTo(QPoint(10, 10));
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{onStartEdge, onEndEdge, mostlyOutside}));
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    // A press on the empty page clears the selection; one block alone takes the focus.
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    EXPECT_TRUE(page->selectedBlocks().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), page);
    // This rectangle spans x 200 to 400 and y 20 to 105. Only {past} at (201, 100) has its corner
    // in it; {edge-end} lies too low and {corner-in} too far left.
    dragMouseTo(QPoint(200, 105));
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{pastTheEnd}));
    EXPECT_EQ(QApplication::focusWidget(), pastTheEnd);
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, QPoint(200, 105));
}

TEST_F(FB_Page_ViewTest, PressAtTheOriginStartsNoRubberBand)
{
    // The block lies inside the area of the later drag, so a rectangle begun at the origin would
    // select it.
    FB_Base* block = blockAt("{b}", 40, 40);
    pressAt(QPoint(0, 0));
    dragMouseTo(QPoint(100, 100));
    // QPoint(0, 0) is a null point to Qt. A press there gives the following move no start corner,
    // so neither a rectangle nor a selection comes of it.
    EXPECT_TRUE(page->rubberBand().isNull());
    EXPECT_FALSE(block->isSelected());
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));

    // The right button clears the selection but draws nothing either.
    block->setSelected(true);
    QTest::mousePress(page, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // The move reports the left button as held although the right one was pressed. That no
    // rectangle appears is therefore decided by the press, not by the buttons of the move.
    dragMouseTo(QPoint(100, 100));
    EXPECT_FALSE(block->isSelected());
    EXPECT_TRUE(page->rubberBand().isNull());
}

TEST_F(FB_Page_ViewTest, PaletteDropCreatesTheBlockWhereItFell)
{
    // The script has no steps: this drop must go through without asking anything, which the last
    // check confirms.
    DialogScript script;
    page->zoom = 2.0f;
    FB_Base* before = blockAt("{old}", 0, 0);
    before->setSelected(true);
    ASSERT_TRUE(choosePaletteRow(Id::Addition));
    EXPECT_TRUE(dragAndDrop(area->palette()->tree(), QPoint(120, 80)));
    ASSERT_EQ(page->blocks.size(), 2);
    FB_Base* dropped = page->blocks.last();
    EXPECT_EQ(dropped->control().typeId, Id::Addition);
    // The drop point is divided by the zoom of 2: pixel (120, 80) becomes page position (60, 40).
    EXPECT_EQ(dropped->control().x, 60.0f);
    EXPECT_EQ(dropped->control().y, 40.0f);
    // The older block was selected before the drag; the dropped one takes over the selection
    // alone.
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{dropped}));
    EXPECT_TRUE(dropped->isVisible());
    EXPECT_TRUE(script.requests().empty());
}

TEST_F(FB_Page_ViewTest, DropsThatCreateNothing)
{
    // A variable tree row passes over the page; the blocks take variables.
    QTreeWidget variables;
    auto* row = new QTreeWidgetItem(&variables, 2);
    variables.setCurrentItem(row);
    // The function tells the seam whether a row stands for a variable and fills in its address.
    // Rows of type 2 do, such as the one made above.
    Address_Drag_Seam::setAddressTree(&variables, [](const QTreeWidgetItem* item, DB_Address* address) {
        *address = DB_Address(1, 2, 3);
        return item->type() == 2;
    });
    QTreeWidget stranger;
    const DialogScript::Step operatingModeBox = DialogScript::expectBox(
        Dialog_Seam::Kind::Information, QString::fromUtf8("Nur möglich wenn Bedienmodus ausgeschaltet ist."));

    struct Row {
        const char* name;
        // A function rather than a pointer, because the rows share one palette: its row must be
        // chosen right before the drag, not while the table is being built.
        std::function<QObject*()> source;
        bool operatingModeAtEnter;
        bool operatingModeAtDrop;
        bool enterAccepted;
        int boxes;
    };
    const Row rows[] = {
        {"category_row_refused", [&] { choosePaletteRow(FB_Studio_New_Control::GroupItemType);
                                      return area->palette()->tree(); }, false, false, false, 0},
        {"variable_accepted_but_nothing_made", [&] { return &variables; }, false, false, true, 0},
        {"foreign_source_refused", [&] { return &stranger; }, false, false, false, 0},
        {"operating_mode_refuses_the_entry", [&] { choosePaletteRow(Id::Addition); return area->palette()->tree(); },
         true, true, false, 0},
        {"operating_mode_switched_on_during_the_drag_says_so",
         [&] { choosePaletteRow(Id::Addition); return area->palette()->tree(); }, false, true, true, 1},
        {"operating_mode_variable_quiet", [&] { return &variables; }, false, true, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        for (int i = 0; i < row.boxes; ++i)
            script.step(operatingModeBox);
        window->operatingMode = row.operatingModeAtEnter;
        // The result tells whether the entry was accepted, not whether a block was made. A
        // variable therefore gives true and still leaves the page empty.
        EXPECT_EQ(dragAndDrop(row.source(), QPoint(50, 50), page,
                              [&] { window->operatingMode = row.operatingModeAtDrop; }),
                  row.enterAccepted);
        window->operatingMode = false;
        EXPECT_TRUE(page->blocks.isEmpty());
        EXPECT_EQ(script.requests().size(), static_cast<std::size_t>(row.boxes));
    }
    // The tree is a local of this test, so the seam has to let go of it before it is destroyed.
    Address_Drag_Seam::setAddressTree(nullptr, {});
}

TEST_F(FB_Page_ViewTest, OncePerProjectTypesDroppedAgainAreRefused)
{
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second && second->isVisible());
    // The blocks go onto the first page and the drops below onto the second, which shows that the
    // limit counts over the whole project and not per page.
    ASSERT_TRUE(page->createNewBlock(Id::KNX_Time_Systime, 0, 0));
    ASSERT_TRUE(page->createNewBlock(Id::OpenWeatherMap, 0, 0));
    const DialogScript::Step limitBox = DialogScript::expectBox(
        Dialog_Seam::Kind::Information,
        QStringLiteral("Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt vorhanden "
                       "sein!"));
    for (int type : {int(Id::KNX_Time_Systime), int(Id::OpenWeatherMap)}) {
        SCOPED_TRACE(type);
        DialogScript script;
        script.step(limitBox);
        ASSERT_TRUE(choosePaletteRow(type));
        dragAndDrop(area->palette()->tree(), QPoint(300, 300), second);
        EXPECT_TRUE(second->blocks.isEmpty());
        EXPECT_EQ(script.requests().size(), 1u);
    }
    // Other types as often as the installer likes.
    ASSERT_TRUE(choosePaletteRow(Id::Addition));
    dragAndDrop(area->palette()->tree(), QPoint(300, 300), second);
    dragAndDrop(area->palette()->tree(), QPoint(340, 300), second);
    EXPECT_EQ(second->blocks.size(), 2);
}

TEST_F(FB_Page_ViewTest, SelectAllOnlyOnTheShownPageOutsideTheOperatingMode)
{
    FB_Base* a = blockAt("{a}", 0, 0);
    FB_Base* b = blockAt("{b}", 100, 0);
    window->operatingMode = true;
    page->onEdit_SelectAll();
    EXPECT_TRUE(page->selectedBlocks().isEmpty());
    window->operatingMode = false;
    page->onEdit_SelectAll();
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{a, b}));
    EXPECT_EQ(page->selectedWidgets(), (QList<QWidget*>{a, b}));
    // The argument is the block to spare: the selection of the others is cleared, and b keeps its
    // own.
    page->onProcessClearSelection(b);
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{b}));
    EXPECT_EQ(page->currentElement(), nullptr);

    // Hiding the page clears its selection; hidden, it selects nothing.
    window->hide();
    EXPECT_TRUE(page->selectedBlocks().isEmpty());
    page->onEdit_SelectAll();
    EXPECT_TRUE(page->selectedBlocks().isEmpty());
}

TEST_F(FB_Page_ViewTest, CentringMovesTheSelectedBlocksToTheMiddle)
{
    FB_Base* a = blockAt("{a}", 0, 10);
    FB_Base* b = blockAt("{b}", 30, 200);
    page->onArrangeCenterH();
    EXPECT_EQ(a->pos(), QPoint(0, 10)); // nothing selected, nothing moves
    a->setSelected(true);
    page->onArrangeCenterH();
    // Only x changes. Both halves are cut separately: a page 500 wide and a block 81 wide give 250
    // - 40 = 210, while (500 - 81) / 2 would give 209.
    EXPECT_EQ(a->pos(), QPoint(page->width() / 2 - a->width() / 2, 10));
    page->onArrangeCenterV();
    EXPECT_EQ(a->y(), page->height() / 2 - a->height() / 2);
    EXPECT_EQ(b->pos(), QPoint(30, 200));
}
