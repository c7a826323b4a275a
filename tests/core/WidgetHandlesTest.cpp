// The designer's geometry rules of one widget as tables: the handles and
// their anchors at two zooms, what dragging each handle does (the handle-size
// floor included), and where released widgets are brought back.

#include "WidgetHandles.h"

#include <gtest/gtest.h>

#include <array>

namespace {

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
    const QPoint expected[Handle_Count] = {QPoint(0, 0),   QPoint(60, 0),  QPoint(119, 0),  QPoint(0, 20),
                                           QPoint(119, 20), QPoint(0, 40), QPoint(60, 40), QPoint(119, 40)};
    for (int i = 0; i < Handle_Count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(widgetHandleAnchor(rects[i], i), expected[i]);
    }
}

TEST(WidgetHandles, CursorsFollowTheDirectionOfTheHandle)
{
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
        const QPoint mouse = start.topLeft() + row.delta;
        EXPECT_EQ(widgetResizedByHandle(row.handle, start, grabbed, mouse, row.delta, 6), row.expected);
    }
}

TEST(WidgetHandles, AWidgetDraggedWhollyOutOfItsParentComesBackToZero)
{
    // A widget that lies wholly left of or above its parent after the drag
    // comes back to 0 on that axis; one partly outside stays where it is.
    const QRect above(10, -200, 50, 40);
    EXPECT_EQ(widgetResizedByHandle(Handle_Right, above, QSize(50, 40), QPoint(70, -180), QPoint(10, 0), 6),
              QRect(10, 0, 60, 40));
    const QRect left(-300, 10, 50, 40);
    EXPECT_EQ(widgetResizedByHandle(Handle_Bottom, left, QSize(50, 40), QPoint(-280, 60), QPoint(0, 10), 6),
              QRect(0, 10, 50, 50));
    EXPECT_EQ(widgetResizedByHandle(Handle_Left, QRect(20, 10, 50, 40), QSize(50, 40), QPoint(-60, 10),
                                    QPoint(-80, 0), 6),
              QRect(-60, 10, 130, 40))
        << "partly outside stays";
}

TEST(WidgetHandles, ReleasedWidgetsComeBackWithinReach)
{
    const QSize page(1024, 768);
    struct Row {
        const char* name;
        QRect geometry;
        QPoint expected;
    };
    const Row rows[] = {
        {"inside_stays", {300, 200, 100, 50}, {300, 200}},
        {"wholly_above_top_edge_at_zero", {300, -50, 100, 50}, {300, 0}},
        {"partly_above_stays", {300, -49, 100, 50}, {300, -49}},
        {"wholly_left_at_zero", {-120, 40, 120, 50}, {0, 40}},
        {"beyond_the_right_edge", {1025, 40, 100, 50}, {1016, 40}},
        {"on_the_right_edge_stays", {1024, 40, 100, 50}, {1024, 40}},
        {"beyond_the_bottom_edge", {40, 900, 100, 50}, {40, 760}},
        {"beyond_both", {2000, 2000, 10, 10}, {1016, 760}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(widgetWithinReach(row.geometry, page), row.expected);
    }
}

} // namespace
