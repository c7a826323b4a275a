#pragma once

#include <array>
#include <string>

// Holder of the clock widget's switching-time type, which the model keeps
// with the page records.
class Widget_Settings_Clock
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
};
