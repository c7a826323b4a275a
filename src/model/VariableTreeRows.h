#pragma once

// Reading the variable table of a project file into the variable tree.

class DB_Address_Database;
class DB_SQLite;

// Adds every stored variable to the tree as adding them one after the other
// in stored order does (later duplicates overwrite at the earlier place,
// missing groups are created). False, with the error text on `db`, when the
// table cannot be read.
bool readVariableRows(DB_SQLite& db, DB_Address_Database& tree, bool unscramble);
