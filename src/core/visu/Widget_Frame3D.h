#pragma once

// The value of a frame parameter: how a widget's border is drawn. A flat
// frame draws separate lines on the flagged sides; a raised or sunken frame is
// a shade panel round the whole widget. Stored as the frame text
// "width;left;right;top;bottom;line colour;type;3D colour" (right before top).

#include <QColor>
#include <QString>

#include <string>

class Widget_Frame3D
{
public:
    // Missing trailing fields keep their defaults; a field that is not a
    // number reads as 0; the empty text gives the default frame with width 0.
    // Colours read as parameter colours do: "#rrggbb" or bare hexadecimal
    // digits (colorFromParamText()).
    static Widget_Frame3D fromString(const std::string& text);
    QString toString() const;
    // Width at least 1 and a side flag set or a shaded type.
    bool isDrawn() const;

    bool operator==(const Widget_Frame3D& other) const;
    bool operator!=(const Widget_Frame3D& other) const { return !(*this == other); }

    int type = 0;                          //!< 0 flat, 1 raised, anything else sunken
    int width = 1;                         //!< line width, pixels
    int left = 0;                          //!< 0 or 1: a flat frame draws the left side
    int top = 0;                           //!< 0 or 1
    int right = 0;                         //!< 0 or 1
    int bottom = 0;                        //!< 0 or 1
    QColor colour3D = QColor(0xdf, 0xdf, 0xde); //!< raised or sunken panel
    QColor lineColour = Qt::black;         //!< lines of a flat frame
};
