// The geometry the drawing routines and the base slider paint: grid cells,
// centred squares, image placement, the slide switch, the plus and minus
// symbols, flat frame lines, font fitting steps, the frame text and the
// slider's positions, values and tick marks.

#include "SliderGeometry.h"
#include "WidgetGeometry.h"
#include "Widget_Frame3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Compares each part within 1e-9, because the expected numbers are short decimals that a computed
// double can miss by a rounding error.
void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

} // namespace

TEST(WidgetGeometryTest, GridCells)
{
    struct Row {
        const char* name;
        double width, height;
        int columns, rows, row, column;
        double rowSpan, columnSpan, margin;
        QRectF expected;
    };
    // Cells are the total size divided by the counts: 100 / 5 = 20 wide and 50 / 5 = 10 high, so
    // column 2 of row 1 starts at 40, 10. The margin is a percentage taken off each side: 10 % of
    // 20 is 2 and of 10 is 1, and the larger one gives 42, 12, 16, 6. Tall cells of 10 x 100 lose
    // 10 on each side, which leaves a width of -10: the result is not held at 0.
    const Row rows[] = {
        {"margin_takes_the_larger_of_cell_height_and_width_share", 100, 50, 5, 5, 1, 2, 1, 1, 10, {42, 12, 16, 6}},
        {"no_margin", 100, 50, 5, 5, 1, 2, 1, 1, 0, {40, 10, 20, 10}},
        {"negative_margin_is_none", 100, 50, 5, 5, 1, 2, 1, 1, -5, {40, 10, 20, 10}},
        {"spans_reach_over_cells", 100, 50, 5, 5, 0, 0, 2, 3, 0, {0, 0, 60, 20}},
        {"fractional_span", 120, 60, 4, 3, 2, 1, 0.5, 1.5, 0, {30, 40, 45, 10}},
        {"tall_cells_take_the_height_share", 40, 400, 4, 4, 0, 0, 1, 1, 10, {10, 10, -10, 80}},
        {"no_columns_gives_an_empty_cell", 100, 50, 0, 5, 1, 2, 1, 1, 0, {0, 10, 0, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Counts and spans are not passed in the same order: columns come before rows, but the row
        // and its span come before the column and its span. Swapping a pair still compiles, as the
        // types agree.
        expectRect(gridCellRect(row.width, row.height, row.columns, row.rows, row.row, row.column, row.rowSpan,
                                row.columnSpan, row.margin),
                   row.expected);
    }
    // A rectangle of whole numbers has to come back unchanged. QRect's right edge is left + width
    // - 1, so the far edge 42 + 16 = 58 becomes right 57, which is a width of 16 again.
    EXPECT_EQ(roundedGridRect(QRectF(42, 12, 16, 6)), QRect(42, 12, 16, 6));
    // Left and top rounded, right and bottom one less than the rounded far edges.
    EXPECT_EQ(roundedGridRect(QRectF(0.5, 1.4, 10.2, 3.3)), QRect(QPoint(1, 1), QPoint(10, 4)));
}

TEST(WidgetGeometryTest, CenteredSquares)
{
    // The side is the smaller of width and height, and the rest of the longer one is split evenly:
    // (200 - 100) / 2 = 50 on the left.
    expectRect(centeredSquare(0, 0, 200, 100, 0), {50, 0, 100, 100});
    expectRect(centeredSquare(10, 20, 50, 150, 0), {10, 70, 50, 50});
    // The margin comes off both ends here: 100 - 2 * 10 = 80. The margin of symbolGeometry() is
    // the whole reduction instead, half of it on each end.
    expectRect(centeredSquare(0, 0, 200, 100, 10), {60, 10, 80, 80});
}

TEST(WidgetGeometryTest, ImagePlacement)
{
    struct Row {
        const char* name;
        double x, y, w, h;
        QSize image;
        int flags;
        bool keepAspect;
        double margin;
        QRect expected;
    };
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // With the aspect kept, the smaller scale decides: 100 x 50 in 200 x 200 scales by min(2, 4) =
    // 2 to 200 x 100, and centring puts it at y = 50. A margin of 10 takes 10 % of the smaller
    // side, 20, off every edge first, so 160 x 80 lands at 20, 60. Flags of 0 stretch the image
    // even though keepAspect is true. An image or target without extent gives a null QRect, not an
    // error.
    const Row rows[] = {
        {"centred_keeping_the_aspect", 0, 0, 200, 200, {100, 50}, centre, true, 0, {0, 50, 200, 100}},
        {"flags_0_stretch", 0, 0, 200, 200, {100, 50}, 0, true, 0, {0, 0, 200, 200}},
        {"right_and_bottom", 0, 0, 200, 200, {100, 50}, Qt::AlignRight | Qt::AlignBottom, true, 0, {0, 100, 200, 100}},
        {"left_and_top_stretched_each_way", 0, 0, 200, 200, {100, 50}, Qt::AlignLeft | Qt::AlignTop, false, 0,
         {0, 0, 200, 200}},
        {"right_wins_over_left", 10, 10, 100, 40, {20, 20}, Qt::AlignRight | Qt::AlignLeft, true, 0, {70, 10, 40, 40}},
        {"no_horizontal_bit_stays_left", 10, 10, 100, 40, {20, 20}, Qt::AlignVCenter, true, 0, {10, 10, 40, 40}},
        {"margin_of_the_smaller_side", 0, 0, 200, 200, {100, 50}, centre, true, 10, {20, 60, 160, 80}},
        {"truncated_position", 0, 0, 101, 101, {10, 10}, centre, true, 0, {0, 0, 101, 101}},
        {"empty_image", 0, 0, 200, 200, {0, 50}, centre, true, 0, {}},
        {"no_width", 0, 0, 0, 200, {100, 50}, centre, true, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pixmapTargetRect(row.x, row.y, row.w, row.h, row.image, row.flags, row.keepAspect, row.margin),
                  row.expected);
    }
}

TEST(WidgetGeometryTest, SwitchKnobSitsAtTheEndOfItsState)
{
    // 100 x 20 at (10, 20): the track is 40 long, right-aligned, inset 3.
    const SwitchGeometry on = switchGeometry(10, 20, 100, 20, true);
    // Same rectangle, other state: the track covers x 70 to 110 and the knob is as wide as the
    // rectangle is high, 20, so it moves between 90 and 70.
    const SwitchGeometry off = switchGeometry(10, 20, 100, 20, false);
    EXPECT_DOUBLE_EQ(on.pen, 1);
    expectRect(on.knob, {90, 20, 20, 20});
    EXPECT_DOUBLE_EQ(on.knob.right(), 110) << "right end of the rectangle";
    expectRect(off.knob, {70, 20, 20, 20});
    // The track's round ends are 20 - 2 * 3 = 14 across and lie one pen width inside the track: 70
    // + 1 = 71 on the left, 110 - 1 - 14 = 95 on the right.
    expectRect(on.leftEnd, {71, 23, 14, 14});
    expectRect(on.rightEnd, {95, 23, 14, 14});
    EXPECT_NEAR(off.knob.left(), on.leftEnd.left() - on.pen, 1e-9) << "left end of the track";
    // The middle part runs from the centre of one round end to the centre of the other, 71 + 7 =
    // 78 to 95 + 7 = 102, so that the straight lines meet the arcs at their top and bottom.
    expectRect(on.middle, {78, 23, 24, 14});
    EXPECT_EQ(on.topLine, QLineF(78, 23, 102, 23));
    EXPECT_EQ(on.bottomLine, QLineF(78, 37, 102, 37));
    EXPECT_DOUBLE_EQ(switchGeometry(0, 0, 400, 100, true).pen, 5) << "5 % of the smaller side";
}

TEST(WidgetGeometryTest, PlusAndMinusSymbols)
{
    struct Row {
        const char* name;
        double x, y, w, h, margin;
        QRectF square;
        double pen;
        int halfBar;
    };
    // Pen and half bar follow the side left after the margin: 15 % and 30 % of it. A side of 50
    // with margin 20 shrinks to 40, giving a pen of 6 and a half bar of 12. For a side of 10 the
    // pen would be 1.5 and is raised to 2, while the half bar stays at 3.
    const Row rows[] = {
        {"centred_square", 0, 0, 100, 50, 0, {25, 0, 50, 50}, 7.5, 15},
        {"margin_shrinks_the_side", 0, 0, 100, 50, 20, {30, 5, 40, 40}, 6, 12},
        {"thin_pen_is_at_least_2", 5, 5, 10, 10, 0, {5, 5, 10, 10}, 2, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SymbolGeometry g = symbolGeometry(row.x, row.y, row.w, row.h, row.margin);
        expectRect(g.square, row.square);
        EXPECT_DOUBLE_EQ(g.pen, row.pen);
        EXPECT_EQ(g.halfBar, row.halfBar);
    }
}

TEST(WidgetGeometryTest, FlatFrameLines)
{
    Widget_Frame3D thin;
    // The width is left at its default of 1. The lines come in the order left, top, right, bottom;
    // with this width the right and bottom ones sit one pixel inside the far edges, at 99 and 49.
    thin.left = thin.top = thin.right = thin.bottom = 1;
    EXPECT_EQ(flatFrameLines(0, 0, 100, 50, thin),
              (std::vector<QLineF>{{0, 0, 0, 50}, {0, 0, 100, 0}, {99, 0, 99, 50}, {0, 49, 100, 49}}));
    Widget_Frame3D wide = thin;
    wide.width = 2;
    wide.right = wide.bottom = 0;
    // A line of width 2 is moved in by half its width, from 10 to 11, so that the stroke stays
    // inside the rectangle. Sides set to 0 add no line to the list.
    EXPECT_EQ(flatFrameLines(10, 10, 100, 50, wide), (std::vector<QLineF>{{11, 10, 11, 60}, {10, 11, 110, 11}}));
    EXPECT_TRUE(flatFrameLines(0, 0, 100, 50, Widget_Frame3D()).empty());
}

TEST(WidgetGeometryTest, FontFittingSteps)
{
    struct Row {
        const char* name;
        double w, h;
        bool oneLine;
        double widthPerPixel;  //!< the fake text's width per pixel of font size
        double heightPerPixel; //!< its height per pixel of font size
        int expected;
        int measures;
    };
    // The search starts at 50 and goes down until the text fits; an exact fit counts, as 10 * 10 =
    // 100 does. Getting from 50 to 10 takes 28 measurements, fewer than one per pixel, so large
    // sizes drop by more than 1 at a time; the last 8 pixels down to 2 take 8 more. A height of
    // 0.5 starts at size 1 and is measured once, even though the text does not fit.
    const Row rows[] = {
        {"fits_at_once", 100, 50, true, 1, 1, 50, 1},
        {"box_starts_from_the_smaller_side", 100, 50, false, 1, 1, 50, 1},
        {"box_shrinks_until_the_width_fits", 100, 50, false, 10, 1, 10, 28},
        {"one_line_ignores_the_width", 100, 50, true, 10, 1, 50, 1},
        {"stops_below_3", 100, 50, true, 1, 1000, 2, 36},
        {"tiny_target_measures_once", 100, 0.5, true, 1, 1000, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int measures = 0;
        // Stands in for the real font measurement with a size proportional to the pixels, so the
        // results do not depend on installed fonts. Counting the calls pins down the steps as well
        // as the final size.
        const int size = fitPixelSize(row.w, row.h, row.oneLine, [&](int pixels) {
            ++measures;
            return QSize(static_cast<int>(pixels * row.widthPerPixel), static_cast<int>(pixels * row.heightPerPixel));
        });
        EXPECT_EQ(size, row.expected);
        EXPECT_EQ(measures, row.measures);
    }
    // A text that never fits a huge height: 101 reductions, then it stops.
    int measures = 0;
    int last = 0;
    const int size = fitPixelSize(1e6, 1e5, true, [&](int pixels) {
        ++measures;
        last = pixels;
        return QSize(1, 1000000);
    });
    // One measurement of the starting size and one after each reduction.
    EXPECT_EQ(measures, 102);
    EXPECT_EQ(size, last);
    // A size this large shows that the limit on reductions ended the search, not the lower end
    // near 2 reached in the table above.
    EXPECT_GT(size, 1000);

    // The second argument is a percentage: 20 * 80 % = 16. The next case would give 0.4 and is
    // raised to 1, as a font needs at least one pixel.
    EXPECT_EQ(scaledPixelSize(20, 80), 16);
    EXPECT_EQ(scaledPixelSize(0.5, 80), 1);
}

TEST(WidgetGeometryTest, FrameText)
{
    struct Row {
        const char* name;
        const char* text;
        int width, left, right, top, bottom, type;
        const char* line;
        const char* shade;
        bool drawn;
    };
    // The parts are width, left, right, top, bottom, line colour, type and shade colour. Missing
    // colours keep their defaults, but an unreadable one becomes black. An empty text reads as
    // width 0, unlike a default frame, whose width is 1. A frame counts as drawn when it has a
    // width and either a side or a type other than 0: "x;1;y" has a left side but width 0, so it
    // is not drawn.
    const Row rows[] = {
        {"default", "1;0;0;0;0;#000000;0;#dfdfde", 1, 0, 0, 0, 0, 0, "#000000", "#dfdfde", false},
        {"width_and_left_only", "2;1", 2, 1, 0, 0, 0, 0, "#000000", "#dfdfde", true},
        {"empty_text_has_width_0", "", 0, 0, 0, 0, 0, 0, "#000000", "#dfdfde", false},
        {"right_comes_before_top", "3;0;1;0;1;#ff0000;0;#00ff00", 3, 0, 1, 0, 1, 0, "#ff0000", "#00ff00", true},
        {"raised_without_sides", "1;0;0;0;0;#000000;1;#dfdfde", 1, 0, 0, 0, 0, 1, "#000000", "#dfdfde", true},
        {"sunken_type_2", "4;0;0;0;0;#000000;2", 4, 0, 0, 0, 0, 2, "#000000", "#dfdfde", true},
        {"not_a_number_reads_0", "x;1;y", 0, 1, 0, 0, 0, 0, "#000000", "#dfdfde", false},
        {"empty_parts_kept_in_place", "2;;;1", 2, 0, 0, 1, 0, 0, "#000000", "#dfdfde", true},
        // The scheme's colour names have no "#": read as hexadecimal digits.
        {"scheme_names_without_hash", "1;0;0;0;0;232323;1;f5f5f5", 1, 0, 0, 0, 0, 1, "#232323", "#f5f5f5", true},
        {"alpha_in_front_ignored", "1;0;0;0;1;ff102030;0;ff405060", 1, 0, 0, 0, 1, 0, "#102030", "#405060", true},
        {"word_is_no_number", "1;0;0;0;1;red;0;xyz", 1, 0, 0, 0, 1, 0, "#000000", "#000000", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Widget_Frame3D frame = Widget_Frame3D::fromString(row.text);
        EXPECT_EQ(frame.width, row.width);
        EXPECT_EQ(frame.left, row.left);
        EXPECT_EQ(frame.right, row.right);
        EXPECT_EQ(frame.top, row.top);
        EXPECT_EQ(frame.bottom, row.bottom);
        EXPECT_EQ(frame.type, row.type);
        // QColor::name() writes #rrggbb without the alpha part, and it returns #000000 for an
        // invalid colour too, so this comparison cannot tell invalid from black.
        EXPECT_EQ(frame.lineColour.name(), QString::fromLatin1(row.line));
        EXPECT_EQ(frame.colour3D.name(), QString::fromLatin1(row.shade));
        EXPECT_EQ(frame.isDrawn(), row.drawn);
        // The frames are compared, not the texts, because a short input such as "2;1" is written
        // back with all its parts.
        EXPECT_EQ(Widget_Frame3D::fromString(frame.toString().toStdString()), frame) << "written back alike";
    }
    EXPECT_EQ(Widget_Frame3D::fromString("1;0;0;0;0;#000000;0;#dfdfde").toString(),
              QStringLiteral("1;0;0;0;0;#000000;0;#dfdfde"));
    EXPECT_EQ(Widget_Frame3D().toString(), QStringLiteral("1;0;0;0;0;#000000;0;#dfdfde"));
}

TEST(WidgetGeometryTest, SliderEndsByOrientationAndDirection)
{
    struct Row {
        const char* name;
        bool vertical, inverted;
        double startX, startY; //!< top or left end of the track
        double endX, endY;     //!< bottom or right end
        double atStart, atEnd;
    };
    // 40 x 200 vertical, 200 x 40 horizontal: knob radius 16, track 16 .. 184.
    const Row rows[] = {
        {"vertical", true, false, 20, 16, 20, 184, 100, 0},
        {"vertical_inverted", true, true, 20, 16, 20, 184, 0, 100},
        {"horizontal", false, false, 16, 20, 184, 20, 0, 100},
        {"horizontal_inverted", false, true, 16, 20, 184, 20, 100, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The long side is 200 in both orientations, so the same radius and track length hold for
        // all rows: 200 - 2 * 16 = 168.
        const SliderGeometry g(row.vertical ? 40 : 200, row.vertical ? 200 : 40, row.vertical, row.inverted);
        EXPECT_DOUBLE_EQ(g.knobRadius(), 16);
        EXPECT_DOUBLE_EQ(g.trackLength(), 168);
        EXPECT_EQ(g.percentAt(row.startX, row.startY), row.atStart);
        EXPECT_EQ(g.percentAt(row.endX, row.endY), row.atEnd);
        // Beyond the ends the position is held at the end.
        EXPECT_EQ(g.percentAt(row.startX - 30, row.startY - 30), row.atStart);
        // The point is moved across the track as well as along it; the position across has no
        // influence on the percentage.
        EXPECT_EQ(g.percentAt(row.endX + 30, row.endY + 30), row.atEnd);
        const double start = row.vertical ? row.startY : row.startX;
        const double end = row.vertical ? row.endY : row.endX;
        EXPECT_DOUBLE_EQ(g.positionOfPercent(row.atStart), start);
        EXPECT_DOUBLE_EQ(g.positionOfPercent(row.atEnd), end);
        // Between the ends only whole percents come out.
        const double p = g.percentAt(row.vertical ? 20 : 100.3, row.vertical ? 100.3 : 20);
        // 100.3 lies 84.3 of 168 along the track, 50.18 %; counted from the other end it is 49.82
        // %. Depending on the row's direction and where the fraction is cut, 49 or 50 is right.
        EXPECT_EQ(p, std::floor(p));
        EXPECT_GE(p, 49);
        EXPECT_LE(p, 50);
    }
    EXPECT_EQ(SliderGeometry(40, 0, true, false).percentAt(0, 0), 0) << "a track of no length";
}

TEST(WidgetGeometryTest, SliderValues)
{
    struct Row {
        const char* name;
        double percent, minimum, maximum, step, expected;
    };
    // Steps count from zero, not from the minimum: 26 % of -10 .. 10 is -4.8, cut to -4. Cutting
    // can leave the range, so the limits apply afterwards: 5 cut to steps of 4 gives 4, which is
    // held at 5. With the minimum above the maximum the maximum wins, 0 instead of the halfway
    // value 5.
    const Row rows[] = {
        {"continuous", 37, 0, 10, 0, 3.7},
        {"step_cuts_down", 37, 0, 10, 1, 3},
        {"half_steps", 37, 0, 10, 0.5, 3.5},
        {"negative_values_cut_towards_zero", 26, -10, 10, 1, -4},
        {"on_a_step_unchanged", 25, -10, 10, 1, -5},
        {"step_larger_than_the_range_rest", 100, 0, 100, 30, 90},
        {"clamped_to_minimum", 0, 5, 15, 4, 5},
        {"empty_range_gives_the_minimum", 60, 20, 20, 1, 20},
        {"range_upside_down_is_defined", 50, 10, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(sliderValueOfPercent(row.percent, row.minimum, row.maximum, row.step), row.expected, 1e-9);
    }
    // Whole values only with step 1, over every position.
    for (int p = 0; p <= 100; ++p) {
        const double v = sliderValueOfPercent(p, 0, 7, 1);
        EXPECT_EQ(v, std::floor(v)) << p;
    }

    EXPECT_EQ(sliderPercentOfValue(150, 0, 100), 100);
    EXPECT_EQ(sliderPercentOfValue(-5, 0, 100), 0);
    EXPECT_DOUBLE_EQ(sliderPercentOfValue(15, 10, 20), 50);
    EXPECT_EQ(sliderPercentOfValue(5, 5, 5), 0) << "no division by an empty range";
    // NaN compares false with every limit, so an ordinary clamp could let it through; the caller
    // still has to get a position on the track.
    EXPECT_EQ(sliderPercentOfValue(std::nan(""), 0, 100), 0);
}

TEST(WidgetGeometryTest, SliderTickMarks)
{
    const SliderGeometry g(40, 200, true, false); // track 168 long
    // The range holds (100 - 0) / 10 = 10 steps, and 168 / 10 = 16.8. With step 1 the spacing
    // would be 1.68 and is raised to 4, so the marks then no longer match single steps.
    EXPECT_DOUBLE_EQ(g.tickSpacing(0, 100, 10), 16.8);
    EXPECT_DOUBLE_EQ(g.tickSpacing(0, 100, 1), 4) << "at least 4 pixels";
    EXPECT_EQ(g.tickSpacing(0, 100, 0), 0) << "no step, no ticks";
    EXPECT_EQ(g.tickSpacing(50, 50, 1), 0) << "empty range, no ticks";
    // The marks run from the first value towards the second, down or up, and the second is left
    // out: 60 is missing here and 40 below.
    EXPECT_EQ(SliderGeometry::ticks(100, 60, 10), (std::vector<double>{100, 90, 80, 70}));
    EXPECT_EQ(SliderGeometry::ticks(10, 40, 10), (std::vector<double>{10, 20, 30}));
    // A spacing of 0 would not advance towards the end, so it has to give an empty list. This
    // matches tickSpacing(), which returns 0 when there is no step or no range.
    EXPECT_TRUE(SliderGeometry::ticks(10, 40, 0).empty());
}
