#include "Main_Network_Client.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Setup_KNX.h"
#include "EventLoopTurn.h"
#include "Network_Command.h"
#include "RelayHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalBlocker>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Read at each use: the settings may point it elsewhere at run time. Like
// the relay host of an entry it may carry ":port", so installers and tests
// can reach a relay (or a simulator) on any port.
QString builtInRelayHost()
{
    return QString::fromUtf8(relayHostName().c_str());
}

// A frame of at least this many payload bytes (a block definition, a setup
// record) ends the read loop once delivered: the next one waits for the next
// turn of the event loop.
constexpr int LargeFrameBytes = 64 * 1024;

// Where the read loop lets other events run; socket notifications stay out
// so the loop is not entered again and frames keep their order.
void pauseForEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers, Main_Network_Client::PauseMs);
}

} // namespace

Main_Network_Client::Main_Network_Client(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<DB_Connections::ITEM>("DB_Connections::ITEM");
    qRegisterMetaType<DB_Address_Network_Telegram>("DB_Address_Network_Telegram");

    m_pending.reset();
    m_socket = new QTcpSocket(this);
    // A peer faster than this end waits in its own socket, not in this
    // process's memory.
    m_socket->setReadBufferSize(SocketBufferBytes);
    connect(m_socket, &QTcpSocket::connected, this, &Main_Network_Client::onSocketConnectionOk);
    connect(m_socket, &QTcpSocket::disconnected, this, &Main_Network_Client::onSocketConnectionClosed);
    connect(m_socket, &QTcpSocket::readyRead, this, &Main_Network_Client::onSocketConnectionReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &Main_Network_Client::feedSocket);

    m_retryTimer = new QTimer(this);
    connect(m_retryTimer, &QTimer::timeout, this, &Main_Network_Client::onConnectTimeout);
    m_frameTimer = new QTimer(this);
    m_frameTimer->setSingleShot(true);
    connect(m_frameTimer, &QTimer::timeout, this, &Main_Network_Client::onIncompleteFrameTimeout);
}

Main_Network_Client::~Main_Network_Client()
{
    // The socket closes with its parent; nobody hears about it.
    m_retryTimer->stop();
    m_frameTimer->stop();
    m_socket->disconnect(this);
}

void Main_Network_Client::setProject(DB_Address_Database* variables, const DB_Setup_KNX* knxSetup)
{
    m_variables = variables;
    m_knxSetup = knxSetup;
}

void Main_Network_Client::setRetryInterval(int milliseconds)
{
    m_retryIntervalMs = milliseconds > 0 ? milliseconds : RetryIntervalMs;
}

void Main_Network_Client::setIncompleteFrameTimeout(int milliseconds)
{
    m_frameTimeoutMs = std::max(milliseconds, 0);
    watchIncompleteFrame();
}

void Main_Network_Client::splitHostPort(const QString& text, quint16 defaultPort, QString& host, quint16& port)
{
    host = text;
    port = defaultPort;
    if (!text.contains(QLatin1Char(':')))
        return;
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return;
    host = parts.at(0);
    bool ok = false;
    const uint number = parts.at(1).toUInt(&ok, 10);
    // Kept in 16 bits like the port field it goes into.
    port = ok ? static_cast<quint16>(number) : 0;
}

// ---------------------------------------------------------------------------
// Connection control

void Main_Network_Client::connectToRuntime(DB_Connections::ITEM* entry)
{
    disconnectFromRuntime();
    if (!entry)
        return;

    m_entry = *entry;
    quint16 defaultPort = DirectPort;
    QString hostText = QString::fromUtf8(entry->address.c_str());
    if (entry->type != 0) {
        defaultPort = RelayPort;
        if (entry->relayHost.empty()) {
            // The caller's entry (often the project's current connection)
            // keeps the host from now on.
            entry->relayHost = relayHostName();
            m_entry.relayHost = entry->relayHost;
        }
        hostText = QString::fromUtf8(entry->relayHost.c_str());
    }
    splitHostPort(hostText, defaultPort, m_host, m_port);
    m_opening = Opening::Runtime;
    openSocket();
}

bool Main_Network_Client::connectToVpnServer(DB_Connections::ITEM* entry)
{
    disconnectFromRuntime();
    if (!entry)
        return false;

    m_entry = *entry;
    m_port = RelayPort;
    // Only a relay entry moves the host; any other keeps the last one.
    if (entry->type != 0)
        splitHostPort(builtInRelayHost(), RelayPort, m_host, m_port);
    m_opening = Opening::VpnServer;
    openSocket();
    return true;
}

bool Main_Network_Client::connectToRelay()
{
    disconnectFromRuntime();
    splitHostPort(builtInRelayHost(), RelayPort, m_host, m_port);
    m_opening = Opening::Relay;
    openSocket();
    return true;
}

void Main_Network_Client::openSocket()
{
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    m_retryTimer->start(m_retryIntervalMs);
    m_reconnect = true;
}

void Main_Network_Client::disconnectFromRuntime()
{
    m_reconnect = false;
    m_retryTimer->stop();
    {
        // abort() emits disconnected() for a connected socket; the report
        // below is the one and only report of this disconnect.
        const QSignalBlocker blocker(m_socket);
        m_socket->abort();
        m_socket->close();
    }
    onSocketConnectionClosed();
    m_pending.reset();
}

void Main_Network_Client::reconnectIfLost()
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState || !m_reconnect)
        return;
    switch (m_opening) {
    case Opening::Runtime: {
        DB_Connections::ITEM entry = m_entry;
        connectToRuntime(&entry);
        break;
    }
    case Opening::VpnServer: {
        // The lookup goes to the same host as before (the built-in relay
        // host for a relay entry, else the last host).
        DB_Connections::ITEM entry = m_entry;
        connectToVpnServer(&entry);
        break;
    }
    case Opening::Relay:
        connectToRelay();
        break;
    case Opening::None:
        break;
    }
}

void Main_Network_Client::onConnectTimeout()
{
    reconnectIfLost();
}

void Main_Network_Client::onSocketConnectionOk()
{
    // Nothing to retry while the link is up: an idle link wakes nobody. A
    // loss starts the retry again.
    m_retryTimer->stop();
    m_connected = true;
    m_reading = false;
    emit onProcessNetworkConnect(true, m_entry);
}

void Main_Network_Client::onSocketConnectionClosed()
{
    if (m_reconnect && !m_retryTimer->isActive())
        m_retryTimer->start(m_retryIntervalMs);
    m_reading = false;
    m_connected = false;
    m_pending.reset();
    m_reader.clear();
    m_frameTimer->stop();
    m_bytesTaken = 0;
    m_outgoing.clear();
    m_outgoingSent = 0;
    emit onProcessNetworkConnect(false, m_entry);
}

// ---------------------------------------------------------------------------
// Sending

bool Main_Network_Client::send(int command, int length, const void* data)
{
    if (!m_writer.build(command, length, data))
        return false;
    return sendBuilt(nullptr, 0);
}

bool Main_Network_Client::sendBuilt(std::shared_ptr<const std::string> text, int payloadBytes)
{
    if (m_outgoing.empty() && !text && m_writer.frameSize() <= SendSliceBytes) {
        const qint64 written = m_socket->write(reinterpret_cast<const char*>(m_writer.frame()), m_writer.frameSize());
        return written == m_writer.frameSize();
    }
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return false;
    // A frame of megabytes (a setup record, a program) keeps its own buffer
    // and goes out a slice at a time as the socket drains. Written whole,
    // the socket copied it into a buffer of its own, a second copy of
    // megabytes made in the turn of the save that sends it. Frames sent
    // meanwhile wait behind it, so the peer gets them in order.
    Outgoing frame;
    frame.bytes = m_writer.takeFrame();
    frame.payloadBytes = payloadBytes;
    frame.paddedBytes = text ? Network_Message::paddedLengthFor(payloadBytes) : 0;
    frame.text = std::move(text);
    m_outgoing.push_back(std::move(frame));
    feedSocket();
    return true;
}

void Main_Network_Client::feedSocket()
{
    while (!m_outgoing.empty() && m_socket->bytesToWrite() < SendSliceBytes) {
        const Outgoing& frame = m_outgoing.front();
        const char* bytes = nullptr;
        qint64 slice = 0;
        if (m_outgoingSent < frame.bytes.size()) {
            bytes = reinterpret_cast<const char*>(frame.bytes.data() + m_outgoingSent);
            slice = std::min(static_cast<qint64>(frame.bytes.size() - m_outgoingSent), SendSliceBytes);
        } else {
            // The kept text's next slice, from the block its first byte lies
            // in, as much as the socket takes before it holds a slice.
            const qint64 room = (SendSliceBytes - m_socket->bytesToWrite()) / 16 * 16;
            if (room == 0)
                return;
            const int at = static_cast<int>(m_outgoingSent - frame.bytes.size());
            const int from = at / 16 * 16;
            const int to = static_cast<int>(std::min<qint64>(from + room, frame.paddedBytes));
            m_slice.resize(static_cast<std::size_t>(to - from));
            m_writer.encipherPayload(reinterpret_cast<const unsigned char*>(frame.text->c_str()), frame.payloadBytes,
                                     from, to, m_slice.data());
            bytes = reinterpret_cast<const char*>(m_slice.data() + (at - from));
            slice = to - at;
        }
        const qint64 written = m_socket->write(bytes, slice);
        if (written <= 0) {
            // The socket is closed; its own report follows.
            m_outgoing.clear();
            m_outgoingSent = 0;
            return;
        }
        m_outgoingSent += static_cast<std::size_t>(written);
        if (m_outgoingSent == frame.size()) {
            m_outgoing.pop_front();
            m_outgoingSent = 0;
        }
    }
}

bool Main_Network_Client::sendData(int command, int length, const unsigned char* data)
{
    if (!m_connected)
        return false;
    return send(command, length, data);
}

bool Main_Network_Client::sendString(int command, const char* text)
{
    if (!m_connected)
        return false;
    const char* bytes = text ? text : "";
    return send(command, static_cast<int>(std::strlen(bytes)) + 1, bytes);
}

bool Main_Network_Client::sendText(int command, std::shared_ptr<const std::string> text)
{
    if (!text)
        return sendString(command, "");
    if (!m_connected)
        return false;
    // The bytes sendString() sends: up to the first zero byte, and that one.
    const int length = static_cast<int>(std::strlen(text->c_str())) + 1;
    if (length <= SendSliceBytes)
        return send(command, length, text->c_str());
    if (!m_writer.buildHeader(command, length))
        return false;
    return sendBuilt(std::move(text), length);
}

bool Main_Network_Client::sendCommand(int command)
{
    if (!m_connected)
        return false;
    return send(command, 0, nullptr);
}

bool Main_Network_Client::sendTelegram(DB_Address_Network_Telegram telegram)
{
    if (!m_connected)
        return false;
    // The head, the value bytes and one byte more, never beyond the record.
    const int length = std::clamp(DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1,
                                  DB_Address_Network_Telegram::HeadSize + 1, DB_Address_Network_Telegram::Size);
    return send(Network_Command::Telegram, length, telegram.data());
}

bool Main_Network_Client::sendValue(int main, int middle, int sub, double value)
{
    DB_Address_Sub_Group* variable = m_variables ? m_variables->getSubGroup(main, middle, sub) : nullptr;
    if (!variable)
        return false;
    variable->setValue(value);

    const DB_Address sender = m_knxSetup ? m_knxSetup->physicalAddress : DB_Address(1, 1, 1);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(*variable, DB_Address_Network_Telegram::Mode_Write,
                          DB_Address_Network_Telegram::StudioOrigin, sender.main, sender.middle, sender.sub);
    if (!m_connected)
        return false;
    return sendTelegram(telegram);
}

bool Main_Network_Client::sendFile(int command, QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray content = file.read(size);
    if (content.size() != size)
        return false;
    if (m_connected)
        send(command, content.size(), content.constData());
    return true;
}

// ---------------------------------------------------------------------------
// Reading

void Main_Network_Client::onSocketConnectionReadyRead()
{
    // A loop cut short goes on in its own turn, after the ticks and input
    // due meanwhile; new bytes do not bring it forward.
    if (!m_reading && !m_continuePosted)
        readMessages();
}

void Main_Network_Client::onReadContinued()
{
    m_continuePosted = false;
    if (!m_reading)
        readMessages();
}

void Main_Network_Client::continueReadingLater()
{
    // Without this, frames already buffered would wait for bytes that may
    // never come (the peer has finished) or for the window's poll.
    if (m_continuePosted)
        return;
    m_continuePosted = true;
    // After the ticks and input due meanwhile, which a posted call would
    // leave waiting until it has run.
    EventLoopTurn::next(this, [this] { onReadContinued(); });
}

void Main_Network_Client::readMessages()
{
    m_reading = true;
    // A peer that keeps sending would otherwise keep the loop, and with it
    // the window, busy for as long as it sends.
    // The time is looked at only where the loop has just let events run
    // (or after as many undelivered frames), so the other events of the
    // thread still run only in the pauses or after the loop has ended.
    QElapsedTimer slice;
    slice.start();
    int undelivered = 0;
    int waits = 0;
    for (;;) {
        // The socket is read only when the reader has no whole frame left:
        // what this end cannot take yet stays with the socket and, once its
        // buffer is full, with the peer.
        LinkFrameReader::Step step = m_reader.next();
        if (step == LinkFrameReader::Step::Need_More && takeFromSocket())
            step = m_reader.next();
        if (step == LinkFrameReader::Step::Frame) {
            waits = 0;
            m_pending = *m_reader.header();
            const bool large = m_pending.paddedLength() >= LargeFrameBytes;
            const bool lookAtTime = deliverFrame() ? m_telegramCount == 0 : ++undelivered % TelegramsPerPause == 0;
            m_pending.reset();
            // Each large message has a turn of its own: several in one read
            // of the socket would otherwise hold the window as long as all
            // of them together.
            if (large || (lookAtTime && slice.elapsed() >= ReadSliceMs)) {
                continueReadingLater();
                break;
            }
            continue;
        }
        if (step == LinkFrameReader::Step::Dropped) {
            // Out of step or under another key: whatever is buffered goes.
            m_socket->readAll();
            m_pending.reset();
            break;
        }
        // A header without its whole payload waits a little for the rest;
        // anything shorter than a header stays until more arrives. A large
        // frame is taken in over several turns: each read of it fills fresh
        // memory, which on a busy machine costs tens of milliseconds a
        // megabyte.
        if (!m_reader.hasPendingHeader() || slice.elapsed() >= ReadSliceMs)
            break;
        m_socket->waitForReadyRead(1);
        if (waits >= 3)
            break;
        ++waits;
    }
    m_reading = false;
    watchIncompleteFrame();
    // Bytes that came in during the last wait were announced while the loop
    // ran, so no further notification may come for them.
    if (m_socket->bytesAvailable() > 0)
        continueReadingLater();
}

void Main_Network_Client::watchIncompleteFrame()
{
    if (m_frameTimeoutMs <= 0 || !m_connected || !m_reader.hasPendingHeader()) {
        m_frameTimer->stop();
        return;
    }
    // Every byte that arrives gives the frame the whole time again: a slow
    // link that keeps sending is no hanging peer.
    if (!m_frameTimer->isActive() || m_bytesTaken != m_bytesAtWatch) {
        m_bytesAtWatch = m_bytesTaken;
        m_frameTimer->start(m_frameTimeoutMs);
    }
}

void Main_Network_Client::onIncompleteFrameTimeout()
{
    if (!m_connected || !m_reader.hasPendingHeader())
        return;
    // Events run in the read loop's pauses; bytes not yet taken are no stall.
    if (m_reading || m_socket->bytesAvailable() > 0 || m_bytesTaken != m_bytesAtWatch) {
        m_bytesAtWatch = m_bytesTaken;
        m_frameTimer->start(m_frameTimeoutMs);
        if (!m_reading)
            continueReadingLater();
        return;
    }
    // As a peer close: reported through the socket, the retry stays on.
    m_socket->abort();
}

bool Main_Network_Client::takeFromSocket()
{
    const qint64 buffered = m_socket->bytesAvailable();
    if (buffered <= 0)
        return false;
    // Straight into the reader, no copy in between.
    const std::size_t room = m_reader.takeNow(static_cast<std::size_t>(buffered));
    unsigned char* space = m_reader.appendSpace(room);
    const qint64 taken = m_socket->read(reinterpret_cast<char*>(space), static_cast<qint64>(room));
    m_reader.appendWritten(taken > 0 ? static_cast<std::size_t>(taken) : 0);
    if (taken > 0)
        m_bytesTaken += static_cast<quint64>(taken);
    return taken > 0;
}

bool Main_Network_Client::deliverFrame()
{
    // Handlers get their own header, and the payload stays alive however
    // the reader changes: one of them may disconnect (which empties the
    // reader) while later handlers still look at the same message. The
    // payload is shared, not copied; a frame may be 256 MiB.
    Network_Message header = m_pending;
    unsigned char* framePayload = m_reader.payload();
    if (header.paddedLength() == 0 || !framePayload) {
        emit onProcessNetworkRead(&header, nullptr);
    } else if (header.command == Network_Command::Telegram) {
        if (!deliverTelegram(header, framePayload))
            return false;
    } else {
        // A listener may deliver a message of its own meanwhile (a test's
        // loop, a box): the outer delivery's buffer comes back after it.
        std::shared_ptr<unsigned char[]> outer = std::exchange(m_delivering, m_reader.payloadKeeper());
        emit onProcessNetworkRead(&header, framePayload);
        m_delivering = std::move(outer);
    }
    countDelivered();
    return true;
}

bool Main_Network_Client::deliverTelegram(const Network_Message& header, const unsigned char* payload)
{
    DB_Address_Network_Telegram telegram;
    if (header.dataLength() <= DB_Address_Network_Telegram::HeadSize)
        return false;
    // Never more than the record holds, never more than the data sent.
    const int length = std::min(header.dataLength(), DB_Address_Network_Telegram::Size);
    std::memcpy(telegram.data(), payload, static_cast<std::size_t>(length));
    if (!telegram.groupAddress().isSet())
        return false;

    emit onProcessNetworkRead(telegram);
    return true;
}

void Main_Network_Client::countDelivered()
{
    // Frames of every kind count: a stream of text records holds the window
    // as surely as a burst of telegrams. The count before this frame was
    // 129: this is the 130th since the last pause.
    if (m_telegramCount >= TelegramsPerPause - 1) {
        m_telegramCount = 0;
        pauseForEvents();
    } else {
        ++m_telegramCount;
    }
}
