/*
 * Turns text records into table rows and keeps the row count on a page button. onTextRecord() lets
 * readRecord() take the payload apart and appends only records of the view's own kind. The button
 * is not touched there: the next onTimerTick() compares the row count with lastRowCount and writes
 * it when it differs. setUpTable() has to run first, since both paths use the table it attaches.
 */
#include "DiagnosticRecordView.h"

#include "Diagnostic_Main_Ui.h"
#include "Dialog_Seam.h"
#include "LinkPayload.h"
#include "SourceName.h"
#include "Utf8Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QStringList>
#include <QTableWidget>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// onTextRecord() passes its cells in this order, so a change here needs the same change there.
enum Column { Time_Column, Module_Column, Text_Column, Component_Column, Column_Count };

// What a row shows of a record's text: a cell is measured whenever the
// columns are fitted, and a text of megabytes would hold the window.
constexpr int ShownCharacters = 1000;
constexpr int ShownLines = 20;
// The bytes that can hold those characters, four at most each.
constexpr std::size_t ShownBytes = 4 * ShownCharacters;

} // namespace

// The stream id -1 keeps the base class from asking for a stream on show, hide or going online.
DiagnosticRecordView::DiagnosticRecordView(QWidget* parent, Kind kind)
    : DiagnosticTableView(parent, Rules{-1, Module_Column, TickResize::AfterScroll, {0, 10, 20, 30, 40}})
    , m_kind(kind)
{
}

void DiagnosticRecordView::setUpTable(QTableWidget* table, QAbstractButton* autoScroll, const QStringList& titles,
                                      const QString& copyText)
{
    m_copyText = copyText;
    table->setColumnCount(Column_Count);
    table->setHorizontalHeaderLabels(titles);
    table->setAlternatingRowColors(true);
    // Rows must stay where they were appended: a sorting table could move a row while its cells
    // are still being set, and finishRow() relies on the index.
    table->setSortingEnabled(false);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &DiagnosticRecordView::on_customContextMenuRequested);
    table->setColumnHidden(Component_Column, true);
    attachForm(table, autoScroll);
    table->resizeColumnsToContents();
}

unsigned DiagnosticRecordView::componentNumber(const QString& text)
{
    const QString digits = text.trimmed();
    // Checked before the conversion so that a sign, as in "+5" or "-1", gives 0. An empty text
    // passes this loop and fails in toUInt().
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const unsigned number = digits.toUInt(&ok, 10);
    // " 42 " gives 42, "4x" gives 0, and so does 4294967296, which is beyond a 32-bit unsigned. A
    // caller cannot tell these failures from a real component 0.
    return ok ? number : 0;
}

// For Kind::Error, "1:42", a tab, any time text, a tab and "Pump off" with a line feed give
// component "42", number 42 and text "Pump off". Each refusal comes before the first write to the
// record, so on false it is unchanged.
bool DiagnosticRecordView::readRecord(std::string_view text, Kind kind, Record& record)
{
    // Fields are found in the bytes and only what a row shows is decoded: a
    // record of megabytes takes the window no longer than a short one.
    const std::string_view all = text;
    const std::size_t firstTab = all.find('\t');
    if (firstTab == std::string_view::npos)
        return false;
    const std::size_t secondTab = all.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos)
        return false;
    const std::string_view head = all.substr(0, firstTab);
    const std::size_t colon = head.find(':');
    // Exactly one colon is accepted: "1" and "1:4:2" are both refused.
    if (colon == std::string_view::npos || head.find(':', colon + 1) != std::string_view::npos)
        return false;
    if (head.substr(0, colon) != (kind == Kind::Error ? "1" : "0"))
        return false;
    // A component of megabytes is kept by the head a row can show.
    const std::string_view component = utf8Head(head.substr(colon + 1), ShownBytes);
    record.component = QString::fromUtf8(component.data(), static_cast<int>(component.size()));
    record.number = componentNumber(record.component);
    std::string_view field = all.substr(secondTab + 1);
    // Fields after the third are ignored. Without another tab, find() returns npos and substr()
    // keeps the whole rest.
    field = field.substr(0, field.find('\t'));
    if (!field.empty() && field.back() == '\n')
        field.remove_suffix(1);
    record.text = shownPart(field, ShownCharacters, ShownLines);
    return true;
}

void DiagnosticRecordView::onTextRecord(Network_Message* message, unsigned char* text)
{
    if (!message)
        return;
    Record record;
    if (!readRecord(linkPayloadTextView(*message, text), m_kind, record))
        return;
    // The component was cut by bytes, and 4000 bytes of ASCII are 4000 characters, so it is cut
    // again to what a cell may show.
    appendRow({timeStamp(message), QString::fromStdString(sourceName(record.number)), record.text,
               record.component.left(ShownCharacters)});
}

void DiagnosticRecordView::onTimerTick()
{
    // The base class may trim the table, so the count is read only afterwards.
    DiagnosticTableView::onTimerTick();
    QAbstractButton* button = pageButton();
    const int count = table()->rowCount();
    // Without a button lastRowCount stays as it is, so the count is still due once there is one.
    // Its start value of -1 makes even an empty table's 0 get written.
    if (!button || count == lastRowCount)
        return;
    writePageButton(button, count);
    lastRowCount = count;
}

bool DiagnosticRecordView::wantsTick() const
{
    // Asks for the button as well: otherwise a view without one would want ticks on and on, with
    // nothing to write.
    return DiagnosticTableView::wantsTick() || (pageButton() && table()->rowCount() != lastRowCount);
}

void DiagnosticRecordView::onEdit_Delete()
{
    if (tableFocused())
        on_clearTab_clicked();
}

void DiagnosticRecordView::on_customContextMenuRequested(const QPoint&)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QIcon(QStringLiteral(":/icons/copy.png")), m_copyText);
    if (Dialog_Seam::popup(&menu, QCursor::pos()) == copy)
        copyRows(table());
}

QAbstractButton* DiagnosticRecordView::pageButton() const
{
    // Searched anew at each call, at whatever depth the view sits below the panel; the nearest
    // panel above it decides.
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* panel = qobject_cast<Diagnostic_Main_Ui*>(above))
            return panel->pageButton(m_kind == Kind::Error ? Diagnostic_Main_Ui::Errors_Page
                                                           : Diagnostic_Main_Ui::Messages_Page);
    }
    return nullptr;
}
