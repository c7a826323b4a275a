/*
 * Draws a light's face in four rows and turns clicks on it into a switch toggle or a request for
 * the dimming dialog. resized() computes the cells and fonts, and paintEvent() and onClick() share
 * those rectangles, so a changed cell moves both the picture and the area that reacts. The state
 * is held in switchValue and dimmingValue: link reports, clicks and the dialog change them, and
 * painting reads them.
 */
#include "Widget_Block_Light_Dimm.h"

#include "BlockFaceText.h"
#include "WidgetDrawing.h"
#include "Widget_Block_Light_Dimm_Dialog.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace {

const QColor SwitchOn(0x38, 0xa6, 0xfe);
const QColor SwitchOff(0xb9, 0xb9, 0xb9);

} // namespace

Widget_Block_Light_Dimm::Widget_Block_Light_Dimm(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    lampOn = cachedPixmap(QStringLiteral(":/icons/light_on.png"));
    lampOff = cachedPixmap(QStringLiteral(":/icons/light_off.png"));
    addLinkSlot(Link_Switch, tr("Schalten"));
    addLinkSlot(Link_Dimming, tr("Sollwert %"));
    addCommonParams();
}

void Widget_Block_Light_Dimm::resized(int, int)
{
    // The text rectangle of the top row is cut from actualRow between the lamp and the gear, so
    // those three cells must be set before it. The separators use margin 0 and therefore lie on
    // the row edges, not on the inset contents.
    setLayoutGrid(4, 4, 8.0f);
    lampCell = gridRect(0, 0, 1, 1, 0.0f);
    gearCell = gridRect(0, 3, 1, 1, 10.0f);
    actualRow = gridRect(0, 0, 1, 4, 10.0f);
    actualTextRect = textRowBetweenIcons(actualRow, lampCell, gearCell, FaceIconGap);
    setRow = gridRect(1, 0, 1, 4, 0.0f);
    switchRow = gridRect(2, 0, 1, 4, 20.0f);
    captionBand = gridRect(3, 0, 1, 4, 5.0f);
    separators[0] = static_cast<float>(gridRectF(0, 0, 1, 4, 0.0f).bottom());
    separators[1] = static_cast<float>(gridRectF(2, 0, 1, 4, 0.0f).top());
    separators[2] = static_cast<float>(gridRectF(3, 0, 1, 4, 0.0f).top());
    // Both fonts follow their row heights and must be renewed with them. actualFont is only the
    // starting point, since shownActual() fits the text to the width and returns the font to draw
    // with.
    actualFont = scaledFont(static_cast<float>(actualRow.height()), 60.0f);
    setFont = scaledFont(static_cast<float>(setRow.height()), 60.0f);
}

void Widget_Block_Light_Dimm::onLinkValueChanged(int slot, double value)
{
    if (slot == Link_Switch)
        switchValue = value;
    else if (slot == Link_Dimming)
        dimmingValue = value;
}

void Widget_Block_Light_Dimm::onClick(QPoint point)
{
    // Transparency 0 skips the area checks, so a click anywhere goes on to the dialog request.
    // Otherwise the switch row is tested first and returns, which keeps a toggle from opening the
    // dialog as well.
    if (record.transparency != 0) {
        if (switchRow.contains(point)) {
            // Toggled here at once; the drawn switch is what the widget holds.
            switchValue = switchValue == 0.0 ? 1.0 : 0.0;
            writeLink(Link_Switch, switchValue);
            update();
            return;
        }
        const bool opens = setRow.contains(point) || lampCell.contains(point) || gearCell.contains(point) ||
                           actualRow.contains(point);
        if (!opens) {
            update();
            return;
        }
    }
    if (isLinked(Link_Dimming))
        requestAction();
    update();
}

Widget_Dialog_Base* Widget_Block_Light_Dimm::createDialog()
{
    return new Widget_Block_Light_Dimm_Dialog(this);
}

void Widget_Block_Light_Dimm::takeDimming(double value)
{
    // Stored before the repaints are requested, so the face and the dialog show the new number
    // without waiting for a link report. The dialog may not exist, hence the check.
    dimmingValue = value;
    writeLink(Link_Dimming, value);
    update();
    if (Widget_Dialog_Base* dialog = ownDialog())
        dialog->update();
}

QString Widget_Block_Light_Dimm::dimmingText() const
{
    // No trailing zeros are kept: 50.0 gives "50", and 33.333333 gives "33.3333".
    return QStringLiteral("%1").arg(dimmingValue);
}

QString Widget_Block_Light_Dimm::actualText() const
{
    return tr("Ist") + QStringLiteral(": %1").arg(dimmingText());
}

FittedText Widget_Block_Light_Dimm::shownActual() const
{
    return fitLabelledValue(actualFont, tr("Ist") + QStringLiteral(": "), dimmingText(), actualTextRect.width());
}

void Widget_Block_Light_Dimm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    painter.setPen(QPen(fontColor, 1, Qt::SolidLine));
    // Either value is enough, but only while its slot is linked: with the switch at 0 and dimming
    // at 30 the lamp is lit, and a value left over from an unlinked slot does not count.
    const bool lit = (isLinked(Link_Dimming) && dimmingValue > 0) || (isLinked(Link_Switch) && switchValue > 0);
    drawPixmapInRect(&painter, lampCell, lit ? lampOn : lampOff, Qt::AlignLeft | Qt::AlignVCenter, true, 0.0f);
    if (isLinked(Link_Dimming)) {
        drawPixmapInRect(&painter, gearCell, gear, Qt::AlignRight | Qt::AlignVCenter, true, 0.0f);
        const FittedText actual = shownActual();
        painter.setFont(actual.font);
        painter.drawText(actualTextRect, Qt::AlignCenter, actual.text);
        painter.setFont(setFont);
        // Both texts go into a single arg() call, so a percent sign inside the translation cannot
        // be taken for a placeholder. The last % has no digit after it and is printed as it
        // stands, as in "Soll: 50%".
        painter.drawText(setRow, Qt::AlignCenter, QStringLiteral("%1: %2%").arg(tr("Soll"), dimmingText()));
    }
    if (isLinked(Link_Switch)) {
        const bool on = switchValue != 0.0;
        drawSwitchWithLabel(&painter, switchRow.x(), switchRow.y(), switchRow.width(), switchRow.height(), on,
                            fontColor, SwitchOn, SwitchOff, on ? tr("Ein") : tr("Aus"));
    }
    for (float y : separators)
        drawSeparator(&painter, backgroundColor, y);
    drawCaption(&painter, captionBand);
    drawBorder(&painter, backgroundColor);
    painter.end();
    Widget_Base::paintEvent(event);
}
