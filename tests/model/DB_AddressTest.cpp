/*
 * Pins down how a group address of main, middle and sub number is read from text, written back,
 * compared and classed as internal. Three cases are tables of named rows run through one loop,
 * with SCOPED_TRACE putting the row's name into a failure message. The cases share no state, so
 * their order does not matter.
 */
#include "DB_Address.h"

#include <gtest/gtest.h>

#include <string>

TEST(DB_Address, ParseGroupAddressReadsTypedAndStoredTexts)
{
    // One separator is chosen for the whole text: a slash if there is one, else a dot, else
    // spaces. So 1.5/2/3 splits at the slashes and its first piece reads as 1. Two parts joined by
    // a slash or dot leave middle and sub at 0, while "1 2" still gives 1/2/0.
    const struct {
        const char* name;
        const char* text;
        int main, middle, sub;
    } rows[] = {
        {"slashes", "1/2/3", 1, 2, 3},
        {"dots", "1.2.3", 1, 2, 3},
        {"spaces", "1 2 3", 1, 2, 3},
        {"slashes_with_outer_spaces", "  1/2/3  ", 1, 2, 3},
        {"dots_with_leading_spaces", "   1.2.3", 1, 2, 3},
        {"spaces_with_trailing_spaces", "1 2 3   ", 1, 2, 3},
        {"two_parts_with_slash_read_first_number_only", "1/2", 1, 0, 0},
        {"two_parts_with_dot_read_first_number_only", "1.2", 1, 0, 0},
        {"two_parts_with_space", "1 2", 1, 2, 0},
        {"one_number", "17", 17, 0, 0},
        {"fourth_part_is_ignored", "1/2/3/4", 1, 2, 3},
        {"empty_middle_reads_as_0", "1//3", 1, 0, 3},
        {"leading_slash_leaves_two_pieces", "/1/2", 0, 0, 0},
        {"letters_read_as_0", "a/b/7", 0, 0, 7},
        {"numbers_with_trailing_letters", "1x/2y/3z", 1, 2, 3},
        {"empty_text", "", 0, 0, 0},
        {"only_spaces", "    ", 0, 0, 0},
        {"internal_address", "100/200/3000", 100, 200, 3000},
        {"negative_parts", "-1/2/-3", -1, 2, -3},
        {"slashes_win_over_dots", "1.5/2/3", 1, 2, 3},
        {"dots_win_over_spaces", "1 .2.3", 1, 2, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_Address address = parseGroupAddress(row.text);
        EXPECT_EQ(address.main, row.main);
        EXPECT_EQ(address.middle, row.middle);
        EXPECT_EQ(address.sub, row.sub);
        EXPECT_EQ(parseGroupAddress(std::string(row.text)), address);
    }
    // The cast picks the const char* overload; null must yield the default address.
    EXPECT_EQ(parseGroupAddress(static_cast<const char*>(nullptr)), DB_Address());
}

TEST(DB_Address, InternalAddressesLieOutsideTheBusRange)
{
    // One part outside its range is enough: main 0 to 31, middle 0 to 7, sub 0 to 255.
    const struct {
        const char* name;
        DB_Address address;
        bool internal;
    } rows[] = {
        {"largest_bus_address", {31, 7, 255}, false},
        {"no_address", {0, 0, 0}, false},
        {"main_over_31", {32, 0, 0}, true},
        {"middle_over_7", {0, 8, 0}, true},
        {"sub_over_255", {0, 0, 256}, true},
        {"negative_main", {-1, 0, 0}, true},
        {"negative_middle", {0, -1, 0}, true},
        {"negative_sub", {0, 0, -1}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.address.isInternal(), row.internal);
    }
}

TEST(DB_Address, OrderComparesTheMainGroupOnlyAsUnsigned)
{
    // As unsigned, -1 becomes 4294967295 and so exceeds 100. Addresses with the same main are
    // neither less nor greater although they differ, so that result must not be taken for
    // equality.
    const struct {
        const char* name;
        DB_Address left, right;
        bool less, greater;
    } rows[] = {
        {"same_main_is_neither", {1, 2, 3}, {1, 5, 7}, false, false},
        {"same_main_other_way_is_neither", {1, 5, 7}, {1, 2, 3}, false, false},
        {"smaller_main", {1, 7, 255}, {2, 0, 0}, true, false},
        {"larger_main", {3, 0, 0}, {2, 7, 255}, false, true},
        {"negative_main_counts_as_very_large", {-1, 0, 0}, {100, 0, 0}, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.left < row.right, row.less);
        EXPECT_EQ(row.left > row.right, row.greater);
    }
}

TEST(DB_Address, EqualityComparesAllThreeParts)
{
    const DB_Address a(1, 2, 3);
    EXPECT_TRUE(a == DB_Address(1, 2, 3));
    EXPECT_FALSE(a != DB_Address(1, 2, 3));
    EXPECT_TRUE(a.equals(1, 2, 3));
    // Each of these differs from 1/2/3 in one part, so a comparison that skips a part fails here.
    for (const DB_Address& other : {DB_Address(9, 2, 3), DB_Address(1, 9, 3), DB_Address(1, 2, 9)}) {
        EXPECT_FALSE(a == other);
        EXPECT_TRUE(a != other);
        EXPECT_FALSE(a.equals(other.main, other.middle, other.sub));
    }
}

TEST(DB_Address, SetAndIsSet)
{
    DB_Address address;
    EXPECT_FALSE(address.isSet());
    address.set(0, 0, 1);
    EXPECT_TRUE(address.isSet());
    EXPECT_EQ(address, DB_Address(0, 0, 1));
    address.set(0, 1, 0);
    EXPECT_TRUE(address.isSet());
    address.set(1, 0, 0);
    EXPECT_TRUE(address.isSet());
    // Setting 0/0/0 makes the address unset again.
    address.set(0, 0, 0);
    EXPECT_FALSE(address.isSet());
}

TEST(DB_Address, ToStringWritesDecimalNumbersWithTheSeparator)
{
    EXPECT_EQ(DB_Address(1, 1, 1).toString('.'), "1.1.1");
    EXPECT_EQ(DB_Address(1, 2, 3).toString('/'), "1/2/3");
    EXPECT_EQ(DB_Address(1, 2, 3).toString(), "1/2/3");
    // Numbers are written as they stand, without clamping to the bus range.
    EXPECT_EQ(DB_Address(-1, 100, 65535).toString(), "-1/100/65535");
    EXPECT_EQ(formatGroupAddress(31, 7, 255), "31/7/255");
    // What is written reads back.
    for (const DB_Address& address : {DB_Address(0, 0, 1), DB_Address(31, 7, 255), DB_Address(500, 9, 1000)}) {
        EXPECT_EQ(parseGroupAddress(address.toString()), address);
        EXPECT_EQ(parseGroupAddress(address.toString('.')), address);
    }
}
