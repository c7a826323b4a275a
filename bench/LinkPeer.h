#pragma once

// A scripted controller on loopback for the window-hold probes: it listens
// on 127.0.0.1, takes one connection and writes what it is given to it from
// a thread of its own, as fast as the other end reads, so that its work of
// sending is not the window thread's. What the other end sends is read and
// dropped.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LinkPeer
{
public:
    LinkPeer();
    ~LinkPeer();
    LinkPeer(const LinkPeer&) = delete;
    LinkPeer& operator=(const LinkPeer&) = delete;

    // The port it listens on; 0 when it could not listen.
    std::uint16_t port() const { return m_port; }
    bool connected() const { return m_connected; }

    // Bytes given to the peer are shared, never copied: a copy of a large
    // answer on the window's thread would be measured as the window's hold.
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;
    static Bytes share(std::vector<unsigned char> bytes)
    {
        return std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    }

    // Writes `bytes` after what was given before; returns at once.
    void send(Bytes bytes);
    // Everything given has been written.
    bool sent() const { return m_unsent == 0; }

    // The enciphered frame of `command` with `text` and its closing zero,
    // or with `length` bytes of `data`, appended to `bytes`.
    static void appendFrame(std::vector<unsigned char>& bytes, int command, const std::string& text);
    static void appendFrame(std::vector<unsigned char>& bytes, int command, const void* data, int length);

private:
    void run();
    void wake();

    int m_listener = -1;     //!< listening socket
    int m_wake[2] = {-1, -1}; //!< pipe that wakes the thread
    std::uint16_t m_port = 0;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_unsent{0}; //!< bytes given and not written yet
    std::mutex m_lock;                  //!< guards m_queue
    std::deque<Bytes> m_queue;
    std::thread m_thread;
};
