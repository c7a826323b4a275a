#pragma once

// Builds enciphered link frames: the 32-byte header, then the data padded
// with zero bytes to a multiple of 16, all enciphered block by block. The
// controller simulator writes the result to its socket in one write call;
// the link client takes a large frame over and writes it a slice at a time.

#include "LinkCipher.h"
#include "Network_Message.h"
#include "UnzeroedAllocator.h"

#include <vector>

// Bytes of a frame: grown without zeroing them first, since the payload and
// its enciphering fill every byte anyway.
using LinkFrameBytes = std::vector<unsigned char, UnzeroedAllocator<unsigned char>>;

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
    // Only the header of that frame, as frame(): its payload follows it
    // enciphered a slice at a time (encipherPayload()).
    bool buildHeader(int command, int length);
    // Bytes [`from`, `to`) of the enciphered payload part of a frame whose
    // payload is the `payloadBytes` of `payload`, padded with zero bytes,
    // into `out`. `from` and `to` are whole blocks (multiples of 16) within
    // the padded length; so a frame of megabytes goes out without ever being
    // built whole.
    void encipherPayload(const unsigned char* payload, int payloadBytes, int from, int to, unsigned char* out) const;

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
    LinkFrameBytes takeFrame();
    // The plain header of the last frame built.
    const Network_Message& header() const { return m_header; }

private:
    void assemble(const void* payload, int payloadBytes);
    // The header of a frame of `length` bytes, or false for one never sent.
    bool startFrame(int command, int length);

    LinkCipher m_cipher;
    LinkFrameBytes m_buffer; // reused from frame to frame
    Network_Message m_header;
    int m_size = 0;
};
