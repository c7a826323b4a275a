/*
 * Tests the text form of records: fields made of key, optional index, separator byte 2, value and
 * end byte 3, written one after another. The put functions append fields to a record's text and
 * formatField() builds the same field alone; findValue() and the typed getters look a field up
 * again. Lookups start at a search position shared by all records, so a test that checks the
 * position sets it first, and where a call leaves it is part of the expected behaviour. Two checks
 * of whole texts, isRecordText() and readsAsFields(), come last.
 */
#include "DB_Data_Base.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Both marks are one byte long, so the value of a two-character key starts 3 bytes into its field.
// They have to be defined above Twice, which is built from them at start-up in the order of
// definition.
const std::string Sep = "\x02";
const std::string End = "\x03";

std::string fieldText(const std::string& head, const std::string& value)
{
    return head + Sep + value + End;
}

// "@a" twice with "@b" between: the first "@a" field starts at 0 (its value at
// 3), "@b" at 5, the second "@a" at 10 (its value at 13).
const std::string Twice = fieldText("@a", "1") + fieldText("@b", "x") + fieldText("@a", "2");

// A text and what a check of the record grammar says of it.
struct TextCheckRow {
    const char* name;
    std::string text;
    bool expected;
};

void expectEachRow(const std::vector<TextCheckRow>& rows, bool (*check)(std::string_view))
{
    for (const TextCheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(check(row.text), row.expected);
    }
}

} // namespace

TEST(DB_Data_Base, FindValueFollowsTheSharedSearchPosition)
{
    // A lookup searches from the shared position to the end and then falls back to the start. A
    // hit moves the position to the first byte of the value, no hit sets it to 0, and a hit
    // without an end mark gives the default and leaves the position at the start of the match. In
    // the second row "@b" takes bytes 0 to 4, "@a" starts at 5, its separator is at 7 and its
    // value at 8.
    const struct {
        const char* name;
        std::string text;
        std::string key;
        int index;
        std::size_t startPosition;
        std::string expected;
        std::size_t positionAfter;
    } rows[] = {
        {"empty_text_gives_default_and_position_0", "", "@a", -1, 7, "def", 0},
        {"found_moves_position_after_separator", fieldText("@b", "x") + fieldText("@a", "12"), "@a", -1, 0, "12", 8},
        {"empty_value_is_empty_not_default", fieldText("@a", ""), "@a", -1, 0, "", 3},
        {"twice_from_position_0_gives_first", Twice, "@a", -1, 0, "1", 3},
        {"twice_from_inside_first_gives_second", Twice, "@a", -1, 1, "2", 13},
        {"twice_from_between_gives_second", Twice, "@a", -1, 5, "2", 13},
        {"twice_from_start_of_second_gives_second", Twice, "@a", -1, 10, "2", 13},
        {"twice_from_after_second_falls_back_to_first", Twice, "@a", -1, 11, "1", 3},
        {"position_past_the_end_falls_back_to_start", Twice, "@b", -1, 500, "x", 8},
        {"missing_key_resets_position", Twice, "@c", -1, 5, "def", 0},
        {"missing_key_from_0_keeps_0", Twice, "@c", -1, 0, "def", 0},
        {"no_end_mark_gives_default_and_keeps_match", fieldText("@b", "x") + "@a" + Sep + "12", "@a", -1, 0, "def",
         5},
        {"no_separator_is_no_match", "@a12" + End, "@a", -1, 3, "def", 0},
        {"indexed_field", fieldText("@a[0]", "p") + fieldText("@a[1]", "q"), "@a", 1, 0, "q", 14},
        {"index_does_not_match_single_field", fieldText("@a", "p"), "@a", 0, 0, "def", 0},
        {"single_field_does_not_match_indexed", fieldText("@a[0]", "p"), "@a", -1, 0, "def", 0},
        {"two_digit_index_is_not_a_longer_key", fieldText("@a1[1]", "p") + fieldText("@a[11]", "q"), "@a", 11, 0, "q",
         16},
        {"value_stops_at_first_end_mark", "@a" + Sep + "1" + End + "2" + End, "@a", -1, 0, "1", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set for each row, because the lookup of the row before has moved it.
        DB_Data_Base::setSearchPosition(row.startPosition);
        EXPECT_EQ(DB_Data_Base::findValue(row.text, row.key, "def", row.index), row.expected);
        EXPECT_EQ(DB_Data_Base::searchPosition(), row.positionAfter);
    }
}

TEST(DB_Data_Base, TypedGettersFallBackOnMissingOrEmptyValues)
{
    enum class Getter { String, Int, UInt, Double };
    // An empty value counts as missing for the number getters but is returned as it is by
    // getString(). getInt() reads decimal digits up to the first other character, so 0x10 gives 0
    // and 010 gives 10; getUInt() honours the prefix and gives 16 and 8. For getInt() and
    // getDouble(), text without a number gives 0, not the default.
    const struct {
        const char* name;
        std::string text;
        Getter getter;
        std::string expected; // the result, printed as the getter's value text
    } rows[] = {
        {"empty_text_string", "", Getter::String, "def"},
        {"empty_text_int", "", Getter::Int, "-5"},
        {"empty_text_uint", "", Getter::UInt, "5"},
        {"empty_text_double", "", Getter::Double, "0.250000"},
        {"empty_value_string_is_empty", fieldText("@v", ""), Getter::String, ""},
        {"empty_value_int_is_default", fieldText("@v", ""), Getter::Int, "-5"},
        {"empty_value_uint_is_default", fieldText("@v", ""), Getter::UInt, "5"},
        {"empty_value_double_is_default", fieldText("@v", ""), Getter::Double, "0.250000"},
        {"missing_field_int_is_default", fieldText("@w", "9"), Getter::Int, "-5"},
        {"hex_value_uint_is_16", fieldText("@v", "0x10"), Getter::UInt, "16"},
        {"hex_value_int_is_0", fieldText("@v", "0x10"), Getter::Int, "0"},
        {"octal_value_uint", fieldText("@v", "010"), Getter::UInt, "8"},
        {"decimal_with_zero_int", fieldText("@v", "010"), Getter::Int, "10"},
        {"text_value_int_is_0_not_default", fieldText("@v", "abc"), Getter::Int, "0"},
        {"text_value_double_is_0_not_default", fieldText("@v", "abc"), Getter::Double, "0.000000"},
        {"negative_int", fieldText("@v", "-123"), Getter::Int, "-123"},
        {"largest_uint", fieldText("@v", "4294967295"), Getter::UInt, "4294967295"},
        {"double_text", fieldText("@v", "2.500000"), Getter::Double, "2.500000"},
        {"int_of_real_text_truncates", fieldText("@v", "2.9"), Getter::Int, "2"},
        {"string_keeps_spaces", fieldText("@v", " a b "), Getter::String, " a b "},
        {"first_byte_zero_string_is_empty_as_written", fieldText("@v", std::string("\0.1", 3)), Getter::String, ""},
        {"inner_zero_byte_string_is_kept", fieldText("@v", std::string("a\0b", 3)), Getter::String,
         std::string("a\0b", 3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Building a record from text sets the shared position to 0, so the rows do not influence
        // each other.
        const DB_Data_Base record(row.text);
        std::string actual;
        switch (row.getter) {
        case Getter::String:
            actual = record.getString("@v", "def");
            break;
        case Getter::Int:
            actual = std::to_string(record.getInt("@v", -5));
            break;
        case Getter::UInt:
            actual = std::to_string(record.getUInt("@v", 5u));
            break;
        case Getter::Double:
            actual = std::to_string(record.getDouble("@v", 0.25));
            break;
        }
        EXPECT_EQ(actual, row.expected);
    }
}

TEST(DB_Data_Base, PutOperationsAppendOneFieldEach)
{
    DB_Data_Base record;
    record.putInt("@i", -42);
    record.putUInt("@u", 4294967295u);
    record.putULong("@l", 123456ul);
    record.putDouble("@d", 2.5);
    record.putString("@s", "Küche");
    // The same key with an index is a field of its own: "@i" and "@i[0]" are found separately
    // below.
    record.putInt("@i", 7, 0);
    record.putString("@s", "", 12);
    const std::string expected = fieldText("@i", "-42") + fieldText("@u", "4294967295") + fieldText("@l", "123456")
        + fieldText("@d", "2.500000") + fieldText("@s", "Küche") + fieldText("@i[0]", "7") + fieldText("@s[12]", "");
    EXPECT_EQ(record.recordText(), expected);

    DB_Data_Base::setSearchPosition(0);
    EXPECT_EQ(record.getInt("@i", 0), -42);
    EXPECT_EQ(record.getUInt("@u", 0), 4294967295u);
    EXPECT_EQ(record.getUInt("@l", 0), 123456u);
    EXPECT_EQ(record.getDouble("@d", 0.0), 2.5);
    EXPECT_EQ(record.getString("@s", "x"), "Küche");
    EXPECT_EQ(record.getInt("@i", 0, 0), 7);
    // The default is not empty, so an empty result proves that the field was found.
    EXPECT_EQ(record.getString("@s", "x", 12), "");
}

TEST(DB_Data_Base, FormatFieldIsWhatPutAppends)
{
    // The second argument is the value and the third the index. The literal's type picks the
    // number form: -1 is an int, 3u unsigned, 3ul unsigned long.
    EXPECT_EQ(formatField("@k", -1, -1), fieldText("@k", "-1"));
    EXPECT_EQ(formatField("@k", 3u, 2), fieldText("@k[2]", "3"));
    EXPECT_EQ(formatField("@k", 3ul, 11), fieldText("@k[11]", "3"));
    EXPECT_EQ(formatField("@k", 0.1, -1), fieldText("@k", "0.100000"));
    EXPECT_EQ(formatField("@k", std::string("v"), 0), fieldText("@k[0]", "v"));
    EXPECT_EQ(formatField("@k", INT_MIN, -1), fieldText("@k", "-2147483648"));
}

TEST(DB_Data_Base, FieldsOfLongKeysAndLargestNumbersAreWrittenWhole)
{
    // Lengths around where a field no longer fits the writer's room on the
    // stack and is appended in parts.
    for (const std::size_t length : {1u, 115u, 116u, 122u, 123u, 500u}) {
        const std::string key = "@" + std::string(length - 1, 'k');
        for (const int index : {-1, 0, INT_MAX}) {
            SCOPED_TRACE(std::to_string(length) + " " + std::to_string(index));
            const std::string head = key + keyIndexSuffix(index);
            EXPECT_EQ(formatField(key, INT_MIN, index), fieldText(head, "-2147483648"));
            // The digits of ULONG_MAX depend on how wide unsigned long is on the platform, so they
            // are worked out rather than written down.
            EXPECT_EQ(formatField(key, ULONG_MAX, index), fieldText(head, std::to_string(ULONG_MAX)));
            EXPECT_EQ(formatField(key, -1.5, index), fieldText(head, "-1.500000"));
            EXPECT_EQ(formatField(key, std::string("Wert"), index), fieldText(head, "Wert"));

            DB_Data_Base record;
            record.putInt(key, INT_MIN, index);
            // The added s keeps the two keys apart; with the same key and index, a lookup could
            // not tell the fields from each other.
            record.putString(key + "s", "Wert", index);
            DB_Data_Base::setSearchPosition(0);
            EXPECT_EQ(record.getInt(key, 0, index), INT_MIN);
            EXPECT_EQ(record.getString(key + "s", "", index), "Wert");
        }
    }
}

TEST(DB_Data_Base, KeyIndexSuffixIsEmptyForSingleFields)
{
    EXPECT_EQ(keyIndexSuffix(-1), "");
    EXPECT_EQ(keyIndexSuffix(0), "[0]");
    EXPECT_EQ(keyIndexSuffix(11), "[11]");
    EXPECT_EQ(keyIndexSuffix(INT_MAX), "[2147483647]");
    EXPECT_LE(keyIndexSuffix(INT_MAX).size(), 49u);
    // Self-delimiting: index 1 of "@a1" and index 11 of "@a" differ, and
    // neither pattern occurs inside the other field.
    const std::string a1 = formatField("@a1", 5, 1);
    const std::string a = formatField("@a", 5, 11);
    // The brackets make the difference: with the bare number appended, key @a1 with index 1 and
    // key @a with index 11 would both read @a11.
    EXPECT_NE(a1, a);
    EXPECT_EQ(a1.find("@a" + keyIndexSuffix(11) + Sep), std::string::npos);
    EXPECT_EQ(a.find("@a1" + keyIndexSuffix(1) + Sep), std::string::npos);
}

TEST(DB_Data_Base, PutStringCannotCutOrInjectFields)
{
    // Bytes 2 and 3 become one space each, since they would otherwise act as marks; a zero byte
    // empties the value only in first place. The literals are split after \x02 and \x03 because a
    // hex escape takes in all hex digits that follow, and \x02b would be the one byte 2B.
    const struct {
        const char* name;
        std::string value;
        std::string written;
    } rows[] = {
        {"separator_becomes_space", "a\x02" "b", "a b"},
        {"end_mark_becomes_space", "a\x03" "b", "a b"},
        {"injected_field_stays_inside_the_value", "x\x03@b\x02" "evil", "x @b evil"},
        {"first_byte_zero_writes_empty_value", std::string("\0ab", 3), ""},
        {"inner_zero_byte_is_kept", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"other_control_bytes_stay", "a\x01\tb\n", "a\x01\tb\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Data_Base record;
        record.putString("@a", row.value);
        record.putString("@b", "B");
        EXPECT_EQ(record.recordText(), fieldText("@a", row.written) + fieldText("@b", "B"));
        DB_Data_Base::setSearchPosition(0);
        EXPECT_EQ(record.getString("@a", "def"), row.written);
        // In the injected row the text "@b" inside the first value is followed by a space, not a
        // separator, so the lookup passes over it and finds the real field.
        EXPECT_EQ(record.getString("@b", "def"), "B");
    }
}

TEST(DB_Data_Base, PutDoubleWritesSixDecimalsAndStaysWithinTheNumberBuffer)
{
    const struct {
        const char* name;
        double value;
        const char* text; // nullptr: only the length limit and the read-back are checked
    } rows[] = {
        {"two_and_a_half", 2.5, "2.500000"},
        {"negative", -0.75, "-0.750000"},
        {"rounds_to_six_decimals", 1.0 / 3.0, "0.333333"},
        {"large_but_fixed", 1e20, "100000000000000000000.000000"},
        {"huge", 1e300, nullptr},
        {"huge_negative", -1.5e300, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Data_Base record;
        record.putDouble("@d", row.value);
        const std::string& text = record.recordText();
        // An empty "@d" field is 4 bytes long; with less, size() - 4 below would wrap to a huge
        // length.
        ASSERT_GE(text.size(), 4u);
        const std::string value = text.substr(3, text.size() - 4);
        EXPECT_EQ(text, fieldText("@d", value));
        EXPECT_LE(value.size(), 63u);
        // Written out in full, 1e300 would need 301 digits before the point, so numbers of that
        // size must take a shorter form. The test leaves that form open and asks for at most 63
        // characters that read back as exactly the same double.
        if (row.text)
            EXPECT_EQ(value, row.text);
        else
            EXPECT_EQ(record.getDouble("@d", 0.0), row.value);
    }
    DB_Data_Base record;
    record.putDouble("@f", 0.1f); // a float member, widened first
    EXPECT_EQ(record.recordText(), fieldText("@f", "0.100000"));
}

TEST(DB_Data_Base, LifecycleSetsTheSearchPositionAsDocumented)
{
    // None of the calls below sets 9 by itself, so it shows whether a step resets the shared
    // position or leaves it. Construction without arguments or from text, clear(), loadText() and
    // serialize() go to 0; copying and setText() keep it.
    DB_Data_Base::setSearchPosition(9);
    DB_Data_Base fresh;
    EXPECT_EQ(DB_Data_Base::searchPosition(), 0u);

    DB_Data_Base::setSearchPosition(9);
    DB_Data_Base fromText(fieldText("@a", "1"));
    EXPECT_EQ(DB_Data_Base::searchPosition(), 0u);
    EXPECT_EQ(fromText.recordText(), fieldText("@a", "1"));

    DB_Data_Base::setSearchPosition(9);
    DB_Data_Base copy(fromText);
    EXPECT_EQ(DB_Data_Base::searchPosition(), 9u);
    EXPECT_EQ(copy.recordText(), fromText.recordText());

    copy.setText(fieldText("@b", "2"));
    EXPECT_EQ(DB_Data_Base::searchPosition(), 9u);
    EXPECT_EQ(copy.recordText(), fieldText("@b", "2"));

    copy.clear();
    EXPECT_EQ(DB_Data_Base::searchPosition(), 0u);
    EXPECT_EQ(copy.recordText(), "");

    DB_Data_Base::setSearchPosition(9);
    copy.loadText("scrambled");
    EXPECT_EQ(DB_Data_Base::searchPosition(), 0u);
    EXPECT_EQ(copy.recordText(), "scrambled");

    DB_Data_Base::setSearchPosition(9);
    // The base record has no fields of its own to write, so serialize() replaces the loaded text
    // by an empty one.
    EXPECT_EQ(copy.serialize(), "");
    EXPECT_EQ(copy.recordText(), "");
    EXPECT_EQ(DB_Data_Base::searchPosition(), 0u);

    // recordText() hands out a writable reference, and a getter reads at once what was put there.
    copy.recordText() = fieldText("@c", "3");
    EXPECT_EQ(copy.getInt("@c", 0), 3);
}

// Keys held scrambled are decoded where a field is written or looked up; a
// record reads and writes them exactly as their plain text, escapes included.
TEST(DB_Data_Base, ScrambledKeysWorkAsTheirPlainText)
{
    // The second row holds a backslash and a t as two characters; text() turns them into one tab.
    // Its plain key contains that tab, so both forms must give the same field.
    const struct {
        const char* name;
        ScrambledLiteral scrambled;
        std::string plain;
    } rows[] = {
        {"plain_key", STUDIO_SCRAMBLED_LITERAL("@Name"), "@Name"},
        {"escape_becomes_a_tab", STUDIO_SCRAMBLED_LITERAL("@A\\tB"), "@A\tB"},
        {"one_character", STUDIO_SCRAMBLED_LITERAL("@"), "@"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.scrambled.text(), row.plain);
        EXPECT_EQ(formatField(row.scrambled, 7, 3), formatField(row.plain, 7, 3));
        EXPECT_EQ(formatField(row.scrambled, std::string("v"), -1), formatField(row.plain, std::string("v"), -1));

        DB_Data_Base written;
        written.putString(row.scrambled, "x", 2);
        written.putDouble(row.scrambled, 2.5);
        DB_Data_Base expected;
        expected.putString(row.plain, "x", 2);
        expected.putDouble(row.plain, 2.5);
        EXPECT_EQ(written.recordText(), expected.recordText());

        DB_Data_Base::setSearchPosition(0);
        EXPECT_EQ(written.getString(row.scrambled, "def", 2), "x");
        EXPECT_EQ(written.getDouble(row.scrambled, 0.0), 2.5);
        // The indexed field has [2] between key and separator, so this search passes it and finds
        // the plain field. Adding the key length and 1 for the separator gives the start of its
        // value.
        EXPECT_EQ(DB_Data_Base::searchPosition(), expected.recordText().find(row.plain + Sep + "2.5") + row.plain.size() + 1);
        // Index 0 was never written: the default -1 comes back and the position falls to 0.
        EXPECT_EQ(written.getInt(row.scrambled, -1, 0), -1);
        EXPECT_EQ(DB_Data_Base::searchPosition(), 0u);
    }
}

TEST(DB_Data_Base, IsRecordText)
{
    // The strict form: at least one field, a key of @ and one or more allowed characters, an index
    // in brackets that is a number, no separator inside the value and nothing between fields.
    const std::vector<TextCheckRow> rows = {
        {"one_field", "@A\x02v\x03", true},
        {"indexed_field", "@A[12]\x02v\x03", true},
        {"empty_value", "@A\x02\x03", true},
        {"two_fields", "@A\x02v\x03@B_1\x02w\x03", true},
        {"empty_text", "", false},
        {"no_at_sign", "A\x02v\x03", false},
        {"empty_key", "@\x02v\x03", false},
        {"key_with_blank", "@A B\x02v\x03", false},
        {"empty_index", "@A[]\x02v\x03", false},
        {"index_not_a_number", "@A[x]\x02v\x03", false},
        {"open_index", "@A[1\x02v\x03", false},
        {"no_separator", "@A", false},
        {"no_end", "@A\x02v", false},
        {"separator_in_value", "@A\x02v\x02w\x03", false},
        {"gap_between_fields", "@A\x02v\x03 @B\x02w\x03", false},
    };
    expectEachRow(rows, &DB_Data_Base::isRecordText);
}

// The check of kept texts looks only at what makes fields: a key of another
// program's making still reads as a field, a cut field does not.
TEST(DB_Data_Base, ReadsAsFieldsTakesAnyKeyButNoCutField)
{
    // More lenient than isRecordText() in three ways shown here: the empty text passes, and so do
    // a key with a blank and an index that is no number. An @ or an end mark inside the key still
    // fails, as it can be the trace of a field that was cut.
    const std::vector<TextCheckRow> rows = {
        {"empty_text", "", true},
        {"indexed_field", fieldText("@A[12]", "v"), true},
        {"key_with_blank", fieldText("@A B", "v"), true},
        {"index_not_a_number", fieldText("@A[x]", "v"), true},
        {"key_start_in_key", fieldText("@A@B", "v"), false},
        {"end_mark_in_key", "@A" + End + "B" + Sep + "v" + End, false},
        {"empty_key", fieldText("@", "v"), false},
        {"no_at_sign", fieldText("A", "v"), false},
        {"no_end", "@A" + Sep + "v", false},
        {"separator_in_value", fieldText("@A", "v" + Sep + "w"), false},
        {"gap_between_fields", fieldText("@A", "v") + " " + fieldText("@B", "w"), false},
    };
    expectEachRow(rows, &DB_Data_Base::readsAsFields);
}
