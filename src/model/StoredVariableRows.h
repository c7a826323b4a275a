#pragma once

// The variables of a project file opened for operation, read when first
// looked up: the open reads every row of the variable table once for its
// group address alone (so a damaged table shows at the open) and keeps where
// each variable is stored. A lookup then reads and parses that one row. The
// tree meanwhile takes telegrams only for the variables it holds; the last
// value each address got is kept here, so a variable read later shows what
// it would show had it been held from the start.

#include "AddressHashMap.h"
#include "DB_Address_Database.h"

#include <cstdint>
#include <string>

class DB_SQLite;

class StoredVariableRows : public DB_Address_Database::Supply
{
public:
    explicit StoredVariableRows(DB_SQLite& db);

    // Reads where each variable is stored; a later row of an address stands
    // for it, as a later row overwrites an earlier one when the whole table
    // is read. False, with the error text on the connection, when the table
    // cannot be read.
    bool read(bool unscramble);
    // Variables stored (one per address).
    std::size_t size() const { return m_rows.size(); }

    DB_Address_Sub_Group* supply(DB_Address_Database& tree, int main, int middle, int sub) override;
    void noteTelegram(const DB_Address_Network_Telegram& telegram) override;

private:
    // The last value bytes (up to the last non-zero one) an address got, and
    // when: any telegram but a read sets a variable with the address as its
    // own, a write also one listing it among its connected addresses.
    struct Missed {
        std::uint64_t anySequence = 0;   //!< 0: none yet
        std::string anyValue;            //!< value bytes of that telegram
        std::uint64_t writeSequence = 0; //!< 0: none yet
        std::string writeValue;          //!< value bytes of that write
    };

    // The newest missed value of the variable, when there is one.
    void takeMissedValue(DB_Address_Sub_Group& variable) const;

    DB_SQLite& m_db;
    bool m_unscramble = true;
    AddressHashMap<long long> m_rows;  //!< rowid of each stored variable, by its group address
    AddressHashMap<Missed> m_missed;   //!< by group address
    std::uint64_t m_sequence = 0;      //!< telegrams noted so far
};
