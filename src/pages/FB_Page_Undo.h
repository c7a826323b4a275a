#pragma once

// A program page's undo list. The page records the blocks it deletes, the
// blocks record themselves before and after a press, a drag or a port
// rebinding, and before a change of their parameters (so one undo takes the
// change back). Undo puts the newest entry back: a changed block
// gets its position, flags, bindings and parameter values again, a deleted
// block is created again with its old id and bindings.
//
// An edit that changes several blocks at once (a generation, a drop that
// replaces a wire and leaves its partner unbound, a renumbered variable)
// opens a Step: whatever any block records while it is open lands in the list
// of the page the step was opened for, each block once with its state before
// the edit, and one undo puts all of them back, on whichever page they are.

#include "FB_Page_Undo_Entry.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class FB_Base;
class FB_Page;

class FB_Page_Undo
{
public:
    static constexpr int MaxEntries = 100;
    enum Kind { Changed = FB_Page_Undo_Entry::Changed, Deleted = FB_Page_Undo_Entry::Deleted };

    // `page` owns the list; null for a list on its own (undo then only drops entries).
    explicit FB_Page_Undo(FB_Page* page);
    ~FB_Page_Undo();

    // Everything recorded while it lives is one edit of `page`'s list.
    // Steps do not nest: an inner one joins the outer.
    class Step
    {
    public:
        explicit Step(FB_Page* page);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        bool m_opened = false; //!< this one opened the step (not joined an open one)
    };

    // Appends an entry as the newest and enables the undo action; beyond
    // MaxEntries the oldest goes. A Changed entry is kept only when isChanged().
    void push(int kind, const DB_FB_Control& control);
    // True when no entry holds this block, or when its newest entry differs
    // in what an undo puts back: the flag, cyclic period and reserved fields,
    // the position, the bindings of the ports both have and the values of the
    // parameters both have.
    bool isChanged(const DB_FB_Control& control) const;

    // Applies and removes the newest entry (every entry of its step), then
    // repaints the page.
    void undo();
    // The same for an edit declined while its editor is still at work: the
    // blocks are put back, the panels and the selection are left alone.
    void takeBack();
    // The block with the snapshot's id (on this page, else on any program
    // page of the area) gets its position, flags, bindings and parameter
    // values back (restored parameters lay its ports out anew and are sent to
    // the controller) and, when `select`, is selected with the keyboard focus;
    // its page is marked modified. Nothing when the block is gone.
    void restoreChanged(const DB_FB_Control& snapshot, bool select = true);
    // The block is created again from the snapshot, shown and selected.
    void restoreDeleted(const DB_FB_Control& snapshot);

    // The newest Deleted entries of these blocks came from a cut.
    void markCut(const std::vector<std::string>& ids);
    // A block of that id was pasted: a block lives on one page at a time, so
    // the undo of its cut is refused from now on (with a message).
    static void notePasted(const std::string& id);

    // The studio's undo action is enabled while there is something to undo.
    void updateUndoAction() const;

    const std::deque<FB_Page_Undo_Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    // The panel shows the restored block and the block takes the keyboard focus.
    static void showRestored(FB_Base* block);
    // The block of that id on this page, else on another program page.
    FB_Base* findBlock(const std::string& id) const;
    void restore(const FB_Page_Undo_Entry& entry, bool select);

    FB_Page* m_page;                          //!< owner; may be null
    std::deque<FB_Page_Undo_Entry> m_entries; //!< oldest first
};
