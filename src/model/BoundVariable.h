#pragma once

#include "DB_Address.h"

class DB_Address_Sub_Group;

// The variable an entry of a map (a Modbus slave register) is bound to, kept
// by its group address alone: that is all the record stores of it, and a map
// of 65,535 entries then holds a few bytes per entry instead of a whole
// variable each. Name, comment and type are looked up in the project's
// variable tree where they are shown.
class BoundVariable
{
public:
    BoundVariable() = default;
    // Binds to `variable` by its address; nothing else of it is kept.
    BoundVariable(const DB_Address_Sub_Group& variable);

    const DB_Address& address() const { return m_address; }
    void setAddress(const DB_Address& address) { m_address = address; }

    bool operator==(const BoundVariable& other) const { return m_address == other.m_address; }
    bool operator!=(const BoundVariable& other) const { return !(*this == other); }

private:
    DB_Address m_address; //!< 0/0/0 for none
};
