#pragma once

// Pages, blocks and widgets are identified by an id text. Lists of them add a
// record whose id is new and let an existing record of that id take the new
// one's record text: it keeps its place and everything that is not part of
// its text (a page its blocks or widgets), and loses what the text does not
// carry (a block's port names and live values).

#include <string>
#include <utility>
#include <vector>

template <typename Record>
const Record* recordWithId(const std::vector<Record>& records, const std::string& id)
{
    for (const Record& record : records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// The record, handed out for writing: marked changed.
template <typename Record>
Record* findRecordById(std::vector<Record>& records, const std::string& id)
{
    auto* found = const_cast<Record*>(recordWithId(records, id));
    if (found)
        found->markChanged();
    return found;
}

// `record` is a const or a movable Record.
template <typename Record, typename Given>
void addOrOverwriteById(std::vector<Record>& records, Given&& record)
{
    if (Record* found = findRecordById(records, record.id)) {
        // setText() marks it changed.
        Record written(std::forward<Given>(record));
        found->setText(written.serialize());
        return;
    }
    records.push_back(std::forward<Given>(record));
}

// Makes `stored` the records `current` points to, in that order, added as
// above. A stored record equal to the one given stays as it is instead of
// being copied again: a save stores every page, and a record may hold
// megabytes of texts.
template <typename Record>
void storeRecordsById(std::vector<Record>& stored, const std::vector<const Record*>& current)
{
    std::vector<Record> before = std::move(stored);
    stored.clear();
    stored.reserve(current.size());
    for (const Record* record : current) {
        // Not marked: it stays only as it is, and keeps what a save worked out.
        auto* same = const_cast<Record*>(recordWithId(before, record->id));
        if (same && *same == *record)
            addOrOverwriteById(stored, std::move(*same));
        else
            addOrOverwriteById(stored, *record);
    }
}
