// The module system setup page at the record's limits: 32 interfaces of
// 1,024 modules each (32,800 tree items). Every showing of the page loads it,
// every hiding and every choice in the navigation saves it.
//
//   BM_KorraLoad vs BM_KorraLoadBaseline: the page loading the record against
//   a bare QTreeWidget filled with the same 18 texts per item, inserted in one
//   call, every column resized once. Goal: ratio <= 2.0.
//   BM_KorraSave vs BM_KorraSaveBaseline: a save without a change against the
//   bare tree's items read back into a record, which is then serialized.
//   Goal: ratio <= 2.0.
//
// Page and bare tree are shown (offscreen) in windows of the same size.

#include "BenchRatios.h"
#include "DB_Korra.h"
#include "DB_Project_File.h"
#include "KorraTree.h"
#include "ModuleCatalogue.h"
#include "Service_Setup_Korra.h"
#include "SetupPageBench.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <QSize>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <string>

namespace {

// Load and save each have their own baseline. The strings must match the names of the benchmark
// functions, as the ratios are looked up by them.
const bool goals = BenchRatios::add("BM_KorraLoad", "BM_KorraLoadBaseline", 2.0)
                   && BenchRatios::add("BM_KorraSave", "BM_KorraSaveBaseline", 2.0);

using Col = KorraTreeColumn;
using Interface = DB_Korra::INTERFACE;
using Module = DB_Korra::MODULE;

constexpr int Interfaces = static_cast<int>(DB_Korra::MaxInterfaces);
constexpr int Modules = static_cast<int>(DB_Korra::MaxModules);
// The + 1 counts the interface's own item beside its modules.
constexpr int Items = Interfaces * (Modules + 1);

// Fills the record to its limits with fixed values, so that every run and both sides of a ratio
// work on the same data.
void fillRecord(DB_Korra& korra)
{
    const int interfaceTypes[] = {0, 29, 30, 31};
    const int moduleTypes[] = {2, 3, 9, 24, 28};
    const int fieldBusTypes[] = {100, 104, 105, 110};
    korra.active = 1;
    korra.interfaces.clear();
    for (int i = 0; i < Interfaces; ++i) {
        Interface entry;
        entry.type = interfaceTypes[i % 4];
        entry.name = "Schnittstelle " + std::to_string(i);
        entry.active = 1;
        entry.id = 255;
        entry.ipAddress = "192.168.1." + std::to_string(i);
        entry.port = 502;
        // Only the interfaces of type 0, every fourth one, get 0 here.
        entry.tcp = entry.type == 0 ? 0 : 1;
        entry.parameters = "1;0;2;";
        for (int m = 0; m < Modules; ++m) {
            Module module;
            // The module types depend on the interface: under type 31 they come from the list of
            // four, otherwise from the list of five. Module 5 becomes type 104 under interface 3
            // (5 % 4 = 1) and type 2 under interface 0 (5 % 5 = 0).
            module.type = entry.type == 31 ? fieldBusTypes[m % 4] : moduleTypes[m % 5];
            module.name = "Modul " + std::to_string(m);
            // Modules 0, 7, 14 and so on are inactive, 147 of the 1,024, so both states occur.
            module.active = m % 7 != 0;
            // Stays within 0 to 255, so each id comes up four times per interface.
            module.id = m % 256;
            module.pollCycle = m % 20;
            module.parameters = "0;1;0;1;";
            entry.modules.add(module);
        }
        // The entry lives only for this turn of the loop, so it is added once its modules are
        // complete.
        korra.interfaces.add(entry);
    }
    // As the project holds it: read back from its text.
    korra.setText(korra.serialize());
}

// The base class is constructed before the record is filled, and both kinds of view are shown
// through it at the same size, so the layout work is comparable.
class Bench : public SetupPageBench
{
public:
    Bench()
        : SetupPageBench(QSize(900, 600))
    {
        fillRecord(currentProject()->korra());
    }
    Service_Setup_Korra* showPage() { return show(new Service_Setup_Korra(nullptr)); }
    // The page's columns, shown and hidden as on the page.
    QTreeWidget* showBareTree()
    {
        // The qualifier is needed: this method hides the one of the same name in the base class,
        // and the call with an argument would not compile without it.
        QTreeWidget* tree = SetupPageBench::showBareTree(Col::Count);
        for (int column = 0; column < Col::Count; ++column) {
            // Four columns stay visible. The hidden ones still get their texts, as the save
            // baseline reads the record back from them.
            const bool shown = column == Col::InterfaceCode || column == Col::ModuleCode || column == Col::Number
                               || column == Col::BusId;
            tree->setColumnHidden(column, !shown);
        }
        return tree;
    }
};

QString text(int value)
{
    return QString::number(value);
}

// The length is passed along, so the text does not end at an embedded zero byte. Together with the
// int overload it lets fillBareTree write every field in the same way.
QString text(const std::string& value)
{
    return QString::fromUtf8(value.data(), static_cast<int>(value.size()));
}

// The bare tree's items of the record: the same texts per item, every
// column resized once.
void fillBareTree(QTreeWidget& tree, const DB_Korra& korra)
{
    // Deletes the items of the pass before, which is part of the measured time.
    tree.clear();
    QList<QTreeWidgetItem*> interfaces;
    for (const Interface& entry : korra.interfaces) {
        // The item type tells the two levels apart: 0 for an interface, 1 for a module. Items are
        // filled while they belong to no tree, so setText does not notify the view for each text.
        auto* interfaceItem = new QTreeWidgetItem(0);
        interfaceItem->setText(Col::InterfaceCode, moduleText(entry.type, true));
        interfaceItem->setText(Col::Name, text(entry.name));
        interfaceItem->setText(Col::Type, text(entry.type));
        interfaceItem->setText(Col::Parameters, text(entry.parameters));
        interfaceItem->setText(Col::Number, text(entry.index));
        interfaceItem->setText(Col::PollCycle, text(entry.pollCycle));
        interfaceItem->setText(Col::Active, text(entry.active));
        interfaceItem->setText(Col::BusId, text(entry.id));
        interfaceItem->setText(Col::SpareText, text(entry.spareText));
        interfaceItem->setText(Col::BaudIndex, text(entry.baudIndex));
        interfaceItem->setText(Col::Parity, text(entry.parity));
        interfaceItem->setText(Col::TelegramSpacing, text(entry.telegramSpacing));
        interfaceItem->setText(Col::ReadTimeout, text(entry.readTimeout));
        interfaceItem->setText(Col::IpAddress, text(entry.ipAddress));
        interfaceItem->setText(Col::Port, text(entry.port));
        interfaceItem->setText(Col::Tcp, text(entry.tcp));
        interfaceItem->setText(Col::OutputRefresh, text(entry.outputRefresh));
        QList<QTreeWidgetItem*> modules;
        for (const Module& module : entry.modules) {
            // A module fills 8 columns, an interface 17; the others stay empty.
            auto* item = new QTreeWidgetItem(1);
            item->setText(Col::ModuleCode, moduleText(module.type, true));
            item->setText(Col::Name, text(module.name));
            item->setText(Col::Type, text(module.type));
            item->setText(Col::Parameters, text(module.parameters));
            item->setText(Col::Number, text(module.position));
            item->setText(Col::PollCycle, text(module.pollCycle));
            item->setText(Col::Active, text(module.active));
            item->setText(Col::BusId, text(module.id));
            modules.append(item);
        }
        // Hands the modules to their interface, as addTopLevelItems later hands the interfaces to
        // the tree, so that the next clear() frees them all.
        interfaceItem->addChildren(modules);
        interfaces.append(interfaceItem);
    }
    tree.addTopLevelItems(interfaces);
    // Has to follow the insertion, since expanding an item outside a tree does nothing, and to
    // precede the resizing, which measures only rows that are not collapsed away.
    for (QTreeWidgetItem* interfaceItem : interfaces)
        interfaceItem->setExpanded(true);
    for (int column = 0; column < Col::Count; ++column)
        tree.resizeColumnToContents(column);
}

// Text that is not an unsigned number gives 0: "502" reads as 502, while an empty text or "-1"
// reads as 0.
int number(const QTreeWidgetItem* item, int column)
{
    return static_cast<int>(item->text(column).toUInt());
}

// The way back from text(): valid UTF-8 comes out as it went in.
std::string utf8(const QTreeWidgetItem* item, int column)
{
    return item->text(column).toUtf8().toStdString();
}

// The page is shown once, outside the timing; each pass then loads the whole record into that same
// page.
void BM_KorraLoad(benchmark::State& state)
{
    Bench bench;
    Service_Setup_Korra* page = bench.showPage();
    for (auto _ : state)
        loadWhole(page, &Service_Setup_Korra::itemsPending);
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_KorraLoad)->Unit(benchmark::kMillisecond);

void BM_KorraLoadBaseline(benchmark::State& state)
{
    Bench bench;
    QTreeWidget* tree = bench.showBareTree();
    fillBareTree(*tree, currentProject()->korra()); // replaced as the page replaces its items
    for (auto _ : state)
        fillBareTree(*tree, currentProject()->korra());
    // Turns the time into items per second, with the same item count on all four benchmarks.
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_KorraLoadBaseline)->Unit(benchmark::kMillisecond);

void BM_KorraSave(benchmark::State& state)
{
    Bench bench;
    Service_Setup_Korra* page = bench.showPage();
    // Loaded once outside the timing, so that the loop measures saving alone.
    loadWhole(page, &Service_Setup_Korra::itemsPending);
    for (auto _ : state)
        page->updateData(true);
    // The goal is meant for a save that finds nothing changed. If the page reports a change, the
    // run is marked as failed, as its time would stand for different work.
    if (page->isModified())
        state.SkipWithError("a save without a change found one");
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_KorraSave)->Unit(benchmark::kMillisecond);

void BM_KorraSaveBaseline(benchmark::State& state)
{
    Bench bench;
    QTreeWidget* tree = bench.showBareTree();
    DB_Korra& korra = currentProject()->korra();
    // Must come before the loop: the tree is filled from the very record that each pass clears.
    // The tree itself is not changed afterwards, so every pass reads the same texts.
    fillBareTree(*tree, korra);
    for (auto _ : state) {
        korra.interfaces.clear();
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* interfaceItem = tree->topLevelItem(row);
            // Reads each field from the column fillBareTree wrote it to, for example index from
            // Number and id from BusId; a column changed there must be changed here too.
            // InterfaceCode is left out, as its text was made from the type.
            Interface entry;
            entry.name = utf8(interfaceItem, Col::Name);
            entry.type = number(interfaceItem, Col::Type);
            entry.parameters = utf8(interfaceItem, Col::Parameters);
            entry.index = number(interfaceItem, Col::Number);
            entry.pollCycle = number(interfaceItem, Col::PollCycle);
            entry.active = number(interfaceItem, Col::Active);
            entry.id = number(interfaceItem, Col::BusId);
            entry.spareText = utf8(interfaceItem, Col::SpareText);
            entry.baudIndex = number(interfaceItem, Col::BaudIndex);
            entry.parity = number(interfaceItem, Col::Parity);
            entry.telegramSpacing = number(interfaceItem, Col::TelegramSpacing);
            entry.readTimeout = number(interfaceItem, Col::ReadTimeout);
            entry.ipAddress = utf8(interfaceItem, Col::IpAddress);
            entry.port = number(interfaceItem, Col::Port);
            entry.tcp = number(interfaceItem, Col::Tcp);
            entry.outputRefresh = number(interfaceItem, Col::OutputRefresh);
            for (int i = 0; i < interfaceItem->childCount(); ++i) {
                const QTreeWidgetItem* item = interfaceItem->child(i);
                // The 7 fields a module keeps; ModuleCode was made from the type and is not read
                // back.
                Module module;
                module.name = utf8(item, Col::Name);
                module.type = number(item, Col::Type);
                module.parameters = utf8(item, Col::Parameters);
                module.position = number(item, Col::Number);
                module.pollCycle = number(item, Col::PollCycle);
                module.active = number(item, Col::Active);
                module.id = number(item, Col::BusId);
                entry.modules.add(module);
            }
            korra.interfaces.add(entry);
        }
        // Serializing is part of the measured save, and handing the result on keeps the compiler
        // from dropping it.
        benchmark::DoNotOptimize(korra.serialize());
    }
    state.SetItemsProcessed(state.iterations() * Items);
}
BENCHMARK(BM_KorraSaveBaseline)->Unit(benchmark::kMillisecond);

} // namespace
