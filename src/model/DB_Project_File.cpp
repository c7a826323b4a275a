#include "DB_Project_File.h"

#include "LiteralCode.h"
#include "ProjectTableRows.h"
#include "ProjectTables.h"
#include "StudioAssert.h"
#include "TraceLog.h"
#include "VariableTreeRows.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <string>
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

// The variable tree from its three tables: groups first, then the variables,
// which create the groups they miss.
bool readAddressTree(DB_SQLite& db, DB_Address_Database& tree, bool unscramble)
{
    tree.beginLoading();
    const bool read = readTableRows(db, ProjectTable::MainGroups,
                                    [&](std::string_view text) {
                                        DB_Address_Main_Group mainGroup;
                                        readRowInto(mainGroup, text, unscramble);
                                        tree.addMainGroup(mainGroup);
                                    })
        && readTableRows(db, ProjectTable::MiddleGroups,
                         [&](std::string_view text) {
                             DB_Address_Middle_Group middleGroup;
                             readRowInto(middleGroup, text, unscramble);
                             tree.addMiddleGroup(middleGroup);
                         })
        && readVariableRows(db, tree, unscramble);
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
bool readPages(DB_SQLite& db, List& list, void (List::*addPage)(const Page&), void (Page::*addItem)(Item&&),
               std::vector<Item> Page::*items, ProjectTable pageTable, ProjectTable itemTable, bool unscramble,
               const char* kind, ItemLosses& losses)
{
    Page* page = nullptr;
    return readTableRows(db, pageTable,
                         [&](std::string_view text) {
                             Page record;
                             readRowInto(record, text, unscramble);
                             (list.*addPage)(record);
                         })
        && readTableRows(db, itemTable, [&](std::string_view text) {
               Item item;
               readRowInto(item, text, unscramble);
               if (!page || page->id != item.pageId)
                   page = list.findPage(item.pageId);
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
           });
}

bool readWidgetPages(DB_SQLite& db, DB_Widget_Page_List& list, bool unscramble, ItemLosses& losses)
{
    return readPages<DB_Widget_Page_List, DB_Widget_Page, DB_Widget>(
        db, list, &DB_Widget_Page_List::addPage, &DB_Widget_Page::addWidget, &DB_Widget_Page::widgets,
        ProjectTable::WidgetPages, ProjectTable::Widgets, unscramble, "widget", losses);
}

bool readFbPages(DB_SQLite& db, DB_FB_Page_List& list, bool unscramble, ItemLosses& losses)
{
    return readPages<DB_FB_Page_List, DB_FB_Page, DB_FB_Control>(
        db, list, &DB_FB_Page_List::addPage, &DB_FB_Page::addControl, &DB_FB_Page::controls, ProjectTable::FbPages,
        ProjectTable::FbControls, unscramble, "block", losses);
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

bool DB_Project_File::open(const char* path, OpenParts parts)
{
    close();
    if (!path) {
        setError("Kein Dateiname angegeben.");
        return false;
    }
    if (!DB_SQLite::open(path))
        return false;
    m_path = path;
    // SQLite reads nothing at open: a text file or a damaged database shows
    // only at the first statement. Any failure leaves nothing behind that a
    // later save could write over the file.
    m_openLosses = OpenLosses();
    m_programPagesRead = parts == OpenParts::Everything;
    const bool loaded = createTables() && loadAddressTree(true) && readSingleRecords() && loadWidgetPages(true)
        && (!m_programPagesRead || loadFbPages(true));
    m_openLosses.rowsWithoutData = rowsWithoutData();
    if (!loaded) {
        const std::string error = lastError();
        close();
        setError(error);
        return false;
    }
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
    return true;
}

bool DB_Project_File::close()
{
    const bool closed = DB_SQLite::close();
    clear();
    // Pages of this project must not show up in the next one.
    m_widgetPages.clear();
    m_fbPages.clear();
    m_path.clear();
    m_openLosses = OpenLosses();
    m_programPagesRead = true;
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

bool DB_Project_File::save(bool stampTime)
{
    clearError();
    if (!isOpen()) {
        setClosedError();
        return false;
    }
    if (!createTables())
        return false;
    if (stampTime)
        m_project.saveTime = static_cast<int>(std::time(nullptr));
    if (!beginTransaction())
        return false;
    // The first failure ends the save: committing the rest would put an
    // incomplete project over the stored one.
    // Program pages never read are not in the model: their rows stay.
    const bool written = saveAddressTree(true) && saveWidgetPages(true) && (!m_programPagesRead || saveFbPages(true))
        && writeSingleRecords() && commitTransaction();
    // The buffer is as large as the largest record: not kept between saves.
    std::string().swap(m_scrambled);
    if (!written) {
        rollbackTransaction();
        return false;
    }
    return true;
}

std::array<DB_Project_File::SingleRecord, 7> DB_Project_File::singleRecords()
{
    return {{
        {ProjectTable::Project, &m_project},
        {ProjectTable::Connections, &m_connections},
        {ProjectTable::Knx, &m_knx},
        {ProjectTable::Korra, &m_korra},
        {ProjectTable::ModbusMaster, &m_modbusMaster},
        {ProjectTable::ModbusSlave, &m_modbusSlave},
        {ProjectTable::SmtpMail, &m_smtpMail},
    }};
}

bool DB_Project_File::writeSingleRecords()
{
    for (const SingleRecord& single : singleRecords()) {
        if (!writeRecord(projectTableName(single.table), *single.record, true, true))
            return false;
    }
    return true;
}

bool DB_Project_File::readSingleRecords()
{
    for (const SingleRecord& single : singleRecords()) {
        if (readFirstRow(projectTableName(single.table), *single.record, true) == ReadResult::Failed)
            return false;
    }
    return true;
}

bool DB_Project_File::deleteRows(ProjectTable table)
{
    return exec("DELETE FROM " + tableName(table));
}

DB_SQLite_Statement DB_Project_File::prepareInsert(ProjectTable table)
{
    return prepare(insertData(tableName(table)));
}

bool DB_Project_File::insertRow(DB_SQLite_Statement& insert, DB_Data_Base& record, bool scramble)
{
    // serialize() gives the record's own text, no copy; the stored form is
    // scrambled into one buffer that the whole save reuses.
    const std::string& text = record.serialize();
    if (scramble)
        scrambleInto(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()), m_scrambled);
    const bool done = insert.bindText(1, scramble ? m_scrambled : text) && insert.step() == SQLITE_DONE;
    if (!done)
        keepSQLiteError();
    insert.reset();
    return done;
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
    return insert.isValid() && insertRow(insert, record, scramble);
}

bool DB_Project_File::writeRecord(const std::string& table, DB_Data_Base& record, bool deleteAll, bool scramble)
{
    return writeRecord(table.c_str(), record, deleteAll, scramble);
}

DB_Project_File::ReadResult DB_Project_File::readFirstRow(const char* table, DB_Data_Base& record, bool unscramble)
{
    bool found = false;
    const bool read = readTableRows(
        *this, table,
        [&](std::string_view text) {
            readRowInto(record, text, unscramble);
            found = true;
        },
        RowsWanted::FirstWithData);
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

bool DB_Project_File::saveAddressTree(bool scramble)
{
    if (!deleteRows(ProjectTable::MainGroups) || !deleteRows(ProjectTable::MiddleGroups)
        || !deleteRows(ProjectTable::Variables))
        return false;
    DB_SQLite_Statement insertMain = prepareInsert(ProjectTable::MainGroups);
    DB_SQLite_Statement insertMiddle = prepareInsert(ProjectTable::MiddleGroups);
    DB_SQLite_Statement insertVariable = prepareInsert(ProjectTable::Variables);
    if (!insertMain.isValid() || !insertMiddle.isValid() || !insertVariable.isValid())
        return false;
    for (int mi = 0; mi < m_addressDatabase.mainGroupCount(); ++mi) {
        DB_Address_Main_Group& mainGroup = m_addressDatabase.mainGroupAt(mi);
        if (!insertRow(insertMain, mainGroup, scramble))
            return false;
        for (int di = 0; di < mainGroup.middleGroupCount(); ++di) {
            DB_Address_Middle_Group& middleGroup = mainGroup.middleGroupAt(di);
            if (!insertRow(insertMiddle, middleGroup, scramble))
                return false;
            for (int si = 0; si < middleGroup.variableCount(); ++si) {
                if (!insertRow(insertVariable, middleGroup.variableAt(si), scramble))
                    return false;
            }
        }
    }
    return true;
}

template <typename Page, typename Item>
bool DB_Project_File::savePages(std::vector<Page>& pages, std::vector<Item> Page::*items, ProjectTable pageTable,
                                ProjectTable itemTable, bool scramble)
{
    if (!deleteRows(itemTable) || !deleteRows(pageTable))
        return false;
    DB_SQLite_Statement insertPage = prepareInsert(pageTable);
    DB_SQLite_Statement insertItem = prepareInsert(itemTable);
    if (!insertPage.isValid() || !insertItem.isValid())
        return false;
    for (Page& page : pages) {
        if (!insertRow(insertPage, page, scramble))
            return false;
        for (Item& item : page.*items) {
            if (!insertRow(insertItem, item, scramble))
                return false;
        }
    }
    return true;
}

bool DB_Project_File::saveWidgetPages(bool scramble)
{
    return savePages(m_widgetPages.pages, &DB_Widget_Page::widgets, ProjectTable::WidgetPages, ProjectTable::Widgets,
                     scramble);
}

bool DB_Project_File::saveFbPages(bool scramble)
{
    return savePages(m_fbPages.pages, &DB_FB_Page::controls, ProjectTable::FbPages, ProjectTable::FbControls,
                     scramble);
}

bool DB_Project_File::loadAddressTree(bool unscramble)
{
    DB_Address_Database tree;
    if (!readAddressTree(*this, tree, unscramble))
        return false;
    m_addressDatabase = std::move(tree);
    return true;
}

bool DB_Project_File::loadWidgetPages(bool unscramble)
{
    DB_Widget_Page_List list;
    ItemLosses losses;
    if (!readWidgetPages(*this, list, unscramble, losses))
        return false;
    m_widgetPages = std::move(list);
    m_openLosses.widgetsWithoutPage = losses.withoutPage;
    m_openLosses.widgetsWithTakenId = losses.takenId;
    return true;
}

bool DB_Project_File::loadFbPages(bool unscramble)
{
    DB_FB_Page_List list;
    ItemLosses losses;
    if (!readFbPages(*this, list, unscramble, losses))
        return false;
    m_fbPages = std::move(list);
    m_openLosses.blocksWithoutPage = losses.withoutPage;
    m_openLosses.blocksWithTakenId = losses.takenId;
    return true;
}

bool DB_Project_File::deleteFileByName(const std::string& name)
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
    if (!isOpen())
        return false;
    STUDIO_ASSERT(size >= 0, return false);
    clearError();
    if (!name.empty())
        deleteFileByName(name);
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
    return execIfOpen(("DELETE FROM " + tableName(ProjectTable::Files)).c_str());
}
