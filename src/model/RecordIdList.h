#pragma once

// Pages, blocks and widgets are identified by an id text. Lists of them add a
// record whose id is new and let an existing record of that id take the new
// one's record text: it keeps its place and everything that is not part of
// its text (a page its blocks or widgets), and loses what the text does not
// carry (a block's port names and live values).

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// `List` is a std::vector or a RecordList of records.
template <typename List>
const typename List::value_type* recordWithId(const List& records, const std::string& id)
{
    for (const auto& record : records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// The record, handed out for writing: marked changed.
template <typename List>
typename List::value_type* findRecordById(List& records, const std::string& id)
{
    using Record = typename List::value_type;
    const Record* found = recordWithId(static_cast<const List&>(records), id);
    if (!found)
        return nullptr;
    // Through the list's own index, which counts an edit of a RecordList.
    Record* record = &records[static_cast<std::size_t>(found - &*std::begin(static_cast<const List&>(records)))];
    record->markChanged();
    return record;
}

// `record` is a const or a movable record of the list.
template <typename List, typename Given>
void addOrOverwriteById(List& records, Given&& record)
{
    using Record = typename List::value_type;
    if (Record* found = findRecordById(records, record.id)) {
        // setText() marks it changed.
        Record written(std::forward<Given>(record));
        found->setText(written.serialize());
        return;
    }
    records.push_back(std::forward<Given>(record));
}

// Makes `stored` the records `current` points to, in that order, added as
// above. A stored record that writes the same text as the one given
// (storesSameAs: what a block or widget class sets beside the stored values,
// such as port names, captions and live values, does not count) stays as it
// is instead of being copied again, and keeps the print of its row: a save
// stores every edited page, and a record may hold megabytes of texts.
template <typename List>
void storeRecordsById(List& stored, const std::vector<const typename List::value_type*>& current)
{
    using Record = typename List::value_type;
    List before = std::move(stored);
    stored.clear();
    stored.reserve(current.size());
    for (const Record* record : current) {
        // Not marked: it stays only as it is, and keeps what a save worked out.
        auto* kept = const_cast<Record*>(recordWithId(static_cast<const List&>(before), record->id));
        if (kept && kept->storesSameAs(*record)) {
            addOrOverwriteById(stored, std::move(*kept));
            continue;
        }
        // A copy the list alone holds: the save after the next one need not
        // look at it again.
        Record copy(*record);
        copy.noteWrittenWhole();
        addOrOverwriteById(stored, std::move(copy));
    }
}

// Whether storeRecordsById(stored, current) would leave `stored` as it is:
// the same ids in the same order, each stored record writing the same text
// as the one given.
template <typename List>
bool storesAllById(const List& stored, const std::vector<const typename List::value_type*>& current)
{
    if (stored.size() != current.size())
        return false;
    std::size_t i = 0;
    for (const auto& record : stored) {
        const auto* given = current[i++];
        if (record.id != given->id || !record.storesSameAs(*given))
            return false;
    }
    return true;
}
