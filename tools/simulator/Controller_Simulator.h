#pragma once

// A stand-in for the controller runtime and the relay server, speaking the
// real link protocol: the direct port takes the controller logins and the
// controller's commands, the relay port takes the relay logins and name
// lookups and then passes on to the same controller, and a UDP socket answers
// the controller search. Its project is a real project file.
//
// Tests start it in-process on free loopback ports (port 0); the program
// studio-simulator runs it for installers and testers. For misbehaviour tests
// it records every frame it receives and sends any bytes it is given.

#include "Simulator_Config.h"
#include "Simulator_Frame.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DB_Address_Network_Telegram;
class DB_Project_File;
class Network_Message;
class QTcpServer;
class QTimer;
class QUdpSocket;
class Simulator_Runtime;
class Simulator_Session;

class Controller_Simulator : public QObject
{
    Q_OBJECT

public:
    explicit Controller_Simulator(const Simulator_Config& config, QObject* parent = nullptr);
    ~Controller_Simulator() override;

    // Opens the project and starts listening. False with errorText() when a
    // port cannot be bound or the project file cannot be opened.
    bool start();
    void stop();
    const QString& errorText() const { return m_error; }
    // The one line the program prints once it listens.
    QString listeningLine() const;

    const Simulator_Config& config() const { return m_config; }
    quint16 directPort() const;
    quint16 relayPort() const;    // 0 when there is none
    quint16 discoveryPort() const; // 0 when there is none

    // The controller's project (variables, pages, setups, stored files).
    DB_Project_File& project();
    Simulator_Runtime& runtime() { return *m_runtime; }

    // Records of everything received, in arrival order.
    const std::vector<Simulator_Frame>& received() const { return m_received; }
    int countReceived(int command) const;
    // The command numbers of everything received since the last clear, in order.
    std::vector<int> receivedCommands() const;
    void clearReceived() { m_received.clear(); }

    int sessionCount() const { return static_cast<int>(m_sessions.size()); }
    int loggedInCount() const;
    // Misbehaving peer: any bytes, or a well-formed frame, to every open
    // session; the number of sessions reached.
    int sendRawToAll(const QByteArray& bytes);
    int sendFrameToAll(int command, const QByteArray& payload);
    // Every session is closed by the simulator's side.
    void closeAllSessions();
    // A stream of numbered frames to every open session (see
    // Simulator_Session::startStream); the number of sessions reached.
    int streamToAll(int command, int durationMs, int count);

    // A value telegram to every logged-in session, as the bus spreads it,
    // and as a group telegram (41) to every session with stream 0 on.
    void broadcastTelegram(const DB_Address_Network_Telegram& telegram, int length);

    // The diagnostic streams each session has switched on (42) and off (43).
    void setDiagnosticStream(int sessionId, int stream, bool on);
    bool diagnosticStreamOn(int sessionId, int stream) const;
    // The stream that carries a diagnostic frame: 0 for the group telegrams
    // (41), 3 for the Modbus frames (48, 49, 1048, 1049), 7 for the
    // module-bus frames (56, 57), else -1.
    static int diagnosticStreamOf(int command);
    // One bus frame to every logged-in session whose stream carries it; a
    // text record (40) to every logged-in session. The sessions reached.
    int sendDiagnosticFrame(int command, const QByteArray& frame);
    int sendTextRecord(const std::string& text);
    // The module system, as the controller reports it by itself: its stored
    // setup (350, the record text) and the failure to load the modules of an
    // interface (356), each to every logged-in session; the sessions reached.
    int sendModuleSetup();
    int reportModulesNotLoaded();
    // A bus scan answer (354) that no one asked for, to every logged-in
    // session; the sessions reached.
    int sendBusScanReply(const std::string& text);
    // A completed transfer (650) told to every logged-in session but the one
    // that sent it; the sessions reached.
    int announceReload(const Simulator_Session* from);

    // Called by the sessions.
    void handleFrame(Simulator_Session* session, const Network_Message& header, const unsigned char* payload);
    void forgetSession(Simulator_Session* session);
    // Something an operator should see (a dropped peer, a finished stream).
    void reportNotice(const QString& line) { emit notice(line); }

signals:
    // One line for the simulator's output.
    void notice(const QString& line);
    // After a received frame was recorded and answered.
    void frameHandled(const Simulator_Frame& frame);

private slots:
    void onDirectConnection();
    void onRelayConnection();
    void onDiscoveryDatagram();
    void onDemoTick();
    void onDemoFrames();

private:
    void acceptSessions(QTcpServer* server, bool relay);
    void sendProgramVersionIfSilent(Simulator_Session* session);
    int sendToLoggedIn(int command, const std::string* text);

    Simulator_Config m_config;                  //!< as given; the password follows 324
    QString m_error;                            //!< why start() failed
    QTcpServer* m_directServer = nullptr;       //!< direct controller port
    QTcpServer* m_relayServer = nullptr;        //!< relay port; null when off
    QUdpSocket* m_discovery = nullptr;          //!< search answers; null when off
    QTimer* m_demoTimer = nullptr;              //!< demo value changes
    QTimer* m_demoFramesTimer = nullptr;        //!< demo bus frames
    std::unique_ptr<Simulator_Runtime> m_runtime; //!< the controller's state
    std::vector<Simulator_Session*> m_sessions; //!< open sessions (children)
    std::vector<Simulator_Frame> m_received;    //!< every frame received
    std::map<int, std::set<int>> m_streams;     //!< diagnostic streams on, by session id
    int m_demoFrames = 0;                       //!< counts demo bus frames
    int m_nextSessionId = 1;                    //!< id of the next session
};
