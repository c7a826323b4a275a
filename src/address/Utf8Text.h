#pragma once

#include <QString>

#include <optional>

// The text of `bytes` when they are whole, valid UTF-8; nothing otherwise, so
// the caller can fall back to the single-byte encoding it expects.
std::optional<QString> strictUtf8(const char* bytes, int length);
