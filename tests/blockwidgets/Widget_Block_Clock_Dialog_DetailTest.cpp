// The switch clock's entry editor over the list: weekly and yearly entries
// edited with real presses on the computed rectangles, the value keypad's
// answers by tag, the value's limits per output type, and the editor's
// binding to the list's working copy when the copy is replaced under it
// (a 601 from the controller simulator, a new showing of the list).

#include "ClockWidgetFixture.h"

#include "Widget_Dialog_Input_Value.h"

#include <QTime>

using Entry = ClockEntry;

// Adds to the clock fixture what the editor tests share: opening an entry as a user would, presses
// inside computed rectangles and typing on the keypad. The helpers edited() and setOutputType()
// work through the list and clock members, so openEntry() must have run before them, or the test
// must have set the members itself.
class ClockEditorTest : public ClockWidgetTest
{
protected:
    // A linked clock with the times, its list shown and the entry opened by a press on its row.
    Widget_Block_Clock_Dialog_Detail* openEntry(const std::vector<Entry>& entries, int index = 0)
    {
        // A failed link returns null, which the tests assert on before they touch the editor.
        clock = linkedClock();
        if (!clock)
            return nullptr;
        // The entries go into the widget before the list opens, because the showing copies them
        // into the list's working copy.
        holdEntries(clock, entries);
        operate(true);
        list = openedList(clock);
        const QRectF row = list->rowOf(index);
        // A quarter of the way in from the left, at half height, so the press falls in the part of
        // the row that opens the entry.
        tap(list, QPoint(static_cast<int>(row.left() + row.width() / 4), static_cast<int>(row.center().y())));
        Widget_Block_Clock_Dialog_Detail* editor = list->detail();
        EXPECT_TRUE(shown(editor));
        return editor;
    }
    // Returns the live entry in the list's working copy, so tests can read the editor's work and
    // also preset values. The reference goes stale when the list is replaced or changes its size,
    // so it is fetched anew for each use; at() throws on a bad index.
    Entry& edited(int index = 0) { return list->workingSettings.entries.at(static_cast<std::size_t>(index)); }
    // A press on the point of the rectangle (fractions of its size).
    static void pressAt(Widget_Dialog_Base* dialog, const QRectF& rect, double fx = 0.5, double fy = 0.5)
    {
        // A press without a release: the editor's fields react to the press alone.
        QTest::mousePress(dialog, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(rect.left() + fx * rect.width()),
                                 static_cast<int>(rect.top() + fy * rect.height())));
    }
    // Types with real clicks on the keypad's keys: digits, "." for the point and "c" for clear. It
    // ends with the OK key, so one call is a complete answer.
    static void typeOn(Widget_Dialog_Input_Value* keypad, const QString& keys)
    {
        for (QChar symbol : keys) {
            // Zero is the preset and needs no branch of its own. The other digits count up from
            // Key_One, so "7" becomes Key_One + 6, which relies on the keys one to nine having
            // consecutive numbers.
            int key = Widget_Dialog_Input_Value::Key_Zero;
            if (symbol == 'c')
                key = Widget_Dialog_Input_Value::Key_Clear;
            else if (symbol == '.')
                key = Widget_Dialog_Input_Value::Key_Point;
            else if (symbol != '0')
                key = Widget_Dialog_Input_Value::Key_One + symbol.digitValue() - 1;
            QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier, keypad->keys.at(key).center().toPoint());
        }
        QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier,
                          keypad->keys.at(Widget_Dialog_Input_Value::Key_Ok).center().toPoint());
    }
    // Changes the type on the widget's own variable, without the project, so one opened entry can
    // be tested under several output types.
    void setOutputType(int type) { clock->outputVariable.setDataType(type); }

    // Both are null until openEntry() or the test itself sets them.
    Widget_Block_Clock* clock = nullptr;
    Widget_Block_Clock_Dialog_List* list = nullptr;
};

TEST_F(ClockEditorTest, NewEntryOpensWeeklyAtTheCurrentTime)
{
    goOnline();
    clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    operate(true);
    list = openedList(clock);
    // Set before the entry is added, so that the editor opens on a plain number and the value
    // reads "1" without a unit or "Ein".
    setOutputType(9);
    click(list, list->plusRect);
    Widget_Block_Clock_Dialog_Detail* editor = list->detail();
    ASSERT_TRUE(shown(editor));
    Entry* entry = editor->entry();
    ASSERT_NE(entry, nullptr);
    // Compares addresses, not contents: the editor must point into the list's vector, as edits to
    // a copy would not be there when the list is saved.
    EXPECT_EQ(entry, &edited()) << "the editor works on the list's copy";
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::titleText(*entry), "Wochenschaltuhr");
    EXPECT_EQ(entry->weekdays, (std::array<unsigned char, 7>{{1, 1, 1, 1, 1, 1, 1}}));
    EXPECT_TRUE(isAboutNow(*entry));
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::valueText(entry->value, 9), "1");
    ASSERT_NE(editor->keypad(), nullptr) << "made at the first showing";

    // The editor puts spaces around the colon where the list's row has none; the minutes are
    // padded in both.
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::timeText(entryAt(7, 5)), "7h : 05m");
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::timeText(entryAt(23, 0)), "23h : 00m");
}

TEST_F(ClockEditorTest, TitleSwitchesBetweenWeeklyAndYearly)
{
    // The second of two entries is opened, so an editor that always wrote to the first one would
    // be noticed.
    Widget_Block_Clock_Dialog_Detail* editor = openEntry({entryAt(6, 0), entryAt(7, 0)}, 1);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->entryIndex, 1);
    Widget_Dialog_Input_Value* keypad = editor->keypad();
    ASSERT_NE(keypad, nullptr);

    // Weekly: the day and month fields do not react, "Mo" is Monday's flag.
    pressAt(editor, editor->monthRect, 0.9);
    pressAt(editor, editor->dayRect, 0.1);
    EXPECT_FALSE(shown(keypad));
    // Set afresh, so the comparisons below do not depend on what the presses above did to the
    // flags.
    edited(1).weekdays = {{1, 1, 1, 1, 1, 1, 1}};
    // The buttons start with Monday but the flags with Sunday, so the two indexes differ: button 0
    // clears flag 1, button 6 clears flag 0 and button 5 clears flag 6.
    pressAt(editor, editor->weekdayRects[0]);
    EXPECT_EQ(edited(1).weekdays, (std::array<unsigned char, 7>{{1, 0, 1, 1, 1, 1, 1}})) << "Monday, not Sunday";
    pressAt(editor, editor->weekdayRects[6]);
    EXPECT_EQ(edited(1).weekdays, (std::array<unsigned char, 7>{{0, 0, 1, 1, 1, 1, 1}})) << "\"So\" is Sunday";
    pressAt(editor, editor->weekdayRects[5]);
    EXPECT_EQ(edited(1).weekdays[Entry::Saturday], 0);
    EXPECT_EQ(edited(0), entryAt(6, 0)) << "the other entry stays";

    // Yearly: "0 . 0" until typed; the date row opens its keypads and toggles no weekday.
    pressAt(editor, editor->titleRect);
    EXPECT_EQ(edited(1).yearly, 1);
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::titleText(edited(1)), "Jahresschaltuhr");
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::dateText(edited(1)), "0 . 0");
    // Kept for comparison: typing the date must leave the weekday flags alone, so that they are
    // still there when the entry goes back to weekly.
    const auto flags = edited(1).weekdays;
    pressAt(editor, editor->dayRect, 0.1);
    ASSERT_TRUE(shown(keypad));
    // The keypad serves all fields. The tag in contextText tells the editor which field an answer
    // belongs to, and the limits are set anew for each opening.
    EXPECT_EQ(keypad->contextText, "day");
    EXPECT_EQ(keypad->minimum, 1);
    EXPECT_EQ(keypad->maximum, 31);
    typeOn(keypad, "24");
    EXPECT_FALSE(shown(keypad));
    pressAt(editor, editor->monthRect, 0.9);
    ASSERT_TRUE(shown(keypad));
    EXPECT_EQ(keypad->contextText, "month");
    EXPECT_EQ(keypad->maximum, 12);
    typeOn(keypad, "12");
    EXPECT_EQ(edited(1).weekdays, flags);
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::dateText(edited(1)), "24 . 12");

    // The time fields.
    pressAt(editor, editor->hourRect);
    ASSERT_TRUE(shown(keypad));
    EXPECT_EQ(keypad->contextText, "hour");
    EXPECT_EQ(keypad->unitText, " h");
    EXPECT_EQ(keypad->maximum, 23);
    // The hour already holds 7, so it is cleared before 21 is typed. Day, month and minute hold 0
    // and take their digits directly.
    typeOn(keypad, "c21");
    pressAt(editor, editor->minuteRect);
    EXPECT_EQ(keypad->contextText, "minute");
    EXPECT_EQ(keypad->unitText, " m");
    EXPECT_EQ(keypad->maximum, 59);
    typeOn(keypad, "5");
    EXPECT_EQ(edited(1).hour, 21);
    EXPECT_EQ(edited(1).minute, 5);

    // The title works as a toggle, so a second press leads back to weekly.
    pressAt(editor, editor->titleRect);
    EXPECT_EQ(edited(1).yearly, 0);
    // The footer closes the editor alone; the list stays open with the edited copy.
    pressAt(editor, editor->footerRect);
    EXPECT_FALSE(shown(editor));
    EXPECT_TRUE(shown(list));
}

TEST_F(ClockEditorTest, KeypadAnswersByTag)
{
    Widget_Block_Clock_Dialog_Detail* editor = openEntry({entryAt(6, 30, 3)});
    ASSERT_NE(editor, nullptr);
    Widget_Dialog_Input_Value* keypad = editor->keypad();
    ASSERT_NE(keypad, nullptr);
    // Names the entry's field by a pointer to member, so that one loop can check the four
    // whole-number fields and the value.
    struct Row {
        const char* tag;
        const char* typed;
        int type;
        int Entry::*field; // null: the value
        double expected;
    };
    // Day and month are held to their ranges: day 0 becomes 1, day 45 becomes 31 and month 13
    // becomes 12. Text that is no number counts as 0, which the day raises to 1 while hour and
    // minute keep it. A value for type 1 is reduced to 0 or 1, so "2" gives 1, and type 9 keeps
    // its decimals.
    const Row rows[] = {
        {"day", "0", 9, &Entry::day, 1},        {"day", "45", 9, &Entry::day, 31},
        {"day", "x", 9, &Entry::day, 1},        {"month", "13", 9, &Entry::month, 12},
        {"month", "7", 9, &Entry::month, 7},    {"hour", "", 9, &Entry::hour, 0},
        {"hour", "17", 9, &Entry::hour, 17},    {"minute", "abc", 9, &Entry::minute, 0},
        {"value", "2", 1, nullptr, 1},          {"value", "0", 1, nullptr, 0},
        {"value", "2.5", 9, nullptr, 2.5},      {"value", "-4", 6, nullptr, -4},
        {"value", "x", 9, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tag) + " " + row.typed);
        setOutputType(row.type);
        keypad->contextText = QString::fromLatin1(row.tag);
        keypad->entryText = QString::fromLatin1(row.typed);
        // The signal is emitted by hand with prepared texts. That goes round the keys and the
        // keypad's own limits, so the result shows what the editor does with an answer.
        emit keypad->onAccept();
        const double got = row.field ? edited().*row.field : edited().value;
        EXPECT_EQ(got, row.expected);
    }
    // A copy of the entry, not a reference, as a reference would follow a change and compare equal
    // to itself.
    const Entry before = edited();
    keypad->contextText = QStringLiteral("wert");
    keypad->entryText = QStringLiteral("9");
    emit keypad->onAccept();
    EXPECT_EQ(edited(), before) << "an unknown tag changes nothing";
}

TEST_F(ClockEditorTest, ValueStepsWithinTheLimitsOfItsType)
{
    Widget_Block_Clock_Dialog_Detail* editor = openEntry({entryAt(6, 0, 99)});
    ASSERT_NE(editor, nullptr);
    Widget_Dialog_Input_Value* keypad = editor->keypad();

    // A percentage without limits: 0 to 100.
    setOutputType(6);
    // 99 + 1 reaches 100 and the next press stays there. Below, 1 goes to 0 and the second minus
    // stays at 0.
    pressAt(editor, editor->plusRect);
    EXPECT_EQ(edited().value, 100);
    pressAt(editor, editor->plusRect);
    EXPECT_EQ(edited().value, 100);
    edited().value = 1;
    pressAt(editor, editor->minusRect);
    pressAt(editor, editor->minusRect);
    EXPECT_EQ(edited().value, 0);
    pressAt(editor, editor->valueRect);
    ASSERT_TRUE(shown(keypad));
    EXPECT_EQ(keypad->contextText, "value");
    EXPECT_EQ(keypad->unitText, " %");
    EXPECT_EQ(keypad->minimum, 0);
    EXPECT_EQ(keypad->maximum, 100);
    typeOn(keypad, "c42");
    EXPECT_EQ(edited().value, 42);

    // The widget's limits.
    clock->minimum = 10;
    clock->maximum = 20;
    edited().value = 25;
    pressAt(editor, editor->plusRect);
    EXPECT_EQ(edited().value, 20);
    edited().value = 3;
    pressAt(editor, editor->minusRect);
    EXPECT_EQ(edited().value, 10);
    pressAt(editor, editor->valueRect);
    EXPECT_EQ(keypad->minimum, 10);
    EXPECT_EQ(keypad->maximum, 20);
    keypad->hideDialog();

    // A number without limits goes on without bound.
    clock->minimum = 0;
    clock->maximum = 0;
    setOutputType(9);
    edited().value = 1000;
    pressAt(editor, editor->plusRect);
    EXPECT_EQ(edited().value, 1001);
    edited().value = -5;
    pressAt(editor, editor->minusRect);
    EXPECT_EQ(edited().value, -6);
    // The keypad is told the same thing in the same way: minimum equal to maximum stands for an
    // unlimited entry.
    pressAt(editor, editor->valueRect);
    EXPECT_EQ(keypad->unitText, "");
    EXPECT_EQ(keypad->minimum, keypad->maximum) << "no limits";
    keypad->hideDialog();

    // A switching output toggles; plus and minus are not there.
    setOutputType(1);
    edited().value = 0;
    // With type 1 a press on the value switches it between 0 and 1 at once, and the keypad stays
    // closed.
    pressAt(editor, editor->valueRect);
    EXPECT_EQ(edited().value, 1);
    EXPECT_FALSE(shown(keypad));
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::valueText(edited().value, 1), "Wert: Ein");
    pressAt(editor, editor->valueRect);
    EXPECT_EQ(edited().value, 0);
    EXPECT_EQ(Widget_Block_Clock_Dialog_Detail::valueText(edited().value, 1), "Wert: Aus");
    pressAt(editor, editor->plusRect);
    pressAt(editor, editor->minusRect);
    EXPECT_EQ(edited().value, 0);
    EXPECT_TRUE(shown(editor));
}

TEST_F(ClockEditorTest, EditsReachTheControllerOnlyThroughTheList)
{
    goOnline();
    clock = linkedClock();
    ASSERT_NE(clock, nullptr);
    storeInSimulator({entryAt(7, 5), entryAt(18, 30, 0)});
    operate(true);
    list = openedList(clock);
    ASSERT_TRUE(linktest::waitFor([&] { return list->workingSettings.entries.size() == 2; }));
    // Emptied once the list has its times, so the store messages counted later come from the edits
    // below.
    simulator->clearReceived();

    list->openDetail(1);
    Widget_Block_Clock_Dialog_Detail* editor = list->detail();
    pressAt(editor, editor->titleRect);
    // The step from 0 to 1 shows in the expected entry, which is 18:30 with the value 1 and yearly
    // set.
    pressAt(editor, editor->plusRect); // a percentage
    pressAt(editor, editor->footerRect);
    EXPECT_FALSE(shown(editor));
    Entry expected = entryAt(18, 30, 1);
    expected.yearly = 1;
    EXPECT_EQ(edited(1), expected);

    // Closed by its title strip: nothing goes out, the widget keeps its times.
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, list->headerRect.center().toPoint());
    // Time for a store message to arrive, had closing the list sent one.
    linktest::spin(100);
    EXPECT_EQ(received(Network_Command::Widget_Data_Store), 0);
    EXPECT_EQ(clock->settings.entries.at(1), entryAt(18, 30, 0));

    // The list starts again from the widget's unchanged times, so the same presses are repeated.
    // Had the first edit survived, the title would switch back to weekly and the plus would give
    // 2, and the tokens below would differ.
    clock->openList();
    list->openDetail(1);
    pressAt(editor, editor->titleRect);
    pressAt(editor, editor->plusRect);
    pressAt(editor, editor->footerRect);
    click(list, list->saveRect);
    const std::string tokens = tokensOf({entryAt(7, 5), expected});
    ASSERT_TRUE(linktest::waitFor([&] { return received(Network_Command::Widget_Data_Store) == 1; }));
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Store), blockId.toStdString() + ";" + tokens);
    // Follows the edit to its end: from the working copy through the save button into the
    // simulator's store, with the untouched 7:05 entry still in front.
    ASSERT_TRUE(linktest::waitFor([&] {
        return simulator->runtime().blockData.at(blockId.toStdString()) == tokens;
    }));
}

TEST_F(ClockEditorTest, ReplacedListHidesTheEditorAndItWritesNothing)
{
    goOnline();
    // Opens index 1 of two entries. The answer below has a single entry, so that index would lie
    // past the end of the new list.
    Widget_Block_Clock_Dialog_Detail* editor = openEntry({entryAt(6, 0, 50), entryAt(7, 0, 50)}, 1);
    ASSERT_NE(editor, nullptr);
    Widget_Dialog_Input_Value* keypad = editor->keypad();
    // The keypad is left open over the editor, so the replacement has to close both.
    pressAt(editor, editor->hourRect);
    ASSERT_TRUE(shown(keypad));

    // The controller's answer after a synchronisation replaces the copy: one entry now.
    simulator->runtime().blockData[blockId.toStdString()] = tokensOf({entryAt(9, 9, 9)});
    deliver(Network_Command::Sync_Done);
    ASSERT_TRUE(linktest::waitFor([&] { return list->workingSettings.entries.size() == 1; }));
    EXPECT_FALSE(shown(editor));
    EXPECT_FALSE(shown(keypad));
    EXPECT_EQ(editor->entry(), nullptr);
    // A copy of the rectangle, used for the presses on the closed editor throughout the rest of
    // the test.
    const QRectF plus = editor->plusRect;
    pressAt(editor, plus);
    // A late answer from the keypad must go nowhere too. The entry's hour stays 9, although the
    // tag is valid and the text is a number.
    keypad->contextText = QStringLiteral("hour");
    keypad->entryText = QStringLiteral("3");
    emit keypad->onAccept();
    EXPECT_EQ(list->workingSettings.entries, std::vector<Entry>{entryAt(9, 9, 9)});

    // Hiding and showing the list binds the editor anew only by opening an entry.
    list->openDetail(0);
    ASSERT_TRUE(shown(editor));
    // The new showing replaces the working copy with equal contents. The editor must still let go,
    // because its binding belongs to the showing before.
    list->hideDialog();
    clock->openList();
    EXPECT_FALSE(shown(editor));
    pressAt(editor, plus);
    EXPECT_EQ(list->workingSettings.entries, std::vector<Entry>{entryAt(9, 9, 9)});

    // Removing an entry moves the indexes: the editor lets go as well.
    list->workingSettings.entries.push_back(entryAt(10, 0));
    list->openDetail(1);
    ASSERT_TRUE(shown(editor));
    // The opened entry 10:00 moves from index 1 to 0. The editor remembers an index, so it is
    // closed instead of being left on a place that no longer exists, and the press after it leaves
    // the value alone.
    list->eraseEntry(0);
    EXPECT_FALSE(shown(editor));
    pressAt(editor, plus);
    EXPECT_EQ(list->workingSettings.entries, std::vector<Entry>{entryAt(10, 0)});
}
