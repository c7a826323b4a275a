/*
 * Renders numbers as text and applies user formats to them. One part tries rising precisions until
 * the text reads back as the same double. The other works in two stages: a scan accepts literal
 * text around exactly one conversion and records its bounds and letter, then only that piece goes
 * to snprintf. The literals are joined on afterwards and the whole is cut to the byte limit.
 */
#include "NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#endif

std::string numberText(double value)
{
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    // For 16.373819, precision 6 gives 16.3738 and 7 gives 16.37382, which read back as other
    // doubles; 8 gives 16.373819 and ends the loop.
    for (int precision = 6; precision <= 15; ++precision) {
        const std::to_chars_result written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
        if (written.ec != std::errc())
            continue;
        double back = 0;
        const std::from_chars_result read = std::from_chars(buffer, written.ptr, back);
        // Precision 15 is taken even when it does not read back: 0.1 + 0.2 comes out as "0.3".
        if (precision == 15 || (read.ec == std::errc() && back == value))
            return std::string(buffer, written.ptr);
    }
    return "0";
}

long long truncatedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // The bound is 2^63, since LLONG_MAX itself has no exact double. Casting a double outside the
    // range of long long is undefined, so both ends are caught first.
    if (value >= 9.2233720368547758e18)
        return LLONG_MAX;
    if (value <= -9.2233720368547758e18)
        return LLONG_MIN;
    return static_cast<long long>(value);
}

namespace {

constexpr std::size_t MaxFormattedBytes = 254;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads up to three digits; false when a fourth follows.
bool skipDigits(const std::string& text, std::size_t& i)
{
    int count = 0;
    // No digits at all is fine too, so "%d" and "%.f" pass.
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        if (++count > 3)
            return false;
    }
    return true;
}

// Drops a multi-byte UTF-8 sequence that the bound cut short.
void trimCutSequence(std::string& text)
{
    std::size_t lead = text.size();
    int continuation = 0;
    // Steps back over continuation bytes to the byte that should lead them; the limit of 4 exceeds
    // the three that a sequence can have.
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80 && continuation < 4) {
        --lead;
        ++continuation;
    }
    if (lead == 0)
        return;
    const unsigned char first = static_cast<unsigned char>(text[lead - 1]);
    int expected = 0;
    if ((first & 0xE0) == 0xC0)
        expected = 1;
    else if ((first & 0xF0) == 0xE0)
        expected = 2;
    else if ((first & 0xF8) == 0xF0)
        expected = 3;
    else
        return;
    // A three-byte character cut after its second byte has one continuation byte where two are
    // expected, so the lead byte and everything after it go.
    if (continuation < expected)
        text.resize(lead - 1);
}

// snprintf in the "C" locale, so the decimal point never follows the user's.
template <class T>
int printInCLocale(char* buffer, std::size_t size, const char* format, T value)
{
#if defined(__unix__) || defined(__APPLE__)
    // Created on first use and kept for the life of the process. uselocale switches the calling
    // thread only, so other threads keep their locale.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t previous = cLocale ? uselocale(cLocale) : static_cast<locale_t>(nullptr);
    const int n = std::snprintf(buffer, size, format, value);
    if (cLocale)
        uselocale(previous);
    return n;
#else
    return std::snprintf(buffer, size, format, value);
#endif
}

} // namespace

bool formatNumberValue(const std::string& format, long long integer, double real, std::string& out,
                       IntegerWidth width)
{
    // Cleared before the scan so that each refusal leaves it empty; `out` must therefore not be
    // the same string as `format`.
    out.clear();
    std::size_t start = std::string::npos; // where the one conversion begins
    std::size_t end = 0;                   // one past its letter
    bool longFlag = false;
    char letter = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        // Both signs are stepped over together, so "%%d" is literal text and holds no conversion.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        if (start != std::string::npos)
            return false; // a second conversion
        start = i;
        std::size_t j = i + 1;
        // strchr also matches the terminating null, so a null byte inside the format has to be
        // excluded explicitly.
        while (j < format.size() && std::strchr("-+ #0", format[j]) && format[j] != '\0')
            ++j;
        if (!skipDigits(format, j))
            return false;
        if (j < format.size() && format[j] == '.') {
            ++j;
            if (!skipDigits(format, j))
                return false;
        }
        if (j < format.size() && format[j] == 'l') {
            longFlag = true;
            ++j;
        }
        if (j >= format.size() || !std::strchr("diouxXfFeEgG", format[j]) || format[j] == '\0')
            return false;
        letter = format[j];
        if (longFlag && !std::strchr("fFeEgG", letter))
            return false;
        end = j + 1;
        i = j;
    }
    if (start == std::string::npos)
        return false;

    const bool integerLetter = std::strchr("diouxX", letter) != nullptr;
    const bool signedLetter = letter == 'd' || letter == 'i';
    // With the low 32 bits all set, "%d" prints -1 and "%u" prints 4294967295.
    if (width == IntegerWidth::Bits32) {
        const auto bits = static_cast<std::uint32_t>(static_cast<unsigned long long>(integer));
        integer = signedLetter ? static_cast<long long>(static_cast<std::int32_t>(bits)) : static_cast<long long>(bits);
    }
    std::string conversion = format.substr(start, end - start);
    // The integer arguments are 64 bits wide, so "%5d" has to become "%5lld".
    if (integerLetter)
        conversion.insert(conversion.size() - 1, "ll");
    char buffer[MaxFormattedBytes + 1];
    const int n = integerLetter ? (signedLetter
                                       ? printInCLocale(buffer, sizeof buffer, conversion.c_str(), integer)
                                       : printInCLocale(buffer, sizeof buffer, conversion.c_str(),
                                                        static_cast<unsigned long long>(integer)))
                                : printInCLocale(buffer, sizeof buffer, conversion.c_str(), real);
    if (n < 0)
        return false;
    // snprintf returns the length the full text would have had: "%999d" gives 999 although the
    // buffer holds only 254 bytes.
    std::string converted(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), MaxFormattedBytes));

    // The literal parts with "%%" as one percent sign.
    const auto literal = [](const std::string& part) {
        std::string text;
        for (std::size_t i = 0; i < part.size(); ++i) {
            text += part[i];
            if (part[i] == '%' && i + 1 < part.size() && part[i + 1] == '%')
                ++i;
        }
        return text;
    };
    out = literal(format.substr(0, start)) + converted + literal(format.substr(end));
    if (out.size() > MaxFormattedBytes)
        out.resize(MaxFormattedBytes);
    // The cut may fall inside a character of the literal text.
    trimCutSequence(out);
    return true;
}
