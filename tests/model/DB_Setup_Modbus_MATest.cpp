/*
 * Checks a settings record that nests lists: a master holds devices and each device holds
 * registers, all written to one flat text. A device's fields carry its index behind the key; a
 * register's key contains the device's index and has the register's own behind it. Defaults,
 * order, round trip and list limits are tested with records built in code and with texts put
 * together by hand. The last tests hold storesSameAs(), storedFieldsPrint() and copyStoredFields()
 * against serialize(): what they treat as equal has to be what the text treats as equal.
 */
#include "DB_Setup_Modbus_MA.h"

#include "DB_Data_Type.h"
#include "SetupKeys.h"
#include "SetupRecordCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Neighbouring seeds differ in flags, address, factor, interval and comment, so mixed-up registers
// are noticed. Seed 10 gives active 0, address 1010, factor 0.25 * (10 % 8 + 1) = 0.75 and
// interval 250 * 11 = 2750.
DB_Setup_Modbus_MA::REGISTER makeRegister(int seed)
{
    DB_Setup_Modbus_MA::REGISTER reg;
    reg.active = seed % 2;
    reg.functionCode = 3;
    reg.registerAddress = 1000 + seed;
    reg.registersPerVariable = 2;
    reg.variablesPerRequest = 4;
    reg.dataType = 1;
    reg.byteOrder = 1;
    reg.signedFlag = 1;
    reg.changeOnly = seed % 2;
    reg.internalDataType = DataType_Counter32;
    reg.factor = 0.25f * static_cast<float>(seed % 8 + 1); // exact in six decimals
    reg.pollingInterval = 250 * (seed + 1);
    reg.comment = "Zähler " + std::to_string(seed);
    return reg;
}

// deviceNumber is kept apart from modbusId on purpose: reading puts the Modbus id in for a missing
// number, which would hide the loss if both were equal. Device 1 with three registers uses the
// seeds 10, 11 and 12; seeds of different devices stay apart up to ten registers each.
DB_Setup_Modbus_MA::DEVICE makeDevice(int modbusId, int registerCount)
{
    DB_Setup_Modbus_MA::DEVICE device;
    device.active = 0;
    device.modbusId = modbusId;
    device.protocol = 1;
    device.registerAddressing = 1;
    device.deviceNumber = modbusId + 100;
    device.tcpPort = 1502;
    device.queue = 1;
    device.ipAddress = "10.0.0." + std::to_string(modbusId);
    device.timeout = 750;
    device.serialSettings = "1;COM3;7;3;2;1;";
    device.name = "Wärmepumpe " + std::to_string(modbusId);
    for (int j = 0; j < registerCount; ++j)
        EXPECT_TRUE(device.registers.add(makeRegister(modbusId * 10 + j)));
    return device;
}

// Two devices, the first with three registers, the second with none.
DB_Setup_Modbus_MA sample()
{
    DB_Setup_Modbus_MA master;
    master.active = 1;
    master.reserveInt = 4;
    EXPECT_TRUE(master.devices.add(makeDevice(1, 3)));
    EXPECT_TRUE(master.devices.add(makeDevice(2, 0)));
    return master;
}

// The device's index becomes part of the key itself; the register's own index is added behind it
// later, by formatField() or keyIndexSuffix().
std::string registerKey(int device, SetupKey field)
{
    return composedKey(setupKey(SetupKey::MasterRegPrefix), device, setupKey(field));
}

// This one field is enough for the reader to make a device. index is its place in the list,
// counted from 0, and modbusId the value stored there.
std::string deviceByHand(int index, int modbusId)
{
    return formatField(setupKey(SetupKey::DeviceModbusId), modbusId, index);
}

// The active flag alone makes the reader add a register; the tests write the field of its device
// before it.
std::string registerByHand(int device, int index)
{
    return formatField(registerKey(device, SetupKey::MasterRegActive), 1, index);
}

} // namespace

TEST(DB_Setup_Modbus_MA, EmptyTextAndConstructorGiveTheDefaults)
{
    auto expectDefaults = [](const DB_Setup_Modbus_MA& master) {
        EXPECT_EQ(master.active, 0);
        EXPECT_EQ(master.reserveInt, 0);
        EXPECT_TRUE(master.devices.empty());
    };
    expectDefaults(DB_Setup_Modbus_MA());
    DB_Setup_Modbus_MA fromText = sample();
    fromText.setText(std::string());
    expectDefaults(fromText);
}

TEST(DB_Setup_Modbus_MA, DeviceDefaultsFromConstructorAndFromText)
{
    // Constructor and reader have separate defaults that do not agree: the timeout is 400 here but
    // 300 when the text lacks it. Changing the reader's value changes what texts without the field
    // mean.
    const DB_Setup_Modbus_MA::DEVICE constructed;
    EXPECT_EQ(constructed.active, 1);
    EXPECT_EQ(constructed.modbusId, 0);
    EXPECT_EQ(constructed.deviceNumber, 0);
    EXPECT_EQ(constructed.tcpPort, 502);
    EXPECT_EQ(constructed.timeout, 400);
    EXPECT_TRUE(constructed.registers.empty());

    // A device with nothing but its Modbus id.
    DB_Setup_Modbus_MA master;
    master.setText(deviceByHand(0, 7));
    ASSERT_EQ(master.devices.size(), 1u);
    const DB_Setup_Modbus_MA::DEVICE& read = master.devices.items()[0];
    EXPECT_EQ(read.modbusId, 7);
    EXPECT_EQ(read.deviceNumber, 7); // the Modbus id stands in
    EXPECT_EQ(read.active, 1);
    EXPECT_EQ(read.protocol, 0);
    EXPECT_EQ(read.tcpPort, 502);
    EXPECT_EQ(read.timeout, 300);
    EXPECT_EQ(read.queue, 0);
    EXPECT_TRUE(read.name.empty());
    EXPECT_TRUE(read.registers.empty());
}

TEST(DB_Setup_Modbus_MA, RegisterDefaultsFromConstructorAndFromText)
{
    // The two sets of defaults differ for registers too: internal type 0 and interval 0 here,
    // DataType_Float64 and 500 from text.
    const DB_Setup_Modbus_MA::REGISTER constructed;
    EXPECT_EQ(constructed.active, 1);
    EXPECT_EQ(constructed.factor, 1.0f);
    EXPECT_EQ(constructed.internalDataType, 0);
    EXPECT_EQ(constructed.pollingInterval, 0);
    EXPECT_EQ(constructed.functionCode, 0);

    DB_Setup_Modbus_MA master;
    master.setText(deviceByHand(0, 3) + registerByHand(0, 0));
    ASSERT_EQ(master.devices.size(), 1u);
    ASSERT_EQ(master.devices.items()[0].registers.size(), 1u);
    const DB_Setup_Modbus_MA::REGISTER& read = master.devices.items()[0].registers.items()[0];
    EXPECT_EQ(read.active, 1);
    EXPECT_EQ(read.internalDataType, DataType_Float64);
    EXPECT_EQ(read.pollingInterval, 500);
    EXPECT_EQ(read.factor, 1.0f);
    EXPECT_EQ(read.functionCode, 0);
    EXPECT_EQ(read.registersPerVariable, 0);
    EXPECT_TRUE(read.comment.empty());
}

TEST(DB_Setup_Modbus_MA, DevicesWithThreeAndNoRegistersRoundTrip)
{
    DB_Setup_Modbus_MA master = sample();
    const std::string text = master.serialize();
    expectKeysListed(text, allSetupKeys());
    expectPatternsUnique(text);

    DB_Setup_Modbus_MA back;
    back.setText(text);
    ASSERT_EQ(back.devices.size(), 2u);
    EXPECT_EQ(back.devices.items()[0].registers.size(), 3u);
    EXPECT_EQ(back.devices.items()[1].registers.size(), 0u); // not the first device's
    EXPECT_EQ(back, master);
    EXPECT_EQ(back.serialize(), text);
}

TEST(DB_Setup_Modbus_MA, WritesFieldsInOrder)
{
    DB_Setup_Modbus_MA master;
    ASSERT_TRUE(master.devices.add(makeDevice(1, 1)));
    ASSERT_TRUE(master.devices.add(makeDevice(2, 1)));
    const std::string text = master.serialize();

    // The record's own two fields carry no index; reserveInt is stored under the Pause key. With
    // 11 fields per device and 13 per register the list grows to 2 + 2 * (11 + 13) = 50 heads.
    std::vector<std::string> order{setupKey(SetupKey::Active), setupKey(SetupKey::Pause)};
    for (int i = 0; i < 2; ++i) {
        for (const SetupKey key : {SetupKey::DeviceModbusId, SetupKey::DeviceNumber, SetupKey::DeviceActive,
                                   SetupKey::DeviceName, SetupKey::DeviceProtocol, SetupKey::DeviceAddressing,
                                   SetupKey::DeviceSerial, SetupKey::DeviceIp, SetupKey::DevicePort,
                                   SetupKey::DeviceTimeout, SetupKey::DeviceQueue})
            order.push_back(setupKey(key) + keyIndexSuffix(i));
        // Here i goes into the key and the suffix stays 0, as each device has a single register.
        // The register follows its own device before the next device begins.
        for (const SetupKey key :
             {SetupKey::MasterRegSigned, SetupKey::MasterRegActive, SetupKey::MasterRegPerRequest,
              SetupKey::MasterRegFunction, SetupKey::MasterRegFactor, SetupKey::MasterRegComment,
              SetupKey::MasterRegDataType, SetupKey::MasterRegByteOrder, SetupKey::MasterRegChangeOnly,
              SetupKey::MasterRegPolling, SetupKey::MasterRegAddress, SetupKey::MasterRegPerVariable,
              SetupKey::MasterRegInternalType})
            order.push_back(registerKey(i, key) + keyIndexSuffix(0));
    }
    EXPECT_EQ(fieldHeads(text), order);
}

TEST(DB_Setup_Modbus_MA, MemoryOnlyMembersAreNotStored)
{
    DB_Setup_Modbus_MA master = sample();
    const std::string plain = master.serialize();
    // at() gives a pointer into the list, so these edits change master itself; edits on a copy
    // would let the comparison below pass without testing anything.
    DB_Setup_Modbus_MA::REGISTER* reg = master.devices.at(0)->registers.at(1);
    reg->variables.push_back(DB_Address_Sub_Group(1200, 1, 1, "Leistung", DataType_Float64, 2));
    reg->spareInt4 = 9;
    master.devices.at(1)->spareInt2 = 8;
    EXPECT_EQ(master.serialize(), plain);

    DB_Setup_Modbus_MA back;
    back.setText(plain);
    EXPECT_TRUE(back.devices.items()[0].registers.items()[1].variables.empty());
}

TEST(DB_Setup_Modbus_MA, ModelRefusesBeyondTheReaderLimits)
{
    DB_Setup_Modbus_MA master;
    // The limit is inclusive: ids 0 to 254 make 255 devices, and the next add() returns false and
    // leaves the size as it was.
    for (int i = 0; i < static_cast<int>(DB_Setup_Modbus_MA::MaxDevices); ++i)
        ASSERT_TRUE(master.devices.add(makeDevice(i, 0)));
    EXPECT_FALSE(master.devices.add(makeDevice(300, 0))) << "256th device";
    EXPECT_EQ(master.devices.size(), 255u);

    DB_Setup_Modbus_MA::DEVICE device = makeDevice(1, 0);
    // The device's own list enforces this limit, so it holds before the device joins a master.
    for (int j = 0; j < static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters); ++j)
        ASSERT_TRUE(device.registers.add(makeRegister(j)));
    EXPECT_FALSE(device.registers.add(makeRegister(600))) << "513th register";
    EXPECT_EQ(device.registers.size(), 512u);
}

TEST(DB_Setup_Modbus_MA, HandMadeTextsReadBackTheLimit)
{
    struct Row {
        const char* name;
        int devices;
        int registers; // on device 0
        std::size_t expectedDevices;
        std::size_t expectedRegisters;
    };
    // The rows stand at each limit and beyond it. Surplus items are left out without spoiling the
    // rest: 600 registers give 512, and the device is still read.
    const Row rows[] = {
        {"255_devices_all_read", 255, 0, 255, 0},
        {"300_devices_read_255", 300, 0, 255, 0},
        {"512_registers_all_read", 1, 512, 1, 512},
        {"600_registers_read_512", 1, 600, 1, 512},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = formatField(setupKey(SetupKey::Active), 1, -1);
        for (int i = 0; i < row.devices; ++i) {
            text += deviceByHand(i, i + 1);
            for (int j = 0; i == 0 && j < row.registers; ++j)
                text += registerByHand(0, j);
        }
        DB_Setup_Modbus_MA master;
        master.setText(text);
        EXPECT_EQ(master.devices.size(), row.expectedDevices);
        EXPECT_EQ(master.devices.at(0)->registers.size(), row.expectedRegisters);
    }
}

TEST(DB_Setup_Modbus_MA, ReadsBackFromAnySearchPosition)
{
    DB_Setup_Modbus_MA master = sample();
    expectReadsBackFromAnyPosition(master.serialize(), master);
}

namespace {

// The pointer leads into the record passed in, so a change through it changes that record.
DB_Setup_Modbus_MA::DEVICE* d(DB_Setup_Modbus_MA& master)
{
    return master.devices.at(0);
}

// The middle one of the three registers in sample(), made from seed 1 * 10 + 1 = 11, so active and
// changeOnly start at 1. The record needs a first device with at least two registers.
DB_Setup_Modbus_MA::REGISTER* r(DB_Setup_Modbus_MA& master)
{
    return master.devices.at(0)->registers.at(1);
}

} // namespace

// A record compared by its fields, or by the print of its fields, says
// "stores the same" exactly when the two texts are the same: every stored
// field changed alone makes a difference, a field held in memory only makes
// none.
TEST(DB_Setup_Modbus_MA, StoredFieldsCompareAsTheTextsDo)
{
    using Master = DB_Setup_Modbus_MA;
    // change is a plain function pointer, to which a lambda without captures converts; stored says
    // whether the change has to show in the text. A stored field without a row in the table goes
    // unchecked.
    struct Case {
        const char* name;
        void (*change)(Master&);
        bool stored;
    };
    // Each changed value has to differ from the one it replaces, or the row would test nothing:
    // the timeout goes from 750 to 751, and the register's active flag is flipped because it
    // depends on the seed.
    const Case cases[] = {
        {"active", [](Master& m) { m.active = 0; }, true},
        {"reserve", [](Master& m) { m.reserveInt = 5; }, true},
        {"device_added", [](Master& m) { m.devices.add(makeDevice(3, 1)); }, true},
        {"device_removed", [](Master& m) { m.devices.clear(); }, true},
        {"register_added", [](Master& m) { d(m)->registers.add(makeRegister(9)); }, true},
        {"device_modbus_id", [](Master& m) { d(m)->modbusId = 42; }, true},
        {"device_number", [](Master& m) { d(m)->deviceNumber = 7; }, true},
        {"device_active", [](Master& m) { d(m)->active = 1; }, true},
        {"device_name", [](Master& m) { d(m)->name += "x"; }, true},
        {"device_protocol", [](Master& m) { d(m)->protocol = 0; }, true},
        {"device_addressing", [](Master& m) { d(m)->registerAddressing = 0; }, true},
        {"device_serial", [](Master& m) { d(m)->serialSettings = "0;;3;0;0;0;"; }, true},
        {"device_ip", [](Master& m) { d(m)->ipAddress = "10.0.0.9"; }, true},
        {"device_port", [](Master& m) { d(m)->tcpPort = 503; }, true},
        {"device_timeout", [](Master& m) { d(m)->timeout = 751; }, true},
        {"device_queue", [](Master& m) { d(m)->queue = 0; }, true},
        {"register_signed", [](Master& m) { r(m)->signedFlag = 0; }, true},
        {"register_active", [](Master& m) { r(m)->active = 1 - r(m)->active; }, true},
        {"register_per_request", [](Master& m) { r(m)->variablesPerRequest = 3; }, true},
        {"register_function", [](Master& m) { r(m)->functionCode = 4; }, true},
        {"register_factor", [](Master& m) { r(m)->factor = 0.5f + r(m)->factor; }, true},
        {"register_factor_sign_of_zero", [](Master& m) { r(m)->factor = -0.0f; }, true},
        {"register_comment", [](Master& m) { r(m)->comment = "Zähler"; }, true},
        {"register_data_type", [](Master& m) { r(m)->dataType = 0; }, true},
        {"register_byte_order", [](Master& m) { r(m)->byteOrder = 0; }, true},
        {"register_change_only", [](Master& m) { r(m)->changeOnly = 1 - r(m)->changeOnly; }, true},
        {"register_polling", [](Master& m) { r(m)->pollingInterval = 1; }, true},
        {"register_address", [](Master& m) { r(m)->registerAddress = 1; }, true},
        {"register_per_variable", [](Master& m) { r(m)->registersPerVariable = 4; }, true},
        {"register_internal_type", [](Master& m) { r(m)->internalDataType = DataType_Float64; }, true},
        {"register_variables", [](Master& m) { r(m)->variables.resize(2); }, false},
        {"register_spare", [](Master& m) { r(m)->spareInt3 = 6; }, false},
        {"device_spare", [](Master& m) { d(m)->spareInt1 = 6; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Master before = sample();
        // Zero as the common start lets the sign case change nothing but the sign. 0.0f == -0.0f
        // is true in C++, yet the two are written differently, so a comparison with plain == would
        // call them the same. The other factor case then goes from 0 to 0.5.
        r(before)->factor = 0.0f;
        // Copied after the factor was set, so the two records differ by the case's change alone.
        // The copy must own its lists, or the change would reach before as well.
        Master after = before;
        c.change(after);
        EXPECT_EQ(after.storesSameAs(before), !c.stored);
        // Asked both ways round, as a comparison that walks just one side's list would miss a
        // device the other has in addition.
        EXPECT_EQ(before.storesSameAs(after), !c.stored);
        EXPECT_EQ(after.storedFieldsPrint() != before.storedFieldsPrint(), c.stored);
        EXPECT_EQ(after.serialize() != before.serialize(), c.stored);

        // The fields alone are taken, never the text.
        Master fields;
        fields.copyStoredFields(after);
        EXPECT_TRUE(fields.storesSameAs(after));
        EXPECT_TRUE(fields.recordText().empty());
    }
}

// The print takes each text with its length: a byte moved from one text into
// the next one changes the print as it changes the text.
TEST(DB_Setup_Modbus_MA, AByteMovedBetweenTextsChangesThePrint)
{
    // Both pairs join to "abc". With the lengths taken in, 2 and 1 on one side and 1 and 2 on the
    // other, the input to the print differs.
    DB_Setup_Modbus_MA one = sample();
    DB_Setup_Modbus_MA other = sample();
    d(one)->name = "ab";
    d(one)->serialSettings = "c";
    d(other)->name = "a";
    d(other)->serialSettings = "bc";
    EXPECT_NE(one.storedFieldsPrint(), other.storedFieldsPrint());
    EXPECT_NE(one.serialize(), other.serialize());
}
