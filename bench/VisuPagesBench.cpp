// Building visualization pages from the project.
//
//   BM_VisuPagesLoad vs BM_VisuPagesLoadBaseline: 100 pages of 50 widgets
//   (static, value and variable texts and frame containers, a quarter of
//   the widgets nested in a container), each page made in its host from its
//   record, its widgets built from the project's records and nested into
//   their containers, as the operating client loads them. The baseline makes
//   as many bare child widgets with the geometry of the same records on bare
//   pages. Goal: ratio <= 3.0.
//   BM_VisuAttachContainers/N: a page of N widgets, a quarter of them nested,
//   built from the project's records and nested. Goal: the time per widget
//   at 4,096 at most 1.3x the one at 256.

#include "BenchRatios.h"
#include "BlockWidgetClasses.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "TextWidgetRules.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_VisuPagesLoad", "BM_VisuPagesLoadBaseline", 3.0);

constexpr int Pages = 100;
constexpr int WidgetsPerPage = 50;

// The record of a type as the studio stores a new widget of it: every parameter written.
DB_Widget storedRecord(int typeId)
{
    DB_Widget_Page scratch;
    scratch.id = "{scratch}";
    Widget_Page page(nullptr, nullptr, scratch);
    const Widget_Base* widget = page.createNewWidget(typeId, 0, 0);
    return DB_Widget(const_cast<DB_Widget&>(widget->record).serialize());
}

// The widgets of one page: every fourth a container, the widget after it
// nested in it (a quarter of all), the rest texts on the page.
std::vector<DB_Widget> pageWidgets(const std::string& pageId, int count)
{
    static const DB_Widget stored[] = {storedRecord(0), storedRecord(1), storedRecord(18), storedRecord(2009)};
    std::vector<DB_Widget> widgets;
    for (int i = 0; i < count; ++i) {
        DB_Widget widget = stored[i % 4 == 0 ? 3 : i % 3];
        widget.id = pageId + "-" + std::to_string(i);
        widget.pageId = pageId;
        widget.x = static_cast<float>((i % 8) * 120);
        widget.y = static_cast<float>((i / 8) * 60);
        widget.width = 110;
        widget.height = 50;
        if (i % 4 == 0) {
            widget.width = 300;
            widget.height = 200;
        } else {
            if (i % 4 == 1) {
                widget.containerId = pageId + "-" + std::to_string(i - 1);
                widget.x = 10;
                widget.y = 10;
            }
        }
        widgets.push_back(widget);
    }
    return widgets;
}

// The window (operating client: no studio) and a project of `pages` pages.
struct LoadSetup {
    LoadSetup(int pages, int widgetsPerPage)
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        registerTextWidgetClasses();
        registerBlockWidgetClasses();
        for (int p = 0; p < pages; ++p) {
            DB_Widget_Page page;
            page.id = "{page-" + std::to_string(p) + "}";
            page.caption = "Seite " + std::to_string(p);
            page.widgets = pageWidgets(page.id, widgetsPerPage);
            currentProject()->widgetPages().pages.push_back(page);
        }
    }
    ~LoadSetup()
    {
        window.reset();
        setMainSettings(nullptr);
    }

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
};

void BM_VisuPagesLoad(benchmark::State& state)
{
    LoadSetup setup(Pages, WidgetsPerPage);
    for (auto _ : state) {
        std::vector<std::unique_ptr<Widget_Page_Background_SV>> hosts;
        for (DB_Widget_Page& record : currentProject()->widgetPages().pages) {
            hosts.push_back(std::make_unique<Widget_Page_Background_SV>(nullptr, nullptr, record));
            hosts.back()->visuPage()->syncWithProject(false);
        }
        for (const auto& host : hosts)
            host->visuPage()->attachContainers();
        benchmark::DoNotOptimize(hosts.data());
    }
    state.SetItemsProcessed(state.iterations() * Pages * WidgetsPerPage);
}
BENCHMARK(BM_VisuPagesLoad)->Unit(benchmark::kMillisecond);

void BM_VisuPagesLoadBaseline(benchmark::State& state)
{
    LoadSetup setup(Pages, WidgetsPerPage);
    for (auto _ : state) {
        std::vector<std::unique_ptr<QWidget>> pages;
        for (const DB_Widget_Page& record : currentProject()->widgetPages().pages) {
            pages.push_back(std::make_unique<QWidget>());
            for (const DB_Widget& widget : record.widgets) {
                auto* child = new QWidget(pages.back().get());
                child->setGeometry(static_cast<int>(widget.x), static_cast<int>(widget.y),
                                   static_cast<int>(widget.width), static_cast<int>(widget.height));
                child->show();
            }
        }
        benchmark::DoNotOptimize(pages.data());
    }
    state.SetItemsProcessed(state.iterations() * Pages * WidgetsPerPage);
}
BENCHMARK(BM_VisuPagesLoadBaseline)->Unit(benchmark::kMillisecond);

void BM_VisuAttachContainers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LoadSetup setup(1, count);
    DB_Widget_Page& record = currentProject()->widgetPages().pages.front();
    bool nested = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Widget_Page_Background_SV>(nullptr, nullptr, record);
        state.ResumeTiming();
        host->visuPage()->syncWithProject(false);
        host->visuPage()->attachContainers();
        state.PauseTiming();
        nested = nested && host->visuPage()->widgets().at(1)->isNested();
        host.reset();
        state.ResumeTiming();
    }
    if (!nested)
        state.SkipWithError("the widgets were not nested");
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_VisuAttachContainers)->RangeMultiplier(4)->Range(256, 4096)->Complexity(benchmark::oN);
const bool attachGoals = BenchRatios::addPerItem("BM_VisuAttachContainers/4096", "BM_VisuAttachContainers/256", 16, 1.3);

} // namespace
