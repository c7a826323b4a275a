#pragma once

// Builds enciphered link frames: the 32-byte header, then the data padded
// with zero bytes to a multiple of 16, all enciphered block by block. The
// controller simulator writes the result to its socket in one write call;
// the link client takes a large frame over and writes it a slice at a time.

#include "LinkCipher.h"
#include "Network_Message.h"

#include <vector>

class LinkFrameWriter
{
public:
    LinkFrameWriter();                          // the process-wide link key
    explicit LinkFrameWriter(const LinkKey& key); // a key of its own

    // The frame for `command` with `length` bytes of `data` (null for 0).
    // Refused, with nothing built, for a number that never travels (1100),
    // a negative length, one whose padded length exceeds
    // Network_Message::MaxPaddedLength, or missing data.
    bool build(int command, int length, const void* data);

    // Any header as given, followed by `payloadBytes` of `payload` padded to
    // whole blocks, enciphered. For a peer that must misbehave on purpose
    // (bad magic, bad lengths, truncated payloads).
    void buildRaw(const Network_Message& header, const void* payload, int payloadBytes);

    // The enciphered frame of the last build; valid until the next build.
    const unsigned char* frame() const { return m_buffer.data(); }
    int frameSize() const { return m_size; }
    // The enciphered frame of the last build, handed over with its buffer:
    // no copy of a frame of megabytes. Empty once taken; the next build
    // starts a buffer of its own.
    std::vector<unsigned char> takeFrame();
    // The plain header of the last frame built.
    const Network_Message& header() const { return m_header; }

private:
    void assemble(const void* payload, int payloadBytes);

    LinkCipher m_cipher;
    std::vector<unsigned char> m_buffer; // reused from frame to frame
    Network_Message m_header;
    int m_size = 0;
};
