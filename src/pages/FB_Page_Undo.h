#pragma once
// Placeholder of the program page's undo list until the page editor is built:
// it keeps the entries the blocks push; undoing them comes with the page editor.

#include "DB_FB_Control.h"

#include <deque>

class FB_Page_Undo
{
public:
    static constexpr int MaxEntries = 100;
    // Entry kinds.
    enum Kind { Changed = 2, Deleted = 3 };

    struct Entry {
        int kind;              //!< Kind
        DB_FB_Control control; //!< the block's record as it was
    };

    // Appends an entry, dropping the oldest beyond MaxEntries. A Changed
    // entry is kept only when isChanged().
    void push(int kind, const DB_FB_Control& control);
    // True when no entry holds this block, or when its newest entry differs
    // in what an undo puts back: the flag, cyclic period and reserved fields,
    // the position, the bindings of the ports both have and the values of the
    // parameters both have.
    bool isChanged(const DB_FB_Control& control) const;

    // The studio's undo action is enabled while there is something to undo.
    void updateUndoAction() const;

    const std::deque<Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::deque<Entry> m_entries; //!< oldest first
};
