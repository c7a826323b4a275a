// Saving and opening a large project against bare SQLite writing and reading
// the same rows. Goals, both on one core (taskset -c 0): save <= 2.0x the
// bare write, open <= 4.0x the bare single-threaded read.
//
// The project: 50,000 variables (500 middle groups of 100), 200 program pages
// of 25 blocks, 100 visualization pages of 50 widgets, the single records.
// The bare baseline stores rows of exactly the sizes the project file holds
// (one table, one prepared statement, one transaction) and reads them back.

#include "DB_Project_File.h"
#include "ProjectTables.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace {

constexpr int MiddleGroups = 500;
constexpr int VariablesPerMiddleGroup = 100;
constexpr int MiddleGroupsPerMainGroup = 8;
constexpr int FbPages = 200;
constexpr int BlocksPerPage = 25;
constexpr int WidgetPages = 100;
constexpr int WidgetsPerPage = 50;

std::string pageId(const char* kind, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s-%08d-0000-4000-8000-000000000000", kind, n);
    return text;
}

void fillVariables(DB_Address_Database& tree)
{
    for (int m = 0; m < MiddleGroups; ++m) {
        const int main = m / MiddleGroupsPerMainGroup;
        const int middle = m % MiddleGroupsPerMainGroup;
        if (middle == 0) {
            DB_Address_Main_Group mainGroup;
            mainGroup.setMain(main);
            mainGroup.setName("Geschoss " + std::to_string(main));
            tree.addMainGroup(mainGroup);
        }
        DB_Address_Middle_Group middleGroup;
        middleGroup.setMain(main);
        middleGroup.setMiddle(middle);
        middleGroup.setName("Raum " + std::to_string(m));
        tree.addMiddleGroup(middleGroup);
        for (int s = 0; s < VariablesPerMiddleGroup; ++s) {
            DB_Address_Sub_Group variable;
            variable.setAddress(DB_Address(main, middle, s + 1));
            variable.setComment("Licht Raum " + std::to_string(m) + " Kanal " + std::to_string(s));
            // Mostly switches and scaled values, every tenth a text.
            variable.setDataType(s % 10 == 9 ? 15 : (s % 2 == 0 ? 1 : 9));
            tree.addSubGroup(variable);
        }
    }
}

void fillFbPages(DB_FB_Page_List& list)
{
    for (int p = 0; p < FbPages; ++p) {
        DB_FB_Page page;
        page.id = pageId("fb", p);
        page.caption = "Programm " + std::to_string(p);
        list.addPage(page);
        for (int b = 0; b < BlocksPerPage; ++b) {
            DB_FB_Control control;
            control.id = pageId("block", p * BlocksPerPage + b);
            control.pageId = page.id;
            control.typeId = 10 + b % 20;
            control.x = 40 + 160 * (b % 5);
            control.y = 40 + 120 * (b / 5);
            for (int i = 0; i < 6; ++i) {
                DB_FB_Control::PORT port;
                port.variable.setAddress(DB_Address(b % 30, i, p % 250));
                port.variable.setComment("Eingang " + std::to_string(i));
                (i < 4 ? control.inputs : control.outputs).push_back(port);
            }
            for (int i = 0; i < 3; ++i)
                control.addParameter(DB_FB_Control::PARAMETER("Parameter " + std::to_string(i), std::to_string(i * 100), ""));
            list.addControl(control);
        }
    }
}

void fillWidgetPages(DB_Widget_Page_List& list)
{
    for (int p = 0; p < WidgetPages; ++p) {
        DB_Widget_Page page;
        page.id = pageId("visu", p);
        page.caption = "Bedienseite " + std::to_string(p);
        list.addPage(page);
        for (int w = 0; w < WidgetsPerPage; ++w) {
            DB_Widget widget;
            widget.id = pageId("widget", p * WidgetsPerPage + w);
            widget.pageId = page.id;
            widget.typeId = 1 + w % 12;
            widget.x = 10 + 90 * (w % 10);
            widget.y = 10 + 60 * (w / 10);
            widget.width = 80;
            widget.height = 50;
            for (int i = 0; i < 2; ++i) {
                DB_Widget::LINK link;
                link.address = DB_Address(w % 30, i, p % 250);
                widget.addLink(link);
            }
            for (int i = 0; i < 4; ++i) {
                DB_Widget::PARAMETER parameter;
                parameter.value = "Wert " + std::to_string(i);
                widget.parameters.push_back(parameter);
            }
            list.addWidget(widget);
        }
    }
}

// One saved project file and the sizes of all of its record rows.
struct BenchProject {
    QTemporaryDir dir;
    std::string path;
    std::vector<std::string> rows; //!< every stored DATA text of the fourteen record tables

    BenchProject()
    {
        path = dir.filePath("bench.zpro").toStdString();
        DB_Project_File project;
        if (!project.open(path.c_str())) {
            std::fprintf(stderr, "open failed: %s\n", project.lastError());
            std::abort();
        }
        fillVariables(project.addressDatabase());
        fillFbPages(project.fbPages());
        fillWidgetPages(project.widgetPages());
        project.project().projectName = "bench";
        if (!project.save(true)) {
            std::fprintf(stderr, "save failed: %s\n", project.lastError());
            std::abort();
        }
        for (int i = 0; i + 1 < ProjectTableCount; ++i) {
            const std::string sql = "SELECT DATA FROM " + quotedTableName(projectTableName(projectTableAt(i)))
                + " ORDER BY rowid";
            DB_SQLite_Statement select = project.prepare(sql);
            while (select.step() == SQLITE_ROW)
                rows.push_back(select.columnText(0));
        }
    }
};

BenchProject& benchProject()
{
    static BenchProject project;
    return project;
}

void BM_ProjectSave(benchmark::State& state)
{
    BenchProject& bench = benchProject();
    DB_Project_File project;
    if (!project.open(bench.path.c_str())) {
        state.SkipWithError(project.lastError());
        return;
    }
    for (auto _ : state) {
        if (!project.save(false)) {
            state.SkipWithError(project.lastError());
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(bench.rows.size());
}
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjectOpen(benchmark::State& state)
{
    BenchProject& bench = benchProject();
    DB_Project_File project;
    for (auto _ : state) {
        if (!project.open(bench.path.c_str())) {
            state.SkipWithError(project.lastError());
            return;
        }
        benchmark::DoNotOptimize(project.addressDatabase());
    }
    state.counters["rows"] = static_cast<double>(bench.rows.size());
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bare SQLite on a file of its own: the same rows, one table.
struct BareFile {
    QTemporaryDir dir;
    sqlite3* db = nullptr;

    BareFile()
    {
        sqlite3_open(dir.filePath("bare.db").toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS `rows`(DATA TEXT)", nullptr, nullptr, nullptr);
    }
    ~BareFile() { sqlite3_close(db); }

    bool write(const std::vector<std::string>& rows)
    {
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DELETE FROM `rows`", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO `rows`(DATA) VALUES(?)", -1, &insert, nullptr);
        bool ok = insert != nullptr;
        for (const std::string& row : rows) {
            if (!ok)
                break;
            sqlite3_bind_text(insert, 1, row.data(), static_cast<int>(row.size()), SQLITE_STATIC);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        return sqlite3_exec(db, "END TRANSACTION", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

    std::size_t read(std::vector<std::string>& out)
    {
        out.clear();
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT DATA FROM `rows` ORDER BY rowid", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(select, 0);
            out.emplace_back(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        }
        sqlite3_finalize(select);
        return out.size();
    }
};

void BM_BareWrite(benchmark::State& state)
{
    BenchProject& bench = benchProject();
    BareFile bare;
    for (auto _ : state) {
        if (!bare.write(bench.rows)) {
            state.SkipWithError(sqlite3_errmsg(bare.db));
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(bench.rows.size());
}
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareRead(benchmark::State& state)
{
    BenchProject& bench = benchProject();
    BareFile bare;
    bare.write(bench.rows);
    std::vector<std::string> rows;
    for (auto _ : state)
        benchmark::DoNotOptimize(bare.read(rows));
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// CPU time of the whole process (every thread), which an open on several
// threads could raise while lowering the time that passes.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The goals as ratios: each iteration saves, writes bare, opens and reads
// bare in turn, so all four see the same machine state.
void BM_ProjectFile_RatioToBare(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    BenchProject& bench = benchProject();
    DB_Project_File project;
    BareFile bare;
    std::vector<std::string> rows;
    if (!project.open(bench.path.c_str()) || !bare.write(bench.rows)) {
        state.SkipWithError("setup failed");
        return;
    }
    double save = 0, bareWrite = 0, open = 0, bareRead = 0, openCpu = 0, bareReadCpu = 0;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool saved = project.save(false);
        const auto t1 = Clock::now();
        const bool written = bare.write(bench.rows);
        const auto t2 = Clock::now();
        const double cpu2 = processCpuSeconds();
        const bool opened = project.open(bench.path.c_str());
        const auto t3 = Clock::now();
        const double cpu3 = processCpuSeconds();
        bare.read(rows);
        const auto t4 = Clock::now();
        const double cpu4 = processCpuSeconds();
        if (!saved || !written || !opened) {
            state.SkipWithError(project.lastError());
            return;
        }
        save += seconds(t0, t1);
        bareWrite += seconds(t1, t2);
        open += seconds(t2, t3);
        openCpu += cpu3 - cpu2;
        bareReadCpu += cpu4 - cpu3;
        bareRead += seconds(t3, t4);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = 1000 * save / n;
    state.counters["bare_write_ms"] = 1000 * bareWrite / n;
    state.counters["open_ms"] = 1000 * open / n;
    state.counters["bare_read_ms"] = 1000 * bareRead / n;
    state.counters["save_ratio"] = save / bareWrite; // goal <= 2.0 on one core
    state.counters["open_ratio"] = open / bareRead;  // goal <= 4.0 on one core
    // On a busy machine the process waits for its core: the CPU times show
    // the cost of the work itself.
    state.counters["open_cpu_ms"] = 1000 * openCpu / n;
    state.counters["bare_read_cpu_ms"] = 1000 * bareReadCpu / n;
    state.counters["open_cpu_ratio"] = openCpu / bareReadCpu;
    state.SetLabel("goals on one core: save_ratio <= 2.0, open_ratio <= 4.0");
}
BENCHMARK(BM_ProjectFile_RatioToBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

} // namespace
