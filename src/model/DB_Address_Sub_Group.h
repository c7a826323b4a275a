#pragma once

// One variable of the project: its group address, name, data type, the value
// in bus byte order and further (connected) addresses whose write telegrams
// also set it. Lives in a DB_Address_Middle_Group of the variable tree.
//
// The address and the connected addresses are only changed through setters
// (and setText/parse): the tree indexes them and must hear of every change.
// Every field is: each member that changes one marks the record changed
// (DB_Data_Base::markChanged), so a save serializes only changed variables.

#include "DB_Address.h"
#include "DB_Address_Tree_Link.h"
#include "DB_Data_Base.h"
#include "VariableValueBytes.h"

#include <cstdint>
#include <string>
#include <vector>

class DB_Address_Network_Telegram;

class DB_Address_Sub_Group : public DB_Data_Base
{
public:
    static constexpr int ValueCapacity = VariableValueBytes::Size;
    // Connected addresses read back from a record text; more are not read.
    static constexpr int MaxConnectedAddresses = 32;
    // Index into the variable window's number formats "%f", "%.1f", "%.2f", "%.3f".
    static constexpr int DefaultDisplayFormat = 1;
    static constexpr int DefaultDataType = 1;

    DB_Address_Sub_Group();
    DB_Address_Sub_Group(int main, int middle, int sub);
    DB_Address_Sub_Group(int main, int middle, int sub, const std::string& comment, int dataType,
                         int displayFormat);
    // Stores the text and parses it.
    explicit DB_Address_Sub_Group(const std::string& text);
    DB_Address_Sub_Group(const DB_Address_Sub_Group&) = default;
    DB_Address_Sub_Group(DB_Address_Sub_Group&&) noexcept = default;
    DB_Address_Sub_Group& operator=(const DB_Address_Sub_Group&) = default;
    DB_Address_Sub_Group& operator=(DB_Address_Sub_Group&&) noexcept = default;
    ~DB_Address_Sub_Group() override;

    const std::string& serialize() override;
    void parse() override;

    // Field by field; the record text is not compared.
    bool operator==(const DB_Address_Sub_Group& other) const;
    bool operator!=(const DB_Address_Sub_Group& other) const { return !(*this == other); }

    // The initial value replaces the stored one as the variable is read.
    bool readsAsStored() const override { return m_initialValueFlag == 0; }

    // The value as a number, read with the data type (constants from the comment).
    double value() const;
    // Zeroes the value bytes, writes x; true when the value read back differs.
    bool setValue(double x);
    // Writing through the pointer may fill every byte. A variable whose value
    // is zero gets bytes of its own here: readers take the const one.
    unsigned char* valueData()
    {
        markChanged();
        m_valueUsed = ValueCapacity;
        return m_value.writable();
    }
    const unsigned char* valueData() const { return m_value.data(); }
    // Takes ValueCapacity bytes.
    void setValueBytes(const unsigned char* bytes);
    // Zeroes the value bytes and copies at most 254 characters, so a zero follows.
    void setStringValue(const char* text);
    // Value bytes that belong to the data type (1 for an unknown code).
    int valueSize() const;
    void setValueFromInitialText();
    // setValueFromInitialText when the initial-value flag is set.
    void applyInitialValue();
    // Own address or one of the connected addresses.
    bool hasAddress(int main, int middle, int sub) const;
    bool hasConnectedAddress(int main, int middle, int sub) const;
    // Back to data type 1 and every setting at its default; address, comment,
    // initial-value text and connected addresses stay.
    void resetValues();
    // Takes the telegram's value bytes unless it is a read request or this is a
    // constant; true when the bytes differed.
    bool applyTelegram(const DB_Address_Network_Telegram& telegram);
    // The same without the comparison, for callers that do not use its result.
    void takeTelegramValue(const DB_Address_Network_Telegram& telegram);

    const DB_Address& address() const { return m_address; }
    void setAddress(const DB_Address& address);
    const std::string& comment() const { return m_comment; }
    void setComment(const std::string& comment)
    {
        markChanged();
        m_comment = comment;
    }
    int dataType() const { return m_dataType; }
    void setDataType(int dataType)
    {
        markChanged();
        m_dataType = dataType;
    }
    int signedFlag() const { return m_signed; }
    void setSignedFlag(int flag)
    {
        markChanged();
        m_signed = flag;
    }
    int initialValueFlag() const { return m_initialValueFlag; }
    void setInitialValueFlag(int flag)
    {
        markChanged();
        m_initialValueFlag = flag;
    }
    const std::string& initialValueText() const { return m_initialValueText; }
    void setInitialValueText(const std::string& text)
    {
        markChanged();
        m_initialValueText = text;
    }
    int readAtStartup() const { return m_readAtStartup; }
    void setReadAtStartup(int flag)
    {
        markChanged();
        m_readAtStartup = flag;
    }
    int displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(int format)
    {
        markChanged();
        m_displayFormat = format;
    }
    float cyclicReadPeriod() const { return m_cyclicReadPeriod; }
    void setCyclicReadPeriod(float seconds)
    {
        markChanged();
        m_cyclicReadPeriod = seconds;
    }
    const std::vector<DB_Address>& connectedAddresses() const { return m_connectedAddresses; }
    // Both keep at most MaxConnectedAddresses (what the record text reads
    // back); add refuses a further address and returns false.
    void setConnectedAddresses(const std::vector<DB_Address>& addresses);
    bool addConnectedAddress(const DB_Address& address);

private:
    friend class DB_Address_Middle_Group;
    void attachTree(const DB_Address_Tree_Link::Revision& revision, const DB_Address_Tree_Link::Revision& listEdits)
    {
        m_treeLink.attach(revision);
        attachList(listEdits);
    }
    // takeTelegramValue() with the telegram's bytes up to its last non-zero one counted.
    void takeTelegramBytes(const DB_Address_Network_Telegram& telegram, int used);

    DB_Address m_address;                                //!< own group address; 0/0/0 when unset
    std::string m_comment;                               //!< the variable's name; a constant's value text
    // The data type sits next to the value bytes: a received telegram reads
    // both, and a cache line fewer counts in a large tree.
    int m_dataType = DefaultDataType;                    //!< DB_Data_Type code, 0..17 known
    // The value bytes from here on are zero: a telegram writes the bytes it
    // carries and clears only what the value before it used, not all 255
    // (most values are a few bytes, and in a large tree every further cache
    // line written is one more wait).
    std::uint8_t m_valueUsed = 0;
    VariableValueBytes m_value;                          //!< current value, bus byte order
    int m_signed = 0;                                    //!< flag: codes 10, 11, 14 read signed
    int m_initialValueFlag = 0;                          //!< flag: loading sets the value from the text
    std::string m_initialValueText;                      //!< decimal number text; "0" when read without it
    int m_readAtStartup = 0;                             //!< flag: controller reads the bus at start-up
    int m_displayFormat = DefaultDisplayFormat;          //!< number format index 0..3
    float m_cyclicReadPeriod = 0.0f;                     //!< seconds; 0 = no cyclic read
    std::vector<DB_Address> m_connectedAddresses;        //!< further addresses whose writes set it
    DB_Address_Tree_Link m_treeLink;                     //!< not a field: reports changes to the tree
};
