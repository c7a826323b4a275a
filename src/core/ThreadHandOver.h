#pragma once

// What a thread beside the window leaves for the window (a result, a record
// it read into) is handed over through this flag: the thread marks it when
// its work is done, the window takes it before it reads what the thread
// wrote. QThread's finish and wait already order the two, but they do so
// inside Qt, where a race checker (scripts/tsan.sh) cannot see it; the flag
// says the same in code it can see, and costs one atomic store and load.

#include <atomic>

class ThreadHandOver
{
public:
    // On the thread, as its last step.
    void done() { m_done.store(true, std::memory_order_release); }
    // On the window's thread, once the thread has finished (after its
    // finished() signal or its wait()); true when done() was reached.
    bool take() const { return m_done.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_done{false};
};
