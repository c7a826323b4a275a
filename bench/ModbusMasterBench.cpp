// The Modbus master setup page at the record's limits: 255 devices of 512
// registers each (130,815 tree items). Every choice of an interface in the
// navigation commits every created page, and every showing loads it.
//
//   BM_ModbusMasterLoad vs BM_ModbusMasterLoadBaseline: the page loading the
//   record against a bare QTreeWidget filled with the same 23 texts per item,
//   inserted once. Goal: ratio <= 1.5.
//   BM_ModbusMasterCommit vs BM_ModbusMasterCommitBaseline: a commit after
//   one register's name was edited in the tree against the floor of storing
//   that edit: the edited item's name read into its register, and the record
//   serialized and compared with the text it had, which the new text then
//   replaces (what is stored and sent). Goal: ratio <= 2.0.
//   BM_ModbusMasterCommitUnchanged vs BM_ModbusMasterCommitUnchangedBaseline:
//   a commit without a change against the record's rows compared field by
//   field with a copy, nothing written: the floor of finding that nothing
//   changed. Goal: ratio <= 1.1. Printed beside it, without a goal: against
//   the record serialized and compared with the text it had
//   (BM_ModbusMasterCommitUnchangedTexts).
//
// Page and bare tree are shown (offscreen) in windows of the same size.

#include "BenchRatios.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_MA.h"
#include "NumberText.h"
#include "Service_Setup_Modbus_Master.h"
#include "SetupPageBench.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <QSize>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <string>

namespace {

using Device = DB_Setup_Modbus_MA::DEVICE;
using Register = DB_Setup_Modbus_MA::REGISTER;
using Page = Service_Setup_Modbus_Master;

const bool goals = BenchRatios::add("BM_ModbusMasterLoad", "BM_ModbusMasterLoadBaseline", 1.5)
                   && BenchRatios::add("BM_ModbusMasterCommit", "BM_ModbusMasterCommitBaseline", 2.0)
                   && BenchRatios::add("BM_ModbusMasterCommitUnchanged", "BM_ModbusMasterCommitUnchangedBaseline", 1.1)
                   && BenchRatios::add("BM_ModbusMasterCommitUnchanged", "BM_ModbusMasterCommitUnchangedTexts", 0);

constexpr int Devices = 255;
constexpr int Registers = 512;
constexpr int Items = Devices * (Registers + 1);

void fillRecord(DB_Setup_Modbus_MA& master)
{
    master.active = 1;
    master.devices.clear();
    for (int d = 0; d < Devices; ++d) {
        Device device;
        device.modbusId = d + 1;
        device.deviceNumber = d;
        device.name = "Gerät " + std::to_string(d);
        device.protocol = d % 2;
        device.ipAddress = "192.168.0." + std::to_string(d);
        device.serialSettings = "0;;3;0;0;0;";
        for (int r = 0; r < Registers; ++r) {
            Register entry;
            entry.functionCode = 3;
            entry.registerAddress = 2 * r;
            entry.registersPerVariable = 2;
            entry.variablesPerRequest = 1 + r % 4;
            entry.dataType = r % 2;
            entry.internalDataType = 17;
            entry.factor = 0.25f * static_cast<float>(r % 7 + 1);
            entry.pollingInterval = 1000;
            entry.comment = "Register " + std::to_string(r);
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
}

// The setup window over an open project of the full record.
class Bench : public SetupPageBench
{
public:
    Bench()
        : SetupPageBench(QSize(872, 606))
    {
        fillRecord(currentProject()->modbusMaster());
    }
    Page* showPage() { return show(new Page(nullptr)); }
    QTreeWidget* showBareTree() { return SetupPageBench::showBareTree(Page::Column_Count); }
};

QString text(int value)
{
    return QString::number(value);
}

// The bare tree's items of the record: the same 23 texts per item.
void fillBareTree(QTreeWidget& tree, const DB_Setup_Modbus_MA& master)
{
    tree.clear();
    QList<QTreeWidgetItem*> devices;
    for (const Device& device : master.devices) {
        auto* deviceItem = new QTreeWidgetItem(0);
        deviceItem->setText(0, QString::fromStdString(device.name));
        deviceItem->setText(1, text(device.active));
        deviceItem->setText(2, text(device.modbusId));
        deviceItem->setText(3, text(device.deviceNumber));
        deviceItem->setText(4, text(device.protocol));
        deviceItem->setText(5, QString::fromStdString(device.serialSettings));
        deviceItem->setText(6, QString::fromStdString(device.ipAddress));
        deviceItem->setText(7, text(device.tcpPort));
        deviceItem->setText(8, text(device.timeout));
        deviceItem->setText(9, text(device.registerAddressing));
        deviceItem->setText(10, text(device.queue));
        QList<QTreeWidgetItem*> registers;
        for (const Register& entry : device.registers) {
            auto* item = new QTreeWidgetItem(1);
            item->setText(0, QString::fromStdString(entry.comment));
            item->setText(11, text(entry.active));
            item->setText(12, text(entry.registerAddress));
            item->setText(13, text(entry.registersPerVariable));
            item->setText(14, text(entry.variablesPerRequest));
            item->setText(15, text(entry.dataType));
            item->setText(16, text(entry.internalDataType));
            item->setText(17, text(entry.byteOrder));
            item->setText(18, text(entry.signedFlag));
            item->setText(19, text(entry.changeOnly));
            item->setText(20, text(entry.functionCode));
            item->setText(21, QString::fromStdString(numberText(static_cast<double>(entry.factor))));
            item->setText(22, text(entry.pollingInterval));
            registers.append(item);
        }
        deviceItem->addChildren(registers);
        devices.append(deviceItem);
    }
    tree.addTopLevelItems(devices);
}

void BM_ModbusMasterLoad(benchmark::State& state)
{
    Bench bench;
    Page* page = bench.showPage();
    for (auto _ : state)
        loadWhole(page, &Page::devicesPending);
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterLoad)->Unit(benchmark::kMillisecond);

void BM_ModbusMasterLoadBaseline(benchmark::State& state)
{
    Bench bench;
    QTreeWidget* tree = bench.showBareTree();
    fillBareTree(*tree, currentProject()->modbusMaster()); // replaced as the page replaces its items
    for (auto _ : state)
        fillBareTree(*tree, currentProject()->modbusMaster());
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterLoadBaseline)->Unit(benchmark::kMillisecond);

void BM_ModbusMasterCommit(benchmark::State& state)
{
    Bench bench;
    Page* page = bench.showPage();
    loadWhole(page, &Page::devicesPending);
    QTreeWidgetItem* edited = page->findChild<QTreeWidget*>()->topLevelItem(Devices / 2)->child(Registers / 2);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        edited->setText(Page::Col_Name, QStringLiteral("Register %1").arg(++round));
        state.ResumeTiming();
        page->updateData(true);
    }
    if (!page->isModified())
        state.SkipWithError("a commit of an edited tree found no change");
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterCommit)->Unit(benchmark::kMillisecond);

void BM_ModbusMasterCommitUnchanged(benchmark::State& state)
{
    Bench bench;
    Page* page = bench.showPage();
    loadWhole(page, &Page::devicesPending);
    for (auto _ : state)
        page->updateData(true);
    if (page->isModified())
        state.SkipWithError("a commit without a change found one");
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterCommitUnchanged)->Unit(benchmark::kMillisecond);

// The record serialized and compared with the text it had.
void BM_ModbusMasterCommitUnchangedTexts(benchmark::State& state)
{
    Bench bench;
    DB_Setup_Modbus_MA& master = currentProject()->modbusMaster();
    const std::string held = master.serialize();
    for (auto _ : state) {
        const std::string text = master.serialize();
        benchmark::DoNotOptimize(text.size() == held.size() && text == held);
    }
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterCommitUnchangedTexts)->Unit(benchmark::kMillisecond);

// The floor of an unchanged commit: the record's rows compared with a copy
// of them, field by field, nothing written.
void BM_ModbusMasterCommitUnchangedBaseline(benchmark::State& state)
{
    Bench bench;
    DB_Setup_Modbus_MA& master = currentProject()->modbusMaster();
    const DB_Setup_Modbus_MA held = master;
    for (auto _ : state)
        benchmark::DoNotOptimize(master == held);
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterCommitUnchangedBaseline)->Unit(benchmark::kMillisecond);

void BM_ModbusMasterCommitBaseline(benchmark::State& state)
{
    Bench bench;
    QTreeWidget* tree = bench.showBareTree();
    DB_Setup_Modbus_MA& master = currentProject()->modbusMaster();
    fillBareTree(*tree, master);
    const QTreeWidgetItem* edited = tree->topLevelItem(Devices / 2)->child(Registers / 2);
    Register* entry = master.devices.at(Devices / 2)->registers.at(Registers / 2);
    std::string held = master.serialize();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tree->topLevelItem(Devices / 2)->child(Registers / 2)->setText(0, QStringLiteral("Register %1").arg(++round));
        state.ResumeTiming();
        entry->comment = edited->text(0).toStdString();
        const std::string& text = master.serialize();
        if (text.size() != held.size() || text != held)
            held.assign(text);
    }
    if (entry->comment != "Register " + std::to_string(round))
        state.SkipWithError("the edit was not stored");
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_ModbusMasterCommitBaseline)->Unit(benchmark::kMillisecond);

} // namespace
