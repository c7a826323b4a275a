#pragma once

// The blocks of a project file opened without its program pages, read one at
// a time when a block widget asks for the block it is linked to. The first
// ask reads every block row once for its id and page alone (no block is
// parsed) and keeps where each block is stored; each ask then reads and
// parses that one row. The block found is the one a whole read of the
// program pages would give first for the id: pages in stored order, a later
// row of an id on the same page standing for the earlier one, a block of a
// page the file does not hold not found.

#include "DB_FB_Control.h"

#include <memory>
#include <string>
#include <unordered_map>

class DB_SQLite;

class StoredBlockRows
{
public:
    explicit StoredBlockRows(DB_SQLite& db);

    // The block of that id, read when first asked for; null when the file
    // holds none or its rows cannot be read (the error text is then on the
    // connection). The record lives as long as this object.
    const DB_FB_Control* find(const std::string& id);

private:
    struct Place {
        std::size_t page = 0; //!< the page's position in the page table
        long long rowid = 0;  //!< of the block's row
    };

    // Where each block is stored; false when a table cannot be read.
    bool readPlaces();

    DB_SQLite& m_db;
    bool m_placesRead = false;
    std::unordered_map<std::string, Place> m_places;                       //!< by block id
    std::unordered_map<std::string, std::unique_ptr<DB_FB_Control>> m_read; //!< blocks asked for, by id
};
