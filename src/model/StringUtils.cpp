#include "StringUtils.h"

#include <cctype>
#include <cstdio>

std::string replaceAll(std::string text, const std::string& search, const std::string& replacement)
{
    replaceAllInPlace(text, search, replacement);
    return text;
}

bool replaceAllInPlace(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return false;
    bool replaced = false;
    std::size_t pos = 0;
    while ((pos = text.find(search, pos)) != std::string::npos) {
        text.replace(pos, search.size(), replacement);
        // Continue after the inserted text so a replacement holding the
        // search text is not replaced again.
        pos += replacement.size();
        replaced = true;
    }
    return replaced;
}

std::string toHexString(const unsigned char* bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    if (!bytes || count <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    return out;
}

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::size_t hexToBytes(unsigned char* out, std::size_t capacity, const std::string& hex)
{
    std::size_t written = 0;
    if (!out)
        return 0;
    for (std::size_t i = 0; i + 1 < hex.size() && written < capacity; i += 2) {
        // As strtol in base 16 on the pair: a pair that does not start with a
        // digit is 0, a second character that is not one ends the number.
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        int value = 0;
        if (high >= 0)
            value = low >= 0 ? high * 16 + low : high;
        out[written++] = static_cast<unsigned char>(value);
    }
    return written;
}

std::string trimSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitString(const char* text, char delimiter)
{
    std::vector<std::string> pieces;
    if (!text || delimiter == '\0')
        return pieces;
    std::string current;
    for (const char* p = text; *p; ++p) {
        if (*p != delimiter) {
            current += *p;
        } else if (p != text) {
            pieces.push_back(current);
            current.clear();
        }
    }
    if (!current.empty())
        pieces.push_back(current);
    return pieces;
}

std::vector<std::string> splitString(const char* text, const char* delimiter)
{
    if (!delimiter)
        return {};
    return splitString(text, *delimiter);
}
