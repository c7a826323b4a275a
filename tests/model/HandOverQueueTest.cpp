/*
 * Runs a HandOverQueue between a producing and a consuming thread. Batches go in with push(), come
 * out with pop(), and return emptied through giveBack() to be filled again after spare(). close()
 * ends the exchange: it wakes whichever side is waiting, and pop() returns false once the
 * remaining batches are out.
 */
#include "HandOverQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using Batch = std::vector<int>;

TEST(HandOverQueueTest, BatchesArriveInOrderAndComeBackAsSpares)
{
    HandOverQueue<Batch> queue(2);
    std::future<std::vector<int>> consumer = std::async(std::launch::async, [&queue] {
        std::vector<int> seen;
        Batch batch;
        while (queue.pop(batch)) {
            seen.insert(seen.end(), batch.begin(), batch.end());
            // clear() keeps the vector's capacity, which is what makes a returned batch worth
            // reusing.
            batch.clear();
            queue.giveBack(std::move(batch));
        }
        return seen;
    });
    std::vector<int> expected;
    for (int b = 0; b < 50; ++b) {
        Batch batch = queue.spare();
        batch.reserve(64);
        for (int i = 0; i < 10; ++i) {
            batch.push_back(b * 10 + i);
            expected.push_back(b * 10 + i);
        }
        queue.push(std::move(batch));
    }
    // Without the close the consumer would wait in pop() for ever and get() would not return.
    queue.close();
    EXPECT_EQ(consumer.get(), expected);

    // Every emptied batch kept its room.
    const Batch spare = queue.spare();
    EXPECT_TRUE(spare.empty());
    EXPECT_GE(spare.capacity(), 64u);
}

TEST(HandOverQueueTest, CloseReleasesAProducerWaitingOnAFullQueue)
{
    HandOverQueue<Batch> queue(1);
    queue.push(Batch{1});
    std::atomic<bool> returned{false};
    std::thread producer([&] {
        queue.push(Batch{2}); // waits: the queue is full
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Holds on a slow machine too: a producer that has not even started has not returned either.
    EXPECT_FALSE(returned);
    // Must come before join(), as nothing here pops to make room.
    queue.close();
    producer.join();
    EXPECT_TRUE(returned);

    // What was waiting before the close is still handed out; the dropped
    // batch is not, and then the end is reported.
    Batch batch;
    ASSERT_TRUE(queue.pop(batch));
    EXPECT_EQ(batch, Batch{1});
    EXPECT_FALSE(queue.pop(batch));
}

TEST(HandOverQueueTest, CloseReleasesAConsumerWaitingForWork)
{
    HandOverQueue<Batch> queue(4);
    std::future<bool> consumer = std::async(std::launch::async, [&queue] {
        Batch batch;
        return queue.pop(batch);
    });
    EXPECT_EQ(consumer.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    queue.close();
    EXPECT_FALSE(consumer.get());
    EXPECT_TRUE(queue.spare().empty()) << "a new batch when none was given back";
}

} // namespace
