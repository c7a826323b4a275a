// A steady stream of small frames from the simulator program (a process of
// its own, as a controller is) into a link client on loopback, while a 10 ms
// timer runs on the client's thread: frames per second, and the longest gap
// between two timer ticks, the time the thread could not repaint or take a
// click. Text records (40) beside value telegrams (13), which pause the read
// loop by themselves.
//
// One iteration is one 3 s stream; repeat with --benchmark_repetitions.

#include "DB_Address_Network_Telegram.h"
#include "DB_Connections.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"
#include "SimulatorProcess.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int StreamMs = 3000;

void streamIntoClient(benchmark::State& state, int command)
{
    SimulatorProcess simulator(QStringLiteral(STUDIO_SIMULATOR_PROGRAM));
    if (!simulator.start()) {
        state.SkipWithError("simulator program did not start");
        return;
    }
    Main_Network_Client client;
    long frames = 0;
    QObject::connect(&client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                     &client, [&frames](Network_Message*, unsigned char*) { ++frames; }, Qt::DirectConnection);
    QObject::connect(&client, qOverload<DB_Address_Network_Telegram>(&Main_Network_Client::onProcessNetworkRead),
                     &client, [&frames](DB_Address_Network_Telegram) { ++frames; }, Qt::DirectConnection);
    DB_Connections::ITEM entry;
    entry.address = "127.0.0.1:" + std::to_string(simulator.directPort());
    client.connectToRuntime(&entry);
    if (!SimulatorProcess::runEventsUntil([&] { return client.isConnected(); }, 10000)) {
        state.SkipWithError("no connection");
        return;
    }

    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });

    double framesPerSecond = 0;
    qint64 worstGap = 0;
    for (auto _ : state) {
        frames = 0;
        longestGap = 0;
        // The answer may come only when the client lets go of the thread,
        // so the clocks run from before the command.
        QElapsedTimer wall;
        wall.start();
        sinceTick.start();
        tick.start();
        // The simulator may not have taken the connection yet.
        const QString streamLine = QStringLiteral("stream %1 %2").arg(command).arg(StreamMs);
        if (!SimulatorProcess::runEventsUntil([&] { return simulator.execute(streamLine).contains(QStringLiteral(" 1 Verbindung")); }, 10000)) {
            state.SkipWithError("stream did not start");
            return;
        }
        const QString end = simulator.waitForLine(QStringLiteral("Strom beendet"), StreamMs + 20000);
        const QRegularExpressionMatch sent = QRegularExpression(QStringLiteral("(\\d+) Nachrichten")).match(end);
        const long total = sent.hasMatch() ? sent.captured(1).toLong() : -1;
        if (total <= 0 || !SimulatorProcess::runEventsUntil([&] { return frames >= total; }, 60000)) {
            state.SkipWithError("stream incomplete");
            return;
        }
        const qint64 elapsed = wall.elapsed();
        tick.stop();
        if (frames != total) {
            state.SkipWithError("frames lost or doubled");
            return;
        }
        framesPerSecond = static_cast<double>(total) * 1000.0 / static_cast<double>(std::max<qint64>(elapsed, 1));
        worstGap = std::max(worstGap, longestGap);
    }
    state.counters["frames_per_second"] = framesPerSecond;
    state.counters["longest_gap_ms"] = static_cast<double>(worstGap);
}

void BM_LinkStream_TextRecords(benchmark::State& state)
{
    streamIntoClient(state, Network_Command::Text_Record);
}
BENCHMARK(BM_LinkStream_TextRecords)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LinkStream_ValueTelegrams(benchmark::State& state)
{
    streamIntoClient(state, Network_Command::Telegram);
}
BENCHMARK(BM_LinkStream_ValueTelegrams)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
