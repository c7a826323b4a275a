/*
 * Runs one connection of the simulator, from deciphering what arrives to keeping the socket filled
 * with what goes out. Received bytes go to the reader, and handleFrames() passes each whole frame
 * to the owner in short slices. Ordinary frames pass through write(), which hands them to the
 * socket or, while a paced frame is going out, queues them behind it. The bytesWritten signal
 * drives both the paced frame and the stream, so each continues as the peer reads. However the
 * connection ends, m_closed is set first, the owner forgets the session, and deletion is left to
 * the event loop.
 */
#include "Simulator_Session.h"

#include "Controller_Simulator.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"
#include "Network_Command.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Frames of one peer are answered for at most this long before the other
// connections get their turn.
constexpr qint64 HandleSliceMs = 5;
// A stream keeps this much waiting in the socket, so the peer never runs dry
// and the simulator's memory stays flat.
constexpr qint64 StreamBacklog = 256 * 1024;
// Frames sent between two looks at the backlog; time and count are checked for each frame.
constexpr int StreamBatch = 64;
// A paced frame keeps this much waiting in the socket, in pieces of this
// size (whole cipher blocks).
constexpr qint64 PacedBacklog = 2 * 1024 * 1024;
// Has to stay a multiple of 16, or a piece would end inside a cipher block.
constexpr int PacedPiece = 512 * 1024;

// The value telegram a stream sends as its frame number `n`; every number
// lands on another group address of a few thousand.
DB_Address_Network_Telegram streamTelegram(int n)
{
    DB_Address_Network_Telegram telegram;
    telegram.setMode(DB_Address_Network_Telegram::Mode_Response);
    // Counts through 255 sub groups, 8 middle groups and 31 main groups: 0 gives 1/0/1, 255 gives
    // 1/1/1 and 2040 gives 2/0/1. After 63240 numbers the addresses start over.
    telegram.setGroupAddress(1 + (n / 2040) % 31, (n / 255) % 8, 1 + n % 255);
    telegram.setDataType(DataType_Counter32);
    telegram.setValueSize(4);
    const auto value = static_cast<std::uint32_t>(n);
    // Lowest byte first: 258 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i)
        telegram.valueData()[i] = static_cast<unsigned char>(value >> (8 * i));
    return telegram;
}

} // namespace

Simulator_Session::Simulator_Session(Controller_Simulator* owner, QTcpSocket* socket, Kind kind, int id,
                                     const LinkKey& key)
    : QObject(owner)
    , m_owner(owner)
    , m_socket(socket)
    , m_kind(kind)
    , m_id(id)
    , m_reader(key)
    , m_writer(key)
    , m_cipher(key)
{
    m_socket->setParent(this);
    controllerSide = kind == Kind::Direct;
    connect(m_socket, &QTcpSocket::readyRead, this, &Simulator_Session::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &Simulator_Session::onDisconnected);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &Simulator_Session::onBytesWritten);
}

Simulator_Session::~Simulator_Session()
{
    // The socket is a child and is deleted after this body, in QObject's destructor. Without this
    // its last signals could still call slots of a session already half destroyed.
    m_socket->disconnect(this);
}

bool Simulator_Session::isOpen() const
{
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool Simulator_Session::write(const char* bytes, qint64 size)
{
    if (!isOpen())
        return false;
    // True here means accepted, not yet handed to the socket. topUpPaced() sends the queue in
    // order once the paced frame is complete.
    if (m_paced.active) {
        // Not into the middle of the frame going out.
        m_behind.push_back(Behind{QByteArray(bytes, static_cast<int>(size)), Paced()});
        m_behindBytes += size;
        if (waitingBytes() > m_owner->config().outputLimit)
            dropUnreadPeer();
        return true;
    }
    const bool written = m_socket->write(bytes, size) == size;
    if (m_socket->bytesToWrite() > m_owner->config().outputLimit)
        dropUnreadPeer();
    return written;
}

qint64 Simulator_Session::waitingBytes() const
{
    // m_behindBytes has to follow each push to and pop from m_behind. The part of the active paced
    // frame not yet handed to the socket is not counted.
    return m_socket->bytesToWrite() + m_behindBytes;
}

bool Simulator_Session::sendFrame(int command, const void* data, int length)
{
    if (!isOpen() || !m_writer.build(command, length, data))
        return false;
    return write(reinterpret_cast<const char*>(m_writer.frame()), m_writer.frameSize());
}

bool Simulator_Session::sendText(int command, const std::string& text)
{
    // The extra byte is the terminating zero, so even an empty text has one byte of payload.
    return sendFrame(command, text.c_str(), static_cast<int>(text.size()) + 1);
}

bool Simulator_Session::sendCommand(int command)
{
    return sendFrame(command, nullptr, 0);
}

bool Simulator_Session::sendRaw(const QByteArray& bytes)
{
    const bool written = write(bytes.constData(), bytes.size());
    // Asked again because write() may just have dropped the peer.
    if (isOpen())
        m_socket->flush();
    return written;
}

bool Simulator_Session::sendPacedFrame(int command, const QByteArray& head, const QByteArray& body)
{
    const qint64 length = qint64(head.size()) + body.size();
    // Rounds up to whole blocks of 16: 17 becomes 32, while 16 and 0 stay. Computed in 64 bits, so
    // the checks below see the true size before startPaced() narrows it to int.
    const qint64 padded = (length + 15) / 16 * 16;
    if (!isOpen() || padded > m_owner->config().frameLimit || padded > Network_Message::MaxPaddedLength
        || Network_Command::isLocal(command))
        return false;
    Paced paced;
    paced.active = true;
    paced.command = command;
    paced.head = head;
    paced.body = body;
    paced.padded = padded;
    if (m_paced.active) {
        // Its whole length counts against the limit while it waits.
        m_behindBytes += Network_Message::Size + padded;
        m_behind.push_back(Behind{QByteArray(), std::move(paced)});
        if (waitingBytes() > m_owner->config().outputLimit)
            dropUnreadPeer();
        return true;
    }
    startPaced(std::move(paced));
    return true;
}

void Simulator_Session::startPaced(Paced paced)
{
    // Expects that no paced frame is active. The header goes out by itself, carrying the real
    // length beside the padded one; the payload follows in pieces.
    Network_Message header;
    header.init(paced.command, static_cast<int>(paced.head.size() + paced.body.size()));
    header.setPaddedLength(static_cast<int>(paced.padded));
    unsigned char bytes[Network_Message::Size];
    header.writeTo(bytes);
    m_cipher.encipher(bytes, Network_Message::Size);
    m_socket->write(reinterpret_cast<const char*>(bytes), Network_Message::Size);
    m_paced = std::move(paced);
    topUpPaced();
}

void Simulator_Session::topUpPaced()
{
    QByteArray piece;
    // Adds pieces until 2 MiB wait in the socket, so it can fill it to just under 2.5 MiB.
    // onBytesWritten() calls it again when some of that has gone.
    while (m_paced.active && isOpen() && m_socket->bytesToWrite() < PacedBacklog) {
        const qint64 at = m_paced.written;
        const int size = static_cast<int>(std::min<qint64>(PacedPiece, m_paced.padded - at));
        piece.fill('\0', size);
        // The piece's bytes from the head, then from the body; the zero
        // padding stays where both have ended.
        const qint64 headSize = m_paced.head.size();
        // With a head of 10 bytes, a body of 20 and a padded length of 32, the first round copies
        // 10 bytes, the second 20, and the third stops at 30, leaving two zeros.
        for (qint64 i = at; i < at + size;) {
            const bool inHead = i < headSize;
            const QByteArray& from = inHead ? m_paced.head : m_paced.body;
            const qint64 offset = inHead ? i : i - headSize;
            if (offset >= from.size())
                break;
            const qint64 take = std::min<qint64>(at + size - i, from.size() - offset);
            std::memcpy(piece.data() + (i - at), from.constData() + offset, static_cast<std::size_t>(take));
            i += take;
        }
        m_cipher.encipher(reinterpret_cast<unsigned char*>(piece.data()), size);
        m_socket->write(piece);
        m_paced.written += size;
        if (m_paced.written < m_paced.padded)
            continue;
        // Done: what waited follows, up to the next paced frame.
        m_paced = Paced();
        while (!m_behind.empty() && !m_paced.active && isOpen()) {
            Behind next = std::move(m_behind.front());
            // Taken out before it is sent, because startPaced() comes back into topUpPaced(),
            // which may empty the rest of the queue itself.
            m_behind.pop_front();
            // Empty bytes mark an entry that holds a paced frame. The amount subtracted has to
            // match what sendPacedFrame() added.
            if (next.bytes.isEmpty()) {
                m_behindBytes -= Network_Message::Size + next.paced.padded;
                startPaced(std::move(next.paced));
            } else {
                m_behindBytes -= next.bytes.size();
                write(next.bytes.constData(), next.bytes.size());
            }
        }
        return;
    }
}

void Simulator_Session::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_stream.active = false;
    // Cut off before disconnecting, so that onDisconnected() does not run for a close that is
    // already being handled here.
    m_socket->disconnect(this);
    m_socket->flush();
    m_socket->disconnectFromHost();
    m_owner->forgetSession(this);
    // Not deleted at once: the call may come from a handler that handleFrames() of this same
    // session is still running.
    deleteLater();
}

void Simulator_Session::dropUnreadPeer()
{
    // Taken before abort(), which throws away what the socket still holds.
    const qint64 unsent = waitingBytes();
    m_owner->reportNotice(QStringLiteral("Verbindung %1 getrennt: die Gegenstelle liest nicht, %2 MiB ungesendet "
                                         "(Grenze %3 MiB)")
                              .arg(m_id)
                              .arg(unsent / (1024 * 1024))
                              .arg(m_owner->config().outputLimit / (1024 * 1024)));
    m_closed = true;
    m_stream.active = false;
    m_socket->disconnect(this);
    // Not disconnectFromHost(): that would keep the backlog until a peer
    // that never reads has taken it.
    m_socket->abort();
    m_owner->forgetSession(this);
    deleteLater();
}

void Simulator_Session::onReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    m_reader.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // With a call already queued the bytes only join the reader, so a busy peer cannot jump ahead
    // of the other connections.
    if (!m_moreQueued)
        handleFrames();
}

void Simulator_Session::handleFrames()
{
    m_moreQueued = false;
    // A handler may close this session (restart, reset); stop reading then.
    const QPointer<Simulator_Session> self(this);
    QElapsedTimer slice;
    slice.start();
    while (self && !m_closed) {
        if (slice.elapsed() >= HandleSliceMs) {
            // The rest after the other connections and the timers.
            m_moreQueued = true;
            // Tied to this session, so the call is dropped if the session is deleted first.
            QTimer::singleShot(0, this, &Simulator_Session::handleFrames);
            return;
        }
        if (m_reader.next() != LinkFrameReader::Step::Frame)
            break;
        heardFrom = true;
        m_owner->handleFrame(this, *m_reader.header(), m_reader.payload());
    }
}

void Simulator_Session::onDisconnected()
{
    if (m_closed)
        return;
    m_closed = true;
    m_stream.active = false;
    m_owner->forgetSession(this);
    deleteLater();
}

// ---------------------------------------------------------------------------
// Streams

void Simulator_Session::startStream(int command, int durationMs, int count)
{
    // Replaces a running stream. The old stream's timer may still fire, but it only tops up and
    // measures against the new clock, so it cannot end the new one early.
    m_stream = Stream();
    m_stream.active = true;
    m_stream.command = command;
    m_stream.count = count;
    m_stream.durationMs = durationMs;
    m_stream.clock.start();
    // Ends the stream also when the peer has stopped taking frames.
    QTimer::singleShot(durationMs, this, &Simulator_Session::topUpStream);
    topUpStream();
}

void Simulator_Session::onBytesWritten()
{
    // The paced frame goes first. If it is still active afterwards, at least 2 MiB wait in the
    // socket, well above StreamBacklog, so the stream adds nothing behind it.
    if (m_paced.active)
        topUpPaced();
    if (m_stream.active)
        topUpStream();
}

void Simulator_Session::topUpStream()
{
    while (m_stream.active && isOpen() && m_socket->bytesToWrite() < StreamBacklog) {
        for (int i = 0; i < StreamBatch; ++i) {
            if (m_stream.clock.elapsed() >= m_stream.durationMs
                || (m_stream.count > 0 && m_stream.sent >= m_stream.count)) {
                finishStream();
                return;
            }
            // Numbers start at 0, so a count of 3 sends 0, 1 and 2, and the peer can spot a gap.
            const int n = m_stream.sent++;
            if (m_stream.command == Network_Command::Telegram) {
                const DB_Address_Network_Telegram telegram = streamTelegram(n);
                sendFrame(m_stream.command, telegram.data(), DB_Address_Network_Telegram::HeadSize + 4 + 1);
            } else {
                sendText(m_stream.command, std::to_string(n));
            }
        }
    }
    // Reached by the timer when the peer takes nothing: the backlog stays full, the loop above is
    // skipped, and the stream still has to end.
    if (m_stream.active && m_stream.clock.elapsed() >= m_stream.durationMs)
        finishStream();
}

void Simulator_Session::finishStream()
{
    m_stream.active = false;
    m_owner->reportNotice(QStringLiteral("Strom beendet: Verbindung %1, %2 Nachrichten").arg(m_id).arg(m_stream.sent));
}
