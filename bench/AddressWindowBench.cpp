// The variable window under the two loads it meets: rebuilds after every
// dialog, generator and import, and live values by the hundred per second.
//
//   BM_FillTree vs BM_FillTreeBaseline: one rebuild of 50,000 variables
//   (10 main groups x 50 middle groups x 100) against a bare QTreeWidget
//   filled with the rows a rebuild makes: the groups' rows, collapsed, with
//   their number and name (a middle group's variable rows are made when it
//   is opened, and show an indicator meanwhile), inserted once and sorted
//   once. Goal: ratio <= 2.0.
//   BM_UpdateValue/500 vs /50000: one received telegram, writes that reach
//   connected variables included. Goal: ratio <= 1.5.
//
// Both windows are shown (offscreen), collapsed as a rebuild leaves them.

#include "Address_Main_Window.h"
#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "TelegramMix.h"
#include "DB_Project_File.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"

#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_FillTree", "BM_FillTreeBaseline", 2.0)
                   && BenchRatios::add("BM_UpdateValue/50000", "BM_UpdateValue/500", 1.5);

constexpr int MainGroups = 10;
constexpr int MiddleGroups = 50;
constexpr int Subs = 100;

DB_Address addressOf(int i)
{
    return DB_Address(i / (MiddleGroups * Subs), (i / Subs) % MiddleGroups, i % Subs);
}

// A main window with its project holding `count` variables, and the
// variable window on it.
class Studio
{
public:
    explicit Studio(int count)
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<Main_Window_Base>();
        DB_Address_Database& variables = currentProject()->addressDatabase();
        static const int types[] = {DataType_Float16, DataType_Switch, DataType_Percent, DataType_Counter16};
        for (int i = 0; i < count; ++i) {
            const DB_Address a = addressOf(i);
            DB_Address_Sub_Group variable(a.main, a.middle, a.sub, "Variable " + std::to_string(i), types[i % 4], 1);
            if (i % 8 == 0)
                variable.setConnectedAddresses({centralAddress(i), addressOf((i + 1) % count)});
            variables.addSubGroup(variable);
        }
        variablesWindow = new Address_Main_Window(window.get());
        window->setCentralWidget(variablesWindow);
        window->resize(354, 496);
        window->show();
    }
    ~Studio()
    {
        window.reset();
        setMainSettings(nullptr);
    }

    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
    Address_Main_Window* variablesWindow = nullptr; //!< a child of the window
};

void BM_FillTree(benchmark::State& state)
{
    Studio studio(MainGroups * MiddleGroups * Subs);
    for (auto _ : state)
        studio.variablesWindow->fillTree(false);
    state.SetItemsProcessed(state.iterations() * MainGroups * MiddleGroups * Subs);
}
BENCHMARK(BM_FillTree)->Unit(benchmark::kMillisecond);

void BM_FillTreeBaseline(benchmark::State& state)
{
    Studio studio(0); // the same screen, fonts and style as the window's tree
    QTreeWidget tree;
    tree.setColumnCount(8);
    tree.resize(350, 440);
    tree.show();
    for (auto _ : state) {
        tree.clear();
        QList<QTreeWidgetItem*> mainRows;
        for (int m = 0; m < MainGroups; ++m) {
            auto* mainRow = new QTreeWidgetItem();
            mainRow->setText(0, QString::number(m));
            mainRow->setText(2, QString());
            for (int g = 0; g < MiddleGroups; ++g) {
                auto* middleRow = new QTreeWidgetItem(mainRow);
                middleRow->setText(0, QString::number(g));
                middleRow->setText(2, QStringLiteral("Variable ") + QString::number((m * MiddleGroups + g) * Subs));
                middleRow->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            }
            mainRows.append(mainRow);
        }
        tree.addTopLevelItems(mainRows);
        tree.sortItems(0, Qt::AscendingOrder);
    }
    state.SetItemsProcessed(state.iterations() * MainGroups * MiddleGroups * Subs);
}
BENCHMARK(BM_FillTreeBaseline)->Unit(benchmark::kMillisecond);


void BM_UpdateValue(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Studio studio(count);
    const std::vector<DB_Address_Network_Telegram> telegrams = telegramMix(count, addressOf);
    std::size_t next = 0;
    for (auto _ : state) {
        studio.variablesWindow->updateValue(telegrams[next]);
        next = (next + 1) % telegrams.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateValue)->Arg(500)->Arg(50000);

} // namespace
