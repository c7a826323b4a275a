#include "DB_Project_File.h"

#include "DB_Project_Keys.h"
#include "LaterRowWrites.h"
#include "LiteralCode.h"
#include "ProjectTableRows.h"
#include "RecordIdList.h"
#include "ProjectTables.h"
#include "StudioAssert.h"
#include "TraceLog.h"
#include "VariableTreeRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

std::string tableName(ProjectTable table)
{
    return quotedProjectTable(table);
}

std::string insertData(const std::string& quotedTable)
{
    return "INSERT INTO " + quotedTable + "(DATA) VALUES(?)";
}

// The main and middle groups; `stored`, when given, takes their rows (and
// the groups trust their prints when `trusted`, see noteRowRead).
bool readAddressGroupRows(DB_SQLite& db, DB_Address_Database& tree, bool unscramble, StoredRows stored[2],
                          bool trusted = false)
{
    const auto addMainGroup = [&](std::string_view text) {
        DB_Address_Main_Group mainGroup;
        readRowInto(mainGroup, text, unscramble);
        if (DB_Address_Main_Group* added = tree.addMainGroup(mainGroup))
            noteRowRead(*added, stored ? &stored[0] : nullptr, trusted);
    };
    const auto addMiddleGroup = [&](std::string_view text) {
        DB_Address_Middle_Group middleGroup;
        readRowInto(middleGroup, text, unscramble);
        if (DB_Address_Middle_Group* added = tree.addMiddleGroup(middleGroup))
            noteRowRead(*added, stored ? &stored[1] : nullptr, trusted);
    };
    return readTableRows(db, ProjectTable::MainGroups, addMainGroup, RowsWanted::All, stored ? &stored[0] : nullptr)
        && readTableRows(db, ProjectTable::MiddleGroups, addMiddleGroup, RowsWanted::All,
                         stored ? &stored[1] : nullptr);
}

// The variable tree from its three tables: groups first, then the variables,
// which create the groups they miss.
bool readAddressTree(DB_SQLite& db, DB_Address_Database& tree, bool unscramble, StoredRows stored[3], bool trusted)
{
    tree.beginLoading();
    const bool read = readAddressGroupRows(db, tree, unscramble, stored, trusted)
        && readVariableRows(db, tree, unscramble, &stored[2], trusted);
    if (!read)
        return false;
    tree.endLoading();
    return true;
}

// What one page reader could not take over.
struct ItemLosses {
    int withoutPage = 0;
    int takenId = 0;
};

// Pages first: a widget or block joins its page when it is added, as the
// list's own add does it (an item for no known page is dropped). The items
// of a page are stored together, so the page of the item before is tried
// first; ids are unique in a list that addPage built. An item whose id its
// page holds already replaces that one (the list's own add does so too).
template <typename List, typename Page, typename Item>
bool readPages(DB_SQLite& db, List& list, void (List::*addPage)(Page&&), void (Page::*addItem)(Item&&),
               RecordList<Item> Page::*items, ProjectTable pageTable, ProjectTable itemTable, bool unscramble,
               const char* kind, ItemLosses& losses, StoredRows stored[2], bool trusted)
{
    Page* page = nullptr;
    return readTableRows(
               db, pageTable,
               [&](std::string_view text) {
                   Page record;
                   readRowInto(record, text, unscramble);
                   noteRowRead(record, &stored[0], trusted);
                   (list.*addPage)(std::move(record));
               },
               RowsWanted::All, &stored[0])
        && readTableRows(
               db, itemTable, [&](std::string_view text) {
               Item item;
               readRowInto(item, text, unscramble);
               noteRowRead(item, &stored[1], trusted);
               // Found without handing the page out for writing: adding an
               // item to it is no change of its own record.
               if (!page || page->id != item.pageId)
                   page = const_cast<Page*>(recordWithId(list.pages.records(), item.pageId));
               if (!page) {
                   ++losses.withoutPage;
                   traceMessage(TraceKindError, 0, ProjectFileComponent,
                                "project file: %s %.64s is on page %.64s, which the file does not hold; dropped\n", kind,
                                item.id.c_str(), item.pageId.c_str());
                   return;
               }
               const std::size_t before = (page->*items).size();
               const std::string id = item.id;
               (page->*addItem)(std::move(item));
               if ((page->*items).size() == before) {
                   ++losses.takenId;
                   traceMessage(TraceKindError, 0, ProjectFileComponent,
                                "project file: %s id %.64s is taken on page %.64s; the earlier one is dropped\n", kind,
                                id.c_str(), page->id.c_str());
               }
           },
               RowsWanted::All, &stored[1]);
}

bool readWidgetPages(DB_SQLite& db, DB_Widget_Page_List& list, bool unscramble, ItemLosses& losses,
                     StoredRows stored[2], bool trusted)
{
    return readPages<DB_Widget_Page_List, DB_Widget_Page, DB_Widget>(
        db, list, &DB_Widget_Page_List::addPage, &DB_Widget_Page::addWidget, &DB_Widget_Page::widgets,
        ProjectTable::WidgetPages, ProjectTable::Widgets, unscramble, "widget", losses, stored, trusted);
}

bool readFbPages(DB_SQLite& db, DB_FB_Page_List& list, bool unscramble, ItemLosses& losses, StoredRows stored[2],
                 bool trusted)
{
    return readPages<DB_FB_Page_List, DB_FB_Page, DB_FB_Control>(
        db, list, &DB_FB_Page_List::addPage, &DB_FB_Page::addControl, &DB_FB_Page::controls, ProjectTable::FbPages,
        ProjectTable::FbControls, unscramble, "block", losses, stored, trusted);
}

// The record tables a save writes, in the order it writes them.
constexpr ProjectTable AddressTables[] = {ProjectTable::MainGroups, ProjectTable::MiddleGroups,
                                          ProjectTable::Variables};
constexpr ProjectTable ProgramPageTables[] = {ProjectTable::FbPages, ProjectTable::FbControls};

// Every save attempt of any project object has a number of its own.
std::uint64_t newSaveGeneration()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

bool isAddressTable(ProjectTable table)
{
    return std::find(std::begin(AddressTables), std::end(AddressTables), table) != std::end(AddressTables);
}

} // namespace

DB_Project_File::DB_Project_File()
{
    clear();
}

DB_Project_File::~DB_Project_File() = default;

bool DB_Project_File::open(const char* path)
{
    return open(path, OpenParts::Everything);
}

bool DB_Project_File::open(const char* path, OpenParts parts, Opening opening)
{
    close();
    if (!path) {
        setError("Kein Dateiname angegeben.");
        return false;
    }
    if (!DB_SQLite::open(path, opening))
        return false;
    // A file another program switched to a write-ahead log would keep what
    // a save writes in the log beside it, and the studio copies the file
    // alone back over the project file. A file that cannot leave the log
    // (another program has it open) still opens.
    sqlite3_exec(handle(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    m_path = path;
    // SQLite reads nothing at open: a text file or a damaged database shows
    // only at the first statement. Any failure leaves nothing behind that a
    // later save could write over the file.
    m_openLosses = OpenLosses();
    m_programPagesRead = parts == OpenParts::Everything;
    m_setupsRead = parts != OpenParts::ForOperation;
    const bool allVariables = parts != OpenParts::ForOperation;
    const bool loaded = createTables() && noteRowsTrusted() && (allVariables ? loadAddressTree(true) : readAddressGroups())
        && readSingleRecords() && loadWidgetPages(true) && (!m_programPagesRead || loadFbPages(true));
    m_openLosses.rowsWithoutData = rowsWithoutData();
    if (!loaded) {
        const Failure failure = lastFailure();
        close();
        setFailure(failure);
        return false;
    }
    noteStoredRowsCurrent();
    if (m_trustRows)
        noteListsAsRead();
    restartPrintCheck();
    return true;
}

bool DB_Project_File::openBeside(const char* path, const WorkBeside& beside, Opening opening)
{
    if (!beside)
        return open(path, OpenParts::Everything, opening);
    close();
    const auto opened = std::make_unique<DB_Project_File>();
    const bool done = beside([&opened, path, opening] { return opened->open(path, OpenParts::Everything, opening); });
    // Read whole: nothing is read later through the other object's file.
    STUDIO_ASSERT(!opened->m_variableRows && !opened->m_blockRows, return false);
    swapFile(*opened);
    return done;
}

void DB_Project_File::swapFile(DB_Project_File& other) noexcept
{
    // Each trade is a move: a member that would be copied (47 MB of a
    // Modbus setup) stops the build here.
    const auto trade = [](auto& a, auto& b) {
        using Member = std::decay_t<decltype(a)>;
        static_assert(std::is_nothrow_move_constructible_v<Member> && std::is_nothrow_move_assignable_v<Member>,
                      "a traded member moves");
        std::swap(a, b);
    };
    swapState(other);
    trade(m_widgetPages, other.m_widgetPages);
    trade(m_scrambled, other.m_scrambled);
    trade(m_stored, other.m_stored);
    trade(m_changes, other.m_changes);
    trade(m_storedState, other.m_storedState);
    trade(m_storedKnown, other.m_storedKnown);
    trade(m_serializedBySave, other.m_serializedBySave);
    trade(m_untrueBySave, other.m_untrueBySave);
    trade(m_laterRows, other.m_laterRows);
    trade(m_printsChecked, other.m_printsChecked);
    trade(m_printCheckDone, other.m_printCheckDone);
    trade(m_untrueByCheck, other.m_untrueByCheck);
    trade(m_generation, other.m_generation);
    trade(m_savingAs, other.m_savingAs);
    trade(m_fbPages, other.m_fbPages);
    trade(m_project, other.m_project);
    trade(m_connections, other.m_connections);
    trade(m_modbusMaster, other.m_modbusMaster);
    trade(m_modbusSlave, other.m_modbusSlave);
    trade(m_addressDatabase, other.m_addressDatabase);
    trade(m_knx, other.m_knx);
    trade(m_korra, other.m_korra);
    trade(m_smtpMail, other.m_smtpMail);
    trade(m_path, other.m_path);
    trade(m_openLosses, other.m_openLosses);
    trade(m_programPagesRead, other.m_programPagesRead);
    trade(m_setupsRead, other.m_setupsRead);
    trade(m_trustRows, other.m_trustRows);
    trade(m_variableRows, other.m_variableRows);
    trade(m_blockRows, other.m_blockRows);
}

template <typename Record, typename List>
bool DB_Project_File::rowsHoldList(const List& records, std::size_t& row, const StoredRows& stored)
{
    const std::vector<StoredRows::Row>& rows = stored.rows();
    if (row + records.size() > rows.size())
        return false;
    for (const Record& record : records) {
        const StoredRows::Row& held = rows[row++];
        if (!held.comparable || !record.trustsStoredPrint() || !(record.storedPrint() == held.print))
            return false;
    }
    return true;
}

void DB_Project_File::noteListsAsRead()
{
    // A list is taken as its stored rows only where the whole table holds
    // the lists' records in order, each trusting its row, and nothing else
    // (no row without data, nothing dropped or doubled).
    const std::uint64_t generation = newSaveGeneration();
    bool noted = false;
    const auto noteTable = [&](ProjectTable table, auto forEachList) {
        const StoredRows& stored = storedRows(table);
        std::size_t row = 0;
        bool held = true;
        forEachList([&](const auto& records, ListSaveState&) {
            using Record = typename std::decay_t<decltype(records)>::value_type;
            held = held && rowsHoldList<Record>(records, row, stored);
        });
        if (!held || row != stored.size())
            return;
        row = 0;
        forEachList([&](const auto& records, ListSaveState& state) {
            state.noteRead(generation, row, records.size());
            row += records.size();
        });
        noted = true;
    };
    if (!m_variableRows) {
        noteTable(ProjectTable::Variables, [&](auto each) {
            for (const DB_Address_Main_Group& mainGroup : m_addressDatabase.mainGroups()) {
                for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
                    each(middleGroup.variables(), middleGroup.variablesSaveState());
            }
        });
    }
    const auto notePages = [&](const auto& pages, auto items, ProjectTable pageTable, ProjectTable itemTable) {
        noteTable(pageTable, [&](auto each) { each(pages, pages.saveState()); });
        noteTable(itemTable, [&](auto each) {
            for (const auto& page : pages)
                each(page.*items, (page.*items).saveState());
        });
    };
    notePages(m_widgetPages.pages, &DB_Widget_Page::widgets, ProjectTable::WidgetPages, ProjectTable::Widgets);
    if (m_programPagesRead)
        notePages(m_fbPages.pages, &DB_FB_Page::controls, ProjectTable::FbPages, ProjectTable::FbControls);
    if (noted)
        m_generation = generation;
}

bool DB_Project_File::noteRowsTrusted()
{
    // The rows of a file this very version saved hold what its save writes
    // for the records they make: their prints are kept from the open, so
    // the first save serializes only what changed. A file of another
    // version or program (or without a header) gets every record
    // serialized once by its first save.
    DB_Project header;
    const ReadResult read = readFirstRow(projectTableName(ProjectTable::Project), header, true);
    if (read == ReadResult::Failed)
        return false;
    const std::optional<std::string_view> version = header.findField(ProjectKeys::ProgramVersion());
    m_trustRows = read == ReadResult::Row && version && *version == DB_Project::currentProgramVersion();
    return true;
}

bool DB_Project_File::readProgramPages()
{
    if (m_programPagesRead)
        return true;
    if (!isOpen()) {
        setClosedError();
        return false;
    }
    if (!loadFbPages(true))
        return false;
    m_programPagesRead = true;
    m_blockRows.reset();
    return true;
}

const DB_FB_Control* DB_Project_File::findBlock(const std::string& id)
{
    if (m_programPagesRead) {
        for (const DB_FB_Page& page : std::as_const(m_fbPages.pages)) {
            for (const DB_FB_Control& block : page.controls) {
                if (block.id == id)
                    return &block;
            }
        }
        return nullptr;
    }
    if (!isOpen())
        return nullptr;
    if (!m_blockRows)
        m_blockRows = std::make_unique<StoredBlockRows>(*this);
    return m_blockRows->find(id);
}

bool DB_Project_File::close()
{
    // The supply reads from the file: it goes first.
    m_addressDatabase.setSupply(nullptr);
    m_variableRows.reset();
    m_blockRows.reset();
    const bool closed = DB_SQLite::close();
    clear();
    // Pages of this project must not show up in the next one.
    m_widgetPages.clear();
    m_fbPages.clear();
    m_path.clear();
    m_openLosses = OpenLosses();
    m_programPagesRead = true;
    m_setupsRead = true;
    forgetStoredRows();
    restartPrintCheck();
    return closed;
}

void DB_Project_File::clear()
{
    m_addressDatabase.clear();
    m_modbusMaster.clear();
    m_smtpMail.clear();
    m_modbusSlave.clear();
    m_project.clear();
    m_connections.clear();
    m_knx.clear();
    m_korra.clear();
}

bool DB_Project_File::createTables()
{
    for (int i = 0; i < ProjectTableCount; ++i) {
        const ProjectTable table = projectTableAt(i);
        if (!createTable(projectTableName(table), projectTableColumns(table)))
            return false;
    }
    return true;
}

bool DB_Project_File::save(bool stampTime, const WorkBeside& beside)
{
    clearError();
    if (!isOpen()) {
        setClosedError();
        return false;
    }
    // Asked before this save runs a statement of its own.
    bool storedCurrent = storedRowsCurrent();
    if (!createTables())
        return false;
    if (stampTime)
        project().saveTime = static_cast<int>(std::time(nullptr));
    // The first failure ends the save: committing the rest would put an
    // incomplete project over the stored one. A table found to hold other
    // rows than the stored rows say is read again and written once more.
    TableRowWriter::Result result = TableRowWriter::Result::Failed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!beginTransaction())
            break;
        forgetChanges();
        m_serializedBySave = 0;
        m_untrueBySave = 0;
        if (!storedCurrent)
            m_generation = 0;
        m_savingAs = newSaveGeneration();
        LaterRowWrites laterRows;
        m_laterRows = beside ? &laterRows : nullptr;
        result = storedCurrent || readStoredRows() ? writeTables() : TableRowWriter::Result::Failed;
        m_laterRows = nullptr;
        // The rows left to the end go with the commit.
        const auto finish = [this, &laterRows, &result] {
            if (result == TableRowWriter::Result::Written)
                result = laterRows.writeAll(*this);
            // Writes outside the save (the stored files) overwrite what they free.
            setSecureDelete(SecureDelete::Full);
            return result == TableRowWriter::Result::Written && commitTransaction();
        };
        const bool committed =
            laterRows.empty() || result != TableRowWriter::Result::Written ? finish() : beside(finish);
        laterRows.returnLent();
        if (committed) {
            for (std::size_t i = 0; i < m_stored.size(); ++i)
                m_stored[i].apply(m_changes[i]);
            forgetChanges();
            noteStoredRowsCurrent();
            m_generation = m_savingAs;
            std::string().swap(m_scrambled);
            // What the net found before is written; what it checked may
            // have been trusted anew.
            restartPrintCheck();
            return true;
        }
        rollbackTransaction();
        forgetStoredRows();
        if (result != TableRowWriter::Result::Mismatch)
            break;
        storedCurrent = false;
    }
    if (result == TableRowWriter::Result::Mismatch)
        setError("Die Projektdatei hält andere Zeilen als gelesen; sie wurde nicht geändert.");
    // The buffer is as large as the largest record: not kept between saves.
    std::string().swap(m_scrambled);
    forgetChanges();
    return false;
}

bool DB_Project_File::saveCopyTo(const char* path, bool stampTime, bool* filesCarried, const WorkBeside& beside)
{
    if (filesCarried)
        *filesCarried = false;
    clearError();
    if (!isOpen()) {
        setClosedError();
        return false;
    }
    DB_SQLite target;
    if (!path || !target.open(path)) {
        setFailure(path ? target.lastFailure() : Failure{"Kein Dateiname angegeben."});
        return false;
    }
    // What the open file holds besides the model (the stored files) comes
    // along when this connection can still read it; the record tables are
    // brought to the model by the save below either way.
    const bool carried = target.copyFrom(*this);
    if (filesCarried)
        *filesCarried = carried;
    // The rows the save compares with are those of the new file; the file
    // this object has open is left as it was, and so are the rows noted for it.
    forgetStoredRows();
    swapConnection(target);
    const bool saved = save(stampTime, beside);
    swapConnection(target);
    forgetStoredRows();
    if (!saved)
        return false;
    if (!target.close()) {
        setFailure(target.lastFailure());
        return false;
    }
    return true;
}

void DB_Project_File::restartPrintCheck()
{
    m_printsChecked = 0;
    m_printCheckDone = false;
    m_untrueByCheck = 0;
}

bool DB_Project_File::checkPrints(std::chrono::milliseconds budget)
{
    using Clock = std::chrono::steady_clock;
    if (m_printCheckDone || !isOpen())
        return true;
    const Clock::time_point end = Clock::now() + budget;
    std::string buffer;
    std::size_t at = 0;
    bool first = true;
    bool stopped = false;
    // Walked as const lists, which hand out nothing for writing; a record
    // found changed is marked as a hand-out would have marked it, and its
    // list counts the edit, so the save walks it record by record.
    const auto check = [&](const DB_Data_Base& record, ListSaveState* list, ProjectTable table) {
        if (at < m_printsChecked) {
            ++at;
            return true;
        }
        if (!first && Clock::now() >= end) {
            stopped = true;
            return false;
        }
        first = false;
        ++at;
        auto& checked = const_cast<DB_Data_Base&>(record);
        // A print kept for a record handed out before the save that worked
        // it out is checked too: a close without another save would lose
        // what was written into it since.
        if (!record.knowsStoredPrint() || TableRowWriter::storedPrintOf(checked, buffer) == record.storedPrint())
            return true;
        checked.markChanged();
        if (list)
            list->noteEdit();
        ++m_untrueByCheck;
        traceMessage(TraceKindError, 0, ProjectFileComponent,
                     "project file: a record of the %s table changed past its mark; the next save writes it\n",
                     projectTableRole(table));
        return true;
    };
    // A list the walk is past as a whole is passed without a look at its records.
    const auto checkList = [&](const auto& records, ListSaveState* list, ProjectTable table) {
        if (stopped)
            return false;
        if (at + records.size() <= m_printsChecked) {
            at += records.size();
            return true;
        }
        for (const auto& record : records) {
            if (!check(record, list, table))
                return false;
        }
        return true;
    };
    const auto checkPages = [&](const auto& pages, auto items, ProjectTable pageTable, ProjectTable itemTable) {
        if (!checkList(pages, &pages.saveState(), pageTable))
            return false;
        for (const auto& page : pages) {
            if (!checkList(page.*items, &(page.*items).saveState(), itemTable))
                return false;
        }
        return true;
    };
    bool done = true;
    for (const SingleRecord& single : singleRecords()) {
        // A setup never read is not in the model: a save leaves its row.
        if ((single.operated || m_setupsRead) && !check(*single.record, nullptr, single.table)) {
            done = false;
            break;
        }
    }
    // A tree that holds only the variables looked up is not saved.
    if (done && !m_variableRows) {
        for (const DB_Address_Main_Group& mainGroup : m_addressDatabase.mainGroups()) {
            if (!check(mainGroup, nullptr, ProjectTable::MainGroups)
                || !checkList(mainGroup.middleGroups(), nullptr, ProjectTable::MiddleGroups)) {
                done = false;
                break;
            }
            for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups()) {
                done = done && checkList(middleGroup.variables(), &middleGroup.variablesSaveState(),
                                         ProjectTable::Variables);
            }
            if (!done)
                break;
        }
    }
    done = done && checkPages(std::as_const(m_widgetPages.pages), &DB_Widget_Page::widgets, ProjectTable::WidgetPages,
                              ProjectTable::Widgets);
    if (m_programPagesRead) {
        done = done && checkPages(std::as_const(m_fbPages.pages), &DB_FB_Page::controls, ProjectTable::FbPages,
                                  ProjectTable::FbControls);
    }
    m_printsChecked = at;
    m_printCheckDone = done;
    return done;
}

void DB_Project_File::forgetChanges()
{
    for (StoredRows::Change& change : m_changes)
        change = StoredRows::Change();
}

DB_Project_File::FileState DB_Project_File::fileState()
{
    FileState state;
    state.execs = execCount();
    state.changes = rowsChangedSinceOpen();
    state.dataVersion = dataVersion();
    state.schemaVersion = schemaVersion();
    return state;
}

bool DB_Project_File::storedRowsCurrent()
{
    return m_storedKnown && isOpen() && fileState() == m_storedState;
}

void DB_Project_File::noteStoredRowsCurrent()
{
    m_storedState = fileState();
    m_storedKnown = true;
}

void DB_Project_File::forgetStoredRows()
{
    m_storedKnown = false;
    m_generation = 0;
    for (StoredRows& stored : m_stored)
        stored.clear();
}

bool DB_Project_File::readStoredRows()
{
    for (int i = 0; i < ProjectTableCount; ++i) {
        const ProjectTable table = projectTableAt(i);
        if (table == ProjectTable::Files)
            continue;
        if (!m_programPagesRead && (table == ProjectTable::FbPages || table == ProjectTable::FbControls))
            continue;
        if (m_variableRows && isAddressTable(table))
            continue;
        if (!storedRows(table).read(*this, projectTableName(table)))
            return false;
    }
    return true;
}

template <typename Operation>
bool DB_Project_File::keepingStoredRows(Operation operation)
{
    const bool current = storedRowsCurrent();
    const bool done = operation();
    if (current)
        noteStoredRowsCurrent();
    return done;
}

template <typename AddRecords>
TableRowWriter::Result DB_Project_File::writeTable(ProjectTable table, AddRecords addRecords)
{
    const auto i = static_cast<std::size_t>(table);
    TableRowWriter writer(*this, projectTableName(table), m_stored[i], true, m_scrambled);
    // A row replaced or removed leaves its old bytes in the file's free
    // pages unless SQLite overwrites them with zeros: a password's are, the
    // others are not, which spares a setup of megabytes as many writes
    // again (the Modbus master's 47 MB took a fifth of a second to wipe).
    const SecureDelete wipe = projectTableHoldsCredentials(table) ? SecureDelete::Full : SecureDelete::Fast;
    setSecureDelete(wipe);
    writer.leaveRowsTo(m_laterRows, wipe);
    addRecords(writer);
    m_serializedBySave += writer.serialized();
    m_untrueBySave += writer.untruePrints();
    return writer.write(m_changes[i]);
}

template <typename Record, typename List>
void DB_Project_File::writeList(TableRowWriter& writer, const List& records, ListSaveState& state)
{
    // Walked as a const list, which marks nothing; writing a record's
    // stored form does not change it.
    const std::size_t start = writer.recordCount();
    const std::size_t count = records.size();
    if (count > 0 && state.unchangedSince(m_generation, count)) {
        writer.addStored(const_cast<Record&>(records.front()), sizeof(Record), count, state.storedStart());
    } else {
        const std::shared_ptr<std::uint64_t>& edits = state.sharedEdits();
        for (const Record& record : records) {
            auto& written = const_cast<Record&>(record);
            written.attachList(edits);
            writer.add(written);
        }
    }
    state.noteSaved(m_savingAs, start, count);
}

TableRowWriter::Result DB_Project_File::writeTables()
{
    using Result = TableRowWriter::Result;
    // A tree that holds only the variables looked up is not the stored one:
    // its rows stay.
    Result result = m_variableRows ? Result::Written : writeAddressTree();
    if (result == Result::Written)
        result = writePages(m_widgetPages.pages, &DB_Widget_Page::widgets, ProjectTable::WidgetPages,
                            ProjectTable::Widgets);
    // Program pages never read are not in the model: their rows stay.
    if (result == Result::Written && m_programPagesRead)
        result = writePages(m_fbPages.pages, &DB_FB_Page::controls, ProjectTable::FbPages, ProjectTable::FbControls);
    for (const SingleRecord& single : singleRecords()) {
        if (result != Result::Written)
            break;
        // A setup never read is not in the model: its row stays.
        if (!single.operated && !m_setupsRead)
            continue;
        result = writeTable(single.table, [&](TableRowWriter& writer) { writer.addSole(*single.record); });
    }
    return result;
}

TableRowWriter::Result DB_Project_File::writeAddressTree()
{
    using Result = TableRowWriter::Result;
    DB_Address_Database& tree = m_addressDatabase;
    Result result = writeTable(ProjectTable::MainGroups, [&](TableRowWriter& writer) {
        for (int mi = 0; mi < tree.mainGroupCount(); ++mi)
            writer.add(tree.mainGroupAt(mi));
    });
    if (result == Result::Written) {
        result = writeTable(ProjectTable::MiddleGroups, [&](TableRowWriter& writer) {
            for (int mi = 0; mi < tree.mainGroupCount(); ++mi) {
                DB_Address_Main_Group& mainGroup = tree.mainGroupAt(mi);
                for (int di = 0; di < mainGroup.middleGroupCount(); ++di)
                    writer.add(mainGroup.middleGroupAt(di));
            }
        });
    }
    if (result == Result::Written) {
        result = writeTable(ProjectTable::Variables, [&](TableRowWriter& writer) {
            for (int mi = 0; mi < tree.mainGroupCount(); ++mi) {
                const DB_Address_Main_Group& mainGroup = tree.mainGroupAt(mi);
                for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
                    writeList<DB_Address_Sub_Group>(writer, middleGroup.variables(), middleGroup.variablesSaveState());
            }
        });
    }
    return result;
}

template <typename Page, typename Item>
TableRowWriter::Result DB_Project_File::writePages(const RecordList<Page>& pages, RecordList<Item> Page::*items,
                                                   ProjectTable pageTable, ProjectTable itemTable)
{
    const TableRowWriter::Result result = writeTable(
        pageTable, [&](TableRowWriter& writer) { writeList<Page>(writer, pages, pages.saveState()); });
    if (result != TableRowWriter::Result::Written)
        return result;
    return writeTable(itemTable, [&](TableRowWriter& writer) {
        for (const Page& page : pages)
            writeList<Item>(writer, page.*items, (page.*items).saveState());
    });
}

std::array<DB_Project_File::SingleRecord, 7> DB_Project_File::singleRecords()
{
    return {{
        // The operating client matches the header, adds to the connections
        // and sends its telegrams from the KNX address.
        {ProjectTable::Project, &m_project, true},
        {ProjectTable::Connections, &m_connections, true},
        {ProjectTable::Knx, &m_knx, true},
        {ProjectTable::Korra, &m_korra, false},
        {ProjectTable::ModbusMaster, &m_modbusMaster, false},
        {ProjectTable::ModbusSlave, &m_modbusSlave, false},
        {ProjectTable::SmtpMail, &m_smtpMail, false},
    }};
}

bool DB_Project_File::readSingleRecords()
{
    for (const SingleRecord& single : singleRecords()) {
        if (!single.operated && !m_setupsRead)
            continue;
        StoredRows& stored = storedRows(single.table);
        const ReadResult read = readFirstRow(projectTableName(single.table), *single.record, true, &stored);
        if (read == ReadResult::Failed)
            return false;
        // The one row read is the table's only row: its print is that of the
        // stored rows' first (and only) row.
        if (read == ReadResult::Row && stored.size() == 1)
            noteRowRead(*single.record, &stored, m_trustRows);
    }
    return true;
}

bool DB_Project_File::writeRecord(const char* table, DB_Data_Base& record, bool deleteAll, bool scramble)
{
    clearError();
    if (!isOpen()) {
        setClosedError();
        return false;
    }
    const std::string quoted = quotedTableName(table);
    if (deleteAll && !exec("DELETE FROM " + quoted))
        return false;
    DB_SQLite_Statement insert = prepare(insertData(quoted));
    if (!insert.isValid())
        return false;
    const std::string& text = record.serialize();
    std::string scrambled;
    if (scramble)
        scrambleInto(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), scrambled);
    if (!insert.bindText(1, scramble ? scrambled : text) || insert.step() != SQLITE_DONE) {
        keepSQLiteError();
        return false;
    }
    return true;
}

bool DB_Project_File::writeRecord(const std::string& table, DB_Data_Base& record, bool deleteAll, bool scramble)
{
    return writeRecord(table.c_str(), record, deleteAll, scramble);
}

DB_Project_File::ReadResult DB_Project_File::readFirstRow(const char* table, DB_Data_Base& record, bool unscramble,
                                                          StoredRows* stored)
{
    bool found = false;
    const bool read = readTableRows(
        *this, table,
        [&](std::string_view text) {
            readRowInto(record, text, unscramble);
            found = true;
        },
        RowsWanted::FirstWithData, stored);
    if (!read)
        return ReadResult::Failed;
    return found ? ReadResult::Row : ReadResult::NoRow;
}

bool DB_Project_File::readRecord(const char* table, DB_Data_Base& record, bool unscramble)
{
    clearError();
    return readFirstRow(table, record, unscramble) == ReadResult::Row;
}

bool DB_Project_File::readRecord(const std::string& table, DB_Data_Base& record, bool unscramble)
{
    return readRecord(table.c_str(), record, unscramble);
}

bool DB_Project_File::loadAddressTree(bool unscramble)
{
    DB_Address_Database tree;
    StoredRows stored[3];
    if (!readAddressTree(*this, tree, unscramble, stored, m_trustRows))
        return false;
    m_addressDatabase = std::move(tree);
    m_variableRows.reset();
    for (std::size_t i = 0; i < 3; ++i)
        storedRows(AddressTables[i]) = std::move(stored[i]);
    return true;
}

bool DB_Project_File::readAddressGroups()
{
    auto variableRows = std::make_unique<StoredVariableRows>(*this);
    DB_Address_Database tree;
    if (!readAddressGroupRows(*this, tree, true, nullptr) || !variableRows->read(true))
        return false;
    m_addressDatabase = std::move(tree);
    m_variableRows = std::move(variableRows);
    m_addressDatabase.setSupply(m_variableRows.get());
    return true;
}

bool DB_Project_File::loadWidgetPages(bool unscramble)
{
    DB_Widget_Page_List list;
    ItemLosses losses;
    StoredRows stored[2];
    if (!readWidgetPages(*this, list, unscramble, losses, stored, m_trustRows))
        return false;
    m_widgetPages = std::move(list);
    storedRows(ProjectTable::WidgetPages) = std::move(stored[0]);
    storedRows(ProjectTable::Widgets) = std::move(stored[1]);
    m_openLosses.widgetsWithoutPage = losses.withoutPage;
    m_openLosses.widgetsWithTakenId = losses.takenId;
    return true;
}

bool DB_Project_File::loadFbPages(bool unscramble)
{
    DB_FB_Page_List list;
    ItemLosses losses;
    StoredRows stored[2];
    if (!readFbPages(*this, list, unscramble, losses, stored, m_trustRows))
        return false;
    m_fbPages = std::move(list);
    for (std::size_t i = 0; i < 2; ++i)
        storedRows(ProgramPageTables[i]) = std::move(stored[i]);
    m_openLosses.blocksWithoutPage = losses.withoutPage;
    m_openLosses.blocksWithTakenId = losses.takenId;
    return true;
}

bool DB_Project_File::deleteFileByName(const std::string& name)
{
    return keepingStoredRows([&] { return deleteFile(name); });
}

bool DB_Project_File::deleteFile(const std::string& name)
{
    clearError();
    if (!isOpen())
        return false;
    DB_SQLite_Statement remove = prepare("DELETE FROM " + tableName(ProjectTable::Files) + " WHERE FILENAME = ?");
    if (!remove.isValid())
        return false;
    if (!remove.bindText(1, name) || remove.step() != SQLITE_DONE) {
        keepSQLiteError();
        return false;
    }
    return true;
}

bool DB_Project_File::putFile(const std::string& name, const unsigned char* data, int size)
{
    return keepingStoredRows([&] { return insertFile(name, data, size); });
}

bool DB_Project_File::insertFile(const std::string& name, const unsigned char* data, int size)
{
    if (!isOpen())
        return false;
    STUDIO_ASSERT(size >= 0, return false);
    clearError();
    if (!name.empty())
        deleteFile(name);
    DB_SQLite_Statement insert = prepare("INSERT INTO " + tableName(ProjectTable::Files) + "(FILENAME,DATA) VALUES(?,?)");
    if (!insert.isValid())
        return false;
    if (!insert.bindText(1, name) || !insert.bindBlob(2, data, size) || insert.step() != SQLITE_DONE) {
        keepSQLiteError();
        return false;
    }
    return true;
}

bool DB_Project_File::getFile(const std::string& name, unsigned char*& data, int& size)
{
    data = nullptr;
    size = 0;
    if (name.empty() || !isOpen())
        return false;
    DB_SQLite_Statement select = prepare("SELECT DATA FROM " + tableName(ProjectTable::Files) + " WHERE FILENAME = ?");
    if (!select.isValid())
        return false;
    if (!select.bindText(1, name)) {
        keepSQLiteError();
        return false;
    }
    return stepBlob(select, data, size);
}

std::vector<std::string> DB_Project_File::listFiles()
{
    std::vector<std::string> names;
    if (!isOpen())
        return names;
    DB_SQLite_Statement select = prepare("SELECT FILENAME FROM " + tableName(ProjectTable::Files) + " ORDER BY rowid");
    if (!select.isValid())
        return names;
    for (;;) {
        const int rc = select.step();
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE)
                keepSQLiteError();
            return names;
        }
        names.push_back(select.columnText(0));
    }
}

bool DB_Project_File::removeFile(const std::string& name)
{
    return isOpen() && !name.empty() ? deleteFileByName(name) : false;
}

bool DB_Project_File::removeAllFiles()
{
    return keepingStoredRows([&] { return execIfOpen(("DELETE FROM " + tableName(ProjectTable::Files)).c_str()); });
}
