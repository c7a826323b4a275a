/*
 * Converts between a pair of alignment indexes and one number that holds a horizontal and a
 * vertical flag.
 */
#include "AlignmentChoice.h"

#include <array>

namespace {

// The flags of each index, in the boxes' order.
constexpr std::array<int, 3> HorizontalFlags{0x01, 0x04, 0x02};
// No bit is shared with the horizontal flags, so both fit in one sum.
constexpr std::array<int, 3> VerticalFlags{0x20, 0x80, 0x40};

int flagOf(const std::array<int, 3>& flags, int index)
{
    return index >= 0 && index < static_cast<int>(flags.size()) ? flags[static_cast<std::size_t>(index)] : 0;
}

// Without a matching bit `current` stays; with several, the last match wins.
int indexOf(const std::array<int, 3>& flags, int stored, int current)
{
    int index = current;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (stored & flags[i])
            index = static_cast<int>(i);
    }
    return index;
}

} // namespace

int alignmentFlags(int horizontalIndex, int verticalIndex)
{
    // Indexes 1 and 2 give 0x04 + 0x40 = 0x44; an index out of range adds 0.
    return flagOf(HorizontalFlags, horizontalIndex) + flagOf(VerticalFlags, verticalIndex);
}

int horizontalAlignmentIndex(int flags, int current)
{
    return indexOf(HorizontalFlags, flags, current);
}

int verticalAlignmentIndex(int flags, int current)
{
    return indexOf(VerticalFlags, flags, current);
}
