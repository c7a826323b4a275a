/*
 * Holds the value, limits, colours and drawing shared by progress bars. Telegrams and newly linked
 * variables set value, and updatePercent turns it into percent, a share from 0 to 100 that leaves
 * inverted out of account. paintBar does not work out the split itself: its caller passes two
 * rectangles with their colours, and it adds outline, text and frame. Parameters reach the drawing
 * only through the fields that applyParams fills.
 */
#include "Widget_Progress_Base.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "TextWidgetRules.h"
#include "ValueWidgetRules.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The fill of a new bar. The value is drawn over fill and background alike,
// so the scheme's text colour (role 2) must read on both: on this fill at
// better than 4.5:1 (light scheme: a light blue under dark text, dark
// scheme: a deep blue under white text), which still stands apart from the
// background.
QString defaultFillColour()
{
    // Scheme 1 gets the light blue and any other scheme the deep blue, written as six hex digits
    // without a hash. The scheme is read while the widget is constructed.
    return Widget_Colour_Scheme::instance().scheme() == 1 ? QStringLiteral("7CC4E6") : QStringLiteral("0B6F96");
}

} // namespace

Widget_Progress_Base::Widget_Progress_Base(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addColorParam(Param_Fill, tr("Füllung Wert"), defaultFillColour(), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
    addLinkSlot(Link_Value, tr("Istwert"));
    addNumberParam(Param_Minimum, tr("Minimum"), QStringLiteral("0"), QString());
    addNumberParam(Param_Maximum, tr("Maximum"), QStringLiteral("100"), QString());
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addTextParam(Param_Text, tr("Text"), QString(), QString());
    addBoolParam(Param_ShowValue, tr("Wert anzeigen"), QStringLiteral("1"), QString());
    addBoolParam(Param_Invert, tr("Invertieren"), QStringLiteral("0"), QString());
}

void Widget_Progress_Base::applyParams()
{
    Widget_Base::applyParams();
    fillColor = paramColor(Param_Fill);
    backgroundColor = paramColor(Param_Background);
    fontColor = paramColor(Param_Font);
    format = QString::fromUtf8(paramText(Param_Format).c_str());
    text = shownParamText(staticMetaObject.className(), paramText(Param_Text));
    valueVisible = paramInt(Param_ShowValue) != 0;
    minimum = paramDouble(Param_Minimum);
    maximum = paramDouble(Param_Maximum);
    inverted = paramInt(Param_Invert) != 0;
    frame = paramFrame3D(Param_Frame);
    update();
}

void Widget_Progress_Base::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    for (int index : {Param_Text, Param_Background, Param_Fill, Param_Font})
        panel->createParamEditor(index, display);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    const int shown = panel->addParamGroup(tr("Anzeige Wert"), true);
    for (int index : {Param_ShowValue, Param_Format, Param_Minimum, Param_Maximum, Param_Invert})
        panel->createParamEditor(index, shown);
    panel->finishParamGroups();
}

bool Widget_Progress_Base::onTelegram(DB_Address_Network_Telegram telegram)
{
    // A telegram the base class turns down leaves value and bar alone. Otherwise the number is
    // read from the linked variable, not from the telegram, and updatePercent must come second
    // because it works on the value just read.
    if (!Widget_Base::onTelegram(telegram))
        return false;
    refreshValue();
    updatePercent();
    return true;
}

void Widget_Progress_Base::takeLinkValues()
{
    const DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value);
    // Without a variable the value falls back to 0, whereas refreshValue keeps the last one.
    value = variable ? variable->value() : 0.0;
    updatePercent();
}

void Widget_Progress_Base::refreshValue()
{
    if (const DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value))
        value = variable->value();
    update();
}

void Widget_Progress_Base::updatePercent()
{
    // With limits 20 to 70 one percent is 0.5, so a value of 45 gives 25 / 0.5 = 50. Reversed
    // limits work too: with minimum 100 and maximum 0, a value of 25 gives -75 / -1 = 75. Values
    // beyond the limits end at 0 or 100.
    const double share = (value - minimum) / ((maximum - minimum) / 100.0);
    // Equal limits give an infinite or undefined share; nothing is filled then.
    percent = std::isfinite(share) && maximum != minimum ? std::clamp(share, 0.0, 100.0) : 0.0;
    update();
}

QString Widget_Progress_Base::displayText() const
{
    // The text stands directly before the number, so a gap between them has to be part of the
    // text. The number is not limited: with limits 0 to 100, a value of 130 fills the bar and
    // still reads 130.
    return text + formatValue(value, format, true, 1.0, 0.0, DataType_Float64);
}

void Widget_Progress_Base::paintBar(QPaintEvent* event, const QRectF& lower, const QColor& lowerColour,
                                    const QRectF& upper, const QColor& upperColour)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    setupPainter(&painter, true);
    // The shorter side sets the font size, so a bar of 200 x 30 and one of 30 x 200 get the same.
    painter.setFont(scaledFont(static_cast<float>(std::min(w, h)), 60.0f));
    const QPen pen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(lowerColour);
    painter.drawRect(lower);
    painter.setBrush(upperColour);
    // Drawn second, so it lies on top where the two rectangles overlap.
    painter.drawRect(upper);
    if (valueVisible) {
        // Text and frame stand out fully opaque over a see-through bar.
        painter.setOpacity(1.0);
        painter.setPen(QPen(fontColor, 1));
        painter.setBrush(Qt::NoBrush);
        drawText(&painter, displayText(), 0, 0, w, h);
    }
    drawFrame3D(&painter, 0, 0, w, h, frame);
    // The painter has to end before the base class may open another one on this widget.
    painter.end();
    Widget_Base::paintEvent(event);
}
