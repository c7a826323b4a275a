// Generating the channel variables of a large module system into a project
// that already holds many variables.
//
//   BM_ModuleChannelsFirstRun, BM_ModuleChannelsReRun vs
//   BM_ModuleChannelsBaseline: 32 interfaces of 30 modules each (Korra types
//   2 to 28 in turn, about 20,000 variables) generated into a tree of 50,000
//   bus variables, the first time (every variable new) and again over the
//   result (every variable found and updated), against adding the same
//   variable records with addSubGroup in one pass into the same tree.
//   Goal: each run's ratio to the baseline <= 2.0.

#include "BenchRatios.h"
#include "ChannelVariableGenerator.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Korra_Module_Type.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_ModuleChannelsFirstRun", "BM_ModuleChannelsBaseline", 2.0)
                   && BenchRatios::add("BM_ModuleChannelsReRun", "BM_ModuleChannelsBaseline", 2.0);

constexpr int Interfaces = 32;
constexpr int ModulesPerInterface = 30;
constexpr int BusVariables = 50000;

using Row = ChannelVariableGenerator::Row;

struct Sample {
    int type;
    const char* parameters;
};

// Every Korra I/O module type, most with settings that switch optional parts
// on; the large digital and mixed modules come more often, as in a real
// installation, which makes about 20,000 variables.
const Sample samples[] = {
    {2, "1;1;1;0#65535#0#;"},
    {7, "1;1;1;0#65535#0#;0;"},
    {2, "1;1;1;0#65535#0#;"},
    {25, "1;1;1;3;3;3;3;0;0;"},
    {2, "1;1;1;0#65535#0#;"},
    {6, "1;1;1;0#65535#0#;0;"},
    {2, "1;1;1;0#65535#0#;"},
    {7, "1;1;1;0#65535#0#;0;"},
    {25, "1;1;1;0;1;3;99;1;2;"},
    {2, "1;1;1;0#65535#0#;"},
    {3, "0;1;3;4;5;6;9;10;11;99;0;1;3;4;5;6;"},
    {4, "0;1;3;4;0;1;3;4;0;1;2;0;0;0;0;0;"},
    {5, "3;3;3;3;0;0;0;0;1;1;1;1;0;0;0;0;"},
    {6, "1;1;1;0#65535#0#;0;"},
    {7, "1;0;1;0#65535#0#;0;"},
    {8, "1;3;12;13;14;99;4;5;1;3;12;13;14;99;4;5;"},
    {9, ""},
    {10, ""},
    {11, ""},
    {12, ""},
    {13, "0;1;0;1;0;1;0;1;"},
    {14, "1;1;1;1;0;0;0;0;"},
    {15, ""},
    {16, "1;0;1;0;1;0;1;0;"},
    {17, "1;0;1;0;1;0;1;0;1;0;1;0;1;0;1;0;"},
    {18, ""},
    {19, "0;0;0;0;1;1;1;1;"},
    {20, "0;1;2;0;1;2;0;1;"},
    {21, "1;1;1;1;0;0;0;0;"},
    {22, "0;1;2;0;1;2;0;1;"},
    {23, "1;1;1;1;1;1;1;1;"},
    {24, "1;1;1;0;3;1;99;1;2;"},
    {25, "1;0;1;3;3;3;3;0;0;"},
    {26, ""},
    {27, ""},
    {28, ""},
};
const int interfaceTypes[] = {korra_type::KMI53, 0, korra_type::KMI54, korra_type::KMI52};

// The interface rows, each followed by its module rows, as the setup page
// hands them over.
std::vector<Row> systemRows()
{
    std::vector<Row> rows;
    int next = 0;
    for (int i = 0; i < Interfaces; ++i) {
        Row interfaceRow;
        interfaceRow.type = interfaceRow.interfaceType = interfaceTypes[i % 4];
        interfaceRow.interfacePosition = i;
        interfaceRow.isInterface = true;
        rows.push_back(interfaceRow);
        for (int m = 1; m <= ModulesPerInterface; ++m) {
            const Sample& sample = samples[next++ % (sizeof(samples) / sizeof(samples[0]))];
            Row row;
            row.type = sample.type;
            row.interfaceType = interfaceRow.type;
            row.interfacePosition = i;
            row.position = m;
            row.parameters = QString::fromUtf8(sample.parameters);
            rows.push_back(row);
        }
    }
    return rows;
}

DB_Address_Database busTree()
{
    DB_Address_Database tree;
    for (int i = 0; i < BusVariables; ++i)
        tree.addSubGroup(DB_Address_Sub_Group(i / 2048, (i / 256) % 8, i % 256, "Leuchte", DataType_Float16, 1));
    return tree;
}

void generateAll(DB_Address_Database& tree, const std::vector<Row>& rows)
{
    ChannelVariableGenerator generator(tree);
    for (const Row& row : rows)
        generator.generate(row, false);
}

void removeGenerated(DB_Address_Database& tree)
{
    // Last first, so that no later group has to move up.
    for (int i = Interfaces - 1; i >= 0; --i)
        tree.removeMainGroup(ChannelVariableGenerator::FirstMainGroup + i);
}

// The records the generation makes, in the order it makes them.
std::vector<DB_Address_Sub_Group> generatedRecords(const std::vector<Row>& rows)
{
    DB_Address_Database tree;
    generateAll(tree, rows);
    std::vector<DB_Address_Sub_Group> records;
    for (const DB_Address_Main_Group& mainGroup : tree.mainGroups())
        for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
            for (const DB_Address_Sub_Group& variable : middleGroup.variables())
                records.push_back(variable);
    return records;
}

void BM_ModuleChannelsFirstRun(benchmark::State& state)
{
    const std::vector<Row> rows = systemRows();
    DB_Address_Database tree = busTree();
    generateAll(tree, rows); // warm-up: the heap serves later runs alike
    for (auto _ : state) {
        state.PauseTiming();
        removeGenerated(tree);
        state.ResumeTiming();
        generateAll(tree, rows);
    }
    state.counters["variables"] = tree.countSubGroups() - BusVariables;
}
BENCHMARK(BM_ModuleChannelsFirstRun)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ModuleChannelsReRun(benchmark::State& state)
{
    const std::vector<Row> rows = systemRows();
    DB_Address_Database tree = busTree();
    generateAll(tree, rows);
    for (auto _ : state)
        generateAll(tree, rows);
    state.counters["variables"] = tree.countSubGroups() - BusVariables;
}
BENCHMARK(BM_ModuleChannelsReRun)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ModuleChannelsBaseline(benchmark::State& state)
{
    const std::vector<DB_Address_Sub_Group> records = generatedRecords(systemRows());
    DB_Address_Database tree = busTree();
    const auto addAll = [&] {
        for (const DB_Address_Sub_Group& record : records)
            tree.addSubGroup(record);
    };
    addAll(); // warm-up, as above
    for (auto _ : state) {
        state.PauseTiming();
        removeGenerated(tree);
        state.ResumeTiming();
        addAll();
    }
    state.counters["variables"] = tree.countSubGroups() - BusVariables;
}
BENCHMARK(BM_ModuleChannelsBaseline)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
