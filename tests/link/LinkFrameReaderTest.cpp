#include "LinkFrameReader.h"
#include "LinkFrameWriter.h"
#include "LinkKey.h"
#include "Network_Command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

struct Received {
    Network_Message header;
    bool nullPayload = true;
    Bytes data; // the data-length bytes of the payload
    Bytes padding; // the bytes after them, up to the padded length

    bool operator==(const Received& other) const
    {
        return header == other.header && nullPayload == other.nullPayload && data == other.data
            && padding == other.padding;
    }
};

Bytes frameOf(LinkFrameWriter& writer, int command, const std::string& data)
{
    EXPECT_TRUE(writer.build(command, static_cast<int>(data.size()), data.data()));
    return Bytes(writer.frame(), writer.frame() + writer.frameSize());
}

Bytes rawFrameOf(LinkFrameWriter& writer, const Network_Message& header, int payloadBytes)
{
    const Bytes payload(static_cast<std::size_t>(payloadBytes), 0x5A);
    writer.buildRaw(header, payload.data(), payloadBytes);
    return Bytes(writer.frame(), writer.frame() + writer.frameSize());
}

Received expectedFrom(const LinkFrameWriter& writer, const std::string& data)
{
    Received r;
    r.header = writer.header();
    r.nullPayload = data.empty();
    r.data.assign(data.begin(), data.end());
    r.padding.assign(static_cast<std::size_t>(writer.header().paddedLength()) - data.size(), 0);
    return r;
}

// Takes every frame the reader can hand out now.
std::vector<Received> drain(LinkFrameReader& reader, int* dropped = nullptr)
{
    std::vector<Received> out;
    for (;;) {
        const LinkFrameReader::Step step = reader.next();
        if (step == LinkFrameReader::Step::Need_More)
            return out;
        if (step == LinkFrameReader::Step::Dropped) {
            EXPECT_EQ(reader.header(), nullptr);
            EXPECT_EQ(reader.bufferedBytes(), 0u);
            if (dropped)
                ++*dropped;
            continue;
        }
        Network_Message* header = reader.header();
        EXPECT_NE(header, nullptr);
        if (!header)
            return out;
        Received r;
        r.header = *header;
        const unsigned char* payload = reader.payload();
        r.nullPayload = payload == nullptr;
        EXPECT_EQ(payload == nullptr, header->paddedLength() == 0);
        if (payload) {
            r.data.assign(payload, payload + header->dataLength());
            r.padding.assign(payload + header->dataLength(), payload + header->paddedLength());
        }
        out.push_back(r);
    }
}

enum class Feed { AllAtOnce, ByteByByte, RandomChunks };

// How the bytes get into the reader: copied by append(), or written into
// the reader's own room as a socket read does, which may fill less of the
// room than it asked for.
enum class Into { Append, Room };

std::vector<Received> feed(LinkFrameReader& reader, const Bytes& stream, Feed how, unsigned seed, int* dropped,
                           std::size_t largestChunk = 70, Into into = Into::Append)
{
    std::vector<Received> out;
    std::mt19937 random(seed);
    std::size_t at = 0;
    while (at < stream.size()) {
        std::size_t chunk = stream.size() - at;
        if (how == Feed::ByteByByte)
            chunk = 1;
        else if (how == Feed::RandomChunks)
            chunk = std::min<std::size_t>(chunk, 1 + random() % largestChunk);
        if (into == Into::Room) {
            unsigned char* room = reader.appendSpace(chunk + random() % 100);
            std::memcpy(room, stream.data() + at, chunk);
            reader.appendWritten(chunk);
        } else {
            reader.append(stream.data() + at, chunk);
        }
        at += chunk;
        for (const Received& r : drain(reader, dropped))
            out.push_back(r);
    }
    return out;
}

Network_Message validHeader(int command, int padded, int data)
{
    Network_Message header;
    header.init(command, data);
    header.setPaddedLength(padded);
    return header;
}

} // namespace

TEST(LinkFrameReader, DeliversBackToBackFramesInOrderOnceEach)
{
    struct Row {
        const char* name;
        Feed how;
        unsigned seed;
    };
    const Row rows[] = {
        {"all_at_once", Feed::AllAtOnce, 0},
        {"byte_by_byte", Feed::ByteByByte, 0},
        {"random_chunks_a", Feed::RandomChunks, 1},
        {"random_chunks_b", Feed::RandomChunks, 2},
        {"random_chunks_c", Feed::RandomChunks, 3},
    };
    const std::string telegram(49, '\x07');
    const std::string text = std::string("VACUUM") + '\0';
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LinkFrameWriter writer;
        Bytes stream = frameOf(writer, Network_Command::Telegram, telegram);
        const Received first = expectedFrom(writer, telegram);
        const Bytes second = frameOf(writer, Network_Command::Database_Compact, text);
        stream.insert(stream.end(), second.begin(), second.end());
        const Received secondExpected = expectedFrom(writer, text);
        const Bytes third = frameOf(writer, Network_Command::Heartbeat, "");
        stream.insert(stream.end(), third.begin(), third.end());
        const Received thirdExpected = expectedFrom(writer, "");

        LinkFrameReader reader;
        int dropped = 0;
        const std::vector<Received> got = feed(reader, stream, row.how, row.seed, &dropped);
        EXPECT_EQ(dropped, 0);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0], first);
        EXPECT_EQ(got[1], secondExpected);
        EXPECT_EQ(got[2], thirdExpected);
        EXPECT_TRUE(got[2].nullPayload);
        EXPECT_FALSE(reader.hasPendingHeader());
        EXPECT_EQ(reader.bufferedBytes(), 0u);
    }
}

TEST(LinkFrameReader, ManyFramesOfMixedSizesSurviveRandomChunks)
{
    // Enough bytes that the reader moves taken bytes out of its buffer on the way.
    std::mt19937 random(7);
    LinkFrameWriter writer;
    Bytes stream;
    std::vector<Received> expected;
    for (int i = 0; i < 400; ++i) {
        std::string data(random() % 1500, '\0');
        for (char& c : data)
            c = static_cast<char>(random());
        const Bytes frame = frameOf(writer, 500 + i, data);
        stream.insert(stream.end(), frame.begin(), frame.end());
        expected.push_back(expectedFrom(writer, data));
    }

    struct Row {
        const char* name;
        std::size_t largestChunk;
        Into into;
    };
    const Row rows[] = {
        {"reads_shorter_than_a_frame", 70, Into::Append},
        // Runs of whole blocks between a begun block and a block left open,
        // while the buffer grows and moves.
        {"reads_of_many_frames", 20000, Into::Append},
        {"written_into_the_room_short", 70, Into::Room},
        {"written_into_the_room_long", 20000, Into::Room},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LinkFrameReader reader;
        int dropped = 0;
        const std::vector<Received> got =
            feed(reader, stream, Feed::RandomChunks, 11, &dropped, row.largestChunk, row.into);
        EXPECT_EQ(dropped, 0);
        EXPECT_TRUE(got == expected);
    }
}

TEST(LinkFrameReader, PayloadWaitsForItsLastByte)
{
    LinkFrameWriter writer;
    const std::string data(40, 'x');
    const Bytes frame = frameOf(writer, Network_Command::Text_Record, data);
    LinkFrameReader reader;

    reader.append(frame.data(), 31);
    EXPECT_EQ(reader.next(), LinkFrameReader::Step::Need_More);
    EXPECT_FALSE(reader.hasPendingHeader());

    reader.append(frame.data() + 31, frame.size() - 32);
    EXPECT_EQ(reader.next(), LinkFrameReader::Step::Need_More);
    EXPECT_TRUE(reader.hasPendingHeader());
    EXPECT_EQ(reader.bufferedBytes(), frame.size() - 33);

    reader.append(frame.data() + frame.size() - 1, 1);
    ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.payload()), data.size()), data);
    EXPECT_EQ(reader.next(), LinkFrameReader::Step::Need_More);
    EXPECT_EQ(reader.header(), nullptr);
}

TEST(LinkFrameReader, FrameUnderAnotherKeyDropsEverythingBufferedWithIt)
{
    LinkKey otherKey = linkKey();
    otherKey[0] ^= 0x01;
    LinkFrameWriter writer;
    LinkFrameWriter foreign(otherKey);

    const Bytes before = frameOf(writer, Network_Command::Sync_Done, "");
    const Received beforeExpected = expectedFrom(writer, "");
    Bytes stream = before;
    const Bytes bad = frameOf(foreign, Network_Command::Login_Accepted, "");
    stream.insert(stream.end(), bad.begin(), bad.end());
    const Bytes after = frameOf(writer, Network_Command::Text_Record, std::string("lost") + '\0');
    stream.insert(stream.end(), after.begin(), after.end());

    LinkFrameReader reader;
    reader.append(stream.data(), stream.size());
    int dropped = 0;
    const std::vector<Received> got = drain(reader, &dropped);
    EXPECT_EQ(dropped, 1);
    ASSERT_EQ(got.size(), 1u); // the frame ahead of the foreign one; the one behind it went with it
    EXPECT_EQ(got[0], beforeExpected);
    EXPECT_FALSE(reader.hasPendingHeader());

    // The link stays usable: the next frame that arrives is read.
    const std::string text = std::string("next") + '\0';
    const Bytes next = frameOf(writer, Network_Command::Text_Record, text);
    reader.append(next.data(), next.size());
    const std::vector<Received> later = drain(reader);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], expectedFrom(writer, text));
}

TEST(LinkFrameReader, HeaderWithBadLengthsIsDroppedLikeAWrongMagic)
{
    struct Row {
        const char* name;
        Network_Message header;
        int payloadBytes; // sent behind the header
    };
    const int cap = Network_Message::MaxPaddedLength;
    const Row rows[] = {
        {"padded_negative", validHeader(13, -16, 0), 16},
        {"padded_not_a_multiple_of_16", validHeader(13, 20, 20), 32},
        {"padded_above_cap", validHeader(21, cap + 16, 16), 32},
        {"padded_far_above_cap", validHeader(21, 0x7FFFFFF0, 16), 32},
        {"data_negative", validHeader(13, 16, -1), 16},
        {"data_beyond_padded", validHeader(13, 16, 17), 32},
        {"data_without_payload", validHeader(11, 0, 1), 0},
        {"wrong_magic", [] { Network_Message h = validHeader(11, 0, 0); h.magic = 8563; return h; }(), 0},
    };
    LinkFrameWriter writer;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes stream = rawFrameOf(writer, row.header, row.payloadBytes);
        const Bytes behind = frameOf(writer, Network_Command::Sync_Done, "");
        stream.insert(stream.end(), behind.begin(), behind.end());

        LinkFrameReader reader;
        reader.append(stream.data(), stream.size());
        EXPECT_EQ(reader.next(), LinkFrameReader::Step::Dropped);
        EXPECT_EQ(reader.header(), nullptr);
        EXPECT_EQ(reader.payload(), nullptr);
        EXPECT_FALSE(reader.hasPendingHeader());
        EXPECT_EQ(reader.bufferedBytes(), 0u);
        EXPECT_EQ(reader.next(), LinkFrameReader::Step::Need_More);

        const Bytes good = frameOf(writer, Network_Command::Login_Accepted, "");
        reader.append(good.data(), good.size());
        const std::vector<Received> got = drain(reader);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].header.command, Network_Command::Login_Accepted);
    }
}

TEST(LinkFrameReader, LengthLimitsAreInclusive)
{
    struct Row {
        const char* name;
        int padded;
        int data;
        bool accepted;
    };
    const int cap = Network_Message::MaxPaddedLength;
    const Row rows[] = {
        {"empty", 0, 0, true},
        {"data_fills_the_padding", 16, 16, true},
        {"data_shorter_than_padding", 32, 0, true},
        {"padded_at_cap", cap, cap, true},
        {"padded_one_block_above_cap", cap + 16, 1, false},
        {"padded_off_block", 8, 8, false},
        {"data_one_above_padded", 32, 33, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LinkFrameReader::hasAcceptableLengths(validHeader(1, row.padded, row.data)), row.accepted);
    }

    // A header at the cap is taken and waits for its payload.
    LinkFrameWriter writer;
    const Bytes header = rawFrameOf(writer, validHeader(Network_Command::File_Data, cap, 300), 0);
    LinkFrameReader reader;
    reader.append(header.data(), header.size());
    EXPECT_EQ(reader.next(), LinkFrameReader::Step::Need_More);
    EXPECT_TRUE(reader.hasPendingHeader());
}

TEST(LinkFrameReader, OwnKeyAndProcessKeyMeet)
{
    LinkKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<unsigned char>(0x30 + i);
    const LinkKey saved = linkKey();

    // The simulator's writer under the key of its option, the studio's reader
    // under the same key taken from its settings.
    LinkFrameWriter simulator(key);
    const std::string data = std::string("1;2") + '\0';
    const Bytes frame = frameOf(simulator, Network_Command::File_Progress, data);

    LinkFrameReader studio;
    studio.append(frame.data(), frame.size());
    EXPECT_EQ(studio.next(), LinkFrameReader::Step::Dropped);

    setLinkKey(key);
    studio.append(frame.data(), frame.size());
    const std::vector<Received> got = drain(studio);
    setLinkKey(saved);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], expectedFrom(simulator, data));
}

TEST(LinkFrameReader, ClearForgetsAPendingFrame)
{
    LinkFrameWriter writer;
    const Bytes frame = frameOf(writer, Network_Command::Text_Record, std::string(20, 'a'));
    LinkFrameReader reader;
    reader.append(frame.data(), frame.size() - 1);
    EXPECT_EQ(reader.next(), LinkFrameReader::Step::Need_More);
    EXPECT_TRUE(reader.hasPendingHeader());

    reader.clear();
    EXPECT_FALSE(reader.hasPendingHeader());
    EXPECT_EQ(reader.bufferedBytes(), 0u);
    // The tail of the old frame is not taken for a header of a new one.
    const Bytes fresh = frameOf(writer, Network_Command::Sync_Done, "");
    reader.append(fresh.data(), fresh.size());
    const std::vector<Received> got = drain(reader);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].header.command, Network_Command::Sync_Done);
}

TEST(LinkFrameReader, KeptFrameOutlivesClearAndLaterBytes)
{
    // One frame larger than the buffer the reader keeps (and one larger than
    // a large buffer), one small; each is kept while the reader takes the
    // next frame, after a clear or straight on.
    for (const std::size_t size :
         {std::size_t(3) * 1024 * 1024 + 5, std::size_t(9) * 1024 * 1024 + 3, std::size_t(100)})
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(size);
        SCOPED_TRACE(cleared);
        std::string data(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 7 + 1);
        LinkFrameWriter writer;
        const Bytes frame = frameOf(writer, Network_Command::File_Data, data);
        const Bytes next = frameOf(writer, Network_Command::Text_Record, std::string(size, 'n'));

        LinkFrameReader reader;
        int dropped = 0;
        // Arriving in pieces as from a socket; the last byte completes it.
        const Bytes allButLast(frame.begin(), frame.end() - 1);
        EXPECT_TRUE(feed(reader, allButLast, Feed::RandomChunks, 5, &dropped, 64 * 1024, Into::Room).empty());
        reader.append(&frame.back(), 1);
        ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
        const unsigned char* payload = reader.payload();
        const std::shared_ptr<unsigned char[]> kept = reader.payloadKeeper();

        if (cleared)
            reader.clear();
        reader.append(next.data(), next.size());
        ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.payload()), size), std::string(size, 'n'));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload), size), data);
    }
}

TEST(LinkFrameReader, FrameAfterAKeptOneMovesOnceWhateverItsSize)
{
    // A kept frame and the start of a large one arrive in one read; the
    // rest of the large one follows in socket-sized pieces while the first
    // is still kept (a setup answer read beside the window). The large
    // frame's bytes move out of the shared buffer once, into room for all
    // of it, and stay there: not once more for every piece, nor once the
    // room runs out (tens of megabytes copied in one go on the window's
    // thread).
    const std::string keptData(3 * 1024 * 1024 + 5, 'k');
    std::string largeData(9 * 1024 * 1024 + 3, '\0');
    for (std::size_t i = 0; i < largeData.size(); ++i)
        largeData[i] = static_cast<char>(i * 13 + 5);
    LinkFrameWriter writer;
    const Bytes kept = frameOf(writer, Network_Command::File_Data, keptData);
    const Bytes large = frameOf(writer, Network_Command::Text_Record, largeData);
    constexpr std::size_t Piece = 64 * 1024;

    LinkFrameReader reader;
    Bytes first(kept);
    first.insert(first.end(), large.begin(), large.begin() + Piece);
    reader.append(first.data(), first.size());
    ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
    const unsigned char* keptPayload = reader.payload();
    const std::shared_ptr<unsigned char[]> keeper = reader.payloadKeeper();
    ASSERT_EQ(reader.next(), LinkFrameReader::Step::Need_More);

    int moves = 0;
    unsigned char* expected = nullptr;
    for (std::size_t at = Piece; at < large.size(); at += Piece) {
        const std::size_t count = std::min(Piece, large.size() - at);
        unsigned char* space = reader.appendSpace(count);
        if (expected && space != expected)
            ++moves;
        std::memcpy(space, large.data() + at, count);
        reader.appendWritten(count);
        expected = space + count;
    }
    EXPECT_EQ(moves, 0);
    ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.payload()), largeData.size()), largeData);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(keptPayload), keptData.size()), keptData);
}

TEST(LinkFrameReader, KeeperLetGoOnAThreadOrdersItsReadsBeforeTheReaderWritesThereAgain)
{
    // A holder reads a kept frame on a thread of its own (as the client's
    // store writes a project file from it) and lets go; the next frame then
    // arrives into the same bytes. The holder tells that it let go by a
    // flag without ordering, so only the keeper itself orders its reads
    // before the reader's writes: under ThreadSanitizer (scripts/tsan.sh)
    // an order missing there is a reported race.
    std::string data(4096, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    LinkFrameWriter writer;
    const Bytes frame = frameOf(writer, Network_Command::File_Data, data);
    const Bytes next = frameOf(writer, Network_Command::Text_Record, std::string(data.size(), 'n'));

    LinkFrameReader reader;
    reader.append(frame.data(), frame.size());
    ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
    const unsigned char* payload = reader.payload();
    std::atomic<bool> letGo{false};
    std::size_t differing = 0;
    std::thread holder([&, keeper = reader.payloadKeeper()]() mutable {
        for (std::size_t i = 0; i < data.size(); ++i)
            differing += payload[i] != static_cast<unsigned char>(data[i]);
        keeper.reset();
        letGo.store(true, std::memory_order_relaxed);
    });
    while (!letGo.load(std::memory_order_relaxed))
        std::this_thread::yield();

    // As the link client takes from its socket: straight into the reader.
    unsigned char* space = reader.appendSpace(next.size());
    std::memcpy(space, next.data(), next.size());
    reader.appendWritten(next.size());
    ASSERT_EQ(reader.next(), LinkFrameReader::Step::Frame);
    holder.join();
    EXPECT_EQ(reader.payload(), payload) << "the bytes let go of are written again";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reader.payload()), data.size()), std::string(data.size(), 'n'));
    EXPECT_EQ(differing, 0u) << "the holder read the frame as sent";
}

TEST(LinkFrameReader, LargeFrameCompletesWhereItIsThoughMoreFollowsIt)
{
    // Reads of a socket's worth each: the one that completes a large frame
    // holds the start of the next one too. The reader takes only what fits
    // the room made for the frame, so the frame is not moved into a larger
    // buffer on its last read; the rest comes with the next read.
    std::string largeData(5 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < largeData.size(); ++i)
        largeData[i] = static_cast<char>(i * 11 + 3);
    LinkFrameWriter writer;
    Bytes stream = frameOf(writer, Network_Command::Text_Record, largeData);
    const Bytes after = frameOf(writer, Network_Command::Sync_Done, std::string(300000, 'a'));
    stream.insert(stream.end(), after.begin(), after.end());
    constexpr std::size_t SocketRead = 1024 * 1024;

    LinkFrameReader reader;
    std::vector<std::pair<int, std::string>> got; // command, data
    int moves = 0;
    unsigned char* expected = nullptr;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t count = reader.takeNow(std::min(SocketRead, stream.size() - at));
        ASSERT_GT(count, 0u);
        unsigned char* space = reader.appendSpace(count);
        // The first two reads: before the header, and into room for the whole frame.
        if (expected && space != expected && at > SocketRead)
            ++moves;
        std::memcpy(space, stream.data() + at, count);
        reader.appendWritten(count);
        at += count;
        expected = space + count;
        for (LinkFrameReader::Step step = reader.next(); step == LinkFrameReader::Step::Frame; step = reader.next()) {
            got.emplace_back(reader.header()->command,
                             std::string(reinterpret_cast<const char*>(reader.payload()),
                                         static_cast<std::size_t>(reader.header()->dataLength())));
            expected = nullptr;
        }
    }
    EXPECT_EQ(moves, 0);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].second, largeData);
    EXPECT_EQ(got[1].first, Network_Command::Sync_Done);
}
