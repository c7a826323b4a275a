#pragma once

// Holds every setup answer read beside the window on its thread
// (SetupAnswerReader::setReadHold) until open() or the end of the gate, so
// a test knows the answer is still being read while it does something; a
// test that fails early never leaves a read held.

#include "SetupAnswerReader.h"

#include <condition_variable>
#include <memory>
#include <mutex>

class ReadGate
{
public:
    ReadGate()
        : m_state(std::make_shared<State>())
    {
        SetupAnswerReader::setReadHold([state = m_state] {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->opened.wait(lock, [&] { return state->open; });
        });
    }
    ~ReadGate()
    {
        open();
        SetupAnswerReader::setReadHold({});
    }
    ReadGate(const ReadGate&) = delete;
    ReadGate& operator=(const ReadGate&) = delete;

    // Any thread may open it.
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->open = true;
        }
        m_state->opened.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<State> m_state;
};
