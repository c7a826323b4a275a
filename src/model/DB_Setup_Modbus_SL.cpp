#include "DB_Setup_Modbus_SL.h"

#include "LargeText.h"
#include "RecordFields.h"
#include "SetupKeys.h"

#include <string_view>

namespace {

// The register key texts of one serialize or parse, decoded once for all
// registers.
struct RegisterKeys {
    std::string address = setupKey(SetupKey::SlaveRegAddress);
    std::string function = setupKey(SetupKey::SlaveRegFunction);
    std::string factor = setupKey(SetupKey::SlaveRegFactor);
    std::string count = setupKey(SetupKey::SlaveRegCount);
    std::string floatFlag = setupKey(SetupKey::SlaveRegFloat);
    std::string variable = setupKey(SetupKey::SlaveRegVariable);
};

} // namespace

DB_Setup_Modbus_SL::REGISTER::REGISTER() = default;

bool DB_Setup_Modbus_SL::REGISTER::operator==(const REGISTER& other) const
{
    return registerAddress == other.registerAddress && registerCount == other.registerCount
        && functionCode == other.functionCode && floatFlag == other.floatFlag && factor == other.factor
        && reserveDouble == other.reserveDouble && variable == other.variable;
}

DB_Setup_Modbus_SL::DB_Setup_Modbus_SL() = default;

DB_Setup_Modbus_SL::~DB_Setup_Modbus_SL() = default;

const std::string& DB_Setup_Modbus_SL::serialize()
{
    DB_Data_Base::serialize();
    putInt(setupKey(SetupKey::Active), active);
    putInt(setupKey(SetupKey::Id), slaveId);
    putInt(setupKey(SetupKey::SlaveTcpPort), tcpPort);
    putInt(setupKey(SetupKey::SlaveProtocol), protocol);
    putString(setupKey(SetupKey::SlaveSerial), serialSettings);

    const RegisterKeys k;
    int i = 0;
    for (const REGISTER& reg : registers) {
        if (i % 1024 == 0)
            LargeText::reserveFor(m_text, static_cast<std::size_t>(i), registers.size());
        putInt(k.address, reg.registerAddress, i);
        putInt(k.function, reg.functionCode, i);
        putDouble(k.factor, reg.factor, i);
        putInt(k.count, reg.registerCount, i);
        putInt(k.floatFlag, reg.floatFlag, i);
        putString(k.variable, reg.variable.address().toString('/'), i);
        ++i;
    }
    return m_text;
}

void DB_Setup_Modbus_SL::parse()
{
    registers.clear();
    // One pass through the text however sparse the entries are: a register
    // given by its address alone takes the defaults for the rest.
    const RecordFields fields(*this);
    active = fields.getInt(setupKey(SetupKey::Active), 0);
    slaveId = fields.getInt(setupKey(SetupKey::Id), 0);
    tcpPort = fields.getInt(setupKey(SetupKey::SlaveTcpPort), 502);
    protocol = fields.getInt(setupKey(SetupKey::SlaveProtocol), 0);
    serialSettings = fields.getString(setupKey(SetupKey::SlaveSerial), std::string());

    const RegisterKeys k;
    // Room for every register the text can hold, each at least an address
    // field (key, index, separator, a digit, end mark): the list never moves
    // the registers it read.
    registers.reserve(m_text.size() / (k.address.size() + 6));
    for (int i = 0; i < static_cast<int>(MaxRegisters); ++i) {
        const int address = fields.getInt(k.address, -1, i);
        if (address < 0)
            break;
        REGISTER reg;
        reg.registerAddress = address;
        reg.functionCode = fields.getInt(k.function, 1, i);
        reg.factor = fields.getDouble(k.factor, 1.0, i);
        reg.registerCount = fields.getInt(k.count, 1, i);
        reg.floatFlag = fields.getInt(k.floatFlag, 0, i);
        reg.variable.setAddress(parseGroupAddress(fields.findField(k.variable, i).value_or(std::string_view())));
        registers.add(reg);
    }
}

bool DB_Setup_Modbus_SL::operator==(const DB_Setup_Modbus_SL& other) const
{
    return active == other.active && protocol == other.protocol && serialSettings == other.serialSettings
        && tcpPort == other.tcpPort && slaveId == other.slaveId && registers == other.registers;
}
