/*
 * Tests how numbers become text: the shortest usable text of a double, one value printed through a
 * printf-like format, and the integer handed to that format. Two tables feed most cases through
 * the functions, and the remaining tests cover the length bound, the process locale and values
 * outside the integer range. A format is either accepted with its full or bounded output, or
 * refused with an empty one.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct NumberTextCase {
    const char* name;
    double value;
    const char* text;
};

TEST(NumberText, ShortestTextThatReadsBack)
{
    // Fifteen significant digits are the ceiling: 0.1 + 0.2 is stored as 0.30000000000000004,
    // which would need seventeen, and so becomes "0.3". That one row does not read back to the
    // identical double.
    const NumberTextCase cases[] = {
        {"six_decimal_coordinate_keeps_digits", 16.373819, "16.373819"},
        {"largest_32_bit_value_not_exponent", 4294967295.0, "4294967295"},
        {"whole_number", 2.0, "2"},
        {"quarter", 0.25, "0.25"},
        {"negative", -21.5, "-21.5"},
        {"zero", 0.0, "0"},
        {"tiny_uses_exponent", 1e-7, "1e-07"},
        {"fifteen_digits_at_most", 0.1 + 0.2, "0.3"},
        {"not_a_number_stores_zero", std::nan(""), "0"},
        // Up to six significant digits the text is exactly the "%g" one.
        {"one_and_a_half", 1.5, "1.5"},
        {"six_digits", 123456.0, "123456"},
        {"six_digit_fraction", 0.000123456, "0.000123456"},
        {"large_power_of_ten_keeps_exponent", 1e20, "1e+20"},
        // More digits than "%g" keeps: as many as reading back needs.
        {"seven_digits_not_rounded", 1234567.0, "1234567"},
        {"seven_digits_negative", -1234567.0, "-1234567"},
        {"two_decimals_of_a_large_value", 1234567.89, "1234567.89"},
        {"largest_32_bit_negative", -4294967295.0, "-4294967295"},
    };
    for (const NumberTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberText(c.value), c.text);
    }
}

// A refused format must also yield an empty text, so rows with accepted false carry "".
struct FormatCase {
    const char* name;
    const char* format;
    double value;
    bool accepted;
    const char* text;
};

TEST(NumberText, FormatsOneValue)
{
    // Both an integer and a double are passed, and the conversion letter picks one: "%d" and "%x"
    // print the integer, "%f" the double. A format needs exactly one conversion; "%%" does not
    // count as one, which is why "100 %%" is refused.
    const FormatCase cases[] = {
        {"two_decimals", "%.2f", 3.14159, true, "3.14"},
        {"integer_truncates_toward_zero", "%d", 3.9, true, "3"},
        {"negative_integer_truncates_toward_zero", "%d", -3.9, true, "-3"},
        {"literal_text_and_utf8", "Wert: %.1f °C", 21.5, true, "Wert: 21.5 °C"},
        {"percent_sign", "%.0f %%", 40.0, true, "40 %"},
        {"long_double_letter", "%lf", 1.5, true, "1.500000"},
        {"flags_width_precision", "%+08.2f", 2.5, true, "+0002.50"},
        {"hex", "%x", 255.0, true, "ff"},
        {"string_refused", "%s", 1.0, false, ""},
        {"store_count_refused", "%n", 1.0, false, ""},
        {"pointer_refused", "%p", 1.0, false, ""},
        {"two_conversions_refused", "%d%d", 1.0, false, ""},
        {"star_width_refused", "%*d", 1.0, false, ""},
        {"width_of_six_digits_refused", "%999999f", 1.0, false, ""},
        {"long_integer_refused", "%ld", 1.0, false, ""},
        {"no_conversion_refused", "100 %%", 1.0, false, ""},
        {"lone_percent_refused", "abc %", 1.0, false, ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with old content proves that a refused format clears the output instead of
        // leaving it as it was.
        std::string out = "stale";
        EXPECT_EQ(formatNumberValue(c.format, truncatedInteger(c.value), c.value, out), c.accepted);
        EXPECT_EQ(out, c.text);
    }
}

TEST(NumberText, LongOutputsAreBounded)
{
    std::string out;
    // Unbounded, this would be 402 characters: "1." and 400 zeros. The call still succeeds and the
    // text is cut to 254 bytes.
    EXPECT_TRUE(formatNumberValue("%.400f", 1, 1.0, out));
    EXPECT_EQ(out.size(), 254u);
    EXPECT_TRUE(formatNumberValue("%.999f", 0, 1e300, out));
    EXPECT_EQ(out.size(), 254u);
    // A two-byte character straddling the bound is dropped whole.
    const std::string prefix(253, 'a');
    // 253 letters plus the two bytes of the degree sign make 255, one over the bound. The cut
    // falls back to 253, and the digit behind the sign is lost too.
    EXPECT_TRUE(formatNumberValue(prefix + "°%d", 1, 1.0, out));
    EXPECT_EQ(out, prefix);
}

TEST(NumberText, IndependentOfTheProcessLocale)
{
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german)
        GTEST_SKIP() << "no German locale installed";
    std::string out;
    // EXPECT instead of ASSERT lets the test run on to the reset below; leaving early would keep
    // the German locale for later tests.
    EXPECT_TRUE(formatNumberValue("%.1f", 21, 21.5, out));
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(out, "21.5");
    EXPECT_EQ(numberText(21.5), "21.5");
}

TEST(NumberText, IntegerOfHugeValuesIsClamped)
{
    // Converting a double beyond the range of long long is undefined in C++, so the clamp has to
    // come before the cast. NaN compares with neither limit and needs its own result, 0.
    EXPECT_EQ(truncatedInteger(1e300), LLONG_MAX);
    EXPECT_EQ(truncatedInteger(-1e300), LLONG_MIN);
    EXPECT_EQ(truncatedInteger(std::nan("")), 0);
}

} // namespace
