/*
 * Keeps eight colour presets as texts and converts them to and from numbers on demand. parse()
 * fills the presets from the tokens or the built-in defaults, and serialize() joins them again
 * without looking inside. Numbers enter through setPreset() and formatPreset(), and leave through
 * the static readers, which each split the preset text anew.
 */
#include "Widget_Settings_RGBW_Block.h"

#include "LiteralCode.h"
#include "StringUtils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Number `position` of a preset text, or the missing number.
float presetNumber(const std::string& preset, std::size_t position)
{
    // Splits no further than the number wanted: position 2 of "100/80/55/100/22" asks for three
    // fields and reads "55".
    const std::vector<std::string_view> fields = splitStringHead(preset, '/', position + 1);
    if (fields.size() <= position)
        return Widget_Settings_RGBW_Block::MissingNumber;
    // A number beyond the float range saturates: the conversion alone would be undefined.
    const double value = textToDouble(fields[position]);
    constexpr double Largest = std::numeric_limits<float>::max();
    if (value > Largest)
        return std::numeric_limits<float>::max();
    // The lower bound is the negated maximum, because numeric_limits<float>::min() is the smallest
    // positive normal number.
    if (value < -Largest)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

// A number with at most two decimals, without trailing zeros, independent of
// the locale. Non-finite values (never a percentage) are written as 0.
std::string presetNumberText(double value)
{
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    // Fixed notation writes out every digit, so a value such as 1e70 does not fit into 64
    // characters; to_chars then reports an error and the number becomes "0".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return "0";
    std::string number(buffer, result.ptr);
    // The two decimals guarantee a "." that stops this loop, so zeros before it survive: "100.00"
    // becomes "100." and then "100", while "12.50" becomes "12.5".
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
    // A small negative value such as -0.001 is rounded to "-0.00" and trimmed to "-0", which is
    // written without its sign.
    return number == "-0" ? "0" : number;
}

} // namespace

Widget_Settings_RGBW_Block::Widget_Settings_RGBW_Block()
{
    parse(std::string());
}

std::string Widget_Settings_RGBW_Block::defaultPreset(int index)
{
    // red, green, blue, white, warm white, off, orange, violet
    switch (index) {
    case 0:
        return STUDIO_TEXT("100/0/0/0/50");
    case 1:
        return STUDIO_TEXT("0/100/0/0/50");
    case 2:
        return STUDIO_TEXT("0/0/100/0/50");
    case 3:
        return STUDIO_TEXT("100/100/100/100/0");
    case 4:
        return STUDIO_TEXT("100/80/55/100/22");
    case 5:
        return STUDIO_TEXT("0/0/0/0/0");
    case 6:
        return STUDIO_TEXT("100/50/0/0/50");
    case 7:
        return STUDIO_TEXT("50/0/100/0/50");
    // An index outside 0 to 7 gives an empty text; parse() stays within the range.
    default:
        return std::string();
    }
}

std::string Widget_Settings_RGBW_Block::formatPreset(double red, double green, double blue, double white,
                                                     double lightness)
{
    // "%1" to "%5" stand for the five numbers in argument order.
    const std::string format = STUDIO_TEXT("%1/%2/%3/%4/%5");
    const double numbers[] = {red, green, blue, white, lightness};
    std::string preset;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The length test keeps the look at the next character inside the format, and the digit
        // test keeps the array index within 0 to 4. The numbers 100, 50, 0, 0, 50 give
        // "100/50/0/0/50".
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '5') {
            preset += presetNumberText(numbers[format[i + 1] - '1']);
            ++i;
        } else {
            preset += format[i];
        }
    }
    return preset;
}

void Widget_Settings_RGBW_Block::parse(std::string_view settingsText)
{
    const Tokens tokens = takeText(settingsText, PresetCount);
    // Every preset is set again on each parse, so nothing of an earlier text remains. A token that
    // is present but empty replaces the default with an empty preset.
    for (int k = 0; k < PresetCount; ++k)
        getString(tokens, k, &presets[static_cast<std::size_t>(k)], defaultPreset(k));
}

std::string Widget_Settings_RGBW_Block::serialize()
{
    std::string built;
    for (const std::string& preset : presets)
        built += stringToken(preset);
    return keepText(std::move(built));
}

void Widget_Settings_RGBW_Block::setPreset(int index, double red, double green, double blue, double white,
                                           double lightness)
{
    if (index < 0 || index >= PresetCount)
        return;
    // Only the preset changes here; `text` keeps its former content until serialize() runs.
    presets[static_cast<std::size_t>(index)] = formatPreset(red, green, blue, white, lightness);
}

// This and the next four readers differ only in the position they pass, which must match the order
// formatPreset() writes. For "100/50" red gives 100 and green 50, while the other three give
// MissingNumber.
float Widget_Settings_RGBW_Block::presetRed(const std::string& preset)
{
    return presetNumber(preset, 0);
}

float Widget_Settings_RGBW_Block::presetGreen(const std::string& preset)
{
    return presetNumber(preset, 1);
}

float Widget_Settings_RGBW_Block::presetBlue(const std::string& preset)
{
    return presetNumber(preset, 2);
}

float Widget_Settings_RGBW_Block::presetWhite(const std::string& preset)
{
    return presetNumber(preset, 3);
}

float Widget_Settings_RGBW_Block::presetLightness(const std::string& preset)
{
    return presetNumber(preset, 4);
}
