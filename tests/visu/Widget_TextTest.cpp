// The static, value and variable texts: their stored parameter layout, their
// rows in the properties panel, live values from telegrams, what they paint
// (probed on grabs) and the operating mode's mouse rule.

#include "VisuPageFixture.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "PropertiesPanelProbe.h"
#include "StandInCalls.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Param_Kind.h"
#include "Widget_Text_Static.h"
#include "Widget_Text_Value.h"
#include "Widget_Text_Variable.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QTranslator>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The columns of the grab that hold a pixel of that colour.
std::pair<int, int> columnsOf(const QImage& image, const QColor& colour)
{
    // -1 means not found, so an image without the colour gives {-1, -1}. With the colour in
    // columns 4 and 9 only, the result is {4, 9}.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) == colour) {
                if (first < 0)
                    first = x;
                last = x;
                // One hit settles the column; the rest of its pixels cannot change the result.
                break;
            }
        }
    }
    return {first, last};
}

// Records the mouse presses that reach the object.
class PressCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // False lets the event go on to the watched object, so counting does not alter what the
        // page does with it.
        return false;
    }
    int presses = 0;
};

} // namespace

// A test makes a widget, fills its record and calls applyParams. For live values link() has to
// come before deliverValue(), which looks up the variable that link() created and uses it
// unchecked.
class TextWidgetTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
    }

    template <class Widget>
    Widget* made(int type, float x = 10, float y = 10)
    {
        // Type number and template class have to belong together: 0 is the static, 1 the value and
        // 18 the variable text. With any other pairing the cast gives null.
        auto* widget = qobject_cast<Widget*>(page->createNewWidget(type, x, y));
        EXPECT_NE(widget, nullptr);
        return widget;
    }

    // A variable 1/2/3 of that data type holding the value, linked at slot 0.
    static void link(Widget_Base* widget, double value, int dataType = DataType_Float32)
    {
        // The variable is new in the project's database, so a test calls this once. The float type
        // by default lets values such as 21.46 through.
        DB_Address_Sub_Group* variable =
            project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Temperatur", dataType, 1));
        ASSERT_NE(variable, nullptr);
        // Sets the number in the database only; no telegram tells the page about it.
        variable->setValue(value);
        widget->record.link(0)->address = DB_Address(1, 2, 3);
    }
    // The variable takes the value and its telegram reaches the page.
    void deliverValue(double value)
    {
        // The telegram below is given a mode and an address but no value, so the widget has to get
        // the number from the variable. It must be set before the page sees the telegram.
        project().addressDatabase().getSubGroup(1, 2, 3)->setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
        telegram.setGroupAddress(1, 2, 3);
        page->onTelegram(telegram);
    }

    Widget_Page* page = nullptr;
};

// The indices are the stored format. The variable text keeps its 16 entries from index 10 on, four
// parameters each: entry 16 starts at 10 + 15 * 4 = 70, its value is at 71, and the list ends at
// 10 + 16 * 4 = 74.
TEST_F(TextWidgetTest, ParameterLayoutsAreTheStoredFormat)
{
    const QString frame = QStringLiteral("1;0;0;0;0;#232323;0;#f5f5f5");
    struct Row {
        const char* name;
        int type;
        int index;
        int kind;
        const char* caption;
        QString value;
    };
    const Row rows[] = {
        {"static_text", 0, 0, Param_Text, "Text", "Text"},
        {"static_gap", 0, 1, Param_Filler, "", ""},
        {"static_background", 0, 3, Param_Color, "Hintergrund", "f5f5f5"},
        {"static_font", 0, 4, Param_Color, "Schrift", "232323"},
        {"static_rotation", 0, 5, Param_Number, "Drehung", "0"},
        {"static_zoom", 0, 6, Param_Number, "Zoom", "100"},
        {"static_frame", 0, 7, Param_Frame, "Rahmen", frame},
        {"value_text", 1, 0, Param_Text, "Text", ""},
        {"value_format", 1, 1, Param_Format, "Formatierung", "%d"},
        {"value_factor", 1, 2, Param_Number, "Faktor", "1"},
        {"value_offset", 1, 3, Param_Number, "Offset", "0"},
        {"value_background", 1, 6, Param_Color, "Hintergrund", "f5f5f5"},
        {"value_font", 1, 7, Param_Color, "Schrift", "232323"},
        {"value_rotation", 1, 8, Param_Number, "Drehung", "0"},
        {"value_zoom", 1, 9, Param_Number, "Zoom", "100"},
        {"value_alignment", 1, 10, Param_Combo, "Ausrichtung", "0"},
        {"value_frame", 1, 12, Param_Frame, "Rahmen", frame},
        {"variable_frame", 18, 0, Param_Frame, "Rahmen", frame},
        {"variable_inactive_text", 18, 1, Param_Text, "Text", ""},
        {"variable_inactive_background", 18, 2, Param_Color, "Hintergrund", "f5f5f5"},
        {"variable_inactive_font", 18, 3, Param_Color, "Schrift", "232323"},
        {"variable_first_text", 18, 10, Param_Text, "Text", ""},
        {"variable_first_value", 18, 11, Param_Number, "Anzeige bei", "1"},
        {"variable_last_value", 18, 71, Param_Number, "Anzeige bei", "16"},
        {"variable_last_background", 18, 72, Param_Color, "Hintergrund", "f5f5f5"},
        {"variable_last_font", 18, 73, Param_Color, "Schrift", "232323"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Widget_Base* widget = page->createNewWidget(row.type, 0, 0);
        // Guards the unchecked access below; a list that is too short ends the test.
        ASSERT_GT(widget->record.parameters.size(), static_cast<std::size_t>(row.index));
        const DB_Widget::PARAMETER& p = widget->record.parameters[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.caption, row.caption);
        EXPECT_EQ(QString::fromStdString(p.value), row.value);
    }
    // A static text has no link and so never takes a live value.
    EXPECT_EQ(page->createNewWidget(0, 0, 0)->record.linkCount(), 0);
    EXPECT_EQ(page->createNewWidget(1, 0, 0)->record.linkCount(), 1);
    EXPECT_EQ(page->createNewWidget(18, 0, 0)->record.parameters.size(), 74u);
}

TEST_F(TextWidgetTest, PropertyPanelGroupsAndRows)
{
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    // "<group>+" expanded, "<group>-" collapsed, then the parameter index and kind of each row.
    const auto build = [&](int type) {
        Widget_Base* widget = page->createNewWidget(type, 0, 0);
        panel->showWidget(widget, true);
        QStringList lines;
        for (const auto& group : panel->paramGroups()) {
            lines << group->item->text(0) + (group->expanded ? "+" : "-");
            for (const auto& row : group->rows)
                lines << QStringLiteral("%1:%2").arg(row->paramIndex).arg(row->kind);
        }
        return lines;
    };
    // Parameter 1 is a gap of the class: no row.
    EXPECT_EQ(build(0), (QStringList{"Anzeige+", "0:7", "3:8", "4:8", "Zoom-", "5:4", "6:4", "Rahmen-", "7:10"}));
    // Still the static text from the build above; its editors give way when the next type is
    // shown.
    auto* rotation = PropertiesPanelProbe::editor<QDoubleSpinBox>(panel, Widget_Text_Static::Param_Rotation);
    auto* zoom = PropertiesPanelProbe::editor<QDoubleSpinBox>(panel, Widget_Text_Static::Param_Zoom);
    ASSERT_TRUE(rotation && zoom);
    // Comparing tuples checks minimum, maximum and decimals together. The text may be zoomed up to
    // 200, the symbol only to 100.
    EXPECT_EQ(std::make_tuple(rotation->minimum(), rotation->maximum(), rotation->decimals()), std::make_tuple(0.0, 360.0, 0));
    EXPECT_EQ(std::make_tuple(zoom->minimum(), zoom->maximum(), zoom->decimals()), std::make_tuple(1.0, 200.0, 0));

    EXPECT_EQ(build(1), (QStringList{"Anzeige+", "0:7", "6:8", "7:8", "Rahmen-", "12:10", "Anzeige Wert+", "1:6",
                                     "10:5", "2:4", "3:4"}));
    auto* alignment = PropertiesPanelProbe::editor<QComboBox>(panel, Widget_Text_Value::Param_ValueAlignment);
    ASSERT_NE(alignment, nullptr);
    // The position in the list is the stored value: 0 puts the value behind the text, 1 at the
    // right edge.
    EXPECT_EQ(alignment->count(), 2);
    EXPECT_EQ(alignment->itemText(0), "Wie Text");
    EXPECT_EQ(alignment->itemText(1), "Rechts");

    const QStringList variable = build(18);
    // Two headings, three inactive rows and one frame row make 6 lines; each of the 16 entries
    // adds a heading and four rows, which gives 86 in all.
    ASSERT_EQ(variable.size(), 2 + 3 + 1 + 16 * 5);
    EXPECT_EQ(variable.mid(0, 7), (QStringList{"Anzeige inaktiv+", "1:7", "2:8", "3:8", "Rahmen-", "0:10",
                                               "Anzeige 1-"}));
    // The panel lists an entry's value, index 11, ahead of its text, index 10, so the order of
    // rows is not the stored order.
    EXPECT_EQ(variable.mid(7, 4), (QStringList{"11:4", "10:7", "12:8", "13:8"}));
    // The last entry's heading stands at 6 + 15 * 5 = 81.
    EXPECT_EQ(variable.mid(81, 5), (QStringList{"Anzeige 16-", "71:4", "70:7", "72:8", "73:8"}));
}

TEST_F(TextWidgetTest, ValueTextFormatsTheLinkedVariable)
{
    auto* widget = made<Widget_Text_Value>(1);
    // The blank at the end belongs to the text; nothing is put between it and the value.
    widget->record.parameters[Widget_Text_Value::Param_Text].value = "Temperatur ";
    widget->record.parameters[Widget_Text_Value::Param_Format].value = "%.1f";
    link(widget, 0.0);
    widget->applyParams();
    deliverValue(21.46);
    // The fixed text and the formatted value are kept in two fields, so a new value touches only
    // the second. 21.46 is rounded to 21.5 by "%.1f".
    EXPECT_EQ(widget->text + widget->valueText, "Temperatur 21.5");
    // A new format shows at once, without a telegram.
    widget->record.parameters[Widget_Text_Value::Param_Format].value = "%.2f";
    // setModified reads the parameters again and formats the value that is already there.
    widget->setModified();
    EXPECT_EQ(widget->valueText, "21.46");
    // Factor and offset: (value + offset) x factor.
    widget->record.parameters[Widget_Text_Value::Param_Factor].value = "10";
    // The offset is added first: (21.46 - 1.46) * 10 = 200. Multiplying first would give 214.6 -
    // 1.46 = 213.14.
    widget->record.parameters[Widget_Text_Value::Param_Offset].value = "-1.46";
    widget->setModified();
    EXPECT_EQ(widget->valueText, "200.00");
}

// The two places are told apart by the columns in which red font pixels appear, first for the
// default alignment and then for alignment "1".
TEST_F(TextWidgetTest, ValueStandsAfterTheTextOrAtTheRightEdge)
{
    auto* widget = made<Widget_Text_Value>(1);
    // Wide enough that a short "T7" at the left cannot reach the right edge by itself.
    widget->resize(300, 40);
    widget->record.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    widget->record.parameters[Widget_Text_Value::Param_Text].value = "T";
    widget->record.parameters[Widget_Text_Value::Param_Format].value = "%.0f";
    // This is the same colour as Qt::red, which columnsOf looks for by exact comparison.
    widget->record.parameters[Widget_Text_Value::Param_Font].value = "ff0000";
    link(widget, 7);
    widget->applyParams();
    const std::pair<int, int> afterText = columnsOf(widget->grab().toImage(), Qt::red);
    widget->record.parameters[Widget_Text_Value::Param_ValueAlignment].value = "1";
    widget->applyParams();
    const std::pair<int, int> right = columnsOf(widget->grab().toImage(), Qt::red);
    // If no red pixel were found, both columns would be -1 and the check for less than 100 would
    // pass for nothing.
    ASSERT_GE(afterText.first, 0);
    EXPECT_LT(afterText.second, 100) << "\"T7\" at the left";
    EXPECT_LT(right.first, 20) << "the text stays at the left";
    EXPECT_GT(right.second, 280) << "the value at the right edge";
}

// Entries are tried in order and the first whose value equals the variable's wins. Entry 0 stands
// for the inactive text and is used when none matches.
TEST_F(TextWidgetTest, VariableTextChoosesTheFirstMatchingEntry)
{
    auto* widget = made<Widget_Text_Variable>(18);
    // A reference into the widget's record, so the assignments below change the widget's own
    // parameters.
    auto& p = widget->record.parameters;
    p[Widget_Text_Variable::Param_Text].value = "Aus";
    p[Widget_Text_Variable::Param_Background].value = "000080";
    p[Widget_Text_Variable::entryTextParam(1)].value = "Eins";
    p[Widget_Text_Variable::entryBackgroundParam(1)].value = "008000";
    p[Widget_Text_Variable::entryTextParam(2)].value = "Zwei";
    // Entry 1 has the value 1 by default, so now two entries match it.
    p[Widget_Text_Variable::entryValueParam(2)].value = "1";
    p[Widget_Text_Variable::entryBackgroundParam(2)].value = "800000";
    // Moves entry 3 away from its default of 3, so that a delivered 3 finds no entry and falls
    // back to the inactive text.
    p[Widget_Text_Variable::entryValueParam(3)].value = "99";
    link(widget, 0, DataType_Counter8);
    widget->applyParams();
    // The variable already holds a 0, but no telegram has reached the page yet.
    EXPECT_EQ(widget->chosenEntry(), 0) << "the inactive text until a value arrives";
    struct Row {
        const char* name;
        double value;
        int entry;
        QColor fill;
    };
    const Row rows[] = {
        {"first_of_two_equal_entries", 1, 1, QColor(0, 0x80, 0)},
        {"no_entry_for_the_value", 3, 0, QColor(0, 0, 0x80)},
        {"last_entry_by_default", 16, 16, QColor(0xf5, 0xf5, 0xf5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deliverValue(row.value);
        EXPECT_EQ(widget->chosenEntry(), row.entry);
        // The point 3, 3 is near the corner and away from the text, so it shows the background of
        // the chosen entry.
        EXPECT_EQ(widget->grab().toImage().pixelColor(3, 3), row.fill);
    }
}

// Covers the font size of turned text, the background with the opacity at both ends, and the
// translation of the text when the parameters are applied.
TEST_F(TextWidgetTest, StaticTextFontBackgroundAndTranslation)
{
    auto* widget = made<Widget_Text_Static>(0);
    ASSERT_EQ(widget->size(), QSize(150, 40));
    // A smaller side of 100 makes the expected percentages equal to pixel sizes.
    widget->resize(200, 100);
    struct Row {
        const char* name;
        const char* text;
        int pixelSize; //!< percent of the smaller side, 100
    };
    // Line feeds are stored as a backslash and an n. The size is the zoom of 100 less an amount
    // that depends on their number: 10 for none, 5 for one and 3 for two.
    const Row rows[] = {
        {"one_line_zoom_less_10", "Text", 90},
        {"two_line_feeds_zoom_less_3", "a\\nb\\nc", 97},
        {"one_line_feed_zoom_less_5", "a\\nb", 95},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        widget->record.parameters[Widget_Text_Static::Param_Text].value = row.text;
        widget->record.parameters[Widget_Text_Static::Param_Rotation].value = "90";
        widget->applyParams();
        EXPECT_EQ(widget->rotatedTextFont().pixelSize(), row.pixelSize);
        // Grabbing also runs the painting of the turned text once.
        EXPECT_FALSE(widget->grab().isNull());
    }

    widget->record.parameters[Widget_Text_Static::Param_Background].value = "00ff00";
    widget->record.parameters[Widget_Text_Static::Param_Rotation].value = "0";
    // The field is an opacity: 100 paints the background fully, 0 not at all.
    widget->record.transparency = 100;
    widget->applyParams();
    EXPECT_EQ(widget->grab().toImage().pixelColor(2, 2), QColor(0, 0xff, 0));
    widget->record.transparency = 0;
    widget->update();
    // The page is grabbed instead of the widget so that what lies behind it is seen; the point is
    // therefore shifted by the widget's position on the page.
    EXPECT_NE(page->grab().toImage().pixelColor(widget->geometry().topLeft() + QPoint(2, 2)), QColor(0, 0xff, 0))
        << "no background at opacity 0";

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // The translator is needed only while applyParams runs. The widget keeps the translated
    // string, so the check can follow its removal.
    QCoreApplication::installTranslator(&english);
    widget->record.parameters[Widget_Text_Static::Param_Text].value = "Hintergrund";
    widget->applyParams();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(widget->text, "Background");
}

// A text of megabytes would be hashed once per loaded translation on every
// build of its page: only texts as short as the widgets' own are looked up.
TEST_F(TextWidgetTest, AnInstallersLongTextIsShownAsItStandsAndNotLookedUp)
{
    // Notes every source text that Qt asks it for, which makes a lookup visible even when it finds
    // nothing.
    struct AskedTranslator : QTranslator {
        mutable std::vector<std::string> asked;
        // A QTranslator without a loaded file reports itself as empty; this one works without a
        // file and has to say otherwise.
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
        {
            asked.emplace_back(source);
            // A null string means no translation, so Qt goes on to the next translator and in the
            // end to the source text.
            return QString();
        }
        bool wasAsked(const std::string& source) const
        {
            return std::find(asked.begin(), asked.end(), source) != asked.end();
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    auto* widget = made<Widget_Text_Static>(0);
    // 300 letters, a line feed written as backslash and n, and an umlaut in UTF-8. This covers the
    // length limit, the line feed and the decoding in one text.
    const std::string longText = std::string(300, 'x') + "\\n\xc3\xa4nde";
    widget->record.parameters[Widget_Text_Static::Param_Text].value = longText;
    widget->applyParams();
    // Copied now because the next applyParams replaces the widget's text.
    const QString shownLong = widget->text;
    widget->record.parameters[Widget_Text_Static::Param_Text].value = "Text";
    widget->applyParams();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_FALSE(translator.wasAsked(longText)) << "the long text was looked up";
    // The counterpart to the check above: it proves that the translator was really in use, without
    // which the long text would pass as not looked up in any case.
    EXPECT_TRUE(translator.wasAsked("Text")) << "the widget's own text is translated";
    // Skipping the lookup must not skip the rest: the line feed is still converted and the UTF-8
    // still decoded.
    EXPECT_EQ(shownLong, QString(300, QLatin1Char('x')) + QStringLiteral("\n\u00e4nde"));
}

// In the designer a text takes the press and becomes selected. While operating it lets the press
// go on to the page, yet still appears in the property and address panels.
TEST_F(TextWidgetTest, PressesPassThroughInTheOperatingMode)
{
    studio->show();
    studio->setWorkplace(2);
    Widget_Base* texts[] = {made<Widget_Text_Static>(0, 10, 10), made<Widget_Text_Value>(1, 200, 10),
                            made<Widget_Text_Variable>(18, 400, 10)};
    PressCounter counter;
    // Qt passes a mouse event that a widget ignores on to its parent, so a press counted here is
    // one that the text did not keep.
    page->installEventFilter(&counter);
    setStandInRecording(true);
    for (bool operating : {false, true}) {
        studio->operatingMode = operating;
        for (Widget_Base* widget : texts) {
            SCOPED_TRACE(widget->metaObject()->className());
            standInCalls().clear();
            counter.presses = 0;
            // Emptied before each press, so that the widget found in the panel afterwards was put
            // there by this press.
            area()->visuProperties()->clearWidget();
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &press);
            // The release ends the press before the next widget gets its own; it is not counted,
            // as the filter looks at presses only.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(widget, &release);
            if (operating) {
                EXPECT_EQ(counter.presses, 1) << "the press goes on to the page";
                EXPECT_EQ(area()->visuProperties()->shownWidget(), widget) << "shown in the properties panel";
                EXPECT_TRUE(area()->visuProperties()->widgetTree()->isHidden()) << "without its rows while operating";
                EXPECT_EQ(area()->visuAddressPanel()->shownWidget(), widget) << "and its links";
            } else {
                EXPECT_EQ(counter.presses, 0) << "the designer takes the press";
                EXPECT_TRUE(widget->selected);
            }
        }
    }
    // Leaves the operating mode before the fixture is torn down.
    studio->operatingMode = false;
}
