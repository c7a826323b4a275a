// Saving and opening a large project against bare SQLite writing and reading
// the same rows. Goals, both on one core (taskset -c 0): save <= 2.0x the
// bare write, open <= 4.0x the bare single-threaded read.
//
// The project: 50,000 variables (500 middle groups of 100), 200 program pages
// of 25 blocks, 100 visualization pages of 50 widgets, the single records.
// The bare baseline stores rows of exactly the sizes the project file holds
// (one table, one prepared statement, one transaction) and reads them back.
// Both write every row into emptied tables: a save writes only the rows
// that differ from what the file holds, so the save is timed after its
// tables were emptied (untimed), as the bare table is.

#include "BenchProjectFill.h"
#include "BenchRatios.h"
#include "DB_Project_File.h"
#include "ProjectTables.h"
#include "SetupAnswers.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

namespace {

const bool goals = BenchRatios::add("BM_ProjectSave/real_time", "BM_BareWrite/real_time", 2.0)
                   && BenchRatios::add("BM_ProjectOpen/real_time", "BM_BareRead/real_time", 4.0);

// Every stored DATA text of the fourteen record tables of the file, table by
// table in stored order.
std::vector<std::string> recordRows(const std::string& path)
{
    DB_Project_File project;
    if (!project.open(path.c_str())) {
        std::fprintf(stderr, "open failed: %s\n", project.lastError());
        std::abort();
    }
    std::vector<std::string> rows;
    for (int i = 0; i + 1 < ProjectTableCount; ++i) {
        const std::string sql = "SELECT DATA FROM " + quotedTableName(projectTableName(projectTableAt(i)))
            + " ORDER BY rowid";
        DB_SQLite_Statement select = project.prepare(sql);
        while (select.step() == SQLITE_ROW)
            rows.push_back(select.columnText(0));
    }
    return rows;
}

// One saved project file and the sizes of all of its record rows.
struct BenchProject {
    QTemporaryDir dir;
    std::string path;
    std::vector<std::string> rows; //!< every stored DATA text of the fourteen record tables

    BenchProject()
    {
        path = dir.filePath("bench.zpro").toStdString();
        std::string error;
        if (!BenchProjectFill::write(path, BenchProjectFill::Shape(), &error)) {
            std::fprintf(stderr, "project not written: %s\n", error.c_str());
            std::abort();
        }
        rows = recordRows(path);
    }
};

BenchProject& benchProject()
{
    static BenchProject project;
    return project;
}

// Empties the record tables behind the project's back (the next save finds
// them changed and reads what they hold first), so that it writes every row.
bool emptyRecordTables(DB_Project_File& project)
{
    bool ok = true;
    for (int i = 0; ok && i + 1 < ProjectTableCount; ++i)
        ok = project.exec("DELETE FROM " + quotedTableName(projectTableName(projectTableAt(i))));
    return ok;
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
        state.PauseTiming();
        const bool emptied = emptyRecordTables(project);
        state.ResumeTiming();
        if (!emptied || !project.save(false)) {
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

// The save after an open, as the user's Speichern does it (the header's
// save time stamped, every other row unchanged), on the 25 MB project of the
// whole-open benchmarks and on four times that. The file is one this version
// saved: every record keeps the print of its row from the open, and every
// list the open found stored as it stands is taken as its rows, so the first
// save serializes the header only and walks no list, as a later save does:
// at most 1.3x a later save, and /4 at most 1.3x /1 for both.
const bool saveGoals = BenchRatios::add("BM_ProjectSaveFirst/4", "BM_ProjectSaveFirst/1", 1.3)
                       && BenchRatios::add("BM_ProjectSaveFirst/1", "BM_ProjectSaveLater/1", 1.3)
                       && BenchRatios::add("BM_ProjectSaveFirst/4", "BM_ProjectSaveLater/4", 1.3)
                       && BenchRatios::add("BM_ProjectSaveLater/4", "BM_ProjectSaveLater/1", 1.3);

// The user's Speichern a second or more after the last save: the header
// takes a new save time, so its row is written and committed. (A save in
// the same second as the one before finds nothing changed and commits
// nothing, which no save a user makes after an edit costs.)
bool saveWithNewTime(DB_Project_File& project)
{
    ++project.project().saveTime;
    return project.save(false);
}

struct ScaledProject {
    QTemporaryDir dir;
    std::string path;

    explicit ScaledProject(int scale)
    {
        path = dir.filePath("scaled.zpro").toStdString();
        BenchProjectFill::Shape shape;
        shape.middleGroups = 500 * scale;
        shape.fbPages = 50 * scale;
        shape.blocksPerPage = 100;
        shape.widgetPages = 50 * scale;
        shape.widgetsPerPage = 100;
        std::string error;
        if (!BenchProjectFill::write(path, shape, &error)) {
            std::fprintf(stderr, "project not written: %s\n", error.c_str());
            std::abort();
        }
    }
};

ScaledProject& scaledProject(int scale)
{
    if (scale == 1) {
        static ScaledProject single(1);
        return single;
    }
    static ScaledProject fourTimes(4);
    return fourTimes;
}

// Page faults of this process so far: memory touched for the first time
// costs one each, and on a virtual machine each is dear.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The scaled project opened and saved once, so the rounds start from a file
// the studio wrote; false, the benchmark skipped with the error, when either
// fails.
bool openSaved(DB_Project_File& project, const ScaledProject& bench, benchmark::State& state)
{
    if (project.open(bench.path.c_str()) && saveWithNewTime(project))
        return true;
    state.SkipWithError(project.lastError());
    return false;
}

// Times `save` as the first after an open: each iteration opens the file
// anew (not timed). A studio saving the project it just opened has no
// memory of an earlier project to reuse: what the save needs anew it
// touches for the first time. So the memory the last iteration freed goes
// back to the system before the open; "faults" counts the pages a save
// touched first.
void timeFirstSave(benchmark::State& state, bool (*save)(DB_Project_File&))
{
    const ScaledProject& bench = scaledProject(static_cast<int>(state.range(0)));
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        auto project = std::make_unique<DB_Project_File>();
        const bool opened = project->open(bench.path.c_str());
        const long faultsBefore = pageFaults();
        state.ResumeTiming();
        if (!opened || !save(*project)) {
            state.SkipWithError(project->lastError());
            return;
        }
        state.PauseTiming();
        faults += pageFaults() - faultsBefore;
        project.reset();
        state.ResumeTiming();
    }
    state.counters["faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// Times `save` after one open and save, every iteration again.
void timeLaterSave(benchmark::State& state, bool (*save)(DB_Project_File&))
{
    const ScaledProject& bench = scaledProject(static_cast<int>(state.range(0)));
    DB_Project_File project;
    if (!openSaved(project, bench, state))
        return;
    const long faultsBefore = pageFaults();
    for (auto _ : state) {
        if (!save(project)) {
            state.SkipWithError(project.lastError());
            return;
        }
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(pageFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}

void BM_ProjectSaveFirst(benchmark::State& state)
{
    timeFirstSave(state, saveWithNewTime);
}
// Each iteration opens the file untimed (a second or more at /4) for a
// save of milliseconds: left to itself the library would repeat that, and
// its warm-up too, until the saves add up to its minimum times, hundreds of
// opens a repetition. A few saves a repetition and a warm-up of one (what
// is measured is the first save after an open anyway), the median of the
// repetitions taken, give both figures within a minute on one core; the
// save is as long as ever. (A warm-up time of 0 would fall back to the
// command line's.)
BENCHMARK(BM_ProjectSaveFirst)
    ->Arg(1)
    ->Arg(4)
    ->MinTime(0.01)
    ->MinWarmUpTime(1e-6)
    ->Unit(benchmark::kMillisecond);

// One open, then every iteration saves again.
void BM_ProjectSaveLater(benchmark::State& state)
{
    timeLaterSave(state, saveWithNewTime);
}
BENCHMARK(BM_ProjectSaveLater)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// What a save of one changed header costs the file alone, without the
// model: the tables checked, the header row written over in a transaction,
// the commit. Its first run after an open against its later runs is what
// the caches an open leaves cold cost (SQLite's pages read again, the
// processor's caches refilled): the floor under BM_ProjectSaveFirst's ratio
// to BM_ProjectSaveLater. Printed without a goal.
bool saveHeaderBare(DB_Project_File& project)
{
    static const std::string touchHeader = "UPDATE " + quotedTableName(projectTableName(ProjectTable::Project))
        + " SET DATA=DATA WHERE rowid=(SELECT min(rowid) FROM "
        + quotedTableName(projectTableName(ProjectTable::Project)) + ")";
    return project.createTables() && project.beginTransaction() && project.exec(touchHeader)
        && project.commitTransaction();
}

const bool bareGoals = BenchRatios::add("BM_ProjectSaveFirstBare/1", "BM_ProjectSaveLaterBare/1", 0)
                       && BenchRatios::add("BM_ProjectSaveFirstBare/4", "BM_ProjectSaveLaterBare/4", 0);

void BM_ProjectSaveFirstBare(benchmark::State& state)
{
    timeFirstSave(state, saveHeaderBare);
}
// A fixed count: each iteration opens the file, which its short timed part
// would otherwise repeat for minutes.
BENCHMARK(BM_ProjectSaveFirstBare)->Arg(1)->Arg(4)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_ProjectSaveLaterBare(benchmark::State& state)
{
    timeLaterSave(state, saveHeaderBare);
}
BENCHMARK(BM_ProjectSaveLaterBare)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The variable an installer adds: in a middle group of the tree (31/7 in
// the project of 50,000 variables), after the group's last one.
DB_Address_Sub_Group addedVariable(int scale, int n)
{
    DB_Address_Sub_Group variable;
    variable.setAddress(DB_Address(32 * scale - 1, 7, 101 + n % 150));
    variable.setComment("Neu " + std::to_string(n));
    variable.setDataType(1);
    return variable;
}

// One variable added in a middle group, then the user's Speichern, on the
// project of BM_ProjectSaveFirst (/1) and four times that (/4). The save
// serializes the new variable (and the header) and writes their rows,
// wherever the variable goes, and walks only the variables of the group
// the edit reached: it costs what a save without the edit costs (at most
// 1.2x BM_ProjectSaveLater), about the same at either size (/4 at most 1.3x
// /1), and on one core at most 200 ms. The variable added before is taken
// out again and saved, untimed, so every save adds one.
const bool addedGoals = BenchRatios::add("BM_ProjectSaveAddedVariable/1", "BM_ProjectSaveLater/1", 1.2)
                        && BenchRatios::add("BM_ProjectSaveAddedVariable/4", "BM_ProjectSaveLater/4", 1.2)
                        && BenchRatios::add("BM_ProjectSaveAddedVariable/4", "BM_ProjectSaveAddedVariable/1", 1.3)
                        && BenchRatios::addLimit("BM_ProjectSaveAddedVariable/1", 200);

// One round's untimed step of the added-variable rows: the variable the
// round before added is taken out again and saved, and the next one added.
// False when that save failed.
bool swapAddedVariable(DB_Project_File& project, int scale, int& n)
{
    bool removed = true;
    if (n > 0) {
        project.addressDatabase().removeSubGroup(addedVariable(scale, n - 1).address());
        removed = saveWithNewTime(project);
    }
    project.addressDatabase().addSubGroup(addedVariable(scale, n++));
    return removed;
}

void BM_ProjectSaveAddedVariable(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const ScaledProject& bench = scaledProject(scale);
    DB_Project_File project;
    if (!openSaved(project, bench, state))
        return;
    long long changes = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool removed = swapAddedVariable(project, scale, n);
        const long long before = project.rowsChangedSinceOpen();
        state.ResumeTiming();
        if (!removed || !saveWithNewTime(project)) {
            state.SkipWithError(project.lastError());
            return;
        }
        state.PauseTiming();
        changes += project.rowsChangedSinceOpen() - before;
        state.ResumeTiming();
    }
    state.counters["rows_written"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
    state.counters["serialized"] = static_cast<double>(project.recordsSerializedByLastSave());
}
BENCHMARK(BM_ProjectSaveAddedVariable)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The net after a save (DB_Project_File::checkPrints), as the studio runs
// it in the window's idle turns: after one added variable and a save
// (untimed), every record whose print a save keeps is serialized and
// compared, in slices of SliceMs. Timed: the whole walk, the net's cost per
// save; "slices" and "longest_slice_ms" say how it was cut. /N/1 with the
// Modbus master of 255 devices of 512 registers (47 MB), which no slice can
// cut. No goal, reported.
void BM_ProjectPrintNet(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds SliceMs(4);
    const int scale = static_cast<int>(state.range(0));
    const ScaledProject& bench = scaledProject(scale);
    DB_Project_File project;
    if (!openSaved(project, bench, state))
        return;
    if (state.range(1) != 0) {
        project.modbusMaster().setText(SetupAnswers::fullModbusMaster());
        if (!saveWithNewTime(project)) {
            state.SkipWithError(project.lastError());
            return;
        }
    }
    int n = 0;
    long long slices = 0;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool removed = swapAddedVariable(project, scale, n);
        if (!removed || !saveWithNewTime(project)) {
            state.SkipWithError(project.lastError());
            return;
        }
        state.ResumeTiming();
        for (bool done = false; !done; ++slices) {
            const Clock::time_point start = Clock::now();
            done = project.checkPrints(SliceMs);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["slices"] = benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kAvgIterations);
    state.counters["longest_slice_ms"] = longest;
    state.counters["untrue"] = static_cast<double>(project.untruePrintsFoundByCheck());
}
BENCHMARK(BM_ProjectPrintNet)->Args({1, 0})->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMillisecond);

// The project of BM_ProjectSave as a file another program (or a version
// before the rows had gaps) wrote: every record table holds its rows at
// rowids 1, 2, 3, ... in order.
struct GaplessProject {
    QTemporaryDir dir;
    std::string path;

    GaplessProject()
    {
        path = dir.filePath("lueckenlos.zpro").toStdString();
        QFile::copy(QString::fromStdString(benchProject().path), QString::fromStdString(path));
        std::string error;
        if (!BenchProjectFill::removeGaps(path, &error)) {
            std::fprintf(stderr, "gapless project not written: %s\n", error.c_str());
            std::abort();
        }
    }
};

// The first save after an open of that file and one variable added in the
// middle of the tree: the variable table is given gaps in one statement that
// moves each of its rows once, then the new row goes between two. The whole
// save (which, as every first save after an open, also serializes every
// record) against a bare write of all of the project's rows into empty
// tables (BM_BareWrite): at most 2.5x.
const bool gaplessGoals = BenchRatios::add("BM_ProjectSaveGaplessFirst/real_time", "BM_BareWrite/real_time", 2.5);

void BM_ProjectSaveGaplessFirst(benchmark::State& state)
{
    const BenchProject& bench = benchProject();
    static GaplessProject gapless;
    QTemporaryDir dir;
    const std::string path = dir.filePath("kopie.zpro").toStdString();
    long long changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QString::fromStdString(path));
        QFile::copy(QString::fromStdString(gapless.path), QString::fromStdString(path));
        auto project = std::make_unique<DB_Project_File>();
        const bool opened = project->open(path.c_str());
        project->addressDatabase().addSubGroup(DB_Address_Sub_Group(16, 7, 150, "Neu", 1, 1));
        const long long before = project->rowsChangedSinceOpen();
        state.ResumeTiming();
        if (!opened || !saveWithNewTime(*project)) {
            state.SkipWithError(project->lastError());
            return;
        }
        state.PauseTiming();
        changes += project->rowsChangedSinceOpen() - before;
        project.reset();
        state.ResumeTiming();
    }
    state.counters["rows_written"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
    state.counters["rows"] = static_cast<double>(bench.rows.size());
}
BENCHMARK(BM_ProjectSaveGaplessFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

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

    bool empty() { return sqlite3_exec(db, "DELETE FROM `rows`", nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Into the emptied table.
    bool write(const std::vector<std::string>& rows)
    {
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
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

// The bare side of BM_ProjectSaveAddedVariable: a table of bare SQLite
// holding the rows of the same project, and the same change to the file,
// one transaction that inserts a variable's row amid the rows and rewrites
// the header's. (The save also finds out what changed: it serializes the
// changed records and compares every record's kept fingerprint with its
// stored row's.)
void BM_ProjectSaveAddedVariableBaseline(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const std::vector<std::string> rows = recordRows(scaledProject(scale).path);
    BareFile bare;
    if (!bare.empty() || !bare.write(rows)) {
        state.SkipWithError(sqlite3_errmsg(bare.db));
        return;
    }
    const std::string variable = rows[rows.size() / 2];
    const std::string header = rows.front();
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_prepare_v2(bare.db, "INSERT INTO `rows`(rowid,DATA) VALUES(?,?)", -1, &insert, nullptr);
    sqlite3_prepare_v2(bare.db, "UPDATE `rows` SET DATA=? WHERE rowid=1", -1, &update, nullptr);
    sqlite3_prepare_v2(bare.db, "DELETE FROM `rows` WHERE rowid=?", -1, &remove, nullptr);
    // Rows 1, 2, ...: the new row goes past the end, where a free rowid is.
    const sqlite3_int64 rowid = static_cast<sqlite3_int64>(rows.size()) + 1;
    bool ok = insert && update && remove;
    for (auto _ : state) {
        if (!ok)
            break;
        sqlite3_exec(bare.db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(insert, 1, rowid);
        sqlite3_bind_text(insert, 2, variable.data(), static_cast<int>(variable.size()), SQLITE_STATIC);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        sqlite3_bind_text(update, 1, header.data(), static_cast<int>(header.size()), SQLITE_STATIC);
        ok = sqlite3_step(update) == SQLITE_DONE && ok;
        sqlite3_reset(update);
        ok = sqlite3_exec(bare.db, "END TRANSACTION", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
        state.PauseTiming();
        sqlite3_bind_int64(remove, 1, rowid);
        ok = sqlite3_step(remove) == SQLITE_DONE && ok;
        sqlite3_reset(remove);
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(update);
    sqlite3_finalize(remove);
    if (!ok)
        state.SkipWithError(sqlite3_errmsg(bare.db));
}
BENCHMARK(BM_ProjectSaveAddedVariableBaseline)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BareWrite(benchmark::State& state)
{
    BenchProject& bench = benchProject();
    BareFile bare;
    for (auto _ : state) {
        state.PauseTiming();
        const bool emptied = bare.empty();
        state.ResumeTiming();
        if (!emptied || !bare.write(bench.rows)) {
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
    bare.empty();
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
    if (!project.open(bench.path.c_str()) || !bare.empty() || !bare.write(bench.rows)) {
        state.SkipWithError("setup failed");
        return;
    }
    double save = 0, bareWrite = 0, open = 0, bareRead = 0, openCpu = 0, bareReadCpu = 0;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    for (auto _ : state) {
        // Both write every row into emptied tables (see the top).
        const bool emptied = emptyRecordTables(project) && bare.empty();
        const auto t0 = Clock::now();
        const bool saved = emptied && project.save(false);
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
