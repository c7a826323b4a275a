/*
 * Fills, stamps and converts the frame header. A header to be sent starts in init, which sets both
 * lengths alike and stamps the time, and writeTo then lays its fields out as bytes. readFrom takes
 * the same offsets in reverse, so the two must change together.
 */
#include "Network_Message.h"

#include <chrono>

namespace {

void putLe32(unsigned char* out, std::int32_t value)
{
    // Shifting an unsigned copy gives negative numbers their two's complement bytes: -2 becomes
    // 0xFFFFFFFE and is stored as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    out[0] = static_cast<unsigned char>(bits);
    out[1] = static_cast<unsigned char>(bits >> 8);
    out[2] = static_cast<unsigned char>(bits >> 16);
    out[3] = static_cast<unsigned char>(bits >> 24);
}

void putLe64(unsigned char* out, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    putLe32(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
    putLe32(out + 4, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

std::uint32_t getLe32(const unsigned char* in)
{
    return static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8)
        | (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

std::int64_t getLe64(const unsigned char* in)
{
    // The low half has to be widened unsigned; with its sign extended it would fill the high half
    // with ones.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(getLe32(in))
                                     | (static_cast<std::uint64_t>(getLe32(in + 4)) << 32));
}

} // namespace

void Network_Message::reset()
{
    command = 0;
    paddedBytes = 0;
    dataBytes = 0;
    magic = 0;
    stampTime();
}

void Network_Message::init(int code, int length)
{
    command = code;
    paddedBytes = length;
    dataBytes = length;
    magic = Magic;
    stampTime();
}

void Network_Message::stampTime()
{
    using namespace std::chrono;
    const std::int64_t now = duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count();
    // The peers read the two fields as 32-bit clock values widened with their
    // sign; keep that, including the wrap of the seconds in 2038.
    seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(now / 1000000));
    // Taken from the same clock reading as the seconds, so the pair cannot straddle a second
    // boundary.
    microseconds = static_cast<std::int32_t>(now % 1000000);
}

std::int64_t Network_Message::timeStamp() const
{
    // Going through 32 bits drops the sign extension, which would otherwise spill into the upper
    // half. Seconds 1 and microseconds 2 give 0x0000000200000001.
    const std::uint64_t low = static_cast<std::uint32_t>(seconds);
    const std::uint64_t high = static_cast<std::uint32_t>(microseconds);
    return static_cast<std::int64_t>(low | (high << 32));
}

void Network_Message::writeTo(unsigned char* bytes) const
{
    putLe32(bytes, command);
    putLe32(bytes + 4, paddedBytes);
    putLe32(bytes + 8, dataBytes);
    putLe32(bytes + 12, magic);
    putLe64(bytes + 16, seconds);
    putLe64(bytes + 24, microseconds);
}

Network_Message Network_Message::readFrom(const unsigned char* bytes)
{
    // Magic and lengths are taken over unchecked; isValid tests the magic alone, not the lengths.
    Network_Message header;
    header.command = static_cast<std::int32_t>(getLe32(bytes));
    header.paddedBytes = static_cast<std::int32_t>(getLe32(bytes + 4));
    header.dataBytes = static_cast<std::int32_t>(getLe32(bytes + 8));
    header.magic = static_cast<std::int32_t>(getLe32(bytes + 12));
    header.seconds = getLe64(bytes + 16);
    header.microseconds = getLe64(bytes + 24);
    return header;
}

bool Network_Message::operator==(const Network_Message& other) const
{
    // The time fields count too, so headers with equal content stamped at different moments
    // differ.
    return command == other.command && paddedBytes == other.paddedBytes && dataBytes == other.dataBytes
        && magic == other.magic && seconds == other.seconds && microseconds == other.microseconds;
}
