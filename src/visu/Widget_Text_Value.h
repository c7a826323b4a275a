#pragma once

// A fixed text followed by, or right-aligned beside, the display text of the
// variable linked at its only link slot: the value with an offset, a factor
// and a C number format.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>

class Widget_Text_Value : public Widget_Base
{
    Q_OBJECT
public:
    enum Param { Param_Text = 0, Param_Format = 1, Param_Factor = 2, Param_Offset = 3, Param_Background = 6,
                 Param_Font = 7, Param_Rotation = 8, Param_Zoom = 9, Param_ValueAlignment = 10, Param_Frame = 12 };
    enum Link { Link_Value = 0 };
    // Where the value stands: right after the text, or at the right edge.
    enum ValueAlignment { Value_After_Text = 0, Value_Right = 1 };

    Widget_Text_Value(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // The value is read again from the variable; the passed one is not used.
    void onLinkValueChanged(int slot, double value) override;
    // No text without a variable.
    void takeLinkValues() override;

    QString text;              //!< translated, escapes resolved
    QString format;            //!< C number format
    double factor = 1.0;       //!< applied to value + offset
    double offset = 0.0;       //!< added before the factor
    QColor backgroundColor;    //!< box fill
    QColor fontColor;          //!< text colour
    float rotation = 0.0f;     //!< degrees
    float zoomPercent = 100.0f; //!< text size in percent while rotated
    int valueAlignment = Value_After_Text; //!< ValueAlignment
    Widget_Frame3D frame;      //!< around the box
    QString valueText;         //!< the linked variable's display text

protected:
    void paintEvent(QPaintEvent* event) override;
};
