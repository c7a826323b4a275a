// The Modbus slave setup page at its sizes: a full register map of 65,535
// registers bound to existing variables, and Add of many rows in a large map.
//
//   BM_ModbusSlaveLoad vs BM_ModbusSlaveLoadBaseline: the page loading the
//   map (rows built, sorted once by register address) against a bare
//   QTreeWidget filled with the same eight texts per row and sorted once.
//   Goal: ratio <= 1.5.
//   BM_ModbusSlaveAdd vs BM_ModbusSlaveAddBaseline: Add of 999 rows after the
//   selected row of a 10,000-row map against inserting 999 prepared items at
//   that place. Goal: ratio <= 3.
//
// Page and bare tree are shown (offscreen) in windows of the same size.

#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dialog_Seam.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "NumberText.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SpinBoxAction.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QList>
#include <QMenu>
#include <QSpinBox>
#include <QString>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>
#include <string>

namespace {

using Register = DB_Setup_Modbus_SL::REGISTER;
using Page = Service_Setup_Modbus_Slave;

constexpr int FullMap = static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters);
constexpr int AddMap = 10000;
constexpr int Added = 999;
constexpr int AddAfter = AddMap / 2;

// `rows` registers in falling address order (the load sorts them), each
// bound to a variable of the project: 1/m/s with 250 variables per middle group.
void fillProject(DB_Project_File& project, int rows)
{
    DB_Address_Database& variables = project.addressDatabase();
    variables.addMainGroup(DB_Address_Main_Group(1, "Anlage"));
    DB_Setup_Modbus_SL& slave = project.modbusSlave();
    slave.active = 1;
    slave.registers.clear();
    for (int i = 0; i < rows; ++i) {
        const int middle = i / 250;
        const int sub = i % 250;
        if (sub == 0)
            variables.addMiddleGroup(DB_Address_Middle_Group(1, middle, "Gruppe " + std::to_string(middle)));
        variables.addSubGroup(DB_Address_Sub_Group(1, middle, sub, "Variable " + std::to_string(i), 1, 1));
        Register entry;
        entry.registerAddress = rows - 1 - i;
        entry.functionCode = i % 2 ? 3 : 16;
        entry.registerCount = 1;
        entry.factor = 0.5;
        entry.variable.setAddress(DB_Address_Sub_Group(1, middle, sub).address());
        slave.registers.add(entry);
    }
}

class Bench
{
public:
    explicit Bench(int rows)
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<Main_Window_Base>();
        currentProject()->open(folder.filePath(QStringLiteral("bench.zpro")).toUtf8().constData());
        fillProject(*currentProject(), rows);
        window->resize(961, 636);
    }
    ~Bench()
    {
        Dialog_Seam::setHandler({});
        window.reset();
        setMainSettings(nullptr);
    }
    Page* showPage()
    {
        auto* page = new Page(nullptr);
        window->setCentralWidget(page);
        window->show();
        return page;
    }
    QTreeWidget* showBareTree()
    {
        auto* tree = new QTreeWidget();
        tree->setColumnCount(Page::Column_Count);
        window->setCentralWidget(tree);
        window->show();
        return tree;
    }

    QTemporaryDir folder;
    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
};

QTreeWidgetItem* bareRow(const Register& entry, const QString& comment)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, QStringLiteral("%1").arg(entry.registerAddress, 5, 10, QLatin1Char('0')));
    row->setText(1, QString::fromStdString(entry.variable.address().toString('/')));
    row->setText(2, comment);
    row->setText(3, QString::number(entry.floatFlag));
    row->setText(4, QString::number(entry.registerCount));
    row->setText(5, Page::functionCodeName(entry.functionCode));
    row->setText(6, QString::number(entry.functionCode));
    row->setText(7, QString::fromStdString(numberText(entry.factor)));
    return row;
}

void fillBareTree(QTreeWidget& tree, const DB_Setup_Modbus_SL& slave)
{
    tree.clear();
    QList<QTreeWidgetItem*> rows;
    int i = 0;
    for (const Register& entry : slave.registers)
        rows.append(bareRow(entry, QStringLiteral("Variable %1").arg(i++)));
    tree.addTopLevelItems(rows);
    tree.sortItems(0, Qt::AscendingOrder);
}

void BM_ModbusSlaveLoad(benchmark::State& state)
{
    Bench bench(FullMap);
    Page* page = bench.showPage();
    for (auto _ : state)
        page->updateData(false);
    state.SetItemsProcessed(state.iterations() * FullMap);
}
BENCHMARK(BM_ModbusSlaveLoad)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveLoadBaseline(benchmark::State& state)
{
    Bench bench(FullMap);
    QTreeWidget* tree = bench.showBareTree();
    fillBareTree(*tree, currentProject()->modbusSlave()); // replaced as the page replaces its rows
    for (auto _ : state)
        fillBareTree(*tree, currentProject()->modbusSlave());
    state.SetItemsProcessed(state.iterations() * FullMap);
}
BENCHMARK(BM_ModbusSlaveLoadBaseline)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveAdd(benchmark::State& state)
{
    Bench bench(AddMap);
    Page* page = bench.showPage();
    // The add menu answered with its entry and 999 rows.
    Dialog_Seam::setHandler([](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        for (QAction* action : request.menu->actions()) {
            if (auto* count = dynamic_cast<SpinBoxAction*>(action))
                count->spinBox()->setValue(Added);
            else if (action->data().toInt() == 1)
                answer.action = action;
        }
        return answer;
    });
    QToolButton* add = page->findChild<QToolButton*>(QStringLiteral("Add"));
    for (auto _ : state) {
        state.PauseTiming();
        page->updateData(false);
        page->registerTree()->setCurrentItem(page->registerTree()->topLevelItem(AddAfter));
        state.ResumeTiming();
        add->click();
    }
    if (page->registerTree()->topLevelItemCount() != AddMap + Added)
        state.SkipWithError("the rows were not added");
    state.SetItemsProcessed(state.iterations() * Added);
}
BENCHMARK(BM_ModbusSlaveAdd)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveAddBaseline(benchmark::State& state)
{
    Bench bench(AddMap);
    QTreeWidget* tree = bench.showBareTree();
    const Register prototype;
    for (auto _ : state) {
        state.PauseTiming();
        fillBareTree(*tree, currentProject()->modbusSlave());
        QList<QTreeWidgetItem*> rows;
        for (int i = 0; i < Added; ++i)
            rows.append(bareRow(prototype, QString()));
        state.ResumeTiming();
        for (int i = 0; i < Added; ++i)
            tree->insertTopLevelItem(AddAfter + 1 + i, rows.at(i));
    }
    state.SetItemsProcessed(state.iterations() * Added);
}
BENCHMARK(BM_ModbusSlaveAddBaseline)->Unit(benchmark::kMillisecond);

} // namespace
