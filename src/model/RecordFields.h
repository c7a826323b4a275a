#pragma once

// Reads the fields of a record text with repeated entries (register maps,
// interfaces and their modules, device lists) in time linear in the text.
//
// Fields are taken by their whole head (key + index suffix): the next field
// after the last one read is tried first, so a record read in its written
// order is one forward pass. A field that is not there (a sparse entry, the
// end of a list) is searched for in the text from its start the first few
// times (a list read to its end misses once, and one such search costs a
// tenth of a table), then in a table of every head, made in one pass, so
// that any number of misses keeps the read linear. A miss on a key the text
// does not hold at all (a sparse record leaves out whole keys) is told by one
// search of the text for that key, remembered, and needs neither. Of two fields with the
// same head, the one right after the last field read wins, else the first
// in the text.
//
// The text must outlive the reader and not change while it is in use.

#include "DB_Data_Base.h"
#include "FieldGetters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordFields : public FieldGetters<RecordFields>
{
public:
    explicit RecordFields(const DB_Data_Base& record) : RecordFields(std::string_view(record.recordText())) {}
    explicit RecordFields(std::string_view text) : m_text(text) {}
    RecordFields(const RecordFields&) = delete;
    RecordFields& operator=(const RecordFields&) = delete;

    // The value of the field `key` with `index` (none for -1); nothing when
    // the text has no such field.
    std::optional<std::string_view> findField(const FieldKey& key, int index = -1) const;

    // One field of the text, read at `at`: the head up to the separator and
    // the value up to the end mark. Nothing when no whole field starts there.
    struct Field {
        std::string_view head;
        std::string_view value;
        std::size_t next = 0; //!< offset after the end mark
    };
    static std::optional<Field> fieldAt(std::string_view text, std::size_t at);

private:
    // `head` begins with the key of `keyLength` bytes.
    std::optional<std::string_view> lookUp(std::string_view head, std::size_t keyLength) const;
    bool keyOccurs(std::string_view key) const;
    std::optional<Field> searchText(std::string_view head) const;
    std::optional<Field> searchIndex(std::string_view head) const;
    void makeIndex() const;

    // Misses searched for in the text before the table is made.
    static constexpr int MaxTextSearches = 4;
    // Keys looked for in the text and remembered; later keys are not
    // looked for (a text read under thousands of keys is scanned no more).
    static constexpr std::size_t MaxKeysSeen = 32;

    std::string_view m_text;
    mutable std::size_t m_walk = 0; //!< offset after the last field read
    mutable std::optional<Field> m_next; //!< the field at m_walk, once read
    mutable bool m_nextRead = false;     //!< m_next is that of m_walk
    mutable int m_textSearches = 0;
    mutable bool m_indexed = false;
    struct KeySeen {
        std::string key;
        bool occurs = false; //!< somewhere in the text, if perhaps not as a key
    };
    mutable std::vector<KeySeen> m_keysSeen; //!< at most MaxKeysSeen
    // Made on the first miss, in one pass: an open hash table over the heads
    // of every field of the text; the first field with a head holds its
    // slot. A slot keeps only where its field starts, so the table is all
    // the index holds: a text of 400,000 fields makes 8 MB of it, no list
    // of fields beside.
    struct Slot {
        std::uint32_t start = 0; //!< offset of the field + 1; 0 for a free slot
        std::uint32_t hash = 0;  //!< of the head, so most probes skip without reading the field
    };
    mutable std::vector<Slot> m_slots;
};
