/*
 * Plays the far end of a link on a loopback port: a thread of its own accepts one connection at a
 * time, discards what it receives and writes out queued blocks of bytes. send() queues a block
 * under the lock and wakes the thread through a pipe, which run() polls together with the socket.
 * The appendFrame functions build the frames that go into such blocks.
 */
#include "LinkPeer.h"

#include "LinkFrameWriter.h"

#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Any failure returns before the thread starts, which the destructor allows for by checking
// joinable() and the descriptors.
LinkPeer::LinkPeer()
{
    if (pipe(m_wake) != 0)
        return;
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname reads the choice back.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(m_listener, 1) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

LinkPeer::~LinkPeer()
{
    // The flag comes before the wake, as poll waits without a timeout. The join comes before the
    // closes, so the thread never polls a closed descriptor.
    m_stop = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_listener, m_wake[0], m_wake[1]}) {
        if (fd >= 0)
            close(fd);
    }
}

void LinkPeer::send(Bytes bytes)
{
    if (!bytes)
        return;
    // Counted before queueing, so the thread cannot subtract bytes not yet added.
    m_unsent += static_cast<long long>(bytes->size());
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_queue.push_back(std::move(bytes));
    }
    wake();
}

void LinkPeer::wake()
{
    const char byte = 1;
    if (m_wake[1] >= 0 && write(m_wake[1], &byte, 1) != 1)
        return;
}

void LinkPeer::appendFrame(std::vector<unsigned char>& bytes, int command, const std::string& text)
{
    // The terminating zero counts towards the length: "ab" makes 3 bytes.
    std::vector<unsigned char> data(text.begin(), text.end());
    data.push_back(0);
    appendFrame(bytes, command, data.data(), static_cast<int>(data.size()));
}

void LinkPeer::appendFrame(std::vector<unsigned char>& bytes, int command, const void* data, int length)
{
    LinkFrameWriter writer;
    if (writer.build(command, length, data))
        bytes.insert(bytes.end(), writer.frame(), writer.frame() + writer.frameSize());
}

void LinkPeer::run()
{
    int connection = -1;
    // An empty block counts as fully written, so the first pass already looks in the queue.
    Bytes writing = share({});
    std::size_t written = 0;
    std::vector<unsigned char> dropped(64 * 1024);
    while (!m_stop) {
        if (written == writing->size()) {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_queue.empty()) {
                writing = std::move(m_queue.front());
                m_queue.pop_front();
                written = 0;
            }
        }
        pollfd watched[2] = {{m_wake[0], POLLIN, 0}, {connection >= 0 ? connection : m_listener, POLLIN, 0}};
        // Asked for only with bytes pending; an idle socket is nearly always writable and would
        // make the loop spin.
        if (connection >= 0 && written < writing->size())
            watched[1].events |= POLLOUT;
        if (poll(watched, 2, -1) < 0)
            continue;
        if (watched[0].revents & POLLIN) {
            char drained[64];
            if (read(m_wake[0], drained, sizeof drained) < 0)
                continue;
        }
        if (connection < 0) {
            if (watched[1].revents & POLLIN) {
                connection = accept(m_listener, nullptr, nullptr);
                if (connection >= 0) {
                    // Non-blocking, so a full send buffer cannot hold up the thread.
                    fcntl(connection, F_SETFL, fcntl(connection, F_GETFL) | O_NONBLOCK);
                    m_connected = true;
                }
            }
            // These events belonged to the listener and must not be taken for the connection's.
            continue;
        }
        if (watched[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = recv(connection, dropped.data(), dropped.size(), 0);
            // Zero means the other end closed; EAGAIN merely means nothing to read yet.
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                close(connection);
                connection = -1;
                m_connected = false;
                continue;
            }
        }
        if ((watched[1].revents & POLLOUT) && written < writing->size()) {
            // MSG_NOSIGNAL turns a broken connection into an error instead of SIGPIPE. A partial
            // send is resumed later: 65,536 of 100,000 bytes leaves 34,464.
            const ssize_t put = ::send(connection, writing->data() + written, writing->size() - written, MSG_NOSIGNAL);
            if (put > 0) {
                written += static_cast<std::size_t>(put);
                m_unsent -= put;
            }
        }
    }
    if (connection >= 0)
        close(connection);
}
