/*
 * Paints one text box from numbered parameters of the stored record. The constructor registers
 * them with their defaults, applyParams copies their values into the fields and asks for a
 * repaint, and paintEvent works from those fields. A further parameter therefore needs its place
 * in the constructor, in applyParams and in buildPropertyPanel.
 */
#include "Widget_Text_Static.h"

#include "TextWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QDoubleSpinBox>
#include <QPainter>

Widget_Text_Static::Widget_Text_Static(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addTextParam(Param_Text, tr("Text"), QStringLiteral("Text"), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addNumberParam(Param_Rotation, tr("Drehung"), QStringLiteral("0"), QString());
    addNumberParam(Param_Zoom, tr("Zoom"), QStringLiteral("100"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
}

void Widget_Text_Static::applyParams()
{
    Widget_Base::applyParams();
    text = shownParamText(staticMetaObject.className(), paramText(Param_Text));
    fontColor = paramColor(Param_Font);
    backgroundColor = paramColor(Param_Background);
    rotation = static_cast<float>(paramDouble(Param_Rotation));
    zoomPercent = static_cast<float>(paramDouble(Param_Zoom));
    frame = paramFrame3D(Param_Frame);
    update();
}

void Widget_Text_Static::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    // The enum values are converted to int because the list mixes them with a plain number, and a
    // braced list in a loop needs a single element type.
    for (int index : {int{Param_Text}, 1, int{Param_Background}, int{Param_Font}})
        panel->createParamEditor(index, display);
    const int zoom = panel->addParamGroup(tr("Zoom"), false);
    if (QDoubleSpinBox* editor = panel->createValueEditor(Param_Rotation, zoom)) {
        editor->setRange(0, 360);
        editor->setDecimals(0);
    }
    if (QDoubleSpinBox* editor = panel->createValueEditor(Param_Zoom, zoom)) {
        editor->setRange(1, 200);
        editor->setDecimals(0);
    }
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    panel->finishParamGroups();
}

QFont Widget_Text_Static::rotatedTextFont() const
{
    const int lineFeeds = text.count(QLatin1Char('\n'));
    // The integer division gives whole steps: at zoom 100 a text without line feed gets 90, one
    // line feed gives 100 - 10 / 2 = 95, two give 97, and ten or more leave the full 100.
    const float percent = lineFeeds == 0 ? zoomPercent - 10.0f : zoomPercent - static_cast<float>(10 / (lineFeeds + 1));
    return scaledFont(static_cast<float>(std::min(width(), height())), percent);
}

void Widget_Text_Static::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    setupPainter(&painter, true);
    // The transparency works as an opacity in percent: 40 fills the box at 0.4, 100 fills it
    // solidly, and 0 skips the fill.
    painter.setOpacity(record.transparency / 100.0);
    painter.setFont(rotatedTextFont());
    if (record.transparency > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backgroundColor);
        painter.drawRect(0, 0, w, h);
    }
    painter.setOpacity(1.0);
    painter.setPen(QPen(fontColor, 1, Qt::SolidLine));
    if (rotation != 0.0f) {
        painter.save();
        // Moving the origin to the centre first makes the text turn and zoom about the middle of
        // the box. The frame is drawn after the restore, so it stays upright.
        painter.translate(w / 2.0, h / 2.0);
        painter.rotate(rotation);
        painter.scale(zoomPercent / 100.0, zoomPercent / 100.0);
        drawText(&painter, text, -(w / 2), -(h / 2), w, h);
        painter.restore();
    } else {
        drawFittedText(&painter, 0, 0, w, h, text, zoomPercent, 1);
    }
    drawFrame3D(&painter, 0, 0, w, h, frame);
    painter.end();
    Widget_Base::paintEvent(event);
}
