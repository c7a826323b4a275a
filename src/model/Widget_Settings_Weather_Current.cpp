/*
 * Reads the settings text into a fixed array of strings and writes them back in the same order.
 */
#include "Widget_Settings_Weather_Current.h"

#include <utility>

Widget_Settings_Weather_Current::Widget_Settings_Weather_Current()
{
    // Inside a constructor this virtual call runs this class's own parse(), never a later
    // override.
    parse(std::string());
}

void Widget_Settings_Weather_Current::parse(std::string_view settingsText)
{
    const Tokens tokens = takeText(settingsText, ValueCount);
    for (int k = 0; k < ValueCount; ++k)
        getString(tokens, k, &values[static_cast<std::size_t>(k)], std::string());
}

std::string Widget_Settings_Weather_Current::serialize()
{
    std::string built;
    for (const std::string& value : values)
        built += stringToken(value);
    return keepText(std::move(built));
}
