// What an idle studio spends on the timer ticks of its visualization pages.
//
//   BM_VisuIdleTicks: 50 pages of 100 widgets (texts, containers, a go-to
//   button, a date and time and a scene widget on each), none shown, get ten
//   seconds' worth of the studio's ticks (100 x 100, 33 x 300, 20 x 500,
//   10 x 1000, 2 x 5000, 1 x 10000). The counter core_percent is the time
//   taken as a share of those ten seconds. Goal: core_percent <= 1.0 (with
//   the rest of an idle studio).

#include "BlockWidgetClasses.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "GoToPageWidgetRules.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "TextWidgetRules.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Pages = 50;
constexpr int WidgetsPerPage = 100;

// The ticks of ten seconds: period and how often it comes.
constexpr int TenSeconds[][2] = {{100, 100}, {300, 33}, {500, 20}, {1000, 10}, {5000, 2}, {10000, 1}};

int typeOf(int i)
{
    switch (i) {
    case 0:
        return 2016; // date and time
    case 1:
        return 2011; // scene
    case 2:
        return 121; // go-to button
    default:
        return i % 4 == 0 ? 2009 : (i % 3 == 0 ? 18 : i % 3);
    }
}

struct IdleSetup {
    IdleSetup()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        registerTextWidgetClasses();
        registerBlockWidgetClasses();
        registerGoToPageWidgetClasses();
        for (int p = 0; p < Pages; ++p) {
            DB_Widget_Page record;
            record.id = "{idle-page-" + std::to_string(p) + "}";
            record.caption = "Seite " + std::to_string(p);
            currentProject()->widgetPages().pages.push_back(record);
        }
        for (DB_Widget_Page& record : currentProject()->widgetPages().pages) {
            hosts.push_back(std::make_unique<Widget_Page_Background_SV>(nullptr, nullptr, record));
            Widget_Page* page = hosts.back()->visuPage();
            for (int i = 0; i < WidgetsPerPage; ++i)
                page->createNewWidget(typeOf(i), static_cast<float>((i % 10) * 130), static_cast<float>((i / 10) * 60));
        }
    }
    ~IdleSetup()
    {
        hosts.clear();
        window.reset();
        setMainSettings(nullptr);
    }

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::vector<std::unique_ptr<Widget_Page_Background_SV>> hosts;
};

void BM_VisuIdleTicks(benchmark::State& state)
{
    IdleSetup setup;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& tick : TenSeconds) {
            for (int n = 0; n < tick[1]; ++n) {
                for (const auto& host : setup.hosts)
                    host->visuPage()->onTimerTick(tick[0]);
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["core_percent"] = 100.0 * seconds / (10.0 * static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * Pages * WidgetsPerPage);
}
BENCHMARK(BM_VisuIdleTicks)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
