#include "ChannelKind.h"

namespace {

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

} // namespace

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
