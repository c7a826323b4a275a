/*
 * Edits the Korra record as a tree of interfaces and modules, whose mostly hidden columns hold the
 * fields as text. A load drops the old items and builds new ones in slices; the editors show the
 * current entry and mostly write into the selected ones; a commit rebuilds the record from the
 * tree, but only after an edit. Replies to scans and counter clearings count only while one is
 * awaited. A setup that arrives during a dialog can replace the items, so scans find their
 * interface by a mark, and parameters and variables rely on a load counter.
 */
#include "Service_Setup_Korra.h"
#include "ui_Service_Setup_Korra.h"

#include "Address_Main_Window.h"
#include "ChannelVariableGenerator.h"
#include "DB_Project_File.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dialog_Seam.h"
#include "KorraTree.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "ModuleCatalogue.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra_BusRead.h"
#include "Service_Setup_Korra_Param.h"
#include "SetupNumberText.h"
#include "SlicedItemDelete.h"
#include "StoredFields.h"
#include "Studio_Services.h"
#include "TraceLog.h"
#include "TraceRateLimit.h"

#include <QAction>
#include <QByteArray>
#include <QCursor>
#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

using Col = KorraTreeColumn;
using Kind = KorraTreeItem;

// Trace lines of this page name the module bus as their component.
constexpr unsigned ModuleBusComponent = 19;

// The page of `stackedWidget_Main` for no item, an interface and a module.
enum MainPage { Page_None = 0, Page_Interface = 1, Page_Module = 2 };
// The pages of `stackedWidget_cpu`; ByKind picks the serial page while RTU is
// checked, else the TCP page.
enum CpuPage { Cpu_Unchanged = -1, Cpu_Empty = 0, Cpu_Serial = 1, Cpu_Tcp = 2, Cpu_ByKind = 3 };
// The pages of `stackedWidget_io`.
enum IoPage { Io_Empty = 0, Io_FieldBus = 1 };

// The columns a new interface takes from its type; null leaves the column as
// the common defaults set it.
const int OverrideColumns[] = {Col::PollCycle, Col::BusId,   Col::BaudIndex, Col::TelegramSpacing,
                               Col::ReadTimeout, Col::IpAddress, Col::Port, Col::Tcp};
// The texts run parallel to OverrideColumns, so a column inserted there needs its value at the
// same place in each row. A row that is too short ends in nulls, which keep the defaults.
struct InterfaceOverride {
    Korra_Module_Type type;
    const char* texts[std::size(OverrideColumns)];
};
// Type 1, for example, takes poll cycle 100, bus id 1, spacing 0 and timeout 0, and keeps the baud
// index 7 that addInterfaceItem sets before. A type without a row keeps the defaults alone.
const InterfaceOverride InterfaceOverrides[] = {
    // type  poll    bus id  baud  spacing timeout ip           port   tcp
    {0, {nullptr, "2", "4", "20", "50", nullptr, nullptr, nullptr}},
    {1, {"100", "1", nullptr, "0", "0", nullptr, nullptr, nullptr}},
    {29, {nullptr, "255", nullptr, "20", "50", nullptr, "502", nullptr}},
    {30, {nullptr, "255", nullptr, "20", "50", nullptr, "502", nullptr}},
    {31, {"0", "255", "4", "20", "50", nullptr, "502", nullptr}},
    {32, {nullptr, "255", nullptr, nullptr, nullptr, "127.0.0.1", "502", "1"}},
};

// How the interface panel looks for a type; a type without a row leaves the
// panel as the previous interface left it.
enum class Shown { Unchanged, Yes, No };
// The three fixed values can only force something, not release it again. That is why showEditors
// sets the fields from the entry and enables the baud rate before it applies a row.
struct InterfacePanel {
    Korra_Module_Type type;
    int cpuPage;    //!< CpuPage
    Shown kindBox;  //!< RTU / TCP choice
    Shown timing;   //!< telegram spacing and timeout
    Shown cycle;    //!< poll cycle with its caption
    Shown busId;    //!< bus id with its caption
    int fixedBusId; //!< the bus id the type always has; -1 none
    bool fixedTcp;  //!< the type always talks TCP
    bool fixedBaud; //!< the controller unit's fixed 115200 baud
};
// Type 31 hides its bus id but has no fixed one, so the stored id passes through the hidden field
// unchanged. Types 29, 30 and 32 hide it as well, but set it to 255.
const InterfacePanel InterfacePanels[] = {
    {0, Cpu_Serial, Shown::Yes, Shown::Yes, Shown::Yes, Shown::Yes, -1, false, false},
    {1, Cpu_Empty, Shown::No, Shown::No, Shown::No, Shown::No, 1, true, true},
    {29, Cpu_Tcp, Shown::Yes, Shown::Yes, Shown::Yes, Shown::No, 255, true, false},
    {30, Cpu_Tcp, Shown::Yes, Shown::Yes, Shown::Yes, Shown::No, 255, true, false},
    {31, Cpu_ByKind, Shown::Yes, Shown::Yes, Shown::No, Shown::No, -1, false, false},
    {32, Cpu_Empty, Shown::No, Shown::No, Shown::No, Shown::No, 255, true, false},
};

// The baud-rate index of 115200 baud.
constexpr int FastestBaudIndex = 7;

// Modules with analog or universal inputs and the energy meter are polled
// every 20th cycle when they are new.
bool pollsEveryTwentieth(int type)
{
    switch (type) {
    case 3:
    case 4:
    case 5:
    case 8:
    case 20:
    case 21:
    case 28:
        return true;
    default:
        return false;
    }
}

QString number(int value)
{
    return QString::number(value);
}

// A column read as an unsigned number for an int field of the record.
int columnInt(const QTreeWidgetItem* item, int column)
{
    // A parsed value of 4000000000 gives 2147483647 here; a plain cast would turn it into a
    // negative number. The result is therefore never below zero.
    const unsigned value = SetupNumberText::toUnsigned(item->text(column));
    return value > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

std::string columnText(const QTreeWidgetItem* item, int column)
{
    // The counterpart of utf8(): both must keep to the same encoding, or names with umlauts would
    // change with each load and save.
    return item->text(column).toUtf8().toStdString();
}

QString utf8(const std::string& text)
{
    // The length is passed along, so the text does not end early at a zero byte inside it.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A new, active item of `kind` with the code, description and id of `type`.
QTreeWidgetItem* newItem(int kind, int type)
{
    // The item belongs to no tree yet, so the caller has to insert it. Its kind is fixed here for
    // good, and later code tells interfaces from modules by type(), not by a column.
    auto* item = new QTreeWidgetItem(kind);
    item->setText(kind == Kind::Module ? Col::ModuleCode : Col::InterfaceCode, moduleText(type, true));
    item->setText(Col::Name, moduleText(type, false));
    item->setText(Col::Type, number(type));
    item->setText(Col::Active, QStringLiteral("1"));
    return item;
}

void resizeColumns(QTreeWidget* tree)
{
    for (int column = 0; column < Col::Count; ++column)
        tree->resizeColumnToContents(column);
}

void applyShown(Shown shown, std::initializer_list<QWidget*> widgets)
{
    if (shown == Shown::Unchanged)
        return;
    for (QWidget* widget : widgets)
        widget->setVisible(shown == Shown::Yes);
}

} // namespace

// The fill calls buildInterfaces slice by slice and itemsFinished at the end. The slices are
// wrapped in asLoad, so the rows they insert do not mark the project as edited.
Service_Setup_Korra::Service_Setup_Korra(Dev_Service_Setup_Main_Ui* container)
    : QWidget(container)
    , SetupRecordPage(container)
    , ui(new Ui::Service_Setup_Korra)
    , m_checkedIcon(QStringLiteral(":/icons/checkbox_checked.png"))
    , m_uncheckedIcon(QStringLiteral(":/icons/checkbox_unchecked.png"))
    , m_fill(this, asLoad([this](std::size_t from) { return buildInterfaces(from); }), [this] { itemsFinished(); })
    , m_oldItems(new SlicedItemDelete(this))
{
    // setupUi connects the on_ slots by name, so they can already be reached while the form is
    // being set up. The flag makes showEditors and writeSelected return at once.
    updating = true;
    ui->setupUi(this);
    // Runs before the model is watched, so nothing done to the tree here counts as an edit.
    prepareTree();
    // Any change of the items, by an editor, a menu, a scan or the keys,
    // means the next commit reads the tree; items untouched since they were
    // loaded or stored already stand in the record.
    watchModelEdits(ui->treeWidget->model(), this, m_treeEdited);
    // The interface and module editors write into the selected entries and mark through them.
    watchEdits(this, ui->treeWidget->model(), {ui->stackedWidget_Main});
    // Gives a comparison made before the first load the record's own text to compare with.
    if (DB_Korra* korra = record())
        snapshot = korra->serialize();
    updating = false;
}

Service_Setup_Korra::~Service_Setup_Korra()
{
    delete ui;
}

void Service_Setup_Korra::prepareTree()
{
    QTreeWidget* tree = ui->treeWidget;
    auto* header = new QTreeWidgetItem;
    header->setText(Col::InterfaceCode, tr("Schnittstelle"));
    header->setText(Col::ModuleCode, tr("IO"));
    header->setText(Col::BusId, QStringLiteral("ID"));
    tree->setHeaderItem(header);
    // After the header, which sets as many columns as it has texts.
    tree->setColumnCount(Col::Count);
    // Four columns are for the user. The others are hidden but needed: they store the remaining
    // fields of an entry, and interfaceFromItem and moduleFromItem read the record back out of
    // them.
    for (int column = 0; column < Col::Count; ++column) {
        const bool shown = column == Col::InterfaceCode || column == Col::ModuleCode || column == Col::Number
                           || column == Col::BusId;
        tree->setColumnHidden(column, !shown);
    }
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setIconSize(QSize(24, 24));

    // The hidden name fields still do work: showEditors puts the entry's name into them and
    // storeEditors writes it back from there. Without the first step an entry would take the name
    // of the one shown before it.
    ui->BusmasterName->hide();
    ui->label_cpu_comment->hide();
    ui->IOName->hide();
    ui->label_IO_Name->hide();
    ui->Up->hide();
    ui->Down->hide();
    ui->splitter->setStretchFactor(0, 3);
    ui->splitter->setStretchFactor(1, 2);
}

QTreeWidget* Service_Setup_Korra::treeWidget() const
{
    return ui->treeWidget;
}

// Looked up at each call, because a kept pointer would outlive its project. Null means that no
// project is open. loadEditors and saveEditors do not test for it, since they run only with a
// record.
DB_Korra* Service_Setup_Korra::record()
{
    DB_Project_File* project = currentProject();
    return project ? &project->korra() : nullptr;
}

DB_Data_Base* Service_Setup_Korra::setupRecord()
{
    return record();
}

int Service_Setup_Korra::setupCommand() const
{
    return Network_Command::Setup_Korra;
}

int Service_Setup_Korra::followUpCommand() const
{
    return Network_Command::Setup_Korra_Sent;
}

void Service_Setup_Korra::inform(const QString& text)
{
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), text, QMessageBox::Ok);
}

// Shows a box from the event loop and keeps it to one per kind. The flag goes up when the box is
// scheduled, not when it opens, so ten equal answers in a row still give a single box. Other kinds
// are not held back by it.
void Service_Setup_Korra::informAfterHandler(AnswerBox kind, const QString& text)
{
    if (m_boxShown[kind])
        return;
    m_boxShown[kind] = true;
    QTimer::singleShot(0, this, [this, kind, text]() {
        // The box runs an event loop in which the page can be destroyed. The guard keeps the flag
        // from being written into a page that is gone. The timer needs none, because it is bound
        // to the page and dies with it.
        QPointer<Service_Setup_Korra> self(this);
        inform(text);
        if (self)
            m_boxShown[kind] = false;
    });
}

void Service_Setup_Korra::traceUnasked(int command)
{
    // Thousands of them must not flood the console nor, written one by
    // one, hold the window.
    static TraceRateLimit limit;
    // admit() reports through this how many lines it held back since the last one it let pass. The
    // static limit keeps its count between calls.
    unsigned held = 0;
    if (!limit.admit(command, TraceRateLimit::Clock::now(), held))
        return;
    if (held == 0)
        traceMessage(TraceKindMessage, 0, ModuleBusComponent, "Antwort %d ohne Anfrage verworfen\n", command);
    else
        traceMessage(TraceKindMessage, 0, ModuleBusComponent,
                     "Antwort %d ohne Anfrage verworfen (%u weitere seit der letzten Meldung)\n", command, held);
}

bool Service_Setup_Korra::confirmDelete()
{
    // No is the default button, so pressing Enter by habit deletes nothing.
    return Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Modul löschen?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool Service_Setup_Korra::hasRoomForModule(QTreeWidgetItem* interfaceItem)
{
    // Tells the user itself when the interface is full, so callers just stop on false. The number
    // in the text is written out and has to be changed together with MaxModules.
    if (interfaceItem->childCount() < static_cast<int>(DB_Korra::MaxModules))
        return true;
    inform(tr("Höchstens 1024 Module je Schnittstelle möglich."));
    return false;
}

// ---------------------------------------------------------------------------
// Items

void Service_Setup_Korra::refreshActiveIcon(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The icon sits in the code column, which differs between interfaces and modules. It does not
    // follow the text of the Active column by itself, so whoever writes that column has to call
    // this afterwards.
    const int column = item->type() == Kind::Module ? Col::ModuleCode : Col::InterfaceCode;
    const bool on = SetupNumberText::toUnsigned(item->text(Col::Active)) != 0;
    item->setIcon(column, on ? m_checkedIcon : m_uncheckedIcon);
}

QTreeWidgetItem* Service_Setup_Korra::addInterfaceItem(int type)
{
    QTreeWidget* tree = ui->treeWidget;
    // Only one interface of this type may stand in the tree. The search runs before an item is
    // made, so a refusal leaves nothing to clean up.
    if (type == korra_type::KMI52) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (SetupNumberText::toUnsigned(tree->topLevelItem(i)->text(Col::Type)) == korra_type::KMI52) {
                inform(tr("Schnittstelle bereits vorhanden."));
                return nullptr;
            }
        }
    }
    // The record keeps no more; one more would be lost at the next load.
    if (tree->topLevelItemCount() >= static_cast<int>(DB_Korra::MaxInterfaces)) {
        inform(tr("Höchstens 32 Schnittstellen möglich."));
        return nullptr;
    }

    QTreeWidgetItem* item = newItem(Kind::Interface, type);
    // The common defaults come first and the row of the type goes on top. A new interface of type
    // 30 thus ends with bus id 255, spacing 20, timeout 50 and port 502, and keeps baud index 7
    // and parity 0.
    item->setText(Col::OutputRefresh, QStringLiteral("0"));
    item->setText(Col::BaudIndex, QStringLiteral("7"));
    item->setText(Col::Parity, QStringLiteral("0"));
    item->setText(Col::ReadTimeout, QStringLiteral("0"));
    item->setText(Col::TelegramSpacing, QStringLiteral("0"));
    for (const InterfaceOverride& row : InterfaceOverrides) {
        if (row.type != type)
            continue;
        for (std::size_t i = 0; i < std::size(OverrideColumns); ++i) {
            if (row.texts[i])
                item->setText(OverrideColumns[i], QString::fromLatin1(row.texts[i]));
        }
    }
    refreshActiveIcon(item);

    // Inserted only when its columns are filled, because becoming current makes the page read them
    // into the editors. The number column is still empty here; on_AddPort_clicked renumbers after
    // the call.
    tree->addTopLevelItem(item);
    item->setSelected(true);
    // A change of the current entry runs on_treeWidget_currentItemChanged, which first stores the
    // editors into the entry being left and then shows the new one.
    tree->setCurrentItem(item, 0);
    resizeColumns(tree);
    return item;
}

// Appends a module with start values to an interface and makes it current. Null means nothing was
// added, and takeOverModules ends its loop on that. Whether the module suits the interface is not
// checked here; addChosenModule does that before calling.
QTreeWidgetItem* Service_Setup_Korra::addModuleItem(QTreeWidgetItem* interfaceItem, int type)
{
    if (!interfaceItem)
        return nullptr;
    // The record keeps neither; they would be lost at the next load.
    if (type < 0) {
        inform(tr("Unbekannte Module können nicht hinzugefügt werden."));
        return nullptr;
    }
    if (!hasRoomForModule(interfaceItem))
        return nullptr;

    QTreeWidgetItem* item = newItem(Kind::Module, type);
    // A new module of type 3 starts with 20 and one of type 6 with 0.
    item->setText(Col::PollCycle, pollsEveryTwentieth(type) ? QStringLiteral("20") : QStringLiteral("0"));
    item->setText(Col::BusId, QStringLiteral("1"));
    refreshActiveIcon(item);

    interfaceItem->addChild(item);
    QTreeWidget* tree = ui->treeWidget;
    tree->setCurrentItem(item, 0);
    interfaceItem->setExpanded(true);
    item->setExpanded(true);
    item->setSelected(true);
    resizeColumns(tree);
    // The new module stands last, so it gets the number of modules as its own: the fourth one gets
    // 4. The pass also closes gaps that earlier deletions left in the numbers.
    renumberItems();
    return item;
}

// The counterpart of interfaceFromItem, column for column. A field added to only one of the two
// would be lost when the record is rebuilt from the tree.
void Service_Setup_Korra::fillInterfaceItem(QTreeWidgetItem* item, const DB_Korra::INTERFACE& entry)
{
    if (!item)
        return;
    // The code text is derived from the type and is for display only. What goes back into the
    // record is the type column.
    item->setText(Col::InterfaceCode, moduleText(entry.type, true));
    item->setText(Col::Name, utf8(entry.name));
    item->setText(Col::Type, number(entry.type));
    item->setText(Col::Parameters, utf8(entry.parameters));
    item->setText(Col::Number, number(entry.index));
    item->setText(Col::PollCycle, number(entry.pollCycle));
    item->setText(Col::Active, number(entry.active));
    item->setText(Col::BusId, number(entry.id));
    item->setText(Col::SpareText, utf8(entry.spareText));
    item->setText(Col::BaudIndex, number(entry.baudIndex));
    item->setText(Col::Parity, number(entry.parity));
    item->setText(Col::TelegramSpacing, number(entry.telegramSpacing));
    item->setText(Col::ReadTimeout, number(entry.readTimeout));
    item->setText(Col::IpAddress, utf8(entry.ipAddress));
    item->setText(Col::Port, number(entry.port));
    item->setText(Col::Tcp, number(entry.tcp));
    item->setText(Col::OutputRefresh, number(entry.outputRefresh));
    refreshActiveIcon(item);
}

// The counterpart of moduleFromItem; both have to cover the same fields. The position of a module
// shares the number column in which an interface keeps its index.
void Service_Setup_Korra::fillModuleItem(QTreeWidgetItem* item, const DB_Korra::MODULE& entry)
{
    if (!item)
        return;
    item->setText(Col::ModuleCode, moduleText(entry.type, true));
    item->setText(Col::Name, utf8(entry.name));
    item->setText(Col::Type, number(entry.type));
    item->setText(Col::Parameters, utf8(entry.parameters));
    item->setText(Col::Number, number(entry.position));
    item->setText(Col::PollCycle, number(entry.pollCycle));
    item->setText(Col::Active, number(entry.active));
    item->setText(Col::BusId, number(entry.id));
    refreshActiveIcon(item);
}

// Numbers pass through columnInt, so none reaches the record negative or above INT_MAX. The
// modules are not touched here; saveEditors adds them to the entry itself.
void Service_Setup_Korra::interfaceFromItem(QTreeWidgetItem* item, DB_Korra::INTERFACE& entry)
{
    if (!item)
        return;
    entry.name = columnText(item, Col::Name);
    entry.type = columnInt(item, Col::Type);
    entry.parameters = columnText(item, Col::Parameters);
    entry.index = columnInt(item, Col::Number);
    entry.pollCycle = columnInt(item, Col::PollCycle);
    entry.active = columnInt(item, Col::Active);
    entry.id = columnInt(item, Col::BusId);
    entry.spareText = columnText(item, Col::SpareText);
    entry.baudIndex = columnInt(item, Col::BaudIndex);
    entry.parity = columnInt(item, Col::Parity);
    entry.telegramSpacing = columnInt(item, Col::TelegramSpacing);
    entry.readTimeout = columnInt(item, Col::ReadTimeout);
    entry.ipAddress = columnText(item, Col::IpAddress);
    entry.port = columnInt(item, Col::Port);
    entry.tcp = columnInt(item, Col::Tcp);
    entry.outputRefresh = columnInt(item, Col::OutputRefresh);
}

// A module uses fewer columns than an interface. What stands in the others, such as port or baud
// rate, is not read for it.
void Service_Setup_Korra::moduleFromItem(QTreeWidgetItem* item, DB_Korra::MODULE& entry)
{
    if (!item)
        return;
    entry.name = columnText(item, Col::Name);
    entry.type = columnInt(item, Col::Type);
    entry.parameters = columnText(item, Col::Parameters);
    entry.position = columnInt(item, Col::Number);
    entry.pollCycle = columnInt(item, Col::PollCycle);
    entry.active = columnInt(item, Col::Active);
    entry.id = columnInt(item, Col::BusId);
}

// Interfaces count from 0, but their modules count from 1. The second module of the first
// interface therefore carries the number 2 below an interface with the number 0. The numbers
// follow the order in the tree, so this is due after an entry has moved.
void Service_Setup_Korra::renumberItems()
{
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* interfaceItem = tree->topLevelItem(i);
        interfaceItem->setText(Col::Number, number(i));
        renumberModuleItems(interfaceItem);
    }
}

void Service_Setup_Korra::renumberModuleItems(QTreeWidgetItem* interfaceItem)
{
    if (!interfaceItem)
        return;
    for (int i = 0; i < interfaceItem->childCount(); ++i)
        interfaceItem->child(i)->setText(Col::Number, number(i + 1));
}

// ---------------------------------------------------------------------------
// Editors

void Service_Setup_Korra::showEditors(QTreeWidgetItem* item)
{
    // Tested before the flag, so that the empty page comes up even while the editors are being
    // written.
    if (!item) {
        ui->stackedWidget_Main->setCurrentIndex(Page_None);
        return;
    }
    if (updating)
        return;
    // The calls below raise the change signals of the editors. With the flag up, writeSelected
    // ignores them; without it, showing one entry would write its values into all selected entries
    // of its kind.
    updating = true;

    if (item->type() == Kind::Interface) {
        ui->stackedWidget_Main->setCurrentIndex(Page_Interface);
        ui->BusmasterName->setText(item->text(Col::Name));
        const bool tcp = SetupNumberText::toUnsigned(item->text(Col::Tcp)) != 0;
        ui->BusmasterTCP->setChecked(tcp);
        ui->BusmasterRTU->setChecked(!tcp);
        ui->comboBox_Baudrate->setCurrentIndex(columnInt(item, Col::BaudIndex));
        // Lifts the lock that adaptInterfacePanel sets for a type with a fixed baud rate.
        // Otherwise the field would stay locked for the interfaces shown after it.
        ui->comboBox_Baudrate->setEnabled(true);
        ui->Parity->setCurrentIndex(columnInt(item, Col::Parity));
        ui->spinBox_Telegram_Sleeptime->setValue(columnInt(item, Col::TelegramSpacing));
        ui->spinBox_timeout_read->setValue(columnInt(item, Col::ReadTimeout));
        ui->BusmasterZyclCount->setValue(columnInt(item, Col::PollCycle));
        ui->BusmasterUpdateOutputsZycl->setValue(columnInt(item, Col::OutputRefresh));
        ui->lineEdit_IPAddress_addr->setText(item->text(Col::IpAddress));
        ui->spinBoxTCPPort->setValue(columnInt(item, Col::Port));
        ui->BusmasterId->setValue(columnInt(item, Col::BusId));
        ui->BusmasterActive->setChecked(SetupNumberText::toUnsigned(item->text(Col::Active)) != 0);
        refreshActiveIcon(item);
        // Has to come last: it reads the RTU button set above, and its fixed values for bus id,
        // baud rate and kind must win over those of the entry.
        adaptInterfacePanel(columnInt(item, Col::Type));
    } else if (item->type() == Kind::Module) {
        ui->stackedWidget_Main->setCurrentIndex(Page_Module);
        ui->stackedWidget_io->setCurrentIndex(isFieldBusType(columnInt(item, Col::Type)) ? Io_FieldBus : Io_Empty);
        ui->IOName->setText(item->text(Col::Name));
        ui->IOActive->setChecked(SetupNumberText::toUnsigned(item->text(Col::Active)) != 0);
        ui->IOZyclCount->setValue(columnInt(item, Col::PollCycle));
        // Filled even when its page is not shown, because storeEditors reads it for every module.
        // Left out, a module would take over the bus id of the one shown before it.
        ui->FieldbusID->setValue(columnInt(item, Col::BusId));
        refreshActiveIcon(item);
    } else {
        ui->stackedWidget_Main->setCurrentIndex(Page_None);
    }

    updating = false;
}

void Service_Setup_Korra::adaptInterfacePanel(int type)
{
    const InterfacePanel* panel = nullptr;
    for (const InterfacePanel& row : InterfacePanels) {
        if (row.type == type)
            panel = &row;
    }
    if (!panel)
        return;

    int cpuPage = panel->cpuPage;
    // Type 31 gets page 1 while RTU is checked and page 2 otherwise, so the buttons must already
    // show the entry at hand.
    if (cpuPage == Cpu_ByKind)
        cpuPage = ui->BusmasterRTU->isChecked() ? Cpu_Serial : Cpu_Tcp;
    if (cpuPage != Cpu_Unchanged)
        ui->stackedWidget_cpu->setCurrentIndex(cpuPage);
    applyShown(panel->kindBox, {ui->groupBox_CPU_Typ});
    applyShown(panel->timing, {ui->groupBox_CPU_Timing});
    applyShown(panel->cycle, {ui->BusmasterZyclCount, ui->label_cpu_priority});
    applyShown(panel->busId, {ui->BusmasterId, ui->label_cpu_id});
    // This changes the editor and not the entry, since the caller holds the updating flag. The
    // value reaches the entry when storeEditors runs, on leaving it or on a commit.
    if (panel->fixedBusId >= 0)
        ui->BusmasterId->setValue(panel->fixedBusId);
    if (panel->fixedBaud) {
        ui->comboBox_Baudrate->setCurrentIndex(FastestBaudIndex);
        ui->comboBox_Baudrate->setEnabled(false);
    }
    if (panel->fixedTcp) {
        ui->BusmasterTCP->setChecked(true);
        ui->BusmasterRTU->setChecked(false);
    }
}

// Writes all fields of the page into the item, whether they were changed or not. The editors must
// therefore be showing this very item; called for another one, it would overwrite that one with
// foreign values.
void Service_Setup_Korra::storeEditors(QTreeWidgetItem* item)
{
    if (!item) {
        ui->stackedWidget_Main->setCurrentIndex(Page_None);
        return;
    }
    if (item->type() == Kind::Interface) {
        item->setText(Col::IpAddress, ui->lineEdit_IPAddress_addr->text());
        item->setText(Col::Port, number(ui->spinBoxTCPPort->value()));
        item->setText(Col::Tcp, ui->BusmasterTCP->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        item->setText(Col::Active, ui->BusmasterActive->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        item->setText(Col::BusId, number(ui->BusmasterId->value()));
        item->setText(Col::Name, ui->BusmasterName->text());
        item->setText(Col::BaudIndex, number(ui->comboBox_Baudrate->currentIndex()));
        item->setText(Col::Parity, number(ui->Parity->currentIndex()));
        item->setText(Col::PollCycle, number(ui->BusmasterZyclCount->value()));
        item->setText(Col::OutputRefresh, number(ui->BusmasterUpdateOutputsZycl->value()));
        item->setText(Col::TelegramSpacing, number(ui->spinBox_Telegram_Sleeptime->value()));
        item->setText(Col::ReadTimeout, number(ui->spinBox_timeout_read->value()));
        refreshActiveIcon(item);
    } else if (item->type() == Kind::Module) {
        item->setText(Col::Name, ui->IOName->text());
        item->setText(Col::Active, ui->IOActive->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        item->setText(Col::BusId, number(ui->FieldbusID->value()));
        item->setText(Col::PollCycle, number(ui->IOZyclCount->value()));
        refreshActiveIcon(item);
    }
}

// Carries one edit to each selected entry of the given kind. If three modules and an interface are
// selected, a new poll cycle goes to the three modules and leaves the interface alone. While the
// editors are being filled it does nothing.
void Service_Setup_Korra::writeSelected(int itemType, int column, const QString& text)
{
    if (updating)
        return;
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    for (QTreeWidgetItem* item : selected) {
        if (item->type() == itemType)
            item->setText(column, text);
    }
    if (!selected.isEmpty())
        setModified(true);
}

void Service_Setup_Korra::writeSelectedActive(int itemType, bool on)
{
    if (updating)
        return;
    writeSelected(itemType, Col::Active, on ? QStringLiteral("1") : QStringLiteral("0"));
    // writeSelected changes just the text of the column, so a second pass over the selection
    // brings the icons in line.
    for (QTreeWidgetItem* item : ui->treeWidget->selectedItems()) {
        if (item->type() == itemType)
            refreshActiveIcon(item);
    }
}

// Goes to the current entry alone, while most other editors write into all selected ones.
void Service_Setup_Korra::storeKind(bool tcp)
{
    QTreeWidgetItem* current = ui->treeWidget->currentItem();
    if (!current)
        return;
    current->setText(Col::Tcp, tcp ? QStringLiteral("1") : QStringLiteral("0"));
    setModified(true);
}

// This slot and the others named on_ are tied to their widgets by name in setupUi. Renaming a slot
// or its widget cuts the tie without an error from the compiler.
void Service_Setup_Korra::on_BusmasterName_textChanged(const QString& text)
{
    writeSelected(Kind::Interface, Col::Name, text);
}

// Runs when the field is left or Enter is pressed, so the entries do not follow each key. If a
// commit comes earlier, saveEditors fetches the text through storeEditors.
void Service_Setup_Korra::on_lineEdit_IPAddress_addr_editingFinished()
{
    writeSelected(Kind::Interface, Col::IpAddress, ui->lineEdit_IPAddress_addr->text());
}

void Service_Setup_Korra::on_comboBox_Baudrate_currentIndexChanged(int index)
{
    writeSelected(Kind::Interface, Col::BaudIndex, number(index));
}

void Service_Setup_Korra::on_spinBoxTCPPort_valueChanged(int value)
{
    writeSelected(Kind::Interface, Col::Port, number(value));
}

void Service_Setup_Korra::on_Parity_currentIndexChanged(int index)
{
    writeSelected(Kind::Interface, Col::Parity, number(index));
}

void Service_Setup_Korra::on_BusmasterUpdateOutputsZycl_valueChanged(int value)
{
    writeSelected(Kind::Interface, Col::OutputRefresh, number(value));
}

void Service_Setup_Korra::on_BusmasterZyclCount_valueChanged(int value)
{
    writeSelected(Kind::Interface, Col::PollCycle, number(value));
}

void Service_Setup_Korra::on_spinBox_Telegram_Sleeptime_valueChanged(int value)
{
    writeSelected(Kind::Interface, Col::TelegramSpacing, number(value));
}

void Service_Setup_Korra::on_spinBox_timeout_read_valueChanged(int value)
{
    writeSelected(Kind::Interface, Col::ReadTimeout, number(value));
}

void Service_Setup_Korra::on_BusmasterId_valueChanged(int value)
{
    writeSelected(Kind::Interface, Col::BusId, number(value));
}

void Service_Setup_Korra::on_BusmasterActive_clicked()
{
    writeSelectedActive(Kind::Interface, ui->BusmasterActive->isChecked());
}

void Service_Setup_Korra::on_IOName_textChanged(const QString& text)
{
    writeSelected(Kind::Module, Col::Name, text);
}

void Service_Setup_Korra::on_IOZyclCount_valueChanged(int value)
{
    writeSelected(Kind::Module, Col::PollCycle, number(value));
}

void Service_Setup_Korra::on_IOActive_clicked()
{
    writeSelectedActive(Kind::Module, ui->IOActive->isChecked());
}

void Service_Setup_Korra::on_BusmasterTCP_clicked()
{
    ui->stackedWidget_cpu->setCurrentIndex(Cpu_Tcp);
    // setChecked raises no clicked signal, so the two handlers for TCP and RTU do not call each
    // other.
    ui->BusmasterRTU->setChecked(false);
    // The id reaches the selected interfaces through on_BusmasterId_valueChanged. The spin box
    // raises that signal only when its value really changes.
    ui->BusmasterId->setValue(255);
    storeKind(true);
}

// Unlike the choice of TCP, this leaves the bus id as it stands.
void Service_Setup_Korra::on_BusmasterRTU_clicked()
{
    ui->stackedWidget_cpu->setCurrentIndex(Cpu_Serial);
    ui->BusmasterTCP->setChecked(false);
    storeKind(false);
}

// Needed beside the change of the current entry: a click on the entry that is already current
// raises no such change, yet it should bring its editors up again.
void Service_Setup_Korra::on_treeWidget_itemClicked(QTreeWidgetItem* item, int)
{
    showEditors(item);
}

// Stores before it shows, because both use the same widgets. In the other order the old entry
// would receive the values of the new one.
void Service_Setup_Korra::on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (previous)
        storeEditors(previous);
    if (current)
        showEditors(current);
}

// ---------------------------------------------------------------------------
// Load and save

void Service_Setup_Korra::loadEditors()
{
    // The caller makes sure that the record exists. The reference is used only within this call;
    // the slices that follow look the record up again.
    const DB_Korra& korra = *record();
    ui->Active->setChecked(korra.active != 0);
    QTreeWidget* tree = ui->treeWidget;
    // A fill still under way would go on adding its slices to the emptied tree, so it stops first.
    // The editors may be locked from that fill, and the next line frees them.
    m_fill.cancel();
    showFilling(false);
    m_oldItems->takeAll(tree);
    // Tells code that waited in a dialog that its items are gone: openParameters and
    // generateVariables note the count before and compare it afterwards.
    ++m_loads;
    ui->stackedWidget_Main->setCurrentIndex(Page_None);
    // Emptying the tree sets this mark through the watched model, so it is cleared after that
    // step. Left set, it would make a later commit rebuild the record from an empty tree.
    m_treeEdited = false;
    // A hidden page shows no items; its show loads it again.
    if (!isVisible())
        return;
    // Hands over just the number of interfaces. The entries themselves are read slice by slice in
    // buildInterfaces, and itemsFinished ends the run.
    m_fill.start(korra.interfaces.size());
}

// Builds one slice and returns the place where the next one starts, or SIZE_MAX when there is
// nothing left. An interface is never split from its modules, so a slice can exceed the limit:
// with a limit of 100 and 60 modules each, two interfaces go in, which makes 122 items.
std::size_t Service_Setup_Korra::buildInterfaces(std::size_t from)
{
    // The record as it stands now: one changed meanwhile has been loaded anew.
    const DB_Korra* korra = record();
    // Without a project the count is 0, so the loop does not run and the fill ends here.
    const std::size_t count = korra ? korra->interfaces.size() : 0;
    // Built apart from the tree and inserted in one call: the view takes in
    // a slice once rather than item by item.
    QList<QTreeWidgetItem*> interfaces;
    std::size_t items = 0;
    std::size_t next = from;
    for (; next < count && items < SlicedFill::UnitsPerSlice; ++next) {
        const DB_Korra::INTERFACE& entry = *korra->interfaces.at(static_cast<int>(next));
        auto* interfaceItem = new QTreeWidgetItem(Kind::Interface);
        fillInterfaceItem(interfaceItem, entry);
        // Each module item is created as a child of its interface, so it enters the tree along
        // with it and is deleted along with it.
        for (const DB_Korra::MODULE& module : entry.modules)
            fillModuleItem(new QTreeWidgetItem(interfaceItem, Kind::Module), module);
        interfaces.append(interfaceItem);
        items += 1 + entry.modules.size();
    }
    // The page's own items are no edit.
    const bool edited = m_treeEdited;
    QTreeWidget* tree = ui->treeWidget;
    tree->addTopLevelItems(interfaces);
    // An item can be expanded only once it is in a tree, so this follows the insertion.
    for (QTreeWidgetItem* interfaceItem : interfaces)
        interfaceItem->setExpanded(true);
    // Put back and not simply cleared, so that an edit made before this slice still counts at the
    // next commit.
    m_treeEdited = edited;
    // The page is locked only when another slice has to follow. A record that fits into one slice
    // loads without being locked at all.
    if (next < count)
        showFilling(true);
    // A record that lost interfaces meanwhile ends the fill where it ends.
    return next < count ? next : SIZE_MAX;
}

// The widths are measured once here, over all rows, rather than after each slice. The lock is
// lifted last, when the tree is complete.
void Service_Setup_Korra::itemsFinished()
{
    QTreeWidget* tree = ui->treeWidget;
    resizeColumns(tree);
    tree->resizeColumnToContents(Col::InterfaceCode);
    tree->resizeColumnToContents(Col::ModuleCode);
    showFilling(false);
}

// Covers two waits: a received record that has not been loaded yet, and a load whose slices are
// not all in. In both the tree does not show the whole record as it now stands.
bool Service_Setup_Korra::itemsPending() const
{
    return reloadPending() || m_fill.pending();
}

void Service_Setup_Korra::showFilling(bool filling)
{
    // Locks the splitter with all that lies in it, so that nobody edits a tree holding just a part
    // of the record.
    ui->splitter->setEnabled(!filling);
}

// Writes the active flag in any case, but the interfaces only when the tree is complete and was
// edited. m_recordRewritten notes which of the two happened and is reset at the start, so an early
// return leaves it false.
void Service_Setup_Korra::saveEditors()
{
    DB_Korra& korra = *record();
    korra.active = ui->Active->isChecked() ? 1 : 0;
    m_recordRewritten = false;
    // A tree still filling holds only some interfaces: the record keeps them all.
    if (m_fill.pending())
        return;
    QTreeWidget* tree = ui->treeWidget;
    // Has to come before the edited mark is read. A value still standing in an editor alone, such
    // as an address being typed, reaches the item here and sets the mark in time.
    if (QTreeWidgetItem* current = tree->currentItem())
        storeEditors(current);
    if (!m_treeEdited)
        return;
    m_recordRewritten = true;
    // The record is rebuilt in the order of the tree. The numbers are taken from their column as
    // they stand, with no renumbering here.
    korra.interfaces.clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* interfaceItem = tree->topLevelItem(i);
        // Made anew in each pass, so no module of the previous interface is carried into this one.
        DB_Korra::INTERFACE entry;
        interfaceFromItem(interfaceItem, entry);
        for (int j = 0; j < interfaceItem->childCount(); ++j) {
            DB_Korra::MODULE module;
            moduleFromItem(interfaceItem->child(j), module);
            entry.modules.add(module);
        }
        korra.interfaces.add(entry);
    }
    // Tree and record agree from here on, so another commit without an edit leaves the interfaces
    // alone.
    m_treeEdited = false;
}

bool Service_Setup_Korra::recordStoresSnapshot()
{
    // Any edit, by the page or by anyone else, shows in the fields: an
    // unchanged record is told without writing its text of megabytes.
    const DB_Korra* korra = record();
    // Without stored fields the answer is no, and the caller then has to compare the texts.
    return korra && m_snapshotFieldsTaken && storesSameAs(*korra, m_snapshotFields);
}

void Service_Setup_Korra::snapshotTaken()
{
    const DB_Korra* korra = record();
    // Without a project the flag goes down, so fields left from an earlier record are not compared
    // with a later one.
    m_snapshotFieldsTaken = korra != nullptr;
    if (korra)
        copyStoredFields(m_snapshotFields, *korra);
}

void Service_Setup_Korra::takeSnapshotFields(DB_Data_Base& fields)
{
    // Spares copying a large record when the fields can be taken over. If takeFields refuses them,
    // they are copied from the record as usual.
    m_snapshotFieldsTaken = SetupAnswerReader::takeFields(m_snapshotFields, fields);
    if (!m_snapshotFieldsTaken)
        snapshotTaken();
}

void Service_Setup_Korra::updateEnabled()
{
    // Both conditions lock the frame, but the box that switches the interface on stays enabled,
    // since it is the way back.
    ui->frame_Background->setEnabled(ui->Active->isChecked() && !operatingModeOn());
    ui->Active->setEnabled(true);
}

void Service_Setup_Korra::sendToRuntime()
{
    // The result is kept for two readers: changeDelivered reports it to the base page, and
    // detectModules uses it to see whether the commit has already sent the setup.
    m_setupSent = sendSnapshot();
}

bool Service_Setup_Korra::changeDelivered() const
{
    return m_setupSent;
}

// Sorts the controller's messages by command. A new setup is only scheduled for loading; scan and
// counter answers are first matched with a request of this page and are otherwise traced, or in
// the case of a scan result dropped.
void Service_Setup_Korra::onNetworkRead(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    // Every box waits until the link handler has returned: while one is
    // shown, the link goes on reading frames (and answering heartbeats).
    // Answers come only to what this page asked: a controller that sends
    // them unasked, or thousands at once, opens no box.
    switch (header->command) {
    case Network_Command::Setup_Korra:
        reloadOnSetupCommand(header);
        break;
    case Network_Command::Bus_Scan:
        onBusScanReply(header, payload);
        break;
    case Network_Command::Bus_Scan_Failed:
        // Reads the mark and clears it in one step. A failed scan ends the wait, so a second
        // failure message finds 0 and is only traced.
        if (std::exchange(m_scanMark, 0) == 0)
            traceUnasked(header->command);
        else
            informAfterHandler(Box_Bus_Scan_Failed, tr("IO Module konnten nicht geladen werden"));
        break;
    case Network_Command::Counter_Cleared:
    case Network_Command::Counter_Clear_Failed:
        // A count and not a flag, because several requests can be on their way. Each answer, good
        // or bad, settles one: after two requests and one answer, one is still expected.
        if (m_counterClears == 0) {
            traceUnasked(header->command);
        } else {
            --m_counterClears;
            if (header->command == Network_Command::Counter_Cleared)
                informAfterHandler(Box_Counter_Cleared, tr("Zählerdaten erfolgreich gelöscht"));
            else
                informAfterHandler(Box_Counter_Clear_Failed, tr("Fehler beim Löschen der Zählerdaten"));
        }
        break;
    default:
        break;
    }
}

void Service_Setup_Korra::on_Active_clicked()
{
    setActive(ui->Active->isChecked());
}

void Service_Setup_Korra::setActive(bool on)
{
    DB_Korra* korra = record();
    storeActive(korra ? &korra->active : nullptr, on);
}

void Service_Setup_Korra::showEvent(QShowEvent* event)
{
    // The page already counts as visible when this event arrives, so the load that follows really
    // fills the tree instead of stopping at the test in loadEditors.
    QWidget::showEvent(event);
    updateData(false);
}

void Service_Setup_Korra::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the page commits it, so edits that no other action has saved reach the record before
    // the next show loads it again.
    updateData(true);
}

// ---------------------------------------------------------------------------
// Editing the tree

namespace {

// What the entries of the context menu carry; a module type id otherwise.
enum MenuChoice { Choice_Delete = -5, Choice_Detect = -3, Choice_Parameters = -2, Choice_Variables = -1 };

// A field-bus master of this type takes only field-bus modules.
constexpr int FieldBusOnlyType = 31;

// The interface an entry belongs to: itself, or the parent of a module.
QTreeWidgetItem* interfaceOf(QTreeWidgetItem* item)
{
    // Null stays null. A module without a parent comes back as itself, which is why
    // takeOverModules still tests the kind of its result.
    if (item && item->type() == Kind::Module && item->parent())
        return item->parent();
    return item;
}

bool takesFieldBusModules(int interfaceType)
{
    return interfaceType == 29 || interfaceType == 30 || interfaceType == 31 || interfaceType == 32;
}

} // namespace

void Service_Setup_Korra::on_AddPort_clicked()
{
    QTreeWidget* tree = ui->treeWidget;
    QMenu menu;
    //: The submenu of interface kinds.
    QMenu* kinds = menu.addMenu(tr("Schnittstelle"));
    for (int type : interfaceMenuTypes()) {
        QAction* action = kinds->addAction(QStringLiteral("%1: %2").arg(moduleText(type, true), moduleText(type, false)));
        // The action carries the type id, and the choice is later told from this number alone, not
        // from the menu it came from.
        action->setData(type);
    }
    // addMenu does not take ownership of a menu passed to it, so this pointer has to keep it alive
    // until the popup has closed.
    std::unique_ptr<QMenu> modules;
    if (tree->topLevelItemCount() > 0) {
        if (QTreeWidgetItem* interfaceItem = interfaceOf(tree->currentItem())) {
            const int type = columnInt(interfaceItem, Col::Type);
            modules = buildModuleMenu(acceptsModuleSystemModules(type), acceptsFieldBusModules(type));
            menu.addMenu(modules.get());
        }
    }

    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    // Null means the menu was closed without a choice. Actions without data stand for no type and
    // are passed over as well.
    if (!chosen || !chosen->data().isValid())
        return;
    const int type = chosen->data().toInt();
    QTreeWidgetItem* added = nullptr;
    // For a module the current entry is asked for again and not kept from above, because a reload
    // can replace the items while the menu is open.
    if (isInterfaceType(type)) {
        added = addInterfaceItem(type);
    } else if (QTreeWidgetItem* interfaceItem = interfaceOf(tree->currentItem())) {
        added = addModuleItem(interfaceItem, type);
    }
    if (!added)
        return;
    setModified(true);
    // Gives a new interface its number, which addInterfaceItem leaves empty. After a module it
    // changes nothing more, since addModuleItem has renumbered already.
    renumberItems();
}

// Works on the current entry and not on the position of the click. For a module, the choices about
// detection and adding apply to the interface above it.
void Service_Setup_Korra::on_treeWidget_customContextMenuRequested(const QPoint&)
{
    QTreeWidgetItem* interfaceItem = interfaceOf(ui->treeWidget->currentItem());
    if (!interfaceItem)
        return;
    const int interfaceType = columnInt(interfaceItem, Col::Type);

    QMenu menu;
    menu.addAction(tr("Parameter"))->setData(int(Choice_Parameters));
    menu.addAction(tr("Variablen erzeugen"))->setData(int(Choice_Variables));
    if (interfaceType != FieldBusOnlyType) {
        menu.addAction(tr("Vorhandene IO-Module erkennen"))->setData(int(Choice_Detect));
        menu.addSeparator();
    }
    const std::unique_ptr<QMenu> modules =
        buildModuleMenu(acceptsModuleSystemModules(interfaceType), acceptsFieldBusModules(interfaceType));
    menu.addMenu(modules.get());
    menu.addSeparator();
    menu.addAction(tr("Löschen"))->setData(int(Choice_Delete));

    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (!chosen || !chosen->data().isValid())
        return;
    // The fixed choices are negative and so cannot be mixed up with the type id of a module that
    // can be added. Such ids fall through to the default branch.
    switch (const int choice = chosen->data().toInt()) {
    // The entry is asked for after the box has closed, so a pointer from before a reload is not
    // used. If there is none any more, deleting null does nothing.
    case Choice_Delete:
        // The next save finds the change.
        if (confirmDelete())
            delete ui->treeWidget->currentItem();
        break;
    case Choice_Detect:
        detectModules();
        break;
    case Choice_Parameters:
        openParameters();
        break;
    case Choice_Variables:
        if (QTreeWidgetItem* current = ui->treeWidget->currentItem())
            generateVariables(current);
        break;
    default:
        addChosenModule(choice);
        break;
    }
}

// Two rules can refuse the module: an interface of type 31 takes field-bus modules only, and these
// go only to interfaces of type 29 to 32. Each refusal is explained in a box, and nothing is
// added.
void Service_Setup_Korra::addChosenModule(int type)
{
    QTreeWidgetItem* interfaceItem = interfaceOf(ui->treeWidget->currentItem());
    if (!interfaceItem)
        return;
    const int interfaceType = columnInt(interfaceItem, Col::Type);
    if (!isFieldBusType(type) && interfaceType == FieldBusOnlyType) {
        inform(tr("Korra IO Module können nur KMI51/KMI53 hinzugefügt werden, bitte Fügen Sie zuerst eine "
                  "Schnittstelle vom Typ KMI51/KMI53 ein."));
        return;
    }
    if (isFieldBusType(type) && !takesFieldBusModules(interfaceType)) {
        inform(tr("Feldbusmodule können nur Feldbus Master oder TCP Gateway hinzugefügt werden, bitte Fügen Sie "
                  "zuerst eine Schnittstelle vom Typ Feldbus Master oder KMI53 ein."));
        return;
    }
    addModuleItem(interfaceItem, type);
}

void Service_Setup_Korra::detectModules()
{
    Main_Network_Client* link = networkClient();
    if (!link || !link->isConnected()) {
        inform(tr("Steuerung nicht verbunden"));
        return;
    }
    // The controller scans the setup it holds: a pending change goes first,
    // also when an earlier save already took it into the project while the
    // link was down (the comparison then finds nothing to send).
    if (isModified()) {
        // Cleared first, so that afterwards it tells whether this very commit sent the setup. If
        // it is still false, the setup is sent separately below.
        m_setupSent = false;
        updateData(true);
        if (!m_setupSent)
            sendToRuntime();
    }
    QTreeWidget* tree = ui->treeWidget;
    QTreeWidgetItem* interfaceItem = interfaceOf(tree->currentItem());
    // The request names the interface by its place, as text: "0" for the first one. Without an
    // interface the place is -1 and nothing is sent.
    const int index = tree->indexOfTopLevelItem(interfaceItem);
    if (index < 0)
        return;
    // The mark is set only when the request went out, because a mark other than 0 is what lets a
    // reply in later.
    if (link->sendString(Network_Command::Bus_Scan, QByteArray::number(index).constData()))
        m_scanMark = markInterface(interfaceItem);
}

// ---------------------------------------------------------------------------
// Bus scan

namespace {

// Where an interface entry keeps the mark a detection gave it.
constexpr int ScanMarkRole = Qt::UserRole;

// The reply of a bus on which nothing answered.
const char NothingFound[] = "0:0;";

// What answers on the bus but is no module: the controller unit and the
// TCP bus interfaces, and hardware the catalogue does not know.
bool isModuleToTakeOver(int type)
{
    // Sorting out negative types here also keeps the loop in takeOverModules going: addModuleItem
    // would refuse them with a box, and the loop would end at the first one.
    return type >= 0 && type != korra_type::KMI52 && type != korra_type::KMI53 && type != korra_type::KMI54;
}

} // namespace

int Service_Setup_Korra::markInterface(QTreeWidgetItem* interfaceItem)
{
    // Each mark is one higher than the last, so one left on another entry by an earlier scan does
    // not match. It lives in the item and disappears with it.
    interfaceItem->setData(Col::InterfaceCode, ScanMarkRole, ++m_lastMark);
    return m_lastMark;
}

// Finds the entry again without keeping a pointer that a reload would leave dangling. Null means
// it was deleted or replaced. Do not ask for mark 0, because an entry without a mark reads as 0
// too.
QTreeWidgetItem* Service_Setup_Korra::markedInterface(int mark) const
{
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->data(Col::InterfaceCode, ScanMarkRole).toInt() == mark)
            return item;
    }
    return nullptr;
}

void Service_Setup_Korra::onBusScanReply(Network_Message* header, unsigned char* payload)
{
    if (m_scanMark == 0)
        return;
    // Ends the wait before any box opens, so a repeated reply finds 0 and is dropped above.
    const int mark = std::exchange(m_scanMark, 0);
    // Turned into text right here: the box comes later, and by then the handler with its payload
    // pointer has returned.
    const std::string text = linkPayloadText(*header, payload);
    const QString reply = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // The link reader must not run a dialog's event loop, nor may a file
    // action that runs meanwhile.
    Dialog_Seam::whenFree(this, [this, reply, mark]() { showBusScan(reply, mark); });
}

void Service_Setup_Korra::showBusScan(const QString& reply, int mark)
{
    if (reply == QLatin1String(NothingFound)) {
        inform(tr("Keine IO Module erkannt"));
        return;
    }
    // The dialog below runs an event loop in which the page can be destroyed, and the dialog with
    // it as its child. Both are guarded and tested before either is used again.
    QPointer<Service_Setup_Korra> self(this);
    QPointer<Service_Setup_Korra_BusRead> dialog = new Service_Setup_Korra_BusRead(this);
    dialog->fillScanList(reply);
    const int result = Dialog_Seam::exec(dialog);
    if (!self || !dialog)
        return;
    if (result == QDialog::Accepted)
        takeOverModules(dialog->selectedTypes, mark);
    // The guard turns null if the dialog has been destroyed in the meantime, and deleting null
    // does nothing.
    delete dialog;
}

void Service_Setup_Korra::takeOverModules(const QList<int>& types, int mark)
{
    // The modules belong to the interface that was scanned, whatever is
    // current now; only when that entry is gone do they go to the current
    // entry's interface.
    QTreeWidgetItem* interfaceItem = markedInterface(mark);
    if (!interfaceItem) {
        interfaceItem = interfaceOf(ui->treeWidget->currentItem());
        if (!interfaceItem || interfaceItem->type() != Kind::Interface)
            return;
        // The substitute entry gets a mark of its own, so that it too can be found again after the
        // question below.
        mark = markInterface(interfaceItem);
    }

    if (interfaceItem->childCount() > 0) {
        const bool clear = Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Module vorher löschen?"),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                           == QMessageBox::Yes;
        // A setup from the controller may have replaced every entry meanwhile.
        interfaceItem = markedInterface(mark);
        if (!interfaceItem)
            return;
        if (clear) {
            // Moves the current entry off a module that is about to go. The change handler thus
            // stores the editors while that module still exists.
            ui->treeWidget->setCurrentItem(interfaceItem);
            // takeChildren hands the modules over to the caller, so they have to be deleted here.
            qDeleteAll(interfaceItem->takeChildren());
            setModified(true);
        }
    }
    for (int type : types) {
        // A full interface has said so in its box; the rest would only repeat it.
        if (isModuleToTakeOver(type) && !addModuleItem(interfaceItem, type))
            break;
    }
}

void Service_Setup_Korra::openParameters()
{
    QTreeWidgetItem* current = ui->treeWidget->currentItem();
    if (!current)
        return;
    Service_Setup_Korra_Param dialog(this);
    // Counted at the moment of sending, because the answer can arrive at the page while the dialog
    // is still open. Uncounted, it would be traced as unasked.
    connect(&dialog, &Service_Setup_Korra_Param::counterClearSent, this, [this]() { ++m_counterClears; });
    dialog.openParameters(columnInt(current, Col::Type), current->text(Col::Parameters), interfaceOf(current),
                          current);
    // Noted before the dialog opens. An equal count afterwards means that no load has replaced the
    // items, so `current` may still be used.
    const int loads = m_loads;
    const int result = Dialog_Seam::exec(&dialog);
    // A setup from the controller may have replaced every item meanwhile,
    // or be about to in the reload waiting for its turn; the parameters
    // then belong to an entry that is gone.
    if (result != QDialog::Accepted || loads != m_loads || reloadPending())
        return;
    current->setText(Col::Parameters, dialog.parameterText());
    setModified(true);
    updateData(true);
    // The commit before may have cleared the page's flag. Setting it again lets a following
    // detection send the setup first.
    setModified(true);
}

void Service_Setup_Korra::on_Delete_clicked()
{
    if (!confirmDelete())
        return;
    // Deleting an interface takes its modules with it. The numbers of the remaining entries keep
    // their gap until the next add, move or generation renumbers them.
    if (QTreeWidgetItem* current = ui->treeWidget->currentItem())
        delete current;
}

// False means the user cancelled, and deleteFirst is then left as it was. Yes leads to a second
// question; answering No there still generates the variables, but deletes none beforehand.
bool Service_Setup_Korra::askDeleteFirst(bool& deleteFirst)
{
    QMessageBox box(QMessageBox::Question, Main_Window_Base::programTitle(), tr("Vorhandene Variablen vorher löschen?"),
                    QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("Nein"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    // Escape and closing the box count as cancelling, so neither of them starts a generation.
    box.setEscapeButton(cancel);
    Dialog_Seam::exec(&box);
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == yes) {
        deleteFirst = Dialog_Seam::question(this, Main_Window_Base::programTitle(),
                                            tr("Vorhandene Variablen wirklich löschen?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                      == QMessageBox::Yes;
        return true;
    }
    if (clicked == no) {
        deleteFirst = false;
        return true;
    }
    return false;
}

// A null `only` stands for the whole tree. An interface stands for itself and its modules, a
// module for itself alone.
void Service_Setup_Korra::generateVariables(QTreeWidgetItem* only)
{
    const int loads = m_loads;
    bool deleteFirst = false;
    // A given entry has to have outlived the boxes, which the load count and a waiting reload
    // tell. The whole tree needs no such test, since its items are looked up only afterwards.
    if (!askDeleteFirst(deleteFirst) || (only && (loads != m_loads || reloadPending())))
        return;
    // The generator takes its places from the number column. After a deletion the modules may read
    // 1 and 3; this makes them 1 and 2 before the places are used.
    renumberItems();

    QTreeWidget* tree = ui->treeWidget;
    auto generateInterface = [&](QTreeWidgetItem* interfaceItem) {
        // The interface is passed as its own row, which generateModuleVariables takes as the sign
        // of an interface.
        generateModuleVariables(columnInt(interfaceItem, Col::Type), interfaceItem, interfaceItem, deleteFirst);
        for (int i = 0; i < interfaceItem->childCount(); ++i) {
            QTreeWidgetItem* module = interfaceItem->child(i);
            generateModuleVariables(columnInt(module, Col::Type), interfaceItem, module, deleteFirst);
        }
    };
    if (!only) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            generateInterface(tree->topLevelItem(i));
    } else if (only->type() == Kind::Module && only->parent()) {
        generateModuleVariables(columnInt(only, Col::Type), only->parent(), only, deleteFirst);
    } else {
        generateInterface(only);
    }

    // The variables are already in the project at this point; this only brings an existing
    // variable window up to date and marks it modified.
    if (Studio_Services* studio = studioServices()) {
        if (Address_Main_Window* variables = studio->variableWindow()) {
            variables->fillTree(false);
            variables->setModified(true);
        }
    }
    inform(tr("Variablen erfolgreich erzeugt"));
}

void Service_Setup_Korra::on_GenerateVar_clicked()
{
    generateVariables(nullptr);
}

// Copies the texts of all columns, hidden ones included, and not the item. A paste therefore works
// even after the original is deleted. If an interface is current, the earlier copy stays.
void Service_Setup_Korra::onEdit_Copy()
{
    QTreeWidgetItem* current = ui->treeWidget->currentItem();
    if (!isVisible() || !current || current->type() != Kind::Module)
        return;
    m_copyBuffer.clear();
    for (int column = 0; column < Col::Count; ++column)
        m_copyBuffer << current->text(column);
}

void Service_Setup_Korra::onEdit_Paste()
{
    QTreeWidgetItem* interfaceItem = interfaceOf(ui->treeWidget->currentItem());
    // The test for room comes last because it can open a box, which makes sense only when the
    // paste could otherwise go ahead.
    if (!isVisible() || m_copyBuffer.isEmpty() || !interfaceItem || !hasRoomForModule(interfaceItem))
        return;
    // The copied number stays until the next renumbering; the next save
    // picks the module up.
    auto* item = new QTreeWidgetItem(Kind::Module);
    for (int column = 0; column < m_copyBuffer.size(); ++column)
        item->setText(column, m_copyBuffer.at(column));
    refreshActiveIcon(item);
    interfaceItem->addChild(item);
}

void Service_Setup_Korra::on_Up_clicked()
{
    moveCurrent(-1);
}

void Service_Setup_Korra::on_Down_clicked()
{
    moveCurrent(+1);
}

void Service_Setup_Korra::moveCurrent(int step)
{
    QTreeWidget* tree = ui->treeWidget;
    QTreeWidgetItem* current = tree->currentItem();
    if (!current)
        return;
    QTreeWidgetItem* parent = current->parent();
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    const int from = parent ? parent->indexOfChild(current) : tree->indexOfTopLevelItem(current);
    const int to = from + step;
    // The first entry cannot go up nor the last one down. A module stays within its interface, as
    // the places are counted among its siblings.
    if (to < 0 || to >= count)
        return;
    // An item loses its expanded state when it is taken out of the tree, so it is noted here and
    // set again afterwards.
    const bool expanded = current->isExpanded();
    if (parent) {
        // The item is taken out before it is put back, so the target place counts without it.
        // Moving B down in A, B, C takes it from place 1, leaves A, C, and inserts at place 2: A,
        // C, B.
        parent->insertChild(to, parent->takeChild(from));
    } else {
        tree->insertTopLevelItem(to, tree->takeTopLevelItem(from));
    }
    current->setExpanded(expanded);
    tree->setCurrentItem(current);
    renumberItems();
}

// ---------------------------------------------------------------------------
// Channel variables

namespace {

// A place read from the number column; kept where a main group number stays
// an int.
int placeOf(const QTreeWidgetItem* item)
{
    const unsigned place = SetupNumberText::toUnsigned(item->text(Col::Number));
    // A larger place ends at INT_MAX less the first main group, so adding that group to it cannot
    // overflow.
    return static_cast<int>(std::min(place, unsigned(INT_MAX - ChannelVariableGenerator::FirstMainGroup)));
}

} // namespace

void Service_Setup_Korra::generateModuleVariables(int type, QTreeWidgetItem* interfaceRow, QTreeWidgetItem* row,
                                                  bool deleteFirst)
{
    DB_Project_File* project = currentProject();
    if (project && interfaceRow && row) {
        ChannelVariableGenerator::Row source;
        source.type = type;
        source.interfaceType = static_cast<int>(SetupNumberText::toUnsigned(interfaceRow->text(Col::Type)));
        // An interface counts from 0 and a module from 1. For an interface row both places are
        // equal, so isInterface is what tells the generator the kind of row.
        source.interfacePosition = placeOf(interfaceRow);
        source.position = placeOf(row);
        source.isInterface = row == interfaceRow;
        source.parameters = row->text(Col::Parameters);
        // Made for this one call, it works on the address database of the project that is open
        // now.
        ChannelVariableGenerator(project->addressDatabase()).generate(source, deleteFirst);
    }
    setModified(true);
}

// Gives null without an open project, so the caller has to test the result before using it.
DB_Address_Sub_Group* Service_Setup_Korra::mergeGeneratedVariable(const DB_Address_Sub_Group& record)
{
    DB_Project_File* project = currentProject();
    return project ? ChannelVariableGenerator(project->addressDatabase()).merge(record) : nullptr;
}
