// studio-simulator: a controller and relay server stand-in for trying the
// studio without a controller, and a scriptable peer for tests.

#include "Controller_Simulator.h"
#include "Network_Command.h"
#include "Simulator_Config.h"
#include "Simulator_Script.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

// Login texts carry password digests: the test output never shows them.
bool isSecret(int command)
{
    // A command not listed here has the start of its payload printed, so a new command that
    // carries a password or digest must be added.
    switch (command) {
    case Network_Command::Login_Client:
    case Network_Command::Login_Studio:
    case Network_Command::Relay_Login_Client:
    case Network_Command::Relay_Login_Studio:
    case Network_Command::Relay_Lookup:
    case Network_Command::Password_Change:
        return true;
    default:
        return false;
    }
}

// Builds the test output's line for one received frame. The size is that of the whole payload,
// also for hidden ones, while the hex part covers at most the first 64 bytes, that is 128 digits:
// the bytes 01 FF appear as "01ff".
QString describe(const Simulator_Frame& frame)
{
    const Network_Command::Info* info = Network_Command::find(frame.command());
    QString line = QStringLiteral("empfangen: Verbindung %1, Befehl %2 (%3), %4 Bytes")
                       .arg(frame.session)
                       .arg(frame.command())
                       .arg(QString::fromLatin1(info ? info->name : "unbekannt"))
                       .arg(frame.payload.size());
    if (!frame.payload.isEmpty())
        line += isSecret(frame.command()) ? QStringLiteral(": <verborgen>")
                                          : QStringLiteral(": ") + QString::fromLatin1(frame.payload.left(64).toHex());
    return line;
}

// Ctrl+C and kill end the event loop, so the temporary project goes too;
// the handler only writes to a pipe, the loop does the rest.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where POSIX permits write() but not Qt calls or memory allocation. The
// byte's value doesn't matter; its arrival makes the pipe readable, which wakes the notifier in
// the event loop.
void onSignal(int)
{
    const char byte = 1;
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

void quitOnSignals(QCoreApplication& app)
{
    // Without a pipe no handler is installed, so both signals keep their default action and end
    // the process at once.
    if (::pipe(signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // The handlers come last, when the pipe is open and the notifier is connected; earlier, a
    // signal could write to descriptor -1 and be lost.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("studio-simulator"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    Simulator_Config config;
    QString error;
    bool help = false;
    // The exit code tells the cases apart: 2 for bad arguments, 1 when the simulator can't start,
    // 0 after the help text.
    if (!config.parseArguments(QCoreApplication::arguments(), error, help)) {
        err << error << "\n" << Simulator_Config::usage();
        return 2;
    }
    if (help) {
        out << Simulator_Config::usage();
        return 0;
    }

    Controller_Simulator simulator(config);
    if (!simulator.start()) {
        err << simulator.errorText() << "\n";
        return 1;
    }
    quitOnSignals(app);
    out << simulator.listeningLine() << "\n";
    // QTextStream buffers its output, so a program waiting for this line through a pipe would not
    // see it without the flush. The same holds for each line printed below.
    out.flush();
    QObject::connect(&simulator, &Controller_Simulator::notice, [&out](const QString& line) {
        out << line << "\n";
        out.flush();
    });

    // The script, the simulator and the stream are locals of main() that the lambdas use by
    // reference; they stay valid because exec() returns before they are destroyed.
    Simulator_Script script(simulator);
    QSocketNotifier* input = nullptr;
    if (config.testMode) {
        QObject::connect(&simulator, &Controller_Simulator::frameHandled, [&out](const Simulator_Frame& frame) {
            out << describe(frame) << "\n";
            out.flush();
        });
        input = new QSocketNotifier(fileno(stdin), QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, [&out, &script, input]() {
            char buffer[4096];
            if (!std::fgets(buffer, sizeof buffer, stdin)) {
                // At the end of input the descriptor keeps reporting readable, so the notifier
                // would fire again and again. Disabling it stops that, and the simulator goes on
                // running without script input.
                input->setEnabled(false);
                return;
            }
            const QString answer = script.execute(QString::fromUtf8(buffer));
            if (!answer.isEmpty()) {
                out << answer << "\n";
                out.flush();
            }
        });
    }
    return app.exec();
}
