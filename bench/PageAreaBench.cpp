// Storing every program page into the project and rebuilding the tabs from it,
// as a save followed by an open does.
//
//   BM_ProgramPagesStoreLoad vs BM_ProgramPagesStoreLoadBaseline: 200 program
//   pages of 25 AND blocks each, every port bound to a variable of the
//   project; a store then a load of all of them, every page then built (a
//   load only holds the records until a page is shown), against a routine
//   that deep-copies the same page records with their blocks and creates as
//   many bare child widgets with their geometry on 200 parent widgets.
//   Goal: ratio <= 3.0.

#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "FB_Type_Id.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_ProgramPagesStoreLoad", "BM_ProgramPagesStoreLoadBaseline", 3.0);

constexpr int Pages = 200;
constexpr int BlocksPerPage = 25;

// The project's program pages, every block with bound ports.
std::vector<DB_FB_Page> pageRecords()
{
    std::vector<DB_FB_Page> pages;
    int variable = 0;
    for (int p = 0; p < Pages; ++p) {
        DB_FB_Page page;
        page.id = "{page-" + std::to_string(p) + "}";
        page.caption = "Seite " + std::to_string(p);
        for (int b = 0; b < BlocksPerPage; ++b) {
            DB_FB_Control control;
            control.typeId = FB_Type_Id::AND;
            control.id = "{block-" + std::to_string(p) + "-" + std::to_string(b) + "}";
            control.pageId = page.id;
            control.x = static_cast<float>((b % 5) * 160);
            control.y = static_cast<float>((b / 5) * 120);
            control.inputs.resize(2);
            control.outputs.resize(1);
            for (DB_FB_Control::PORT* port : {&control.inputs[0], &control.inputs[1], &control.outputs[0]}) {
                port->variable = DB_Address_Sub_Group(1, 1, 1 + variable % 250, "Licht", 1, 0);
                ++variable;
            }
            page.controls.push_back(control);
        }
        pages.push_back(page);
    }
    return pages;
}

struct ProjectPages {
    ProjectPages()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        DB_Address_Database& variables = currentProject()->addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Erdgeschoss"));
        for (int sub = 1; sub <= 250; ++sub)
            variables.addSubGroup(DB_Address_Sub_Group(1, 1, sub, "Licht", 1, 0));
        records = pageRecords();
        currentProject()->fbPages().pages = records;
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
        area->syncProgramPages(false);
    }
    ~ProjectPages()
    {
        // The pages reach the project, which goes with the window.
        area.reset();
        window.reset();
        setMainSettings(nullptr);
    }

    std::vector<DB_FB_Page> records; //!< what the project's page list starts as
    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
};

void BM_ProgramPagesStoreLoad(benchmark::State& state)
{
    ProjectPages pages;
    for (auto _ : state) {
        pages.area->syncProgramPages(true);
        pages.area->syncProgramPages(false);
        // The baseline makes every block's widget: so does this side.
        benchmark::DoNotOptimize(pages.area->programPages().size());
    }
    state.counters["blocks"] = static_cast<double>(currentProject()->fbPages().pages.size() * BlocksPerPage);
}
BENCHMARK(BM_ProgramPagesStoreLoad)->Unit(benchmark::kMillisecond);

void BM_ProgramPagesStoreLoadBaseline(benchmark::State& state)
{
    ProjectPages pages;
    for (auto _ : state) {
        std::vector<DB_FB_Page> copy = pages.records;
        std::vector<std::unique_ptr<QWidget>> parents;
        parents.reserve(copy.size());
        for (const DB_FB_Page& page : copy) {
            parents.push_back(std::make_unique<QWidget>());
            for (const DB_FB_Control& control : page.controls) {
                auto* child = new QWidget(parents.back().get());
                child->setGeometry(static_cast<int>(control.x), static_cast<int>(control.y), 120, 80);
            }
        }
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_ProgramPagesStoreLoadBaseline)->Unit(benchmark::kMillisecond);

} // namespace
