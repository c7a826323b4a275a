/*
 * Turns a channel's kind and the code from its parameter field into the unit text, the decimals
 * and, where needed, the data type of its variable. channelKindChoice picks one small function per
 * kind, and that function maps the code; a code it does not list falls to its default branch, so a
 * choice always comes back. The suffixes are string literals, so a choice can be copied and kept
 * without owning any text.
 */
#include "ChannelKind.h"

#include "DB_Data_Type.h"

namespace {

// Code 2 and the others not listed give no unit but keep 1 decimal, while voltage shows 3.
ChannelKindChoice universalInput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [V]", 3};
    case 1:
        return {" [Ohm]", 1};
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
        return {" [°C]", 1};
    default:
        return {"", 1};
    }
}

ChannelKindChoice voltageOutput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [mV]", 0};
    case 1:
        return {" [V]", 3};
    case 2:
        return {" [%]", 2};
    default:
        return {"", 0};
    }
}

// Temperature is the fallback here, so an unlisted code such as 0 shows °C; only code 99 gives no
// unit.
ChannelKindChoice ptcInput(unsigned code)
{
    switch (code) {
    case 1:
        return {" [0.1 Ohm]", 1};
    case 12:
        return {" [Ohm]", 0};
    case 13:
        return {" [10 Ohm]", 0};
    case 14:
        return {" [100 Ohm]", 0};
    case 99:
        return {"", 1};
    default:
        return {" [°C]", 1};
    }
}

// These suffixes carry no leading space or brackets because the rows that use them write [%2]
// themselves: code 1 makes "AI-I-%1 [%2]" read "AI-I-1 [mA]" for channel 1.
ChannelKindChoice current(unsigned code)
{
    switch (code) {
    case 0:
        return {"uA", 0};
    case 1:
        return {"mA", 3};
    case 2:
        return {"%", 2};
    default:
        return {"", 0};
    }
}

ChannelKindChoice ptNiInput(unsigned code)
{
    return {code == 0 ? " [Ohm]" : " [°C]", 1};
}

// The one kind that sets the data type itself: codes 2 and 3 turn a row declared as Float into a
// switch.
ChannelKindChoice pullInput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [0-10V]", 1, DataType_Float64};
    case 1:
        return {" [4-20mA]", 1, DataType_Float64};
    case 2:
        return {" [Digital pull down]", 1, DataType_Switch};
    case 3:
        return {" [Digital pull up]", 1, DataType_Switch};
    default:
        // The module knows no such input: its channel is left out.
        return {"", 1, ChannelKindChoice::RowDataType, false};
    }
}

ChannelKindChoice temperatureInput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [0-10V]", 1};
    case 1:
        return {" [4-20 mA]", 1};
    case 2:
        return {" [Ohm]", 1};
    default:
        return {" [°C]", 1};
    }
}

ChannelKindChoice t1sAnalogInput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [0-10V]", 1};
    case 2:
        return {" [Ohm]", 1};
    default:
        return {" [°C]", 1};
    }
}

ChannelKindChoice t1sUniversalInput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [V]", 1};
    case 2:
        return {" [Ohm]", 1};
    default:
        return {" [°C]", 1};
    }
}

ChannelKindChoice shortInput(unsigned code)
{
    switch (code) {
    case 0:
        return {" [V]", 1};
    case 1:
    case 2:
        return {" [°C]", 1};
    default:
        return {"", 1};
    }
}

} // namespace

// A new kind needs a case here; without one it ends at the last return, with no suffix and 1
// decimal.
ChannelKindChoice channelKindChoice(ChannelKind kind, unsigned code)
{
    switch (kind) {
    case ChannelKind::UniversalInput:
        return universalInput(code);
    case ChannelKind::VoltageOutput:
        return voltageOutput(code);
    case ChannelKind::PtcInput:
        return ptcInput(code);
    case ChannelKind::Current:
        return current(code);
    case ChannelKind::PtNiInput:
        return ptNiInput(code);
    case ChannelKind::PullInput:
        return pullInput(code);
    case ChannelKind::TemperatureInput:
        return temperatureInput(code);
    case ChannelKind::T1sAnalogInput:
        return t1sAnalogInput(code);
    case ChannelKind::T1sUniversalInput:
        return t1sUniversalInput(code);
    case ChannelKind::ShortInput:
        return shortInput(code);
    case ChannelKind::None:
        break;
    }
    return {"", 1};
}

unsigned channelKindDefault(ChannelKind kind)
{
    // A PTC input without its field is a resistance input, the module's
    // first option; every other kind starts at code 0.
    return kind == ChannelKind::PtcInput ? 1u : 0u;
}
