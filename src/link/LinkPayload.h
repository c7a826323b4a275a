#pragma once

// Reading the payload of a received message. Whatever a peer announces, only
// the bytes the data length counts are read, and never more than the frame
// brought (its padded length); a message without payload has none. Receivers
// use these instead of looking at the bytes themselves.

#include <cstdint>
#include <string>
#include <string_view>

class Network_Message;

// The payload bytes that carry data; 0 without a payload.
int linkPayloadSize(const Network_Message& header, const unsigned char* payload);

// A text payload: its bytes up to the terminating zero, or all of its data
// when the zero is missing; empty without a payload.
std::string linkPayloadText(const Network_Message& header, const unsigned char* payload);
// The same text in place: valid while the payload is.
std::string_view linkPayloadView(const Network_Message& header, const unsigned char* payload);

// The int32 at the start of the payload, little-endian; false (and `value`
// untouched) when the payload holds fewer than 4 bytes.
bool linkPayloadInt32(const Network_Message& header, const unsigned char* payload, std::int32_t& value);
