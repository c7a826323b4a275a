/*
 * Drives a client and a loopback peer on one thread, so nothing moves between them unless an event
 * loop runs; waitFor() and spin() are what run it. ClientRecorder stores what the client's signals
 * carry and then calls an optional hook inside the same emission. RawPeer does the opposite side:
 * it writes prepared bytes to its newest connection and splits what comes back into Message
 * records with a LinkFrameReader. Tests first wait for the connection, then write or send, then
 * wait on the recorded vectors, which keep growing until a test clears them.
 */
#pragma once

// Shared pieces of the link client tests: waiting on the event loop, a
// recorder of everything a client delivers, and a bare loopback peer that
// writes whatever bytes a test hands it.

#include "DB_Address_Network_Telegram.h"
#include "DB_Connections.h"
#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"
#include "Main_Network_Client.h"
#include "Network_Message.h"
#include "ThreadClock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace linktest {

// Runs the event loop until `done` holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    // The condition is tested before the clock, so one that already holds succeeds at once, and
    // one that came true in the last round of events still counts even if that round ran past the
    // time limit.
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // The 5 ms limit bounds one round of event handling, so the condition and the clock are
        // looked at again soon, though a single long handler can still overrun it.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop for a while (for "nothing happens" checks).
inline void spin(int milliseconds)
{
    // The condition never holds, so the loop runs for the full time, and the false result means
    // nothing here.
    waitFor([] { return false; }, milliseconds);
}

using ::ThreadClock;

// A copy of one frame that outlives the buffers it came from. Both the recorder and the peer fill
// it, so the two directions can be checked in the same way. With a null payload `data` stays
// empty.
struct Message {
    int command = 0;
    int dataLength = 0;
    int paddedLength = 0;
    bool nullPayload = true;
    QByteArray data; //!< the data-length bytes of the payload
};

struct ConnectReport {
    bool connected = false;
    DB_Connections::ITEM entry;
};

// Everything a client delivers, in order; connected directly as the
// main window connects its listeners.
class ClientRecorder
{
public:
    // The client is the context of all three connections, so they last as long as the client does.
    // The lambdas hold this recorder's address: it must stay where it is, and alive, for as long
    // as the client can still emit.
    explicit ClientRecorder(Main_Network_Client& client)
    {
        QObject::connect(&client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                         &client, [this](Network_Message* header, unsigned char* payload) {
                             Message m;
                             m.command = header->command;
                             m.dataLength = header->dataLength();
                             m.paddedLength = header->paddedLength();
                             m.nullPayload = payload == nullptr;
                             // Takes the data length, not the padded length, so the filling bytes
                             // of the last block never show up in a comparison.
                             if (payload)
                                 m.data = QByteArray(reinterpret_cast<const char*>(payload), header->dataLength());
                             messages.push_back(m);
                             // The hook runs after the message was stored, so inside it
                             // `messages.size()` already counts the current one. It also runs
                             // within the client's emission, which lets a test act in the middle
                             // of a read.
                             if (onMessage)
                                 onMessage(m);
                         },
                         Qt::DirectConnection);
        QObject::connect(&client, qOverload<DB_Address_Network_Telegram>(&Main_Network_Client::onProcessNetworkRead),
                         &client, [this](DB_Address_Network_Telegram telegram) {
                             telegrams.push_back(telegram);
                             if (onTelegram)
                                 onTelegram(telegram);
                         },
                         Qt::DirectConnection);
        QObject::connect(&client, &Main_Network_Client::onProcessNetworkConnect, &client,
                         [this](bool connected, DB_Connections::ITEM entry) {
                             reports.push_back({connected, entry});
                         },
                         Qt::DirectConnection);
    }

    int countReports(bool connected) const
    {
        int n = 0;
        for (const ConnectReport& r : reports)
            n += r.connected == connected ? 1 : 0;
        return n;
    }
    int countMessages(int command) const
    {
        int n = 0;
        for (const Message& m : messages)
            n += m.command == command ? 1 : 0;
        return n;
    }
    // Searches from the newest backwards and gives null if the command never came. The pointer
    // leads into `messages`, so the next delivery or a clear() may invalidate it.
    const Message* lastMessage(int command) const
    {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->command == command)
                return &*it;
        return nullptr;
    }

    std::vector<Message> messages;
    std::vector<DB_Address_Network_Telegram> telegrams;
    std::vector<ConnectReport> reports;
    std::function<void(const Message&)> onMessage;
    std::function<void(const DB_Address_Network_Telegram&)> onTelegram;
};

// A loopback listener that takes connections and writes raw bytes to the
// newest one; it reads frames under the program's key.
class RawPeer
{
public:
    RawPeer()
    {
        // Port 0 lets the system pick a free port, so tests don't collide; port() tells which one
        // it became.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++accepted;
                socket = s;
                // Each connection starts a new stream. A half frame left from the previous one
                // would otherwise be joined to the first bytes of this one. `received` and
                // `frames` are not cleared and run on across connections.
                reader.clear();
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                    // Bytes of an older connection must not be mixed into the reader, which by now
                    // belongs to the newest one.
                    if (s != socket)
                        return;
                    const QByteArray bytes = s->readAll();
                    received.append(bytes);
                    reader.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
                    // One read may complete several frames or none, so the reader is asked until
                    // it gives something other than a frame; a started frame waits for the next
                    // readyRead.
                    while (reader.next() == LinkFrameReader::Step::Frame) {
                        Message m;
                        m.command = reader.header()->command;
                        m.dataLength = reader.header()->dataLength();
                        m.paddedLength = reader.header()->paddedLength();
                        m.nullPayload = reader.payload() == nullptr;
                        if (reader.payload())
                            m.data = QByteArray(reinterpret_cast<const char*>(reader.payload()), m.dataLength);
                        frames.push_back(m);
                    }
                });
            }
        });
    }

    quint16 port() const { return server.serverPort(); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
    // `count` is the total accepted since construction, not the number of new connections: after
    // one reconnection the value to wait for is 2.
    bool waitForConnection(int count = 1) { return waitFor([this, count] { return accepted >= count && socket; }); }

    // Frames of that command received so far, and a wait for `count` of them.
    int countFrames(int command) const
    {
        // Counts over all connections so far, unless the test cleared `frames` in between.
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [command](const Message& m) { return m.command == command; }));
    }
    bool waitForFrames(int command, int count)
    {
        return waitFor([this, command, count] { return countFrames(command) >= count; });
    }

    void write(const QByteArray& bytes)
    {
        // Needs an accepted connection, since `socket` is null until then. The flush() hands over
        // what the system takes right away instead of waiting for the next turn of the event loop.
        socket->write(bytes);
        socket->flush();
    }
    void say(int command, const QByteArray& data = QByteArray()) { write(frame(command, data)); }
    // Builds a well-formed frame. Empty data is passed as a null pointer, which gives a frame of a
    // header alone; a text that should arrive with its zero byte must count that byte in its size.
    static QByteArray frame(int command, const QByteArray& data)
    {
        LinkFrameWriter writer;
        writer.build(command, data.size(), data.isEmpty() ? nullptr : data.constData());
        return QByteArray(reinterpret_cast<const char*>(writer.frame()), writer.frameSize());
    }
    // Uses the lengths and magic of the given header as they stand, so they may contradict the
    // payload. This is how malformed frames are made.
    static QByteArray rawFrame(const Network_Message& header, const QByteArray& payload)
    {
        LinkFrameWriter writer;
        writer.buildRaw(header, payload.isEmpty() ? nullptr : payload.constData(), payload.size());
        return QByteArray(reinterpret_cast<const char*>(writer.frame()), writer.frameSize());
    }

    QTcpServer server;
    // Belongs to the server, as Qt makes pending connections its children; it is not deleted here.
    // After abort() the pointer still names the closed socket until the next connection replaces
    // it.
    QTcpSocket* socket = nullptr;
    int accepted = 0;
    QByteArray received; //!< every byte received, enciphered
    LinkFrameReader reader;
    std::vector<Message> frames;
};

// An entry for a direct connection, which is type 0; the relay tests set type 1 themselves. The
// address may carry a port after a colon, as RawPeer::address() gives it.
inline DB_Connections::ITEM directEntry(const std::string& address)
{
    DB_Connections::ITEM entry;
    entry.address = address;
    entry.user = "root";
    entry.type = 0;
    return entry;
}

} // namespace linktest
