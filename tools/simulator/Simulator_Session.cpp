#include "Simulator_Session.h"

#include "Controller_Simulator.h"

#include <QPointer>
#include <QTcpSocket>

#include <cstring>

Simulator_Session::Simulator_Session(Controller_Simulator* owner, QTcpSocket* socket, Kind kind, int id,
                                     const LinkKey& key)
    : QObject(owner)
    , m_owner(owner)
    , m_socket(socket)
    , m_kind(kind)
    , m_id(id)
    , m_reader(key)
    , m_writer(key)
{
    m_socket->setParent(this);
    controllerSide = kind == Kind::Direct;
    connect(m_socket, &QTcpSocket::readyRead, this, &Simulator_Session::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &Simulator_Session::onDisconnected);
}

Simulator_Session::~Simulator_Session()
{
    m_socket->disconnect(this);
}

bool Simulator_Session::isOpen() const
{
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool Simulator_Session::sendFrame(int command, const void* data, int length)
{
    if (!isOpen() || !m_writer.build(command, length, data))
        return false;
    return m_socket->write(reinterpret_cast<const char*>(m_writer.frame()), m_writer.frameSize())
        == m_writer.frameSize();
}

bool Simulator_Session::sendText(int command, const std::string& text)
{
    return sendFrame(command, text.c_str(), static_cast<int>(text.size()) + 1);
}

bool Simulator_Session::sendCommand(int command)
{
    return sendFrame(command, nullptr, 0);
}

bool Simulator_Session::sendRaw(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    const bool written = m_socket->write(bytes) == bytes.size();
    m_socket->flush();
    return written;
}

void Simulator_Session::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_socket->disconnect(this);
    m_socket->flush();
    m_socket->disconnectFromHost();
    m_owner->forgetSession(this);
    deleteLater();
}

void Simulator_Session::onReadyRead()
{
    // A handler may close this session (restart, reset); stop reading then.
    const QPointer<Simulator_Session> self(this);
    const QByteArray bytes = m_socket->readAll();
    m_reader.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    while (self && !m_closed) {
        const LinkFrameReader::Step step = m_reader.next();
        if (step != LinkFrameReader::Step::Frame)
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
    m_owner->forgetSession(this);
    deleteLater();
}
