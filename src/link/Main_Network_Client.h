#pragma once

// The TCP link to the controller runtime (direct, port 10001) or to the relay
// server (port 10003): turns send calls into enciphered frames, reads frames
// back, delivers every message and every value telegram to its listeners and
// reconnects by itself while a connection is wanted.
//
// Listeners are meant to be connected directly: every handler runs inside the
// read loop (or inside the socket slots) and may send at once. The payload
// pointer handed to a message listener is owned by the client and valid only
// during the call.
//
// Connection reports: every closed connection reaches the listeners as
// exactly ONE (false, entry). disconnectFromRuntime() reports it itself (also
// when nothing was connected) and keeps the socket's own disconnected() out,
// which Qt would otherwise emit from abort() as a second report. A peer that
// closes the link is reported once through the socket. A failed connection
// attempt is not reported; every new attempt starts with a disconnect and so
// with one (false, entry).

#include "DB_Address_Network_Telegram.h"
#include "DB_Connections.h"
#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"
#include "Network_Message.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class DB_Address_Database;
class DB_Setup_KNX;
class QTcpSocket;
class QTimer;

class Main_Network_Client : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DirectPort = 10001;
    static constexpr quint16 RelayPort = 10003;
    static constexpr int RetryIntervalMs = 10000;
    // A pause lets other events run after this many delivered frames of any
    // kind (the name stays from when only value telegrams counted).
    static constexpr int TelegramsPerPause = 130;
    static constexpr int PauseMs = 100;
    // One read loop works at most about this long; the rest of what has
    // arrived waits for the next turn of the event loop.
    static constexpr int ReadSliceMs = 20;
    // What the socket takes in ahead of the read loop.
    static constexpr qint64 SocketBufferBytes = 1024 * 1024;
    // A larger frame goes to the socket in slices of this size, the next
    // once the socket holds less than this still to write.
    static constexpr qint64 SendSliceBytes = 1024 * 1024;

    explicit Main_Network_Client(QObject* parent = nullptr);
    ~Main_Network_Client() override;

    // Where sendValue() finds the variables and the studio's own bus address
    // (the KNX setup's physical address). The owner of the project hands both
    // in; without them sendValue() finds no variable.
    void setProject(DB_Address_Database* variables, const DB_Setup_KNX* knxSetup);

    // Connection control.
    void connectToRuntime(DB_Connections::ITEM* entry);
    bool connectToVpnServer(DB_Connections::ITEM* entry);
    bool connectToRelay();
    void disconnectFromRuntime();
    void reconnectIfLost();

    // Sending; nothing is sent while not connected.
    bool send(int command, int length, const void* data);
    bool sendData(int command, int length, const unsigned char* data);
    bool sendString(int command, const char* text);
    // The same for a text of any size that its sender no longer changes: a
    // large one is kept, not copied, and enciphered a slice at a time as
    // the socket drains, so a setup of megabytes costs the window no frame
    // of its size.
    bool sendText(int command, std::shared_ptr<const std::string> text);
    bool sendCommand(int command);
    bool sendTelegram(DB_Address_Network_Telegram telegram);
    bool sendValue(int main, int middle, int sub, double value);
    bool sendFile(int command, QString path);

    void readMessages();

    bool isConnected() const { return m_connected; }
    // A connection is wanted: being made, up, or retried after a loss.
    bool wantsConnection() const { return m_reconnect; }
    bool isReading() const { return m_reading; }
    const QString& host() const { return m_host; }
    quint16 port() const { return m_port; }
    const DB_Connections::ITEM& entry() const { return m_entry; }

    // "host:port" gives host and port (a port text that is not a number gives
    // 0); any other text, also one with several colons, is the host itself
    // with `defaultPort`.
    static void splitHostPort(const QString& text, quint16 defaultPort, QString& host, quint16& port);

    // Tests and tools shorten the 10 s retry period; takes effect at the
    // next connect operation.
    void setRetryInterval(int milliseconds);

    // A frame whose header has come but whose rest stops coming (a peer
    // that hangs mid-send, or a header that lies about its length) would
    // hold the link for good: nothing after it can be read. With a timeout,
    // a frame that receives no byte for that long drops the link as a peer
    // close does, so the retry and the listeners' link-loss handling take
    // over. 0, the default, waits for ever.
    void setIncompleteFrameTimeout(int milliseconds);
    int incompleteFrameTimeout() const { return m_frameTimeoutMs; }

    // While a message is handed to its listeners: the buffer its payload
    // lies in. A listener that needs the payload after it returns holds
    // this instead of copying it (a frame may be 256 MiB); the link never
    // writes into a buffer that is held, and a holder that lets go on a
    // thread of its own has its reads done before the link writes there
    // again. Null at any other time.
    std::shared_ptr<unsigned char[]> deliveredPayloadKeeper() const { return m_delivering; }

signals:
    void onProcessNetworkRead(Network_Message* message, unsigned char* payload);
    void onProcessNetworkRead(DB_Address_Network_Telegram telegram);
    void onProcessNetworkConnect(bool connected, DB_Connections::ITEM entry);

private slots:
    void onSocketConnectionOk();
    void onSocketConnectionClosed();
    void onSocketConnectionReadyRead();
    void onConnectTimeout();
    void onReadContinued();
    void onIncompleteFrameTimeout();

private:
    // What opened the link; the retry repeats exactly that.
    enum class Opening { None, Runtime, VpnServer, Relay };

    void openSocket();
    bool takeFromSocket();
    bool deliverFrame(); // false: a telegram that reaches nobody
    bool deliverTelegram(const Network_Message& header, const unsigned char* payload);
    void countDelivered();
    void continueReadingLater();
    void watchIncompleteFrame();
    void feedSocket();
    // Hands the frame built last to the socket, or queues it behind others.
    bool sendBuilt(std::shared_ptr<const std::string> text, int payloadBytes);

    QTimer* m_retryTimer = nullptr;  //!< repeating, drives reconnection
    QTimer* m_frameTimer = nullptr;  //!< single shot, runs while a frame waits for its rest
    int m_frameTimeoutMs = 0;        //!< 0 = no limit
    quint64 m_bytesTaken = 0;        //!< taken from the socket since the connection opened
    quint64 m_bytesAtWatch = 0;      //!< m_bytesTaken when m_frameTimer was started
    bool m_reading = false;          //!< a read loop runs; never entered twice
    bool m_connected = false;        //!< socket reported connected, not yet closed
    bool m_reconnect = false;        //!< a connection is wanted
    quint16 m_port = 0;              //!< port of the current or last connection
    QString m_host;                  //!< host of the current or last connection
    LinkFrameReader m_reader;        //!< deciphers and splits what the socket received
    LinkFrameWriter m_writer;        //!< builds the frames this end sends
    // A frame waiting to go out: built whole, or its header followed by a
    // kept text enciphered a slice at a time.
    struct Outgoing {
        LinkFrameBytes bytes;                    //!< the frame, or the header of a kept text
        std::shared_ptr<const std::string> text; //!< null, or the kept text
        int payloadBytes = 0;                    //!< of the kept text: its bytes sent, the end mark included
        int paddedBytes = 0;                     //!< the same padded to whole blocks
        std::size_t size() const { return bytes.size() + static_cast<std::size_t>(paddedBytes); }
    };
    std::deque<Outgoing> m_outgoing; //!< frames not yet handed to the socket whole, oldest first
    LinkFrameBytes m_slice;          //!< a slice of a kept text, enciphered
    std::size_t m_outgoingSent = 0;  //!< bytes of the oldest outgoing frame already handed to the socket
    DB_Connections::ITEM m_entry;    //!< entry of the current or last connection
    Network_Message m_pending;       //!< header of the frame being delivered; reset between frames
    std::shared_ptr<unsigned char[]> m_delivering; //!< buffer of the payload being delivered
    QTcpSocket* m_socket = nullptr;  //!< the connection (child)
    int m_telegramCount = 0;         //!< frames delivered since the last pause
    bool m_continuePosted = false;   //!< a read loop cut short has its continuation queued
    Opening m_opening = Opening::None; //!< operation the retry repeats
    int m_retryIntervalMs = RetryIntervalMs; //!< period of the retry timer
    DB_Address_Database* m_variables = nullptr; //!< project variables for sendValue
    const DB_Setup_KNX* m_knxSetup = nullptr;   //!< sender address of sendValue
};

Q_DECLARE_METATYPE(DB_Connections::ITEM)
Q_DECLARE_METATYPE(DB_Address_Network_Telegram)
