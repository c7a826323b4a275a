#pragma once

#include "DB_Data_Base.h"

#include <string>
#include <vector>

// The controller connections a project knows, in the order they were added,
// with the current one. The password digests in here are credentials: nothing
// logs or prints them.
class DB_Connections : public DB_Data_Base
{
public:
    // One controller connection. Its own record text (itemToText) is the
    // payload of the login.
    struct ITEM {
        bool isRelay() const { return type != 0; }
        // The name the lists show: the relay account of a relay connection,
        // else the address.
        const std::string& shownName() const { return isRelay() ? relayAccount : address; }

        bool operator==(const ITEM& other) const;
        bool operator!=(const ITEM& other) const { return !(*this == other); }

        std::string address;             //!< host name or IPv4 address, optionally ":port"
        std::string user;                //!< login user; "root" from the connection assistant
        std::string passwordDigest;      //!< MD5 hex digest of the controller password
        int type = 0;                    //!< 0 direct (port 10001), else through the relay (port 10003)
        std::string relayHost;           //!< relay server host; empty: the built-in relay host
        std::string relayAccount;        //!< relay account name, an e-mail address
        std::string relayPasswordDigest; //!< MD5 hex digest of the relay account's password
    };

    // The reader takes no more than this many connections back.
    static constexpr int MaxItems = 16;

    DB_Connections();
    explicit DB_Connections(const std::string& text);
    ~DB_Connections() override;
    // Moved, the record hands its text and fields over (an open taken
    // over from another project object).
    DB_Connections(const DB_Connections&) = default;
    DB_Connections(DB_Connections&&) noexcept = default;
    DB_Connections& operator=(const DB_Connections&) = default;
    DB_Connections& operator=(DB_Connections&&) noexcept = default;

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Connections& other) const;
    bool operator!=(const DB_Connections& other) const { return !(*this == other); }

    const std::vector<ITEM>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    // Pointer into the list, or null when the index is out of range.
    ITEM* item(int index);

    // Appends a copy and returns it; refuses (null) a 17th connection, as the
    // reader takes back at most MaxItems (16) and the rest would be lost on the
    // next load.
    ITEM* addItem(const ITEM& newItem);
    void clearItems();

    // The current connection, or null. A current index beyond the list is
    // reset to 0 first; an index equal to the count stays and gives null.
    ITEM* currentItem();
    int current() const { return m_current; }
    void setCurrent(int index) { m_current = index; }

    // Removes every connection whose shown name is `name`, byte for byte;
    // returns how many. The current index stays on the same surviving
    // connection; when the current one is removed, the first becomes current.
    int removeItem(const std::string& name);

    // The login payload of one connection, with keys of its own.
    static std::string itemToText(const ITEM& connection);
    static ITEM itemFromText(const std::string& text);

private:
    std::vector<ITEM> m_items; //!< at most MaxItems, in the order they were added
    int m_current = 0;         //!< index into m_items; may lie outside it
};
