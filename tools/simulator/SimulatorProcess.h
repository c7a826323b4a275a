#pragma once

// The program studio-simulator in test mode as a separate process, for tests
// and benchmarks that need a peer which keeps sending while this process is
// busy: starts it on free loopback ports, sends it script lines and collects
// what it prints, without ever blocking the caller's event loop for long.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

class SimulatorProcess : public QObject
{
    Q_OBJECT

public:
    explicit SimulatorProcess(const QString& program, QObject* parent = nullptr);
    ~SimulatorProcess() override;

    // Starts the program and waits for its listening line; false when it
    // does not come within `timeoutMs`.
    bool start(const QStringList& extraArguments = QStringList(), int timeoutMs = 10000);
    quint16 directPort() const { return m_directPort; }

    // Sends one script line and waits for its answer ("ok: ..." or
    // "Fehler: ..."); empty when none came in time.
    QString execute(const QString& line, int timeoutMs = 10000);
    // Waits, running the event loop, for an output line that starts with
    // `prefix` and takes it; empty when none came in time.
    QString waitForLine(const QString& prefix, int timeoutMs);

    // Runs the caller's event loop until `done` holds; false when the time
    // is up first. How tests and benchmarks wait for a peer.
    static bool runEventsUntil(const std::function<bool()>& done, int timeoutMs);

private:
    void collect();
    QString takeLine(const QString& prefix);

    QProcess* m_process = nullptr; //!< the running program (child)
    QString m_partial;             //!< output after the last complete line
    QStringList m_lines;           //!< complete output lines not yet taken
    quint16 m_directPort = 0;      //!< its direct port, once listening
};
