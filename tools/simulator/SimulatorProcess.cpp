/*
 * Runs a simulator program as a child process and talks to it in lines of text. Output is gathered
 * into a queue of complete lines, from which the waiting methods take the first one with a given
 * prefix. They wait by running the caller's event loop, so start() must have succeeded before
 * execute() has a peer to answer it.
 */
#include "SimulatorProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

SimulatorProcess::SimulatorProcess(const QString& program, QObject* parent)
    : QObject(parent)
    , m_process(new QProcess(this))
{
    m_process->setProgram(program);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &SimulatorProcess::collect);
}

SimulatorProcess::~SimulatorProcess()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    // Asks first and kills only after five seconds, so the destructor can block for about ten.
    if (!m_process->waitForFinished(5000))
        m_process->kill();
    m_process->waitForFinished(5000);
}

bool SimulatorProcess::start(const QStringList& extraArguments, int timeoutMs)
{
    m_process->setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--relay-port"),
                                        QStringLiteral("-1"), QStringLiteral("--discovery-port"), QStringLiteral("-1"),
                                        QStringLiteral("--test")}
                            + extraArguments);
    m_process->start();
    if (!m_process->waitForStarted(timeoutMs))
        return false;
    // The wait gets the full timeout again, so start() can take about twice timeoutMs. A line
    // without a port leaves 0, which counts as failure.
    const QString line = waitForLine(QStringLiteral("Steuerungssimulator hört auf"), timeoutMs);
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("direkt (\\d+)")).match(line);
    m_directPort = port.hasMatch() ? static_cast<quint16>(port.captured(1).toUInt()) : 0;
    return m_directPort != 0;
}

QString SimulatorProcess::execute(const QString& line, int timeoutMs)
{
    m_process->write(line.toUtf8() + '\n');
    QString answer;
    runEventsUntil(
        [&] {
            answer = takeLine(QStringLiteral("ok"));
            if (answer.isEmpty())
                answer = takeLine(QStringLiteral("Fehler"));
            // An ended process stops the wait early, with the answer left empty.
            return !answer.isEmpty() || m_process->state() == QProcess::NotRunning;
        },
        timeoutMs);
    return answer;
}

QString SimulatorProcess::waitForLine(const QString& prefix, int timeoutMs)
{
    QString line;
    runEventsUntil(
        [&] {
            line = takeLine(prefix);
            return !line.isEmpty() || m_process->state() == QProcess::NotRunning;
        },
        timeoutMs);
    return line;
}

bool SimulatorProcess::runEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void SimulatorProcess::collect()
{
    m_partial += QString::fromUtf8(m_process->readAllStandardOutput());
    // Only text up to the last newline is complete: "ok: a\nFeh" queues "ok: a" and keeps "Feh"
    // for the next read.
    const int end = m_partial.lastIndexOf(QLatin1Char('\n'));
    if (end < 0)
        return;
    m_lines += m_partial.left(end).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_partial.remove(0, end + 1);
}

QString SimulatorProcess::takeLine(const QString& prefix)
{
    collect();
    // Lines that don't match stay queued in order for later calls.
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).startsWith(prefix))
            return m_lines.takeAt(i);
    }
    return QString();
}
