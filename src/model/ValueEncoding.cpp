/*
 * Converts a double to and from the big-endian bytes of a typed value, and to and from the
 * constant kept in a comment text. encodeValue() and decodeValue() switch on the same type codes,
 * so a layout changed in one has to change in the other. Integer types go through the saturating
 * conversions before their bytes are cut out. No state is kept between calls; the caller supplies
 * the bytes, enough of them for the type.
 */
#include "ValueEncoding.h"

#include "DB_Data_Type.h"
#include "LiteralCode.h"
#include "StringUtils.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Truncates toward zero and clamps, because casting NaN or an out-of-range double to an integer is
// undefined. For 16 bits, 40000 gives 32767 and -2.7 gives -2.
template <typename Int>
Int saturating(double x)
{
    if (std::isnan(x))
        return 0;
    // The bounds as doubles: the lower one is exact (a power of two), and
    // the upper one is compared with >= since max+1 is exact too.
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // Negating the lower bound gives max+1, for 16 bits 32768, which Int itself cannot hold.
    constexpr double highPlusOne = -low;
    if (x <= low)
        return std::numeric_limits<Int>::min();
    if (x >= highPlusOne)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(x);
}

// Fills from the last byte back, so a value wider than `count` bytes loses its high bytes: 0x12345
// in two bytes becomes 23 45.
void putBigEndian(unsigned char* bytes, std::uint64_t value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        bytes[i] = static_cast<unsigned char>(value & 0xFFu);
        value >>= 8;
    }
}

std::uint64_t getBigEndian(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// The clamp is to 16 bits, not to a byte, so smaller values wrap: 300 gives 44 and -1 gives 255.
unsigned char lowByteOf16(double x)
{
    return static_cast<unsigned char>(static_cast<std::uint16_t>(saturatingInt16(x)) & 0xFFu);
}

// x * 100 in binary floating point lands a hair below many hundredths (2.3
// gives 229.99999999999997); such a hair is not a real fraction of a
// hundredth and must not cost the last step when truncating.
constexpr double HundredthTolerance = 1e-6;

} // namespace

std::int16_t saturatingInt16(double x)
{
    return saturating<std::int16_t>(x);
}

std::int32_t saturatingInt32(double x)
{
    return saturating<std::int32_t>(x);
}

std::int64_t saturatingInt64(double x)
{
    return saturating<std::int64_t>(x);
}

// Packs a sign bit, four exponent bits and eleven mantissa bits that count hundredths. For 21.5,
// 2150 is halved once to 1075, giving 2048 + 1075 = 0x0C33.
std::uint16_t encodeFloat16(double x)
{
    if (std::isnan(x))
        return 0;
    double scaled = std::fabs(x * 100.0);
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) < HundredthTolerance)
        scaled = nearest;
    int exponent = 0;
    // Each halving gives up one bit of resolution. The exponent has four bits, so the loop must
    // end at 15, which also stops it for infinity.
    while (scaled >= 2047.0 && exponent < 15) {
        scaled /= 2.0;
        ++exponent;
    }
    // Beyond the format's range the largest magnitude is written.
    const int mantissa = scaled >= 2047.0 ? 2047 : static_cast<int>(scaled);
    // A tiny negative value has to leave here: 2048 - 0 below would overflow the eleven mantissa
    // bits into the exponent.
    if (mantissa == 0)
        return 0;
    if (x >= 0)
        return static_cast<std::uint16_t>(exponent * 2048 + mantissa);
    // The negative mantissa is a two's complement: -1.0 has mantissa 100 and is stored as 0x8000 +
    // 1948 = 0x879C.
    return static_cast<std::uint16_t>(0x8000 + exponent * 2048 + (2048 - mantissa));
}

// Reverses encodeFloat16() in integer hundredths but keeps only tenths: 0x0C33 gives 1075 * 2 =
// 2150, returned as 21.50001.
double decodeFloat16(unsigned char high, unsigned char low)
{
    const unsigned raw = static_cast<unsigned>(high) * 256u + low;
    const int exponent = static_cast<int>((raw >> 11) & 0x0Fu);
    const int bits = static_cast<int>(raw & 0x07FFu);
    std::int64_t hundredths = bits;
    if (raw & 0x8000u)
        hundredths = bits - 2048; // the pattern with zero low bits reads as the format says: -2048
    hundredths *= std::int64_t{1} << exponent;
    const std::int64_t whole = hundredths / 100;
    // Integer division truncates toward zero, so both parts carry the same sign: -150 splits into
    // -1 and -5 tenths.
    const std::int64_t tenths = hundredths / 10 - 10 * whole;
    double result = static_cast<double>(whole) + static_cast<double>(tenths) / 10.0;
    if (tenths != 0)
        result += 0.00001;
    return result;
}

// `isSigned` matters for the 8, 16 and 32 bit counters only; the other types have a fixed reading.
// An unknown type gives 0.
double decodeValue(const unsigned char* bytes, int dataType, bool isSigned)
{
    switch (dataType) {
    case DataType_Switch:
        return bytes[0] != 0 ? 1.0 : 0.0;
    case DataType_Dimming:
    case DataType_Drive:
    case DataType_Priority:
        return bytes[0];
    case DataType_Time:
    case DataType_Date:
        return static_cast<double>(getBigEndian(bytes, 3));
    case DataType_Float16:
        return decodeFloat16(bytes[0], bytes[1]);
    case DataType_Percent: {
        const double percent = std::floor(bytes[0] / 2.55);
        return percent > 100.0 ? 100.0 : percent;
    }
    case DataType_Float32: {
        const auto bits = static_cast<std::uint32_t>(getBigEndian(bytes, 4));
        // Copying the bits reinterprets them as a float without breaking the aliasing rules.
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    case DataType_Counter16: {
        const auto bits = static_cast<std::uint16_t>(getBigEndian(bytes, 2));
        // The detour through int16_t restores the sign: FF FF reads as -1 when signed and 65535
        // otherwise.
        return isSigned ? static_cast<double>(static_cast<std::int16_t>(bits)) : bits;
    }
    case DataType_Counter32: {
        const auto bits = static_cast<std::uint32_t>(getBigEndian(bytes, 4));
        return isSigned ? static_cast<double>(static_cast<std::int32_t>(bits)) : bits;
    }
    case DataType_Access:
        return static_cast<std::uint32_t>(getBigEndian(bytes, 4));
    case DataType_Char:
        return static_cast<std::int8_t>(bytes[0]);
    case DataType_Counter8:
        return isSigned ? static_cast<double>(static_cast<std::int8_t>(bytes[0])) : bytes[0];
    case DataType_Text: {
        // No zero among the bytes: the text ends with them.
        const void* zero = std::memchr(bytes, 0, ValueByteCount);
        const std::size_t length =
            zero ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - bytes) : ValueByteCount;
        return textToDouble(std::string(reinterpret_cast<const char*>(bytes), length));
    }
    case DataType_Int64:
        return static_cast<double>(static_cast<std::int64_t>(getBigEndian(bytes, 8)));
    case DataType_Float64: {
        const std::uint64_t bits = getBigEndian(bytes, 8);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    default:
        return 0.0;
    }
}

// Writes just the bytes its type occupies and leaves the rest of the buffer as it was.
void encodeValue(unsigned char* bytes, int dataType, bool isSigned, double x)
{
    switch (dataType) {
    case DataType_Switch:
        bytes[0] = x != 0.0 ? 1 : 0; // NaN is not 0 either
        break;
    case DataType_Dimming:
    case DataType_Drive:
    case DataType_Priority:
    case DataType_Char:
    case DataType_Counter8:
        bytes[0] = lowByteOf16(x);
        break;
    case DataType_Time:
    case DataType_Date:
        putBigEndian(bytes, static_cast<std::uint64_t>(saturatingInt64(x)), 3);
        break;
    case DataType_Float16: {
        const std::uint16_t bits = encodeFloat16(x);
        bytes[0] = static_cast<unsigned char>(bits >> 8);
        bytes[1] = static_cast<unsigned char>(bits & 0xFFu);
        break;
    }
    case DataType_Percent:
        // NaN fails both comparisons and ends as 0 through saturatingInt16(). Rounding up here
        // pairs with rounding down in decodeValue(): 50 is stored as 128, and 128 / 2.55 = 50.2
        // reads as 50.
        if (x < 0.0)
            bytes[0] = 0;
        else if (x > 100.0)
            bytes[0] = 255;
        else
            bytes[0] = static_cast<unsigned char>(saturatingInt16(std::ceil(x * 2.55)));
        break;
    case DataType_Float32: {
        const auto f = static_cast<float>(x);
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        putBigEndian(bytes, bits, 4);
        break;
    }
    case DataType_Counter16:
        // The unsigned case goes through the wider integer, since a 16-bit clamp would stop at
        // 32767 and lose the upper half of the range. Above 65535 it wraps: 70000 is stored as
        // 4464.
        if (isSigned)
            putBigEndian(bytes, static_cast<std::uint16_t>(saturatingInt16(x)), 2);
        else
            putBigEndian(bytes, static_cast<std::uint32_t>(saturatingInt32(x)), 2);
        break;
    case DataType_Counter32:
        if (isSigned)
            putBigEndian(bytes, static_cast<std::uint32_t>(saturatingInt32(x)), 4);
        else
            putBigEndian(bytes, static_cast<std::uint64_t>(saturatingInt64(x)), 4);
        break;
    case DataType_Access:
        putBigEndian(bytes, static_cast<std::uint32_t>(saturatingInt32(x)), 4);
        break;
    case DataType_Int64:
        putBigEndian(bytes, static_cast<std::uint64_t>(saturatingInt64(x)), 8);
        break;
    case DataType_Float64: {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        putBigEndian(bytes, bits, 8);
        break;
    }
    default:
        break; // text, constant, unknown: nothing is written
    }
}

std::string internalConnectionMarker()
{
    return STUDIO_TEXT("{intern}");
}

// The marker counts wherever it stands in the comment, not just at the start.
bool isInternalConnection(const std::string& comment)
{
    return comment.find(internalConnectionMarker()) != std::string::npos;
}

// The leading "#" is optional, so "#12.5" and "12.5" read alike. The empty check also protects the
// look at the first character.
double constantValue(const std::string& comment)
{
    if (comment.empty() || isInternalConnection(comment))
        return 0.0;
    return textToDouble(comment[0] == '#' ? comment.substr(1) : comment);
}

// A comment holding the marker is left untouched, as replacing it would lose the mark; any other
// text is overwritten whole.
void setConstantValue(std::string& comment, double x)
{
    if (isInternalConnection(comment))
        return;
    comment = "#" + formatDouble(x);
}
