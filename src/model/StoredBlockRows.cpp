/*
 * Finds single blocks by id in the stored rows, in two stages. The first find() has readPlaces()
 * number the pages and note the rowid of each block; after that a block is fetched by rowid,
 * parsed and kept in m_read, which answers repeated asks without the database.
 */
#include "StoredBlockRows.h"

#include "DB_Data_Base.h"
#include "DB_Page_Keys.h"
#include "DB_SQLite.h"
#include "LiteralCode.h"
#include "ProjectTableRows.h"

namespace {

// The text of a stored row, unscrambled into `buffer`.
std::string_view plainRow(std::string_view rowText, std::string& buffer)
{
    // Sized for the longest possible result, then cut to the length written. The view returned
    // lasts until the buffer's next use.
    buffer.resize(unscrambledCapacity(rowText.size()));
    buffer.resize(unscrambleInto(rowText.data(), rowText.size(), buffer.data()));
    return buffer;
}

// A field of a record text as its parse reads it.
std::string fieldOf(std::string_view text, const FieldKey& key)
{
    // The search position is static state of DB_Data_Base, so it is set back before each field.
    DB_Data_Base::setSearchPosition(0);
    return DB_Data_Base::stringValue(DB_Data_Base::findValueView(text, key, -1), std::string());
}

} // namespace

StoredBlockRows::StoredBlockRows(DB_SQLite& db)
    : m_db(db)
{
}

bool StoredBlockRows::readPlaces()
{
    m_places.clear();
    std::string buffer;
    std::unordered_map<std::string, std::size_t> pages;
    const bool pagesRead = readTableRows(m_db, ProjectTable::FbPages, [&](std::string_view text) {
        // The size before insertion is the page's position: 0 for the first. A repeated page id
        // keeps its first position.
        pages.emplace(fieldOf(plainRow(text, buffer), PageKeys::Id()), pages.size());
    });
    if (!pagesRead)
        return false;
    return readTableRows(m_db, ProjectTable::FbControls, [&](std::string_view text, long long rowid) {
        const std::string_view plain = plainRow(text, buffer);
        const auto page = pages.find(fieldOf(plain, PageKeys::PageId()));
        if (page == pages.end())
            return;
        const Place place{page->second, rowid};
        // For an id on pages 2, 0 and 1 in row order, page 0 replaces 2 and then stays, as 0 >= 1
        // is false.
        const auto [known, added] = m_places.emplace(fieldOf(plain, PageKeys::Id()), place);
        // An earlier page keeps the id; on the same page the later row stands for it.
        if (!added && known->second.page >= place.page)
            known->second = place;
    });
}

const DB_FB_Control* StoredBlockRows::find(const std::string& id)
{
    if (const auto read = m_read.find(id); read != m_read.end())
        return read->second.get();
    if (!m_placesRead) {
        // A failed read leaves m_placesRead unset, so the next ask starts over with cleared
        // places.
        if (!readPlaces())
            return nullptr;
        m_placesRead = true;
    }
    const auto place = m_places.find(id);
    if (place == m_places.end())
        return nullptr;
    DB_SQLite_Statement select =
        m_db.prepare("SELECT DATA FROM " + quotedProjectTable(ProjectTable::FbControls) + " WHERE rowid = ?");
    if (!select.isValid())
        return nullptr;
    if (!select.bindInt64(1, place->second.rowid) || select.step() != SQLITE_ROW) {
        m_db.keepSQLiteError();
        return nullptr;
    }
    auto block = std::make_unique<DB_FB_Control>();
    readRowInto(*block, select.columnTextView(0), true);
    // The row is read later than its place was noted, so its id is checked again before it is
    // kept.
    if (block->id != id)
        return nullptr;
    return m_read.emplace(id, std::move(block)).first->second.get();
}
