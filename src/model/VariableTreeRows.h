#pragma once

// Reading the variable table of a project file into the variable tree.

class DB_Address_Database;
class DB_SQLite;
class StoredRows;

// Adds every stored variable to the tree as adding them one after the other
// in stored order does (later duplicates overwrite at the earlier place,
// missing groups are created). False, with the error text on `db`, when the
// table cannot be read. `stored`, when given, takes every row of the table.
// With `trusted`, each variable trusts the print of its row (noteRowRead).
bool readVariableRows(DB_SQLite& db, DB_Address_Database& tree, bool unscramble, StoredRows* stored = nullptr,
                      bool trusted = false);
