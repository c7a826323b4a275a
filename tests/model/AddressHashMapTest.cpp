#include "AddressHashMap.h"

#include <gtest/gtest.h>

#include <map>
#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace {

using Reference = std::map<std::tuple<int, int, int>, int>;

std::tuple<int, int, int> tupleOf(const DB_Address& a)
{
    return std::make_tuple(a.main, a.middle, a.sub);
}

} // namespace

// Erasing in an open-addressing table must leave every remaining key
// findable (probe runs wrap around the end and cross each other); the map is
// checked against std::map through growth, erasure and reinsertion.
TEST(AddressHashMap, BehavesLikeAMapThroughInsertsAndErasures)
{
    struct Run {
        const char* name;
        int keyRange; //!< keys drawn from a small range collide and wrap often
        int steps;
    };
    const Run runs[] = {
        {"tiny_key_space", 1, 20000}, {"dense_small_range", 5, 20000}, {"wide_range", 100000, 20000}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> anyKey(-run.keyRange, run.keyRange);
        AddressHashMap<int> map;
        Reference reference;
        for (int step = 0; step < run.steps; ++step) {
            const DB_Address key(anyKey(random), anyKey(random) % 8, anyKey(random));
            switch (random() % 4) {
            case 0:
            case 1: {
                const bool inserted = map.insert(key, step);
                EXPECT_EQ(inserted, reference.emplace(tupleOf(key), step).second);
                break;
            }
            case 2:
                EXPECT_EQ(map.erase(key), reference.erase(tupleOf(key)) == 1);
                break;
            default:
                map[key] = -step;
                reference[tupleOf(key)] = -step;
                break;
            }
            ASSERT_EQ(map.size(), reference.size());
            ASSERT_EQ(map.contains(key), reference.count(tupleOf(key)) == 1);
        }
        for (const auto& entry : reference) {
            const DB_Address key(std::get<0>(entry.first), std::get<1>(entry.first), std::get<2>(entry.first));
            const int* value = map.find(key);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(*value, entry.second);
            EXPECT_TRUE(map.contains(key));
        }
        EXPECT_EQ(map.find(DB_Address(run.keyRange + 1, 0, 0)), nullptr);
        EXPECT_FALSE(map.contains(DB_Address(run.keyRange + 1, 0, 0)));
        map.clear();
        EXPECT_EQ(map.size(), 0u);
        EXPECT_EQ(map.find(DB_Address(0, 0, 0)), nullptr);
        EXPECT_FALSE(map.contains(DB_Address(0, 0, 0)));
    }
}

// A full small table has long probe runs that cross its end; erasing inside
// them must keep every other key findable.
TEST(AddressHashMap, ErasingInsideRunsThatWrapAround)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> anyNumber(-1000000, 1000000);
    for (int round = 0; round < 3000; ++round) {
        AddressHashMap<int> map;
        std::vector<DB_Address> keys;
        while (keys.size() < 12) { // three quarters of the first 16 slots
            const DB_Address key(anyNumber(random), anyNumber(random), anyNumber(random));
            if (map.insert(key, static_cast<int>(keys.size())))
                keys.push_back(key);
        }
        std::shuffle(keys.begin(), keys.end(), random);
        while (!keys.empty()) {
            ASSERT_TRUE(map.erase(keys.back()));
            keys.pop_back();
            for (const DB_Address& key : keys)
                ASSERT_NE(map.find(key), nullptr) << "round " << round;
        }
        ASSERT_EQ(map.size(), 0u);
    }
}
