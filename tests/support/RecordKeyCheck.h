#pragma once

// Record keys are looked up by a plain byte search for key + index suffix +
// 0x02, so a key must never end another key's pattern. Every key is "@Name"
// ("@" only at its start, then letters, digits, "_"); a composed key of a
// nested list is "@Prefix[n]Field" with no second "@". Then a pattern can only
// match at the start of its own field.

#include "DB_Data_Base.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

inline bool isPlainKeyName(const std::string& text, std::size_t from)
{
    if (from >= text.size())
        return false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// `keys`: every key and composed-key prefix of one record family (plain texts).
inline void expectKeysSuffixFree(const std::vector<std::string>& keys, const char* family)
{
    SCOPED_TRACE(family);
    std::set<std::string> seen;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(key.size() >= 2 && key[0] == '@' && isPlainKeyName(key, 1)) << "key shape";
        EXPECT_TRUE(seen.insert(key).second) << "duplicate key";
    }
    // The shape rule above already implies it; check the property itself too,
    // with index suffixes of 0..20 on both sides.
    for (const std::string& a : keys) {
        for (const std::string& b : keys) {
            for (int i = -1; i <= 20; ++i) {
                const std::string pa = a + keyIndexSuffix(i) + '\x02';
                for (int j = -1; j <= 20; ++j) {
                    const std::string pb = b + keyIndexSuffix(j) + '\x02';
                    if (pa == pb || pb.size() < pa.size())
                        continue;
                    if (pb.find(pa) != std::string::npos)
                        ADD_FAILURE() << "pattern of " << a << " occurs in " << b;
                }
            }
        }
    }
}
