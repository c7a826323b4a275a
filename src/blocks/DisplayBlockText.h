#pragma once

// Number parameters of the display blocks: a text that is not a number
// counts as 0 and so imposes no minimum.

#include "Utf8Text.h"

#include <QString>

inline int displayNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A size parameter (in grid units) held to its editor's range as it is read:
// a project file or a program load may hold any number, and the units are
// multiplied into pixels. A text that is not a number still gives 0.
inline int displaySize(const QString& text, int low, int high)
{
    const int value = displayNumber(text);
    if (value == 0)
        return 0;
    return value < low ? low : value > high ? high : value;
}

// What a display block measures and draws of a text of any length: no block
// is ever wider or higher than this much shows.
constexpr int ShownCharacters = 1000;
constexpr int ShownLines = 50;
