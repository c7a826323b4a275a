// The diagnostics search over a large project.
//
//   A project of 50,000 variables (all in the variable window), 200 program
//   pages of 25 blocks with four bound ports each and 100 visualization pages
//   of 50 widgets with two links each. A few bindings name addresses without
//   a variable and a few outputs share a variable, so the checks list rows.
//
//   BM_SearchCheckValidAddresses, BM_SearchCheckMultipleOutputs and
//   BM_SearchAddress vs BM_SearchBaseline: the baseline visits every port
//   and link once and looks its address up in a hash set of the project's
//   addresses. Goal: each ratio <= 3.0.

#include "AddressHashMap.h"
#include "BenchRatios.h"
#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Diagnostic_Search_DropTree.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"
#include "TextWidgetRules.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The three goals share one && chain, so an add that returned false would keep the goals after it
// from being registered. The names are plain strings and must match the benchmark functions below.
const bool goals = BenchRatios::add("BM_SearchCheckValidAddresses", "BM_SearchBaseline", 3.0)
                   && BenchRatios::add("BM_SearchCheckMultipleOutputs", "BM_SearchBaseline", 3.0)
                   && BenchRatios::add("BM_SearchAddress", "BM_SearchBaseline", 3.0);

constexpr int MainGroups = 50;
constexpr int MiddleGroups = 4;
constexpr int SubGroups = 250; // 50 x 4 x 250 = 50,000 variables
constexpr int Variables = MainGroups * MiddleGroups * SubGroups;
constexpr int ProgramPages = 200;
constexpr int BlocksPerPage = 25;
constexpr int VisuPages = 100;
constexpr int WidgetsPerPage = 50;

// Counts like an odometer: the sub group turns fastest, then the middle group, then the main
// group, each starting at 1. Index 1234 gives main 1 + 1234 / 1000 = 2, middle 1 + 4 % 4 = 1 and
// sub 1 + 234 = 235. Indices 0 to 49,999 give 50,000 different addresses; i must not be negative.
DB_Address variableAddress(int i)
{
    // boundAddress passes values up to 29,999 * 7 = 209,993, which would otherwise run past the
    // last main group.
    i %= Variables;
    return DB_Address(1 + i / (MiddleGroups * SubGroups), 1 + (i / SubGroups) % MiddleGroups, 1 + i % SubGroups);
}

// Every 997th binding names an address without a variable.
DB_Address boundAddress(int i)
{
    // Main group 60 lies above MainGroups, so the tree never holds these addresses. Binding 0 is
    // the first of them (60/0/1), binding 997 the next (60/0/198); among 30,000 bindings there are
    // 31. The factor 7 shares no divisor with 50,000, so the other bindings all get different
    // variables and none is bound twice by chance.
    return i % 997 == 0 ? DB_Address(60, 0, 1 + i % 200) : variableAddress(i * 7);
}

// Built once per benchmark run, outside the timed loop. The constructor goes from the settings to
// the window, the variables, the program pages and the visualization pages, and ends with the
// panel whose search is measured.
struct SearchProject {
    SearchProject()
    {
        setMainSettings(&settings);
        // Every dialog request is answered with Ok, so a search that asks something goes on
        // without a user.
        Dialog_Seam::setHandler([](const Dialog_Seam::Request&) {
            Dialog_Seam::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
        window = std::make_unique<Main_Window_Base>();
        registerTextWidgetClasses();

        DB_Address_Database& tree = currentProject()->addressDatabase();
        for (int main = 1; main <= MainGroups; ++main) {
            tree.addMainGroup(DB_Address_Main_Group(main, "Haus " + std::to_string(main)));
            for (int middle = 1; middle <= MiddleGroups; ++middle)
                tree.addMiddleGroup(DB_Address_Middle_Group(main, middle, "Etage"));
        }
        for (int i = 0; i < Variables; ++i) {
            const DB_Address a = variableAddress(i);
            tree.addSubGroup(DB_Address_Sub_Group(a.main, a.middle, a.sub, "Variable " + std::to_string(i), 1, 0));
            // Only the presence of the key counts; the baseline compares the result of find with
            // nullptr and never reads the 1.
            held.insert(a, 1);
        }
        variables = new Address_Main_Window(window.get());
        // Filled only after the last variable was added, so that the window lists all of them.
        variables->fillTree(false);
        studio.variables = variables;

        // Runs on across both kinds of pages: 0 to 19,999 go to the block ports, 20,000 to 29,999
        // to the widget links.
        int binding = 0;
        for (int p = 0; p < ProgramPages; ++p) {
            DB_FB_Page page;
            page.id = "{page-" + std::to_string(p) + "}";
            page.caption = "Seite " + std::to_string(p);
            for (int b = 0; b < BlocksPerPage; ++b) {
                DB_FB_Control control;
                control.typeId = FB_Type_Id::AND;
                control.id = "{block-" + std::to_string(p) + "-" + std::to_string(b) + "}";
                control.pageId = page.id;
                control.comment = "Block " + std::to_string(b);
                control.x = static_cast<float>((b % 5) * 160);
                control.y = static_cast<float>((b / 5) * 120);
                control.inputs.resize(3);
                control.outputs.resize(1);
                for (DB_FB_Control::PORT* port :
                     {&control.inputs[0], &control.inputs[1], &control.inputs[2], &control.outputs[0]}) {
                    const DB_Address a = boundAddress(binding++);
                    port->variable = DB_Address_Sub_Group(a.main, a.middle, a.sub, "Variable", 1, 0);
                }
                // A few blocks write the variable of the block before.
                if ((p * BlocksPerPage + b) % 100 == 99)
                    control.outputs[0].variable = page.controls.back().outputs[0].variable;
                // Appended after the test above, so back() there still means the block before. The
                // test only hits block 24 of every fourth page (page 3: 75 + 24 = 99), where the
                // list is never empty; that makes 50 pairs of outputs with one variable.
                page.controls.push_back(control);
            }
            currentProject()->fbPages().pages.push_back(page);
        }
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
        studio.pages = area.get();
        // The pages must already be in the project here: the area takes them from there, and the
        // baseline walks them through programPages().
        area->syncProgramPages(false);

        for (int p = 0; p < VisuPages; ++p) {
            area->addVisuPage("Bedienung " + QString::number(p), 1024, 768);
            // Relies on addVisuPage leaving the new page current; otherwise the widgets would pile
            // up on one page.
            Widget_Page* page = area->currentVisuPage();
            for (int w = 0; w < WidgetsPerPage; ++w) {
                Widget_Base* widget = page->createNewWidget(1, static_cast<float>((w % 8) * 120),
                                                            static_cast<float>((w / 8) * 60));
                // Tops up a widget that starts with fewer than two links, so that link(0) and
                // link(1) below exist.
                while (widget->record.linkCount() < 2)
                    widget->record.addLink(DB_Widget::LINK("Wert"));
                widget->record.link(0)->address = boundAddress(binding++);
                widget->record.link(1)->address = boundAddress(binding++);
            }
        }
        // Every page built before anything is timed: a repetition starts
        // with a fresh project, and its first iteration would otherwise time
        // the building of the pages on one side and not the other.
        area->allPages();
        panel = std::make_unique<Diagnostic_Main_Ui>(window.get());
        // Index 700 is the variable boundAddress(100) names, the first input of block 0 on page 1.
        // It is looked up once the tree is complete, and the pointer is used for the whole run.
        searched = tree.findSubGroup(variableAddress(7 * 100).main, variableAddress(7 * 100).middle,
                                     variableAddress(7 * 100).sub);
    }
    // The panel and the area were given the window as parent, and a parent in Qt deletes its
    // children, so they have to go before it or they would be deleted twice. The settings are
    // withdrawn last, while the member they point to still exists.
    ~SearchProject()
    {
        panel.reset();
        area.reset();
        window.reset();
        Dialog_Seam::setHandler({});
        setMainSettings(nullptr);
    }
    // The address of the settings member is registered globally, so the object has to stay where
    // it was built.
    SearchProject(const SearchProject&) = delete;
    SearchProject& operator=(const SearchProject&) = delete;

    Diagnostic_Search* view() const { return panel->searchView(); }

    Main_Settings settings;
    StudioServicesFake studio;
    std::unique_ptr<Main_Window_Base> window;
    Address_Main_Window* variables = nullptr; //!< a child of the window
    std::unique_ptr<Studio_Main_Pages_Ui> area;
    std::unique_ptr<Diagnostic_Main_Ui> panel;
    AddressHashMap<char> held;                //!< every variable's address
    DB_Address_Sub_Group* searched = nullptr; //!< a variable bound a few times
};

// The least work a search can do: one hash lookup per port and link, without building any rows. A
// hit adds 1, an address without a variable adds 0.
void BM_SearchBaseline(benchmark::State& state)
{
    SearchProject setup;
    for (auto _ : state) {
        int found = 0;
        for (FB_Page* page : setup.area->programPages()) {
            for (FB_Base* block : page->blocks) {
                for (const DB_FB_Control::PORT& port : block->control().inputs)
                    found += setup.held.find(port.variable.address()) != nullptr;
                for (const DB_FB_Control::PORT& port : block->control().outputs)
                    found += setup.held.find(port.variable.address()) != nullptr;
            }
        }
        for (Widget_Page* page : setup.area->visuPages()) {
            for (Widget_Base* widget : page->widgets()) {
                for (const DB_Widget::LINK& link : widget->record.links())
                    found += setup.held.find(link.address) != nullptr;
            }
        }
        // Nothing else reads the sum, so without this the compiler could drop the lookups.
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SearchBaseline)->Unit(benchmark::kMillisecond);

void BM_SearchCheckValidAddresses(benchmark::State& state)
{
    SearchProject setup;
    int rows = 0;
    for (auto _ : state)
        rows = setup.view()->checkValidAddresses();
    // Shows the result of the last pass beside the time, so a project that no longer gives the
    // check anything to list stands out.
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SearchCheckValidAddresses)->Unit(benchmark::kMillisecond);

void BM_SearchCheckMultipleOutputs(benchmark::State& state)
{
    SearchProject setup;
    int rows = 0;
    for (auto _ : state)
        rows = setup.view()->checkMultipleOutputs();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SearchCheckMultipleOutputs)->Unit(benchmark::kMillisecond);

void BM_SearchAddress(benchmark::State& state)
{
    SearchProject setup;
    for (auto _ : state)
        setup.view()->searchAddress(setup.searched);
    // The search's outcome is read from the result list after the timing, and only top-level items
    // are counted.
    state.counters["rows"] = setup.view()->resultList()->topLevelItemCount();
}
BENCHMARK(BM_SearchAddress)->Unit(benchmark::kMillisecond);

} // namespace
