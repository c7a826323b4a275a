#include "DiagnosticTableView.h"

#include <QAbstractButton>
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
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    int column = 0;
    for (const QString& text : cells)
        m_table->setItem(row, column++, new QTableWidgetItem(text));
    if (m_autoScroll->isChecked())
        pendingRow = row;
    const std::vector<int>& resizeRows = m_rules.resizeRows;
    if (std::find(resizeRows.begin(), resizeRows.end(), row) != resizeRows.end())
        m_table->resizeColumnsToContents();
    return row;
}

void DiagnosticTableView::onTimerTick()
{
    if (pendingRow != 0) {
        if (m_rules.tickResize == TickResize::BeforeScroll)
            m_table->resizeColumnsToContents();
        m_table->setCurrentCell(pendingRow, m_rules.scrollColumn);
        if (m_rules.tickResize == TickResize::AfterScroll)
            m_table->resizeColumnsToContents();
        pendingRow = 0;
    }
    if (m_table->rowCount() > MaxRows)
        limitRows(m_table);
}

void DiagnosticTableView::on_clearTab_clicked()
{
    m_table->setRowCount(0);
    pendingRow = 0;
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
    if (online && m_rules.streamId >= 0 && isVisible())
        setStreamEnabled(m_rules.streamId, true);
}

void DiagnosticTableView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
