#include "DuplicateOutputFinder.h"

#include "AddressHashMap.h"

#include <cstddef>

namespace DuplicateOutputFinder {

namespace {

// The initialisation block writes its variables once at start; it may share
// them with a block that writes them later.
constexpr int InitialisationBlockType = 68;

struct Candidates {
    std::vector<int> outputs; //!< indexes of the outputs on this address, scan order
    std::size_t first = 0;    //!< outputs before it lie on earlier pages or belong to reported blocks
};

} // namespace

std::vector<std::pair<int, int>> find(const std::vector<Output>& outputs)
{
    std::vector<std::pair<int, int>> pairs;
    AddressHashMap<Candidates> byAddress;
    int blockCount = 0;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Output& output = outputs[i];
        if (output.block + 1 > blockCount)
            blockCount = output.block + 1;
        if (output.blockType != InitialisationBlockType)
            byAddress[output.address].outputs.push_back(static_cast<int>(i));
    }
    std::vector<char> reported(static_cast<std::size_t>(blockCount), 0);
    const auto isReported = [&](int index) { return reported[static_cast<std::size_t>(outputs[index].block)] != 0; };

    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Output& output = outputs[i];
        if (reported[static_cast<std::size_t>(output.block)])
            continue;
        Candidates* candidates = byAddress.find(output.address);
        if (!candidates)
            continue;
        // Pages only move forward and reported blocks stay reported, so what
        // is skipped here never counts again.
        const std::vector<int>& list = candidates->outputs;
        while (candidates->first < list.size()
               && (outputs[list[candidates->first]].page < output.page || isReported(list[candidates->first])))
            ++candidates->first;
        for (std::size_t j = candidates->first; j < list.size(); ++j) {
            const int other = list[j];
            if (outputs[other].block == output.block || isReported(other))
                continue;
            pairs.emplace_back(static_cast<int>(i), other);
            reported[static_cast<std::size_t>(output.block)] = 1;
            reported[static_cast<std::size_t>(outputs[other].block)] = 1;
            break;
        }
    }
    return pairs;
}

} // namespace DuplicateOutputFinder
