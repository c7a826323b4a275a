#pragma once

#include "Widget_Settings_Base.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The switching times of a clock block: one token per entry, each entry's
// sixteen fields ended by "/" (seven integers, the value with six decimals,
// the seven day flags Sunday first, the free text).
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

    // A clock block holds at most this many switching times; a longer text
    // is read up to here.
    static constexpr int MaxEntries = 32;
    static constexpr int EntryFieldCount = 16;
    // An entry's text is read by its head, so that a written entry token,
    // numbers included, always fits into the head a reader keeps of a token.
    static constexpr std::size_t MaxEntryTextBytes = 1024;

    Widget_Settings_Clock();

    bool operator==(const Widget_Settings_Clock& other) const
    {
        return sameBase(other) && entries == other.entries;
    }
    bool operator!=(const Widget_Settings_Clock& other) const { return !(*this == other); }

    // Entries up to the first empty token, at most MaxEntries.
    void parse(std::string_view settingsText) override;
    // Every entry, however many the list holds.
    std::string serialize() override;

    // The entry's sixteen fields, each followed by "/"; without the closing "#".
    static std::string entryToken(const ENTRY& entry);
    // The entry of a token; a token of fewer than sixteen fields gives the
    // defaults, fields past the sixteenth are ignored.
    static ENTRY parseEntry(const std::string& token);

    std::vector<ENTRY> entries; //!< in text order
};
