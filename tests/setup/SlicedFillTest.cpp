#include "SlicedFill.h"

#include "Dialog_Seam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

// Turns of the event loop until `done` or a few seconds have passed.
template <typename Done>
bool runUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void runTurns(int turns)
{
    for (int i = 0; i < turns; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A save waiting for its copy beside the window, or a file action that
// holds: the fill's slices wait for its end, and then it completes.
TEST(SlicedFillTest, SlicesWaitWhileAFileActionRuns)
{
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "waiting for its work" : "holding");
        QObject owner;
        std::vector<std::size_t> built;
        int finished = 0;
        SlicedFill fill(
            &owner,
            [&built](std::size_t from) {
                built.push_back(from);
                return from + 1;
            },
            [&finished] { ++finished; });
        fill.start(4);
        ASSERT_EQ(built.size(), 1u) << "the first slice at once";
        {
            std::unique_ptr<Dialog_Seam::FileWait> wait;
            if (waits)
                wait = std::make_unique<Dialog_Seam::FileWait>();
            else
                Dialog_Seam::holdFileAction(true);
            runTurns(20);
            EXPECT_EQ(built.size(), 1u) << "a slice ran inside the file action";
            if (!waits)
                Dialog_Seam::holdFileAction(false);
        }
        ASSERT_TRUE(runUntil([&] { return finished == 1; }));
        EXPECT_EQ(built, (std::vector<std::size_t>{0, 1, 2, 3}));
    }
}

// A fill whose owner goes while its slice waits for the file action builds nothing more.
TEST(SlicedFillTest, AFillWhoseOwnerWentDuringAFileActionBuildsNothing)
{
    std::vector<std::size_t> built;
    auto owner = std::make_unique<QObject>();
    auto fill = std::make_unique<SlicedFill>(
        owner.get(),
        [&built](std::size_t from) {
            built.push_back(from);
            return from + 1;
        },
        [] {});
    fill->start(3);
    Dialog_Seam::holdFileAction(true);
    runTurns(5);
    fill.reset();
    owner.reset();
    Dialog_Seam::holdFileAction(false);
    runTurns(20);
    EXPECT_EQ(built, (std::vector<std::size_t>{0}));
}

} // namespace
