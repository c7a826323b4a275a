/*
 * Lets the user set a light's dimming value by slider, by keypad or with two round buttons for
 * fully on and off. The dialog keeps no level of its own apart from the slider position: it reads
 * the owner's dimmingValue when it is shown and on each repaint. Slider and keypad changes go
 * through the owner's takeDimming(), while the round buttons use switchTo(), which writes the
 * switch link as well. The owner can disappear first, so the handlers ask dimmer() and check for
 * null before using it.
 */
#include "Widget_Block_Light_Dimm_Dialog.h"

#include "BlockDialogPaint.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_Light_Dimm.h"
#include "Widget_Dialog_Input_Value.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

Widget_Block_Light_Dimm_Dialog::Widget_Block_Light_Dimm_Dialog(Widget_Block_Light_Dimm* owner)
    : Widget_Dialog_Base(owner)
{
    slider = new Widget_Base_Slider(this, owner, Widget_Base_Slider::Vertical);
    slider->minimum = 0;
    slider->maximum = 100;
    slider->step = 1;
    connect(slider, &Widget_Base_Slider::valueChanged, this, &Widget_Block_Light_Dimm_Dialog::onSliderValueChanged);
}

Widget_Block_Light_Dimm* Widget_Block_Light_Dimm_Dialog::dimmer() const
{
    // The cast holds because the constructor accepts no other type of owner.
    return static_cast<Widget_Block_Light_Dimm*>(owner);
}

void Widget_Block_Light_Dimm_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    // Five columns by six rows: the set value takes columns 0 and 1, the slider column 2, the
    // actual value columns 3 and 4. The slider runs over rows 0 to 4, and the round buttons share
    // row 4 in columns 0 and 4.
    setLayoutGrid(5, 6, 10.0f);
    setArea = gridRectF(1, 0, 2, 2, 10.0f);
    actualArea = gridRectF(1, 3, 2, 2, 10.0f);
    sliderArea = gridRectF(0, 2, 5, 1, 20.0f);
    onButton = centeredSquare(gridRectF(4, 0, 1, 1, 0.0f), 0.0f).toRect();
    offButton = centeredSquare(gridRectF(4, 4, 1, 1, 0.0f), 0.0f).toRect();
    footerButton = footerButtonRect();
    slider->setGeometry(sliderArea.toRect());
}

void Widget_Block_Light_Dimm_Dialog::showEvent(QShowEvent* event)
{
    Widget_Dialog_Base::showEvent(event);
    // Link reports do not move the slider, so it is brought to the current value each time the
    // dialog appears.
    if (const Widget_Block_Light_Dimm* widget = dimmer())
        slider->setValue(widget->dimmingValue);
}

void Widget_Block_Light_Dimm_Dialog::paintEvent(QPaintEvent*)
{
    const Widget_Block_Light_Dimm* widget = dimmer();
    if (!widget)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    paint.useOutlinePen();
    const QColor& body = paint.body;
    const QColor& ink = paint.ink;
    // The white and black brushes are confined to the circles; restore() keeps them from filling
    // what is drawn afterwards.
    painter.save();
    painter.setBrush(Qt::white);
    painter.drawEllipse(onButton);
    painter.setBrush(Qt::black);
    painter.drawEllipse(offButton);
    painter.restore();
    const QString level = widget->dimmingText();
    painter.setFont(widget->scaledFont(static_cast<float>(setArea.height()), 20.0f));
    painter.drawText(setArea, Qt::AlignCenter, QStringLiteral("%1\n%2%").arg(tr("Soll"), level));
    painter.setFont(widget->scaledFont(static_cast<float>(actualArea.height()), 20.0f));
    painter.drawText(actualArea, Qt::AlignCenter, QStringLiteral("%1\n%2%").arg(tr("Ist"), level));
    drawButtonF(&painter, footerButton, body, ink, ink, tr("Beenden"), false);
}

void Widget_Block_Light_Dimm_Dialog::switchTo(double on, double level)
{
    // Has no null check of its own, so the caller must have made sure that the owner exists. The
    // level is stored first, so the next repaint already shows it.
    Widget_Block_Light_Dimm* widget = dimmer();
    widget->dimmingValue = level;
    widget->writeLink(Widget_Block_Light_Dimm::Link_Switch, on);
    widget->writeLink(Widget_Block_Light_Dimm::Link_Dimming, level);
    slider->setValue(level);
}

void Widget_Block_Light_Dimm_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    Widget_Block_Light_Dimm* widget = dimmer();
    if (!widget)
        return;
    // The round buttons are tested as squares, so a press in a corner just outside the circle
    // counts too.
    const QPointF at = event->localPos().toPoint();
    if (onButton.contains(at)) {
        switchTo(1, 100);
    } else if (offButton.contains(at)) {
        switchTo(0, 0);
    } else if (setArea.contains(at)) {
        // Connected only when the keypad is made. Connecting on each press would apply one
        // accepted entry several times. If the keypad is destroyed, the QPointer turns null and
        // the next press makes and connects a new one.
        if (!keypad)
            connect(widget->dialogOnFirstUse(keypad), &Widget_Dialog_Input_Value::onAccept, this,
                    &Widget_Block_Light_Dimm_Dialog::onDialogInputAcceppt);
        keypad->setRange(0, 100);
        keypad->entryText = widget->dimmingText();
        keypad->showDialog(true, 0.98f);
    } else if (footerButton.contains(at)) {
        hideDialog();
    }
    // switchTo() changes the owner's value without asking for a repaint, so both widgets are
    // refreshed here.
    update();
    widget->update();
}

void Widget_Block_Light_Dimm_Dialog::onSliderValueChanged(double value)
{
    if (Widget_Block_Light_Dimm* widget = dimmer())
        widget->takeDimming(value);
}

void Widget_Block_Light_Dimm_Dialog::onDialogInputAcceppt()
{
    Widget_Block_Light_Dimm* widget = dimmer();
    if (!widget || !keypad)
        return;
    bool isNumber = false;
    const double value = keypad->entryText.toDouble(&isNumber);
    widget->takeDimming(isNumber ? value : 0.0);
}
