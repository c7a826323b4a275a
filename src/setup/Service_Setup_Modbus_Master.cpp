#include "Service_Setup_Modbus_Master.h"
#include "ui_Service_Setup_Modbus_Master.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "ModbusMasterEditorPass.h"
#include "Modbus_Function_Code.h"
#include "Network_Command.h"
#include "NumberText.h"
#include "Service_Setup_Serial_Port_Dlg.h"
#include "SelectedTreeItems.h"
#include "SetupNumberText.h"
#include "SlicedItemDelete.h"
#include "Studio_Services.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCursor>
#include <QHash>
#include <QHeaderView>
#include <QHideEvent>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using Device = DB_Setup_Modbus_MA::DEVICE;
using Register = DB_Setup_Modbus_MA::REGISTER;

QString number(int value)
{
    return QString::number(value);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A whole-number column as the record takes it.
int columnInt(const QTreeWidgetItem* item, int column)
{
    return SetupNumberText::toFieldInt(item->text(column));
}

QString factorText(double value)
{
    return SetupNumberText::fromReal(value);
}

// The main group of the variables that mirror the polled registers.
constexpr int VariableMainGroup = 1200;

// Coils and discrete inputs are bits; registers are whole numbers or reals.
int variableDataType(const Register& entry)
{
    switch (entry.functionCode) {
    case 1:
    case 2:
    case 5:
    case 15:
        return DataType_Switch;
    default:
        return entry.dataType == 1 ? DataType_Float64 : DataType_Int64;
    }
}

DB_Address_Database* variableTree()
{
    DB_Project_File* project = currentProject();
    return project ? &project->addressDatabase() : nullptr;
}

// Main group 1200; an existing one keeps its name.
void ensureVariableMainGroup(DB_Address_Database& variables)
{
    if (!variables.findMainGroup(VariableMainGroup))
        variables.addMainGroup(DB_Address_Main_Group(VariableMainGroup, "Modbus Master"));
}

Address_Main_Window* variableWindow()
{
    Studio_Services* studio = studioServices();
    return studio ? studio->variableWindow() : nullptr;
}

// Sets a text only when it differs, so unchanged items cost no signal.
void setColumn(QTreeWidgetItem* item, int column, const QString& text)
{
    if (item->text(column) != text)
        item->setText(column, text);
}

using Page = Service_Setup_Modbus_Master;

void readTexts(const QTreeWidgetItem* item, QString* texts)
{
    for (int column = 0; column < Page::Column_Count; ++column)
        texts[column] = item->text(column);
}

// A whole-number column as the record takes it.
int fieldInt(const QString* texts, int column)
{
    return SetupNumberText::toFieldInt(texts[column]);
}

// The entries of an item's texts.
void deviceFromTexts(const QString* texts, Device& device)
{
    device.active = fieldInt(texts, Page::Col_DeviceActive);
    device.modbusId = fieldInt(texts, Page::Col_ModbusId);
    device.protocol = fieldInt(texts, Page::Col_Protocol);
    device.registerAddressing = fieldInt(texts, Page::Col_Addressing);
    device.deviceNumber = fieldInt(texts, Page::Col_Position);
    device.tcpPort = fieldInt(texts, Page::Col_TcpPort);
    device.queue = fieldInt(texts, Page::Col_Queue);
    device.ipAddress = texts[Page::Col_IpAddress].toStdString();
    device.timeout = fieldInt(texts, Page::Col_Timeout);
    device.serialSettings = texts[Page::Col_Serial].toStdString();
    device.name = texts[Page::Col_Name].toStdString();
}

void registerFromTexts(const QString* texts, Register& entry)
{
    entry.active = fieldInt(texts, Page::Col_RegisterActive);
    entry.functionCode = fieldInt(texts, Page::Col_Function);
    entry.registerAddress = fieldInt(texts, Page::Col_Address);
    entry.registersPerVariable = fieldInt(texts, Page::Col_PerVariable);
    entry.variablesPerRequest = fieldInt(texts, Page::Col_PerRequest);
    entry.dataType = fieldInt(texts, Page::Col_DataType);
    entry.byteOrder = fieldInt(texts, Page::Col_ByteOrder);
    entry.signedFlag = fieldInt(texts, Page::Col_Signed);
    entry.changeOnly = fieldInt(texts, Page::Col_ChangeOnly);
    entry.internalDataType = fieldInt(texts, Page::Col_InternalType);
    const double factor = SetupNumberText::toReal(texts[Page::Col_Factor]);
    entry.factor = static_cast<float>(std::clamp(factor, -double(FLT_MAX), double(FLT_MAX)));
    entry.pollingInterval = fieldInt(texts, Page::Col_Polling);
    entry.comment = texts[Page::Col_Name].toStdString();
    if (masterCodeForcesOneVariable(entry.functionCode))
        entry.variablesPerRequest = 1;
}

// The columns that hold a device's fields and those of a register's.
constexpr int DeviceColumns[] = {Page::Col_Name,     Page::Col_DeviceActive, Page::Col_ModbusId, Page::Col_Position,
                                 Page::Col_Protocol, Page::Col_Serial,       Page::Col_IpAddress, Page::Col_TcpPort,
                                 Page::Col_Timeout,  Page::Col_Addressing,   Page::Col_Queue};
constexpr int RegisterColumns[] = {Page::Col_Name,         Page::Col_RegisterActive, Page::Col_Address,
                                   Page::Col_PerVariable,  Page::Col_PerRequest,     Page::Col_DataType,
                                   Page::Col_InternalType, Page::Col_ByteOrder,      Page::Col_Signed,
                                   Page::Col_ChangeOnly,   Page::Col_Function,       Page::Col_Factor,
                                   Page::Col_Polling};

void deviceTexts(QTreeWidgetItem* item, const Device& device)
{
    item->setText(Page::Col_Name, QString::fromStdString(device.name));
    item->setText(Page::Col_DeviceActive, number(device.active));
    item->setText(Page::Col_ModbusId, number(device.modbusId));
    item->setText(Page::Col_Position, number(device.deviceNumber));
    item->setText(Page::Col_Protocol, number(device.protocol));
    item->setText(Page::Col_Serial, QString::fromStdString(device.serialSettings));
    item->setText(Page::Col_IpAddress, QString::fromStdString(device.ipAddress));
    item->setText(Page::Col_TcpPort, number(device.tcpPort));
    item->setText(Page::Col_Timeout, number(device.timeout));
    item->setText(Page::Col_Addressing, number(device.registerAddressing));
    item->setText(Page::Col_Queue, number(device.queue));
}

void registerTexts(QTreeWidgetItem* item, const Register& entry)
{
    // A comment of megabytes shows by its head; the item keeps it whole.
    LongTextLine::showInCell(item, Page::Col_Name, entry.comment);
    item->setText(Page::Col_RegisterActive, number(entry.active));
    item->setText(Page::Col_Address, number(entry.registerAddress));
    item->setText(Page::Col_PerVariable, number(entry.registersPerVariable));
    item->setText(Page::Col_PerRequest, number(entry.variablesPerRequest));
    item->setText(Page::Col_DataType, number(entry.dataType));
    item->setText(Page::Col_InternalType, number(entry.internalDataType));
    item->setText(Page::Col_ByteOrder, number(entry.byteOrder));
    item->setText(Page::Col_Signed, number(entry.signedFlag));
    item->setText(Page::Col_ChangeOnly, number(entry.changeOnly));
    item->setText(Page::Col_Function, number(entry.functionCode));
    item->setText(Page::Col_Factor, factorText(static_cast<double>(entry.factor)));
    item->setText(Page::Col_Polling, number(entry.pollingInterval));
}

void takeDeviceField(int column, const Device& from, Device& to)
{
    switch (column) {
    case Page::Col_Name: to.name = from.name; break;
    case Page::Col_DeviceActive: to.active = from.active; break;
    case Page::Col_ModbusId: to.modbusId = from.modbusId; break;
    case Page::Col_Position: to.deviceNumber = from.deviceNumber; break;
    case Page::Col_Protocol: to.protocol = from.protocol; break;
    case Page::Col_Serial: to.serialSettings = from.serialSettings; break;
    case Page::Col_IpAddress: to.ipAddress = from.ipAddress; break;
    case Page::Col_TcpPort: to.tcpPort = from.tcpPort; break;
    case Page::Col_Timeout: to.timeout = from.timeout; break;
    case Page::Col_Addressing: to.registerAddressing = from.registerAddressing; break;
    case Page::Col_Queue: to.queue = from.queue; break;
    default: break;
    }
}

void takeRegisterField(int column, const Register& from, Register& to)
{
    switch (column) {
    case Page::Col_Name: to.comment = from.comment; break;
    case Page::Col_RegisterActive: to.active = from.active; break;
    case Page::Col_Address: to.registerAddress = from.registerAddress; break;
    case Page::Col_PerVariable: to.registersPerVariable = from.registersPerVariable; break;
    case Page::Col_PerRequest: to.variablesPerRequest = from.variablesPerRequest; break;
    case Page::Col_DataType: to.dataType = from.dataType; break;
    case Page::Col_InternalType: to.internalDataType = from.internalDataType; break;
    case Page::Col_ByteOrder: to.byteOrder = from.byteOrder; break;
    case Page::Col_Signed: to.signedFlag = from.signedFlag; break;
    case Page::Col_ChangeOnly: to.changeOnly = from.changeOnly; break;
    case Page::Col_Function: to.functionCode = from.functionCode; break;
    case Page::Col_Factor: to.factor = from.factor; break;
    case Page::Col_Polling: to.pollingInterval = from.pollingInterval; break;
    default: break;
    }
}

// Takes into `entry` the fields whose column `item` shows otherwise than
// the entry is shown: a field the user left alone keeps every bit it holds,
// also where its column shows it rounded. `read` is the item read whole.
template <class Entry, std::size_t N, class ShowTexts, class TakeField>
void takeEditedFields(const QTreeWidgetItem* item, const Entry& read, Entry& entry, const int (&columns)[N],
                      ShowTexts showTexts, TakeField takeField)
{
    QTreeWidgetItem shown(item->type());
    showTexts(&shown, entry);
    for (int column : columns)
        if (shown.text(column) != item->text(column))
            takeField(column, read, entry);
}

} // namespace

Service_Setup_Modbus_Master::Service_Setup_Modbus_Master(QWidget* parent)
    : QWidget(parent)
    , SetupRecordPage(parent)
    , ui(new Ui::Service_Setup_Modbus_Master)
    , m_activeIcon(QStringLiteral(":/icons/checkbox_checked.png"))
    , m_inactiveIcon(QStringLiteral(":/icons/checkbox_unchecked.png"))
    , m_fill(this, asLoad([this](std::size_t from) { return buildDevices(from); }), [this] { devicesFinished(); })
    , m_paste(this, [this](std::size_t from) { return pasteSlice(from); }, [this] { pasteFinished(); })
    , m_oldItems(new SlicedItemDelete(this))
{
    updating = true;
    ui->setupUi(this);
    if (DB_Setup_Modbus_MA* master = record())
        snapshot = master->serialize();

    QTreeWidget* tree = ui->treeWidget;
    tree->setColumnCount(Column_Count);
    QStringList headers;
    for (int column = 0; column < Column_Count; ++column)
        headers << QString();
    headers[Col_Name] = tr("Bezeichnung");
    headers[Col_ModbusId] = tr("ID");
    headers[Col_Position] = QStringLiteral("P");
    headers[Col_Address] = tr("Register");
    tree->setHeaderLabels(headers);
    for (int column = 0; column < Column_Count; ++column)
        tree->setColumnHidden(column, column != Col_Name && column != Col_ModbusId && column != Col_Position
                                          && column != Col_Address);
    tree->setSortingEnabled(false);
    // Every row is one line beside an icon of the same size: the tree need
    // not measure each of 130,000 rows to scroll to one of them.
    tree->setUniformRowHeights(true);
    tree->setAlternatingRowColors(true);
    tree->setIconSize(QSize(24, 24));
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->stackedWidget->setCurrentIndex(0);
    // The tree wide enough for its four columns beside the editor.
    tree->setColumnWidth(Col_ModbusId, 50);
    tree->setColumnWidth(Col_Position, 40);
    ui->splitter->setSizes({360, 512});

    for (int code = 0; code < DataTypeCount; ++code)
        ui->RegisterDatatypIntern->addItem(QString::fromStdString(dataTypeName(code, false)));
    ui->label_Register_Datatyp_Generate->setText(QString());
    ui->label_Register_Datatyp_Generate->hide();
    ui->RegisterDatatypIntern->hide();
    m_editorLimits = editorLimits();
    ui->Up->hide();
    ui->Down->hide();

    // Any change of the items, by an editor, a menu or the keys, means the
    // next commit reads the tree; a tree untouched since it was loaded or
    // stored already stands in the record.
    watchModelEdits(tree->model(), this, m_treeEdited);
    // Which items changed and whether rows did: a commit of edited items
    // alone writes their changed fields and leaves the rest of the record,
    // device positions included, as it is stored.
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { m_editedItems.insert(item); });
    // A device whose registers changed rows is read anew from its items.
    const auto rowsChanged = [this](const QModelIndex& parent) { rowsChangedUnder(parent); };
    const auto everyRowChanged = [this] {
        m_rowsChanged = true;
        forgetEntries();
    };
    QAbstractItemModel* model = tree->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex& from, int, int, const QModelIndex& to) {
                rowsChangedUnder(from);
                rowsChangedUnder(to);
            });
    connect(model, &QAbstractItemModel::layoutChanged, this, everyRowChanged);
    connect(model, &QAbstractItemModel::modelReset, this, everyRowChanged);

    connect(ui->slave_Queue, &QCheckBox::toggled, this, [this] { on_slave_Queue_valueChanged(); });
    connect(ui->RegisterCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { on_RegisterCount_valueChanged(); });
    // The device and register editors write into the selected items and mark through them.
    watchEdits(this, model, {ui->stackedWidget});
    updating = false;
}

Service_Setup_Modbus_Master::~Service_Setup_Modbus_Master()
{
    // The tree deletes its items after this body: no handler of this page may
    // hear of it any more.
    ui->treeWidget->disconnect(this);
    ui->treeWidget->model()->disconnect(this);
    delete ui;
}

// ---- The page contract ----

DB_Setup_Modbus_MA* Service_Setup_Modbus_Master::record()
{
    DB_Project_File* project = currentProject();
    return project ? &project->modbusMaster() : nullptr;
}

DB_Data_Base* Service_Setup_Modbus_Master::setupRecord()
{
    return record();
}

int Service_Setup_Modbus_Master::setupCommand() const
{
    return Network_Command::Setup_Modbus_Master;
}

int Service_Setup_Modbus_Master::followUpCommand() const
{
    return Network_Command::Setup_Modbus_Master_Sent;
}

void Service_Setup_Modbus_Master::setActive(bool on)
{
    DB_Setup_Modbus_MA* master = record();
    storeActive(master ? &master->active : nullptr, on);
}

void Service_Setup_Modbus_Master::on_Active_clicked()
{
    setActive(ui->Active->isChecked());
}

void Service_Setup_Modbus_Master::saveEditors()
{
    DB_Setup_Modbus_MA& master = *record();
    master.active = ui->Active->isChecked() ? 1 : 0;
    // The editors never rewrite the record, so nothing compares the text
    // they gave: none is kept (a commit that kept the one the load gave
    // moved the snapshot's room away and wrote the next snapshot into new
    // memory of megabytes).
    forgetEditorsText();
    // A tree still filling holds only some devices: the record keeps them all.
    if (m_fill.pending()) {
        m_recordRewritten = false;
        return;
    }
    // A paste still going on is the user's edit: the record takes it whole.
    m_paste.finishNow();
    if (QTreeWidgetItem* current = ui->treeWidget->currentItem())
        storeFormToItem(current);
    m_recordRewritten = false;
    if (!m_treeEdited)
        return;
    // One register renamed in a record of 130,000, or rows added, removed
    // or moved: the record takes the changed fields and reads the devices
    // whose rows changed; the rest stands in it as stored or as pasted, and
    // the commit compares the fields rather than the texts.
    if (m_rowsChanged)
        renumberDevices();
    writeChangedRows(master);
    forgetItemChanges();
}

void Service_Setup_Modbus_Master::readDevice(QTreeWidgetItem* deviceItem, Device& device)
{
    deviceFromItem(deviceItem, device);
    device.registers.clear();
    const int registerCount = deviceItem->childCount();
    device.registers.reserve(static_cast<std::size_t>(registerCount));
    for (int i = 0; i < registerCount; ++i) {
        if (!device.registers.add(Register()))
            break;
        registerFromItem(deviceItem->child(i), *device.registers.at(static_cast<int>(device.registers.size()) - 1));
    }
}

void Service_Setup_Modbus_Master::writeChangedRows(DB_Setup_Modbus_MA& master)
{
    QTreeWidget* tree = ui->treeWidget;
    // The record changed its shape beside the page: the tree rewrites it.
    if (master.devices.size() != m_entriesOfRecord)
        m_recordRows.clear();
    DB_Setup_Modbus_MA::Device_List stored = std::move(master.devices);
    master.devices.clear();
    std::vector<bool> taken(stored.size(), false);
    const int deviceCount = tree->topLevelItemCount();
    master.devices.reserve(static_cast<std::size_t>(deviceCount));
    // Devices whose entry came whole, by their row: their edited items are still to be taken in.
    QHash<QTreeWidgetItem*, int> whole;
    for (int row = 0; row < deviceCount; ++row) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        const std::size_t registers = static_cast<std::size_t>(item->childCount());
        Device entry;
        bool isWhole = false;
        const auto made = m_madeDevices.find(item);
        const int storedRow = m_recordRows.value(item, -1);
        if (made != m_madeDevices.end() && made->second.registers.size() == registers) {
            entry = std::move(made->second);
            isWhole = true;
        } else if (Device* kept = stored.at(storedRow);
                   kept && !taken[static_cast<std::size_t>(storedRow)] && kept->registers.size() == registers) {
            taken[static_cast<std::size_t>(storedRow)] = true;
            entry = std::move(*kept);
            isWhole = true;
        } else {
            readDevice(item, entry);
        }
        if (!master.devices.add(std::move(entry)))
            break;
        if (isWhole)
            whole.insert(item, row);
    }
    // Reading an item may correct it (one variable per request), which
    // counts it again: the loop runs over the items as they were counted.
    const QSet<QTreeWidgetItem*> edited = m_editedItems;
    for (QTreeWidgetItem* item : edited) {
        QTreeWidgetItem* deviceItem = deviceOf(item);
        Device* device = master.devices.at(whole.value(deviceItem, -1));
        if (!device)
            continue;
        if (item == deviceItem) {
            Device read;
            deviceFromItem(item, read);
            takeEditedFields(item, read, *device, DeviceColumns, deviceTexts, takeDeviceField);
        } else if (Register* entry = device->registers.at(deviceItem->indexOfChild(item))) {
            Register read;
            registerFromItem(item, read);
            takeEditedFields(item, read, *entry, RegisterColumns, registerTexts, takeRegisterField);
            if (masterCodeForcesOneVariable(entry->functionCode))
                entry->variablesPerRequest = 1;
        }
    }
    // The record stands for the tree now, row by row.
    m_madeDevices.clear();
    m_recordRows.clear();
    for (int row = 0; row < deviceCount; ++row)
        m_recordRows.insert(tree->topLevelItem(row), row);
    m_entriesOfRecord = master.devices.size();
}

void Service_Setup_Modbus_Master::rowsChangedUnder(const QModelIndex& parent)
{
    m_rowsChanged = true;
    // The page's own insertions keep the entries in step themselves.
    if (m_pastingRows || !parent.isValid())
        return;
    // Only devices have rows under them, and devices are top-level items.
    if (!parent.parent().isValid())
        forgetEntry(ui->treeWidget->topLevelItem(parent.row()));
    else
        forgetEntries();
}

void Service_Setup_Modbus_Master::forgetEntry(QTreeWidgetItem* deviceItem)
{
    m_recordRows.remove(deviceItem);
    m_madeDevices.erase(deviceItem);
}

void Service_Setup_Modbus_Master::forgetEntries()
{
    m_recordRows.clear();
    m_madeDevices.clear();
}

void Service_Setup_Modbus_Master::forgetItemChanges()
{
    m_editedItems.clear();
    m_rowsChanged = false;
    m_treeEdited = false;
}

void Service_Setup_Modbus_Master::loadEditors()
{
    DB_Setup_Modbus_MA& master = *record();
    ui->Active->setChecked(master.active != 0);
    ui->stackedWidget->setCurrentIndex(0);

    ++m_treeLoads;
    m_fill.cancel();
    // A paste still going on put its items into the tree that goes now.
    m_paste.cancel();
    m_pasteItems.reset();
    m_pasteDevice = nullptr;
    m_pasteLast = nullptr;
    showFilling(false);
    m_removingItems = true;
    m_oldItems->takeAll(ui->treeWidget);
    m_removingItems = false;
    forgetItemChanges();
    forgetEntries();
    m_entriesOfRecord = master.devices.size();
    // A hidden page shows no devices; its show loads it again.
    if (!isVisible())
        return;
    m_fill.start(master.devices.size());
}

std::size_t Service_Setup_Modbus_Master::buildDevices(std::size_t from)
{
    // The record as it stands now: one changed meanwhile has been loaded anew.
    DB_Setup_Modbus_MA* master = record();
    const std::size_t count = master ? master->devices.size() : 0;
    // Built apart from the tree and handed over at once: one insertion
    // instead of one per item.
    QList<QTreeWidgetItem*> devices;
    std::size_t items = 0;
    std::size_t next = from;
    for (; next < count && items < SlicedFill::UnitsPerSlice; ++next) {
        Device& device = *master->devices.at(static_cast<int>(next));
        auto* deviceItem = new QTreeWidgetItem(Device_Item);
        deviceToItem(deviceItem, device);
        QList<QTreeWidgetItem*> registers;
        registers.reserve(static_cast<int>(device.registers.size()));
        for (Register& entry : device.registers) {
            auto* registerItem = new QTreeWidgetItem(Register_Item);
            registerToItem(registerItem, entry);
            registers.append(registerItem);
        }
        deviceItem->addChildren(registers);
        devices.append(deviceItem);
        m_recordRows.insert(deviceItem, static_cast<int>(next));
        items += 1 + device.registers.size();
    }
    // The page's own items are no edit.
    const bool edited = m_treeEdited;
    const bool rowsChanged = m_rowsChanged;
    ui->treeWidget->addTopLevelItems(devices);
    m_treeEdited = edited;
    m_rowsChanged = rowsChanged;
    if (next < count)
        showFilling(true);
    // A record that lost devices meanwhile ends the fill where it ends.
    return next < count ? next : SIZE_MAX;
}

void Service_Setup_Modbus_Master::devicesFinished()
{
    ui->treeWidget->resizeColumnToContents(Col_Name);
    showFilling(false);
}

bool Service_Setup_Modbus_Master::devicesPending() const
{
    return reloadPending() || m_fill.pending() || m_paste.pending();
}

void Service_Setup_Modbus_Master::showFilling(bool filling)
{
    ui->splitter->setEnabled(!filling);
}

const std::string& Service_Setup_Modbus_Master::serializedRecord(DB_Data_Base& record)
{
    // The page's record is always the project's Modbus master record.
    DB_Setup_Modbus_MA* master = this->record();
    if (master != &record)
        return SetupRecordPage::serializedRecord(record);
    master->writeText();
    return master->recordText();
}

bool Service_Setup_Modbus_Master::recordStoresSnapshot()
{
    // Any edit, by the page or by anyone else, shows in the fields: an
    // unchanged page is told from them without writing the record's text.
    const DB_Setup_Modbus_MA* master = record();
    return master && m_snapshotPrintTaken && master->storedFieldsPrint() == m_snapshotPrint;
}

void Service_Setup_Modbus_Master::snapshotTaken()
{
    const DB_Setup_Modbus_MA* master = record();
    // A print, not a copy of 130,000 registers: the copy was the dearest
    // part of a commit that found a change.
    m_snapshotPrintTaken = master != nullptr;
    if (master)
        m_snapshotPrint = master->storedFieldsPrint();
}

void Service_Setup_Modbus_Master::takeSnapshotFields(DB_Data_Base& fields)
{
    const auto* read = dynamic_cast<const DB_Setup_Modbus_MA*>(&fields);
    if (!read) {
        snapshotTaken();
        return;
    }
    m_snapshotPrint = read->storedFieldsPrint();
    m_snapshotPrintTaken = true;
}

void Service_Setup_Modbus_Master::updateEnabled()
{
    ui->frame_Background->setEnabled(ui->Active->isChecked() && !operatingModeOn());
    ui->Active->setEnabled(true);
}

void Service_Setup_Modbus_Master::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateData(false);
}

void Service_Setup_Modbus_Master::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateData(true);
}

// ---- Items and record entries ----

void Service_Setup_Modbus_Master::deviceToItem(QTreeWidgetItem* item, const Device& device)
{
    deviceTexts(item, device);
    setDeviceDecoration(item, device.active != 0);
    ui->stackedWidget_Unit_ProtokollType->setCurrentIndex(device.protocol);
}

void Service_Setup_Modbus_Master::registerToItem(QTreeWidgetItem* item, Register& entry)
{
    if (masterCodeForcesOneVariable(entry.functionCode))
        entry.variablesPerRequest = 1;
    registerTexts(item, entry);
}

void Service_Setup_Modbus_Master::deviceFromItem(QTreeWidgetItem* item, Device& device)
{
    QString texts[Column_Count];
    readTexts(item, texts);
    deviceFromTexts(texts, device);
}

void Service_Setup_Modbus_Master::registerFromItem(QTreeWidgetItem* item, Register& entry)
{
    QString texts[Column_Count];
    readTexts(item, texts);
    registerFromTexts(texts, entry);
    // A comment of megabytes is kept beside the head its cell shows.
    entry.comment = LongTextLine::cellText(item, Col_Name);
    if (masterCodeForcesOneVariable(entry.functionCode))
        setColumn(item, Col_PerRequest, QStringLiteral("1"));
}

void Service_Setup_Modbus_Master::renumberDevices()
{
    const int count = ui->treeWidget->topLevelItemCount();
    for (int row = 0; row < count; ++row)
        setColumn(ui->treeWidget->topLevelItem(row), Col_Position, number(row));
}

void Service_Setup_Modbus_Master::setDeviceDecoration(QTreeWidgetItem* item, bool active)
{
    item->setIcon(Col_Name, active ? m_activeIcon : m_inactiveIcon);
}

QTreeWidgetItem* Service_Setup_Modbus_Master::deviceOf(QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    if (item->type() == Device_Item)
        return item;
    return item->parent();
}

// ---- The editor ----

void Service_Setup_Modbus_Master::on_treeWidget_currentItemChanged(QTreeWidgetItem* current,
                                                                  QTreeWidgetItem* previous)
{
    if (previous && !m_removingItems)
        storeFormToItem(previous);
    if (current)
        loadItemToForm(current);
}

void Service_Setup_Modbus_Master::loadItemToForm(QTreeWidgetItem* item)
{
    if (!item) {
        ui->stackedWidget->setCurrentIndex(0);
        return;
    }
    if (updating)
        return;
    updating = true;
    const int type = item->type();
    ui->stackedWidget->setCurrentIndex(type == Device_Item ? 1 : type == Register_Item ? 2 : 0);
    QString texts[Column_Count];
    readTexts(item, texts);
    if (type == Device_Item) {
        const EditorPass::Device device = EditorPass::shownDevice(texts, m_editorLimits);
        ui->Protocol->setCurrentIndex(device.protocol);
        ui->RegAddrOffset->setCurrentIndex(device.addressing);
        ui->SlaveName->setText(device.name);
        ui->SlaveID->setValue(device.modbusId);
        ui->SlaveAktiv->setChecked(device.active);
        ui->stackedWidget_Unit_ProtokollType->setCurrentIndex(ui->Protocol->currentIndex());
        ui->SlaveIP->setText(device.ipAddress);
        ui->SlavePort->setValue(device.tcpPort);
        ui->slave_Queue->setChecked(device.queue);
        ui->SlaveTimeoutRead->setValue(device.timeout);
    } else if (type == Register_Item) {
        const EditorPass::Register entry = EditorPass::shownRegister(texts, m_editorLimits, ui->RegisterCount->currentText());
        setColumn(item, Col_PerRequest, texts[Col_PerRequest]);
        ui->RegisterComment->setText(entry.comment);
        ui->RegisterActive->setChecked(entry.active);
        ui->RegisterAddress->setValue(entry.address);
        ui->RegisterCount->setCurrentIndex(ui->RegisterCount->findText(entry.perVariable));
        ui->RegisterBlock->setValue(entry.perRequest);
        ui->RegisterDatatyp->setCurrentIndex(entry.dataType);
        ui->RegisterDatatypIntern->setCurrentIndex(entry.internalType);
        ui->RegisterByteOrder->setCurrentIndex(entry.byteOrder);
        ui->RegisterSigned->setChecked(entry.signedFlag);
        ui->RegisterChangeOnly->setChecked(entry.changeOnly);
        ui->RegisterFC->setCurrentIndex(entry.functionIndex);
        ui->RegisterFactor->setValue(entry.factor);
        m_shownFactor = ui->RegisterFactor->value();
        ui->SlaveIntervalPolling->setValue(entry.polling);
        updateRegisterForm();
    }
    updating = false;
}

void Service_Setup_Modbus_Master::storeFormToItem(QTreeWidgetItem* item)
{
    if (!item) {
        ui->stackedWidget->setCurrentIndex(0);
        return;
    }
    const int type = item->type();
    ui->stackedWidget->setCurrentIndex(type == Device_Item ? 1 : type == Register_Item ? 2 : 0);
    QString texts[Column_Count];
    readTexts(item, texts);
    if (type == Device_Item) {
        EditorPass::Device device;
        device.name = ui->SlaveName->text();
        device.active = ui->SlaveAktiv->isChecked();
        device.modbusId = ui->SlaveID->value();
        device.protocol = ui->Protocol->currentIndex();
        device.ipAddress = ui->SlaveIP->text();
        device.timeout = ui->SlaveTimeoutRead->value();
        device.addressing = ui->RegAddrOffset->currentIndex();
        device.tcpPort = ui->SlavePort->value();
        device.queue = ui->slave_Queue->isChecked();
        EditorPass::storeDevice(texts, device);
        for (int column : DeviceColumns)
            setColumn(item, column, texts[column]);
    } else if (type == Register_Item) {
        EditorPass::Register entry;
        entry.comment = ui->RegisterComment->text();
        entry.active = ui->RegisterActive->isChecked();
        entry.address = ui->RegisterAddress->value();
        entry.perVariable = ui->RegisterCount->currentText();
        entry.perRequest = ui->RegisterBlock->value();
        entry.dataType = ui->RegisterDatatyp->currentIndex();
        entry.internalType = ui->RegisterDatatypIntern->currentIndex();
        entry.byteOrder = ui->RegisterByteOrder->currentIndex();
        entry.signedFlag = ui->RegisterSigned->isChecked();
        entry.changeOnly = ui->RegisterChangeOnly->isChecked();
        entry.functionIndex = ui->RegisterFC->currentIndex();
        entry.factor = ui->RegisterFactor->value();
        entry.polling = ui->SlaveIntervalPolling->value();
        // The editor shows four decimals: a factor it did not change keeps
        // every digit the column holds.
        EditorPass::storeRegister(texts, entry, entry.factor != m_shownFactor);
        for (int column : RegisterColumns)
            setColumn(item, column, texts[column]);
    }
}

Service_Setup_Modbus_Master::EditorPass::Limits Service_Setup_Modbus_Master::editorLimits() const
{
    EditorPass::Limits limits;
    limits.modbusIdMin = ui->SlaveID->minimum();
    limits.modbusIdMax = ui->SlaveID->maximum();
    limits.timeoutMin = ui->SlaveTimeoutRead->minimum();
    limits.timeoutMax = ui->SlaveTimeoutRead->maximum();
    limits.tcpPortMin = ui->SlavePort->minimum();
    limits.tcpPortMax = ui->SlavePort->maximum();
    limits.protocols = ui->Protocol->count();
    limits.addressings = ui->RegAddrOffset->count();
    limits.nameLength = ui->SlaveName->maxLength();
    limits.ipAddressLength = ui->SlaveIP->maxLength();
    limits.commentLength = ui->RegisterComment->maxLength();
    limits.addressMin = ui->RegisterAddress->minimum();
    limits.addressMax = ui->RegisterAddress->maximum();
    limits.perRequestMin = ui->RegisterBlock->minimum();
    limits.perRequestMax = ui->RegisterBlock->maximum();
    limits.pollingMin = ui->SlaveIntervalPolling->minimum();
    limits.pollingMax = ui->SlaveIntervalPolling->maximum();
    for (int i = 0; i < ui->RegisterCount->count(); ++i)
        limits.counts.append(ui->RegisterCount->itemText(i));
    limits.dataTypes = ui->RegisterDatatyp->count();
    limits.internalTypes = ui->RegisterDatatypIntern->count();
    limits.byteOrders = ui->RegisterByteOrder->count();
    return limits;
}

void Service_Setup_Modbus_Master::updateRegisterForm()
{
    const int code = masterFunctionCode(ui->RegisterFC->currentIndex());
    bool countShown = true;
    bool blockShown = true;
    bool groupShown = true;
    QString blockText = tr("Anzahl Variablen pro Leseabfrage");
    switch (code) {
    case 1:
    case 2:
    case 15:
        countShown = false;
        groupShown = false;
        blockText = tr("Anzahl Variablen");
        break;
    case 5:
        countShown = false;
        blockShown = false;
        groupShown = false;
        blockText.clear();
        break;
    case 6:
        countShown = false;
        blockShown = false;
        blockText.clear();
        break;
    case 16:
        blockShown = false;
        break;
    default: // 3, 4 and no valid choice
        break;
    }
    ui->RegisterCount->setVisible(countShown);
    ui->lbRegisterCount->setVisible(countShown);
    ui->RegisterBlock->setVisible(blockShown);
    ui->lbRegisterBlock->setVisible(blockShown);
    if (!blockText.isEmpty())
        ui->lbRegisterBlock->setText(blockText);
    ui->groupBox->setVisible(groupShown);
    ui->RegisterSigned->setVisible(ui->RegisterDatatyp->currentIndex() == 0);
    ui->lbRegisterFactor->setText(modbusCodeWrites(code) ? tr("Faktor (Variable = Register / Faktor)")
                                          : tr("Faktor (Register = Faktor * Variable)"));
}

void Service_Setup_Modbus_Master::on_ShowHexValue_clicked()
{
    const bool hex = ui->ShowHexValue->isChecked();
    const bool wasUpdating = updating;
    updating = true; // the shown number changes, the value does not
    ui->RegisterAddress->setDisplayIntegerBase(hex ? 16 : 10);
    ui->RegisterAddress->setPrefix(hex ? QStringLiteral("0x") : QString());
    updating = wasUpdating;
}

// ---- Selection editing ----

bool Service_Setup_Modbus_Master::editSelected(int kind, int column, const QString& value)
{
    if (updating)
        return false;
    setModified(true);
    for (QTreeWidgetItem* item : SelectedTreeItems::of(ui->treeWidget))
        if (item->type() == kind)
            setColumn(item, column, value);
    return true;
}

void Service_Setup_Modbus_Master::on_SlaveAktiv_clicked()
{
    const bool on = ui->SlaveAktiv->isChecked();
    if (!editSelected(Device_Item, Col_DeviceActive, flag(on)))
        return;
    for (QTreeWidgetItem* item : SelectedTreeItems::of(ui->treeWidget))
        if (item->type() == Device_Item)
            setDeviceDecoration(item, on);
}

void Service_Setup_Modbus_Master::on_SlaveName_textChanged(const QString& text)
{
    editSelected(Device_Item, Col_Name, text);
}

void Service_Setup_Modbus_Master::on_SlaveID_valueChanged(int value)
{
    editSelected(Device_Item, Col_ModbusId, number(value));
}

void Service_Setup_Modbus_Master::on_Protocol_currentIndexChanged(int index)
{
    if (editSelected(Device_Item, Col_Protocol, number(index)))
        ui->stackedWidget_Unit_ProtokollType->setCurrentIndex(index);
}

void Service_Setup_Modbus_Master::on_SlaveIP_textChanged(const QString& text)
{
    editSelected(Device_Item, Col_IpAddress, text);
}

void Service_Setup_Modbus_Master::on_SlavePort_valueChanged(int value)
{
    editSelected(Device_Item, Col_TcpPort, number(value));
}

void Service_Setup_Modbus_Master::on_SlaveTimeoutRead_valueChanged(int value)
{
    editSelected(Device_Item, Col_Timeout, number(value));
}

void Service_Setup_Modbus_Master::on_RegAddrOffset_currentIndexChanged(int index)
{
    editSelected(Device_Item, Col_Addressing, number(index));
}

void Service_Setup_Modbus_Master::on_slave_Queue_valueChanged()
{
    editSelected(Device_Item, Col_Queue, flag(ui->slave_Queue->isChecked()));
}

void Service_Setup_Modbus_Master::on_RegisterComment_textChanged(const QString& text)
{
    editSelected(Register_Item, Col_Name, text);
}

void Service_Setup_Modbus_Master::on_RegisterActive_clicked()
{
    editSelected(Register_Item, Col_RegisterActive, flag(ui->RegisterActive->isChecked()));
}

void Service_Setup_Modbus_Master::on_RegisterAddress_valueChanged(int value)
{
    editSelected(Register_Item, Col_Address, number(value));
}

void Service_Setup_Modbus_Master::on_RegisterCount_valueChanged()
{
    editSelected(Register_Item, Col_PerVariable, ui->RegisterCount->currentText());
}

void Service_Setup_Modbus_Master::on_RegisterBlock_valueChanged(int value)
{
    editSelected(Register_Item, Col_PerRequest, number(value));
}

void Service_Setup_Modbus_Master::on_RegisterDatatyp_currentIndexChanged(int index)
{
    if (editSelected(Register_Item, Col_DataType, number(index)))
        ui->RegisterSigned->setVisible(index != 1);
}

void Service_Setup_Modbus_Master::on_RegisterDatatypIntern_currentIndexChanged(int index)
{
    editSelected(Register_Item, Col_InternalType, number(index));
}

void Service_Setup_Modbus_Master::on_RegisterByteOrder_currentIndexChanged(int index)
{
    editSelected(Register_Item, Col_ByteOrder, number(index));
}

void Service_Setup_Modbus_Master::on_RegisterSigned_clicked()
{
    editSelected(Register_Item, Col_Signed, flag(ui->RegisterSigned->isChecked()));
}

void Service_Setup_Modbus_Master::on_RegisterChangeOnly_clicked()
{
    editSelected(Register_Item, Col_ChangeOnly, flag(ui->RegisterChangeOnly->isChecked()));
}

void Service_Setup_Modbus_Master::on_RegisterFC_currentIndexChanged(int index)
{
    const int code = masterFunctionCode(index);
    if (!editSelected(Register_Item, Col_Function, number(code)))
        return;
    if (code == 6) {
        bool anySelected = false;
        for (QTreeWidgetItem* item : SelectedTreeItems::of(ui->treeWidget)) {
            if (item->type() != Register_Item)
                continue;
            setColumn(item, Col_PerVariable, QStringLiteral("1"));
            anySelected = true;
        }
        if (anySelected)
            ui->RegisterCount->setCurrentIndex(ui->RegisterCount->findText(QStringLiteral("1")));
    }
    updateRegisterForm();
}

void Service_Setup_Modbus_Master::on_RegisterFactor_valueChanged(double value)
{
    editSelected(Register_Item, Col_Factor, factorText(value));
}

void Service_Setup_Modbus_Master::on_SlaveIntervalPolling_valueChanged(int value)
{
    editSelected(Register_Item, Col_Polling, number(value));
}

// ---- Adding ----

void Service_Setup_Modbus_Master::refuse(const QString& text)
{
    Dialog_Seam::warning(this, Main_Window_Base::programTitle(), text);
}

void Service_Setup_Modbus_Master::on_addID_clicked()
{
    QMenu menu(this);
    QAction* newDevice = menu.addAction(tr("Neuen Modbus Slave hinzufügen"));
    QAction* newRegister =
        ui->treeWidget->currentItem() ? menu.addAction(tr("Neues Register hinzufügen")) : nullptr;
    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (!chosen)
        return;
    // The menu ran its own event loop: everything below reads the tree anew.
    if (chosen == newDevice) {
        addDevice();
    } else if (chosen == newRegister) {
        setModified(true);
        addRegister_clicked();
    }
}

void Service_Setup_Modbus_Master::addDevice()
{
    QTreeWidget* tree = ui->treeWidget;
    if (tree->topLevelItemCount() >= static_cast<int>(DB_Setup_Modbus_MA::MaxDevices)) {
        refuse(tr("Maximal 255 Modbus Geräte möglich."));
        return;
    }
    auto* item = new QTreeWidgetItem(Device_Item);
    forgetEntry(item);
    const QString count = number(tree->topLevelItemCount() + 1);
    item->setText(Col_ModbusId, count);
    item->setText(Col_Position, count);
    item->setText(Col_TcpPort, QStringLiteral("502"));
    item->setText(Col_Timeout, QStringLiteral("50"));
    item->setText(Col_DeviceActive, QStringLiteral("1"));
    setDeviceDecoration(item, true);
    tree->addTopLevelItem(item);
    tree->clearSelection();
    item->setSelected(true);
    tree->setCurrentItem(item);
    renumberDevices();
    loadItemToForm(item);
}

void Service_Setup_Modbus_Master::addRegister_clicked()
{
    QTreeWidgetItem* device = deviceOf(ui->treeWidget->currentItem());
    if (!device)
        return;
    if (device->childCount() >= static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters)) {
        refuse(tr("Maximal 512 Register pro Gerät möglich."));
        return;
    }
    auto* item = new QTreeWidgetItem(Register_Item);
    item->setText(Col_RegisterActive, QStringLiteral("1"));
    item->setText(Col_Factor, QStringLiteral("1.0"));
    item->setText(Col_ChangeOnly, QStringLiteral("1"));
    item->setText(Col_ByteOrder, QStringLiteral("0"));
    item->setText(Col_InternalType, number(DataType_Float64));
    device->addChild(item);
    device->setExpanded(true);
    ui->treeWidget->setCurrentItem(item);
    loadItemToForm(item);
    // The row holds at once what its editor shows (function code, address,
    // counts, data type, polling), not empty cells until it is left.
    storeFormToItem(item);
    setModified(true);
    updateRegisterForm();
}

// ---- Deleting, copying, pasting ----

bool Service_Setup_Modbus_Master::treeHasFocus() const
{
    return ui->treeWidget->hasFocus() && isVisible();
}

void Service_Setup_Modbus_Master::on_Delete_clicked()
{
    deleteSelected();
}

void Service_Setup_Modbus_Master::onEdit_Delete()
{
    if (treeHasFocus())
        deleteSelected();
}

bool Service_Setup_Modbus_Master::confirmDelete()
{
    return Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Wirklich löschen?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void Service_Setup_Modbus_Master::deleteSelected()
{
    if (!SelectedTreeItems::any(ui->treeWidget))
        return;
    if (!confirmDelete())
        return;
    // The selection as it is now: the question may have outlived a reload.
    removeItems(SelectedTreeItems::of(ui->treeWidget));
}

void Service_Setup_Modbus_Master::removeItems(const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty())
        return;
    // At once, with one removal for the devices and one for each device
    // that loses registers: a removal each held the window for thousands.
    // A current item that stays is made current again, which loads the
    // editor from it: first it takes what the editor holds, as when left.
    QTreeWidgetItem* current = ui->treeWidget->currentItem();
    if (current && !items.contains(current) && !items.contains(current->parent()))
        storeFormToItem(current);
    forgetItems(items);
    m_removingItems = true;
    m_oldItems->takeItems(ui->treeWidget, items);
    m_removingItems = false;
    renumberDevices();
}

void Service_Setup_Modbus_Master::forgetItems(const QList<QTreeWidgetItem*>& items)
{
    // Deleted later, an item's address may come back with a new item.
    for (QTreeWidgetItem* item : items) {
        if (item->type() != Device_Item) {
            m_editedItems.remove(item);
            continue;
        }
        forgetEntry(item);
        if (m_editedItems.isEmpty())
            continue;
        m_editedItems.remove(item);
        for (int i = 0; i < item->childCount(); ++i)
            m_editedItems.remove(item->child(i));
    }
}

void Service_Setup_Modbus_Master::onEdit_Copy()
{
    if (treeHasFocus())
        copySelection();
}

QList<QTreeWidgetItem*> Service_Setup_Modbus_Master::copySelection()
{
    // Copy changes nothing of the setup: it marks nothing (the editor stored
    // into the current item marks through the item if it held a change) and
    // leaves the selection for a Cut or Delete that follows.
    QTreeWidget* tree = ui->treeWidget;
    if (QTreeWidgetItem* current = tree->currentItem())
        storeFormToItem(current);

    QList<QTreeWidgetItem*> taken;
    auto* copied = new CopiedItems;
    const auto take = [&](QTreeWidgetItem* item) {
        auto* copy = new QTreeWidgetItem(item->type());
        *copy = *item;
        copied->append(copy);
        taken.append(item);
    };
    const QList<QTreeWidgetItem*> selected = SelectedTreeItems::of(tree);
    const bool registersOnly = !selected.isEmpty() && selected.first()->type() == Register_Item;
    for (QTreeWidgetItem* item : selected) {
        if (registersOnly) {
            if (item->type() == Register_Item)
                take(item);
            continue;
        }
        if (item->type() != Device_Item)
            continue;
        take(item);
        for (int i = 0; i < item->childCount(); ++i)
            take(item->child(i));
    }
    // Deleted at once, the copies of a whole page held the window as long
    // as the texts made of them did.
    const QPointer<SlicedItemDelete> bin = m_oldItems;
    m_copied.reset(copied, [bin](const CopiedItems* items) {
        if (bin)
            bin->deleteItemsLater(*items);
        else
            qDeleteAll(*items);
        delete items;
    });
    return taken;
}

QStringList Service_Setup_Modbus_Master::copyList() const
{
    QStringList texts;
    if (m_copied) {
        for (const QTreeWidgetItem* item : *m_copied)
            texts.append(itemText(item));
    }
    return texts;
}

QString Service_Setup_Modbus_Master::itemText(const QTreeWidgetItem* item)
{
    QString text = number(item->type()) + QLatin1Char('\t');
    for (int column = 0; column < Column_Count; ++column)
        text += item->text(column) + QLatin1Char('\t');
    return text;
}

void Service_Setup_Modbus_Master::onEdit_Cut()
{
    if (!treeHasFocus())
        return;
    // The removal marks the page; answered Nein, the setup stays as it was.
    const QList<QTreeWidgetItem*> taken = copySelection();
    if (taken.isEmpty())
        return;
    const unsigned loads = m_treeLoads;
    // A reload while the question was open replaced every item Copy took.
    if (confirmDelete() && loads == m_treeLoads)
        removeItems(taken);
}

void Service_Setup_Modbus_Master::onEdit_Paste()
{
    if (!treeHasFocus())
        return;
    setModified(true);
    if (!pasteFits())
        return;
    pasteItems(m_copied);
}

bool Service_Setup_Modbus_Master::pasteFits()
{
    if (!m_copied)
        return true;
    QTreeWidget* tree = ui->treeWidget;
    // Registers per device as the paste would leave them.
    std::vector<int> registers;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        registers.push_back(tree->topLevelItem(row)->childCount());
    const QTreeWidgetItem* target = deviceOf(tree->currentItem());
    int targetRow = target ? tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(target)) : -1;
    for (const QTreeWidgetItem* item : *m_copied) {
        if (item->type() == Device_Item) {
            if (registers.size() >= DB_Setup_Modbus_MA::MaxDevices) {
                refuse(tr("Maximal 255 Modbus Geräte möglich."));
                return false;
            }
            registers.push_back(0);
            targetRow = static_cast<int>(registers.size()) - 1;
        } else if (targetRow >= 0) {
            if (registers[static_cast<std::size_t>(targetRow)] >= static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters)) {
                refuse(tr("Maximal 512 Register pro Gerät möglich."));
                return false;
            }
            ++registers[static_cast<std::size_t>(targetRow)];
        }
    }
    return true;
}

void Service_Setup_Modbus_Master::pasteItems(std::shared_ptr<const CopiedItems> copied)
{
    // Each item goes where the one made current before it left the tree: a
    // register under that item's device, a device at the end; and each but
    // the last takes what the editor made of it when it was shown and left.
    // The editor's rules are worked out on the texts, and the items go in
    // with one insertion per slice for the new devices and one for each
    // device already there that gets registers: thousands of items shown in
    // the editor and inserted one by one held the window for minutes. A
    // paste of more than a slice goes on from the event loop, the tree and
    // its editors disabled meanwhile.
    QTreeWidget* tree = ui->treeWidget;
    m_paste.cancel();
    QTreeWidgetItem* const left = tree->currentItem();
    // Made current in turn, each item left took the editor first.
    if (left)
        storeFormToItem(left);
    const std::size_t count = copied ? static_cast<std::size_t>(copied->size()) : 0;
    m_pasteItems = std::move(copied);
    m_pasteDevice = deviceOf(left);
    m_pasteCount = ui->RegisterCount->currentText();
    m_pasteCountBeforeLast = m_pasteCount;
    m_pasteLast = nullptr;
    m_pasteHadFocus = tree->hasFocus();
    m_paste.start(count);
}

std::size_t Service_Setup_Modbus_Master::pasteSlice(std::size_t from)
{
    QTreeWidget* tree = ui->treeWidget;
    const std::size_t count = m_pasteItems ? static_cast<std::size_t>(m_pasteItems->size()) : 0;
    QList<QTreeWidgetItem*> newDevices;
    QSet<QTreeWidgetItem*> isNew;
    QList<QTreeWidgetItem*> receiving; //!< devices already in the tree given registers, in the order of their first
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> registersFor;
    QList<QTreeWidgetItem*> opened; //!< devices given registers, each once
    QSet<QTreeWidgetItem*> isOpened;
    std::size_t next = from;
    for (; next < count && next - from < SlicedFill::UnitsPerSlice; ++next) {
        const QTreeWidgetItem& copied = *m_pasteItems->at(static_cast<int>(next));
        const int type = copied.type() != Device_Item ? Register_Item : Device_Item;
        if (type == Register_Item && !m_pasteDevice)
            continue;
        QString texts[Column_Count];
        for (int column = 0; column < Column_Count; ++column)
            texts[column] = copied.text(column);
        auto* item = new QTreeWidgetItem(type);
        if (type == Device_Item) {
            setDeviceDecoration(item, texts[Col_DeviceActive] == QLatin1String("1"));
            texts[Col_ModbusId] = number(SetupNumberText::toFieldInt(texts[Col_ModbusId]) + 1);
            texts[Col_Position] = number(SetupNumberText::toFieldInt(texts[Col_Position]) + 1);
        }
        // The last item made is made current and keeps its texts until it
        // is left: they are put back when the paste ends.
        m_pasteLastTexts.assign(std::begin(texts), std::end(texts));
        m_pasteCountBeforeLast = m_pasteCount;
        EditorPass::pass(type, texts, m_editorLimits, m_pasteCount);
        for (int column = 0; column < Column_Count; ++column)
            item->setText(column, texts[column]);
        // The record's entries made with the items: a commit reads none of them.
        if (type == Register_Item) {
            QTreeWidgetItem* device = m_pasteDevice;
            const auto made = m_madeDevices.find(device);
            if (made == m_madeDevices.end()) {
                forgetEntry(device);
            } else {
                Register entry;
                registerFromTexts(texts, entry);
                if (!made->second.registers.add(std::move(entry)))
                    m_madeDevices.erase(made);
            }
            if (isNew.contains(device)) {
                device->addChild(item);
            } else {
                auto found = registersFor.find(device);
                if (found == registersFor.end()) {
                    receiving.append(device);
                    found = registersFor.insert(device, {});
                }
                found->append(item);
            }
            if (!isOpened.contains(device)) {
                isOpened.insert(device);
                opened.append(device);
            }
        } else {
            newDevices.append(item);
            isNew.insert(item);
            m_pasteDevice = item;
            forgetEntry(item);
            deviceFromTexts(texts, m_madeDevices[item]);
        }
        m_pasteLast = item;
    }
    m_pastingRows = true;
    for (QTreeWidgetItem* device : qAsConst(receiving))
        device->addChildren(registersFor.value(device));
    tree->addTopLevelItems(newDevices);
    m_pastingRows = false;
    // The tree opened the device of each register made current.
    for (QTreeWidgetItem* device : qAsConst(opened))
        device->setExpanded(true);
    if (next < count)
        showFilling(true);
    return next < count ? next : SIZE_MAX;
}

void Service_Setup_Modbus_Master::pasteFinished()
{
    QTreeWidget* tree = ui->treeWidget;
    QTreeWidgetItem* last = m_pasteLast;
    m_pasteItems.reset();
    m_pasteDevice = nullptr;
    m_pasteLast = nullptr;
    if (last) {
        for (int column = 0; column < Column_Count; ++column)
            setColumn(last, column, m_pasteLastTexts[static_cast<std::size_t>(column)]);
        // The editor shows the count the items before the last left in it.
        const bool wasUpdating = updating;
        updating = true;
        const int count = ui->RegisterCount->findText(m_pasteCountBeforeLast);
        if (count >= 0)
            ui->RegisterCount->setCurrentIndex(count);
        updating = wasUpdating;
        // The item left has taken the editor already. A commit that finished
        // the paste is writing the editors: the last item is shown all the
        // same, as the commit then stores it.
        const bool committing = updating;
        updating = false;
        m_removingItems = true;
        tree->setCurrentItem(last);
        m_removingItems = false;
        updating = committing;
    }
    m_pasteLastTexts.clear();
    if (!ui->splitter->isEnabled()) {
        showFilling(false);
        if (m_pasteHadFocus && isVisible())
            tree->setFocus();
    }
}

// ---- Variables of the polled registers ----

void Service_Setup_Modbus_Master::generateDeviceVariables(Device& device)
{
    DB_Address_Database* variables = variableTree();
    if (!variables)
        return;
    const int position = device.deviceNumber;
    variables->removeMiddleGroup(VariableMainGroup, position);
    variables->addMiddleGroup(
        DB_Address_Middle_Group(VariableMainGroup, position, "ID: " + std::to_string(position) + ", " + device.name));
    int sub = 0;
    for (Register& entry : device.registers) {
        if (entry.variablesPerRequest < 1)
            entry.variablesPerRequest = 1;
        const int count = entry.variablesPerRequest;
        for (int i = 0; i < count; ++i) {
            const std::string comment =
                count == 1 ? std::to_string(entry.registerAddress) + ": " + entry.comment
                           : std::to_string(entry.registerAddress + i * entry.registersPerVariable) + "-"
                        + std::to_string(i) + ": " + entry.comment;
            DB_Address_Sub_Group* variable =
                variables->addSubGroup(DB_Address_Sub_Group(VariableMainGroup, position, sub, comment, DataType_Switch, 1));
            if (variable) {
                variable->setDataType(variableDataType(entry));
                variable->setSignedFlag(entry.signedFlag);
            }
            ++sub;
        }
    }
}

void Service_Setup_Modbus_Master::on_genVariable_clicked()
{
    if (Dialog_Seam::question(this, Main_Window_Base::programTitle(),
                              tr("Vorhandene Variablen werden überschrieben, fortfahren?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    updateData(true);
    DB_Address_Database* variables = variableTree();
    DB_Setup_Modbus_MA* master = record();
    if (!variables || !master)
        return;
    ensureVariableMainGroup(*variables);
    // Every middle group of 1200 goes, also those made by hand.
    std::vector<int> middles;
    for (const DB_Address_Middle_Group& middle : variables->findMainGroup(VariableMainGroup)->middleGroups())
        middles.push_back(middle.middle());
    for (int middle : middles)
        variables->removeMiddleGroup(VariableMainGroup, middle);
    for (Device& device : master->devices)
        generateDeviceVariables(device);
    finishGeneration();
}

void Service_Setup_Modbus_Master::generateCurrentDevice()
{
    updateData(true);
    DB_Address_Database* variables = variableTree();
    DB_Setup_Modbus_MA* master = record();
    if (!variables || !master)
        return;
    ensureVariableMainGroup(*variables);
    const int row = ui->treeWidget->indexOfTopLevelItem(ui->treeWidget->currentItem());
    if (const Device* device = master->devices.at(row)) {
        if (variables->findMiddleGroup(VariableMainGroup, device->deviceNumber)
            && Dialog_Seam::question(this, Main_Window_Base::programTitle(),
                                     tr("Adresse bereits vorhanden, überschreiben?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
        // The question ran its own event loop: the device is taken anew from
        // the record, as it is now.
        master = record();
        Device* asked = master ? master->devices.at(row) : nullptr;
        if (!asked || !variableTree())
            return;
        generateDeviceVariables(*asked);
    }
    finishGeneration();
}

void Service_Setup_Modbus_Master::finishGeneration()
{
    if (Address_Main_Window* window = variableWindow()) {
        window->fillTree(false);
        window->setModified(true);
    }
    setModified(true);
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Variablen erfolgreich erzeugt"));
}

void Service_Setup_Modbus_Master::on_treeWidget_itemClicked(QTreeWidgetItem* item, int)
{
    if (!item || item->type() != Register_Item || !item->parent())
        return;
    Address_Main_Window* window = variableWindow();
    if (!window)
        return;
    const QTreeWidgetItem* device = item->parent();
    const int index = device->indexOfChild(item);
    int first = 0;
    for (int i = 0; i < index; ++i)
        first += columnInt(device->child(i), Col_PerRequest);
    window->tree()->clearSelection();
    window->showAddressRange(VariableMainGroup, columnInt(device, Col_Position), first,
                             columnInt(item, Col_PerRequest));
}

// ---- Menus and dialogs ----

void Service_Setup_Modbus_Master::on_treeWidget_customContextMenuRequested(const QPoint& point)
{
    QTreeWidgetItem* current = ui->treeWidget->currentItem();
    if (!current)
        return;
    QMenu menu(this);
    QAction* generate =
        current->type() == Device_Item ? menu.addAction(tr("Variablen für diesem Slave erzeugen")) : nullptr;
    QAction* add = menu.addAction(QIcon(QStringLiteral(":/icons/plus_white.png")), tr("Neues Register hinzufügen"));
    QAction* remove = menu.addAction(QIcon(QStringLiteral(":/icons/minus_white.png")), tr("Löschen"));
    QAction* chosen = Dialog_Seam::popup(&menu, ui->treeWidget->viewport()->mapToGlobal(point));
    if (!chosen)
        return;
    // Each action marks what it changes: a deletion answered Nein marks
    // nothing. The menu ran its own event loop: each action reads the tree
    // anew.
    if (chosen == remove)
        deleteSelected();
    else if (chosen == add)
        addRegister_clicked();
    else if (chosen == generate)
        generateCurrentDevice();
}

void Service_Setup_Modbus_Master::on_SlaveCommport_clicked()
{
    const QTreeWidgetItem* current = ui->treeWidget->currentItem();
    if (!current || current->type() != Device_Item)
        return;
    Serial_Port_Settings settings = current->text(Col_Serial).toStdString();
    if (!Service_Setup_Serial_Port_Dlg::editSettings(this, settings))
        return;
    // All devices share the one serial port; the devices as they are now.
    const QString text = QString::fromStdString(settings);
    for (int row = 0; row < ui->treeWidget->topLevelItemCount(); ++row)
        setColumn(ui->treeWidget->topLevelItem(row), Col_Serial, text);
    setModified(true);
}
