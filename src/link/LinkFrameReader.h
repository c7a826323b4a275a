#pragma once

// Takes the bytes of a link as they arrive and hands out complete, deciphered
// frames in order. The link client feeds it what its socket has buffered and
// then asks for frames until it needs more; the controller simulator does the
// same on its side.
//
// A header is accepted only with the right magic and sane lengths: padded
// length 0..MaxPaddedLength and a multiple of 16, data length 0..padded
// length. Anything else means the stream is out of step or under another key:
// every byte buffered at that moment is thrown away, nothing is delivered,
// and reading starts afresh with the next bytes that arrive. Handlers may
// therefore read up to the data length, never beyond the padded payload.

#include "LinkCipher.h"
#include "Network_Message.h"

#include <cstddef>
#include <memory>

class LinkFrameReader
{
public:
    enum class Step {
        Need_More, // no complete frame buffered
        Frame,     // header() and payload() hold the next frame
        Dropped,   // a bad header: everything buffered was thrown away; a caller
                   // holding received bytes elsewhere (a socket) drops those too
    };

    LinkFrameReader();                           // the process-wide link key
    explicit LinkFrameReader(const LinkKey& key); // a key of its own

    // Adds received bytes; they are deciphered block by block as they come,
    // on their way into the reader's buffer. Ends the lifetime of the frame
    // handed out last.
    void append(const void* bytes, std::size_t count);
    // The same without a copy in between: room for `count` bytes at the end
    // of the buffer, which the caller fills (from a socket) and then hands
    // over with appendWritten(); until then the reader must not be used.
    unsigned char* appendSpace(std::size_t count);
    void appendWritten(std::size_t count);
    // How many of `available` bytes to take now (at least one of them, when
    // any): all, unless a frame on its way can complete in the room left.
    std::size_t takeNow(std::size_t available) const;

    // The next frame, when one is complete. Ends the lifetime of the frame
    // handed out last.
    Step next();

    // The frame of the last next() that returned Frame, else null. The header
    // carries the sender's fields; the payload is null when the padded length
    // is 0 and otherwise holds the padded length in bytes. Both stay valid
    // until the next call of next(), append() or clear().
    Network_Message* header() { return m_delivered ? &m_header : nullptr; }
    unsigned char* payload() { return m_delivered ? m_framePayload : nullptr; }
    // Shares the bytes of the frame handed out last: held, they outlive any
    // later append(), next() or clear(), without a copy of the frame, and
    // the reader writes into other memory meanwhile. A holder may read them
    // on another thread: letting go of the last copy of a keeper (on any
    // thread) makes those reads happen before the reader writes there again.
    // Null while the reader holds no bytes.
    std::shared_ptr<unsigned char[]> payloadKeeper() const;

    // A valid header has been read and waits for its payload.
    bool hasPendingHeader() const { return m_pending; }
    // Bytes received and not yet handed out, past a pending header.
    std::size_t bufferedBytes() const { return m_size - m_begin; }

    // Throws everything away (the connection closed).
    void clear();

    // The length rules above; the magic is checked by isValid().
    static bool hasAcceptableLengths(const Network_Message& header);

private:
    // The payload length of the frame on its way; 0 without one.
    std::size_t pendingBytes() const { return m_pending ? static_cast<std::size_t>(m_header.paddedLength()) : 0; }
    // A keeper of the buffer is still held somewhere.
    bool isKept() const;
    void makeRoom(std::size_t count);
    void reallocate(std::size_t capacity);
    void take(const unsigned char* in, std::size_t count);
    void discardAll();

    LinkCipher m_cipher;
    // Received bytes, [0, m_clear) deciphered. Not a vector: every byte is
    // written by append before it is read, so zero-filling would be wasted.
    // Shared only while someone keeps a delivered frame; the reader then
    // writes into a fresh buffer instead.
    struct Storage;
    std::shared_ptr<Storage> m_storage;
    unsigned char* m_buffer = nullptr;   // the bytes of m_storage; null without
    std::size_t m_capacity = 0;          // bytes allocated in m_buffer
    std::size_t m_size = 0;              // bytes received into m_buffer
    std::size_t m_begin = 0;             // first byte not yet taken, always on a block boundary
    std::size_t m_clear = 0;             // end of the deciphered blocks, always on a block boundary
    Network_Message m_header;            // read last: waits for its payload while m_pending,
                                         // handed out while m_delivered
    bool m_pending = false;
    unsigned char* m_framePayload = nullptr;
    bool m_delivered = false;
};
