// The multiple-output rule, grouped by address, against the rule as it reads
// (every output against every output of its own and later pages) on random
// projects.

#include "DuplicateOutputFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using DuplicateOutputFinder::Output;
using Pairs = std::vector<std::pair<int, int>>;

constexpr int InitialisationBlock = 68;

Pairs plainRule(const std::vector<Output>& outputs)
{
    Pairs pairs;
    std::vector<int> reported;
    const auto isReported = [&](int block) {
        return std::find(reported.begin(), reported.end(), block) != reported.end();
    };
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t j = 0; j < outputs.size(); ++j) {
            const Output& h = outputs[i];
            const Output& other = outputs[j];
            if (other.page < h.page || other.block == h.block || other.blockType == InitialisationBlock
                || !(other.address == h.address) || isReported(h.block) || isReported(other.block))
                continue;
            pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
            reported.push_back(h.block);
            reported.push_back(other.block);
        }
    }
    return pairs;
}

// Pages of blocks in scan order with a few outputs each, bound to a small
// pool of addresses so that collisions are common.
std::vector<Output> randomProject(std::mt19937& random)
{
    std::uniform_int_distribution<int> pageCount(1, 4), blockCount(0, 6), outputCount(0, 3), address(1, 5),
        typeDraw(0, 4);
    std::vector<Output> outputs;
    int block = 0;
    const int pages = pageCount(random);
    for (int page = 0; page < pages; ++page) {
        const int blocks = blockCount(random);
        for (int b = 0; b < blocks; ++b, ++block) {
            const int type = typeDraw(random) == 0 ? InitialisationBlock : 50;
            const int count = outputCount(random);
            for (int o = 0; o < count; ++o)
                outputs.push_back({page, block, type, DB_Address(1, 2, address(random))});
        }
    }
    return outputs;
}

TEST(DuplicateOutputFinderTest, GivesTheRowsOfThePlainRule)
{
    std::mt19937 random(4711);
    for (int round = 0; round < 2000; ++round) {
        const std::vector<Output> outputs = randomProject(random);
        ASSERT_EQ(DuplicateOutputFinder::find(outputs), plainRule(outputs)) << "round " << round;
    }
}

TEST(DuplicateOutputFinderTest, ManyBlocksOnOneVariablePairUpInOrder)
{
    // Every block is reported once: 0 with 1, 2 with 3 and so on.
    std::vector<Output> outputs;
    Pairs expected;
    for (int block = 0; block < 10000; ++block) {
        outputs.push_back({block / 100, block, 50, DB_Address(1, 2, 3)});
        if (block % 2 == 1)
            expected.emplace_back(block - 1, block);
    }
    EXPECT_EQ(DuplicateOutputFinder::find(outputs), expected);
}

} // namespace
