/*
 * Checks the arithmetic of moving blocks on bare points and numbers, without a window or page:
 * when a press becomes a drag, how far a group may move, and when a grid step is due. The tables
 * name each row for the failure message.
 */
#include "BlockMoveRules.h"

#include <gtest/gtest.h>

TEST(BlockMoveRulesTest, DragStartsAtNinePixelsManhattan)
{
    struct Row {
        const char* name;
        QPoint current;
        bool drags;
    };
    // Measured from (10, 10): (14, 14) is 4 + 4 = 8 and stays, (5, 6) is 5 + 4 = 9 and drags, so
    // the direction does not matter.
    const Row rows[] = {
        {"eight_across_stays", {18, 10}, false},
        {"nine_across_drags", {19, 10}, true},
        {"four_and_four_stays", {14, 14}, false},
        {"five_and_four_back_drags", {5, 6}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BlockMoveRules::startsDrag(QPoint(10, 10), row.current), row.drags);
    }
}

TEST(BlockMoveRulesTest, GroupStopsAsOneAtTheLeftAndTopEdge)
{
    struct Row {
        const char* name;
        QList<QPoint> corners;
        QPoint offset;
        QPoint expected;
    };
    // Each axis is cut separately by the block nearest its edge: with a corner at x = 8, an offset
    // of -20 becomes -8 for all blocks.
    const Row rows[] = {
        {"free_move_keeps_the_offset", {{50, 50}, {200, 10}}, {-20, -5}, {-20, -5}},
        {"nearest_block_stops_the_group_left", {{50, 50}, {8, 300}}, {-20, 3}, {-8, 3}},
        {"nearest_block_stops_the_group_top", {{50, 4}, {8, 300}}, {-5, -9}, {-5, -4}},
        {"right_and_down_never_cut", {{0, 0}}, {30, 40}, {30, 40}},
        {"block_at_the_edge_holds_the_group", {{0, 0}, {100, 100}}, {-3, -3}, {0, 0}},
        {"block_beyond_the_edge_is_not_pushed_back", {{-5, 10}}, {2, 0}, {2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BlockMoveRules::offsetInsidePage(row.corners, row.offset), row.expected);
    }
}

TEST(BlockMoveRulesTest, GridStepsBeyondEightTimesZoomAndKeysStepTenTimesZoom)
{
    EXPECT_FALSE(BlockMoveRules::gridStepDue({0, 0}, {8, 0}, 1.0f));
    EXPECT_TRUE(BlockMoveRules::gridStepDue({0, 0}, {5, -4}, 1.0f));
    // The limit is exclusive and grows with the zoom: 8 * 1.5 = 12, so 12 is not enough and 13 is.
    EXPECT_FALSE(BlockMoveRules::gridStepDue({0, 0}, {-12, 0}, 1.5f));
    EXPECT_TRUE(BlockMoveRules::gridStepDue({0, 0}, {-13, 0}, 1.5f));
    EXPECT_EQ(BlockMoveRules::arrowKeyStep(false, 3.0f), 1.0f);
    EXPECT_EQ(BlockMoveRules::arrowKeyStep(true, 1.0f), 10.0f);
    EXPECT_EQ(BlockMoveRules::arrowKeyStep(true, 2.5f), 25.0f);
}
