// Showing a visualization page of switch clock widgets in the studio: each
// widget binds itself to its clock block, which needs the program pages
// stored into the project when one of them is modified.
//
//   BM_ClockPageShow vs BM_ClockPageShowBaseline: a project of 200 program
//   pages of 25 blocks (every fifth a clock block), one program page
//   modified, and a visualization page of 50 switch clock widgets, each
//   linked to another clock block; the page hidden and shown again. The
//   baseline stores the program pages once and walks over all blocks once,
//   comparing their ids. Goal: ratio <= 3.0 (the pages are stored once per
//   showing, not once per widget).

#include "BenchRatios.h"
#include "BlockWidgetClasses.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "ProgramPageBench.h"
#include "StudioServicesFake.h"
#include "Widget_Block_Clock.h"
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_ClockPageShow", "BM_ClockPageShowBaseline", 3.0);

constexpr int Pages = 200;
constexpr int BlocksPerPage = 25;
constexpr int ClockWidgets = 50;

std::string blockId(int page, int block)
{
    return "{block-" + std::to_string(page) + "-" + std::to_string(block) + "}";
}

struct ClockPage {
    ClockPage()
    {
        registerBlockWidgetClasses();
        DB_Address_Database& variables = currentProject()->addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Erdgeschoss"));
        for (int sub = 1; sub <= 250; ++sub)
            variables.addSubGroup(DB_Address_Sub_Group(1, 1, sub, "Licht", sub % 2 ? 1 : 6, 0));
        std::vector<DB_FB_Page> pages;
        for (int p = 0; p < Pages; ++p) {
            DB_FB_Page page;
            page.id = "{page-" + std::to_string(p) + "}";
            page.caption = "Seite " + std::to_string(p);
            for (int b = 0; b < BlocksPerPage; ++b) {
                DB_FB_Control control;
                control.typeId = b % 5 == 4 ? FB_Type_Id::Clock : FB_Type_Id::AND;
                control.id = blockId(p, b);
                control.pageId = page.id;
                control.x = static_cast<float>((b % 5) * 160);
                control.y = static_cast<float>((b / 5) * 120);
                control.inputs.resize(2);
                control.outputs.resize(1);
                int sub = 1 + (p * BlocksPerPage + b) % 248;
                for (DB_FB_Control::PORT* port : {&control.inputs[0], &control.inputs[1], &control.outputs[0]})
                    port->variable = DB_Address_Sub_Group(1, 1, sub++, "Licht", 1, 0);
                page.controls.push_back(control);
            }
            pages.push_back(page);
        }
        currentProject()->fbPages().pages = pages;
        bench.area->syncProgramPages(false);
        services.pages = bench.area.get();

        record.id = "{clocks}";
        page = std::make_unique<Widget_Page>(nullptr, bench.area.get(), record);
        page->resize(1200, 800);
        for (int i = 0; i < ClockWidgets; ++i) {
            Widget_Base* widget = page->createNewWidget(2000, static_cast<float>((i % 10) * 110),
                                                        static_cast<float>((i / 10) * 110));
            widget->record.parameters.at(Widget_Block_Clock::Param_Block_Id).value = blockId(i * 4, 4);
            widget->applyParams();
        }
        page->show();
        QCoreApplication::processEvents();
    }

    // One program page modified, the visualization page hidden, the event loop idle.
    void prepareShowing()
    {
        page->hide();
        bench.area->programPages().front()->setModified(true);
        services.asked.clear();
        QCoreApplication::processEvents();
    }

    ProgramPageBench bench;
    StudioServicesFake services;
    DB_Widget_Page record;
    std::unique_ptr<Widget_Page> page;
};

void BM_ClockPageShow(benchmark::State& state)
{
    ClockPage clocks;
    for (auto _ : state) {
        state.PauseTiming();
        clocks.prepareShowing();
        state.ResumeTiming();
        clocks.page->show();
    }
}
BENCHMARK(BM_ClockPageShow)->Unit(benchmark::kMillisecond);

void BM_ClockPageShowBaseline(benchmark::State& state)
{
    ClockPage clocks;
    const std::string wanted = blockId(Pages - 1, 4);
    for (auto _ : state) {
        state.PauseTiming();
        clocks.prepareShowing();
        state.ResumeTiming();
        clocks.bench.area->syncProgramPages(true);
        int found = 0;
        for (const DB_FB_Page& page : currentProject()->fbPages().pages)
            for (const DB_FB_Control& block : page.controls)
                found += block.typeId == FB_Type_Id::Clock && block.id == wanted ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ClockPageShowBaseline)->Unit(benchmark::kMillisecond);

} // namespace
