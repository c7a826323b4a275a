// The alarm memory widget on a shown page: linked to an alarm memory block in
// the designer, its lamp and badge drawn from the status and count, and its
// dialog's reset written to the controller simulator on loopback.

#include "BlockCommandFixture.h"

#include "Widget_Block_Alarm.h"
#include "Widget_Block_Alarm_Dialog.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>

#include <cmath>
#include <limits>

namespace {

// Follows the alarm memory widget from linking to reset. The block menu copies the variables of
// the block's ports into the widget's links, link values then recolour the lamp and the badge, and
// a tap in the operating mode opens the dialog whose reset writes through a link. Colours are read
// from a picture of the widget. Writes are read from what the simulator received, so the tests
// that count telegrams go online first and clear the received list before they act. The link slots
// double as the indexes of the fixture's variables, so slot and variable share one number
// throughout.
constexpr int Trigger = Widget_Block_Alarm::Link_Trigger;
constexpr int Reset = Widget_Block_Alarm::Link_Reset;
constexpr int Status = Widget_Block_Alarm::Link_Status;
constexpr int Count = Widget_Block_Alarm::Link_Count;

} // namespace

class AlarmWidgetTest : public BlockCommandFixture
{
protected:
    // EXPECT instead of ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns a pointer.
    Widget_Block_Alarm* alarm(bool linked = true)
    {
        Widget_Base* widget = linked ? linkedWidget(2013) : made(2013, 10, 10, 135, 135);
        auto* made = qobject_cast<Widget_Block_Alarm*>(widget);
        EXPECT_NE(made, nullptr);
        return made;
    }
    // Null when the widget has no dialog yet or one of another class.
    Widget_Block_Alarm_Dialog* dialogOf(Widget_Block_Alarm* widget)
    {
        return qobject_cast<Widget_Block_Alarm_Dialog*>(widget->ownDialog());
    }
};

TEST_F(AlarmWidgetTest, ChosenAlarmBlockBindsItsPortsAndIsKeptInTheFile)
{
    // In 2 is left unbound.
    FB_Base* block = programBlock(FB_Type_Id::Alarm_System_Manager,
                                  {{true, 0, Trigger}, {false, 0, Status}, {false, 1, Count}});
    // The block sits at position 1 of its program page, counted from 0, hence the "1: " in the
    // menu entry chosen below.
    ASSERT_NE(block, nullptr);
    Widget_Block_Alarm* widget = alarm();
    // Kept because saveAndReopen() makes the widgets anew: the reopened one is found by this name,
    // not through the old pointer.
    const std::string name = widget->record.id;
    // Cleared here so that the modified flag checked below can only come from the menu choice.
    page->setModified(false);

    chooseInBlockMenu(widget, QStringLiteral("1: Alarmspeicher"));
    const std::string id = block->control().id;
    EXPECT_EQ(widget->record.parameters.at(Widget_Block_Alarm::Param_Block_Id).value, id);
    EXPECT_EQ(widget->linkAddress(Trigger), variable(Trigger)) << "In 1";
    EXPECT_EQ(widget->linkAddress(Reset), DB_Address()) << "In 2 unbound: 0/0/0";
    EXPECT_EQ(widget->linkAddress(Status), variable(Status)) << "Out 1";
    EXPECT_EQ(widget->linkAddress(Count), variable(Count)) << "Out 2";
    EXPECT_TRUE(page->isModified());

    saveAndReopen();
    auto* reopened = qobject_cast<Widget_Block_Alarm*>(widgetNamed(name));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->linkedBlockId.toStdString(), id);
    EXPECT_EQ(reopened->linkAddress(Reset), DB_Address());
    EXPECT_EQ(reopened->linkAddress(Count), variable(Count));
}

// Values are handed straight to onLinkValueChanged(), so no connection is needed and each row sees
// just the drawing.
TEST_F(AlarmWidgetTest, LampAndBadgeFollowStatusAndCount)
{
    Widget_Block_Alarm* widget = alarm();
    const QColor background = widget->backgroundColor;
    const QColor green(0x00, 0xff, 0x00);
    const QColor red(0xff, 0x00, 0x00);
    const QColor yellow(0xff, 0xff, 0x00);
    const QRect badge = widget->badgeRect;
    // A point of the badge's red: inside its ellipse, clear of its rim, and
    // outside the box the number is laid out in with the widget's font, on
    // whatever face that font resolves to.
    const auto redPointOf = [&](const QString& text) {
        // Grown by one pixel on every side, so that a pixel beside the digits, which smoothing may
        // have mixed with white, is not picked as pure red.
        const QRect number =
            QFontMetrics(widget->scaledFont(static_cast<float>(badge.height()), 50))
                .boundingRect(badge, Qt::AlignCenter, text)
                .adjusted(-1, -1, 1, 1);
        const QPointF centre = QRectF(badge).center();
        // The half axes are shortened by 1.5 pixels to stay off the rim: a badge 40 wide gives 20
        // - 1.5 = 18.5.
        const double rx = badge.width() / 2.0 - 1.5;
        const double ry = badge.height() / 2.0 - 1.5;
        // Scans row by row from the top and takes the first hit. Adding 0.5 measures from the
        // pixel's centre, and a sum of squares up to 1 means inside the shortened ellipse.
        for (int y = badge.top(); y <= badge.bottom(); ++y) {
            for (int x = badge.left(); x <= badge.right(); ++x) {
                const double dx = (x + 0.5 - centre.x()) / rx;
                const double dy = (y + 0.5 - centre.y()) / ry;
                if (dx * dx + dy * dy <= 1.0 && !number.contains(x, y))
                    return QPoint(x, y);
            }
        }
        // ADD_FAILURE does not leave the lambda, so a point still has to be returned.
        ADD_FAILURE() << "the number covers the whole badge " << badge.width() << " x " << badge.height() << ": "
                      << number.width() << " x " << number.height();
        return badge.center();
    };

    {
        SCOPED_TRACE("at construction");
        const QImage shot = shotOf(widget);
        EXPECT_EQ(shot.pixelColor(widget->lampRect.center()), green);
        EXPECT_EQ(shot.pixelColor(badge.center()), background) << "no badge";
    }

    struct Row {
        const char* name;
        double status;
        QColor lamp;
    };
    // The status is cut toward zero before it picks a colour: 1.9 becomes 1 and is red, -0.5
    // becomes 0 and is green. NaN and 1e300 fit no int, and converting them would be undefined
    // behaviour, so they have rows of their own. The last row must leave the lamp unfilled,
    // because the check at the end of the test expects it that way.
    const Row lamps[] = {
        {"status_0_green", 0, green},
        {"status_1_red", 1, red},
        {"status_2_yellow", 2, yellow},
        {"status_1_9_truncated_red", 1.9, red},
        {"status_minus_0_5_truncated_green", -0.5, green},
        {"status_5_not_filled", 5, background},
        {"status_3_not_filled", 3, background},
        {"status_nan_not_filled", std::numeric_limits<double>::quiet_NaN(), background},
        {"status_huge_not_filled", 1e300, background},
    };
    for (const Row& row : lamps) {
        SCOPED_TRACE(row.name);
        widget->onLinkValueChanged(Status, row.status);
        EXPECT_EQ(shotOf(widget).pixelColor(widget->lampRect.center()), row.lamp);
    }

    struct Badge {
        const char* name;
        double count;
        const char* text; //!< empty: no badge
    };
    // The text has at most six significant digits, so 1234567 turns into 1.23457e+06 while 2.5
    // stays as it is. Zero and negative counts give an empty text.
    const Badge badges[] = {
        {"three", 3, "3"},
        {"two_and_a_half", 2.5, "2.5"},
        {"large_in_general_form", 1234567, "1.23457e+06"},
        {"zero_none", 0, ""},
        {"negative_none", -1, ""},
    };
    for (const Badge& row : badges) {
        SCOPED_TRACE(row.name);
        widget->onLinkValueChanged(Count, row.count);
        EXPECT_EQ(Widget_Block_Alarm::badgeText(row.count), QString::fromLatin1(row.text));
        const QImage shot = shotOf(widget);
        const bool drawn = *row.text != 0;
        // For a row without a badge the same search finds a point where the red would be, and that
        // point must show the background.
        EXPECT_EQ(shot.pixelColor(redPointOf(QString::fromLatin1(row.text))), drawn ? red : background);
        // Counts pure white pixels in the badge's rectangle. This tells the number from no number
        // only while the widget's background is not white itself.
        int white = 0;
        for (int y = badge.top(); y <= badge.bottom(); ++y)
            for (int x = badge.left(); x <= badge.right(); ++x)
                white += shot.pixelColor(x, y) == QColor(0xff, 0xff, 0xff) ? 1 : 0;
        EXPECT_EQ(white > 0, drawn) << "the number in white";
    }
    EXPECT_EQ(shotOf(widget).pixelColor(widget->lampRect.center()), background) << "the count leaves the lamp";
}

TEST_F(AlarmWidgetTest, StatusFromTheControllerColoursTheLamp)
{
    Widget_Block_Alarm* widget = alarm();
    goOnline();
    // The controller writes the status; the widget takes it from its variable.
    const DB_Address a = variable(Status);
    // A separate variable with the same address, so that the widget's own variable can change only
    // through the telegram that arrives.
    DB_Address_Sub_Group source(a.main, a.middle, a.sub, "", DataType_Float32, 1);
    source.setValue(2);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(source, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
    simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1);
    // The telegram arrives asynchronously over loopback, so the picture is taken only once the
    // status is in.
    ASSERT_TRUE(linktest::waitFor([&] { return widget->status == 2; }));
    EXPECT_EQ(shotOf(widget).pixelColor(widget->lampRect.center()), QColor(0xff, 0xff, 0x00));
}

TEST_F(AlarmWidgetTest, ResetSendsZeroOneZeroAndCloses)
{
    goOnline();
    Widget_Block_Alarm* widget = alarm();
    operate(true);
    // After the login, so that telegramCount() below counts only what the dialog causes.
    simulator->clearReceived();

    tap(widget, widget->lampRect.center());
    Widget_Block_Alarm_Dialog* dialog = dialogOf(widget);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(shown(dialog)) << "a click anywhere opens the dialog";
    press(dialog, dialog->resetRect);
    EXPECT_FALSE(shown(dialog));
    EXPECT_EQ(waitForSentTo(Reset, 3), (std::vector<double>{0, 1, 0})) << "in this order";

    // "Beenden" closes without a write; so does the title strip.
    tap(widget, widget->textRect.center());
    ASSERT_TRUE(shown(dialog));
    EXPECT_EQ(dialogOf(widget), dialog) << "made once";
    press(dialog, dialog->gridRectF(3, 0, 1, 5, 0));
    EXPECT_TRUE(shown(dialog)) << "a press on the empty panel";
    press(dialog, dialog->footerRect);
    EXPECT_FALSE(shown(dialog));
    tap(widget, widget->gearRect.center());
    press(dialog, dialog->headerRect);
    EXPECT_FALSE(shown(dialog));
    // Gives a telegram sent by mistake time to arrive. The count must still be the three of the
    // reset.
    linktest::spin(50);
    EXPECT_EQ(telegramCount(), 3);
    for (int slot : {Trigger, Status, Count})
        EXPECT_TRUE(sentTo(slot).empty()) << slot;

    tap(widget, widget->textRect.center());
    ASSERT_TRUE(shown(dialog));
    widget->hide();
    EXPECT_FALSE(shown(dialog)) << "hidden with the widget";
    widget->show();
    tap(widget, widget->textRect.center());
    operate(false);
    EXPECT_FALSE(shown(dialog)) << "hidden when the operating mode goes off";
}

TEST_F(AlarmWidgetTest, UnlinkedResetSendsNothingAndStillCloses)
{
    goOnline();
    // Without a linked block there is no variable behind the reset link, so the press has nowhere
    // to write.
    Widget_Block_Alarm* widget = alarm(false);
    operate(true);
    simulator->clearReceived();
    tap(widget, widget->lampRect.center());
    Widget_Block_Alarm_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(shown(dialog));
    press(dialog, dialog->resetRect);
    EXPECT_FALSE(shown(dialog));
    expectNothingSentBefore(widget);
}

TEST_F(AlarmWidgetTest, OfflineTheResetOnlyChangesTheVariable)
{
    Widget_Block_Alarm* widget = alarm();
    operate(true);
    // 5 differs from both values the reset writes, so the final 0 shows that the sequence 0, 1, 0
    // ran on the variable without a connection.
    setValueOf(Reset, 5);
    tap(widget, widget->lampRect.center());
    Widget_Block_Alarm_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(shown(dialog));
    press(dialog, dialog->resetRect);
    EXPECT_FALSE(shown(dialog));
    EXPECT_EQ(valueOf(Reset), 0);
}
