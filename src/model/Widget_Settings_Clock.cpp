/*
 * Converts between a settings text and a list of switching times, using "#" between entries and
 * "/" between the fields of one entry. parse() takes the tokens from the base class and hands each
 * to parseEntry(); serialize() joins the results of entryToken(). The two entry functions must
 * keep the same field order.
 */
#include "Widget_Settings_Clock.h"

#include "StringUtils.h"

#include <string_view>
#include <utility>

Widget_Settings_Clock::Widget_Settings_Clock()
{
    // A virtual call in a constructor runs this class's own version; the empty text leaves hasData
    // 0 and no entries.
    parse(std::string());
}

void Widget_Settings_Clock::parse(std::string_view settingsText)
{
    const Tokens tokens = takeText(settingsText, MaxEntries);
    entries.clear();
    std::string token;
    for (int index = 0; index < MaxEntries; ++index) {
        // An index past the last token yields the empty fallback, so the end of the text and an
        // empty token stop the loop alike.
        getString(tokens, index, &token, std::string());
        if (token.empty())
            break;
        entries.push_back(parseEntry(token));
    }
}

std::string Widget_Settings_Clock::serialize()
{
    std::string built;
    for (const ENTRY& entry : entries)
        built += stringToken(entryToken(entry));
    return keepText(std::move(built));
}

std::string Widget_Settings_Clock::entryToken(const ENTRY& entry)
{
    std::string token;
    // Day and month come before the time here, unlike in the struct. A default entry becomes
    // "1/0/0/0/0/0/0/0.000000/1/1/1/1/1/1/1//".
    for (int number : {entry.aux1, entry.yearly, entry.day, entry.month, entry.aux2, entry.hour, entry.minute}) {
        token += std::to_string(number);
        token += '/';
    }
    token += formatDouble(entry.value);
    token += '/';
    for (unsigned char flag : entry.weekdays) {
        token += flag ? '1' : '0';
        token += '/';
    }
    token += entry.text;
    token += '/';
    return token;
}

Widget_Settings_Clock::ENTRY Widget_Settings_Clock::parseEntry(const std::string& token)
{
    ENTRY entry;
    const std::vector<std::string_view> fields = splitStringHead(token, '/', EntryFieldCount);
    if (fields.size() < static_cast<std::size_t>(EntryFieldCount))
        return entry;
    int* const numbers[] = {&entry.aux1, &entry.yearly, &entry.day, &entry.month,
                            &entry.aux2, &entry.hour,   &entry.minute};
    // Runs through 0 to 6 for the integers, 7 for the value, 8 to 14 for the day flags and stops
    // at 15, the text; the count check above keeps all of these in range.
    std::size_t field = 0;
    for (int* number : numbers)
        *number = textToInt(fields[field++]);
    entry.value = textToDouble(fields[field++]);
    for (unsigned char& flag : entry.weekdays)
        flag = textToInt(fields[field++]) != 0 ? 1 : 0;
    entry.text = std::string(fields[field].substr(0, MaxEntryTextBytes));
    return entry;
}
