#pragma once

// Runs a file operation (a copy with its flush and read-back) on a thread of
// its own while the calling window thread goes on with its timers, link
// messages and painting, so that a large project never holds the window.
// The window takes no edits while a file it writes is under way: what the
// user types meanwhile is kept and typed in after the file action, clicks
// are refused (WaitInputGuard, held by the file wait).

#include <functional>

class BackgroundFileWork
{
public:
    // Runs `work` on another thread and returns its result once it is done.
    // Meanwhile the calling thread's events run; user input is kept or
    // refused (see above). A quit of the program meanwhile ends the waiting
    // loop early; the work is still waited for, so it never breaks off half
    // way.
    static bool run(const std::function<bool()>& work);
};
