#pragma once

// The lowest number in a range that the project's variable tree has not
// given yet, at each of its three levels; -1 when every number is taken.

class DB_Address_Database;

namespace VariableNumbers {

int firstFreeMain(const DB_Address_Database& variables, int from, int to);
int firstFreeMiddle(const DB_Address_Database& variables, int main, int from, int to);
int firstFreeSub(const DB_Address_Database& variables, int main, int middle, int from, int to);

} // namespace VariableNumbers
