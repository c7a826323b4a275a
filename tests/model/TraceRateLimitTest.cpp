#include "TraceRateLimit.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = TraceRateLimit::Clock;
using std::chrono::milliseconds;

// Lines of two kinds at given times: each row says whether the line goes
// through and, when it does, how many of its kind it reports held back.
TEST(TraceRateLimit, OneLinePerKindAndSecondWithTheCountOfTheRest)
{
    struct Row {
        const char* name;
        int kind;
        int atMs;
        bool admitted;
        unsigned held;
    };
    const Row rows[] = {
        {"first_of_356_goes_through", 356, 0, true, 0},
        {"second_of_356_at_once_is_held", 356, 1, false, 0},
        {"another_kind_goes_through", 358, 2, true, 0},
        {"third_of_356_within_the_second_is_held", 356, 999, false, 0},
        {"356_a_second_later_tells_of_two_held", 356, 1000, true, 2},
        {"358_again_within_its_second_is_held", 358, 500, false, 0},
        {"358_after_its_second_tells_of_one", 358, 1002, true, 1},
        {"356_after_a_long_pause_held_none", 356, 60000, true, 0},
    };
    TraceRateLimit limit;
    const Clock::time_point start = Clock::now();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        unsigned held = 99;
        EXPECT_EQ(limit.admit(row.kind, start + milliseconds(row.atMs), held), row.admitted);
        EXPECT_EQ(held, row.held);
    }
}

} // namespace
