#include "DB_Address.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ParseRow {
    const char* name;
    const char* text;
    DB_Address expected;
};

const ParseRow ParseRows[] = {
    {"slashes", "1/2/3", {1, 2, 3}},
    {"points", "1.2.3", {1, 2, 3}},
    {"spaces", "1 2 3", {1, 2, 3}},
    {"slashes_with_outer_spaces", "  1/2/3  ", {1, 2, 3}},
    {"points_with_outer_spaces", " 1.2.3 ", {1, 2, 3}},
    {"spaces_with_outer_spaces", "  1 2 3 ", {1, 2, 3}},
    {"two_parts_slash_read_as_first_number", "1/2", {1, 0, 0}},
    {"two_parts_point_read_as_first_number", "1.2", {1, 0, 0}},
    {"two_parts_space", "1 2", {1, 2, 0}},
    {"fourth_part_ignored", "1/2/3/4", {1, 2, 3}},
    {"empty_middle_piece_is_zero", "1//3", {1, 0, 3}},
    {"leading_slash_leaves_two_pieces", "/1/2", {0, 0, 0}},
    {"letters_give_zero", "a/b/c", {0, 0, 0}},
    {"letters_in_one_piece", "4/x/6", {4, 0, 6}},
    {"empty_text", "", {0, 0, 0}},
    {"only_spaces", "    ", {0, 0, 0}},
    {"internal_limits", "31/7/255", {31, 7, 255}},
    {"beyond_internal_limits", "32/8/256", {32, 8, 256}},
    {"large_internal_numbers", "1000/70000/123456", {1000, 70000, 123456}},
    {"negatives", "-1/-2/-3", {-1, -2, -3}},
    {"number_beyond_int_clamps", "99999999999/1/-99999999999", {INT_MAX, 1, INT_MIN}},
};

} // namespace

TEST(DB_Address, ParseGroupAddressTable)
{
    for (const ParseRow& row : ParseRows) {
        SCOPED_TRACE(row.name);
        const DB_Address parsed = parseGroupAddress(row.text);
        EXPECT_EQ(parsed.main, row.expected.main);
        EXPECT_EQ(parsed.middle, row.expected.middle);
        EXPECT_EQ(parsed.sub, row.expected.sub);
    }
    EXPECT_EQ(parseGroupAddress(static_cast<const char*>(nullptr)), DB_Address());
}

TEST(DB_Address, InternalRangeTable)
{
    struct Row {
        const char* name;
        DB_Address address;
        bool internal;
    };
    const Row rows[] = {
        {"bus_maximum", {31, 7, 255}, false},
        {"zero", {0, 0, 0}, false},
        {"main_over_31", {32, 0, 0}, true},
        {"middle_over_7", {0, 8, 0}, true},
        {"sub_over_255", {0, 0, 256}, true},
        {"negative_main", {-1, 0, 0}, true},
        {"negative_middle", {0, -1, 0}, true},
        {"negative_sub", {0, 0, -1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.address.isInternal(), row.internal);
    }
}

TEST(DB_Address, ComparesMainOnlyAndFormats)
{
    const DB_Address a(1, 2, 3);
    const DB_Address b(1, 5, 7);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(DB_Address(-1, 0, 0) > DB_Address(5, 0, 0)); // unsigned: negative is large
    EXPECT_NE(a, b);
    EXPECT_FALSE(DB_Address().isSet());
    EXPECT_TRUE(DB_Address(0, 0, 1).isSet());
    EXPECT_EQ(DB_Address(1, 1, 1).toString('.'), "1.1.1");
    EXPECT_EQ(formatGroupAddress(-1, 7, 300), "-1/7/300");
    EXPECT_EQ(parseGroupAddress(formatGroupAddress(-1, 7, 300)), DB_Address(-1, 7, 300));
}
