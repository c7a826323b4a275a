#pragma once

// Brings one record table of the project file from what it holds
// (StoredRows) to a list of records, in their order, writing only what
// differs. The unchanged rows at the start and at the end stay untouched;
// the rows between are rewritten in place, and rows are inserted at free
// rowids or deleted, so that the table read in rowid order gives the records
// in their order. No table is cleared, and records as stored write no row.
//
// An insertion needs free rowids between its neighbours. Where there are
// none, the rows on the nearer side up to the next free rowid are rewritten
// in place, each one taking the text of its neighbour, as a shift.

#include "DB_SQLite_Statement.h"
#include "RowFingerprint.h"

#include <string>
#include <vector>

class DB_Data_Base;
class DB_SQLite;
class StoredRows;

class TableRowWriter
{
public:
    enum class Result {
        Written,
        Failed,  //!< a statement failed; the error is kept on the connection
        Mismatch //!< the table does not hold what the stored rows say
    };

    // `table` is the scrambled name; with `scramble` rows are stored
    // scrambled, in `buffer`, which the caller keeps for all tables.
    TableRowWriter(DB_SQLite& db, const char* table, bool scramble, std::string& buffer);

    // The next record of the table. Its text is taken now and read again by
    // write(): the record must not change in between.
    void add(DB_Data_Base& record);
    // Writes what differs from `before`; `after` then holds what the table
    // holds. Inside the caller's transaction: a failure leaves it to roll back.
    Result write(const StoredRows& before, StoredRows& after);

private:
    struct Plan;

    // The bytes the record's row holds: its text, scrambled into the buffer.
    const std::string& storedForm(DB_Data_Base& record);
    bool plan(const StoredRows& before, Plan& plan) const;
    Result update(long long rowid, DB_Data_Base& record);
    Result insert(long long rowid, DB_Data_Base& record);
    Result remove(long long rowid);
    // The statement's one row changed: Written; none: Mismatch.
    Result stepChanging(DB_SQLite_Statement& statement);

    DB_SQLite& m_db;
    std::string m_quotedTable; //!< "`name`"
    bool m_scramble = true;
    std::string& m_buffer;     //!< the stored form of the record being written
    std::vector<DB_Data_Base*> m_records;  //!< the table's records in order
    std::vector<RowFingerprint> m_prints;  //!< of their stored forms
    DB_SQLite_Statement m_update;          //!< each prepared when first needed
    DB_SQLite_Statement m_insert;
    DB_SQLite_Statement m_delete;
};
