#pragma once

// One group value on the link: a read request, a response or a write of one
// group address, with the value bytes in bus order. Exactly 300 bytes, the
// head integers little-endian whatever the host's byte order; the link sends
// the first 45 + value size bytes.

#include "DB_Address.h"

#include <cstdint>

class DB_Address_Sub_Group;

class DB_Address_Network_Telegram
{
public:
    enum Mode { Mode_Read = 0, Mode_Response = 1, Mode_Write = 2 };
    // Origin of every telegram the studio builds.
    static constexpr int StudioOrigin = 4;

    enum Offset {
        Offset_Origin = 0,
        Offset_Reserved = 4,
        Offset_Mode = 8,
        Offset_SenderMain = 12,
        Offset_SenderMiddle = 16,
        Offset_SenderSub = 20,
        Offset_GroupMain = 24,
        Offset_GroupMiddle = 28,
        Offset_GroupSub = 32,
        Offset_DataType = 36,
        Offset_ValueSize = 40,
        Offset_Value = 44,
    };
    static constexpr int HeadSize = Offset_Value;
    static constexpr int ValueCapacity = 255;
    static constexpr int Size = 300;

    DB_Address_Network_Telegram() { clear(); }

    // All 300 bytes zero.
    void clear();
    // All bytes zero, then mode, origin and sender from the arguments, group
    // address, data type and all value bytes from the variable, the value size
    // from its data type (1 for an unknown code).
    DB_Address_Network_Telegram& fromVariable(const DB_Address_Sub_Group& variable, int mode, int origin,
                                              int senderMain, int senderMiddle, int senderSub);

    int origin() const { return field(Offset_Origin); }
    void setOrigin(int origin) { setField(Offset_Origin, origin); }
    int mode() const { return field(Offset_Mode); }
    void setMode(int mode) { setField(Offset_Mode, mode); }
    DB_Address senderAddress() const;
    void setSenderAddress(int main, int middle, int sub);
    DB_Address groupAddress() const;
    void setGroupAddress(int main, int middle, int sub);
    int dataType() const { return field(Offset_DataType); }
    void setDataType(int dataType) { setField(Offset_DataType, dataType); }
    int valueSize() const { return field(Offset_ValueSize); }
    void setValueSize(int size) { setField(Offset_ValueSize, size); }

    unsigned char* valueData() { return m_bytes + Offset_Value; }
    const unsigned char* valueData() const { return m_bytes + Offset_Value; }
    // The whole record as it travels.
    unsigned char* data() { return m_bytes; }
    const unsigned char* data() const { return m_bytes; }

    bool operator==(const DB_Address_Network_Telegram& other) const;
    bool operator!=(const DB_Address_Network_Telegram& other) const { return !(*this == other); }

private:
    int field(int offset) const;
    void setField(int offset, int value);

    unsigned char m_bytes[Size]; //!< head, 255 value bytes, one padding byte
};

static_assert(sizeof(DB_Address_Network_Telegram) == DB_Address_Network_Telegram::Size,
              "the telegram travels as its raw 300 bytes");
