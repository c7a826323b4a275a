#pragma once

// The variable window's rows by address, so that finding the row of a
// variable (a live value, a search, a drop target asking for it) costs the
// same in a tree of 50,000 variables as in one of 50. It holds exactly the
// variable rows that are in the window's tree: a row enters it when it is
// made in the tree or put into it, and leaves it when it is taken out, dies
// or takes other numbers (the tree and the rows keep it in step, nobody else
// has to remember). So a lookup alone answers whether the tree shows the
// address, without touching the row.
//
// Two rows with one address are legal (the tree shows what the project
// holds); the index then only says so, and the caller walks the tree for the
// one that comes first.

#include "AddressHashMap.h"
#include "DB_Address.h"

class Item_SubGroup;

class VariableRowIndex
{
public:
    void add(Item_SubGroup* row, const DB_Address& address);
    void remove(Item_SubGroup* row, const DB_Address& address);
    void clear() { m_rows.clear(); }
    void reserve(int count) { m_rows.reserve(count > 0 ? static_cast<std::size_t>(count) : 0); }

    struct Lookup {
        Item_SubGroup* row = nullptr; //!< the one row of the address, null when there is none
        bool ambiguous = false;       //!< several rows share the address: walk the tree
    };
    Lookup find(const DB_Address& address) const;
    // Whether the tree has a row of the address; reads no row (nor the entry).
    bool contains(const DB_Address& address) const { return m_rows.contains(address); }

private:
    struct Entry {
        Item_SubGroup* row = nullptr; //!< the address's row while it has only one; may be null after a remove
        int count = 0;                //!< rows that carry the address
    };
    AddressHashMap<Entry> m_rows; //!< by address
};
