// The set value widget and its dialog against the controller simulator on
// loopback: the keypad's entries within the limits, the slider's reports
// while held, the slider's place at each opening, an unlinked widget, the
// dialogs hiding with the widget and the operating mode, and the records
// after a save and a fresh open of the project.

#include "BlockValueFixture.h"

#include "Widget_Base_Slider.h"
#include "Widget_Block_Light_Dimm.h"
#include "Widget_Block_Set_Value.h"
#include "Widget_Block_Set_Value_Dialog.h"
#include "Widget_Block_Value.h"

#include <QMouseEvent>
#include <QTest>

#include <string>

namespace {

// Drives the widget and its dialog with simulated mouse and key input, then compares the places
// where a value ends up: the widget's members, the project's variable and the telegrams that
// reached the simulator. setParam changes a parameter in the record and has the widget apply it,
// which also works while the dialog is open. In SetValueTest, setValue makes the widget, open
// brings up its dialog and keypadOf the keypad of that dialog, so they are called in this order.
// Tests that expect telegrams go online and into the operating mode first.
void setParam(Widget_Base* widget, int index, const std::string& value)
{
    widget->record.parameters[static_cast<std::size_t>(index)].value = value;
    widget->applyParams();
}

// A press, a move and the release of the left button on the slider at those
// percents, held for `heldMs` after the move.
void drag(Widget_Base_Slider* slider, double from, double to, int heldMs)
{
    // The slider itself turns a percent into a position, so the tests need not know its geometry.
    // The cast drops the fraction, so the point is less than a pixel off.
    const auto at = [slider](double percent) {
        return QPoint(slider->width() / 2, static_cast<int>(slider->positionOfPercent(percent)));
    };
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at(from));
    QMouseEvent move(QEvent::MouseMove, at(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::qWait(heldMs);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at(to));
}

} // namespace

class SetValueTest : public BlockValueFixture
{
protected:
    // Returns null when the widget could not be made. A fatal ASSERT cannot be used in a function
    // that returns a value, so each caller has to check the result before using it.
    Widget_Block_Set_Value* setValue(bool linked = true)
    {
        auto* widget = qobject_cast<Widget_Block_Set_Value*>(made(2004, 10, 10, 200, 200));
        EXPECT_NE(widget, nullptr);
        if (widget && linked)
            linkVariable(widget);
        // Applied after linking, so that the text is worked out with the link in place.
        if (widget)
            widget->applyParams();
        return widget;
    }
    // A click on the widget; its dialog, which it opens.
    static Widget_Block_Set_Value_Dialog* open(Widget_Block_Set_Value* widget)
    {
        // The point fits the 200 x 200 size given in setValue and stays clear of the gear in the
        // top row.
        click(widget, QPoint(100, 150));
        auto* dialog = qobject_cast<Widget_Block_Set_Value_Dialog*>(widget->ownDialog());
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    // A press on the value field; the keypad it opens.
    static Widget_Dialog_Input_Value* keypadOf(Widget_Block_Set_Value_Dialog* dialog)
    {
        // The dialog must not be null. The click goes to the dialog itself, at the centre of the
        // rectangle it keeps for the value field.
        click(dialog, dialog->valueArea.center().toPoint());
        EXPECT_TRUE(dialog->keypad && dialog->keypad->isVisible());
        return dialog->keypad;
    }
};

TEST_F(SetValueTest, RegistersItsSlotAndParametersWithTheirDefaults)
{
    Widget_Block_Set_Value* widget = setValue(false);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->record.linkCount(), 1);
    // The order counts as much as the texts, because setParam reaches a parameter by its index.
    // The colours come from the theme functions, so a changed theme does not break the test.
    const std::vector<std::pair<std::string, std::string>> params = {
        {"Text", "Sollwert"},      {"Hintergrund", Widget_Base::themeColorName(QString(), 0).toStdString()},
        {"Schrift", Widget_Base::themeColorName(QString(), 2).toStdString()},
        {"Minimum", "0"},          {"Maximum", "100"},
        {"Schritt +/-", "10"},     {"Formatierung", "%d"},
        {"Faktor", "1"},           {"Offset", "0"},
    };
    ASSERT_EQ(widget->record.parameters.size(), params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(widget->record.parameters[i].caption, params[i].first);
        EXPECT_EQ(widget->record.parameters[i].value, params[i].second);
    }
    EXPECT_EQ(widget->displayText, "") << "unlinked";
    EXPECT_NE(widget->face.gearCell, QRect());
    EXPECT_GT(widget->face.gearCell.left(), 150) << "at the right end of the top row";
}

TEST_F(SetValueTest, KeypadEntriesAreKeptWithinTheLimitsAndWrittenOnce)
{
    Widget_Block_Set_Value* widget = setValue();
    ASSERT_NE(widget, nullptr);
    goOnlineAndOperate();
    struct Row {
        const char* name;
        const char* minimum;
        const char* maximum;
        const char* keys; //!< "C" clears the entry
        double written;
    };
    // With minimum 50 and maximum 20 the entry 99 ends at 50, as when it is first cut to 20 and
    // then raised to 50. The empty entry is tried with minimum -10, because with minimum 0 its
    // result could not be told from a value raised to the limit.
    const Row rows[] = {
        {"within_the_limits", "0", "100", "42", 42},
        {"above_the_maximum", "0", "100", "150", 100},
        {"minimum_above_maximum_wins_over_a_low_entry", "50", "20", "10", 50},
        {"minimum_above_maximum_wins_over_a_high_entry", "50", "20", "99", 50},
        {"empty_entry_is_0", "-10", "100", "C", 0},
    };
    // One dialog serves all rows, so the limits change while it is open and the keypad has to take
    // them over each time it appears.
    Widget_Block_Set_Value_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(widget, Widget_Block_Set_Value::Param_Minimum, row.minimum);
        setParam(widget, Widget_Block_Set_Value::Param_Maximum, row.maximum);
        // Without this the telegrams of earlier rows would be counted too, and the comparison with
        // a list of one value would fail.
        simulator->clearReceived();
        Widget_Dialog_Input_Value* keypad = keypadOf(dialog);
        ASSERT_NE(keypad, nullptr);
        EXPECT_EQ(keypad->minimum, widget->minimum);
        EXPECT_EQ(keypad->maximum, widget->maximum);
        // The current value is what the row before left: the second row starts from 42, the third
        // from 100.
        EXPECT_EQ(keypad->entryText, widget->currentValueText()) << "preset with the current value";
        type(keypad, QString::fromLatin1(row.keys));
        EXPECT_EQ(widget->currentValue, row.written);
        EXPECT_EQ(variableValue(), row.written) << "stored in the project";
        EXPECT_EQ(writtenTo(first()), std::vector<double>{row.written}) << "exactly one telegram";
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    }
}

TEST_F(SetValueTest, KeypadEntryAndTelegramShowTheSameConvertedNumber)
{
    Widget_Block_Set_Value* widget = setValue();
    ASSERT_NE(widget, nullptr);
    // The default maximum of 100 would cut the entry 215 down to 100.
    setParam(widget, Widget_Block_Set_Value::Param_Maximum, "500");
    setParam(widget, Widget_Block_Set_Value::Param_Factor, "10");
    setParam(widget, Widget_Block_Set_Value::Param_Format, "%.1f");
    goOnlineAndOperate();
    Widget_Block_Set_Value_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    // The keypad takes the variable's own units: 215 is entered and written, and only the display
    // divides it by the factor, 215 / 10 = 21.5.
    type(keypadOf(dialog), QStringLiteral("215"));
    EXPECT_EQ(widget->displayText, "21.5") << "after the keypad entry";
    EXPECT_EQ(writtenTo(first()), std::vector<double>{215}) << "in the units of the variable";
    // A different value in between forces the text to change, so the last check cannot pass on the
    // 21.5 left from the keypad entry.
    sendValue(100);
    EXPECT_EQ(widget->displayText, "10.0");
    sendValue(215);
    EXPECT_EQ(widget->displayText, "21.5") << "after a telegram";
}

TEST_F(SetValueTest, HeldSliderWritesOnThePressWhileHeldAndOnTheRelease)
{
    Widget_Block_Set_Value* widget = setValue();
    ASSERT_NE(widget, nullptr);
    goOnlineAndOperate();
    Widget_Block_Set_Value_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    Widget_Base_Slider* slider = dialog->slider;
    EXPECT_EQ(slider->parentWidget(), dialog);
    EXPECT_EQ(slider->owner, widget);
    EXPECT_GT(slider->height(), slider->width()) << "vertical";
    EXPECT_EQ(slider->step, 10);
    // Both percents are multiples of the step 10 and, with the limits 0 and 100, equal the values
    // expected below.
    drag(slider, 20, 70, 450);
    const std::vector<double> values = writtenTo(first());
    // Fatal, because the lines below read the first, second and last element. The number of ticks
    // in 450 ms depends on timing, so only a lower bound is checked.
    ASSERT_GE(values.size(), 3u) << "press, at least one tick, release";
    EXPECT_EQ(values.front(), 20) << "on the press";
    EXPECT_EQ(values.at(1), 70) << "while held";
    EXPECT_EQ(values.back(), 70) << "on the release";
    EXPECT_EQ(widget->currentValue, 70);
    EXPECT_EQ(widget->displayText, "70");
}

TEST_F(SetValueTest, SliderStandsAtTheCurrentValueAtEachOpening)
{
    Widget_Block_Set_Value* widget = setValue();
    ASSERT_NE(widget, nullptr);
    setParam(widget, Widget_Block_Set_Value::Param_Minimum, "-50");
    setParam(widget, Widget_Block_Set_Value::Param_Maximum, "50");
    setParam(widget, Widget_Block_Set_Value::Param_Step, "5");
    goOnlineAndOperate();
    sendValue(-20);
    Widget_Block_Set_Value_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->slider->minimum, -50);
    EXPECT_EQ(dialog->slider->maximum, 50);
    EXPECT_EQ(dialog->slider->step, 5);
    EXPECT_EQ(dialog->slider->value(), -20);
    sendValue(30);
    // The slider takes the variable's value only when the dialog opens, so a telegram does not
    // move it under the user's finger; 30 appears there at the next opening.
    EXPECT_EQ(dialog->slider->value(), -20) << "not moved while open";
    EXPECT_EQ(widget->displayText, "30") << "the text follows";
    click(dialog, dialog->footerButton.center().toPoint());
    EXPECT_FALSE(dialog->isVisible()) << "Beenden";
    EXPECT_EQ(open(widget), dialog) << "the same dialog again";
    EXPECT_EQ(dialog->slider->value(), 30);
}

TEST_F(SetValueTest, UnlinkedWidgetOpensItsDialogAndWritesNothing)
{
    Widget_Block_Set_Value* widget = setValue(false);
    ASSERT_NE(widget, nullptr);
    goOnlineAndOperate();
    Widget_Block_Set_Value_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    // A short hold is enough here, as only the value after the release matters.
    drag(dialog->slider, 40, 60, 10);
    EXPECT_EQ(widget->currentValue, 60) << "kept";
    type(keypadOf(dialog), QStringLiteral("25"));
    EXPECT_EQ(widget->currentValue, 25);
    EXPECT_EQ(widget->displayText, "");
    EXPECT_TRUE(written().empty());
}

TEST_F(SetValueTest, DialogsHideWithTheWidgetAndWhenTheOperatingModeGoesOff)
{
    Widget_Block_Set_Value* widget = setValue();
    auto* dimmer = qobject_cast<Widget_Block_Light_Dimm*>(made(2003, 300, 10, 200, 200));
    ASSERT_TRUE(widget && dimmer);
    dimmer->record.link(1)->address = second();
    operate();
    Widget_Block_Set_Value_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    Widget_Dialog_Input_Value* keypad = keypadOf(dialog);
    ASSERT_NE(keypad, nullptr);
    widget->hide();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(keypad->isVisible());
    // The loop below clicks this widget again, so it has to be visible.
    widget->show();

    // The list type is spelled out because the two pointers have different classes, from which no
    // common element type can be deduced.
    for (Widget_Base* each : std::initializer_list<Widget_Base*>{widget, dimmer}) {
        click(each, QPoint(100, 20));
        Widget_Dialog_Base* shown = qobject_cast<Widget_Block_Base*>(each)->ownDialog();
        ASSERT_TRUE(shown && shown->isVisible());
        // Both the studio's flag and the page are switched, the flag first; operate() at the end
        // of the pass turns the mode on again for the next widget.
        studio->operatingMode = false;
        page->setOperatingMode(false);
        EXPECT_FALSE(shown->isVisible());
        operate();
    }
}

TEST_F(SetValueTest, RecordsSurviveSaveAndReopenByteForByte)
{
    Widget_Block_Set_Value* widget = setValue();
    auto* display = qobject_cast<Widget_Block_Value*>(made(2005, 300, 10, 135, 135));
    auto* dimmer = qobject_cast<Widget_Block_Light_Dimm*>(made(2003, 500, 10, 135, 135));
    ASSERT_TRUE(widget && display && dimmer);
    setParam(widget, Widget_Block_Set_Value::Param_Step, "0.5");
    setParam(widget, Widget_Block_Set_Value::Param_Format, "%.2f bar");
    // The record holds a backslash and an n as two characters; the widget's text has a real line
    // break in their place, as the last check shows.
    setParam(widget, 0, "Druck\\nSoll");
    linkVariable(display);
    setParam(display, Widget_Block_Value::Param_Factor, "0.1");
    dimmer->record.link(0)->address = first();
    dimmer->record.link(1)->address = second();
    setParam(dimmer, 0, "Flur");
    // The records were edited directly, so the page is marked as modified by hand before the sync.
    page->setModified(true);
    area()->syncAllPages(true);
    const auto stored = storedTexts();
    ASSERT_EQ(stored.size(), 3u);
    // A copy, because the old widget pointers must not be used after the reopening; the widget is
    // found again by this id.
    const std::string id = widget->record.id;

    saveAndReopen();
    EXPECT_EQ(storedTexts(), stored);
    for (const auto& entry : stored) {
        SCOPED_TRACE(entry.first);
        Widget_Base* again = widgetNamed(entry.first);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->record.serialize(), entry.second) << "the live widget's record";
    }
    auto* reopened = qobject_cast<Widget_Block_Set_Value*>(widgetNamed(id));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->step, 0.5);
    EXPECT_EQ(reopened->text, "Druck\nSoll");
}
