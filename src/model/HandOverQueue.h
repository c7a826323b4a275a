#pragma once

// Hands batches of work from one thread to another. The producer fills a
// batch and pushes it; the consumer pops it, works through it and gives the
// emptied batch back, so batches keep their capacity instead of being
// allocated again, and the producer never runs more than `depth` batches
// ahead of the consumer.
//
// Either side ends the hand-over with close(): after that push drops its
// batch and returns at once (so a producer never waits for a consumer that
// gave up), and pop hands out what is still waiting, then reports the end.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

template <typename Batch>
class HandOverQueue
{
public:
    explicit HandOverQueue(std::size_t depth) : m_depth(depth < 1 ? 1 : depth) {}
    HandOverQueue(const HandOverQueue&) = delete;
    HandOverQueue& operator=(const HandOverQueue&) = delete;

    // Waits while `depth` batches are waiting. A closed queue drops the batch.
    void push(Batch&& batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_closed || m_waiting.size() < m_depth; });
        if (m_closed)
            return;
        m_waiting.push_back(std::move(batch));
        m_changed.notify_all();
    }

    // Waits for the next batch; false once the queue is closed and empty.
    bool pop(Batch& batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_closed || !m_waiting.empty(); });
        if (m_waiting.empty())
            return false;
        batch = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_changed.notify_all();
        return true;
    }

    void close()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

    // An emptied batch given back earlier, or else a new one.
    Batch spare()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_spares.empty())
            return Batch();
        Batch batch = std::move(m_spares.back());
        m_spares.pop_back();
        return batch;
    }

    // The consumer's emptied batch, for spare().
    void giveBack(Batch&& batch)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_spares.push_back(std::move(batch));
    }

private:
    const std::size_t m_depth;         //!< batches that may wait at most
    std::mutex m_mutex;                //!< guards everything below
    std::condition_variable m_changed; //!< a batch came or went, or the queue closed
    std::deque<Batch> m_waiting;       //!< pushed, not yet popped
    std::vector<Batch> m_spares;       //!< emptied batches for reuse
    bool m_closed = false;             //!< no more batches come
};
