/*
 * Turns two linked values into a painted face. onLinkValueChanged() keeps the latest status and
 * count, resized() works out the rectangles and separators in advance, and paintEvent() draws from
 * both. Lamp colour and badge text come from static functions that depend on the value alone.
 */
#include "Widget_Block_Alarm.h"

#include "WidgetDrawing.h"
#include "WidgetGeometry.h"
#include "Widget_Block_Alarm_Dialog.h"

#include <QPainter>
#include <QPen>

#include <cmath>

Widget_Block_Alarm::Widget_Block_Alarm(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    m_gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    addLinkSlot(Link_Trigger, tr("Trigger"));
    addLinkSlot(Link_Reset, tr("Alarm Reset"));
    addLinkSlot(Link_Status, tr("Status"));
    addLinkSlot(Link_Count, tr("Anzahl"));
    addCommonParams();
    addTextParam(Param_Block_Id, tr("ID"), QString(), QString());
    setLayoutGrid(4, 4, 8);
}

QColor Widget_Block_Alarm::lampColor(double status)
{
    // Truncated as a double: a cast of a huge or undefined value to int
    // would be undefined.
    const double whole = std::trunc(status);
    // 1.9 truncates to 1 and is red; -0.5 truncates to negative zero, which equals 0 and is green.
    // A NaN equals none of the three and ends as the invalid colour.
    if (whole == 0)
        return QColor(0x00, 0xff, 0x00);
    if (whole == 1)
        return QColor(0xff, 0x00, 0x00);
    if (whole == 2)
        return QColor(0xff, 0xff, 0x00);
    return QColor();
}

QString Widget_Block_Alarm::badgeText(double count)
{
    // A NaN compares false and so gives no badge. Fractions are kept: 0.5 shows as "0.5".
    return count > 0 ? QStringLiteral("%1").arg(count) : QString();
}

void Widget_Block_Alarm::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    // The grid arguments start with row, column, row span and column span, so (3, 0, 1, 4) below
    // is the whole fourth row.
    gearRect = gridRect(0, 3, 1, 1, 10);
    badgeRect = gridRect(0, 0, 1, 1, 15);
    const QRectF middle = gridRectF(1, 0, 2, 4, 20);
    lampRect = roundedGridRect(centeredSquare(middle.x(), middle.y(), middle.width(), middle.height(), 0));
    textRect = gridRect(3, 0, 1, 4, 5);
    topSeparator = static_cast<float>(gridRectF(0, 0, 1, 4, 0).bottom());
    bottomSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_Alarm::onLinkValueChanged(int slot, double value)
{
    if (slot == Link_Status)
        status = value;
    else if (slot == Link_Count)
        count = value;
    Widget_Block_Base::onLinkValueChanged(slot, value);
}

Widget_Dialog_Base* Widget_Block_Alarm::createDialog()
{
    return new Widget_Block_Alarm_Dialog(this);
}

void Widget_Block_Alarm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    // Kept in a variable because the badge changes the painter's pen; it is set again before the
    // caption, which is drawn with the painter's current pen.
    const QPen pen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    drawPixmapInRect(&painter, gearRect, m_gear, Qt::AlignRight | Qt::AlignVCenter, true, 0);

    const QColor lamp = lampColor(status);
    painter.setBrush(lamp.isValid() ? QBrush(lamp) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(lampRect, 10, 10, Qt::RelativeSize);
    painter.setBrush(Qt::NoBrush);

    const QString badge = badgeText(count);
    if (!badge.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0x00, 0x00));
        painter.drawEllipse(badgeRect);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0xff, 0xff, 0xff));
        painter.setFont(scaledFont(static_cast<float>(badgeRect.height()), 50));
        painter.drawText(badgeRect, Qt::AlignCenter, badge);
    }

    painter.setPen(pen);
    drawCaptionAndFrame(&painter, textRect, topSeparator, bottomSeparator);
    // Ended before the base paints, as Qt allows one active painter at a time on a widget.
    painter.end();
    Widget_Base::paintEvent(event);
}
