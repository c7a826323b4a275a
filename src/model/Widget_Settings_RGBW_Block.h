#pragma once

// The eight colour presets of a colour picker, one token each. A preset
// holds five numbers separated by "/": red, green and blue in percent, the
// white channel in percent and the position of the lightness slider.

#include "Widget_Settings_Base.h"

#include <array>
#include <string>
#include <string_view>

class Widget_Settings_RGBW_Block : public Widget_Settings_Base
{
public:
    static constexpr int PresetCount = 8;
    // What a preset reads for a number it does not hold.
    static constexpr float MissingNumber = 255.0f;

    Widget_Settings_RGBW_Block();

    bool operator==(const Widget_Settings_RGBW_Block& other) const
    {
        return sameBase(other) && presets == other.presets;
    }
    bool operator!=(const Widget_Settings_RGBW_Block& other) const { return !(*this == other); }

    // Preset k from token k; a preset the text does not reach keeps its built-in default.
    void parse(std::string_view settingsText) override;
    // The eight presets, each followed by "#".
    std::string serialize() override;

    // Preset `index` (0 to 7; others are ignored) becomes the five numbers.
    void setPreset(int index, double red, double green, double blue, double white, double lightness);

    // Number 0 to 4 of a preset text; MissingNumber when it holds fewer.
    static float presetRed(const std::string& preset);
    static float presetGreen(const std::string& preset);
    static float presetBlue(const std::string& preset);
    static float presetWhite(const std::string& preset);
    static float presetLightness(const std::string& preset);

    // The built-in default of preset `index`.
    static std::string defaultPreset(int index);
    // The five numbers in the preset format.
    static std::string formatPreset(double red, double green, double blue, double white, double lightness);

    std::array<std::string, PresetCount> presets;
};
