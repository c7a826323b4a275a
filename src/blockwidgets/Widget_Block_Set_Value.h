#pragma once

// The set value widget (type 2004): the value of one variable shown like the
// value display, with a gear in the top band. A click anywhere opens its
// dialog, whose slider and keypad write a new value at once. Minimum,
// maximum, step, slider and keypad are in the units of the variable; only
// the shown number is converted by factor and offset.

#include "BlockValueFace.h"
#include "Widget_Block_Base.h"

#include <QString>

class QPixmap;

class Widget_Block_Set_Value : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param { Param_Minimum = 3, Param_Maximum = 4, Param_Step = 5, Param_Format = 6, Param_Factor = 7,
                 Param_Offset = 8 };
    enum Link { Link_Value = 0 };

    Widget_Block_Set_Value(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void resized(int width, int height) override;
    // "Anzeige" with the caption, "Anzeige Wert" with parameters 3 to 8.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // The widget has one slot: any value is the current value.
    void onLinkValueChanged(int slot, double value) override;
    // A click anywhere opens the dialog.
    Widget_Dialog_Base* createDialog() override;

    // The value becomes the current one and is written to the variable
    // (and, while connected, to the controller); the widget and its dialog
    // show it. An unlinked widget keeps it without writing.
    void takeValue(double value);
    // The current value as the keypad shows it: the general form, 6 digits.
    QString currentValueText() const;

    double minimum = 0.0;       //!< lowest value of the slider and the keypad
    double maximum = 100.0;     //!< highest value; a minimum above it wins
    double step = 10.0;         //!< slider step; 0 continuous
    QString format;             //!< C format of one number
    double factor = 1.0;        //!< the shown number is the value divided by it; 0 divides by nothing
    double offset = 0.0;        //!< subtracted after the division
    double currentValue = 0.0;  //!< last value received or written, units of the variable
    QString displayText;        //!< the shown number; empty without a variable
    QPixmap* gear = nullptr;    //!< the main window's cached gear; null without a window
    BlockValueFace face;        //!< bands, gear cell, separators and fonts

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateDisplayText();
};
