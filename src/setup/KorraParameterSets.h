#pragma once

// Which parameter editors each element type of the module system gets: one
// row per type that has parameters. A row's function builds and loads the
// type's editors in field order (save false, returns an empty text) or reads
// them back into the whole parameter string (save true). A type without a row
// has no editors and the empty string.

#include <QString>

class Service_Setup_Korra_Param;

struct KorraParameterSet {
    using Edit = QString (*)(Service_Setup_Korra_Param& dialog, bool save);
    int type;  //!< type id of the element
    Edit edit; //!< builds (save false) or reads back (save true)
};

// The row of a type, or null.
const KorraParameterSet* findKorraParameterSet(int type);
