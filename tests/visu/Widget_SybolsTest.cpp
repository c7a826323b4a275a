// The symbol widget: its stored parameters, the fixed shapes of its types,
// the colours of its two states from live values, what it paints at line
// width 0, at opacity 0, turned and zoomed (probed on grabs), and its value text.

#include "LiveValueFixture.h"

#include "PropertiesPanelProbe.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Param_Kind.h"
#include "Widget_Sybols.h"

#include <functional>
#include <vector>

namespace {

// These match the hex strings that symbol() stores, for example "00ff00" for FillOff, so grabbed
// pixels can be compared exactly.
const QColor White(Qt::white);
const QColor FillOff(0, 0xff, 0);
const QColor FillOn(0xff, 0xff, 0);
const QColor LineOff(0, 0, 0xff);
const QColor LineOn(0xff, 0, 0xff);
const QColor FrameRed(0xff, 0, 0);

// Pixels of the grab for which the test holds.
std::vector<QPoint> pixelsWhere(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    // Points are in image pixels, which are the widget's own coordinates only at a device pixel
    // ratio of 1.
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                found.emplace_back(x, y);
    return found;
}

// Mostly the off line colour (blue), also where it is blended with white or the fill.
bool bluish(const QColor& c)
{
    // The margin of 60 sets how much blue a blended pixel needs: over white about 24 percent (60
    // of 255), over the green fill about 62 percent. Pure white and pure green fail.
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
}

// The smallest rectangle holding the points.
QRect boundsOf(const std::vector<QPoint>& points)
{
    // Starts as a null rectangle, which a union ignores. No points therefore give an empty result,
    // and a single point gives a width and height of 1.
    QRect bounds;
    for (const QPoint& p : points)
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

} // namespace

// The tests write strings into the widget's record and call applyParams to make them count. Values
// arrive in one of two ways: holdValue hands them over directly, while goOnline followed by
// sendValue takes the way of a telegram.
class SymbolWidgetTest : public LiveValueFixture
{
protected:
    // A symbol of the type, w x h, in the test's colours, linked to 1/2/3.
    Widget_Sybols* symbol(int type, int w = 100, int h = 100, int x = 10, int y = 10)
    {
        // The cast gives null when the type number creates another class. ASSERT_NE cannot be used
        // in a function that returns a value, hence the check and the return by hand.
        auto* widget = qobject_cast<Widget_Sybols*>(made(type, x, y, w, h));
        EXPECT_NE(widget, nullptr);
        if (!widget)
            return nullptr;
        set(widget, Widget_Sybols::Param_BackgroundOff, "00ff00");
        set(widget, Widget_Sybols::Param_BackgroundOn, "ffff00");
        set(widget, Widget_Sybols::Param_LineOff, "0000ff");
        set(widget, Widget_Sybols::Param_LineOn, "ff00ff");
        linkVariable(widget);
        widget->applyParams();
        return widget;
    }
    static void set(Widget_Sybols* widget, int index, const std::string& value)
    {
        // Changes the stored string only; what the widget draws follows with the next applyParams.
        // The index is not checked against the size.
        widget->record.parameters[static_cast<std::size_t>(index)].value = value;
    }
    // The variable holds the value (no telegram) and the widget re-reads its parameters.
    static void holdValue(Widget_Sybols* widget, double value)
    {
        // The variable is set before the widget is told, so that both hold the same number when
        // the parameters are read again. Since applyParams runs last, parameters set just before
        // holdValue need no call of their own.
        project().addressDatabase().getSubGroup(1, 2, 3)->setValue(value);
        widget->onLinkValueChanged(0, value);
        widget->applyParams();
    }
};

// Parameters are found by their position, so a moved or dropped entry would make stored widgets
// read the wrong values. That is why unused positions and the filler at 10 are pinned too: without
// the filler, background_off would slip from 11 to 10.
TEST_F(SymbolWidgetTest, ParameterLayoutIsTheStoredFormat)
{
    const QString frame = QStringLiteral("1;0;0;0;0;#232323;0;#f5f5f5");
    struct Row {
        const char* name;
        int index;
        int kind;
        const char* caption;
        QString value;
    };
    const Row rows[] = {
        {"shape_circle", 0, Param_Combo, "Symbol", "3"},
        {"text_unused", 1, Param_Text, "Text", ""},
        {"format", 2, Param_Format, "Formatierung", "%d"},
        {"factor", 3, Param_Number, "Faktor", "1"},
        {"offset", 4, Param_Number, "Offset", "0"},
        {"value_on_unused", 5, Param_Number, "Wert für ein", "1"},
        {"value_off_unused", 6, Param_Number, "Wert für aus", "0"},
        {"show_value", 7, Param_Bool, "Wert anzeigen", "0"},
        {"allow_unused", 8, Param_Bool, "Erlauben", "0"},
        {"line_width", 9, Param_Number, "Linie Breite", "2"},
        {"never_registered", 10, Param_Filler, "", ""},
        {"background_off", 11, Param_Color, "Hintergrund bei aus", "f5f5f5"},
        {"background_on", 12, Param_Color, "Hintergrund bei ein", "f5f5f5"},
        {"line_off", 13, Param_Color, "Linie bei aus", "232323"},
        {"line_on", 14, Param_Color, "Linie bei ein", "232323"},
        {"rotation", 15, Param_Number, "Drehung", "0"},
        {"zoom", 16, Param_Number, "Zoom", "100"},
        {"frame", 17, Param_Frame, "Rahmen", frame},
    };
    Widget_Base* widget = page->createNewWidget(17, 0, 0);
    // Stops the test here if the list is shorter, because the loop indexes up to 17 unchecked.
    ASSERT_EQ(widget->record.parameters.size(), 18u);
    EXPECT_EQ(widget->record.linkCount(), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_Widget::PARAMETER& p = widget->record.parameters[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.caption, row.caption);
        // The tool tip repeats the caption for every parameter of this widget.
        EXPECT_EQ(p.toolTip, row.caption);
        EXPECT_EQ(QString::fromStdString(p.value), row.value);
    }
}

// Type 17 keeps whatever shape is stored, even the unknown 7, while the other types in the table
// overwrite it: 1021 turns a stored "0" into "3". The result is checked on the new widget, in the
// drawing and after saving and reopening.
TEST_F(SymbolWidgetTest, FixedShapeTypesReplaceTheStoredShapeForGood)
{
    struct Row {
        const char* name;
        int type;
        const char* stored;
        const char* shape;
    };
    const Row rows[] = {
        {"free_symbol_keeps_its_shape", 17, "0", "0"},
        {"free_symbol_keeps_an_unknown_shape", 17, "7", "7"},
        {"horizontal_line", 1018, "3", "0"},
        {"vertical_line", 1019, "3", "1"},
        {"rectangle", 1020, "3", "2"},
        {"circle_over_a_stored_line", 1021, "0", "3"},
        {"triangle", 1023, "3", "4"},
        {"arrow", 1024, "3", "5"},
    };
    // Gives each widget its cell in a grid of four columns: at placed = 5 the column is 5 % 4 = 1
    // and the row 5 / 4 = 1, so the widget lands at 250, 150.
    int placed = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Side by side, so that each is seen on the page.
        DB_Widget stored = record(page, row.type, row.name, static_cast<float>(placed % 4 * 250),
                                  static_cast<float>(placed / 4 * 150));
        ++placed;
        // Only the shape stays in the record. The rest has to be filled up on creation, which the
        // circle below relies on when it writes its background parameter.
        stored.parameters.resize(1);
        stored.parameters[0].value = row.stored;
        Widget_Base* widget = page->createWidget(stored);
        ASSERT_NE(qobject_cast<Widget_Sybols*>(widget), nullptr);
        EXPECT_EQ(widget->record.parameters[0].value, row.shape);
    }

    // The circle is what is drawn: fill in the middle, the page in the corner.
    auto* circle = qobject_cast<Widget_Sybols*>(widgetNamed("circle_over_a_stored_line"));
    ASSERT_NE(circle, nullptr);
    // At 100 x 100 the circle has its centre at 50, 50 and a radius of about 50. The point 50, 5
    // is 45 away and inside; 4, 4 is about 65 away and outside.
    circle->resize(100, 100);
    circle->record.parameters[Widget_Sybols::Param_BackgroundOff].value = "00ff00";
    circle->applyParams();
    const QImage shot = shotOf(circle);
    EXPECT_EQ(shot.pixelColor(50, 50), FillOff);
    EXPECT_EQ(shot.pixelColor(50, 5), FillOff) << "up to the top";
    EXPECT_EQ(shot.pixelColor(4, 4), White) << "the corner stays out of the circle";

    page->setModified(true);
    // Widgets are looked up by name again after this; no pointer from before the reopening is
    // used.
    saveAndReopen();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Widget_Base* widget = widgetNamed(row.name);
        ASSERT_NE(widget, nullptr);
        // A fixed type gets its shape on creation in any case, so this check alone would not show
        // what was saved. The loop over the project's stored pages below does that.
        EXPECT_EQ(widget->record.parameters[0].value, row.shape);
        for (DB_Widget_Page& stored : project().widgetPages().pages)
            for (DB_Widget& each : stored.widgets)
                if (each.id == row.name) {
                    EXPECT_EQ(each.parameters[0].value, row.shape) << "as read from the file";
                }
    }
}

// Shape 7 lies outside the known 0 to 5. It has to leave the shape out without taking the value
// text and the frame with it.
TEST_F(SymbolWidgetTest, UnknownShapeDrawsOnlyValueTextAndFrame)
{
    Widget_Sybols* widget = symbol(17);
    set(widget, Widget_Sybols::Param_Shape, "7");
    set(widget, Widget_Sybols::Param_ShowValue, "1");
    set(widget, Widget_Sybols::Param_Frame, "2;1;1;1;1;#ff0000;0;#f5f5f5");
    holdValue(widget, 0);
    // The default format "%d" turns the held 0 into "0"; being zero, it also selects the off
    // colours that the pixels are tested for.
    EXPECT_EQ(widget->valueText, "0");
    const QImage shot = shotOf(widget);
    EXPECT_TRUE(pixelsWhere(shot, [](const QColor& c) { return c == FillOff; }).empty()) << "no shape";
    // The text is drawn in the line colour of the current state. Only unblended pixels count here,
    // so the limit is kept low.
    EXPECT_GT(pixelsWhere(shot, [](const QColor& c) { return c == LineOff; }).size(), 20u) << "the value text";
    EXPECT_EQ(shot.pixelColor(1, 50), FrameRed);
}

TEST_F(SymbolWidgetTest, LiveValuesSwitchBetweenTheOffAndOnColours)
{
    // Type 1020 is the rectangle, which covers the widget: its middle shows the fill and its edge
    // the outline.
    Widget_Sybols* widget = symbol(1020);
    set(widget, Widget_Sybols::Param_LineWidth, "4");
    widget->applyParams();
    goOnline();
    // Any value other than zero is on. The row with -0.5 would catch a test for values above zero
    // as well as one that first cuts the value to a whole number, which would give 0.
    struct Row {
        const char* name;
        double value;
        QColor fill;
        QColor line;
    };
    // Each row changes the value, so the wait for it is a wait for the telegram.
    const Row rows[] = {
        {"one_is_on", 1, FillOn, LineOn},
        {"zero_is_off", 0, FillOff, LineOff},
        {"negative_fraction_is_on", -0.5, FillOn, LineOn},
        {"zero_again", 0, FillOff, LineOff},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sendValue(row.value);
        const QImage shot = shotOf(widget);
        EXPECT_EQ(shot.pixelColor(50, 50), row.fill);
        // With a line width of 4 the pixel at x = 2 lies well inside the outline.
        EXPECT_EQ(shot.pixelColor(2, 50), row.line) << "the outline";
    }
}

// The two line shapes consist of nothing but their outline and would vanish at width 0, so they
// keep a thin line. The shapes with an area lose the outline and keep the fill.
TEST_F(SymbolWidgetTest, LineWidthZeroLeavesOnlyTheLinesAnOutline)
{
    struct Row {
        const char* name;
        const char* shape;
        bool outline; //!< a line of one pixel
    };
    const Row rows[] = {
        {"horizontal_line", "0", true}, {"vertical_line", "1", true}, {"rectangle", "2", false},
        {"circle", "3", false},         {"triangle", "4", false},     {"arrow", "5", false},
    };
    Widget_Sybols* widget = symbol(17);
    set(widget, Widget_Sybols::Param_LineWidth, "0");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        set(widget, Widget_Sybols::Param_Shape, row.shape);
        widget->applyParams();
        const QImage shot = shotOf(widget);
        // A thin smoothed line may have no pixel of the pure colour, so the tolerant test is used
        // instead of a comparison with LineOff.
        const std::vector<QPoint> line = pixelsWhere(shot, bluish);
        if (!row.outline) {
            EXPECT_TRUE(line.empty());
            // Shows that the shape was drawn at all; a blank grab would also have no outline.
            EXPECT_FALSE(pixelsWhere(shot, [](const QColor& c) { return c == FillOff; }).empty()) << "the fill";
            continue;
        }
        // Without points the bounds would be 0 x 0 and would pass the limit of 2 below.
        ASSERT_FALSE(line.empty());
        const QRect bounds = boundsOf(line);
        // Taking the smaller side as thickness and the larger as length serves both directions:
        // the horizontal line is thin in height, the vertical one in width.
        EXPECT_LE(std::min(bounds.width(), bounds.height()), 2) << "one pixel, smoothed over two at most";
        EXPECT_GE(std::max(bounds.width(), bounds.height()), 90) << "across the widget";
    }
}

TEST_F(SymbolWidgetTest, OpacityZeroLeavesValueTextAndFrame)
{
    Widget_Sybols* widget = symbol(1020);
    set(widget, Widget_Sybols::Param_ShowValue, "1");
    set(widget, Widget_Sybols::Param_Frame, "2;1;1;1;1;#ff0000;0;#f5f5f5");
    // Despite its name the field holds an opacity: 0 makes the shape invisible. holdValue below
    // applies it.
    widget->record.transparency = 0;
    holdValue(widget, 0);
    const QImage shot = shotOf(widget);
    EXPECT_TRUE(pixelsWhere(shot, [](const QColor& c) { return c.green() > 0 && c.red() == 0; }).empty())
        << "nothing of the green fill, not even blended";
    // The value 0 is off, so the text has the off line colour. It is still found unblended because
    // the opacity does not reach it.
    EXPECT_GT(pixelsWhere(shot, [](const QColor& c) { return c == LineOff; }).size(), 20u)
        << "the value text at full opacity";
    EXPECT_EQ(shot.pixelColor(1, 50), FrameRed);
    EXPECT_EQ(shot.pixelColor(50, 1), FrameRed);
}

// A quarter turn does more than rotate: the arrow is fitted to the swapped sides. Simply turned
// about 100, 50, the 200 x 100 arrow would span only x 50 to 150, yet 30, 72 has to be filled at
// 90 degrees.
TEST_F(SymbolWidgetTest, ArrowTurnedAQuarterRunsAlongTheHeight)
{
    // The sides differ on purpose; in a square a fitted and a merely rotated arrow would look
    // alike.
    Widget_Sybols* widget = symbol(1024, 200, 100);
    struct Row {
        const char* name;
        const char* rotation;
        std::vector<QPoint> filled;
        std::vector<QPoint> empty;
    };
    // The points for 270 degrees are those for 90 mirrored at half the height, y becoming 100 - y:
    // 30, 72 turns into 30, 28. At 45 degrees the point 135, 85 lies on the arrow's axis, about 49
    // from the centre, and 72, 78 about 40 beside it, clear of the shaft.
    const Row rows[] = {
        // Head as wide as the widget at the bottom, the shaft up to the top.
        {"quarter_points_down", "90", {{100, 90}, {30, 72}, {70, 8}, {100, 8}}, {{15, 8}, {185, 8}}},
        {"three_quarters_points_up", "270", {{100, 10}, {30, 28}, {70, 92}, {100, 92}}, {{15, 92}, {185, 92}}},
        // Any other angle turns the arrow that points along the width.
        {"eighth_points_down_right", "45", {{135, 85}, {58, 8}}, {{72, 78}, {30, 72}}},
        {"unturned_points_right", "0", {{20, 50}, {185, 50}, {170, 20}}, {{100, 20}, {20, 80}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        set(widget, Widget_Sybols::Param_Rotation, row.rotation);
        widget->applyParams();
        const QImage shot = shotOf(widget);
        for (const QPoint& p : row.filled)
            EXPECT_EQ(shot.pixelColor(p), FillOff) << p.x() << "," << p.y();
        for (const QPoint& p : row.empty)
            EXPECT_EQ(shot.pixelColor(p), White) << p.x() << "," << p.y();
    }
}

// At zoom 50 the 200 x 100 rectangle shrinks to x 50 to 150 and y 25 to 75. So 20, 50 and 100, 20
// fall outside it and 60, 50 stays inside, while the frame keeps its place at the widget's edge.
TEST_F(SymbolWidgetTest, ZoomHalvesShapeAndTextAboutTheCentreButNotTheFrame)
{
    Widget_Sybols* widget = symbol(1020, 200, 100);
    set(widget, Widget_Sybols::Param_ShowValue, "1");
    set(widget, Widget_Sybols::Param_Frame, "2;1;1;1;1;#ff0000;0;#f5f5f5");
    // No outline, so the line colour is only the value text's.
    set(widget, Widget_Sybols::Param_LineWidth, "0");
    // 88 is not zero, so fill and text take the on colours.
    holdValue(widget, 88);
    const QImage full = shotOf(widget);
    set(widget, Widget_Sybols::Param_Zoom, "50");
    widget->applyParams();
    const QImage half = shotOf(widget);

    EXPECT_EQ(full.pixelColor(20, 50), FillOn);
    EXPECT_EQ(half.pixelColor(20, 50), White);
    EXPECT_EQ(half.pixelColor(60, 50), FillOn) << "the rectangle from 50 to 150";
    EXPECT_EQ(half.pixelColor(100, 20), White);
    for (const QImage* shot : {&full, &half}) {
        EXPECT_EQ(shot->pixelColor(1, 50), FrameRed) << "the frame at the widget's edge";
        EXPECT_EQ(shot->pixelColor(100, 1), FrameRed);
    }
    const auto onText = [](const QColor& c) { return c == LineOn; };
    const QRect fullText = boundsOf(pixelsWhere(full, onText));
    const QRect halfText = boundsOf(pixelsWhere(half, onText));
    // Two empty rectangles would satisfy the size comparison below, so both texts have to be found
    // first.
    ASSERT_FALSE(fullText.isEmpty());
    ASSERT_FALSE(halfText.isEmpty());
    // The tolerance leaves room for rounding, since glyphs at half the size do not have exactly
    // half the pixels.
    EXPECT_NEAR(halfText.width(), fullText.width() / 2.0, 4);
    EXPECT_NEAR(halfText.height(), fullText.height() / 2.0, 4);
    EXPECT_NEAR(halfText.center().x(), fullText.center().x(), 3);
    EXPECT_NEAR(halfText.center().y(), fullText.center().y(), 3);
}

// With an empty format the widget still follows the value and its state but has no text. A format
// entered afterwards has to be applied to the value already received, not just to the next one.
TEST_F(SymbolWidgetTest, AFormatSetLaterShowsTheCurrentValueAtOnce)
{
    Widget_Sybols* widget = symbol(1021);
    set(widget, Widget_Sybols::Param_Format, "");
    set(widget, Widget_Sybols::Param_ShowValue, "1");
    widget->applyParams();
    goOnline();
    sendValue(42);
    EXPECT_TRUE(widget->isOn());
    EXPECT_EQ(widget->valueText, "") << "no format, no text";

    // Typed into the designer's format row.
    widget->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    // The panel has to show this widget before its format editor can be looked up.
    panel->showWidget(widget, false);
    auto* format = PropertiesPanelProbe::editor<Widget_Studio_Properties_Combo>(panel, Widget_Sybols::Param_Format);
    ASSERT_NE(format, nullptr);
    ASSERT_NE(format->lineEdit(), nullptr);
    PropertiesPanelProbe::typeText(format->lineEdit(), "%d");
    EXPECT_EQ(widget->record.parameters[Widget_Sybols::Param_Format].value, "%d");
    // No value was sent since 42, so this text can only come from the value the widget kept.
    EXPECT_EQ(widget->valueText, "42");
    EXPECT_GT(pixelsWhere(shotOf(widget), [](const QColor& c) { return c == LineOn; }).size(), 20u);
    // A later telegram goes through the new format as well.
    sendValue(7);
    EXPECT_EQ(widget->valueText, "7");
}

TEST_F(SymbolWidgetTest, PropertyPanelGroupsAndRows)
{
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    // Type 1024 has a fixed shape, and the expected rows accordingly offer no "Symbol" to choose.
    panel->showWidget(page->createNewWidget(1024, 0, 0), true);
    // A group ends in + when expanded and - when collapsed; a row is its caption and the number of
    // its kind. The frame's row has no caption in the panel, which leaves just " 10".
    EXPECT_EQ(PropertiesPanelProbe::outline(panel),
              (QStringList{"Anzeige+", "Hintergrund bei aus 8", "Hintergrund bei ein 8", "Linie bei aus 8",
                           "Linie bei ein 8", "Linie Breite 4", "Rahmen-", " 10", "Skalierung+", "Drehung 4",
                           "Zoom 4", "Anzeige Wert+", "Wert anzeigen 3", "Formatierung 6"}));
    struct Row {
        const char* name;
        int index;
        double minimum;
        double maximum; //!< negative: the editor's own
    };
    // The rotation accepts negative angles here, unlike that of the static text, which starts at
    // 0. The zoom can only shrink, and its minimum of 1 keeps the shape from vanishing.
    const Row rows[] = {
        {"line_width", Widget_Sybols::Param_LineWidth, 0, -1},
        {"rotation", Widget_Sybols::Param_Rotation, -360, 360},
        {"zoom", Widget_Sybols::Param_Zoom, 1, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* editor = PropertiesPanelProbe::editor<Widget_Studio_Properties_Value>(panel, row.index);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->minimum(), row.minimum);
        // A maximum of -1 in the table skips this check, as for the line width.
        if (row.maximum >= 0) {
            EXPECT_EQ(editor->maximum(), row.maximum);
        }
        EXPECT_EQ(editor->decimals(), 0);
    }
}
