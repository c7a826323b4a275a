// The value display: the conversion it shares with the value input, the text
// it shows for values from the controller simulator on loopback, unsafe
// formats, what it paints (probed on grabs) and its panel groups.

#include "BlockValueFixture.h"

#include "PropertiesPanelProbe.h"
#include "ValueWidgetRules.h"
#include "Widget_Block_Value.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Param_Kind.h"

#include <QImage>

#include <string>

namespace {

// Checks the conversion first as a plain function, then through the widget, whose text has to
// follow its link, its parameters and the telegrams it receives. asValue and setParam serve the
// fixture ValueDisplayTest, whose display() makes an unlinked widget; a test that needs a number
// links it and applies the parameters afterwards. Painting is judged on grabbed pictures by
// counting dark pixels in the bands that the widget's face reports.
Widget_Block_Value* asValue(Widget_Base* widget)
{
    return qobject_cast<Widget_Block_Value*>(widget);
}

// The text in the record alone is not enough; applying it makes the widget work out its members
// and its text again. The index has to lie within the widget's parameters.
void setParam(Widget_Base* widget, int index, const std::string& value)
{
    widget->record.parameters[static_cast<std::size_t>(index)].value = value;
    widget->applyParams();
}

} // namespace

TEST(ValueDisplayRule, DividesByTheFactorThenSubtractsTheOffset)
{
    struct Row {
        const char* name;
        double raw;
        double factor;
        double offset;
        double shown;
    };
    // Raw 215 with factor 10 and offset 5 gives 215 / 10 - 5 = 16.5. Subtracting first would give
    // 21, so this row fixes the order. A factor of 0 leaves the value undivided.
    const Row rows[] = {
        {"factor_divides", 215, 10, 0, 21.5},
        {"factor_0_divides_by_nothing", 215, 0, 0, 215},
        {"offset_after_the_division", 215, 10, 5, 16.5},
        {"offset_alone", 0, 1, 5, -5},
        {"negative_factor", 30, -3, 0, -10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Allows for the rounding of the division, which an exact comparison would not.
        EXPECT_DOUBLE_EQ(displayedValueOf(row.raw, row.factor, row.offset), row.shown);
    }
}

class ValueDisplayTest : public BlockValueFixture
{
protected:
    // The check is not fatal, so callers test the result for null themselves. The widget has no
    // link yet and therefore shows no number.
    Widget_Block_Value* display(int w = 200, int h = 200)
    {
        Widget_Block_Value* widget = asValue(made(2005, 10, 10, w, h));
        EXPECT_NE(widget, nullptr);
        return widget;
    }
};

TEST_F(ValueDisplayTest, RegistersItsSlotAndParametersWithTheirDefaults)
{
    Widget_Block_Value* widget = display();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->record.linkCount(), 1);
    // Fatal, since the lines below read the parameters by index up to 5.
    ASSERT_EQ(widget->record.parameters.size(), 6u);
    const auto& p = widget->record.parameters;
    EXPECT_EQ(p[0].value, "Istwert");
    EXPECT_EQ(p[3].caption, "Formatierung");
    EXPECT_EQ(p[3].value, "%d");
    EXPECT_EQ(p[4].caption, "Faktor");
    EXPECT_EQ(p[4].value, "1");
    EXPECT_EQ(p[5].caption, "Offset");
    EXPECT_EQ(p[5].value, "0");
    EXPECT_EQ(widget->format, "%d");
    EXPECT_EQ(widget->factor, 1.0);
    EXPECT_EQ(widget->offset, 0.0);
}

TEST_F(ValueDisplayTest, ShowsTheConvertedValueOfTheControllersTelegrams)
{
    // The project's value is not what the widget starts from: 0 is.
    project().addressDatabase().getSubGroup(1, 2, 3)->setValue(7);
    Widget_Block_Value* widget = display();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->displayText, "") << "unlinked: no number";
    linkVariable(widget);
    widget->applyParams();
    EXPECT_EQ(widget->displayText, "0") << "0 until the first telegram";
    setParam(widget, Widget_Block_Value::Param_Offset, "5");
    // The offset acts on the starting 0 as well: 0 / 1 - 5 = -5.
    EXPECT_EQ(widget->displayText, "-5");
    setParam(widget, Widget_Block_Value::Param_Offset, "0");

    goOnline();
    struct Row {
        const char* name;
        const char* format;
        const char* factor;
        const char* offset;
        double value;
        const char* shown;
    };
    // The third row gives 215 / 10 - 1.5 = 20.00. Refused formats yield an empty text: %s would
    // take the number for a pointer, %n would write to memory, a second %d has no argument, and
    // %9999d asks for 9999 characters.
    const Row rows[] = {
        {"factor_10_one_decimal", "%.1f", "10", "0", 215, "21.5"},
        {"factor_0_unscaled", "%d", "0", "0", 215, "215"},
        {"offset_subtracted_after_the_division", "%.2f", "10", "1.5", 215, "20.00"},
        {"empty_format_shows_nothing", "", "1", "0", 216, ""},
        {"text_around_the_number", "%.1f °C", "1", "0", 21.5, "21.5 °C"},
        {"string_conversion_refused", "%s", "1", "0", 215, ""},
        {"write_back_conversion_refused", "%n", "1", "0", 216, ""},
        {"two_conversions_refused", "%d %d", "1", "0", 215, ""},
        {"width_beyond_the_buffer_refused", "%9999d", "1", "0", 216, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(widget, Widget_Block_Value::Param_Format, row.format);
        setParam(widget, Widget_Block_Value::Param_Factor, row.factor);
        setParam(widget, Widget_Block_Value::Param_Offset, row.offset);
        sendValue(row.value);
        // The value is kept even when the format is refused, so only the text is missing.
        EXPECT_EQ(widget->lastValue, row.value);
        EXPECT_EQ(widget->displayText, QString::fromUtf8(row.shown));
        shotOf(widget); // painting an empty or refused text is harmless
    }

    // A variable the project lacks shows no number, whatever the value.
    widget->record.link(0)->address = DB_Address(1, 2, 77);
    // Setting the format also makes the widget apply its record again, and with it the address
    // just changed.
    setParam(widget, Widget_Block_Value::Param_Format, "%d");
    EXPECT_EQ(widget->displayText, "");
    sendValue(5);
    EXPECT_EQ(widget->displayText, "") << "a telegram of another variable changes nothing";
}

TEST_F(ValueDisplayTest, DrawsTheNumberAndACaptionOfOneOrTwoLines)
{
    Widget_Block_Value* widget = display();
    ASSERT_NE(widget, nullptr);
    // Black on white, so that dark pixels can only come from the text and the lines.
    setParam(widget, 1, "ffffff");
    setParam(widget, 2, "000000");
    const QRect valueBand = widget->face.valueBand;
    const QRect captionBand = widget->face.captionBand;
    EXPECT_EQ(dark(shotOf(widget), valueBand), 0) << "unlinked: the value band stays empty";
    linkVariable(widget);
    widget->applyParams();
    EXPECT_GT(dark(shotOf(widget), valueBand), 20) << "the number 0";
    // The band ends just above the separator, whose own dark pixels would otherwise be counted.
    EXPECT_EQ(dark(shotOf(widget), QRect(0, 0, 200, static_cast<int>(widget->face.upperSeparator) - 1)), 0)
        << "the top band stays empty";

    setParam(widget, 0, "Vorlauf");
    const auto one = inkRuns(shotOf(widget), captionBand);
    // Fatal, because the runs are read by index below; an empty list would be read out of bounds.
    ASSERT_EQ(one.size(), 1u);
    setParam(widget, 0, "Vorlauf\\nKessel");
    EXPECT_EQ(widget->text, "Vorlauf\nKessel");
    const auto two = inkRuns(shotOf(widget), captionBand);
    ASSERT_EQ(two.size(), 2u) << "two lines";
    EXPECT_LT(two[0].second, one[0].second) << "in the smaller font";
    EXPECT_LT(two[1].second, one[0].second);
    EXPECT_LT(widget->face.captionFont.pixelSize(), widget->scaledFont(captionBand.height(), 50).pixelSize());
}

TEST_F(ValueDisplayTest, TransparencyZeroLetsThePageShowThroughTheBackgroundOnly)
{
    Widget_Block_Value* widget = display();
    ASSERT_NE(widget, nullptr);
    linkVariable(widget);
    setParam(widget, 1, "ff0000");
    setParam(widget, 2, "000000");
    const QPoint inTopBand(100, 20);
    EXPECT_EQ(shotOf(widget).pixelColor(inTopBand), QColor(Qt::red)) << "filled";
    // Written straight into the record, so the repaint has to be requested by hand. Only the
    // background gives way; number, caption and border are still drawn.
    widget->record.transparency = 0;
    widget->update();
    const QImage shot = shotOf(widget);
    EXPECT_EQ(shot.pixelColor(inTopBand), QColor(Qt::white)) << "the page shows through";
    EXPECT_GT(dark(shot, widget->face.valueBand), 20) << "the number";
    EXPECT_GT(dark(shot, widget->face.captionBand), 20) << "the caption";
    // Columns 0 and 199 are the outermost ones of the 200 pixel wide widget.
    EXPECT_NE(shot.pixelColor(0, 100), QColor(Qt::white)) << "the border";
    EXPECT_NE(shot.pixelColor(199, 100), QColor(Qt::white));
}

TEST_F(ValueDisplayTest, PanelGroupsAndNoReactionToAClick)
{
    Widget_Block_Value* widget = display();
    ASSERT_NE(widget, nullptr);
    widget->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(widget, true);
    // ::Param_Format is the kind of a row, not to be mixed up with
    // Widget_Block_Value::Param_Format, the index that setParam takes.
    const QStringList expected{"Anzeige+",
                               QStringLiteral("Text %1").arg(::Param_Text),
                               "Anzeige Wert+",
                               QStringLiteral("Formatierung %1").arg(::Param_Format),
                               QStringLiteral("Faktor %1").arg(Param_Number),
                               QStringLiteral("Offset %1").arg(Param_Number)};
    EXPECT_EQ(PropertiesPanelProbe::outline(panel), expected);
    // The colours, parameters 1 and 2, have no row of their own here.
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), (QList<int>{0, 3, 4, 5}));

    widget->setSelected(false);
    operate();
    click(widget, QPoint(100, 100));
    // An empty list is stricter than a hidden dialog: the click must not even create one.
    EXPECT_TRUE(widget->dialogs.isEmpty()) << "no dialog";
}
