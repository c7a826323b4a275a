// A controller flooding the Modbus master monitor, shown or not.
//
//   BM_FrameMonitor vs BM_FrameMonitorBaseline: 20,000 frames of 8 bytes
//   through the diagnostics panel (every view hears of every message), then
//   one tick, which trims the table to its last 320 rows; against a bare
//   QTableWidget that appends the same rows with the same three texts made
//   with plain QString formatting and removes the oldest rows in one call.
//   Goal: ratio <= 1.5.

#include "BenchRatios.h"
#include "Diagnostic_MODBUS_Master.h"
#include "Diagnostic_Main_Ui.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTableWidget>

#include <ctime>

namespace {

const bool goals = BenchRatios::add("BM_FrameMonitor", "BM_FrameMonitorBaseline", 1.5);

constexpr int Frames = 20000;
constexpr int FrameBytes = 8;
constexpr int KeptRows = 320;

unsigned char frameBytes[FrameBytes] = {0x01, 0x03, 0x04, 0x00, 0x2a, 0x00, 0xff, 0x5c};

Network_Message frameHeader(int i)
{
    Network_Message header;
    header.init(Network_Command::Modbus_Master_Received, FrameBytes);
    header.seconds = 1614589503 + i / 100;
    header.microseconds = (i % 100) * 10000;
    return header;
}

void BM_FrameMonitor(benchmark::State& state)
{
    Diagnostic_Main_Ui panel;
    QTableWidget* table = panel.modbusMasterView()->table();
    for (auto _ : state) {
        panel.clearAll();
        for (int i = 0; i < Frames; ++i) {
            Network_Message header = frameHeader(i);
            frameBytes[0] = static_cast<unsigned char>(i);
            panel.onNetworkMessage(&header, frameBytes);
        }
        panel.tickViews();
        benchmark::DoNotOptimize(table->rowCount());
    }
    if (table->rowCount() != KeptRows)
        state.SkipWithError("the monitor kept the wrong number of rows");
}
BENCHMARK(BM_FrameMonitor)->Unit(benchmark::kMillisecond);

void BM_FrameMonitorBaseline(benchmark::State& state)
{
    QTableWidget table(0, 3);
    for (auto _ : state) {
        table.setRowCount(0);
        for (int i = 0; i < Frames; ++i) {
            const Network_Message header = frameHeader(i);
            frameBytes[0] = static_cast<unsigned char>(i);
            const std::time_t seconds = static_cast<std::time_t>(header.seconds);
            std::tm local{};
            localtime_r(&seconds, &local);
            QString data;
            for (unsigned char byte : frameBytes)
                data += QString::asprintf("%02x ", byte);
            const int row = table.rowCount();
            table.setRowCount(row + 1);
            table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("Empfangen")));
            table.setItem(row, 1,
                          new QTableWidgetItem(QString::asprintf("%02d:%02d:%02d:%03d", local.tm_hour, local.tm_min,
                                                                 local.tm_sec,
                                                                 static_cast<int>(header.microseconds / 1000))));
            table.setItem(row, 2, new QTableWidgetItem(data));
        }
        table.model()->removeRows(0, table.rowCount() - KeptRows);
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_FrameMonitorBaseline)->Unit(benchmark::kMillisecond);

} // namespace
