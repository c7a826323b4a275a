#pragma once

// Tells whether the steps of a long piece of work (the read of a large
// answer, the page's reload, each slice of its fill, each large message)
// ran in turns of the event loop of their own, with the timers that came
// due meanwhile fired in between, as the window's ticks and input must.
//
// A step calls step(): it notes how often the probe's timer has fired so
// far, then sleeps a while. The timer has no interval: it comes due again
// the moment it fired, so it is always due before any step posted after
// it, and the event loop fires timers in the order they came due. The count
// therefore grows from every step to the next one that waited for a turn of
// the event loop; a step that follows the one before in the same go sees
// the same count. (A timer of 10 ms would not do: a step posted in the 10 ms
// before it came due is due first and rightly runs first, however long the
// step before it slept.)

#include <QTimer>

#include <chrono>
#include <thread>
#include <vector>

class TurnProbe
{
public:
    TurnProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ++m_ticks; });
        m_timer.start();
    }

    void step()
    {
        m_seen.push_back(m_ticks);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }

    std::size_t steps() const { return m_seen.size(); }
    // The first step that came without a tick since the step before it;
    // -1 when every one had one.
    int firstStepWithoutTick() const
    {
        for (std::size_t i = 1; i < m_seen.size(); ++i) {
            if (m_seen[i] <= m_seen[i - 1])
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    QTimer m_timer;
    int m_ticks = 0;
    std::vector<int> m_seen; //!< ticks so far at each step
};
