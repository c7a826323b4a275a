#include "DB_Data_Base.h"

#include "LiteralCode.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Shared by every record of every class: the offset at which the next lookup
// starts. Records are parsed on the GUI thread only.
std::size_t g_searchPosition = 0;

constexpr char FieldSeparator = '\x02';
constexpr char FieldEnd = '\x03';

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

// atoi, but saturating instead of overflowing, and independent of the locale.
int parseInt(const std::string& text)
{
    const char* p = skipSpaces(text.data(), text.data() + text.size());
    const char* end = text.data() + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// strtoul with base 0 (0x.. hexadecimal, 0.. octal), saturating at the
// 32-bit range, independent of the locale.
unsigned parseUInt(const std::string& text)
{
    const char* end = text.data() + text.size();
    const char* p = skipSpaces(text.data(), end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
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

// strtod in the C locale.
double parseDouble(const std::string& text)
{
    const char* end = text.data() + text.size();
    const char* p = skipSpaces(text.data(), end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    std::chars_format format = std::chars_format::general;
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        format = std::chars_format::hex;
        p += 2;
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

template <typename Int>
std::string intText(Int value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "%f" in the C locale: fixed, six decimals. A value whose fixed text would not
// fit the 63 characters of the number buffer is written in exponent form,
// which reads back the same through getDouble.
std::string doubleText(double value)
{
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc() || static_cast<std::size_t>(result.ptr - buffer) > MaxNumberText)
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    return std::string(buffer, result.ptr);
}

std::string fieldHead(const std::string& key, int index)
{
    std::string head = key;
    head += keyIndexSuffix(index);
    head += FieldSeparator;
    return head;
}

std::string field(const std::string& key, int index, const std::string& valueText)
{
    std::string out = fieldHead(key, index);
    out += valueText;
    out += FieldEnd;
    return out;
}

} // namespace

std::string keyIndexSuffix(int index)
{
    if (index < 0)
        return {};
    // Brackets make the suffix self-delimiting: index 1 of "a1" never equals
    // index 11 of "a".
    std::string suffix = unscrambleLiteral(STUDIO_SCRAMBLED("["));
    suffix += intText(index);
    suffix += unscrambleLiteral(STUDIO_SCRAMBLED("]"));
    return suffix;
}

std::string formatField(const std::string& key, int value, int index)
{
    return field(key, index, intText(value));
}

std::string formatField(const std::string& key, unsigned value, int index)
{
    return field(key, index, intText(value));
}

std::string formatField(const std::string& key, unsigned long value, int index)
{
    return field(key, index, intText(value));
}

std::string formatField(const std::string& key, double value, int index)
{
    return field(key, index, doubleText(value));
}

std::string formatField(const std::string& key, const std::string& value, int index)
{
    std::string out = fieldHead(key, index);
    if (!value.empty() && value[0] != '\0') {
        const std::size_t start = out.size();
        out += value;
        for (std::size_t i = start; i < out.size(); ++i) {
            if (out[i] == FieldSeparator || out[i] == FieldEnd)
                out[i] = ' ';
        }
    }
    out += FieldEnd;
    return out;
}

DB_Data_Base::DB_Data_Base()
{
    g_searchPosition = 0;
}

DB_Data_Base::DB_Data_Base(const std::string& text)
    : m_text(text)
{
    g_searchPosition = 0;
}

DB_Data_Base::~DB_Data_Base() = default;

void DB_Data_Base::clear()
{
    g_searchPosition = 0;
    m_text.clear();
    parse();
}

void DB_Data_Base::setText(const std::string& text)
{
    m_text = text;
    parse();
}

std::string DB_Data_Base::serialize()
{
    g_searchPosition = 0;
    m_text.clear();
    return m_text;
}

void DB_Data_Base::parse()
{
}

void DB_Data_Base::loadText(const std::string& text)
{
    clear();
    m_text = text;
    g_searchPosition = 0;
}

void DB_Data_Base::putInt(const std::string& key, int value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putUInt(const std::string& key, unsigned value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putULong(const std::string& key, unsigned long value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putDouble(const std::string& key, double value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putString(const std::string& key, const std::string& value, int index)
{
    m_text += formatField(key, value, index);
}

std::string DB_Data_Base::getString(const std::string& key, const std::string& def, int index) const
{
    return findValue(m_text, key, def, index);
}

int DB_Data_Base::getInt(const std::string& key, int def, int index) const
{
    const std::string value = findValue(m_text, key, std::string(), index);
    return value.empty() ? def : parseInt(value);
}

unsigned DB_Data_Base::getUInt(const std::string& key, unsigned def, int index) const
{
    const std::string value = findValue(m_text, key, std::string(), index);
    return value.empty() ? def : parseUInt(value);
}

double DB_Data_Base::getDouble(const std::string& key, double def, int index) const
{
    const std::string value = findValue(m_text, key, std::string(), index);
    return value.empty() ? def : parseDouble(value);
}

std::string DB_Data_Base::findValue(const std::string& text, const std::string& key,
                                    const std::string& def, int index)
{
    if (text.empty()) {
        g_searchPosition = 0;
        return def;
    }
    const std::string pattern = fieldHead(key, index);
    const std::size_t remembered = g_searchPosition;
    std::size_t found = remembered <= text.size() ? text.find(pattern, remembered) : std::string::npos;
    if (found == std::string::npos) {
        if (remembered != 0)
            found = text.find(pattern, 0);
        if (found == std::string::npos) {
            g_searchPosition = 0;
            return def;
        }
    }
    g_searchPosition = found;
    const std::size_t separator = text.find(FieldSeparator, found + 1);
    if (separator == std::string::npos)
        return def;
    const std::size_t end = text.find(FieldEnd, separator + 1);
    if (end == std::string::npos)
        return def;
    g_searchPosition = separator + 1;
    return text.substr(separator + 1, end - separator - 1);
}

std::size_t DB_Data_Base::searchPosition()
{
    return g_searchPosition;
}

void DB_Data_Base::setSearchPosition(std::size_t position)
{
    g_searchPosition = position;
}
