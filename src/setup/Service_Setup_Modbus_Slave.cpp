#include "Service_Setup_Modbus_Slave.h"
#include "ui_Service_Setup_Modbus_Slave.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dialog_Seam.h"
#include "Main_Window_Base.h"
#include "Modbus_Function_Code.h"
#include "Main_Settings.h"
#include "Network_Command.h"
#include "QtCSVReader.h"
#include "QtCSVStringData.h"
#include "QtCSVWriter.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SelectedTreeItems.h"
#include "Service_Setup_Serial_Port_Dlg.h"
#include "SetupNumberText.h"
#include "SlicedItemDelete.h"
#include "SpinBoxAction.h"
#include "StoredFields.h"
#include "Studio_Services.h"
#include "Utf8Text.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QShowEvent>
#include <QSpinBox>
#include <QTextCodec>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <vector>
#include <cmath>
#include <string>
#include <utility>

namespace {

using Register = DB_Setup_Modbus_SL::REGISTER;

// What a row shows of a variable's comment at most.
constexpr int ShownCommentCharacters = 200;

// The project's variable with that group address; null for none.
const DB_Address_Sub_Group* projectVariable(int main, int middle, int sub)
{
    const DB_Project_File* project = currentProject();
    return project ? project->addressDatabase().getSubGroup(main, middle, sub) : nullptr;
}

void readTexts(const QTreeWidgetItem* row, QString* texts)
{
    for (int column = 0; column < Service_Setup_Modbus_Slave::Column_Count; ++column)
        texts[column] = row->text(column);
}

// Puts the rows of a load in the order the tree sorts its address column:
// as text, equal ones in record order.
template <class RowSource>
void sortAsShown(std::vector<RowSource>& sources)
{
    // Addresses of up to five digits sort as their zero-padded texts do, by
    // number: no text is made for the sort. Others (a damaged record) sort
    // by their texts, each made once.
    const bool fiveDigits = std::all_of(sources.begin(), sources.end(), [](const RowSource& source) {
        return source.registerAddress >= 0 && source.registerAddress <= 99999;
    });
    if (fiveDigits) {
        std::stable_sort(sources.begin(), sources.end(), [](const RowSource& a, const RowSource& b) {
            return a.registerAddress < b.registerAddress;
        });
        return;
    }
    std::vector<std::pair<QString, RowSource>> keyed;
    keyed.reserve(sources.size());
    for (RowSource& source : sources)
        keyed.emplace_back(Service_Setup_Modbus_Slave::addressText(source.registerAddress), std::move(source));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        sources[i] = std::move(keyed[i].second);
}

Address_Main_Window* variableWindow()
{
    Studio_Services* studio = studioServices();
    return studio ? studio->variableWindow() : nullptr;
}

// The menu entry of the add menu that adds rows.
constexpr int AddRowsEntry = 1;

// Register list file: the tree column of each header field, in file order.
struct ListColumn {
    const char* header;
    int column;
};
constexpr ListColumn ListColumns[] = {
    {"Register Address", Service_Setup_Modbus_Slave::Col_Address},
    {"Register Number", Service_Setup_Modbus_Slave::Col_Count},
    {"Internal Address", Service_Setup_Modbus_Slave::Col_Variable},
    {"Comment", Service_Setup_Modbus_Slave::Col_Comment},
    {"FC", Service_Setup_Modbus_Slave::Col_Code},
    {"Factor", Service_Setup_Modbus_Slave::Col_Factor},
    {"Type", Service_Setup_Modbus_Slave::Col_Type},
};
const QString FloatType = QStringLiteral("float");
const QString IntType = QStringLiteral("int");
const QString ListSeparator = QStringLiteral(";");
const QString ListDelimiter = QStringLiteral("\"");

// The first characters of a refused line as a message shows them: at most
// 40, control characters as blanks, an ellipsis when there is more.
QString lineStart(const QString& line)
{
    constexpr int Shown = 40;
    QString start = line.left(Shown);
    for (QChar& c : start) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    }
    return line.size() > Shown ? start + QChar(0x2026) : start;
}

} // namespace

Service_Setup_Modbus_Slave::Service_Setup_Modbus_Slave(QWidget* container)
    : QWidget(container)
    , SetupRecordPage(container)
    , ui(new Ui::Service_Setup_Modbus_Slave)
    , m_fill(this, asLoad([this](std::size_t from) { return buildRows(from); }), [this] { rowsFinished(); })
    , m_oldItems(new SlicedItemDelete(this))
{
    updating = true;
    ui->setupUi(this);
    if (DB_Setup_Modbus_SL* slave = record())
        snapshot = slave->serialize();

    m_tree = new Service_Setup_Modbus_Slave_DropTree(this);
    m_tree->setToolTip(tr("Adressen aus dem Adressfenster in dieses Fenster ziehen."));
    auto* treeLayout = new QGridLayout(ui->frame_Background_tree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_tree);

    m_tree->setColumnCount(7);
    auto* header = new QTreeWidgetItem;
    header->setText(Col_Address, tr("Register Adresse"));
    header->setText(Col_Variable, tr("Interne Adresse"));
    header->setText(Col_Comment, tr("Kommentar"));
    header->setText(Col_Count, QStringLiteral("#"));
    header->setText(Col_Function, tr("Modbus Funktion"));
    header->setText(Col_Code, QStringLiteral("FC"));
    header->setText(Col_Factor, QStringLiteral("Factor"));
    m_tree->setHeaderItem(header);
    for (int column : {Col_Code, Col_Type, Col_Factor, Col_Count})
        m_tree->setColumnHidden(column, true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    // Every row is one line of text: the tree need not measure each row to
    // lay out a map of thousands of rows.
    m_tree->setUniformRowHeights(true);
    m_tree->setSortingEnabled(false);
    ui->splitter->setSizes({560, 400});

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &Service_Setup_Modbus_Slave::onTreecurrentItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &Service_Setup_Modbus_Slave::onTreeitemClicked);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
            &Service_Setup_Modbus_Slave::onTreeitemSelectionChanged);
    connect(ui->spinBoxID, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Service_Setup_Modbus_Slave::on_SlaveId_valueChanged);

    // Any change of the rows, by an editor, a menu, a drop or an import,
    // means the next commit reads the tree; rows untouched since they were
    // loaded or stored already stand in the record (an export commits first).
    watchModelEdits(m_tree->model(), this, m_treeEdited);
    // The register editor writes into the selected rows and marks through them.
    watchEdits(this, m_tree->model(), {ui->groupBox_Registers});

    ui->groupBox_Registers->setEnabled(true);
    m_editorLimits = editorLimits();
    updating = false;
}

Service_Setup_Modbus_Slave::~Service_Setup_Modbus_Slave()
{
    // The rows go after this body: no handler of this page may hear of it.
    m_tree->disconnect(this);
    m_tree->model()->disconnect(this);
    delete ui;
}

// ---- The page contract ----

DB_Setup_Modbus_SL* Service_Setup_Modbus_Slave::record()
{
    DB_Project_File* project = currentProject();
    return project ? &project->modbusSlave() : nullptr;
}

DB_Data_Base* Service_Setup_Modbus_Slave::setupRecord()
{
    return record();
}

int Service_Setup_Modbus_Slave::setupCommand() const
{
    return Network_Command::Setup_Modbus_Slave;
}

int Service_Setup_Modbus_Slave::followUpCommand() const
{
    return Network_Command::Setup_Modbus_Slave_Sent;
}

void Service_Setup_Modbus_Slave::setActive(bool on)
{
    DB_Setup_Modbus_SL* slave = record();
    if (!slave || !mayCommit()) {
        updateData(false);
        return;
    }
    slave->active = on ? 1 : 0;
    setModified(true);
    updateInterfaceList();
    updateData(true);
}

void Service_Setup_Modbus_Slave::on_Active_clicked()
{
    setActive(ui->Active->isChecked());
}

void Service_Setup_Modbus_Slave::saveEditors()
{
    DB_Setup_Modbus_SL& slave = *record();
    slave.active = ui->Active->isChecked() ? 1 : 0;
    slave.tcpPort = ui->SlavePort->value();
    slave.slaveId = ui->spinBoxID->value();
    slave.protocol = ui->mProtocoll->currentIndex();
    // Untouched rows already stand in the record, only perhaps in another
    // order than shown: the record takes the order shown, whether or not the
    // tree holds its rows yet (a hidden page has none, a large map comes in
    // slices), so it is sorted rather than read back from the tree.
    if (!m_treeEdited) {
        // The base takes the record's text back when the sorted map and these
        // fields are what the editors gave before. After it did, the same
        // fields on the same record (no new snapshot since) end the same:
        // the map is left as it stands, not sorted, written and read again.
        const EditorFields editors{slave.active, slave.tcpPort, slave.slaveId, slave.protocol};
        if (m_recordAsLoaded && m_sortedForCommit && editors == m_sortedWith && recordStoresSnapshot()) {
            m_recordRewritten = false;
            return;
        }
        m_recordRewritten = m_recordAsLoaded && sortRegistersAsShown(slave);
        m_sortedForCommit = m_recordRewritten;
        m_sortedWith = editors;
        return;
    }
    m_recordRewritten = true;
    m_sortedForCommit = false;
    // From now on the record holds the rows in the tree's order, which is the
    // order of the user's edits rather than sorted.
    m_recordAsLoaded = false;

    const int rows = m_tree->topLevelItemCount();
    m_rowRegisters.clear();
    m_rowRegisters.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        m_rowRegisters.push_back(registerOfRow(m_tree->topLevelItem(i)));
    slave.registers.clear();
    slave.registers.reserve(m_rowRegisters.size());
    for (const Register& entry : m_rowRegisters) {
        if (!slave.registers.add(entry))
            break;
    }
    m_treeEdited = false;
}

bool Service_Setup_Modbus_Slave::recordStoresSnapshot()
{
    // Any edit, by the page or by anyone else, shows in the fields: an
    // unchanged map is told without writing its text of megabytes.
    const DB_Setup_Modbus_SL* slave = record();
    return slave && m_snapshotFieldsTaken && storesSameAs(*slave, m_snapshotFields);
}

void Service_Setup_Modbus_Slave::snapshotTaken()
{
    m_sortedForCommit = false;
    const DB_Setup_Modbus_SL* slave = record();
    m_snapshotFieldsTaken = slave != nullptr;
    if (slave)
        copyStoredFields(m_snapshotFields, *slave);
}

void Service_Setup_Modbus_Slave::takeSnapshotFields(DB_Data_Base& fields)
{
    m_sortedForCommit = false;
    m_snapshotFieldsTaken = SetupAnswerReader::takeFields(m_snapshotFields, fields);
    if (!m_snapshotFieldsTaken)
        snapshotTaken();
}

Register Service_Setup_Modbus_Slave::registerOfRow(const QTreeWidgetItem* row)
{
    Register entry;
    entry.functionCode = columnNumber(row, Col_Code);
    entry.floatFlag = columnNumber(row, Col_Type);
    entry.registerAddress = columnNumber(row, Col_Address);
    entry.variable.setAddress(parseGroupAddress(row->text(Col_Variable).toStdString()));
    entry.factor = SetupNumberText::toReal(row->text(Col_Factor));
    entry.registerCount = columnNumber(row, Col_Count);
    return entry;
}

Register Service_Setup_Modbus_Slave::readBack(Register entry)
{
    // The columns of numbers read as numbers never negative.
    entry.registerAddress = std::max(entry.registerAddress, 0);
    entry.functionCode = std::max(entry.functionCode, 0);
    entry.floatFlag = std::max(entry.floatFlag, 0);
    entry.registerCount = std::max(entry.registerCount, 0);
    // A group address of plain numbers reads back as it is written.
    const DB_Address& address = entry.variable.address();
    const auto plain = [](int part) { return part >= 0 && part <= 999999999; };
    if (!plain(address.main) || !plain(address.middle) || !plain(address.sub))
        entry.variable.setAddress(parseGroupAddress(address.toString('/')));
    return entry;
}

bool Service_Setup_Modbus_Slave::sortRegistersAsShown(DB_Setup_Modbus_SL& slave)
{
    // The tree shows the registers by address (its text is zero-padded, so
    // text and number sort alike), equal ones in record order.
    const auto byAddress = [](const Register& a, const Register& b) { return a.registerAddress < b.registerAddress; };
    if (std::is_sorted(slave.registers.begin(), slave.registers.end(), byAddress))
        return false;
    std::vector<Register> shown(slave.registers.begin(), slave.registers.end());
    std::stable_sort(shown.begin(), shown.end(), byAddress);
    slave.registers.clear();
    for (const Register& entry : shown)
        slave.registers.add(entry);
    return true;
}

void Service_Setup_Modbus_Slave::loadEditors()
{
    DB_Setup_Modbus_SL& slave = *record();
    m_fill.cancel();
    showFilling(false);
    m_rowRegisters.clear();
    m_sortedForCommit = false;
    m_oldItems->takeAll(m_tree);
    m_recordAsLoaded = true;
    ui->Active->setChecked(slave.active != 0);
    ui->SlavePort->setValue(slave.tcpPort);
    ui->spinBoxID->setValue(slave.slaveId);
    ui->mProtocoll->setCurrentIndex(slave.protocol);
    on_mProtocoll_currentIndexChanged(ui->mProtocoll->currentIndex());
    m_treeEdited = false;
    // The tree sorts by the address column once the user turns sorting on.
    m_tree->header()->setSortIndicator(Col_Address, Qt::AscendingOrder);
    // A hidden page shows no rows; its show loads it again.
    if (!isVisible())
        return;

    // In the order the tree sorts its address column (as text, equal ones
    // in record order), so that no sort of the filled tree is needed.
    m_rowRegisters.assign(slave.registers.begin(), slave.registers.end());
    sortAsShown(m_rowRegisters);
    m_fill.start(m_rowRegisters.size());
}

std::size_t Service_Setup_Modbus_Slave::buildRows(std::size_t from)
{
    const std::size_t end = std::min(m_rowRegisters.size(), from + SlicedFill::UnitsPerSlice);
    // Built apart from the tree and handed over at once.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<int>(end - from));
    for (std::size_t at = from; at < end; ++at) {
        Register& source = m_rowRegisters[at];
        const DB_Address& address = source.variable.address();
        auto* row = new QTreeWidgetItem;
        row->setText(Col_Address, addressText(source.registerAddress));
        row->setText(Col_Variable, QString::fromStdString(address.toString('/')));
        row->setText(Col_Comment, shownVariableComment(address.main, address.middle, address.sub));
        row->setText(Col_Factor, SetupNumberText::fromReal(source.factor));
        row->setText(Col_Type, QString::number(source.floatFlag));
        row->setText(Col_Code, QString::number(source.functionCode));
        row->setText(Col_Function, functionCodeName(source.functionCode));
        row->setText(Col_Count, QString::number(source.registerCount));
        // A row never has children: the tree's layout then reads no more of it.
        row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
        rows.append(row);
        source = readBack(source);
    }
    // The page's own rows are no edit.
    const bool edited = m_treeEdited;
    m_tree->addTopLevelItems(rows);
    m_treeEdited = edited;
    if (end < m_rowRegisters.size())
        showFilling(true);
    return end;
}

void Service_Setup_Modbus_Slave::rowsFinished()
{
    m_tree->resizeColumnToContents(Col_Address);
    showFilling(false);
}

bool Service_Setup_Modbus_Slave::rowsPending() const
{
    return reloadPending() || m_fill.pending();
}

void Service_Setup_Modbus_Slave::showFilling(bool filling)
{
    ui->frame_2->setEnabled(!filling);
    ui->groupBox_Registers->setEnabled(!filling);
}

void Service_Setup_Modbus_Slave::updateEnabled()
{
    ui->frame_Background->setEnabled(ui->Active->isChecked() && !operatingModeOn());
}

void Service_Setup_Modbus_Slave::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The load of the shown page builds the rows a hidden one left out.
    updateData(false);
}

void Service_Setup_Modbus_Slave::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateData(true);
}

// ---- Rows and the entry editor ----

QString Service_Setup_Modbus_Slave::variableComment(int main, int middle, int sub)
{
    const DB_Address_Sub_Group* variable = projectVariable(main, middle, sub);
    return variable ? QString::fromStdString(variable->comment()) : QString();
}

QString Service_Setup_Modbus_Slave::shownVariableComment(int main, int middle, int sub)
{
    const DB_Address_Sub_Group* variable = projectVariable(main, middle, sub);
    return variable ? shownPart(variable->comment(), ShownCommentCharacters, 1) : QString();
}

QString Service_Setup_Modbus_Slave::functionCodeName(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("READ COILS");
    case 2:
        return QStringLiteral("READ DISCRETE INPUTS");
    case 3:
        return QStringLiteral("READ HOLDING REGISTERS");
    case 4:
        return QStringLiteral("READ INPUT REGISTERS");
    case 5:
        return QStringLiteral("WRITE SINGLE COIL");
    case 6:
        return QStringLiteral("WRITE SINGLE REGISTER");
    case 15:
        return QStringLiteral("WRITE MULTIPLE COILS");
    case 16:
        return QStringLiteral("WRITE MULTIPLE REGISTERS");
    default:
        return QString();
    }
}

QString Service_Setup_Modbus_Slave::addressText(qint64 address)
{
    return QStringLiteral("%1").arg(address, 5, 10, QLatin1Char('0'));
}

int Service_Setup_Modbus_Slave::columnNumber(const QTreeWidgetItem* row, int column)
{
    return SetupNumberText::toFieldInt(row->text(column));
}

QString Service_Setup_Modbus_Slave::rowText(const QStringList& columns)
{
    QString text;
    for (const QString& column : columns)
        text += column + QLatin1Char(';');
    return text;
}

void Service_Setup_Modbus_Slave::storeFormToItem(QTreeWidgetItem* row)
{
    QString texts[Column_Count];
    readTexts(row, texts);
    EditorPass::Row shown;
    shown.dataType = ui->Datatyp->currentIndex();
    shown.factor = ui->Factor->value();
    shown.factorText = m_shownFactorText;
    shown.address = ui->Address->value();
    shown.functionIndex = ui->FunctionCode->currentIndex();
    shown.count = ui->comboBox_Register_Count->currentText();
    // The editor shows four decimals: a factor it did not change keeps every
    // digit of the row it was loaded from.
    EditorPass::store(texts, shown, shown.factor != m_shownFactor);
    for (int column : {Col_Code, Col_Function, Col_Address, Col_Type, Col_Factor, Col_Count})
        row->setText(column, texts[column]);
}

void Service_Setup_Modbus_Slave::loadItemToForm(QTreeWidgetItem* row)
{
    if (updating)
        return;
    updating = true;
    QString texts[Column_Count];
    readTexts(row, texts);
    const EditorPass::Row shown = EditorPass::shown(texts, m_editorLimits, ui->comboBox_Register_Count->currentText());
    ui->Datatyp->setCurrentIndex(shown.dataType);
    ui->Factor->setValue(shown.factor);
    m_shownFactor = ui->Factor->value();
    m_shownFactorText = shown.factorText;
    ui->Address->setValue(shown.address);
    ui->FunctionCode->setCurrentIndex(shown.functionIndex);
    ui->comboBox_Register_Count->setCurrentIndex(ui->comboBox_Register_Count->findText(shown.count));
    ui->comboBox_Register_Count->setVisible(shown.countShown);
    ui->lbRegCount->setVisible(shown.countShown);
    showCodeEditors(slaveFunctionCode(ui->FunctionCode->currentIndex()));
    updating = false;
}

ModbusSlaveEditorPass::Limits Service_Setup_Modbus_Slave::editorLimits() const
{
    EditorPass::Limits limits;
    limits.dataTypes = ui->Datatyp->count();
    limits.addressMin = ui->Address->minimum();
    limits.addressMax = ui->Address->maximum();
    for (int i = 0; i < ui->comboBox_Register_Count->count(); ++i)
        limits.counts.append(ui->comboBox_Register_Count->itemText(i));
    return limits;
}

void Service_Setup_Modbus_Slave::showCodeEditors(int code)
{
    ui->lbRegisterFactor->setText(modbusCodeWrites(code) ? tr("Faktor (Variable = Register / Faktor)")
                                                         : tr("Faktor (Register = Faktor * Variable)"));
}

void Service_Setup_Modbus_Slave::onTreecurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (updating)
        return;
    if (previous && SelectedTreeItems::any(m_tree))
        storeFormToItem(previous);
    if (current)
        loadItemToForm(current);
}

void Service_Setup_Modbus_Slave::onTreeitemClicked(QTreeWidgetItem* item, int)
{
    loadItemToForm(item);
    const DB_Address address = parseGroupAddress(item->text(Col_Variable).toStdString());
    if (!address.isSet())
        return;
    if (Address_Main_Window* window = variableWindow())
        window->showAddress(address.main, address.middle, address.sub);
}

void Service_Setup_Modbus_Slave::onTreeitemSelectionChanged()
{
    if (SelectedTreeItems::any(m_tree))
        return;
    if (Address_Main_Window* window = variableWindow())
        window->tree()->clearSelection();
}

bool Service_Setup_Modbus_Slave::editSelected(int column, const QString& text)
{
    if (updating)
        return false;
    for (QTreeWidgetItem* row : SelectedTreeItems::of(m_tree))
        row->setText(column, text);
    return true;
}

void Service_Setup_Modbus_Slave::on_Address_valueChanged(int value)
{
    if (updating)
        return;
    const QList<QTreeWidgetItem*> rows = SelectedTreeItems::of(m_tree);
    if (rows.isEmpty())
        return;
    // Consecutive registers for the selected rows, each as long as the first.
    const qint64 step = rows.size() > 1 ? columnNumber(rows.first(), Col_Count) : 0;
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setText(Col_Address, addressText(value + i * step));
}

void Service_Setup_Modbus_Slave::on_comboBox_Register_Count_currentIndexChanged(const QString& text)
{
    if (editSelected(Col_Count, text))
        setModified(true);
}

void Service_Setup_Modbus_Slave::on_Datatyp_currentIndexChanged(int index)
{
    if (editSelected(Col_Type, QString::number(index)))
        setModified(true);
}

void Service_Setup_Modbus_Slave::on_Factor_valueChanged(double value)
{
    if (editSelected(Col_Factor, SetupNumberText::fromReal(value)))
        setModified(true);
}

void Service_Setup_Modbus_Slave::on_FunctionCode_currentIndexChanged(int index)
{
    if (updating)
        return;
    updating = true;
    const int code = slaveFunctionCode(index);
    const QString name = functionCodeName(code);
    for (QTreeWidgetItem* row : SelectedTreeItems::of(m_tree)) {
        row->setText(Col_Code, QString::number(code));
        row->setText(Col_Function, name);
        if (code == 6)
            row->setText(Col_Count, QStringLiteral("1"));
    }
    ui->comboBox_Register_Count->setVisible(code != 6);
    ui->lbRegCount->setVisible(code != 6);
    if (code == 6)
        ui->comboBox_Register_Count->setCurrentText(QStringLiteral("1"));
    showCodeEditors(code);
    updating = false;
    setModified(true);
}

void Service_Setup_Modbus_Slave::on_SlaveId_valueChanged(int)
{
    if (!updating)
        setModified(true);
}

void Service_Setup_Modbus_Slave::on_SlavePort_valueChanged(int)
{
    if (!updating)
        setModified(true);
}

void Service_Setup_Modbus_Slave::on_mProtocoll_currentIndexChanged(int index)
{
    ui->m_frame_bg_tcp_port->setVisible(index == 0);
    ui->mpushButtonSerial->setVisible(index == 1);
}

void Service_Setup_Modbus_Slave::on_Sort_clicked()
{
    m_tree->setSortingEnabled(ui->Sort->isChecked());
}

// ---- Adding, deleting, copying, pasting ----

bool Service_Setup_Modbus_Slave::roomFor(int more)
{
    if (m_tree->topLevelItemCount() + more <= static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters))
        return true;
    Dialog_Seam::warning(this, Main_Window_Base::programTitle(), tr("Maximal 65535 Register möglich."));
    return false;
}

int Service_Setup_Modbus_Slave::insertPosition() const
{
    const QList<QTreeWidgetItem*> selected = SelectedTreeItems::of(m_tree);
    if (selected.size() == 1)
        return m_tree->indexOfTopLevelItem(selected.first()) + 1;
    return m_tree->topLevelItemCount();
}

void Service_Setup_Modbus_Slave::insertRow(int position, QTreeWidgetItem* row)
{
    m_tree->insertTopLevelItem(position, row);
    m_tree->setCurrentItem(row);
}

QTreeWidgetItem* Service_Setup_Modbus_Slave::addRow()
{
    const QList<QTreeWidgetItem*> selected = SelectedTreeItems::of(m_tree);
    if (m_tree->topLevelItemCount() == 0 || selected.isEmpty()) {
        auto* row = new QTreeWidgetItem;
        row->setText(Col_Variable, QStringLiteral("0/0/0"));
        storeFormToItem(row);
        insertRow(m_tree->topLevelItemCount(), row);
        return row;
    }
    QTreeWidgetItem* anchor =
        selected.size() == 1 ? selected.first() : m_tree->topLevelItem(m_tree->topLevelItemCount() - 1);
    QTreeWidgetItem* row = followingRow(anchor);
    insertRow(m_tree->indexOfTopLevelItem(anchor) + 1, row);
    return row;
}

QTreeWidgetItem* Service_Setup_Modbus_Slave::followingRow(const QTreeWidgetItem* anchor)
{
    auto* row = new QTreeWidgetItem;
    const qint64 count = columnNumber(anchor, Col_Count);
    const qint64 step = count == 0 ? 1 : count;
    row->setText(Col_Address, addressText(columnNumber(anchor, Col_Address) + step));
    row->setText(Col_Variable, QStringLiteral("0/0/0"));
    for (int column : {Col_Type, Col_Function, Col_Code, Col_Factor, Col_Count})
        row->setText(column, anchor->text(column));
    return row;
}

void Service_Setup_Modbus_Slave::on_Add_clicked()
{
    ui->Sort->setChecked(false);
    m_tree->setSortingEnabled(false);

    QMenu menu(this);
    QAction* add = menu.addAction(tr("Neues Register hinzufügen"));
    add->setData(AddRowsEntry);
    menu.addSeparator();
    SpinBoxAction count(tr("Anzahl"));
    menu.addAction(&count);
    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (!chosen || chosen->data().toInt() != AddRowsEntry)
        return;
    // The menu ran its own event loop: everything below reads the tree anew.
    const int rows = count.spinBox()->value();
    if (!roomFor(rows))
        return;
    QTreeWidgetItem* first = addRow();
    if (rows > 1) {
        // The rows after the first continue from it, each at the previous
        // address plus the count. They go in together and the last becomes
        // current: one layout of the tree instead of one per row.
        QList<QTreeWidgetItem*> more;
        more.reserve(rows - 1);
        for (int i = 1; i < rows; ++i)
            more.append(followingRow(i == 1 ? first : more.last()));
        m_tree->insertTopLevelItems(m_tree->indexOfTopLevelItem(first) + 1, more);
        m_tree->setCurrentItem(more.last());
    }
}

bool Service_Setup_Modbus_Slave::treeHasFocus() const
{
    return isVisible() && focusWidget() == m_tree;
}

void Service_Setup_Modbus_Slave::on_Delete_clicked()
{
    // The rows removed mark the page; nothing removed, nothing is marked.
    onEdit_Delete();
}

void Service_Setup_Modbus_Slave::onEdit_Delete()
{
    if (!treeHasFocus())
        return;
    const int selected = SelectedTreeItems::of(m_tree).size();
    if (selected == 0)
        return;
    if (selected > 1
        && Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Einträge wirklich löschen?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    // The selection as it is now: the question may have outlived a reload.
    const QList<QTreeWidgetItem*> rows = SelectedTreeItems::of(m_tree);
    // No row being deleted takes the editor; it shows the row left current.
    // The rows go at once: the handlers hear of them once, not once a row.
    updating = true;
    m_oldItems->takeItems(m_tree, rows);
    updating = false;
    if (QTreeWidgetItem* current = m_tree->currentItem())
        loadItemToForm(current);
}

void Service_Setup_Modbus_Slave::copySelection()
{
    const QList<QTreeWidgetItem*> rows = SelectedTreeItems::of(m_tree);
    if (!rows.isEmpty()) {
        m_copyList.clear();
        for (const QTreeWidgetItem* row : rows) {
            QStringList columns;
            for (int column = 0; column < Column_Count; ++column)
                columns << row->text(column);
            m_copyList.append(columns);
        }
    }
}

void Service_Setup_Modbus_Slave::onEdit_Copy()
{
    if (treeHasFocus())
        copySelection();
}

void Service_Setup_Modbus_Slave::onEdit_Cut()
{
    if (!treeHasFocus())
        return;
    // Copy changes nothing of the setup; the rows removed mark the page.
    copySelection();
    onEdit_Delete();
}

void Service_Setup_Modbus_Slave::onEdit_Paste()
{
    if (!treeHasFocus() || m_copyList.isEmpty() || !roomFor(m_copyList.size()))
        return;
    // The rows go in together where the first goes, each after the one
    // before, and the last ends current and alone selected, as if each had
    // been made current in turn: then the editor was written into the row
    // left and loaded from the new one, so every row but the last passes
    // through the editor. That is done here row by row, without the tree: a
    // current row set for each row laid out the whole tree each time.
    QTreeWidgetItem* left = m_tree->currentItem();
    if (left)
        storeFormToItem(left);
    QString count = ui->comboBox_Register_Count->currentText();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(m_copyList.size());
    for (int i = 0; i < m_copyList.size(); ++i) {
        const QStringList& columns = m_copyList.at(i);
        QString texts[Column_Count];
        for (int column = 0; column < Column_Count; ++column)
            texts[column] = columns.value(column);
        if (i + 1 < m_copyList.size())
            EditorPass::pass(texts, m_editorLimits, count);
        rows.append(new QTreeWidgetItem(QStringList(std::begin(texts), std::end(texts))));
    }
    m_tree->insertTopLevelItems(insertPosition(), rows);
    // The editor shows the count the rows before the last left in it.
    updating = true;
    const int shownCount = ui->comboBox_Register_Count->findText(count);
    if (shownCount >= 0)
        ui->comboBox_Register_Count->setCurrentIndex(shownCount);
    m_tree->setCurrentItem(rows.last());
    updating = false;
    loadItemToForm(rows.last());
}

void Service_Setup_Modbus_Slave::moveVariable(const DB_Address& from, const DB_Address& to)
{
    // Untouched rows stand for the record's registers (and so do the
    // registers of rows not built yet): both follow the variable alike and
    // stay untouched. Edited rows follow it too, so their next commit
    // cannot bind the registers to the old address again.
    for (Register& entry : m_rowRegisters) {
        if (entry.variable.address() == from)
            entry.variable.setAddress(to);
    }
    const QString toText = QString::fromStdString(to.toString('/'));
    const QString comment = shownVariableComment(to.main, to.middle, to.sub);
    const auto boundToFrom = [&from](const QString& text) { return parseGroupAddress(text.toStdString()) == from; };
    const bool edited = m_treeEdited;
    const int rows = m_tree->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem* row = m_tree->topLevelItem(i);
        if (!boundToFrom(row->text(Col_Variable)))
            continue;
        row->setText(Col_Variable, toText);
        row->setText(Col_Comment, comment);
    }
    m_treeEdited = edited;
    for (QStringList& columns : m_copyList) {
        if (columns.size() > Col_Comment && boundToFrom(columns.at(Col_Variable))) {
            columns[Col_Variable] = toText;
            columns[Col_Comment] = comment;
        }
    }
}

void Service_Setup_Modbus_Slave::on_mpushButtonSerial_clicked()
{
    updateData(true);
    DB_Setup_Modbus_SL* slave = record();
    if (!slave)
        return;
    Serial_Port_Settings settings = slave->serialSettings;
    if (!Service_Setup_Serial_Port_Dlg::editSettings(this, settings))
        return;
    // The record as it is now: the dialog may have outlived a reload.
    slave = record();
    if (!slave)
        return;
    slave->serialSettings = settings;
    setModified(true);
}

// ---- The register list file ----

QString Service_Setup_Modbus_Slave::projectFolder()
{
    QString folder = mainSettings() ? mainSettings()->projectFolder : QString();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList Service_Setup_Modbus_Slave::registerListHeader()
{
    QStringList header;
    for (const ListColumn& each : ListColumns)
        header << QLatin1String(each.header);
    return header;
}

void Service_Setup_Modbus_Slave::on_Export_clicked()
{
    updateData(true);
    const DB_Setup_Modbus_SL* slave = record();
    if (!slave || slave->registers.empty()) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Nichts zum Exportieren"));
        return;
    }
    const QString path =
        Dialog_Seam::getSaveFileName(this, tr("Registerliste exportieren .csv"),
                                     projectFolder() + QStringLiteral("mb_slave_reg_list.csv"),
                                     tr("CSV-Dateien (*.csv)"));
    if (path.isEmpty())
        return;
    // The rows in the order shown, though a record only looked at keeps its
    // own order: rows untouched since the commit above or the load are the
    // registers they were made of or read as; others are read.
    QtCSV::StringData data;
    const auto addRow = [&data](const Register& entry) {
        const DB_Address& address = entry.variable.address();
        data.addRow({QString::number(entry.registerAddress), QString::number(entry.registerCount),
                     QString::fromStdString(address.toString('/')),
                     variableComment(address.main, address.middle, address.sub),
                     QString::number(entry.functionCode), SetupNumberText::fromReal(entry.factor),
                     entry.floatFlag != 0 ? FloatType : IntType});
    };
    if (!m_treeEdited && !m_fill.pending()) {
        for (const Register& entry : m_rowRegisters)
            addRow(entry);
    } else {
        const int rows = m_tree->topLevelItemCount();
        for (int i = 0; i < rows; ++i)
            addRow(registerOfRow(m_tree->topLevelItem(i)));
    }
    // No text delimiter: only fields that need quotes get them.
    if (QtCSV::Writer::write(path, data, ListSeparator, QString(), QtCSV::Writer::REWRITE, registerListHeader(),
                             QStringList(), QTextCodec::codecForName("UTF-8")))
        Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Erfolgreich exportiert"));
    else
        Dialog_Seam::critical(this, Main_Window_Base::programTitle(), tr("Exportieren fehlgeschlagen"));
}

QList<QTreeWidgetItem*> Service_Setup_Modbus_Slave::importedRows(const QList<QStringList>& rows,
                                                                 const QVector<int>& columns)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& fields : rows) {
        auto* row = new QTreeWidgetItem;
        // Field by field: of two fields for one column the later wins.
        for (int i = 0; i < fields.size(); ++i) {
            const int column = columns.at(i);
            if (column < 0)
                continue;
            QString text = fields.at(i);
            if (column == Col_Type && text == FloatType)
                text = QStringLiteral("1");
            else if (column == Col_Type && text == IntType)
                text = QStringLiteral("0");
            row->setText(column, text);
        }
        // The address in the rows' own form, so that the rows sort alike;
        // the function name goes with the code.
        if (!row->text(Col_Address).isEmpty())
            row->setText(Col_Address, addressText(columnNumber(row, Col_Address)));
        row->setText(Col_Function, functionCodeName(columnNumber(row, Col_Code)));
        items.append(row);
    }
    return items;
}

QString Service_Setup_Modbus_Slave::refusedField(const QList<QStringList>& rows, const QStringList& header,
                                                 const QVector<int>& columns)
{
    const DB_Project_File* project = currentProject();
    const auto number = [](const QString& text, unsigned top, unsigned* value) {
        bool ok = false;
        *value = text.toUInt(&ok, 10);
        return ok && *value <= top;
    };
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& fields = rows.at(r);
        const int line = r + 2;
        for (int i = 0; i < fields.size() && i < columns.size(); ++i) {
            const QString& text = fields.at(i);
            const QString name = header.at(i);
            unsigned value = 0;
            switch (columns.at(i)) {
            case Col_Address:
                if (!number(text, 65535, &value))
                    return tr("Zeile %1, Feld \"%2\": \"%3\" ist keine Registeradresse von 0 bis 65535.")
                        .arg(line).arg(name, lineStart(text));
                break;
            case Col_Count:
                if (!number(text, 4, &value) || (value != 1 && value != 2 && value != 4))
                    return tr("Zeile %1, Feld \"%2\": \"%3\" ist keine Registeranzahl 1, 2 oder 4.")
                        .arg(line).arg(name, lineStart(text));
                break;
            case Col_Code:
                if (!number(text, 16, &value) || slaveFunctionCode(slaveFunctionCodeIndex(static_cast<int>(value)))
                                                     != static_cast<int>(value))
                    return tr("Zeile %1, Feld \"%2\": \"%3\" ist kein Funktionscode 3, 4, 6 oder 16.")
                        .arg(line).arg(name, lineStart(text));
                break;
            case Col_Factor: {
                bool ok = false;
                const double factor = text.toDouble(&ok);
                if (!ok || !std::isfinite(factor))
                    return tr("Zeile %1, Feld \"%2\": \"%3\" ist keine Zahl.").arg(line).arg(name, lineStart(text));
                break;
            }
            case Col_Type:
                if (text != IntType && text != FloatType)
                    return tr("Zeile %1, Feld \"%2\": \"%3\" ist weder \"int\" noch \"float\".")
                        .arg(line).arg(name, lineStart(text));
                break;
            case Col_Variable: {
                // Empty or 0/0/0: a register without a variable.
                const DB_Address address = parseGroupAddress(text.toStdString());
                const bool written = QString::fromStdString(address.toString('/')) == text;
                const bool none = text.isEmpty() || (written && !address.isSet());
                const bool known = written && project
                    && project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
                if (!none && !known)
                    return tr("Zeile %1, Feld \"%2\": Eine Variable \"%3\" gibt es im Projekt nicht.")
                        .arg(line).arg(name, lineStart(text));
                break;
            }
            default:
                break;
            }
        }
    }
    return QString();
}

void Service_Setup_Modbus_Slave::on_Import_clicked()
{
    const QString path = Dialog_Seam::getOpenFileName(this, tr("Registerliste importieren .csv"), projectFolder(),
                                                      tr("CSV-Dateien (*.csv)"));
    if (path.isEmpty())
        return;
    QList<QStringList> rows =
        QtCSV::Reader::readToList(path, ListSeparator, ListDelimiter, QTextCodec::codecForName("UTF-8"));
    if (rows.isEmpty()) {
        Dialog_Seam::critical(this, Main_Window_Base::programTitle(), tr("Import fehlgeschlagen"));
        return;
    }
    ui->Sort->setChecked(false);
    m_tree->setSortingEnabled(false);

    const QStringList header = rows.takeFirst();
    // The whole file is checked before any row goes in; the refusal names
    // the first line that does not fit (the header is line 1).
    int misfit = header.size() >= static_cast<int>(std::size(ListColumns)) ? -1 : 0;
    for (int i = 0; misfit < 0 && i < rows.size(); ++i) {
        if (!rows.at(i).isEmpty() && rows.at(i).size() != header.size())
            misfit = i + 1;
    }
    if (misfit >= 0) {
        const QStringList& fields = misfit == 0 ? header : rows.at(misfit - 1);
        // A header of one field that holds another separator is a file
        // written with it: say what the list expects.
        const bool otherSeparator = header.size() == 1
            && (header.first().contains(QLatin1Char(',')) || header.first().contains(QLatin1Char('\t')));
        const QString line = otherSeparator
            ? tr("Zeile 1: Die Felder sind nicht durch \";\" getrennt, wie es die Registerliste verlangt.")
            : tr("Zeile %1: %2").arg(misfit + 1).arg(lineStart(fields.join(ListSeparator)));
        Dialog_Seam::warning(this, Main_Window_Base::programTitle(),
                             tr("Inkompatible Dateistruktur") + QLatin1Char('\n') + line);
        return;
    }
    QVector<int> columns(header.size(), -1);
    for (int i = 0; i < header.size(); ++i) {
        for (const ListColumn& each : ListColumns) {
            if (header.at(i) == QLatin1String(each.header))
                columns[i] = each.column;
        }
    }
    // A value the register map cannot hold refuses the whole file, as a
    // wrong structure does: nothing half imported, nothing read as 0.
    const QString refusal = refusedField(rows, header, columns);
    if (!refusal.isEmpty()) {
        Dialog_Seam::warning(this, Main_Window_Base::programTitle(),
                             tr("Ungültiger Wert, nichts wurde importiert.") + QLatin1Char('\n') + refusal);
        return;
    }
    // A line without fields (the empty one after a final line break, say)
    // holds no register.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QStringList& row) { return row.isEmpty(); }),
               rows.end());
    if (rows.isEmpty()) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Nichts zum Importieren"));
        return;
    }
    if (!roomFor(rows.size()))
        return;

    // One block after the one selected row, or at the end.
    m_tree->insertTopLevelItems(insertPosition(), importedRows(rows, columns));
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Erfolgreich importiert"));
}
