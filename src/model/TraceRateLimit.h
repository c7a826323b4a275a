#pragma once

// Keeps a flood of one kind of trace line (a controller that sends
// thousands of answers nobody asked for) from flooding the console: a line
// of one kind goes through at most once a second, and the first line after
// a pause tells how many of its kind were held back meanwhile.

#include <chrono>
#include <vector>

class TraceRateLimit
{
public:
    using Clock = std::chrono::steady_clock;

    // Whether a line of `kind` may be written at `now`. When it may, `held`
    // is the number of lines of that kind held back since the last one
    // written (0 otherwise).
    bool admit(int kind, Clock::time_point now, unsigned& held);

private:
    struct KindState {
        int kind;                //!< the kind of line, as the caller numbers them
        Clock::time_point last;  //!< when the last line of the kind went through
        unsigned held;           //!< lines of the kind held back since then
    };
    std::vector<KindState> m_kinds; //!< one entry per kind seen; a handful
};
