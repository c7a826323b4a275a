#pragma once

// Number parameters of the display blocks: a text that is not a number
// counts as 0 and so imposes no minimum.

#include <QString>

inline int displayNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}
