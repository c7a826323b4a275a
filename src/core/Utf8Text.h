#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text of `bytes` when they are whole, valid UTF-8; nothing otherwise, so
// the caller can fall back to the single-byte encoding it expects.
std::optional<QString> strictUtf8(const char* bytes, int length);

// A text value of at most `capacity` bytes, ended by its first zero byte or
// by the capacity: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString zeroEndedText(const char* bytes, int capacity);

// The UTF-8 bytes of `text`, cut to at most `maxBytes` without splitting a character.
QByteArray utf8Prefix(const QString& text, int maxBytes);

// The first bytes of `utf8`, at most `maxBytes`, cut between two characters.
std::string_view utf8Head(std::string_view utf8, std::size_t maxBytes);

// What a view measures and draws of a text of any length (a damaged file, a
// controller's answer): at most the first `maxCharacters` characters and
// `maxLines` lines, an ellipsis where it was cut. Measuring megabytes of text
// would hold the window; the stored text stays as it is.
QString shownPart(const QString& text, int maxCharacters, int maxLines);
// The same of UTF-8 bytes: only about the head that can show is decoded.
QString shownPart(std::string_view utf8, int maxCharacters, int maxLines);
