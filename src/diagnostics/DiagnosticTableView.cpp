/*
 * Appends rows to a table and leaves scrolling and most trimming to the next tick, so a burst of
 * rows costs little. Two row indexes carry the state between calls: pendingRow, the row to bring
 * into view, and m_firstUnfitted, where the next column fit starts. Whatever removes rows has to
 * correct both. attachForm() must come before any row, tick or clearing, and a stream, if the
 * rules name one, follows the view's show and hide events.
 */
#include "DiagnosticTableView.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <utility>

DiagnosticTableView::DiagnosticTableView(QWidget* parent, Rules rules)
    : QWidget(parent)
    , m_rules(std::move(rules))
{
}

void DiagnosticTableView::attachForm(QTableWidget* table, QAbstractButton* autoScroll)
{
    m_table = table;
    m_autoScroll = autoScroll;
    m_autoScroll->setChecked(true);
}

int DiagnosticTableView::appendRow(std::initializer_list<QString> cells)
{
    // The cells are set between the two steps because finishRow() may measure them at once.
    const int row = addRow();
    int column = 0;
    for (const QString& text : cells)
        m_table->setItem(row, column++, new QTableWidgetItem(text));
    finishRow(row);
    return row;
}

int DiagnosticTableView::addRow()
{
    // A burst of rows between two ticks is trimmed as it comes, so neither
    // the table nor the next tick's work grows with it.
    if (m_table->rowCount() >= 2 * MaxRows) {
        const int before = m_table->rowCount();
        limitRows(m_table);
        const int removed = before - m_table->rowCount();
        // Both indexes count from the top, so they move up with the rows: with 1000 removed, a
        // pending row 1999 becomes 999. A mark on a removed row stops at 0.
        pendingRow = std::max(0, pendingRow - removed);
        m_firstUnfitted = std::max(0, m_firstUnfitted - removed);
    }
    // Taken after the trim, since an index from before it would be too high.
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    return row;
}

void DiagnosticTableView::finishRow(int row)
{
    // With auto-scroll off an earlier pending row stays as it is.
    if (m_autoScroll->isChecked())
        pendingRow = row;
    // Compared with the row's index, not with a count of rows ever appended, so the early fits
    // happen again after the table is cleared.
    const std::vector<int>& resizeRows = m_rules.resizeRows;
    if (std::find(resizeRows.begin(), resizeRows.end(), row) != resizeRows.end())
        fitColumnsToNewRows();
    emit tickWanted();
}

void DiagnosticTableView::fitColumnsToNewRows()
{
    const int rows = m_table->rowCount();
    const int first = std::min(m_firstUnfitted, rows);
    QHeaderView* header = m_table->horizontalHeader();
    const int grid = m_table->showGrid() ? 1 : 0;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // Starting from the present width means columns only grow. With a width of 80, a title
        // needing 60 and a new cell needing 95 plus 1 for the grid line, the column becomes 96.
        int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
        for (int row = first; row < rows; ++row) {
            const QModelIndex index = m_table->model()->index(row, column);
            width = std::max(width, m_table->sizeHintForIndex(index).width() + grid);
        }
        if (width != header->sectionSize(column))
            header->resizeSection(column, width);
    }
    m_firstUnfitted = rows;
}

void DiagnosticTableView::onTimerTick()
{
    // 0 stands for nothing pending, so row 0 alone causes no scroll.
    if (pendingRow != 0) {
        if (m_rules.tickResize == TickResize::BeforeScroll)
            fitColumnsToNewRows();
        m_table->setCurrentCell(pendingRow, m_rules.scrollColumn);
        if (m_rules.tickResize == TickResize::AfterScroll)
            fitColumnsToNewRows();
        // Cleared before the trim below, which therefore has only m_firstUnfitted to correct.
        pendingRow = 0;
    }
    if (m_table->rowCount() > MaxRows) {
        const int before = m_table->rowCount();
        limitRows(m_table);
        m_firstUnfitted = std::max(0, m_firstUnfitted - (before - m_table->rowCount()));
    }
}

bool DiagnosticTableView::wantsTick() const
{
    // The same two conditions onTimerTick() acts on; keep them in step, or work would wait without
    // a tick.
    return pendingRow != 0 || m_table->rowCount() > MaxRows;
}

void DiagnosticTableView::on_clearTab_clicked()
{
    m_table->setRowCount(0);
    pendingRow = 0;
    m_firstUnfitted = 0;
    // Lets a derived view that shows the row count bring it up to date.
    emit tickWanted();
}

bool DiagnosticTableView::tableFocused() const
{
    return isVisible() && focusWidget() == m_table;
}

void DiagnosticTableView::onEdit_Copy()
{
    if (tableFocused())
        copyRows(m_table);
}

void DiagnosticTableView::setOnline(bool online)
{
    // A hidden view is left out because showEvent() asks when it appears. Going offline sends
    // nothing.
    if (online && m_rules.streamId >= 0 && isVisible())
        setStreamEnabled(m_rules.streamId, true);
}

void DiagnosticTableView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag pairs the requests: repeated show events ask once, and hideEvent() resets it so
    // that the next showing asks again.
    if (m_rules.streamId >= 0 && !m_streamAsked) {
        m_streamAsked = true;
        setStreamEnabled(m_rules.streamId, true);
    }
}

void DiagnosticTableView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Qt also tells a page that was never on screen that it is hidden (the
    // stack switching pages while the panel is away); that page has no
    // stream to stop.
    if (m_rules.streamId >= 0 && m_streamAsked) {
        m_streamAsked = false;
        setStreamEnabled(m_rules.streamId, false);
    }
}
