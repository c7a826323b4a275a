#pragma once

// The rule of the multiple-output check on plain data: which outputs of
// different blocks are bound to the same variable. The outputs come in scan
// order (pages in tab order, blocks in page order, outputs in port order);
// each output is paired with the first output bound to the same address on
// its own page or a later one that belongs to another block, is not of an
// initialisation block and whose block has not been reported yet. A block is
// reported at most once, so of three blocks on one variable only the first
// pair shows.
//
// Outputs are grouped by address, so a project with many bound outputs is
// checked in about linear time rather than comparing each with every other.

#include "DB_Address.h"

#include <utility>
#include <vector>

namespace DuplicateOutputFinder {

struct Output {
    int page = 0;       //!< tab position of its program page
    int block = 0;      //!< number of its block, unique across the scan
    int blockType = 0;  //!< type id of its block
    DB_Address address; //!< the set address its port is bound to
};

// Pairs of indexes into `outputs`: the output found first, then the one it
// collides with, in the order the check reports them.
std::vector<std::pair<int, int>> find(const std::vector<Output>& outputs);

} // namespace DuplicateOutputFinder
