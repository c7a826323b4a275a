/*
 * Takes DB_Setup_Modbus_SL through writing with serialize() and reading back with setText(), and
 * checks the defaults, the register list with its limit, and the comparison of stored fields. Most
 * tests start from sample(), whose registers makeRegister() derives from a seed, and compare a
 * second object read from the first one's text. Where a text is needed that serialize() would not
 * write, such as one with gaps or missing fields, it is put together from single address fields by
 * registerAddressByHand() or cut out of a complete text.
 */
#include "DB_Setup_Modbus_SL.h"

#include "DB_Address_Sub_Group.h"
#include "SetupKeys.h"
#include "SetupRecordCheck.h"
#include "StoredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A register as the reader gives it back: the variable is a default one with
// only the address set.
DB_Setup_Modbus_SL::REGISTER makeRegister(int address, int seed)
{
    // Seed 0 gives count 1, function 4, flag 0, factor 0.25 and variable 1/2/3; seed 1 gives 2,
    // 16, 1, 0.5 and 2/2/4. Neighbouring registers therefore differ in each of these fields, and a
    // value read into the wrong register shows.
    DB_Setup_Modbus_SL::REGISTER reg;
    reg.registerAddress = address;
    reg.registerCount = 1 << (seed % 3);
    reg.functionCode = seed % 2 ? 16 : 4;
    reg.floatFlag = seed % 2;
    // Multiples of a quarter are exact in binary, so the factor can be compared with == after a
    // round trip.
    reg.factor = 0.25 * (seed + 1);
    reg.variable.setAddress(DB_Address(1 + seed, 2, 3 + seed));
    return reg;
}

DB_Setup_Modbus_SL sample()
{
    // Each header field gets a value other than its default (port 1502 instead of 502, for
    // instance), so a field lost on the way through the text cannot pass as a default.
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    slave.protocol = 1;
    slave.serialSettings = "0;/dev/ttyS1;4;3;0;0;";
    slave.tcpPort = 1502;
    slave.slaveId = 17;
    // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(slave.registers.add(makeRegister(0, 0))); // address 0 is a real register
    EXPECT_TRUE(slave.registers.add(makeRegister(100, 1)));
    EXPECT_TRUE(slave.registers.add(makeRegister(40001, 2)));
    return slave;
}

std::string registerAddressByHand(int index, int address)
{
    // Writes the address field alone, with the register's index, so a test decides which indices
    // exist and which fields are missing.
    return formatField(setupKey(SetupKey::SlaveRegAddress), address, index);
}

} // namespace

TEST(DB_Setup_Modbus_SL, EmptyTextAndConstructorGiveTheDefaults)
{
    auto expectDefaults = [](const DB_Setup_Modbus_SL& slave) {
        EXPECT_EQ(slave.active, 0);
        EXPECT_EQ(slave.protocol, 0);
        EXPECT_TRUE(slave.serialSettings.empty());
        EXPECT_EQ(slave.tcpPort, 502);
        EXPECT_EQ(slave.slaveId, 0);
        EXPECT_TRUE(slave.registers.empty());
    };
    expectDefaults(DB_Setup_Modbus_SL());
    // Starts from a filled record: reading an empty text has to reset what was there, not just
    // leave a fresh object alone.
    DB_Setup_Modbus_SL fromText = sample();
    fromText.setText(std::string());
    expectDefaults(fromText);
}

TEST(DB_Setup_Modbus_SL, RegisterDefaultsFromConstructorAndFromText)
{
    const DB_Setup_Modbus_SL::REGISTER constructed;
    EXPECT_EQ(constructed.registerAddress, 0);
    EXPECT_EQ(constructed.registerCount, 1);
    // The two kinds of default differ here: a constructed register has function code 0, while one
    // read from a text without that field gets 1, as checked further down.
    EXPECT_EQ(constructed.functionCode, 0);
    EXPECT_EQ(constructed.floatFlag, 0);
    EXPECT_EQ(constructed.factor, 1.0);
    EXPECT_EQ(constructed.reserveDouble, 0.0);
    EXPECT_EQ(constructed.variable.address(), DB_Address());

    DB_Setup_Modbus_SL slave;
    // Only the address of register 0 is in the text; whatever else the register holds afterwards
    // is the reader's default.
    slave.setText(registerAddressByHand(0, 7));
    ASSERT_EQ(slave.registers.size(), 1u);
    const DB_Setup_Modbus_SL::REGISTER& read = slave.registers.items()[0];
    EXPECT_EQ(read.registerAddress, 7);
    EXPECT_EQ(read.registerCount, 1);
    EXPECT_EQ(read.functionCode, 1);
    EXPECT_EQ(read.floatFlag, 0);
    EXPECT_EQ(read.factor, 1.0);
    EXPECT_EQ(read.variable.address(), DB_Address());
}

TEST(DB_Setup_Modbus_SL, RegisterMapRoundTripsInOrder)
{
    DB_Setup_Modbus_SL slave = sample();
    const std::string text = slave.serialize();

    // The expected order of field names: five header fields without an index, then six fields for
    // each of three registers, 23 in all. A change in the order serialize() writes fails here even
    // if reading still works.
    std::vector<std::string> order{setupKey(SetupKey::Active), setupKey(SetupKey::Id),
                                   setupKey(SetupKey::SlaveTcpPort), setupKey(SetupKey::SlaveProtocol),
                                   setupKey(SetupKey::SlaveSerial)};
    for (int i = 0; i < 3; ++i) {
        // The address comes first within a register. The sparse test further down relies on that
        // when it cuts a text at the address fields.
        for (const SetupKey key : {SetupKey::SlaveRegAddress, SetupKey::SlaveRegFunction, SetupKey::SlaveRegFactor,
                                   SetupKey::SlaveRegCount, SetupKey::SlaveRegFloat, SetupKey::SlaveRegVariable})
            order.push_back(setupKey(key) + keyIndexSuffix(i));
    }
    EXPECT_EQ(fieldHeads(text), order);
    expectKeysListed(text, allSetupKeys());
    expectPatternsUnique(text);
    // Index 1 was made with seed 1, so its variable is 1 + 1, 2, 3 + 1, written as 2/2/4.
    EXPECT_NE(text.find(formatField(setupKey(SetupKey::SlaveRegVariable), std::string("2/2/4"), 1)),
              std::string::npos);

    DB_Setup_Modbus_SL back;
    back.setText(text);
    EXPECT_EQ(back, slave); // the register at address 0 included
}

TEST(DB_Setup_Modbus_SL, OnlyTheVariablesAddressIsStored)
{
    DB_Setup_Modbus_SL slave;
    DB_Setup_Modbus_SL::REGISTER reg = makeRegister(5, 0);
    // Replaces the plain variable by one with a name and further values, none of which may come
    // back from the text.
    reg.variable = DB_Address_Sub_Group(4, 5, 6, "Vorlauf", 9, 2);
    reg.reserveDouble = 3.5;
    ASSERT_TRUE(slave.registers.add(reg));
    DB_Setup_Modbus_SL back;
    back.setText(slave.serialize());
    ASSERT_EQ(back.registers.size(), 1u);
    // Built the way the reader leaves it, default with the address set, so the comparison also
    // fails if more than the address was stored.
    DB_Address_Sub_Group expected;
    expected.setAddress(DB_Address(4, 5, 6));
    EXPECT_EQ(back.registers.items()[0].variable, expected);
    EXPECT_EQ(back.registers.items()[0].reserveDouble, 0.0);
}

TEST(DB_Setup_Modbus_SL, MapEndsAtTheFirstMissingAddress)
{
    struct Row {
        const char* name;
        std::string text;
        std::vector<int> addresses;
    };
    // The reader counts up from index 0 and stops at the first index without a usable address.
    // With 0, 1 and 3 present, 3 is not reached; with -1 at index 1, the valid address 5 at index
    // 2 is lost too. Address 0 does not end the list, only a missing or negative one does.
    const Row rows[] = {
        {"gap_at_index_2", registerAddressByHand(0, 0) + registerAddressByHand(1, 1) + registerAddressByHand(3, 3),
         {0, 1}},
        {"negative_address_ends_it", registerAddressByHand(0, 9) + registerAddressByHand(1, -1)
                                         + registerAddressByHand(2, 5),
         {9}},
        {"no_index_0", registerAddressByHand(1, 1), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Setup_Modbus_SL slave;
        slave.setText(row.text);
        std::vector<int> addresses;
        for (const DB_Setup_Modbus_SL::REGISTER& reg : slave.registers)
            addresses.push_back(reg.registerAddress);
        EXPECT_EQ(addresses, row.addresses);
    }
}

TEST(DB_Setup_Modbus_SL, RegisterLimitHoldsInModelAndReader)
{
    DB_Setup_Modbus_SL slave;
    // Fills the list exactly to its limit, with indices 0 to 65534.
    for (int i = 0; i < static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters); ++i)
        ASSERT_TRUE(slave.registers.add(makeRegister(i, i)));
    // add() refuses by returning false and leaves the list as it was, which the size check after
    // it confirms.
    EXPECT_FALSE(slave.registers.add(makeRegister(70000, 1))) << "65,536th register";
    EXPECT_EQ(slave.registers.size(), 65535u);

    // One more register by hand: the reader stops at the limit.
    const std::string text = slave.serialize() + registerAddressByHand(65535, 70000);
    DB_Setup_Modbus_SL back;
    back.setText(text);
    EXPECT_EQ(back.registers.size(), 65535u);
    // The last register is still the one with index 65534, so the surplus one was dropped and did
    // not replace it.
    EXPECT_EQ(back.registers.items().back(), slave.registers.items().back());

    // Below the limit the same hand-made register is read.
    DB_Setup_Modbus_SL small = sample();
    // sample() uses indices 0 to 2, so index 3 continues the list without a gap. The same object
    // held 65535 registers before, and the count of 4 shows that setText() replaces them.
    back.setText(small.serialize() + registerAddressByHand(3, 70000));
    ASSERT_EQ(back.registers.size(), 4u);
    EXPECT_EQ(back.registers.items().back().registerAddress, 70000);
}

TEST(DB_Setup_Modbus_SL, ReadsBackFromAnySearchPosition)
{
    DB_Setup_Modbus_SL slave = sample();
    expectReadsBackFromAnyPosition(slave.serialize(), slave);
}

// Registers given by their address alone, as a damaged file or a controller
// answer may hold them, each read with the defaults of the missing fields;
// interleaved with complete registers and with the header fields last.
TEST(DB_Setup_Modbus_SL, SparseRegistersTakeTheDefaults)
{
    const DB_Setup_Modbus_SL full = sample();
    DB_Setup_Modbus_SL copy = full;
    const std::string fullText = copy.serialize();
    const std::string registerStart = formatField(setupKey(SetupKey::SlaveRegAddress), 0, 0);
    // Everything before the first register's address field is header. This works because sample()
    // has address 0 at index 0, the very field searched for, and because serialize() writes the
    // header first.
    const std::string header = fullText.substr(0, fullText.find(registerStart));

    std::string text;
    constexpr int Count = 8000;
    // Address 2 * i differs from the index, so mixing up the two would show.
    for (int i = 0; i < Count; ++i)
        text += registerAddressByHand(i, 2 * i);
    text += header;
    DB_Setup_Modbus_SL slave;
    slave.setText(text);
    EXPECT_EQ(slave.slaveId, full.slaveId);
    EXPECT_EQ(slave.tcpPort, full.tcpPort);
    EXPECT_EQ(slave.serialSettings, full.serialSettings);
    ASSERT_EQ(slave.registers.size(), static_cast<std::size_t>(Count));
    // Used for its variable only: its function code is 0, not the 1 the reader fills in.
    const DB_Setup_Modbus_SL::REGISTER blank;
    // Steps of 997 check nine registers from 0 to 7976, enough to cover the whole range without
    // 8000 rounds of checks.
    for (int i = 0; i < Count; i += 997) {
        const DB_Setup_Modbus_SL::REGISTER& reg = slave.registers.items()[static_cast<std::size_t>(i)];
        EXPECT_EQ(reg.registerAddress, 2 * i);
        EXPECT_EQ(reg.functionCode, 1) << "read without the field";
        EXPECT_EQ(reg.registerCount, 1);
        EXPECT_EQ(reg.factor, 1.0);
        EXPECT_EQ(reg.floatFlag, 0);
        EXPECT_EQ(reg.variable, blank.variable);
    }

    // Register 1 complete among sparse ones.
    const std::size_t second = fullText.find(formatField(setupKey(SetupKey::SlaveRegAddress), 100, 1));
    const std::size_t third = fullText.find(formatField(setupKey(SetupKey::SlaveRegAddress), 40001, 2));
    // The piece from the second address field up to the third is register 1 with all its six
    // fields. Between two address-only registers it must neither lend them its values nor lose its
    // own.
    const std::string mixed = registerAddressByHand(0, 7) + fullText.substr(second, third - second)
        + registerAddressByHand(2, 9);
    slave.setText(mixed);
    ASSERT_EQ(slave.registers.size(), 3u);
    EXPECT_EQ(slave.registers.items()[0].registerAddress, 7);
    EXPECT_EQ(slave.registers.items()[1], full.registers.items()[1]);
    EXPECT_EQ(slave.registers.items()[2].registerAddress, 9);
    EXPECT_EQ(slave.registers.items()[2].functionCode, 1);
}

// A change of any field serialize() writes is told from the fields alone,
// the factor bit for bit; a field held in memory only is no change.
TEST(DB_Setup_Modbus_SL, StoredFieldsTellAChangeAsTheTextDoes)
{
    // stored says whether the change reaches the text. The lambdas capture nothing, so a plain
    // function pointer can hold them.
    struct Row {
        const char* name;
        void (*change)(DB_Setup_Modbus_SL&);
        bool stored;
    };
    // Each stored row moves a value away from the one in the base record, for example the count of
    // register 2 from 4 to 2 or the function code of register 0 from 4 to 3. A new row has to do
    // so too, or it changes nothing.
    const Row rows[] = {
        {"active", [](DB_Setup_Modbus_SL& s) { s.active = 0; }, true},
        {"protocol", [](DB_Setup_Modbus_SL& s) { s.protocol = 0; }, true},
        {"serial", [](DB_Setup_Modbus_SL& s) { s.serialSettings += "1"; }, true},
        {"port", [](DB_Setup_Modbus_SL& s) { s.tcpPort = 502; }, true},
        {"slave_id", [](DB_Setup_Modbus_SL& s) { s.slaveId = 1; }, true},
        {"register_address", [](DB_Setup_Modbus_SL& s) { s.registers.at(1)->registerAddress = 101; }, true},
        {"register_count", [](DB_Setup_Modbus_SL& s) { s.registers.at(2)->registerCount = 2; }, true},
        {"function_code", [](DB_Setup_Modbus_SL& s) { s.registers.at(0)->functionCode = 3; }, true},
        {"float_flag", [](DB_Setup_Modbus_SL& s) { s.registers.at(0)->floatFlag = 1; }, true},
        {"factor_sign_of_zero", [](DB_Setup_Modbus_SL& s) { s.registers.at(1)->factor = -0.0; }, true},
        {"variable", [](DB_Setup_Modbus_SL& s) { s.registers.at(1)->variable.setAddress(DB_Address(9, 9, 9)); }, true},
        {"register_removed", [](DB_Setup_Modbus_SL& s) { s.registers.removeAt(2); }, true},
        {"reserve_not_stored", [](DB_Setup_Modbus_SL& s) { s.registers.at(0)->reserveDouble = 2.5; }, false},
    };
    DB_Setup_Modbus_SL base = sample();
    // Gives the sign-of-zero row its counterpart: 0.0 and -0.0 are equal under ==, so only a
    // comparison of the bits tells them apart.
    base.registers.at(1)->factor = 0.0;
    expectStoredFieldsTellAsTheText(
        base, rows, [](const DB_Setup_Modbus_SL& a, const DB_Setup_Modbus_SL& b) { return storesSameAs(a, b); },
        [](DB_Setup_Modbus_SL& to, const DB_Setup_Modbus_SL& from) { copyStoredFields(to, from); });
}
