#pragma once

// Record keys of the variable tree: main groups, middle groups and variables.
// Every key is held scrambled and decoded at each use: the record operations
// take a key as it is and decode it where they write or look up its field.

#include "LiteralCode.h"

#include <string>
#include <vector>

namespace AddressKeys {

// DB_Address_Main_Group
inline ScrambledLiteral mainGroupMain() { return STUDIO_SCRAMBLED_LITERAL("@MainNumber"); }
inline ScrambledLiteral mainGroupName() { return STUDIO_SCRAMBLED_LITERAL("@MainName"); }

// DB_Address_Middle_Group
inline ScrambledLiteral middleGroupMain() { return STUDIO_SCRAMBLED_LITERAL("@MiddleMain"); }
inline ScrambledLiteral middleGroupMiddle() { return STUDIO_SCRAMBLED_LITERAL("@MiddleNumber"); }
inline ScrambledLiteral middleGroupName() { return STUDIO_SCRAMBLED_LITERAL("@MiddleName"); }

// DB_Address_Sub_Group, in the order of its record text
inline ScrambledLiteral initialValueFlag() { return STUDIO_SCRAMBLED_LITERAL("@InitFlag"); }
inline ScrambledLiteral initialValueText() { return STUDIO_SCRAMBLED_LITERAL("@InitValue"); }
inline ScrambledLiteral address() { return STUDIO_SCRAMBLED_LITERAL("@Address"); }
inline ScrambledLiteral comment() { return STUDIO_SCRAMBLED_LITERAL("@Comment"); }
inline ScrambledLiteral dataType() { return STUDIO_SCRAMBLED_LITERAL("@DataType"); }
inline ScrambledLiteral signedFlag() { return STUDIO_SCRAMBLED_LITERAL("@Signed"); }
inline ScrambledLiteral readAtStartup() { return STUDIO_SCRAMBLED_LITERAL("@ReadAtStart"); }
inline ScrambledLiteral cyclicReadPeriod() { return STUDIO_SCRAMBLED_LITERAL("@ReadCycle"); }
inline ScrambledLiteral displayFormat() { return STUDIO_SCRAMBLED_LITERAL("@Format"); }
inline ScrambledLiteral value() { return STUDIO_SCRAMBLED_LITERAL("@Value"); }
inline ScrambledLiteral connectedAddress() { return STUDIO_SCRAMBLED_LITERAL("@Connected"); }

// Every key above, for the check that no key's pattern hides in another.
inline std::vector<std::string> allKeys()
{
    return {mainGroupMain(),    mainGroupName(),    middleGroupMain(),  middleGroupMiddle(),
            middleGroupName(),  initialValueFlag(), initialValueText(), address(),
            comment(),          dataType(),         signedFlag(),       readAtStartup(),
            cyclicReadPeriod(), displayFormat(),    value(),            connectedAddress()};
}

} // namespace AddressKeys
