/*
 * Builds and reads the fixed-size record that carries one group value over the link. Every head
 * integer goes through field() and setField(), which fix the byte order, while the value bytes are
 * copied unchanged. fromVariable() fills a whole telegram from a variable.
 */
#include "DB_Address_Network_Telegram.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"

#include <cstring>

void DB_Address_Network_Telegram::clear()
{
    std::memset(m_bytes, 0, sizeof m_bytes);
}

DB_Address_Network_Telegram& DB_Address_Network_Telegram::fromVariable(const DB_Address_Sub_Group& variable,
                                                                        int mode, int origin, int senderMain,
                                                                        int senderMiddle, int senderSub)
{
    // Clearing first leaves the reserved field and the padding byte zero, whatever the telegram
    // held before.
    clear();
    setMode(mode);
    setOrigin(origin);
    setSenderAddress(senderMain, senderMiddle, senderSub);
    const DB_Address& group = variable.address();
    setGroupAddress(group.main, group.middle, group.sub);
    setDataType(variable.dataType());
    setValueSize(dataTypeValueSize(variable.dataType()));
    // Copies the full buffer whatever the value size is, so the receiver of the object can compare
    // all 255 bytes.
    std::memcpy(valueData(), variable.valueData(), ValueCapacity);
    return *this;
}

DB_Address DB_Address_Network_Telegram::senderAddress() const
{
    return DB_Address(field(Offset_SenderMain), field(Offset_SenderMiddle), field(Offset_SenderSub));
}

void DB_Address_Network_Telegram::setSenderAddress(int main, int middle, int sub)
{
    setField(Offset_SenderMain, main);
    setField(Offset_SenderMiddle, middle);
    setField(Offset_SenderSub, sub);
}

DB_Address DB_Address_Network_Telegram::groupAddress() const
{
    return DB_Address(field(Offset_GroupMain), field(Offset_GroupMiddle), field(Offset_GroupSub));
}

void DB_Address_Network_Telegram::setGroupAddress(int main, int middle, int sub)
{
    setField(Offset_GroupMain, main);
    setField(Offset_GroupMiddle, middle);
    setField(Offset_GroupSub, sub);
}

// Compares the reserved and padding bytes too, so telegrams with equal fields differ if those
// bytes do.
bool DB_Address_Network_Telegram::operator==(const DB_Address_Network_Telegram& other) const
{
    return std::memcmp(m_bytes, other.m_bytes, sizeof m_bytes) == 0;
}

int DB_Address_Network_Telegram::field(int offset) const
{
    // Each byte is widened to unsigned before its shift, as a byte from 0x80 up shifted by 24
    // would not fit a signed int. The bytes 2C 01 00 00 give 44 + 256 = 300.
    const std::uint32_t bits = static_cast<std::uint32_t>(m_bytes[offset])
        | static_cast<std::uint32_t>(m_bytes[offset + 1]) << 8
        | static_cast<std::uint32_t>(m_bytes[offset + 2]) << 16
        | static_cast<std::uint32_t>(m_bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(bits);
}

void DB_Address_Network_Telegram::setField(int offset, int value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    m_bytes[offset] = static_cast<unsigned char>(bits & 0xFFu);
    m_bytes[offset + 1] = static_cast<unsigned char>((bits >> 8) & 0xFFu);
    m_bytes[offset + 2] = static_cast<unsigned char>((bits >> 16) & 0xFFu);
    m_bytes[offset + 3] = static_cast<unsigned char>((bits >> 24) & 0xFFu);
}
