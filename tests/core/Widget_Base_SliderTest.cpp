// The base slider driven with mouse events: reports on press, while held and
// on release only in the operating mode, whole values on a step, the page's
// scroll lock, an empty range, and what it paints on each side of the knob.

#include "Widget_Base_Slider.h"

#include "BarePageHarness.h"
#include "TestWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Puts a test widget on the harness page and builds sliders on it. Tests push mouse events
// straight into a slider and read its valueChanged signals through a spy; the window's mode flag
// decides whether a press counts, and the page's scroll lock shows whether the knob is held.
class SliderTest : public BarePageHarness
{
protected:
    void SetUp() override
    {
        BarePageHarness::SetUp();
        owner = new TestWidget(page.get());
    }

    // At a length of 200 the track runs from 16 to 184, so position p is (p - 16) / 168 of the way
    // along. The expected values rest on that; another length needs new numbers.
    Widget_Base_Slider* slider(int orientation, int width, int height)
    {
        auto* made = new Widget_Base_Slider(owner, owner, orientation);
        made->resize(width, height);
        return made;
    }
    static std::vector<double> values(const QSignalSpy& spy)
    {
        // Takes the first argument of each signal in the order sent, so one comparison checks
        // values, order and count.
        std::vector<double> result;
        for (const QList<QVariant>& call : spy)
            result.push_back(call.at(0).toDouble());
        return result;
    }
    // Set this before the press: a press in the edit mode neither locks the page nor starts a
    // drag, so its release reports nothing.
    void operating(bool on) { window->operatingMode = on; }
    // A move with the left button held (QTest's move only sets the cursor).
    static void dragTo(QWidget* target, const QPoint& position)
    {
        // No button causes a move, so the held one goes into the buttons argument. sendEvent
        // delivers before it returns, so the slider knows the new position when the caller starts
        // to wait.
        QMouseEvent move(QEvent::MouseMove, position, target->mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    TestWidget* owner = nullptr;
};

} // namespace

TEST_F(SliderTest, ClickReportsTwiceInTheOperatingModeOnly)
{
    Widget_Base_Slider* s = slider(Widget_Base_Slider::Vertical, 40, 200);
    QSignalSpy spy(s, &Widget_Base_Slider::valueChanged);

    operating(false);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
    EXPECT_FALSE(page->scrollLock);
    EXPECT_FALSE(s->dragging);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
    EXPECT_EQ(spy.count(), 0) << "nothing in the edit mode";

    operating(true);
    QTest::mousePress(s, Qt::RightButton, Qt::NoModifier, QPoint(20, 100));
    QTest::mouseRelease(s, Qt::RightButton, Qt::NoModifier, QPoint(20, 100));
    EXPECT_EQ(spy.count(), 0) << "only the left button";

    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 58));
    EXPECT_TRUE(page->scrollLock) << "the page does not scroll while the knob is held";
    EXPECT_TRUE(s->dragging);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 58));
    EXPECT_FALSE(page->scrollLock);
    EXPECT_FALSE(s->dragging);
    // Track 16 .. 184: y 58 is a quarter down, so 75 %.
    EXPECT_EQ(values(spy), (std::vector<double>{75, 75}));

    // The lock is set by hand, as if the mode had changed while the knob was held. The release has
    // to clear it although no drag was started.
    page->scrollLock = true;
    operating(false);
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 58));
    EXPECT_FALSE(page->scrollLock) << "a release always gives the page back";
}

TEST_F(SliderTest, EndsByOrientationAndDirection)
{
    operating(true);
    struct Row {
        const char* name;
        int orientation;
        bool inverted;
        QPoint first;  //!< top or left end
        QPoint second; //!< bottom or right end
        double atFirst, atSecond;
    };
    // 10 and 190 lie outside the track, so the rows also check that a position past an end counts
    // as that end, giving exactly 0 or 100.
    const Row rows[] = {
        {"vertical", Widget_Base_Slider::Vertical, false, {20, 10}, {20, 190}, 100, 0},
        {"vertical_inverted", Widget_Base_Slider::Vertical, true, {20, 10}, {20, 190}, 0, 100},
        {"horizontal", Widget_Base_Slider::Horizontal, false, {10, 20}, {190, 20}, 0, 100},
        {"horizontal_inverted", Widget_Base_Slider::Horizontal, true, {10, 20}, {190, 20}, 100, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool vertical = row.orientation == Widget_Base_Slider::Vertical;
        Widget_Base_Slider* s = slider(row.orientation, vertical ? 40 : 200, vertical ? 200 : 40);
        s->inverted = row.inverted;
        QSignalSpy spy(s, &Widget_Base_Slider::valueChanged);
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, row.first);
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, row.second);
        EXPECT_EQ(values(spy), (std::vector<double>{row.atFirst, row.atFirst, row.atSecond, row.atSecond}));
        EXPECT_DOUBLE_EQ(s->value(), row.atSecond);
    }
}

TEST_F(SliderTest, StepGivesWholeValuesAndSetValueIsLimited)
{
    operating(true);
    Widget_Base_Slider* s = slider(Widget_Base_Slider::Horizontal, 200, 40);
    s->maximum = 7;
    s->step = 1;
    QSignalSpy spy(s, &Widget_Base_Slider::valueChanged);
    // x runs from 0 to 196, which makes 29 clicks with two reports each. Seven steps on 168 pixels
    // give 24 pixels a step: x 98 is 82 pixels in, about 3.4 steps, and reports 3.
    for (int x = 0; x <= 200; x += 7)
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
    ASSERT_EQ(spy.count(), 2 * 29);
    for (double v : values(spy)) {
        EXPECT_EQ(v, std::floor(v));
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 7);
    }

    // A fresh spy counts from zero, so the clicks above do not matter. On a range of 0 to 100
    // value and percent are the same number, which lets both be checked against one limit.
    QSignalSpy quiet(s, &Widget_Base_Slider::valueChanged);
    s->maximum = 100;
    s->setValue(150);
    EXPECT_EQ(s->percent, 100);
    EXPECT_EQ(s->value(), 100);
    s->setValue(-3);
    EXPECT_EQ(s->percent, 0);
    s->setValue(42);
    EXPECT_EQ(s->percent, 42);
    EXPECT_EQ(quiet.count(), 0) << "setting a value reports nothing";
}

TEST_F(SliderTest, EmptyRangeStaysAtTheMinimum)
{
    operating(true);
    Widget_Base_Slider* s = slider(Widget_Base_Slider::Vertical, 40, 200);
    // With both ends equal, the share of the range would be 0 / 0; the percentage has to come out
    // as 0 instead.
    s->minimum = s->maximum = 20;
    s->step = 1;
    s->setValue(20);
    EXPECT_EQ(s->percent, 0);
    EXPECT_EQ(s->value(), 20);
    QSignalSpy spy(s, &Widget_Base_Slider::valueChanged);
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 50));
    EXPECT_EQ(values(spy), (std::vector<double>{20, 20}));
    const QImage picture = s->grab().toImage();
    EXPECT_FALSE(picture.isNull()) << "painted without ticks or a division by zero";
}

TEST_F(SliderTest, DragReportsAtMostEvery300Ms)
{
    operating(true);
    Widget_Base_Slider* s = slider(Widget_Base_Slider::Horizontal, 200, 40);
    QSignalSpy spy(s, &Widget_Base_Slider::valueChanged);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(16, 20));
    ASSERT_EQ(spy.count(), 1);
    QElapsedTimer clock;
    clock.start();
    int x = 16;
    // qWait runs the event loop, so the slider's timer can fire between moves. At 3 pixels per 20
    // ms the knob gets to about x 166 in the 1000 ms, so it keeps moving one way and successive
    // reports differ.
    while (clock.elapsed() < 1000) {
        x = x >= 180 ? 16 : x + 3;
        dragTo(s, QPoint(x, 20));
        QTest::qWait(20);
    }
    const int intermediate = spy.count() - 1;
    // 1000 ms hold three full intervals of 300 ms. The upper limit leaves room for one more, the
    // lower one for a slow machine.
    EXPECT_GE(intermediate, 1);
    EXPECT_LE(intermediate, 4);
    EXPECT_TRUE(page->scrollLock);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    const int afterRelease = spy.count();
    EXPECT_EQ(afterRelease, intermediate + 2);
    EXPECT_EQ(spy.last().at(0).toDouble(), 50) << "the value where the knob was let go";
    const std::vector<double> sent = values(spy);
    // Index 0 is the press. The last entry is left out because the release reports even an
    // unchanged value.
    for (std::size_t i = 1; i + 1 < sent.size(); ++i)
        EXPECT_NE(sent[i], sent[i - 1]) << "no value twice in a row while held, at " << i;
    EXPECT_FALSE(page->scrollLock);
    QTest::qWait(400);
    EXPECT_EQ(spy.count(), afterRelease) << "the timer ends with the release";
}

TEST_F(SliderTest, EachValueIsReportedOnceWhileDraggingAndOnRelease)
{
    // On a step of 10 several positions give one value: a position that
    // moved without changing the value reports nothing; the release writes
    // where the knob was let go once more, also when the drag's last report
    // wrote that value (the controller may have changed it meanwhile).
    operating(true);
    Widget_Base_Slider* s = slider(Widget_Base_Slider::Horizontal, 200, 40);
    s->step = 10;
    QSignalSpy spy(s, &Widget_Base_Slider::valueChanged);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(16, 20));
    struct Move {
        int x;          //!< track 16 .. 184
        double reports; //!< the value then reported; -1 none
    };
    // A value drops to the step below instead of rounding to the nearest: 93 is 77 / 168 or 45.8 %
    // and still counts as 40, while 100 is exactly 50 %.
    const Move moves[] = {{86, 40}, {90, -1}, {93, -1}, {100, 50}, {104, -1}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.x);
        const int before = spy.count();
        dragTo(s, QPoint(move.x, 20));
        QTest::qWait(360); // past the next report
        if (move.reports < 0) {
            EXPECT_EQ(spy.count(), before);
        } else {
            ASSERT_EQ(spy.count(), before + 1);
            EXPECT_EQ(spy.last().at(0).toDouble(), move.reports);
        }
    }
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(104, 20));
    EXPECT_EQ(values(spy), (std::vector<double>{0, 40, 50, 50}));

    // A release on a new value reports it, once.
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(16, 20));
    // No move comes between press and release, so the 100 has to be taken from the position of the
    // release itself.
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, QPoint(184, 20));
    EXPECT_EQ(values(spy), (std::vector<double>{0, 40, 50, 50, 0, 100}));
    QTest::qWait(400);
    EXPECT_EQ(spy.count(), 6) << "nothing after the release";
}

TEST_F(SliderTest, HeldSliderDeletedGivesThePageBack)
{
    operating(true);
    Widget_Base_Slider* s = slider(Widget_Base_Slider::Vertical, 40, 200);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
    ASSERT_TRUE(page->scrollLock);
    // No release can reach a deleted slider, so its destruction has to clear the lock; the page
    // lives on and would otherwise stay locked.
    delete s;
    EXPECT_FALSE(page->scrollLock);
}

// The value side starts at the end that stands for 0: the bottom or the left, swapped when
// inverted. A quarter from the top of a plain vertical slider is therefore on the rest side.
TEST_F(SliderTest, ValueSideDarkRestSideLight)
{
    struct Row {
        const char* name;
        int orientation;
        bool inverted;
        QPoint quarter;      //!< on the track a quarter from its top or left end
        QPoint threeQuarter; //!< a quarter from its bottom or right end
        bool quarterIsValue;
    };
    // 40 x 200 (or 200 x 40): track 16 .. 184, centre line at 20, knob at 50 %.
    const Row rows[] = {
        {"vertical", Widget_Base_Slider::Vertical, false, {20, 58}, {20, 142}, false},
        {"vertical_inverted", Widget_Base_Slider::Vertical, true, {20, 58}, {20, 142}, true},
        {"horizontal", Widget_Base_Slider::Horizontal, false, {58, 20}, {142, 20}, true},
        {"horizontal_inverted", Widget_Base_Slider::Horizontal, true, {58, 20}, {142, 20}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool vertical = row.orientation == Widget_Base_Slider::Vertical;
        Widget_Base_Slider* s = slider(row.orientation, vertical ? 40 : 200, vertical ? 200 : 40);
        s->inverted = row.inverted;
        // At 50 % the knob is centred at 100, so the sample points 58 and 142 are each 42 pixels
        // away from its centre.
        s->setValue(50);
        const QImage picture = s->grab().toImage();
        const QColor value = s->trackColour.darker(200);
        const QColor rest = s->trackColour.lighter(150);
        const QColor atQuarter = picture.pixelColor(row.quarter);
        const QColor atThreeQuarter = picture.pixelColor(row.threeQuarter);
        // Compares 8-bit colours through rgb(), since QColor's own comparison also looks at the
        // colour model and finer components, which can differ for the same pixel.
        EXPECT_EQ(atQuarter.rgb(), (row.quarterIsValue ? value : rest).rgb());
        EXPECT_EQ(atThreeQuarter.rgb(), (row.quarterIsValue ? rest : value).rgb());
        delete s;
    }
}
