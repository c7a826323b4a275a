#pragma once

// A probe of how long the window's thread was held, in its own CPU time.

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <ctime>

// A guard against the old faults of seconds (a reader that rescans its
// input, a page built in one go), not a measure of the window's hold: the
// benchmarks measure that, on one core. A thread's own CPU time still grows
// with the load of a shared machine (page faults of fresh memory), so an
// optimized build allows 1,000 ms, five times the 200 ms the window may be
// held. The sanitizers make allocation-heavy work (a tree of tens of
// thousands of items) ten to twenty times slower (ThreadSanitizer, of
// scripts/tsan.sh, as much); there the probe allows for that and still
// tells a linear reader from one that rescans (minutes).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr qint64 WindowHoldLimitMs = 200 * 20;
#else
constexpr qint64 WindowHoldLimitMs = 1000;
#endif

// Milliseconds of CPU time the calling thread has used, from the last start:
// how long the thread worked, without the time a busy machine gave it none.
class ThreadClock
{
public:
    void start() { m_start = now(); }
    qint64 restart()
    {
        const qint64 at = now();
        const qint64 elapsed = at - m_start;
        m_start = at;
        return elapsed;
    }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<qint64>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    }
    qint64 m_start = 0;
};

// Ticks on the window's thread every 10 ms for as long as it lives and keeps
// the longest CPU time between two ticks: the longest the window was held
// at once while a message was taken in or a page was filled.
class WindowHoldProbe
{
public:
    WindowHoldProbe()
    {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_timer.start();
    }
    qint64 longest() const { return m_longest; }

private:
    ThreadClock m_clock;
    QTimer m_timer;
    qint64 m_longest = 0;
};
