/*
 * Decodes with a converter state, which counts invalid bytes and an incomplete sequence at the
 * end, and rejects the text for either.
 */
#include "Utf8Text.h"

#include <QTextCodec>

std::optional<QString> strictUtf8(const char* bytes, int length)
{
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForMib(106)->toUnicode(bytes, length, &state); // 106: UTF-8
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return std::nullopt;
    return text;
}
