// The variable tree under received telegrams and while a project loads: the
// cost per telegram and per added variable must not grow with the tree.
// Compare the /500 and /50000 rows of each benchmark; the baseline applies
// the same telegrams to one variable without any lookup. Goal: a telegram
// applied to 50,000 variables at most 1.5x one applied to 500.

#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"
#include "TelegramMix.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_ApplyTelegram/50000", "BM_ApplyTelegram/500", 1.5);

DB_Address addressOf(int i)
{
    return DB_Address(i / 2048, (i / 256) % 8, i % 256);
}

DB_Address_Sub_Group makeVariable(int i, int count)
{
    const DB_Address a = addressOf(i);
    static const int types[] = {DataType_Float16, DataType_Switch, DataType_Percent, DataType_Counter16};
    DB_Address_Sub_Group variable(a.main, a.middle, a.sub, "Variable", types[i % 4], 1);
    if (i % 8 == 0)
        variable.setConnectedAddresses({centralAddress(i), addressOf((i + 1) % count)});
    return variable;
}

void fillTree(DB_Address_Database& db, int count)
{
    for (int i = 0; i < count; ++i)
        db.addSubGroup(makeVariable(i, count));
}

void BM_ApplyTelegram(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    DB_Address_Database db;
    fillTree(db, count);
    const std::vector<DB_Address_Network_Telegram> telegrams = telegramMix(count, addressOf);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.applyTelegram(telegrams[next]));
        next = (next + 1) % telegrams.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplyTelegram)->Arg(500)->Arg(50000);

void BM_ApplyTelegramBaseline(benchmark::State& state)
{
    DB_Address_Sub_Group variable = makeVariable(0, 1);
    const std::vector<DB_Address_Network_Telegram> telegrams = telegramMix(500, addressOf);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(variable.applyTelegram(telegrams[next]));
        next = (next + 1) % telegrams.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplyTelegramBaseline);

void BM_FindSubGroup(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    DB_Address_Database db;
    fillTree(db, count);
    int i = 0;
    for (auto _ : state) {
        const DB_Address a = addressOf(i);
        benchmark::DoNotOptimize(db.findSubGroup(a.main, a.middle, a.sub));
        i = (i + 7919) % count;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindSubGroup)->Arg(500)->Arg(50000);

// Per added variable: loading adds them one by one.
void BM_AddVariablesOneByOne(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<DB_Address_Sub_Group> records;
    for (int i = 0; i < count; ++i)
        records.push_back(makeVariable(i, count));
    for (auto _ : state) {
        DB_Address_Database db;
        for (const DB_Address_Sub_Group& record : records)
            db.addSubGroup(record);
        benchmark::DoNotOptimize(db.countSubGroups());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddVariablesOneByOne)->Arg(500)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
