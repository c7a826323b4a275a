#pragma once

// The kind of a configurable channel: the module's parameter text holds a
// code per channel (sensor type, output mode), and the code decides the unit
// the channel's variable names and how many decimals it shows.

#include <string>

enum class ChannelKind {
    None,           // a fixed channel: the row's own decimals, nothing for %2
    UniversalInput,    // universal input: voltage, resistance, temperature sensors
    VoltageOutput,     // analog voltage output: mV, V or percent
    PtcInput,          // resistance and temperature input
    Current,           // current input or output; the unit goes inside the row's own brackets
    PtNiInput,         // field-bus resistance input: ohms or a PT/NI temperature
    PullInput,         // field-bus mixed input: 0-10 V, 4-20 mA or a digital input with pull resistor
    TemperatureInput,  // field-bus universal input with a current range and temperature sensors
    T1sAnalogInput,    // field-bus analog input with the T1S sensor among its kinds
    T1sUniversalInput, // field-bus universal input with the T1S sensor, voltage in plain volts
    ShortInput,        // field-bus input of three kinds: 0-10 V, PT1000, T1S
};

// What one code of a kind gives a channel.
struct ChannelKindChoice {
    static constexpr int RowDataType = -1;

    const char* suffix;         //!< UTF-8 text for %2, inserted as it is ("" for none)
    int decimals;               //!< display format index 0..3
    int dataType = RowDataType; //!< DB_Data_Type code, or RowDataType for the row's own
    bool made = true;           //!< false: the channel gets no variable and its sub number stays free
};

// The suffix and decimals of `code` for a channel of `kind`; a code the kind
// does not list takes the kind's fallback.
ChannelKindChoice channelKindChoice(ChannelKind kind, unsigned code);

// The code a kind field reads as when the parameter text is too short for it.
unsigned channelKindDefault(ChannelKind kind);
