#pragma once

// A program page's undo list: one step per edit the installer makes on the
// page (a move by mouse or keys, a wire drawn or deleted, an input inverted,
// a parameter changed, a block added, deleted or pasted, a generation, a
// variable dropped, a port count changed). Every edit opens a Step; the
// blocks it is about to change record their state before (recordUndoState),
// the blocks it makes or deletes are noted, and when the step closes each
// block's state after the edit is kept beside it. A block the edit left as it
// was is dropped from the step, and an edit that changed nothing records
// nothing, so every step on the list is an edit the page can show.
//
// Undo takes the newest step back: of each changed block exactly the fields
// that differ between its states before and after (so an older step never
// touches what a newer edit, perhaps recorded on another page, changed since),
// deleted blocks are made again with their ids at their former places in the
// page's block list, added ones removed, and the variables a generation made
// are removed when nothing uses them any more.
//
//     FB_Page_Undo::Step step(block->page());
//     block->recordUndoState();
//     block->control().inputs[0].inverted = true;

#include "FB_Page_Undo_Entry.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

class FB_Base;
class FB_Page;

class FB_Page_Undo
{
public:
    static constexpr int MaxEntries = 100;
    enum Kind {
        Changed = FB_Page_Undo_Entry::Changed,
        Deleted = FB_Page_Undo_Entry::Deleted,
        Added = FB_Page_Undo_Entry::Added,
        Variables = FB_Page_Undo_Entry::Variables
    };

    // `page` owns the list; null for a list on its own (undo then only drops entries).
    explicit FB_Page_Undo(FB_Page* page);
    ~FB_Page_Undo();

    // Everything recorded while it lives is one edit of `page`'s list.
    // Steps do not nest: an inner one joins the outer.
    class Step
    {
    public:
        // KeyMove: a move by the arrow keys; the keys pressed one after the
        // other on the same blocks are one move, taken back at once.
        enum Join { Alone, KeyMove };
        explicit Step(FB_Page* page, Join join = Alone);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        bool m_opened = false; //!< this one opened the step (not joined an open one)
    };

    // Records a block: within an open step its first state in the step is
    // kept (a deletion after a change keeps that state too); outside one it
    // is an edit of its own, kept only when isChanged().
    void push(int kind, const DB_FB_Control& control);
    // True when no entry holds this block, or when its record differs from
    // that of its newest entry.
    bool isChanged(const DB_FB_Control& control) const;

    // What the open step made in the variable tree; its undo removes those
    // that nothing uses by then. Nothing while no step is open.
    static void noteCreatedVariable(const DB_Address& address);
    static void noteCreatedMiddleGroup(int main, int middle);
    static void noteCreatedMainGroup(int main);

    // A drag of the blocks begins: their states now are recorded as one step
    // when it ends (and nothing when they did not move).
    void beginMove(const QList<FB_Base*>& blocks);
    void endMove();

    // Takes the newest step back, then repaints the page.
    void undo();

    // The newest Deleted entries of these blocks came from a cut.
    void markCut(const std::vector<std::string>& ids);
    // A block of that id was pasted as the block `copyId`: a block lives on
    // one page at a time, so the undo of its cut is refused (with a message)
    // while the copy exists.
    static void notePasted(const std::string& id, const std::string& copyId);

    // The studio's undo action is enabled while there is something to undo.
    void updateUndoAction() const;

    const std::deque<FB_Page_Undo_Entry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    // Fills in the states after the edit, drops the blocks it left as they
    // were, joins a key move to the one before it and keeps the list short.
    void closeStep(std::uint64_t step, bool keyMove);
    // The step's entries from `first` on join the step before them when both
    // move the same blocks by keys; true when they did.
    bool joinKeyMove(std::size_t first);
    // The oldest edits go whole, never half of one, until MaxEntries remain
    // (the newest edit stays whole even when it alone holds more).
    void trim();
    // Where the newest step begins in the list; the list's size when empty.
    std::size_t newestStepStart() const;
    std::vector<FB_Page_Undo_Entry> popNewestStep();
    // The blocks made by the edit whose entries begin at `first` agree to
    // go (FB_Page::letGo); what an answer stores into one is recorded
    // nowhere, and reaches the clipboard's copy of it. False when one stays.
    bool letAddedGo(std::size_t first);
    // The entry of the open step that holds what it made in the variable
    // tree, made when first needed; null while no step is open.
    static FB_Page_Undo_Entry* openVariablesEntry();
    // The panel shows the restored block and the block takes the keyboard focus.
    static void showRestored(FB_Base* block);
    // The block of that id on this page, else on another program page.
    FB_Base* findBlock(const std::string& id) const;
    // Puts a Changed or Added entry back; the block it concerns (null when
    // it is gone now). The pages it changed join `changed`, to be marked
    // modified once when the whole step is back.
    FB_Base* restore(const FB_Page_Undo_Entry& entry, std::set<FB_Page*>& changed);
    FB_Base* restoreChanged(const FB_Page_Undo_Entry& entry, std::set<FB_Page*>& changed);
    // The blocks of Deleted entries, newest first as the step is undone, made
    // again, each at the place in the page's block list it was deleted from;
    // in the same order.
    QList<FB_Base*> restoreDeleted(const std::vector<const FB_Page_Undo_Entry*>& run);
    // A Deleted entry notes where its block stands in the list now.
    void notePlace(FB_Page_Undo_Entry& entry) const;
    void removeAdded(const std::string& id, std::set<FB_Page*>& changed);
    // Removes the entry's variables and groups that nothing uses; how many variables.
    int removeUnusedVariables(const FB_Page_Undo_Entry& entry);

    FB_Page* m_page;                          //!< owner; may be null
    std::deque<FB_Page_Undo_Entry> m_entries; //!< oldest first
    std::vector<DB_FB_Control> m_moveStart;   //!< the dragged blocks before the drag
};
