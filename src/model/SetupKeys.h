#pragma once

// Record keys of the controller setup records: KNX, mail, Modbus slave and
// Modbus master. Every key is "@Name"; the fields of a list inside a list
// element are keyed "@Prefix[n]Field" (composedKey), so no pattern can start
// anywhere but at its own field.
//
// Some keys serve several roles: Active is the on/off flag of the KNX record,
// both Modbus records and the module system record; Pause is the KNX telegram
// pause and the Modbus master's reserve int; Id is the Modbus slave id and a
// module-system interface's bus id.

#include <string>
#include <vector>

enum class SetupKey {
    Active,
    PhysicalAddress,
    Pause,
    Reserve1,
    Reserve2,

    MailPort,
    MailSecurity,
    MailServerType,
    MailServer,
    MailSender,
    MailUser,
    MailPassword,

    Id,
    SlaveTcpPort,
    SlaveProtocol,
    SlaveSerial,
    SlaveRegAddress,
    SlaveRegFunction,
    SlaveRegFactor,
    SlaveRegCount,
    SlaveRegFloat,
    SlaveRegVariable,

    DeviceModbusId,
    DeviceNumber,
    DeviceActive,
    DeviceName,
    DeviceProtocol,
    DeviceAddressing,
    DeviceSerial,
    DeviceIp,
    DevicePort,
    DeviceTimeout,
    DeviceQueue,

    // Prefix of every master register field, followed by the device suffix.
    MasterRegPrefix,
    MasterRegSigned,
    MasterRegActive,
    MasterRegPerRequest,
    MasterRegFunction,
    MasterRegFactor,
    MasterRegComment,
    MasterRegDataType,
    MasterRegByteOrder,
    MasterRegChangeOnly,
    MasterRegPolling,
    MasterRegAddress,
    MasterRegPerVariable,
    MasterRegInternalType,

    Count
};

// The plain key text, decoded anew at each call.
std::string setupKey(SetupKey key);

// Every key and prefix of the family, plain.
std::vector<std::string> allSetupKeys();

// prefix + keyIndexSuffix(index) + fieldKey without its leading "@".
std::string composedKey(const std::string& prefix, int index, const std::string& fieldKey);

// The composed keys of one element, for reading or writing its fields one
// after the other: its prefix and index are put together once, and each
// field's key is made in the same buffer, so that tens of thousands of
// elements make no text per field.
class ComposedKeys
{
public:
    ComposedKeys(const std::string& prefix, int index);
    // composedKey(prefix, index, fieldKey); valid until the next call.
    const std::string& operator()(const std::string& fieldKey);

private:
    std::string m_element; //!< prefix and index suffix
    std::string m_key;     //!< the last key made
};
