/*
 * Keeps a list of controller connections with the index of the current one, and turns both into
 * record text and back. The members are the working state: parse fills them from the text, adding
 * and removing change only them, and serialize builds the text anew. The fields of one list entry
 * share its index. A single connection can also be written to and read from a text of its own,
 * without touching the list.
 */
#include "DB_Connections.h"

#include "DB_Project_Keys.h"
#include "RecordFields.h"
#include "RelayHost.h"

#include <cstddef>

bool DB_Connections::ITEM::operator==(const ITEM& other) const
{
    return address == other.address && user == other.user && passwordDigest == other.passwordDigest
        && type == other.type && relayHost == other.relayHost && relayAccount == other.relayAccount
        && relayPasswordDigest == other.relayPasswordDigest;
}

DB_Connections::DB_Connections() = default;

DB_Connections::DB_Connections(const std::string& text)
    : DB_Data_Base(text)
{
    // The base constructor only stores the text; a virtual call from there would not reach this
    // class's parse, so it runs here, once the members exist.
    parse();
}

DB_Connections::~DB_Connections() = default;

const std::string& DB_Connections::serialize()
{
    DB_Data_Base::serialize();
    // Written unsigned: a current index of -1 reads back through the same
    // unsigned text.
    putUInt(ProjectKeys::Current(), static_cast<unsigned>(m_current));
    for (std::size_t n = 0; n < m_items.size(); ++n) {
        const ITEM& it = m_items[n];
        const int index = static_cast<int>(n);
        putString(ProjectKeys::User(), it.user, index);
        putString(ProjectKeys::Password(), it.passwordDigest, index);
        // The type also marks how far the list goes: parse stops at the first index without one,
        // so it is written for direct connections (0) too.
        putInt(ProjectKeys::ConnectionType(), it.type, index);
        putString(ProjectKeys::Address(), it.address, index);
        putString(ProjectKeys::RelayHost(), it.relayHost, index);
        putString(ProjectKeys::RelayAccount(), it.relayAccount, index);
        putString(ProjectKeys::RelayPassword(), it.relayPasswordDigest, index);
    }
    return m_text;
}

void DB_Connections::parse()
{
    const RecordFields fields(*this);
    m_current = static_cast<int>(fields.getUInt(ProjectKeys::Current(), 0u));
    m_items.clear();
    for (int n = 0; n < MaxItems; ++n) {
        ITEM it;
        // -1 stands for a missing type. With types at indices 0, 1 and 3, reading stops at 2 and
        // entry 3 is not taken.
        it.type = fields.getInt(ProjectKeys::ConnectionType(), -1, n);
        if (it.type < 0)
            break;
        it.relayHost = fields.getString(ProjectKeys::RelayHost(), relayHostName(), n);
        it.relayAccount = fields.getString(ProjectKeys::RelayAccount(), std::string(), n);
        it.relayPasswordDigest = fields.getString(ProjectKeys::RelayPassword(), std::string(), n);
        it.address = fields.getString(ProjectKeys::Address(), std::string(), n);
        it.user = fields.getString(ProjectKeys::User(), std::string(), n);
        it.passwordDigest = fields.getString(ProjectKeys::Password(), std::string(), n);
        m_items.push_back(it);
    }
}

bool DB_Connections::operator==(const DB_Connections& other) const
{
    return m_items == other.m_items && m_current == other.m_current;
}

DB_Connections::ITEM* DB_Connections::item(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // The pointer leads into the vector, so adding, removing or parsing afterwards may leave it
    // dangling.
    return &m_items[static_cast<std::size_t>(index)];
}

DB_Connections::ITEM* DB_Connections::addItem(const ITEM& newItem)
{
    if (count() >= MaxItems)
        return nullptr;
    m_items.push_back(newItem);
    return &m_items.back();
}

void DB_Connections::clearItems()
{
    m_items.clear();
}

DB_Connections::ITEM* DB_Connections::currentItem()
{
    // Compared unsigned, so a negative index counts as beyond the list.
    if (static_cast<unsigned>(m_current) > static_cast<unsigned>(m_items.size()))
        m_current = 0;
    return item(m_current);
}

int DB_Connections::removeItem(const std::string& name)
{
    bool currentRemoved = false;
    int removedBeforeCurrent = 0;
    // Survivors are copied to a second list instead of erasing in place, so `name` stays valid
    // during the loop even when it refers to a string inside m_items.
    std::vector<ITEM> kept;
    kept.reserve(m_items.size());
    for (std::size_t n = 0; n < m_items.size(); ++n) {
        if (m_items[n].shownName() != name) {
            kept.push_back(m_items[n]);
            continue;
        }
        const int index = static_cast<int>(n);
        // Each entry removed in front of the current one moves it down by one. Removing "a" from
        // a, b, a, c with current 3 counts two, and c is then found at 1.
        if (index < m_current)
            ++removedBeforeCurrent;
        else if (index == m_current)
            currentRemoved = true;
    }
    // Has to come before the swap, after which count() already gives the new length.
    const int removed = count() - static_cast<int>(kept.size());
    m_items.swap(kept);
    // An index past the end keeps pointing past the end; a negative one is
    // left for currentItem to reset.
    if (m_current >= 0)
        m_current = currentRemoved ? 0 : m_current - removedBeforeCurrent;
    return removed;
}

std::string DB_Connections::itemToText(const ITEM& connection)
{
    std::string text;
    // Index -1 adds no suffix to the key, as this text holds just one connection.
    text += formatField(ProjectKeys::LoginType(), connection.type, -1);
    text += formatField(ProjectKeys::LoginRelayHost(), connection.relayHost, -1);
    text += formatField(ProjectKeys::LoginRelayPassword(), connection.relayPasswordDigest, -1);
    text += formatField(ProjectKeys::LoginRelayAccount(), connection.relayAccount, -1);
    text += formatField(ProjectKeys::LoginAddress(), connection.address, -1);
    text += formatField(ProjectKeys::LoginUser(), connection.user, -1);
    text += formatField(ProjectKeys::LoginPassword(), connection.passwordDigest, -1);
    return text;
}

DB_Connections::ITEM DB_Connections::itemFromText(const std::string& text)
{
    const DB_Data_Base reader(text);
    ITEM it;
    // A text without a type reads as a direct connection; the -1 that ends the list in parse has
    // no use here.
    it.type = reader.getInt(ProjectKeys::LoginType(), 0);
    it.relayHost = reader.getString(ProjectKeys::LoginRelayHost(), relayHostName());
    it.relayPasswordDigest = reader.getString(ProjectKeys::LoginRelayPassword(), std::string());
    it.relayAccount = reader.getString(ProjectKeys::LoginRelayAccount(), std::string());
    it.address = reader.getString(ProjectKeys::LoginAddress(), std::string());
    it.user = reader.getString(ProjectKeys::LoginUser(), std::string());
    it.passwordDigest = reader.getString(ProjectKeys::LoginPassword(), std::string());
    return it;
}
