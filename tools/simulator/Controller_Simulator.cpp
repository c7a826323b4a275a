/*
 * Runs a simulated controller on network ports. start() opens the project runtime first and then
 * the direct server, plus the relay server, discovery socket and demo timers where the config asks
 * for them. Each accepted socket becomes a session in m_sessions; handleFrame() takes a session's
 * frame, records it if wanted, passes it to the handler table and then emits frameHandled.
 * Outgoing traffic walks m_sessions, mostly filtered by login and, for diagnostics, by the streams
 * switched on in m_streams. stop() closes the network side and the timers but keeps the runtime.
 */
#include "Controller_Simulator.h"

#include "DB_Address_Network_Telegram.h"
#include "LinkFixedTexts.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Simulator_Diagnostics_Handlers.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

using Command = Network_Command;

} // namespace

Controller_Simulator::Controller_Simulator(const Simulator_Config& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
}

Controller_Simulator::~Controller_Simulator()
{
    // Runs while the members still exist, since closing sessions needs m_sessions and m_streams.
    stop();
}

// Can be called again at any time, because it begins with a full stop(). On false, m_error holds
// the reason and no port is left open.
bool Controller_Simulator::start()
{
    stop();
    m_error.clear();
    // Replaces the runtime of an earlier start, so references obtained from project() before this
    // point must not be used afterwards.
    m_runtime = std::make_unique<Simulator_Runtime>(*this, m_config.projectPath, m_config.user, m_config.password);
    // The project is opened before any port, so no client can connect to a simulator without a
    // usable runtime. A plain return is enough here because nothing is listening yet.
    if (!m_runtime->open(m_error))
        return false;

    const QHostAddress address(m_config.listenAddress);
    m_directServer = new QTcpServer(this);
    if (!m_directServer->listen(address, static_cast<quint16>(m_config.directPort))) {
        // The error text has to be read before stop(), which deletes the server that holds it.
        m_error = QStringLiteral("Port %1 auf %2 nicht verfügbar: %3")
                      .arg(m_config.directPort)
                      .arg(m_config.listenAddress, m_directServer->errorString());
        stop();
        return false;
    }
    connect(m_directServer, &QTcpServer::newConnection, this, &Controller_Simulator::onDirectConnection);

    // A negative port switches the relay off. Port 0 is valid and lets the system choose a free
    // one, which relayPort() then reports.
    if (m_config.relayPort >= 0) {
        m_relayServer = new QTcpServer(this);
        if (!m_relayServer->listen(address, static_cast<quint16>(m_config.relayPort))) {
            m_error = QStringLiteral("Relay-Port %1 auf %2 nicht verfügbar: %3")
                          .arg(m_config.relayPort)
                          .arg(m_config.listenAddress, m_relayServer->errorString());
            stop();
            return false;
        }
        connect(m_relayServer, &QTcpServer::newConnection, this, &Controller_Simulator::onRelayConnection);
    }

    // Same rule as for the relay: negative means no discovery, 0 means a port picked by the
    // system.
    if (m_config.discoveryPort >= 0) {
        // Only the given address: a simulator never answers on a network it
        // was not pointed at.
        m_discovery = new QUdpSocket(this);
        // The share flags let another socket bind the same address and port where the platform
        // allows it.
        if (!m_discovery->bind(address, static_cast<quint16>(m_config.discoveryPort),
                               QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
            m_error = QStringLiteral("Such-Port %1 auf %2 nicht verfügbar: %3")
                          .arg(m_config.discoveryPort)
                          .arg(m_config.listenAddress, m_discovery->errorString());
            stop();
            return false;
        }
        connect(m_discovery, &QUdpSocket::readyRead, this, &Controller_Simulator::onDiscoveryDatagram);
    }

    if (m_config.demo) {
        m_demoTimer = new QTimer(this);
        connect(m_demoTimer, &QTimer::timeout, this, &Controller_Simulator::onDemoTick);
        m_demoTimer->start(m_config.demoIntervalMs);
        // The bus frames of the diagnostic streams come once a second.
        m_demoFramesTimer = new QTimer(this);
        connect(m_demoFramesTimer, &QTimer::timeout, this, &Controller_Simulator::onDemoFrames);
        m_demoFramesTimer->start(1000);
    }
    return true;
}

// Safe to call repeatedly: deleting a null pointer does nothing, and each pointer is reset so the
// port getters return 0 afterwards. m_runtime and m_received are left alone, so the project and
// the recorded frames can still be examined after a stop.
void Controller_Simulator::stop()
{
    // Sessions go first because sockets from nextPendingConnection() are created as children of
    // their server and would be deleted along with it.
    closeAllSessions();
    delete m_demoTimer;
    m_demoTimer = nullptr;
    delete m_demoFramesTimer;
    m_demoFramesTimer = nullptr;
    delete m_discovery;
    m_discovery = nullptr;
    delete m_relayServer;
    m_relayServer = nullptr;
    delete m_directServer;
    m_directServer = nullptr;
}

QString Controller_Simulator::listeningLine() const
{
    // Uses the ports actually bound, not the configured ones, so a configured 0 shows the number
    // the system chose.
    QString ports = QStringLiteral("direkt %1").arg(directPort());
    if (m_relayServer)
        ports += QStringLiteral(", Relay %1").arg(relayPort());
    if (m_discovery)
        ports += QStringLiteral(", Suche %1 (UDP)").arg(discoveryPort());
    const QString project = m_runtime && m_runtime->isTemporaryProject()
        ? QStringLiteral("temporär")
        : m_config.projectPath;
    // One arg() call with all three texts replaces the markers in a single pass, so a project path
    // containing something like %2 is not changed.
    return QStringLiteral("Steuerungssimulator hört auf %1: %2; Projekt: %3")
        .arg(m_config.listenAddress, ports, project);
}

quint16 Controller_Simulator::directPort() const
{
    return m_directServer ? m_directServer->serverPort() : 0;
}

quint16 Controller_Simulator::relayPort() const
{
    return m_relayServer ? m_relayServer->serverPort() : 0;
}

quint16 Controller_Simulator::discoveryPort() const
{
    return m_discovery ? m_discovery->localPort() : 0;
}

// Needs a runtime, so start() must have been called before.
DB_Project_File& Controller_Simulator::project()
{
    return m_runtime->project();
}

// Counts only what handleFrame() recorded; with recordFrames off the result stays 0. Frames from
// before a restart still count.
int Controller_Simulator::countReceived(int command) const
{
    return static_cast<int>(std::count_if(m_received.begin(), m_received.end(),
                                          [command](const Simulator_Frame& frame) { return frame.command() == command; }));
}

std::vector<int> Controller_Simulator::receivedCommands() const
{
    std::vector<int> commands;
    commands.reserve(m_received.size());
    for (const Simulator_Frame& frame : m_received)
        commands.push_back(frame.command());
    return commands;
}

int Controller_Simulator::loggedInCount() const
{
    return static_cast<int>(std::count_if(m_sessions.begin(), m_sessions.end(),
                                          [](const Simulator_Session* session) { return session->loggedIn; }));
}

// Sends to every session, logged in or not, and returns how many sends succeeded.
int Controller_Simulator::sendRawToAll(const QByteArray& bytes)
{
    int reached = 0;
    for (Simulator_Session* session : m_sessions)
        reached += session->sendRaw(bytes) ? 1 : 0;
    return reached;
}

int Controller_Simulator::sendFrameToAll(int command, const QByteArray& payload)
{
    int reached = 0;
    for (Simulator_Session* session : m_sessions)
        reached += session->sendFrame(command, payload.isEmpty() ? nullptr : payload.constData(), payload.size()) ? 1 : 0;
    return reached;
}

void Controller_Simulator::closeAllSessions()
{
    // Iterates over a copy, because a session that reports its end through forgetSession() changes
    // m_sessions and would invalidate the loop.
    const std::vector<Simulator_Session*> sessions = m_sessions;
    for (Simulator_Session* session : sessions)
        session->close();
}

// Returns the number of open sessions on which a stream was started, not the number of frames
// delivered. Login is not required.
int Controller_Simulator::streamToAll(int command, int durationMs, int count)
{
    int reached = 0;
    for (Simulator_Session* session : m_sessions) {
        if (!session->isOpen())
            continue;
        session->startStream(command, durationMs, count);
        ++reached;
    }
    return reached;
}

// length must not exceed the bytes behind telegram.data(). A logged-in session with stream 0
// switched on gets the telegram twice, once as Telegram and once as Bus_Telegram.
void Controller_Simulator::broadcastTelegram(const DB_Address_Network_Telegram& telegram, int length)
{
    for (Simulator_Session* session : m_sessions) {
        if (session->loggedIn)
            session->sendFrame(Command::Telegram, telegram.data(), length);
    }
    // The telegram monitors see the bus as well.
    sendDiagnosticFrame(Command::Bus_Telegram, QByteArray(reinterpret_cast<const char*>(telegram.data()), length));
}

// Only removes the bookkeeping and does not delete the session. The pointer must still be valid,
// as its id is read to find its streams.
void Controller_Simulator::forgetSession(Simulator_Session* session)
{
    m_streams.erase(session->id());
    m_sessions.erase(std::remove(m_sessions.begin(), m_sessions.end(), session), m_sessions.end());
}

void Controller_Simulator::setDiagnosticStream(int sessionId, int stream, bool on)
{
    if (on)
        m_streams[sessionId].insert(stream);
    else if (const auto found = m_streams.find(sessionId); found != m_streams.end())
        found->second.erase(stream);
}

bool Controller_Simulator::diagnosticStreamOn(int sessionId, int stream) const
{
    const auto found = m_streams.find(sessionId);
    return found != m_streams.end() && found->second.count(stream) > 0;
}

// Maps a command to the stream number used with setDiagnosticStream(). Several commands share a
// stream: all four Modbus commands give 3, so switching on stream 3 brings both interfaces in both
// directions. -1 means the command belongs to no stream.
int Controller_Simulator::diagnosticStreamOf(int command)
{
    switch (command) {
    case Command::Bus_Telegram:
        return 0;
    case Command::Modbus_Master_Received:
    case Command::Modbus_Master_Sent:
    case Command::Modbus_Slave_Received:
    case Command::Modbus_Slave_Sent:
        return 3;
    case Command::Module_Bus_In:
    case Command::Module_Bus_Out:
        return 7;
    default:
        return -1;
    }
}

int Controller_Simulator::sendDiagnosticFrame(int command, const QByteArray& frame)
{
    const int stream = diagnosticStreamOf(command);
    int reached = 0;
    for (Simulator_Session* session : m_sessions) {
        // With stream -1 no session qualifies, so an unmapped command reaches nobody and the
        // result is 0.
        if (session->loggedIn && stream >= 0 && diagnosticStreamOn(session->id(), stream))
            reached += session->sendFrame(command, frame.isEmpty() ? nullptr : frame.constData(), frame.size()) ? 1 : 0;
    }
    return reached;
}

int Controller_Simulator::sendTextRecord(const std::string& text)
{
    return sendToLoggedIn(Command::Text_Record, &text);
}

int Controller_Simulator::sendModuleSetup()
{
    // Serialized on every call, so the sessions get the module setup as the project holds it now.
    const std::string text = project().korra().serialize();
    return sendToLoggedIn(Command::Setup_Korra, &text);
}

int Controller_Simulator::reportModulesNotLoaded()
{
    return sendToLoggedIn(Command::Bus_Scan_Failed, nullptr);
}

int Controller_Simulator::sendBusScanReply(const std::string& text)
{
    return sendToLoggedIn(Command::Bus_Scan, &text);
}

// The session passed as from is skipped; with a null pointer every logged-in session is told.
int Controller_Simulator::announceReload(const Simulator_Session* from)
{
    int reached = 0;
    for (Simulator_Session* session : m_sessions) {
        if (session != from && session->loggedIn && session->sendCommand(Network_Command::Project_Complete))
            ++reached;
    }
    return reached;
}

// A text with its zero byte, or no payload for a null text.
int Controller_Simulator::sendToLoggedIn(int command, const std::string* text)
{
    int reached = 0;
    for (Simulator_Session* session : m_sessions) {
        if (!session->loggedIn)
            continue;
        const bool sent = text ? session->sendText(command, *text) : session->sendCommand(command);
        reached += sent ? 1 : 0;
    }
    return reached;
}

// ---------------------------------------------------------------------------

void Controller_Simulator::onDirectConnection()
{
    acceptSessions(m_directServer, false);
}

void Controller_Simulator::onRelayConnection()
{
    acceptSessions(m_relayServer, true);
}

void Controller_Simulator::acceptSessions(QTcpServer* server, bool relay)
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        auto* session = new Simulator_Session(this, socket, relay ? Simulator_Session::Kind::Relay
                                                                  : Simulator_Session::Kind::Direct,
                                              m_nextSessionId++, m_config.key);
        m_sessions.push_back(session);
        if (relay) {
            // The program-version check connects and waits without a word.
            const QPointer<Simulator_Session> guard(session);
            QTimer::singleShot(m_config.versionDelayMs, this, [this, guard]() {
                if (guard)
                    sendProgramVersionIfSilent(guard);
            });
        }
    }
}

void Controller_Simulator::sendProgramVersionIfSilent(Simulator_Session* session)
{
    // A client that has already spoken gets no unasked version text. isOpen() covers a session
    // that is closed but not yet deleted.
    if (!session->heardFrom && session->isOpen())
        session->sendText(Command::Program_Version, m_config.programVersion);
}

void Controller_Simulator::handleFrame(Simulator_Session* session, const Network_Message& header,
                                       const unsigned char* payload)
{
    // The frame holds its own copy of the header and payload, so the recording and the signal
    // after dispatch do not depend on the session's buffer.
    Simulator_Frame frame;
    frame.session = session->id();
    frame.header = header;
    if (payload && header.dataLength() > 0)
        frame.payload = QByteArray(reinterpret_cast<const char*>(payload), header.dataLength());
    // Recorded before dispatch, so a handler that looks at the received frames already finds the
    // current one.
    if (m_config.recordFrames)
        m_received.push_back(frame);

    Simulator_Request request{*this, *m_runtime, *session, header, payload};
    Simulator_Handler_Table::dispatch(request);
    emit frameHandled(frame);
}

void Controller_Simulator::onDiscoveryDatagram()
{
    while (m_discovery && m_discovery->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_discovery->receiveDatagram();
        QByteArray text = datagram.data();
        // Only the text before the first zero byte is compared, so a search text sent with its
        // terminator matches as well as one without. Other datagrams are dropped without an
        // answer.
        const int end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        if (text.toStdString() != controllerSearchText())
            continue;
        const std::string answer = m_runtime->informationText(m_config.listenAddress);
        // The answer goes back to the sender's own address and port, without a closing zero byte.
        m_discovery->writeDatagram(QByteArray(answer.data(), static_cast<int>(answer.size())),
                                   datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
    }
}

void Controller_Simulator::onDemoTick()
{
    m_runtime->demoStep();
}

void Controller_Simulator::onDemoFrames()
{
    // A read of two holding registers on each Modbus interface and a poll of
    // one module, request and answer, to whoever watches.
    const unsigned char counter = static_cast<unsigned char>(m_demoFrames++);
    const QByteArray request = QByteArray::fromHex("010300000002c40b");
    QByteArray answer = QByteArray::fromHex("0103040000");
    answer.append(static_cast<char>(counter)).append(QByteArray::fromHex("0000"));
    sendDiagnosticFrame(Command::Modbus_Master_Sent, request);
    sendDiagnosticFrame(Command::Modbus_Master_Received, answer);
    // The same bytes with the roles swapped: the slave interface receives the request and sends
    // the answer.
    sendDiagnosticFrame(Command::Modbus_Slave_Received, request);
    sendDiagnosticFrame(Command::Modbus_Slave_Sent, answer);
    sendDiagnosticFrame(Command::Module_Bus_Out, QByteArray::fromHex("0a01"));
    sendDiagnosticFrame(Command::Module_Bus_In, QByteArray::fromHex("0a0100").append(static_cast<char>(counter)));
    // m_demoFrames was already raised above, so minus one gives this tick's number. Entered with
    // 256, the counter byte is 0 while the message gets the full 256.
    sendDemoMessage(*this, m_demoFrames - 1);
}
