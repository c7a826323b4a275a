#pragma once

// Record keys of the variable tree: main groups, middle groups and variables.
// Every key is held scrambled and decoded at each use.

#include "LiteralCode.h"

#include <string>
#include <vector>

namespace AddressKeys {

// DB_Address_Main_Group
inline std::string mainGroupMain() { return STUDIO_TEXT("@MainNumber"); }
inline std::string mainGroupName() { return STUDIO_TEXT("@MainName"); }

// DB_Address_Middle_Group
inline std::string middleGroupMain() { return STUDIO_TEXT("@MiddleMain"); }
inline std::string middleGroupMiddle() { return STUDIO_TEXT("@MiddleNumber"); }
inline std::string middleGroupName() { return STUDIO_TEXT("@MiddleName"); }

// DB_Address_Sub_Group, in the order of its record text
inline std::string initialValueFlag() { return STUDIO_TEXT("@InitFlag"); }
inline std::string initialValueText() { return STUDIO_TEXT("@InitValue"); }
inline std::string address() { return STUDIO_TEXT("@Address"); }
inline std::string comment() { return STUDIO_TEXT("@Comment"); }
inline std::string dataType() { return STUDIO_TEXT("@DataType"); }
inline std::string signedFlag() { return STUDIO_TEXT("@Signed"); }
inline std::string readAtStartup() { return STUDIO_TEXT("@ReadAtStart"); }
inline std::string cyclicReadPeriod() { return STUDIO_TEXT("@ReadCycle"); }
inline std::string displayFormat() { return STUDIO_TEXT("@Format"); }
inline std::string value() { return STUDIO_TEXT("@Value"); }
inline std::string connectedAddress() { return STUDIO_TEXT("@Connected"); }

// Every key above, for the check that no key's pattern hides in another.
inline std::vector<std::string> allKeys()
{
    return {mainGroupMain(),    mainGroupName(),    middleGroupMain(),  middleGroupMiddle(),
            middleGroupName(),  initialValueFlag(), initialValueText(), address(),
            comment(),          dataType(),         signedFlag(),       readAtStartup(),
            cyclicReadPeriod(), displayFormat(),    value(),            connectedAddress()};
}

} // namespace AddressKeys
