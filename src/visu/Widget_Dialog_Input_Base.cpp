/*
 * Turns mouse presses and releases into key codes and paints the shared look of the in-page
 * keypads. A subclass calls layoutKeys() from its layoutPanel(), which fills the rectangle list;
 * the mouse handlers then look up the point with keyAt() and pass the index to the virtual
 * keyPressed() or keyReleased(). Painting runs separately: paintPanel() prepares the painter and
 * draws the panel, and the subclass adds its keys with drawKey().
 */
#include "Widget_Dialog_Input_Base.h"

#include "Widget_Base.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>


Widget_Dialog_Input_Base::Widget_Dialog_Input_Base(Widget_Base* owner)
    : Widget_Dialog_Base(owner)
    , keyTextColor(Widget_Base::themeColor(5))
    , keyFaceColor(Widget_Base::themeColor(3))
    , headerColor(Widget_Base::themeColor(6))
{
}

void Widget_Dialog_Input_Base::drawKey(QPainter* painter, QRectF rect, QString text, bool pressed)
{
    // Callers set a font and pen once and go on using them after drawing a key, so all painter
    // changes made here must be undone at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // A pressed key swaps the two colours: border and text take the face colour, and the face
    // takes the darkened text colour.
    const QColor line = pressed ? keyFaceColor : keyTextColor;
    const QColor face = (pressed ? keyTextColor : keyFaceColor).darker(120);
    painter->setPen(QPen(line, 1, Qt::SolidLine));
    painter->setBrush(face);
    painter->drawRoundedRect(rect, 2, 2, Qt::AbsoluteSize);
    painter->setFont(keyFont(rect, text));
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}

QFont Widget_Dialog_Input_Base::keyFont(const QRectF& rect, const QString& text) const
{
    // Each side keeps a twentieth of the key free, beyond the rounded border.
    const qreal room = rect.width() * 0.9;
    int pixels = static_cast<int>(rect.height() * 0.5);
    QFont chosen = ownerFont(pixels);
    // At most a few dozen steps: each takes a twenty-fifth off.
    while (pixels > 3 && QFontMetricsF(chosen).horizontalAdvance(text) > room) {
        // The size drops by at least one pixel per step, so the loop ends: 100 becomes 96, 20
        // becomes 19. At 3 pixels it stops even if the text is still too wide.
        pixels = std::min(pixels - 1, static_cast<int>(pixels * 0.96));
        chosen = ownerFont(pixels);
    }
    return chosen;
}

void Widget_Dialog_Input_Base::keyPressed(int) {}

void Widget_Dialog_Input_Base::keyReleased(int) {}

int Widget_Dialog_Input_Base::keyAt(const QPoint& point) const
{
    for (int key = 0; key < keys.size(); ++key) {
        if (keys.at(key).contains(point))
            return key;
    }
    return -1;
}

void Widget_Dialog_Input_Base::layoutKeys(int columns, int rows, std::initializer_list<KeyCell> cells)
{
    setLayoutGrid(columns, rows, 10.0f);
    // Emptied first because a new layout would otherwise append a second set behind the old one
    // and shift no code to the new rectangles.
    keys.clear();
    for (const KeyCell& cell : cells)
        keys.append(gridRectF(cell.row, cell.column, cell.rowSpan, cell.columnSpan, -1.0f));
}

void Widget_Dialog_Input_Base::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    const int key = keyAt(event->localPos().toPoint());
    if (key >= 0)
        keyPressed(key);
}

void Widget_Dialog_Input_Base::mouseReleaseEvent(QMouseEvent* event)
{
    // The key under the release point is told, which need not be the one that was pressed.
    const int key = keyAt(event->localPos().toPoint());
    if (key >= 0)
        keyReleased(key);
}

void Widget_Dialog_Input_Base::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(&painter);
}

void Widget_Dialog_Input_Base::paintPanel(QPainter* painter)
{
    if (owner)
        owner->setupPainter(painter, false);
    drawPanel(painter, headerColor, keyFaceColor, title);
}
