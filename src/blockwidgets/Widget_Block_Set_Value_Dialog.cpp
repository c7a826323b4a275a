/*
 * Edits the owning widget's value by slider or keypad, with both paths ending in the widget's
 * takeValue. showEvent copies the range, step and value from the widget into the slider, while
 * paintEvent reads the display text afresh each time. A press on the value field opens the keypad,
 * and its onAccept signal returns the entry, which is limited here before it is taken.
 */
#include "Widget_Block_Set_Value_Dialog.h"

#include "BlockDialogPaint.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_Set_Value.h"
#include "Widget_Dialog_Input_Value.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

Widget_Block_Set_Value_Dialog::Widget_Block_Set_Value_Dialog(Widget_Block_Set_Value* owner)
    : Widget_Dialog_Base(owner)
{
    // The slider is a child of the dialog, so Qt deletes it with the dialog.
    slider = new Widget_Base_Slider(this, owner, Widget_Base_Slider::Vertical);
    connect(slider, &Widget_Base_Slider::valueChanged, this, &Widget_Block_Set_Value_Dialog::onSliderValueChanged);
}

Widget_Block_Set_Value* Widget_Block_Set_Value_Dialog::setValueWidget() const
{
    return static_cast<Widget_Block_Set_Value*>(owner);
}

void Widget_Block_Set_Value_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    setLayoutGrid(5, 6, 10.0f);
    valueArea = gridRectF(0, 0, 4, 3, 10.0f);
    sliderArea = gridRectF(0, 3, 5, 1, 20.0f);
    footerButton = footerButtonRect();
    // Widget geometry is in whole pixels, so the slider gets the rounded rectangle. It handles its
    // own mouse input, which is why mousePressEvent has no branch for it.
    slider->setGeometry(sliderArea.toRect());
}

void Widget_Block_Set_Value_Dialog::showEvent(QShowEvent* event)
{
    Widget_Dialog_Base::showEvent(event);
    const Widget_Block_Set_Value* widget = setValueWidget();
    if (!widget)
        return;
    // Range and step go in before the value, so that setValue works with the current limits and
    // not those from the last showing.
    slider->minimum = widget->minimum;
    slider->maximum = widget->maximum;
    slider->step = widget->step;
    slider->setValue(widget->currentValue);
}

void Widget_Block_Set_Value_Dialog::paintEvent(QPaintEvent*)
{
    const Widget_Block_Set_Value* widget = setValueWidget();
    if (!widget)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    paint.useOutlinePen();
    const QColor& body = paint.body;
    const QColor& ink = paint.ink;
    painter.setFont(widget->scaledFont(static_cast<float>(valueArea.height()), 20.0f));
    // Both texts are filled in with one arg call, so a percent sign and digit inside the shown
    // value are not taken for a placeholder.
    painter.drawText(valueArea, Qt::AlignCenter, QStringLiteral("%1\n%2").arg(tr("Soll"), widget->displayText));
    drawButtonF(&painter, footerButton, body, ink, ink, tr("Beenden"), false);
}

void Widget_Block_Set_Value_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    Widget_Block_Set_Value* widget = setValueWidget();
    if (!widget)
        return;
    const QPointF at = event->localPos().toPoint();
    if (footerButton.contains(at)) {
        hideDialog();
    } else if (valueArea.contains(at)) {
        // Connected only when the keypad is made, so each accepted entry arrives once.
        if (!keypad)
            connect(widget->dialogOnFirstUse(keypad), &Widget_Dialog_Input_Value::onAccept, this,
                    &Widget_Block_Set_Value_Dialog::onDialogInputValueAcceppt);
        // Range and text are renewed at every opening, since the widget's limits and value may
        // have changed since the last one.
        keypad->setRange(widget->minimum, widget->maximum);
        keypad->entryText = widget->currentValueText();
        keypad->showDialog(true, 0.98f);
    }
    update();
    widget->update();
}

void Widget_Block_Set_Value_Dialog::onDialogInputValueAcceppt()
{
    Widget_Block_Set_Value* widget = setValueWidget();
    if (!widget || !keypad)
        return;
    bool isNumber = false;
    double value = keypad->entryText.toDouble(&isNumber);
    // An empty or unreadable entry counts as 0 and is still limited: with a range of 10 to 90 it
    // becomes 10.
    if (!isNumber)
        value = 0.0;
    // The order decides when the limits cross: with minimum 50 and maximum 20, an entry of 30
    // first drops to 20 and then rises to 50.
    if (value > widget->maximum)
        value = widget->maximum;
    if (value < widget->minimum)
        value = widget->minimum;
    widget->takeValue(value);
}

void Widget_Block_Set_Value_Dialog::onSliderValueChanged(double value)
{
    // The value is passed on without limiting, as the slider already works within the range set in
    // showEvent.
    if (Widget_Block_Set_Value* widget = setValueWidget())
        widget->takeValue(value);
}
