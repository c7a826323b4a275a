#include "Utf8Text.h"

#include <QTextCodec>

#include <algorithm>
#include <cstring>

std::optional<QString> strictUtf8(const char* bytes, int length)
{
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForMib(106)->toUnicode(bytes, length, &state); // 106: UTF-8
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return std::nullopt;
    return text;
}

QString zeroEndedText(const char* bytes, int capacity)
{
    const void* zero = std::memchr(bytes, 0, static_cast<size_t>(capacity));
    const int length = zero ? static_cast<int>(static_cast<const char*>(zero) - bytes) : capacity;
    return strictUtf8(bytes, length).value_or(QString::fromLatin1(bytes, length));
}

QByteArray utf8Prefix(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    // The cut lies between two characters when the first byte left out starts one.
    int length = std::max(0, maxBytes);
    while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    bytes.truncate(length);
    return bytes;
}

QString shownPart(const QString& text, int maxCharacters, int maxLines)
{
    int lines = 1;
    const int end = std::min(text.size(), maxCharacters + 1);
    for (int i = 0; i < end; ++i) {
        if (i == maxCharacters || (text[i] == QLatin1Char('\n') && ++lines > maxLines))
            return text.left(i) + QChar(0x2026);
    }
    return text;
}

std::string_view utf8Head(std::string_view utf8, std::size_t maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    // The cut lies between two characters when the first byte left out starts one.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

QString shownPart(std::string_view utf8, int maxCharacters, int maxLines)
{
    // A character takes at most four bytes: the head decoded holds every
    // character that can show, and one more to tell that the text goes on.
    const std::size_t maxBytes = 4 * static_cast<std::size_t>(std::max(maxCharacters, 0)) + 4;
    const std::string_view head = utf8Head(utf8, maxBytes);
    return shownPart(QString::fromUtf8(head.data(), static_cast<int>(head.size())), maxCharacters, maxLines);
}
