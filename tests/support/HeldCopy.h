#pragma once

// Holds a project file copy half way so a test can make something happen on
// the window's thread while the copy runs. The first block of the first copy
// to a target that `holds` accepts waits on the copy's thread (through the
// write-fault hook of ProjectFileCopy) until the window's thread, in the
// event loop that waits for the copy, has run `meanwhile`; then the copy goes
// on. A copy that never comes leaves `meanwhile` unrun (ran() is false).

#include "ProjectFileCopy.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class HeldCopy
{
public:
    HeldCopy(std::function<bool(const QString& target)> holds, std::function<void()> meanwhile)
        : m_state(std::make_shared<State>())
    {
        std::shared_ptr<State> state = m_state;
        ProjectFileCopy::setWriteFault([state, holds](const QString& target, qint64 written) {
            if (written > 0 || state->released || !holds(target))
                return true;
            state->waiting = true;
            // Only a guard against a test that never lets go; no limit of
            // the behaviour under test.
            QElapsedTimer waited;
            waited.start();
            while (!state->released && waited.elapsed() < 30000)
                QThread::msleep(2);
            return true;
        });
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this, meanwhile] {
            if (!m_state->waiting || m_state->released)
                return;
            meanwhile();
            m_ran = true;
            m_state->released = true;
        });
        m_timer.start();
    }
    ~HeldCopy() { ProjectFileCopy::setWriteFault({}); }
    HeldCopy(const HeldCopy&) = delete;
    HeldCopy& operator=(const HeldCopy&) = delete;

    // `meanwhile` ran while the copy was held.
    bool ran() const { return m_ran; }

private:
    struct State {
        std::atomic<bool> waiting{false};
        std::atomic<bool> released{false};
    };
    std::shared_ptr<State> m_state;
    QTimer m_timer;
    bool m_ran = false;
};
