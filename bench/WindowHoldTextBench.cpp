// How long a message or a project file with long texts holds the window at
// most, in the thread's own CPU time (manual time).
//
//   BM_WindowHoldBlockDefinition: 523 with ten parameters of 200 kB and a
//   comment of 4 MB for a block of a shown program page: taken in and the
//   page drawn.
//   BM_WindowHoldWeatherRecord, BM_WindowHoldClockRecord: one 601 of 4 MB
//   ("#" repeated) for the key of a weather widget or a switch clock on a
//   visualization page.
//   BM_WindowHoldLongTextsOpen, BM_WindowHoldLongTextsSave: a project file
//   whose block has a comment of 4 MB and ten parameters of 200 kB and whose
//   widget has texts of 1 MB, opened and saved.
//
// Goal: every one below 200 ms (printed beside it after the run).

#include "BareProgramPage.h"
#include "BenchRatios.h"
#include "DB_FB_Control.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "FB_Page.h"
#include "LongTexts.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_Weather.h"
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace {

const bool goals = BenchRatios::addLimit("BM_WindowHoldBlockDefinition", 200)
                   && BenchRatios::addLimit("BM_WindowHoldWeatherRecord", 200)
                   && BenchRatios::addLimit("BM_WindowHoldClockRecord", 200)
                   && BenchRatios::addLimit("BM_WindowHoldLongTextsOpen", 200)
                   && BenchRatios::addLimit("BM_WindowHoldLongTextsSave", 200);

long long threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double secondsSince(long long start)
{
    return static_cast<double>(threadNanoseconds() - start) / 1e9;
}

// A text message as the link client hands it on: its bytes and a zero.
struct TextMessage {
    TextMessage(int command, const std::string& text)
        : bytes(text.begin(), text.end())
    {
        bytes.push_back(0);
        header.init(command, static_cast<int>(bytes.size()));
    }
    std::vector<unsigned char> bytes;
    Network_Message header;
};

void BM_WindowHoldBlockDefinition(benchmark::State& state)
{
    BareProgramPage bare;
    FB_Page* page = bare.page.get();
    DB_FB_Control record;
    record.typeId = 300;
    record.id = "{block}";
    record.x = 40;
    record.y = 40;
    for (int i = 0; i < 10; ++i)
        record.addParameter({"P" + std::to_string(i), "alt", ""});
    page->createBlock(&record);
    page->resize(800, 600);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    const TextMessage message(Network_Command::Block_Changed, LongTexts::block("{block}").serialize());
    state.counters["bytes"] = static_cast<double>(message.bytes.size());
    for (auto _ : state) {
        const long long start = threadNanoseconds();
        page->onNetworkMessage(const_cast<Network_Message*>(&message.header),
                               const_cast<unsigned char*>(message.bytes.data()));
        QPainter painter(&image);
        page->render(&painter);
        painter.end();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_WindowHoldBlockDefinition)->Unit(benchmark::kMillisecond)->UseManualTime();

// One block widget of the type on a page, linked to `blockId`, receiving a
// 601 of 4 MB for its key.
template <class Widget>
void measureBlockData(benchmark::State& state, int typeId, int blockIdParam, const std::string& key)
{
    Main_Settings settings;
    setMainSettings(&settings);
    auto window = std::make_unique<Main_Window_Base>();
    DB_Widget_Page pageRecord;
    pageRecord.id = "{page}";
    auto page = std::make_unique<Widget_Page>(nullptr, nullptr, pageRecord);
    DB_Widget stored;
    stored.typeId = typeId;
    auto* widget = new Widget(page.get(), stored);
    widget->record.parameters.at(static_cast<std::size_t>(blockIdParam)).value = "Block1";
    widget->applyParams();
    const TextMessage message(Network_Command::Widget_Data, key + ";" + std::string(4 << 20, '#'));
    for (auto _ : state) {
        const long long start = threadNanoseconds();
        page->onNetworkMessage(const_cast<Network_Message*>(&message.header),
                               const_cast<unsigned char*>(message.bytes.data()));
        state.SetIterationTime(secondsSince(start));
    }
    page.reset();
    window.reset();
    setMainSettings(nullptr);
}

void BM_WindowHoldWeatherRecord(benchmark::State& state)
{
    measureBlockData<Widget_Block_Weather>(state, 2006, Widget_Block_Weather::Param_Block_Id, "Block1_c");
}
BENCHMARK(BM_WindowHoldWeatherRecord)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowHoldClockRecord(benchmark::State& state)
{
    measureBlockData<Widget_Block_Clock>(state, 2000, Widget_Block_Clock::Param_Block_Id, "Block1");
}
BENCHMARK(BM_WindowHoldClockRecord)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowHoldLongTextsOpen(benchmark::State& state)
{
    const LongTexts::Project file;
    DB_Project_File project;
    for (auto _ : state) {
        const long long start = threadNanoseconds();
        if (!project.open(file.path.c_str()))
            state.SkipWithError("open failed");
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_WindowHoldLongTextsOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WindowHoldLongTextsSave(benchmark::State& state)
{
    const LongTexts::Project file;
    DB_Project_File project;
    if (!project.open(file.path.c_str()))
        state.SkipWithError("open failed");
    for (auto _ : state) {
        const long long start = threadNanoseconds();
        if (!project.save(false))
            state.SkipWithError("save failed");
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_WindowHoldLongTextsSave)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
