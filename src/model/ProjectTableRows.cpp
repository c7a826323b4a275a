/*
 * Loads the text of a stored row into a record and settles what the record may assume about its
 * stored form. Reading fills the record's own text buffer and then parses it; noteRowRead belongs
 * after that, while the row is still the last one in the StoredRows.
 */
#include "ProjectTableRows.h"

#include "LiteralCode.h"
#include "TraceLog.h"

#include <cstring>

std::string quotedProjectTable(ProjectTable table)
{
    return quotedTableName(projectTableName(table));
}

// Rows come back in the order they were written.
std::string selectDataSql(const std::string& quotedTable)
{
    // readTableRows fetches these columns by position, DATA as 0 and rowid as 1.
    return "SELECT DATA, rowid FROM " + quotedTable + " ORDER BY rowid";
}

// The text is decoded straight from SQLite's buffer into the record rather
// than copied in scrambled and decoded there: the same result, two copies
// less per row.
namespace {

void storeAndParse(DB_Data_Base& record, std::string_view rowText, bool unscramble)
{
    std::string& text = record.recordText();
    if (unscramble) {
        // Makes room for the largest possible result first, then cuts the text to the length
        // actually decoded.
        text.resize(unscrambledCapacity(rowText.size()));
        text.resize(unscrambleInto(rowText.data(), rowText.size(), text.data()));
    } else {
        text.assign(rowText);
    }
    record.parse();
}

} // namespace

void readRowInto(DB_Data_Base& record, std::string_view rowText, bool unscramble)
{
    // Without this reset, a field missing from the row could keep its value from an earlier one.
    record.loadText(std::string());
    storeAndParse(record, rowText, unscramble);
}

void readRowIntoNew(DB_Address_Sub_Group& variable, std::string_view rowText, bool unscramble)
{
    DB_Data_Base::setSearchPosition(0);
    storeAndParse(variable, rowText, unscramble);
}

void noteRowRead(DB_Data_Base& record, const StoredRows* stored, bool trusted)
{
    // The size is tested before rows().back() is touched, and a single failed condition is enough
    // to leave the record without a trusted print.
    if (trusted && stored && stored->size() > 0 && stored->rows().back().comparable && record.readsAsStored())
        record.trustStoredPrint(stored->rows().back().print);
    else
        record.noteReadUnprinted();
}

const char* projectTableRoleOf(const char* table)
{
    for (int i = 0; i < ProjectTableCount; ++i) {
        if (std::strcmp(projectTableName(projectTableAt(i)), table) == 0)
            return projectTableRole(projectTableAt(i));
    }
    return "?";
}

void traceRowWithoutData(const char* table, long long rowid)
{
    traceMessage(TraceKindError, 0, ProjectFileComponent,
                 "project file: row %lld of the %s table has no data and is skipped\n", rowid,
                 projectTableRoleOf(table));
}
