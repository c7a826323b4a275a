// The page hands a timer tick only to the widgets that act on its period:
// a class that overrides the tick gets the periods it names, or every period
// when it names none; a widget with in-page dialogs gets 100 and 300 for
// them; any other widget gets none. The page keeps track as widgets and
// dialogs come and go.

#include "BarePageHarness.h"
#include "TestWidget.h"
#include "WidgetTypeRegistry.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace {

// Counts nothing itself: only its dialogs see ticks.
class QuietWidget : public Widget_Base
{
public:
    QuietWidget(Widget_Page* page, const DB_Widget& stored) : Widget_Base(page, stored) {}
};

QStringList* tickLog = nullptr;

void logTick(const Widget_Base* widget, int period)
{
    if (tickLog)
        *tickLog << QStringLiteral("%1:%2").arg(QString::fromStdString(widget->record.id)).arg(period);
}

// Overrides the tick without naming periods.
class EveryTickWidget : public Widget_Base
{
public:
    EveryTickWidget(Widget_Page* page, const DB_Widget& stored) : Widget_Base(page, stored) {}
    void onTimerTick(int period) override
    {
        Widget_Base::onTimerTick(period);
        logTick(this, period);
    }
};

// Names the one period it acts on.
class SecondWidget : public Widget_Base
{
public:
    SecondWidget(Widget_Page* page, const DB_Widget& stored) : Widget_Base(page, stored) {}
    void onTimerTick(int period) override
    {
        Widget_Base::onTimerTick(period);
        logTick(this, period);
    }
    static constexpr TickPeriodsOf<SecondWidget> tickPeriods{TimerTickPeriods::Bit_1000};
};

// Overrides again without naming its own periods: the parent's do not bind it.
class DerivedSecondWidget : public SecondWidget
{
public:
    using SecondWidget::SecondWidget;
    void onTimerTick(int period) override { logTick(this, period); }
};

// Keeps its override out of reach of the factory.
class HiddenTickWidget : public Widget_Base
{
public:
    HiddenTickWidget(Widget_Page* page, const DB_Widget& stored) : Widget_Base(page, stored) {}

private:
    void onTimerTick(int period) override { logTick(this, period); }
};

// Deletes its victim and adds a widget on its first tick.
class Reaper : public Widget_Base
{
public:
    Reaper(Widget_Page* page, const DB_Widget& stored) : Widget_Base(page, stored) {}
    void onTimerTick(int period) override
    {
        logTick(this, period);
        delete victim;
        if (!added) {
            DB_Widget record;
            record.id = "late";
            added = createWidgetOf<SecondWidget>(page, std::move(record));
        }
    }
    static constexpr TickPeriodsOf<Reaper> tickPeriods{TimerTickPeriods::Bit_1000};
    QPointer<Widget_Base> victim;
    Widget_Base* added = nullptr;
};

// On its first tick takes its neighbour off the page and puts it back: the
// neighbour is then one that came on the tick, at the very address of one
// that left, as a widget created after a deletion often is.
class Shuffler : public Widget_Base
{
public:
    Shuffler(Widget_Page* page, const DB_Widget& stored) : Widget_Base(page, stored) {}
    void onTimerTick(int period) override
    {
        logTick(this, period);
        if (neighbour && !done) {
            page->removeWidget(neighbour);
            page->addWidget(neighbour);
            done = true;
        }
    }
    static constexpr TickPeriodsOf<Shuffler> tickPeriods{TimerTickPeriods::Bit_1000};
    Widget_Base* neighbour = nullptr;
    bool done = false;
};

// The ticks of one second and a bit, an odd period among them.
const int Periods[] = {100, 300, 500, 1000, 5000, 10000, 250};

class PageTickTest : public BarePageHarness
{
protected:
    void SetUp() override
    {
        BarePageHarness::SetUp();
        tickLog = &log;
    }
    void TearDown() override
    {
        tickLog = nullptr;
        BarePageHarness::TearDown();
    }

    template <class Widget>
    Widget_Base* build(const char* name)
    {
        DB_Widget record;
        record.id = name;
        return createWidgetOf<Widget>(page.get(), std::move(record));
    }
    QStringList tickAll()
    {
        log.clear();
        for (int period : Periods)
            page->onTimerTick(period);
        return log;
    }

    QStringList log;
};

TEST_F(PageTickTest, EachClassHearsThePeriodsItAskedFor)
{
    build<QuietWidget>("quiet");
    build<EveryTickWidget>("every");
    build<SecondWidget>("second");
    build<DerivedSecondWidget>("derived");
    build<HiddenTickWidget>("hidden");
    auto* direct = new TestWidget(page.get());
    direct->record.id = "direct";
    auto* dialog = new TestDialog(direct);

    const QStringList expected{"every:100",   "derived:100",  "hidden:100",   "every:300",   "derived:300",
                               "hidden:300",  "every:500",    "derived:500",  "hidden:500",  "every:1000",
                               "second:1000", "derived:1000", "hidden:1000",  "every:5000",  "derived:5000",
                               "hidden:5000", "every:10000",  "derived:10000", "hidden:10000", "every:250",
                               "derived:250", "hidden:250"};
    EXPECT_EQ(tickAll(), expected);
    // A widget built otherwise than by its class's create function keeps
    // hearing every period; the base hands 100 and 300 to its dialog.
    EXPECT_EQ(dialog->calls, (QStringList{"tick(100)", "tick(300)"}));
}

TEST_F(PageTickTest, DialogsBringTheirPeriodsAndTakeThemAlong)
{
    Widget_Base* quiet = build<QuietWidget>("quiet");
    Widget_Base* second = build<SecondWidget>("second");
    EXPECT_EQ(tickAll(), QStringList{"second:1000"});

    QPointer<TestDialog> quietDialog = new TestDialog(quiet);
    auto* secondDialog = new TestDialog(second);
    EXPECT_EQ(tickAll(), (QStringList{"second:100", "second:300", "second:1000"}));
    EXPECT_EQ(quietDialog->calls, (QStringList{"tick(100)", "tick(300)"}));
    EXPECT_EQ(secondDialog->calls, (QStringList{"tick(100)", "tick(300)"}));

    delete secondDialog;
    EXPECT_EQ(tickAll(), QStringList{"second:1000"}) << "without its dialog only its own period";
    quietDialog->calls.clear();
    delete quiet; // takes its dialog along
    EXPECT_TRUE(quietDialog.isNull());
    EXPECT_EQ(tickAll(), QStringList{"second:1000"});
}

TEST_F(PageTickTest, WidgetsComingAndGoingDuringATickAreSeenAtOnce)
{
    auto* reaper = static_cast<Reaper*>(build<Reaper>("reaper"));
    reaper->victim = build<SecondWidget>("victim");
    page->onTimerTick(1000);
    EXPECT_EQ(log, QStringList{"reaper:1000"}) << "a widget deleted on the tick is not reached";
    log.clear();
    page->onTimerTick(1000);
    EXPECT_EQ(log, (QStringList{"reaper:1000", "late:1000"})) << "one added on the tick is reached from the next";
}

TEST_F(PageTickTest, AWidgetAtTheAddressOfOneThatLeftIsReachedFromTheNextTick)
{
    auto* shuffler = static_cast<Shuffler*>(build<Shuffler>("shuffler"));
    shuffler->neighbour = build<SecondWidget>("neighbour");
    page->onTimerTick(1000);
    EXPECT_EQ(log, QStringList{"shuffler:1000"}) << "what left on the tick is not reached, whatever came in its place";
    log.clear();
    page->onTimerTick(1000);
    EXPECT_EQ(log, (QStringList{"shuffler:1000", "neighbour:1000"}));
}

} // namespace
