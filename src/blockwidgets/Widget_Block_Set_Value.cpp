/*
 * Holds one variable's value in raw units and shows it converted by factor and offset. Received
 * values enter through onLinkValueChanged, and values from the dialog through takeValue, which
 * also writes them to the link. Both paths, and every change of parameters, end in
 * updateDisplayText, which renews the text that the face paints.
 */
#include "Widget_Block_Set_Value.h"

#include "Widget_Block_Set_Value_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>

Widget_Block_Set_Value::Widget_Block_Set_Value(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    addLinkSlot(Link_Value, tr("Sollwert"));
    addCommonParams();
    addNumberParam(Param_Minimum, tr("Minimum"), QStringLiteral("0"), QString());
    addNumberParam(Param_Maximum, tr("Maximum"), QStringLiteral("100"), QString());
    addNumberParam(Param_Step, tr("Schritt +/-"), QStringLiteral("10"), QString());
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addNumberParam(Param_Factor, tr("Faktor"), QStringLiteral("1"), QString());
    addNumberParam(Param_Offset, tr("Offset"), QStringLiteral("0"), QString());
}

void Widget_Block_Set_Value::applyParams()
{
    minimum = paramDouble(Param_Minimum);
    maximum = paramDouble(Param_Maximum);
    step = paramDouble(Param_Step);
    format = paramString(Param_Format);
    factor = paramDouble(Param_Factor);
    offset = paramDouble(Param_Offset);
    // Has to follow the assignments above, since the text is built from format, factor and offset.
    updateDisplayText();
    Widget_Block_Base::applyParams();
}

void Widget_Block_Set_Value::resized(int, int)
{
    face.layOut(this, 5);
}

void Widget_Block_Set_Value::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    addDisplayGroup(panel);
    const int shown = panel->addParamGroup(tr("Anzeige Wert"), true);
    // The editors appear in the order of this list, all in the one group.
    for (int index : {Param_Minimum, Param_Maximum, Param_Step, Param_Format, Param_Factor, Param_Offset})
        panel->createParamEditor(index, shown);
    panel->finishParamGroups();
}

void Widget_Block_Set_Value::onLinkValueChanged(int, double value)
{
    currentValue = value;
    updateDisplayText();
}

Widget_Dialog_Base* Widget_Block_Set_Value::createDialog()
{
    return new Widget_Block_Set_Value_Dialog(this);
}

void Widget_Block_Set_Value::takeValue(double value)
{
    currentValue = value;
    // Writes the raw value, not the shown number. With factor 10 and offset 2, a value of 50 is
    // shown as 3 but written as 50.
    writeLink(Link_Value, value);
    updateDisplayText();
    update();
    // Without a dialog there is nothing more to repaint; an open one shows the new text at once.
    if (Widget_Dialog_Base* dialog = ownDialog())
        dialog->update();
}

QString Widget_Block_Set_Value::currentValueText() const
{
    // Skips format, factor and offset, because an entry on the keypad is taken in raw units.
    return QStringLiteral("%1").arg(currentValue);
}

void Widget_Block_Set_Value::updateDisplayText()
{
    displayText = BlockValueFace::displayText(this, Link_Value, currentValue, format, factor, offset);
    // The face gets its own call because it paints the number; changing displayText alone would
    // leave the old text on the widget.
    face.setValueText(displayText);
}

void Widget_Block_Set_Value::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    face.paint(&painter, this, gear);
    painter.end();
    Widget_Base::paintEvent(event);
}
