// Where the search goes and what counts as an answer, on made-up data: no
// datagram leaves the process here.
#include "Controller_Discovery.h"

#include "DB_Control_Information.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

namespace {

// The defaults describe an interface that can be searched on, so a row spells out just the flag it
// wants to spoil. A null broadcast leaves a.broadcast as a default QHostAddress, which stands for
// an interface that reports no broadcast address.
Discovery_Interface_Address entry(const char* ip, const char* broadcast, bool up = true, bool running = true,
                                  bool canBroadcast = true, bool loopback = false)
{
    Discovery_Interface_Address a;
    a.ip = QHostAddress(QString::fromLatin1(ip));
    if (broadcast)
        a.broadcast = QHostAddress(QString::fromLatin1(broadcast));
    a.up = up;
    a.running = running;
    a.canBroadcast = canBroadcast;
    a.loopback = loopback;
    return a;
}

// The order and duplicates of the targets are kept, so comparing the result with a list also
// checks that the general broadcast comes first and that a subnet is not listed twice.
std::vector<std::string> addressTexts(const QList<Discovery_Target>& targets)
{
    std::vector<std::string> texts;
    for (const Discovery_Target& t : targets)
        texts.push_back(t.address.toString().toStdString());
    return texts;
}

// The project name and version are fixed because other tests lean on them: one ParseReply row cuts
// "Villa" and "2.4" out of the text again, and ParseReplyKeepsWhatTheControllerReported expects
// both.
std::string controllerText(const std::string& address, const std::string& serial = "SN-0815")
{
    DB_Control_Information info;
    info.serialNumber = serial;
    info.projectName = "Villa";
    info.address = address;
    info.runtimeVersion = "2.4";
    return info.serialize();
}

// The length is passed explicitly so that a zero byte inside the text survives; building from the
// bare pointer would stop at the first zero and spoil the row with bytes behind it.
QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

} // namespace

TEST(Controller_DiscoveryTest, SearchDatagramIsTheSearchTextWithoutTerminator)
{
    const QByteArray datagram = Controller_Discovery::searchDatagram();
    EXPECT_EQ(datagram, QByteArray("Tesmo_AUTO_SEARCH"));
    // The size is checked as well because a terminator sent along would make 18 bytes.
    EXPECT_EQ(datagram.size(), 17);
}

TEST(Controller_DiscoveryTest, SearchTargets)
{
    struct Row {
        const char* name;
        std::vector<Discovery_Interface_Address> interfaces;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"no_interfaces_gives_the_general_broadcast_only", {}, {"255.255.255.255"}},
        {"each_subnet_after_the_general_one_in_interface_order",
         {entry("192.168.10.7", "192.168.10.255"), entry("10.1.0.3", "10.1.255.255")},
         {"255.255.255.255", "192.168.10.255", "10.1.255.255"}},
        {"loopback_interface_is_skipped",
         {entry("127.0.0.1", "127.255.255.255", true, true, true, true), entry("192.168.1.2", "192.168.1.255")},
         {"255.255.255.255", "192.168.1.255"}},
        {"down_not_running_or_without_broadcast_are_skipped",
         {entry("10.0.0.2", "10.0.0.255", false), entry("10.0.1.2", "10.0.1.255", true, false),
          entry("10.0.2.2", "10.0.2.255", true, true, false)},
         {"255.255.255.255"}},
        {"ipv6_entries_and_entries_without_broadcast_are_skipped",
         {entry("fe80::1", nullptr), entry("192.168.5.5", nullptr), entry("192.168.6.6", "192.168.6.255")},
         {"255.255.255.255", "192.168.6.255"}},
        {"same_subnet_twice_is_listed_once",
         {entry("192.168.1.2", "192.168.1.255"), entry("192.168.1.3", "192.168.1.255")},
         {"255.255.255.255", "192.168.1.255"}},
        {"a_general_broadcast_reported_by_an_interface_is_not_repeated",
         {entry("172.16.0.9", "255.255.255.255")},
         {"255.255.255.255"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<Discovery_Target> targets = Controller_Discovery::searchTargets(row.interfaces);
        EXPECT_EQ(addressTexts(targets), row.expected);
        // No port is passed above, so the targets must carry the default one.
        for (const Discovery_Target& t : targets)
            EXPECT_EQ(t.port, Controller_Discovery::Port);
    }
}

TEST(Controller_DiscoveryTest, SearchTargetsUseTheGivenPort)
{
    const QList<Discovery_Target> targets =
        Controller_Discovery::searchTargets({entry("192.168.1.2", "192.168.1.255")}, 4711);
    // This has to be fatal, since the next two lines index both targets.
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(targets[0].port, 4711);
    EXPECT_EQ(targets[1].port, 4711);
}

// The interfaces of the machine running the test are used here, so no list can be expected. What
// holds on any machine is checked instead: the general broadcast leads, even without a usable
// interface, and no loopback address follows.
TEST(Controller_DiscoveryTest, LocalInterfacesNeverYieldALoopbackTarget)
{
    const QList<Discovery_Target> targets =
        Controller_Discovery::searchTargets(Controller_Discovery::localInterfaceAddresses());
    ASSERT_FALSE(targets.isEmpty());
    EXPECT_EQ(targets[0].address, QHostAddress(QHostAddress::Broadcast));
    for (const Discovery_Target& t : targets)
        EXPECT_FALSE(t.address.isLoopback()) << t.address.toString().toStdString();
}

TEST(Controller_DiscoveryTest, ParseReply)
{
    const QHostAddress lanSender(QStringLiteral("192.168.1.44"));
    const std::string withAddress = controllerText("192.168.1.50");
    const std::string withoutAddress = controllerText("");
    std::string atLimit = controllerText("192.168.1.50");
    {
        DB_Control_Information big;
        big.address = "10.0.0.1";
        // Called for its effect on recordText(), whose length the next line needs; the returned
        // text is dropped.
        big.serialize();
        // The room left beside the record text is filled with one 'x' per byte, so the second
        // serialize() should give exactly MaxReplyBytes. A check below confirms it before the rows
        // run.
        const std::size_t room = Controller_Discovery::MaxReplyBytes - big.recordText().size();
        big.furtherText.assign(room, 'x');
        atLimit = big.serialize();
    }
    struct Row {
        const char* name;
        QByteArray datagram;
        QHostAddress sender;
        bool accepted;
        std::string address;
    };
    // The rejected rows differ from a good reply in one respect where possible. The cut-off row
    // loses just its last byte, and the oversized row gains a well-formed ten-byte field, so its
    // size is the reason for the refusal and not its form. The length 18 takes in the literal's
    // own terminator.
    const std::vector<Row> rows = {
        {"reported_address_wins", bytes(withAddress), lanSender, true, "192.168.1.50"},
        {"empty_address_takes_the_sender", bytes(withoutAddress), lanSender, true, "192.168.1.44"},
        {"ipv4_mapped_sender_is_written_dotted", bytes(withoutAddress), QHostAddress(QStringLiteral("::ffff:10.2.3.4")),
         true, "10.2.3.4"},
        {"ipv6_sender_without_reported_address_is_ignored", bytes(withoutAddress),
         QHostAddress(QStringLiteral("fe80::7")), false, ""},
        {"bytes_after_the_first_zero_are_not_read", bytes(withAddress + std::string(1, '\0') + "\x01garbage"),
         lanSender, true, "192.168.1.50"},
        {"own_search_datagram_is_ignored", QByteArray("Tesmo_AUTO_SEARCH"), QHostAddress::LocalHost, false, ""},
        {"own_search_datagram_with_terminator_is_ignored", QByteArray("Tesmo_AUTO_SEARCH", 18),
         QHostAddress::LocalHost, false, ""},
        {"search_end_text_is_ignored", QByteArray("Tesmo_AUTO_SEARCH_END"), lanSender, false, ""},
        {"empty_datagram_is_ignored", QByteArray(), lanSender, false, ""},
        {"plain_text_is_ignored", QByteArray("hello controller"), lanSender, false, ""},
        {"cut_off_field_is_ignored", bytes(withAddress.substr(0, withAddress.size() - 1)), lanSender, false, ""},
        {"text_after_the_last_field_is_ignored", bytes(withAddress + "tail"), lanSender, false, ""},
        {"record_text_of_unknown_fields_only_is_ignored", QByteArray("@Other\x02x\x03"), lanSender, false, ""},
        {"record_text_with_empty_fields_only_is_ignored", bytes(controllerText("", "")).replace("Villa", "")
                                                              .replace("2.4", ""),
         lanSender, false, ""},
        {"reply_of_the_largest_size_is_read", bytes(atLimit), lanSender, true, "10.0.0.1"},
        {"reply_over_the_largest_size_is_ignored", bytes(atLimit + "@Extra2\x02y\x03"), lanSender, false, ""},
    };
    // Without this the two size rows could pass while lying well away from the limit.
    ASSERT_EQ(atLimit.size(), static_cast<std::size_t>(Controller_Discovery::MaxReplyBytes));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Control_Information info;
        // Both outputs start with a marker, so a refused datagram that still wrote to one of them
        // is noticed.
        info.serialNumber = "untouched";
        std::string address = "untouched";
        const bool accepted = Controller_Discovery::parseReply(row.datagram, row.sender, info, address);
        EXPECT_EQ(accepted, row.accepted);
        if (row.accepted) {
            EXPECT_EQ(address, row.address);
            // Compared with the marker and not with a serial number, because the reply of the
            // largest size is built without one.
            EXPECT_NE(info.serialNumber, "untouched");
        } else {
            EXPECT_EQ(address, "untouched");
            EXPECT_EQ(info.serialNumber, "untouched");
        }
    }
}

TEST(Controller_DiscoveryTest, ParseReplyKeepsWhatTheControllerReported)
{
    DB_Control_Information info;
    std::string address;
    // The record has an empty address, so two results part here: info keeps the empty address as
    // reported, while the separate address output takes the sender's.
    ASSERT_TRUE(Controller_Discovery::parseReply(bytes(controllerText("", "SN-4711")),
                                                 QHostAddress(QStringLiteral("192.168.1.9")), info, address));
    EXPECT_EQ(info.serialNumber, "SN-4711");
    EXPECT_EQ(info.projectName, "Villa");
    EXPECT_EQ(info.runtimeVersion, "2.4");
    EXPECT_EQ(info.address, "");
    EXPECT_EQ(address, "192.168.1.9");
}
