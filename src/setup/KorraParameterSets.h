#pragma once

// Which parameter editors each element type of the module system gets: one
// set per type or group of types that behave alike, each a list of field rows
// in field order. A type without a set has no editors and the empty string.

#include "KorraFieldRow.h"

#include <vector>

struct KorraParameterSet {
    std::vector<int> types;           //!< type ids the set serves
    std::vector<KorraFieldRow> rows;  //!< in field order; captions and buttons between them

    // Fields the string of the type has: the rows that are fields. A panel
    // type has none of its own; its string is the panel frame's.
    int fieldCount() const;
    // True when the set shows one of the panel frames.
    bool isPanel() const;
};

// The set of a type, or null.
const KorraParameterSet* findKorraParameterSet(int type);
// Every set, for tests and tools that go over all types.
const std::vector<KorraParameterSet>& korraParameterSets();
