/*
 * Turns trimmed text into numbers with std::from_chars, which ignores the locale, and gives 0
 * unless the whole text is a number. Whole numbers share one int64 reading that saturates, then
 * are clamped to the target type. Reals take a path of their own that has to tell overflow from
 * underflow; fromReal goes the other way.
 */
#include "SetupNumberText.h"

#include "NumberText.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// The trimmed text without one leading '+', which from_chars does not take.
QByteArray numberBytes(const QString& text)
{
    QByteArray bytes = text.trimmed().toLatin1();
    // "+-5" keeps its plus, so from_chars refuses it; without the plus it would read as -5.
    if (bytes.startsWith('+') && bytes.size() > 1 && bytes.at(1) != '-')
        bytes.remove(0, 1);
    return bytes;
}

// The whole text as a whole number, saturated to the range of int64; false
// when it is no number.
bool readWhole(const QString& text, std::int64_t& value)
{
    const QByteArray bytes = numberBytes(text);
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    const std::from_chars_result result = std::from_chars(begin, end, value);
    // With an empty text ptr equals end as well, so emptiness is tested apart. "12a" stops at the
    // a and fails here, while a number out of range is matched to its end and goes on to be
    // saturated.
    if (result.ptr != end || bytes.isEmpty())
        return false;
    if (result.ec == std::errc::result_out_of_range)
        value = bytes.startsWith('-') ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max();
    else if (result.ec != std::errc())
        return false;
    return true;
}

template <typename T>
T clampTo(std::int64_t value)
{
    // Compared in int64, before the cast could wrap: for unsigned, -5 gives 0 and 5000000000 gives
    // 4294967295.
    if (value < std::int64_t(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value > std::int64_t(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(value);
}

} // namespace

unsigned SetupNumberText::toUnsigned(const QString& text)
{
    std::int64_t value = 0;
    return readWhole(text, value) ? clampTo<unsigned>(value) : 0u;
}

int SetupNumberText::toSigned(const QString& text)
{
    std::int64_t value = 0;
    return readWhole(text, value) ? clampTo<int>(value) : 0;
}

double SetupNumberText::toReal(const QString& text)
{
    const QByteArray bytes = numberBytes(text);
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, value, std::chars_format::general);
    if (bytes.isEmpty() || result.ptr != end)
        return 0.0;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large saturates; too small is as good as 0.
        const bool negative = bytes.startsWith('-');
        // Out of range towards 0 (a negative exponent, or no exponent and no
        // whole part) reads as 0.
        const int e = std::max(bytes.indexOf('e'), bytes.indexOf('E'));
        const QByteArray mantissa = bytes.left(e >= 0 ? e : bytes.size());
        const int point = mantissa.indexOf('.');
        const QByteArray whole = point >= 0 ? mantissa.left(point) : mantissa;
        // The error code is the same for both directions: "1e-400" has a minus after the e and
        // gives 0, "1e400" gives the largest double.
        const bool tiny = e >= 0 ? bytes.mid(e + 1).startsWith('-')
                                 : whole.count('0') + whole.count('-') == whole.size();
        if (tiny)
            return 0.0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    // from_chars takes "inf" and "nan" without an error, so isfinite has to catch them.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

int SetupNumberText::toFieldInt(const QString& text)
{
    // 3000000000 fits unsigned but not int; it becomes 2147483647 before the cast.
    return static_cast<int>(std::min<unsigned>(toUnsigned(text), INT_MAX));
}

QString SetupNumberText::fromReal(double value)
{
    return QString::fromStdString(numberText(value));
}
