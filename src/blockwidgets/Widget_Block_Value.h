#pragma once

// The value display (type 2005): the value of one variable as a large number
// over a caption. It has no dialog and does nothing on a click. The shown
// number is the last value received divided by the factor and reduced by the
// offset, printed through the format; it starts from 0, not from the
// project's value, until the first telegram arrives.

#include "BlockValueFace.h"
#include "Widget_Block_Base.h"

#include <QString>

class Widget_Block_Value : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param { Param_Format = 3, Param_Factor = 4, Param_Offset = 5 };
    enum Link { Link_Value = 0 };

    Widget_Block_Value(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void resized(int width, int height) override;
    // "Anzeige" with the caption, "Anzeige Wert" with format, factor and offset.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // The widget has one slot: any value is the last value.
    void onLinkValueChanged(int slot, double value) override;

    QString format;          //!< C format of one number
    double factor = 1.0;     //!< the value is divided by it; 0 divides by nothing
    double offset = 0.0;     //!< subtracted after the division
    double lastValue = 0.0;  //!< last value received for the slot, units of the variable
    QString displayText;     //!< what the value band shows; empty without a variable
    BlockValueFace face;     //!< bands, separators and fonts

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateDisplayText();
};
