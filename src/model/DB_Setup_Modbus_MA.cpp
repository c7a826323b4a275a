/*
 * Turns the Modbus master setup into keyed text fields and back, and compares two setups in two
 * ways. Devices are told apart by an index, and each device's registers by keys that carry that
 * index. No counts are stored, so parse() ends each list at the first entry whose marker field is
 * missing. operator== also looks at members that are not written, while storesSameAs() and
 * storedFieldsPrint() keep to the written ones. A new stored field therefore belongs in
 * writeText(), parse(), storedFieldsEqual() and storedFieldsPrint() alike.
 */
#include "DB_Setup_Modbus_MA.h"

#include "DB_Data_Type.h"
#include "LargeText.h"
#include "RecordFields.h"
#include "SetupKeys.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The key texts of one serialize or parse, decoded once for all elements.
struct DeviceKeys {
    // These texts hold no device index; it is passed as the last argument of each put or get call.
    std::string modbusId = setupKey(SetupKey::DeviceModbusId);
    std::string number = setupKey(SetupKey::DeviceNumber);
    std::string active = setupKey(SetupKey::DeviceActive);
    std::string name = setupKey(SetupKey::DeviceName);
    std::string protocol = setupKey(SetupKey::DeviceProtocol);
    std::string addressing = setupKey(SetupKey::DeviceAddressing);
    std::string serial = setupKey(SetupKey::DeviceSerial);
    std::string ipAddress = setupKey(SetupKey::DeviceIp);
    std::string port = setupKey(SetupKey::DevicePort);
    std::string timeout = setupKey(SetupKey::DeviceTimeout);
    std::string queue = setupKey(SetupKey::DeviceQueue);
};

// Register keys of one device: "@MaReg[i]Field", written with the register's
// index, so two devices' registers never answer for each other.
struct RegisterKeys {
    // Two indices address a register field: the device's is built into the key here, the
    // register's is passed with each put or get. For register 5 of device 2 the key is composed
    // with 2 and the call gets 5. The object therefore has to be built anew for each device.
    RegisterKeys(const std::string& prefix, int device)
        : signedFlag(key(prefix, device, SetupKey::MasterRegSigned))
        , active(key(prefix, device, SetupKey::MasterRegActive))
        , perRequest(key(prefix, device, SetupKey::MasterRegPerRequest))
        , function(key(prefix, device, SetupKey::MasterRegFunction))
        , factor(key(prefix, device, SetupKey::MasterRegFactor))
        , comment(key(prefix, device, SetupKey::MasterRegComment))
        , dataType(key(prefix, device, SetupKey::MasterRegDataType))
        , byteOrder(key(prefix, device, SetupKey::MasterRegByteOrder))
        , changeOnly(key(prefix, device, SetupKey::MasterRegChangeOnly))
        , polling(key(prefix, device, SetupKey::MasterRegPolling))
        , address(key(prefix, device, SetupKey::MasterRegAddress))
        , perVariable(key(prefix, device, SetupKey::MasterRegPerVariable))
        , internalType(key(prefix, device, SetupKey::MasterRegInternalType))
    {
    }

    static std::string key(const std::string& prefix, int device, SetupKey field)
    {
        return composedKey(prefix, device, setupKey(field));
    }

    std::string signedFlag, active, perRequest, function, factor, comment, dataType, byteOrder, changeOnly,
        polling, address, perVariable, internalType;
};

} // namespace

// Compares the unwritten variables and spare numbers too, so a register can differ here from its
// own stored and reread copy. The factor is compared as a number: 0.0 equals -0.0 and a NaN
// differs from itself, unlike in storedFieldsEqual().
bool DB_Setup_Modbus_MA::REGISTER::operator==(const REGISTER& other) const
{
    return active == other.active && functionCode == other.functionCode
        && registerAddress == other.registerAddress && registersPerVariable == other.registersPerVariable
        && variablesPerRequest == other.variablesPerRequest && dataType == other.dataType
        && byteOrder == other.byteOrder && signedFlag == other.signedFlag && changeOnly == other.changeOnly
        && internalDataType == other.internalDataType && factor == other.factor
        && pollingInterval == other.pollingInterval && comment == other.comment && variables == other.variables
        && spareInt1 == other.spareInt1 && spareInt2 == other.spareInt2 && spareInt3 == other.spareInt3
        && spareInt4 == other.spareInt4;
}

bool DB_Setup_Modbus_MA::DEVICE::operator==(const DEVICE& other) const
{
    return active == other.active && modbusId == other.modbusId && protocol == other.protocol
        && registerAddressing == other.registerAddressing && deviceNumber == other.deviceNumber
        && tcpPort == other.tcpPort && queue == other.queue && ipAddress == other.ipAddress
        && timeout == other.timeout && serialSettings == other.serialSettings && name == other.name
        && registers == other.registers && spareInt1 == other.spareInt1 && spareInt2 == other.spareInt2;
}

DB_Setup_Modbus_MA::DB_Setup_Modbus_MA() = default;

DB_Setup_Modbus_MA::~DB_Setup_Modbus_MA() = default;

const std::string& DB_Setup_Modbus_MA::serialize()
{
    writeText();
    return m_text;
}

void DB_Setup_Modbus_MA::writeText()
{
    DB_Data_Base::serialize();
    putInt(setupKey(SetupKey::Active), active);
    // reserveInt is stored under the Pause key; parse() reads it back from there.
    putInt(setupKey(SetupKey::Pause), reserveInt);

    const DeviceKeys d;
    const std::string registerPrefix = setupKey(SetupKey::MasterRegPrefix);
    std::size_t registerCount = 0;
    for (const DEVICE& device : devices)
        registerCount += device.registers.size();
    std::size_t written = 0;
    int i = 0;
    for (const DEVICE& device : devices) {
        // The helper is told how many of all registers are already in the text. Devices with 3, 5
        // and 2 registers lead to calls with 0, 3 and 8 out of 10. The count is raised only after
        // the call, as this device's registers are still to be written.
        LargeText::reserveFor(m_text, written, registerCount);
        written += device.registers.size();
        putInt(d.modbusId, device.modbusId, i);
        putInt(d.number, device.deviceNumber, i);
        putInt(d.active, device.active, i);
        putString(d.name, device.name, i);
        putInt(d.protocol, device.protocol, i);
        putInt(d.addressing, device.registerAddressing, i);
        putString(d.serial, device.serialSettings, i);
        putString(d.ipAddress, device.ipAddress, i);
        putInt(d.port, device.tcpPort, i);
        putInt(d.timeout, device.timeout, i);
        putInt(d.queue, device.queue, i);

        const RegisterKeys r(registerPrefix, i);
        int j = 0;
        for (const REGISTER& reg : device.registers) {
            // parse() reads the fields in this same order, so a change of order here should be
            // made there too.
            putInt(r.signedFlag, reg.signedFlag, j);
            putInt(r.active, reg.active, j);
            putInt(r.perRequest, reg.variablesPerRequest, j);
            putInt(r.function, reg.functionCode, j);
            // Widening a float to double is exact, so the cast itself loses nothing of the factor.
            putDouble(r.factor, static_cast<double>(reg.factor), j);
            putString(r.comment, reg.comment, j);
            putInt(r.dataType, reg.dataType, j);
            putInt(r.byteOrder, reg.byteOrder, j);
            putInt(r.changeOnly, reg.changeOnly, j);
            putInt(r.polling, reg.pollingInterval, j);
            putInt(r.address, reg.registerAddress, j);
            putInt(r.perVariable, reg.registersPerVariable, j);
            putInt(r.internalType, reg.internalDataType, j);
            ++j;
        }
        ++i;
    }
}

void DB_Setup_Modbus_MA::parse()
{
    // The index over the text is built once, and all the reads below go through it.
    const RecordFields fields(*this);
    active = fields.getInt(setupKey(SetupKey::Active), 0);
    reserveInt = fields.getInt(setupKey(SetupKey::Pause), 0);
    devices.clear();

    const DeviceKeys d;
    const std::string registerPrefix = setupKey(SetupKey::MasterRegPrefix);
    for (int i = 0; i < static_cast<int>(MaxDevices); ++i) {
        DEVICE device;
        // The id doubles as the end marker: a missing one reads as -1 and ends the list. With ids
        // at indices 0, 1 and 3, two devices are read and the one at 3 is not reached. A stored
        // negative id ends the list in the same way, so ids have to be 0 or more to survive a
        // reload.
        device.modbusId = fields.getInt(d.modbusId, -1, i);
        if (device.modbusId < 0)
            break;
        // A device stored without a number takes its Modbus id as number, which is why the id has
        // to be read first.
        device.deviceNumber = fields.getInt(d.number, device.modbusId, i);
        device.active = fields.getInt(d.active, 1, i);
        device.name = fields.getString(d.name, std::string(), i);
        device.protocol = fields.getInt(d.protocol, 0, i);
        device.registerAddressing = fields.getInt(d.addressing, 0, i);
        device.serialSettings = fields.getString(d.serial, std::string(), i);
        device.ipAddress = fields.getString(d.ipAddress, std::string(), i);
        device.tcpPort = fields.getInt(d.port, 502, i);
        device.timeout = fields.getInt(d.timeout, 300, i);
        device.queue = fields.getInt(d.queue, 0, i);

        const RegisterKeys r(registerPrefix, i);
        for (int j = 0; j < static_cast<int>(MaxRegisters); ++j) {
            REGISTER reg;
            // Read in written order: one forward pass through the text.
            reg.signedFlag = fields.getInt(r.signedFlag, 0, j);
            // For registers the active flag is the end marker, so its fallback is -1, whereas a
            // device without the flag counts as active. The signed flag read before it is dropped
            // together with the register when the loop ends here.
            reg.active = fields.getInt(r.active, -1, j);
            if (reg.active < 0)
                break;
            reg.variablesPerRequest = fields.getInt(r.perRequest, 0, j);
            reg.functionCode = fields.getInt(r.function, 0, j);
            reg.factor = static_cast<float>(fields.getDouble(r.factor, 1.0, j));
            reg.comment = fields.getString(r.comment, std::string(), j);
            reg.dataType = fields.getInt(r.dataType, 0, j);
            reg.byteOrder = fields.getInt(r.byteOrder, 0, j);
            reg.changeOnly = fields.getInt(r.changeOnly, 0, j);
            reg.pollingInterval = fields.getInt(r.polling, 500, j);
            reg.registerAddress = fields.getInt(r.address, 0, j);
            reg.registersPerVariable = fields.getInt(r.perVariable, 0, j);
            reg.internalDataType = fields.getInt(r.internalType, DataType_Float64, j);
            // Each register starts as a fresh object in the loop, so members that are not stored
            // keep their initial values after a load.
            device.registers.add(std::move(reg));
        }
        devices.add(std::move(device));
    }
}

bool DB_Setup_Modbus_MA::operator==(const DB_Setup_Modbus_MA& other) const
{
    return active == other.active && reserveInt == other.reserveInt && devices == other.devices;
}

// Copies the members alone and leaves m_text as it is. The device list is taken over whole, with
// the members that are not written.
void DB_Setup_Modbus_MA::copyStoredFields(const DB_Setup_Modbus_MA& other)
{
    active = other.active;
    reserveInt = other.reserveInt;
    devices = other.devices;
}

namespace {

// The factor is written from its bits: 0.0 and -0.0 are written apart, a
// NaN equals itself.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Covers the register fields that writeText() writes and no others; variables and the spare
// numbers are left out on purpose of that rule.
bool storedFieldsEqual(const DB_Setup_Modbus_MA::REGISTER& a, const DB_Setup_Modbus_MA::REGISTER& b)
{
    return a.signedFlag == b.signedFlag && a.active == b.active && a.variablesPerRequest == b.variablesPerRequest
        && a.functionCode == b.functionCode && sameBits(a.factor, b.factor) && a.dataType == b.dataType
        && a.byteOrder == b.byteOrder && a.changeOnly == b.changeOnly && a.pollingInterval == b.pollingInterval
        && a.registerAddress == b.registerAddress && a.registersPerVariable == b.registersPerVariable
        && a.internalDataType == b.internalDataType && a.comment == b.comment;
}

bool storedFieldsEqual(const DB_Setup_Modbus_MA::DEVICE& a, const DB_Setup_Modbus_MA::DEVICE& b)
{
    // The register counts are compared here, before the loop, because the loop advances the other
    // list's iterator without testing it for its end.
    if (a.modbusId != b.modbusId || a.deviceNumber != b.deviceNumber || a.active != b.active
        || a.protocol != b.protocol || a.registerAddressing != b.registerAddressing || a.tcpPort != b.tcpPort
        || a.timeout != b.timeout || a.queue != b.queue || a.name != b.name || a.serialSettings != b.serialSettings
        || a.ipAddress != b.ipAddress || a.registers.size() != b.registers.size())
        return false;
    auto other = b.registers.begin();
    for (const DB_Setup_Modbus_MA::REGISTER& entry : a.registers) {
        if (!storedFieldsEqual(entry, *other))
            return false;
        ++other;
    }
    return true;
}

} // namespace

namespace {

// The stored fields of one device after another, each number as its bytes
// and each text after its length, so no two records pack alike.
class FieldPacker
{
public:
    // The bytes go in with the width and byte order the value has in memory, so a field's type is
    // part of the result. A float goes in by its bits, which keeps 0.0 and -0.0 apart just as
    // sameBits() does.
    template <class Number>
    void number(Number value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length in front marks where a text ends: "ab" and "c" pack as 2ab1c, "a" and "bc" as
    // 1a2bc, though the letters alone would run together to the same abc.
    void text(const std::string& value)
    {
        number(value.size());
        m_bytes.append(value);
    }
    // Appends the fingerprint of what was packed so far and empties the buffer, so the next device
    // starts from nothing. Leaving out the clear would mix earlier devices into later prints.
    void print(std::string& prints)
    {
        const RowFingerprint print = RowFingerprint::of(m_bytes);
        m_bytes.clear();
        prints.append(reinterpret_cast<const char*>(&print.low), sizeof print.low);
        prints.append(reinterpret_cast<const char*>(&print.high), sizeof print.high);
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace

// Packs the same fields that storedFieldsEqual() compares, device by device and in list order. A
// field missing here would let two records that are stored differently get the same print.
RowFingerprint DB_Setup_Modbus_MA::storedFieldsPrint() const
{
    // Printed a device at a time, the devices' prints then together: the
    // packed bytes of one device stay in the cache.
    FieldPacker packer;
    std::string prints;
    // Two 64-bit halves for each device, and 32 bytes of room for the record's own fields at the
    // end: 3 devices reserve 3 * 16 + 32 = 80 bytes.
    prints.reserve(devices.size() * 2 * sizeof(std::uint64_t) + 32);
    for (const DEVICE& device : devices) {
        packer.number(device.modbusId);
        packer.number(device.deviceNumber);
        packer.number(device.active);
        packer.text(device.name);
        packer.number(device.protocol);
        packer.number(device.registerAddressing);
        packer.text(device.serialSettings);
        packer.text(device.ipAddress);
        packer.number(device.tcpPort);
        packer.number(device.timeout);
        packer.number(device.queue);
        packer.number(device.registers.size());
        for (const REGISTER& reg : device.registers) {
            packer.number(reg.signedFlag);
            packer.number(reg.active);
            packer.number(reg.variablesPerRequest);
            packer.number(reg.functionCode);
            packer.number(reg.factor);
            packer.text(reg.comment);
            packer.number(reg.dataType);
            packer.number(reg.byteOrder);
            packer.number(reg.changeOnly);
            packer.number(reg.pollingInterval);
            packer.number(reg.registerAddress);
            packer.number(reg.registersPerVariable);
            packer.number(reg.internalDataType);
        }
        packer.print(prints);
    }
    // The last print() left the packer empty, so it now holds the record's own fields alone. Their
    // bytes are appended as they are and enter the final fingerprint behind the device prints.
    packer.number(active);
    packer.number(reserveInt);
    packer.number(devices.size());
    prints.append(packer.bytes());
    return RowFingerprint::of(prints);
}

bool DB_Setup_Modbus_MA::storesSameAs(const DB_Setup_Modbus_MA& other) const
{
    // With equal device counts the loop below can walk both lists in step. The order matters: the
    // same devices in another order count as different.
    if (active != other.active || reserveInt != other.reserveInt || devices.size() != other.devices.size())
        return false;
    auto device = other.devices.begin();
    for (const DEVICE& own : devices) {
        if (!storedFieldsEqual(own, *device))
            return false;
        ++device;
    }
    return true;
}
