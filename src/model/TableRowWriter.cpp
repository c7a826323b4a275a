#include "TableRowWriter.h"

#include "DB_Data_Base.h"
#include "DB_SQLite.h"
#include "LiteralCode.h"
#include "RowidPlan.h"
#include "StoredRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>

namespace {

using Rows = std::vector<StoredRows::Row>;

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

TableRowWriter::Result TableRowWriter::write(StoredRows::Change& change)
{
    RowidPlan plan;
    const auto printOf = [this](std::size_t k) -> const RowFingerprint& { return printAt(k); };
    if (!plan.make(m_before.rows(), m_recordCount, printOf, m_head))
        return Result::Mismatch;
    const Rows& old = m_before.rows();
    // Rows given up first: new rows may take their rowids.
    for (const std::size_t row : plan.released()) {
        const Result result = remove(old[row].rowid);
        if (result != Result::Written)
            return result;
    }
    change.from = plan.oldFrom();
    change.to = plan.oldTo();
    change.rows.clear();
    change.rows.reserve(plan.slots().size());
    std::size_t k = plan.newFrom();
    for (const RowidPlan::Slot& slot : plan.slots()) {
        const RowFingerprint& print = printAt(k);
        Result result = Result::Written;
        if (!plan.inPlace(slot))
            result = insert(slot.rowid, recordAt(k));
        else if (!old[slot.old].comparable || old[slot.old].print != print)
            result = update(slot.rowid, recordAt(k));
        if (result != Result::Written)
            return result;
        change.rows.push_back(StoredRows::Row{slot.rowid, print, true});
        ++k;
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
