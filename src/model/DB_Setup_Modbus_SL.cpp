#include "DB_Setup_Modbus_SL.h"

#include "SetupKeys.h"

DB_Setup_Modbus_SL::REGISTER::REGISTER() = default;

bool DB_Setup_Modbus_SL::REGISTER::operator==(const REGISTER& other) const
{
    return registerAddress == other.registerAddress && registerCount == other.registerCount
        && functionCode == other.functionCode && floatFlag == other.floatFlag && factor == other.factor
        && reserveDouble == other.reserveDouble && variable == other.variable;
}

DB_Setup_Modbus_SL::DB_Setup_Modbus_SL() = default;

DB_Setup_Modbus_SL::~DB_Setup_Modbus_SL() = default;

std::string DB_Setup_Modbus_SL::serialize()
{
    DB_Data_Base::serialize();
    putInt(setupKey(SetupKey::Active), active);
    putInt(setupKey(SetupKey::Id), slaveId);
    putInt(setupKey(SetupKey::SlaveTcpPort), tcpPort);
    putInt(setupKey(SetupKey::SlaveProtocol), protocol);
    putString(setupKey(SetupKey::SlaveSerial), serialSettings);

    const std::string addressKey = setupKey(SetupKey::SlaveRegAddress);
    const std::string functionKey = setupKey(SetupKey::SlaveRegFunction);
    const std::string factorKey = setupKey(SetupKey::SlaveRegFactor);
    const std::string countKey = setupKey(SetupKey::SlaveRegCount);
    const std::string floatKey = setupKey(SetupKey::SlaveRegFloat);
    const std::string variableKey = setupKey(SetupKey::SlaveRegVariable);
    int i = 0;
    for (const REGISTER& reg : registers) {
        putInt(addressKey, reg.registerAddress, i);
        putInt(functionKey, reg.functionCode, i);
        putDouble(factorKey, reg.factor, i);
        putInt(countKey, reg.registerCount, i);
        putInt(floatKey, reg.floatFlag, i);
        putString(variableKey, reg.variable.address().toString('/'), i);
        ++i;
    }
    return m_text;
}

void DB_Setup_Modbus_SL::parse()
{
    registers.clear();
    // Built before the first lookup: constructing a variable resets the shared
    // search position, copying one does not, so the register loop below stays
    // one forward pass however long the map is.
    const REGISTER blank;
    active = getInt(setupKey(SetupKey::Active), 0);
    slaveId = getInt(setupKey(SetupKey::Id), 0);
    tcpPort = getInt(setupKey(SetupKey::SlaveTcpPort), 502);
    protocol = getInt(setupKey(SetupKey::SlaveProtocol), 0);
    serialSettings = getString(setupKey(SetupKey::SlaveSerial), std::string());

    const std::string addressKey = setupKey(SetupKey::SlaveRegAddress);
    const std::string functionKey = setupKey(SetupKey::SlaveRegFunction);
    const std::string factorKey = setupKey(SetupKey::SlaveRegFactor);
    const std::string countKey = setupKey(SetupKey::SlaveRegCount);
    const std::string floatKey = setupKey(SetupKey::SlaveRegFloat);
    const std::string variableKey = setupKey(SetupKey::SlaveRegVariable);
    for (int i = 0; i < static_cast<int>(MaxRegisters); ++i) {
        const int address = getInt(addressKey, -1, i);
        if (address < 0)
            break;
        REGISTER reg = blank;
        reg.registerAddress = address;
        reg.functionCode = getInt(functionKey, 1, i);
        reg.factor = getDouble(factorKey, 1.0, i);
        reg.registerCount = getInt(countKey, 1, i);
        reg.floatFlag = getInt(floatKey, 0, i);
        reg.variable.setAddress(parseGroupAddress(getString(variableKey, std::string(), i)));
        registers.add(reg);
    }
}

bool DB_Setup_Modbus_SL::operator==(const DB_Setup_Modbus_SL& other) const
{
    return active == other.active && protocol == other.protocol && serialSettings == other.serialSettings
        && tcpPort == other.tcpPort && slaveId == other.slaveId && registers == other.registers;
}
