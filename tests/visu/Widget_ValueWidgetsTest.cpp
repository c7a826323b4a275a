// The value input, the progress bars and the sliders: their stored parameter
// layouts, their layout, what they paint (probed on grabs), the values they
// write (received by the controller simulator on loopback) and their records
// after a save and a fresh open of the project.

#include "VisuPageFixture.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "LinkTestSupport.h"
#include "PropertiesPanelProbe.h"
#include "Network_Command.h"
#include "StandInCalls.h"
#include "ValueWidgetRules.h"
#include "Widget_Base_Slider.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Value.h"
#include "Widget_Input_Value.h"
#include "Widget_Param_Kind.h"
#include "Widget_Progress_Hor.h"
#include "Widget_Progress_Ver.h"
#include "Widget_Slider_Horizontal.h"
#include "Widget_Slider_Vertical.h"

#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int ValueSub = 3; //!< 1/2/3, a float variable
constexpr int TextSub = 4;  //!< 1/2/4, a text variable

// Pixels of the image inside the rectangle that are clearly red (antialiased text included).
int reddish(const QImage& image, const QRect& area)
{
    // The rectangle may be empty: its right edge then lies before its left one, neither loop runs
    // and the count is 0. For a filled one QRect's right() and bottom() are the last pixels
    // inside, so the loops include them.
    int count = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Red is weighed against green alone, so greys and the default colours never count:
            // #f5f5f5 gives 0 and the bar fill #7cc4e6 gives 124 - 196 = -72. Pure red gives 255,
            // and red blended half and half with #f5f5f5 still gives about 128, which is why the
            // tests paint their font in ff0000 before they count.
            if (c.red() - c.green() > 60)
                ++count;
        }
    return count;
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& at)
{
    // In Qt the held buttons of a release no longer contain the button that went up, while a press
    // already contains it. The button that caused the event is the left one in both cases.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent() delivers at once and leaves the event with the caller, so a local event is
    // enough and its effects can be checked on the next line. It goes straight to this widget
    // without a search by position; a press the widget ignores is passed on by Qt to its parent.
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, const QPointF& at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

// Counts the mouse presses that reach the object.
class PressCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false lets the press continue to the watched object, so counting does not
        // change the behaviour under test.
        return false;
    }
    int presses = 0;
};

// The contrast ratio of two colours as readability guides measure it: the
// lighter relative luminance plus 0.05 over the darker one plus 0.05.
double contrastRatio(const QColor& a, const QColor& b)
{
    // Each channel, from 0 to 1, is first made linear: values up to 0.03928 by a plain division,
    // larger ones by the power curve. The weights of red, green and blue add up to 1, so white has
    // luminance 1 and black 0.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger luminance as the numerator makes the order of the two colours irrelevant,
    // and the result is at least 1. White against black gives 1.05 / 0.05 = 21, the largest
    // possible ratio.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Base of all tests here. It adds the widget classes and two variables to the project of the page
// fixture, and its helpers cover the usual course of a test: make a linked widget, change stored
// parameters, apply them, then deliver a value. The page is not made here, so a test has to call
// newPage() before it uses made() or deliverValue().
class ValueWidgetTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        registerValueWidgetClasses();
        DB_Address_Database& v = project().addressDatabase();
        // The float variable takes the numbers of bars, sliders and inputs. The text variable
        // serves the text entry and also stands for "some other variable" when a bar must ignore a
        // telegram.
        v.addSubGroup(DB_Address_Sub_Group(1, 2, ValueSub, "Sollwert", DataType_Float32, 1));
        v.addSubGroup(DB_Address_Sub_Group(1, 2, TextSub, "Meldung", DataType_Text, 1));
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown() even when SetUp() stopped at a fatal failure, so the studio
        // may not exist. Tests switch the operating mode on and leave it on; it is taken back
        // here, before the base fixture is torn down.
        if (studio)
            studio->operatingMode = false;
        VisuPageFixture::TearDown();
    }

    // A widget of the type on the page at that size, linked at slot 0 to 1/2/sub.
    template <class Widget>
    Widget* made(int type, int w, int h, int sub = ValueSub)
    {
        auto* widget = qobject_cast<Widget*>(page->createNewWidget(type, 10, 10));
        // An ASSERT macro returns without a value and cannot stand in a function with a result, so
        // the failure is recorded here and the null pointer is handled separately below.
        EXPECT_NE(widget, nullptr);
        if (!widget)
            return nullptr;
        widget->record.link(0)->address = DB_Address(1, 2, sub);
        widget->resize(w, h);
        // The parameters are applied last, when link and size are already set, so the widget
        // starts from its final state. The type may also be a common base such as
        // Widget_Progress_Base, which lets one test run over several type numbers.
        widget->applyParams();
        return widget;
    }
    static void setParam(Widget_Base* widget, int index, const std::string& value)
    {
        // This changes only the stored text. The widget goes on with its former settings until
        // applyParams() is called, so several parameters can be set first and applied together.
        // The index has to exist in the layout of the widget's type.
        widget->record.parameters[static_cast<std::size_t>(index)].value = value;
    }
    static DB_Address_Sub_Group& variable(int sub = ValueSub)
    {
        // The reference leads to the project's own variable, the one the widgets write to, so a
        // test can preset it and read the result of a click from it. Only the two numbers
        // registered in SetUp() may be asked for, because the result of the search is dereferenced
        // directly.
        return *project().addressDatabase().getSubGroup(1, 2, sub);
    }
    // The variable takes the value and its telegram reaches the page.
    void deliverValue(double value, int sub = ValueSub)
    {
        // The value has to be in the variable before the page hears of it: the telegram built
        // below carries a mode and an address but no value, so a widget can only take the number
        // from the variable.
        variable(sub).setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
        telegram.setGroupAddress(1, 2, sub);
        page->onTelegram(telegram);
    }

    // Null until the test assigns newPage() to it.
    Widget_Page* page = nullptr;
};

// ---- Stored layout of the parameters ----

TEST_F(ValueWidgetTest, ParameterLayoutsAreTheStoredFormat)
{
    page = newPage();
    // A frame is stored as one text of eight parts separated by semicolons. The two defaults
    // differ in parts two to five and in part seven, which are 1 for inputs and sliders and 0 for
    // the bars.
    const std::string raised = "1;1;1;1;1;#232323;1;#f5f5f5";
    const std::string flat = "1;0;0;0;0;#232323;0;#f5f5f5";
    struct Row {
        const char* name;
        int type;
        int index;
        int kind;
        const char* caption;
        std::string value;
    };
    // Position, kind, caption and default text are pinned together, because a parameter is found
    // by its position. The gaps of the input and of the bars must stay as empty fillers: without
    // the filler at 7, for example, the background of the input would move from 10 to 9.
    const Row rows[] = {
        {"input_minimum", 103, 0, Param_Number, "Minimum", "0"},
        {"input_maximum", 103, 1, Param_Number, "Maximum", "0"},
        {"input_step", 103, 2, Param_Number, "Schrittweite", "1"},
        {"input_format", 103, 3, ::Param_Format, "Formatierung", "%d"},
        {"input_caption", 103, 4, ::Param_Text, "Beschriftung", "Sollwert"},
        {"input_caption_width", 103, 5, Param_Number, "Breite Beschriftung", "50"},
        {"input_caption_shown", 103, 6, Param_Bool, "Beschriftung anzeigen", "0"},
        {"input_gap_7", 103, 7, Param_Filler, "", ""},
        {"input_gap_9", 103, 9, Param_Filler, "", ""},
        {"input_background", 103, 10, Param_Color, "Hintergrund", "f5f5f5"},
        {"input_font", 103, 11, Param_Color, "Schrift", "232323"},
        {"input_gap_12", 103, 12, Param_Filler, "", ""},
        {"input_gap_14", 103, 14, Param_Filler, "", ""},
        {"input_buttons", 103, 15, Param_Bool, "+/- Buttons anzeigen", "1"},
        {"input_factor", 103, 16, Param_Number, "Faktor", "1"},
        {"input_offset", 103, 17, Param_Number, "Offset", "0"},
        {"input_frame", 103, 18, ::Param_Frame, "Rahmen", raised},
        {"bar_minimum", 104, 0, Param_Number, "Minimum", "0"},
        {"bar_maximum", 104, 1, Param_Number, "Maximum", "100"},
        {"bar_format", 104, 2, ::Param_Format, "Formatierung", "%d"},
        {"bar_text", 104, 3, ::Param_Text, "Text", ""},
        {"bar_value_shown", 104, 4, Param_Bool, "Wert anzeigen", "1"},
        {"bar_inverted", 104, 5, Param_Bool, "Invertieren", "0"},
        {"bar_gap_6", 104, 6, Param_Filler, "", ""},
        {"bar_gap_7", 104, 7, Param_Filler, "", ""},
        {"bar_fill_readable_under_the_text", 104, 8, Param_Color, "Füllung Wert", "7CC4E6"},
        {"bar_background", 104, 9, Param_Color, "Hintergrund", "f5f5f5"},
        {"bar_font", 104, 10, Param_Color, "Schrift", "232323"},
        {"bar_frame_flat_without_sides", 104, 11, ::Param_Frame, "Rahmen", flat},
        {"vertical_bar_same_as_horizontal", 105, 8, Param_Color, "Füllung Wert", "7CC4E6"},
        {"slider_minimum", 101, 0, Param_Number, "Minimum", "0"},
        {"slider_maximum", 101, 1, Param_Number, "Maximum", "100"},
        {"slider_format", 101, 2, ::Param_Format, "Formatierung", "%d"},
        {"slider_caption", 101, 3, ::Param_Text, "Überschrift", "Sollwert"},
        {"slider_caption_shown", 101, 4, Param_Bool, "Anzeige Überschrift", "0"},
        {"slider_value_shown", 101, 5, Param_Bool, "Anzeige Wert", "1"},
        {"slider_inverted", 101, 6, Param_Bool, "Invertieren", "0"},
        {"slider_frame", 101, 7, ::Param_Frame, "Rahmen", raised},
        {"slider_background", 101, 8, Param_Color, "Hintergrund", "f5f5f5"},
        {"slider_font", 101, 9, Param_Color, "Schrift", "232323"},
        {"slider_step", 101, 10, Param_Number, "Schrittweite", "10"},
        {"slider_value_share", 101, 11, Param_Number, "Höhe Sollwert", "20"},
        {"vertical_slider_same_as_horizontal", 102, 11, Param_Number, "Höhe Sollwert", "20"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh widget, so the texts compared are the defaults and nothing an
        // earlier row left behind.
        Widget_Base* widget = page->createNewWidget(row.type, 0, 0);
        ASSERT_NE(widget, nullptr);
        // The size is checked before the access below, and fatally, so a layout that became too
        // short ends the test with a message instead of reading past its end.
        ASSERT_GT(widget->record.parameters.size(), static_cast<std::size_t>(row.index));
        const DB_Widget::PARAMETER& p = widget->record.parameters[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.caption, row.caption);
        EXPECT_EQ(p.value, row.value);
    }
    // The rows above would not notice a parameter appended at the end, so the exact number is
    // checked too: 19 for the input, whose last index is 18, and 12 for bars and sliders, whose
    // last index is 11.
    const struct {
        int type;
        std::size_t parameters;
        const char* link;
    } shapes[] = {{103, 19, "Sollwert"}, {104, 12, "Istwert"}, {105, 12, "Istwert"}, {101, 12, "Sollwert"},
                  {102, 12, "Sollwert"}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.type);
        Widget_Base* widget = page->createNewWidget(shape.type, 0, 0);
        // No null check is needed: each of these five types also has a row above, and a type that
        // could not be made would already have ended the test there.
        EXPECT_EQ(widget->record.parameters.size(), shape.parameters);
        ASSERT_EQ(widget->record.linkCount(), 1);
        EXPECT_EQ(widget->record.link(0)->caption, shape.link);
    }
}

TEST_F(ValueWidgetTest, DefaultCaptionsFollowTheInterfaceLanguage)
{
    page = newPage();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // The translator has to be active before the widgets are made, since the default captions are
    // chosen at that time.
    QCoreApplication::installTranslator(&english);
    auto* input = made<Widget_Input_Value>(103, 210, 40);
    auto* slider = made<Widget_Slider_Horizontal>(101, 320, 40);
    // It is removed before the comparisons. The English texts found afterwards must therefore have
    // been kept by the widgets and are not translated anew when they are read.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(input->caption, "Setpoint");
    EXPECT_EQ(slider->caption, "Setpoint");
    EXPECT_EQ(input->record.parameters[Widget_Input_Value::Param_ShowButtons].caption, "Show +/- buttons");
    EXPECT_EQ(slider->record.parameters[Widget_Slider_Base::Param_ValueShare].caption, "Setpoint height");
}

TEST_F(ValueWidgetTest, PropertyPanelGroupsAndRows)
{
    page = newPage();
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    struct Row {
        const char* name;
        int type;
        QStringList groups;  //!< caption and "+" expanded or "-" collapsed
        QList<int> indices;  //!< the rows' parameters, group after group
    };
    // The order in the panel is independent of the stored order. Input and bars offer every
    // parameter except the fillers, 13 of 19 and 10 of 12. The sliders have no row for parameter
    // 6, and the vertical one also lacks 3 and 4, its caption.
    const Row rows[] = {
        {"value_input", 103, {"Anzeige+", "Anzeige Wert+", "Rahmen-"},
         {6, 15, 4, 5, 10, 11, 3, 2, 0, 1, 16, 17, 18}},
        {"horizontal_bar", 104, {"Anzeige+", "Rahmen-", "Anzeige Wert+"}, {3, 9, 8, 10, 11, 4, 2, 0, 1, 5}},
        {"vertical_bar", 105, {"Anzeige+", "Rahmen-", "Anzeige Wert+"}, {3, 9, 8, 10, 11, 4, 2, 0, 1, 5}},
        {"horizontal_slider_offers_the_caption", 101, {"Anzeige+", "Rahmen-", "Anzeige Wert+"},
         {4, 3, 8, 9, 7, 5, 11, 2, 0, 1, 10}},
        {"vertical_slider_without_caption", 102, {"Anzeige+", "Rahmen-", "Anzeige Wert+"},
         {8, 9, 7, 5, 11, 2, 0, 1, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Widget_Base* widget = page->createNewWidget(row.type, 0, 0);
        panel->showWidget(widget, true);
        QStringList groups;
        // Caption and state are joined into one text, so a single list comparison covers order,
        // names and expansion of the groups.
        for (const auto& group : panel->paramGroups())
            groups << group->item->text(0) + (group->expanded ? QStringLiteral("+") : QStringLiteral("-"));
        EXPECT_EQ(groups, row.groups);
        // Rows in a collapsed group are expected as well: the frame of the input, index 18,
        // belongs to the group "Rahmen-" and still stands in the list.
        EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), row.indices);
        // The share of the caption or of the value: whole percent from 0 to 100.
        const int percentRow = row.type == 103 ? Widget_Input_Value::Param_CaptionWidth
                               : row.type <= 102 ? static_cast<int>(Widget_Slider_Base::Param_ValueShare)
                                                 : -1;
        // The bars have no parameter that is a share, so they got -1 above and skip the check of
        // the editor.
        if (percentRow < 0)
            continue;
        const auto* box = qobject_cast<QDoubleSpinBox*>(
            panel->rowEditor(PropertiesPanelProbe::findRow(panel, percentRow)));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->decimals(), 0);
        EXPECT_EQ(box->minimum(), 0.0);
        EXPECT_EQ(box->maximum(), 100.0);
        EXPECT_EQ(box->suffix(), " %");
    }
}

// ---- Progress bars ----

TEST_F(ValueWidgetTest, ProgressBarFillsTheQuarterFromItsEdge)
{
    page = newPage();
    const QColor fill(0x7c, 0xc4, 0xe6);
    const QColor background(0xf5, 0xf5, 0xf5);
    struct Row {
        const char* name;
        int type;
        bool inverted;
        QSize size;
        QPoint filled;   //!< inside the quarter
        QPoint empty;    //!< outside it
    };
    const Row rows[] = {
        {"horizontal_from_the_left", 104, false, {200, 40}, {25, 20}, {150, 20}},
        {"horizontal_inverted_from_the_right", 104, true, {200, 40}, {175, 20}, {50, 20}},
        {"vertical_from_the_bottom", 105, false, {40, 200}, {20, 175}, {20, 50}},
        {"vertical_inverted_from_the_top", 105, true, {40, 200}, {20, 25}, {20, 150}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The common base of both directions is enough here, because percent, limits and inversion
        // are the same members for 104 and 105.
        auto* bar = made<Widget_Progress_Base>(row.type, row.size.width(), row.size.height());
        setParam(bar, Widget_Progress_Base::Param_Invert, row.inverted ? "1" : "0");
        // The value is hidden so that no glyph can cover a probed pixel.
        setParam(bar, Widget_Progress_Base::Param_ShowValue, "0");
        bar->applyParams();
        deliverValue(25);
        EXPECT_DOUBLE_EQ(bar->percent, 25.0);
        const QImage image = bar->grab().toImage();
        EXPECT_EQ(image.pixelColor(row.filled), fill);
        EXPECT_EQ(image.pixelColor(row.empty), background);
        // The quarter ends where it should: a pixel either side of the boundary.
        const bool vertical = row.type == 105;
        const int length = vertical ? row.size.height() : row.size.width();
        // Image coordinates grow to the right and downwards. A plain horizontal bar therefore
        // fills from coordinate 0, but a plain vertical one, filling from the bottom, starts at
        // the far end; inverting swaps both cases.
        const bool fillAtStart = vertical ? row.inverted : !row.inverted;
        // With a length of 200 the boundary lies at 50 when the fill begins at coordinate 0 and at
        // 200 - 50 = 150 when it begins at the other end.
        const int boundary = fillAtStart ? length / 4 : length - length / 4;
        const int across = vertical ? row.size.width() / 2 : row.size.height() / 2;
        const auto at = [&](int along) { return vertical ? QPoint(across, along) : QPoint(along, across); };
        // Three pixels of distance keep the probes off the outline and the blended pixels at the
        // boundary. The plain horizontal bar is probed at 47 for fill and 53 for background, the
        // inverted one at 153 and 147.
        EXPECT_EQ(image.pixelColor(at(fillAtStart ? boundary - 3 : boundary + 3)), fill);
        EXPECT_EQ(image.pixelColor(at(fillAtStart ? boundary + 3 : boundary - 3)), background);
    }
}

TEST_F(ValueWidgetTest, ANewProgressBarsValueReadsOnFillAndBackground)
{
    page = newPage();
    Widget_Colour_Scheme& scheme = Widget_Colour_Scheme::instance();
    // The scheme object is shared by the whole program, so its number is remembered and set again
    // once both schemes have been tried.
    const int before = scheme.scheme();
    for (int number : {1, 0}) {
        scheme.setScheme(number);
        for (int type : {104, 105}) {
            SCOPED_TRACE(::testing::Message() << "scheme " << number << ", type " << type);
            // The widget is made after the scheme was chosen and left untouched, since its default
            // colours are what is measured. It needs no link, as no value is delivered.
            auto* bar = qobject_cast<Widget_Progress_Base*>(page->createNewWidget(type, 10, 10));
            ASSERT_NE(bar, nullptr);
            // The text has to reach 4.5 against both surfaces, because a value in the middle of
            // the bar can lie partly on the fill and partly on the background. Fill against
            // background needs only 1.5, as nothing is read from that edge.
            EXPECT_GE(contrastRatio(bar->fontColor, bar->fillColor), 4.5) << "the value over the filled part";
            EXPECT_GE(contrastRatio(bar->fontColor, bar->backgroundColor), 4.5) << "over the empty part";
            EXPECT_GE(contrastRatio(bar->fillColor, bar->backgroundColor), 1.5) << "the fill stands out";
        }
    }
    scheme.setScheme(before);

    // A stored bar keeps its colours.
    DB_Widget stored = record(page, 104, "gespeichert");
    Widget_Base* kept = page->createWidget(stored);
    // Index 8 is the fill colour in the layout of the bars. Colours are stored as six hexadecimal
    // digits without a leading sign, unlike the colours inside a frame text.
    kept->record.parameters[8].value = "3E3E3E";
    kept->applyParams();
    const std::string text = kept->record.serialize();
    // The way through the serialised text makes the second bar depend on stored data alone. Had
    // creation from a record put in the default of the scheme, the dark grey would be lost.
    DB_Widget again(text);
    auto* reread = qobject_cast<Widget_Progress_Base*>(page->createWidget(again));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->fillColor, QColor(0x3E, 0x3E, 0x3E));
}

TEST_F(ValueWidgetTest, ProgressBarPercentBetweenItsLimits)
{
    page = newPage();
    auto* bar = made<Widget_Progress_Hor>(104, 200, 40);
    struct Row {
        const char* name;
        const char* minimum;
        const char* maximum;
        double value;
        double percent;
    };
    // The percentage is the distance from the minimum divided by the range, then limited to 0 to
    // 100. Reversed limits need no special case: (25 - 100) / (0 - 100) = 0.75. With 10 to 20, a 5
    // would give -50 and becomes 0, a 25 would give 150 and becomes 100. Equal limits have no
    // range and count as empty, even for a value above them.
    const Row rows[] = {
        {"quarter", "0", "100", 25, 25},
        {"reversed_limits", "100", "0", 25, 75},
        {"below_the_minimum_is_empty", "10", "20", 5, 0},
        {"above_the_maximum_is_full", "10", "20", 25, 100},
        {"equal_limits_are_empty", "50", "50", 50, 0},
        {"equal_limits_above_are_empty", "50", "50", 60, 0},
    };
    setParam(bar, Widget_Progress_Base::Param_ShowValue, "0");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(bar, Widget_Progress_Base::Param_Minimum, row.minimum);
        setParam(bar, Widget_Progress_Base::Param_Maximum, row.maximum);
        bar->applyParams();
        deliverValue(row.value);
        EXPECT_DOUBLE_EQ(bar->percent, row.percent);
        // The probed pixel is the middle of the 200 wide bar, so it shows the fill exactly when
        // more than half is filled. This ties the painting to the number: 75 and 100 colour it, 25
        // and 0 do not.
        EXPECT_EQ(bar->grab().toImage().pixelColor(100, 20) == QColor(0x7c, 0xc4, 0xe6), row.percent > 50);
    }
    // A new limit waits for the next telegram.
    setParam(bar, Widget_Progress_Base::Param_Minimum, "0");
    setParam(bar, Widget_Progress_Base::Param_Maximum, "100");
    bar->applyParams();
    // The bar still holds the 60 of the last row, which would be 60 percent within 0 to 100. The
    // percentage stays at 0 because applying parameters alone does not compute it again.
    EXPECT_DOUBLE_EQ(bar->percent, 0.0);
    // A telegram for another variable changes nothing.
    deliverValue(33, TextSub);
    EXPECT_DOUBLE_EQ(bar->percent, 0.0);
    EXPECT_DOUBLE_EQ(bar->value, 60.0);
}

TEST_F(ValueWidgetTest, ProgressBarTextStandsDirectlyBeforeTheValue)
{
    page = newPage();
    auto* bar = made<Widget_Progress_Hor>(104, 200, 40);
    setParam(bar, Widget_Progress_Base::Param_Text, "x ");
    setParam(bar, Widget_Progress_Base::Param_Font, "ff0000");
    // A full bar: the fill's outline runs along the edges only.
    setParam(bar, Widget_Progress_Base::Param_Maximum, "40");
    // With a maximum of 40 the value 42 fills the bar completely. The text must still read 42: the
    // limits cut the fill, not the number shown.
    bar->applyParams();
    deliverValue(42);
    EXPECT_EQ(bar->displayText(), "x 42");
    // Three pixels are left out on each side so that the outline along the edges is not counted as
    // text.
    const QRect inside = bar->rect().adjusted(3, 3, -3, -3);
    EXPECT_GT(reddish(bar->grab().toImage(), inside), 20) << "text and value drawn";
    setParam(bar, Widget_Progress_Base::Param_ShowValue, "0");
    bar->applyParams();
    // The prefix "x " is still stored, yet nothing red may remain: the switch for the value hides
    // the text before it as well.
    EXPECT_EQ(reddish(bar->grab().toImage(), inside), 0) << "neither text nor value";
}

TEST_F(ValueWidgetTest, ProgressBarPassesTheMouseOnInTheOperatingMode)
{
    page = newPage();
    studio->show();
    studio->setWorkplace(2);
    auto* bar = made<Widget_Progress_Ver>(105, 40, 200);
    PressCounter counter;
    // The filter sits on the page, the bar's surroundings, so it sees a press only when the bar
    // has not kept it. The counter dies before the page, which is allowed, because Qt drops a
    // filter object that is destroyed.
    page->installEventFilter(&counter);
    for (bool operating : {false, true}) {
        SCOPED_TRACE(operating);
        studio->operatingMode = operating;
        // Counter, selection and panel are cleared before each click. Otherwise the selection from
        // the designer round could make the operating round look right without the click having
        // done anything.
        counter.presses = 0;
        bar->setSelected(false);
        area()->visuProperties()->clearWidget();
        click(bar, QPointF(5, 5));
        if (operating) {
            EXPECT_EQ(counter.presses, 1) << "the press goes on to the page";
            EXPECT_EQ(area()->visuProperties()->shownWidget(), bar) << "shown in the properties panel";
        } else {
            EXPECT_EQ(counter.presses, 0) << "the designer takes the press";
            EXPECT_TRUE(bar->selected);
        }
    }
}

// ---- Sliders ----

TEST_F(ValueWidgetTest, SliderLayoutGivesTheValueItsShare)
{
    page = newPage();
    struct Row {
        const char* name;
        int type;
        QSize size;
        const char* share;
        const char* valueShown;
        const char* captionShown;
        QRect slider;     //!< the child's geometry
        QRectF valueArea;
    };
    // The share is a percentage of the length: 20 percent of 320 gives the value 64 and leaves the
    // slider 256. The value stands at the right of a horizontal slider and on top of a vertical
    // one. A caption takes 20 of 50 pixels in height, and slider and value divide the 30 below it.
    // A hidden value leaves an empty area and the full length to the slider.
    const Row rows[] = {
        {"horizontal_share_20", 101, {320, 40}, "20", "1", "0", QRect(0, 0, 256, 40), QRectF(256, 0, 64, 40)},
        {"horizontal_value_hidden", 101, {320, 40}, "20", "0", "0", QRect(0, 0, 320, 40), QRectF()},
        {"horizontal_caption_on_top", 101, {320, 50}, "25", "1", "1", QRect(0, 20, 240, 30), QRectF(240, 20, 80, 30)},
        {"vertical_share_20", 102, {40, 320}, "20", "1", "0", QRect(0, 64, 40, 256), QRectF(0, 0, 40, 64)},
        {"vertical_value_hidden", 102, {40, 320}, "20", "0", "0", QRect(0, 0, 40, 320), QRectF()},
        {"vertical_never_has_a_caption", 102, {40, 320}, "20", "1", "1", QRect(0, 64, 40, 256),
         QRectF(0, 0, 40, 64)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* widget = made<Widget_Slider_Base>(row.type, row.size.width(), row.size.height());
        setParam(widget, Widget_Slider_Base::Param_ValueShare, row.share);
        setParam(widget, Widget_Slider_Base::Param_ShowValue, row.valueShown);
        setParam(widget, Widget_Slider_Base::Param_ShowCaption, row.captionShown);
        widget->applyParams();
        // The qualified call asks for the place of the child inside its parent as QWidget keeps
        // it, whatever the slider class itself declares under that name.
        EXPECT_EQ(widget->slider->QWidget::geometry(), row.slider);
        // valueArea is read from the concrete classes, so the type has to be told apart. The cast
        // in the other branch holds because the rows contain only 101 and 102.
        if (auto* horizontal = qobject_cast<Widget_Slider_Horizontal*>(widget))
            EXPECT_EQ(horizontal->valueArea, row.valueArea);
        else
            EXPECT_EQ(static_cast<Widget_Slider_Vertical*>(widget)->valueArea, row.valueArea);
    }
}

TEST_F(ValueWidgetTest, VerticalSliderNeverShowsACaption)
{
    page = newPage();
    // The horizontal slider is the counter-check: it proves that the caption would be found in the
    // probed area, so the 0 for the vertical one means something.
    for (int type : {101, 102}) {
        SCOPED_TRACE(type);
        auto* widget = made<Widget_Slider_Base>(type, 120, 120);
        setParam(widget, Widget_Slider_Base::Param_Caption, "MMMM");
        setParam(widget, Widget_Slider_Base::Param_ShowValue, "0");
        setParam(widget, Widget_Slider_Base::Param_Font, "ff0000");
        widget->applyParams();
        // The child is hidden so that only the painting of the widget itself is counted. The value
        // is switched off as well, which leaves the caption as the only possible source of red.
        widget->slider->hide();
        // 48 of 120 pixels is the strip a caption takes, the same proportion as 20 of 50 in the
        // layout test. Four pixels at the outer edges keep the frame out of the count.
        const QRect top = QRect(0, 0, 120, 48).adjusted(4, 4, -4, -1);
        const int withoutCaption = reddish(widget->grab().toImage(), top);
        setParam(widget, Widget_Slider_Base::Param_ShowCaption, "1");
        widget->applyParams();
        const int withCaption = reddish(widget->grab().toImage(), top);
        EXPECT_EQ(withoutCaption, 0);
        if (type == 101)
            EXPECT_GT(withCaption, 20);
        else
            EXPECT_EQ(withCaption, 0);
    }
}

TEST_F(ValueWidgetTest, SliderPressWritesTheValueOnTheStepBelow)
{
    page = newPage();
    studio->operatingMode = true;
    auto* widget = made<Widget_Slider_Horizontal>(101, 320, 40);
    Widget_Base_Slider* slider = widget->slider;
    const double left = slider->positionOfPercent(0);
    // Pixels per percent, measured through the slider's own conversion, so the test does not
    // depend on the margin the track keeps at its ends.
    const double unit = (slider->positionOfPercent(100) - left) / 100;
    const double y = slider->height() / 2.0;
    // Every quarter pixel of the track from 39 % to 51 %.
    int tried = 0;
    for (double x = left + 39 * unit; x <= left + 51 * unit; x += 0.25) {
        const double percent = (x - left) / unit;
        // Exactly on a step, rounding in the conversion between pixel and percent decides which
        // side the press falls on, so these two places are left out.
        if (std::abs(percent - 40) < 1e-6 || std::abs(percent - 50) < 1e-6)
            continue;
        SCOPED_TRACE(percent);
        // -1 lies outside the range of 0 to 100. If the press wrote nothing, the comparison fails
        // instead of finding the value of the previous position.
        variable().setValue(-1);
        click(slider, QPointF(x, y));
        // The value goes down to the step below and is not rounded to the nearest one: with the
        // default step of 10, a press at 39.9 percent gives 30 and one at 49.9 gives 40.
        const double expected = percent < 40 ? 30 : percent < 50 ? 40 : 50;
        EXPECT_DOUBLE_EQ(variable().value(), expected);
        EXPECT_DOUBLE_EQ(widget->displayedValue, expected);
        EXPECT_EQ(widget->valueText(), QString::number(expected));
        ++tried;
    }
    // Guards against a loop that hardly runs. The slider is 256 pixels wide here, so 12 percent in
    // quarter pixels make at most about 120 positions; a track that had shrunk would fall below
    // 100.
    EXPECT_GT(tried, 100);
}

TEST_F(ValueWidgetTest, TelegramDuringADragLeavesTheKnob)
{
    page = newPage();
    studio->operatingMode = true;
    auto* widget = made<Widget_Slider_Vertical>(102, 40, 320);
    Widget_Base_Slider* slider = widget->slider;
    // On the vertical slider the position of a percentage is a height. 20.5 lies safely between
    // two steps and gives 20.
    const QPointF at(slider->width() / 2.0, slider->positionOfPercent(20.5));
    sendMouse(slider, QEvent::MouseButtonPress, at);
    ASSERT_TRUE(slider->dragging);
    EXPECT_DOUBLE_EQ(slider->percent, 20);
    // This also sets the variable itself to 80. The 20 found after the release can therefore only
    // come from the release writing the knob's value again.
    deliverValue(80);
    EXPECT_DOUBLE_EQ(slider->percent, 20) << "the knob stays under the finger";
    EXPECT_DOUBLE_EQ(widget->displayedValue, 80) << "the text follows";
    sendMouse(slider, QEvent::MouseButtonRelease, at);
    EXPECT_DOUBLE_EQ(variable().value(), 20);
    deliverValue(70);
    EXPECT_DOUBLE_EQ(slider->percent, 70) << "released, the knob follows";
    EXPECT_DOUBLE_EQ(widget->displayedValue, 70);
    // Equal limits leave no range: the knob rests at the start, never at NaN.
    setParam(widget, Widget_Slider_Base::Param_Minimum, "50");
    setParam(widget, Widget_Slider_Base::Param_Maximum, "50");
    widget->applyParams();
    deliverValue(50);
    EXPECT_DOUBLE_EQ(slider->percent, 0);
}

// ---- Value input ----

TEST_F(ValueWidgetTest, ValueInputLayout)
{
    page = newPage();
    // Qt holds back the resize event of a hidden widget until it is shown. The last check of this
    // test relies on that event, so the studio has to be visible.
    studio->show();
    studio->setWorkplace(2);
    auto* input = made<Widget_Input_Value>(103, 200, 40);
    setParam(input, Widget_Input_Value::Param_ShowCaption, "1");
    setParam(input, Widget_Input_Value::Param_CaptionWidth, "50");
    struct Row {
        const char* name;
        const char* buttons;
        const char* caption;
        QRectF captionArea;
        QRectF minus;
        QRectF value;
        QRectF plus;
    };
    // With a width of 200 the caption takes 50 percent, 100 pixels, and each button 28, which
    // leaves 200 - 100 - 56 = 44 for the value. Switched-off buttons have empty rectangles,
    // whereas a switched-off caption keeps the full height with width 0; the comparison tells the
    // two apart.
    const Row rows[] = {
        {"caption_and_buttons", "1", "1", {0, 0, 100, 40}, {100, 0, 28, 40}, {128, 0, 44, 40}, {172, 0, 28, 40}},
        {"caption_only", "0", "1", {0, 0, 100, 40}, {}, {100, 0, 100, 40}, {}},
        {"buttons_only", "1", "0", {0, 0, 0, 40}, {0, 0, 28, 40}, {28, 0, 144, 40}, {172, 0, 28, 40}},
        {"value_only", "0", "0", {0, 0, 0, 40}, {}, {0, 0, 200, 40}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(input, Widget_Input_Value::Param_ShowButtons, row.buttons);
        setParam(input, Widget_Input_Value::Param_ShowCaption, row.caption);
        input->applyParams();
        EXPECT_EQ(input->captionArea, row.captionArea);
        EXPECT_EQ(input->minusArea, row.minus);
        EXPECT_EQ(input->valueArea, row.value);
        EXPECT_EQ(input->plusArea, row.plus);
    }
    input->resize(400, 40);
    // The last row left caption and buttons off, so the value takes the whole new width.
    // applyParams() is not called in between: the resize alone has to lay out again.
    EXPECT_EQ(input->valueArea, QRectF(0, 0, 400, 40)) << "a resize lays out again";
}

TEST_F(ValueWidgetTest, ValueInputShowsWhatItWrites)
{
    page = newPage();
    auto* input = made<Widget_Input_Value>(103, 210, 40);
    struct Row {
        const char* name;
        const char* factor;
        const char* offset;
        double typed;
        double raw;
    };
    // The written value is (typed + offset) * factor, so 10 with offset 5 and factor 10 becomes
    // 150, and 4 with -3 and 2 becomes 2. The display reverses it: 150 / 10 - 5 = 10. With factor
    // 0 the multiplication and the division are both left out, and 10 becomes 15.
    const Row rows[] = {
        {"factor_and_offset", "10", "5", 10, 150},
        {"factor_0_is_not_applied", "0", "5", 10, 15},
        {"plain", "1", "0", 7.5, 7.5},
        {"negative_offset", "2", "-3", 4, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(input, Widget_Input_Value::Param_Factor, row.factor);
        setParam(input, Widget_Input_Value::Param_Offset, row.offset);
        input->applyParams();
        input->writeValue(row.typed);
        EXPECT_DOUBLE_EQ(variable().value(), row.raw);
        // -99 removes the number that writing may have left, so the value checked below must have
        // been computed back from the raw one.
        input->currentValue = -99;
        deliverValue(row.raw);
        EXPECT_DOUBLE_EQ(input->currentValue, row.typed);
    }
}

TEST_F(ValueWidgetTest, ValueInputButtonsStepWithinTheLimits)
{
    page = newPage();
    studio->operatingMode = true;
    auto* input = made<Widget_Input_Value>(103, 200, 40);
    // The centres of the two buttons: without a caption the minus button covers 0 to 28 and the
    // plus button 172 to 200.
    const QPointF minus(14, 20);
    const QPointF plus(186, 20);
    struct Row {
        const char* name;
        const char* minimum;
        const char* maximum;
        const char* step;
        double start;
        QPointF button;
        double written; //!< NAN: nothing written
    };
    // Equal limits of 0 and 0 mean no limits, so 0 - 2.5 is written as it is. Otherwise the result
    // is limited and written even when it does not change, as with 20 + 1, which stays 20.
    // Reversed limits lead to the minimum for both buttons. Step 0 writes nothing at all.
    const Row rows[] = {
        {"no_limits_by_default", "0", "0", "1", 5, plus, 6},
        {"no_limits_below_zero", "0", "0", "2.5", 0, minus, -2.5},
        {"plus_at_the_maximum_writes_it_again", "0", "20", "1", 20, plus, 20},
        {"minus_at_the_minimum_writes_it_again", "0", "20", "1", 0, minus, 0},
        {"reversed_limits_give_the_minimum_plus", "10", "0", "1", 0, plus, 10},
        {"reversed_limits_give_the_minimum_minus", "10", "0", "1", 0, minus, 10},
        {"step_0_plus_does_nothing", "0", "20", "0", 5, plus, NAN},
        {"step_0_minus_does_nothing", "0", "20", "0", 5, minus, NAN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(input, Widget_Input_Value::Param_Minimum, row.minimum);
        setParam(input, Widget_Input_Value::Param_Maximum, row.maximum);
        setParam(input, Widget_Input_Value::Param_Step, row.step);
        input->applyParams();
        deliverValue(row.start);
        // The variable is moved away from the start value after the field has taken it, so a write
        // shows even where it repeats the start value.
        variable().setValue(-1);
        click(input, row.button);
        // NAN is unequal to everything, itself included, so "nothing written" has to be asked for
        // with isnan().
        if (std::isnan(row.written)) {
            EXPECT_DOUBLE_EQ(variable().value(), -1) << "nothing written";
            EXPECT_DOUBLE_EQ(input->currentValue, row.start);
        } else {
            EXPECT_DOUBLE_EQ(variable().value(), row.written);
            EXPECT_DOUBLE_EQ(input->currentValue, row.written);
        }
    }
    // Outside the operating mode a click only selects.
    studio->operatingMode = false;
    // The last row left a step of 0, with which no click would write in either mode. With step 1
    // the unchanged variable really shows the effect of the mode.
    setParam(input, Widget_Input_Value::Param_Step, "1");
    input->applyParams();
    variable().setValue(-1);
    click(input, plus);
    EXPECT_DOUBLE_EQ(variable().value(), -1);
    EXPECT_TRUE(input->selected);
}

TEST_F(ValueWidgetTest, ValueInputDrawsButtonsOutlineAndValue)
{
    page = newPage();
    auto* input = made<Widget_Input_Value>(103, 200, 40);
    setParam(input, Widget_Input_Value::Param_Font, "ff0000");
    setParam(input, Widget_Input_Value::Param_Format, "%.1f");
    // The frame text contains no reddish colour, so what is counted below comes from the font
    // colour, which also paints the symbols and the outline of the field.
    setParam(input, Widget_Input_Value::Param_Frame, "1;0;0;0;0;#232323;0;#f5f5f5");
    input->applyParams();
    deliverValue(21.5);
    const QImage image = input->grab().toImage();
    EXPECT_GT(reddish(image, QRect(4, 4, 20, 32)), 20) << "the minus symbol";
    EXPECT_GT(reddish(image, QRect(176, 4, 20, 32)), 20) << "the plus symbol";
    EXPECT_GT(reddish(image, QRect(80, 8, 40, 24)), 20) << "the value";
    // The value area begins at 28, just after the minus button. This narrow strip at half height
    // holds its left outline and lies far from the centred number.
    EXPECT_GT(reddish(image, QRect(29, 16, 4, 8)), 0) << "the outline of the field";
    setParam(input, Widget_Input_Value::Param_ShowButtons, "0");
    input->applyParams();
    const QImage plain = input->grab().toImage();
    // The same corner that held the minus symbol and the outline before. The number now has the
    // whole width and stays clear of it.
    EXPECT_EQ(reddish(plain, QRect(0, 0, 30, 40)), 0) << "neither symbol nor outline";
    EXPECT_GT(reddish(plain, QRect(60, 5, 80, 30)), 20) << "the value";
}

// ---- Against the controller simulator ----

class ValueWidgetLinkTest : public ValueWidgetTest
{
protected:
    void SetUp() override
    {
        ValueWidgetTest::SetUp();
        startSimulator();
        useConnection(directEntry());
        matchControllerProject();
        // The own address is set before the login. The telegrams the widgets write later carry it
        // as their sender, which the text test checks.
        project().knx().physicalAddress = DB_Address(1, 1, 9);
        logInAndSynchronise();
        page = newPage();
        // What the login and the new page still send is waited for and then discarded, so the
        // tests count only the telegrams of their own clicks.
        linktest::spin(100);
        simulator->clearReceived();
        studio->operatingMode = true;
    }

    // The value telegrams the simulator received.
    std::vector<DB_Address_Network_Telegram> telegrams() const
    {
        std::vector<DB_Address_Network_Telegram> list;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() != Network_Command::Telegram)
                continue;
            DB_Address_Network_Telegram telegram;
            // No more than the size of a telegram is copied, so a longer payload cannot write past
            // the buffer. A shorter one fills only the beginning.
            std::memcpy(telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(std::min<int>(frame.payload.size(), DB_Address_Network_Telegram::Size)));
            list.push_back(telegram);
        }
        return list;
    }
    std::vector<DB_Address_Network_Telegram> waitForTelegrams(std::size_t count)
    {
        EXPECT_TRUE(linktest::waitFor([&] { return telegrams().size() >= count; }));
        // The wait ends as soon as enough telegrams have arrived. The extra 50 ms let surplus ones
        // come in too, so that a comparison with the exact list also finds a value written too
        // often.
        linktest::spin(50);
        return telegrams();
    }
    // The float values the simulator received, in order.
    std::vector<double> receivedValues(std::size_t count)
    {
        std::vector<double> values;
        for (const DB_Address_Network_Telegram& telegram : waitForTelegrams(count)) {
            // A separate variable decodes the payload, so the project's own one, which the tests
            // check as well, is not changed by reading.
            DB_Address_Sub_Group decoded(1, 2, ValueSub, "", DataType_Float32, 1);
            decoded.applyTelegram(telegram);
            values.push_back(decoded.value());
        }
        return values;
    }
};

TEST_F(ValueWidgetLinkTest, ValueInputWritesConvertedValuesAndShowsTheEcho)
{
    auto* input = made<Widget_Input_Value>(103, 200, 40);
    setParam(input, Widget_Input_Value::Param_Factor, "10");
    setParam(input, Widget_Input_Value::Param_Offset, "5");
    input->applyParams();
    // With the default step of 1 the plus button turns 9 into 10, and (10 + 5) * 10 = 150 goes to
    // the controller.
    input->currentValue = 9;
    click(input, QPointF(186, 20));
    // Nothing has come back yet: the link is served by the event loop.
    input->currentValue = 0;
    // The controller sends the written value back to every participant, the
    // writer too, and the field shows what was written.
    EXPECT_TRUE(linktest::waitFor([&] { return input->currentValue == 10; })) << input->currentValue;
    EXPECT_EQ(receivedValues(1), std::vector<double>{150});
}

TEST_F(ValueWidgetLinkTest, KeypadEntryIsWrittenConvertedAndShownBack)
{
    studio->show();
    studio->setWorkplace(2);
    auto* input = made<Widget_Input_Value>(103, 200, 40);
    // Presses the keypad's keys of the digits, then "Ok".
    const auto type = [](Widget_Dialog_Input_Value* keypad, const QString& digits) {
        const auto press = [keypad](int key) {
            const QPoint at = keypad->keys.at(key).center().toPoint();
            QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier, at);
        };
        // The keys from one to nine follow each other, so 5 is Key_One + 4, while zero has a key
        // of its own. Only digits can be typed this way.
        for (QChar digit : digits)
            press(digit == '0' ? Widget_Dialog_Input_Value::Key_Zero
                               : Widget_Dialog_Input_Value::Key_One + digit.digitValue() - 1);
        press(Widget_Dialog_Input_Value::Key_Ok);
    };
    struct Row {
        const char* name;
        const char* factor;
        const char* offset;
        const char* minimum;
        const char* maximum;
        const char* typed;
        double raw;   //!< what the controller receives
        double shown; //!< what the field shows once the controller sent it back
    };
    // The limits apply to the number as it is typed: 25 with a maximum of 20 is written as 20.
    // Reversed limits of 10 and 0 give the minimum of 10, just as with the buttons.
    const Row rows[] = {
        {"factor_and_offset", "10", "5", "0", "0", "10", 150, 10},
        {"factor_0_adds_the_offset_only", "0", "5", "0", "0", "10", 15, 10},
        {"no_limits_by_default", "1", "0", "0", "0", "12345", 12345, 12345},
        {"above_the_maximum", "1", "0", "0", "20", "25", 20, 20},
        {"reversed_limits_give_the_minimum", "1", "0", "10", "0", "25", 10, 10},
    };
    Widget_Dialog_Input_Value* first = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(input, Widget_Input_Value::Param_Factor, row.factor);
        setParam(input, Widget_Input_Value::Param_Offset, row.offset);
        setParam(input, Widget_Input_Value::Param_Minimum, row.minimum);
        setParam(input, Widget_Input_Value::Param_Maximum, row.maximum);
        input->applyParams();
        // The preset is set directly in the field, so the keypad has to take its text from the
        // number shown and not from the variable.
        input->currentValue = 2.5;
        simulator->clearReceived();
        click(input, QPointF(100, 20));
        Widget_Dialog_Input_Value* keypad = input->valueDialog;
        ASSERT_NE(keypad, nullptr);
        ASSERT_TRUE(keypad->isVisible());
        // The keypad of the first row is remembered, so the later rows can prove that a click
        // opens the same object again instead of making another.
        if (!first)
            first = keypad;
        EXPECT_EQ(keypad, first) << "made once and kept";
        EXPECT_EQ(keypad->entryText, "2.5") << "preset with the shown value";
        EXPECT_FALSE(keypad->limitsInForce()) << "the field limits after acceptance";
        // The digits must replace the preset and not extend it: "10" typed after 2.5 is expected
        // as 10.
        type(keypad, QString::fromLatin1(row.typed));
        EXPECT_EQ(receivedValues(1), std::vector<double>{row.raw});
        EXPECT_TRUE(linktest::waitFor([&] { return variable().value() == row.raw; }));
        EXPECT_DOUBLE_EQ(input->currentValue, row.shown);
    }
    // An entry that is no number counts as 0.
    simulator->clearReceived();
    setParam(input, Widget_Input_Value::Param_Offset, "0");
    // The last row left reversed limits, which would turn any entry into 10. They go back to 0 and
    // 0 so that the 0 of an unreadable entry arrives unchanged.
    setParam(input, Widget_Input_Value::Param_Minimum, "0");
    setParam(input, Widget_Input_Value::Param_Maximum, "0");
    input->applyParams();
    // The keypad's text is set directly and its signal emitted by hand, which tests only how the
    // field takes an accepted entry.
    first->entryText = QStringLiteral("-");
    emit first->onAccept();
    EXPECT_EQ(receivedValues(1), std::vector<double>{0});
    // A text variable opens the text box, not the keypad.
    input->record.link(0)->address = DB_Address(1, 2, TextSub);
    first->hide();
    DialogScript script;
    // The answer has to be ready before the click, because the text box is answered while the
    // click is still being handled.
    script.cancel();
    click(input, QPointF(100, 20));
    EXPECT_EQ(script.requests().size(), 1u);
    EXPECT_FALSE(first->isVisible());
}

TEST_F(ValueWidgetLinkTest, ValueInputButtonsAgainstTheController)
{
    auto* input = made<Widget_Input_Value>(103, 200, 40);
    setParam(input, Widget_Input_Value::Param_Minimum, "10");
    setParam(input, Widget_Input_Value::Param_Maximum, "0");
    input->applyParams();
    click(input, QPointF(186, 20));
    click(input, QPointF(14, 20));
    EXPECT_EQ(receivedValues(2), (std::vector<double>{10, 10})) << "reversed limits: always the minimum";

    simulator->clearReceived();
    setParam(input, Widget_Input_Value::Param_Step, "0");
    input->applyParams();
    click(input, QPointF(186, 20));
    click(input, QPointF(14, 20));
    // That nothing is sent can only be shown by waiting for a while and finding the list still
    // empty.
    linktest::spin(200);
    EXPECT_TRUE(telegrams().empty()) << "step 0 writes nothing";
}

TEST_F(ValueWidgetLinkTest, TextVariableTakesTheTypedTextCutToItsCapacity)
{
    auto* input = made<Widget_Input_Value>(103, 200, 40, TextSub);
    variable(TextSub).setStringValue("alt");
    const std::string a300(300, 'a');
    // The umlaut takes two bytes in UTF-8, so this text has 255 bytes and the limit of 254 falls
    // between them. Half a character would be invalid text, so the whole umlaut has to go and 253
    // bytes remain.
    const std::string cutInsideUmlaut = std::string(253, 'a') + "ä";
    struct Row {
        const char* name;
        std::string typed;
        std::string stored;
    };
    const Row rows[] = {
        {"short_text", "Hallo Welt", "Hallo Welt"},
        {"300_bytes_cut_to_254", a300, std::string(254, 'a')},
        {"cut_never_splits_a_character", cutInsideUmlaut, std::string(253, 'a')},
        {"umlaut_within_capacity", "Grüße", "Grüße"},
    };
    // The text box is expected to open with what the previous row stored, after any cut, not with
    // what was typed there.
    std::string previous = "alt";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator->clearReceived();
        DialogScript script;
        script.text(QString::fromStdString(row.typed));
        click(input, QPointF(100, 20));
        ASSERT_EQ(script.requests().size(), 1u);
        const Dialog_Seam::Request& request = script.requests().at(0);
        EXPECT_EQ(request.kind, Dialog_Seam::Kind::InputText);
        EXPECT_EQ(request.title, "Text");
        EXPECT_EQ(request.text, "Text");
        EXPECT_EQ(request.value, QString::fromStdString(previous)) << "filled with the current text";
        // The variable has the new text as soon as the click returns, before the telegram is
        // waited for.
        EXPECT_EQ(reinterpret_cast<const char*>(variable(TextSub).valueData()), row.stored);

        const std::vector<DB_Address_Network_Telegram> sent = waitForTelegrams(1);
        ASSERT_EQ(sent.size(), 1u);
        const DB_Address_Network_Telegram& telegram = sent.front();
        EXPECT_EQ(telegram.mode(), DB_Address_Network_Telegram::Mode_Write);
        EXPECT_EQ(telegram.origin(), 4);
        EXPECT_EQ(telegram.senderAddress(), DB_Address(1, 1, 9));
        EXPECT_EQ(telegram.groupAddress(), DB_Address(1, 2, TextSub));
        EXPECT_EQ(telegram.dataType(), DataType_Text);
        const char* value = reinterpret_cast<const char*>(telegram.valueData());
        EXPECT_EQ(std::string(value, row.stored.size()), row.stored);
        // The terminating zero has to be sent too. For the longest text it is the byte after the
        // 254th, so the value field holds 255 bytes at least.
        EXPECT_EQ(value[row.stored.size()], '\0');
        previous = row.stored;
    }
    // Cancelled or empty: nothing written.
    simulator->clearReceived();
    {
        DialogScript script;
        // Two answers for the two clicks below: the first box is cancelled, the second accepted
        // with an empty text. Neither may change the variable or clear it.
        script.cancel().text(QString());
        click(input, QPointF(100, 20));
        click(input, QPointF(100, 20));
    }
    linktest::spin(200);
    EXPECT_TRUE(telegrams().empty());
    EXPECT_EQ(reinterpret_cast<const char*>(variable(TextSub).valueData()), previous);
}

TEST_F(ValueWidgetLinkTest, SliderClickWritesTwice)
{
    auto* widget = made<Widget_Slider_Horizontal>(101, 320, 40);
    Widget_Base_Slider* slider = widget->slider;
    // 35.5 percent lies between two steps and gives 30. The release writes the value again without
    // comparing it with the one from the press, so two equal telegrams are expected.
    click(slider, QPointF(slider->positionOfPercent(35.5), slider->height() / 2.0));
    EXPECT_EQ(receivedValues(2), (std::vector<double>{30, 30})) << "at the press and at the release";
}

// ---- Save and open again ----

TEST_F(ValueWidgetTest, EveryParameterSurvivesSaveAndReopen)
{
    page = newPage();
    // A value of every kind that is not the default of any of the classes.
    const auto changed = [](int kind) -> std::string {
        // The texts are chosen to be awkward for storing: a switch of 7 instead of 0 or 1, a
        // format with a space, a percent sign and a degree sign, and a text with a backslash
        // followed by n, which is not a line break. They have to come back character for
        // character.
        switch (kind) {
        case Param_Bool: return "7";
        case Param_Number: return "-12.5";
        case ::Param_Format: return "%.2f °C";
        case ::Param_Text: return "Zeile\\nzwei";
        case Param_Color: return "123456";
        case ::Param_Frame: return "3;1;0;1;0;#102030;2;#405060";
        default: return std::string();
        }
    };
    // Names and texts are copied here, because the widgets made before the save are not used again
    // after reopening.
    std::map<std::string, std::vector<std::string>> expected;
    float y = 0;
    for (int type : {101, 102, 103, 104, 105}) {
        SCOPED_TRACE(type);
        Widget_Base* widget = page->createNewWidget(type, 0, y);
        ASSERT_NE(widget, nullptr);
        y += 50;
        std::vector<std::string> values;
        for (DB_Widget::PARAMETER& p : widget->record.parameters) {
            // Fillers keep their empty text but are still recorded, so the comparison also finds a
            // gap that was lost or moved.
            if (p.kind != Param_Filler)
                p.value = changed(p.kind);
            values.push_back(p.value);
        }
        widget->record.link(0)->address = DB_Address(1, 2, ValueSub);
        // The record was changed directly, without the widget taking part, so the change has to be
        // reported before the pages are synchronised.
        widget->setModified();
        expected[widget->record.id] = values;
    }
    // The pages are brought into the project first; saving comes after that, so the file contains
    // the changed records.
    area()->syncAllPages(true);
    saveAndReopen();
    for (const auto& [name, values] : expected) {
        SCOPED_TRACE(name);
        Widget_Base* widget = widgetNamed(name);
        ASSERT_NE(widget, nullptr);
        std::vector<std::string> read;
        for (const DB_Widget::PARAMETER& p : widget->record.parameters)
            read.push_back(p.value);
        // Comparing whole lists covers the number and the order of the parameters as well as their
        // texts.
        EXPECT_EQ(read, values);
        EXPECT_EQ(widget->linkAddress(0), DB_Address(1, 2, ValueSub));
    }
}
