// Blocks and widgets of a type this program has no class for keep the text
// they were read with: a newer version's fields and number forms come back
// byte for byte, and only the id, the page and the position follow the
// members. A type field that holds no number names such a type too.

#include "DB_FB_Control.h"
#include "DB_Page_Keys.h"
#include "DB_Widget.h"
#include "LoneConnections.h"
#include "RecordIdList.h"
#include "RecordTypeId.h"
#include "ValueEncoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The fields every record has in common, as a newer version might write
// them: numbers in a form of their own, a field this program does not know,
// a parameter and a port or link.
std::string commonFields(int typeId)
{
    return formatField(PageKeys::ParameterPresent(), 1, 0) + formatField(PageKeys::ParameterValue(), "7,5", 0)
        + formatField("@Neu", "von morgen", -1) + formatField(PageKeys::Type(), typeId, -1)
        + formatField(PageKeys::X(), "12.5", -1) + formatField(PageKeys::Y(), "4e1", -1)
        + formatField(PageKeys::Id(), "{b1}", -1) + formatField(PageKeys::PageId(), "{s1}", -1);
}

std::string blockText()
{
    return formatField(PageKeys::InputPresent(), 1, 0)
        + formatField(PageKeys::InputComment(), internalConnectionMarker() + "{draht}", 0) + commonFields(9998)
        + formatField("@NeuerZaehler", 3, -1);
}

std::string widgetText()
{
    return formatField(PageKeys::LinkPresent(), 1, 0) + formatField(PageKeys::LinkAddress(), "1/2/3", 0)
        + commonFields(9999) + formatField(PageKeys::Width(), "55", -1);
}

// What a record of either kind is edited with in these tests.
template <class Record>
struct Edits;

template <>
struct Edits<DB_FB_Control> {
    static std::string text() { return blockText(); }
    // Everything but the fields that follow the members.
    static void changeContent(DB_FB_Control& block)
    {
        block.comment = "geändert";
        block.cyclicPeriod = 60;
        block.parameter(0)->value = "1";
        block.inputs.at(0).variable = DB_Address_Sub_Group();
        block.outputs.emplace_back();
    }
};

template <>
struct Edits<DB_Widget> {
    static std::string text() { return widgetText(); }
    static void changeContent(DB_Widget& widget)
    {
        widget.width = 300;
        widget.transparency = 50;
        widget.parameters.at(0).value = "1";
        widget.link(0)->address = DB_Address(4, 5, 6);
    }
};

template <class Record>
class KeptRecordTextTest : public testing::Test
{
};

using KeptRecords = testing::Types<DB_FB_Control, DB_Widget>;
TYPED_TEST_SUITE(KeptRecordTextTest, KeptRecords);

TYPED_TEST(KeptRecordTextTest, ComesBackByteForByteWhateverElseChanged)
{
    const std::string text = Edits<TypeParam>::text();
    TypeParam record(text);
    record.keepStoredText();
    ASSERT_TRUE(record.keepsStoredText());
    EXPECT_EQ(record.serialize(), text);
    Edits<TypeParam>::changeContent(record);
    EXPECT_EQ(record.serialize(), text);

    TypeParam copy = record;
    EXPECT_TRUE(copy.keepsStoredText()) << "a copy (the held record, an undo entry) keeps it too";
    EXPECT_EQ(copy.serialize(), text);

    TypeParam plain(text);
    EXPECT_NE(plain.serialize(), text) << "not kept: written from the members, the unknown fields go";
}

TYPED_TEST(KeptRecordTextTest, OnlyTheFieldsOfPlaceAndIdFollowTheMembers)
{
    const std::string text = Edits<TypeParam>::text();
    struct Row {
        const char* name;
        std::function<void(TypeParam&)> change;
        std::string from; //!< the field as stored
        std::string to;   //!< the field as written back
    };
    const std::vector<Row> rows = {
        {"moved_right", [](TypeParam& r) { r.x = 30.0f; }, formatField(PageKeys::X(), "12.5", -1),
         formatField(PageKeys::X(), 30.0, -1)},
        {"moved_down", [](TypeParam& r) { r.y = 0.0f; }, formatField(PageKeys::Y(), "4e1", -1),
         formatField(PageKeys::Y(), 0.0, -1)},
        {"new_page_id", [](TypeParam& r) { r.pageId = "{s2}"; }, formatField(PageKeys::PageId(), "{s1}", -1),
         formatField(PageKeys::PageId(), "{s2}", -1)},
        {"new_id", [](TypeParam& r) { r.id = "{b2}"; }, formatField(PageKeys::Id(), "{b1}", -1),
         formatField(PageKeys::Id(), "{b2}", -1)},
        {"same_place_in_other_digits", [](TypeParam& r) { r.x = 12.5f; }, std::string(), std::string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TypeParam record(text);
        record.keepStoredText();
        row.change(record);
        std::string expected = text;
        if (!row.from.empty())
            expected.replace(expected.find(row.from), row.from.size(), row.to);
        EXPECT_EQ(record.serialize(), expected);
        const TypeParam reread(record.serialize());
        EXPECT_EQ(reread.x, record.x);
        EXPECT_EQ(reread.y, record.y);
        EXPECT_EQ(reread.id, record.id);
        EXPECT_EQ(reread.pageId, record.pageId);
    }
}

TYPED_TEST(KeptRecordTextTest, RecordsNotReadFromATextTakeOneFromTheirMembersFirst)
{
    TypeParam made;
    made.typeId = 4711;
    made.x = 8.0f;
    made.id = "{neu}";
    made.keepStoredText();
    const TypeParam reread(made.serialize());
    EXPECT_EQ(reread.typeId, 4711);
    EXPECT_EQ(reread.x, 8.0f);
    EXPECT_EQ(reread.id, "{neu}");

    // The text of another type than the record's is no stored form of it.
    TypeParam retyped(Edits<TypeParam>::text());
    retyped.typeId = 4712;
    retyped.keepStoredText();
    EXPECT_EQ(TypeParam(retyped.serialize()).typeId, 4712);
}

TYPED_TEST(KeptRecordTextTest, FieldsTheTextLacksAreAppended)
{
    const std::string text = formatField(PageKeys::Type(), 9000, -1) + formatField("@Neu", "x", -1);
    TypeParam record(text);
    record.keepStoredText();
    record.id = "{b9}";
    EXPECT_EQ(record.serialize(), text + formatField(PageKeys::Id(), "{b9}", -1));
}

TYPED_TEST(KeptRecordTextTest, EqualOnlyWithTheSameTextAndKeepingAlike)
{
    const std::string text = Edits<TypeParam>::text();
    TypeParam kept(text);
    kept.keepStoredText();
    TypeParam plain(text);
    EXPECT_FALSE(kept == plain) << "a save must not take the plain one for the kept one";

    TypeParam other(text + formatField("@Noch", "mehr", -1));
    other.keepStoredText();
    ASSERT_TRUE(static_cast<const DB_Data_Base&>(other).recordText() != kept.recordText());
    EXPECT_FALSE(kept == other) << "the same members, other fields of a newer version";

    TypeParam same(text);
    same.keepStoredText();
    EXPECT_TRUE(kept == same);
}

TYPED_TEST(KeptRecordTextTest, OverwrittenByIdItStaysKeptAndClearedItIsNoLonger)
{
    const std::string text = Edits<TypeParam>::text();
    TypeParam kept(text);
    kept.keepStoredText();
    std::vector<TypeParam> list{kept};
    TypeParam moved = kept;
    moved.x = 99.0f;
    addOrOverwriteById(list, moved);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].keepsStoredText());
    EXPECT_NE(list[0].serialize().find(formatField("@Neu", "von morgen", -1)), std::string::npos);
    EXPECT_EQ(list[0].x, 99.0f);

    list[0].clear();
    EXPECT_FALSE(list[0].keepsStoredText());
}

// A block kept as read may carry a wire in a field this program does not
// know: a port of another block on that wire stays linked.
TYPED_TEST(KeptRecordTextTest, ATextOfStrayBytesIsWrittenFromTheMembersAndThenStaysAsWritten)
{
    // Bytes that are no whole fields cannot be kept: a field written into
    // them would run together with them and read differently next time.
    for (const std::string& text : {std::string("Z"), std::string("Z") + formatField(PageKeys::Type(), 9998, -1),
                                    formatField(PageKeys::Type(), 9998, -1) + "@Id\x02{b1}"}) {
        SCOPED_TRACE(text);
        TypeParam record(text);
        record.pageId = "{s9}";
        record.keepStoredText();
        const std::string written = record.serialize();
        EXPECT_TRUE(DB_Data_Base::readsAsFields(written));
        TypeParam again(written);
        again.keepStoredText();
        EXPECT_EQ(again.pageId, "{s9}");
        EXPECT_EQ(again.serialize(), written) << "read back and written again, the same";
    }
}

// Read as the number its digits start with, "abc" would be type 0, which is
// a static text among the widgets: the record would be rewritten as one.
TYPED_TEST(KeptRecordTextTest, ATypeFieldThatHoldsNoNumberNamesNoTypeAndIsKeptAsRead)
{
    struct Row {
        const char* name;
        std::string field; //!< the type field's value as stored
        int typeId;        //!< what it reads as
        std::string caption;
    };
    const std::vector<Row> rows = {
        {"letters", "abc", UnreadableTypeId, "\u201eabc\u201c"},
        {"digits_then_letters", "7x", UnreadableTypeId, "\u201e7x\u201c"},
        {"beyond_an_int", "99999999999", UnreadableTypeId, "\u201e99999999999\u201c"},
        {"leading_space", " 5", UnreadableTypeId, "\u201e 5\u201c"},
        {"plus_sign", "+5", UnreadableTypeId, "\u201e+5\u201c"},
        {"a_long_text_is_cut_before_a_character", std::string(23, 'x') + "\u00e4\u00e4", UnreadableTypeId,
         "\u201e" + std::string(23, 'x') + "\u2026\u201c"},
        {"control_bytes_show_as_spaces", "a\nb", UnreadableTypeId, "\u201ea b\u201c"},
        {"a_number", "9998", 9998, "9998"},
        {"a_negative_number", "-3", -3, "-3"},
        {"empty_is_the_default", "", 0, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = formatField(PageKeys::ParameterPresent(), 1, 0)
            + formatField(PageKeys::ParameterValue(), "rot", 0) + formatField(PageKeys::Type(), row.field, -1)
            + formatField(PageKeys::Id(), "{b1}", -1) + formatField("@Neu", "von morgen", -1);
        TypeParam record(text);
        EXPECT_EQ(record.typeId, row.typeId);
        EXPECT_EQ(typeIdCaption(record, record.typeId), row.caption);
        record.keepStoredText();
        EXPECT_EQ(record.serialize(), text) << "the text as read, not one written from the members";
        record.x = 20.0f;
        const TypeParam reread(record.serialize());
        EXPECT_EQ(reread.typeId, row.typeId);
        EXPECT_EQ(reread.x, 20.0f);
    }
    EXPECT_EQ(TypeParam(formatField(PageKeys::Id(), "{b1}", -1)).typeId, 0) << "no type field: the default";
}

TEST(KeptRecordTextTest, WiresNamedInAKeptBlockAreNotLone)
{
    DB_FB_Control known;
    known.id = "{bekannt}";
    known.outputs.resize(2);
    known.outputs[0].variable.setComment(internalConnectionMarker() + "{versteckt}");
    known.outputs[1].variable.setComment(internalConnectionMarker() + "{nirgends}");
    DB_FB_Control unknown(formatField(PageKeys::Type(), 9998, -1)
                          + formatField("@NeuerEingang", internalConnectionMarker() + "{versteckt}", 0));
    const std::vector<const DB_FB_Control*> both{&known, &unknown};
    ASSERT_EQ(LoneConnections::find(both).size(), 2u) << "read as a plain block, both wires are lone";
    unknown.keepStoredText();
    const std::set<std::string> lone = LoneConnections::find(both);
    EXPECT_EQ(lone, std::set<std::string>{internalConnectionMarker() + "{nirgends}"});
}

} // namespace
