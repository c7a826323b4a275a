// The in-page keypads driven with real mouse clicks on their keys: the PIN
// keypad and its lock, the value keypad's sign, point and limit rules, the
// week-day picker and the yes/no question with its self-deletion.

#include "Widget_Dialog_Input_Code.h"
#include "Widget_Dialog_Input_Value.h"
#include "Widget_Dialog_QuestionYesNo.h"
#include "Widget_Keyboard_Input_Week.h"

#include "DB_Widget_Page.h"
#include "StudioHarness.h"
#include "TestWidget.h"
#include "Widget_Page.h"

#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Receives the answers of yes/no questions as the widgets' dialogs do.
class AnswerRecorder : public QObject
{
    Q_OBJECT
public:
    QList<int> answers;       //!< every answer, in order
    QStringList contexts;     //!< the answering question's context text
    QList<bool> wasCurrent;   //!< whether the answering question was the current one

public slots:
    void onYesNoClicked(int key)
    {
        // sender() is set only while the slot runs through a signal; called directly, the slot
        // would record an empty context and false. All three values are taken at once, because the
        // question deletes itself after the answer and cannot be asked later.
        auto* question = qobject_cast<Widget_Dialog_QuestionYesNo*>(sender());
        answers << key;
        contexts << (question ? question->contextText : QString());
        wasCurrent << (question && question == currentQuestion);
    }
};

} // namespace

// Sets the stage for the keypads: a shown window, a page of known size in it and a widget on the
// page as the dialogs' owner. The dialogs are laid out on the page, so its size decides where
// their keys lie.
class KeypadTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        createWindow();
        DB_Widget_Page record;
        record.id = "{keypads}";
        page = new Widget_Page(window.get(), nullptr, record);
        page->resize(1024, 768);
        // Without a shown window no child counts as visible, and the tests' isVisible() checks on
        // the keypads could not hold.
        window->show();
        owner = new TestWidget(page);
    }

    // A click on the centre of the key, or on the given point of it (fractions of its size).
    static void press(Widget_Dialog_Input_Base* dialog, int key, double fx = 0.5, double fy = 0.5)
    {
        // Key numbers are indices into the list of key rectangles. As press() is a function of its
        // own, a failed ASSERT leaves only the press and the calling test goes on.
        ASSERT_LT(key, dialog->keys.size());
        const QRectF r = dialog->keys.at(key);
        // The fractions pick a point inside the key: 0.25 across lies in the left half, 0.75 in
        // the right half. This matters for "C", whose halves have different meanings.
        const QPoint at(static_cast<int>(r.left() + fx * r.width()), static_cast<int>(r.top() + fy * r.height()));
        // Checks the hit before clicking. If another key claimed the point, the click would do
        // something else, and the test would fail later and far from the cause.
        ASSERT_EQ(dialog->keyAt(at), key) << "no other key listed before it holds the point";
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, at);
    }

    Widget_Page* page = nullptr;   //!< a child of the window
    TestWidget* owner = nullptr;   //!< a child of the page
};

// ---- PIN keypad ----

class PinKeypadTest : public KeypadTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since it creates the owner that the keypad is built on.
        KeypadTest::SetUp();
        pin = new Widget_Dialog_Input_Code(owner);
        pin->expectedCode = QStringLiteral("1234");
        pin->showDialog(true, 0.98f);
        ASSERT_TRUE(pin->isVisible());
    }

    // Presses the keys of the text: digits, "d" the left half of "C"
    // (delete), "c" its right half (clear), "x" "Abbrechen".
    void type(const QString& keys)
    {
        // The digit keys from 1 to 9 must have consecutive numbers: '1' gives Key_One and '9'
        // gives Key_One + 8. Zero has a number of its own outside this row. Any character that is
        // neither a listed letter nor a digit has the digit value -1 and would lead to a wrong key
        // number.
        for (QChar symbol : keys) {
            if (symbol == 'd')
                press(pin, Widget_Dialog_Input_Code::Key_Delete, 0.25);
            else if (symbol == 'c')
                press(pin, Widget_Dialog_Input_Code::Key_Clear, 0.75);
            else if (symbol == 'x')
                press(pin, Widget_Dialog_Input_Code::Key_Cancel);
            else if (symbol == '0')
                press(pin, Widget_Dialog_Input_Code::Key_Zero);
            else
                press(pin, Widget_Dialog_Input_Code::Key_One + symbol.digitValue() - 1);
        }
    }

    Widget_Dialog_Input_Code* pin = nullptr; //!< owned by the page
};

TEST_F(PinKeypadTest, EntriesAcceptLockOrEdit)
{
    struct Row {
        const char* name;
        const char* expected;
        const char* keys;
        const char* entry;
        int accepts;
        bool locked;
    };
    // The entry is compared once it has four digits. That is why a PIN of five digits fails at
    // "1234" and one of three digits fails too: "123" is not accepted early, and the fourth digit
    // makes it a mismatch. In "19d234" the 9 is deleted again, which leaves 1, 2, 3, 4.
    const Row rows[] = {
        {"right_pin_accepts_on_the_fourth_digit", "1234", "1234", "1234", 1, false},
        {"wrong_fourth_digit_empties_and_locks", "1234", "1235", "", 0, true},
        {"digits_ignored_while_locked", "1234", "12351234", "", 0, true},
        {"left_half_of_C_deletes_one_digit", "1234", "12d", "1", 0, false},
        {"right_half_of_C_clears", "1234", "12c", "", 0, false},
        {"delete_on_an_empty_entry", "1234", "dd", "", 0, false},
        {"corrected_entry_accepts", "1234", "19d234", "1234", 1, false},
        {"zero_key", "2040", "2040", "2040", 1, false},
        {"five_digit_pin_is_never_accepted", "12345", "1234", "", 0, true},
        {"three_digit_pin_is_never_accepted", "123", "1231", "", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A row may leave the keypad locked, and showing it again does not lift the lock, so the
        // flag and the timer are both reset by hand. showDialog() then empties the entry and
        // brings back a keypad that an accepted PIN has hidden.
        pin->locked = false;
        pin->lockTimer()->stop();
        pin->expectedCode = row.expected;
        pin->showDialog(true, 0.98f);
        // Made anew for each row, so that the counts start from zero.
        QSignalSpy accepted(pin, &Widget_Dialog_Input_Base::onAccept);
        QSignalSpy rejected(pin, &Widget_Dialog_Input_Base::onReject);
        type(row.keys);
        EXPECT_EQ(pin->entryText, row.entry);
        EXPECT_EQ(accepted.count(), row.accepts);
        EXPECT_EQ(rejected.count(), 0);
        EXPECT_EQ(pin->isVisible(), row.accepts == 0) << "accepting hides";
        EXPECT_EQ(pin->locked, row.locked);
        EXPECT_EQ(pin->lockTimer()->isActive(), row.locked);
        EXPECT_LE(pin->entryText.size(), 4);
    }
}

TEST_F(PinKeypadTest, LockLastsThreeSecondsAlsoAcrossCancelAndShow)
{
    // Taken before the lock as the picture to compare with. The same pixel, the centre of the
    // message, must differ while locked and match again afterwards.
    const QImage unlocked = pin->grab().toImage();
    type("1111");
    ASSERT_TRUE(pin->locked);
    EXPECT_EQ(pin->lockTimer()->interval(), 3000);
    EXPECT_TRUE(pin->lockTimer()->isSingleShot());
    const QPoint message = pin->messageRect.center().toPoint();
    EXPECT_NE(pin->grab().toImage().pixelColor(message), unlocked.pixelColor(message))
        << "\"Falsches Passwort\" covers the digit keys";

    QSignalSpy rejected(pin, &Widget_Dialog_Input_Base::onReject);
    type("x");
    EXPECT_EQ(rejected.count(), 1) << "\"Abbrechen\" works while locked";
    EXPECT_FALSE(pin->isVisible());
    pin->showDialog(true, 0.98f);
    EXPECT_TRUE(pin->locked) << "showing again keeps the lock";
    type("12");
    EXPECT_EQ(pin->entryText, "");

    // The lock's single shot runs out.
    ASSERT_TRUE(pin->lockTimer()->isActive());
    // Plays the end of the three seconds without waiting for it: the timer is stopped so that it
    // cannot fire a second time later, and its handler is called directly.
    pin->lockTimer()->stop();
    pin->onTimer();
    EXPECT_FALSE(pin->locked);
    EXPECT_EQ(pin->grab().toImage().pixelColor(message), unlocked.pixelColor(message));
    QSignalSpy accepted(pin, &Widget_Dialog_Input_Base::onAccept);
    // The "12" typed during the lock must be gone: had it been kept, the fourth digit typed now
    // would not complete the right PIN.
    type("1234");
    EXPECT_EQ(accepted.count(), 1);
}

TEST_F(PinKeypadTest, TheWrongPinTextFitsItsKey)
{
    struct Row {
        const char* name;
        QSize size;
    };
    const Row rows[] = {{"wide_page", QSize(1024, 768)}, {"narrow_page", QSize(320, 480)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        pin->locked = false;
        pin->lockTimer()->stop();
        // The new size takes effect on the keypad when it is shown again, so the message rectangle
        // is read only after that.
        page->resize(row.size);
        pin->showDialog(true, 0.98f);
        type("1111");
        ASSERT_TRUE(pin->locked);
        const QString text = QStringLiteral("Falsches Passwort");
        const QRectF key = pin->messageRect;
        EXPECT_LE(QFontMetricsF(pin->keyFont(key, text)).horizontalAdvance(text), key.width());

        // The drawn text keeps clear of the key's left and right edges, and
        // still fills a good part of it.
        const QImage shot = pin->grab().toImage();
        // The colour taken for the face behind the text: darker(120) divides the brightness of the
        // key colour by 1.2. What stands out clearly from it counts as text.
        const QColor face = pin->keyFaceColor.darker(120);
        // Four pixels are left out on each side, so that the key's own edge is not taken for text.
        const QRect inner = key.toRect().adjusted(4, 4, -4, -4);
        // The two limits start crossed over. If no pixel counts as text they stay so, and the
        // check that left is smaller than right fails, instead of an empty key passing as well
        // fitted.
        int left = inner.right();
        int right = inner.left();
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const int distance = std::abs(c.red() - face.red()) + std::abs(c.green() - face.green())
                                     + std::abs(c.blue() - face.blue());
                // The differences of the three colour channels are added up, at most 765. The
                // threshold of 120 passes over faint pixels, such as those at the smoothed rims of
                // the letters.
                if (distance > 120) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_LT(left, right) << "the text is drawn";
        EXPECT_GT(left, inner.left() + 2);
        EXPECT_LT(right, inner.right() - 2);
        // The other checks alone would be met by tiny letters too; more than half of the inner
        // width must be covered.
        EXPECT_GT(right - left, inner.width() / 2);
    }
}

TEST_F(PinKeypadTest, ShowingEmptiesTheEntryAndDrawsOneStarPerDigit)
{
    const QImage empty = pin->grab().toImage();
    type("12");
    const QImage two = pin->grab().toImage();
    // After two digits the first place must have changed and the fourth must look as before.
    // Comparing just these rectangles keeps other parts of the keypad out of the result.
    const QRect first = pin->digitRects[0].toRect();
    const QRect fourth = pin->digitRects[3].toRect();
    EXPECT_NE(two.copy(first), empty.copy(first)) << "\"*\" where \"-\" was";
    EXPECT_EQ(two.copy(fourth), empty.copy(fourth));
    pin->hide();
    pin->showDialog(true, 0.98f);
    EXPECT_EQ(pin->entryText, "");
}

// ---- Value keypad ----

class ValueKeypadTest : public KeypadTest
{
protected:
    void SetUp() override
    {
        KeypadTest::SetUp();
        // Not shown yet: each test first sets the range and, where it needs one, the preset.
        value = new Widget_Dialog_Input_Value(owner);
    }

    // Presses the keys of the text: digits, "." the point, "s" "+/-", "c"
    // "C", "o" "Ok", "|" hides the keypad and shows it again.
    void type(const QString& keys)
    {
        for (QChar symbol : keys) {
            if (symbol == '.')
                press(value, Widget_Dialog_Input_Value::Key_Point);
            else if (symbol == 's')
                press(value, Widget_Dialog_Input_Value::Key_Sign);
            else if (symbol == 'c')
                press(value, Widget_Dialog_Input_Value::Key_Clear);
            else if (symbol == 'o')
                press(value, Widget_Dialog_Input_Value::Key_Ok);
            else if (symbol == '|') {
                // After showing again, the next digit starts a new entry. In "7|150o" the 7
                // replaces the preset 50, the 1 then replaces the 7, and the entry 150 is cut to
                // 100 by "Ok".
                value->hide();
                value->showDialog(true, 0.98f);
            } else if (symbol == '0')
                press(value, Widget_Dialog_Input_Value::Key_Zero);
            else
                press(value, Widget_Dialog_Input_Value::Key_One + symbol.digitValue() - 1);
        }
    }

    Widget_Dialog_Input_Value* value = nullptr; //!< owned by the page
};

TEST_F(ValueKeypadTest, LimitsSignAndPointRules)
{
    struct Row {
        const char* name;
        double minimum;
        double maximum;
        const char* preset;
        const char* keys;
        const char* entry;
        int accepts;
    };
    // A range of 0 to 0 means no limits, so "1." and "+7" stay as typed. With limits the sign key
    // limits as well: "50s" gives -50 and then -10, and in "5ss" the "+5" is rewritten as "5". A
    // point after a preset continues it, "3" to "3.5", where a digit would replace it. The
    // seven-digit row guards the number's text form: with six significant digits it would read
    // 1.23457e+06.
    const Row rows[] = {
        {"first_digit_replaces_the_preset", 0, 100, "50", "7", "7", 0},
        {"ok_limits_and_accepts", 0, 100, "50", "7|150o", "100", 1},
        {"point_inert_without_a_fraction", 0, 100, "50", "1.5", "15", 0},
        {"sign_only_limits_when_it_may_not_change", 0, 100, "50", "150s", "100", 0},
        {"sign_flips_within_negative_limits", -10, 10, "0", "5s", "-5", 0},
        {"plus_sign_rewritten_by_the_limits", -10, 10, "0", "5ss", "5", 0},
        {"sign_limits_a_negative_entry", -10, 10, "0", "50s", "-10", 0},
        {"no_limits_point_only_once", 0, 0, "", "1.5.", "1.5", 0},
        {"no_limits_ok_keeps_the_text", 0, 0, "", "1.o", "1.", 1},
        {"no_limits_sign_flips", 0, 0, "", "7ss", "+7", 0},
        {"sign_needs_an_entry", 0, 0, "", "s", "", 0},
        {"point_after_the_preset_keeps_it", 0, 0, "3", ".5", "3.5", 0},
        {"fractional_limit_allows_the_point", 0.5, 100, "", "1.5o", "1.5", 1},
        {"seven_digits_stay_within_limits", 0, 10000000, "", "1234567o", "1234567", 1},
        {"empty_entry_becomes_the_minimum", 5, 10, "7", "co", "5", 1},
        {"clear_key", 0, 0, "", "12c", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        value->setRange(row.minimum, row.maximum);
        // Set before the keypad is shown. Unlike the PIN keypad, this one keeps its entry on
        // showing and treats it as the preset.
        value->entryText = row.preset;
        value->showDialog(true, 0.98f);
        QSignalSpy accepted(value, &Widget_Dialog_Input_Base::onAccept);
        type(row.keys);
        EXPECT_EQ(value->entryText, row.entry);
        EXPECT_EQ(accepted.count(), row.accepts);
        EXPECT_EQ(value->isVisible(), row.accepts == 0) << "\"Ok\" hides";
        value->hide();
    }
}

TEST_F(ValueKeypadTest, SignAndPointKeysAreDrawnOnlyWhereTheyWork)
{
    struct Row {
        const char* name;
        double minimum;
        double maximum;
        bool sign;
        bool point;
    };
    // Without limits both keys work. Otherwise the sign needs a negative minimum and the point a
    // limit with a fraction: -10 to 10 allows only the sign, 0 to 99.5 only the point.
    const Row rows[] = {
        {"no_limits", 0, 0, true, true},
        {"whole_positive_limits", 0, 100, false, false},
        {"negative_minimum", -10, 10, true, false},
        {"fractional_maximum", 0, 99.5, false, true},
    };
    // A key that is drawn shows its face in the key's colours; one that is
    // not shows the panel body at its centre.
    value->setRange(0, 0);
    value->showDialog(true, 0.98f);
    const QImage all = value->grab().toImage();
    const QPoint signAt = value->keys.at(Widget_Dialog_Input_Value::Key_Sign).center().toPoint();
    const QPoint pointAt = value->keys.at(Widget_Dialog_Input_Value::Key_Point).center().toPoint();
    // Sampled from the sign key but used for the point key too, as both have the same face colour.
    // The row without limits confirms this, since both keys must match there.
    const QColor keyFace = all.pixelColor(signAt);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The keypad stays open while the range changes, so the sample points remain valid; each
        // grab paints it anew with the rule of the new range.
        value->setRange(row.minimum, row.maximum);
        EXPECT_EQ(value->signMayChange(), row.sign);
        EXPECT_EQ(value->pointAllowed(), row.point);
        const QImage face = value->grab().toImage();
        EXPECT_EQ(face.pixelColor(signAt) == keyFace, row.sign);
        EXPECT_EQ(face.pixelColor(pointAt) == keyFace, row.point);
    }
}

// ---- Week-day picker ----

TEST_F(KeypadTest, WeekPickerTogglesDaysFromSunday)
{
    auto* week = new Widget_Keyboard_Input_Week(owner);
    week->showDialog(true, 0.98f);
    struct Row {
        const char* name;
        int key;
        int day;
    };
    const Row rows[] = {
        {"sunday_is_index_0", Widget_Keyboard_Input_Week::Key_Sunday, 0},
        {"monday_is_index_1", Widget_Keyboard_Input_Week::Key_Monday, 1},
        {"saturday_is_index_6", Widget_Keyboard_Input_Week::Key_Saturday, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Exactly one flag is expected, so a key that also touched another day would be noticed.
        // The second press below clears it again and gives the next row an empty week.
        std::array<bool, 7> expected{};
        expected[static_cast<std::size_t>(row.day)] = true;
        press(week, row.key);
        EXPECT_EQ(week->dayFlags, expected);
        press(week, row.key);
        EXPECT_EQ(week->dayFlags, (std::array<bool, 7>{})) << "a second press clears it";
    }
    QSignalSpy accepted(week, &Widget_Dialog_Input_Base::onAccept);
    // The keys do not count like the flags: key 3 is Thursday, while the flags start with Sunday
    // and hold Thursday at index 4. The flag is read after "Ok" to show that accepting keeps the
    // choice.
    press(week, 3); // "Do"
    press(week, Widget_Keyboard_Input_Week::Key_Ok);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(week->isVisible());
    EXPECT_TRUE(week->dayFlags[4]) << "Thursday";
}

// ---- Yes/no question ----

TEST_F(KeypadTest, QuestionAnswersOnceAndDeletesItself)
{
    AnswerRecorder receiver;
    struct Row {
        const char* name;
        int key;
    };
    const Row rows[] = {{"yes", Widget_Dialog_QuestionYesNo::Key_Yes},
                        {"no", Widget_Dialog_QuestionYesNo::Key_No},
                        {"press_on_the_question_text", Widget_Dialog_QuestionYesNo::Key_Question}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the answers are emptied for each row. The contexts go on growing, which is why the
        // check below reads the last one.
        receiver.answers.clear();
        const int dialogsBefore = owner->dialogs.size();
        Widget_Dialog_QuestionYesNo* question =
            showQuestionYesNo(QStringLiteral("Eintrag wirklich löschen?"), owner, &receiver, row.name);
        ASSERT_EQ(currentQuestion, question);
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(question->title, Widget_Dialog_QuestionYesNo::fixedTitle());
        EXPECT_FALSE(question->title.isEmpty());
        EXPECT_EQ(std::make_pair(question->yesText, question->noText), std::make_pair(QString("Ja"), QString("Nein")));
        // This pointer turns null by itself when the question is destroyed, so the deletion can be
        // checked without touching freed memory.
        QPointer<Widget_Dialog_QuestionYesNo> alive(question);
        press(question, row.key);
        // The answer is the number of the pressed key, unchanged. A press on the question text
        // also counts as an answer, so the receiver must tell the keys apart and not treat
        // everything but "Nein" as a yes.
        EXPECT_EQ(receiver.answers, QList<int>{row.key});
        EXPECT_EQ(receiver.contexts.last(), row.name) << "read while the slot runs";
        EXPECT_FALSE(question->isVisible());
        // The test runs no event loop, so the pending deletion is carried out here by hand. Until
        // this line the hidden question still exists and may be read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << "deleted once back in the event loop";
        EXPECT_EQ(currentQuestion, nullptr);
        // Counted, not looked up: a lookup would make a guarded pointer of
        // the deleted question.
        EXPECT_EQ(owner->dialogs.size(), dialogsBefore) << "left its owner's list";
    }
}

TEST_F(KeypadTest, AnsweredQuestionLeavesNothingBehindForTicksOrTheOwner)
{
    AnswerRecorder receiver;
    Widget_Dialog_QuestionYesNo* older = showQuestionYesNo(QStringLiteral("Erste?"), owner, &receiver, "1");
    Widget_Dialog_QuestionYesNo* newer = showQuestionYesNo(QStringLiteral("Zweite?"), owner, &receiver, "2");
    ASSERT_EQ(currentQuestion, newer);
    // The click goes straight to the given dialog, so the older question can be answered although
    // the newer one was opened over it.
    press(older, Widget_Dialog_QuestionYesNo::Key_Yes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(currentQuestion, newer) << "the older question's end keeps the newer one current";
    // The older question was no longer the current one when its answer came in, which the receiver
    // noted inside the slot.
    EXPECT_EQ(receiver.wasCurrent, QList<bool>{false});

    // Ticks and link values go only to the dialogs that still exist.
    for (int period : {100, 300})
        owner->onTimerTick(period);
    owner->onModeChanged(1);
    press(newer, Widget_Dialog_QuestionYesNo::Key_No);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(currentQuestion, nullptr);
    // By now both questions are gone, so this tick meets an owner whose questions have all been
    // answered and deleted.
    owner->onTimerTick(100);

    // A question closed through its title strip stays until its owner goes.
    Widget_Dialog_QuestionYesNo* closed = showQuestionYesNo(QStringLiteral("Dritte?"), owner, &receiver, "3");
    // Closing is not an answer: nothing is sent to the receiver and the question does not delete
    // itself. It goes together with its owner in the next line, and currentQuestion must be
    // cleared then as well.
    closed->closeDialog();
    delete owner;
    owner = nullptr;
    EXPECT_EQ(currentQuestion, nullptr);
    // Key_Yes is 1 and Key_No is 2, from the older and the newer question; the closed one added
    // nothing.
    EXPECT_EQ(receiver.answers, (QList<int>{1, 2}));
}

#include "Widget_Dialog_InputTest.moc"
