#include "ProjectTableRows.h"

#include "LiteralCode.h"

std::string quotedProjectTable(ProjectTable table)
{
    return quotedTableName(projectTableName(table));
}

// Rows come back in the order they were written.
std::string selectDataSql(const std::string& quotedTable, bool inRange)
{
    return "SELECT DATA FROM " + quotedTable + (inRange ? " WHERE rowid BETWEEN ? AND ?" : "") + " ORDER BY rowid";
}

// The text is decoded straight from SQLite's buffer into the record rather
// than copied in scrambled and decoded there: the same result, two copies
// less per row.
void readRowInto(DB_Data_Base& record, std::string_view rowText, bool unscramble)
{
    record.loadText(std::string());
    std::string& text = record.recordText();
    if (unscramble) {
        text.resize(unscrambledCapacity(rowText.size()));
        text.resize(unscrambleInto(rowText.data(), rowText.size(), text.data()));
    } else {
        text.assign(rowText);
    }
    record.parse();
}

std::vector<RowRange> rowParts(DB_SQLite& db, ProjectTable table, int count)
{
    std::vector<RowRange> parts(1);
    // Each bound in a query of its own: SQLite finds a lone min() or max()
    // of the rowid at once, both in one query only by a scan of the table.
    const std::string quoted = quotedProjectTable(table);
    DB_SQLite_Statement bounds =
        db.prepare("SELECT (SELECT min(rowid) FROM " + quoted + "), (SELECT max(rowid) FROM " + quoted + ")");
    if (count < 2 || !bounds.isValid() || bounds.step() != SQLITE_ROW)
        return parts;
    // In unsigned arithmetic, as the span may exceed the signed range.
    const auto low = static_cast<unsigned long long>(bounds.columnInt64(0));
    const auto high = static_cast<unsigned long long>(bounds.columnInt64(1));
    if (bounds.columnInt64(1) <= bounds.columnInt64(0))
        return parts;
    const unsigned long long step = (high - low) / static_cast<unsigned long long>(count) + 1;
    for (int i = 1; i < count; ++i) {
        const unsigned long long offset = step * static_cast<unsigned long long>(i);
        if (offset > high - low)
            break;
        const auto first = static_cast<long long>(low + offset);
        parts.back().last = first - 1;
        parts.emplace_back().first = first;
    }
    return parts;
}
