// A busy bus in the telegram monitor of a large project.
//
//   BM_TelegramMonitor/0 and /50 vs BM_TelegramMonitorBaseline/0 and /50:
//   10,000 group telegrams (41) through the diagnostics panel into the
//   telegram monitor of a project of 50,000 variables, with an empty filter
//   (telegrams to any variable, some to addresses without one) and with 50
//   filter rows (every telegram to one of them, so every one is listed after
//   the scan of the filter); against a bare QTableWidget that appends the
//   same rows, their ten texts made before the run, and drops its oldest
//   rows as the monitor does (it keeps a few hundred). Goal: ratio <= 2.0.
//   Both sides check that every telegram was listed: the last row is the
//   last telegram's.

#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Diagnostic_Base.h"
#include "Diagnostic_Events.h"
#include "Diagnostic_Events_FilterTree.h"
#include "Diagnostic_Main_Ui.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTableWidget>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_TelegramMonitor/0", "BM_TelegramMonitorBaseline/0", 2.0)
                   && BenchRatios::add("BM_TelegramMonitor/50", "BM_TelegramMonitorBaseline/50", 2.0);

constexpr int Variables = 50000;
constexpr int Telegrams = 10000;
constexpr int Columns = Diagnostic_Events::ColumnCount;

DB_Address addressOf(int i)
{
    return DB_Address(i / 5000, (i / 100) % 50, i % 100);
}

// The filter's variables: spread over the whole tree.
int filterVariable(int k)
{
    return k * (Variables / 50) + 7;
}

using Row = std::array<std::optional<QString>, Columns>; // nothing: no cell

// A main window whose project holds the variables, the panel, and the
// telegrams as the link delivers them.
class Bus
{
public:
    explicit Bus(int filterRows)
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<Main_Window_Base>();
        DB_Address_Database& variables = currentProject()->addressDatabase();
        static const int types[] = {DataType_Float16, DataType_Switch, DataType_Percent, DataType_Counter16,
                                    DataType_Time,    DataType_Date,   DataType_Float32, DataType_Text};
        for (int i = 0; i < Variables; ++i) {
            const DB_Address a = addressOf(i);
            variables.addSubGroup(
                DB_Address_Sub_Group(a.main, a.middle, a.sub, "Variable " + std::to_string(i), types[i % 8], 1));
        }
        panel = std::make_unique<Diagnostic_Main_Ui>();
        Diagnostic_Events_FilterTree* filter = panel->eventsView()->filterTree();
        for (int k = 0; k < filterRows; ++k) {
            const DB_Address a = addressOf(filterVariable(k));
            new Item_SubGroup(filter, Item_SubGroup::ItemType, variables.findSubGroup(a.main, a.middle, a.sub));
        }

        std::mt19937 random(4711);
        std::uniform_int_distribution<int> anyVariable(0, Variables - 1);
        std::uniform_int_distribution<int> anyFilterRow(0, 49);
        std::uniform_int_distribution<int> percent(0, 99);
        std::uniform_int_distribution<int> anyByte(0, 255);
        telegrams.resize(Telegrams);
        for (DB_Address_Network_Telegram& telegram : telegrams) {
            const int kind = percent(random);
            DB_Address group = addressOf(filterRows > 0 ? filterVariable(anyFilterRow(random)) : anyVariable(random));
            // Without a filter, some telegrams of addresses no variable has.
            if (filterRows == 0 && kind < 5)
                group = DB_Address(20, 7, kind);
            telegram.setOrigin(5);
            telegram.setMode(kind < 80 ? DB_Address_Network_Telegram::Mode_Write
                                       : (kind < 90 ? DB_Address_Network_Telegram::Mode_Response
                                                    : DB_Address_Network_Telegram::Mode_Read));
            telegram.setSenderAddress(1, 1, kind);
            telegram.setGroupAddress(group.main, group.middle, group.sub);
            telegram.setValueSize(4);
            for (int b = 0; b < 4; ++b)
                telegram.valueData()[b] = static_cast<unsigned char>(anyByte(random));
        }
    }
    ~Bus()
    {
        panel.reset();
        window.reset();
        setMainSettings(nullptr);
    }

    void deliver(int i)
    {
        Network_Message header;
        header.init(Network_Command::Bus_Telegram, DB_Address_Network_Telegram::Size);
        header.seconds = 1710000000 + i / 100;
        header.microseconds = (i % 100) * 10000;
        panel->onNetworkMessage(&header, telegrams[static_cast<std::size_t>(i)].data());
    }
    void deliverAll()
    {
        for (int i = 0; i < Telegrams; ++i)
            deliver(i);
    }

    QTableWidget* table() const { return panel->eventsView()->table(); }

    // The monitor keeps only its newest rows: every telegram was listed when
    // the last row is the last telegram's and the table holds what it keeps.
    static bool listedEvery(const QTableWidget* table, const DB_Address_Network_Telegram& last)
    {
        const int rows = table->rowCount();
        const QTableWidgetItem* group =
            rows > 0 ? table->item(rows - 1, Diagnostic_Events::Column_Group) : nullptr;
        return rows >= Diagnostic_Base::KeptRows && group
            && group->text() == QString::fromStdString(last.groupAddress().toString('/'));
    }

    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<Diagnostic_Main_Ui> panel;
    std::vector<DB_Address_Network_Telegram> telegrams;
};

void BM_TelegramMonitor(benchmark::State& state)
{
    Bus bus(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        bus.panel->clearAll();
        state.ResumeTiming();
        bus.deliverAll();
        benchmark::DoNotOptimize(bus.table()->rowCount());
    }
    if (!Bus::listedEvery(bus.table(), bus.telegrams.back()))
        state.SkipWithError("the monitor did not list every telegram");
}
BENCHMARK(BM_TelegramMonitor)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_TelegramMonitorBaseline(benchmark::State& state)
{
    // The row of every telegram, taken from the monitor before the run one
    // telegram at a time (it drops its oldest rows).
    std::vector<Row> rows;
    DB_Address_Network_Telegram last;
    {
        Bus bus(static_cast<int>(state.range(0)));
        last = bus.telegrams.back();
        for (int i = 0; i < Telegrams; ++i) {
            bus.panel->clearAll();
            bus.deliver(i);
            QTableWidget* source = bus.table();
            if (source->rowCount() != 1)
                continue; // filtered out
            Row& texts = rows.emplace_back();
            for (int c = 0; c < Columns; ++c)
                if (const QTableWidgetItem* item = source->item(0, c))
                    texts[static_cast<std::size_t>(c)] = item->text();
        }
    }
    QTableWidget table(0, Columns);
    for (auto _ : state) {
        state.PauseTiming();
        table.setRowCount(0);
        state.ResumeTiming();
        for (const Row& texts : rows) {
            // The monitor's trimming, as it does it between two ticks.
            if (table.rowCount() >= 2 * Diagnostic_Base::MaxRows)
                table.model()->removeRows(0, table.rowCount() - Diagnostic_Base::KeptRows);
            const int row = table.rowCount();
            table.setRowCount(row + 1);
            for (int c = 0; c < Columns; ++c)
                if (const std::optional<QString>& text = texts[static_cast<std::size_t>(c)])
                    table.setItem(row, c, new QTableWidgetItem(*text));
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    if (!Bus::listedEvery(&table, last))
        state.SkipWithError("the baseline did not list every telegram");
}
BENCHMARK(BM_TelegramMonitorBaseline)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
