#pragma once

// Reading the variable table of a project file into the variable tree.

class DB_Address_Database;
class DB_SQLite;

// How many parts readVariableRows reads side by side here: one per core
// this process may use, up to four.
int variableReadParts();

// Adds every stored variable to the tree as adding them one after the other
// in stored order does (later duplicates overwrite at the earlier place,
// missing groups are created). The rows are read in up to `partCount` parts
// side by side, each further part on a read-only connection and a thread of
// its own (unless `db` holds a database in memory or an open transaction),
// while another thread adds the parsed runs. The result is the same for any
// number of parts. False, with the error text on `db`, when a part cannot be
// read. As records were parsed on several threads, the calling thread's
// search position is left at 0.
bool readVariableRows(DB_SQLite& db, DB_Address_Database& tree, bool unscramble,
                      int partCount = variableReadParts());
