// Value telegrams reaching the visualization pages.
//
//   BM_VisuPagesTelegrams/N: 20 pages holding N widgets together, two link
//   slots each on variables of their own; 1,024 telegrams of which 1 % write
//   to a linked variable and the rest to addresses no widget links, each
//   handed to every page as the page area does. Goal: the time per telegram
//   with 5,000 widgets at most 1.5 x the time with 500 (the pages find the
//   concerned widgets through their telegram index).
//   BM_VisuPagesTelegramsBaseline/N: the same telegrams looked up in a plain
//   map per page from linked address to widgets, built before the timing,
//   and handed to the widgets found.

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
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_VisuPagesTelegrams/5000", "BM_VisuPagesTelegrams/500", 1.5);

constexpr int Pages = 20;
constexpr int Telegrams = 1024;

// The window (no studio), the variables, the pages with their widgets and the telegram mix.
struct PagesSetup {
    explicit PagesSetup(int widgets)
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        DB_Address_Database& tree = currentProject()->addressDatabase();
        for (int i = 0; i < 2 * widgets; ++i) {
            const DB_Address a = variableAddress(i);
            tree.addSubGroup(DB_Address_Sub_Group(a.main, a.middle, a.sub, "Wert", DataType_Counter16, 1));
        }
        for (int p = 0; p < Pages; ++p) {
            DB_Widget_Page record;
            record.id = "{page-" + std::to_string(p) + "}";
            pages.push_back(std::make_unique<Widget_Page>(nullptr, nullptr, record));
        }
        for (int i = 0; i < widgets; ++i) {
            auto* widget = new BenchWidget(pages[static_cast<std::size_t>(i % Pages)].get(), DB_Widget());
            widget->record.link(0)->address = variableAddress(2 * i);
            widget->record.link(1)->address = variableAddress(2 * i + 1);
        }
        std::mt19937 random(4711);
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_int_distribution<int> linked(0, 2 * widgets - 1);
        std::uniform_int_distribution<int> other(1, 255);
        for (int t = 0; t < Telegrams; ++t) {
            const DB_Address a = percent(random) == 0 ? variableAddress(linked(random))
                                                      : DB_Address(30, other(random) % 8, other(random));
            DB_Address_Sub_Group source(a.main, a.middle, a.sub, "", DataType_Counter16, 1);
            source.setValue(t);
            DB_Address_Network_Telegram telegram;
            telegram.fromVariable(source, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
            telegrams.push_back(telegram);
        }
        // The indexes are built by the first telegram, before any timing.
        for (const auto& page : pages)
            page->onTelegram(telegrams.front());
    }
    ~PagesSetup()
    {
        pages.clear();
        window.reset();
        setMainSettings(nullptr);
    }

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::vector<std::unique_ptr<Widget_Page>> pages;
    std::vector<DB_Address_Network_Telegram> telegrams;
};

void BM_VisuPagesTelegrams(benchmark::State& state)
{
    PagesSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const DB_Address_Network_Telegram& telegram : setup.telegrams)
            for (const auto& page : setup.pages)
                page->onTelegram(telegram);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Telegrams);
}
BENCHMARK(BM_VisuPagesTelegrams)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_VisuPagesTelegramsBaseline(benchmark::State& state)
{
    PagesSetup setup(static_cast<int>(state.range(0)));
    // A plain lookup per page: the linked address to the widgets on it, made
    // before the timing; each found widget then takes the telegram.
    const auto key = [](const DB_Address& a) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.main)) << 40)
               ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.middle)) << 20)
               ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.sub));
    };
    std::vector<std::unordered_map<std::uint64_t, std::vector<Widget_Base*>>> byAddress(setup.pages.size());
    for (std::size_t p = 0; p < setup.pages.size(); ++p) {
        for (Widget_Base* widget : setup.pages[p]->widgets()) {
            for (const DB_Widget::LINK& link : widget->record.links()) {
                std::vector<Widget_Base*>& list = byAddress[p][key(link.address)];
                if (list.empty() || list.back() != widget)
                    list.push_back(widget);
            }
        }
    }
    for (auto _ : state) {
        int matched = 0;
        for (const DB_Address_Network_Telegram& telegram : setup.telegrams) {
            const std::uint64_t wanted = key(telegram.groupAddress());
            for (const auto& page : byAddress) {
                const auto found = page.find(wanted);
                if (found == page.end())
                    continue;
                for (Widget_Base* widget : found->second)
                    matched += widget->onTelegram(telegram) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations() * Telegrams);
}
BENCHMARK(BM_VisuPagesTelegramsBaseline)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
