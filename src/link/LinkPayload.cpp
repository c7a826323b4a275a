/*
 * Bounds each read of a payload by linkPayloadSize, which the text and integer readers call before
 * they touch a byte.
 */
#include "LinkPayload.h"

#include "Network_Message.h"

#include <algorithm>
#include <cstring>

int linkPayloadSize(const Network_Message& header, const unsigned char* payload)
{
    if (!payload)
        return 0;
    // With a padded length of 16, a data length of 10 gives 10 and one of 40 gives 16; a negative
    // length gives 0.
    return std::max(0, std::min(header.dataLength(), header.paddedLength()));
}

std::string linkPayloadText(const Network_Message& header, const unsigned char* payload)
{
    return std::string(linkPayloadView(header, payload));
}

std::string_view linkPayloadView(const Network_Message& header, const unsigned char* payload)
{
    const int size = linkPayloadSize(header, payload);
    if (size == 0)
        return {};
    const char* text = reinterpret_cast<const char*>(payload);
    // The search ends at the data's size, so text without a zero never runs on into the padding.
    const void* end = std::memchr(text, '\0', static_cast<std::size_t>(size));
    return std::string_view(text, end ? static_cast<std::size_t>(static_cast<const char*>(end) - text)
                                      : static_cast<std::size_t>(size));
}

bool linkPayloadInt32(const Network_Message& header, const unsigned char* payload, std::int32_t& value)
{
    if (linkPayloadSize(header, payload) < 4)
        return false;
    // Widened before shifting, since a top byte of 0x80 or more would not fit a signed int; bytes
    // 1, 2, 0, 0 give 513 on any host.
    const std::uint32_t bits = static_cast<std::uint32_t>(payload[0]) | (static_cast<std::uint32_t>(payload[1]) << 8)
        | (static_cast<std::uint32_t>(payload[2]) << 16) | (static_cast<std::uint32_t>(payload[3]) << 24);
    value = static_cast<std::int32_t>(bits);
    return true;
}
