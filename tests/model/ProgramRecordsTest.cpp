/*
 * Tests the records of a block program: pages, the blocks on them with ports and parameters, and
 * the list holding the pages. Sample records are written to field text, read back and compared,
 * which separates what the text stores from what lives only in memory. Further tests apply partial
 * texts to an existing block, for live port values and for parameter definitions, and check which
 * members change and which stay. The last ones cover adding and replacing by id, where position,
 * kept blocks and avoided copies matter.
 */
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Page_Keys.h"
#include "RecordIdList.h"
#include "RecordRoundTrip.h"
#include "ThreadClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PORT = DB_FB_Control::PORT;
using PARAMETER = DB_FB_Control::PARAMETER;

// A port as the reader gives it back: only the variable's address and
// comment and the inverted flag.
PORT storedPort(const DB_Address& address, const std::string& comment, bool inverted)
{
    PORT port;
    // Setters are used so that all other members of the variable keep their defaults. A member set
    // here but not stored would make each round trip of a sample block fail.
    port.variable.setAddress(address);
    port.variable.setComment(comment);
    port.inverted = inverted;
    return port;
}

// The values differ from the defaults, so a field lost on the way shows. The zoom must lie within
// 1 to 4, or reading would change it.
DB_FB_Page samplePage(const std::string& id)
{
    DB_FB_Page page;
    page.id = id;
    page.caption = "Heizung";
    page.startDelay = 30;
    page.zoom = 2.5f;
    return page;
}

// Later tests rely on this shape: three parameters, three inputs, one output. The coordinates are
// exact in binary and need few decimals, so they come back equal from text.
DB_FB_Control sampleBlock(const std::string& id, const std::string& pageId)
{
    DB_FB_Control block;
    block.typeId = 11;
    block.x = 120.5f;
    block.y = -40.25f;
    block.id = id;
    block.pageId = pageId;
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // gap, the c of "che" would join \xBC.
    block.comment = "#0 K\xC3\xBC" "che";
    block.blockFlag = 1;
    block.cyclicPeriod = 90;
    block.reserve = -7;
    block.addParameter(PARAMETER("Verzögerung", "1.5", ""));
    block.addParameter(PARAMETER("Aktiv", "1", ""));
    // An entirely empty parameter still has to count as one after reading; dropping it would shift
    // the list length.
    block.addParameter(PARAMETER("", "", ""));
    block.inputs.push_back(storedPort(DB_Address(1, 2, 3), "Taster Flur", false));
    block.inputs.push_back(storedPort(DB_Address(), "", true)); // unbound
    // 1000 and 4000 do not fit into a byte, so this address comes back equal only if its parts are
    // kept wider than that.
    block.inputs.push_back(storedPort(DB_Address(1000, 9, 4000), "intern", false));
    block.outputs.push_back(storedPort(DB_Address(1, 2, 4), "Licht Flur", true));
    return block;
}

// Builds a list as text: for each index a presence field and then its value. A count of 2 gives
// presence 0, "v0", presence 1, "v1". The last argument of formatField is the list index; fields
// outside a list pass -1.
std::string presenceFields(const std::string& presenceKey, const std::string& valueKey, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += formatField(presenceKey, 1, i);
        text += formatField(valueKey, "v" + std::to_string(i), i);
    }
    return text;
}

} // namespace

TEST(DB_FB_Page, RoundTripsEveryField)
{
    expectRoundTrip(samplePage("{p1}"));
    expectRoundTrip(DB_FB_Page());
}

// The page's own record copied apart from its blocks: every field of the
// page, its record text, and not one block.
TEST(DB_FB_Page, WithoutControlsCopiesThePageAlone)
{
    DB_FB_Page page = samplePage("{p1}");
    // Serialized before copying so that the page has a record text for the comparison below.
    page.serialize();
    DB_FB_Control block;
    block.id = "{b1}";
    block.comment = "Kommentar";
    page.addControl(block);

    const DB_FB_Page alone = page.withoutControls();
    EXPECT_TRUE(alone.controls.empty());
    EXPECT_EQ(alone.recordText(), page.recordText());
    // Copying the page and clearing only its blocks makes the comparison cover each remaining
    // member, including ones added to the page later, as far as its equality looks at them.
    DB_FB_Page expected = page;
    expected.controls.clear();
    EXPECT_EQ(alone, expected) << "every field of the page";
    EXPECT_EQ(page.controls.size(), 1u) << "the page keeps its blocks";
}

TEST(DB_FB_Page, ZoomIsKeptWithinOneToFour)
{
    struct Row {
        const char* name;
        std::string text;
        float zoom;
    };
    // Out of range values are pulled to the nearer limit: 0.5 gives 1 and 7.25 gives 4. A missing
    // field gives 1, not 0.
    const Row rows[] = {
        {"below_one_becomes_one", formatField(PageKeys::Zoom(), 0.5, -1), 1.0f},
        {"above_four_becomes_four", formatField(PageKeys::Zoom(), 7.25, -1), 4.0f},
        {"inside_range_kept", formatField(PageKeys::Zoom(), 2.5, -1), 2.5f},
        {"missing_is_one", formatField(PageKeys::Caption(), std::string("x"), -1), 1.0f},
        {"empty_text_is_one", std::string(), 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DB_FB_Page(row.text).zoom, row.zoom);
    }
    // The braces matter: with std::string() in parentheses the line would declare a function
    // instead of an empty page.
    const DB_FB_Page empty(std::string{});
    EXPECT_TRUE(empty.id.empty() && empty.caption.empty());
    EXPECT_EQ(empty.startDelay, 0);
}

TEST(DB_FB_Control, RoundTripsEveryStoredField)
{
    expectRoundTrip(sampleBlock("{b1}", "{p1}"));
    expectRoundTrip(DB_FB_Control());
}

TEST(DB_FB_Control, MembersOfCopiesTheMembersWithoutTheText)
{
    DB_FB_Control written = sampleBlock("{b1}", "{p1}");
    const std::string text = written.serialize();
    // Read from its text, as a page's block from the file: the text held.
    const DB_FB_Control read(text);
    ASSERT_EQ(read.recordText(), text);

    DB_FB_Control copy = DB_FB_Control::membersOf(read);
    // The copy equals its source although its record text is empty, so equality looks at the
    // members and not at the text.
    EXPECT_EQ(copy, read);
    EXPECT_TRUE(copy.storesSameAs(read));
    EXPECT_TRUE(copy.recordText().empty());
    EXPECT_FALSE(copy.keepsStoredText());
    // With no text held, the copy has to write it anew from its members, and the result must match
    // byte for byte.
    EXPECT_EQ(copy.serialize(), text);
}

TEST(DB_FB_Control, MembersOfCopiesAKeptTextWhole)
{
    DB_FB_Control written = sampleBlock("{b1}", "{p1}");
    // A field this program does not know stays only in the kept text.
    const std::string text = written.serialize() + formatField("@Neu", std::string("7"), -1);
    DB_FB_Control read(text);
    // Marks the text as the one to keep. Rebuilding from members would lose "@Neu", since no
    // member holds it; the mark and the text therefore have to travel with the copy.
    read.keepStoredText();

    DB_FB_Control copy = DB_FB_Control::membersOf(read);
    EXPECT_TRUE(copy.keepsStoredText());
    EXPECT_EQ(copy.recordText(), text);
    EXPECT_EQ(copy.serialize(), text);
}

TEST(DB_FB_Control, ManyPortsRoundTrip)
{
    DB_FB_Control block = sampleBlock("{b1}", "{p1}");
    block.inputs.clear();
    block.outputs.clear();
    // Inputs and outputs differ in address, comment prefix and the rhythm of the inverted flag
    // (every third against every fifth), so swapped lists or shifted indexes cannot compare equal.
    // Port 3, for instance, is inverted only as an input.
    for (int i = 0; i < 128; ++i) {
        block.inputs.push_back(storedPort(DB_Address(1, i % 8, i), "E" + std::to_string(i), i % 3 == 0));
        block.outputs.push_back(storedPort(DB_Address(2, i % 8, 255 - i), "A" + std::to_string(i), i % 5 == 0));
    }
    expectRoundTrip(block);
}

TEST(DB_FB_Control, BoundPortStoresAddressAndCommentOnly)
{
    DB_FB_Control block;
    // Filled beyond what is stored: short name, label, value, and two further fields of the
    // variable. After reading, these must be back at their defaults.
    PORT bound;
    bound.shortName = "E1";
    bound.label = "Eingang 1";
    bound.value = 21.5;
    bound.variable = DB_Address_Sub_Group(1, 2, 3, "Temperatur B\xC3\xBCro", 9, 2);
    block.inputs.push_back(bound);
    block.outputs.push_back(PORT());
    const std::string text = block.serialize();
    EXPECT_NE(text.find(formatField(PageKeys::InputAddress(), std::string("1/2/3"), 0)), std::string::npos);
    EXPECT_NE(text.find(formatField(PageKeys::InputComment(), std::string("Temperatur B\xC3\xBCro"), 0)),
              std::string::npos);
    // An unbound port is written too, as 0/0/0, so it keeps its place in the list. Read back, that
    // address counts as not set.
    EXPECT_NE(text.find(formatField(PageKeys::OutputAddress(), std::string("0/0/0"), 0)), std::string::npos);

    const DB_FB_Control reread(text);
    ASSERT_EQ(reread.inputs.size(), 1u);
    DB_Address_Sub_Group expected;
    expected.setAddress(DB_Address(1, 2, 3));
    expected.setComment("Temperatur B\xC3\xBCro");
    EXPECT_TRUE(reread.inputs[0].variable == expected); // every other member at its default
    EXPECT_TRUE(reread.inputs[0].shortName.empty() && reread.inputs[0].label.empty());
    EXPECT_EQ(reread.inputs[0].value, 0.0);
    ASSERT_EQ(reread.outputs.size(), 1u);
    EXPECT_FALSE(reread.outputs[0].variable.address().isSet());
}

// What a block class sets beside the stored values makes another record,
// not another text; every stored field does both.
TEST(DB_FB_Control, StoresSameAsComparesWhatTheTextHolds)
{
    // Each row changes one thing on a copy. storesSame is the expected answer both of storesSameAs
    // and of comparing the serialized texts, which ties the quick comparison to the real output. A
    // new stored field needs a row with false here.
    struct Case {
        const char* change;
        void (*apply)(DB_FB_Control&);
        bool storesSame;
    };
    const Case cases[] = {
        {"port names and labels",
         [](DB_FB_Control& b) {
             b.inputs[0].shortName = "E1";
             b.outputs[0].label = "Ausgang";
         },
         true},
        {"live value", [](DB_FB_Control& b) { b.inputs[2].value = 21.5; }, true},
        {"bound variable's other fields",
         [](DB_FB_Control& b) {
             b.inputs[0].variable = DB_Address_Sub_Group(1, 2, 3, "Taster Flur", 9, 2);
         },
         true},
        {"parameter tool tip", [](DB_FB_Control& b) { b.parameter(0)->toolTip = "Sekunden"; }, true},
        {"bound address", [](DB_FB_Control& b) { b.inputs[1].variable.setAddress(DB_Address(1, 2, 5)); }, false},
        {"port comment", [](DB_FB_Control& b) { b.outputs[0].variable.setComment("Licht"); }, false},
        {"inverted", [](DB_FB_Control& b) { b.inputs[2].inverted = true; }, false},
        {"port added", [](DB_FB_Control& b) { b.outputs.push_back(PORT()); }, false},
        {"parameter value", [](DB_FB_Control& b) { b.parameter(0)->value = "2"; }, false},
        {"parameter label", [](DB_FB_Control& b) { b.parameter(1)->label = "Ein"; }, false},
        {"parameter added", [](DB_FB_Control& b) { b.addParameter(PARAMETER()); }, false},
        {"position", [](DB_FB_Control& b) { b.x += 1; }, false},
        {"comment", [](DB_FB_Control& b) { b.comment = "Bad"; }, false},
        {"cycle", [](DB_FB_Control& b) { b.cyclicPeriod = 0; }, false},
        {"type", [](DB_FB_Control& b) { b.typeId = 12; }, false},
    };
    // Read from text rather than used directly, so the starting record holds just what storage
    // gives back.
    const DB_FB_Control stored(sampleBlock("{b}", "{p}").serialize());
    for (const Case& each : cases) {
        DB_FB_Control own = stored;
        each.apply(own);
        EXPECT_EQ(stored.storesSameAs(own), each.storesSame) << each.change;
        // Temporary copies are serialized, so writing the text cannot alter the two records before
        // the next check.
        EXPECT_EQ(DB_FB_Control(own).serialize() == DB_FB_Control(stored).serialize(), each.storesSame)
            << each.change;
        // Full equality has to notice each change, also those the text does not hold.
        EXPECT_FALSE(stored == own) << each.change;
    }
    EXPECT_TRUE(stored.storesSameAs(stored));
}

TEST(DB_FB_Control, ListLengthsAndLimits)
{
    // Forty parameters are offered, but reading stops at the limit without an error. The last one
    // kept is "v31", index 31, so the limit is 32.
    const DB_FB_Control forty(presenceFields(PageKeys::ParameterPresent(), PageKeys::ParameterValue(), 40));
    ASSERT_EQ(forty.parameterCount(), DB_FB_Control::MaxParameters);
    EXPECT_EQ(forty.parameters().back().value, "v31");

    std::string gap = presenceFields(PageKeys::InputPresent(), PageKeys::InputAddress(), 4);
    const std::string presence2 = formatField(PageKeys::InputPresent(), 1, 2);
    // Only the presence field of index 2 is removed; its value and the whole of index 3 remain in
    // the text. Reading ends at the first index without presence, which leaves inputs 0 and 1.
    gap.erase(gap.find(presence2), presence2.size());
    EXPECT_EQ(DB_FB_Control(gap).inputs.size(), 2u);

    DB_FB_Control block;
    for (int i = 0; i < DB_FB_Control::MaxParameters; ++i)
        ASSERT_NE(block.addParameter(PARAMETER("p", std::to_string(i), "")), nullptr);
    // A full list is reported by a null pointer and stays unchanged, so callers must check the
    // result before writing through it.
    EXPECT_EQ(block.addParameter(PARAMETER("one too many", "x", "")), nullptr);
    EXPECT_EQ(block.parameterCount(), DB_FB_Control::MaxParameters);
    EXPECT_EQ(DB_FB_Control(block.serialize()).parameterCount(), DB_FB_Control::MaxParameters);
}

TEST(DB_FB_Control, ParameterStoresValueAndLabelNotToolTip)
{
    const PARAMETER parameter("Sollwert", "21.5", "Sollwert in Grad");
    EXPECT_EQ(parameter.label, "Sollwert");
    EXPECT_EQ(parameter.value, "21.5");
    EXPECT_EQ(parameter.toolTip, "Sollwert in Grad");

    DB_FB_Control block;
    block.addParameter(parameter);
    const DB_FB_Control reread(block.serialize());
    ASSERT_EQ(reread.parameterCount(), 1);
    // Label and value come back, while the tool tip is empty: it is not part of the record text.
    EXPECT_TRUE(reread.parameters()[0] == PARAMETER("Sollwert", "21.5", ""));
}

TEST(DB_FB_Control, UpdatePortValuesTakesLiveValuesMissingOnesAreZero)
{
    DB_FB_Control block = sampleBlock("{b1}", "{p1}");
    block.inputs[0].variable.setDataType(9); // 4-byte float keeps 21.5
    // Every port starts at 5, so a zero afterwards proves a reset and not merely an untouched
    // default.
    for (PORT& port : block.inputs)
        port.value = 5;
    block.outputs[0].value = 5;
    block.serialize();
    // Live values are not part of the stored record: the text taken here must still be the same
    // after the update.
    const std::string recordText = block.recordText();

    // Only input 0 has a value in this text. The other two inputs and the output are missing and
    // must fall to 0 instead of keeping 5.
    const std::string text = formatField(PageKeys::Id(), std::string("{b1}"), -1)
        + formatField(PageKeys::InputValue(), std::string("21.5"), 0);
    block.updatePortValues(text);
    EXPECT_EQ(block.id, "{b1}");
    ASSERT_EQ(block.inputs.size(), 3u);
    EXPECT_EQ(block.inputs[0].value, 21.5);
    // The value reaches both the port and the variable bound to it; the two must not drift apart.
    EXPECT_EQ(block.inputs[0].variable.value(), 21.5);
    EXPECT_EQ(block.inputs[1].value, 0.0);
    EXPECT_EQ(block.inputs[2].value, 0.0);
    ASSERT_EQ(block.outputs.size(), 1u);
    EXPECT_EQ(block.outputs[0].value, 0.0);
    EXPECT_EQ(block.outputs[0].variable.value(), 0.0);
    EXPECT_EQ(block.recordText(), recordText);
}

TEST(DB_FB_Control, PortValuesTextCarriesEveryLiveValue)
{
    DB_FB_Control block = sampleBlock("{b1}", "{p1}");
    block.inputs[0].value = 1;
    block.inputs[1].value = -2.25;
    block.inputs[2].value = 1e6;
    block.outputs[0].value = 0.5;
    const std::string text = block.portValuesText();
    // Position 0 means the text begins with the block's id, which tells the receiver whose values
    // follow.
    EXPECT_EQ(text.find(formatField(PageKeys::Id(), std::string("{b1}"), -1)), 0u);
    EXPECT_NE(text.find(formatField(PageKeys::InputValue(), std::string("-2.250000"), 1)), std::string::npos);

    // It starts under another id on purpose: updatePortValues also takes over the id found in the
    // text.
    DB_FB_Control other = sampleBlock("{old}", "{p1}");
    const std::size_t positions[] = {0, text.size() / 2, text.size()};
    for (const std::size_t position : positions) {
        SCOPED_TRACE(position);
        // The search position is shared by all records and may point anywhere, left by an earlier
        // read. Starting at the front, the middle and the end shows that fields lying before the
        // position are still found.
        DB_Data_Base::setSearchPosition(position);
        other.updatePortValues(text);
        EXPECT_EQ(other.id, "{b1}");
        for (std::size_t i = 0; i < block.inputs.size(); ++i)
            EXPECT_EQ(other.inputs[i].value, block.inputs[i].value);
        EXPECT_EQ(other.outputs[0].value, 0.5);
    }
}

TEST(DB_FB_Control, UpdateParametersKeepsTheParameterCount)
{
    DB_FB_Control block = sampleBlock("{b1}", "{p1}");
    // The short name is not stored, so finding it again after the update proves that the ports
    // were left alone and not read anew.
    block.inputs[0].shortName = "E1";
    const DB_FB_Control before = block;

    // Describes parameter 0 only, while the block has three. It also carries type 99 and reserve
    // 5, which must be ignored: the block keeps 11 and -7.
    const std::string definition = formatField(PageKeys::ParameterPresent(), 1, 0)
        + formatField(PageKeys::ParameterLabel(), std::string("Neu"), 0)
        + formatField(PageKeys::ParameterValue(), std::string("42"), 0)
        + formatField(PageKeys::Type(), 99, -1) + formatField(PageKeys::Id(), std::string("{b1}"), -1)
        + formatField(PageKeys::Comment(), std::string("geändert"), -1)
        + formatField(PageKeys::BlockFlag(), 0, -1) + formatField(PageKeys::Cyclic(), 600, -1)
        + formatField(PageKeys::Reserve(), 5, -1);
    block.updateParameters(definition);

    // The record text becomes the received definition as a whole, including the fields that the
    // members do not take over.
    EXPECT_EQ(block.recordText(), definition);
    ASSERT_EQ(block.parameterCount(), 3);
    EXPECT_TRUE(block.parameters()[0] == PARAMETER("Neu", "42", ""));
    // The number of parameters is fixed by the block. Those the definition does not mention become
    // empty but are not removed.
    EXPECT_TRUE(block.parameters()[1] == PARAMETER());
    EXPECT_TRUE(block.parameters()[2] == PARAMETER());
    EXPECT_EQ(block.comment, "geändert");
    EXPECT_EQ(block.blockFlag, 0);
    EXPECT_EQ(block.cyclicPeriod, 600);
    // Ports, type, position, ids and the reserve stay as they were.
    EXPECT_TRUE(block.inputs == before.inputs);
    EXPECT_TRUE(block.outputs == before.outputs);
    EXPECT_EQ(block.typeId, before.typeId);
    EXPECT_EQ(block.x, before.x);
    EXPECT_EQ(block.y, before.y);
    EXPECT_EQ(block.id, before.id);
    EXPECT_EQ(block.pageId, before.pageId);
    EXPECT_EQ(block.reserve, before.reserve);
}

// A controller's definition of ten parameters of 200 kB each, without
// labels, comment or flags: read whole, each missing field empty, five of
// them within the limit of one message.
TEST(DB_FB_Control, UpdateParametersReadsLongValuesWithinTheLimitOfAMessage)
{
    DB_FB_Control block = sampleBlock("{b1}", "{p1}");
    // The sample block brings three parameters; without clearing them there would be thirteen, and
    // the definition covers ten.
    block.clearParameters();
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(block.addParameter(PARAMETER("alt", "alt", "")), nullptr);
    std::string definition = formatField(PageKeys::Id(), std::string("{b1}"), -1);
    // Each value repeats its own letter, 'a' to 'j', so a value assigned to the wrong index is
    // noticed. The definition comes to about 2 MB, and the five rounds read it each time.
    for (int i = 0; i < 10; ++i)
        definition += formatField(PageKeys::ParameterValue(), std::string(200 * 1024, static_cast<char>('a' + i)), i);

    ThreadClock clock;
    clock.start();
    for (int round = 0; round < 5; ++round)
        block.updateParameters(definition);
    const qint64 held = clock.restart();
    // The limit applies to all five rounds together, not to a single one.
    EXPECT_LE(held, WindowHoldLimitMs) << "five definitions took " << held << " ms";
    ASSERT_EQ(block.parameterCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(block.parameters()[i].value, std::string(200 * 1024, static_cast<char>('a' + i)));
        EXPECT_EQ(block.parameters()[i].label, "");
    }
    // The sample block had a comment and a cycle of 90. Fields missing from a definition reset
    // these members instead of keeping the old values.
    EXPECT_EQ(block.comment, "");
    EXPECT_EQ(block.cyclicPeriod, 0);
}

TEST(DB_FB_Page, AddControlReplacesABlockOfTheSameIdInPlace)
{
    DB_FB_Page page = samplePage("{p1}");
    DB_FB_Control first = sampleBlock("{b1}", "{p1}");
    // Name, label and value exist only on the first block. The replacement lacks them, and they
    // must not be carried over from the old record.
    first.inputs[0].shortName = "E1";
    first.inputs[0].label = "Eingang";
    first.inputs[0].value = 3;
    page.addControl(first);
    page.addControl(sampleBlock("{b2}", "{p1}"));

    DB_FB_Control moved = sampleBlock("{b1}", "{p1}");
    moved.x = 640;
    moved.y = 480;
    moved.parameter(0)->value = "9";
    page.addControl(moved);

    ASSERT_EQ(page.controls.size(), 2u);
    const DB_FB_Control& replaced = page.controls[0];
    EXPECT_EQ(replaced.id, "{b1}");
    EXPECT_EQ(replaced.x, 640.0f);
    EXPECT_EQ(replaced.y, 480.0f);
    EXPECT_EQ(replaced.parameters()[0].value, "9");
    EXPECT_TRUE(replaced.inputs[0].shortName.empty());
    EXPECT_TRUE(replaced.inputs[0].label.empty());
    EXPECT_EQ(replaced.inputs[0].value, 0.0);
    EXPECT_EQ(page.controls[1].id, "{b2}");
    // The pointer leads to the stored block itself and not to a copy, so changes to the page's
    // list can invalidate it. An unknown id gives null.
    EXPECT_EQ(page.findControl("{b2}"), &page.controls[1]);
    EXPECT_EQ(page.findControl("{b9}"), nullptr);
}

// Storing a page's blocks keeps a stored record equal to its block's as it
// is (its texts are not copied again), takes changed and new ones, follows
// the blocks' order, and lets a second block of an id overwrite the first as
// adding does.
TEST(DB_FB_Page, StoringBlocksKeepsTheRecordsThatDidNotChange)
{
    DB_FB_Page page;
    DB_FB_Control kept = sampleBlock("{kept}", "{p}");
    // One megabyte is far beyond what a string can hold inside its own object, so the characters
    // lie on the heap. Moving the record then keeps their address, while copying it gives a new
    // one.
    kept.comment = std::string(1 << 20, 'k');
    page.addControl(kept);
    page.addControl(sampleBlock("{changed}", "{p}"));
    // Taken only after both blocks are added, so that growth of the list has already happened.
    const char* keptText = page.controls[0].comment.data();

    DB_FB_Control changed = sampleBlock("{changed}", "{p}");
    changed.x = 999;
    DB_FB_Control added = sampleBlock("{added}", "{p}");
    DB_FB_Control twice = sampleBlock("{added}", "{p}");
    twice.comment = "zweiter";
    // The order is changed against the page, where {kept} came first, so the unchanged record has
    // to move from index 0 to 1. Four pointers give three records because the last two share an
    // id.
    storeRecordsById(page.controls, {&changed, &kept, &added, &twice});

    ASSERT_EQ(page.controls.size(), 3u);
    EXPECT_EQ(page.controls[0], changed);
    EXPECT_EQ(page.controls[1], kept);
    EXPECT_EQ(page.controls[1].comment.data(), keptText) << "the unchanged record was not copied";
    EXPECT_EQ(page.controls[2].id, "{added}");
    EXPECT_EQ(page.controls[2].comment, "zweiter");
}

TEST(DB_FB_Page_List, AddPageWithAnExistingIdKeepsItsBlocks)
{
    DB_FB_Page_List list;
    list.addPage(samplePage("{p1}"));
    list.addPage(samplePage("{p2}"));
    for (const char* id : {"{b1}", "{b2}", "{b3}"})
        list.addControl(sampleBlock(id, "{p1}"));

    // Only id and caption are set. The start delay and the zoom of the old page are therefore
    // replaced by defaults, 0 and 1, while the three blocks survive although this page brings
    // none.
    DB_FB_Page renamed;
    renamed.id = "{p1}";
    renamed.caption = "Lüftung";
    list.addPage(renamed);

    ASSERT_EQ(list.pages.size(), 2u);
    const DB_FB_Page* page = list.findPage("{p1}");
    // The address shows that the page was replaced in its place and not appended behind {p2}.
    ASSERT_EQ(page, &list.pages[0]);
    EXPECT_EQ(page->caption, "Lüftung");
    EXPECT_EQ(page->startDelay, 0);
    EXPECT_EQ(page->zoom, 1.0f);
    ASSERT_EQ(page->controls.size(), 3u);
    EXPECT_EQ(page->controls[2].id, "{b3}");

    // With a new id the page is taken whole, including the blocks it already carries.
    DB_FB_Page fresh = samplePage("{p3}");
    fresh.addControl(sampleBlock("{b9}", "{p3}"));
    list.addPage(fresh);
    ASSERT_EQ(list.pages.size(), 3u);
    EXPECT_TRUE(list.pages[2] == fresh);
}

TEST(DB_FB_Page_List, AddControlFollowsThePageId)
{
    DB_FB_Page_List list;
    list.addPage(samplePage("{p1}"));
    list.addControl(sampleBlock("{b1}", "{p1}"));
    const DB_FB_Page_List before = list;

    // A block naming an unknown page is dropped silently, and no page is created for it. Pages
    // therefore have to be added before their blocks.
    list.addControl(sampleBlock("{b2}", "{no-such-page}"));
    EXPECT_TRUE(list == before);

    DB_FB_Control replacement = sampleBlock("{b1}", "{p1}");
    replacement.comment = "neu";
    // The id decides between adding and replacing, so the page still holds one block afterwards,
    // now with the new comment.
    list.addControl(replacement);
    ASSERT_EQ(list.pages[0].controls.size(), 1u);
    EXPECT_EQ(list.pages[0].controls[0].comment, "neu");

    EXPECT_EQ(list.findPage("{p9}"), nullptr);
    list.clear();
    EXPECT_TRUE(list.pages.empty());
}
