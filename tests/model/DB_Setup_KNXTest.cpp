/*
 * Checks the text form of a record of KNX settings: defaults, field order, round trip and the
 * spellings accepted for the physical address. The tests pass text through setText() and
 * serialize() and compare the resulting fields, starting from a filled record where old values
 * could hide a missing reset.
 */
#include "DB_Setup_KNX.h"

#include "SetupKeys.h"
#include "SetupRecordCheck.h"

#include <gtest/gtest.h>

namespace {

void expectDefaults(const DB_Setup_KNX& knx)
{
    EXPECT_EQ(knx.active, 0);
    EXPECT_EQ(knx.physicalAddress, DB_Address(1, 1, 1));
    EXPECT_EQ(knx.telegramPause, 10);
    EXPECT_EQ(knx.reserveInt1, 0);
    EXPECT_EQ(knx.reserveInt2, 1);
}

// Values away from the defaults. 15/15/255 is the largest address that the 4, 4 and 8 bits of a
// KNX address hold, and -3 checks that a sign survives.
DB_Setup_KNX sample()
{
    DB_Setup_KNX knx;
    knx.active = 1;
    knx.physicalAddress = DB_Address(15, 15, 255);
    knx.telegramPause = 35;
    knx.reserveInt1 = 7;
    knx.reserveInt2 = -3;
    return knx;
}

} // namespace

TEST(DB_Setup_KNX, EmptyTextAndConstructorGiveTheDefaults)
{
    DB_Setup_KNX constructed;
    expectDefaults(constructed);

    DB_Setup_KNX fromText = sample();
    fromText.setText(std::string());
    expectDefaults(fromText);

    // The default address is written with slashes whatever it was read from.
    const std::string text = fromText.serialize();
    // The literal is split because a hex escape takes every hex digit that follows: "\x021" would
    // be one character, not the byte 2 and a 1.
    EXPECT_NE(text.find(setupKey(SetupKey::PhysicalAddress) + "\x02" "1/1/1\x03"), std::string::npos);
}

TEST(DB_Setup_KNX, WritesItsFieldsInOrderAndReadsThemBack)
{
    DB_Setup_KNX knx = sample();
    const std::string text = knx.serialize();
    // serialize() also keeps its result in the record, where recordText() returns it.
    EXPECT_EQ(knx.recordText(), text);

    const std::vector<std::string> order{setupKey(SetupKey::Active), setupKey(SetupKey::PhysicalAddress),
                                         setupKey(SetupKey::Pause), setupKey(SetupKey::Reserve2),
                                         setupKey(SetupKey::Reserve1)};
    EXPECT_EQ(fieldHeads(text), order);
    expectKeysListed(text, allSetupKeys());

    DB_Setup_KNX back;
    back.setText(text);
    EXPECT_EQ(back, knx);
}

TEST(DB_Setup_KNX, AddressTexts)
{
    struct Row {
        const char* name;
        std::string text;
        DB_Address address;
    };
    const std::string key = setupKey(SetupKey::PhysicalAddress);
    // The first row holds another field, so the text is not empty but the address is missing: that
    // gives 1/1/1. A field that is present without a value gives 0/0/0 instead.
    const Row rows[] = {
        {"missing_field_is_1_1_1", formatField(setupKey(SetupKey::Active), 1, -1), DB_Address(1, 1, 1)},
        {"empty_value_is_0_0_0", formatField(key, std::string(), -1), DB_Address(0, 0, 0)},
        {"slashes", formatField(key, std::string("2/3/4"), -1), DB_Address(2, 3, 4)},
        {"dots", formatField(key, std::string("2.3.4"), -1), DB_Address(2, 3, 4)},
        {"spaces", formatField(key, std::string("2 3 4"), -1), DB_Address(2, 3, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Setup_KNX knx;
        knx.setText(row.text);
        EXPECT_EQ(knx.physicalAddress, row.address);
    }
}

TEST(DB_Setup_KNX, ReadsBackFromAnySearchPosition)
{
    DB_Setup_KNX knx = sample();
    const std::string text = knx.serialize();
    expectPatternsUnique(text);
    expectReadsBackFromAnyPosition(text, knx);
}
