// The link client on real loopback sockets: reading and delivery, telegrams
// and their pauses, host and port texts, connection reports and reconnection,
// and the send operations.

#include "LinkTestSupport.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Setup_KNX.h"
#include "LinkKey.h"
#include "LinkPayload.h"
#include "Network_Command.h"
#include "RelayHost.h"
#include "SharedText.h"
#include "SimulatorProcess.h"
#include "TurnProbe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace linktest;

namespace {

// Short enough to keep reconnection tests quick. The other time limits are multiples of it: 20
// intervals (2 s) for a link that must come back, 8 intervals (800 ms) for one that must not.
constexpr int ShortRetryMs = 100;

// A client connected to a bare peer, with everything it delivers recorded.
class ClientOnPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before connecting, so that a retry at any later point already uses the short
        // interval.
        client.setRetryInterval(ShortRetryMs);
        entry = directEntry(peer.address());
        client.connectToRuntime(&entry);
        // The peer accepting and the client noticing its connection are separate events in no
        // fixed order, so both are awaited before a test may write or send.
        ASSERT_TRUE(peer.waitForConnection());
        ASSERT_TRUE(waitFor([this] { return client.isConnected(); }));
        // Drops the reports of the connection just made. Tests can then take the first entry of
        // `reports` as the first change after setup.
        recorder.reports.clear();
    }

    // Makes a complete telegram frame with a one-byte value. The length is the head, the value
    // byte and one byte more, the same layout that sendValue() puts on the link.
    QByteArray telegramFrame(int main, int middle, int sub, unsigned char value, int mode = 2)
    {
        DB_Address_Network_Telegram telegram;
        telegram.setMode(mode);
        telegram.setGroupAddress(main, middle, sub);
        telegram.setDataType(DataType_Percent);
        telegram.setValueSize(1);
        telegram.valueData()[0] = value;
        return RawPeer::frame(Network_Command::Telegram,
                              QByteArray(reinterpret_cast<const char*>(telegram.data()),
                                         DB_Address_Network_Telegram::HeadSize + 2));
    }

    // The order matters: the recorder's initialiser needs the client, and members are destroyed in
    // reverse, so the client is gone before the peer it is connected to.
    RawPeer peer;
    Main_Network_Client client;
    ClientRecorder recorder{client};
    DB_Connections::ITEM entry;
};

} // namespace

// ---------------------------------------------------------------------------
// Reading

TEST_F(ClientOnPeer, TwoFramesInOneWriteArriveInOrderOnceEach)
{
    // The lengths 6 and 7 count the terminating zero of each text. Joining the frames before the
    // write makes it likely that the client gets both in a single read.
    peer.write(RawPeer::frame(40, QByteArray("first", 6)) + RawPeer::frame(66, QByteArray("second", 7)));
    ASSERT_TRUE(waitFor([this] { return recorder.messages.size() >= 2; }));
    // Leaves time for a wrong second delivery to turn up before the exact count is checked.
    spin(50);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].command, 40);
    EXPECT_EQ(recorder.messages[0].data, QByteArray("first", 6));
    EXPECT_EQ(recorder.messages[1].command, 66);
    EXPECT_EQ(recorder.messages[1].data, QByteArray("second", 7));
}

TEST_F(ClientOnPeer, FrameWrittenByteByByteArrivesOnceComplete)
{
    // 40 bytes of data are padded to 48, which with the 32-byte header makes 80 bytes. Nothing may
    // be delivered after any of the first 79.
    const QByteArray frame = RawPeer::frame(40, QByteArray(40, 'z'));
    for (int i = 0; i < frame.size(); ++i) {
        peer.write(frame.mid(i, 1));
        // Runs the event loop between the bytes, so the client gets to read the frame in pieces
        // instead of finding it whole.
        spin(2);
        if (i + 1 < frame.size()) {
            ASSERT_TRUE(recorder.messages.empty()) << "delivered after " << i + 1 << " bytes";
        }
    }
    ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
    spin(20);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].data, QByteArray(40, 'z'));
}

TEST_F(ClientOnPeer, PayloadArrivingLaterKeepsItsHeaderPending)
{
    const QByteArray frame = RawPeer::frame(40, QByteArray(100, 'p'));
    // The whole header and 20 bytes of payload: one full block of 16 and 4 bytes of the next. The
    // payload is padded to 112 bytes, so 92 are still to come.
    peer.write(frame.left(32 + 20));
    spin(60); // several read loops give up waiting for the rest
    EXPECT_TRUE(recorder.messages.empty());
    peer.write(frame.mid(32 + 20));
    ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
    EXPECT_EQ(recorder.messages[0].data, QByteArray(100, 'p'));
}

// A frame that stops arriving halfway drops the link once it has received
// nothing for the timeout; bytes that keep coming give it the time again.
// The link then comes back as after a peer close, and reads afresh.
TEST_F(ClientOnPeer, IncompleteFrameThatStopsArrivingDropsTheLinkWhichComesBack)
{
    constexpr int TimeoutMs = 600;
    client.setIncompleteFrameTimeout(TimeoutMs);
    // 4000 bytes are exactly 250 blocks, so the frame has 4032 bytes. The loop below sends 12
    // pieces of 100 after the header, which leaves 2800 bytes that never arrive.
    const QByteArray frame = RawPeer::frame(40, QByteArray(4000, 'p'));
    // A slow peer: a piece every 100 ms, twice as long in all as the timeout.
    peer.write(frame.left(32));
    for (int i = 0; i < 12; ++i) {
        spin(100);
        peer.write(frame.mid(32 + i * 100, 100));
    }
    EXPECT_TRUE(client.isConnected()) << "bytes kept arriving";
    EXPECT_TRUE(recorder.reports.empty());

    // Then nothing more comes.
    ASSERT_TRUE(waitFor([this] { return !recorder.reports.empty(); }, 5000));
    // Only the first report is looked at, because the retry may already have added others by the
    // time the wait returns.
    EXPECT_FALSE(recorder.reports[0].connected);
    EXPECT_TRUE(recorder.messages.empty()) << "the half frame is never delivered";
    ASSERT_TRUE(waitFor([this] { return peer.accepted == 2 && client.isConnected(); }, 5000)) << "connected again";
    peer.write(RawPeer::frame(66, QByteArray("next", 5)));
    ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
    // Getting command 66 as the first message proves that the new link starts at a frame boundary;
    // leftovers of the half frame would have swallowed or spoiled these bytes.
    EXPECT_EQ(recorder.messages[0].command, 66);
}

TEST_F(ClientOnPeer, WithoutATimeoutAnIncompleteFrameWaits)
{
    EXPECT_EQ(client.incompleteFrameTimeout(), 0) << "off unless an owner asks for it";
    const QByteArray frame = RawPeer::frame(40, QByteArray(4000, 'p'));
    // A header and part of the payload, so the client knows that 4032 bytes are due and has only
    // 500.
    peer.write(frame.left(500));
    // Four times the timeout that is set further down, yet the link must hold because none is set
    // so far.
    spin(400);
    EXPECT_TRUE(client.isConnected());
    EXPECT_TRUE(recorder.reports.empty());
    // Switched on while the frame waits: it counts from then.
    client.setIncompleteFrameTimeout(100);
    ASSERT_TRUE(waitFor([this] { return !recorder.reports.empty(); }, 5000));
    EXPECT_FALSE(recorder.reports[0].connected);
}

TEST_F(ClientOnPeer, HeaderOnlyFrameDeliversNullPayload)
{
    // Empty data gives a frame of 32 bytes and no payload. Listeners must be ready for a null
    // pointer here, not for a pointer to zero bytes.
    peer.write(RawPeer::frame(Network_Command::Sync_Done, QByteArray()));
    ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
    EXPECT_EQ(recorder.messages[0].command, Network_Command::Sync_Done);
    EXPECT_TRUE(recorder.messages[0].nullPayload);
    EXPECT_EQ(recorder.messages[0].paddedLength, 0);
}

TEST_F(ClientOnPeer, BadFramesAreDroppedAndTheLinkStaysUsable)
{
    LinkKey otherKey = linkKey();
    // An exclusive or with a non-zero value always changes the byte, so this key surely differs
    // from the program's own, whatever that is.
    otherKey[5] ^= 0x5A;
    LinkFrameWriter otherWriter(otherKey);
    otherWriter.build(40, 4, "abc");
    const QByteArray otherKeyFrame(reinterpret_cast<const char*>(otherWriter.frame()), otherWriter.frameSize());

    // Makes a header for command 40 whose two lengths are set independently, so each row can break
    // one rule and keep the others.
    auto header = [](int padded, int data) {
        Network_Message h;
        h.init(40, 0);
        h.setPaddedLength(padded);
        h.setDataLength(data);
        return h;
    };
    Network_Message badMagic = header(16, 4);
    badMagic.magic = Network_Message::Magic + 1;

    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // Each row breaks one thing. The lengths show the rules: padded must be 0 to MaxPaddedLength
    // and a multiple of 16 (20 is refused), and data must lie between 0 and padded (17 in 16 and
    // -1 are refused).
    const Row rows[] = {
        {"frame_under_another_key", otherKeyFrame},
        {"bad_magic", RawPeer::rawFrame(badMagic, QByteArray(16, 'm'))},
        {"padded_over_the_cap", RawPeer::rawFrame(header(Network_Message::MaxPaddedLength + 16, 4), QByteArray(64, 'o'))},
        {"negative_padded_length", RawPeer::rawFrame(header(-16, 0), QByteArray(16, 'n'))},
        {"padded_not_whole_blocks", RawPeer::rawFrame(header(20, 4), QByteArray(32, 'w'))},
        {"data_longer_than_padded", RawPeer::rawFrame(header(16, 17), QByteArray(16, 'd'))},
        {"negative_data_length", RawPeer::rawFrame(header(16, -1), QByteArray(16, 'd'))},
    };
    int good = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        recorder.messages.clear();
        peer.write(row.bytes);
        // Gives the client time to read the bad bytes on their own before the good frame follows
        // them.
        spin(40);
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_TRUE(client.isConnected());
        // Each good frame carries its own number, "1", "2" and so on, so a late delivery from an
        // earlier row can't pass for the one awaited here.
        peer.write(RawPeer::frame(40, QByteArray::number(++good)));
        ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].data, QByteArray::number(good));
    }
    // Rejecting a frame must not cost the connection, not even one that was quickly restored: a
    // drop in between would have left a report.
    EXPECT_EQ(recorder.countReports(false), 0);
}

// ---------------------------------------------------------------------------
// Telegrams

TEST_F(ClientOnPeer, BurstOf260TelegramsArrivesInOrderWithTwoPauses)
{
    // Queued calls run only when the read loop lets events run: one posted
    // at the 1st telegram runs in the first pause, one posted at the 131st
    // in the second.
    std::vector<std::size_t> seenInPause;
    recorder.onTelegram = [&](const DB_Address_Network_Telegram&) {
        // The recorder stores the telegram before it calls the hook, so this is 1 at the very
        // first one.
        const std::size_t n = recorder.telegrams.size();
        if (n == 1 || n == 131)
            QMetaObject::invokeMethod(&client, [&] { seenInPause.push_back(recorder.telegrams.size()); },
                                      Qt::QueuedConnection);
    };
    QByteArray burst;
    for (int i = 0; i < 260; ++i)
        burst += telegramFrame(1 + i / 256, 0, 1 + i % 255, static_cast<unsigned char>(i));
    peer.write(burst);

    // Also waits for the queued calls. They write to `seenInPause` by reference, so they must have
    // run before the test returns.
    ASSERT_TRUE(waitFor([&] { return recorder.telegrams.size() >= 260 && seenInPause.size() >= 2; }));
    ASSERT_EQ(recorder.telegrams.size(), 260u);
    for (int i = 0; i < 260; ++i) {
        const DB_Address_Network_Telegram& t = recorder.telegrams[static_cast<std::size_t>(i)];
        ASSERT_EQ(t.groupAddress(), DB_Address(1 + i / 256, 0, 1 + i % 255)) << i;
        ASSERT_EQ(t.valueData()[0], static_cast<unsigned char>(i)) << i;
    }
    EXPECT_EQ(seenInPause, (std::vector<std::size_t>{130, 260}));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ClientOnPeer, TelegramsThatReachNobody)
{
    DB_Address_Network_Telegram unaddressed;
    unaddressed.setMode(2);
    unaddressed.setValueSize(1);
    unaddressed.valueData()[0] = 7;
    // Copied before the address is set, so `unaddressed` keeps the group 0/0/0 while both share
    // the rest.
    DB_Address_Network_Telegram addressed = unaddressed;
    addressed.setGroupAddress(1, 2, 3);

    struct Row {
        const char* name;
        const DB_Address_Network_Telegram* telegram;
        int length;
    };
    // The first two are addressed but too short to hold a value; the last is long enough but has
    // no group. None of them may reach a telegram listener, nor appear as an ordinary message.
    const Row rows[] = {
        {"head_only_44_bytes", &addressed, 44},
        {"shorter_than_the_head", &addressed, 20},
        {"group_0_0_0", &unaddressed, 46},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        peer.write(RawPeer::frame(Network_Command::Telegram,
                                  QByteArray(reinterpret_cast<const char*>(row.telegram->data()), row.length)));
    }
    // Frames are delivered in order, so once this one arrives the three before it have been dealt
    // with. That makes the empty telegram list conclusive without a fixed waiting time.
    peer.write(RawPeer::frame(40, QByteArray("end", 4)));
    ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
    EXPECT_TRUE(recorder.telegrams.empty());
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(ClientOnPeer, TelegramCopiesAtMostItsDataLengthAndAtMostTheRecord)
{
    struct Row {
        const char* name;
        int dataLength;
        int payloadBytes;
        int expectCopied;
    };
    // The first row has 47 bytes of data in 64 padded ones, so 17 must stay behind. The second
    // offers 400 bytes to a record of 300. The third fills the record exactly, and 304 is the next
    // multiple of 16.
    const Row rows[] = {
        {"padding_after_data_not_copied", 47, 64, 47},
        {"longer_than_the_record_cut_at_300", 400, 400, 300},
        {"exactly_the_record", 300, 304, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        recorder.telegrams.clear();
        // The whole payload, padding included, is filled with 0xAB, so a byte copied too many is
        // visible against the zeros of an untouched record. The head is then laid over the start
        // to give it a valid address.
        QByteArray payload(row.payloadBytes, static_cast<char>(0xAB));
        DB_Address_Network_Telegram head;
        head.setMode(2);
        head.setGroupAddress(3, 4, 5);
        std::memcpy(payload.data(), head.data(), DB_Address_Network_Telegram::HeadSize);
        Network_Message header;
        header.init(Network_Command::Telegram, row.dataLength);
        // Set after init(), so that the padded length follows the bytes really sent and not the
        // shorter data length.
        header.setPaddedLength(Network_Message::paddedLengthFor(row.payloadBytes));
        peer.write(RawPeer::rawFrame(header, payload));
        ASSERT_TRUE(waitFor([this] { return !recorder.telegrams.empty(); }));
        const DB_Address_Network_Telegram& got = recorder.telegrams[0];
        EXPECT_EQ(got.groupAddress(), DB_Address(3, 4, 5));
        // In the first row bytes up to 46 must be 0xAB and bytes 47 to 299 zero. The head is left
        // out because it was overwritten with real fields.
        for (int i = DB_Address_Network_Telegram::HeadSize; i < DB_Address_Network_Telegram::Size; ++i)
            ASSERT_EQ(got.data()[i], i < row.expectCopied ? 0xAB : 0) << "byte " << i;
    }
}

// ---------------------------------------------------------------------------
// Streams: the read loop shares the thread

namespace {

// What a queued call saw when it ran: how many frames had arrived, and
// whether the read loop was pausing (it runs inside the loop then).
struct Observation {
    std::size_t delivered;
    bool inPause;
};

// Checks that every observation made inside the read loop fell on a pause
// after a whole number of 130 frames, and that the pauses happened at all.
void expectPausesAfterEvery130(const std::vector<Observation>& seen)
{
    int inPause = 0;
    for (const Observation& o : seen) {
        // A call that ran after the read loop had returned may see any number of frames, so it
        // says nothing about the pauses.
        if (!o.inPause)
            continue;
        ++inPause;
        EXPECT_EQ(o.delivered % Main_Network_Client::TelegramsPerPause, 0u) << "ran after frame " << o.delivered;
    }
    // Without this the check would pass when no call at all ran inside the loop.
    EXPECT_GT(inPause, 0);
}

} // namespace

TEST_F(ClientOnPeer, TextRecordsAndTelegramsPauseTogetherAfterEvery130th)
{
    // Queued calls run in a pause of the read loop (or after it returns):
    // one is posted at every 130th frame plus one, text or telegram alike.
    std::size_t delivered = 0;
    std::vector<Observation> seen;
    auto onFrame = [&] {
        // The remainder is 1 at frames 1, 131 and 261. A call posted there can run no earlier than
        // the next pause, so inside the loop it should see 130, 260 or 390.
        if (++delivered % Main_Network_Client::TelegramsPerPause == 1)
            QMetaObject::invokeMethod(&client, [&] { seen.push_back({delivered, client.isReading()}); },
                                      Qt::QueuedConnection);
    };
    recorder.onMessage = [&](const Message&) { onFrame(); };
    recorder.onTelegram = [&](const DB_Address_Network_Telegram&) { onFrame(); };
    QByteArray burst;
    // Every third frame is a telegram, which gives 130 telegrams and 260 texts. A counter kept for
    // one kind alone would reach 130 at the wrong frame.
    for (int i = 0; i < 390; ++i)
        burst += i % 3 == 0 ? telegramFrame(2, 0, 1 + i % 255, static_cast<unsigned char>(i))
                            : RawPeer::frame(Network_Command::Text_Record, QByteArray::number(i) + '\0');
    peer.write(burst);

    ASSERT_TRUE(waitFor([&] { return delivered >= 390 && seen.size() >= 3; }));
    EXPECT_EQ(recorder.messages.size(), 260u);
    EXPECT_EQ(recorder.telegrams.size(), 130u);
    for (std::size_t i = 0; i < recorder.messages.size(); ++i) {
        // Works back from the place among the texts to the number sent. Multiples of 3 were
        // telegrams, so the texts are 1, 2, 4, 5, 7 and so on: index 3 gives 3 / 2 * 3 + 1 + 1 =
        // 5.
        const int sent = static_cast<int>(i / 2 * 3 + 1 + i % 2);
        ASSERT_EQ(recorder.messages[i].data, QByteArray::number(sent) + '\0') << i;
    }
    expectPausesAfterEvery130(seen);
}

TEST_F(ClientOnPeer, HundredThousandTelegramsArriveInOrderWithThePausesKept)
{
    constexpr int Count = 100000;
    std::vector<Observation> seen;
    std::size_t delivered = 0;
    bool inOrder = true;
    recorder.onTelegram = [&](const DB_Address_Network_Telegram& t) {
        const int i = static_cast<int>(delivered++);
        // The address runs through 255 sub, 8 middle and 31 main groups and repeats after 63240
        // telegrams. The value byte has then moved on by 8 (63240 modulo 256), so a telegram from
        // the earlier round is not mistaken for the later one.
        inOrder = inOrder && t.groupAddress() == DB_Address(1 + i / 2040 % 31, i / 255 % 8, 1 + i % 255)
            && t.valueData()[0] == static_cast<unsigned char>(i);
        // The last call is posted at frame 99971, with only 29 frames after it, so no full group
        // of 130 completes any more. Such a call is expected after the loop returns, where the
        // check skips it.
        if (delivered % Main_Network_Client::TelegramsPerPause == 1)
            QMetaObject::invokeMethod(&client, [&] { seen.push_back({delivered, client.isReading()}); },
                                      Qt::QueuedConnection);
    };
    QByteArray burst;
    for (int i = 0; i < Count; ++i)
        burst += telegramFrame(1 + i / 2040 % 31, i / 255 % 8, 1 + i % 255, static_cast<unsigned char>(i));
    peer.write(burst);

    ASSERT_TRUE(waitFor([&] { return delivered >= static_cast<std::size_t>(Count); }, 120000));
    // Lets surplus deliveries and the last queued call happen while the locals they refer to still
    // exist.
    spin(50);
    EXPECT_EQ(delivered, static_cast<std::size_t>(Count));
    EXPECT_TRUE(inOrder);
    expectPausesAfterEvery130(seen);
}

TEST_F(ClientOnPeer, ListenerThatDisconnectsLeavesTheFrameToTheNextListener)
{
    // A frame of a few blocks and one of over 3 MB, in case the two are held in different ways
    // while listeners run.
    const int sizes[] = {100, 3 * 1024 * 1024 + 7};
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        QByteArray data(size, '\0');
        // As 13 is odd, the pattern takes all 256 byte values before it repeats, so shifted or
        // missing pieces change the comparison.
        for (int i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 13 + 5);
        QByteArray seenByLater;
        // Qt calls slots in the order they were connected, so this one disconnects the link before
        // the listener below reads. Header and payload must therefore stay valid until the
        // emission is over, whatever a listener does to the link.
        const QMetaObject::Connection first = QObject::connect(
            &client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead), &client,
            [this](Network_Message*, unsigned char*) { client.disconnectFromRuntime(); }, Qt::DirectConnection);
        const QMetaObject::Connection later = QObject::connect(
            &client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead), &client,
            [&seenByLater](Network_Message* header, unsigned char* payload) {
                seenByLater = QByteArray(reinterpret_cast<const char*>(payload), header->dataLength());
            },
            Qt::DirectConnection);
        peer.write(RawPeer::frame(Network_Command::File_Data, data));
        const bool arrived = waitFor([&] { return !seenByLater.isEmpty(); }, 30000);
        // Both listeners are removed before the assertion, which may leave the function: the
        // second writes to the local `seenByLater`, and the first would cut the link again on any
        // later frame.
        QObject::disconnect(first);
        QObject::disconnect(later);
        ASSERT_TRUE(arrived);
        EXPECT_TRUE(seenByLater == data);

        // Back on the line for the next size.
        client.connectToRuntime(&entry);
        // The argument is computed before the wait begins, so it asks for one connection more than
        // were accepted so far.
        ASSERT_TRUE(peer.waitForConnection(peer.accepted + 1));
        ASSERT_TRUE(waitFor([this] { return client.isConnected(); }));
    }
}

// Six block definitions of 2 MB sent at once: each has a turn of the event
// loop of its own, with the ticks due meanwhile in between, rather than all
// six holding the window in one read.
TEST_F(ClientOnPeer, LargeMessagesSentAtOnceAreTakenOnePerTurn)
{
    constexpr int Count = 6;
    constexpr int Size = 2 * 1024 * 1024;
    TurnProbe probe;
    // Reports each delivery to the probe, which notes whether a timer tick came between it and the
    // delivery before.
    recorder.onMessage = [&](const Message&) { probe.step(); };
    QByteArray burst;
    // Each message is filled with a letter of its own, 'a' to 'f', so mixed or swapped contents
    // show up.
    for (int i = 0; i < Count; ++i)
        burst += RawPeer::frame(523, QByteArray(Size, static_cast<char>('a' + i)));
    peer.write(burst);

    ASSERT_TRUE(waitFor([&] { return recorder.messages.size() >= Count; }, 60000));
    ASSERT_EQ(recorder.messages.size(), static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        const Message& m = recorder.messages[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.command, 523) << i;
        ASSERT_EQ(m.data.size(), Size) << i;
        // The letter must fill the whole message: the right size alone would not reveal bytes
        // taken from a neighbouring one.
        EXPECT_EQ(m.data.count(static_cast<char>('a' + i)), Size) << i;
    }
    EXPECT_EQ(probe.firstStepWithoutTick(), -1) << "a message followed the one before in the same turn";
}

TEST(MainNetworkClientStream, SteadyStreamOfTextRecordsLeavesTheThreadItsTimers)
{
    SimulatorProcess simulator(QStringLiteral(STUDIO_SIMULATOR_PROGRAM));
    ASSERT_TRUE(simulator.start());
    Main_Network_Client client;
    // Checked as they come: a record of a million frames would itself
    // hold the thread whenever it grows.
    std::size_t delivered = 0;
    std::size_t firstWrong = 0;
    bool inOrder = true;
    QObject::connect(&client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                     &client, [&](Network_Message* header, unsigned char* payload) {
                         // The simulator numbers its records from 0, so the text expected is
                         // simply the count of frames delivered before this one.
                         const std::string expected = std::to_string(delivered);
                         // Testing `inOrder` first keeps `firstWrong` at the first mismatch; one
                         // lost frame would otherwise make each later one count as well.
                         if (inOrder
                             && (header->command != Network_Command::Text_Record
                                 || linkPayloadText(*header, payload) != expected)) {
                             inOrder = false;
                             firstWrong = delivered;
                         }
                         ++delivered;
                     },
                     Qt::DirectConnection);
    DB_Connections::ITEM entry = directEntry("127.0.0.1:" + std::to_string(simulator.directPort()));
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));

    // A chain of 10 ms single-shot timers, as the window's own ticks run.
    // Gaps are counted in this thread's own time: on a machine busy with
    // other work, time the thread was not even running is not time the
    // client held it.
    ThreadClock sinceTick;
    qint64 longestGap = 0;
    bool ticking = true;
    // Each tick notes the time since the one before and arms the next, until `ticking` is cleared.
    // The longest gap is then the longest time the thread left its timers waiting, plus the 10 ms
    // interval.
    std::function<void()> tick = [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
        if (ticking)
            QTimer::singleShot(10, &client, tick);
    };
    sinceTick.start();
    QTimer::singleShot(10, &client, tick);

    // The simulator may take the connection only after the client saw it.
    ASSERT_TRUE(waitFor([&] {
        return simulator.execute(QStringLiteral("stream 40 2000")).contains(QStringLiteral(" 1 Verbindung"));
    }));
    const QString end = simulator.waitForLine(QStringLiteral("Strom beendet"), 30000);
    // The closing line tells how many records were sent, and that figure is what the client's
    // count is held against.
    const QRegularExpressionMatch sent = QRegularExpression(QStringLiteral("(\\d+) Nachrichten")).match(end);
    ASSERT_TRUE(sent.hasMatch()) << end.toStdString();
    const std::size_t total = sent.captured(1).toULong();
    // A stream of zero records would pass all the checks below without testing anything.
    ASSERT_GT(total, 0u);
    ASSERT_TRUE(waitFor([&] { return delivered >= total; }, 60000));
    spin(50);
    ticking = false;

    EXPECT_LE(longestGap, WindowHoldLimitMs) << "the thread was held that long";
    EXPECT_EQ(delivered, total);
    EXPECT_TRUE(inOrder) << "first out of order: frame " << firstWrong;
}

// ---------------------------------------------------------------------------
// Host and port texts

TEST(MainNetworkClientHostPort, SplitsOnlyASingleColon)
{
    struct Row {
        const char* name;
        const char* text;
        const char* host;
        quint16 port;
    };
    // The text is split only if it holds exactly one colon; otherwise it is the host as a whole
    // with the given default port. A port that can't be read becomes 0, not the default, and a
    // large one keeps its low 16 bits: 70001 - 65536 = 4465.
    const Row rows[] = {
        {"host_and_port", "127.0.0.1:4711", "127.0.0.1", 4711},
        {"name_without_port", "controller.local", "controller.local", 10001},
        {"two_colons_use_the_whole_text", "a:b:c", "a:b:c", 10001},
        {"ipv6_text_is_whole", "::1", "::1", 10001},
        {"port_not_a_number_is_0", "host:abc", "host", 0},
        {"empty_port_is_0", "host:", "host", 0},
        {"port_kept_in_16_bits", "host:70001", "host", static_cast<quint16>(70001)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString host;
        // Starts at a value that no row expects, so a port left unset is noticed.
        quint16 port = 1;
        Main_Network_Client::splitHostPort(QString::fromLatin1(row.text), 10001, host, port);
        EXPECT_EQ(host, QString::fromLatin1(row.host));
        EXPECT_EQ(port, row.port);
    }
}

TEST(MainNetworkClientHostPort, DirectEntryWithPortConnectsThere)
{
    RawPeer peer;
    Main_Network_Client client;
    ClientRecorder recorder(client);
    DB_Connections::ITEM entry = directEntry(peer.address());
    client.connectToRuntime(&entry);
    ASSERT_TRUE(peer.waitForConnection());
    ASSERT_TRUE(waitFor([&] { return recorder.countReports(true) == 1; }));
    EXPECT_EQ(recorder.reports.back().entry.address, entry.address);
    EXPECT_EQ(client.port(), peer.port());
}

TEST(MainNetworkClientHostPort, TextWithSeveralColonsKeepsTheDefaultPort)
{
    Main_Network_Client client;
    DB_Connections::ITEM entry = directEntry("::1");
    client.connectToRuntime(&entry);
    // Host and port are settled within the call itself, so they can be read without running the
    // event loop or having anyone listen there.
    EXPECT_EQ(client.host(), QStringLiteral("::1"));
    EXPECT_EQ(client.port(), 10001);
    client.disconnectFromRuntime();
}

TEST(MainNetworkClientHostPort, RelayEntryWithoutRelayHostTakesTheBuiltInHost)
{
    RawPeer relay;
    // The name carries the peer's port, so a client that takes the built-in host ends up at this
    // peer. It is emptied again at the end so that later tests don't inherit it.
    setRelayHostName(relay.address());
    Main_Network_Client client;
    ClientRecorder recorder(client);
    DB_Connections::ITEM entry;
    entry.type = 1;
    entry.relayAccount = "someone@example.org";
    client.connectToRuntime(&entry);
    // The host is filled in through the pointer during the call, so a caller that keeps or shows
    // its entry sees the host really used.
    EXPECT_EQ(entry.relayHost, relay.address()) << "the caller's entry keeps the host";
    ASSERT_TRUE(relay.waitForConnection());
    ASSERT_TRUE(waitFor([&] { return recorder.countReports(true) == 1; }));
    EXPECT_EQ(recorder.reports.back().entry.relayHost, relay.address());
    setRelayHostName("");
}

TEST(MainNetworkClientHostPort, NameLookupGoesToTheBuiltInRelayHostForRelayEntries)
{
    RawPeer relay;
    setRelayHostName(relay.address());
    Main_Network_Client client;
    DB_Connections::ITEM entry;
    entry.type = 1;
    // Names under .invalid never resolve, so a connection to the peer can only come from the
    // built-in host. Unlike connectToRuntime(), the name lookup takes that host even when the
    // entry names another.
    entry.relayHost = "elsewhere.invalid";
    EXPECT_TRUE(client.connectToVpnServer(&entry));
    ASSERT_TRUE(relay.waitForConnection());
    EXPECT_EQ(client.port(), relay.port());
    // Without an entry the call is refused, which the return value tells.
    EXPECT_FALSE(client.connectToVpnServer(nullptr));
    setRelayHostName("");
}

// ---------------------------------------------------------------------------
// Connection reports and reconnection

TEST(MainNetworkClientConnection, DisconnectReportsExactlyOnce)
{
    // Whether connected, still connecting or idle: one (false, entry).
    struct Row {
        const char* name;
        bool connect;
        bool waitConnected;
    };
    const Row rows[] = {
        {"idle", false, false},
        {"connecting", true, false},
        {"connected", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RawPeer peer;
        Main_Network_Client client;
        ClientRecorder recorder(client);
        DB_Connections::ITEM entry = directEntry(peer.address());
        // In the "connecting" case no event runs between this call and the disconnect, so the
        // attempt is broken off before it can complete.
        if (row.connect)
            client.connectToRuntime(&entry);
        if (row.waitConnected) {
            ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
        }
        // Removes the report of the connection itself, so what remains comes from the disconnect
        // alone.
        recorder.reports.clear();
        client.disconnectFromRuntime();
        // A second report could come late, from the socket's own disconnection, so the event loop
        // runs before they are counted.
        spin(30);
        ASSERT_EQ(recorder.reports.size(), 1u);
        EXPECT_FALSE(recorder.reports[0].connected);
        // A client that was never given an entry reports an empty one.
        EXPECT_EQ(recorder.reports[0].entry.address, row.connect ? entry.address : std::string());
        EXPECT_FALSE(client.isConnected());
    }
}

TEST(MainNetworkClientConnection, PeerCloseIsReportedAndTheLinkComesBack)
{
    RawPeer peer;
    Main_Network_Client client;
    client.setRetryInterval(ShortRetryMs);
    ClientRecorder recorder(client);
    DB_Connections::ITEM entry = directEntry(peer.address());
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
    recorder.reports.clear();

    // abort() closes the socket at once without sending what is left, so to the client the peer is
    // suddenly gone.
    peer.socket->abort();
    ASSERT_TRUE(waitFor([&] { return !recorder.reports.empty(); }));
    EXPECT_FALSE(recorder.reports[0].connected);
    EXPECT_EQ(recorder.reports[0].entry.address, entry.address);

    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }, 20 * ShortRetryMs));
    EXPECT_EQ(peer.accepted, 2);
    // The retry passes through a disconnect of its own before it connects.
    ASSERT_EQ(recorder.reports.size(), 3u);
    EXPECT_FALSE(recorder.reports[1].connected);
    EXPECT_TRUE(recorder.reports[2].connected);
}

TEST(MainNetworkClientConnection, NoRetryAfterDisconnect)
{
    RawPeer peer;
    Main_Network_Client client;
    client.setRetryInterval(ShortRetryMs);
    ClientRecorder recorder(client);
    DB_Connections::ITEM entry = directEntry(peer.address());
    client.connectToRuntime(&entry);
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
    client.disconnectFromRuntime();
    // Cleared after the disconnect, so its own report is not taken for the sign of a retry.
    recorder.reports.clear();
    spin(8 * ShortRetryMs);
    EXPECT_EQ(peer.accepted, 1);
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_FALSE(client.isConnected());
}

TEST(MainNetworkClientConnection, RetryRepeatsTheOperationThatOpenedTheLink)
{
    // `open` is the operation under test. The client has to remember which of the three was used,
    // since the retry runs without the caller.
    struct Row {
        const char* name;
        std::function<void(Main_Network_Client&, DB_Connections::ITEM&)> open;
    };
    const Row rows[] = {
        {"runtime", [](Main_Network_Client& c, DB_Connections::ITEM& e) { c.connectToRuntime(&e); }},
        {"name_lookup", [](Main_Network_Client& c, DB_Connections::ITEM& e) { c.connectToVpnServer(&e); }},
        {"relay", [](Main_Network_Client& c, DB_Connections::ITEM&) { c.connectToRelay(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RawPeer relay;
        setRelayHostName(relay.address());
        Main_Network_Client client;
        client.setRetryInterval(ShortRetryMs);
        DB_Connections::ITEM entry;
        entry.type = 1; // relay: every operation goes to the relay host
        row.open(client, entry);
        ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
        // Taken while the first link stands. Equal values after the retry show that the same
        // target was worked out again.
        const QString host = client.host();
        const quint16 port = client.port();

        relay.socket->abort();
        // Both conditions are needed: right after the abort the client may still believe it is
        // connected, and only the second accepted connection proves a new link.
        ASSERT_TRUE(waitFor([&] { return relay.accepted == 2 && client.isConnected(); }, 20 * ShortRetryMs));
        EXPECT_EQ(client.host(), host);
        EXPECT_EQ(client.port(), port);
        client.disconnectFromRuntime();
        setRelayHostName("");
    }
}

TEST(MainNetworkClientConnection, DestroyingAConnectedClientReportsNothing)
{
    RawPeer peer;
    int reports = 0;
    {
        Main_Network_Client client;
        // Connected without a context object, so the connection holds until the client itself is
        // gone and a report sent from its destructor would be counted. The counter lives outside
        // the block for the same reason.
        QObject::connect(&client, &Main_Network_Client::onProcessNetworkConnect, [&](bool, DB_Connections::ITEM) {
            ++reports;
        });
        DB_Connections::ITEM entry = directEntry(peer.address());
        client.connectToRuntime(&entry);
        ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
        // Forgets the report of the connection, so only what the destructor does is counted.
        reports = 0;
    }
    spin(20);
    EXPECT_EQ(reports, 0);
}

// ---------------------------------------------------------------------------
// Sending

namespace {

// A small project: one variable per row type, the KNX address 1.2.3.
struct SendProject {
    SendProject()
    {
        knx.physicalAddress = DB_Address(1, 2, 3);
        variables.addSubGroup(DB_Address_Sub_Group(1, 1, 1, "switch", DataType_Switch, 1));
        variables.addSubGroup(DB_Address_Sub_Group(1, 1, 2, "temperature", DataType_Float16, 1));
        variables.addSubGroup(DB_Address_Sub_Group(1, 1, 3, "text", DataType_Text, 1));
    }
    DB_Address_Database variables;
    DB_Setup_KNX knx;
};

} // namespace

TEST(MainNetworkClientSend, ValueForUnknownAddressChangesNothing)
{
    SendProject project;
    // A full copy, so the comparison also notices changes to variables other than the one
    // addressed.
    const DB_Address_Database before = project.variables;
    Main_Network_Client client;
    client.setProject(&project.variables, &project.knx);
    EXPECT_FALSE(client.sendValue(9, 9, 9, 1.0));
    EXPECT_EQ(project.variables, before);
}

TEST(MainNetworkClientSend, ValueOfflineChangesTheVariableAndSendsNothing)
{
    SendProject project;
    RawPeer peer;
    Main_Network_Client client;
    client.setProject(&project.variables, &project.knx);
    // The result says whether the value was sent, not whether it was stored: here it is false
    // although the variable takes the new value.
    EXPECT_FALSE(client.sendValue(1, 1, 2, 21.5));
    EXPECT_NEAR(project.variables.getSubGroup(1, 1, 2)->value(), 21.5, 0.01);
    spin(20);
    EXPECT_TRUE(peer.received.isEmpty());
}

TEST_F(ClientOnPeer, ValueOnlineSendsHeadValueAndOneByte)
{
    SendProject project;
    client.setProject(&project.variables, &project.knx);
    struct Row {
        const char* name;
        int sub;
        double value;
        int expectLength;
    };
    // The length is 45 plus the size of the value: the telegram head, the value and one byte more.
    // For the two-byte float that makes 47.
    const Row rows[] = {
        {"switch_1_byte", 1, 1.0, 45 + 1},
        {"float16_2_bytes", 2, 21.5, 45 + 2},
        {"text_255_bytes", 3, 0.0, 45 + 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        peer.frames.clear();
        EXPECT_TRUE(client.sendValue(1, 1, row.sub, row.value));
        ASSERT_TRUE(waitFor([this] { return !peer.frames.empty(); }));
        const Message& sent = peer.frames[0];
        EXPECT_EQ(sent.command, Network_Command::Telegram);
        ASSERT_EQ(sent.dataLength, row.expectLength);

        DB_Address_Network_Telegram expected;
        // Built from the variable after sendValue() has changed it, so the bytes sent are compared
        // with the value as stored. The last three arguments are the project's physical address
        // 1.2.3.
        expected.fromVariable(*project.variables.getSubGroup(1, 1, row.sub), 2, 4, 1, 2, 3);
        EXPECT_EQ(sent.data, QByteArray(reinterpret_cast<const char*>(expected.data()), row.expectLength));
    }
}

TEST_F(ClientOnPeer, SendOperationsFrameTheirPayloads)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20, 'f'));
    file.close();

    // Texts go out with their terminating zero, so even an empty one has a payload of one byte,
    // padded to 16. Only sendCommand() gives a frame without a payload.
    EXPECT_TRUE(client.sendString(500, ""));
    EXPECT_TRUE(client.sendString(67, "12"));
    EXPECT_TRUE(client.sendCommand(2000));
    const unsigned char bytes[4] = {1, 0, 0, 0};
    EXPECT_TRUE(client.sendData(42, 4, bytes));
    EXPECT_TRUE(client.sendFile(1025, path));
    // A file that can't be read returns false and puts nothing on the link, which is why five
    // frames are expected from six calls.
    EXPECT_FALSE(client.sendFile(1025, folder.filePath(QStringLiteral("missing.bin"))));
    ASSERT_TRUE(waitFor([this] { return peer.frames.size() >= 5; }));

    struct Expect {
        int command;
        int dataLength;
        int paddedLength;
        QByteArray data;
    };
    const Expect expected[] = {
        {500, 1, 16, QByteArray(1, '\0')},
        {67, 3, 16, QByteArray("12", 3)},
        {2000, 0, 0, QByteArray()},
        {42, 4, 16, QByteArray("\x01\x00\x00\x00", 4)},
        {1025, 20, 32, QByteArray(20, 'f')},
    };
    ASSERT_EQ(peer.frames.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].command);
        EXPECT_EQ(peer.frames[i].command, expected[i].command);
        EXPECT_EQ(peer.frames[i].dataLength, expected[i].dataLength);
        EXPECT_EQ(peer.frames[i].paddedLength, expected[i].paddedLength);
        EXPECT_EQ(peer.frames[i].data, expected[i].data);
    }
    // Each frame is its 32-byte header plus the padded length: 16, 16, 0, 16 and 32 bytes, 240 in
    // all. A stray byte between frames would change the sum.
    EXPECT_EQ(peer.received.size(), 48 + 48 + 32 + 48 + 64);
}

TEST_F(ClientOnPeer, LargeFramesGoOutInSlicesWithTheFramesAfterThemInOrder)
{
    // The client's own socket, found among its children, shows how many bytes Qt holds at the
    // moment.
    const QTcpSocket* socket = client.findChild<QTcpSocket*>();
    ASSERT_TRUE(socket);
    const std::string first(5 * 1024 * 1024 + 7, 'L');
    const std::string second(3 * 1024 * 1024, 'M');
    EXPECT_TRUE(client.sendString(170, first.c_str()));
    // Checked before the event loop runs again, so nothing has been drained yet: the rest of the 5
    // MB must be waiting in the client, not in the socket's buffer.
    EXPECT_LE(socket->bytesToWrite(), Main_Network_Client::SendSliceBytes)
        << "the socket took a copy of the whole frame";
    // Sent while the first frame is still going out. It has to queue behind it, because bytes put
    // in between would break that frame for the receiver.
    EXPECT_TRUE(client.sendCommand(2000));
    EXPECT_TRUE(client.sendString(170, second.c_str()));
    EXPECT_TRUE(client.sendString(67, "12"));
    EXPECT_LE(socket->bytesToWrite(), Main_Network_Client::SendSliceBytes);

    ASSERT_TRUE(waitFor([this] { return peer.frames.size() >= 4; }, 60000));
    ASSERT_EQ(peer.frames.size(), 4u);
    const struct {
        int command;
        QByteArray data;
    } expected[] = {
        {170, QByteArray(first.c_str(), static_cast<int>(first.size()) + 1)},
        {2000, QByteArray()},
        {170, QByteArray(second.c_str(), static_cast<int>(second.size()) + 1)},
        {67, QByteArray("12", 3)},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(peer.frames[i].command, expected[i].command);
        // Compared as a plain truth value, so a failure doesn't print megabytes of text.
        EXPECT_TRUE(peer.frames[i].data == expected[i].data);
    }
}

TEST_F(ClientOnPeer, KeptTextsGoOutAsTheyWereSentWhateverTheSenderWritesAfter)
{
    const QTcpSocket* socket = client.findChild<QTcpSocket*>();
    ASSERT_TRUE(socket);
    constexpr int Slice = static_cast<int>(Main_Network_Client::SendSliceBytes);
    // Sizes about the slices and the last block, a text that ends at its
    // first zero byte as sendString() reads it, and a small one sent at once.
    std::string cut(2 * Slice + 40, 'C');
    // The string goes on after this zero, but the frame must end with it: Slice + 3 characters and
    // the zero, although the string is 2 * Slice + 40 long.
    cut[Slice + 3] = '\0';
    const std::string texts[] = {
        std::string(3 * Slice + 5, 'L'),
        std::string(2 * Slice - 1, 'M'),
        cut,
        std::string(100, 'S'),
    };
    std::vector<QByteArray> expected;
    for (const std::string& text : texts) {
        // A new object for each text, gone at the end of the round while its frame may still be
        // waiting. What share() gave out must therefore keep the text alive by itself.
        SharedText sent;
        sent.assign(text);
        EXPECT_TRUE(client.sendText(170, sent.share()));
        EXPECT_LE(socket->bytesToWrite(), Main_Network_Client::SendSliceBytes)
            << "the socket took a copy of the whole frame";
        // The sender writes its text anew at once, before the link is done.
        sent.assign(std::string(text.size(), 'X'));
        // Taken from the untouched source and not from `sent`. strlen() stops at the first zero,
        // so the cut text is expected in its short form.
        expected.push_back(QByteArray(text.c_str(), static_cast<int>(std::strlen(text.c_str())) + 1));
    }
    EXPECT_TRUE(client.sendString(67, "12"));
    expected.push_back(QByteArray("12", 3));

    ASSERT_TRUE(waitFor([&] { return peer.frames.size() >= expected.size(); }, 60000));
    ASSERT_EQ(peer.frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(peer.frames[i].command, i + 1 < expected.size() ? 170 : 67);
        EXPECT_EQ(peer.frames[i].dataLength, expected[i].size());
        EXPECT_EQ(peer.frames[i].paddedLength, (expected[i].size() + 15) / 16 * 16);
        EXPECT_TRUE(peer.frames[i].data == expected[i]) << "the frame does not hold the text as it was sent";
    }
}

TEST_F(ClientOnPeer, ALargeFrameCutOffByADisconnectLeavesNothingForTheNextLink)
{
    const std::string large(4 * 1024 * 1024, 'L');
    EXPECT_TRUE(client.sendString(170, large.c_str()));
    // No event has run since the send, so most of the 4 MB is still waiting in the client and has
    // to be thrown away here.
    client.disconnectFromRuntime();
    client.connectToRuntime(&entry);
    ASSERT_TRUE(peer.waitForConnection(2));
    ASSERT_TRUE(waitFor([this] { return client.isConnected(); }));
    peer.frames.clear();
    // `received` runs on across connections, so only its growth from here on belongs to the small
    // frame.
    const QByteArray before = peer.received;

    EXPECT_TRUE(client.sendString(67, "12"));
    ASSERT_TRUE(waitFor([this] { return !peer.frames.empty(); }));
    spin(50);
    ASSERT_EQ(peer.frames.size(), 1u);
    EXPECT_EQ(peer.frames[0].command, 67);
    // A header of 32 bytes and one block of 16. Counting raw bytes also catches leftovers that the
    // peer's reader would skip without making a frame of them.
    EXPECT_EQ(peer.received.size() - before.size(), 48) << "bytes of the old frame reached the new link";
}

TEST(MainNetworkClientSend, NothingGoesOutWhileNotConnected)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();

    RawPeer peer;
    Main_Network_Client client;
    const unsigned char byte = 1;
    EXPECT_FALSE(client.sendString(40, "text"));
    EXPECT_FALSE(client.sendCommand(2000));
    EXPECT_FALSE(client.sendData(42, 1, &byte));
    EXPECT_FALSE(client.sendTelegram(DB_Address_Network_Telegram()));
    // Unlike the other operations, this one returns true without a connection, so its result can't
    // be used to tell whether the file went out.
    EXPECT_TRUE(client.sendFile(1025, path)) << "the file was read; that it was not sent is not reported";
    spin(20);
    EXPECT_EQ(peer.accepted, 0);
}

TEST_F(ClientOnPeer, LoginTextsAndDigestsNeverReachTheLog)
{
    // Static because the message handler is a plain function pointer: its lambda can capture
    // nothing and reaches only static data. It is cleared first, as it outlives a single run of
    // the test.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        logged << text;
    });
    DB_Connections::ITEM login = directEntry("127.0.0.1");
    login.passwordDigest = "5f933566e6a228758725650790720349";
    // The entry serves only to make the login text; the link in use is still the one from setup.
    client.sendString(Network_Command::Login_Studio, DB_Connections::itemToText(login).c_str());
    peer.write(RawPeer::frame(Network_Command::Login_Refused, QByteArray()));
    // The answer arriving means the client has handled the refusal with the handler in place; the
    // disconnect that follows is recorded too.
    ASSERT_TRUE(waitFor([this] { return !recorder.messages.empty(); }));
    client.disconnectFromRuntime();
    // The earlier handler is put back before the lines are checked, so nothing reported from here
    // on is added to the list being read.
    qInstallMessageHandler(previous);
    for (const QString& line : logged)
        EXPECT_FALSE(line.contains(QString::fromLatin1(login.passwordDigest.c_str()))) << line.toStdString();
}
