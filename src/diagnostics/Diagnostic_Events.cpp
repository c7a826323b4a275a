/*
 * Turns telegrams passed to onTelegram into table rows: the group address is looked up in the open
 * project, the filter decides, and the cells are filled from the telegram and the variable found.
 * A listed response or write is also applied to that variable, so listing changes project data; a
 * telegram the filter holds back leaves it alone. Clicks in the table or the filter go through the
 * address text to the variable window.
 */
#include "Diagnostic_Events.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Diagnostic_Events_FilterTree.h"
#include "Dialog_Seam.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Network_Message.h"
#include "SourceName.h"
#include "StringUtils.h"
#include "Studio_Services.h"
#include "Utf8Text.h"

#include "ui_Diagnostic_Events.h"

#include <QAction>
#include <QBrush>
#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QTableWidget>

#include <algorithm>

namespace {

// Hidden at start, shown together by the Ctrl+Shift right double click.
constexpr int HiddenColumns[] = {Diagnostic_Events::Column_Service, Diagnostic_Events::Column_Mode,
                                 Diagnostic_Events::Column_Type,    Diagnostic_Events::Column_Hex,
                                 Diagnostic_Events::Column_Size,    Diagnostic_Events::Column_Comment};

DiagnosticTableView::Rules eventRules()
{
    DiagnosticTableView::Rules rules;
    rules.streamId = 0;
    rules.scrollColumn = Diagnostic_Events::Column_Time;
    rules.tickResize = DiagnosticTableView::TickResize::BeforeScroll;
    rules.resizeRows = {0, 10, 20, 40};
    return rules;
}

// setItem hands the item to the table, which deletes it with its row; callers may style it but
// must not delete it.
QTableWidgetItem* cell(QTableWidget* table, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    table->setItem(row, column, item);
    return item;
}

} // namespace

Diagnostic_Events::Diagnostic_Events(QWidget* parent)
    : DiagnosticTableView(parent, eventRules())
    , ui(new Ui::Diagnostic_Events)
{
    ui->setupUi(this);

    QTableWidget* table = ui->tableWidget;
    // The columns must exist before they can be labelled, and the labels must follow the order of
    // the Column enum.
    table->setColumnCount(ColumnCount);
    // CMD, TYP, HEX, LEN and SERVICE are the same in every language.
    table->setHorizontalHeaderLabels({tr("Zeitstempel"), tr("Phys. Adresse"), tr("Adresse"), QStringLiteral("CMD"),
                                      QStringLiteral("TYP"), tr("Kommentar"), tr("Wert"), QStringLiteral("HEX"),
                                      QStringLiteral("LEN"), QStringLiteral("SERVICE")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &Diagnostic_Events::onCustomContextMenuRequested);
    table->setAlternatingRowColors(true);
    // Sorting could move a row while its cells are still being set by index, and the oldest rows
    // would no longer stay at the top for trimming.
    table->setSortingEnabled(false);
    connect(table, &QTableWidget::cellClicked, this, &Diagnostic_Events::onCellClicked);
    for (int column : HiddenColumns)
        table->setColumnHidden(column, true);

    auto* filterLayout = new QGridLayout(ui->frame_Background_Filter);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    m_filter = new Diagnostic_Events_FilterTree(ui->frame_Background_Filter, this);
    filterLayout->addWidget(m_filter, 0, 0);
    m_filter->setToolTip(tr("Variablen aus dem Variablenfenster in dieses Fenster ziehen"));
    m_filter->setColumnCount(Address_Main_Window::ColumnCount);
    m_filter->setHeaderLabels({tr("FILTER"), QString(), tr("KOMMENTAR"), tr("DATENTYP"), QString(), QString(),
                               tr("Filteradresse"), tr("Verbundene Gruppenadressen")});
    // Of the variable window's columns just the address stays visible; itemClicked reads its text
    // from there, so FilterAddressColumn must stay below that window's ColumnCount.
    for (int column = 0; column < Address_Main_Window::ColumnCount; ++column)
        m_filter->setColumnHidden(column, column != FilterAddressColumn);
    m_filter->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_filter->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_filter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_filter, &QWidget::customContextMenuRequested, this,
            &Diagnostic_Events::onTreeWidgetFilter_customContextMenuRequested);
    m_filter->setAcceptDrops(true);
    m_filter->viewport()->setAcceptDrops(true);
    m_filter->setDragDropMode(QAbstractItemView::DropOnly);
    m_filter->setAlternatingRowColors(true);
    connect(m_filter, &QTreeWidget::itemClicked, this, &Diagnostic_Events::onTreeWidgetFilter_itemClicked);

    // The table takes the room the panel gains; the filter keeps its width.
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 0);

    attachForm(table, ui->activateAutoScroll);
    table->resizeColumnsToContents();
}

Diagnostic_Events::~Diagnostic_Events()
{
    delete ui;
}

// While the filter has rows, a telegram whose address has no variable in the project is held back
// too; without rows even unknown addresses are listed.
bool Diagnostic_Events::passesFilter(const DB_Address_Sub_Group* variable) const
{
    if (m_filter->rows() == 0)
        return true;
    // The variable's connected addresses play no part.
    return variable && m_filter->holds(variable->address());
}

// The smallest of the three limits wins, with zero as the floor: a telegram that claims 4 bytes in
// a message that brought 2 shows 2. A message shorter than the head makes `carried` negative and
// shows none.
int Diagnostic_Events::shownValueBytes(const DB_Address_Network_Telegram& telegram, int carried)
{
    return std::max(0, std::min({telegram.valueSize(), DB_Address_Network_Telegram::ValueCapacity, carried}));
}

// Time and date are read from the telegram's bytes, text and numbers from the variable. That is
// why applyTelegram has to run first; otherwise those two would show the previous value.
QString Diagnostic_Events::valueText(const DB_Address_Sub_Group& variable, const DB_Address_Network_Telegram& telegram)
{
    const unsigned char* bytes = telegram.valueData();
    switch (variable.dataType()) {
    // The minute is padded, the hour is not: bytes 0x67 and 5 give 7 after the mask and read
    // "7:05".
    case DataType_Time:
        // The top three bits of the hour byte carry the weekday.
        return QStringLiteral("%1:%2").arg(bytes[0] & 0x1F).arg(bytes[1], 2, 10, QLatin1Char('0'));
    case DataType_Date:
        // Day, month and years since 2000: 9, 3 and 24 read "09.03.2024".
        return QStringLiteral("%1.%2.%3")
            .arg(bytes[0], 2, 10, QLatin1Char('0'))
            .arg(bytes[1], 2, 10, QLatin1Char('0'))
            .arg(bytes[2] + 2000);
    case DataType_Text:
        // Within the value bytes, whether a zero ends the text or not.
        return zeroEndedText(reinterpret_cast<const char*>(variable.valueData()), DB_Address_Sub_Group::ValueCapacity);
    default:
        // Six significant digits: 21.456789 reads "21.4568", 1234567 reads "1.23457e+06".
        return QStringLiteral("%1").arg(variable.value(), 0, 'g', 6);
    }
}

// The filter is asked before addRow, so a telegram held back leaves no empty row. Without an open
// project no variable is found, and an empty filter then lists the telegram as unknown, in red.
// Cells that do not apply, such as the time without a message, get no item.
void Diagnostic_Events::onTelegram(Network_Message* message, DB_Address_Network_Telegram* telegram)
{
    if (!telegram)
        return;
    const DB_Address group = telegram->groupAddress();
    DB_Project_File* project = currentProject();
    DB_Address_Sub_Group* variable =
        project ? project->addressDatabase().getSubGroup(group.main, group.middle, group.sub) : nullptr;
    if (!passesFilter(variable))
        return;

    QTableWidget* table = this->table();
    const int row = addRow();
    if (message)
        cell(table, row, Column_Time, timeStamp(message));
    cell(table, row, Column_Sender, QString::fromStdString(telegram->senderAddress().toString('.')));
    cell(table, row, Column_Group, QString::fromStdString(group.toString('/')));
    cell(table, row, Column_Service, QString::fromStdString(sourceName(static_cast<unsigned>(telegram->origin()))));
    switch (telegram->mode()) {
    case DB_Address_Network_Telegram::Mode_Read:
        cell(table, row, Column_Mode, tr("Lesen"));
        break;
    case DB_Address_Network_Telegram::Mode_Response:
        cell(table, row, Column_Mode, tr("Antwort"));
        break;
    case DB_Address_Network_Telegram::Mode_Write:
        cell(table, row, Column_Mode, tr("Schreiben"));
        break;
    default:
        break;
    }
    // The size is the peer's word; the cells never read past what arrived.
    const int carried = message ? message->dataLength() - DB_Address_Network_Telegram::HeadSize
                                : DB_Address_Network_Telegram::ValueCapacity;
    const QString hex =
        QString::fromStdString(toHexString(telegram->valueData(), shownValueBytes(*telegram, carried)));
    cell(table, row, Column_Hex, hex);
    // Shows the size as claimed, so it can be larger than the number of bytes in the hexadecimal
    // cell.
    cell(table, row, Column_Size, QStringLiteral("%1").arg(telegram->valueSize()));

    if (variable) {
        cell(table, row, Column_Comment, LongTextLine::shown(variable->comment()));
        // A read asks for a value and brings none, so it neither changes the variable nor gets a
        // value cell.
        if (telegram->mode() != DB_Address_Network_Telegram::Mode_Read) {
            variable->applyTelegram(*telegram);
            cell(table, row, Column_Value, valueText(*variable, *telegram));
        }
        cell(table, row, Column_Type, QString::fromStdString(dataTypeName(variable->dataType(), true)));
    } else {
        // Even empty, these cells need items, because the loop below can colour a cell just where
        // one exists.
        cell(table, row, Column_Type, QString());
        cell(table, row, Column_Comment, QString());
        // Without a variable the type is unknown, so the raw bytes stand in for the value,
        // whatever the mode.
        cell(table, row, Column_Value, hex);
        const QBrush red(Qt::red);
        for (int column = 0; column < ColumnCount; ++column) {
            if (QTableWidgetItem* item = table->item(row, column))
                item->setBackground(red);
        }
    }
    finishRow(row);
}

void Diagnostic_Events::onEdit_Delete()
{
    // focusWidget() gives the child that last took the focus within this view, not the
    // application's focus. Once the filter is empty, telegrams of all addresses are listed again.
    if (focusWidget() == m_filter)
        m_filter->clear();
}

void Diagnostic_Events::onCustomContextMenuRequested(QPoint position)
{
    (void)position;
    QMenu menu(this);
    QAction* copy = menu.addAction(QIcon(QStringLiteral(":/icons/copy.png")), tr("Kopieren"));
    // Copies every row, not the selection; any other result of the menu leaves the clipboard
    // alone.
    if (Dialog_Seam::popup(&menu, QCursor::pos()) == copy)
        copyRows(table());
}

void Diagnostic_Events::onCellClicked(int row, int column)
{
    (void)column;
    if (const QTableWidgetItem* item = table()->item(row, Column_Group))
        selectInVariableWindow(item->text());
}

void Diagnostic_Events::onTreeWidgetFilter_customContextMenuRequested(QPoint position)
{
    (void)position;
    QMenu menu(this);
    QAction* remove = menu.addAction(QIcon(QStringLiteral(":/icons/remove_cancel.png")), tr("Löschen"));
    if (Dialog_Seam::popup(&menu, QCursor::pos()) != remove)
        return;
    // selectedItems() returns a list of its own, and a deleted item takes itself out of the tree,
    // so the loop is not disturbed.
    qDeleteAll(m_filter->selectedItems());
}

void Diagnostic_Events::onTreeWidgetFilter_itemClicked(QTreeWidgetItem* item, int column)
{
    (void)column;
    if (item)
        selectInVariableWindow(item->text(FilterAddressColumn));
}

// Takes the address text apart again: "1/2/3" selects 1, 2, 3, while "1/2" has two parts and does
// nothing. "1//3" has three parts and reads its middle as 0.
void Diagnostic_Events::selectInVariableWindow(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return;
    Studio_Services* services = studioServices();
    Address_Main_Window* variables = services ? services->variableWindow() : nullptr;
    if (!variables)
        return;
    // A part that is no number reads as 0, as the numbers are read everywhere.
    variables->selectAddress(static_cast<int>(parts[0].toUInt()), static_cast<int>(parts[1].toUInt()),
                             static_cast<int>(parts[2].toUInt()));
}

void Diagnostic_Events::mouseDoubleClickEvent(QMouseEvent* event)
{
    DiagnosticTableView::mouseDoubleClickEvent(event);
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    // The mask leaves other modifiers out of the test: Ctrl+Shift+Alt passes, Ctrl alone does not.
    if (event->button() != Qt::RightButton || (event->modifiers() & both) != both)
        return;
    for (int column : HiddenColumns)
        table()->setColumnHidden(column, false);
}
