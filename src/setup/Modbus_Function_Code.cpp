#include "Modbus_Function_Code.h"

namespace {

constexpr int MasterCodes[] = {1, 2, 3, 4, 5, 6, 15, 16};
constexpr int MasterCodeCount = sizeof MasterCodes / sizeof MasterCodes[0];

} // namespace

int masterFunctionCode(int index)
{
    return index >= 0 && index < MasterCodeCount ? MasterCodes[index] : 0;
}

int masterFunctionCodeIndex(int code)
{
    for (int i = 0; i < MasterCodeCount; ++i)
        if (MasterCodes[i] == code)
            return i;
    return 0;
}

bool masterCodeForcesOneVariable(int code)
{
    return code == 5 || code == 6 || code == 16;
}
