// Steps chained from the event loop leave the timers and posted events due
// meanwhile their turn before the next step.

#include "EventLoopTurn.h"
#include "LinkTestSupport.h"
#include "TurnProbe.h"

#include <QMetaObject>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace linktest;

namespace {

// Runs a real event loop through waitFor or spin and judges the order of work from what the
// callbacks leave behind in captured locals or in a probe. Steps queue their successor from inside
// themselves, so each test has to keep its context, and whatever the lambdas capture by reference,
// in scope until the loop has finished with them. One test destroys the context on purpose to show
// that the queued step goes with it.
TEST(EventLoopTurn, ATimerDueDuringAStepFiresBeforeTheNextOne)
{
    QObject context;
    TurnProbe probe;
    int left = 5;
    std::function<void()> step = [&] {
        probe.step();
        if (--left > 0)
            EventLoopTurn::next(&context, step);
    };
    // Called directly, so only the other four of the five steps come through the event loop.
    step();
    ASSERT_TRUE(waitFor([&] { return left == 0; }));
    EXPECT_EQ(probe.steps(), 5u);
    EXPECT_EQ(probe.firstStepWithoutTick(), -1);
}

TEST(EventLoopTurn, AnEventPostedDuringAStepRunsBeforeTheNextOne)
{
    QObject context;
    std::vector<const char*> order;
    QMetaObject::invokeMethod(&context, [&] { order.push_back("posted before"); }, Qt::QueuedConnection);
    EventLoopTurn::next(&context, [&] {
        order.push_back("first step");
        QMetaObject::invokeMethod(&context, [&] { order.push_back("posted by the step"); }, Qt::QueuedConnection);
        EventLoopTurn::next(&context, [&] { order.push_back("second step"); });
    });
    ASSERT_TRUE(waitFor([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<const char*>{"posted before", "first step", "posted by the step", "second step"}));
}

TEST(EventLoopTurn, AStepOfAContextGoneMeanwhileNeverRuns)
{
    bool ran = false;
    auto context = std::make_unique<QObject>();
    EventLoopTurn::next(context.get(), [&] { ran = true; });
    context.reset();
    // The loop has to turn here, since ran would still be false without it, whatever became of the
    // step.
    spin(30);
    EXPECT_FALSE(ran);
}

} // namespace
