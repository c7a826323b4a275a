/*
 * Tests finding and converting fields in a record text, where a field is a head, a separator, a
 * value and an end mark. The first test runs sequences of lookups against hand-built texts; their
 * order matters, since the reader remembers where the last hit was. The other two write fields
 * through DB_Data_Base and read them back with the typed getters, using plain and scrambled keys.
 */
#include "RecordFields.h"

#include "DB_Data_Base.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string Sep = "\x02";
const std::string End = "\x03";

// The head must already include the index suffix if there is one. For example, field("k", "1")
// gives the four bytes k, 2, 1, 3.
std::string field(const std::string& head, const std::string& value)
{
    return head + Sep + value + End;
}

// One step of a sequence with its expected result. No value means that the field must not be
// found, which differs from an empty string, where the field exists but holds nothing.
struct Lookup {
    std::string key;
    int index;
    std::optional<std::string> value;
};

} // namespace

// Lookups in written order, out of order, missing ones in between, repeated
// heads and damaged texts.
TEST(RecordFields, FindsEachFieldByItsWholeHead)
{
    // Key a has entries 0 to 2 but b has only entry 0, so looking for b at 1 or 2 must miss
    // without disturbing the next lookup of a.
    const std::string list = field("a" + keyIndexSuffix(0), "0") + field("b" + keyIndexSuffix(0), "x")
        + field("a" + keyIndexSuffix(1), "1") + field("a" + keyIndexSuffix(2), "2");
    struct Row {
        const char* name;
        std::string text;
        // Run in this order on one reader. With k, m, k in the text, the second lookup of k gives
        // "3" because that field follows m directly; with n in between, k gives the first one,
        // "1".
        std::vector<Lookup> lookups;
    };
    const Row rows[] = {
        {"written_order", list, {{"a", 0, "0"}, {"b", 0, "x"}, {"a", 1, "1"}, {"a", 2, "2"}, {"a", 3, {}}}},
        {"sparse_entries_take_nothing",
         list,
         {{"a", 0, "0"}, {"b", 0, "x"}, {"a", 1, "1"}, {"b", 1, {}}, {"a", 2, "2"}, {"b", 2, {}}, {"a", 3, {}}}},
        {"backwards", list, {{"a", 2, "2"}, {"a", 1, "1"}, {"b", 0, "x"}, {"a", 0, "0"}}},
        {"no_suffix_is_another_head", list, {{"a", -1, {}}, {"a", 0, "0"}}},
        {"tail_of_a_head_is_no_match", field("ModActive", "1"), {{"Active", -1, {}}, {"ModActive", -1, "1"}}},
        {"empty_value", field("k", ""), {{"k", -1, ""}}},
        {"same_head_twice_next_one_after_a_read",
         field("k", "1") + field("m", "2") + field("k", "3"),
         {{"k", -1, "1"}, {"m", -1, "2"}, {"k", -1, "3"}}},
        {"same_head_twice_first_one_out_of_order",
         field("k", "1") + field("m", "2") + field("n", "4") + field("k", "3"),
         {{"m", -1, "2"}, {"x", -1, {}}, {"k", -1, "1"}}},
        {"unterminated_last_field", field("a", "1") + "b" + Sep + "2", {{"a", -1, "1"}, {"b", -1, {}}}},
        {"no_separator_at_all", "junk", {{"junk", -1, {}}}},
        {"empty_text", "", {{"a", -1, {}}}},
        {"value_holding_a_separator", "a" + Sep + "x" + Sep + "y" + End, {{"a", -1, "x" + Sep + "y"}}},
        {"key_only_inside_a_value", field("v", "ab") + field("w", "1"), {{"ab", -1, {}}, {"w", -1, "1"}, {"v", -1, "ab"}}},
    };
    // A miss moves nothing: after a run of misses (of a key the text does not
    // hold, told at once, and of one it holds under other heads: the first
    // few search the text, the later ones a table of every head) each lookup
    // finds what it finds without them.
    for (const int misses : {0, 1, 12}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", after misses: " + std::to_string(misses));
            // A new reader for each row and each number of misses, so no position is carried over
            // from an earlier run.
            const RecordFields fields{std::string_view(row.text)};
            for (int i = 0; i < misses; ++i) {
                ASSERT_FALSE(fields.findField("absent", i).has_value());
                // No row has an index near 1000, so this misses even when the key itself is in the
                // text. Adding i makes it a different head each time.
                ASSERT_FALSE(fields.findField(row.lookups.front().key, 1000 + i).has_value());
            }
            for (const Lookup& lookup : row.lookups) {
                SCOPED_TRACE(lookup.key + keyIndexSuffix(lookup.index));
                const std::optional<std::string_view> found = fields.findField(lookup.key, lookup.index);
                // Must be an ASSERT: if a field were found where none is expected, going on would
                // read the value of an empty optional below.
                ASSERT_EQ(found.has_value(), lookup.value.has_value());
                if (found) {
                    EXPECT_EQ(std::string(*found), *lookup.value);
                }
            }
        }
    }
}

TEST(RecordFields, TypedGettersConvertAsTheRecordDoes)
{
    DB_Data_Base record;
    record.putInt("i", -42);
    // The last argument is the index, and reading has to pass the same one to find the field.
    record.putDouble("d", 2.5, 3);
    record.putString("s", "Text", 1);
    record.putString("e", "");
    const RecordFields fields(record);
    EXPECT_EQ(fields.getInt("i", 7), -42);
    EXPECT_EQ(fields.getDouble("d", 0.0, 3), 2.5);
    EXPECT_EQ(fields.getString("s", "-", 1), "Text");
    EXPECT_EQ(fields.getInt("e", 7), 7) << "an empty number takes the default";
    // The field exists, so its empty text is returned and not the default. Only a missing field
    // gives "-".
    EXPECT_EQ(fields.getString("e", "-"), "");
    EXPECT_EQ(fields.getInt("missing", 7), 7);
    EXPECT_EQ(fields.getString("missing", "-"), "-");
}

// A key held scrambled reads as its plain text.
TEST(RecordFields, ScrambledKeysFindTheirFields)
{
    DB_Data_Base record;
    record.putInt(STUDIO_SCRAMBLED_LITERAL("@Adresse"), 5, 2);
    const RecordFields fields(record);
    // The field was written with the scrambled key, and both spellings must reach it. The default
    // -1 would show a miss.
    EXPECT_EQ(fields.getInt(STUDIO_SCRAMBLED_LITERAL("@Adresse"), -1, 2), 5);
    EXPECT_EQ(fields.getInt("@Adresse", -1, 2), 5);
}
