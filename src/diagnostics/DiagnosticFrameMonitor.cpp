/*
 * Lists the frames of one bus as table rows. A family row, chosen by m_bus, names the two commands
 * a monitor accepts and how its table behaves; onNetworkRead() drops messages with other commands
 * and appends the rest as direction, time and hexadecimal bytes. setUpTable() has to run before
 * the first accepted frame, because it hands over the table that appendRow() writes to.
 */
#include "DiagnosticFrameMonitor.h"

#include "LinkPayload.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

using Command = Network_Command;
using Bus = DiagnosticFrameMonitor::Bus;

struct FamilyRow {
    int firstCommand;                          //!< frames in the first direction
    const char* firstText;                     //!< its direction text, shown as it is
    int secondCommand;                         //!< frames in the second direction
    const char* secondText;                    //!< its direction text
    DiagnosticTableView::Rules rules;          //!< stream, scroll column, column resizing
    bool resizeAtConstruction;                 //!< columns fitted once the titles are set
    bool stretchLastColumn;                    //!< the data column fills the table's width
};

const FamilyRow& familyRow(Bus bus)
{
    using Resize = DiagnosticTableView::TickResize;
    // The enumerator's value is the index, so the rows must stand in the order of Bus: Module_Bus
    // is 2 and takes the third row. Static, so the returned reference stays valid.
    static const FamilyRow rows[] = {
        {Command::Modbus_Master_Received, "Empfangen", Command::Modbus_Master_Sent, "Gesendet",
         {3, 0, Resize::AfterScroll, {0, 10, 20, 30}}, true, false},
        {Command::Modbus_Slave_Received, "Empfangen", Command::Modbus_Slave_Sent, "Gesendet",
         {3, 0, Resize::AfterScroll, {0, 10, 20, 30, 40}}, true, false},
        {Command::Module_Bus_In, "IN", Command::Module_Bus_Out, "OUT", {7, 0, Resize::None, {0, 10, 20}}, false,
         true},
    };
    return rows[static_cast<int>(bus)];
}

} // namespace

// The rules are looked up with the parameter, not m_bus: the base class is initialised before the
// members.
DiagnosticFrameMonitor::DiagnosticFrameMonitor(QWidget* parent, Bus bus)
    : DiagnosticTableView(parent, familyRow(bus).rules)
    , m_bus(bus)
{
}

void DiagnosticFrameMonitor::setUpTable(QTableWidget* table, QAbstractButton* autoScroll, const QStringList& titles)
{
    const FamilyRow& row = familyRow(m_bus);
    table->setColumnCount(titles.size());
    table->setHorizontalHeaderLabels(titles);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(row.stretchLastColumn);
    attachForm(table, autoScroll);
    // Comes after the titles are set, so that their widths count in the fit.
    if (row.resizeAtConstruction)
        table->resizeColumnsToContents();
}

QString DiagnosticFrameMonitor::hexText(const unsigned char* bytes, int length)
{
    static const char digits[] = "0123456789abcdef";
    // Three characters per byte, all written by the loop below, so the text needs no initial
    // filling. A length of zero or less gives an empty text and the loop does not run.
    QString text(length > 0 ? length * 3 : 0, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i) {
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 0x0F]);
        *out++ = QLatin1Char(' ');
    }
    // The blank after the last byte stays: the bytes 0x0A and 0xFF give "0a ff ".
    return text;
}

QString DiagnosticFrameMonitor::frameText(const unsigned char* bytes, int length)
{
    if (length <= ShownFrameBytes)
        return hexText(bytes, length);
    // A frame of 600 bytes shows its first 512 and then "… (600 Bytes)"; the trailing blank of
    // hexText() separates the two. The length given is that of the whole frame, not of the part
    // shown.
    return hexText(bytes, ShownFrameBytes) + tr("… (%1 Bytes)").arg(length);
}

void DiagnosticFrameMonitor::onNetworkRead(Network_Message* message, unsigned char* payload)
{
    if (!message)
        return;
    const FamilyRow& row = familyRow(m_bus);
    const char* direction = nullptr;
    if (message->command == row.firstCommand)
        direction = row.firstText;
    else if (message->command == row.secondCommand)
        direction = row.secondText;
    else
        return;
    appendRow({QString::fromLatin1(direction), timeStamp(message),
               frameText(payload, linkPayloadSize(*message, payload))});
}
