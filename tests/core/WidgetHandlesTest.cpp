// The designer's geometry rules of one widget as tables: the handles and
// their anchors at two zooms, what dragging each handle does (the handle-size
// floor and the holder's edges included), and how far a selection may move
// without leaving its page or container.

#include "WidgetHandles.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Checks free functions that compute widget geometry from plain numbers, so no window or widget is
// made. Each test loops over named cases and puts the case name into the failure text with
// SCOPED_TRACE. The handle tests share one index order: expected values are read by handle number
// from 0 to Handle_Count - 1. The drag tests pass a start rectangle, the size at the grab, the
// mouse position and the distance moved, and compare the resulting rectangle. The last two tests
// do the same for a group of rectangles that moves by one common step.
struct HandleRow {
    const char* name;
    int width;
    int height;
    float zoom;
    std::array<QPoint, Handle_Count> corners; //!< top-left corner of each handle
    int side;                                 //!< side length of every handle
};

TEST(WidgetHandles, HandlesSitOnCornersAndEdgeCentres)
{
    // With a handle of side 6 on 120 x 40, the right column starts at 120 - 6 - 1 = 113, while the
    // bottom row starts at 40 - 6 = 34, without the extra 1. The centres are 60 - 3 = 57 and 20 -
    // 3 = 17. In the odd case 101 halves to 50, and 50 - 4.5 = 45.5 is cut to 45.
    const HandleRow rows[] = {
        {"zoom_one", 120, 40, 1.0f,
         {QPoint(0, 0), QPoint(57, 0), QPoint(113, 0), QPoint(0, 17), QPoint(113, 17), QPoint(0, 34),
          QPoint(57, 34), QPoint(113, 34)},
         6},
        {"zoom_two", 240, 80, 2.0f,
         {QPoint(0, 0), QPoint(114, 0), QPoint(227, 0), QPoint(0, 34), QPoint(227, 34), QPoint(0, 68),
          QPoint(114, 68), QPoint(227, 68)},
         12},
        // 6 x 1.5 = 9: the odd width's half is taken before the handle's.
        {"zoom_one_and_a_half_odd_size", 101, 51, 1.5f,
         {QPoint(0, 0), QPoint(45, 0), QPoint(91, 0), QPoint(0, 20), QPoint(91, 20), QPoint(0, 42),
          QPoint(45, 42), QPoint(91, 42)},
         9},
    };
    for (const HandleRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto rects = widgetHandleRects(row.width, row.height, row.zoom);
        for (int i = 0; i < Handle_Count; ++i) {
            SCOPED_TRACE(i);
            // Corner and size are compared apart, because QRect::right() and bottom() lie one less
            // than left + width and top + height.
            EXPECT_EQ(rects[i].topLeft(), row.corners[i]);
            EXPECT_EQ(rects[i].width(), row.side);
            EXPECT_EQ(rects[i].height(), row.side);
        }
    }
}

TEST(WidgetHandles, AnchorsLieOnTheWidgetsOuterEdges)
{
    // Zoom 1 on 120 x 40: the anchors of the right and bottom handles are one
    // past the handle, so the right anchors reach x = 119, the bottom ones y = 40.
    const auto rects = widgetHandleRects(120, 40, 1.0f);
    // An anchor is the handle's corner plus nothing, half a side or a full side on each axis: top
    // centre 57 + 3 = 60, right column 113 + 6 = 119, bottom row 34 + 6 = 40.
    const QPoint expected[Handle_Count] = {QPoint(0, 0),   QPoint(60, 0),  QPoint(119, 0),  QPoint(0, 20),
                                           QPoint(119, 20), QPoint(0, 40), QPoint(60, 40), QPoint(119, 40)};
    for (int i = 0; i < Handle_Count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(widgetHandleAnchor(rects[i], i), expected[i]);
    }
}

TEST(WidgetHandles, CursorsFollowTheDirectionOfTheHandle)
{
    // Opposite corners lie on one diagonal and share a cursor: entries 0 and 7 have one shape,
    // entries 2 and 5 the other.
    const Qt::CursorShape expected[Handle_Count] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                                    Qt::SizeHorCursor,   Qt::SizeHorCursor,   Qt::SizeBDiagCursor,
                                                    Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
    for (int i = 0; i < Handle_Count; ++i)
        EXPECT_EQ(widgetHandleCursor(i), expected[i]) << i;
}

TEST(WidgetHandles, DraggingAHandleMovesOnlyItsSidesAndNeverBelowTheFloor)
{
    // A widget at (100, 50) of 80 x 40, grabbed at that size; the mouse went `delta`.
    const QRect start(100, 50, 80, 40);
    const QSize grabbed(80, 40);
    struct Row {
        const char* name;
        int handle;
        QPoint delta;
        QRect expected;
    };
    // A side dragged to exactly the floor is taken: 80 - 74 = 6 and 40 - 34 = 6. A side dragged
    // past the opposite edge gives a negative size (80 - 120 = -40), and that axis then keeps its
    // old size and position. The part of the delta that a handle does not use has no effect, such
    // as the 40 across for the top handle.
    const Row rows[] = {
        {"bottom_right_grows", Handle_BottomRight, {30, 20}, {100, 50, 110, 60}},
        {"bottom_right_to_the_floor", Handle_BottomRight, {-74, -34}, {100, 50, 6, 6}},
        {"bottom_right_past_the_left_edge_keeps_the_size", Handle_BottomRight, {-120, 0}, {100, 50, 80, 40}},
        {"top_left_moves_both_edges", Handle_TopLeft, {10, 5}, {110, 55, 70, 35}},
        {"top_left_past_the_right_edge_keeps_x_and_width", Handle_TopLeft, {90, 0}, {100, 50, 80, 40}},
        {"top_changes_only_y_and_height", Handle_Top, {40, -10}, {100, 40, 80, 50}},
        {"top_right_width_then_top", Handle_TopRight, {-20, 10}, {100, 60, 60, 30}},
        {"left_changes_only_x_and_width", Handle_Left, {-30, 25}, {70, 50, 110, 40}},
        {"right_changes_only_width", Handle_Right, {15, 99}, {100, 50, 95, 40}},
        {"bottom_left", Handle_BottomLeft, {20, 10}, {120, 50, 60, 50}},
        {"bottom_changes_only_height", Handle_Bottom, {-5, -10}, {100, 50, 80, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The mouse is in the same coordinates as the rectangle. Starting from the top-left
        // corner, it lands on the new left or top edge: a left drag by -30 puts it at x = 70,
        // which is the expected x.
        const QPoint mouse = start.topLeft() + row.delta;
        EXPECT_EQ(widgetResizedByHandle(row.handle, start, grabbed, mouse, row.delta, 6), row.expected);
    }
}

TEST(WidgetHandles, AWidgetDraggedWhollyOutOfItsParentComesBackToZero)
{
    // A widget that lies wholly left of or above its parent after the drag
    // comes back to 0 on that axis; one partly outside stays where it is.
    const QRect above(10, -200, 50, 40);
    // The bottom edge is at -200 + 40 = -160, so y comes back to 0 even though the drag was to the
    // right. The width still grows from 50 to 60.
    EXPECT_EQ(widgetResizedByHandle(Handle_Right, above, QSize(50, 40), QPoint(70, -180), QPoint(10, 0), 6),
              QRect(10, 0, 60, 40));
    const QRect left(-300, 10, 50, 40);
    // The same rule across: the right edge is at -300 + 50 = -250, so x becomes 0, while the
    // height grows from 40 to 50.
    EXPECT_EQ(widgetResizedByHandle(Handle_Bottom, left, QSize(50, 40), QPoint(-280, 60), QPoint(0, 10), 6),
              QRect(0, 10, 50, 50));
    // No holder size is passed here, so the left edge may go below 0. The right edge stays at 20 +
    // 50 = 70, which gives a width of 70 + 60 = 130.
    EXPECT_EQ(widgetResizedByHandle(Handle_Left, QRect(20, 10, 50, 40), QSize(50, 40), QPoint(-60, 10),
                                    QPoint(-80, 0), 6),
              QRect(-60, 10, 130, 40))
        << "partly outside stays";
}

TEST(WidgetHandles, ADraggedSideStopsAtTheEdgeOfWhatHoldsTheWidget)
{
    // A widget at (900, 600) of 100 x 100 on a page of 1024 x 768, grabbed at that size.
    const QSize page(1024, 768);
    const QRect start(900, 600, 100, 100);
    const QSize grabbed(100, 100);
    struct Row {
        const char* name;
        QRect start;
        int handle;
        QPoint delta;
        QRect expected;
    };
    // The space left of the page sets the largest size: 1024 - 900 = 124 across and 768 - 600 =
    // 168 down. At the left and top the position stops at 0 and the opposite edge stays: x = 30
    // with width 100 becomes x = 0 with width 130, and y = 40 with height 100 becomes y = 0 with
    // height 140.
    const Row rows[] = {
        {"right_stops_at_the_right_edge", start, Handle_Right, {200, 0}, {900, 600, 124, 100}},
        {"bottom_stops_at_the_bottom_edge", start, Handle_Bottom, {0, 200}, {900, 600, 100, 168}},
        {"corner_stops_on_both_edges", start, Handle_BottomRight, {50, 50}, {900, 600, 124, 150}},
        {"inside_the_page_unchanged", start, Handle_BottomRight, {10, 20}, {900, 600, 110, 120}},
        {"left_stops_at_zero_and_keeps_the_right_side", {30, 40, 100, 100}, Handle_Left, {-80, 0}, {0, 40, 130, 100}},
        {"top_stops_at_zero_and_keeps_the_bottom", {30, 40, 100, 100}, Handle_TopLeft, {0, -90}, {30, 0, 100, 140}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPoint mouse = row.start.topLeft() + row.delta;
        // The last argument is the size of the holder; passing it is what turns on the stop at the
        // edges.
        EXPECT_EQ(widgetResizedByHandle(row.handle, row.start, grabbed, mouse, row.delta, 6, page), row.expected);
    }
}

TEST(WidgetHandles, AWidgetIsKeptInsideWhatHoldsIt)
{
    const QSize page(1024, 768);
    struct Row {
        const char* name;
        QRect geometry;
        QPoint expected;
    };
    // The largest allowed corner is the page size less the widget size: 1024 - 100 = 924 and 768 -
    // 50 = 718. A widget larger than the page has no such place and goes to 0 on that axis, so its
    // left or top part stays in reach. Each axis is settled apart, as the wide case shows by
    // keeping y = 100.
    const Row rows[] = {
        {"inside_stays", {300, 200, 100, 50}, {300, 200}},
        {"touching_the_bottom_right_corner_stays", {924, 718, 100, 50}, {924, 718}},
        {"over_the_right_edge_comes_in", {1000, 40, 100, 50}, {924, 40}},
        {"wholly_beyond_both_comes_into_the_corner", {2000, 2000, 10, 10}, {1014, 758}},
        {"above_and_left_comes_to_zero", {-30, -5, 100, 50}, {0, 0}},
        {"wider_than_the_page_starts_at_its_left_edge", {50, 100, 1500, 50}, {0, 100}},
        {"larger_both_ways_at_zero_zero", {300, 300, 2000, 1000}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(widgetKeptInside(row.geometry, page), row.expected);
    }
    // A default QSize is -1 x -1 and stands for no holder, so the position comes back unchanged.
    EXPECT_EQ(widgetKeptInside(QRect(2000, 10, 5, 5), QSize()), QPoint(2000, 10)) << "nothing holds it";
}

TEST(WidgetHandles, ASelectionMovesOnlyAsFarAsItsEdgeWidgetsAllow)
{
    const QSize page(1024, 768);
    const QSize frame(200, 100);
    struct Row {
        const char* name;
        // Each entry pairs a rectangle with the size of its own holder, so one group can mix
        // widgets on the page with widgets in a container.
        std::vector<PlacedWidgetRect> group;
        QPointF step;
        QPointF expected;
    };
    // The widget with the least room limits the whole group on each axis: 1024 - (700 + 300) = 24
    // across, while the 100 down fits and stays whole. In the container of 200 x 100 the room is
    // 200 - (150 + 40) = 10. A widget already outside its holder or larger than it is left out of
    // the limit, since it could otherwise block the others for good.
    const Row rows[] = {
        {"room_enough", {{{100, 100, 200, 100}, page}}, {50, -30}, {50, -30}},
        {"stops_at_the_right_edge", {{{800, 100, 200, 100}, page}}, {50, 0}, {24, 0}},
        {"the_group_stops_with_its_rightmost",
         {{{100, 100, 200, 100}, page}, {{700, 500, 300, 100}, page}},
         {100, 100},
         {24, 100}},
        {"the_group_stops_with_its_topmost",
         {{{100, 10, 200, 100}, page}, {{700, 500, 300, 100}, page}},
         {-50, -50},
         {-50, -10}},
        {"a_nested_one_is_held_by_its_container",
         {{{100, 100, 200, 100}, page}, {{150, 20, 40, 40}, frame}},
         {30, 30},
         {10, 30}},
        {"one_beyond_the_page_holds_nobody_back",
         {{{100, 100, 200, 100}, page}, {{2000, 100, 200, 100}, page}},
         {-20, 20},
         {-20, 20}},
        {"one_larger_than_the_page_holds_nobody_back",
         {{{0, 0, 2000, 100}, page}, {{100, 300, 200, 100}, page}},
         {40, 0},
         {40, 0}},
        {"fractions_are_kept", {{{10, 10, 20, 20}, page}}, {-0.5, 2.25}, {-0.5, 2.25}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(widgetGroupStep(row.group, row.step), row.expected);
    }
}

TEST(WidgetHandles, ASelectionOnTheGridMovesAsOneAndStopsWholeAtTheEdge)
{
    const QSize page(1024, 768);
    // A row of two: the lead at the left, the outermost widget 24 pixels
    // (horizontally) and 68 pixels (vertically) short of the page's edges.
    const std::vector<PlacedWidgetRect> pair = {{{10, 10, 90, 60}, page}, {{910, 640, 90, 60}, page}};
    struct Row {
        const char* name;
        std::vector<PlacedWidgetRect> group;
        QPointF step;
        // Index into the group of the widget that is aligned to the grid; -1 means there is none.
        int lead;
        // Grid distance in pixels with the zoom already applied; 0 turns the grid off.
        float grid;
        QPointF expected;
    };
    // The lead's target is raised to the next grid line and the others move by the same way: 13 +
    // 10 = 23 becomes 30, a way of 17, and y = 17 becomes 20, a way of 3. Raising holds leftwards
    // too: 14 - 10 = 4 becomes 10, a way of -4. The page edge is stronger than the grid: with 1024
    // - (930 + 90) = 4 pixels of room both move by 4, and the lead ends off the grid at 24.
    const Row rows[] = {
        {"a_grid_step_with_room", pair, {10, 0}, 0, 10.0f, {10, 0}},
        {"the_lead_off_the_grid_lands_on_it", {{{13, 17, 90, 60}, page}}, {10, 0}, 0, 10.0f, {17, 3}},
        {"the_step_that_would_squeeze_stops_at_the_edge", {{{20, 10, 90, 60}, page}, {{930, 640, 90, 60}, page}},
         {10, 0},
         0,
         10.0f,
         {4, 0}},
        {"down_stops_whole_at_the_bottom", {{{10, 700, 90, 60}, page}, {{910, 700, 90, 60}, page}},
         {0, 10},
         0,
         10.0f,
         {0, 8}},
        {"at_the_edge_nothing_moves", {{{10, 10, 90, 60}, page}, {{934, 640, 90, 60}, page}},
         {10, 0},
         0,
         10.0f,
         {0, 0}},
        {"left_lands_on_the_grid", {{{14, 10, 90, 60}, page}}, {-10, 0}, 0, 10.0f, {-4, 0}},
        {"left_at_zero_stays", {{{0, 10, 90, 60}, page}}, {-10, 0}, 0, 10.0f, {0, 0}},
        {"without_grid_the_step_as_allowed", {{{13, 17, 90, 60}, page}}, {10, 0}, 0, 0.0f, {10, 0}},
        {"without_a_lead_no_grid", {{{13, 17, 90, 60}, page}}, {10, 0}, -1, 10.0f, {10, 0}},
        {"zoom_one_and_a_half_steps_fifteen", {{{15, 15, 90, 60}, page}}, {15, 0}, 0, 15.0f, {15, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(widgetGroupWay(row.group, row.step, row.lead, row.grid), row.expected);
    }
}

} // namespace
