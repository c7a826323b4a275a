// A busy bus in the telegram monitor of a large project.
//
//   BM_TelegramMonitor/0 and /50 vs BM_TelegramMonitorBaseline/0 and /50:
//   10,000 group telegrams (41) through the diagnostics panel into the
//   telegram monitor of a project of 50,000 variables, with an empty filter
//   (telegrams to any variable, some to addresses without one) and with 50
//   filter rows (every telegram to one of them, so every one is listed after
//   the scan of the filter); against a bare QTableWidget that appends the
//   same rows, their ten texts made before the run. Goal: ratio <= 2.0.

#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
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

    void deliverAll()
    {
        for (int i = 0; i < Telegrams; ++i) {
            Network_Message header;
            header.init(Network_Command::Bus_Telegram, DB_Address_Network_Telegram::Size);
            header.seconds = 1710000000 + i / 100;
            header.microseconds = (i % 100) * 10000;
            panel->onNetworkMessage(&header, telegrams[static_cast<std::size_t>(i)].data());
        }
    }

    QTableWidget* table() const { return panel->eventsView()->table(); }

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
    if (bus.table()->rowCount() < Telegrams * 9 / 10)
        state.SkipWithError("the monitor listed too few telegrams");
}
BENCHMARK(BM_TelegramMonitor)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_TelegramMonitorBaseline(benchmark::State& state)
{
    // The rows the monitor lists, taken from it before the run.
    std::vector<Row> rows;
    {
        Bus bus(static_cast<int>(state.range(0)));
        bus.deliverAll();
        QTableWidget* source = bus.table();
        rows.resize(static_cast<std::size_t>(source->rowCount()));
        for (int r = 0; r < source->rowCount(); ++r)
            for (int c = 0; c < Columns; ++c)
                if (const QTableWidgetItem* item = source->item(r, c))
                    rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = item->text();
    }
    QTableWidget table(0, Columns);
    for (auto _ : state) {
        state.PauseTiming();
        table.setRowCount(0);
        state.ResumeTiming();
        for (const Row& texts : rows) {
            const int row = table.rowCount();
            table.setRowCount(row + 1);
            for (int c = 0; c < Columns; ++c)
                if (const std::optional<QString>& text = texts[static_cast<std::size_t>(c)])
                    table.setItem(row, c, new QTableWidgetItem(*text));
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_TelegramMonitorBaseline)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
