#pragma once

// Tells whether the steps of a long piece of work (the read of a large
// answer, the page's reload, each slice of its fill, each large message)
// ran in turns of the event loop of their own, with the timers that came
// due meanwhile fired in between, as the window's ticks and input must.
//
// A step calls step(): it notes how often a 10 ms timer has fired so far,
// then sleeps until that timer is surely due. A timer due before the next
// step fires before it, so the count grows from every step to the next; a
// step that follows the one before in the same go sees the same count.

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
        m_timer.setInterval(10);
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
