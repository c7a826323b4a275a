/*
 * Copies and compares the stored fields of setup records, so that a change is found without
 * writing any text. The storesSameAs functions check the record's own fields and list sizes first,
 * then walk both lists in step through the storedFieldsEqual overloads and stop at the first
 * difference. A field newly stored must be added to the copy and to the comparison alike, or a
 * change to it goes unnoticed.
 */
#include "StoredFields.h"

#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"

#include <cstring>

namespace {

// A number is written from its bits: 0.0 and -0.0 are written apart, a NaN
// equals itself.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares field by field rather than as a block of memory, since strings hold pointers and
// padding may differ.
bool storedFieldsEqual(const DB_Korra::MODULE& a, const DB_Korra::MODULE& b)
{
    return a.type == b.type && a.active == b.active && a.pollCycle == b.pollCycle && a.id == b.id
        && a.name == b.name && a.parameters == b.parameters;
}

bool storedFieldsEqual(const DB_Korra::INTERFACE& a, const DB_Korra::INTERFACE& b)
{
    // Unequal module counts return here, which lets the loop below advance `theirs` without
    // testing for the end.
    if (a.type != b.type || a.id != b.id || a.active != b.active || a.tcp != b.tcp || a.baudIndex != b.baudIndex
        || a.parity != b.parity || a.telegramSpacing != b.telegramSpacing || a.readTimeout != b.readTimeout
        || a.pollCycle != b.pollCycle || a.outputRefresh != b.outputRefresh || a.port != b.port
        || a.name != b.name || a.parameters != b.parameters || a.spareText != b.spareText
        || a.ipAddress != b.ipAddress || a.modules.size() != b.modules.size())
        return false;
    auto theirs = b.modules.begin();
    for (const DB_Korra::MODULE& own : a.modules) {
        if (!storedFieldsEqual(own, *theirs))
            return false;
        ++theirs;
    }
    return true;
}

bool storedFieldsEqual(const DB_Setup_Modbus_SL::REGISTER& a, const DB_Setup_Modbus_SL::REGISTER& b)
{
    // Only the factor is a floating-point number needing sameBits; with == a NaN factor would make
    // a register differ from its own copy.
    return a.registerAddress == b.registerAddress && a.functionCode == b.functionCode && sameBits(a.factor, b.factor)
        && a.registerCount == b.registerCount && a.floatFlag == b.floatFlag && a.variable == b.variable;
}

} // namespace

void copyStoredFields(DB_Korra& to, const DB_Korra& from)
{
    to.active = from.active;
    // The list is assigned whole, so element members that the comparison passes over come along
    // too.
    to.interfaces = from.interfaces;
}

void copyStoredFields(DB_Setup_Modbus_SL& to, const DB_Setup_Modbus_SL& from)
{
    to.active = from.active;
    to.protocol = from.protocol;
    to.serialSettings = from.serialSettings;
    to.tcpPort = from.tcpPort;
    to.slaveId = from.slaveId;
    to.registers = from.registers;
}

void copyStoredFields(DB_Setup_Modbus_MA& to, const DB_Setup_Modbus_MA& from)
{
    // The record's own member function does the copying, so the choice of fields is made there.
    to.copyStoredFields(from);
}

// Order counts: the same interfaces in another order compare as different, because elements are
// matched by position.
bool storesSameAs(const DB_Korra& a, const DB_Korra& b)
{
    if (a.active != b.active || a.interfaces.size() != b.interfaces.size())
        return false;
    auto theirs = b.interfaces.begin();
    for (const DB_Korra::INTERFACE& own : a.interfaces) {
        if (!storedFieldsEqual(own, *theirs))
            return false;
        ++theirs;
    }
    return true;
}

// Covers the same six members that copyStoredFields takes, the cheap numbers ahead of the text and
// the register list.
bool storesSameAs(const DB_Setup_Modbus_SL& a, const DB_Setup_Modbus_SL& b)
{
    if (a.active != b.active || a.protocol != b.protocol || a.tcpPort != b.tcpPort || a.slaveId != b.slaveId
        || a.serialSettings != b.serialSettings || a.registers.size() != b.registers.size())
        return false;
    auto theirs = b.registers.begin();
    for (const DB_Setup_Modbus_SL::REGISTER& own : a.registers) {
        if (!storedFieldsEqual(own, *theirs))
            return false;
        ++theirs;
    }
    return true;
}
