/*
 * Pins down the link's frame format byte by byte: a 32-byte little-endian header followed by the
 * payload, zero-padded to blocks of 16. The NetworkFrame tests build frames with LinkFrameWriter,
 * decipher a copy and read the fields at fixed offsets with le32At and le64At, so they don't
 * depend on the header's own reader. The NetworkMessage tests work on the header alone: its wire
 * form, packed time stamp, reset and validity. Time checks take the clock before and after a call,
 * since the exact second can't be foreseen.
 */
#include "LinkCrypto.h"
#include "LinkFrameWriter.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::int64_t nowSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Goes from the highest byte down, so the byte at offset ends up lowest: 72 21 00 00 gives 0x2172,
// which is 8562. The sum is kept unsigned because shifting into the sign bit of a signed value is
// not portable.
std::int32_t le32At(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(value);
}

std::int64_t le64At(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(value);
}

// The frame as the peer sees it after deciphering with the link key.
std::vector<unsigned char> decipheredFrame(const LinkFrameWriter& writer)
{
    // Deciphering works in place, so it is done on a copy and the writer's own frame stays
    // enciphered.
    std::vector<unsigned char> bytes(writer.frame(), writer.frame() + writer.frameSize());
    Crypto_Aes_Decrypt_Buffer(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace

TEST(NetworkFrame, SizesAndHeaderFieldsOnTheWire)
{
    // padded is length rounded up to a multiple of 16, and wire adds the 32 header bytes: 17
    // becomes 32, then 64. A length that is already a multiple, such as 16, gets no extra block.
    struct Row {
        const char* name;
        int length;
        int padded;
        int wire;
    };
    const Row rows[] = {
        {"header_only", 0, 0, 32},
        {"one_byte_fills_a_block", 1, 16, 48},
        {"fifteen_bytes", 15, 16, 48},
        {"one_whole_block_gets_no_padding_block", 16, 16, 48},
        {"seventeen_bytes_need_two_blocks", 17, 32, 64},
        {"two_whole_blocks", 32, 32, 64},
    };
    LinkFrameWriter writer;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<unsigned char> data(static_cast<std::size_t>(row.length));
        // Values from 0xA0 up are never zero, so payload bytes can't be mistaken for the zero
        // padding checked below.
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<unsigned char>(0xA0 + i);

        const std::int64_t before = nowSeconds();
        ASSERT_TRUE(writer.build(Network_Command::Variable, row.length, data.data()));
        const std::int64_t after = nowSeconds();
        ASSERT_EQ(writer.frameSize(), row.wire);

        const std::vector<unsigned char> plain = decipheredFrame(writer);
        EXPECT_EQ(le32At(plain, 0), Network_Command::Variable);
        EXPECT_EQ(le32At(plain, 4), row.padded);
        EXPECT_EQ(le32At(plain, 8), row.length);
        EXPECT_EQ(le32At(plain, 12), 8562);
        // The stamp has whole seconds only, so it may equal either bound; a strict comparison
        // would fail whenever build() runs within one second.
        EXPECT_GE(le64At(plain, 16), before);
        EXPECT_LE(le64At(plain, 16), after);
        EXPECT_GE(le64At(plain, 24), 0);
        EXPECT_LE(le64At(plain, 24), 999999);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), plain.begin() + 32));
        for (int i = 32 + row.length; i < row.wire; ++i)
            EXPECT_EQ(plain[static_cast<std::size_t>(i)], 0) << "padding byte " << i;

        EXPECT_EQ(Network_Message::readFrom(plain.data()), writer.header());
    }
}

TEST(NetworkFrame, EmptyTextIsOneZeroBytePaddedToABlock)
{
    LinkFrameWriter writer;
    const char* empty = "";
    // The + 1 sends the terminating zero along, so even an empty text has a payload: 1 byte,
    // padded to 16, plus 32 of header makes 48.
    ASSERT_TRUE(writer.build(Network_Command::Variables_Begin, static_cast<int>(std::strlen(empty)) + 1, empty));
    EXPECT_EQ(writer.header().dataLength(), 1);
    EXPECT_EQ(writer.header().paddedLength(), 16);
    EXPECT_EQ(writer.frameSize(), 48);
}

TEST(NetworkFrame, WriterRefusesWhatCannotTravel)
{
    struct Row {
        const char* name;
        int command;
        int length;
        bool withData;
    };
    // One past the largest length allowed. The data array below has just four bytes, so the writer
    // has to refuse this length before it copies anything.
    const int overCap = Network_Message::MaxPaddedLength + 1;
    const Row rows[] = {
        {"local_link_lost", Network_Command::Link_Lost, 0, false},
        {"local_link_lost_with_payload", Network_Command::Link_Lost, 4, true},
        {"negative_length", Network_Command::Telegram, -1, true},
        {"length_above_cap", Network_Command::Image_File, overCap, true},
        {"data_missing", Network_Command::Telegram, 4, false},
    };
    const char data[4] = {1, 2, 3, 4};
    LinkFrameWriter writer;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A good frame is built first, so that frameSize() is not 0 and the refusal has something
        // to clear. It also shows that null data is fine when the length is 0.
        ASSERT_TRUE(writer.build(Network_Command::Heartbeat, 0, nullptr));
        EXPECT_FALSE(writer.build(row.command, row.length, row.withData ? data : nullptr));
        EXPECT_EQ(writer.frameSize(), 0);
    }
    // A number outside the set still travels: receivers ignore what they do not know.
    EXPECT_TRUE(writer.build(18, 0, nullptr));
}

TEST(NetworkMessage, WireFormIsLittleEndian)
{
    Network_Message header;
    // Four different bytes, so any mix-up in their order shows in the expected text of bytes.
    header.command = 0x01020304;
    // Negative values travel in two's complement: -16 is 0xFFFFFFF0, on the wire F0 FF FF FF.
    header.paddedBytes = -16;
    header.dataBytes = 0x7FFFFFFF;
    header.magic = Network_Message::Magic;
    header.seconds = -2;
    header.microseconds = 0x0102030405060708;

    // The 0xEE filling exposes a byte that writeTo() leaves out, which zeros could hide.
    std::vector<unsigned char> bytes(32, 0xEE);
    header.writeTo(bytes.data());
    const std::vector<unsigned char> expected = {
        0x04, 0x03, 0x02, 0x01, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x72, 0x21, 0x00, 0x00,
        0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
    };
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(Network_Message::readFrom(bytes.data()), header);
}

TEST(NetworkMessage, TimeStampPacksLowWordsOfSecondsAndMicroseconds)
{
    // packed has the low 32 bits of the seconds in its lower half and those of the microseconds in
    // its upper half. Seconds 0x123456789A lose their top byte and leave 0x3456789A; with 1
    // microsecond the result is 0x000000013456789A.
    struct Row {
        const char* name;
        std::int64_t seconds;
        std::int64_t microseconds;
        std::uint64_t packed;
    };
    const Row rows[] = {
        {"zero", 0, 0, 0},
        {"seconds_low_word_microseconds_high_word", 0x65A1B2C3, 999999, 0x000F423F65A1B2C3ull},
        {"only_low_32_bits_of_seconds", 0x123456789A, 1, 0x000000013456789Aull},
        {"negative_seconds_as_their_low_word", -1, 5, 0x00000005FFFFFFFFull},
        {"negative_microseconds_fill_the_high_word", 7, -1, 0xFFFFFFFF00000007ull},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Network_Message header;
        header.seconds = row.seconds;
        header.microseconds = row.microseconds;
        // Compared unsigned, because a row with negative microseconds has the top bit set.
        EXPECT_EQ(static_cast<std::uint64_t>(header.timeStamp()), row.packed);
    }
}

TEST(NetworkMessage, InitResetAndValidity)
{
    Network_Message header;
    EXPECT_FALSE(header.isValid());

    const std::int64_t before = nowSeconds();
    header.init(Network_Command::Telegram, 49);
    EXPECT_TRUE(header.isValid());
    EXPECT_EQ(header.command, Network_Command::Telegram);
    EXPECT_EQ(header.dataLength(), 49);
    EXPECT_EQ(header.paddedLength(), 49); // the writer rounds it up, init does not
    EXPECT_EQ(header.magic, 8562);
    EXPECT_GE(header.seconds, before);
    EXPECT_LE(header.seconds, nowSeconds());
    EXPECT_GE(header.microseconds, 0);
    EXPECT_LE(header.microseconds, 999999);

    header.setPaddedLength(64);
    header.setDataLength(50);
    EXPECT_EQ(header.paddedLength(), 64);
    EXPECT_EQ(header.dataLength(), 50);

    // An old time is planted so that the check after reset() proves a fresh stamp: reset() clears
    // the other fields but sets the time to now.
    header.seconds = 1;
    header.reset();
    EXPECT_FALSE(header.isValid());
    EXPECT_EQ(header.command, 0);
    EXPECT_EQ(header.paddedLength(), 0);
    EXPECT_EQ(header.dataLength(), 0);
    EXPECT_EQ(header.magic, 0);
    EXPECT_GE(header.seconds, before);

    // Planted again, as the time left by reset() would pass the check even if stampTime() did
    // nothing.
    header.seconds = 1;
    header.stampTime();
    EXPECT_GE(header.seconds, before);

    struct Row {
        const char* name;
        std::int32_t magic;
        bool valid;
    };
    // The other fields are still 0 from reset(), so the valid row shows that the magic alone
    // decides, not the command or the lengths. The byte-swapped value is what 72 21 00 00 gives
    // when read from the wrong end.
    const Row magics[] = {
        {"the_magic", 8562, true},
        {"reset", 0, false},
        {"one_below", 8561, false},
        {"negated", -8562, false},
        {"byte_swapped", 0x72210000, false},
    };
    for (const Row& row : magics) {
        SCOPED_TRACE(row.name);
        header.magic = row.magic;
        EXPECT_EQ(header.isValid(), row.valid);
    }
}
