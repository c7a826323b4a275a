/*
 * Finds stored variables by group address and parses each one only when it is asked for. read()
 * must come first: it maps addresses to rowids and sets whether supply() unscrambles the text.
 * noteTelegram() numbers the telegrams that come in, and supply() uses those numbers to give a
 * freshly parsed variable the newest value it missed before the tree takes it.
 */
#include "StoredVariableRows.h"

#include "DB_Address_Keys.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Base.h"
#include "DB_SQLite.h"
#include "LiteralCode.h"
#include "ProjectTableRows.h"

#include <cstring>

namespace {

// The group address a stored variable row holds, as its parse reads it.
DB_Address storedAddress(std::string_view rowText, bool unscramble, std::string& buffer)
{
    std::string_view text = rowText;
    if (unscramble) {
        // The buffer is sized for the largest possible result, then cut to the length really
        // written. `text` views it, so the view holds only until the next row.
        buffer.resize(unscrambledCapacity(rowText.size()));
        buffer.resize(unscrambleInto(rowText.data(), rowText.size(), buffer.data()));
        text = buffer;
    }
    DB_Data_Base::setSearchPosition(0);
    return parseGroupAddress(
        DB_Data_Base::findValueView(text, AddressKeys::address(), -1).value_or(std::string_view()));
}

// The value bytes up to the last non-zero one: the rest are zero.
std::string usedValue(const DB_Address_Network_Telegram& telegram)
{
    // Zeros between other bytes stay: 5, 0, 7, 0, 0 is kept as three bytes. A value of zeros alone
    // becomes an empty string.
    const auto* bytes = reinterpret_cast<const char*>(telegram.valueData());
    std::size_t used = DB_Address_Network_Telegram::ValueCapacity;
    while (used > 0 && bytes[used - 1] == 0)
        --used;
    return std::string(bytes, used);
}

} // namespace

StoredVariableRows::StoredVariableRows(DB_SQLite& db)
    : m_db(db)
{
}

bool StoredVariableRows::read(bool unscramble)
{
    m_unscramble = unscramble;
    m_rows.clear();
    std::string buffer;
    return readTableRows(m_db, ProjectTable::Variables, [&](std::string_view text, long long rowid) {
        m_rows[storedAddress(text, unscramble, buffer)] = rowid;
    });
}

DB_Address_Sub_Group* StoredVariableRows::supply(DB_Address_Database& tree, int main, int middle, int sub)
{
    const DB_Address address(main, middle, sub);
    const long long* rowid = m_rows.find(address);
    if (!rowid)
        return nullptr;
    DB_SQLite_Statement select =
        m_db.prepare("SELECT DATA FROM " + quotedProjectTable(ProjectTable::Variables) + " WHERE rowid = ?");
    if (!select.isValid())
        return nullptr;
    if (!select.bindInt64(1, *rowid) || select.step() != SQLITE_ROW) {
        m_db.keepSQLiteError();
        return nullptr;
    }
    DB_Address_Sub_Group variable;
    readRowIntoNew(variable, select.columnTextView(0), m_unscramble);
    // Only a row that reads as the address it was found under joins the tree
    // here; a lookup must not add a variable under another address.
    if (variable.address() != address)
        return nullptr;
    takeMissedValue(variable);
    return tree.addSubGroup(std::move(variable));
}

void StoredVariableRows::noteTelegram(const DB_Address_Network_Telegram& telegram)
{
    const int mode = telegram.mode();
    if (mode == DB_Address_Network_Telegram::Mode_Read)
        return;
    Missed& missed = m_missed[telegram.groupAddress()];
    // Raised before use, so the first telegram gets 1 and 0 can stand for none.
    const std::uint64_t sequence = ++m_sequence;
    std::string value = usedValue(telegram);
    if (mode == DB_Address_Network_Telegram::Mode_Write) {
        missed.writeSequence = sequence;
        missed.writeValue = value;
    }
    missed.anySequence = sequence;
    missed.anyValue = std::move(value);
}

void StoredVariableRows::takeMissedValue(DB_Address_Sub_Group& variable) const
{
    // Telegrams overwrite the whole value, so of all the variable missed only
    // the newest one counts.
    std::uint64_t newest = 0;
    const std::string* value = nullptr;
    if (const Missed* own = m_missed.find(variable.address()); own && own->anySequence > 0) {
        newest = own->anySequence;
        value = &own->anyValue;
    }
    // Connected addresses count by their writes alone. With an own telegram at 5 and connected
    // writes at 3 and 8, the value of 8 is taken.
    for (const DB_Address& connected : variable.connectedAddresses()) {
        const Missed* missed = m_missed.find(connected);
        if (missed && missed->writeSequence > newest) {
            newest = missed->writeSequence;
            value = &missed->writeValue;
        }
    }
    if (!value)
        return;
    DB_Address_Network_Telegram telegram;
    telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
    telegram.setGroupAddress(variable.address().main, variable.address().middle, variable.address().sub);
    // Copies only the used bytes, at most ValueCapacity as usedValue() cut them; the bytes after
    // them rely on a new telegram's value being zero.
    std::memcpy(telegram.valueData(), value->data(), value->size());
    variable.takeTelegramValue(telegram);
}
