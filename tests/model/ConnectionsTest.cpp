/*
 * Checks the list of stored controller connections: its text form, its limit of 16 entries, its
 * current index and the login text made from one entry. The helpers supply direct and relay
 * entries and hand-made list texts, and the tests compare the model's output with fields put
 * together by formatField. Two rules run through them: an entry is shown and removed by its
 * address if direct and by its account if relayed, and a current index equal to the count means no
 * current entry. The relay host name is shared by the whole process, so tests that change it hold
 * a RelayHostGuard.
 */
#include "DB_Connections.h"
#include "DB_Project_Keys.h"
#include "RecordRoundTrip.h"
#include "RelayHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ITEM = DB_Connections::ITEM;

// Digests in here are made up; real ones never appear in a test.
ITEM directItem(const std::string& address)
{
    // Type 0 is a direct connection. The relay fields keep their defaults, as only type 1 fills
    // them.
    ITEM item;
    item.address = address;
    item.user = "root";
    item.passwordDigest = "0123456789abcdef0123456789abcdef";
    item.type = 0;
    return item;
}

// Type 1 goes through a relay. Address and account differ, so a test can tell which of them names
// the entry.
ITEM relayItem(const std::string& account, const std::string& address = "ctl-42")
{
    ITEM item;
    item.address = address;
    item.user = "root";
    item.passwordDigest = "fedcba9876543210fedcba9876543210";
    item.type = 1;
    item.relayHost = "relay.test.invalid";
    item.relayAccount = account;
    item.relayPasswordDigest = "00112233445566778899aabbccddeeff";
    return item;
}

// A connection list text as the writer lays it out, for counts the model
// refuses to hold.
std::string connectionListText(int count)
{
    // Index -1 marks a field that belongs to the list and not to an entry; the entry fields below
    // carry their number n.
    std::string text = formatField(ProjectKeys::Current(), 0u, -1);
    for (int n = 0; n < count; ++n) {
        text += formatField(ProjectKeys::User(), std::string("root"), n);
        text += formatField(ProjectKeys::Password(), std::string(), n);
        text += formatField(ProjectKeys::ConnectionType(), 0, n);
        text += formatField(ProjectKeys::Address(), "10.0.0." + std::to_string(n + 1), n);
    }
    return text;
}

std::vector<std::string> shownNames(const DB_Connections& list)
{
    std::vector<std::string> names;
    for (const ITEM& item : list.items())
        names.push_back(item.shownName());
    return names;
}

// Restores the built-in relay host whatever a test did.
class RelayHostGuard
{
public:
    // An empty name brings back the built-in host. Done in the destructor, it also runs when a
    // test leaves early, so no override leaks into the next test.
    ~RelayHostGuard() { setRelayHostName(std::string()); }
};

} // namespace

TEST(DB_Connections, RoundTripsItemsAndCurrent)
{
    DB_Connections list;
    ASSERT_NE(list.addItem(directItem("192.168.1.10:10001")), nullptr);
    ASSERT_NE(list.addItem(relayItem("anna@example.test")), nullptr);
    ITEM builtInRelay = relayItem("bernd@example.test");
    builtInRelay.relayHost.clear(); // stays empty, not the built-in host
    ASSERT_NE(list.addItem(builtInRelay), nullptr);
    list.setCurrent(2);
    expectRoundTrip(list);

    list.setCurrent(-1); // written as 4294967295, read back as -1
    expectRoundTrip(list);
    expectRoundTrip(DB_Connections());
}

TEST(DB_Connections, WritesCurrentThenItemFieldsInOrder)
{
    // A relay entry, because it fills every field that the expected text lists.
    DB_Connections list;
    const ITEM relay = relayItem("anna@example.test");
    list.addItem(relay);
    list.setCurrent(-1);
    // Current is written unsigned, so -1 becomes 4294967295. The order of the fields is part of
    // the format: list() output is compared as one whole text, so swapping two fields fails here.
    const std::string expected = formatField(ProjectKeys::Current(), 4294967295u, -1)
        + formatField(ProjectKeys::User(), relay.user, 0)
        + formatField(ProjectKeys::Password(), relay.passwordDigest, 0)
        + formatField(ProjectKeys::ConnectionType(), relay.type, 0)
        + formatField(ProjectKeys::Address(), relay.address, 0)
        + formatField(ProjectKeys::RelayHost(), relay.relayHost, 0)
        + formatField(ProjectKeys::RelayAccount(), relay.relayAccount, 0)
        + formatField(ProjectKeys::RelayPassword(), relay.relayPasswordDigest, 0);
    EXPECT_EQ(list.serialize(), expected);
}

TEST(DB_Connections, ReaderStopsAtSixteenOrAtTheFirstMissingType)
{
    const DB_Connections twenty(connectionListText(20));
    ASSERT_EQ(twenty.count(), DB_Connections::MaxItems);
    EXPECT_EQ(twenty.items().back().address, "10.0.0.16");

    std::string gap = connectionListText(5);
    // Has to match what connectionListText() wrote, value 0 and index 3, or find() would come back
    // empty-handed.
    const std::string type3 = formatField(ProjectKeys::ConnectionType(), 0, 3);
    gap.erase(gap.find(type3), type3.size());
    const DB_Connections withGap(gap);
    // Entry 3 still has its user and address, and entry 4 is whole, yet both are gone: the type
    // field decides whether an entry exists, and the first gap ends the reading.
    EXPECT_EQ(shownNames(withGap), (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
}

TEST(DB_Connections, AddItemRefusesWhatTheReaderWouldDrop)
{
    DB_Connections list;
    for (int n = 0; n < DB_Connections::MaxItems; ++n)
        ASSERT_NE(list.addItem(directItem("10.0.0." + std::to_string(n + 1))), nullptr);
    // The 17th entry is refused with a null pointer. If it were taken, it would vanish at the next
    // save and load, and the reread list would differ.
    EXPECT_EQ(list.addItem(directItem("10.0.0.99")), nullptr);
    EXPECT_EQ(list.count(), DB_Connections::MaxItems);
    const DB_Connections reread(list.serialize());
    EXPECT_TRUE(reread == list);
}

TEST(DB_Connections, MissingRelayHostReadsTheRelayHostInUse)
{
    RelayHostGuard guard;
    // The type alone makes an entry, so the relay host is missing from the text and has to be
    // filled in.
    const std::string text = formatField(ProjectKeys::ConnectionType(), 1, 0);
    EXPECT_EQ(DB_Connections(text).items().at(0).relayHost, builtInRelayHostName());
    setRelayHostName("relay.override.invalid");
    // The text is parsed anew after the change, which shows that the host is looked up at reading
    // time and not fixed once.
    EXPECT_EQ(DB_Connections(text).items().at(0).relayHost, "relay.override.invalid");
    setRelayHostName(std::string());
    EXPECT_EQ(relayHostName(), builtInRelayHostName());
}

TEST(DB_Connections, CurrentItemResetsOnlyAnIndexBeyondTheList)
{
    struct Row {
        const char* name;
        int items;
        int current;
        int expectedIndex; // -1: null
        int currentAfter;
    };
    // Only an index past the count, or a negative one, is put back to 0. With three entries, 5
    // becomes 0 and gives the first one, but 3 stays 3 and gives null. In an empty list the reset
    // still happens, though there is nothing to return.
    const Row rows[] = {
        {"inside_list", 3, 1, 1, 1},
        {"beyond_list_resets_to_first", 3, 5, 0, 0},
        {"equal_to_count_gives_null_and_stays", 3, 3, -1, 3},
        {"negative_counts_as_beyond", 3, -1, 0, 0},
        {"empty_list_gives_null", 0, 0, -1, 0},
        {"empty_list_beyond_resets", 0, 2, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Connections list;
        for (int n = 0; n < row.items; ++n)
            list.addItem(directItem("h" + std::to_string(n)));
        list.setCurrent(row.current);
        // This call may itself change the index, so current() is read after it.
        const ITEM* current = list.currentItem();
        if (row.expectedIndex < 0) {
            EXPECT_EQ(current, nullptr);
        } else {
            // The pointer has to lead into the list itself; an equal copy would not do.
            EXPECT_EQ(current, &list.items()[static_cast<std::size_t>(row.expectedIndex)]);
        }
        EXPECT_EQ(list.current(), row.currentAfter);
    }
}

TEST(DB_Connections, RemoveItemKeepsCurrentOnTheSameSurvivor)
{
    struct Row {
        const char* name;
        std::vector<ITEM> items;
        int current;
        std::string removeName;
        std::vector<std::string> remaining;
        int currentAfter;
    };
    // The index drops by one for each entry removed in front of it: with x, b, x, d and current 3,
    // removing x takes away two, and 3 - 2 = 1 is still d. If the current entry itself goes, the
    // index becomes 0. In the second row the relay entry has the address h1 but stays, as only its
    // account counts.
    const Row rows[] = {
        {"both_relay_entries_of_the_account_removed",
         {relayItem("a@x.test"), directItem("10.0.0.1"), relayItem("a@x.test")}, 1, "a@x.test", {"10.0.0.1"}, 0},
        {"direct_matches_by_address_relay_by_account_only",
         {directItem("h1"), relayItem("acc@x.test", "h1"), directItem("h2")}, 2, "h1", {"acc@x.test", "h2"}, 1},
        {"removed_before_current_shift_it",
         {directItem("x"), directItem("b"), directItem("x"), directItem("d")}, 3, "x", {"b", "d"}, 1},
        {"removed_after_current_keep_it", {directItem("a"), directItem("b"), directItem("c")}, 1, "c", {"a", "b"}, 1},
        {"current_removed_first_becomes_current",
         {directItem("a"), directItem("b"), directItem("c")}, 1, "b", {"a", "c"}, 0},
        {"last_entry_removed_leaves_none", {directItem("a")}, 0, "a", {}, 0},
        {"no_match_changes_nothing", {directItem("a"), directItem("b")}, 1, "zz", {"a", "b"}, 1},
        {"name_compared_byte_for_byte", {directItem("Host")}, 0, "host", {"Host"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Connections list;
        for (const ITEM& item : row.items)
            list.addItem(item);
        list.setCurrent(row.current);
        const int removed = list.removeItem(row.removeName);
        // removeItem() returns how many entries went, since one name can match several.
        EXPECT_EQ(removed, static_cast<int>(row.items.size() - row.remaining.size()));
        EXPECT_EQ(shownNames(list), row.remaining);
        EXPECT_EQ(list.current(), row.currentAfter);
        if (row.remaining.empty()) {
            EXPECT_EQ(list.currentItem(), nullptr);
        }
    }
}

TEST(DB_Connections, RemoveItemAfterThePastTheEndIndexStillGivesNoCurrent)
{
    DB_Connections list;
    list.addItem(directItem("a"));
    list.addItem(directItem("b"));
    // Equal to the count of two, so there is no current entry. Removing a moves the index to 1,
    // which is again the count, so the state survives; with an index left at 2 it would lie beyond
    // the list and currentItem() would reset it to the first.
    list.setCurrent(2);
    list.removeItem("a");
    EXPECT_EQ(list.current(), 1);
    EXPECT_EQ(list.currentItem(), nullptr);
}

TEST(DB_Connections, ItemTextIsTheLoginPayloadInItsFixedOrder)
{
    const ITEM relay = relayItem("anna@example.test");
    // The login text has its own keys and its own order: here the relay password comes before the
    // relay account, while the stored list has them the other way round, and the type leads. All
    // fields carry index -1, as there is only one entry.
    const std::string expected = formatField(ProjectKeys::LoginType(), 1, -1)
        + formatField(ProjectKeys::LoginRelayHost(), relay.relayHost, -1)
        + formatField(ProjectKeys::LoginRelayPassword(), relay.relayPasswordDigest, -1)
        + formatField(ProjectKeys::LoginRelayAccount(), relay.relayAccount, -1)
        + formatField(ProjectKeys::LoginAddress(), relay.address, -1)
        + formatField(ProjectKeys::LoginUser(), relay.user, -1)
        + formatField(ProjectKeys::LoginPassword(), relay.passwordDigest, -1);
    const std::string text = DB_Connections::itemToText(relay);
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(DB_Connections::itemFromText(text) == relay);
    EXPECT_TRUE(DB_Connections::itemFromText(DB_Connections::itemToText(directItem("10.1.1.1")))
                == directItem("10.1.1.1"));
}

TEST(DB_Connections, ItemFromEmptyTextIsDirectWithTheBuiltInRelayHost)
{
    RelayHostGuard guard;
    ITEM expected;
    expected.type = 0;
    expected.relayHost = builtInRelayHostName();
    // If the built-in name were empty, the next comparison would hold without proving that a host
    // was filled in.
    EXPECT_FALSE(expected.relayHost.empty());
    EXPECT_TRUE(DB_Connections::itemFromText(std::string()) == expected);

    setRelayHostName("relay.override.invalid");
    EXPECT_EQ(DB_Connections::itemFromText(std::string()).relayHost, "relay.override.invalid");
}
