#pragma once

// Work the window hands to a thread of its own (a file copy, a large setup
// answer) yields to the window where both want the same core: the calling
// thread is made less urgent than the window's, so a tick or a key that
// comes due while it runs is served first. Elsewhere it changes nothing.

namespace WorkerThread {

// Nice steps the worker stands below the window. Three steps halve its
// weight against the window's (1024 against 526 for the scheduler): on one
// shared core the window keeps about two thirds of it and a tick that comes
// due is ahead of the worker, while on a busy machine the worker still gets
// about half the share of any other program instead of starving.
constexpr int NiceStep = 3;
// The least urgent nice value there is.
constexpr int LowestNice = 19;

// Lowers the calling thread's scheduling priority NiceStep below the nice
// value it was started with, which on Linux is that of the thread that
// started it (the window's); never below LowestNice.
void yieldToWindow();

} // namespace WorkerThread
