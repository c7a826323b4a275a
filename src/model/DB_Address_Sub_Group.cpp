/*
 * Holds one variable of the tree: its address, settings, connected addresses and value, and
 * converts them to and from record text and telegrams. The value is a fixed buffer of bytes read
 * according to the data type, except for a constant, whose number lives in the comment text.
 * m_valueUsed is an upper bound: bytes from there on are zero, which lets telegrams be compared
 * and copied without touching the whole buffer. Code that writes the value must keep that bound
 * true. Changes to the own or connected addresses also touch the tree link, whereas value changes
 * only mark the record.
 */
#include "DB_Address_Sub_Group.h"

#include "DB_Address_Keys.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"
#include "RecordReader.h"
#include "StringUtils.h"
#include "ValueEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// Values are copied between variable and telegram by this size without further checks, so both
// buffers must agree. At 255 the count also still fits the 8 bits of m_valueUsed.
static_assert(DB_Address_Sub_Group::ValueCapacity == ValueByteCount, "one value buffer size");
static_assert(DB_Address_Network_Telegram::ValueCapacity == ValueByteCount, "one value buffer size");

namespace {

// The count of value bytes up to the last one that is not zero; read in
// words from the end, as a telegram's value is mostly its trailing zeros.
int usedValueBytes(const unsigned char* bytes)
{
    // 255 is not a multiple of 8, so the first loop checks the last seven bytes singly and leaves
    // 248 for the word loop.
    int end = DB_Address_Sub_Group::ValueCapacity;
    for (; end % 8 != 0; --end) {
        if (bytes[end - 1] != 0)
            return end;
    }
    for (; end >= 8; end -= 8) {
        // Copying into a word avoids an unaligned read. Only zero or not zero matters, so the
        // host's byte order plays no part.
        std::uint64_t word;
        std::memcpy(&word, bytes + end - 8, sizeof word);
        if (word != 0)
            break;
    }
    // Narrows the word that stopped the loop down to the byte. If only bytes 0 and 1 are set, the
    // word loop stops at 8 and this ends at 2; an all-zero value gives 0.
    while (end > 0 && bytes[end - 1] == 0)
        --end;
    return end;
}

} // namespace

DB_Address_Sub_Group::DB_Address_Sub_Group() = default;

DB_Address_Sub_Group::DB_Address_Sub_Group(int main, int middle, int sub)
    : m_address(main, middle, sub)
{
}

DB_Address_Sub_Group::DB_Address_Sub_Group(int main, int middle, int sub, const std::string& comment,
                                           int dataType, int displayFormat)
    : m_address(main, middle, sub)
    , m_comment(comment)
    , m_dataType(dataType)
    , m_displayFormat(displayFormat)
{
}

DB_Address_Sub_Group::DB_Address_Sub_Group(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_Address_Sub_Group::~DB_Address_Sub_Group() = default;

const std::string& DB_Address_Sub_Group::serialize()
{
    DB_Data_Base::serialize();
    putUInt(AddressKeys::initialValueFlag(), static_cast<unsigned>(m_initialValueFlag));
    putString(AddressKeys::initialValueText(), m_initialValueText);
    putString(AddressKeys::address(), m_address.toString('/'));
    putString(AddressKeys::comment(), m_comment);
    putUInt(AddressKeys::dataType(), static_cast<unsigned>(m_dataType));
    putUInt(AddressKeys::signedFlag(), static_cast<unsigned>(m_signed));
    putUInt(AddressKeys::readAtStartup(), static_cast<unsigned>(m_readAtStartup));
    putDouble(AddressKeys::cyclicReadPeriod(), static_cast<double>(m_cyclicReadPeriod));
    putUInt(AddressKeys::displayFormat(), static_cast<unsigned>(m_displayFormat));
    // Only the bytes the data type uses are written, not the whole buffer.
    putString(AddressKeys::value(), toHexString(m_value.data(), valueSize()));
    // The key is decoded once here rather than for each address. All connected addresses share it
    // and are told apart by their index.
    const std::string connectedKey = AddressKeys::connectedAddress();
    for (std::size_t i = 0; i < m_connectedAddresses.size(); ++i)
        putString(connectedKey, m_connectedAddresses[i].toString('/'), static_cast<int>(i));
    return m_text;
}

void DB_Address_Sub_Group::parse()
{
    markChanged();
    const RecordReader fields(*this);
    m_initialValueFlag = fields.getInt(AddressKeys::initialValueFlag(), 0);
    m_initialValueText = fields.getString(AddressKeys::initialValueText(), "0");
    m_address = parseGroupAddress(fields.findField(AddressKeys::address()).value_or(std::string_view()));
    m_comment = fields.getString(AddressKeys::comment(), std::string());
    m_dataType = fields.getInt(AddressKeys::dataType(), DefaultDataType);
    m_signed = fields.getInt(AddressKeys::signedFlag(), 0);
    m_readAtStartup = fields.getInt(AddressKeys::readAtStartup(), 0);
    m_cyclicReadPeriod = static_cast<float>(fields.getDouble(AddressKeys::cyclicReadPeriod(), 0.0));
    m_displayFormat = fields.getInt(AddressKeys::displayFormat(), DefaultDisplayFormat);
    // A missing value field leaves the bytes as they are; digits beyond the
    // 255 bytes are dropped. Zeros over a value that is zero change nothing.
    const std::optional<std::string_view> hex = fields.findField(AddressKeys::value());
    // Once the value has bytes of its own, a text of zeros must still be written, or the old bytes
    // would remain.
    if (hex && !hex->empty() && (m_value.hasOwnBytes() || hex->find_first_not_of('0') != std::string_view::npos))
        hexToBytes(valueData(), ValueCapacity, *hex);
    m_connectedAddresses.clear();
    for (int i = 0; i < MaxConnectedAddresses; ++i) {
        const std::optional<std::string_view> text = fields.findField(AddressKeys::connectedAddress(), i);
        // The first gap ends the list: with entries 0, 1 and 3 present, only 0 and 1 are read.
        if (!text || text->empty())
            break;
        m_connectedAddresses.push_back(parseGroupAddress(*text));
    }
    m_treeLink.touch();
    // Comes last because encoding needs the data type, the sign flag and, for a constant, the
    // comment read above. The initial value thereby replaces the value just read from the record.
    if (m_initialValueFlag)
        setValueFromInitialText();
}

// m_valueUsed is left out, as equal values can carry different bounds: 255 after setValueBytes(),
// the exact count after a telegram. Connected addresses must match in order as well.
bool DB_Address_Sub_Group::operator==(const DB_Address_Sub_Group& other) const
{
    return m_address == other.m_address && m_comment == other.m_comment && m_dataType == other.m_dataType
        && m_signed == other.m_signed && m_initialValueFlag == other.m_initialValueFlag
        && m_initialValueText == other.m_initialValueText && m_readAtStartup == other.m_readAtStartup
        && m_displayFormat == other.m_displayFormat && m_cyclicReadPeriod == other.m_cyclicReadPeriod
        && m_value == other.m_value && m_connectedAddresses == other.m_connectedAddresses;
}

double DB_Address_Sub_Group::value() const
{
    if (m_dataType == DataType_Constant)
        return constantValue(m_comment);
    return decodeValue(m_value.data(), m_dataType, m_signed != 0);
}

// The bytes are not scanned, so the bound goes to its maximum, which holds for any content. The
// next telegram taken over with a non-zero value narrows it again.
void DB_Address_Sub_Group::setValueBytes(const unsigned char* bytes)
{
    markChanged();
    m_value.assign(bytes);
    m_valueUsed = ValueCapacity;
}

// Returns whether the value reads back differently, not whether x differs from the old one: an x
// that encodes to the bytes already held gives false. For a constant the number goes into the
// comment and the value bytes become zero.
bool DB_Address_Sub_Group::setValue(double x)
{
    markChanged();
    const double before = value();
    // Encoded aside, so a value of zero needs no bytes of its own.
    unsigned char encoded[ValueCapacity] = {};
    if (m_dataType == DataType_Constant)
        setConstantValue(m_comment, x);
    else
        encodeValue(encoded, m_dataType, m_signed != 0, x);
    setValueBytes(encoded);
    const double after = value();
    return !(after == before); // a NaN on either side counts as a change
}

// Null or empty text leaves a zero value. "abc" sets three bytes and a bound of 3; of 300
// characters the first 254 are kept.
void DB_Address_Sub_Group::setStringValue(const char* text)
{
    markChanged();
    m_value.clear();
    m_valueUsed = 0;
    if (!text || text[0] == '\0')
        return;
    // At most 254 characters, so the text always ends with a zero byte.
    unsigned char* bytes = m_value.writable();
    int i = 0;
    for (; i < ValueCapacity - 1 && text[i] != '\0'; ++i)
        bytes[i] = static_cast<unsigned char>(text[i]);
    m_valueUsed = static_cast<std::uint8_t>(i);
}

int DB_Address_Sub_Group::valueSize() const
{
    return dataTypeValueSize(m_dataType);
}

void DB_Address_Sub_Group::setValueFromInitialText()
{
    setValue(textToDouble(m_initialValueText));
}

void DB_Address_Sub_Group::applyInitialValue()
{
    if (m_initialValueFlag)
        setValueFromInitialText();
}

bool DB_Address_Sub_Group::hasAddress(int main, int middle, int sub) const
{
    return m_address.equals(main, middle, sub) || hasConnectedAddress(main, middle, sub);
}

bool DB_Address_Sub_Group::hasConnectedAddress(int main, int middle, int sub) const
{
    return std::any_of(m_connectedAddresses.begin(), m_connectedAddresses.end(),
                       [&](const DB_Address& a) { return a.equals(main, middle, sub); });
}

// Address, comment, initial value text and connected addresses survive. As no address changes, the
// tree link is not touched.
void DB_Address_Sub_Group::resetValues()
{
    markChanged();
    m_dataType = DefaultDataType;
    m_signed = 0;
    m_initialValueFlag = 0;
    m_readAtStartup = 0;
    m_cyclicReadPeriod = 0.0f;
    m_displayFormat = DefaultDisplayFormat;
    m_value.clear();
    m_valueUsed = 0;
}

// Must compare before the bytes are taken over, since that overwrites the old value. The result
// speaks of the bytes alone, so it can be true for a read request or a constant, where nothing is
// taken over.
bool DB_Address_Sub_Group::applyTelegram(const DB_Address_Network_Telegram& telegram)
{
    // Beyond the bytes either value uses both are zero: only those are
    // compared, mostly one cache line instead of four.
    const unsigned char* bytes = telegram.valueData();
    const int used = usedValueBytes(bytes);
    // The larger count is needed to notice a value getting shorter: with 5 bytes used before and 2
    // in the telegram, 5 are compared.
    const auto compared = static_cast<std::size_t>(std::max(used, static_cast<int>(m_valueUsed)));
    const bool differs = std::memcmp(m_value.data(), bytes, compared) != 0;
    takeTelegramBytes(telegram, used);
    return differs;
}

void DB_Address_Sub_Group::takeTelegramValue(const DB_Address_Network_Telegram& telegram)
{
    takeTelegramBytes(telegram, usedValueBytes(telegram.valueData()));
}

// `used` has to be the telegram's own count from usedValueBytes(); a smaller one would cut the
// value short.
void DB_Address_Sub_Group::takeTelegramBytes(const DB_Address_Network_Telegram& telegram, int used)
{
    if (telegram.mode() == DB_Address_Network_Telegram::Mode_Read || m_dataType == DataType_Constant)
        return;
    // The value becomes the telegram's 255 bytes. Only those up to its last
    // non-zero one are copied, and of the rest only what the value before
    // used is cleared: beyond that the bytes are zero already.
    const unsigned char* bytes = telegram.valueData();
    // A zero value without bytes of its own already equals an all-zero telegram, so no buffer is
    // needed and the record stays unmarked.
    if (used == 0 && !m_value.hasOwnBytes())
        return;
    markChanged();
    unsigned char* value = m_value.writable();
    std::memcpy(value, bytes, static_cast<std::size_t>(used));
    // Going from 5 used bytes to 2 copies bytes 0 and 1 and clears 2 to 4. Without this the old
    // tail would stay behind the new bound.
    if (m_valueUsed > used)
        std::memset(value + used, 0, static_cast<std::size_t>(m_valueUsed - used));
    m_valueUsed = static_cast<std::uint8_t>(used);
}

void DB_Address_Sub_Group::setAddress(const DB_Address& address)
{
    markChanged();
    m_address = address;
    m_treeLink.touch();
}

// Addresses past the limit are dropped from the end without notice to the caller.
void DB_Address_Sub_Group::setConnectedAddresses(const std::vector<DB_Address>& addresses)
{
    // Keep what the record text reads back, so a stored variable is what the
    // user saw.
    markChanged();
    const std::size_t kept = std::min(addresses.size(), static_cast<std::size_t>(MaxConnectedAddresses));
    m_connectedAddresses.assign(addresses.begin(), addresses.begin() + static_cast<std::ptrdiff_t>(kept));
    m_treeLink.touch();
}

// When the list is full it returns false before anything is marked or touched. An address already
// in the list is appended again.
bool DB_Address_Sub_Group::addConnectedAddress(const DB_Address& address)
{
    if (m_connectedAddresses.size() >= static_cast<std::size_t>(MaxConnectedAddresses))
        return false;
    markChanged();
    m_connectedAddresses.push_back(address);
    m_treeLink.touch();
    return true;
}
