/*
 * Shows two keys and reacts to presses on them. layoutPanel() sets the rectangles that
 * paintEvent() draws and mousePressEvent() tests, so the visible key and its sensitive area agree.
 * The reset goes out through the owner widget's link slot.
 */
#include "Widget_Block_Alarm_Dialog.h"

#include "BlockDialogPaint.h"
#include "Widget_Block_Alarm.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

Widget_Block_Alarm_Dialog::Widget_Block_Alarm_Dialog(Widget_Block_Alarm* owner)
    : Widget_Dialog_Base(owner)
{
    setLayoutGrid(5, 5, 10);
}

void Widget_Block_Alarm_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    resetRect = gridRectF(0, 0, 1, 5, 20);
    footerRect = footerButtonRect();
}

void Widget_Block_Alarm_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    if (!owner)
        return;
    const QPointF point = event->localPos().toPoint();
    if (resetRect.contains(point)) {
        // The leading 0 makes the 1 a change even if the variable already stood at 1; the trailing
        // 0 leaves it ready for the next reset.
        for (double value : {0.0, 1.0, 0.0})
            owner->writeLink(Widget_Block_Alarm::Link_Reset, value);
        hideDialog();
    } else if (footerRect.contains(point)) {
        hideDialog();
    }
    update();
    owner->update();
}

void Widget_Block_Alarm_Dialog::paintEvent(QPaintEvent*)
{
    auto* alarm = qobject_cast<Widget_Block_Alarm*>(owner);
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, alarm);
    const QColor& body = paint.body;
    const QColor& line = paint.ink;
    // Both keys share this font, sized from the footer alone: a footer 50 high gives 30.
    painter.setFont(ownerFont(static_cast<int>(0.6 * footerRect.height())));
    painter.setPen(QPen(line));
    painter.setBrush(body);
    drawButtonF(&painter, resetRect, body, line, line, tr("Alarm zurücksetzen"), false);
    drawButtonF(&painter, footerRect, body, line, line, tr("Beenden"), false);
}
