#pragma once

// Reads the fields of one record text while a record is parsed. The text's
// separators are located in one pass when the reader is made; each lookup
// then finds its field among them instead of searching the bytes again. A
// lookup that finds nothing (every list ends with one) would otherwise search
// the whole text twice.
//
// Results and the shared search position are exactly those of the record's
// own get operations: every occurrence of a field's pattern ends at a
// separator, because the pattern's last byte is one. The text must not
// change while the reader is in use.

#include "DB_Data_Base.h"
#include "FieldGetters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordReader : public FieldGetters<RecordReader>
{
public:
    explicit RecordReader(const DB_Data_Base& record);
    explicit RecordReader(std::string_view text);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // As DB_Data_Base's operations of the same names.
    std::optional<std::string_view> findField(const FieldKey& key, int index = -1) const;

    // For the lookup itself. The first occurrence of `pattern` (which ends
    // with a separator) that starts at or after `from` and before `before`;
    // npos when there is none.
    std::size_t occurrence(std::string_view pattern, std::size_t from, std::size_t before) const;
    // The first separator at or after `from`; npos when there is none.
    std::size_t separatorFrom(std::size_t from) const;

private:
    // Offsets in ascending order; the first ones without a heap allocation.
    class Offsets
    {
    public:
        void push(std::uint32_t offset)
        {
            if (m_size < InlineCapacity)
                m_inline[m_size++] = offset;
            else
                spill(offset);
        }
        const std::uint32_t* begin() const { return m_heap.empty() ? m_inline : m_heap.data(); }
        const std::uint32_t* end() const { return begin() + m_size; }
        std::size_t size() const { return m_size; }
        std::size_t from(std::size_t offset) const;

    private:
        static constexpr std::size_t InlineCapacity = 64;
        void spill(std::uint32_t offset);
        std::uint32_t m_inline[InlineCapacity];
        std::vector<std::uint32_t> m_heap; //!< all offsets once there are more than fit inline
        std::size_t m_size = 0;
    };

    std::string_view m_text;  //!< the record text
    bool m_located = true;    //!< the marks below are known (not for texts beyond 4 GiB)
    Offsets m_separators;     //!< every byte 0x02
    // Fields are mostly read in their written order: where the last one was
    // found, the next one's separator is looked for first.
    mutable std::size_t m_next = 0; //!< index into m_separators after the last field found
};
