/*
 * Saves the records of one table by writing only the rows that differ from those stored before.
 * The records are added in table order, which notes where each one lies in memory and its
 * fingerprint; write() then plans rowids, deletes the rows given up, and updates or inserts the
 * rest. Both lists are kept as runs, so long unchanged stretches cost little. Records must stay at
 * their addresses until write() is done, as it reaches them again through the runs. Large or
 * numerous rows can be handed to a LaterRowWrites, which has to be set before the records are
 * added.
 */
#include "TableRowWriter.h"

#include "DB_Data_Base.h"
#include "DB_SQLite.h"
#include "DenseRowids.h"
#include "LaterRowWrites.h"
#include "LiteralCode.h"
#include "RowidPlan.h"
#include "StoredRows.h"
#include "ProjectTableRows.h"
#include "StudioAssert.h"
#include "TraceLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

using Rows = std::vector<StoredRows::Row>;

} // namespace

TableRowWriter::TableRowWriter(DB_SQLite& db, const char* table, const StoredRows& before, bool scramble,
                               std::string& buffer)
    : m_db(db)
    , m_table(table)
    , m_quotedTable(quotedTableName(table))
    , m_scramble(scramble)
    , m_checkKnownPrints(studio::assertsFatal())
    , m_buffer(buffer)
    , m_before(before)
{
}

RowFingerprint TableRowWriter::storedPrintOf(DB_Data_Base& record, std::string& buffer)
{
    return scrambledPrint(record.serialize(), buffer);
}

// Scrambles without asking m_scramble, so the print is comparable with those that records keep,
// which are of the scrambled form too.
RowFingerprint TableRowWriter::scrambledPrint(const std::string& text, std::string& buffer)
{
    scrambleInto(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), buffer);
    return RowFingerprint::of(buffer);
}

const std::string& TableRowWriter::textOf(DB_Data_Base& record)
{
    if (!record.takeTextCurrent())
        return record.serialize();
    if (!m_checkKnownPrints)
        return std::as_const(record).recordText();
    // Checked where trusted prints are: a text noted current that is not is
    // named, and the record's own serialization written.
    const std::string noted = std::as_const(record).recordText();
    // Compared with a copy, since serialize() may rebuild the very string that recordText() refers
    // to.
    const std::string& text = record.serialize();
    if (text != noted) {
        traceMessage(TraceKindError, 0, ProjectFileComponent,
                     "project file: a record of the %s table changed after its text was noted current\n",
                     projectTableRoleOf(m_table));
        STUDIO_ASSERT(text == noted, {});
    }
    return text;
}

// The result is either the record's own text or m_buffer, which the next scrambling overwrites;
// use it or take it before another record is formed.
const std::string& TableRowWriter::storedForm(DB_Data_Base& record)
{
    const std::string& text = textOf(record);
    if (!m_scramble)
        return text;
    scrambleInto(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), m_buffer);
    return m_buffer;
}

const std::string& TableRowWriter::formToWrite(DB_Data_Base& record)
{
    // The pointer tells whose form was kept while its print was worked out, which spares
    // scrambling a large text twice.
    if (&record == m_largeFormOf)
        return m_largeForm;
    return storedForm(record);
}

void TableRowWriter::keepLargeForm(const DB_Data_Base& record, const std::string& form)
{
    // Small forms cost less to work out again than to keep.
    if (!m_scramble || form.size() < LargeForm || &form != &m_buffer)
        return;
    // Only one form is kept: a later large one replaces it. The swap also empties `form` of its
    // text, as that refers to m_buffer, so callers take the print first.
    m_largeForm.swap(m_buffer);
    m_largeFormOf = &record;
}

// Moves the text out of the writer's own strings without copying it. A form that is neither of
// them belongs to the record and has to be copied.
std::string TableRowWriter::takeForm(const std::string& form)
{
    std::string taken;
    if (&form == &m_largeForm) {
        taken.swap(m_largeForm);
        // Without this formToWrite() would hand out the emptied string as the record's form.
        m_largeFormOf = nullptr;
    } else if (&form == &m_buffer) {
        taken.swap(m_buffer);
    } else {
        taken = form;
    }
    return taken;
}

void TableRowWriter::leaveRowsTo(LaterRowWrites* later, DB_SQLite::SecureDelete wipe)
{
    m_later = later;
    m_wipe = wipe;
}

bool TableRowWriter::leftForLater(const std::string& form) const
{
    // Without m_allLater the size of each form decides by itself, so small rows are written at
    // once and large ones are left.
    return m_later && (m_allLater || form.size() >= LargeForm);
}

RowFingerprint TableRowWriter::printOf(DB_Data_Base& record)
{
    // The print a record keeps is of its scrambled form.
    if (m_scramble && record.trustsStoredPrint()) {
        if (!m_checkKnownPrints)
            return record.storedPrint();
        // A change that escaped its mark would be lost: checked in the
        // tests, and written if found (elsewhere the net finds it,
        // DB_Project_File::checkPrints).
        const std::string& form = storedForm(record);
        const RowFingerprint print = RowFingerprint::of(form);
        if (print == record.storedPrint())
            return print;
        keepLargeForm(record, form);
        ++m_untrue;
        ++m_serialized;
        traceMessage(TraceKindError, 0, ProjectFileComponent,
                     "project file: a record of the %s table changed past its mark; its row is written now\n",
                     projectTableRoleOf(m_table));
        STUDIO_ASSERT(print == record.storedPrint(), record.markChanged());
        record.markChanged();
        record.keepStoredPrint(print);
        return print;
    }
    ++m_serialized;
    const std::string& form = storedForm(record);
    // Taken before keepLargeForm(), which may swap the text away from under `form`.
    const RowFingerprint print = RowFingerprint::of(form);
    keepLargeForm(record, form);
    if (m_scramble)
        record.keepStoredPrint(print);
    return print;
}

// Records at even distances share one run. Addresses 1000, 1200 and 1400 make a run with step 200
// and count 3; 1500 then starts a new run at record 3.
void TableRowWriter::noteRun(std::uintptr_t address, std::size_t step, std::size_t count)
{
    RecordRun* run = m_runs.empty() ? nullptr : &m_runs.back();
    // A run of one has no distance yet, so the next address sets it. If that record starts another
    // run after all, the step does no harm: record 0 of a run never uses it.
    if (run && run->count == 1)
        run->step = address - run->first;
    if (run && count == 1 && address == run->first + run->count * run->step)
        ++run->count;
    else
        m_runs.push_back({address, step, m_recordCount, count});
    m_recordCount += count;
}

void TableRowWriter::add(DB_Data_Base& record)
{
    const RowFingerprint print = printOf(record);
    const Rows& old = m_before.rows();
    // The head is the unbroken stretch from row 0 that equals the stored rows, so it can grow only
    // until the first print run. An incomparable row holds a default print, which must not count
    // as a match.
    const bool asStored = m_printRuns.empty() && m_head < old.size() && old[m_head].comparable
        && old[m_head].print == print;
    // Read before noteRun(), which raises the count.
    const std::size_t k = m_recordCount;
    noteRun(reinterpret_cast<std::uintptr_t>(&record), 0, 1);
    if (asStored)
        ++m_head;
    else
        notePrint(k, print);
}

// Lends a large record to the later work, so that scrambling and fingerprinting it are not done
// here. This needs exactly one comparable stored row to update, and a record without a trusted
// print; otherwise it is added as usual.
void TableRowWriter::addSole(DB_Data_Base& record)
{
    const Rows& old = m_before.rows();
    const bool lend = m_later && m_scramble && m_recordCount == 0 && old.size() == 1 && old.front().comparable
        && !record.trustsStoredPrint() && std::as_const(record).recordText().size() >= LargeForm;
    if (!lend) {
        add(record);
        return;
    }
    // Called for its effect on the record, whose text has to be current before it is lent.
    textOf(record);
    ++m_serialized;
    m_lent = &record;
    // No run is noted for a lent record, so recordAt() and printAt() cannot serve it; write()
    // returns before it would need them.
    m_recordCount = 1;
}

// Takes `count` records, `step` bytes apart, as equal to the stored rows from `storedFrom` on,
// without looking at each. If the range passes the end of the stored rows or a check fails, all of
// them go through add() instead.
void TableRowWriter::addStored(DB_Data_Base& first, std::size_t step, std::size_t count, std::size_t storedFrom)
{
    if (count == 0)
        return;
    const Rows& old = m_before.rows();
    const auto address = reinterpret_cast<std::uintptr_t>(&first);
    const auto recordOf = [&](std::size_t i) -> DB_Data_Base& {
        return *reinterpret_cast<DB_Data_Base*>(address + i * step);
    };
    bool asStored = storedFrom + count <= old.size();
    STUDIO_ASSERT(asStored, {});
    // Checked as every trusted print is: one by one, so whatever differs is
    // written and named.
    for (std::size_t i = 0; asStored && m_checkKnownPrints && i < count; ++i) {
        DB_Data_Base& record = recordOf(i);
        asStored = record.trustsStoredPrint() && record.storedPrint() == old[storedFrom + i].print
            && RowFingerprint::of(storedForm(record)) == record.storedPrint();
    }
    if (!asStored) {
        for (std::size_t i = 0; i < count; ++i)
            add(recordOf(i));
        return;
    }
    const std::size_t k = m_recordCount;
    noteRun(address, step, count);
    if (m_printRuns.empty() && storedFrom == m_head) {
        m_head += count;
        return;
    }
    // A run that goes on where the stored run before it ended is part of it.
    const PrintRun* last = m_printRuns.empty() ? nullptr : &m_printRuns.back();
    // A run has no length: it reaches to the start of the next. If the last one starts at record
    // 10 with row 12, record 15 continues it when storedFrom is 17, and nothing needs noting.
    if (!last || !last->stored || last->from + (k - last->start) != storedFrom)
        m_printRuns.push_back({k, storedFrom, true});
}

DB_Data_Base& TableRowWriter::recordAt(std::size_t k) const
{
    // Finds the first run that starts after k; the one before it holds k. With starts 0, 3 and 7,
    // record 5 is number 2 of the run at 3. k must be below the number of records noted.
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), k,
                                        [](std::size_t number, const RecordRun& run) { return number < run.start; });
    const RecordRun& run = *(after - 1);
    return *reinterpret_cast<DB_Data_Base*>(run.first + (k - run.start) * run.step);
}

const RowFingerprint& TableRowWriter::printAt(std::size_t k) const
{
    // In the head, record and row numbers are the same. The first print run starts right where the
    // head ends, so every later record falls into a run.
    if (k < m_head)
        return m_before.rows()[k].print;
    const auto after = std::upper_bound(m_printRuns.begin(), m_printRuns.end(), k,
                                        [](std::size_t number, const PrintRun& run) { return number < run.start; });
    const PrintRun& run = *(after - 1);
    const std::size_t at = run.from + (k - run.start);
    return run.stored ? m_before.rows()[at].print : m_prints[at];
}

void TableRowWriter::notePrint(std::size_t k, const RowFingerprint& print)
{
    // Prints noted one after another lie side by side in m_prints, so a new run is needed only at
    // the start or after a stored one.
    if (m_printRuns.empty() || m_printRuns.back().stored)
        m_printRuns.push_back({k, m_prints.size(), false});
    m_prints.push_back(print);
}

// Counts the records at the end that are known to be the table's last rows, one for one. With 10
// records, 12 stored rows and a last stored run from record 7 at row 9, the tail is 3. A run of
// prints noted by add() ends the count.
std::size_t TableRowWriter::storedTail() const
{
    std::size_t end = m_recordCount;
    std::size_t rowEnd = m_before.size();
    std::size_t tail = 0;
    for (auto run = m_printRuns.rbegin(); run != m_printRuns.rend() && run->stored; ++run) {
        const std::size_t length = end - run->start;
        if (run->from + length != rowEnd)
            break;
        tail += length;
        end = run->start;
        rowEnd = run->from;
    }
    return tail;
}

bool TableRowWriter::worthSpreading(const RowidPlan& plan, const Rows& rows)
{
    if (rows.empty() || !DenseRowids::spreadable(rows.front().rowid, rows.back().rowid))
        return false;
    std::size_t renumbered = 0;
    for (const RowidPlan::Slot& slot : plan.slots()) {
        if (slot.old != RowidPlan::NoRow && !plan.inPlace(slot))
            ++renumbered;
    }
    // Counts stored rows that would move to another rowid. Of 10 rows, 6 moving is worth a spread,
    // 5 is not.
    return renumbered > rows.size() / 2;
}

TableRowWriter::Result TableRowWriter::spreadRowids(std::size_t rowCount)
{
    const long long changed = DenseRowids::spread(m_db, m_quotedTable);
    if (changed < 0)
        return Result::Failed;
    // Any other count means that the table does not hold the rows m_before lists.
    return changed == static_cast<long long>(rowCount) ? Result::Written : Result::Mismatch;
}

// `change` describes the table only when the result is Written. After Failed or Mismatch some rows
// may already be deleted or written, and `change` may be half filled.
TableRowWriter::Result TableRowWriter::write(StoredRows::Change& change)
{
    if (m_lent) {
        // The row's print is noted once the work beside has worked it out.
        const StoredRows::Row& row = m_before.rows().front();
        change.from = 0;
        change.to = 1;
        // Starts as a copy of the stored row; its print is replaced when the later work is done,
        // so `change.rows` has to keep its storage until then.
        change.rows.assign(1, row);
        m_later->addLent(m_quotedTable, row.rowid, m_wipe, *m_lent, row.print, change.rows.front().print);
        return Result::Written;
    }
    RowidPlan plan;
    // Looks up the prints already noted, unlike the method of the same name, so planning
    // serializes nothing.
    const auto printOf = [this](std::size_t k) -> const RowFingerprint& { return printAt(k); };
    const std::size_t tail = storedTail();
    if (!plan.make(m_before.rows(), m_recordCount, printOf, m_head, tail))
        return Result::Mismatch;
    // A table without gaps (rowids 1, 2, 3, ... as another program or an
    // older version wrote them) would give most rows new rowids one by one,
    // each deleted and inserted again: its rowids are all spread apart at
    // once instead, in one statement that moves every row once, and the
    // rows are planned again among the gaps that made.
    Rows spread;
    const bool spreading = worthSpreading(plan, m_before.rows());
    if (spreading) {
        const Result result = spreadRowids(m_before.size());
        if (result != Result::Written)
            return result;
        // Repeats in memory what the statement did to the table: rowid 3 becomes 3 * Stride. Order
        // and prints are unchanged, so the same head and tail hold for the second plan.
        spread = m_before.rows();
        for (StoredRows::Row& row : spread)
            row.rowid *= RowidPlan::Stride;
        if (!plan.make(spread, m_recordCount, printOf, m_head, tail))
            return Result::Mismatch;
    }
    const Rows& old = spreading ? spread : m_before.rows();
    // Rows given up first: new rows may take their rowids.
    for (const std::size_t row : plan.released()) {
        const Result result = remove(old[row].rowid);
        if (result != Result::Written)
            return result;
    }
    // After a spread every stored row has a new rowid: the change is the whole table.
    change.from = spreading ? 0 : plan.oldFrom();
    // If 100 rows were spread and the plan replaces rows 40 to 42 with five, the change covers 0
    // to 100 and gets 40 + 5 + 57 = 102 rows.
    change.to = spreading ? old.size() : plan.oldTo();
    change.rows.clear();
    if (spreading)
        change.rows.assign(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(plan.oldFrom()));
    change.rows.reserve(change.rows.size() + plan.slots().size() + (spreading ? old.size() - plan.oldTo() : 0));
    const auto written = [&](const RowidPlan::Slot& slot, const RowFingerprint& print) {
        return !plan.inPlace(slot) || !old[slot.old].comparable || old[slot.old].print != print;
    };
    // A table rewritten by the hundreds is left to the work beside the
    // window whole, in its order.
    m_allLater = false;
    if (m_later) {
        // Counted before the first write, since the choice must be the same for all the rows
        // written below. The slots follow the records from newFrom() on, one each.
        std::size_t writes = 0;
        std::size_t at = plan.newFrom();
        for (const RowidPlan::Slot& slot : plan.slots())
            writes += written(slot, printAt(at++)) ? 1 : 0;
        m_allLater = writes >= ManyRows;
    }
    std::size_t k = plan.newFrom();
    for (const RowidPlan::Slot& slot : plan.slots()) {
        const RowFingerprint& print = printAt(k);
        Result result = Result::Written;
        // A stored row that moves is also inserted, under its new rowid; its old one is among
        // those released above.
        if (!plan.inPlace(slot))
            result = insert(slot.rowid, recordAt(k));
        else if (written(slot, print))
            result = update(slot.rowid, recordAt(k));
        if (result != Result::Written)
            return result;
        // Noted even when the row was left as it is, because the change replaces its whole range.
        change.rows.push_back(StoredRows::Row{slot.rowid, print, true});
        ++k;
    }
    if (spreading)
        change.rows.insert(change.rows.end(), old.begin() + static_cast<std::ptrdiff_t>(plan.oldTo()), old.end());
    return Result::Written;
}

TableRowWriter::Result TableRowWriter::stepChanging(DB_SQLite& db, DB_SQLite_Statement& statement)
{
    const int rc = statement.step();
    if (rc != SQLITE_DONE) {
        db.keepSQLiteError();
        statement.reset();
        return Result::Failed;
    }
    // A rowid is unique, so the count is 1 or 0; 0 means that the expected row is not in the
    // table. It is read before the statement is reset.
    const bool one = db.rowsChangedByLast() == 1;
    statement.reset();
    return one ? Result::Written : Result::Mismatch;
}

bool TableRowWriter::bindRow(DB_SQLite& db, DB_SQLite_Statement& statement, const char* sqlHead,
                             const std::string& quotedTable, const char* sqlTail, int formAt, long long rowid,
                             const std::string& form)
{
    // Prepared on first use and kept by the caller, so further rows only bind new values.
    if (!statement.isValid()) {
        statement = db.prepare(sqlHead + quotedTable + sqlTail);
        if (!statement.isValid())
            return false;
    }
    // The two statements order their parameters differently: the update has the text first and the
    // rowid second, the insert the other way round.
    if (!statement.bindText(formAt, form) || !statement.bindInt64(formAt == 1 ? 2 : 1, rowid)) {
        db.keepSQLiteError();
        statement.reset();
        return false;
    }
    return true;
}

TableRowWriter::Result TableRowWriter::updateRow(DB_SQLite& db, DB_SQLite_Statement& statement,
                                                 const std::string& quotedTable, long long rowid,
                                                 const std::string& form)
{
    if (!bindRow(db, statement, "UPDATE ", quotedTable, " SET DATA=? WHERE rowid=?", 1, rowid, form))
        return Result::Failed;
    return stepChanging(db, statement);
}

TableRowWriter::Result TableRowWriter::insertRow(DB_SQLite& db, DB_SQLite_Statement& statement,
                                                 const std::string& quotedTable, long long rowid,
                                                 const std::string& form)
{
    if (!bindRow(db, statement, "INSERT INTO ", quotedTable, "(rowid,DATA) VALUES(?,?)", 2, rowid, form))
        return Result::Failed;
    // A rowid taken already means the table holds rows the stored ones do not know.
    const int rc = statement.step();
    // The low byte is the primary result code. An extended code such as SQLITE_CONSTRAINT_ROWID,
    // 2579, gives 19, which is SQLITE_CONSTRAINT. That case is reported as Mismatch and keeps no
    // error text.
    if (rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CONSTRAINT)
        db.keepSQLiteError();
    statement.reset();
    if ((rc & 0xff) == SQLITE_CONSTRAINT)
        return Result::Mismatch;
    return rc == SQLITE_DONE ? Result::Written : Result::Failed;
}

TableRowWriter::Result TableRowWriter::update(long long rowid, DB_Data_Base& record)
{
    const std::string& form = formToWrite(record);
    if (!leftForLater(form))
        return updateRow(m_db, m_update, m_quotedTable, rowid, form);
    // Written here means handed over, not yet in the table. takeForm() may empty the string `form`
    // refers to, so it is not to be read afterwards.
    m_later->add(m_quotedTable, rowid, LaterRowWrites::Kind::Update, m_wipe, takeForm(form));
    return Result::Written;
}

TableRowWriter::Result TableRowWriter::insert(long long rowid, DB_Data_Base& record)
{
    const std::string& form = formToWrite(record);
    if (!leftForLater(form))
        return insertRow(m_db, m_insert, m_quotedTable, rowid, form);
    m_later->add(m_quotedTable, rowid, LaterRowWrites::Kind::Insert, m_wipe, takeForm(form));
    return Result::Written;
}

// Deletes at once even when other writes are left for later, because the rowid may be taken by a
// row inserted right after.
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
    return stepChanging(m_db, m_delete);
}
