#pragma once

#include "DB_Address.h"
#include "DB_FB_Control.h"

#include <cstdint>
#include <string>
#include <vector>

// One block of one edit on a program page's undo list, held by the block's id
// (never by a pointer: the block may be deleted and made again meanwhile),
// and what undoing it does with it.
struct FB_Page_Undo_Entry {
    // Kinds.
    enum Kind {
        Changed = 2,  //!< a block the edit changed; undo puts back what the edit changed of it
        Deleted = 3,  //!< a block the edit deleted; undo creates it again
        Added = 4,    //!< a block the edit made (dropped, pasted); undo removes it
        Variables = 5 //!< variables and groups the edit made; undo removes those nothing uses
    };

    int kind = Changed;
    DB_FB_Control control; //!< the block before the edit (Added: as it was made), bindings and parameters included
    DB_FB_Control after;   //!< the block when the edit was done; used while `hasAfter`
    bool hasAfter = false; //!< false: recorded on its own, undo puts back every field it restores
    bool cut = false;      //!< a Deleted entry of a cut: not undone once the block was pasted
    bool keyMove = false;  //!< a move by the arrow keys, which the next key of the same blocks joins
    std::uint64_t step = 0; //!< entries of one edit share it and are undone together; 0 = on its own
    // Deleted: where the block stood in its page's block list, which is the
    // order the page stores its blocks and sends them to the controller.
    int listIndex = -1; //!< 0 first; -1 not known (undo appends it)
    std::string nextId; //!< the block that followed it; empty when it was the last
    std::vector<DB_Address> createdVariables; //!< Variables: the variables the edit made
    std::vector<DB_Address> createdGroups;    //!< Variables: middle groups (sub unused) the edit made
    std::vector<int> createdMainGroups;       //!< Variables: main groups the edit made
};
