#pragma once

// What a save knows of one list of records as a whole (the blocks of a page,
// the variables of a middle group), so that a save after a few edits walks
// only the lists they reached instead of every record of the project.
//
// Every way the list or one of its records is reached for writing counts an
// edit. A save that walks the list notes where it stored the records; the
// next save may then take them as those stored rows without reaching a
// single record, as long as no edit came since and the file holds what that
// save left. A list edited before a save is walked by the save after it
// too: a record handed out before the save may be written after it.
//
// Records that mark themselves (the variables) count their edits in a
// counter they share with their list (sharedEdits()). A copy of the state
// is that of a list no save has seen; a move takes it along.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

class ListSaveState
{
public:
    ListSaveState() = default;
    ListSaveState(const ListSaveState&) {}
    ListSaveState(ListSaveState&& other) noexcept { *this = std::move(other); }
    ListSaveState& operator=(const ListSaveState&)
    {
        noteEdit();
        return *this;
    }
    ListSaveState& operator=(ListSaveState&& other) noexcept
    {
        if (this != &other) {
            m_edits = other.m_edits;
            m_savedEdits = other.m_savedEdits;
            m_generation = other.m_generation;
            m_start = other.m_start;
            m_size = other.m_size;
            m_checkNext = other.m_checkNext;
            m_shared = std::move(other.m_shared);
            other.m_generation = 0;
            other.noteEdit();
        }
        return *this;
    }
    ~ListSaveState() = default;

    void noteEdit() { ++m_edits; }
    std::uint64_t edits() const { return m_edits + (m_shared ? *m_shared : 0); }
    // The counter the records count their own edits in.
    const std::shared_ptr<std::uint64_t>& sharedEdits()
    {
        if (!m_shared)
            m_shared = std::make_shared<std::uint64_t>(0);
        return m_shared;
    }

    // The list's `size` records are, as they stand, the stored rows from
    // storedStart() on that the save of `generation` left (0: no save).
    bool unchangedSince(std::uint64_t generation, std::size_t size) const
    {
        return unchangedSince(generation, size, edits());
    }
    bool unchangedSince(std::uint64_t generation, std::size_t size, std::uint64_t edits) const
    {
        return generation != 0 && m_generation == generation && !m_checkNext && edits == m_savedEdits
            && m_size == size;
    }
    std::size_t storedStart() const { return m_start; }
    // The save of `generation` stores the list's `size` records from row `start` on.
    void noteSaved(std::uint64_t generation, std::size_t start, std::size_t size)
    {
        noteSaved(generation, start, size, edits());
    }
    void noteSaved(std::uint64_t generation, std::size_t start, std::size_t size, std::uint64_t edits)
    {
        m_checkNext = edits != m_savedEdits;
        m_savedEdits = edits;
        m_generation = generation;
        m_start = start;
        m_size = size;
    }

    // The open of `generation` read the list's `size` records, nothing
    // reached since, from the stored rows from `start` on.
    void noteRead(std::uint64_t generation, std::size_t start, std::size_t size)
    {
        noteSaved(generation, start, size, edits());
        m_checkNext = false;
    }

private:
    std::uint64_t m_edits = 1;      //!< edits so far; a new list counts as edited
    std::uint64_t m_savedEdits = 0; //!< edits when a save last walked it
    std::uint64_t m_generation = 0; //!< of the save that last walked it
    std::size_t m_start = 0;        //!< its first record's row number in the stored rows of that save
    std::size_t m_size = 0;         //!< records it had then
    bool m_checkNext = true;        //!< edited before that save: walked by the next one too
    std::shared_ptr<std::uint64_t> m_shared; //!< edits the records count themselves; null until asked for
};
