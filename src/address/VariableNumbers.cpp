/*
 * Each public function hands firstFree() a lookup in the project's tree as its test for a taken
 * number, so the three levels share one upward search.
 */
#include "VariableNumbers.h"

#include "DB_Address_Database.h"

namespace VariableNumbers {

namespace {

// Both ends count: with 1 and 2 taken, 1 to 3 gives 3 and 1 to 2 gives -1, as does an empty range
// such as 3 to 2.
template <class Taken>
int firstFree(int from, int to, Taken taken)
{
    for (int n = from; n <= to; ++n) {
        if (!taken(n))
            return n;
    }
    return -1;
}

} // namespace

int firstFreeMain(const DB_Address_Database& variables, int from, int to)
{
    return firstFree(from, to, [&](int n) { return variables.findMainGroup(n) != nullptr; });
}

int firstFreeMiddle(const DB_Address_Database& variables, int main, int from, int to)
{
    return firstFree(from, to, [&](int n) { return variables.findMiddleGroup(main, n) != nullptr; });
}

int firstFreeSub(const DB_Address_Database& variables, int main, int middle, int from, int to)
{
    return firstFree(from, to, [&](int n) { return variables.findSubGroup(main, middle, n) != nullptr; });
}

} // namespace VariableNumbers
