#include "RowFingerprint.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr std::uint64_t Prime1 = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t Prime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t Prime4 = 0x27D4EB2F165667C5ULL;

std::uint64_t rotateLeft(std::uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

std::uint64_t word(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Every input bit reaches every output bit.
std::uint64_t finish(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDULL;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ULL;
    value ^= value >> 33;
    return value;
}

} // namespace

// Two lanes of 8 bytes each per step, each step a one-to-one map of its
// word for a given state, so one changed word always changes its lane.
RowFingerprint RowFingerprint::of(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t rest = bytes.size();
    std::uint64_t a = Prime3 ^ static_cast<std::uint64_t>(rest);
    std::uint64_t b = Prime4 + static_cast<std::uint64_t>(rest);
    for (; rest >= 16; p += 16, rest -= 16) {
        a = rotateLeft(a ^ (word(p) * Prime1), 31) * Prime2;
        b = rotateLeft(b ^ (word(p + 8) * Prime2), 29) * Prime1;
    }
    if (rest > 0) {
        unsigned char tail[16] = {};
        std::memcpy(tail, p, rest);
        a = rotateLeft(a ^ (word(tail) * Prime1), 31) * Prime2;
        b = rotateLeft(b ^ (word(tail + 8) * Prime2), 29) * Prime1;
    }
    RowFingerprint print;
    print.low = finish(a ^ rotateLeft(b, 17));
    print.high = finish(b + a * Prime3);
    return print;
}
