#pragma once

// Whether the variable window's tree shows an address, for a caller that
// asks it of every binding of the project at once (the checks). It reads the
// tree's row index, its groups still waiting to make their rows and the
// project's variables by address, each a probe of a table, inline: the
// lookups of many bindings then overlap in the processor instead of waiting
// one after another for memory. Valid while neither the tree nor the
// project's variables change; made anew for each walk.

#include "AddressHashMap.h"
#include "DB_Address.h"
#include "VariableRowIndex.h"

class Address_Main_Window_Tree;
class DB_Address_Database;

class ShownVariables
{
public:
    // Shows nothing.
    ShownVariables() = default;
    ShownVariables(const Address_Main_Window_Tree& tree, const DB_Address_Database* variables);

    bool contains(const DB_Address& address) const
    {
        // A waiting group shows every variable of its record once opened; a
        // row put under it before (a dialog, a paste) is in the row index.
        if (m_waitingGroups && m_waitingGroups->contains(DB_Address(address.main, address.middle, 0))
            && (m_positions ? m_positions->contains(address) : inProject(address)))
            return true;
        return m_rows && m_rows->contains(address);
    }

private:
    bool inProject(const DB_Address& address) const;

    const VariableRowIndex* m_rows = nullptr;             //!< the tree's variable rows
    const AddressHashMap<int>* m_waitingGroups = nullptr; //!< the tree's groups without their rows
    const DB_Address_Database* m_variables = nullptr;     //!< the project's variables, null without a project
    const AddressHashMap<int>* m_positions = nullptr;     //!< their index by address while it is live, else null
};
