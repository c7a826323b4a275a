/*
 * Paints a shape whose colours depend on whether the linked value is zero. applyParams() turns the
 * stored parameters into members, link changes update currentValue and valueText, and paintEvent()
 * draws from these members alone. Painting moves the origin to the widget's centre, turns and
 * scales, then lets drawShape() and the value text work in centred coordinates; the frame follows
 * after that transform is undone. Factor and offset go into the value text only, while isOn()
 * tests the raw value.
 */
#include "Widget_Sybols.h"

#include "TextWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Studio_Properties_Value.h"
#include "Widget_Type_Id.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>

int Widget_Sybols::fixedShapeOfType(int typeId)
{
    switch (typeId) {
    case Widget_Type_Id::Sybols_Line_Horizontal: return Shape_HorizontalLine;
    case Widget_Type_Id::Sybols_Line_Vertical: return Shape_VerticalLine;
    case Widget_Type_Id::Sybols_Rectangle: return Shape_Rectangle;
    case Widget_Type_Id::Sybols_Circle: return Shape_Circle;
    case Widget_Type_Id::Sybols_Triangle: return Shape_Triangle;
    case Widget_Type_Id::Sybols_Arrow: return Shape_Arrow;
    default: return -1;
    }
}

Widget_Sybols::Widget_Sybols(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addLinkSlot(Link_Value, tr("Istwert"));
    addComboParam(Param_Shape, tr("Symbol"), QStringLiteral("3"), QString());
    const int fixed = fixedShapeOfType(record.typeId);
    // Follows addComboParam() so that the type's own shape replaces whatever value the parameter
    // holds by then. Type 17 yields -1 and keeps its stored shape.
    if (fixed >= 0)
        record.parameters[Param_Shape].value = std::to_string(fixed);
    addNumberParam(Param_LineWidth, tr("Linie Breite"), QStringLiteral("2"), QString());
    addColorParam(Param_BackgroundOff, tr("Hintergrund bei aus"), themeColorName(QString(), 0), QString());
    addColorParam(Param_BackgroundOn, tr("Hintergrund bei ein"), themeColorName(QString(), 0), QString());
    addColorParam(Param_LineOff, tr("Linie bei aus"), themeColorName(QString(), 2), QString());
    addColorParam(Param_LineOn, tr("Linie bei ein"), themeColorName(QString(), 2), QString());
    addNumberParam(Param_Rotation, tr("Drehung"), QStringLiteral("0"), QString());
    addNumberParam(Param_Zoom, tr("Zoom"), QStringLiteral("100"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
    addTextParam(Param_Text, tr("Text"), QString(), QString());
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addNumberParam(Param_Factor, tr("Faktor"), QStringLiteral("1"), QString());
    addNumberParam(Param_Offset, tr("Offset"), QStringLiteral("0"), QString());
    addNumberParam(Param_ValueOn, tr("Wert für ein"), QStringLiteral("1"), QString());
    addNumberParam(Param_ValueOff, tr("Wert für aus"), QStringLiteral("0"), QString());
    addBoolParam(Param_ShowValue, tr("Wert anzeigen"), QStringLiteral("0"), QString());
    addBoolParam(Param_Allow, tr("Erlauben"), QStringLiteral("0"), QString());
}

// Refreshes every member that painting uses, then rebuilds the value text, because format, factor
// or offset may have changed without a new link value.
void Widget_Sybols::applyParams()
{
    Widget_Base::applyParams();
    lineOn = paramColor(Param_LineOn);
    lineOff = paramColor(Param_LineOff);
    shape = paramInt(Param_Shape);
    frame = paramFrame3D(Param_Frame);
    showValue = paramInt(Param_ShowValue) != 0;
    // The cast cuts off decimals: 2.9 becomes 2, and 0.5 becomes 0, which means no outline for the
    // closed shapes.
    lineWidth = static_cast<int>(paramDouble(Param_LineWidth));
    backgroundOn = paramColor(Param_BackgroundOn);
    backgroundOff = paramColor(Param_BackgroundOff);
    format = QString::fromUtf8(paramText(Param_Format).c_str());
    factor = paramDouble(Param_Factor);
    offset = paramDouble(Param_Offset);
    rotation = static_cast<float>(paramDouble(Param_Rotation));
    zoom = static_cast<float>(paramDouble(Param_Zoom));
    // Must come after format, factor and offset are read, since it uses all three.
    valueText = format.isEmpty() ? QString() : linkValueText(Link_Value, format, factor, offset);
    update();
}

// Rebuilds the groups from scratch: the old ones are cleared first and finishParamGroups() closes
// the list. Only parameters given an editor here can be changed in the panel; shape, factor and
// offset, among others, get none.
void Widget_Sybols::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    for (int index : {Param_BackgroundOff, Param_BackgroundOn, Param_LineOff, Param_LineOn})
        panel->createParamEditor(index, display);
    // The editor may be null, so limits are set only on one that was really created.
    if (QDoubleSpinBox* width = panel->createValueEditor(Param_LineWidth, display)) {
        width->setMinimum(0);
        width->setDecimals(0);
    }
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    const int scaling = panel->addParamGroup(tr("Skalierung"), true);
    if (QDoubleSpinBox* turn = panel->createValueEditor(Param_Rotation, scaling)) {
        turn->setRange(-360, 360);
        turn->setDecimals(0);
    }
    if (QDoubleSpinBox* size = panel->createValueEditor(Param_Zoom, scaling)) {
        // A lower limit of 1 keeps the scale above zero, and 100 keeps the shape from being
        // enlarged beyond its normal size.
        size->setRange(1, 100);
        size->setDecimals(0);
    }
    const int value = panel->addParamGroup(tr("Anzeige Wert"), true);
    panel->createParamEditor(Param_ShowValue, value);
    panel->createParamEditor(Param_Format, value);
    panel->finishParamGroups();
}

void Widget_Sybols::onLinkValueChanged(int, double value)
{
    // The raw value decides on or off: with an offset of 5, a link value of 0 still counts as off.
    currentValue = value;
    if (!format.isEmpty())
        valueText = linkValueText(Link_Value, format, factor, offset);
}

void Widget_Sybols::takeLinkValues()
{
    // The reset comes before the base call, so a value delivered during that call is not wiped
    // again.
    currentValue = 0.0;
    valueText.clear();
    Widget_Base::takeLinkValues();
}

// Expects the origin at the widget's centre and the closed shapes' pen and brush already set by
// paintEvent(). Each shape is shrunk by some share of the line width so that its outline has room
// inside w by h.
void Widget_Sybols::drawShape(QPainter& painter, int w, int h) const
{
    const bool on = isOn();
    const int lw = lineWidth;
    const QColor& line = on ? lineOn : lineOff;
    // Saved because the line shapes replace the pen and the arrow may add a turn; neither may
    // reach the value text drawn afterwards.
    painter.save();
    switch (shape) {
    case Shape_HorizontalLine:
    case Shape_VerticalLine: {
        // A line is its outline: drawn even at width 0, one pixel wide then.
        painter.setPen(QPen(line, lw, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (shape == Shape_HorizontalLine) {
            // Stops half a line width short because the square cap adds that much again: w 100 and
            // width 4 give -48 to 48, and the caps reach -50 and 50.
            const int end = static_cast<int>(w * 0.5 - lw / 2);
            painter.drawLine(-end, 0, end, 0);
        } else {
            const int end = static_cast<int>(h * 0.5 - lw / 2);
            painter.drawLine(0, -end, 0, end);
        }
        break;
    }
    case Shape_Rectangle: {
        // Moves each edge in by half the pen: w 100 and width 4 give d 2, so the sides lie at -48
        // and 48 and the outline ends at the widget's edge.
        const int d = lw / 2;
        painter.drawRect(-(w / 2) + d, -(h / 2) + d, w - 2 * d, h - 2 * d);
        break;
    }
    case Shape_Circle: {
        // The shorter side sets the radius, and at least one pixel stays free: 100 by 60 gives 30
        // - 1 = 29 for width 2 and also for width 0.
        const double r = std::min(w, h) * 0.5 - std::max(lw / 2, 1);
        painter.drawEllipse(QPointF(0, 0), r, r);
        break;
    }
    case Shape_Triangle: {
        // Leaves two line widths free on each side, more than the other shapes: w 100 and width 2
        // give tw 92, a base from -46 to 46.
        const double tw = w - 4.0 * lw;
        const double th = h - 4.0 * lw;
        QPolygonF triangle;
        triangle << QPointF(0, -th / 2) << QPointF(tw / 2, th / 2) << QPointF(-tw / 2, th / 2) << QPointF(0, -th / 2);
        painter.drawPolygon(triangle, Qt::OddEvenFill);
        break;
    }
    case Shape_Arrow: {
        const double aw = w - 2.0 * lw;
        const double ah = h - 2.0 * lw;
        QPolygonF arrow;
        // At 90 the two turns add up to 180, so the upward arrow points down; at -90 they cancel
        // and at 270 they make a full circle, so it points up. Either way ah lies along the
        // widget's height again. The exact comparison suits the editor's whole degrees.
        if (rotation == 90.0f || rotation == -90.0f || rotation == 270.0f) {
            // Turned a further quarter and drawn pointing up, so the arrow
            // runs along the widget's height rather than squeezed across it.
            painter.rotate(90);
            arrow << QPointF(0, -ah / 2) << QPointF(-aw / 2, -ah / 5) << QPointF(-aw / 5, -ah / 5)
                  << QPointF(-aw / 5, ah / 2) << QPointF(aw / 5, ah / 2) << QPointF(aw / 5, -ah / 5)
                  << QPointF(aw / 2, -ah / 5) << QPointF(0, -ah / 2);
        } else {
            // The head takes the last fifth of the length. With aw 100 and ah 50 the shaft runs
            // from -50 to 30 between -10 and 10, and the head from 30, there 25 to each side, to
            // its tip at 50.
            arrow << QPointF(-aw / 2, -ah / 5) << QPointF(aw / 2 - aw / 5, -ah / 5)
                  << QPointF(aw / 2 - aw / 5, -ah / 2) << QPointF(aw / 2, 0) << QPointF(aw / 2 - aw / 5, ah / 2)
                  << QPointF(aw / 2 - aw / 5, ah / 5) << QPointF(-aw / 2, ah / 5);
        }
        painter.drawPolygon(arrow, Qt::OddEvenFill);
        break;
    }
    default:
        break;
    }
    painter.restore();
}

// Draws in a fixed order: shape, value text over it, then the frame on top, and last whatever the
// base class paints.
void Widget_Sybols::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    setupPainter(&painter, true);
    painter.setFont(scaledFont(static_cast<float>(std::min(w, h)), 60));
    painter.save();
    // The origin must move to the centre before turning and scaling, otherwise the shape would
    // swing round the widget's top left corner.
    painter.translate(w * 0.5, h * 0.5);
    painter.rotate(rotation);
    painter.scale(zoom / 100.0, zoom / 100.0);
    const bool on = isOn();
    // Needs its own case because a QPen of width 0 still draws a one pixel line.
    if (lineWidth < 1)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(on ? lineOn : lineOff, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A transparency below 1 leaves the shape unfilled, while its outline is still drawn.
    if (record.transparency < 1)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(on ? backgroundOn : backgroundOff);
    drawShape(painter, w, h);
    if (showValue) {
        // The value text is drawn at full opacity, whatever opacity the shape was painted with.
        painter.setOpacity(1.0);
        painter.setPen(QPen(on ? lineOn : lineOff, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // Keeps the text clear of the outline by two line widths: w 100 and width 2 give m 4, so
        // the text box starts at -46 and is 92 wide. Width 0 still leaves one pixel.
        const int m = lineWidth == 0 ? 1 : 2 * lineWidth;
        drawText(&painter, valueText, -(w / 2) + m, -(h / 2) + m, w - 2 * m, h - 2 * m);
    }
    // Drops rotation and zoom, so the frame below is drawn upright from 0, 0 over the full widget.
    painter.restore();
    // Set again because restore() also brings back the opacity saved before the text was drawn.
    painter.setOpacity(1.0);
    drawFrame3D(&painter, 0, 0, w, h, frame);
    // Ended before the base call because a widget can have only one active painter, and the base
    // class may open its own.
    painter.end();
    Widget_Base::paintEvent(event);
}
