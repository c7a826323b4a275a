#include "DB_Setup_Modbus_SL.h"

#include "ModbusSlaveReader.h"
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
    ModbusSlaveReader reader(*this);
    reader.read(MaxRegisters);
}

struct ModbusSlaveReader::State {
    explicit State(DB_Setup_Modbus_SL& record) : record(record), fields(record) {}
    DB_Setup_Modbus_SL& record;
    // One pass through the text however sparse the entries are: a register
    // given by its address alone takes the defaults for the rest.
    const RecordFields fields;
    const RegisterKeys k;
    int next = 0;      //!< index of the register read next
    bool ended = false;
};

ModbusSlaveReader::ModbusSlaveReader(DB_Setup_Modbus_SL& record)
    : m_state(std::make_unique<State>(record))
{
    DB_Setup_Modbus_SL& slave = m_state->record;
    const RecordFields& fields = m_state->fields;
    slave.registers.clear();
    slave.active = fields.getInt(setupKey(SetupKey::Active), 0);
    slave.slaveId = fields.getInt(setupKey(SetupKey::Id), 0);
    slave.tcpPort = fields.getInt(setupKey(SetupKey::SlaveTcpPort), 502);
    slave.protocol = fields.getInt(setupKey(SetupKey::SlaveProtocol), 0);
    slave.serialSettings = fields.getString(setupKey(SetupKey::SlaveSerial), std::string());
}

ModbusSlaveReader::~ModbusSlaveReader() = default;

bool ModbusSlaveReader::read(std::size_t entries)
{
    State& s = *m_state;
    const RegisterKeys& k = s.k;
    for (std::size_t read = 0; read < entries && !s.ended; ++read) {
        const int i = s.next;
        const int address = i < static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters) ? s.fields.getInt(k.address, -1, i) : -1;
        if (address < 0) {
            s.ended = true;
            break;
        }
        DB_Setup_Modbus_SL::REGISTER reg;
        reg.registerAddress = address;
        reg.functionCode = s.fields.getInt(k.function, 1, i);
        reg.factor = s.fields.getDouble(k.factor, 1.0, i);
        reg.registerCount = s.fields.getInt(k.count, 1, i);
        reg.floatFlag = s.fields.getInt(k.floatFlag, 0, i);
        reg.variable.setAddress(parseGroupAddress(s.fields.findField(k.variable, i).value_or(std::string_view())));
        s.record.registers.add(reg);
        ++s.next;
    }
    return s.ended;
}

void ModbusSlaveReader::moveInto(DB_Setup_Modbus_SL& target)
{
    DB_Setup_Modbus_SL& record = m_state->record;
    target.recordText().swap(record.recordText());
    target.active = record.active;
    target.protocol = record.protocol;
    target.serialSettings = std::move(record.serialSettings);
    target.tcpPort = record.tcpPort;
    target.slaveId = record.slaveId;
    target.registers = std::move(record.registers);
    m_state.reset();
}

bool DB_Setup_Modbus_SL::operator==(const DB_Setup_Modbus_SL& other) const
{
    return active == other.active && protocol == other.protocol && serialSettings == other.serialSettings
        && tcpPort == other.tcpPort && slaveId == other.slaveId && registers == other.registers;
}
