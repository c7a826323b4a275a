/*
 * Copies, clears and compares a 255-byte value for which a null m_own stands for all zeros, so
 * every operation here handles both states.
 */
#include "VariableValueBytes.h"

#include <algorithm>
#include <cstring>

namespace {

bool allZero(const unsigned char* bytes)
{
    return std::all_of(bytes, bytes + VariableValueBytes::Size, [](unsigned char b) { return b == 0; });
}

} // namespace

VariableValueBytes::VariableValueBytes(const VariableValueBytes& other)
{
    if (other.m_own)
        assign(other.m_own.get());
}

VariableValueBytes& VariableValueBytes::operator=(const VariableValueBytes& other)
{
    // Past this point assign() would memcpy the block onto itself, which is undefined for
    // overlapping memory.
    if (this == &other)
        return *this;
    if (other.m_own)
        assign(other.m_own.get());
    else
        clear();
    return *this;
}

VariableValueBytes::~VariableValueBytes() = default;

const unsigned char* VariableValueBytes::zeros()
{
    static const unsigned char shared[Size] = {};
    return shared;
}

unsigned char* VariableValueBytes::writable()
{
    if (!m_own)
        m_own.reset(new unsigned char[Size]());
    return m_own.get();
}

void VariableValueBytes::assign(const unsigned char* bytes)
{
    // Zeros are skipped only while there is no own block; an existing one must be overwritten, or
    // the old value would stay.
    if (!m_own && allZero(bytes))
        return;
    std::memcpy(writable(), bytes, Size);
}

void VariableValueBytes::clear(std::size_t count)
{
    if (m_own)
        std::memset(m_own.get(), 0, std::min<std::size_t>(count, Size));
}

bool VariableValueBytes::operator==(const VariableValueBytes& other) const
{
    const unsigned char* mine = data();
    const unsigned char* theirs = other.data();
    // Equal pointers settle two values without own bytes; an own block that went back to zero
    // still needs the byte comparison.
    return mine == theirs || std::memcmp(mine, theirs, Size) == 0;
}
