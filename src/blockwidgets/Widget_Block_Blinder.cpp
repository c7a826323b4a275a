/*
 * Paints the face of a blind and turns clicks into values written to its links. The rectangles
 * computed in resized serve both painting and hit testing, so a change there moves picture and key
 * together. Link values come in through onLinkValueChanged and rest in four percent fields, which
 * the face and the dialog both read and the dialog also sets.
 */
#include "Widget_Block_Blinder.h"

#include "WidgetDrawing.h"
#include "Widget_Block_Blinder_Dialog.h"

#include <QPainter>
#include <QPen>

Widget_Block_Blinder::Widget_Block_Blinder(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    m_gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    upIcon = cachedPixmap(QStringLiteral(":/icons/roller_blind_up.png"));
    downIcon = cachedPixmap(QStringLiteral(":/icons/roller_blind_down.png"));
    lamellaUpIcon = cachedPixmap(QStringLiteral(":/icons/roller_blind_up_lamelle.png"));
    lamellaDownIcon = cachedPixmap(QStringLiteral(":/icons/roller_blind_down_lamelle.png"));
    m_blind = cachedPixmap(QStringLiteral(":/icons/roller_blind.png"));
    addLinkSlot(Link_Short, tr("Kurzzeit"));
    addLinkSlot(Link_Long, tr("Langzeit"));
    addLinkSlot(Link_Height, tr("Höhe Wert"));
    addLinkSlot(Link_Lamella, tr("Lamelle Wert"));
    addLinkSlot(Link_Height_Actual, tr("Höhe Istwert"));
    addLinkSlot(Link_Lamella_Actual, tr("Lamelle Istwert"));
    addCommonParams();
    addTextParam(Param_Block_Id, tr("ID"), QString(), QString());
}

QString Widget_Block_Blinder::percentText(double value)
{
    // With no format given, arg uses up to 6 significant digits and a decimal point in every
    // locale: 50.0 becomes 50, 33.3333333 becomes 33.3333.
    return QStringLiteral("%1").arg(value);
}

void Widget_Block_Blinder::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    setLayoutGrid(4, 4, 8);
    gearRect = gridRect(0, 3, 1, 1, 10);
    valueRow = gridRect(0, 0, 1, 4, 10);
    upKey = gridRect(1, 0, 2, 1, 0);
    stopArea = gridRect(1, 1, 2, 2, 0);
    downKey = gridRect(1, 3, 2, 1, 0);
    textRect = gridRect(3, 0, 1, 4, 5);
    // The outer keys keep clear of the widget's edges.
    const int inset = static_cast<int>(0.2 * (upKey.right() - upKey.left() + 1));
    // The inset is measured before the key is narrowed, and the down key shares it. QRect::right()
    // is left + width - 1, hence the + 1 above: a key from 8 to 57 is 50 wide, the inset is 10 and
    // the key then runs from 18 to 57.
    upKey.setLeft(upKey.left() + inset);
    downKey.setRight(downKey.right() - inset);
    topSeparator = static_cast<float>(gridRectF(0, 0, 1, 4, 0).bottom());
    bottomSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_Blinder::onLinkValueChanged(int slot, double value)
{
    // Hidden as the dialog itself was closed, not as its page is out of view.
    const bool dialogHidden = m_dialog && m_dialog->isHidden();
    switch (slot) {
    case Link_Height:
        // With no actual value linked the set value stands in for it: 40 on this slot makes both
        // fields 40.
        if (!linkAddress(Link_Height_Actual).isSet())
            heightSet = heightActual = value;
        break;
    case Link_Lamella:
        if (!linkAddress(Link_Lamella_Actual).isSet())
            lamellaSet = lamellaActual = value;
        break;
    case Link_Height_Actual:
        heightActual = value;
        // While the dialog shows, a set value of 80 stays 80 as the blind reports 10, 20, 30; only
        // the actual value moves.
        if (dialogHidden)
            heightSet = value;
        break;
    case Link_Lamella_Actual:
        lamellaActual = value;
        if (dialogHidden)
            lamellaSet = value;
        break;
    default:
        break;
    }
}

void Widget_Block_Blinder::onClick(QPoint point)
{
    Widget_Base::onClick(point);
    if (record.transparency == 0 || valueRow.contains(point))
        requestAction();
    else if (upKey.contains(point))
        writeLink(Link_Long, 0);
    else if (stopArea.contains(point)) {
        // The braces around this are needed: without them the next else would belong to this if,
        // and the down key would be tested only inside the stop area.
        if (!hasLamellas())
            writeLink(Link_Short, 0);
    } else if (downKey.contains(point))
        writeLink(Link_Long, 1);
    update();
}

Widget_Dialog_Base* Widget_Block_Blinder::createDialog()
{
    m_dialog = new Widget_Block_Blinder_Dialog(this);
    return m_dialog;
}

Widget_Block_Blinder_Dialog* Widget_Block_Blinder::dialog() const
{
    return m_dialog;
}

void Widget_Block_Blinder::hideEvent(QHideEvent* event)
{
    Widget_Block_Base::hideEvent(event);
    if (m_dialog)
        m_dialog->hideDialog();
}

void Widget_Block_Blinder::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    painter.setFont(scaledFont(static_cast<float>(valueRow.height()), 60));
    const QPen pen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    fillBackground(&painter, backgroundColor);
    drawPixmapInRect(&painter, gearRect, m_gear, Qt::AlignRight | Qt::AlignVCenter, true, 0);
    drawPixmapInRect(&painter, upKey, upIcon, Qt::AlignCenter, true, 0);
    drawPixmapInRect(&painter, downKey, downIcon, Qt::AlignCenter, true, 0);
    if (!hasLamellas())
        painter.drawText(stopArea, Qt::AlignCenter, tr("STOP"));
    // The link of the set value decides whether a number shows, but the number is the actual
    // value.
    if (linkAddress(Link_Height).isSet())
        painter.drawText(valueRow, Qt::AlignCenter, percentText(heightActual) + QLatin1Char('%'));

    drawCaptionAndFrame(&painter, textRect, topSeparator, bottomSeparator);
    // Qt allows one active painter per widget, so this one ends before the base class paints.
    painter.end();
    Widget_Base::paintEvent(event);
}
