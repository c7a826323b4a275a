#include "KorraParameterSets.h"

#include <vector>

namespace {

const std::vector<KorraParameterSet>& parameterSets()
{
    static const std::vector<KorraParameterSet> sets = {};
    return sets;
}

} // namespace

const KorraParameterSet* findKorraParameterSet(int type)
{
    for (const KorraParameterSet& set : parameterSets())
        if (set.type == type)
            return &set;
    return nullptr;
}
