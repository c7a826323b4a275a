// Reading a Modbus slave record of 65,535 registers, as a project file or a
// controller answer brings it.
//
//   BM_ModbusSlaveRecordSparse vs BM_ModbusSlaveRecordFull: a record whose
//   registers give only their address against one with every field. Goal:
//   ratio <= 1.5 (the read is linear however sparse the entries are).
//   BM_ModbusSlaveRecordFull vs BM_ModbusSlaveRecordSplitBaseline: the full
//   read against a bare split of the same text into its fields, one string
//   each. Goal: ratio <= 2.0.
//   BM_ModbusSlaveRecordViewSplit: the split into views without a copy, for
//   reference (the registers alone, some 480 bytes each, weigh more).

#include "BenchRatios.h"
#include "DB_Address.h"
#include "DB_Setup_Modbus_SL.h"
#include "SetupKeys.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_ModbusSlaveRecordSparse", "BM_ModbusSlaveRecordFull", 1.5)
                   && BenchRatios::add("BM_ModbusSlaveRecordFull", "BM_ModbusSlaveRecordSplitBaseline", 2.0);

constexpr int Registers = static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters);

std::string fullText()
{
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    for (int i = 0; i < Registers; ++i) {
        DB_Setup_Modbus_SL::REGISTER reg;
        reg.registerAddress = i;
        reg.functionCode = i % 2 ? 16 : 4;
        reg.registerCount = 1 << (i % 3);
        reg.floatFlag = i % 2;
        reg.factor = 0.5 * (i % 7 + 1);
        reg.variable.setAddress(DB_Address(1 + i % 31, i % 8, i % 256));
        slave.registers.add(reg);
    }
    return slave.serialize();
}

std::string sparseText()
{
    std::string text = formatField(setupKey(SetupKey::Active), 1, -1);
    for (int i = 0; i < Registers; ++i)
        text += formatField(setupKey(SetupKey::SlaveRegAddress), i, i);
    return text;
}

void readRecord(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        DB_Setup_Modbus_SL slave;
        slave.setText(text);
        benchmark::DoNotOptimize(slave.registers.size());
    }
    state.SetItemsProcessed(state.iterations() * Registers);
}

void BM_ModbusSlaveRecordFull(benchmark::State& state)
{
    const std::string text = fullText();
    readRecord(state, text);
}
BENCHMARK(BM_ModbusSlaveRecordFull)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveRecordSparse(benchmark::State& state)
{
    const std::string text = sparseText();
    readRecord(state, text);
}
BENCHMARK(BM_ModbusSlaveRecordSparse)->Unit(benchmark::kMillisecond);

// The text split into its fields, one string for each: what any reader of
// the record has to do at least.
void BM_ModbusSlaveRecordSplitBaseline(benchmark::State& state)
{
    const std::string text = fullText();
    for (auto _ : state) {
        std::vector<std::string> fields;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\x03', at);
            if (end == std::string::npos)
                break;
            fields.emplace_back(text, at, end - at);
            at = end + 1;
        }
        benchmark::DoNotOptimize(fields.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Registers);
}
BENCHMARK(BM_ModbusSlaveRecordSplitBaseline)->Unit(benchmark::kMillisecond);

// For reference: the same split into views of the text, nothing copied.
void BM_ModbusSlaveRecordViewSplit(benchmark::State& state)
{
    const std::string text = fullText();
    for (auto _ : state) {
        std::vector<std::string_view> fields;
        const std::string_view view(text);
        std::size_t at = 0;
        while (at < view.size()) {
            const std::size_t end = view.find('\x03', at);
            if (end == std::string_view::npos)
                break;
            fields.push_back(view.substr(at, end - at));
            at = end + 1;
        }
        benchmark::DoNotOptimize(fields.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Registers);
}
BENCHMARK(BM_ModbusSlaveRecordViewSplit)->Unit(benchmark::kMillisecond);

} // namespace
