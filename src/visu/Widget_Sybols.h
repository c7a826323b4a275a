#pragma once

// A simple shape (line, rectangle, circle, triangle or arrow) whose pen and
// fill switch between an off and an on colour pair by the linked variable,
// optionally with the variable's value written inside it. Rotation and zoom
// turn and scale the shape and the value text about the widget's centre; the
// frame stays upright at full size. Type 17 draws the shape stored in its
// "Symbol" parameter, the other types one fixed shape each. It only displays.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>

class Widget_Sybols : public Widget_Base
{
    Q_OBJECT
public:
    enum Link { Link_Value = 0 };
    // Parameter indexes; 1, 5, 6 and 8 are stored but not used, 10 does not exist.
    enum Param { Param_Shape = 0, Param_Text = 1, Param_Format = 2, Param_Factor = 3, Param_Offset = 4,
                 Param_ValueOn = 5, Param_ValueOff = 6, Param_ShowValue = 7, Param_Allow = 8, Param_LineWidth = 9,
                 Param_BackgroundOff = 11, Param_BackgroundOn = 12, Param_LineOff = 13, Param_LineOn = 14,
                 Param_Rotation = 15, Param_Zoom = 16, Param_Frame = 17 };
    // Shape codes of the "Symbol" parameter; any other code draws no shape.
    enum Shape { Shape_HorizontalLine = 0, Shape_VerticalLine = 1, Shape_Rectangle = 2, Shape_Circle = 3,
                 Shape_Triangle = 4, Shape_Arrow = 5 };

    // The shape a type always draws; -1 for type 17, whose shape is stored.
    static int fixedShapeOfType(int typeId);

    Widget_Sybols(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    void onLinkValueChanged(int slot, double value) override;
    // Off and no value text without a variable.
    void takeLinkValues() override;
    bool hasTextLayout() override { return false; }

    // On for every current value but exactly 0.
    bool isOn() const { return !(currentValue == 0.0); }

    int shape = Shape_Circle;     //!< shape code
    int lineWidth = 2;            //!< pixels; 0 no outline
    bool showValue = false;       //!< write the value text inside the shape
    QColor backgroundOff;         //!< fill while off
    QColor backgroundOn;          //!< fill while on
    QColor lineOff;               //!< outline and value text while off
    QColor lineOn;                //!< outline and value text while on
    float rotation = 0.0f;        //!< degrees, clockwise
    float zoom = 100.0f;          //!< percent
    Widget_Frame3D frame;         //!< around the widget, never turned
    QString format;               //!< C format of the value text; empty: no value text
    double factor = 1.0;          //!< of the value text
    double offset = 0.0;          //!< of the value text
    double currentValue = 0.0;    //!< last value of the link
    QString valueText;            //!< the formatted value

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawShape(QPainter& painter, int w, int h) const;
};
