/*
 * Pins the text helpers: splitting, replacing, trimming, hex conversion and the reading and
 * writing of numbers. Many tests walk a table of rows, so a new edge case is one more row. The
 * number tests measure the helpers against the C library on the same input, with fixed
 * expectations where a helper saturates or switches to an exponent form. The C library's answers
 * depend on the locale, so these tests rely on the C locale.
 */
#include "StringUtils.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using Pieces = std::vector<std::string>;

TEST(StringUtils, SplitStringKeepsInnerEmptiesAndDropsEdges)
{
    // The rows fit one reading: skip one leading delimiter, then let each further delimiter end a
    // piece, and keep the rest only if it is not empty. So ",," skips the first comma, ends an
    // empty piece at the second and has no rest, while "," alone gives nothing.
    const struct {
        const char* name;
        const char* text;
        Pieces expected;
    } rows[] = {
        {"inner_empty_piece_is_kept", "a,,b", {"a", "", "b"}},
        {"leading_delimiter_is_skipped", ",a", {"a"}},
        {"trailing_delimiter_adds_nothing", "a,", {"a"}},
        {"empty_text_gives_nothing", "", {}},
        {"delimiter_only_gives_nothing", ",", {}},
        {"two_delimiters_give_one_empty_piece", ",,", {""}},
        {"leading_pair_gives_one_empty_piece_first", ",,a", {"", "a"}},
        {"trailing_pair_keeps_an_empty_piece", "a,,", {"a", ""}},
        {"no_delimiter_gives_the_whole_text", "abc", {"abc"}},
        {"spaces_belong_to_the_pieces", " a , b ", {" a ", " b "}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(splitString(row.text, ','), row.expected);
        EXPECT_EQ(splitString(row.text, ","), row.expected);
    }
}

TEST(StringUtils, SplitStringUsesTheFirstCharacterOfTheDelimiterText)
{
    // Only the slash splits, so the point stays inside "2.3". An empty or null delimiter, a zero
    // character or a null text gives no pieces at all, not the whole text as one piece.
    EXPECT_EQ(splitString("1/2.3", "/."), (Pieces{"1", "2.3"}));
    EXPECT_EQ(splitString("1/2/3", ""), Pieces{});
    EXPECT_EQ(splitString("1/2/3", static_cast<const char*>(nullptr)), Pieces{});
    EXPECT_EQ(splitString(nullptr, "/"), Pieces{});
    EXPECT_EQ(splitString(nullptr, '/'), Pieces{});
    EXPECT_EQ(splitString("1/2/3", '\0'), Pieces{});
}

// The head of a split reads as many pieces as asked and no further, with the
// rules of the whole split; a zero byte ends the text as it ends a C string.
TEST(StringUtils, SplitStringHeadStopsAfterThePiecesAsked)
{
    using Views = std::vector<std::string_view>;
    // The length given with the zero byte texts keeps what follows the zero: built from the
    // literal alone, the string would end there and the row would not reach the case it names.
    const struct {
        const char* name;
        std::string text;
        std::size_t maxPieces;
        Views expected;
    } rows[] = {
        {"all_pieces_when_enough_are_asked", "a##b#", 9, {"a", "", "b"}},
        {"leading_delimiter_is_skipped", "#a#b", 9, {"a", "b"}},
        {"stops_after_two", "a#b#c#d", 2, {"a", "b"}},
        {"leading_pair_gives_one_empty_piece_first", "##a#", 2, {"", "a"}},
        {"zero_pieces_asked", "a#b", 0, {}},
        {"zero_byte_ends_the_text", std::string("a#b\0c#d", 7), 9, {"a", "b"}},
        {"zero_byte_first_gives_nothing", std::string("\0a#", 3), 9, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(splitStringHead(row.text, '#', row.maxPieces), row.expected);
    }
    // A few pieces of a text of megabytes are views into it, not copies.
    const std::string huge = "x#" + std::string(4 << 20, '#');
    // The text reads as "x" followed by empty pieces, so three are found within the first few
    // characters. Equal data pointers show that the piece points into huge, which therefore has to
    // outlive head.
    const Views head = splitStringHead(huge, '#', 3);
    ASSERT_EQ(head.size(), 3u);
    EXPECT_EQ(head[0].data(), huge.data());
    EXPECT_TRUE(head[2].empty());
}

TEST(StringUtils, ReplaceAllContinuesAfterTheReplacement)
{
    // The scan goes on behind the text just inserted. With "a" replaced by "ab", "aa" becomes
    // "abab" and ends; looking at the inserted text again would find a new "a" each time. In "aaa"
    // the first two characters become "b" and the last one is left over, which gives "ba".
    const struct {
        const char* name;
        const char* text;
        const char* search;
        const char* replacement;
        const char* expected;
        bool replaced;
    } rows[] = {
        {"replacement_holding_search_is_not_replaced_again", "aa", "a", "ab", "abab", true},
        {"replacement_ending_in_search", "x", "x", "xx", "xx", true},
        {"occurrences_do_not_overlap", "aaa", "aa", "b", "ba", true},
        {"empty_replacement_deletes", "a-b-c", "-", "", "abc", true},
        {"nothing_found_leaves_the_text", "abc", "x", "y", "abc", false},
        {"empty_search_changes_nothing", "abc", "", "y", "abc", false},
        {"empty_text", "", "a", "b", "", false},
        {"longer_search_text", "\\n und \\n", "\\n", "\n", "\n und \n", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(replaceAll(row.text, row.search, row.replacement), row.expected);
        std::string text = row.text;
        EXPECT_EQ(replaceAllInPlace(text, row.search, row.replacement), row.replaced);
        EXPECT_EQ(text, row.expected);
    }
}

TEST(StringUtils, TrimSpacesRemovesOnlySpaceCharacters)
{
    // Only the space character counts, and trimming stops at the first other character from each
    // end: in " \ta\t " the outer spaces go and the tabs stay.
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } rows[] = {
        {"one_character_then_spaces", "x   ", "x"},
        {"both_ends", "  a b  ", "a b"},
        {"inner_spaces_stay", "a  b", "a  b"},
        {"tabs_and_line_feeds_stay", "\ta\n", "\ta\n"},
        {"space_outside_tab_goes", " \ta\t ", "\ta\t"},
        {"only_spaces", "    ", ""},
        {"empty", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(trimSpaces(row.text), row.expected);
    }
}

TEST(StringUtils, ToHexStringWritesTwoUpperCaseDigitsPerByte)
{
    // The count decides how many bytes are read, so 2 of the 4 give four digits, with the leading
    // zero of 0x0A kept. A zero or negative count or a null pointer gives an empty text.
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00, 0x7b};
    EXPECT_EQ(toHexString(bytes, 2), "0AFF");
    EXPECT_EQ(toHexString(bytes, 4), "0AFF007B");
    EXPECT_EQ(toHexString(bytes, 0), "");
    EXPECT_EQ(toHexString(bytes, -1), "");
    EXPECT_EQ(toHexString(nullptr, 3), "");
}

TEST(StringUtils, HexRoundTripsEveryByteValue)
{
    std::vector<unsigned char> bytes(256);
    for (int i = 0; i < 256; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    const std::string hex = toHexString(bytes.data(), 256);
    ASSERT_EQ(hex.size(), 512u);
    std::vector<unsigned char> back(256, 0x55);
    EXPECT_EQ(hexToBytes(back.data(), back.size(), hex), 256u);
    EXPECT_EQ(back, bytes);
}

// The buffer has guard bytes behind the capacity; the sanitizer catches a
// write past the heap block, the guard bytes catch one into them.
TEST(StringUtils, HexToBytesNeverWritesPastTheCapacity)
{
    // Digits are taken in pairs, and a pair with a wrong character still yields a byte: "5G" gives
    // 0x05 and "G1" gives 0x00, both counted as written. A last digit without a partner yields
    // nothing, so "0AF" writes only 0x0A.
    const struct {
        const char* name;
        const char* hex;
        std::size_t capacity;
        std::vector<unsigned char> expected;
    } rows[] = {
        {"two_pairs", "0AFF", 2, {0x0A, 0xFF}},
        {"lower_case_digits", "0aff", 2, {0x0A, 0xFF}},
        {"odd_last_digit_is_ignored", "0AF", 2, {0x0A}},
        {"more_digits_than_capacity_stop_at_it", "0102030405", 2, {0x01, 0x02}},
        {"zero_capacity_writes_nothing", "0102", 0, {}},
        {"single_digit_writes_nothing", "A", 2, {}},
        {"pair_without_leading_digit_is_zero", "G1", 2, {0x00}},
        {"second_character_not_a_digit_ends_the_number", "5G", 2, {0x05}},
        {"empty_text", "", 4, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t guard = 4;
        auto* buffer = new unsigned char[row.capacity + guard];
        std::fill(buffer, buffer + row.capacity + guard, 0xEE);
        const std::size_t written = hexToBytes(buffer, row.capacity, row.hex);
        EXPECT_EQ(written, row.expected.size());
        EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + written), row.expected);
        for (std::size_t i = row.capacity; i < row.capacity + guard; ++i)
            EXPECT_EQ(buffer[i], 0xEE) << "guard byte " << i - row.capacity;
        delete[] buffer;
    }
    EXPECT_EQ(hexToBytes(nullptr, 4, "0102"), 0u);
}

// The number helpers behave as the C library does in the C locale (the test
// main runs in the C locale), except that integers beyond 32 bits saturate.
TEST(NumberText, TextToIntReadsLikeAtoi)
{
    // Up to UINT_MAX, atoi here wraps around as the C library's does: the
    // texts "%u" makes of negative ints read back as those ints.
    const char* texts[] = {"0",          "42",          "-42",        "+7",         "  12", "\t-3x",
                           "12abc",      "abc",         "",           "-",          "0x10", "010",
                           "1.9",        "2147483647",  "-2147483648", " + 1",      "2147483648",
                           "4294967294", "4294967295",  "3000000000", "+4294967295"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textToInt(text), std::atoi(text));
    }
    // The two ends differ: a positive text wraps up to 4294967295, which reads as -1, and
    // saturates from 4294967296 on, while a negative one saturates right below INT_MIN, so
    // "-2147483649" gives INT_MIN.
    const struct {
        const char* text;
        int value;
    } saturated[] = {
        {"4294967296", INT_MAX},           {"99999999999", INT_MAX}, {"99999999999999999999", INT_MAX},
        {"-2147483649", INT_MIN},          {"-4294967295", INT_MIN}, {"-99999999999", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& row : saturated) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(textToInt(row.text), row.value);
    }
}

TEST(NumberText, TextToUIntReadsLikeStrtoulWithBaseZero)
{
    // With base zero the prefix picks the base: "0x10" is 16, "010" is 8, and "08" is 0 because 8
    // is no octal digit. A minus sign negates in unsigned arithmetic, so "-1" becomes 4294967295
    // once the cast has cut the result to 32 bits.
    const char* texts[] = {"0", "16", "0x10", "0X1f", "010", "08", "0x", "0xg", "  7", "+5", "-1", "-0x10", "abc", "",
                           "4294967295", "12abc", "1.5"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textToUInt(text), static_cast<unsigned>(std::strtoul(text, nullptr, 0)));
    }
    // Beyond 32 bits the value saturates, as a 32-bit strtoul does.
    EXPECT_EQ(textToUInt("4294967296"), UINT_MAX);
    EXPECT_EQ(textToUInt("0x123456789"), UINT_MAX);
    EXPECT_EQ(textToUInt("-99999999999"), UINT_MAX);
}

TEST(NumberText, TextToDoubleReadsLikeStrtod)
{
    const char* texts[] = {"2.500000", "-2.5", "+.5", "  1e3", "1E-3", "12abc", "abc", "", "-", ".", "1,5", "0x10",
                           "0x1p3", "-0x1.8p1", "0x", "inf", "-Infinity", "1e400", "-1e400", "1e-400", "--1",
                           "4.9e-324", "1.7976931348623157e308", "123456789012345678901234567890.5"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const double expected = std::strtod(text, nullptr);
        const double actual = textToDouble(text);
        // EXPECT_DOUBLE_EQ takes 0.0 and -0.0 as equal, so the sign is compared on its own.
        EXPECT_EQ(std::signbit(actual), std::signbit(expected));
        // Infinity needs the exact comparison: EXPECT_DOUBLE_EQ allows a distance of a few
        // representable values, and DBL_MAX is the direct neighbour of infinity.
        if (std::isinf(expected))
            EXPECT_EQ(actual, expected);
        else
            EXPECT_DOUBLE_EQ(actual, expected);
    }
    EXPECT_TRUE(std::isnan(textToDouble("nan")));
}

// Short decimal texts (what "%f" writes for everyday values) are read by a
// shortcut; it must give strtod's value bit for bit, sign of zero included.
TEST(NumberText, TextToDoubleOfShortDecimalsIsExactlyStrtod)
{
    // Some texts lie at the limit of a double's precision: 9007199254740993 is 2^53 + 1, which no
    // double holds, so it has to round to 9007199254740992 as in strtod.
    std::vector<std::string> texts = {"0.000000", "-0.000000", "0.1", "0.3", "2.675", "1.", ".5", "-.5",
                                      "999999999999999", "99999999999999.9", "0.000000000000001", "1234567.890123",
                                      "9007199254740993", "1.5e3", "1.5E-3", "1.2.3", "12abc", "  -7.25", "+3.5"};
    std::mt19937_64 random(11u);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-20, 50);
    for (int i = 0; i < 3000; ++i) {
        char text[512];
        std::snprintf(text, sizeof text, "%f", std::ldexp(mantissa(random), exponent(random)));
        texts.push_back(text);
        std::snprintf(text, sizeof text, "%.3f", std::ldexp(mantissa(random), exponent(random) / 2));
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const double actual = textToDouble(text);
        // The bytes are compared because == would let -0.0 pass for 0.0 and a tolerance would hide
        // a wrong last bit.
        ASSERT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << text;
    }
}

TEST(NumberText, FormatDoubleWritesLikePrintfF)
{
    // 9.999999e54 has 55 digits before the point and so 62 characters in all, close below the 63 a
    // number text may hold. -0.0000004 has to keep its sign and come out as "-0.000000".
    std::vector<double> values = {0.0, -0.0, 2.5, -2.5, 0.1, 1.0 / 3.0, 123456.0000005, -0.0000004, 1e15,
                                  9.999999e54, 1e-300, 4294967295.0};
    std::mt19937_64 random(7u);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-10, 40);
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::ldexp(mantissa(random), exponent(random)));
    for (double value : values) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%f", value);
        ASSERT_EQ(formatDouble(value), expected) << value;
    }
}

// A number text holds at most 63 characters; a value whose "%f" text would be
// longer is written in an exponent form that still reads back exactly.
TEST(NumberText, FormatDoubleOfHugeValuesFitsAndReadsBack)
{
    // 1e55 takes 56 digits, the point and six decimals, 63 characters in all, and still fits; the
    // minus sign makes -1e55 one longer and moves it to the exponent form.
    const struct {
        const char* name;
        double value;
        bool fixed;
    } rows[] = {
        {"largest_fixed_text_is_63_characters", 1e55, true},
        {"negative_just_over_the_limit", -1e55, false},
        {"far_over_the_limit", 1e300, false},
        {"negative_far_over_the_limit", -1e300, false},
        {"largest_double", DBL_MAX, false},
        {"odd_digits_are_not_rounded_away", 1.2345678901234567e200, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = formatDouble(row.value);
        EXPECT_LE(text.size(), 63u);
        EXPECT_EQ(text.find('e') == std::string::npos, row.fixed) << text;
        EXPECT_EQ(textToDouble(text), row.value) << text;
    }
    EXPECT_EQ(formatDouble(1e55).size(), 63u);
    EXPECT_EQ(formatDouble(1e300), "1e+300");
}
