// Reading received payloads: never beyond the data length or the frame.

#include "LinkPayload.h"
#include "Network_Message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One case of the table. The header gets the size of `bytes` as its padded length and `dataLength`
// as its data length; the four readers then run on it and are compared with the remaining fields.
// The usable size is the smaller of the two lengths, and 0 for a null payload or a negative data
// length.
struct Row {
    const char* name;
    std::vector<unsigned char> bytes; // what the frame brought (padded length)
    int dataLength;
    bool nullPayload;
    int size;
    std::string text;
    bool hasInt;
    std::int32_t value;
};

} // namespace

TEST(LinkPayloadTest, ReadsOnlyWhatTheDataLengthCounts)
{
    const std::vector<unsigned char> sixteenA(16, 'A');
    // The int32 is built from the first four bytes, lowest first: 'a', 'b', 0, 'x' are 61 62 00
    // 78, hence 0x78006261. The text of that row stops at the zero although its size stays 4.
    const Row rows[] = {
        {"text with its zero", {'a', 'b', 0, 'x'}, 4, false, 4, "ab", true, 0x78006261},
        {"text without zero ends at the data length", sixteenA, 4, false, 4, "AAAA", true, 0x41414141},
        {"empty text", {0}, 1, false, 1, "", false, 0},
        {"no payload", {}, 0, true, 0, "", false, 0},
        {"null payload with a data length", {}, 12, true, 0, "", false, 0},
        {"data length beyond the padding is cut", {'a', 'b', 'c', 'd'}, 40, false, 4, "abcd", true, 0x64636261},
        {"negative data length", {'a'}, -3, false, 0, "", false, 0},
        {"three bytes hold no int32", {1, 2, 3}, 3, false, 3, std::string("\x01\x02\x03"), false, 0},
        {"int32 little-endian and signed", {0xFE, 0xFF, 0xFF, 0xFF}, 4, false, 4, "\xFE\xFF\xFF\xFF", true, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Network_Message header;
        header.init(13, 0);
        header.setPaddedLength(static_cast<int>(row.bytes.size()));
        header.setDataLength(row.dataLength);
        std::vector<unsigned char> frame = row.bytes;
        const unsigned char* payload = row.nullPayload ? nullptr : frame.data();

        EXPECT_EQ(linkPayloadSize(header, payload), row.size);
        EXPECT_EQ(linkPayloadText(header, payload), row.text);
        const std::string_view view = linkPayloadTextView(header, payload);
        EXPECT_EQ(view, row.text);
        if (!view.empty()) {
            // The view must point into the frame itself, not at a copy. The casts make the
            // comparison one of addresses.
            EXPECT_EQ(static_cast<const void*>(view.data()), static_cast<const void*>(payload)) << "read where it lies";
        }
        // A start value that no row expects shows that a failed read leaves the output untouched.
        std::int32_t value = 12345;
        EXPECT_EQ(linkPayloadInt32(header, payload, value), row.hasInt);
        EXPECT_EQ(value, row.hasInt ? row.value : 12345);
    }
}
