/*
 * Shows a tile with a value row on top, an image in the middle and a caption band below. Settings
 * go from the stored parameters through applyParams() into plain fields, and resized() turns the
 * widget size into the rectangles that paintEvent() draws in. A value arriving on slot 0 is turned
 * into text at that moment and kept in displayText, so painting does no number formatting. The
 * page parameter is declared here and the PIN gets a row in the property panel, but nothing in
 * this class reads either one back.
 */
#include "Widget_Block_GoTo_Page.h"

#include "Widget_Dev_Properties_Widget.h"
#include "WidgetDrawing.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

Widget_Block_GoTo_Page::Widget_Block_GoTo_Page(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    // Source texts: the registration translates them in this class's context.
    addLinkSlot(Link_Value, QString::fromUtf8(QT_TR_NOOP("Istwert")));
    addCommonParams();
    addIconParam(Param_Icon, QString::fromUtf8(QT_TR_NOOP("Icon")), QString(), QString());
    // A printf pattern without decimals: with the neutral factor 1 and offset 0 below, 21.6 reads
    // as 22.
    addFormatParam(Param_Format, QString::fromUtf8(QT_TR_NOOP("Formatierung")), QStringLiteral("%.0f"), QString());
    addNumberParam(Param_Factor, QString::fromUtf8(QT_TR_NOOP("Faktor")), QStringLiteral("1"), QString());
    addNumberParam(Param_Offset, QString::fromUtf8(QT_TR_NOOP("Offset")), QStringLiteral("0"), QString());
    addTextParam(Param_Pin, QString::fromUtf8(QT_TR_NOOP("PIN (4 Zahlen)")), QString(), QString());
    addTextParam(Param_Page, QString::fromUtf8(QT_TR_NOOP("Seite")), QString(), QString());
}

void Widget_Block_GoTo_Page::applyParams()
{
    image = paramPixmap(Param_Icon);
    format = paramString(Param_Format);
    factor = paramDouble(Param_Factor);
    offset = paramDouble(Param_Offset);
    Widget_Block_Base::applyParams();
}

void Widget_Block_GoTo_Page::resized(int, int)
{
    // Row 0 holds the value, rows 1 and 2 the image, row 3 the caption. The separators are taken
    // from the same cells with margin 0, so the lines lie on the cell edges while the contents
    // keep their inset.
    setLayoutGrid(4, 4, 8);
    valueRect = gridRectF(0, 0, 1, 4, 10);
    imageRect = gridRectF(1, 0, 2, 4, 5);
    captionRect = gridRectF(3, 0, 1, 4, 5);
    upperSeparator = gridRectF(0, 0, 1, 4, 0).bottom();
    lowerSeparator = gridRectF(3, 0, 1, 4, 0).top();
}

void Widget_Block_GoTo_Page::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    const int display = addDisplayGroup(panel);
    panel->createParamEditor(Param_Icon, display);
    const int value = panel->addParamGroup(tr("Anzeige Wert"), true);
    for (int index : {int{Param_Format}, int{Param_Factor}, int{Param_Offset}})
        panel->createParamEditor(index, value);
    addPinRow(panel, panel->addParamGroup(tr("Passwort"), true));
    panel->finishParamGroups();
}

void Widget_Block_GoTo_Page::onLinkValueChanged(int slot, double value)
{
    if (slot != Link_Value)
        return;
    lastValue = value;
    // Format, factor and offset as they were read last; a changed parameter
    // shows with the next value.
    if (!format.isEmpty())
        displayText = linkValueText(Link_Value, format, factor, offset);
    update();
}

QStringList Widget_Block_GoTo_Page::imageList()
{
    // Read from the parameter and not from the image field, so the name is reported even while the
    // pixmap is null.
    const QString name = paramString(Param_Icon);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

void Widget_Block_GoTo_Page::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    painter.setPen(QPen(fontColor, 1));
    // Without a link the row stays blank, even if displayText still holds text from an earlier
    // value.
    if (linkAddress(Link_Value).isSet()) {
        painter.setFont(scaledFont(static_cast<float>(valueRect.height()), 60.0f));
        drawTextFlags(&painter, displayText, valueRect.x(), valueRect.y(), valueRect.width(), valueRect.height(),
                      Qt::AlignCenter);
    }
    if (image)
        drawPixmapInRect(&painter, imageRect.toRect(), image, Qt::AlignCenter, true, 0.0f);
    drawCaptionAndFrame(&painter, captionRect, static_cast<float>(upperSeparator), static_cast<float>(lowerSeparator));
    // Qt allows one active painter per widget, so this one ends before the base class gets its
    // turn to paint.
    painter.end();
    Widget_Base::paintEvent(event);
}
