/*
 * Works out the rowid each record of a table is written under, so that rowids ascend in record
 * order and unchanged rows can keep theirs. make() sets aside the equal rows at both ends, match()
 * hands rowids of stored rows to records in the middle, and placeRun() finds new ones for the
 * records left over, renumbering neighbours when a gap is full. They share one window of slots,
 * bounded on the record side and on the stored side, which only grows once make() has set it.
 * released() reads that window, so it comes after make().
 */
#include "RowidPlan.h"

#include <algorithm>
#include <tuple>

namespace {

using Rows = std::vector<StoredRows::Row>;
using Wide = __int128;

// Rowids of the rows written after or before all others stay this far
// from the ends of SQLite's range, so there is always room beyond them.
constexpr Wide FarEnd = static_cast<Wide>(1) << 62;

struct Key {
    RowFingerprint print;
    std::size_t index = 0;
};

// Leaves the index out, so keys of stored rows and of records can be compared with each other.
bool printLess(const RowFingerprint& a, const RowFingerprint& b)
{
    return std::tie(a.low, a.high) < std::tie(b.low, b.high);
}

bool byPrint(const Key& a, const Key& b)
{
    return std::tie(a.print.low, a.print.high, a.index) < std::tie(b.print.low, b.print.high, b.index);
}

// The end of the run of keys from `at` with the print of keys[at].
std::size_t runEnd(const std::vector<Key>& keys, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < keys.size() && keys[end].print == keys[at].print)
        ++end;
    return end;
}

// The positions (into `values`) of a longest strictly increasing subsequence.
std::vector<std::size_t> longestIncreasing(const std::vector<std::size_t>& values)
{
    std::vector<std::size_t> tails; // position of the smallest end of a run of each length
    std::vector<std::size_t> before(values.size(), RowidPlan::NoRow);
    // For 3, 1, 2 the 1 replaces the 3 as the end of a run of one and the 2 extends it, giving
    // positions 1 and 2.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](std::size_t position, std::size_t value) { return values[position] < value; });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<std::size_t> run(tails.size());
    std::size_t i = tails.empty() ? RowidPlan::NoRow : tails.back();
    for (std::size_t n = run.size(); n > 0; --n) {
        run[n - 1] = i;
        i = before[i];
    }
    return run;
}

} // namespace

bool RowidPlan::make(const Rows& rows, std::size_t count, const PrintOf& printOf, std::size_t equalHead,
                     std::size_t equalTail)
{
    // Kept by pointer, not copied: the rows must stay alive and unchanged while the plan is made.
    // They must also ascend by rowid, as spread() takes the first and last for the extremes.
    m_rows = &rows;
    m_count = count;
    m_slots.clear();
    const std::size_t n = rows.size();
    const auto same = [&](std::size_t stored, std::size_t record) {
        return rows[stored].comparable && rows[stored].print == printOf(record);
    };
    // The caller's counts are taken without comparing prints; only what lies beyond them is
    // compared.
    std::size_t head = std::min({equalHead, n, count});
    while (head < n && head < count && same(head, head))
        ++head;
    // Limited to what the head left, so no row counts twice: with 5 rows, 6 records and a head of
    // 4, the tail is at most 1.
    std::size_t tail = std::min({equalTail, n - head, count - head});
    while (tail < n - head && tail < count - head && same(n - 1 - tail, count - 1 - tail))
        ++tail;
    m_newFrom = m_oldFrom = head;
    m_newTo = count - tail;
    m_oldTo = n - tail;
    m_slots.resize(m_newTo - m_newFrom);
    match(printOf);
    // Runs are placed from left to right, so everything before k already has its rowid when a run
    // is spread.
    for (std::size_t k = m_newFrom; k < m_newTo;) {
        if (slotAt(k).placed) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < m_newTo && !slotAt(end).placed)
            ++end;
        if (!placeRun(k, end))
            return false;
    }
    return true;
}

void RowidPlan::match(const PrintOf& printOf)
{
    const Rows& rows = *m_rows;
    if (m_newFrom == m_newTo || m_oldFrom == m_oldTo) {
        pair(m_newFrom, m_oldFrom, m_newTo, m_oldTo);
        return;
    }
    std::vector<Key> stored;
    stored.reserve(m_oldTo - m_oldFrom);
    for (std::size_t i = m_oldFrom; i < m_oldTo; ++i) {
        // A row that is not comparable cannot be an anchor, but pair() may still hand its rowid to
        // a record.
        if (rows[i].comparable)
            stored.push_back({rows[i].print, i});
    }
    std::vector<Key> records;
    records.reserve(m_newTo - m_newFrom);
    for (std::size_t k = m_newFrom; k < m_newTo; ++k)
        records.push_back({printOf(k), k});
    std::sort(stored.begin(), stored.end(), byPrint);
    std::sort(records.begin(), records.end(), byPrint);
    // Texts held once on both sides.
    std::vector<std::pair<std::size_t, std::size_t>> anchors; // record, stored row
    for (std::size_t s = 0, r = 0; s < stored.size() && r < records.size();) {
        if (printLess(stored[s].print, records[r].print)) {
            s = runEnd(stored, s);
            continue;
        }
        if (printLess(records[r].print, stored[s].print)) {
            r = runEnd(records, r);
            continue;
        }
        const std::size_t storedEnd = runEnd(stored, s);
        const std::size_t recordsEnd = runEnd(records, r);
        // A text held twice on either side does not tell which row belongs to which record, so it
        // is left to pairing by position.
        if (storedEnd == s + 1 && recordsEnd == r + 1)
            anchors.emplace_back(records[r].index, stored[s].index);
        s = storedEnd;
        r = recordsEnd;
    }
    std::sort(anchors.begin(), anchors.end());
    std::vector<std::size_t> storedOrder(anchors.size());
    for (std::size_t i = 0; i < anchors.size(); ++i)
        storedOrder[i] = anchors[i].second;
    std::size_t newAt = m_newFrom;
    std::size_t oldAt = m_oldFrom;
    // Rowids must ascend with the records, so anchors that cross cannot all stay. If records 0, 1,
    // 2 match rows 2, 0, 1, the last two keep their rows and record 0 needs a new rowid.
    for (const std::size_t i : longestIncreasing(storedOrder)) {
        const auto [record, row] = anchors[i];
        pair(newAt, oldAt, record, row);
        slotAt(record) = Slot{row, rows[row].rowid, true};
        newAt = record + 1;
        oldAt = row + 1;
    }
    pair(newAt, oldAt, m_newTo, m_oldTo);
}

void RowidPlan::pair(std::size_t newAt, std::size_t oldAt, std::size_t newEnd, std::size_t oldEnd)
{
    // Three records against two rows: the first two take the rows' rowids, the third stays
    // unplaced for placeRun().
    const std::size_t paired = std::min(newEnd - newAt, oldEnd - oldAt);
    for (std::size_t j = 0; j < paired; ++j)
        slotAt(newAt + j) = Slot{oldAt + j, (*m_rows)[oldAt + j].rowid, true};
}

bool RowidPlan::placeRun(std::size_t from, std::size_t to)
{
    if (spread(from, to, 1))
        return true;
    // The gap is used up: the smallest stretch around the run that leaves
    // room, its rows given new rowids.
    for (std::size_t reach = std::max<std::size_t>(1, to - from);; reach *= 2) {
        const std::size_t start = from > reach ? from - reach : 0;
        std::size_t end = std::min(m_count, to + reach);
        // Rows outside the window have no slot to write a new rowid to, so they are brought in
        // first.
        cover(start, end);
        // A run not placed yet ends the stretch only where it ends.
        while (end < m_newTo && !slotAt(end).placed)
            ++end;
        if (spread(start, end, MinSpread))
            return true;
        // The stretch was already the whole table, so a wider one cannot help.
        if (start == 0 && end == m_count)
            return false;
    }
}

bool RowidPlan::spread(std::size_t from, std::size_t to, long long minSpread)
{
    const Rows& rows = *m_rows;
    const std::size_t n = rows.size();
    const auto rowidAt = [&](std::size_t k) -> Wide {
        if (k < m_newFrom)
            return rows[k].rowid;
        // Behind the window, records and rows line up from the end: with 5 rows and 7 records,
        // record 6 is row 4.
        if (k >= m_newTo)
            return rows[k + n - m_count].rowid;
        return slotAt(k).rowid;
    };
    const bool firstOfAll = from == 0;
    const bool lastOfAll = to == m_count;
    // Both bounds are exclusive and lie outside the existing rows, even where those reach past
    // FarEnd. The wide type holds the one beyond the last rowid and the differences below.
    const Wide lowEnd = std::min(-FarEnd, n > 0 ? static_cast<Wide>(rows.front().rowid) - 1 : -FarEnd);
    const Wide highEnd = std::max(FarEnd, n > 0 ? static_cast<Wide>(rows.back().rowid) + 1 : FarEnd);
    const Wide lower = firstOfAll ? lowEnd : rowidAt(from - 1);
    const Wide upper = lastOfAll ? highEnd : rowidAt(to);
    const Wide count = static_cast<Wide>(to - from);
    // Three records between rowids 10 and 20 get a step of 10 / 4 = 2 and become 12, 14 and 16.
    // Two records between 10 and 12 get step 0, which is refused below.
    const Wide even = (upper - lower) / (count + 1);
    Wide step = even;
    Wide first = lower + even;
    if (firstOfAll && lastOfAll && count * Stride < highEnd) {
        // The whole table: Stride, 2 Stride, ...
        step = Stride;
        first = Stride;
    } else if (lastOfAll) {
        step = std::min<Wide>(Stride, even);
        first = lower + step;
    } else if (firstOfAll) {
        // Counted back from the first row behind the run, which keeps the unused room in front of
        // it.
        step = std::min<Wide>(Stride, even);
        first = upper - step * count;
    }
    if (step < minSpread)
        return false;
    for (std::size_t k = from; k < to; ++k) {
        Slot& slot = slotAt(k);
        slot.rowid = static_cast<long long>(first + step * static_cast<Wide>(k - from));
        slot.placed = true;
    }
    return true;
}

void RowidPlan::cover(std::size_t from, std::size_t to)
{
    const Rows& rows = *m_rows;
    // In front of the window record k is row k, so both lower bounds move together.
    if (from < m_newFrom) {
        std::vector<Slot> before;
        before.reserve(m_newFrom - from + m_slots.size());
        for (std::size_t k = from; k < m_newFrom; ++k)
            before.push_back(Slot{k, rows[k].rowid, true});
        before.insert(before.end(), m_slots.begin(), m_slots.end());
        m_slots = std::move(before);
        m_newFrom = m_oldFrom = from;
    }
    for (std::size_t k = m_newTo; k < to; ++k) {
        const std::size_t row = k + rows.size() - m_count;
        m_slots.push_back(Slot{row, rows[row].rowid, true});
    }
    if (to > m_newTo) {
        m_oldTo += to - m_newTo;
        m_newTo = to;
    }
}

std::vector<std::size_t> RowidPlan::released() const
{
    // Rows outside the window are left as they are and so are not listed.
    std::vector<char> kept(m_oldTo - m_oldFrom, 0);
    for (const Slot& slot : m_slots) {
        if (inPlace(slot))
            kept[slot.old - m_oldFrom] = 1;
    }
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i])
            rows.push_back(m_oldFrom + i);
    }
    return rows;
}
