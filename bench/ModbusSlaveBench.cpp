// The Modbus slave setup page at its sizes: a full register map of 65,535
// registers bound to existing variables, and Add of many rows in a large map.
//
//   BM_ModbusSlaveLoad vs BM_ModbusSlaveLoadBaseline: the page loading the
//   map (rows sorted by register address, built in slices from the event
//   loop until the last is in) against a bare QTreeWidget filled with the
//   same eight texts per row and sorted once. Goal: ratio <= 1.5.
//   BM_ModbusSlaveAnswer vs BM_ModbusSlaveAnswerBaseline: the controller's
//   answer 172 with the full map (the record read from its text, the page
//   loaded until its last row is in) against a bare read of the same text
//   into a record and the bare tree filled from it as the page fills its
//   tree: sorted by address, in slices of the page's size, with the event
//   loop (and so the painting of each slice) between them. Goal: ratio <= 1.5.
//   BM_ModbusSlaveAdd vs BM_ModbusSlaveAddBaseline: Add of 999 rows after the
//   selected row of a 10,000-row map against making 999 bare items with the
//   same texts and inserting them at that place: the floor of any Add, which
//   has to make its rows. Goal: ratio <= 3.
//   BM_ModbusSlaveImport vs BM_ModbusSlaveImportBaseline: Import of a
//   register list file of 1,000 and 10,000 rows into an empty page against
//   the CSV reader alone plus inserting the same rows into a bare
//   QTreeWidget in one go. Goal: ratio <= 3 at both sizes.
//   BM_ModbusSlaveExport vs BM_ModbusSlaveExportBaseline: Export of 6,553
//   and 65,535 registers (the commit of the page before it included) against
//   the floor of the same: the commit's finding that nothing changed (the
//   registers compared with a copy, field by field), the same CSV text
//   formatted by a plain writer (each variable's comment looked up, a field
//   quoted where it needs it) and written safely with a bare QSaveFile.
//   Goal: ratio <= 2.
//   BM_ModbusSlaveDrop vs BM_ModbusSlaveDropBaseline: 1,000 variables
//   dragged from the variable window onto the last row of a map of 1,000
//   and 10,000 rows against making the same rows with their texts,
//   appending them to a bare QTreeWidget of the same size and shape and
//   making the last one current (which lays out the grown tree, as in any
//   tree view): the floor of any drop, which has to make its rows and show
//   the last. Goal: ratio <= 3 at both sizes.
//
// Every benchmark on the page waits for its sliced fill before it is timed.
//
// Page and bare tree are shown (offscreen) in windows of the same size.

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "BenchRatios.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dialog_Seam.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "NumberText.h"
#include "QtCSVReader.h"
#include "QtCSVStringData.h"
#include "QtCSVWriter.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SetupNumberText.h"
#include "SetupPageBench.h"
#include "SlicedFill.h"
#include "SpinBoxAction.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSaveFile>
#include <QList>
#include <QMenu>
#include <QSpinBox>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const bool goals = BenchRatios::add("BM_ModbusSlaveLoad", "BM_ModbusSlaveLoadBaseline", 1.5)
                   && BenchRatios::add("BM_ModbusSlaveAnswer", "BM_ModbusSlaveAnswerBaseline", 1.5)
                   && BenchRatios::add("BM_ModbusSlaveAdd", "BM_ModbusSlaveAddBaseline", 3.0)
                   && BenchRatios::add("BM_ModbusSlaveImport/1000", "BM_ModbusSlaveImportBaseline/1000", 3.0)
                   && BenchRatios::add("BM_ModbusSlaveImport/10000", "BM_ModbusSlaveImportBaseline/10000", 3.0)
                   && BenchRatios::add("BM_ModbusSlaveExport/6553", "BM_ModbusSlaveExportBaseline/6553", 2.0)
                   && BenchRatios::add("BM_ModbusSlaveExport/65535", "BM_ModbusSlaveExportBaseline/65535", 2.0)
                   && BenchRatios::add("BM_ModbusSlaveDrop/1000", "BM_ModbusSlaveDropBaseline/1000", 3.0)
                   && BenchRatios::add("BM_ModbusSlaveDrop/10000", "BM_ModbusSlaveDropBaseline/10000", 3.0);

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

class Bench : public SetupPageBench
{
public:
    explicit Bench(int rows)
        : SetupPageBench(QSize(961, 636))
    {
        fillProject(*currentProject(), rows);
    }
    Page* showPage() { return show(new Page(nullptr)); }
    QTreeWidget* showBareTree() { return SetupPageBench::showBareTree(Page::Column_Count); }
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

// The same rows put in as the page puts its own: sorted by address, a slice
// at a time, the event loop run between two slices.
void fillBareTreeInSlices(QTreeWidget& tree, const DB_Setup_Modbus_SL& slave)
{
    tree.clear();
    std::vector<const Register*> sorted;
    sorted.reserve(slave.registers.size());
    for (const Register& entry : slave.registers)
        sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Register* a, const Register* b) { return a->registerAddress < b->registerAddress; });
    for (std::size_t from = 0; from < sorted.size(); from += SlicedFill::UnitsPerSlice) {
        if (from > 0)
            QCoreApplication::processEvents();
        const std::size_t end = std::min(sorted.size(), from + SlicedFill::UnitsPerSlice);
        QList<QTreeWidgetItem*> rows;
        for (std::size_t i = from; i < end; ++i)
            rows.append(bareRow(*sorted[i], QStringLiteral("Variable %1").arg(i)));
        tree.addTopLevelItems(rows);
    }
}

// A load, and the slices it leaves to the event loop.
void loadWhole(Page* page)
{
    loadWhole(page, &Page::rowsPending);
}

void BM_ModbusSlaveLoad(benchmark::State& state)
{
    Bench bench(FullMap);
    Page* page = bench.showPage();
    for (auto _ : state)
        loadWhole(page);
    state.SetItemsProcessed(state.iterations() * FullMap);
}
BENCHMARK(BM_ModbusSlaveLoad)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveAnswer(benchmark::State& state)
{
    Bench bench(FullMap);
    Page* page = bench.showPage();
    const std::string answer = currentProject()->modbusSlave().serialize();
    for (auto _ : state) {
        currentProject()->modbusSlave().setText(answer);
        loadWhole(page);
    }
    state.SetItemsProcessed(state.iterations() * FullMap);
}
BENCHMARK(BM_ModbusSlaveAnswer)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveAnswerBaseline(benchmark::State& state)
{
    Bench bench(FullMap);
    QTreeWidget* tree = bench.showBareTree();
    const std::string answer = currentProject()->modbusSlave().serialize();
    DB_Setup_Modbus_SL read;
    for (auto _ : state) {
        read.setText(answer);
        fillBareTreeInSlices(*tree, read);
    }
    state.SetItemsProcessed(state.iterations() * FullMap);
}
BENCHMARK(BM_ModbusSlaveAnswerBaseline)->Unit(benchmark::kMillisecond);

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
        loadWhole(page);
        page->registerTree()->setCurrentItem(page->registerTree()->topLevelItem(AddAfter));
        state.ResumeTiming();
        add->click();
    }
    if (page->registerTree()->topLevelItemCount() != AddMap + Added)
        state.SkipWithError("the rows were not added");
    state.SetItemsProcessed(state.iterations() * Added);
}
BENCHMARK(BM_ModbusSlaveAdd)->Unit(benchmark::kMillisecond);

// The floor of any Add, which has to make its rows: the rows built and
// inserted inside the timing.
void BM_ModbusSlaveAddBaseline(benchmark::State& state)
{
    Bench bench(AddMap);
    QTreeWidget* tree = bench.showBareTree();
    const Register prototype;
    for (auto _ : state) {
        state.PauseTiming();
        fillBareTree(*tree, currentProject()->modbusSlave());
        state.ResumeTiming();
        for (int i = 0; i < Added; ++i)
            tree->insertTopLevelItem(AddAfter + 1 + i, bareRow(prototype, QString()));
    }
    state.SetItemsProcessed(state.iterations() * Added);
}
BENCHMARK(BM_ModbusSlaveAddBaseline)->Unit(benchmark::kMillisecond);

// ---- Register list file ----

const QStringList ListHeader{"Register Address", "Register Number", "Internal Address", "Comment", "FC", "Factor", "Type"};

// A register list file of `rows` registers bound to the variables of fillProject.
QString writeList(const QString& path, int rows)
{
    QtCSV::StringData data;
    for (int i = 0; i < rows; ++i)
        data.addRow({QString::number(i * 2), QStringLiteral("2"), QStringLiteral("1/%1/%2").arg(i / 250).arg(i % 250),
                     QStringLiteral("Variable %1").arg(i), QStringLiteral("3"), QStringLiteral("0.5"),
                     i % 2 ? QStringLiteral("float") : QStringLiteral("int")});
    QtCSV::Writer::write(path, data, QStringLiteral(";"), QString(), QtCSV::Writer::REWRITE, ListHeader);
    return path;
}

// Every file dialog answered with `path`, every box with OK.
void answerFilesWith(const QString& path)
{
    Dialog_Seam::setHandler([path](const Dialog_Seam::Request&) {
        Dialog_Seam::Answer answer;
        answer.accepted = true;
        answer.text = path;
        answer.button = QMessageBox::Ok;
        return answer;
    });
}

void BM_ModbusSlaveImport(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    // The variables the list names are in the project (an import refuses a
    // list of unknown ones); the map starts empty.
    Bench bench(rows);
    currentProject()->modbusSlave().registers.clear();
    answerFilesWith(writeList(bench.folder.filePath(QStringLiteral("liste.csv")), rows));
    Page* page = bench.showPage();
    QToolButton* import = page->findChild<QToolButton*>(QStringLiteral("Import"));
    for (auto _ : state) {
        state.PauseTiming();
        loadWhole(page);
        state.ResumeTiming();
        import->click();
        while (page->rowsPending())
            QCoreApplication::processEvents();
    }
    if (page->registerTree()->topLevelItemCount() != rows)
        state.SkipWithError("the rows were not imported");
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ModbusSlaveImport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveImportBaseline(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Bench bench(0);
    const QString path = writeList(bench.folder.filePath(QStringLiteral("liste.csv")), rows);
    QTreeWidget* tree = bench.showBareTree();
    const int columns[] = {0, 4, 1, 2, 6, 7, 3};
    for (auto _ : state) {
        state.PauseTiming();
        tree->clear();
        state.ResumeTiming();
        const QList<QStringList> list = QtCSV::Reader::readToList(path, QStringLiteral(";"), QStringLiteral("\""));
        QList<QTreeWidgetItem*> items;
        for (int r = 1; r < list.size(); ++r) {
            auto* item = new QTreeWidgetItem;
            for (int f = 0; f < 7; ++f)
                item->setText(columns[f], list.at(r).at(f));
            items.append(item);
        }
        tree->addTopLevelItems(items);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ModbusSlaveImportBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ModbusSlaveExport(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Bench bench(rows);
    const QString path = bench.folder.filePath(QStringLiteral("export.csv"));
    answerFilesWith(path);
    Page* page = bench.showPage();
    loadWhole(page);
    QToolButton* exporter = page->findChild<QToolButton*>(QStringLiteral("Export"));
    // The first commit stores the map in the page's order: a change that
    // the export of an unchanged page does not meet.
    exporter->click();
    for (auto _ : state)
        exporter->click();
    if (QFile(path).size() == 0)
        state.SkipWithError("nothing was exported");
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ModbusSlaveExport)->Arg(FullMap / 10)->Arg(FullMap)->Unit(benchmark::kMillisecond);

// A field as the list file holds it: quoted, inner quotes doubled, where it
// holds the separator, a quote or a line break.
void appendField(QString& text, const QString& field, QChar separator)
{
    const QChar quote = QLatin1Char('"');
    if (!field.contains(separator) && !field.contains(quote) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r'))) {
        text += field;
        return;
    }
    text += quote;
    for (const QChar c : field) {
        if (c == quote)
            text += quote;
        text += c;
    }
    text += quote;
}

void BM_ModbusSlaveExportBaseline(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Bench bench(rows);
    DB_Project_File* project = currentProject();
    const DB_Setup_Modbus_SL held = project->modbusSlave();
    const QString bare = bench.folder.filePath(QStringLiteral("bare.csv"));
    const QChar separator = QLatin1Char(';');
    const QLatin1String lineEnd("\r\n");
    for (auto _ : state) {
        // The commit of an unchanged page finds nothing to store.
        benchmark::DoNotOptimize(project->modbusSlave() == held);
        QString text;
        const QStringList header = Page::registerListHeader();
        for (int i = 0; i < header.size(); ++i) {
            if (i > 0)
                text += separator;
            appendField(text, header.at(i), separator);
        }
        text += lineEnd;
        for (const Register& entry : project->modbusSlave().registers) {
            const DB_Address& address = entry.variable.address();
            const DB_Address_Sub_Group* variable =
                project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
            const QString fields[] = {QString::number(entry.registerAddress),
                                      QString::number(entry.registerCount),
                                      QString::fromStdString(address.toString('/')),
                                      variable ? QString::fromStdString(variable->comment()) : QString(),
                                      QString::number(entry.functionCode),
                                      SetupNumberText::fromReal(entry.factor),
                                      entry.floatFlag != 0 ? QStringLiteral("float") : QStringLiteral("int")};
            for (const QString& field : fields) {
                if (&field != fields)
                    text += separator;
                appendField(text, field, separator);
            }
            text += lineEnd;
        }
        QSaveFile file(bare);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
            state.SkipWithError("the bare file was not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ModbusSlaveExportBaseline)->Arg(FullMap / 10)->Arg(FullMap)->Unit(benchmark::kMillisecond);

constexpr int Dropped = 1000;

void BM_ModbusSlaveDrop(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Bench bench(rows);
    Dialog_Seam::setHandler([](const Dialog_Seam::Request&) { return Dialog_Seam::Answer(); });
    // The variable window beside the page, its first 1,000 variables selected.
    Address_Main_Window variables;
    variables.resize(354, 496);
    variables.show();
    QTreeWidget* source = Address_Drag_Seam::addressTree();
    for (int i = 0; i < Dropped; ++i)
        variables.findItem(1, i / 250, i % 250)->setSelected(true);
    source->setCurrentItem(variables.findItem(1, 0, 0), 0, QItemSelectionModel::NoUpdate);
    Page* page = bench.showPage();
    QTreeWidget* tree = page->registerTree();
    QMimeData data;
    data.setText(QStringLiteral("1/0/0"));
    for (auto _ : state) {
        state.PauseTiming();
        loadWhole(page);
        QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
        tree->scrollToItem(last);
        const QPoint point = tree->visualItemRect(last).center();
        Address_Drag_Seam::setTestSource(source);
        state.ResumeTiming();
        QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QDropEvent drop(QPointF(point), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
        state.PauseTiming();
        Address_Drag_Seam::setTestSource(nullptr);
        state.ResumeTiming();
    }
    if (tree->topLevelItemCount() != rows + Dropped - 1)
        state.SkipWithError("the variables were not dropped");
    state.SetItemsProcessed(state.iterations() * Dropped);
}
BENCHMARK(BM_ModbusSlaveDrop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor of a drop: 999 rows (1,000 variables less the one the last row
// takes) made with their texts and appended after the map in a bare tree
// shaped as the page's (rows of one line that never have children), the
// last one made current as a drop leaves it, which lays out the grown tree
// and scrolls to that row, as it does in any tree view. Every iteration
// starts from the tree as the page's starts: the map alone, laid out, its
// last row current.
void BM_ModbusSlaveDropBaseline(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Bench bench(rows);
    QTreeWidget* tree = bench.showBareTree();
    tree->setUniformRowHeights(true);
    const Register prototype;
    const auto pageRow = [](QTreeWidgetItem* row) {
        row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
        return row;
    };
    // Filled once: refilling the map for every (short) iteration made the
    // untimed part of a run last minutes. Each iteration takes its rows off
    // again, untimed, which leaves the map as it was filled.
    fillBareTree(*tree, currentProject()->modbusSlave());
    const int filled = tree->topLevelItemCount();
    for (int i = 0; i < filled; ++i)
        pageRow(tree->topLevelItem(i));
    const auto startAsThePage = [tree, filled] {
        tree->setCurrentItem(tree->topLevelItem(filled - 1));
        QCoreApplication::processEvents();
    };
    startAsThePage();
    for (auto _ : state) {
        QList<QTreeWidgetItem*> added;
        for (int i = 0; i < Dropped - 1; ++i)
            added.append(pageRow(bareRow(prototype, QStringLiteral("Variable %1").arg(i))));
        tree->addTopLevelItems(added);
        tree->setCurrentItem(added.last());
        state.PauseTiming();
        if (tree->topLevelItemCount() != filled + Dropped - 1) {
            state.SkipWithError("the rows were not appended");
            break;
        }
        tree->model()->removeRows(filled, tree->topLevelItemCount() - filled);
        startAsThePage();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Dropped);
}
BENCHMARK(BM_ModbusSlaveDropBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
