#pragma once

// The light dimmer's dialog: the set and the actual dimming value (the
// keypad opens on the set value), a vertical slider from 0 to 100 %, a white
// circle that switches fully on, a black one that switches off, and the
// footer key "Beenden". The buttons write the switch too but leave the
// widget's switch to the controller's report of the written value.

#include "Widget_Dialog_Base.h"

#include <QPointer>
#include <QRectF>

class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class Widget_Base_Slider;
class Widget_Block_Light_Dimm;
class Widget_Dialog_Input_Value;

class Widget_Block_Light_Dimm_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Light_Dimm_Dialog(Widget_Block_Light_Dimm* owner);

    // Grid 5 x 6 (margin 10): set and actual value left and right of the
    // slider, the on and off circles below them, the footer key.
    void layoutPanel(int width, int height) override;

    Widget_Base_Slider* slider = nullptr;       //!< 0 to 100, step 1; child of the dialog
    QPointer<Widget_Dialog_Input_Value> keypad; //!< made at the first press on the set value
    QRectF setArea;                             //!< page pixels
    QRectF actualArea;
    QRectF sliderArea;
    QRectF onButton;                            //!< whole pixels, a square
    QRectF offButton;                           //!< whole pixels, a square
    QRectF footerButton;                        //!< "Beenden"

public slots:
    void onSliderValueChanged(double value);
    // The keypad's entry (0 when it is no number; the keypad keeps it within 0 to 100).
    void onDialogInputAcceppt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The owner; null once it is gone.
    Widget_Block_Light_Dimm* dimmer() const;
    // Writes the switch and the dimming value and moves the slider to it.
    void switchTo(double on, double level);
};
