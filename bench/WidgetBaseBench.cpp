// Live values and nesting of visualization widgets.
//
//   BM_WidgetTelegrams vs BM_WidgetTelegramsBaseline: a page of 1,000
//   widgets with two link slots each, every slot on a variable of its own;
//   1,000 write telegrams, each applied to the variable tree and then handed
//   to the page, which hands it on to the widgets it concerns. The baseline, the floor of any
//   dispatch: the same telegrams applied to the tree, each looked up in a
//   plain map from linked address to widgets made before the timing, and
//   handed to the widgets found. Goal: ratio <= 1.5.
//   BM_AttachContainers/N: a page of N widgets made from their records, half
//   of them nested one by one into the other half by name, and nested as a
//   page build nests them. Goal: the time per widget at 8,000 at most 1.3x
//   the one at 500 (the container is found through an index, and a widget is
//   made inside it rather than moved there through the page's long list of
//   children).

#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "LinkedWidgetBench.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_WidgetTelegrams", "BM_WidgetTelegramsBaseline", 1.5);

constexpr int Widgets = 1000;

// The window and its project with 2 x Widgets variables.
struct LiveSetup {
    LiveSetup()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        for (int i = 0; i < 2 * Widgets; ++i) {
            const DB_Address a = variableAddress(i);
            currentProject()->addressDatabase().addSubGroup(
                DB_Address_Sub_Group(a.main, a.middle, a.sub, "Wert", DataType_Counter16, 1));
        }
        for (int i = 0; i < Widgets; ++i) {
            const DB_Address a = variableAddress(2 * i + 1);
            DB_Address_Sub_Group source(a.main, a.middle, a.sub, "", DataType_Counter16, 1);
            source.setValue(i);
            DB_Address_Network_Telegram telegram;
            telegram.fromVariable(source, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
            telegrams.push_back(telegram);
        }
    }
    ~LiveSetup()
    {
        window.reset();
        setMainSettings(nullptr);
    }

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::vector<DB_Address_Network_Telegram> telegrams;
};

// The page of the widgets, each linked to two variables of its own.
struct LivePage {
    LivePage()
        : record(pageRecord())
        , page(nullptr, nullptr, record)
    {
        for (int i = 0; i < Widgets; ++i) {
            auto* widget = new BenchWidget(&page, DB_Widget());
            widget->record.link(0)->address = variableAddress(2 * i);
            widget->record.link(1)->address = variableAddress(2 * i + 1);
        }
    }
    static DB_Widget_Page pageRecord()
    {
        DB_Widget_Page record;
        record.id = "{page}";
        return record;
    }
    DB_Widget_Page record;
    Widget_Page page;
};

void BM_WidgetTelegrams(benchmark::State& state)
{
    LiveSetup setup;
    LivePage live;
    DB_Address_Database& tree = currentProject()->addressDatabase();
    for (auto _ : state) {
        for (const DB_Address_Network_Telegram& telegram : setup.telegrams) {
            tree.applyTelegram(telegram);
            live.page.onTelegram(telegram);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WidgetTelegrams)->Unit(benchmark::kMillisecond);

void BM_WidgetTelegramsBaseline(benchmark::State& state)
{
    LiveSetup setup;
    LivePage live;
    DB_Address_Database& tree = currentProject()->addressDatabase();
    const auto key = [](const DB_Address& a) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.main)) << 40)
               ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.middle)) << 20)
               ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.sub));
    };
    std::unordered_map<std::uint64_t, std::vector<Widget_Base*>> byAddress;
    for (Widget_Base* widget : live.page.widgets()) {
        for (const DB_Widget::LINK& link : widget->record.links())
            byAddress[key(link.address)].push_back(widget);
    }
    for (auto _ : state) {
        int matched = 0;
        for (const DB_Address_Network_Telegram& telegram : setup.telegrams) {
            tree.applyTelegram(telegram);
            const auto found = byAddress.find(key(telegram.groupAddress()));
            if (found == byAddress.end())
                continue;
            for (Widget_Base* widget : found->second)
                matched += widget->onTelegram(telegram) ? 1 : 0;
        }
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_WidgetTelegramsBaseline)->Unit(benchmark::kMillisecond);

const bool attachGoals = BenchRatios::addPerItem("BM_AttachContainers/8000", "BM_AttachContainers/500", 16, 1.3);

void BM_AttachContainers(benchmark::State& state)
{
    Main_Settings settings;
    setMainSettings(&settings);
    const int count = static_cast<int>(state.range(0));
    std::vector<DB_Widget> records;
    for (int i = 0; i < count; ++i) {
        DB_Widget stored;
        stored.id = "w" + std::to_string(i);
        if (i % 2 == 1)
            stored.containerId = "w" + std::to_string(i - 1);
        records.push_back(stored);
    }
    DB_Widget_Page pageRecord;
    pageRecord.id = "{page}";
    bool nested = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<Widget_Page>(nullptr, nullptr, pageRecord);
        state.ResumeTiming();
        for (const DB_Widget& stored : records)
            new BenchWidget(page.get(), stored);
        page->attachContainers();
        state.PauseTiming();
        nested = nested && page->widgets().last()->isNested();
        page.reset();
        state.ResumeTiming();
    }
    if (!nested)
        state.SkipWithError("the widgets were not nested");
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    setMainSettings(nullptr);
}
BENCHMARK(BM_AttachContainers)->RangeMultiplier(4)->Range(500, 8000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
