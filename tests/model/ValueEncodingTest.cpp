/*
 * Checks how a real number becomes the stored value bytes of a DB_Address_Sub_Group and how those
 * bytes read back, by data type code. The main table goes through setValue(), the bytes and
 * value() in turn. Other tests call the saturating conversions and the 16-bit float encoder and
 * decoder directly, so a failure there points below the variable class. exactFloat16() works out
 * expected encodings in integers and so shares no rounding with the code under test. The last
 * tests cover values kept in a comment or a text, and what setValue() returns.
 */
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "ValueEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Returns a vector so that EXPECT_EQ compares length and contents together and prints both sides.
// count must not exceed ValueCapacity.
Bytes valueBytes(const DB_Address_Sub_Group& variable, std::size_t count)
{
    return Bytes(variable.valueData(), variable.valueData() + count);
}

// Starts from a fresh variable, so nothing of one row can reach the next. The address 1/1/1 plays
// no part in the checks.
DB_Address_Sub_Group variableOfType(int dataType, int signedFlag = 0)
{
    DB_Address_Sub_Group variable(1, 1, 1);
    variable.setDataType(dataType);
    variable.setSignedFlag(signedFlag);
    return variable;
}

// Counterpart of valueBytes(), which covers the leading bytes: this looks at the tail up to
// ValueCapacity. With from = 0 it asks for a wholly empty buffer; with from at or beyond the
// capacity there is nothing left to look at and it returns true.
bool restIsZero(const DB_Address_Sub_Group& variable, std::size_t from)
{
    for (std::size_t i = from; i < static_cast<std::size_t>(DB_Address_Sub_Group::ValueCapacity); ++i) {
        if (variable.valueData()[i] != 0)
            return false;
    }
    return true;
}

// Reads back through the bytes: write x, compare the bytes, then read.
struct EncodeRow {
    const char* name;
    // A plain int rather than an enumerator, so that rows can also hold codes without a type, such
    // as 20 and -1.
    int dataType;
    // Matters for the counters: the bytes FF FE of code 10 read as -2 with the flag set, while FF
    // FF without it read as 65535.
    int signedFlag;
    double x;
    // The length counts as well as the contents: the bytes after the last one listed must be zero.
    Bytes bytes;
    // Differs from x where the format loses something: 300 in one byte keeps 300 - 256 = 44.
    double readBack;
};

const double Inf = std::numeric_limits<double>::infinity();
// Used as input only. No row expects NaN back, since neither EXPECT_EQ nor EXPECT_NEAR could match
// it.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Multi-byte values stand with the highest byte first: 40000 is 0x9C40 and gives 9C 40. For the
// 16-bit float take 21.55: 2155 hundredths exceed the mantissa, one halving gives 1077 = 0x435,
// and with exponent 1 in bit 11 the word is 0x0C35. Reading gives 1077 * 2 = 2154 hundredths, cut
// to 21.5 plus a small offset of 0.00001. Percent scales to 255 and rounds up: 50 gives 127.5,
// stored as 128.
const EncodeRow EncodeRows[] = {
    {"switch_on", 1, 0, 1.0, {0x01}, 1.0},
    {"switch_any_non_zero_is_on", 1, 0, -0.5, {0x01}, 1.0},
    {"switch_nan_is_on", 1, 0, NaN, {0x01}, 1.0},
    {"switch_off", 1, 0, 0.0, {0x00}, 0.0},
    {"dimming_low_byte_of_300", 2, 0, 300.0, {44}, 44.0},
    {"dimming_truncates", 2, 0, 7.9, {7}, 7.0},
    {"drive_negative_low_byte", 7, 0, -1.0, {0xFF}, 255.0},
    {"priority_byte", 8, 0, 3.0, {3}, 3.0},
    {"time_three_bytes", 3, 0, 0x123456, {0x12, 0x34, 0x56}, 0x123456},
    {"date_only_low_24_bits", 4, 0, 0x01ABCDEF, {0xAB, 0xCD, 0xEF}, 0xABCDEF},
    {"date_negative_low_24_bits", 4, 0, -1.0, {0xFF, 0xFF, 0xFF}, 0xFFFFFF},
    {"float16_one", 5, 0, 1.0, {0x00, 0x64}, 1.0},
    {"float16_minus_one", 5, 0, -1.0, {0x87, 0x9C}, -1.0},
    {"float16_21_55_keeps_one_decimal", 5, 0, 21.55, {0x0C, 0x35}, 21.50001},
    {"float16_minus_5_5", 5, 0, -5.5, {0x85, 0xDA}, -5.49999},
    {"float16_20_48", 5, 0, 20.48, {0x0C, 0x00}, 20.40001},
    {"float16_25", 5, 0, 25.0, {0x0C, 0xE2}, 25.0},
    {"float16_drops_fraction_of_hundredth", 5, 0, 0.004, {0x00, 0x00}, 0.0},
    {"float16_tiny_negative_reads_zero", 5, 0, -0.004, {0x00, 0x00}, 0.0},
    {"float16_hundredth_below_binary_2_3", 5, 0, 2.3, {0x00, 0xE6}, 2.30001},
    {"percent_negative_is_zero", 6, 0, -3.0, {0}, 0.0},
    {"percent_over_100_is_255", 6, 0, 150.0, {255}, 100.0},
    {"percent_50_is_ceiling_of_127_5", 6, 0, 50.0, {128}, 50.0},
    {"percent_100", 6, 0, 100.0, {255}, 100.0},
    {"float32_1_5", 9, 0, 1.5, {0x3F, 0xC0, 0x00, 0x00}, 1.5},
    {"float32_negative", 9, 0, -2.0, {0xC0, 0x00, 0x00, 0x00}, -2.0},
    {"counter16_unsigned_40000", 10, 0, 40000.0, {0x9C, 0x40}, 40000.0},
    {"counter16_unsigned_minus_one", 10, 0, -1.0, {0xFF, 0xFF}, 65535.0},
    {"counter16_unsigned_low_16_of_70000", 10, 0, 70000.0, {0x11, 0x70}, 4464.0},
    {"counter16_signed_minus_two", 10, 1, -2.0, {0xFF, 0xFE}, -2.0},
    {"counter32_unsigned_minus_two", 11, 0, -2.0, {0xFF, 0xFF, 0xFF, 0xFE}, 4294967294.0},
    {"counter32_signed_minus_two", 11, 1, -2.0, {0xFF, 0xFF, 0xFF, 0xFE}, -2.0},
    {"counter32_unsigned_beyond_31_bits", 11, 0, 3000000000.0, {0xB2, 0xD0, 0x5E, 0x00}, 3000000000.0},
    {"access_minus_one_reads_unsigned", 12, 0, -1.0, {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295.0},
    {"access_truncates", 12, 0, 1234.99, {0x00, 0x00, 0x04, 0xD2}, 1234.0},
    {"char_low_byte_of_300", 13, 0, 300.0, {44}, 44.0},
    {"char_reads_signed", 13, 0, 200.0, {200}, -56.0},
    {"counter8_unsigned", 14, 0, -5.0, {0xFB}, 251.0},
    {"counter8_signed", 14, 1, -5.0, {0xFB}, -5.0},
    {"int64_minus_two", 16, 0, -2.0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, -2.0},
    {"int64_large", 16, 0, 1099511627776.0, {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, 1099511627776.0},
    {"float64_1_5", 17, 0, 1.5, {0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 1.5},
    {"text_writes_nothing", 15, 0, 12.0, {0x00}, 0.0},
    {"unknown_code_writes_nothing", 20, 0, 12.0, {0x00}, 0.0},
    {"negative_code_writes_nothing", -1, 0, 12.0, {0x00}, 0.0},
    // Saturating conversions: out of range and NaN never reach a plain cast.
    {"byte_code_huge_saturates", 2, 0, 1e30, {0xFF}, 255.0},
    {"byte_code_minus_huge_saturates", 2, 0, -1e30, {0x00}, 0.0},
    {"byte_code_nan_is_zero", 2, 0, NaN, {0x00}, 0.0},
    {"byte_code_infinity_saturates", 13, 0, Inf, {0xFF}, -1.0},
    {"time_huge_saturates", 3, 0, 1e30, {0xFF, 0xFF, 0xFF}, 0xFFFFFF},
    {"time_minus_huge_saturates", 3, 0, -1e30, {0x00, 0x00, 0x00}, 0.0},
    {"float16_huge_is_largest", 5, 0, 1e30, {0x7F, 0xFF}, 670760.9},
    {"float16_minus_huge_is_most_negative", 5, 0, -1e30, {0xF8, 0x01}, -670760.9},
    {"float16_infinity_is_largest", 5, 0, Inf, {0x7F, 0xFF}, 670760.9},
    {"float16_nan_is_zero", 5, 0, NaN, {0x00, 0x00}, 0.0},
    {"percent_nan_is_zero", 6, 0, NaN, {0x00}, 0.0},
    {"percent_infinity_is_255", 6, 0, Inf, {0xFF}, 100.0},
    {"counter16_signed_huge", 10, 1, 1e30, {0x7F, 0xFF}, 32767.0},
    {"counter16_signed_minus_huge", 10, 1, -1e30, {0x80, 0x00}, -32768.0},
    {"counter16_unsigned_huge", 10, 0, 1e30, {0xFF, 0xFF}, 65535.0},
    {"counter16_nan", 10, 1, NaN, {0x00, 0x00}, 0.0},
    {"counter32_signed_huge", 11, 1, 1e30, {0x7F, 0xFF, 0xFF, 0xFF}, 2147483647.0},
    {"counter32_unsigned_minus_huge", 11, 0, -1e30, {0x00, 0x00, 0x00, 0x00}, 0.0},
    {"counter32_unsigned_infinity", 11, 0, Inf, {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295.0},
    {"access_huge", 12, 0, 1e30, {0x7F, 0xFF, 0xFF, 0xFF}, 2147483647.0},
    {"access_minus_infinity", 12, 0, -Inf, {0x80, 0x00, 0x00, 0x00}, 2147483648.0},
    {"int64_huge", 16, 0, 1e30, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 9223372036854775807.0},
    {"int64_minus_huge", 16, 0, -1e30, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, -9223372036854775808.0},
    {"int64_nan", 16, 0, NaN, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0.0},
    {"float32_huge_is_infinity", 9, 0, 1e300, {0x7F, 0x80, 0x00, 0x00}, Inf},
    {"float64_infinity", 17, 0, -Inf, {0xFF, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, -Inf},
};

} // namespace

TEST(ValueEncoding, EveryCodeToExactBytesAndBack)
{
    for (const EncodeRow& row : EncodeRows) {
        SCOPED_TRACE(row.name);
        DB_Address_Sub_Group variable = variableOfType(row.dataType, row.signedFlag);
        // Planted beyond the bytes that the rows list, so restIsZero() fails if setValue() clears
        // just the bytes it writes. This holds for the codes that write nothing too.
        variable.valueData()[200] = 0x5A; // every write starts from zero bytes
        variable.setValue(row.x);
        EXPECT_EQ(valueBytes(variable, row.bytes.size()), row.bytes);
        EXPECT_TRUE(restIsZero(variable, row.bytes.size()));
        // Infinity minus infinity is NaN, which gives a tolerance nothing to compare, so
        // infinities are checked for equality. The tolerance for the others grows with the value:
        // at 670760.9 it is about 0.00067 and hides the decoder's offset of 0.00001, at 21.5 it is
        // about 0.00000002 and the row has to spell the offset out.
        if (std::isinf(row.readBack))
            EXPECT_EQ(variable.value(), row.readBack);
        else
            EXPECT_NEAR(variable.value(), row.readBack, 1e-9 * std::max(1.0, std::fabs(row.readBack)));
    }
}

TEST(ValueEncoding, ExtremesAreDefinedForEveryCode)
{
    // Under the undefined-behaviour sanitizer this fails on any plain cast of
    // an out-of-range real; the value read back must be a number again.
    const double extremes[] = {1e30, -1e30, NaN, Inf, -Inf, 2147483648.0, -2147483649.0, 9.3e18, -9.3e18};
    // Starts below zero and runs past DataTypeCount, so codes without a type go through the same
    // writes and reads.
    for (int code = -1; code <= DataTypeCount + 1; ++code) {
        for (int signedFlag = 0; signedFlag <= 1; ++signedFlag) {
            for (double x : extremes) {
                SCOPED_TRACE(testing::Message() << "code " << code << " signed " << signedFlag << " x " << x);
                DB_Address_Sub_Group variable = variableOfType(code, signedFlag);
                variable.setValue(x);
                const double readBack = variable.value();
                // The two float formats have bit patterns for infinity and NaN, and a constant
                // keeps its number as text in the comment. The remaining codes must give a finite
                // number whatever was written.
                const bool mayBeNonFinite = code == DataType_Float32 || code == DataType_Float64
                    || code == DataType_Constant;
                if (!mayBeNonFinite) {
                    EXPECT_TRUE(std::isfinite(readBack));
                }
            }
        }
    }
}

TEST(ValueEncoding, SaturatingConversions)
{
    EXPECT_EQ(saturatingInt16(NaN), 0);
    // The limits are tested from both sides: 32767.9 truncates into range, while 32768.0 has to be
    // clamped.
    EXPECT_EQ(saturatingInt16(32767.9), 32767);
    EXPECT_EQ(saturatingInt16(32768.0), 32767);
    // Truncation goes towards zero, so -32768.9 becomes -32768, the lowest value, without
    // clamping.
    EXPECT_EQ(saturatingInt16(-32768.9), -32768);
    EXPECT_EQ(saturatingInt16(-2.9), -2);
    EXPECT_EQ(saturatingInt32(2147483647.5), 2147483647);
    EXPECT_EQ(saturatingInt32(-Inf), std::numeric_limits<std::int32_t>::min());
    // A double cannot hold this literal: it rounds up to 2^63, one above the largest 64-bit
    // integer, so the result comes from clamping. The negative limit on the next line is exactly
    // -2^63 and fits.
    EXPECT_EQ(saturatingInt64(9223372036854775807.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(saturatingInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(saturatingInt64(-1e30), std::numeric_limits<std::int64_t>::min());
}

TEST(ValueEncoding, Float16EveryHundredthEncodesToItself)
{
    // Hundredths inside the one-step range take E = 0 and their own mantissa;
    // binary floating point must not cost them a step (2.3 is 229.999... * 1).
    for (int n = -2046; n <= 2046; ++n) {
        const double x = n / 100.0;
        SCOPED_TRACE(x);
        // Negative mantissas are stored as 2048 + n under the sign bit. For n = -100 that is
        // 0x8000 + 1948 = 0x879C, the bytes of -1.0 in the table above.
        const std::uint16_t expected =
            n >= 0 ? static_cast<std::uint16_t>(n) : static_cast<std::uint16_t>(0x8000 + 2048 + n);
        EXPECT_EQ(encodeFloat16(x), n == 0 ? 0 : expected);
    }
    // 20.47 itself would need the mantissa 2047, which the encoder never uses:
    // it takes one halving and lands on 20.46.
    EXPECT_EQ(encodeFloat16(20.47), 0x0800 + 1023);
    // The negative side halves the magnitude first and complements afterwards: 2047 becomes 1023,
    // stored as 2048 - 1023 = 1025.
    EXPECT_EQ(encodeFloat16(-20.47), 0x8000 + 0x0800 + (2048 - 1023));
}

namespace {

// Exponent and mantissa as exact integer arithmetic gives them for a number of
// hundredths: halve until below 2047, truncate; beyond 15 halvings the
// largest magnitude.
std::uint16_t exactFloat16(long long hundredths)
{
    // The sign is set aside before halving, because shifting a negative number right would round
    // away from zero: -2155 >> 1 gives -1078, but the format needs -1077.
    const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
    int exponent = 0;
    while (exponent < 15 && magnitude >= (2047LL << exponent))
        ++exponent;
    // The cap takes effect only after 15 halvings. With a smaller exponent the loop has already
    // brought the magnitude below 2047 steps, so a mantissa of 2047 marks the top of the range.
    const long long mantissa = std::min(magnitude >> exponent, 2047LL);
    if (mantissa == 0)
        return 0;
    // The exponent sits above an 11-bit mantissa, hence the factor 2048. For -550 the exponent is
    // 0 and the result 0x8000 + 2048 - 550 = 0x85DA, the same bytes as the table row for -5.5.
    return hundredths >= 0 ? static_cast<std::uint16_t>(exponent * 2048 + mantissa)
                           : static_cast<std::uint16_t>(0x8000 + exponent * 2048 + (2048 - mantissa));
}

} // namespace

TEST(ValueEncoding, Float16MatchesExactArithmeticOverTheWholeRange)
{
    struct Sweep {
        const char* name;
        long long from, to, step;
    };
    // 67076096 is 2047 * 2^15, the largest magnitude in hundredths that the format holds. The wide
    // sweeps take large odd steps to keep the run short while still meeting both even and odd
    // numbers of hundredths; the last one goes on into the clamped range.
    const Sweep sweeps[] = {
        {"every_hundredth_to_6000", -600000, 600000, 1},
        {"whole_format_range", -67076096, 67076096, 9973},
        {"beyond_the_format", -90000000, 90000000, 1000003},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.name);
        for (long long n = sweep.from; n <= sweep.to; n += sweep.step) {
            const double x = static_cast<double>(n) / 100.0;
            // Compared by hand instead of with EXPECT_EQ so that the first mismatch ends its
            // sweep. One fault would otherwise print up to 1200001 failures; the other sweeps
            // still run.
            if (encodeFloat16(x) != exactFloat16(n)) {
                ADD_FAILURE() << "x " << x << " gives " << encodeFloat16(x) << " expected " << exactFloat16(n);
                break;
            }
        }
    }
}

TEST(ValueEncoding, Float16DecodeTable)
{
    struct Row {
        const char* name;
        unsigned char high, low;
        double value;
    };
    // Decoding keeps one decimal, and the offset appears where a tenth is left: 21.54 reads
    // 21.50001, 1.0 stays 1.0. A sign bit over a zero mantissa means -2048 steps, so 0x8000 is
    // -20.48 and reads -20.4 + 0.00001; with exponent 1 it is -40.96.
    const Row rows[] = {
        {"zero", 0x00, 0x00, 0.0},
        {"one", 0x00, 0x64, 1.0},
        {"minus_one", 0x87, 0x9C, -1.0},
        {"tenths_get_the_small_offset", 0x0C, 0x35, 21.50001},
        {"negative_tenths_get_it_too", 0x85, 0xDA, -5.49999},
        {"hundredths_are_dropped", 0x00, 0x07, 0.0},
        {"largest", 0x7F, 0xFF, 670760.9 + 0.00001},
        {"sign_with_zero_mantissa_reads_as_the_format", 0x80, 0x00, -20.4 + 0.00001},
        {"sign_with_zero_mantissa_and_exponent", 0x88, 0x00, -40.9 + 0.00001},
    };
    // The tolerance is fixed at 1e-9, tight enough to see the 0.00001 offset even on the largest
    // value.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(decodeFloat16(row.high, row.low), row.value, 1e-9);
    }
}

TEST(ValueEncoding, ConstantsHoldTheirValueInTheComment)
{
    // A constant leaves the value bytes alone: setValue() writes the number into the comment
    // behind a "#", and value() parses it from there. The "#" is optional when reading, and a
    // comment that is no number counts as 0.
    DB_Address_Sub_Group constant = variableOfType(DataType_Constant);
    EXPECT_EQ(constant.value(), 0.0);
    EXPECT_TRUE(constant.setValue(12.5));
    EXPECT_EQ(constant.comment(), "#12.500000");
    EXPECT_EQ(constant.value(), 12.5);
    EXPECT_TRUE(restIsZero(constant, 0));

    constant.setComment("3.25");
    EXPECT_EQ(constant.value(), 3.25);
    constant.setComment("Sollwert");
    EXPECT_EQ(constant.value(), 0.0);

    // A comment with this marker has another use, so setValue() must refuse the write, return
    // false and leave the comment as it was.
    const std::string marked = "Verbindung " + internalConnectionMarker() + " 7";
    constant.setComment(marked);
    EXPECT_TRUE(isInternalConnection(marked));
    EXPECT_FALSE(constant.setValue(5.0));
    EXPECT_EQ(constant.comment(), marked);
    EXPECT_EQ(constant.value(), 0.0);
}

TEST(ValueEncoding, SetValueReportsChanges)
{
    // setValue() returns whether value() changed, not whether it was called with something new;
    // the text cases below show the difference.
    DB_Address_Sub_Group bit = variableOfType(DataType_Switch);
    EXPECT_TRUE(bit.setValue(1));
    EXPECT_FALSE(bit.setValue(1));
    EXPECT_TRUE(bit.setValue(0));

    DB_Address_Sub_Group text = variableOfType(DataType_Text);
    text.setStringValue("42.5");
    EXPECT_EQ(text.value(), 42.5);
    // Writing a number to a text clears it and stores nothing, so 99 is lost. The result is true
    // because the value went from 42.5 to 0.
    EXPECT_TRUE(text.setValue(99));
    EXPECT_TRUE(restIsZero(text, 0));
    text.setStringValue("Hallo");
    EXPECT_FALSE(text.setValue(1)); // the text read as a number was 0
    EXPECT_TRUE(restIsZero(text, 0));

    DB_Address_Sub_Group real = variableOfType(DataType_Float64);
    EXPECT_TRUE(real.setValue(NaN));
    EXPECT_TRUE(real.setValue(NaN)); // NaN never equals itself
}

TEST(ValueEncoding, TextWithoutZeroStopsAtTheLastByte)
{
    // Fills the whole buffer with digits and leaves no terminating zero, so value() has to find
    // the end by the capacity.
    DB_Address_Sub_Group text = variableOfType(DataType_Text);
    for (int i = 0; i < DB_Address_Sub_Group::ValueCapacity; ++i)
        text.valueData()[i] = '7';
    // 255 digits stay well inside the range of a double, so stopping at the wrong digit would
    // change the number by powers of ten instead of ending in infinity both times.
    EXPECT_EQ(text.value(), std::strtod(std::string(255, '7').c_str(), nullptr));
}
