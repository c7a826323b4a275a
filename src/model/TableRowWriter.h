#pragma once

// Brings one record table of the project file from what it holds
// (StoredRows) to a list of records, in their order, writing only what
// differs: RowidPlan says which stored row each record keeps and where new
// ones go. Rows no record keeps are deleted first, then records whose text
// changed are written in place and the others inserted at their rowids, so
// that the table read in rowid order gives the records in their order. No
// table is cleared, records as stored write no row, and one record added,
// moved or removed writes a handful of rows wherever it is.

#include "DB_SQLite.h"
#include "DB_SQLite_Statement.h"
#include "RowFingerprint.h"
#include "StoredRows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DB_Data_Base;
class LaterRowWrites;
class RowidPlan;

class TableRowWriter
{
public:
    enum class Result {
        Written,
        Failed,  //!< a statement failed; the error is kept on the connection
        Mismatch //!< the table does not hold what the stored rows say
    };

    // `table` is the scrambled name, `before` what it holds; with `scramble`
    // rows are stored scrambled, in `buffer`, which the caller keeps for all
    // tables. Where asserts are fatal (the tests) every print a record
    // trusts is checked against its serialized form.
    TableRowWriter(DB_SQLite& db, const char* table, const StoredRows& before, bool scramble, std::string& buffer);

    // The next record of the table. A record that trusts its stored print
    // (nothing reached it since a save worked it out) is not serialized;
    // any other is, now and again by write() if its row is written (a
    // record of megabytes only now): the record must not change in between.
    // Where asserts are fatal, a trusted print found untrue (a change past
    // every mark) stops the program.
    void add(DB_Data_Base& record);
    // The table's only record, as add() takes it; but one of megabytes that
    // this save serializes, in a table of one stored row, with rows left to
    // later (leaveRowsTo(), called before), is serialized only: write()
    // has it lend its text to the rows left for later, which scramble,
    // compare and write it beside the window.
    void addSole(DB_Data_Base& record);
    // The next `count` records, `step` bytes apart from `first` on, are
    // the stored rows from `storedFrom` on, as they stand: nothing reached
    // them since the save that stored them there.
    void addStored(DB_Data_Base& first, std::size_t step, std::size_t count, std::size_t storedFrom);
    // Records added so far: the next one's row number once the table is written.
    std::size_t recordCount() const { return m_recordCount; }
    // The print a save keeps of the record: of its serialized text, scrambled
    // (in `buffer`).
    static RowFingerprint storedPrintOf(DB_Data_Base& record, std::string& buffer);
    // The same of a record text: scrambled into `buffer`, and its print.
    static RowFingerprint scrambledPrint(const std::string& text, std::string& buffer);
    // Records add() serialized to find out what they store.
    long long serialized() const { return m_serialized; }
    // Trusted prints that did not match the record (only counted where checked).
    long long untruePrints() const { return m_untrue; }
    // Writes what differs from the stored rows; `change` then says how the
    // stored rows become what the table holds. Inside the caller's
    // transaction: a failure leaves it to roll back.
    Result write(StoredRows::Change& change);
    // Rows whose stored form is this large or larger, and every row of a
    // write() that writes this many rows or more (a table another program
    // wrote, rewritten whole by the first save), are left to `later` by
    // write(), with the secure-delete setting `wipe` the table is written
    // under, instead of being written at once.
    static constexpr std::size_t LargeForm = 1 << 20;
    static constexpr std::size_t ManyRows = 512;
    void leaveRowsTo(LaterRowWrites* later, DB_SQLite::SecureDelete wipe);

    // One row of `quotedTable`: `form` written over the row at `rowid`, or
    // inserted there, through `statement` (prepared when it is not yet).
    // Written when exactly that row changed; Mismatch when there was no
    // such row (or, for an insert, one was there already).
    static Result updateRow(DB_SQLite& db, DB_SQLite_Statement& statement, const std::string& quotedTable,
                            long long rowid, const std::string& form);
    static Result insertRow(DB_SQLite& db, DB_SQLite_Statement& statement, const std::string& quotedTable,
                            long long rowid, const std::string& form);

private:
    // Records that lie one after the other at equal distances (the items of
    // one list) form a run: a table of many records needs the room of its
    // lists, not of a pointer per record.
    struct RecordRun {
        std::uintptr_t first = 0; //!< address of its first record
        std::uintptr_t step = 0;  //!< from one record to the next, modulo 2^n
        std::size_t start = 0;    //!< the first record's number in the table
        std::size_t count = 0;
    };

    // The record's text as serialize() writes it; a text noted current
    // (DB_Data_Base::noteTextCurrent) is taken as it stands, checked where
    // trusted prints are.
    const std::string& textOf(DB_Data_Base& record);
    // The bytes the record's row holds: its text, scrambled into the buffer.
    const std::string& storedForm(DB_Data_Base& record);
    // The same for the row write() stores: a large record's form worked out
    // for its print is taken as it is, not serialized and scrambled again.
    const std::string& formToWrite(DB_Data_Base& record);
    // Keeps the form just worked out for `record` when it is large.
    void keepLargeForm(const DB_Data_Base& record, const std::string& form);
    // A large form formToWrite() gave, handed over whole (it is not needed
    // here any more).
    std::string takeForm(const std::string& form);
    // `form` is left to m_later.
    bool leftForLater(const std::string& form) const;
    // The fingerprint of the record's stored form, serialized only when the
    // record does not trust it; the record keeps it for the next save.
    RowFingerprint printOf(DB_Data_Base& record);
    // A run of records one after the other in memory.
    void noteRun(std::uintptr_t address, std::size_t step, std::size_t count);
    DB_Data_Base& recordAt(std::size_t k) const;
    // The fingerprint of record `k`'s stored form.
    const RowFingerprint& printAt(std::size_t k) const;
    // Record `k` (the next one) has `print`, worked out by add().
    void notePrint(std::size_t k, const RowFingerprint& print);
    // The records at the end that are known to be the stored rows at the
    // end, in their order (runs of addStored()).
    std::size_t storedTail() const;
    Result update(long long rowid, DB_Data_Base& record);
    Result insert(long long rowid, DB_Data_Base& record);
    Result remove(long long rowid);
    // Whether the plan renumbers most of the stored rows and spreading all
    // their rowids (times RowidPlan::Stride) is safe.
    static bool worthSpreading(const RowidPlan& plan, const std::vector<StoredRows::Row>& rows);
    // Multiplies every rowid of the table by RowidPlan::Stride; the table must hold `rowCount` rows.
    Result spreadRowids(std::size_t rowCount);
    // `statement` prepared (when it is not yet) as `sqlHead` `quotedTable`
    // `sqlTail`, with `form` bound at parameter `formAt` and `rowid` at the
    // other of the two; false with the error kept.
    static bool bindRow(DB_SQLite& db, DB_SQLite_Statement& statement, const char* sqlHead,
                        const std::string& quotedTable, const char* sqlTail, int formAt, long long rowid,
                        const std::string& form);
    // The statement's one row changed: Written; none: Mismatch.
    static Result stepChanging(DB_SQLite& db, DB_SQLite_Statement& statement);

    DB_SQLite& m_db;
    const char* m_table;       //!< scrambled name, as given
    std::string m_quotedTable; //!< "`name`"
    bool m_scramble = true;
    bool m_checkKnownPrints = false; //!< trusted prints are checked against the record's text
    long long m_serialized = 0;
    long long m_untrue = 0;
    std::string& m_buffer;     //!< the stored form of the record being written
    // The stored form of the last large record add() serialized, for its
    // row: a setup record of megabytes is not serialized twice in one save.
    std::string m_largeForm;
    const DB_Data_Base* m_largeFormOf = nullptr;
    LaterRowWrites* m_later = nullptr; //!< takes the rows left for later; null: each is written at once
    DB_Data_Base* m_lent = nullptr;    //!< the sole record addSole() leaves to m_later with its text
    bool m_allLater = false;           //!< write() leaves every row it writes to m_later
    DB_SQLite::SecureDelete m_wipe = DB_SQLite::SecureDelete::Fast;
    const StoredRows& m_before;
    std::vector<RecordRun> m_runs;         //!< the table's records in order
    std::size_t m_recordCount = 0;
    // The records up to the first that is not stored at its place are what
    // the table holds already: their fingerprints are those of their rows.
    std::size_t m_head = 0;
    // The fingerprints of the records from m_head on, run by run: a record
    // add() worked out keeps its print in m_prints; a run of records as
    // stored (addStored()) points at the prints of its stored rows. So a
    // table written around one change needs no room of the table's size.
    struct PrintRun {
        std::size_t start = 0; //!< the first record's number in the table; the run ends where the next starts
        std::size_t from = 0;  //!< its first print: in the stored rows, or in m_prints
        bool stored = false;
    };
    std::vector<PrintRun> m_printRuns;
    std::vector<RowFingerprint> m_prints;
    DB_SQLite_Statement m_update;          //!< each prepared when first needed
    DB_SQLite_Statement m_insert;
    DB_SQLite_Statement m_delete;
};
