/*
 * Holds RecordReader against DB_Data_Base, whose own search and getters supply the expected
 * results, so few values are written out here. Both work with one search position that
 * DB_Data_Base keeps for all records. The tests therefore set that position themselves before
 * comparing, and the first one also checks where each lookup leaves it.
 */
#include "RecordReader.h"

#include "DB_Data_Base.h"
#include "LiteralCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::string Sep = "\x02";
const std::string End = "\x03";

std::string field(const std::string& head, const std::string& value)
{
    return head + Sep + value + End;
}

// A list of `count` entries, as a record writes its lists.
std::string list(const std::string& key, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += field(key + keyIndexSuffix(i), std::to_string(i));
    return text;
}

// Holds no expected value, since the byte search supplies it. Index -1 means a key without a
// suffix.
struct Lookup {
    std::string key;
    int index;
};

} // namespace

// The reader must answer every lookup exactly as the byte search does: the
// same value (or none) and the same shared search position afterwards, from
// any position, in well-formed and in damaged texts.
TEST(RecordReader, FindsWhatTheByteSearchFinds)
{
    // Many of these texts are damaged or ambiguous on purpose. What matters is not which answer is
    // sensible but that both searches give the same one, for instance when the value of "@v"
    // contains "@a" and a separator.
    const struct {
        const char* name;
        std::string text;
    } texts[] = {
        {"empty_text", ""},
        {"one_field", field("@a", "1")},
        {"field_twice", field("@a", "1") + field("@b", "x") + field("@a", "2")},
        {"list_and_singles", list("@p", 3) + field("@a", "A") + list("@q", 2) + field("@b", "")},
        {"more_separators_than_kept_inline", list("@p", 100) + field("@a", "last")},
        {"separator_missing", "@a1" + End + field("@b", "2")},
        {"end_mark_missing", field("@b", "2") + "@a" + Sep + "12"},
        {"value_holds_a_separator", "@a" + Sep + "x" + Sep + "y" + End + field("@b", "2")},
        {"pattern_inside_a_value", field("@v", "@a" + Sep) + field("@a", "1")},
        {"key_ends_another_key", field("@xa", "1") + field("@a", "2")},
        {"key_with_separator_inside", field("@k" + Sep + "k", "1") + field("@k", "2")},
        {"text_is_only_marks", Sep + Sep + End + Sep},
        {"starts_with_a_separator", Sep + "1" + End + field("@a", "3")},
    };
    // Index 3 is one past the end of the three-entry list, and 99 exists only in the list of 100.
    // The bare "a" is the tail of "@a" and "@xa", and the empty key fits the text that starts with
    // a separator.
    const std::vector<Lookup> lookups = {
        {"@a", -1}, {"@b", -1}, {"@v", -1}, {"@p", 0}, {"@p", 2}, {"@p", 3}, {"@p", 99}, {"@q", 1},
        {"@k", -1}, {"@k" + Sep + "k", -1}, {"", -1}, {"a", -1}, {"@a", 0},
    };
    for (const auto& row : texts) {
        SCOPED_TRACE(row.name);
        // One reader serves all 13 keys from all 9 positions, so an answer that depended on
        // earlier lookups would show up as a difference.
        const RecordReader reader{std::string_view(row.text)};
        // Covers the end of the text, one past it, and 500, which lies far beyond the short texts
        // but about halfway into the list of 100 entries.
        std::vector<std::size_t> starts = {0, 1, 2, 5, 10, 13, row.text.size(), row.text.size() + 1, 500};
        for (const Lookup& lookup : lookups) {
            for (const std::size_t start : starts) {
                SCOPED_TRACE(testing::Message() << "key " << lookup.key << " index " << lookup.index << " from "
                                                << start);
                DB_Data_Base::setSearchPosition(start);
                const std::optional<std::string_view> expected =
                    DB_Data_Base::findValueView(row.text, lookup.key, lookup.index);
                const std::size_t expectedPosition = DB_Data_Base::searchPosition();
                // The byte search has just moved the shared position. Without setting it back, the
                // reader would start from a different place and the results could not be compared.
                DB_Data_Base::setSearchPosition(start);
                const std::optional<std::string_view> actual = reader.findField(lookup.key, lookup.index);
                // Stops the test before an empty optional is read below.
                ASSERT_EQ(actual.has_value(), expected.has_value());
                if (expected) {
                    ASSERT_EQ(*actual, *expected);
                }
                // The position decides which of two equal heads the next lookup finds, so leaving
                // it elsewhere would change later reads even when this value is right.
                ASSERT_EQ(DB_Data_Base::searchPosition(), expectedPosition);
            }
        }
    }
}

TEST(RecordReader, TypedGettersConvertAsTheRecordDoes)
{
    const DB_Data_Base record(field("@i", "-7") + field("@u", "0x10") + field("@d", "2.5") + field("@s", "Küche")
                              + field("@e", ""));
    const RecordReader reader(record);
    const struct {
        const char* name;
        std::string key;
    } rows[] = {{"int", "@i"}, {"hex", "@u"}, {"real", "@d"}, {"text", "@s"}, {"empty", "@e"}, {"missing", "@m"}};
    // Each key goes through all four getters, so mismatches count too: getInt on "Küche" or on
    // "2.5" must give whatever the record itself gives, as must an empty and a missing field.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set once per row, so each call below starts where the one before stopped. No key occurs
        // twice in this text, so that cannot lead to a different field.
        DB_Data_Base::setSearchPosition(0);
        EXPECT_EQ(reader.getInt(row.key, 42), record.getInt(row.key, 42));
        EXPECT_EQ(reader.getUInt(row.key, 42u), record.getUInt(row.key, 42u));
        EXPECT_EQ(reader.getDouble(row.key, 0.25), record.getDouble(row.key, 0.25));
        EXPECT_EQ(reader.getString(row.key, "def"), record.getString(row.key, "def"));
    }
}
