#pragma once

// The kind of a configurable channel: the module's parameter text holds a
// code per channel (sensor type, output mode), and the code decides the unit
// the channel's variable names and how many decimals it shows.

#include <string>

enum class ChannelKind {
    None,           // a fixed channel: the row's own decimals, nothing for %2
    UniversalInput, // universal input: voltage, resistance, temperature sensors
    VoltageOutput,  // analog voltage output: mV, V or percent
    PtcInput,       // resistance and temperature input
    Current,        // current input or output; the unit goes inside the row's own brackets
};

// What one code of a kind gives a channel.
struct ChannelKindChoice {
    const char* suffix; //!< UTF-8 text for %2, inserted as it is ("" for none)
    int decimals;       //!< display format index 0..3
};

// The suffix and decimals of `code` for a channel of `kind`; a code the kind
// does not list takes the kind's fallback.
ChannelKindChoice channelKindChoice(ChannelKind kind, unsigned code);

// The code a kind field reads as when the parameter text is too short for it.
unsigned channelKindDefault(ChannelKind kind);
