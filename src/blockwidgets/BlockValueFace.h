#pragma once

// The face that the value display and the set value widget share: the value
// of the variable at link slot 0 as a large number over the caption, between
// two separator lines. The top band stays empty but for the set value
// widget's gear at its right end. Rectangles and fonts are computed when the
// widget is laid out, so a repaint on every telegram only draws.

#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QString>

class QPainter;
class QPixmap;
class Widget_Base;
class Widget_Block_Base;

class BlockValueFace
{
public:
    // The text shown for a value of the slot's variable: divided by the
    // factor and reduced by the offset (displayedValueOf), then printed
    // through the format with the variable's signed flag and data type. Empty
    // when the slot names no variable of the project, and for a format that
    // is not one number conversion.
    static QString displayText(const Widget_Base* widget, int slot, double value, const QString& format,
                               double factor, double offset);

    // Sets the widget's grid to `columns` x 4 cells (margin 8) and lays the
    // face out on it: the gear cell at the right end of the top row, the
    // value band over rows 1 and 2, the caption band in row 3, a separator
    // under the top row and one over the caption; the value font is 40 % of
    // its band, the caption font 50 % of its band (40 % for two lines).
    void layOut(Widget_Block_Base* widget, int columns);

    // The number to show; laid out once here, not at every repaint.
    void setValueText(const QString& text);

    // Background (faded by the widget's transparency), the gear when given,
    // the value centred at the bottom of its band, the caption with the
    // widget's alignment, the separators and the block border. The caller
    // draws the designer decoration after it.
    void paint(QPainter* painter, const Widget_Block_Base* widget, const QPixmap* gear) const;

    QRect gearCell;             //!< top row, last column; drawn only by the set value widget
    QRect valueBand;            //!< rows 1 and 2
    QRect captionBand;          //!< row 3
    float upperSeparator = 0;   //!< y of the line under the top row
    float lowerSeparator = 0;   //!< y of the line over the caption
    QFont valueFont;            //!< 40 % of the value band's height
    QFont captionFont;          //!< 50 % of the caption band's height, 40 % with a line feed
    QStaticText valueText;      //!< the shown number, laid out for the value font
};
