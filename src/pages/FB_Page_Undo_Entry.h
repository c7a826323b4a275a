#pragma once

#include "DB_FB_Control.h"

// One step of a program page's undo list: a whole block record and what
// undoing it does with it.
struct FB_Page_Undo_Entry {
    // Kinds.
    enum Kind {
        Changed = 2, //!< the block as it was at some moment; undo puts the live block back to it
        Deleted = 3  //!< a deleted block; undo creates it again
    };

    int kind = Changed;
    DB_FB_Control control; //!< the block's record, bindings and parameters included
};
