#pragma once

// A program page's undo list. The page records the blocks it deletes, the
// blocks record themselves before and after a press, a drag or a port
// rebinding, and before a change of their parameters (so one undo takes the
// change back). Undo puts the newest entry back: a changed block
// gets its position, flags, bindings and parameter values again, a deleted
// block is created again with its old id and bindings.

#include "FB_Page_Undo_Entry.h"

#include <deque>

class FB_Base;
class FB_Page;

class FB_Page_Undo
{
public:
    static constexpr int MaxEntries = 100;
    enum Kind { Changed = FB_Page_Undo_Entry::Changed, Deleted = FB_Page_Undo_Entry::Deleted };

    // `page` owns the list; null for a list on its own (undo then only drops entries).
    explicit FB_Page_Undo(FB_Page* page);

    // Appends an entry as the newest and enables the undo action; beyond
    // MaxEntries the oldest goes. A Changed entry is kept only when isChanged().
    void push(int kind, const DB_FB_Control& control);
    // True when no entry holds this block, or when its newest entry differs
    // in what an undo puts back: the flag, cyclic period and reserved fields,
    // the position, the bindings of the ports both have and the values of the
    // parameters both have.
    bool isChanged(const DB_FB_Control& control) const;

    // Applies and removes the newest entry, then repaints the page.
    void undo();
    // The first block of the page with the snapshot's id gets its position,
    // flags, bindings and parameter values back (restored parameters lay its
    // ports out anew and are sent to the controller) and is selected with the
    // keyboard focus; the page is marked modified. Nothing when the block is gone.
    void restoreChanged(const DB_FB_Control& snapshot);
    // The block is created again from the snapshot, shown and selected.
    void restoreDeleted(const DB_FB_Control& snapshot);

    // The studio's undo action is enabled while there is something to undo.
    void updateUndoAction() const;

    const std::deque<FB_Page_Undo_Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    // The panel shows the restored block and the block takes the keyboard focus.
    static void showRestored(FB_Base* block);

    FB_Page* m_page;                          //!< owner; may be null
    std::deque<FB_Page_Undo_Entry> m_entries; //!< oldest first
};
