#include "TableRowWriter.h"

#include "DB_Data_Base.h"
#include "DB_SQLite.h"
#include "LiteralCode.h"
#include "StoredRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

// Which rows a write touches. The records before newFrom and from newTo on
// are the stored rows before oldFrom and from oldTo on, unchanged. Between
// them the records take the stored rows of [oldFrom, oldTo) in order, except
// the `fresh` ones from freshAt, which are inserted at the rowids firstFresh,
// firstFresh + 1, ...; stored rows left over are deleted.
struct TableRowWriter::Plan {
    std::size_t oldFrom = 0;
    std::size_t oldTo = 0;
    std::size_t newFrom = 0;
    std::size_t newTo = 0;
    std::size_t freshAt = 0;
    std::size_t fresh = 0;
    long long firstFresh = 0;
};

namespace {

using Rows = std::vector<StoredRows::Row>;

// The first of `count` free rowids between the stored rows at -1 and at of
// position `at`; false when they are too close together.
bool freeRowids(const Rows& rows, std::size_t at, std::size_t count, long long& first)
{
    const bool hasLower = at > 0;
    const bool hasUpper = at < rows.size();
    const __int128 lower = hasLower ? rows[at - 1].rowid : 0;
    const __int128 upper = hasUpper ? rows[at].rowid : 0;
    const __int128 wanted = static_cast<__int128>(count);
    if (hasLower && hasUpper) {
        if (upper - lower - 1 < wanted)
            return false;
        first = static_cast<long long>(lower + 1);
    } else if (hasLower) {
        if (lower + wanted > std::numeric_limits<long long>::max())
            return false;
        first = static_cast<long long>(lower + 1);
    } else if (hasUpper) {
        if (upper - wanted < std::numeric_limits<long long>::min())
            return false;
        first = static_cast<long long>(upper - wanted);
    } else {
        first = 1;
    }
    return true;
}

} // namespace

TableRowWriter::TableRowWriter(DB_SQLite& db, const char* table, const StoredRows& before, bool scramble,
                               std::string& buffer)
    : m_db(db), m_quotedTable(quotedTableName(table)), m_scramble(scramble), m_buffer(buffer), m_before(before)
{
}

const std::string& TableRowWriter::storedForm(DB_Data_Base& record)
{
    const std::string& text = record.recordText();
    if (!m_scramble)
        return text;
    scrambleInto(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), m_buffer);
    return m_buffer;
}

void TableRowWriter::add(DB_Data_Base& record)
{
    record.serialize();
    const RowFingerprint print = RowFingerprint::of(storedForm(record));
    const Rows& old = m_before.rows();
    const bool asStored = m_prints.empty() && m_head < old.size() && old[m_head].comparable
        && old[m_head].print == print;
    const auto address = reinterpret_cast<std::uintptr_t>(&record);
    RecordRun* run = m_runs.empty() ? nullptr : &m_runs.back();
    if (run && run->count == 1)
        run->step = address - run->first;
    if (run && address == run->first + run->count * run->step)
        ++run->count;
    else
        m_runs.push_back({address, 0, m_recordCount, 1});
    ++m_recordCount;
    if (asStored)
        ++m_head;
    else
        m_prints.push_back(print);
}

DB_Data_Base& TableRowWriter::recordAt(std::size_t k) const
{
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), k,
                                        [](std::size_t number, const RecordRun& run) { return number < run.start; });
    const RecordRun& run = *(after - 1);
    return *reinterpret_cast<DB_Data_Base*>(run.first + (k - run.start) * run.step);
}

const RowFingerprint& TableRowWriter::printAt(std::size_t k) const
{
    return k < m_head ? m_before.rows()[k].print : m_prints[k - m_head];
}

bool TableRowWriter::plan(Plan& plan) const
{
    const Rows& old = m_before.rows();
    const std::size_t n = old.size();
    const std::size_t m = m_recordCount;
    const auto same = [&](std::size_t stored, std::size_t record) {
        return old[stored].comparable && old[stored].print == printAt(record);
    };
    std::size_t head = m_head;
    while (head < n && head < m && same(head, head))
        ++head;
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail))
        ++tail;
    if (m <= n) {
        plan.oldFrom = plan.newFrom = head;
        plan.oldTo = n - tail;
        plan.newTo = plan.freshAt = m - tail;
        return true;
    }
    // The fresh rows go between two stored rows (at position `at`): one
    // among the rows rewritten anyway, else the nearest one outside them.
    const std::size_t fresh = m - n;
    std::size_t at = n + 1;
    long long first = 0;
    for (std::size_t i = head; i <= n - tail && at > n; ++i) {
        if (freeRowids(old, i, fresh, first))
            at = i;
    }
    if (at > n) {
        std::size_t above = n - tail + 1;
        long long firstAbove = 0;
        while (above <= n && !freeRowids(old, above, fresh, firstAbove))
            ++above;
        std::size_t belowCost = 0;
        bool below = false;
        long long firstBelow = 0;
        for (std::size_t i = head; i > 0 && !below; --i) {
            ++belowCost;
            below = freeRowids(old, i - 1, fresh, firstBelow);
        }
        const bool hasAbove = above <= n;
        if (!hasAbove && !below)
            return false;
        if (hasAbove && (!below || above - (n - tail) <= belowCost)) {
            at = above;
            first = firstAbove;
        } else {
            at = head - belowCost;
            first = firstBelow;
        }
    }
    plan.oldFrom = plan.newFrom = std::min(head, at);
    plan.oldTo = std::max(n - tail, at);
    plan.newTo = m - (n - plan.oldTo);
    plan.freshAt = plan.newFrom + (at - plan.oldFrom);
    plan.fresh = fresh;
    plan.firstFresh = first;
    return true;
}

TableRowWriter::Result TableRowWriter::write(StoredRows::Change& change)
{
    Plan planned;
    if (!plan(planned))
        return Result::Mismatch;
    const Rows& old = m_before.rows();
    change.from = planned.oldFrom;
    change.to = planned.oldTo;
    change.rows.clear();
    change.rows.reserve(planned.newTo - planned.newFrom);
    std::size_t stored = planned.oldFrom;
    for (std::size_t k = planned.newFrom; k < planned.newTo; ++k) {
        DB_Data_Base& record = recordAt(k);
        long long rowid = 0;
        Result result = Result::Written;
        if (k >= planned.freshAt && k < planned.freshAt + planned.fresh) {
            rowid = planned.firstFresh + static_cast<long long>(k - planned.freshAt);
            result = insert(rowid, record);
        } else {
            const StoredRows::Row& row = old[stored++];
            rowid = row.rowid;
            if (!row.comparable || row.print != printAt(k))
                result = update(rowid, record);
        }
        if (result != Result::Written)
            return result;
        change.rows.push_back(StoredRows::Row{rowid, printAt(k), true});
    }
    for (; stored < planned.oldTo; ++stored) {
        const Result result = remove(old[stored].rowid);
        if (result != Result::Written)
            return result;
    }
    return Result::Written;
}

TableRowWriter::Result TableRowWriter::stepChanging(DB_SQLite_Statement& statement)
{
    const int rc = statement.step();
    if (rc != SQLITE_DONE) {
        m_db.keepSQLiteError();
        statement.reset();
        return Result::Failed;
    }
    const bool one = m_db.rowsChangedByLast() == 1;
    statement.reset();
    return one ? Result::Written : Result::Mismatch;
}

TableRowWriter::Result TableRowWriter::update(long long rowid, DB_Data_Base& record)
{
    if (!m_update.isValid()) {
        m_update = m_db.prepare("UPDATE " + m_quotedTable + " SET DATA=? WHERE rowid=?");
        if (!m_update.isValid())
            return Result::Failed;
    }
    if (!m_update.bindText(1, storedForm(record)) || !m_update.bindInt64(2, rowid)) {
        m_db.keepSQLiteError();
        m_update.reset();
        return Result::Failed;
    }
    return stepChanging(m_update);
}

TableRowWriter::Result TableRowWriter::insert(long long rowid, DB_Data_Base& record)
{
    if (!m_insert.isValid()) {
        m_insert = m_db.prepare("INSERT INTO " + m_quotedTable + "(rowid,DATA) VALUES(?,?)");
        if (!m_insert.isValid())
            return Result::Failed;
    }
    if (!m_insert.bindInt64(1, rowid) || !m_insert.bindText(2, storedForm(record))) {
        m_db.keepSQLiteError();
        m_insert.reset();
        return Result::Failed;
    }
    // A rowid taken already means the table holds rows the stored ones do not know.
    const int rc = m_insert.step();
    if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CONSTRAINT)
        m_db.keepSQLiteError();
    m_insert.reset();
    if ((rc & 0xff) == SQLITE_CONSTRAINT)
        return Result::Mismatch;
    return rc == SQLITE_DONE ? Result::Written : Result::Failed;
}

TableRowWriter::Result TableRowWriter::remove(long long rowid)
{
    if (!m_delete.isValid()) {
        m_delete = m_db.prepare("DELETE FROM " + m_quotedTable + " WHERE rowid=?");
        if (!m_delete.isValid())
            return Result::Failed;
    }
    if (!m_delete.bindInt64(1, rowid)) {
        m_db.keepSQLiteError();
        m_delete.reset();
        return Result::Failed;
    }
    return stepChanging(m_delete);
}
