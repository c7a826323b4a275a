#pragma once

// A bar that shows the value of the variable at its only link slot as the
// filled share between a minimum and a maximum, optionally with a text and
// the formatted value on top. It only displays: it writes nothing, and in the
// operating mode the mouse goes on to the page beneath. The horizontal and
// the vertical bar differ only in where the fill grows from.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QRectF>
#include <QString>

class Widget_Progress_Base : public Widget_Base
{
    Q_OBJECT
public:
    enum Param { Param_Minimum = 0, Param_Maximum = 1, Param_Format = 2, Param_Text = 3, Param_ShowValue = 4,
                 Param_Invert = 5, Param_Fill = 8, Param_Background = 9, Param_Font = 10, Param_Frame = 11 };
    enum Link { Link_Value = 0 };

    Widget_Progress_Base(Widget_Page* page, DB_Widget stored);

    // The percent stays as it was until the next telegram.
    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // A matching telegram reads the value from the variable and recomputes the percent.
    bool onTelegram(DB_Address_Network_Telegram telegram) override;
    // The new variable's value and its percent; empty without a variable.
    void takeLinkValues() override;

    // The value becomes the linked variable's current value, when there is one.
    void refreshValue();
    // The filled share of the value between minimum and maximum, 0 to 100.
    // Equal limits leave no range to fill: the bar is empty.
    void updatePercent();
    // What is drawn over the bar: the text directly followed by the formatted value.
    QString displayText() const;

    double percent = 0.0;      //!< filled share, 0 to 100
    double value = 0.0;        //!< last value read from the variable
    double maximum = 100.0;    //!< value of a full bar
    double minimum = 0.0;      //!< value of an empty bar
    QString text;              //!< prefix of the value, translated, escapes resolved
    QString format;            //!< C number format
    bool inverted = false;     //!< fill from the opposite end
    bool valueVisible = true;  //!< draw text and value
    QColor fontColor;          //!< outlines and text
    QColor backgroundColor;    //!< unfilled part
    QColor fillColor;          //!< filled part
    Widget_Frame3D frame;      //!< around the widget

protected:
    // The background rectangle, then the fill rectangle over it, each with a
    // one-pixel outline in the font colour; the text, the frame and the studio
    // decoration on top. The classes choose the two rectangles and their order.
    void paintBar(QPaintEvent* event, const QRectF& lower, const QColor& lowerColour, const QRectF& upper,
                  const QColor& upperColour);
};
