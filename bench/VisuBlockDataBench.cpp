// Block data answers (601) reaching the visualization pages: each page
// hands an answer only to the widgets of its key, found through its key
// index, as it hands telegrams to the widgets of their address.
//
//   BM_WeatherAnswerToPages: one 601 (a current-weather record) delivered to
//   30 pages holding 300 weather widgets, one of them with the key of the
//   answer.
//   BM_WeatherAnswerKeyLookup: the same work without the routing: the key
//   (the text up to ";") looked up among the 300 widgets' keys in a plain
//   hash map made before the timing, and the answer handed to the one widget
//   found, which takes it as it does from its page.
// Goal: the first at most 4 x the second (the answer reaches the widget of
// its key without a visit to every widget).

#include "BenchRatios.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Widget_Block_Weather.h"
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The baseline's name does not end in "Baseline": the ratio is named here.
const bool goals = BenchRatios::add("BM_WeatherAnswerToPages", "BM_WeatherAnswerKeyLookup", 4.0);

constexpr int Pages = 30;
constexpr int Widgets = 300;
constexpr int Matching = 157;

std::string blockId(int i)
{
    return "{a3f1c2d4-0000-4000-8000-" + std::to_string(100000000000 + i) + "}";
}

std::string answerText()
{
    return blockId(Matching) + "_c;2950159#Stadt#800#Clear#01d#21.46#20.9#19.0#23.5#1015#48#10000#5#240#0#"
                               "1718247600#1718307600#0#1718280000#";
}

struct WeatherPages {
    WeatherPages()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        for (int p = 0; p < Pages; ++p) {
            DB_Widget_Page record;
            record.id = "{page-" + std::to_string(p) + "}";
            pages.push_back(std::make_unique<Widget_Page>(nullptr, nullptr, record));
        }
        for (int i = 0; i < Widgets; ++i) {
            DB_Widget stored;
            stored.typeId = 2006;
            auto* widget = new Widget_Block_Weather(pages[static_cast<std::size_t>(i % Pages)].get(), stored);
            widget->record.parameters.at(Widget_Block_Weather::Param_Block_Id).value = blockId(i);
            widget->applyParams();
            widgets.push_back(widget);
            keys.push_back(blockId(i) + "_c");
        }
        const std::string text = answerText();
        payload.assign(text.begin(), text.end());
        payload.push_back(0);
        header.init(Network_Command::Widget_Data, static_cast<int>(payload.size()));
    }
    ~WeatherPages()
    {
        pages.clear();
        window.reset();
        setMainSettings(nullptr);
    }

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::vector<std::unique_ptr<Widget_Page>> pages;
    std::vector<Widget_Block_Weather*> widgets; //!< owned by their pages
    std::vector<std::string> keys;              //!< the key of each widget
    std::vector<unsigned char> payload;
    Network_Message header;
};

void BM_WeatherAnswerToPages(benchmark::State& state)
{
    WeatherPages setup;
    for (auto _ : state) {
        for (const auto& page : setup.pages)
            page->onNetworkMessage(&setup.header, setup.payload.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeatherAnswerToPages)->Unit(benchmark::kMicrosecond);

void BM_WeatherAnswerKeyLookup(benchmark::State& state)
{
    WeatherPages setup;
    std::unordered_map<std::string, Widget_Block_Weather*> widgets;
    for (std::size_t i = 0; i < setup.keys.size(); ++i)
        widgets.emplace(setup.keys[i], setup.widgets[i]);
    const char* text = reinterpret_cast<const char*>(setup.payload.data());
    for (auto _ : state) {
        const char* end = std::strchr(text, ';');
        const auto found = widgets.find(std::string(text, end ? static_cast<std::size_t>(end - text) : 0));
        if (found != widgets.end())
            found->second->onNetworkMessage(&setup.header, setup.payload.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeatherAnswerKeyLookup)->Unit(benchmark::kMicrosecond);

} // namespace
