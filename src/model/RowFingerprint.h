#pragma once

// A 128-bit fingerprint of the bytes one row of the project file stores. A
// save compares the fingerprint of what it would write with that of what the
// row holds, so a row that did not change is not written again. Different
// texts of one length that differ in a single 8-byte word never share one;
// any two other texts do so with a chance of about 2^-128.

#include <cstdint>
#include <string_view>

struct RowFingerprint {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static RowFingerprint of(std::string_view bytes);

    bool operator==(const RowFingerprint& other) const { return low == other.low && high == other.high; }
    bool operator!=(const RowFingerprint& other) const { return !(*this == other); }
};
