/*
 * Starts a scene with a tap on the play button and opens the command dialog from the top row.
 * resized computes the areas that onClick tests and paintEvent draws. A tap sets flashRemaining,
 * paintEvent fills the button while it is above 0, and onTimerTick counts it down. The dialog
 * sends its commands through this widget's pulse.
 */
#include "Widget_Block_Scene.h"

#include "WidgetDrawing.h"
#include "Widget_Block_Scene_Dialog.h"

#include <QPainter>
#include <QPen>

Widget_Block_Scene::Widget_Block_Scene(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    m_gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    m_play = cachedPixmap(QStringLiteral(":/icons/play.png"));
    addLinkSlot(Link_Enable, tr("Freigabe"));
    addLinkSlot(Link_Start, tr("Start"));
    addLinkSlot(Link_Stop, tr("Stopp"));
    addLinkSlot(Link_Store, tr("Speichern"));
    addCommonParams();
    addTextParam(Param_Block_Id, tr("ID"), QString(), QString());
    setLayoutGrid(4, 4, 8);
}

void Widget_Block_Scene::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    gearRect = gridRect(0, 3, 1, 1, 10);
    // Spans all four columns and so includes the gear's cell: a tap on the gear is a tap on the
    // top row.
    topRowRect = gridRect(0, 0, 1, 4, 10);
    playRect = gridRect(1, 0, 2, 4, 20);
    textRect = gridRect(3, 0, 1, 4, 5);
    topSeparator = static_cast<float>(gridRectF(0, 0, 1, 4, 0).bottom());
    bottomSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_Scene::onTimerTick(int period)
{
    Widget_Block_Base::onTimerTick(period);
    // Other periods must not count, or the light would go out early. From 1000, ten ticks of 100
    // ms reach 0.
    if (period != 100 || flashRemaining <= 0)
        return;
    flashRemaining -= 100;
    // The highlight does not fade, so one repaint at the end is enough.
    if (flashRemaining <= 0) {
        flashRemaining = 0;
        update();
    }
}

void Widget_Block_Scene::onClick(QPoint point)
{
    if (topRowRect.contains(point)) {
        openDialog();
    } else if (playRect.contains(point)) {
        // The flash time is set before the base click below, so the repaint that follows already
        // shows the button lit.
        pulse(Link_Start);
        flashRemaining = FlashTime;
    }
    // Not the frame's click, which would open the dialog from anywhere.
    Widget_Base::onClick(point);
}

Widget_Dialog_Base* Widget_Block_Scene::createDialog()
{
    return new Widget_Block_Scene_Dialog(this);
}

void Widget_Block_Scene::openDialog()
{
    requestAction();
}

void Widget_Block_Scene::pulse(int slot)
{
    // The 1 must go first, and the 0 returns the variable to rest so that the next pulse is a
    // change again.
    writeLink(slot, 1);
    writeLink(slot, 0);
}

void Widget_Block_Scene::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    drawPixmapInRect(&painter, gearRect, m_gear, Qt::AlignRight | Qt::AlignVCenter, true, 0);
    if (flashRemaining > 0) {
        painter.setPen(QPen(fontColor, 1));
        painter.setBrush(fontColor);
        painter.drawRoundedRect(playRect, 10, 10, Qt::RelativeSize);
    }
    drawPixmapInRect(&painter, playRect, m_play, Qt::AlignCenter, true, 0);
    painter.setPen(QPen(fontColor, 1));
    drawCaptionAndFrame(&painter, textRect, topSeparator, bottomSeparator);
    // Qt allows one active painter per widget, so this one ends before the base paint event, which
    // may open its own.
    painter.end();
    Widget_Base::paintEvent(event);
}
