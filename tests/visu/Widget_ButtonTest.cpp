// The universal, fixed-values and sliding-switch buttons: what they write to
// the controller simulator on loopback when pressed and clicked, how they
// follow the linked variable, their layout and what they paint (probed on
// grabs), and their parameters through a project file.

#include "VisuPageFixture.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "PropertiesPanelProbe.h"
#include "TestImages.h"
#include "Widget_Block_Button_FS.h"
#include "Widget_Common_Button_Fix_Values.h"
#include "Widget_Common_Button_Universal.h"
#include "Widget_Param_Kind.h"

#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The switched variable and the one the tests mark the order of the link with.
const DB_Address Switched(1, 2, 3);
// Shares the main and middle group with Switched, so the one group tree built in the set-up serves
// both. It has to exist in the studio's project as well as the simulator's, because
// reportFromController reads the marker's value back there.
const DB_Address Marker(1, 2, 9);

// The value a telegram carries, read as a single-precision variable reads it.
double telegramValue(const DB_Address_Network_Telegram& telegram)
{
    // The scratch variable keeps the address 1/2/3 even when a Marker telegram is decoded. The
    // callers have compared the group address before, so what counts here is the Float32 type,
    // which decides how the value bytes are read.
    DB_Address_Sub_Group scratch(1, 2, 3, "", DataType_Float32, 1);
    scratch.applyTelegram(telegram);
    return scratch.value();
}

bool near(const QRectF& a, const QRectF& b)
{
    // The expected rectangles in the tables are rounded to four decimals: 66.6667 stands for 200/3
    // and is off by about 0.00003, far below this tolerance, while a shift of a tenth of a pixel
    // still fails.
    const double e = 0.01;
    return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e &&
           std::abs(a.height() - b.height()) < e;
}

// Gives a failed comparison readable numbers: the result is streamed into the assertion message,
// which takes a std::string but not a QRectF.
std::string rectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Whether any pixel of the rectangle has that colour.
bool anyPixel(const QImage& image, const QRect& area, const QColor& colour)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops: QRect(80, 8, 50, 24) covers columns 80 to 129 and rows 8 to 31. The colour
    // has to match exactly, so a smoothed edge pixel of a letter does not count. An empty
    // rectangle gives false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// Two ways lead to a widget's state here. With connectSimulator, clicks travel over the link and
// are read back from the simulator's list of received frames, and reports come back the same way.
// With deliverLocally, the variable is set and the page notified directly, without any connection.
// Tests of layout and painting need neither.
class ButtonWidgetTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
        // Both variables are Float32, so fractional values such as 0.5 and 42.5 pass through a
        // telegram exactly and the tests can compare them with ==.
        DB_Address_Database& variables = project().addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Haus"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Licht"));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Schalter", DataType_Float32, 1));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 9, "Marke", DataType_Float32, 1));
    }
    void TearDown() override
    {
        // Several tests end in the operating mode. It is switched off before the base fixture
        // tears down, while the studio object can still be used.
        studio->operatingMode = false;
        VisuPageFixture::TearDown();
    }

    template <class Widget>
    Widget* made(int type, float x = 10, float y = 10)
    {
        // The cast gives null when the type number creates another class than the test asks for.
        // That is recorded with EXPECT because the ASSERT macros return without a value and cannot
        // stand in a function that returns a pointer.
        auto* widget = qobject_cast<Widget*>(page->createNewWidget(type, x, y));
        EXPECT_NE(widget, nullptr);
        return widget;
    }
    // Changes the address in the record alone; the callers run applyParams afterwards so that the
    // widget takes it up.
    static void linkSwitched(Widget_Base* widget) { widget->record.link(0)->address = Switched; }
    // Dereferences the lookup directly, so it may be used only while 1/2/3 is in the studio's
    // project, as it is from SetUp on.
    static DB_Address_Sub_Group& switched() { return *project().addressDatabase().getSubGroup(1, 2, 3); }

    // The studio logged in to the simulator, which holds the two variables too.
    void connectSimulator()
    {
        // The simulator has to run before its project can be filled. The groups mirror those of
        // SetUp so that both ends know the same variables with the same type, and they are in
        // place before the studio logs in.
        startSimulator();
        DB_Address_Database& remote = simulator->project().addressDatabase();
        remote.addMainGroup(DB_Address_Main_Group(1, "Haus"));
        remote.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Licht"));
        remote.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Schalter", DataType_Float32, 1));
        remote.addSubGroup(DB_Address_Sub_Group(1, 2, 9, "Marke", DataType_Float32, 1));
        matchControllerProject();
        useConnection(directEntry());
        logInAndSynchronise();
        // Drops the frames of the login and synchronisation, so that received() starts out empty
        // for the test.
        simulator->clearReceived();
    }

    // The values of the write telegrams to that variable the simulator received, in order.
    std::vector<double> received(const DB_Address& address) const
    {
        std::vector<double> values;
        for (const Simulator_Frame& frame : simulator->received()) {
            // The simulator's list holds frames of other commands too; their payload is no
            // telegram and must not be decoded as one.
            if (frame.command() != Network_Command::Telegram)
                continue;
            DB_Address_Network_Telegram telegram;
            // The copy is limited to the smaller of payload and telegram size: a short telegram
            // leaves the remaining bytes as constructed, and a longer payload cannot write past
            // the buffer.
            std::memcpy(telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(std::min(frame.payload.size(), DB_Address_Network_Telegram::Size)));
            // Both conditions are needed: without the address the marker's values would mix with
            // the switched ones, and without the mode a telegram that is not a write would be
            // counted as one.
            if (telegram.groupAddress() == address && telegram.mode() == DB_Address_Network_Telegram::Mode_Write)
                values.push_back(telegramValue(telegram));
        }
        return values;
    }
    // What the studio wrote to the switched variable, known complete once a
    // marker written after it has reached the simulator (the link keeps the order).
    std::vector<double> writtenToController()
    {
        // A fresh number for each call keeps the wait honest. Markers sent earlier stay in the
        // simulator's list, so a repeated value would be found at once, before the writes under
        // test had arrived.
        ++marks;
        EXPECT_TRUE(client().sendValue(Marker.main, Marker.middle, Marker.sub, marks));
        EXPECT_TRUE(linktest::waitFor([&] {
            const std::vector<double> seen = received(Marker);
            return std::find(seen.begin(), seen.end(), static_cast<double>(marks)) != seen.end();
        }));
        // Returns the writes since the last clearReceived, not since the last call. A test that
        // expects a click to write nothing therefore checks that the size has stayed the same.
        return received(Switched);
    }
    // The controller reports the switched variable at that value; returns
    // once the report has reached the studio's pages.
    void reportFromController(double value)
    {
        // Called for its wait; the returned list is not needed. If a click's write were still on
        // its way, the simulator's answer to it could arrive after the report and overwrite the
        // reported value.
        writtenToController(); // the answers to earlier writes come first
        const auto broadcast = [&](const DB_Address& address, double v) {
            // A temporary variable of the same type does the encoding, so neither the studio's nor
            // the simulator's own variable is changed before the telegram arrives.
            DB_Address_Sub_Group state(address.main, address.middle, address.sub, "", DataType_Float32, 1);
            state.setValue(v);
            DB_Address_Network_Telegram telegram;
            telegram.fromVariable(state, DB_Address_Network_Telegram::Mode_Write, 0, 1, 1, 1);
            simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1);
        };
        broadcast(Switched, value);
        ++marks;
        // Sent after the switched value on the same connection. Once the marker's new value shows
        // in the studio's project, the report before it has been handled as well.
        broadcast(Marker, marks);
        const DB_Address_Sub_Group* marker = project().addressDatabase().getSubGroup(1, 2, 9);
        EXPECT_TRUE(linktest::waitFor([&] { return marker->value() == marks; }));
    }
    // The switched variable takes the value in the studio and its telegram reaches the page.
    void deliverLocally(double value)
    {
        // The value has to be set before the page is told: the telegram below gets a mode and an
        // address but no value, so a widget can learn the new value only from the project's
        // variable.
        switched().setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
        telegram.setGroupAddress(Switched.main, Switched.middle, Switched.sub);
        page->onTelegram(telegram);
    }

    static void press(QWidget* widget, QPoint at = QPoint(5, 5))
    {
        // sendEvent runs the handler before it returns, so the caller can check the widget on the
        // next line, and a widget that was never shown gets the event too. The first button
        // argument is the one that changed, the second the buttons held afterwards.
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    static void release(QWidget* widget, QPoint at = QPoint(5, 5))
    {
        // No button is held any more after the release, hence Qt::NoButton as the state, while the
        // left button is still named as the cause.
        QMouseEvent event(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    static void click(QWidget* widget, QPoint at = QPoint(5, 5))
    {
        press(widget, at);
        release(widget, at);
    }

    Widget_Page* page = nullptr;
    int marks = 0; //!< the last marker value written or reported; each is new
};

// ---- Universal button ----

TEST_F(ButtonWidgetTest, UniversalButtonWritesByItsType)
{
    connectSimulator();
    struct Step {
        char action;      //!< 'p' press, 'r' release, 'c' press and release, 'l' link value from the controller
        double value;     //!< the link value of 'l'
        bool onLook;      //!< drawn on afterwards
    };
    // One row is a new button with its parameters, the steps done to it and the complete list of
    // values the simulator must have received at the end. Reported values do not belong in that
    // list, as they travel the other way.
    struct Row {
        const char* name;
        int type;
        double off;
        double on;
        bool operating;
        std::vector<Step> steps;
        std::vector<double> written;
    };
    // In toggle_starts_from_value_off the press writes 1, the release nothing, and the two clicks
    // write 0 and 1. In toggle_follows_reported_values (off 3, on 7) the report of 7 turns the
    // button on, so the click writes 3; the reports of 7 and then 3 leave it off, so the last
    // click writes 7. Without following the last report it would write 3 again. With both values 5
    // the button looks on after every click and still writes each time.
    const std::vector<Row> rows = {
        {"toggle_starts_from_value_off", 0, 0, 1, true,
         {{'p', 0, true}, {'r', 0, true}, {'c', 0, false}, {'c', 0, true}}, {1, 0, 1}},
        {"toggle_follows_reported_values", 0, 3, 7, true,
         {{'l', 7, true}, {'c', 0, false}, {'l', 7, true}, {'l', 3, false}, {'c', 0, true}}, {3, 7}},
        {"toggle_with_equal_values_writes_it_every_time", 0, 5, 5, true,
         {{'c', 0, true}, {'c', 0, true}, {'c', 0, true}}, {5, 5, 5}},
        {"momentary_on_only_while_pressed", 1, 0, 1, true,
         {{'p', 0, true}, {'r', 0, false}, {'l', 1, true}, {'l', 0, false}}, {1, 0}},
        {"value_on_at_every_click_never_on_from_link", 2, 0, 4, true,
         {{'p', 0, true}, {'r', 0, false}, {'c', 0, false}, {'l', 4, false}}, {4, 4}},
        {"other_type_writes_nothing_and_ignores_links", 5, 0, 1, true,
         {{'c', 0, false}, {'l', 1, false}, {'c', 0, false}}, {}},
        {"edit_mode_writes_nothing", 0, 0, 1, false, {{'c', 0, false}, {'c', 0, false}}, {}},
    };
    float y = 10;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row before may have left the operating mode on. The button is created and set up in
        // edit mode, and the row's own mode applies from the first step on.
        studio->operatingMode = false;
        auto* button = made<Widget_Common_Button_Universal>(120, 10, y);
        // The buttons of earlier rows stay on the page, 40 pixels high at steps of 50, and remain
        // linked to the same variable. They hear the reports too, but only the row's own button is
        // pressed.
        y += 50;
        button->record.parameters[Widget_Common_Button_Universal::Param_Type].value = std::to_string(row.type);
        button->record.parameters[Widget_Common_Button_Universal::Param_ValueOff].value = QString::number(row.off).toStdString();
        button->record.parameters[Widget_Common_Button_Universal::Param_ValueOn].value = QString::number(row.on).toStdString();
        linkSwitched(button);
        button->applyParams();
        studio->operatingMode = row.operating;
        // Without this the writes of the row before would still be in the list compared at the
        // end.
        simulator->clearReceived();
        int stepNumber = 0;
        for (const Step& step : row.steps) {
            SCOPED_TRACE(stepNumber++);
            switch (step.action) {
            case 'p':
                press(button);
                break;
            case 'r':
                release(button);
                break;
            case 'c':
                click(button);
                break;
            default:
                reportFromController(step.value);
                break;
            }
            // Checked with no wait after a press or click, so the button has to change its look by
            // itself and not when the controller answers. After an 'l' step the report has already
            // arrived.
            EXPECT_EQ(button->onState, step.onLook);
        }
        EXPECT_EQ(writtenToController(), row.written);
    }
}

TEST_F(ButtonWidgetTest, UniversalButtonDefaultsAndLooks)
{
    auto* button = made<Widget_Common_Button_Universal>(120);
    // The probes below depend on this size: the label is looked for in columns 80 to 129 and rows
    // 8 to 31, around the centre of 210 x 40, and the point (6, 6) lies outside that area.
    ASSERT_EQ(button->size(), QSize(210, 40));
    const QColor background = Widget_Base::themeColor(0);
    const QColor font = Widget_Base::themeColor(2);
    EXPECT_EQ(button->textOff, "Aus");
    EXPECT_EQ(button->textOn, "Ein");
    EXPECT_EQ(button->currentValue, 0.0);
    EXPECT_FALSE(button->onState);

    QImage off = button->grab().toImage();
    EXPECT_EQ(off.pixelColor(6, 6), background);
    EXPECT_TRUE(anyPixel(off, QRect(80, 8, 50, 24), font)) << "the label in the middle";

    // There is neither a connection nor a linked variable in this test, so the on look comes from
    // the click alone.
    studio->operatingMode = true;
    click(button);
    ASSERT_TRUE(button->onState);
    QImage on = button->grab().toImage();
    EXPECT_EQ(on.pixelColor(6, 6), QColor(0, 0xff, 0));
    EXPECT_TRUE(anyPixel(on, QRect(80, 8, 50, 24), font));
    EXPECT_NE(on.copy(80, 8, 50, 24), off.copy(80, 8, 50, 24)) << "\"Ein\" in place of \"Aus\"";

    // Typed escapes become line breaks.
    button->record.parameters[Widget_Common_Button_Universal::Param_TextOn].value = "Licht\\nein";
    // The literal above holds a backslash and an n as two characters, as somebody would type them
    // into an editor. Applying the parameters turns them into one line break in textOn.
    button->applyParams();
    EXPECT_EQ(button->textOn, "Licht\nein");
}

TEST_F(ButtonWidgetTest, UniversalButtonGraphicPlacement)
{
    // Square pictures in one plain colour make the measuring simple: the drawn width equals the
    // drawn height, and the outermost coloured columns are the edges of the graphic.
    const QByteArray red = pngOf(10, 10, Qt::red);
    const QByteArray blue = pngOf(10, 10, Qt::blue);
    ASSERT_TRUE(project().putFile("aus.png", reinterpret_cast<const unsigned char*>(red.constData()), red.size()));
    ASSERT_TRUE(project().putFile("ein.png", reinterpret_cast<const unsigned char*>(blue.constData()), blue.size()));
    auto* button = made<Widget_Common_Button_Universal>(120);
    button->resize(200, 40);
    auto& p = button->record.parameters;
    p[Widget_Common_Button_Universal::Param_ImageOff].value = "aus.png";
    p[Widget_Common_Button_Universal::Param_ImageOn].value = "ein.png";
    button->applyParams();
    EXPECT_EQ(button->imageList(), (QStringList{"aus.png", "ein.png"}));
    ASSERT_NE(button->graphicOff, nullptr);
    ASSERT_NE(button->graphicOn, nullptr);

    struct Row {
        const char* name;
        const char* alignment;
        const char* zoom;
        int left;   //!< first red column, -1 none
        int right;  //!< last red column
    };
    // On a button of 200 x 40 a zoom of 100 draws a 40 pixel square: columns 0 to 39 at the left,
    // from (200 - 40) / 2 = 80 to 119 when centred, and 160 to 199 at the right. What is missing
    // to 100 is left free on both sides: at 75 that is 10 pixels each, leaving 20 pixels in
    // columns 10 to 29; at 50 it is 20 each and nothing remains; below 50 the size would be
    // negative.
    const Row rows[] = {
        {"zoom_100_fills_the_height_at_the_left", "0", "100", 0, 39},
        {"centred", "1", "100", 80, 119},
        {"right", "2", "100", 160, 199},
        {"zoom_75_leaves_a_quarter_of_the_height", "0", "75", 10, 29},
        {"zoom_50_leaves_nothing", "0", "50", -1, -1},
        {"zoom_below_50_draws_nothing", "0", "20", -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        p[Widget_Common_Button_Universal::Param_ImageAlignment].value = row.alignment;
        p[Widget_Common_Button_Universal::Param_Zoom].value = row.zoom;
        button->applyParams();
        const QImage image = button->grab().toImage();
        int first = -1;
        int last = -1;
        // Scans the middle row and keeps the first and last red column. Label pixels lying over a
        // centred graphic do not disturb this, since gaps between the two are not looked at.
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, 20) == QColor(Qt::red)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        // One column of tolerance allows for rounding and smoothing at the edges of the scaled
        // picture.
        EXPECT_NEAR(first, row.left, 1);
        EXPECT_NEAR(last, row.right, 1);
    }

    // The on state shows the other graphic; a missing image shows none.
    studio->operatingMode = true;
    p[Widget_Common_Button_Universal::Param_Zoom].value = "100";
    p[Widget_Common_Button_Universal::Param_ImageAlignment].value = "1";
    // Without a text nothing is painted over the centre, so the pixel at (100, 20) shows the
    // graphic or, without one, the background.
    p[Widget_Common_Button_Universal::Param_TextOn].value = "";
    button->applyParams();
    click(button);
    ASSERT_TRUE(button->onState);
    EXPECT_EQ(button->grab().toImage().pixelColor(100, 20), QColor(Qt::blue));
    p[Widget_Common_Button_Universal::Param_ImageOn].value = "fehlt.png";
    button->applyParams();
    // Applying the parameters has to let go of the former graphic when the named file is not in
    // the project. The on state survives this, which is why the same pixel turns from blue to the
    // green background.
    EXPECT_EQ(button->graphicOn, nullptr);
    EXPECT_EQ(button->grab().toImage().pixelColor(100, 20), QColor(0, 0xff, 0));
}

// A record written elsewhere may carry a second link (1/2/4 here): it then
// reports the state, and the switched variable's own values no longer decide.
TEST_F(ButtonWidgetTest, SecondLinkOfAStoredRecordReportsTheState)
{
    project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Rückmeldung", DataType_Float32, 1));
    // Goes through createWidget with a finished record, as opposed to createNewWidget with its
    // defaults. The order of the addLink calls fixes the indices: link 0 is the switched variable,
    // link 1 the one that reports.
    const auto stored = [&](int type, const std::string& name, float y) {
        DB_Widget made = record(page, type, name, 10, y);
        DB_Widget::LINK first;
        first.address = Switched;
        DB_Widget::LINK second;
        second.address = DB_Address(1, 2, 4);
        made.addLink(first);
        made.addLink(second);
        return page->createWidget(made);
    };
    // As deliverLocally, but for either variable: the value is stored in the project first, then
    // the page gets a telegram that carries just the address and mode.
    const auto report = [&](int sub, double value) {
        project().addressDatabase().getSubGroup(1, 2, sub)->setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
        telegram.setGroupAddress(1, 2, sub);
        page->onTelegram(telegram);
    };

    auto* button = qobject_cast<Widget_Common_Button_Universal*>(stored(120, "universal", 10));
    auto* group = qobject_cast<Widget_Common_Button_Fix_Values*>(stored(122, "fixwerte", 100));
    ASSERT_TRUE(button && group);
    ASSERT_EQ(button->record.linkCount(), 2);

    report(3, 1);
    EXPECT_TRUE(button->onState) << "either link shows the state";
    EXPECT_EQ(button->currentValue, 0.0) << "but the switched variable no longer moves the toggle";
    EXPECT_EQ(group->selectedIndex, 0) << "the button of the value kept, not of the value reported";

    // The group's buttons stand for the values 0 and 1, so a report of 1 on the second link
    // selects index 1, which the same value on the first link did not do.
    report(4, 1);
    EXPECT_EQ(group->selectedIndex, 1);
    EXPECT_EQ(switched().value(), 1.0);
    // The switched variable still holds 1 from the first report. Nothing in the test sets it to 0,
    // so finding 0 there proves that the report on 1/2/4 was copied to it.
    report(4, 0);
    EXPECT_FALSE(button->onState);
    EXPECT_EQ(group->selectedIndex, 0);
    EXPECT_EQ(switched().value(), 0.0) << "set locally from the report";
}

// ---- Fixed-values button ----

TEST_F(ButtonWidgetTest, FixedValuesNewWidgetHasTwoButtonsSideBySide)
{
    auto* group = made<Widget_Common_Button_Fix_Values>(122);
    ASSERT_EQ(group->size(), QSize(250, 50));
    ASSERT_EQ(group->buttons.size(), 2);
    EXPECT_EQ(group->buttons[0].text, "Schalter\n1");
    EXPECT_EQ(group->buttons[1].text, "Schalter\n2");
    EXPECT_EQ(group->buttons[0].value, 0.0);
    EXPECT_EQ(group->buttons[1].value, 1.0);
    EXPECT_EQ(group->buttons[0].rect, QRectF(0, 0, 125, 50));
    EXPECT_EQ(group->buttons[1].rect, QRectF(125, 0, 125, 50));
    // All eight sets of parameters exist although two buttons are laid out. They are numbered from
    // 1, and the default value is the number less one, so 7 for the eighth. The record keeps the
    // typed escape, while the text in buttons holds a real line break.
    EXPECT_EQ(group->record.parameters[Widget_Common_Button_Fix_Values::textParam(8)].value, "Schalter\\n8");
    EXPECT_EQ(group->record.parameters[Widget_Common_Button_Fix_Values::valueParam(8)].value, "7");
    EXPECT_EQ(group->record.parameters[Widget_Common_Button_Fix_Values::valueParam(8)].caption, "Wert");
}

TEST_F(ButtonWidgetTest, FixedValuesShowTheButtonOfTheLinkedValue)
{
    auto* group = made<Widget_Common_Button_Fix_Values>(122);
    linkSwitched(group);
    group->applyParams();
    const QColor green(0, 0xff, 0);
    struct Row {
        const char* name;
        double value;
        int selected;
    };
    // The value has to equal that of a button: 0.5 lies between the defaults 0 and 1, is not
    // rounded to either, and leaves no button selected (-1).
    const Row rows[] = {
        {"one_is_the_second", 1, 1},
        {"zero_is_the_first", 0, 0},
        {"half_is_none", 0.5, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deliverLocally(row.value);
        EXPECT_EQ(group->selectedIndex, row.selected);
        const QImage image = group->grab().toImage();
        // Comparing two truth values checks both directions: the selected button is green and the
        // other one is not. The second button starts at x = 125, so 130 is five pixels inside it.
        EXPECT_EQ(image.pixelColor(5, 5) == green, row.selected == 0);
        EXPECT_EQ(image.pixelColor(130, 5) == green, row.selected == 1);
    }
}

TEST_F(ButtonWidgetTest, FixedValuesClickWritesThatButtonsValue)
{
    connectSimulator();
    auto* group = made<Widget_Common_Button_Fix_Values>(122);
    group->record.parameters[Widget_Common_Button_Fix_Values::valueParam(2)].value = "42.5";
    linkSwitched(group);
    group->applyParams();

    // Of the two buttons of 125 pixels each, x = 200 hits the second and x = 20 the first.
    click(group, QPoint(200, 25));
    EXPECT_TRUE(writtenToController().empty()) << "edit mode";
    EXPECT_EQ(group->selectedIndex, -1);

    studio->operatingMode = true;
    click(group, QPoint(200, 25));
    EXPECT_EQ(group->selectedIndex, 1) << "at once, before the answer";
    click(group, QPoint(20, 25));
    EXPECT_EQ(group->selectedIndex, 0);
    EXPECT_EQ(writtenToController(), (std::vector<double>{42.5, 0}));

    // Past every button (a frame's inset) nothing is written.
    group->record.parameters[Widget_Common_Button_Fix_Values::Param_Frame].value = "3;1;1;1;1;#000000;0;#ffffff";
    group->applyParams();
    click(group, QPoint(2, 2));
    // Still the two writes from before, as the list was not cleared. A click that misses the
    // buttons leaves the selection as it was, too.
    EXPECT_EQ(writtenToController().size(), 2u);
    EXPECT_EQ(group->selectedIndex, 0);
}

TEST_F(ButtonWidgetTest, FixedValuesLayout)
{
    auto* group = made<Widget_Common_Button_Fix_Values>(122);
    struct Row {
        const char* name;
        const char* count;
        const char* orientation;
        const char* frameWidth;
        QSize size;
        int buttons;
        QRectF last;
        int pixelSize;
    };
    // The widget's area is divided evenly: three below each other in 100 pixels give 33.3333 each,
    // the last at 66.6667; ten in a width of 250 give 25 each, the last at 225; 64 in a height of
    // 640 give 10 each, the last at 630. A frame insets each button within its own share: 125 + 4
    // = 129 at the left, 125 - 8 = 117 wide, 50 - 8 = 42 high.
    const Row rows[] = {
        {"no_buttons_for_0", "0", "0", "0", {250, 50}, 0, {}, 0},
        {"no_buttons_below_0", "-3", "0", "0", {250, 50}, 0, {}, 0},
        {"three_below_each_other", "3", "1", "0", {100, 100}, 3, {0, 66.6667, 100, 33.3333}, 26},
        {"three_side_by_side_same_font", "3", "0", "0", {100, 100}, 3, {66.6667, 0, 33.3333, 100}, 26},
        {"frame_2_insets_by_4", "2", "0", "2", {250, 50}, 2, {129, 4, 117, 42}, 20},
        {"above_eight_as_stored", "10", "0", "0", {250, 50}, 10, {225, 0, 25, 50}, 4},
        {"crafted_count_stops_at_64", "100000", "1", "0", {250, 640}, 64, {0, 630, 250, 10}, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same widget serves every row, so each row has to set count, orientation, frame and
        // size anew.
        auto& p = group->record.parameters;
        p[Widget_Common_Button_Fix_Values::Param_Count].value = row.count;
        p[Widget_Common_Button_Fix_Values::Param_Orientation].value = row.orientation;
        p[Widget_Common_Button_Fix_Values::Param_Frame].value =
            std::string(row.frameWidth) + ";0;0;0;0;#232323;0;#f5f5f5";
        group->resize(row.size);
        group->applyParams();
        ASSERT_EQ(group->buttons.size(), row.buttons);
        EXPECT_EQ(p[Widget_Common_Button_Fix_Values::Param_Count].value, row.count) << "the stored text stays";
        EXPECT_FALSE(group->grab().isNull());
        // last() must not be called on an empty list; for these rows it is enough that painting
        // without buttons works.
        if (row.buttons == 0)
            continue;
        EXPECT_TRUE(near(group->buttons.last().rect, row.last)) << rectText(group->buttons.last().rect);
        EXPECT_EQ(group->buttonTextFont().pixelSize(), row.pixelSize);
    }
    // Buttons past the eighth have no parameters: no text, value 0.
    EXPECT_EQ(group->buttons[10].text, "");
    // The widget still has the 64 buttons of the last row here, so index 10 exists. Index 7 is the
    // eighth button, the last one with parameters of its own.
    EXPECT_EQ(group->buttons[10].value, 0.0);
    EXPECT_EQ(group->buttons[7].value, 7.0);
}

// ---- Sliding switch ----

TEST_F(ButtonWidgetTest, SlidingSwitchAreas)
{
    auto* slider = made<Widget_Block_Button_FS>(100);
    ASSERT_EQ(slider->size(), QSize(310, 40));
    struct Row {
        const char* name;
        QSize size;
        QRectF label;
        QRectF knob;
    };
    // In these numbers the margin is a fifth of the height: 40 / 5 = 8 leaves a knob of 24, 100 /
    // 5 = 20 leaves one of 60. On the square there is no room for the label and its width becomes
    // negative; painting still has to yield an image.
    const Row rows[] = {
        {"new_widget", {310, 40}, {8, 0, 240, 40}, {267, 8, 24, 24}},
        {"square_label_width_negative", {100, 100}, {20, 0, -20, 100}, {20, 20, 60, 60}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        slider->resize(row.size);
        slider->applyParams(); // a hidden widget gets its resize event only when shown
        EXPECT_TRUE(near(slider->labelRect, row.label)) << rectText(slider->labelRect);
        EXPECT_TRUE(near(slider->switchRect, row.knob)) << rectText(slider->switchRect);
        EXPECT_FALSE(slider->grab().isNull());
    }
}

TEST_F(ButtonWidgetTest, SlidingSwitchSendsTheOppositeValue)
{
    connectSimulator();
    auto* slider = made<Widget_Block_Button_FS>(100);
    EXPECT_EQ(slider->text, "Button");
    EXPECT_EQ(slider->onColor, QColor("#0055ff"));
    EXPECT_FALSE(anyPixel(slider->grab().toImage(), slider->switchRect.toRect(), slider->onColor));

    studio->operatingMode = true;
    click(slider);
    EXPECT_TRUE(writtenToController().empty()) << "no link";
    slider->record.link(0)->address = DB_Address(9, 9, 9);
    click(slider);
    EXPECT_TRUE(writtenToController().empty()) << "a variable the project does not have";

    linkSwitched(slider);
    slider->applyParams();
    // A value of 0.5 already counts as on, so the first click below has to write 0. It then takes
    // turns with 1.
    reportFromController(0.5);
    EXPECT_TRUE(slider->switchOn);
    const QImage on = slider->grab().toImage();
    EXPECT_TRUE(anyPixel(on, slider->switchRect.toRect(), slider->onColor)) << "the track in the on colour";

    // The clicks are delivered one after the other without returning to the event loop, so no
    // answer can come in between. Each has to start from the state the one before left behind.
    click(slider);
    click(slider);
    click(slider);
    EXPECT_EQ(writtenToController(), (std::vector<double>{0, 1, 0})) << "alternating before any answer";

    studio->operatingMode = false;
    click(slider);
    EXPECT_EQ(writtenToController().size(), 3u) << "edit mode";

    reportFromController(0);
    EXPECT_FALSE(slider->switchOn);
}

// ---- The properties panel ----

TEST_F(ButtonWidgetTest, PropertyPanelGroupsAndRows)
{
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    // Selected, as the designer shows a widget: the panel writes to the selection.
    const auto show = [&](Widget_Base* widget) {
        page->onProcessClearSelection(nullptr);
        widget->setSelected(true);
        panel->showWidget(widget, true);
        return PropertiesPanelProbe::outline(panel);
    };
    auto* button = made<Widget_Common_Button_Universal>(120);
    EXPECT_EQ(show(button), (QStringList{"Anzeige+", "Text bei aus 7", "Text bei ein 7", "Hintergrund bei aus 8",
                                         "Hintergrund bei ein 8", "Schrift bei aus 8", "Schrift bei ein 8",
                                         "Funktion+", "Typ 5", "Wert für aus 4", "Wert für ein 4", "Grafik+",
                                         "Grafik bei aus 9", "Grafik bei ein 9", "Ausrichtung 5", "Zoom 4",
                                         "Rahmen-", " 10"}));
    auto* type = PropertiesPanelProbe::editor<Widget_Studio_Properties_Combo>(panel, "Typ");
    auto* alignment = PropertiesPanelProbe::editor<Widget_Studio_Properties_Combo>(panel, "Ausrichtung");
    auto* valueOn = PropertiesPanelProbe::editor<Widget_Studio_Properties_Value>(panel, "Wert für ein");
    auto* zoom = PropertiesPanelProbe::editor<Widget_Studio_Properties_Value>(panel, "Zoom");
    ASSERT_TRUE(type && alignment && valueOn && zoom);
    const auto items = [](const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(type), (QStringList{"Umschalten", "Taster", "Wert ein"}));
    EXPECT_EQ(items(alignment), (QStringList{"Links", "Zentriert", "Rechts"}));
    // The limits are those of a signed 32-bit number. Comparing tuples checks minimum, maximum and
    // decimals in one go.
    EXPECT_EQ(std::make_tuple(valueOn->minimum(), valueOn->maximum(), valueOn->decimals()),
              std::make_tuple(-2147483648.0, 2147483647.0, 2));
    EXPECT_EQ(std::make_tuple(zoom->minimum(), zoom->maximum(), zoom->decimals(), zoom->suffix()),
              std::make_tuple(0.0, 100.0, 0, QStringLiteral(" %")));
    // Choosing an entry has to reach both the stored text and the running widget; the test does
    // not call applyParams itself.
    PropertiesPanelProbe::chooseIndex(type, 1);
    EXPECT_EQ(button->record.parameters[Widget_Common_Button_Universal::Param_Type].value, "1");
    EXPECT_EQ(button->buttonType, Widget_Common_Button_Universal::Type_Momentary);

    auto* group = made<Widget_Common_Button_Fix_Values>(122, 10, 100);
    const QStringList rows = show(group);
    ASSERT_EQ(rows.size(), 9 + 8 * 3);
    EXPECT_EQ(rows.mid(0, 9), (QStringList{"Anzeige+", "Anzahl 4", "Hintergrund bei aus 8", "Hintergrund bei ein 8",
                                           "Schrift bei aus 8", "Schrift bei ein 8", "Ausrichtung 5", "Rahmen-",
                                           " 10"}));
    EXPECT_EQ(rows.mid(9, 3), (QStringList{"Schalter 1-", "Beschriftung 7", "Wert 4"}));
    EXPECT_EQ(rows.mid(30, 3), (QStringList{"Schalter 8-", "Beschriftung 7", "Wert 4"}));
    // Titles have no index, so the nine common lines leave seven rows. The next four are caption
    // and value of switch 1 (20 and 21) and of switch 2 (22 and 23).
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel).mid(7, 4), (QList<int>{20, 21, 22, 23}));
    auto* count = PropertiesPanelProbe::editor<Widget_Studio_Properties_Value>(panel, "Anzahl");
    auto* arrangement = PropertiesPanelProbe::editor<Widget_Studio_Properties_Combo>(panel, "Ausrichtung");
    ASSERT_TRUE(count && arrangement);
    // The panel offers 2 to 8, which is narrower than what the widget accepts from a stored
    // record.
    EXPECT_EQ(std::make_tuple(count->minimum(), count->maximum(), count->decimals()), std::make_tuple(2.0, 8.0, 0));
    EXPECT_EQ(items(arrangement), (QStringList{"Nebeneinander", "Untereinander"}));
    PropertiesPanelProbe::setValue(count, 5);
    PropertiesPanelProbe::chooseIndex(arrangement, 1);
    // Five buttons share the height of 50, so each is 10 high and the last starts at 40.
    ASSERT_EQ(group->buttons.size(), 5);
    EXPECT_EQ(group->buttons[4].rect, QRectF(0, 40, 250, 10)) << "one below the other";

    EXPECT_EQ(show(made<Widget_Block_Button_FS>(100, 10, 200)),
              (QStringList{"Anzeige+", "Text 7", "Hintergrund 8", "Schrift 8", "Rahmen-", " 10"}));
}

// ---- All three through a project file ----

TEST_F(ButtonWidgetTest, EveryParameterKeepsItsIndexAndValue)
{
    // The parameters as they were before saving, by widget id. They are copies, so they outlive
    // the widgets that reopening replaces.
    std::map<std::string, std::vector<DB_Widget::PARAMETER>> before;
    float y = 10;
    for (int type : {100, 120, 122}) {
        Widget_Base* widget = page->createNewWidget(type, 10, y);
        y += 100;
        for (std::size_t i = 0; i < widget->record.parameters.size(); ++i) {
            DB_Widget::PARAMETER& p = widget->record.parameters[i];
            switch (p.kind) {
            case Param_Color:
                // Six hexadecimal digits that change with the index, so that exchanged colours
                // show up: index 1 gives 101010, index 14 gives e0e0e0, and at index 15 the series
                // starts again with 000000.
                p.value = QStringLiteral("%1").arg(0x101010 * (i % 15), 6, 16, QLatin1Char('0')).toStdString();
                break;
            case Param_Number:
            case Param_Combo:
                // A combo may have no entry of that number. The stored text has to come back
                // unchanged all the same.
                p.value = std::to_string(i + 2);
                break;
            case Param_Frame:
                p.value = "2;1;0;1;0;#102030;2;#405060";
                break;
            case Param_Filler:
                break;
            default:
                p.value = "Wert " + std::to_string(i);
                break;
            }
        }
        linkSwitched(widget);
        widget->applyParams();
        before[widget->record.id] = widget->record.parameters;
    }
    page->setModified(true);
    area()->syncAllPages(true);
    // The widgets are looked up anew by id after this; pointers from before the reopening are not
    // used again.
    saveAndReopen();
    for (const auto& [name, parameters] : before) {
        SCOPED_TRACE(name);
        Widget_Base* widget = widgetNamed(name);
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(widget->record.parameters.size(), parameters.size());
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            SCOPED_TRACE(i);
            // For fillers the kind is not compared, but their value is, and the equal number of
            // parameters shows that they still hold their places.
            if (parameters[i].kind != Param_Filler) {
                EXPECT_EQ(widget->record.parameters[i].kind, parameters[i].kind);
            }
            EXPECT_EQ(widget->record.parameters[i].value, parameters[i].value);
        }
        EXPECT_EQ(widget->linkAddress(0), Switched);
    }
}
