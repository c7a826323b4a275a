/*
 * Passes the first line of a kind at once; a refused line leaves the timestamp alone, so a steady
 * flood still gets one line through each second.
 */
#include "TraceRateLimit.h"

bool TraceRateLimit::admit(int kind, Clock::time_point now, unsigned& held)
{
    held = 0;
    for (KindState& state : m_kinds) {
        if (state.kind != kind)
            continue;
        if (now - state.last < std::chrono::seconds(1)) {
            // The count stops at its maximum instead of wrapping to zero.
            if (state.held < ~0u)
                ++state.held;
            return false;
        }
        held = state.held;
        state.held = 0;
        state.last = now;
        return true;
    }
    m_kinds.push_back({kind, now, 0});
    return true;
}
