#pragma once

// Tells an unchanged setup record from its fields, without writing its
// text: a record of every module or register has a text of megabytes, its
// fields compare in a fraction of the time it takes to write that text. A
// setup page keeps the fields of what it last loaded or sent and compares
// the record with them at every commit.

class DB_Korra;
class DB_Setup_Modbus_MA;
class DB_Setup_Modbus_SL;

// The fields serialize() writes, taken from `from` without its text.
void copyStoredFields(DB_Korra& to, const DB_Korra& from);
void copyStoredFields(DB_Setup_Modbus_SL& to, const DB_Setup_Modbus_SL& from);
void copyStoredFields(DB_Setup_Modbus_MA& to, const DB_Setup_Modbus_MA& from);

// Whether serialize() writes the same text for both records: every field it
// writes is equal, numbers bit for bit. The places serialize() renumbers,
// the setup pages' scratch values and fields held in memory only do not
// count.
bool storesSameAs(const DB_Korra& a, const DB_Korra& b);
bool storesSameAs(const DB_Setup_Modbus_SL& a, const DB_Setup_Modbus_SL& b);
