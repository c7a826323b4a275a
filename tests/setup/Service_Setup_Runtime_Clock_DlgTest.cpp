// The runtime clock dialog in the studio against the simulator: the question
// for the controller's time on every showing, the answer shown as plain text,
// setting the time (picked or the PC's) and the confirmation that enables
// the time buttons again, also while the dialog is hidden.

#include "Service_Setup_Runtime_Clock_Dlg.h"

#include "ControllerDialogHarness.h"
#include "Main_Window_Studio_UI.h"
#include "Simulator_Runtime.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

using linktest::spin;
using linktest::waitFor;
using Command = Network_Command;

namespace {

// Without seconds, like the text that is sent to set the clock.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// The tests reach the dialog through the studio's action. The script hands them a plain QDialog,
// so the helpers look the controls up by object name. After runClockAction() the dialog is hidden
// but still exists, and answers can be delivered to it in that state.
class ClockDialogTest : public ControllerDialogHarness
{
protected:
    // Runs the studio's clock action; `act` works the dialog while it is
    // shown and may add steps to `script` for the boxes to come. Buttons are
    // clicked without letting the link's events in, so no answer arrives
    // before the test waits for it.
    Service_Setup_Runtime_Clock_Dlg* runClockAction(DialogScript& script, const std::function<void(QDialog*)>& act)
    {
        // Queued before trigger(), which calls this function while it opens the dialog. Capturing
        // `act` by reference is enough, since it is used only until trigger() returns.
        script.run([&](QDialog* dialog) {
            dialog->show();
            act(dialog);
            // A failed ASSERT inside `act` leaves only `act`, so the dialog is closed in that case
            // too and the action can return.
            control<QPushButton>(dialog, "pushButton_Close")->click();
            EXPECT_TRUE(dialog->isHidden());
            return dialog->result();
        });
        ui().actionControlSytemClock->trigger();
        return studioDialog<Service_Setup_Runtime_Clock_Dlg>();
    }
    static Dialog_Seam::Answer confirmed(const Dialog_Seam::Request& request)
    {
        return DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                       QStringLiteral("Zeit erfolgreich synchronisiert"))(request);
    }

    static QLabel* timeLabel(QDialog* dialog) { return control<QLabel>(dialog, "label_time_rt"); }
    static QToolButton* saveButton(QDialog* dialog) { return control<QToolButton>(dialog, "pushButton_save"); }
    static QToolButton* syncButton(QDialog* dialog) { return control<QToolButton>(dialog, "pushButton_save_sync"); }
    // The buttons' own state; the clock group around them may be disabled as well.
    static bool timeButtonsEnabled(QDialog* dialog)
    {
        // isEnabledTo(group) tells whether the button would be enabled if the group were. A plain
        // isEnabled() would be false for every button while the link is down.
        QWidget* group = control<QFrame>(dialog, "frame_Background");
        // Both buttons must always have the same state, which is why the state of one can be
        // returned for the two.
        EXPECT_EQ(saveButton(dialog)->isEnabledTo(group), syncButton(dialog)->isEnabledTo(group));
        return saveButton(dialog)->isEnabledTo(group);
    }
    // Waits for the answer to the question every showing asks.
    static void waitForControllerTime(QDialog* dialog)
    {
        // Tests that click a time button call this first. An answer still on its way would
        // otherwise replace the waiting note in the label. A timeout here fails the test but
        // returns only from this helper.
        ASSERT_TRUE(waitFor([&] { return timeLabel(dialog)->text().startsWith(QStringLiteral("Runtime Zeit: ")); }));
    }
    QDateTime controllerTime() const
    {
        // The simulator's own clock, converted from seconds since the epoch to local time.
        return QDateTime::fromSecsSinceEpoch(simulator->runtime().controllerTime());
    }
};

} // namespace

TEST_F(ClockDialogTest, ShowingAsksTheControllerOnceAndShowsItsAnswer)
{
    connectController();
    // Drops the frames of the login, so that the list compared at the end holds only what the
    // dialog caused.
    simulator->clearReceived();
    DialogScript script;
    runClockAction(script, [&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Uhrzeit"));
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
        // No events have run since the action was triggered, so the label must still have the text
        // from the form.
        EXPECT_EQ(timeLabel(dialog)->text(), QStringLiteral("Aktuelle Zeit Runtime"));
        EXPECT_TRUE(control<QFrame>(dialog, "frame_Background")->isEnabled());
        // Waits for any change and not for the expected prefix, so that a wrong text is reported
        // by the next check instead of ending in a timeout.
        ASSERT_TRUE(waitFor([&] { return timeLabel(dialog)->text() != QStringLiteral("Aktuelle Zeit Runtime"); }));
        const QString text = timeLabel(dialog)->text();
        ASSERT_TRUE(text.startsWith(QStringLiteral("Runtime Zeit: "))) << text.toStdString();
        // The prefix "Runtime Zeit: " is 14 characters long with its final space, so mid(14)
        // starts at the year.
        const QDateTime shown =
            QDateTime::fromString(text.mid(14), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        ASSERT_TRUE(shown.isValid()) << text.toStdString();
        // The clock runs on between the answer and this line, and secsTo() is signed. Hence the
        // absolute value and a few seconds of tolerance.
        EXPECT_LE(std::llabs(shown.secsTo(controllerTime())), 5);
    });
    // Gives a second question time to arrive before the list is compared.
    spin(100);
    EXPECT_EQ(receivedCommands(), std::vector<int>{Command::Clock_Read});
}

TEST_F(ClockDialogTest, ControllerTextShowsAsPlainText)
{
    DialogScript script;
    // The empty function only opens and closes the dialog. The answers below therefore reach a
    // hidden dialog, without a connection.
    Service_Setup_Runtime_Clock_Dlg* dialog = runClockAction(script, [](QDialog*) {});
    deliver(Command::Clock_Read, text("<b>x</b> 12:00"));
    EXPECT_EQ(timeLabel(dialog)->text(), QStringLiteral("Runtime Zeit: <b>x</b> 12:00"));
    // With QLabel's automatic format the tags would be taken as markup and vanish from the
    // display, though text() would still return them. The format has to be checked separately.
    EXPECT_EQ(timeLabel(dialog)->textFormat(), Qt::PlainText);
    // Checks that letters outside ASCII survive the way from the payload to the label.
    deliver(Command::Clock_Read, text("2026-12-13 Größe"));
    EXPECT_EQ(timeLabel(dialog)->text(), QStringLiteral("Runtime Zeit: 2026-12-13 Größe"));
    // An answer without payload changes nothing.
    deliver(Command::Clock_Read);
    EXPECT_EQ(timeLabel(dialog)->text(), QStringLiteral("Runtime Zeit: 2026-12-13 Größe"));
}

TEST_F(ClockDialogTest, OfflineTheClockGroupIsDisabledAndNothingIsSent)
{
    DialogScript script;
    runClockAction(script, [&](QDialog* dialog) {
        EXPECT_FALSE(control<QFrame>(dialog, "frame_Background")->isEnabled());
        EXPECT_EQ(timeLabel(dialog)->text(), QStringLiteral("Aktuelle Zeit Runtime"));
    });
    spin(100);
    // The whole record is empty, so neither the question for the time nor anything else went out.
    EXPECT_TRUE(simulator->received().empty());
}

TEST_F(ClockDialogTest, PickedTimeIsSentToTheMinute)
{
    connectController();
    // With 59 seconds the two ways to reach a full minute differ: cutting off gives 07:08,
    // rounding would give 07:09. The text expected below is the cut one.
    const QDateTime picked(QDate(2030, 5, 6), QTime(7, 8, 59));
    DialogScript script;
    runClockAction(script, [&](QDialog* dialog) {
        waitForControllerTime(dialog);
        control<QDateTimeEdit>(dialog, "dateTimeEdit")->setDateTime(picked);
        script.step(confirmed);
        saveButton(dialog)->click();
        // No events ran since the click, so this is the state before the confirmation.
        EXPECT_FALSE(timeButtonsEnabled(dialog));
        // Still inside the scripted showing. The running step no longer counts as remaining, only
        // the box queued above does.
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        EXPECT_TRUE(timeButtonsEnabled(dialog));
        // The waiting note stays until the next answer to 320.
        EXPECT_EQ(timeLabel(dialog)->text(), QStringLiteral("Bitte warten..."));
    });
    EXPECT_EQ(receivedText(Command::Clock_Set), "2030-05-06 07:08");
    // Shows that the simulator took the time over and did not merely receive it. Its clock
    // continues from 07:08:00, so it may be a few seconds further.
    EXPECT_LE(std::llabs(controllerTime().secsTo(QDateTime(QDate(2030, 5, 6), QTime(7, 8)))), 5);
}

TEST_F(ClockDialogTest, SynchronisingWithThePcKeepsTheButtonsDisabledUntilConfirmedEvenWhenHidden)
{
    connectController();
    // Without a successful synchronisation the difference would stay near 259200 seconds, far
    // beyond the limit checked at the end.
    simulator->runtime().clockOffset = 3 * 86400; // the controller's clock is three days ahead
    Service_Setup_Runtime_Clock_Dlg* dialog = nullptr;
    QString before;
    QString after;
    DialogScript script;
    runClockAction(script, [&](QDialog* shown) {
        waitForControllerTime(shown);
        // A date far from today, so that sending the picked time instead of the PC's cannot pass
        // unnoticed.
        control<QDateTimeEdit>(shown, "dateTimeEdit")->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        // The minute may turn during the click. With 10:59 before and 11:00 after, either text is
        // a correct one to send.
        before = QDateTime::currentDateTime().toString(TimeFormat);
        syncButton(shown)->click();
        after = QDateTime::currentDateTime().toString(TimeFormat);
        EXPECT_FALSE(timeButtonsEnabled(shown));
        EXPECT_EQ(timeLabel(shown)->text(), QStringLiteral("Bitte warten..."));
        // Kept for the checks after closing, when the scripted function has returned.
        dialog = static_cast<Service_Setup_Runtime_Clock_Dlg*>(shown);
    });
    // Closed before the confirmation came: the buttons wait for it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(timeButtonsEnabled(dialog));
    script.step(confirmed);
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    // The box belongs to the clock dialog even though that is hidden when the confirmation comes.
    EXPECT_EQ(script.requests().back().parent, dialog);
    EXPECT_TRUE(timeButtonsEnabled(dialog));
    EXPECT_TRUE(dialog->isHidden());

    const std::string sent = receivedText(Command::Clock_Set);
    EXPECT_TRUE(sent == before.toStdString() || sent == after.toStdString()) << sent;
    // The time is sent without its seconds, so the controller may lag by up to 59 of them. The
    // rest of the 65 is for the time the test itself takes.
    EXPECT_LE(std::llabs(controllerTime().secsTo(QDateTime::currentDateTime())), 65);
}

TEST_F(ClockDialogTest, ShowingAgainEnablesTheTimeButtonsAndTheLostLinkDisablesTheGroup)
{
    connectController();
    DialogScript script;
    Service_Setup_Runtime_Clock_Dlg* dialog = runClockAction(script, [&](QDialog* shown) {
        waitForControllerTime(shown);
        // No step is queued for a confirmation, and the link is cut before events run.
        saveButton(shown)->click();
        // The confirmation never comes: the link goes before it can.
        client().disconnectFromRuntime();
        ASSERT_TRUE(waitFor([&] { return !control<QFrame>(shown, "frame_Background")->isEnabled(); }));
        // Losing the link disables the group but does not give the buttons back.
        EXPECT_FALSE(timeButtonsEnabled(shown));
    });
    EXPECT_FALSE(timeButtonsEnabled(dialog));
    // Uses the same dialog and script again. The new showing must end the waiting left from the
    // first one, since its confirmation can no longer come, while the group stays disabled without
    // a link.
    runClockAction(script, [&](QDialog* shown) {
        EXPECT_TRUE(timeButtonsEnabled(shown));
        EXPECT_FALSE(control<QFrame>(shown, "frame_Background")->isEnabled());
    });
}

TEST_F(ClockDialogTest, DatesFollowTheInterfaceLanguageNotTheMachine)
{
    struct Row {
        const char* language;
        const char* shown;
        const char* december;
    };
    const Row rows[] = {{"de", "13.12.2026 14:05", "Dezember"}, {"en", "13/12/2026 14:05", "December"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        // Set before the dialog is built, and each row builds its own, so no format is left over
        // from the other language.
        settings->language = QString::fromLatin1(row.language);
        Service_Setup_Runtime_Clock_Dlg dialog;
        auto* edit = dialog.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"));
        ASSERT_NE(edit, nullptr);
        // Day 13 cannot be read as a month, so the text shows clearly whether the day comes first.
        // The English row expects that order and the 24-hour clock too.
        edit->setDateTime(QDateTime(QDate(2026, 12, 13), QTime(14, 5)));
        EXPECT_EQ(edit->text().toStdString(), row.shown);
        ASSERT_NE(edit->calendarWidget(), nullptr);
        EXPECT_EQ(edit->calendarWidget()->locale().monthName(12).toStdString(), row.december)
            << "the calendar's month names";
    }
}

TEST_F(ClockDialogTest, TheCalendarShowsEveryDayNameWhole)
{
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        settings->language = QString::fromLatin1(language);
        Service_Setup_Runtime_Clock_Dlg dialog;
        // Shown so that the layout gives the editor its real size, on which the click position
        // below depends.
        dialog.show();
        auto* edit = dialog.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"));
        ASSERT_NE(edit, nullptr);
        QCalendarWidget* calendar = edit->calendarWidget();
        ASSERT_NE(calendar, nullptr);
        // Usable as with a controller connected; opened as the user opens
        // it: the arrow at the editor's right end.
        edit->parentWidget()->setEnabled(true);
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 5, edit->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->isVisible(); }, 5000));
        // This object name comes from inside Qt's calendar widget. If Qt renamed it, the check for
        // null below would fail, not the widths.
        const auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_NE(days, nullptr);
        // A cell's text loses its end unless it is narrower than the cell less its margins.
        const int margins = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
        const QFontMetrics metrics(days->font());
        int names = 0;
        // Row 0 of the model is the line with the day names. The columns can include one for week
        // numbers, which is passed over when it is hidden or has no text.
        for (int column = 0; column < days->model()->columnCount(); ++column) {
            const QString name = days->model()->data(days->model()->index(0, column)).toString();
            if (name.isEmpty() || days->isColumnHidden(column))
                continue;
            ++names;
            EXPECT_LT(metrics.horizontalAdvance(name), days->columnWidth(column) - margins) << name.toStdString();
        }
        // Guards the loop: without this count the test would also pass if no name had been found
        // and measured.
        EXPECT_EQ(names, 7);
        // The calendar sits in a popup window of its own, which is closed before the dialog goes
        // and the next language opens another.
        calendar->window()->hide();
    }
}
