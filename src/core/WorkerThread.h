#pragma once

// Work the window hands to a thread of its own (a file copy, a large setup
// answer) yields to the window where both want the same core: the calling
// thread is made less urgent than the window's, so a tick or a key that
// comes due while it runs is served first. Elsewhere it changes nothing.

namespace WorkerThread {

// Lowers the calling thread's scheduling priority below the window's.
void yieldToWindow();

} // namespace WorkerThread
