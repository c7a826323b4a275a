#pragma once

#include "DB_FB_Control.h"

#include <cstdint>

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
    bool cut = false;       //!< a Deleted entry of a cut: not undone once the block was pasted
    std::uint64_t step = 0; //!< entries of one edit share it and are undone together; 0 = on its own
};
