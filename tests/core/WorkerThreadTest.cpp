#include "WorkerThread.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace {

id_t ownThread()
{
    return static_cast<id_t>(syscall(SYS_gettid));
}

int ownNice()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, ownThread());
    EXPECT_EQ(errno, 0);
    return nice;
}

struct Niceness {
    bool windowSet = false; //!< the window thread took its nice value
    int worker = -100;      //!< the worker's after yielding
    int windowAfter = -100; //!< the window's once the worker is done
};

// A window thread at `windowNice` starts a worker that yields to it.
Niceness yieldUnder(int windowNice)
{
    Niceness seen;
    std::thread window([&] {
        seen.windowSet = setpriority(PRIO_PROCESS, ownThread(), windowNice) == 0;
        std::thread worker([&] {
            WorkerThread::yieldToWindow();
            seen.worker = ownNice();
        });
        worker.join();
        seen.windowAfter = ownNice();
    });
    window.join();
    return seen;
}

// The worker stands NiceStep below the window that started it, wherever the
// window stands (a studio started under nice included), never past the
// lowest priority, and the window itself keeps its own.
TEST(WorkerThreadTest, AWorkerStandsAStepBelowTheWindowThatStartedIt)
{
    const int own = ownNice();
    struct Row {
        const char* name;
        int windowNice;
    };
    const Row rows[] = {
        {"window_at_the_tests_own_nice", own},
        {"window_started_under_nice", std::min(own + 7, WorkerThread::LowestNice)},
        {"window_a_step_short_of_the_floor", WorkerThread::LowestNice - 1},
        {"window_at_the_floor", WorkerThread::LowestNice},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the right to raise a priority, a window above the test's own is not to be had.
        if (row.windowNice < own)
            continue;
        const Niceness seen = yieldUnder(row.windowNice);
        ASSERT_TRUE(seen.windowSet);
        EXPECT_EQ(seen.worker, std::min(row.windowNice + WorkerThread::NiceStep, WorkerThread::LowestNice));
        EXPECT_EQ(seen.windowAfter, row.windowNice) << "only the worker yields";
    }
    EXPECT_EQ(ownNice(), own);
}

} // namespace
#endif
