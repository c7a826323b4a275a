#pragma once

// Soft assert: for users it logs where the condition failed and runs the
// recovery statement, so a broken invariant degrades one action instead of
// the whole session. Tests set STUDIO_FATAL_ASSERTS so the same failure aborts
// and cannot hide.
namespace studio {
void assertFailed(const char* condition, const char* file, int line);
// Whether a failed assert aborts (the tests): then costly checks of
// invariants are worth their time.
bool assertsFatal();
}

#define STUDIO_ASSERT(cond, recovery)                                   \
    do {                                                                \
        if (!(cond)) {                                                  \
            ::studio::assertFailed(#cond, __FILE__, __LINE__);          \
            recovery;                                                   \
        }                                                               \
    } while (false)
