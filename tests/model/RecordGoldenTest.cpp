// Frozen record texts. Project files hold every record text scrambled; these
// byte strings were written once and must never change, or files written by
// earlier builds could no longer be read. A failure here means the key texts,
// the index suffix, a number format or the alphabet changed: undo that change.

#include "TestRecord.h"

#include "RecordKeyCheck.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct GoldenRow {
    const char* name;
    TestRecord record;    // what is serialized
    TestRecord readBack;  // what parsing the text gives
    std::string text;     // the record text
    std::string scrambled; // the form the project file stores
};

TestRecord fullRecord()
{
    TestRecord record;
    record.number = -42;
    record.flags = 4294967295u;
    record.level = 2.5;
    record.name = "Küche EG";
    record.items = {{1, "Licht", 12.75}, {-7, "", -0.5}};
    return record;
}

TestRecord edgeRecord(const std::string& name)
{
    TestRecord record;
    record.number = INT_MIN;
    record.flags = 0x10;
    record.level = 1e300;
    record.name = name;
    return record;
}

std::vector<GoldenRow> goldenRows()
{
    return {
        {"defaults", TestRecord(), TestRecord(),
         "@Number\x02" "-1\x03"
         "@Flags\x02" "0\x03"
         "@Level\x02" "0.000000\x03"
         "@Name\x02\x03",
         "IJa3mSncBYfTPIiKrqMCRpPXPKiKl9yoRSGXPXUGP5KGP5K5IJaCmSHXKG!!"},
        {"every_kind_and_a_list", fullRecord(), fullRecord(),
         "@Number\x02" "-42\x03"
         "@Flags\x02" "4294967295\x03"
         "@Level\x02" "2.500000\x03"
         "@Name\x02" "Küche EG\x03"
         "@ItemId[0]\x02" "1\x03"
         "@ItemCaption[0]\x02" "Licht\x03"
         "@ItemLevel[0]\x02" "12.750000\x03"
         "@ItemId[1]\x02" "-7\x03"
         "@ItemCaption[1]\x02\x03"
         "@ItemLevel[1]\x02" "-0.500000\x03",
         "IJa3mSncBYfTi5f5IJR+7SjkKOIZQlIaiOBZQlH5IJMcjqy+KOfwilKGP5KGKD2Q7S3cKg0509ixRV21rGiKVurcmHcgSk2j"
         "KOJ5IJcDRS357u2DdSNwSk2jKgM47oCDKD2nj9yTl9yoRSMmP1DXPlfwikHGP5KGKD2nj9yTVSrmPyDXslB5IJcDRS357u2D"
         "dSNwSk1jKYiKVurcmHMcjqy+Sk1jKADGsOHGP5KGPKP!"},
        {"extremes_and_control_bytes", edgeRecord("a\x02" "b\x03" "c"), edgeRecord("a b c"),
         "@Number\x02" "-2147483648\x03"
         "@Flags\x02" "16\x03"
         "@Level\x02" "1e+300\x03"
         "@Name\x02" "a b c\x03",
         "IJa3mSncBYfTPOJDikIUPk7DQKiKrqMCRpPXPl75IJMcjqy+KO1cFkPGPKiKlq1TRInCf9fY7GP!"},
    };
}

} // namespace

TEST(RecordGolden, FixedRecordsSerializeToFrozenBytes)
{
    for (GoldenRow& row : goldenRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.record.serialize(), row.text);
        EXPECT_EQ(row.record.recordText(), row.text);
        EXPECT_EQ(scrambleText(row.text), row.scrambled);
    }
}

// The way the project file reads a record: store the scrambled text,
// unscramble it in place, parse.
TEST(RecordGolden, FrozenBytesReadBackToTheRecords)
{
    for (const GoldenRow& row : goldenRows()) {
        SCOPED_TRACE(row.name);
        TestRecord loaded = fullRecord();
        loaded.loadText(row.scrambled);
        unscrambleInPlace(loaded.recordText());
        EXPECT_EQ(loaded.recordText(), row.text);
        loaded.parse();
        EXPECT_TRUE(loaded == row.readBack);

        TestRecord parsed;
        parsed.setText(row.text);
        EXPECT_TRUE(parsed == row.readBack);
    }
}

// The search position is shared by every record: a parse that starts where
// another record's lookup left it, or fields in another order, still read right.
TEST(RecordGolden, ParseIsRightWhateverThePositionOrFieldOrder)
{
    const TestRecord expected = fullRecord();
    TestRecord source = fullRecord();
    const std::string text = source.serialize();

    DB_Data_Base::setSearchPosition(text.size() - 3);
    TestRecord fromLate;
    DB_Data_Base::setSearchPosition(text.size() - 3);
    fromLate.setText(text);
    EXPECT_TRUE(fromLate == expected);

    // The same fields, list first and single fields reversed.
    const std::string head = text.substr(0, text.find("@ItemId"));
    const std::string list = text.substr(head.size());
    std::string reordered = list;
    TestRecord single;
    single.number = expected.number;
    single.flags = expected.flags;
    single.level = expected.level;
    single.name = expected.name;
    const std::string singleText = single.serialize();
    for (const char* key : {"@Name", "@Level", "@Flags", "@Number"}) {
        const std::size_t start = singleText.find(key);
        const std::size_t end = singleText.find('\x03', start);
        reordered += singleText.substr(start, end - start + 1);
    }
    ASSERT_EQ(reordered.size(), text.size());
    TestRecord fromReordered;
    fromReordered.setText(reordered);
    EXPECT_TRUE(fromReordered == expected);

    TestRecord fromEmpty = fullRecord();
    fromEmpty.clear();
    EXPECT_TRUE(fromEmpty == TestRecord());
}

TEST(RecordGolden, TestRecordKeysAreSuffixFree)
{
    expectKeysSuffixFree(TestRecordKeys::all(), "test record");
}

TEST(RecordGolden, KeyConstantsDecodeToTheirTexts)
{
    EXPECT_EQ(TestRecordKeys::all(),
              (std::vector<std::string>{"@Number", "@Flags", "@Level", "@Name", "@ItemId", "@ItemCaption",
                                        "@ItemLevel"}));
    EXPECT_STREQ(TestRecordKeys::Number, "IJa3mSncBY!!");
}
