#pragma once

// The cipher of one end of a link: either the process-wide link key (it
// follows setLinkKey) or a key of its own, for a peer in the same process
// that must use another key (the controller simulator, tests).

#include "LinkKey.h"

#include <memory>

class Aes_Context;

class LinkCipher
{
public:
    LinkCipher();
    explicit LinkCipher(const LinkKey& key);
    ~LinkCipher();
    LinkCipher(LinkCipher&&) noexcept;
    LinkCipher& operator=(LinkCipher&&) noexcept;

    // ECB in place over the whole 16-byte blocks of `length` bytes.
    void encipher(unsigned char* buffer, int length) const;
    // The same from `input` into `output` (the same buffer or apart, never
    // partly overlapping).
    void encipher(const unsigned char* input, unsigned char* output, int length) const;
    void decipher(unsigned char* buffer, int length) const;
    // The same from `input` into `output` (the same buffer or apart, never
    // partly overlapping), sparing a copy where the bytes must move anyway.
    void decipher(const unsigned char* input, unsigned char* output, int length) const;

private:
    const Aes_Context& context() const;

    std::unique_ptr<Aes_Context> m_ownKey; // null: the process-wide link key
};
