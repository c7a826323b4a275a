/*
 * Builds a bold, word-wrapped label, puts it at the top of an existing page layout and keeps its
 * disabled text colour equal to the page's enabled one. addAbove() constructs, hides and inserts
 * the line, and showing it is left to the caller. Later palette changes come in through
 * changeEvent(), which repeats the colour step the constructor made.
 */
#include "AnswerComingLine.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>

#include <vector>

namespace {

// Puts `line` above everything else in `page`'s layout.
void putOnTop(QWidget& page, QWidget* line)
{
    QLayout* layout = page.layout();
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        box->insertWidget(0, line);
        return;
    }
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (!grid) {
        // With neither a box nor a grid layout the line just sits in the page's top left corner.
        line->move(0, 0);
        return;
    }
    // A grid has no row to insert: every cell moves one row down.
    struct Cell {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Cell> cells;
    while (grid->count() > 0) {
        Cell cell{nullptr, 0, 0, 0, 0};
        // The place is read before takeAt(), which removes the item and makes the next one index
        // 0.
        grid->getItemPosition(0, &cell.row, &cell.column, &cell.rows, &cell.columns);
        cell.item = grid->takeAt(0);
        cells.push_back(cell);
    }
    // Bottom up, so a row's values are read before the row above overwrites them: with three rows,
    // 2 goes to 3, then 1 to 2, then 0 to 1.
    for (int row = grid->rowCount() - 1; row >= 0; --row) {
        grid->setRowStretch(row + 1, grid->rowStretch(row));
        grid->setRowMinimumHeight(row + 1, grid->rowMinimumHeight(row));
    }
    grid->setRowStretch(0, 0);
    grid->setRowMinimumHeight(0, 0);
    for (const Cell& cell : cells)
        grid->addItem(cell.item, cell.row + 1, cell.column, cell.rows, cell.columns, cell.item->alignment());
    grid->addWidget(line, 0, 0, 1, grid->columnCount());
}

} // namespace

AnswerComingLine::AnswerComingLine(const QString& text, QWidget* page)
    : QLabel(text, page)
{
    setObjectName(QStringLiteral("answerComingLine"));
    setWordWrap(true);
    setMargin(6);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    keepReadable();
}

AnswerComingLine* AnswerComingLine::addAbove(QWidget& page, const QString& text)
{
    auto* line = new AnswerComingLine(text, &page);
    line->hide();
    putOnTop(page, line);
    return line;
}

void AnswerComingLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepReadable();
}

void AnswerComingLine::keepReadable()
{
    const QWidget* page = parentWidget();
    const QColor text = (page ? page->palette() : palette()).color(QPalette::Active, QPalette::WindowText);
    // Setting the palette changes it once more: only a new colour is set.
    if (palette().color(QPalette::Disabled, QPalette::WindowText) == text)
        return;
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText, text);
    setPalette(readable);
}
