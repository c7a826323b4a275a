#pragma once

// Contents of script files for the tests: made from a plain text as the
// export makes them, or bytes that are no script file at all.

#include "LiteralCode.h"

#include <QByteArray>

#include <string>

// A script file holding that plain UTF-8 text.
inline QByteArray scriptFileOf(const std::string& plain)
{
    return QByteArray::fromStdString(scrambleText(plain));
}

// The same bytes for the same seed on every run.
inline QByteArray pseudoRandomBytes(unsigned seed, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes.append(static_cast<char>(seed >> 16));
    }
    return bytes;
}
