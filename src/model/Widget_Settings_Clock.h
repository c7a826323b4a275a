#pragma once

#include "Widget_Settings_Base.h"

#include <array>
#include <string>
#include <vector>

// The switching times of a clock block: one token per entry, its sixteen
// fields each ended by "/" (see entryToken()).
class Widget_Settings_Clock : public Widget_Settings_Base
{
public:
    // One switching time of a clock block.
    struct ENTRY {
        enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, WeekdayCount };

        bool operator==(const ENTRY& other) const
        {
            return aux1 == other.aux1 && yearly == other.yearly && hour == other.hour && minute == other.minute
                && day == other.day && month == other.month && aux2 == other.aux2 && weekdays == other.weekdays
                && text == other.text && value == other.value;
        }
        bool operator!=(const ENTRY& other) const { return !(*this == other); }

        int aux1 = 1;   //!< kept and written back unchanged
        int yearly = 0; //!< 0 weekly (weekdays and time), else yearly (day, month and time)
        int hour = 0;   //!< 0..23
        int minute = 0; //!< 0..59
        int day = 0;    //!< 1..31, yearly entries
        int month = 0;  //!< 1..12, yearly entries
        int aux2 = 0;   //!< kept and written back unchanged
        std::array<unsigned char, WeekdayCount> weekdays{{1, 1, 1, 1, 1, 1, 1}}; //!< 0/1 per day, Sunday first
        std::string text; //!< free text, not interpreted
        double value = 0; //!< value the block switches its output to
    };

    // The most entries a text is read with; further tokens are ignored.
    static constexpr std::size_t MaxEntries = 32;

    Widget_Settings_Clock();

    // Entries up to the first empty token, at most MaxEntries.
    void parse(const std::string& settingsText) override;
    // Every entry's token and "#", without a count limit.
    std::string serialize() override;

    // aux1/yearly/day/month/aux2/hour/minute/value/So..Sa/text/, without the "#".
    static std::string entryToken(const ENTRY& entry);
    // A token of fewer than 16 fields gives the default entry.
    static ENTRY parseEntry(const std::string& token);

    std::vector<ENTRY> entries; //!< in text order
};
