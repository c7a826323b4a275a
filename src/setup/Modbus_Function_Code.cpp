/*
 * Converts between list positions and function codes through one ordered table per page, used for
 * both directions.
 */
#include "Modbus_Function_Code.h"

namespace {

// The order is the list order: a code inserted in the middle shifts the position of those after
// it.
constexpr int MasterCodes[] = {1, 2, 3, 4, 5, 6, 15, 16};
constexpr int MasterCodeCount = sizeof MasterCodes / sizeof MasterCodes[0];
constexpr int SlaveCodes[] = {3, 4, 6, 16};
constexpr int SlaveCodeCount = sizeof SlaveCodes / sizeof SlaveCodes[0];

int codeAt(const int* codes, int count, int index)
{
    return index >= 0 && index < count ? codes[index] : 0;
}

int indexOf(const int* codes, int count, int code)
{
    for (int i = 0; i < count; ++i)
        if (codes[i] == code)
            return i;
    // The way back is therefore not exact for unlisted codes: slave code 5 gives position 0, which
    // reads as code 3.
    return 0;
}

} // namespace

int masterFunctionCode(int index)
{
    return codeAt(MasterCodes, MasterCodeCount, index);
}

int masterFunctionCodeIndex(int code)
{
    return indexOf(MasterCodes, MasterCodeCount, code);
}

int slaveFunctionCode(int index)
{
    return codeAt(SlaveCodes, SlaveCodeCount, index);
}

int slaveFunctionCodeIndex(int code)
{
    return indexOf(SlaveCodes, SlaveCodeCount, code);
}

bool modbusCodeWrites(int code)
{
    return code == 5 || code == 6 || code == 15 || code == 16;
}

bool masterCodeForcesOneVariable(int code)
{
    return code == 5 || code == 6 || code == 16;
}
