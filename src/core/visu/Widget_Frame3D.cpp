/*
 * Turns a frame value into its semicolon text and back, both in one field order, and tests such
 * values for visibility and equality.
 */
#include "Widget_Frame3D.h"

#include "WidgetColourText.h"

#include <QStringList>

Widget_Frame3D Widget_Frame3D::fromString(const std::string& text)
{
    Widget_Frame3D frame;
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(';'));
    // Listed in text order, right before top, because the index i picks the target; toString() has
    // to write the same order.
    int* const numbers[] = {&frame.width, &frame.left, &frame.right, &frame.top, &frame.bottom};
    for (int i = 0; i < parts.size() && i < 8; ++i) {
        const QString& part = parts.at(i);
        if (i < 5)
            *numbers[i] = part.toInt(); // 0 when not a number
        else if (i == 5)
            frame.lineColour = colorFromParamText(part);
        else if (i == 6)
            frame.type = part.toInt();
        else
            frame.colour3D = colorFromParamText(part);
    }
    return frame;
}

QString Widget_Frame3D::toString() const
{
    return QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8")
        .arg(width)
        .arg(left)
        .arg(right)
        .arg(top)
        .arg(bottom)
        .arg(lineColour.name())
        .arg(type)
        .arg(colour3D.name());
}

bool Widget_Frame3D::isDrawn() const
{
    // With width 1 and no side flagged, type 1 is drawn and type 0 is not.
    return width >= 1 && (left || top || right || bottom || type != 0);
}

bool Widget_Frame3D::operator==(const Widget_Frame3D& other) const
{
    // Two flat frames that differ only in colour3D are unequal.
    return type == other.type && width == other.width && left == other.left && top == other.top &&
           right == other.right && bottom == other.bottom && colour3D == other.colour3D &&
           lineColour == other.lineColour;
}
