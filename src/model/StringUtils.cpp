#include "StringUtils.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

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

// The value of each hex digit, -1 for every other character.
struct HexDigits {
    signed char value[256];
    constexpr HexDigits() : value{}
    {
        for (int c = 0; c < 256; ++c)
            value[c] = -1;
        for (int d = 0; d < 10; ++d)
            value['0' + d] = static_cast<signed char>(d);
        for (int d = 0; d < 6; ++d) {
            value['a' + d] = static_cast<signed char>(10 + d);
            value['A' + d] = static_cast<signed char>(10 + d);
        }
    }
};
constexpr HexDigits Hex;

int hexDigit(char c)
{
    return Hex.value[static_cast<unsigned char>(c)];
}

} // namespace

std::size_t hexToBytes(unsigned char* out, std::size_t capacity, std::string_view hex)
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

std::vector<std::string_view> splitStringHead(std::string_view text, char delimiter, std::size_t maxPieces)
{
    std::vector<std::string_view> pieces;
    if (delimiter == '\0')
        return pieces;
    // A delimiter at the very start ends no piece; an empty rest after the
    // last delimiter is none either. A zero byte ends the text.
    std::size_t start = !text.empty() && text.front() == delimiter ? 1 : 0;
    while (pieces.size() < maxPieces && start < text.size()) {
        std::size_t end = text.find(delimiter, start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        const std::size_t zero = piece.find('\0');
        if (zero != std::string_view::npos) {
            if (zero > 0)
                pieces.push_back(piece.substr(0, zero));
            break;
        }
        pieces.push_back(piece);
        if (last)
            break;
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> splitString(const char* text, char delimiter)
{
    std::vector<std::string> pieces;
    if (!text)
        return pieces;
    for (std::string_view piece : splitStringHead(text, delimiter, static_cast<std::size_t>(-1)))
        pieces.emplace_back(piece);
    return pieces;
}

std::vector<std::string> splitString(const char* text, const char* delimiter)
{
    if (!delimiter)
        return {};
    return splitString(text, *delimiter);
}

namespace {

// A number's text never exceeds what a 64-byte buffer holds.
constexpr std::size_t MaxNumberText = 63;

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* skipSpaces(const char* p, const char* end)
{
    while (p < end && isCSpace(*p))
        ++p;
    return p;
}

// Leading white space and one sign, as the C library's number readers take them.
const char* skipSpacesAndSign(const char* p, const char* end, bool& negative)
{
    p = skipSpaces(p, end);
    negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    return p;
}

} // namespace

// atoi as the C library on this platform does it (a long, cut to 32 bits),
// independent of the locale. Fields written with "%u" are read through it:
// a value up to UINT_MAX wraps around, so an int written as unsigned reads
// back as itself. Beyond that, and below INT_MIN, the value saturates.
int textToInt(std::string_view text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* p = skipSpacesAndSign(text.data(), end, negative);
    constexpr long long Beyond = static_cast<long long>(UINT_MAX) + 1;
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > Beyond)
            value = Beyond;
    }
    if (negative)
        return value > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-value);
    if (value > static_cast<long long>(UINT_MAX))
        return INT_MAX;
    return static_cast<int>(static_cast<unsigned>(value));
}

// strtoul with base 0 (0x.. hexadecimal, 0.. octal), saturating at the
// 32-bit range, independent of the locale.
unsigned textToUInt(std::string_view text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* p = skipSpacesAndSign(text.data(), end, negative);
    int base = 10;
    if (p < end && *p == '0') {
        if (end - p > 2 && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) {
            base = 16;
            p += 2;
        } else {
            base = 8;
        }
    }
    std::uint64_t value = 0;
    bool saturated = false;
    for (; p < end; ++p) {
        int digit;
        const char c = *p;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else
            break;
        if (digit >= base)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > UINT_MAX) {
            value = UINT_MAX;
            saturated = true;
        }
    }
    if (saturated)
        return UINT_MAX;
    auto result = static_cast<unsigned>(value);
    return negative ? 0u - result : result;
}

namespace {

// The texts of the records ("%f": digits, a point, six digits) mostly have no
// more than fifteen digits: read as one integer and divided by a power of
// ten, both exact as doubles, the one rounding of the division gives the
// correctly rounded value that strtod gives, without the general conversion.
// False (and nothing read) for anything else, an exponent among it.
bool readPlainDecimal(const char* p, const char* end, double& value)
{
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (count == 15)
                return false;
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
            ++count;
            decimals += point ? 1 : 0;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0 || (p < end && (*p == 'e' || *p == 'E')))
        return false;
    value = static_cast<double>(digits) / PowersOfTen[decimals];
    return true;
}

} // namespace

// strtod in the C locale.
double textToDouble(std::string_view text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* p = skipSpacesAndSign(text.data(), end, negative);
    double value = 0.0;
    std::chars_format format = std::chars_format::general;
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        format = std::chars_format::hex;
        p += 2;
    } else if (readPlainDecimal(p, end, value)) {
        return negative ? -value : value;
    }
    if (p < end && (*p == '+' || *p == '-'))
        return 0.0; // a second sign: strtod converts nothing
    const auto result = std::from_chars(p, end, value, format);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; decide overflow vs underflow by
        // the exponent's sign as strtod would (HUGE_VAL or 0).
        value = HUGE_VAL;
        for (const char* q = p; q < result.ptr; ++q) {
            if ((*q == 'e' || *q == 'E' || *q == 'p' || *q == 'P') && q + 1 < result.ptr && q[1] == '-') {
                value = 0.0;
                break;
            }
        }
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

// "%f" in the C locale: fixed, six decimals. A value whose fixed text would not
// fit the 63 characters of the number buffer (about 1e55 and more) is written
// in the shortest exponent form that reads back to the same double, so such a
// value is neither cut nor rounded (at most 24 characters).
std::string formatDouble(double value)
{
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc() || static_cast<std::size_t>(result.ptr - buffer) > MaxNumberText)
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}

