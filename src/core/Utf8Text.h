#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of `bytes` when they are whole, valid UTF-8; nothing otherwise, so
// the caller can fall back to the single-byte encoding it expects.
std::optional<QString> strictUtf8(const char* bytes, int length);

// A text value of at most `capacity` bytes, ended by its first zero byte or
// by the capacity: UTF-8 when the bytes are valid UTF-8, else Latin-1.
QString zeroEndedText(const char* bytes, int capacity);

// The UTF-8 bytes of `text`, cut to at most `maxBytes` without splitting a character.
QByteArray utf8Prefix(const QString& text, int maxBytes);
