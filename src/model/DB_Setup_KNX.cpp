/*
 * Writes the KNX interface settings as keyed text fields into m_text and reads them back.
 * serialize() and parse() share their keys, so a new field has to go into both, and into
 * operator==, which compares the members and not the text.
 */
#include "DB_Setup_KNX.h"

#include "SetupKeys.h"

DB_Setup_KNX::DB_Setup_KNX() = default;

DB_Setup_KNX::~DB_Setup_KNX() = default;

const std::string& DB_Setup_KNX::serialize()
{
    DB_Data_Base::serialize();
    putInt(setupKey(SetupKey::Active), active);
    putString(setupKey(SetupKey::PhysicalAddress), physicalAddress.toString('/'));
    putInt(setupKey(SetupKey::Pause), telegramPause);
    putInt(setupKey(SetupKey::Reserve2), reserveInt2);
    putInt(setupKey(SetupKey::Reserve1), reserveInt1);
    return m_text;
}

void DB_Setup_KNX::parse()
{
    // The fallbacks here repeat the member initialisers in the header, so a field missing from the
    // text leaves the same value as a new record has.
    active = getInt(setupKey(SetupKey::Active), 0);
    // A missing address reads as 1.1.1; a present but empty one as 0/0/0.
    physicalAddress = parseGroupAddress(getString(setupKey(SetupKey::PhysicalAddress), "1.1.1"));
    telegramPause = getInt(setupKey(SetupKey::Pause), 10);
    reserveInt2 = getInt(setupKey(SetupKey::Reserve2), 1);
    reserveInt1 = getInt(setupKey(SetupKey::Reserve1), 0);
}

bool DB_Setup_KNX::operator==(const DB_Setup_KNX& other) const
{
    return active == other.active && physicalAddress == other.physicalAddress
        && telegramPause == other.telegramPause && reserveInt1 == other.reserveInt1
        && reserveInt2 == other.reserveInt2;
}
