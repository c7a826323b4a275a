#pragma once

// The current weather of a weather block: nineteen texts by position.
// Position 5 is the temperature in degrees Celsius and position 12 the wind
// speed in metres per second; the others are kept but not read.

#include "Widget_Settings_Base.h"

#include <array>
#include <string>
#include <string_view>

class Widget_Settings_Weather_Current : public Widget_Settings_Base
{
public:
    static constexpr int ValueCount = 19;
    static constexpr int Temperature = 5;
    static constexpr int WindSpeed = 12;

    Widget_Settings_Weather_Current();

    bool operator==(const Widget_Settings_Weather_Current& other) const
    {
        return sameBase(other) && values == other.values;
    }
    bool operator!=(const Widget_Settings_Weather_Current& other) const { return !(*this == other); }

    // Text k from token k, empty past the last token.
    void parse(std::string_view settingsText) override;
    // The nineteen texts, each followed by "#".
    std::string serialize() override;

    std::array<std::string, ValueCount> values;
};
