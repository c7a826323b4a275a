/*
 * Keeps the last raw number received for the linked variable, turns it into text and lets the face
 * draw it. New parameters and new values both end in updateDisplayText(), which hands the text to
 * the face, so paintEvent() does no formatting itself.
 */
#include "Widget_Block_Value.h"

#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>

Widget_Block_Value::Widget_Block_Value(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    addLinkSlot(Link_Value, tr("Istwert"));
    addCommonParams();
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addNumberParam(Param_Factor, tr("Faktor"), QStringLiteral("1"), QString());
    addNumberParam(Param_Offset, tr("Offset"), QStringLiteral("0"), QString());
}

void Widget_Block_Value::applyParams()
{
    format = paramString(Param_Format);
    factor = paramDouble(Param_Factor);
    offset = paramDouble(Param_Offset);
    // Works on the kept raw value, so a changed factor shows without a new telegram: 250 with
    // factor 10 and offset 5 becomes 20.
    updateDisplayText();
    Widget_Block_Base::applyParams();
}

void Widget_Block_Value::resized(int, int)
{
    face.layOut(this, 4);
}

void Widget_Block_Value::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    addDisplayGroup(panel);
    const int shown = panel->addParamGroup(tr("Anzeige Wert"), true);
    for (int index : {Param_Format, Param_Factor, Param_Offset})
        panel->createParamEditor(index, shown);
    panel->finishParamGroups();
}

void Widget_Block_Value::onLinkValueChanged(int, double value)
{
    lastValue = value;
    updateDisplayText();
}

void Widget_Block_Value::updateDisplayText()
{
    displayText = BlockValueFace::displayText(this, Link_Value, lastValue, format, factor, offset);
    face.setValueText(displayText);
}

void Widget_Block_Value::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    face.paint(&painter, this, nullptr);
    // Qt allows one active painter per widget, so this one ends before the base handler, which may
    // paint too.
    painter.end();
    Widget_Base::paintEvent(event);
}
