/*
 * Paints a text together with the formatted value of a linked variable. The finished value string
 * is kept in valueText, which applyParams and onLinkValueChanged renew and takeLinkValues empties,
 * so paintEvent never formats anything itself. The format, factor and offset fields are shared by
 * both renewals and have to be filled by applyParams before a value can be shown as configured.
 */
#include "Widget_Text_Value.h"

#include "TextWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QComboBox>
#include <QPainter>

#include <algorithm>

Widget_Text_Value::Widget_Text_Value(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addLinkSlot(Link_Value, tr("Istwert"));
    addTextParam(Param_Text, tr("Text"), QString(), QString());
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addNumberParam(Param_Factor, tr("Faktor"), QStringLiteral("1"), QString());
    addNumberParam(Param_Offset, tr("Offset"), QStringLiteral("0"), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addNumberParam(Param_Rotation, tr("Drehung"), QStringLiteral("0"), QString());
    addNumberParam(Param_Zoom, tr("Zoom"), QStringLiteral("100"), QString());
    addComboParam(Param_ValueAlignment, tr("Ausrichtung"), QStringLiteral("0"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
}

void Widget_Text_Value::applyParams()
{
    Widget_Base::applyParams();
    text = shownParamText(staticMetaObject.className(), paramText(Param_Text));
    format = QString::fromUtf8(paramText(Param_Format).c_str());
    factor = paramDouble(Param_Factor);
    offset = paramDouble(Param_Offset);
    backgroundColor = paramColor(Param_Background);
    fontColor = paramColor(Param_Font);
    rotation = static_cast<float>(paramDouble(Param_Rotation));
    zoomPercent = static_cast<float>(paramDouble(Param_Zoom));
    valueAlignment = paramInt(Param_ValueAlignment);
    frame = paramFrame3D(Param_Frame);
    // Comes after format, factor and offset are read, because they are passed in here; earlier,
    // the value would be shown with the previous settings until its next change.
    valueText = linkValueText(Link_Value, format, factor, offset);
    update();
}

void Widget_Text_Value::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    for (int index : {Param_Text, Param_Background, Param_Font})
        panel->createParamEditor(index, display);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    const int value = panel->addParamGroup(tr("Anzeige Wert"), true);
    panel->createParamEditor(Param_Format, value);
    // The items stand in the order of ValueAlignment: index 0 for Value_After_Text, which is also
    // the parameter's default, and index 1 for Value_Right.
    if (QComboBox* alignment = panel->createComboEditor(Param_ValueAlignment, value)) {
        // Kept as they are in every language.
        alignment->addItem(QStringLiteral("Wie Text"));
        alignment->addItem(QStringLiteral("Rechts"));
    }
    panel->createParamEditor(Param_Factor, value);
    panel->createParamEditor(Param_Offset, value);
    panel->finishParamGroups();
}

void Widget_Text_Value::onLinkValueChanged(int, double)
{
    valueText = linkValueText(Link_Value, format, factor, offset);
}

void Widget_Text_Value::takeLinkValues()
{
    // Emptied before the base call, so that a value delivered during that call is kept instead of
    // being wiped afterwards.
    valueText.clear();
    Widget_Base::takeLinkValues();
}

void Widget_Text_Value::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    setupPainter(&painter, true);
    const bool lines = text.contains(QLatin1Char('\n'));
    // The smaller side sets the size: a box of 200 by 50 passes 50, with 80 percent for a single
    // line and 40 percent once the fixed text has a line feed.
    painter.setFont(scaledFont(static_cast<float>(std::min(w, h)), lines ? 40.0f : 80.0f));
    if (record.transparency > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backgroundColor);
        painter.drawRect(0, 0, w, h);
    }
    // Only the background may be see-through; text, value and frame are drawn at full opacity.
    painter.setOpacity(1.0);
    painter.setPen(QPen(fontColor, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    QRectF box(0, 0, w, h);
    painter.save();
    if (rotation != 0.0f) {
        painter.translate(w / 2.0, h / 2.0);
        painter.rotate(rotation);
        painter.scale(zoomPercent / 100.0, zoomPercent / 100.0);
        // With the origin at the centre the box starts at minus half its size, (-100, -25) for 200
        // by 50, so the drawing below serves the rotated and the upright case alike.
        box = QRectF(-w / 2.0, -h / 2.0, w, h);
    }
    if (valueAlignment == Value_Right) {
        drawText(&painter, text, box.x(), box.y(), box.width(), box.height());
        // Swaps only the left bit for the right one; the vertical bits stay, so the value stands
        // at the same height as the text alignment asks for.
        const int flags = (record.textAlignment & ~Qt::AlignLeft) | Qt::AlignRight;
        drawTextFlags(&painter, valueText, box.x(), box.y(), box.width(), box.height(), flags);
    } else {
        drawText(&painter, text + valueText, box.x(), box.y(), box.width(), box.height());
    }
    painter.restore();
    drawFrame3D(&painter, 0, 0, w, h, frame);
    // Qt allows one active painter per widget, so this one ends before the base class handles the
    // event.
    painter.end();
    Widget_Base::paintEvent(event);
}
