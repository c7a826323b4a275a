#pragma once

// Colours as pages and widgets store them: hexadecimal text.

#include <QColor>
#include <QString>

// Eight lower-case hexadecimal digits: alpha (always ff), red, green, blue.
QString colorToHexText(const QColor& color);
// Every "#" removed, the rest read as a hexadecimal number (0 when it is not
// one); its low 24 bits are red, green and blue, opaque. An empty or
// malformed text reads as black.
QColor colorFromHexText(const QString& text);
// A colour as widget parameters and frame texts hold it: "#" and more is
// one of Qt's colour names ("#rrggbb", as the editors write it); anything
// else reads as colorFromHexText() does (the scheme's names have no "#").
QColor colorFromParamText(const QString& text);
