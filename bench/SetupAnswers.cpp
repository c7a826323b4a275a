/*
 * Builds the texts of large controller answers for the benchmarks, from constants and loop indexes
 * alone. Answers that leave fields out are strung together one formatField() call at a time, since
 * they need control over which keys appear. The full ones fill a record object and let its
 * serialize() write the text.
 */
#include "SetupAnswers.h"

#include "DB_Address.h"
#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "KorraKeys.h"
#include "SetupKeys.h"

namespace SetupAnswers {

// Zero registers give the Active field alone, which the studio probe uses to empty the record
// between rounds.
std::string modbusSlave(int registers, SlaveFields fields)
{
    std::string text = formatField(setupKey(SetupKey::Active), 1, -1);
    for (int i = 0; i < registers; ++i) {
        text += formatField(setupKey(SetupKey::SlaveRegAddress), i, i);
        if (fields == SlaveFields::Address)
            continue;
        text += formatField(setupKey(SetupKey::SlaveRegFunction), i % 2 ? 16 : 4, i);
        // The remainders keep the parts within 1 to 31, 0 to 7 and 0 to 255; register 40 gets 10,
        // 0 and 40.
        text += formatField(setupKey(SetupKey::SlaveRegVariable), DB_Address(1 + i % 31, i % 8, i % 256).toString('/'), i);
        if (fields == SlaveFields::AddressVariable)
            continue;
        text += formatField(setupKey(SetupKey::SlaveRegCount), 1 << (i % 3), i);
        text += formatField(setupKey(SetupKey::SlaveRegFloat), i % 2, i);
        // Factors run from 0.5 to 3.5. The probe's replace rows wait for the last row's factor to
        // read 1, so the last register must not have it here: i = 9999 gives 2, i = 65534 gives
        // 0.5.
        text += formatField(setupKey(SetupKey::SlaveRegFactor), 0.5 * (i % 7 + 1), i);
    }
    return text;
}

std::string sparseKorra()
{
    const std::string interfacePrefix = korraKey(KorraKey::InterfacePrefix);
    const std::string modulePrefix = korraKey(KorraKey::ModulePrefix);
    const std::string type = korraKey(KorraKey::Type);
    std::string text = formatField(setupKey(SetupKey::Active), 1, -1);
    for (int i = 0; i < static_cast<int>(DB_Korra::MaxInterfaces); ++i) {
        text += formatField(composedKey(interfacePrefix, i, type), 32, i);
        // The interface's composed key becomes the prefix of its modules' keys.
        const std::string modules = composedKey(interfacePrefix, i, modulePrefix);
        for (int j = 0; j < static_cast<int>(DB_Korra::MaxModules); ++j)
            text += formatField(composedKey(modules, j, type), 104, -1);
    }
    return text;
}

std::string fullKorra()
{
    DB_Korra korra;
    korra.active = 1;
    for (int i = 0; i < static_cast<int>(DB_Korra::MaxInterfaces); ++i) {
        DB_Korra::INTERFACE gateway;
        gateway.type = 32;
        gateway.active = 1;
        gateway.name = "Schnittstelle " + std::to_string(i);
        for (int j = 0; j < static_cast<int>(DB_Korra::MaxModules); ++j) {
            DB_Korra::MODULE module;
            module.type = 104;
            module.active = 1;
            module.id = 2;
            // The probe's overlap row tells this answer from the sparse one by the first module's
            // name, so it must not be empty.
            module.name = "Modul " + std::to_string(j);
            module.parameters = "0;1;0;1;";
            gateway.modules.add(module);
        }
        korra.interfaces.add(gateway);
    }
    return korra.serialize();
}

std::string fullModbusMaster()
{
    DB_Setup_Modbus_MA master;
    master.active = 1;
    for (int d = 0; d < static_cast<int>(DB_Setup_Modbus_MA::MaxDevices); ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        // Ids start at 1, device numbers at 0.
        device.modbusId = d + 1;
        device.deviceNumber = d;
        device.name = "Gerät " + std::to_string(d);
        device.ipAddress = "192.168.0." + std::to_string(d);
        for (int r = 0; r < static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters); ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.active = 1;
            entry.functionCode = 3;
            entry.registerAddress = r;
            entry.comment = "Register " + std::to_string(r);
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
    return master.serialize();
}

} // namespace SetupAnswers
