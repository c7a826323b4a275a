#pragma once

// The room controller's dialog: the four mode keys in the top row, minus,
// set point and plus below them, the heating and cooling release keys in
// the fourth row and "Beenden" at the foot. A press on the set point opens
// the value keypad for the current mode's set point.

#include "Widget_Dialog_Base.h"

#include <QPointer>
#include <QRectF>

#include <array>

class QMouseEvent;
class QPaintEvent;
class QPixmap;
class Widget_Block_Room_Controller;
class Widget_Dialog_Input_Value;

class Widget_Block_Room_Controller_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Room_Controller_Dialog(Widget_Block_Room_Controller* owner);

    // Grid 4 x 6 (margin 10). The release keys follow the owner's flags at
    // the time of the layout: both offered (or neither) side by side in
    // columns 1 and 2, one alone over two columns; an absent key's
    // rectangles are empty.
    void layoutPanel(int width, int height) override;

    // The key of a mode (1 comfort to 4 frost); empty for any other value.
    QRectF modeKey(int mode) const;

    std::array<QRectF, 4> modeKeys; //!< comfort, standby, night, frost; page pixels
    QRectF minusKey;
    QRectF plusKey;
    QRectF setPointBox;
    QRectF heatingFrame;            //!< the heating key; empty when it is not offered
    QRectF heatingIconRect;
    QRectF coolingFrame;            //!< the cooling key; empty when it is not offered
    QRectF coolingIconRect;
    QRectF footerRect;              //!< "Beenden"
    QPointer<Widget_Dialog_Input_Value> keypad; //!< made at the first press on a linked set point

public slots:
    // The keypad's entry becomes the current mode's set point.
    void onDialogInputValueAcceppt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The owner; null once it is gone.
    Widget_Block_Room_Controller* controller() const;
    // The first key that holds the point acts: minus, plus, the set point,
    // the mode keys, the release keys, "Beenden".
    void pressAt(Widget_Block_Room_Controller* widget, const QPointF& at);
    // The keypad (made once the current mode's set point is linked), shown
    // with that set point when it may be changed.
    void openKeypad(Widget_Block_Room_Controller* widget);

    std::array<QPixmap*, 4> m_modeIcons{}; //!< comfort, standby, night, frost
};
