// The widget base through a widget class of the tests: parameters kept
// through a project file, typed getters, colour texts and the colour scheme,
// value texts (hostile formats included), geometry and font, dialogs, value
// telegrams and writes without a link, and nesting into containers.

#include "Widget_Base.h"

#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Network_Message.h"
#include "StudioHarness.h"
#include "StudioServicesFake.h"
#include "TestWidget.h"
#include "WidgetColourText.h"
#include "WidgetTypeNames.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Page.h"
#include "Widget_Param_Kind.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHideEvent>
#include <QList>
#include <QRect>
#include <QTextCodec>
#include <QTranslator>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds real widgets on a page without a studio window and checks what they store, show and send.
// SetUp opens a project and makes an empty page, and tests then create widgets on it from records;
// the page owns them. Most tests change a record or a variable in the project, call one method and
// compare the record, the text or the log that the test widget and its dialog keep. The designer's
// behaviour depends on whether a StudioServicesFake exists, so the place where a test declares one
// divides it into a part outside and a part inside the studio.
class WidgetBaseTest : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        // The harness comes first, since opening a project and building a page both rely on it.
        BareWindowHarness::SetUp();
        openProject(QStringLiteral("widgets.zpro"));
        makePage(1.0f);
    }
    void TearDown() override
    {
        // Deletes the page with its widgets while the harness and the open project still exist,
        // since widgets read variables from the project.
        page.reset();
        BareWindowHarness::TearDown();
    }

    // Replaces the current page. The old page and its widgets are deleted, so pointers from
    // earlier calls of widget() must not be used afterwards.
    Widget_Page& makePage(float zoom)
    {
        DB_Widget_Page record;
        record.id = "{page}";
        record.zoom = zoom;
        page = std::make_unique<Widget_Page>(nullptr, nullptr, record);
        return *page;
    }
    // The pointer is not owned by the test: the widget belongs to the page and goes with it,
    // unless a test deletes it earlier.
    TestWidget* widget(const DB_Widget& stored = DB_Widget()) { return new TestWidget(page.get(), stored); }
    // The id also serves as the name by which other widgets find their container. At zoom 1 the
    // stored place and the default size show as the rectangle (10, 20, 100, 30), which the nesting
    // tests expect.
    static DB_Widget named(const std::string& name, const std::string& container = std::string())
    {
        DB_Widget stored;
        stored.id = name;
        stored.containerId = container;
        stored.x = 10;
        stored.y = 20;
        return stored;
    }
    // Adds the variable to the open project and returns the entry itself, so that a test can set
    // its value and read it back after a write.
    static DB_Address_Sub_Group* addVariable(const DB_Address& a, int dataType, const char* name = "Wert")
    {
        return project().addressDatabase().addSubGroup(
            DB_Address_Sub_Group(a.main, a.middle, a.sub, name, dataType, 1));
    }
    // Sets mode and group address and no value; the widget is expected to take the value from the
    // variable.
    static DB_Address_Network_Telegram telegram(const DB_Address& group, int mode)
    {
        DB_Address_Network_Telegram t;
        t.setMode(mode);
        t.setGroupAddress(group.main, group.middle, group.sub);
        return t;
    }

    std::unique_ptr<Widget_Page> page;
};

// ---- Parameters ----

TEST_F(WidgetBaseTest, NewWidgetTakesEveryDefaultAndRegistersKindsCaptionsAndFillers)
{
    const TestWidget* w = widget();
    const std::vector<DB_Widget::PARAMETER>& p = w->record.parameters;
    // Seven registered parameters and two fillers. The fillers close the gap at 6 and 7, so that
    // an index always equals the place in the vector. The check must stop the test, because the
    // rows below index into it.
    ASSERT_EQ(p.size(), 9u);
    struct Row {
        const char* name;
        int index;
        std::string value;
        int kind;
        int state;
        std::string caption;
        std::string toolTip;
    };
    // A parameter without its own tool tip uses its caption. A registered parameter has state 1
    // and a filler -1. The background takes its default from the light scheme, and an image
    // without a default stays empty.
    const Row rows[] = {
        {"bool", TestWidget::Param_Shown, "1", Param_Bool, 1, "Anzeigen", "Anzeigen"},
        {"number_with_own_tip", TestWidget::Param_Level, "5", Param_Number, 1, "Stufe", "Stufe 0 bis 10"},
        {"combo", TestWidget::Param_Style, "2", Param_Combo, 1, "Stil", "Stil"},
        {"format", TestWidget::Param_Format, "%.1f", Param_Format, 1, "Format", "Format"},
        {"text", TestWidget::Param_Label, "Hallo", Param_Text, 1, "Text", "Text"},
        {"colour_from_scheme", TestWidget::Param_Background, "f5f5f5", Param_Color, 1, "Hintergrund", "Hintergrund"},
        {"gap_6_is_a_filler", 6, "", Param_Filler, -1, "", ""},
        {"gap_7_is_a_filler", 7, "", Param_Filler, -1, "", ""},
        {"image_may_stay_empty", TestWidget::Param_Picture, "", Param_Image, 1, "Bild", "Bild"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_Widget::PARAMETER& parameter = p[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(parameter.value, row.value);
        EXPECT_EQ(parameter.kind, row.kind);
        EXPECT_EQ(parameter.state, row.state);
        EXPECT_EQ(parameter.caption, row.caption);
        EXPECT_EQ(parameter.toolTip, row.toolTip);
    }
    ASSERT_EQ(w->record.linkCount(), 2);
    EXPECT_EQ(w->record.links()[1].caption, "Rückmeldung");
    // A new slot has a caption but no address yet.
    EXPECT_FALSE(w->linkAddress(TestWidget::Link_Value).isSet());
}

TEST_F(WidgetBaseTest, UserValuesSurviveSaveReopenAndRebuild)
{
    TestWidget* made = widget(named("{w1}"));
    made->record.parameters[TestWidget::Param_Shown].value = "0";
    made->record.parameters[TestWidget::Param_Level].value = "7";
    made->record.parameters[TestWidget::Param_Style].value = "0";
    made->record.parameters[TestWidget::Param_Format].value = "%d %%";
    made->record.parameters[TestWidget::Param_Label].value = ""; // an empty text is a setting
    made->record.parameters[TestWidget::Param_Background].value = "ff00ff00";
    made->record.parameters[TestWidget::Param_Picture].value = "logo.png";
    made->record.link(TestWidget::Link_Feedback)->address = DB_Address(1, 2, 3);
    // A copy of the record, so the later comparison does not depend on the widget it came from.
    const DB_Widget edited = made->record;

    // The lambda fills the project before it is saved, and the call returns the path of the
    // written file.
    const QString file = writeProject(QStringLiteral("saved.zpro"), [&](DB_Project_File& written) {
        DB_Widget_Page stored;
        stored.id = "{page}";
        DB_Widget widgetRecord = edited;
        // The widget record names the page it belongs to, so both ids have to match.
        widgetRecord.pageId = stored.id;
        stored.addWidget(widgetRecord);
        written.widgetPages().addPage(stored);
    });
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(file.toUtf8().constData())) << reopened.lastError();
    ASSERT_EQ(reopened.widgetPages().pages.size(), 1u);
    ASSERT_EQ(reopened.widgetPages().pages[0].widgets.size(), 1u);
    // Copied out of the project, because the project is closed before the widget is rebuilt.
    DB_Widget loaded = reopened.widgetPages().pages[0].widgets[0];
    reopened.close();
    EXPECT_EQ(loaded.parameters.size(), 9u) << "the fillers are stored like any parameter";

    // Building a widget from a stored record registers the parameters again and must keep the
    // stored values instead of writing the defaults over them.
    const TestWidget* rebuilt = widget(loaded);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rebuilt->record.parameters[static_cast<std::size_t>(i)].value,
                  edited.parameters[static_cast<std::size_t>(i)].value);
    }
    // QString() equals an empty string in a comparison, whether that one is null or not.
    EXPECT_EQ(rebuilt->paramString(TestWidget::Param_Label), QString());
    EXPECT_EQ(rebuilt->linkAddress(TestWidget::Link_Feedback), DB_Address(1, 2, 3));
    EXPECT_EQ(rebuilt->record.links()[0].caption, "Wert") << "captions come back from the registration";

    // An empty stored number takes its default again; an empty text stays.
    loaded.parameters[TestWidget::Param_Level].value.clear();
    loaded.parameters[TestWidget::Param_Shown].value.clear();
    // The registration decides by kind: the emptied number and switch go back to 5 and 1, while
    // the empty label counts as the user's choice.
    const TestWidget* again = widget(loaded);
    EXPECT_EQ(again->paramText(TestWidget::Param_Level), "5");
    EXPECT_EQ(again->paramText(TestWidget::Param_Shown), "1");
    EXPECT_EQ(again->paramText(TestWidget::Param_Label), "");
}

// Answers only texts of the test widget's class.
class ClassTranslator : public QTranslator
{
public:
    // No .qm file is loaded here, so the base class would report itself as empty, and
    // installTranslator does not accept an empty translator as a success.
    bool isEmpty() const override { return false; }
    // A null QString tells Qt that there is no translation, and it goes on to the next translator
    // and at last to the source text. The context and the source are wrapped in QByteArray so that
    // their characters are compared, not their addresses.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "TestWidget")
            return QString();
        if (QByteArray(source) == "Stufe")
            return QStringLiteral("Level");
        if (QByteArray(source) == "Rückmeldung")
            return QStringLiteral("Feedback");
        return QString();
    }
};

TEST_F(WidgetBaseTest, CaptionsAreTranslatedWithTheClassNameAsContext)
{
    ClassTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The captions are looked up while the widget is built. The translator can be removed right
    // after that, since the record keeps the finished texts.
    const TestWidget* w = widget();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(w->record.parameters[TestWidget::Param_Level].caption, "Level");
    EXPECT_EQ(w->record.parameters[TestWidget::Param_Shown].caption, "Anzeigen") << "no translation: the source";
    EXPECT_EQ(w->record.links()[TestWidget::Link_Feedback].caption, "Feedback");
}

TEST_F(WidgetBaseTest, GettersNeverFail)
{
    TestWidget* w = widget();
    auto& p = w->record.parameters;
    struct Row {
        const char* name;
        std::string text;
        int asInt;
        double asDouble;
    };
    // The integer getter wants a whole number: 12.5 gives 0, not 12, while the floating-point
    // getter returns it. Blanks around a number are accepted, and text that is no number gives 0.
    const Row rows[] = {
        {"integer", "42", 42, 42.0},
        {"negative_with_blanks", " -7 ", -7, -7.0},
        {"decimal_is_no_integer", "12.5", 0, 12.5},
        {"word", "hoch", 0, 0.0},
        {"empty", "", 0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        p[TestWidget::Param_Level].value = row.text;
        EXPECT_EQ(w->paramInt(TestWidget::Param_Level), row.asInt);
        EXPECT_DOUBLE_EQ(w->paramDouble(TestWidget::Param_Level), row.asDouble);
    }
    // Valid indices run from 0 to 8, so 9 is the first one past the end. A colour outside is
    // invalid, unlike an empty colour text, which reads as black.
    for (int outside : {-1, 9, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(w->paramText(outside), "");
        EXPECT_EQ(w->paramString(outside), QString());
        EXPECT_EQ(w->paramInt(outside), 0);
        EXPECT_EQ(w->paramDouble(outside), 0.0);
        EXPECT_FALSE(w->paramColor(outside).isValid());
    }
    p[TestWidget::Param_Label].value = "Küche";
    EXPECT_EQ(w->paramString(TestWidget::Param_Label), QStringLiteral("Küche"));
}

TEST_F(WidgetBaseTest, ColourTextsReadTheLowTwentyFourBits)
{
    TestWidget* w = widget();
    struct Row {
        const char* name;
        const char* text;
        QColor colour;
    };
    // Digits in front of the last six are dropped, so 00ff0000 is as red as ff0000. Text that is
    // no hexadecimal number counts as 0 and gives black, even when it is a colour name.
    const Row rows[] = {
        {"six_digits", "ff0000", Qt::red},
        {"alpha_in_front_ignored", "00ff0000", Qt::red},
        {"hash", "#ff0000", Qt::red},
        {"word_is_no_number", "red", Qt::black},
        {"empty_is_black", "", Qt::black},
        {"grey", "232323", QColor(0x23, 0x23, 0x23)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w->record.parameters[TestWidget::Param_Background].value = row.text;
        EXPECT_EQ(w->paramColor(TestWidget::Param_Background), row.colour);
        // Both readers have to agree on these rows; the lines after the loop show where they part.
        EXPECT_EQ(colorFromHexText(QString::fromLatin1(row.text)), row.colour);
    }
    // The reader drops every "#"; the parameter hands "#..." to Qt's names.
    EXPECT_EQ(colorFromHexText(QStringLiteral("#23#2323")), QColor(0x23, 0x23, 0x23));
    // Qt finds no valid colour in a # followed by letters that are not all hexadecimal digits, so
    // the result is invalid and not black.
    w->record.parameters[TestWidget::Param_Background].value = "#red";
    EXPECT_FALSE(w->paramColor(TestWidget::Param_Background).isValid());
    w->record.parameters[TestWidget::Param_Background].value = "#0000ff";
    EXPECT_EQ(w->paramColor(TestWidget::Param_Background), QColor(Qt::blue));

    // The alpha of 0x40 is lost on purpose: the text starts with ff, and reading it back gives the
    // same red, green and blue with full opacity.
    const QColor semi(0x12, 0xab, 0x56, 0x40);
    EXPECT_EQ(colorToHexText(semi), QStringLiteral("ff12ab56")) << "written opaque, lower case";
    EXPECT_EQ(colorFromHexText(colorToHexText(semi)), QColor(0x12, 0xab, 0x56));
}

TEST_F(WidgetBaseTest, ColourSchemeRoles)
{
    // One scheme object serves the whole process, so what a test sets here would also reach the
    // tests that follow.
    Widget_Colour_Scheme& scheme = Widget_Colour_Scheme::instance();
    ASSERT_EQ(scheme.scheme(), 1) << "the light scheme from the start";
    // Sets the light scheme again when the test ends, also when it is left early.
    struct Restore {
        ~Restore() { Widget_Colour_Scheme::instance().setScheme(1); }
    } restore;

    // The first argument is put in front of the colour digits: an empty one gives them bare, "#"
    // gives a name that Qt can read.
    EXPECT_EQ(Widget_Base::themeColorName(QString(), 0), QStringLiteral("f5f5f5"));
    EXPECT_EQ(Widget_Base::themeColorName(QString(), 2), QStringLiteral("232323"));
    EXPECT_EQ(Widget_Base::themeColorName(QStringLiteral("#"), 6), QStringLiteral("#0b98cd"));
    EXPECT_EQ(Widget_Base::themeColor(3), QColor(0xdb, 0xdb, 0xdb));
    // Roles outside the range give an empty name and an invalid colour.
    EXPECT_EQ(Widget_Base::themeColorName(QString(), 9), QString());
    EXPECT_EQ(Widget_Base::themeColorName(QString(), -1), QString());
    EXPECT_FALSE(scheme.color(9).isValid());

    scheme.setScheme(0);
    EXPECT_EQ(scheme.colorName(5), QStringLiteral("FFFFFF"));
    EXPECT_EQ(Widget_Base::themeColorName(QString(), 0), QStringLiteral("232323"));
    // A widget takes its default colour from the scheme that is active while it is built, so the
    // scheme has to be switched before.
    EXPECT_EQ(widget()->paramText(TestWidget::Param_Background), "232323") << "new widgets take the scheme's colour";

    // Scheme 2 has no colours: each role gives an empty name and an invalid colour instead of
    // falling back to another scheme.
    scheme.setScheme(2);
    for (int role = 0; role < Widget_Colour_Scheme::RoleCount; ++role) {
        SCOPED_TRACE(role);
        EXPECT_EQ(scheme.colorName(role), QString());
        EXPECT_FALSE(Widget_Base::themeColor(role).isValid());
    }
}

TEST_F(WidgetBaseTest, TypeNamesAndToolTip)
{
    EXPECT_EQ(widgetTypeName(0), QStringLiteral("Statisch"));
    EXPECT_EQ(widgetTypeName(14), QStringLiteral("Statisch"));
    EXPECT_EQ(widgetTypeName(2008), QStringLiteral("Seitenüberschrift"));
    EXPECT_EQ(widgetTypeName(2010), QStringLiteral("Error Unknown"));
    EXPECT_EQ(widgetTypeName(16), QStringLiteral("Error Unknown"));
    EXPECT_TRUE(isBlockType(2009));
    EXPECT_FALSE(isBlockType(2010));
    EXPECT_FALSE(isBlockType(100));

    DB_Widget stored;
    stored.typeId = 2001;
    TestWidget* w = widget(stored);
    // The tool tip is set by applyParams, so it is called once without a studio and again after
    // one exists. The name in it follows type 2001 of the record, not the class of the widget.
    w->applyParams();
    EXPECT_EQ(w->toolTip(), QString()) << "no designer tool tip outside the studio";
    StudioServicesFake studio;
    w->applyParams();
    EXPECT_EQ(w->toolTip(), QStringLiteral("<b>Einzelraumregler</b><br>"));
}

// ---- Display texts ----

TEST_F(WidgetBaseTest, FormatValuePrintsByTheConversionLetter)
{
    struct Row {
        const char* name;
        double value;
        const char* format;
        bool isSigned;
        double factor;
        double offset;
        int dataType;
        QString expected;
    };
    // The offset is added before the factor multiplies: (2 + 1) x 3 = 9. A factor of 0 means no
    // factor, so the offset alone gives 3. The conversion letter decides whether an integer or a
    // double is printed, not the data type: 3.7 with %d prints 3. Signed values are clamped to 32
    // bits, so 1e12 becomes 2147483647, and a NaN printed as an integer gives 0.
    const Row rows[] = {
        {"two_decimals", 12.25, "%.2f", false, 0, 0, DataType_Float32, "12.25"},
        {"factor_applies", 1.5, "%.1f", false, 10, 0, DataType_Float32, "15.0"},
        {"percent_sign", 55.9, "%d %%", false, 0, 0, DataType_Float32, "55 %"},
        {"offset_without_factor", 2, "%d", false, 0, 1, DataType_Counter16, "3"},
        {"offset_then_factor", 2, "%d", false, 3, 1, DataType_Counter16, "9"},
        {"no_percent_is_empty", 5, "Wert", false, 0, 0, DataType_Float32, ""},
        {"empty_format", 5, "", false, 0, 0, DataType_Float32, ""},
        {"f_with_d_prints_integer", 3.7, "%d fach", false, 0, 0, DataType_Float32, "3 fach"},
        {"exponent_prints_double", 1234.5, "%e", false, 0, 0, DataType_Float32, "1.234500e+03"},
        {"hex_prints_integer", 255, "%x", false, 0, 0, DataType_Counter16, "ff"},
        {"word_with_d", 2, "Stufe %d", false, 0, 0, DataType_Counter8, "Stufe 2"},
        {"unsigned_above_int_max", 3000000000.0, "%u", false, 0, 0, DataType_Counter32, "3000000000"},
        {"signed_negative_hex_is_32_bits", -1, "%x", true, 0, 0, DataType_Counter16, "ffffffff"},
        {"unsigned_data_below_zero_with_d", 10, "%d", false, 0, -20, DataType_Counter16, "-10"},
        {"signed_clamped_not_wrapped", 1e12, "%d", true, 0, 0, DataType_Counter32, "2147483647"},
        {"escapes_after_printing", 21.5, "%.1f\\n°C", false, 0, 0, DataType_Float32, "21.5\n°C"},
        {"i_with_f_in_text", 3, "%i auf", false, 0, 0, DataType_Counter8, "3 auf"},
        {"nan_as_integer", std::nan(""), "%d", false, 0, 0, DataType_Counter16, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Widget_Base::formatValue(row.value, QString::fromUtf8(row.format), row.isSigned, row.factor,
                                           row.offset, row.dataType),
                  row.expected);
    }
}

TEST_F(WidgetBaseTest, HostileFormatsGiveEmptyOrBoundedText)
{
    const QString longLiteral = QString(400, QLatin1Char('x'));
    // Each of these characters takes two bytes in UTF-8, so the text has 400 bytes and does not
    // fit into the limit of 254.
    const QString umlauts = QString(200, QChar(0x00e4));
    struct Row {
        const char* name;
        QString format;
        bool empty;
    };
    // A format passes with one plain conversion and with a width and precision of up to three
    // digits. Conversions that would read a pointer or write through one, a second conversion, a
    // star, a length letter or a position are refused, because the caller passes one number alone
    // and printf would read arguments that are not there.
    const Row rows[] = {
        {"string_conversion", "%s", true},
        {"write_back", "%n", true},
        {"pointer", "%p", true},
        {"two_conversions", "%d%d", true},
        {"star_width", "%*d", true},
        {"precision_of_four_digits", "%.4000f", true},
        {"width_of_four_digits", "%1000d", true},
        {"long_before_integer", "%ld", true},
        {"positional", "%1$d", true},
        {"lone_percent_at_end", "Wert %", true},
        {"long_literal_without_conversion", longLiteral, true},
        {"long_literal_with_conversion", longLiteral + "%d", false},
        {"long_precision", "%.400f", false},
        {"widest_accepted_float", "%999.999f", false},
        {"cut_between_umlauts", umlauts + "%d", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Written with %f, 1e308 has 309 digits before the point and runs past the limit by
        // itself, even without a long format.
        for (double value : {1e308, -1e308, 42.0}) {
            const QString text = Widget_Base::formatValue(value, row.format, false, 0, 0, DataType_Float64);
            const QByteArray bytes = text.toUtf8();
            if (row.empty)
                EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            else
                EXPECT_FALSE(text.isEmpty());
            // The limit counts bytes of UTF-8 and not characters, so a text with umlauts may hold
            // fewer characters.
            EXPECT_LE(bytes.size(), 254);
            QTextCodec::ConverterState state;
            QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
            EXPECT_EQ(state.invalidChars, 0) << "no UTF-8 sequence is cut";
        }
    }
    // Room for 254 bytes and the closing zero.
    char buffer[255];
    // Filled with a visible letter, so that a zero in the first place can only come from the call.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_FALSE(formatText254(buffer, "%s", 0, 0.0));
    EXPECT_EQ(buffer[0], '\0') << "a refused format leaves an empty text";
}

TEST_F(WidgetBaseTest, LinkValueTextByDataType)
{
    // The value bytes hold day, month and a year of two digits: 5, 3 and 24 show as 5.3.2024.
    DB_Address_Sub_Group* date = addVariable(DB_Address(1, 0, 1), DataType_Date, "Datum");
    date->valueData()[0] = 5;
    date->valueData()[1] = 3;
    date->valueData()[2] = 24;
    DB_Address_Sub_Group* time = addVariable(DB_Address(1, 0, 2), DataType_Time, "Zeit");
    time->valueData()[0] = 0x4E; // Tuesday (top bits), 14 o'clock
    time->valueData()[1] = 7;
    DB_Address_Sub_Group* text = addVariable(DB_Address(1, 0, 3), DataType_Text, "Meldung");
    // The text holds a backslash and an n as two characters; they become a line break when the
    // value is shown.
    text->setStringValue("Tür\\noffen");
    DB_Address_Sub_Group* real = addVariable(DB_Address(1, 0, 4), DataType_Float32, "Temperatur");
    real->setValue(21.5);
    DB_Address_Sub_Group* count = addVariable(DB_Address(1, 0, 5), DataType_Counter32, "Zähler");
    // Larger than a signed 32-bit number can hold, so a signed conversion on the way would change
    // it.
    count->setValue(4000000000.0);

    TestWidget* w = widget();
    struct Row {
        const char* name;
        DB_Address linked; //!< 0/0/0: unlinked
        const char* format;
        double factor;
        double offset;
        QString expected;
    };
    // Dates, times and texts ignore the format. A number with an empty format, or one without a
    // percent sign, is printed in general form after offset and factor: 21.5 x 2 = 43 and 21.5 +
    // 0.25 = 21.75. This differs from formatValue, which returns an empty text for such a format.
    // Without a link or a variable the value counts as 0, so an offset of -3 shows -3.
    const Row rows[] = {
        {"date", DB_Address(1, 0, 1), "%.2f", 0, 0, "5.3.2024"},
        {"time_without_weekday", DB_Address(1, 0, 2), "", 0, 0, "14:07"},
        {"text_unescaped", DB_Address(1, 0, 3), "%d", 0, 0, "Tür\noffen"},
        {"number_through_format", DB_Address(1, 0, 4), "%.1f °C", 0, 0, "21.5 °C"},
        {"number_general_form", DB_Address(1, 0, 4), "", 2, 0, "43"},
        {"format_without_percent", DB_Address(1, 0, 4), "Wert", 0, 0.25, "21.75"},
        {"unsigned_four_bytes", DB_Address(1, 0, 5), "%u", 0, 0, "4000000000"},
        {"refused_format", DB_Address(1, 0, 4), "%s", 0, 0, ""},
        {"unlinked_empty_format", DB_Address(), "", 0, 0, "0"},
        {"unlinked_with_offset", DB_Address(), "%d", 0, -3, "-3"},
        {"no_such_variable", DB_Address(9, 9, 9), "", 0, 0, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The address is changed in the record directly, and the next call reads it from there, so
        // one widget serves all rows.
        w->record.link(TestWidget::Link_Value)->address = row.linked;
        EXPECT_EQ(w->linkValueText(TestWidget::Link_Value, QString::fromUtf8(row.format), row.factor, row.offset),
                  row.expected);
    }
    EXPECT_EQ(w->linkValueText(7, QString(), 0, 0), QStringLiteral("0")) << "a slot never registered";
    // Known escapes are replaced and an unknown one such as \x keeps its backslash.
    EXPECT_EQ(unescapeText(QStringLiteral("a\\tb\\nc\\x")), QStringLiteral("a\tb\nc\\x"));
}

// ---- Geometry and font ----

TEST_F(WidgetBaseTest, MovesAndResizesStoreUnzoomedOnlyInTheStudio)
{
    {
        // Only a studio page keeps a zoom other than 1.
        StudioServicesFake building;
        // The fake ends with this block. The page keeps the zoom of 2, and the next steps run
        // outside the studio.
        makePage(2.0f);
    }
    DB_Widget stored = named("{w}");
    stored.width = 50;
    stored.height = 30;
    TestWidget* w = widget(stored);
    EXPECT_EQ(w->geometry(), QRect(20, 40, 100, 60)) << "stored geometry times the zoom";

    // A negative position stops at 0 on the screen, and the record keeps its 10 because no studio
    // exists.
    w->moveTo(-5, 10);
    EXPECT_EQ(w->pos(), QPoint(0, 10));
    EXPECT_EQ(w->record.x, 10.0f) << "outside the studio the record stays";

    // From here to the end of the test moves and resizes are written back to the record, divided
    // by the zoom: y = 10 is stored as 5.
    StudioServicesFake studio;
    w->moveTo(-5, 10);
    EXPECT_EQ(w->pos(), QPoint(0, 10));
    EXPECT_EQ(w->record.x, 0.0f);
    EXPECT_EQ(w->record.y, 5.0f);

    // The screen gets whole pixels, with 21.7 cut to 21, but the record keeps the fraction: 21.7 /
    // 2 = 10.85 and 61 / 2 = 30.5. Storing the cut value would let a widget drift with repeated
    // moves.
    w->setGeometryF(21.7f, 41, 100, 61);
    EXPECT_EQ(w->geometry(), QRect(21, 41, 100, 61));
    EXPECT_FLOAT_EQ(w->record.x, 10.85f);
    EXPECT_FLOAT_EQ(w->record.height, 30.5f);

    // The grid is 10 x zoom = 20 pixels; values are raised to the next line.
    settings->designerGrid = 0;
    w->snapIfGridOn();
    EXPECT_EQ(w->geometry(), QRect(21, 41, 100, 61)) << "grid off";
    settings->designerGrid = 1;
    w->snapIfGridOn();
    // Position and size are raised each by itself: 21 to 40, 41 to 60 and 61 to 80, while 100
    // already lies on a line. The record gets the results divided by 2.
    EXPECT_EQ(w->geometry(), QRect(40, 60, 100, 80));
    EXPECT_EQ(w->record.x, 20.0f);
    EXPECT_EQ(w->record.height, 40.0f);
}

TEST_F(WidgetBaseTest, FontFollowsTheZoomAndTheStoredHeight)
{
    StudioServicesFake studio;
    struct Row {
        const char* name;
        float zoom;
        float height; //!< stored, unzoomed
        int pixels;
    };
    // The zoom asks for 15 pixels times its factor, and 0.7 of the stored height can lower that:
    // 20 gives 14, and 30 gives 21 instead of the 30 pixels for zoom 2. A height of 5 would give
    // 3.5, so the floor of 6 takes over.
    const Row rows[] = {
        {"capped_by_height", 1.0f, 20, 14},
        {"never_below_six", 1.0f, 5, 6},
        {"tall_enough", 1.0f, 100, 15},
        {"zoomed", 2.0f, 100, 30},
        {"zoomed_but_capped", 2.0f, 30, 21},
        // 0.7 x 23 = 16 px lies above the 15 px of the zoom, but a 15 px line
        // is taller than 16 px: the cap must not make the text larger.
        {"cap_never_enlarges", 1.0f, 23, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own page for its zoom; the widget of the row before goes with the old
        // page.
        makePage(row.zoom);
        DB_Widget stored;
        stored.height = row.height;
        TestWidget* w = widget(stored);
        w->applyParams();
        EXPECT_EQ(w->font.family(), QStringLiteral("Arial"));
        EXPECT_TRUE(w->font.bold());
        EXPECT_EQ(w->font.pixelSize(), row.pixels);
        // The test widget notes the size of its last layout call, so equal sizes show that
        // applyParams led to one.
        EXPECT_EQ(w->lastResize, w->size()) << "applyParams lays the widget out";
    }
}

TEST_F(WidgetBaseTest, OutsideTheStudioTheFontScalesWithThePageOnScreen)
{
    makePage(1.0f);
    page->setFixedSize(2048, 1536); // the client shows the 1024 x 768 page twice as large
    DB_Widget stored;
    stored.height = 100;
    TestWidget* w = widget(stored);
    w->applyParams();
    // The page is 2048 / 1024 = 2 times as wide as its stored size, and 15 x 2 = 30. The stored
    // height of 100 is large enough not to lower it.
    EXPECT_EQ(w->font.pixelSize(), 30);
}

// ---- Dialogs ----

TEST_F(WidgetBaseTest, DialogsGetTicksMessagesAndAreHiddenOnModeChangeAndHide)
{
    TestWidget* w = widget();
    // The dialog enters itself in the widget's list when it is built, so the call of addDialog
    // below meets an entry that already exists.
    auto* dialog = new TestDialog(w);
    EXPECT_EQ(dialog->parentWidget(), page.get()) << "a child of the page";
    EXPECT_FALSE(dialog->isVisible());
    w->addDialog(dialog);
    EXPECT_EQ(w->dialogs.size(), 1) << "entered once";

    // Of these periods only 100 and 300 reach the dialogs, as the log below shows; slower work is
    // not passed on.
    for (int period : {100, 300, 500, 1000, 5000, 10000})
        w->onTimerTick(period);
    Network_Message header;
    header.init(35, 0);
    w->onNetworkMessage(&header, nullptr);
    EXPECT_EQ(dialog->calls, (QStringList{"tick(100)", "tick(300)", "message"}));

    // A child counts as visible in Qt only when its parents are shown too, so without this the
    // checks for hidden dialogs would pass for the wrong reason.
    page->show();
    w->show();
    dialog->show();
    w->onModeChanged(1);
    EXPECT_FALSE(dialog->isVisible()) << "a mode change hides the dialog";
    dialog->show();
    w->hide();
    EXPECT_FALSE(dialog->isVisible()) << "hiding the widget hides its dialogs";

    // A dialog deleted on its own leaves the list; the widget deletes the rest.
    auto* second = new TestDialog(w);
    // The widget must forget a dialog that is deleted elsewhere, or it would delete it a second
    // time in its own destructor.
    delete dialog;
    ASSERT_EQ(w->dialogs.size(), 1);
    EXPECT_EQ(w->dialogs.first(), second);
    // Deleting the widget also deletes the remaining dialog, although that is a child of the page,
    // and takes the widget out of the page's list.
    delete w;
    EXPECT_TRUE(page->findChildren<TestDialog*>().isEmpty());
    EXPECT_TRUE(page->widgets().isEmpty());
}

// ---- Telegrams and writes (the link itself: Widget_Base_LinkTest) ----

TEST_F(WidgetBaseTest, TelegramsReachOnlyLinkedSlotsAndTheirDialogs)
{
    DB_Address_Sub_Group* variable = addVariable(DB_Address(3, 1, 7), DataType_Float32);
    variable->setValue(19.5);
    TestWidget* w = widget();
    auto* dialog = new TestDialog(w);

    // The variable exists and the telegram is a write, but no slot holds the address, so the
    // widget reports the telegram as not its own.
    EXPECT_FALSE(w->onTelegram(telegram(DB_Address(3, 1, 7), DB_Address_Network_Telegram::Mode_Write)))
        << "no slot is linked";

    w->record.link(TestWidget::Link_Feedback)->address = DB_Address(3, 1, 7);
    // A read request carries no new value, so it is not passed on even though the address is
    // linked.
    EXPECT_FALSE(w->onTelegram(telegram(DB_Address(3, 1, 7), DB_Address_Network_Telegram::Mode_Read)));
    // The other slot is still unlinked and holds 0/0/0. A plain comparison of addresses would
    // match it here and report a value for a slot without a link.
    EXPECT_FALSE(w->onTelegram(telegram(DB_Address(), DB_Address_Network_Telegram::Mode_Write)));
    EXPECT_FALSE(w->onTelegram(telegram(DB_Address(3, 1, 8), DB_Address_Network_Telegram::Mode_Write)));
    EXPECT_TRUE(w->linkValues.isEmpty());
    EXPECT_TRUE(dialog->calls.isEmpty());

    // The value comes from the variable, not from the telegram's bytes.
    DB_Address_Network_Telegram response = telegram(DB_Address(3, 1, 7), DB_Address_Network_Telegram::Mode_Response);
    response.valueData()[0] = 0x7f;
    EXPECT_TRUE(w->onTelegram(response));
    EXPECT_EQ(w->linkValues, (QList<QPair<int, double>>{{TestWidget::Link_Feedback, 19.5}}));
    // The dialog gets the value of the slot first and the telegram itself after that. The 1 is the
    // index of the feedback slot.
    EXPECT_EQ(dialog->calls, (QStringList{"link(1,19.5)", "telegram"}));

    EXPECT_TRUE(w->isLinkedTo(3, 1, 7));
    EXPECT_FALSE(w->isLinkedTo(0, 0, 0)) << "unlinked slots hold 0/0/0 but are not linked to it";
    EXPECT_DOUBLE_EQ(w->linkValue(TestWidget::Link_Feedback), 19.5);
    EXPECT_EQ(w->linkValue(TestWidget::Link_Value), 0.0);
    // A slot number past the end reads as value 0 and an unset address, the same as an unlinked
    // slot.
    EXPECT_EQ(w->linkValue(40), 0.0);
    EXPECT_FALSE(w->linkAddress(40).isSet());
}

TEST_F(WidgetBaseTest, WritesWithoutLinkOrVariableDoNothing)
{
    DB_Address_Sub_Group* variable = addVariable(DB_Address(3, 1, 7), DataType_Float32);
    TestWidget* w = widget();
    EXPECT_FALSE(w->writeLink(TestWidget::Link_Value, 5)) << "unlinked";
    EXPECT_FALSE(w->writeLink(12, 5)) << "no such slot";
    // The address is set but the project has no variable for it, so there is no data type to send
    // with and the write is refused.
    w->record.link(TestWidget::Link_Value)->address = DB_Address(4, 4, 4);
    EXPECT_FALSE(w->writeLink(TestWidget::Link_Value, 5)) << "no such variable";

    // Without a link the value is changed locally and nothing is sent.
    w->record.link(TestWidget::Link_Value)->address = DB_Address(3, 1, 7);
    // The result tells whether something was sent, not whether the value changed: the call returns
    // false, and the variable still holds 23.25 afterwards.
    EXPECT_FALSE(w->writeLink(TestWidget::Link_Value, 23.25));
    EXPECT_DOUBLE_EQ(variable->value(), 23.25);
    EXPECT_FALSE(w->writeAddressValue(1, DB_Address()));
}

// ---- Nesting ----

TEST_F(WidgetBaseTest, ContainersNestByNameAndCirclesAreRefused)
{
    // A and B name each other as container, and S names itself, so neither wish can be met in
    // full.
    TestWidget* a = widget(named("A", "B"));
    TestWidget* b = widget(named("B", "A"));
    TestWidget* self = widget(named("S", "S"));
    TestWidget* orphan = widget(named("O", "nobody"));
    TestWidget* frame = widget(named("F"));
    TestWidget* inner = widget(named("I", "F"));
    TestWidget* twin = widget(named("F")); // a second widget of the same name
    // The order decides how the circle is broken. A is attached first and goes into B; when B asks
    // for A, it would land inside its own child and stays on the page.
    for (Widget_Base* w : page->widgets())
        w->attachToContainer();

    EXPECT_EQ(a->parentWidget(), b);
    EXPECT_EQ(b->parentWidget(), page.get()) << "B in A would close a circle";
    EXPECT_EQ(self->parentWidget(), page.get());
    EXPECT_EQ(orphan->parentWidget(), page.get());
    EXPECT_EQ(orphan->geometry(), QRect(10, 20, 100, 30)) << "stays at its stored place";
    EXPECT_EQ(inner->parentWidget(), frame) << "the first widget of the name wins";
    EXPECT_EQ(inner->geometry(), QRect(10, 20, 100, 30)) << "placed inside the container";

    // The list of children goes by the container name in the records, while the parent is one
    // certain widget. That is why the twin below lists the inner widget too, though it is not its
    // parent.
    EXPECT_EQ(frame->childWidgets(), (QList<Widget_Base*>{inner}));
    EXPECT_EQ(inner->containerWidget(), frame);
    EXPECT_EQ(orphan->containerWidget(), nullptr);
    EXPECT_EQ(frame->containerWidget(), nullptr);
    EXPECT_TRUE(twin->childWidgets().contains(inner)) << "children are found by name";

    // Attaching again changes nothing; deleting the page takes them all.
    a->attachToContainer();
    b->attachToContainer();
    EXPECT_EQ(a->parentWidget(), b);
    EXPECT_EQ(b->parentWidget(), page.get());
    // This dialog is a child of the page and also stands in the list of the inner widget. Deleting
    // the page must therefore delete it once, whichever of the two goes first.
    new TestDialog(inner);
    page.reset();
}

// A widget whose container is made before it and stays where it is, is made
// inside it; any other waits on the page for the nesting. Either way every
// order of records ends as nesting them one by one after all were made.
TEST_F(WidgetBaseTest, WidgetsAreMadeInsideTheirContainerAndEndAsNestedOneByOne)
{
    using Records = std::vector<std::pair<std::string, std::string>>; // name, container
    struct Row {
        const char* name;
        Records records;
    };
    const Row rows[] = {
        {"container_first", {{"F", ""}, {"a", "F"}, {"b", "F"}, {"c", ""}}},
        {"container_last", {{"a", "F"}, {"b", "F"}, {"F", ""}}},
        {"chain_in_order", {{"F", ""}, {"G", "F"}, {"H", "G"}, {"x", "H"}}},
        {"chain_backwards", {{"x", "H"}, {"H", "G"}, {"G", "F"}, {"F", ""}}},
        {"chain_through_a_late_container", {{"G", "F"}, {"x", "G"}, {"F", ""}, {"y", "G"}}},
        {"circle", {{"A", "B"}, {"B", "A"}, {"c", "A"}, {"d", "B"}}},
        {"circle_of_three_then_inside", {{"A", "C"}, {"B", "A"}, {"C", "B"}, {"x", "B"}}},
        {"own_name", {{"S", "S"}, {"S", "S"}, {"t", "S"}}},
        {"twins", {{"F", ""}, {"a", "F"}, {"F", ""}, {"b", "F"}}},
        {"twin_nested_first", {{"F", "T"}, {"T", ""}, {"F", ""}, {"a", "F"}}},
        {"unknown_container", {{"a", "nobody"}, {"b", "a"}}},
    };
    // Each widget's container by its place in the list (-1: the page), and
    // the order of every container's nested widgets.
    const auto shape = [](const Widget_Page& built) {
        // Widgets are described by their place in the page's list, because two builds of the same
        // records have different pointers.
        const QList<Widget_Base*> all = built.widgets();
        std::vector<int> parents;
        std::vector<std::vector<int>> stacking;
        for (Widget_Base* w : all) {
            // For a widget on the page itself the cast gives null, which the list does not
            // contain, so indexOf returns -1.
            parents.push_back(static_cast<int>(all.indexOf(qobject_cast<Widget_Base*>(w->parentWidget()))));
            std::vector<int> nested;
            // Children that are no widgets of the page are skipped. The order of children() is
            // also the drawing order in Qt, so comparing it checks which widget lies on top.
            for (QObject* child : w->children()) {
                if (auto* inner = qobject_cast<Widget_Base*>(child))
                    nested.push_back(static_cast<int>(all.indexOf(inner)));
            }
            stacking.push_back(nested);
        }
        return std::make_pair(parents, stacking);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made with their containers named, then nested.
        makePage(1.0f);
        for (const auto& [name, container] : row.records)
            widget(named(name, container));
        // Nests the widgets that had to wait, for example those whose container came later in the
        // list.
        page->attachContainers();
        // Kept as plain numbers, since the page it describes is replaced a few lines below.
        const auto madeInside = shape(*page);
        for (Widget_Base* w : page->widgets())
            EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 30)) << w->record.id << " at its stored place";

        // All made on the page first, then nested one by one.
        makePage(1.0f);
        for (const auto& [name, container] : row.records)
            widget(named(name));
        const QList<Widget_Base*> all = page->widgets();
        // The container names are filled in after all widgets exist, which forces each one to
        // start on the page. The index fits because the page lists its widgets in the order they
        // were made.
        for (std::size_t i = 0; i < row.records.size(); ++i)
            all[static_cast<int>(i)]->record.containerId = row.records[i].second;
        for (Widget_Base* w : all)
            w->attachToContainer();
        // Equal means the same parents and the same order within each container, so building
        // inside at once changes nothing the user could see.
        EXPECT_EQ(madeInside, shape(*page));
    }

    // Made inside at once, never moved there: the page never held it.
    makePage(1.0f);
    TestWidget* frame = widget(named("F"));
    TestWidget* inner = widget(named("a", "F"));
    EXPECT_EQ(inner->parentWidget(), frame);
    EXPECT_FALSE(page->children().contains(inner));
    // Nesting again keeps it in the first container of the name, not in a
    // second one made later, and the page lists every widget once.
    TestWidget* twin = widget(named("F"));
    // Called twice to show that a further call leaves the nesting as it is.
    page->attachContainers();
    page->attachContainers();
    EXPECT_EQ(inner->parentWidget(), frame);
    EXPECT_TRUE(twin->children().isEmpty());
    // The widget is already in the list; adding it again must neither repeat it nor move it to the
    // end.
    page->addWidget(inner);
    EXPECT_EQ(page->widgets(), (QList<Widget_Base*>{frame, inner, twin}));
    EXPECT_EQ(page->widgetsNamed("F"), (QList<Widget_Base*>{frame, twin}));
}

TEST_F(WidgetBaseTest, ModifiedMarksThePageInTheStudioAndReappliesParameters)
{
    TestWidget* w = widget();
    QStringList applied;
    // The widget writes a line into this list each time its parameters are applied.
    w->applyLog = &applied;
    // Without a studio the page stays unmarked, but the parameters are applied all the same. That
    // is why the log holds two entries after the second call.
    w->setModified();
    EXPECT_FALSE(page->isModified()) << "only while a studio window exists";
    StudioServicesFake studio;
    w->setModified();
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(applied.size(), 2);
    // The studio is asked to refresh its marker for the changed page, not just the flag in the
    // page.
    EXPECT_TRUE(studio.asked.contains(QStringLiteral("updatePageModifiedMarker()")));
}

} // namespace

// A damaged project file may hold any number as a position or size: each one
// loads, shows and saves within the page's range, a non-finite one as 0.
TEST_F(WidgetBaseTest, DamagedStoredGeometryIsHeldToThePage)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        float value;
        int position; //!< what x and y show
        int extent;   //!< what width and height show
    };
    // The limit 16777215 is 2^24 - 1, the largest widget size in Qt. Positions are held between
    // the negative and the positive limit, sizes between 0 and the limit, so -1e30 gives -16777215
    // as a position and 0 as a size. Infinite values become 0 and not the limit.
    const Row rows[] = {
        {"ten_billion", 1e10f, 16777215, 16777215},
        {"1e30", 1e30f, 16777215, 16777215},
        {"minus_1e30", -1e30f, -16777215, 0},
        {"infinite", inf, 0, 0},
        {"minus_infinite", -inf, 0, 0},
        {"nan", std::nanf(""), 0, 0},
        {"two_to_the_30", 1073741824.0f, 16777215, 16777215},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Widget stored = named("{w}");
        stored.x = stored.y = stored.width = stored.height = row.value;
        TestWidget* shown = widget(stored);
        EXPECT_EQ(shown->pos(), QPoint(row.position, row.position));
        // Qt may keep a widget smaller than asked for, never larger.
        EXPECT_LE(shown->width(), row.extent);
        // Made small before it is drawn, since grab() paints the whole widget into an image of its
        // size and the limit would need far too much memory.
        shown->resize(40, 30);
        shown->grab();

        // Snapped in the designer and stored back: a number again.
        StudioServicesFake studio;
        settings->designerGrid = 1;
        // The bad value is put back into the record, so that snapping starts from it and not from
        // a place already corrected.
        shown->record.x = shown->record.y = row.value;
        shown->snapIfGridOn();
        EXPECT_TRUE(std::isfinite(shown->record.x));
        // Damaged once more after the snap, so that saving and loading are checked with the bad
        // number as well.
        shown->record.x = row.value;
        const QString file = writeProject(QStringLiteral("geometry.zpro"), [&](DB_Project_File& written) {
            DB_Widget_Page page;
            page.id = "{page}";
            // The record goes into the file with the damaged x; the local page here is a stored
            // record and not the page of the fixture.
            DB_Widget saved = shown->record;
            saved.pageId = page.id;
            page.addWidget(saved);
            written.widgetPages().addPage(page);
        });
        DB_Project_File reopened;
        ASSERT_TRUE(reopened.open(file.toUtf8().constData())) << reopened.lastError();
        ASSERT_EQ(reopened.widgetPages().pages.size(), 1u);
        ASSERT_EQ(reopened.widgetPages().pages[0].widgets.size(), 1u);
        // Built before the project is closed, because the record is read straight from the
        // reopened project.
        const TestWidget* again = widget(reopened.widgetPages().pages[0].widgets[0]);
        reopened.close();
        EXPECT_GE(again->x(), -16777215);
        EXPECT_LE(again->x(), 16777215);
        // The row's first widget is removed here, so it is gone before the next row makes one with
        // the same id.
        delete shown;
    }
}
