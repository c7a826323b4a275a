// The date and time widget in the studio: the controller's answers (through
// the simulator on loopback and handed in directly), the face running on with
// the 1000 ms tick, the dialog setting the controller's clock, the keypad's
// limits, the requests only while the widget is on screen, the PIN step of
// both PIN widgets, and the designer's rows.

#include "VisuPageFixture.h"

#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "PropertiesPanelProbe.h"
#include "Simulator_Runtime.h"
#include "Widget_Block_DateTime.h"
#include "Widget_Block_DateTime_Dialog.h"
#include "Widget_Block_System_Menu.h"
#include "Widget_Block_System_Menu_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Dialog_Input_Value.h"

#include <QDateTime>
#include <QImage>
#include <QTest>
#include <QTimerEvent>

#include <string>

namespace {

// Types digits on a keypad as a finger does, key by key.
template <class Keypad>
void typeDigits(Keypad* keypad, const QString& digits)
{
    for (QChar digit : digits) {
        // The digit keys count up from Key_One, so '7' becomes Key_One + 6. Zero has its own
        // constant because the formula would give Key_One - 1 for it.
        const int key = digit == '0' ? Keypad::Key_Zero : Keypad::Key_One + digit.digitValue() - 1;
        keypad->keyPressed(key);
        keypad->keyReleased(key);
    }
}

// Presses and releases the left button at the middle of the rectangle. The rectangle must be in
// the target's own coordinates, as the dialog's field rectangles are.
void pressAt(QWidget* target, const QRectF& rect)
{
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, rect.center().toPoint());
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, rect.center().toPoint());
}

} // namespace

// Gives a test a fresh page holding one date and time widget. Tests reach the widget in two ways:
// over the loopback connection after goOnline(), where results must be waited for, or through
// deliver(), whose effect is checked straight after the call.
class DateTimeWidgetTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
        studio->show(); // the widget asks only while it is on screen
        widget = qobject_cast<Widget_Block_DateTime*>(page->createNewWidget(2016, 10, 10));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // widget without checking it again.
        ASSERT_NE(widget, nullptr);
    }

    // Logged in to the simulator, whose clock reads 2 January 2031; the end of
    // the synchronisation made the widget ask, and its answer is in.
    void goOnline()
    {
        startSimulator();
        // The clock is set before the login so that the answer to the widget's first request
        // already carries 2031. A new widget shows the computer's time, so this date appearing on
        // the face proves that the answer arrived.
        setControllerClock(QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5)));
        useConnection(directEntry());
        matchControllerProject();
        DialogScript none;
        logInAndSynchronise();
        // Compares the date alone, because the simulator's clock runs on while the test waits and
        // the seconds cannot be predicted.
        ASSERT_TRUE(linktest::waitFor([&] { return widget->dateTime.date() == QDate(2031, 1, 2); }));
        // Forgets the frames of the login and the synchronisation. Tests compare received() with
        // absolute numbers and rely on starting from zero here.
        simulator->clearReceived();
    }
    // The simulator's clock set to that time; it runs on from there.
    void setControllerClock(const QDateTime& time)
    {
        // Stores a difference in seconds instead of a fixed time. With the computer at 1000 s and
        // a wanted time of 1600 s the offset is 600; ten seconds later the same offset stands for
        // 1610 s.
        simulator->runtime().clockOffset = time.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
    }
    QDateTime controllerClock() const
    {
        return QDateTime::fromSecsSinceEpoch(simulator->runtime().controllerTime());
    }
    int received(int command) const { return simulator->countReceived(command); }

    // The dialog opened by a click; the keypad exists from its first showing.
    Widget_Block_DateTime_Dialog* openDialog()
    {
        widget->onClick(QPoint(5, 5));
        Widget_Block_DateTime_Dialog* dialog = widget->dialog();
        // These are EXPECT checks because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a pointer. A null dialog is therefore passed on,
        // and the caller has to check it.
        EXPECT_TRUE(dialog && dialog->isVisible());
        EXPECT_TRUE(dialog && dialog->inputDialog);
        return dialog;
    }
    // A press on the field, the digits typed on its keypad and "Ok"; the
    // keypad's entry as it was accepted.
    static QString enter(Widget_Block_DateTime_Dialog* dialog, const QRectF& field, const QString& digits)
    {
        pressAt(dialog, field);
        Widget_Dialog_Input_Value* keypad = dialog->inputDialog;
        // Reports the failure and returns an empty string instead of using a null keypad; a caller
        // that compares the entry then fails as well.
        if (!keypad || !keypad->isVisible()) {
            ADD_FAILURE() << "no keypad";
            return QString();
        }
        typeDigits(keypad, digits);
        keypad->keyPressed(Widget_Dialog_Input_Value::Key_Ok);
        EXPECT_FALSE(keypad->isVisible());
        // Read after "Ok", so this is the entry after the field's limits were applied: typing 1999
        // for the year gives "2020" here.
        return keypad->entryText;
    }
    void timerFires()
    {
        // Hands the widget an event with its own timer id. sendEvent delivers it before returning,
        // so no test has to wait for the real interval to pass.
        QTimerEvent event(widget->requestTimerId());
        QCoreApplication::sendEvent(widget, &event);
    }

    Widget_Page* page = nullptr;
    Widget_Block_DateTime* widget = nullptr; //!< owned by its page
};

TEST_F(DateTimeWidgetTest, NewWidgetHasItsParametersAndTheComputersTime)
{
    const auto& p = widget->record.parameters;
    // Fatal, because the lines below index up to p[4].
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].value, "Uhrzeit");
    EXPECT_EQ(p[3].caption, "PIN (4 Zahlen)");
    EXPECT_EQ(p[3].value, "");
    EXPECT_EQ(p[4].caption, "Sekunden");
    EXPECT_EQ(p[4].value, "0");
    EXPECT_EQ(widget->record.linkCount(), 0);
    // secsTo is signed, hence the absolute value. Five seconds leave room for a slow start between
    // creating the widget and this check.
    EXPECT_LE(std::llabs(widget->dateTime.secsTo(QDateTime::currentDateTime())), 5);
    // Qt's startTimer returns 0 when it could not start a timer, so a non-zero id means that one
    // is running.
    EXPECT_NE(widget->requestTimerId(), 0);
}

TEST_F(DateTimeWidgetTest, ControllerAnswerShowsItsTimeAndTheTickRunsItOn)
{
    goOnline();
    // Shown while online: the widget asks, the simulator answers with its clock.
    setControllerClock(QDateTime(QDate(2032, 7, 8), QTime(3, 4, 5)));
    // The widget was already visible, so it has to be hidden first for show() to count as a new
    // showing and send a request.
    widget->hide();
    widget->show();
    ASSERT_TRUE(linktest::waitFor([&] { return widget->dateTime.date() == QDate(2032, 7, 8); }));

    // The text has 16 characters; the length 17 includes the literal's terminating zero in the
    // payload.
    ASSERT_EQ(simulator->sendFrameToAll(Network_Command::Date_Time_Read, QByteArray("2024#3#5#14#7#9#", 17)), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return widget->dateTime.date() == QDate(2024, 3, 5); }));
    // The day and the hour are shown without a leading zero, the month and the minute with one:
    // day 5 of month 3 is "5.03", minute 7 is "07".
    EXPECT_EQ(widget->dateText(), "5.03");
    EXPECT_EQ(widget->timeText(), "14:07");
    // A changed parameter takes effect through applyParams(). With "1" the seconds appear on a
    // second line, after a line break.
    widget->record.parameters[Widget_Block_DateTime::Param_Seconds].value = "1";
    widget->applyParams();
    EXPECT_EQ(widget->timeText(), "14:07\n09");

    studio->passTick(1000);
    EXPECT_EQ(widget->timeText(), "14:07\n10");
    studio->passTick(100);
    studio->passTick(500);
    EXPECT_EQ(widget->timeText(), "14:07\n10") << "only the 1000 ms tick counts";

    // Without a terminating zero the answer is read within its length.
    ASSERT_EQ(simulator->sendFrameToAll(Network_Command::Date_Time_Read, QByteArray("2025#12#31#23#59#58#")), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return widget->dateTime.date() == QDate(2025, 12, 31); }));
    EXPECT_EQ(widget->timeText(), "23:59\n58");
    // Two ticks from 23:59:58 on 31 December 2025 reach 0:00:00 on 1 January 2026, so seconds,
    // minutes, hours, day, month and year all carry over at once.
    studio->passTick(1000);
    studio->passTick(1000);
    EXPECT_EQ(widget->dateText(), "1.01") << "the face runs into the new year";
    EXPECT_EQ(widget->timeText(), "0:00\n00");
}

TEST_F(DateTimeWidgetTest, AnswersThatAreNoValidTimeChangeNothing)
{
    // Sets a known valid time first. The bad answers below must leave exactly this value standing,
    // seconds included.
    deliver(Network_Command::Date_Time_Read, text("2024#3#5#14#7#9#"));
    ASSERT_EQ(widget->dateTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    struct Row {
        const char* name;
        std::string payload;
    };
    // The rows fail in different ways: too few parts, parts that are not whole numbers, a number
    // too large for an int, and numbers that form no real date or time. "14h" must not be read as
    // 14, and the empty part must not be skipped, which would move the later parts forward.
    const Row rows[] = {
        {"five_parts", "2024#3#5#14#7#"},
        {"month_not_a_number", "2024#x#5#14#7#9#"},
        {"hour_with_trailing_letters", "2024#3#5#14h#7#9#"},
        {"empty_part", "2024#3##14#7#9#"},
        {"negative_minute", "2024#3#5#14#-7#9#"},
        {"thirtieth_of_february", "2024#2#30#14#7#9#"},
        {"hour_25", "2024#3#5#25#7#9#"},
        {"year_beyond_int", "99999999999999999999#3#5#14#7#9#"},
        {"empty", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deliver(Network_Command::Date_Time_Read, text(row.payload));
        EXPECT_EQ(widget->dateTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }
    // Differs from the row "empty", which hands in a payload made from an empty text; here
    // deliver() gets no payload argument at all.
    deliver(Network_Command::Date_Time_Read);
    EXPECT_EQ(widget->dateTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))) << "no payload";

    // Also shows that zeros are valid for hour, minute and second, and that 29 February is
    // accepted in the leap year 2024.
    deliver(Network_Command::Date_Time_Read, text("2024#2#29#0#0#0#7#extra#"));
    EXPECT_EQ(widget->dateTime, QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0))) << "parts after the sixth are ignored";
}

TEST_F(DateTimeWidgetTest, DialogSetsTheControllersClockAndTheFace)
{
    goOnline();
    // Puts the controller's clock years away from the time set below, so the check at the end of
    // this step passes only if the set command really moved it.
    setControllerClock(QDateTime(QDate(2030, 6, 1), QTime(12, 0, 0)));
    deliver(Network_Command::Date_Time_Read, text("2024#3#5#14#7#9#"));
    Widget_Block_DateTime_Dialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->editDateTime, widget->dateTime) << "starts from the widget's time";

    // Entries change the dialog's own copy, editDateTime. The field held 5, and typing 7 gives "7"
    // and not "57", so the first digit replaces the value the keypad opens with.
    EXPECT_EQ(enter(dialog, dialog->dayRect, "7"), "7");
    EXPECT_EQ(enter(dialog, dialog->hourRect, "8"), "8");
    EXPECT_EQ(enter(dialog, dialog->minuteRect, "5"), "5");
    EXPECT_EQ(dialog->editDateTime.date(), QDate(2024, 3, 7));
    EXPECT_EQ(dialog->editDateTime.time().hour(), 8);
    EXPECT_EQ(dialog->editDateTime.time().minute(), 5);
    EXPECT_EQ(widget->dateText(), "5.03") << "nothing changes before \"Übernehmen\"";
    studio->passTick(1000);
    EXPECT_EQ(dialog->editDateTime.date(), QDate(2024, 3, 7)) << "the dialog does not follow the clock";
    // Clears the record right before "Übernehmen", so the count of 1 below belongs to this press.
    simulator->clearReceived();

    pressAt(dialog, dialog->applyRect);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(widget->dateText(), "7.03");
    EXPECT_EQ(widget->timeText(), "8:05");
    // The face changes at once, but the frame still has to travel over the loopback connection, so
    // its arrival is waited for.
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Set) == 1; }));
    for (const Simulator_Frame& frame : simulator->received()) {
        if (frame.command() == Network_Command::Date_Time_Set) {
            // The 15 characters and the terminating zero make 16 bytes. The seconds go out as 0,
            // although the face stood at 9 when the dialog opened.
            EXPECT_EQ(frame.payload, QByteArray("2024#3#7#8#5#0#", 16)) << "the text and its terminating zero";
        }
    }
    // The simulator's clock has been running since the command came in, so a few seconds of
    // difference are allowed.
    EXPECT_LE(std::llabs(controllerClock().secsTo(QDateTime(QDate(2024, 3, 7), QTime(8, 5)))), 5)
        << "the controller's clock follows";

    // Opened again: it starts from the widget's time as it is now.
    widget->dateTime = QDateTime(QDate(2024, 3, 31), QTime(10, 0));
    dialog = openDialog();
    EXPECT_EQ(dialog->editDateTime, widget->dateTime);
    // April has 30 days, so changing the month of 31 March lowers the day to 30 instead of moving
    // on to 1 May.
    EXPECT_EQ(enter(dialog, dialog->monthRect, "4"), "4");
    EXPECT_EQ(dialog->editDateTime.date(), QDate(2024, 4, 30)) << "31 April is never sent";
    pressAt(dialog, dialog->applyRect);
    // The record was not cleared after the first "Übernehmen", so the second command brings the
    // count to 2.
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Set) == 2; }));
    EXPECT_EQ(receivedText(Network_Command::Date_Time_Set), "2024#4#30#10#0#0#");

    // The title strip closes without sending.
    dialog = openDialog();
    enter(dialog, dialog->dayRect, "1");
    // Cutting half the width off the right end puts the centre, and so the press, at about a
    // quarter of the strip's width.
    pressAt(dialog, dialog->headerRect.adjusted(2, 2, -dialog->headerRect.width() / 2, -2));
    EXPECT_FALSE(dialog->isVisible());
    // The day 1 typed above was lost with the dialog's copy; the widget keeps the date of the last
    // "Übernehmen".
    EXPECT_EQ(widget->dateTime.date(), QDate(2024, 4, 30));
}

// Goes through the cases in which a new day, month or year meets a month that is too short, and
// two in which the day exists and must stay.
TEST_F(DateTimeWidgetTest, DateFieldsLowerTheDayToTheLastOfTheMonth)
{
    struct Row {
        const char* name;
        QDate start;
        // Held as a name because the rectangles belong to the dialog, which is opened inside the
        // loop.
        const char* field;
        int value;
        QDate result;
    };
    const Row rows[] = {
        {"day_31_in_april", QDate(2024, 4, 1), "day", 31, QDate(2024, 4, 30)},
        {"month_april_after_day_31", QDate(2024, 3, 31), "month", 4, QDate(2024, 4, 30)},
        {"february_of_a_leap_year", QDate(2024, 1, 31), "month", 2, QDate(2024, 2, 29)},
        {"year_without_29_february", QDate(2024, 2, 29), "year", 2025, QDate(2025, 2, 28)},
        {"day_that_exists", QDate(2024, 2, 3), "day", 29, QDate(2024, 2, 29)},
        {"year_keeps_a_day_that_exists", QDate(2024, 5, 31), "year", 2030, QDate(2030, 5, 31)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        widget->dateTime = QDateTime(row.start, QTime(9, 30));
        Widget_Block_DateTime_Dialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        const QString field = QString::fromLatin1(row.field);
        const QRectF rect = field == "day" ? dialog->dayRect : field == "month" ? dialog->monthRect : dialog->yearRect;
        enter(dialog, rect, QString::number(row.value));
        EXPECT_EQ(dialog->editDateTime.date(), row.result);
        EXPECT_EQ(dialog->editDateTime.time(), QTime(9, 30));
        // Closes without applying, so the next row's openDialog() starts from the time set on the
        // widget and not from this edit.
        dialog->hide();
    }

    // Offline "Übernehmen" still sets the face; nothing goes out.
    widget->dateTime = QDateTime(QDate(2024, 3, 31), QTime(9, 30));
    Widget_Block_DateTime_Dialog* dialog = openDialog();
    enter(dialog, dialog->dayRect, "31");
    // The 31 typed before is valid in March and stays; choosing April then lowers it to 30.
    enter(dialog, dialog->monthRect, "4");
    pressAt(dialog, dialog->applyRect);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(widget->dateTime, QDateTime(QDate(2024, 4, 30), QTime(9, 30)));
}

TEST_F(DateTimeWidgetTest, KeypadLimitsEachField)
{
    // The seconds are left at 0, which the comparison of the whole editDateTime after the loop
    // needs.
    widget->dateTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    Widget_Block_DateTime_Dialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    struct Row {
        const char* name;
        QRectF rect;
        const char* typed;
        const char* accepted;
    };
    // The rows share one open dialog and their entries add up, so the order matters: the last one
    // for each field decides the result checked after the loop. A value outside the limits moves
    // to the nearer one, as with 60 for the minute, which becomes 59.
    const Row rows[] = {
        {"year_below", dialog->yearRect, "1999", "2020"},
        {"year_above", dialog->yearRect, "2200", "2120"},
        {"year_within", dialog->yearRect, "2077", "2077"},
        {"minute_0", dialog->minuteRect, "0", "0"},
        {"minute_59", dialog->minuteRect, "59", "59"},
        {"minute_60", dialog->minuteRect, "60", "59"},
        {"hour_24", dialog->hourRect, "24", "23"},
        {"month_13", dialog->monthRect, "13", "12"},
        {"day_0", dialog->dayRect, "0", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(enter(dialog, row.rect, QString::fromLatin1(row.typed)), row.accepted);
    }
    // Left over from the rows: year 2077, month 12, day 1, hour 23, minute 59.
    EXPECT_EQ(dialog->editDateTime, QDateTime(QDate(2077, 12, 1), QTime(23, 59)));

    // The keypad shows the field's value and no unit.
    pressAt(dialog, dialog->minuteRect);
    EXPECT_EQ(dialog->inputDialog->entryText, "59");
    EXPECT_EQ(dialog->inputDialog->contextText, "minute");
    EXPECT_TRUE(dialog->inputDialog->unitText.isEmpty());
    EXPECT_EQ(dialog->inputDialog->minimum, 0);
    EXPECT_EQ(dialog->inputDialog->maximum, 59);
}

// The counts build on one another from zero after goOnline(): each expected request raises the
// total by one, so a request too many shows up in a later step.
TEST_F(DateTimeWidgetTest, AsksOnlyWhileOnScreen)
{
    goOnline();
    widget->hide();
    widget->show();
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Read) == 1; }))
        << "every showing asks";
    timerFires();
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Read) == 2; })) << "its timer";
    deliver(Network_Command::Sync_Done);
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Read) == 3; }))
        << "the end of a synchronisation";

    widget->hide();
    timerFires();
    deliver(Network_Command::Sync_Done);
    // This showing accounts for the fourth request. Had the timer or the end of the
    // synchronisation asked while the widget was hidden, the total would go past 4.
    widget->show();
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Read) == 4; }));
    // waitFor ends as soon as the count reaches 4; the pause gives a surplus request time to
    // arrive before the count is checked again.
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::Date_Time_Read), 4) << "hidden, neither the timer nor 35 asked";

    // Another page in front hides it too.
    newPage(QStringLiteral("Andere"));
    // Qt reports a widget as not visible when one of its parents is hidden, although hide() was
    // not called on the widget itself.
    ASSERT_FALSE(widget->isVisible());
    timerFires();
    // Bringing the page back shows the widget again, which sends the fifth request; the timer
    // event before it must have added none.
    area()->selectPage(page->pageId());
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Date_Time_Read) == 5; }));
    QTest::qWait(50);
    EXPECT_EQ(received(Network_Command::Date_Time_Read), 5);
}

TEST_F(DateTimeWidgetTest, FaceShowsDateTimeAndCaption)
{
    widget->setGeometryInt(10, 10, 135, 135);
    widget->dateTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    widget->update();
    EXPECT_EQ(widget->gridColumns, 4);
    EXPECT_EQ(widget->gridRows, 4);
    EXPECT_TRUE(widget->gearRect.intersects(widget->dateRect)) << "the gear sits at the date row's right end";
    EXPECT_LT(widget->dateRect.bottom(), widget->timeRect.top());
    EXPECT_LT(widget->timeRect.bottom(), widget->textRect.top());
    EXPECT_LT(widget->upperSeparator, widget->timeRect.top());
    EXPECT_GT(widget->lowerSeparator, widget->timeRect.bottom());

    // Grabs the part of the page under the widget, so pixel (0, 0) is the widget's top left corner
    // and its rectangles can be used on the image directly.
    const QImage shot = page->grab(widget->geometry()).toImage();
    const QRgb background = Widget_Base::themeColor(0).rgb();
    // Counts the pixels that differ from the background. QRect's bottom() and right() are the last
    // row and column inside the rectangle, hence the "<=".
    const auto inked = [&](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += shot.pixel(x, y) != background ? 1 : 0;
        return count;
    };
    // The limits are low minimums, because the exact number of drawn pixels depends on the font
    // and its smoothing.
    EXPECT_GT(inked(widget->timeRect), 50) << "the time is drawn";
    EXPECT_GT(inked(widget->textRect), 20) << "the caption is drawn";
    EXPECT_GT(inked(widget->gearRect), 20) << "the gear is drawn";
}

TEST_F(DateTimeWidgetTest, DesignerRowsShowSecondsAndAMaskedPin)
{
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(widget, true);
    // The numbers are parameter indices in the order the panel shows them: caption, seconds, PIN.
    // Parameters 1 and 2 get no row.
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel), (QList<int>{0, 4, 3}));
    const auto* pinRow = PropertiesPanelProbe::findRow(panel, QStringLiteral("PIN (4 Zahlen)"), "Sicherheit");
    ASSERT_NE(pinRow, nullptr);
    auto* pin = PropertiesPanelProbe::editor<Widget_Studio_Properties_Text>(panel, 3);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->pin);
    EXPECT_EQ(pin->placeholderText(), "kein PIN");
    EXPECT_TRUE(pin->displayText().isEmpty()) << "empty: nothing over the placeholder";
    EXPECT_NE(PropertiesPanelProbe::findRow(panel, QStringLiteral("Sekunden"), "Anzeige"), nullptr);
}

// ---- The PIN step of both widgets with a PIN ----

TEST_F(DateTimeWidgetTest, PinComesFirstForBothWidgets)
{
    struct Row {
        const char* name;
        int type;
        const char* pin;
    };
    const Row rows[] = {
        {"date_time_with_pin", 2016, "1234"},
        {"system_menu_with_pin", 2015, "1234"},
        {"date_time_without_pin", 2016, ""},
        {"system_menu_without_pin", 2015, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* block = qobject_cast<Widget_Block_Base*>(page->createNewWidget(row.type, 300, 10));
        ASSERT_NE(block, nullptr);
        // Both widget types keep their PIN in parameter 3, so one loop can serve them.
        block->record.parameters[3].value = row.pin;
        block->applyParams();
        // The two classes have separate dialog() methods, hence the casts. It is a lambda so that
        // every check asks again, since the dialog may not exist until the PIN was accepted.
        const auto dialog = [&]() -> QWidget* {
            if (auto* clock = qobject_cast<Widget_Block_DateTime*>(block))
                return clock->dialog();
            return qobject_cast<Widget_Block_System_Menu*>(block)->dialog();
        };
        block->onClick(QPoint(5, 5));
        if (std::string(row.pin).empty()) {
            EXPECT_EQ(block->pinKeypad(), nullptr);
            ASSERT_NE(dialog(), nullptr);
            EXPECT_TRUE(dialog()->isVisible()) << "opens at once";
            continue;
        }
        Widget_Dialog_Input_Code* keypad = block->pinKeypad();
        ASSERT_NE(keypad, nullptr);
        EXPECT_TRUE(keypad->isVisible());
        EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible()) << "the keypad first";
        // No "Ok" is pressed here: the keypad judges the PIN by itself once the four digits are
        // in.
        typeDigits(keypad, QStringLiteral("4321"));
        EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible()) << "a wrong PIN opens nothing";
        // Runs the keypad's timer step by hand between the two attempts, so the test need not wait
        // for it.
        keypad->onTimer();
        typeDigits(keypad, QStringLiteral("1234"));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_FALSE(keypad->isVisible());
    }
}
