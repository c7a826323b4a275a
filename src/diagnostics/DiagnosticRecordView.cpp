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

namespace {

enum Column { Time_Column, Module_Column, Text_Column, Component_Column, Column_Count };

// What a row shows of a record's text: a cell is measured whenever the
// columns are fitted, and a text of megabytes would hold the window.
constexpr int ShownCharacters = 1000;
constexpr int ShownLines = 20;

} // namespace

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
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const unsigned number = digits.toUInt(&ok, 10);
    return ok ? number : 0;
}

bool DiagnosticRecordView::readRecord(const std::string& text, Kind kind, Record& record)
{
    const QStringList fields = QString::fromStdString(text).split(QLatin1Char('\t'), Qt::KeepEmptyParts);
    if (fields.size() < 3)
        return false;
    const QStringList head = fields[0].split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const QLatin1String wanted(kind == Kind::Error ? "1" : "0");
    if (head.size() != 2 || head[0] != wanted)
        return false;
    record.component = head[1];
    record.number = componentNumber(head[1]);
    record.text = fields[2];
    if (record.text.endsWith(QLatin1Char('\n')))
        record.text.chop(1);
    return true;
}

void DiagnosticRecordView::onTextRecord(Network_Message* message, unsigned char* text)
{
    if (!message)
        return;
    Record record;
    if (!readRecord(linkPayloadText(*message, text), m_kind, record))
        return;
    appendRow({timeStamp(message), QString::fromStdString(sourceName(record.number)),
               shownPart(record.text, ShownCharacters, ShownLines), record.component.left(ShownCharacters)});
}

void DiagnosticRecordView::onTimerTick()
{
    DiagnosticTableView::onTimerTick();
    QAbstractButton* button = pageButton();
    const int count = table()->rowCount();
    if (!button || count == lastRowCount)
        return;
    writePageButton(button, count);
    lastRowCount = count;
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
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* panel = qobject_cast<Diagnostic_Main_Ui*>(above))
            return panel->pageButton(m_kind == Kind::Error ? Diagnostic_Main_Ui::Errors_Page
                                                           : Diagnostic_Main_Ui::Messages_Page);
    }
    return nullptr;
}
