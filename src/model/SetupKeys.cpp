/*
 * Gives the plain text of a SetupKey and builds the keys of fields inside list elements. The
 * literals stay scrambled in scrambledKey until setupKey decodes the one asked for into a new
 * string; allSetupKeys runs the whole enumeration through the same path. composedKey and
 * ComposedKeys both end in appendFieldKey, so they spell the same field of the same element alike.
 * ComposedKeys keeps its buffer between calls, which is why each result lasts only until the next
 * one.
 */
#include "SetupKeys.h"

#include "DB_Data_Base.h"
#include "LiteralCode.h"

namespace {

// The pointer is to scrambled text, of use only after unscrambleLiteral. Records stored under a
// key's old text are no longer found by it once the literal changes here.
const char* scrambledKey(SetupKey key)
{
    // Without a default case, a compiler that checks enum switches can report an enumerator added
    // without a literal.
    switch (key) {
    case SetupKey::Active: return STUDIO_SCRAMBLED("@Active");
    case SetupKey::PhysicalAddress: return STUDIO_SCRAMBLED("@PhysAddr");
    case SetupKey::Pause: return STUDIO_SCRAMBLED("@Pause");
    case SetupKey::Reserve1: return STUDIO_SCRAMBLED("@Res1");
    case SetupKey::Reserve2: return STUDIO_SCRAMBLED("@Res2");

    case SetupKey::MailPort: return STUDIO_SCRAMBLED("@MlPort");
    case SetupKey::MailSecurity: return STUDIO_SCRAMBLED("@MlSecurity");
    case SetupKey::MailServerType: return STUDIO_SCRAMBLED("@MlType");
    case SetupKey::MailServer: return STUDIO_SCRAMBLED("@MlServer");
    case SetupKey::MailSender: return STUDIO_SCRAMBLED("@MlSender");
    case SetupKey::MailUser: return STUDIO_SCRAMBLED("@MlUser");
    case SetupKey::MailPassword: return STUDIO_SCRAMBLED("@MlPass");

    case SetupKey::Id: return STUDIO_SCRAMBLED("@Id");
    case SetupKey::SlaveTcpPort: return STUDIO_SCRAMBLED("@SlPort");
    case SetupKey::SlaveProtocol: return STUDIO_SCRAMBLED("@SlProto");
    case SetupKey::SlaveSerial: return STUDIO_SCRAMBLED("@SlSerial");
    case SetupKey::SlaveRegAddress: return STUDIO_SCRAMBLED("@SrAddr");
    case SetupKey::SlaveRegFunction: return STUDIO_SCRAMBLED("@SrFunc");
    case SetupKey::SlaveRegFactor: return STUDIO_SCRAMBLED("@SrFactor");
    case SetupKey::SlaveRegCount: return STUDIO_SCRAMBLED("@SrCount");
    case SetupKey::SlaveRegFloat: return STUDIO_SCRAMBLED("@SrFloat");
    case SetupKey::SlaveRegVariable: return STUDIO_SCRAMBLED("@SrVar");

    case SetupKey::DeviceModbusId: return STUDIO_SCRAMBLED("@MdId");
    case SetupKey::DeviceNumber: return STUDIO_SCRAMBLED("@MdNumber");
    case SetupKey::DeviceActive: return STUDIO_SCRAMBLED("@MdActive");
    case SetupKey::DeviceName: return STUDIO_SCRAMBLED("@MdName");
    case SetupKey::DeviceProtocol: return STUDIO_SCRAMBLED("@MdProto");
    case SetupKey::DeviceAddressing: return STUDIO_SCRAMBLED("@MdAddressing");
    case SetupKey::DeviceSerial: return STUDIO_SCRAMBLED("@MdSerial");
    case SetupKey::DeviceIp: return STUDIO_SCRAMBLED("@MdIp");
    case SetupKey::DevicePort: return STUDIO_SCRAMBLED("@MdPort");
    case SetupKey::DeviceTimeout: return STUDIO_SCRAMBLED("@MdTimeout");
    case SetupKey::DeviceQueue: return STUDIO_SCRAMBLED("@MdQueue");

    case SetupKey::MasterRegPrefix: return STUDIO_SCRAMBLED("@MaReg");
    case SetupKey::MasterRegSigned: return STUDIO_SCRAMBLED("@Signed");
    case SetupKey::MasterRegActive: return STUDIO_SCRAMBLED("@RegActive");
    case SetupKey::MasterRegPerRequest: return STUDIO_SCRAMBLED("@PerRequest");
    case SetupKey::MasterRegFunction: return STUDIO_SCRAMBLED("@Function");
    case SetupKey::MasterRegFactor: return STUDIO_SCRAMBLED("@Factor");
    case SetupKey::MasterRegComment: return STUDIO_SCRAMBLED("@Comment");
    case SetupKey::MasterRegDataType: return STUDIO_SCRAMBLED("@DataType");
    case SetupKey::MasterRegByteOrder: return STUDIO_SCRAMBLED("@ByteOrder");
    case SetupKey::MasterRegChangeOnly: return STUDIO_SCRAMBLED("@ChangeOnly");
    case SetupKey::MasterRegPolling: return STUDIO_SCRAMBLED("@Polling");
    case SetupKey::MasterRegAddress: return STUDIO_SCRAMBLED("@RegAddr");
    case SetupKey::MasterRegPerVariable: return STUDIO_SCRAMBLED("@PerVariable");
    case SetupKey::MasterRegInternalType: return STUDIO_SCRAMBLED("@IntType");

    case SetupKey::Count: break;
    }
    return "";
}

} // namespace

std::string setupKey(SetupKey key)
{
    return unscrambleLiteral(scrambledKey(key));
}

std::vector<std::string> allSetupKeys()
{
    std::vector<std::string> keys;
    // Counts on the enumerators running from 0 without gaps and Count standing last; one placed
    // after Count would be left out.
    for (int k = 0; k < static_cast<int>(SetupKey::Count); ++k)
        keys.push_back(setupKey(static_cast<SetupKey>(k)));
    return keys;
}

namespace {

// An empty field key is tested before its first character is looked at, and adds nothing. With
// "@Signed" the copy starts at 1 and adds "Signed"; a key without the leading sign is added whole,
// from 0.
void appendFieldKey(std::string& key, const std::string& fieldKey)
{
    // The field's own "@" is dropped: a composed key has one "@", at its start.
    key.append(fieldKey, fieldKey.empty() || fieldKey[0] != RecordText::KeyStart ? 0 : 1, std::string::npos);
}

} // namespace

// "@MaReg" with "@Factor" gives "@MaReg", the index suffix, then "Factor".
std::string composedKey(const std::string& prefix, int index, const std::string& fieldKey)
{
    std::string key = prefix;
    key += keyIndexSuffix(index);
    appendFieldKey(key, fieldKey);
    return key;
}

ComposedKeys::ComposedKeys(const std::string& prefix, int index)
    : m_element(prefix + keyIndexSuffix(index))
{
}

// `fieldKey` must not be the reference an earlier call of this object returned: m_key is
// overwritten before the field key is read.
const std::string& ComposedKeys::operator()(const std::string& fieldKey)
{
    // Assigning keeps the buffer's room, so a key no longer than an earlier one normally needs no
    // allocation.
    m_key.assign(m_element);
    appendFieldKey(m_key, fieldKey);
    return m_key;
}
