/*
 * Walks the whole command table of Network_Command and holds each row to rules that the lookup,
 * the payload columns and the frame writer depend on. The first test ties the order of the numbers
 * to find(), the second ties each direction to the payload kinds of both ways, and the third
 * passes the numbers through LinkFrameWriter. SCOPED_TRACE names the row in a failure, as the
 * loops carry on after one.
 */
#include "LinkFrameWriter.h"
#include "Network_Command.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Direction = Network_Command::Direction;
using Payload = Network_Command::Payload;

TEST(NetworkCommand, NumbersAreUniqueAndFound)
{
    std::set<int> seen;
    int previous = 0;
    for (std::size_t i = 0; i < Network_Command::tableSize(); ++i) {
        const Network_Command::Info& row = Network_Command::table()[i];
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(seen.insert(row.code).second) << "number used twice: " << row.code;
        // Starting from 0, this demands positive numbers in strictly rising order, so a new row
        // has to go in at its sorted place.
        EXPECT_GT(static_cast<int>(row.code), previous);
        previous = row.code;
        // Compares addresses: find() has to return the table's own row, not an equal copy.
        EXPECT_EQ(Network_Command::find(row.code), &row);
    }
    for (const int unknown : {0, 1, 18, 1101, 2001, -13})
        EXPECT_EQ(Network_Command::find(unknown), nullptr) << unknown;
    // Two names share this number, so one row has to serve both; a second row would fail the
    // uniqueness check above.
    EXPECT_EQ(Network_Command::Relay_Controller_Absent, Network_Command::Password_Changed);
}

TEST(NetworkCommand, PayloadKindsMatchTheDirection)
{
    for (std::size_t i = 0; i < Network_Command::tableSize(); ++i) {
        const Network_Command::Info& row = Network_Command::table()[i];
        SCOPED_TRACE(row.name);
        const bool sent = row.toPeer != Payload::Not_Sent;
        const bool received = row.fromPeer != Payload::Not_Sent;
        switch (row.direction) {
        case Direction::To_Controller:
        case Direction::To_Relay:
            EXPECT_TRUE(sent && !received);
            break;
        case Direction::From_Controller:
        case Direction::From_Relay:
        case Direction::From_Relay_Or_Controller:
            EXPECT_TRUE(!sent && received);
            break;
        case Direction::Both:
            EXPECT_TRUE(sent && received);
            break;
        case Direction::Local:
            EXPECT_TRUE(!sent && !received);
            break;
        }
        const bool recordText = row.toPeer == Payload::Record_Text || row.fromPeer == Payload::Record_Text;
        EXPECT_EQ(recordText, std::string(row.record).size() > 0);
    }
}

TEST(NetworkCommand, LinkLostIsTheOnlyLocalNumberAndNeverFramed)
{
    LinkFrameWriter writer;
    const char payload[64] = {};
    for (std::size_t i = 0; i < Network_Command::tableSize(); ++i) {
        const Network_Command::Info& row = Network_Command::table()[i];
        SCOPED_TRACE(row.name);
        const bool local = row.direction == Direction::Local;
        EXPECT_EQ(local, row.code == Network_Command::Link_Lost);
        EXPECT_EQ(Network_Command::isLocal(row.code), local);
        // 64 is the full size of payload, so a longer length here would need a larger array.
        for (const int length : {0, 1, 64}) {
            EXPECT_EQ(writer.build(row.code, length, payload), !local);
            EXPECT_EQ(writer.frameSize() == 0, local);
        }
    }
}
