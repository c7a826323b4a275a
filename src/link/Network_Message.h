#pragma once

// The fixed 32-byte head of every link frame, and in memory the description
// of a received message: handlers get a pointer to the deciphered header
// together with the payload.
//
// On the wire: command, padded length, data length and magic as int32, then
// seconds and microseconds as int64, all little-endian two's complement with
// no gaps. writeTo / readFrom convert explicitly, so the host's byte order
// does not matter.

#include <cstdint>

class Network_Message
{
public:
    static constexpr std::int32_t Magic = 8562;
    static constexpr int Size = 32;
    // Largest padded length a peer may announce: room for a whole project
    // file or image, small enough that a corrupted header cannot make the
    // receiver wait for or allocate gigabytes.
    static constexpr std::int32_t MaxPaddedLength = 256 * 1024 * 1024;

    // Not valid (magic 0), time fields now.
    void reset();
    // A valid header for `length` payload bytes; padded length = data length
    // = length until the frame writer rounds the padded length up.
    void init(int code, int length);

    void setDataLength(int length) { dataBytes = length; }
    int dataLength() const { return dataBytes; }
    void setPaddedLength(int length) { paddedBytes = length; }
    int paddedLength() const { return paddedBytes; }

    bool isValid() const { return magic == Magic; }

    // Time fields to now: each from a 32-bit clock reading, widened with its sign.
    void stampTime();
    // The low 32 bits of the seconds in bits 0-31, the low 32 bits of the
    // microseconds in bits 32-63.
    std::int64_t timeStamp() const;

    // The data length rounded up to the next multiple of 16 (0 stays 0).
    static constexpr int paddedLengthFor(int length)
    {
        const int rest = length % 16;
        return rest > 0 ? length - rest + 16 : length;
    }

    void writeTo(unsigned char* bytes) const;                 // exactly Size bytes
    static Network_Message readFrom(const unsigned char* bytes); // exactly Size bytes

    bool operator==(const Network_Message& other) const;
    bool operator!=(const Network_Message& other) const { return !(*this == other); }

    std::int32_t command = 0;      //!< Network_Command number
    std::int32_t paddedBytes = 0;  //!< payload bytes on the wire: multiple of 16, 0 without payload
    std::int32_t dataBytes = 0;    //!< payload bytes that carry data, at most paddedBytes
    std::int32_t magic = 0;        //!< Magic in a valid header, 0 after reset
    std::int64_t seconds = 0;      //!< since 1970-01-01 00:00 UTC
    std::int64_t microseconds = 0; //!< within that second, 0..999999
};

static_assert(sizeof(Network_Message) == Network_Message::Size, "the header is 32 bytes without gaps");
