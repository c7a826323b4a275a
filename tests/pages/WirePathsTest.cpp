// Where link wires, the pending wire and the page labels go, in page pixels.

#include "WirePaths.h"

#include <gtest/gtest.h>

#include <QVector>

#include <ostream>

namespace {

// Pins down the WirePaths geometry with worked pixel values: the route of a finished link, the
// points where wires meet the ports, the elbow of a wire being drawn and the label box for a link
// to another page. The tests are tables of inputs and exact results, with rows on both sides of a
// limit where the route changes. path() builds the expected polygon and text() prints the actual
// one when a comparison fails.
QPolygon path(std::initializer_list<QPoint> points)
{
    return QPolygon(QVector<QPoint>(points));
}

std::string text(const QPolygon& polygon)
{
    std::string out;
    for (const QPoint& p : polygon)
        out += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    return out;
}

} // namespace

TEST(WirePathsTest, LinkPathsGoStraightOrRoundTheBlocks)
{
    struct Row {
        const char* name;
        QPoint from;
        QPoint to;
        QRect source;
        QRect target;
        // Shifts the vertical leaving the source so that wires of neighbouring outputs do not
        // overlap: 32 + 3 * output right of the start, so from x 400 it runs at 432, 435 or 438.
        int output;
        // Shifts the vertical entering the target, 24 + 3 * input left of the end: from x 10,
        // input 2 gives -20. It also lowers a run below a block by 8 + 3 * input: 260 + 14 = 274
        // for input 2, 318 + 11 = 329 for input 1.
        int input;
        QPolygon expected;
    };
    const QRect source(300, 200, 100, 60); // top 200, bottom 260
    // Bottoms count as top plus height. A target ending at 167 leaves 33 over the source and is
    // passed above it, one ending at 168 leaves 32 and is not. A target starting at 269 is 9 under
    // the source and lets the wire between; at 268 it goes below both.
    const Row rows[] = {
        {"forward_bends_halfway", {100, 50}, {200, 80}, {}, {}, 0, 0,
         path({{100, 50}, {150, 50}, {150, 80}, {200, 80}})},
        {"forward_odd_distance_bends_left_of_the_middle", {100, 50}, {201, 80}, {}, {}, 3, 3,
         path({{100, 50}, {150, 50}, {150, 80}, {201, 80}})},
        {"above_target_ends_more_than_32_over_the_source", {400, 230}, {10, 100}, source, {0, 50, 100, 117}, 1, 2,
         path({{400, 230}, {435, 230}, {435, 175}, {-20, 175}, {-20, 100}, {10, 100}})},
        {"target_ending_exactly_32_over_the_source_goes_below", {400, 230}, {10, 100}, source,
         {0, 50, 100, 118}, 1, 2, path({{400, 230}, {435, 230}, {435, 274}, {-20, 274}, {-20, 100}, {10, 100}})},
        {"between_target_starts_more_than_8_under_the_source", {400, 230}, {10, 300}, source,
         {0, 269, 100, 50}, 0, 2, path({{400, 230}, {432, 230}, {432, 274}, {-20, 274}, {-20, 300}, {10, 300}})},
        {"below_both_when_they_overlap_in_height", {400, 230}, {10, 300}, source, {0, 268, 100, 50}, 0, 1,
         path({{400, 230}, {432, 230}, {432, 329}, {-17, 329}, {-17, 300}, {10, 300}})},
        {"input_straight_under_the_output_goes_round", {400, 230}, {400, 300}, source, {300, 240, 100, 100}, 2, 0,
         path({{400, 230}, {438, 230}, {438, 348}, {376, 348}, {376, 300}, {400, 300}})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPolygon got = WirePaths::linkPath(row.from, row.to, row.source, row.target, row.output, row.input);
        EXPECT_EQ(got, row.expected) << text(got);
    }
}

TEST(WirePathsTest, WireEndsSitAtThePortsAndInvertedInputsMoveOut)
{
    struct Row {
        const char* name;
        bool inverted;
        int unit;
        int halfUnit;
        int expectedX;
    };
    // Input rectangle 16 wide at x 0 of a block at x 300.
    const Row rows[] = {
        {"plain_half_a_unit_left", false, 16, 8, 300},
        {"inverted_half_of_unit_and_a_half", true, 16, 8, 296},
        {"odd_unit_truncates_toward_zero", true, 17, 8, 296},
        {"odd_unit_plain", false, 17, 8, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WirePaths::inputEnd(QRect(0, 16, 16, 15), QPoint(300, 4), row.inverted, row.unit, row.halfUnit),
                  QPoint(row.expectedX, 27));
    }
    // One past the last pixel column: 10 + 84 + 16 = 110, while the pending wire below starts on
    // the last column itself, 109.
    EXPECT_EQ(WirePaths::outputEnd(QRect(84, 16, 16, 15), QPoint(10, 20)), QPoint(110, 43));
    EXPECT_EQ(WirePaths::pendingStart(QRect(84, 16, 16, 15), QPoint(10, 20), true), QPoint(109, 43))
        << "the right-most pixel column of an output";
    EXPECT_EQ(WirePaths::pendingStart(QRect(0, 16, 16, 15), QPoint(10, 20), false), QPoint(10, 43));
}

TEST(WirePathsTest, PendingWireLeavesThePortAtLeastTenPixelsOutward)
{
    struct Row {
        const char* name;
        QPoint end;
        bool fromOutput;
        int elbowX;
    };
    const QPoint start(100, 50);
    // An output's elbow is the halfway x but at least 110, an input's at most 90. End 119 has its
    // middle at 109 and is pushed to 110; end 122 has it at 111 and keeps it.
    const Row rows[] = {
        {"output_far_right_bends_halfway", {200, 80}, true, 150},
        {"output_close_right_keeps_ten_out", {119, 80}, true, 110},
        {"output_just_far_enough_bends_halfway", {122, 80}, true, 111},
        {"output_mouse_left_of_it_keeps_ten_out", {0, 80}, true, 110},
        {"input_far_left_bends_halfway", {0, 80}, false, 50},
        {"input_close_left_keeps_ten_out", {95, 80}, false, 90},
        {"input_mouse_right_of_it_keeps_ten_out", {300, 80}, false, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPolygon got = WirePaths::pendingPath(start, row.end, row.fromOutput);
        EXPECT_EQ(got, path({start, {row.elbowX, 50}, {row.elbowX, row.end.y()}, row.end})) << text(got);
    }
}

TEST(WirePathsTest, PageLabelsSitBesideThePortWithAStubToIt)
{
    // A port 16 pixels high at (84, 16) / (0, 16) of a block at (10, 20); the text 50 wide.
    const WirePaths::CrossPageLabel out = WirePaths::crossPageLabel(QRect(84, 16, 16, 16), QPoint(10, 20), true, 50);
    // The port's middle is x 10 + 84 + 8 = 102. The stub starts one port height right of it, at
    // 118, and the box one further, at 134; its width is the text's 50 plus two port heights.
    EXPECT_EQ(out.box, QRect(134, 36, 82, 16));
    EXPECT_EQ(out.stub, QLine(118, 44, 134, 44));
    const WirePaths::CrossPageLabel in = WirePaths::crossPageLabel(QRect(0, 16, 16, 16), QPoint(10, 20), false, 50);
    EXPECT_EQ(in.box, QRect(-80, 36, 82, 16));
    // Adds left and width because QRect::right() gives the last column inside, 1 here, not the
    // edge where the stub ends.
    EXPECT_EQ(in.box.left() + in.box.width(), 2) << "the box ends one port height left of the port's middle";
    EXPECT_EQ(in.stub, QLine(18, 44, 2, 44));
}
