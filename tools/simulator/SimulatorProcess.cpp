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
    const QString line = waitForLine(QStringLiteral("Steuerungssimulator hört auf"), timeoutMs);
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("direkt (\\d+)")).match(line);
    m_directPort = port.hasMatch() ? static_cast<quint16>(port.captured(1).toUInt()) : 0;
    return m_directPort != 0;
}

QString SimulatorProcess::execute(const QString& line, int timeoutMs)
{
    m_process->write(line.toUtf8() + '\n');
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        for (const char* prefix : {"ok", "Fehler"}) {
            const QString answer = takeLine(QString::fromLatin1(prefix));
            if (!answer.isEmpty())
                return answer;
        }
        if (clock.elapsed() > timeoutMs || m_process->state() == QProcess::NotRunning)
            return QString();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

QString SimulatorProcess::waitForLine(const QString& prefix, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QString line = takeLine(prefix);
        if (!line.isEmpty())
            return line;
        if (clock.elapsed() > timeoutMs || m_process->state() == QProcess::NotRunning)
            return QString();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void SimulatorProcess::collect()
{
    m_partial += QString::fromUtf8(m_process->readAllStandardOutput());
    const int end = m_partial.lastIndexOf(QLatin1Char('\n'));
    if (end < 0)
        return;
    m_lines += m_partial.left(end).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_partial.remove(0, end + 1);
}

QString SimulatorProcess::takeLine(const QString& prefix)
{
    collect();
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).startsWith(prefix))
            return m_lines.takeAt(i);
    }
    return QString();
}
