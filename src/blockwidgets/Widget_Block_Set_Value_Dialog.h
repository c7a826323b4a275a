#pragma once

// The set value widget's dialog: the current value (as the widget shows it)
// in a field that opens the value keypad, a vertical slider and the footer
// key "Beenden". The slider is set from the widget each time the dialog is
// shown and is not moved by values that arrive while it is open; the text
// follows them.

#include "Widget_Dialog_Base.h"

#include <QPointer>
#include <QRectF>

class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class Widget_Base_Slider;
class Widget_Block_Set_Value;
class Widget_Dialog_Input_Value;

class Widget_Block_Set_Value_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Set_Value_Dialog(Widget_Block_Set_Value* owner);

    // Grid 5 x 6 (margin 10): the value field over three columns, the
    // slider in the fourth, the footer key.
    void layoutPanel(int width, int height) override;

    Widget_Base_Slider* slider = nullptr;          //!< child of the dialog, reports to the widget
    QPointer<Widget_Dialog_Input_Value> keypad;    //!< made at the first press on the value field
    QRectF valueArea;                              //!< page pixels
    QRectF sliderArea;                             //!< page pixels
    QRectF footerButton;                           //!< "Beenden"

public slots:
    // The keypad's entry (0 when it is no number) within the widget's
    // limits, the maximum first, so a minimum above the maximum wins.
    void onDialogInputValueAcceppt();
    // The slider's value as it reports it, on its step and within its range.
    void onSliderValueChanged(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The owner; null once it is gone.
    Widget_Block_Set_Value* setValueWidget() const;
};
