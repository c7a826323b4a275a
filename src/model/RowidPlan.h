#pragma once

// Where each record of a table is stored after a save, given the rows the
// table holds (StoredRows): a record whose text a stored row holds keeps
// that row, wherever the rows around it went, as long as the order of the
// kept rows stays that of the records; a record whose text changed takes
// the row of its place; a new record takes a free rowid between its
// neighbours. The table is read back in rowid order, so the rowids follow
// the records' order.
//
// Rows are written with gaps (Stride apart), so a record added between two
// others finds a free rowid there. Only when a gap is used up is a stretch
// around it given new rowids, spread evenly: the smallest stretch around
// the new records (doubling) whose rowids leave room for every row in it
// and a gap of MinSpread between them. A table read from a file written
// without gaps gets them so, stretch by stretch, where it is edited.
//
// The rows kept are found in time n log n in the rows that differ: the
// equal rows at both ends are skipped; between them, records whose text is
// stored in exactly one row and held by exactly one record are matched, and
// the longest run of matches in stored order is kept.

#include "StoredRows.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

class RowidPlan
{
public:
    // The distance between the rowids of rows written in a row.
    static constexpr long long Stride = 1LL << 20;
    // The smallest distance a stretch given new rowids leaves between them.
    static constexpr long long MinSpread = 1LL << 10;
    static constexpr std::size_t NoRow = std::numeric_limits<std::size_t>::max();

    struct Slot {
        std::size_t old = NoRow; //!< the stored row whose place it takes (number in the stored rows); NoRow: none
        long long rowid = 0;     //!< where the record is stored after the save
        bool placed = false;     //!< rowid chosen (while the plan is made)
    };

    // The fingerprint of record k's stored form.
    using PrintOf = std::function<const RowFingerprint&(std::size_t)>;

    // Plans `count` records against `rows`; the first `equalHead` records
    // are known to be the first rows, the last `equalTail` the last rows.
    // False when no rowids are left (a table of more than 2^42 rows).
    bool make(const std::vector<StoredRows::Row>& rows, std::size_t count, const PrintOf& printOf,
              std::size_t equalHead, std::size_t equalTail = 0);

    // Records [newFrom, newTo) take the slots; all others keep the stored
    // row of their place (the rows before oldFrom and from oldTo on, unchanged).
    std::size_t newFrom() const { return m_newFrom; }
    std::size_t newTo() const { return m_newTo; }
    std::size_t oldFrom() const { return m_oldFrom; }
    std::size_t oldTo() const { return m_oldTo; }
    const std::vector<Slot>& slots() const { return m_slots; }
    // The slot's record stays in its stored row (written only if it differs).
    bool inPlace(const Slot& slot) const { return slot.old != NoRow && (*m_rows)[slot.old].rowid == slot.rowid; }
    // Stored rows in [oldFrom, oldTo) that no record keeps in place: deleted
    // before any row is written, so their rowids are free for new rows.
    std::vector<std::size_t> released() const;

private:
    void match(const PrintOf& printOf);
    void pair(std::size_t newAt, std::size_t oldAt, std::size_t newEnd, std::size_t oldEnd);
    bool placeRun(std::size_t from, std::size_t to);
    // Gives records [from, to) rowids between those of their neighbours,
    // at least `minSpread` apart; false when they do not fit.
    bool spread(std::size_t from, std::size_t to, long long minSpread);
    void cover(std::size_t from, std::size_t to);
    Slot& slotAt(std::size_t k) { return m_slots[k - m_newFrom]; }

    const std::vector<StoredRows::Row>* m_rows = nullptr;
    std::size_t m_count = 0;
    std::size_t m_newFrom = 0;
    std::size_t m_newTo = 0;
    std::size_t m_oldFrom = 0;
    std::size_t m_oldTo = 0;
    std::vector<Slot> m_slots; //!< of records [m_newFrom, m_newTo)
};
