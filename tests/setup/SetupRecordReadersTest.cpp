// The readers that take the controller's large setup answers a slice at a
// time: whatever the slices, the record read equals the one parse() reads at
// once, text and members, and moving it into another record leaves that one
// the same as a setText() of the text.

#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "KorraKeys.h"
#include "KorraReader.h"
#include "ModbusMasterReader.h"
#include "ModbusSlaveReader.h"
#include "SetupKeys.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Makes a register map as text in one of two forms. The full form fills a record and serializes
// it. The sparse form serializes the record while it still has no registers and appends a single
// address field for each, so the reader has to cope with registers whose other fields are absent.
std::string slaveText(int registers, bool sparse)
{
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    slave.slaveId = 7;
    slave.tcpPort = 1502;
    slave.serialSettings = "19200;8;N;1";
    if (sparse) {
        std::string text = slave.serialize();
        // Addresses run down while the index runs up: for three registers they are 3, 2 and 1 at
        // indices 0, 1 and 2, so rows read in the wrong order would show.
        for (int i = 0; i < registers; ++i)
            text += formatField(setupKey(SetupKey::SlaveRegAddress), registers - i, i);
        return text;
    }
    for (int i = 0; i < registers; ++i) {
        DB_Setup_Modbus_SL::REGISTER entry;
        // The values cycle with different periods, so neighbouring rows differ in several fields.
        // Row 9, for example, gets address 18, function code 16, count 1, factor 2.5 and variable
        // 1/1/9.
        entry.registerAddress = i * 2;
        entry.functionCode = i % 2 ? 16 : 3;
        entry.registerCount = 1 << (i % 3);
        entry.factor = 0.5 * (i % 5 + 1);
        entry.variable.setAddress(DB_Address(1, i % 8, i % 256));
        slave.registers.add(entry);
    }
    return slave.serialize();
}

// Gives every device the same registers except those whose index leaves remainder 2 when divided
// by 3. With 9 devices and 40 registers, devices 2, 5 and 8 stay empty and the text holds 240
// registers.
std::string masterText(int devices, int registers)
{
    DB_Setup_Modbus_MA master;
    master.active = 1;
    master.reserveInt = 3;
    for (int d = 0; d < devices; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d + 1;
        device.deviceNumber = d;
        device.name = "Gerät " + std::to_string(d);
        // Every third device without registers: a slice may hold nothing else.
        for (int r = 0; d % 3 != 2 && r < registers; ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.functionCode = 3;
            entry.registerAddress = r;
            entry.comment = "Register " + std::to_string(r);
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
    return master.serialize();
}

std::string korraText(int interfaces, int modules, bool sparse)
{
    if (sparse) {
        const std::string interfacePrefix = korraKey(KorraKey::InterfacePrefix);
        const std::string modulePrefix = korraKey(KorraKey::ModulePrefix);
        const std::string type = korraKey(KorraKey::Type);
        std::string text = formatField(setupKey(SetupKey::Active), 1, -1);
        for (int i = 0; i < interfaces; ++i) {
            text += formatField(composedKey(interfacePrefix, i, type), 32, i);
            // A module's key is nested: this part carries the interface's index and the module
            // prefix, and the loop below adds the module's own index and the type key.
            const std::string moduleKeys = composedKey(interfacePrefix, i, modulePrefix);
            for (int j = 0; j < modules; ++j)
                text += formatField(composedKey(moduleKeys, j, type), 104, -1);
        }
        return text;
    }
    DB_Korra korra;
    korra.active = 1;
    for (int i = 0; i < interfaces; ++i) {
        DB_Korra::INTERFACE gateway;
        gateway.type = 32;
        gateway.name = "Schnittstelle " + std::to_string(i);
        for (int j = 0; j < modules; ++j) {
            DB_Korra::MODULE module;
            module.type = 104;
            module.name = "Modul " + std::to_string(j);
            module.parameters = "0;1;";
            gateway.modules.add(module);
        }
        korra.interfaces.add(gateway);
    }
    return korra.serialize();
}

// One text to read, with the sizes to read it in. The name only labels a failure.
struct ReaderCase {
    const char* name;
    std::string text;
    std::string earlier;               //!< what the target held before
    std::vector<std::size_t> slices;   //!< entries per slice, each tried
};

// Reads each case's text in slices of each size into a record of its own,
// then moves it into a record that held something else; compares with
// setText().
template <class Record, class Reader>
void expectSameAsAtOnce(const std::vector<ReaderCase>& cases)
{
    for (const ReaderCase& c : cases) {
        // The reference for all sizes of this case, read by setText() in one go.
        Record atOnce;
        atOnce.setText(c.text);
        for (std::size_t entries : c.slices) {
            SCOPED_TRACE(std::string(c.name) + " in slices of " + std::to_string(entries));
            Record read;
            // Puts the text in through recordText() instead of setText(), which leaves the parsing
            // to the reader.
            read.recordText() = c.text;
            Reader reader(read);
            // Starts at 1 because the call to read() that returns true is a slice too but never
            // enters the loop body.
            int slices = 1;
            while (!reader.read(entries)) {
                // A reader that never finishes would hang the test. ASSERT_LT returns from this
                // function, so the remaining sizes and cases are skipped as well.
                ASSERT_LT(slices, 1000000) << "the reader makes no progress";
                ++slices;
            }
            Record target;
            // The target is filled first so that leftovers show: in the cases with empty text, the
            // registers, devices or interfaces held before must be gone after the move.
            target.setText(c.earlier);
            reader.moveInto(target);
            EXPECT_TRUE(target == atOnce);
            EXPECT_EQ(target.recordText(), c.text);
        }
    }
}

} // namespace

TEST(SetupRecordReadersTest, TheModbusSlaveMapReadInSlicesEqualsTheOneReadAtOnce)
{
    expectSameAsAtOnce<DB_Setup_Modbus_SL, ModbusSlaveReader>({
        {"empty_text", "", slaveText(3, false), {1, 4000}},
        {"every_field", slaveText(1000, false), slaveText(5, true), {1, 7, 4000}},
        {"address_alone", slaveText(1000, true), "", {1, 7, 4000}},
        {"beyond_the_limit", slaveText(static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters) + 10, true), "", {4000}},
    });
}

TEST(SetupRecordReadersTest, TheModbusMasterDevicesReadInSlicesEqualThoseReadAtOnce)
{
    // Above the limits, the test fixes no number of entries; it only demands the same result as
    // setText(). The last case uses two devices because both indices, 0 and 1, get registers, so
    // each of them exceeds the register limit.
    expectSameAsAtOnce<DB_Setup_Modbus_MA, ModbusMasterReader>({
        {"empty_text", "", masterText(2, 3), {1, 4000}},
        {"devices_with_and_without_registers", masterText(9, 40), masterText(1, 1), {1, 100, 4000}},
        {"devices_beyond_the_limit", masterText(static_cast<int>(DB_Setup_Modbus_MA::MaxDevices) + 2, 2), "", {1, 100}},
        {"registers_beyond_the_limit", masterText(2, static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters) + 3), "", {1, 100}},
    });
}

TEST(SetupRecordReadersTest, TheModuleSystemReadInSlicesEqualsTheOneReadAtOnce)
{
    expectSameAsAtOnce<DB_Korra, KorraReader>({
        {"empty_text", "", korraText(2, 2, false), {1, 4000}},
        {"every_field", korraText(5, 300, false), korraText(1, 1, true), {1, 500, 4000}},
        {"types_alone", korraText(5, 300, true), "", {1, 500, 4000}},
        {"beyond_the_limits",
         korraText(static_cast<int>(DB_Korra::MaxInterfaces) + 1, static_cast<int>(DB_Korra::MaxModules) + 1, true), "",
         {4000}},
    });
}
