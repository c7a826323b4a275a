// Live port values on a program page: while a page is shown the controller
// reports the port values of every block (528), each message naming its
// block by id.
//
//   BM_PagePortValues vs BM_PortValuesBaseline: a page of 1,000 blocks (3
//   inputs, 2 outputs) receiving one 528 per block, against what any
//   handling must do at least: the values of the same texts applied to
//   1,000 records that have their five ports. Goal: ratio <= 1.5.

#include "BareProgramPage.h"
#include "BenchRatios.h"
#include "DB_FB_Control.h"
#include "FB_Base.h"
#include "DB_FB_Page.h"
#include "FB_Page.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <benchmark/benchmark.h>

#include <QUuid>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_PagePortValues", "BM_PortValuesBaseline", 1.5);

constexpr int Blocks = 1000;

DB_FB_Control blockRecord(int i)
{
    DB_FB_Control control;
    control.typeId = 300;
    control.id = QUuid::createUuid().toString().toStdString();
    control.x = static_cast<float>((i % 20) * 200);
    control.y = static_cast<float>((i / 20) * 100);
    control.inputs.resize(3);
    control.outputs.resize(2);
    return control;
}

// The port values texts the controller sends, one per block.
std::vector<std::string> valueTexts(const std::vector<DB_FB_Control>& records)
{
    std::vector<std::string> texts;
    int n = 0;
    for (DB_FB_Control control : records) {
        for (DB_FB_Control::PORT& port : control.inputs)
            port.value = ++n * 0.5;
        for (DB_FB_Control::PORT& port : control.outputs)
            port.value = ++n;
        texts.push_back(control.portValuesText());
    }
    return texts;
}

void BM_PagePortValues(benchmark::State& state)
{
    BareProgramPage bare;
    FB_Page* page = bare.page.get();
    std::vector<DB_FB_Control> records;
    for (int i = 0; i < Blocks; ++i) {
        records.push_back(blockRecord(i));
        page->createBlock(&records.back());
    }
    const std::vector<std::string> texts = valueTexts(records);
    std::vector<std::vector<unsigned char>> payloads;
    std::vector<Network_Message> headers(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        payloads.emplace_back(texts[i].begin(), texts[i].end());
        payloads.back().push_back(0);
        headers[i].init(Network_Command::Block_Values, static_cast<int>(payloads.back().size()));
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            page->onNetworkMessage(&headers[i], payloads[i].data());
    }
    benchmark::DoNotOptimize(page->blocks.back()->control().outputs.back().value);
}

void BM_PortValuesBaseline(benchmark::State& state)
{
    std::vector<DB_FB_Control> records;
    for (int i = 0; i < Blocks; ++i)
        records.push_back(blockRecord(i));
    const std::vector<std::string> texts = valueTexts(records);
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            records[i].updatePortValues(texts[i]);
    }
    benchmark::DoNotOptimize(records.back().outputs.back().value);
}

} // namespace

BENCHMARK(BM_PagePortValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PortValuesBaseline)->Unit(benchmark::kMillisecond);
