#pragma once

// The 255 value bytes of a variable. A value that is still all zero (a
// variable the bus has not reported yet, and the copy of a variable every
// block port holds) reads one block of zeros shared by all of them instead
// of 255 bytes of its own: in a large project those bytes would be more
// than half of every variable and port, all of it memory an open touches
// for the first time. The first write makes the variable's own bytes; a
// value that returns to zero keeps them, so a value that keeps changing
// does not allocate again and again.

#include <cstddef>
#include <memory>

class VariableValueBytes
{
public:
    static constexpr int Size = 255;

    VariableValueBytes() = default;
    VariableValueBytes(const VariableValueBytes& other);
    VariableValueBytes(VariableValueBytes&&) noexcept = default;
    VariableValueBytes& operator=(const VariableValueBytes& other);
    VariableValueBytes& operator=(VariableValueBytes&&) noexcept = default;
    ~VariableValueBytes();

    // Size readable bytes.
    const unsigned char* data() const { return m_own ? m_own.get() : zeros(); }
    // The own bytes, made (all zero) on first use.
    unsigned char* writable();
    bool hasOwnBytes() const { return m_own != nullptr; }
    // Takes Size bytes; all-zero bytes make no own bytes.
    void assign(const unsigned char* bytes);
    // Zeroes the first `count` bytes.
    void clear(std::size_t count = Size);

    bool operator==(const VariableValueBytes& other) const;
    bool operator!=(const VariableValueBytes& other) const { return !(*this == other); }

private:
    static const unsigned char* zeros();

    std::unique_ptr<unsigned char[]> m_own; //!< null: every byte is zero
};
