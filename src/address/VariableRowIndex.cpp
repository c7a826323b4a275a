/*
 * Counts the rows of each address and keeps one row pointer, which find() hands out while the
 * count is one.
 */
#include "VariableRowIndex.h"

void VariableRowIndex::add(Item_SubGroup* row, const DB_Address& address)
{
    Entry& entry = m_rows[address];
    if (entry.count == 0)
        entry.row = row;
    ++entry.count;
}

void VariableRowIndex::remove(Item_SubGroup* row, const DB_Address& address)
{
    Entry* entry = m_rows.find(address);
    if (!entry)
        return;
    // When the remembered row leaves and one other stays, the count is 1 but the pointer is null,
    // so find() still answers ambiguous.
    if (--entry->count <= 0)
        m_rows.erase(address);
    else if (entry->row == row)
        entry->row = nullptr;
}

VariableRowIndex::Lookup VariableRowIndex::find(const DB_Address& address) const
{
    Lookup lookup;
    const Entry* entry = m_rows.find(address);
    if (!entry)
        return lookup;
    if (entry->count == 1 && entry->row)
        lookup.row = entry->row;
    else
        lookup.ambiguous = true;
    return lookup;
}
