#include "Widget_Settings_Clock.h"

#include "StringUtils.h"

Widget_Settings_Clock::Widget_Settings_Clock()
{
    parse(std::string());
}

void Widget_Settings_Clock::parse(const std::string& settingsText)
{
    const std::vector<std::string> tokens = takeText(settingsText);
    entries.clear();
    for (std::size_t index = 0; entries.size() < MaxEntries; ++index) {
        std::string token;
        getString(tokens, index, &token, std::string());
        if (token.empty())
            break;
        entries.push_back(parseEntry(token));
    }
}

std::string Widget_Settings_Clock::serialize()
{
    std::string result;
    for (const ENTRY& entry : entries)
        result += stringToken(entryToken(entry));
    text = result;
    return result;
}

std::string Widget_Settings_Clock::entryToken(const ENTRY& entry)
{
    std::string token;
    for (int number : {entry.aux1, entry.yearly, entry.day, entry.month, entry.aux2, entry.hour, entry.minute})
        token += std::to_string(number) + "/";
    token += formatDouble(entry.value) + "/";
    for (unsigned char flag : entry.weekdays)
        token += flag ? "1/" : "0/";
    token += entry.text + "/";
    return token;
}

Widget_Settings_Clock::ENTRY Widget_Settings_Clock::parseEntry(const std::string& token)
{
    ENTRY entry;
    const std::vector<std::string> fields = splitString(token.c_str(), '/');
    if (fields.size() < 16)
        return entry;
    entry.aux1 = textToInt(fields[0]);
    entry.yearly = textToInt(fields[1]);
    entry.day = textToInt(fields[2]);
    entry.month = textToInt(fields[3]);
    entry.aux2 = textToInt(fields[4]);
    entry.hour = textToInt(fields[5]);
    entry.minute = textToInt(fields[6]);
    entry.value = textToDouble(fields[7]);
    for (std::size_t day = 0; day < entry.weekdays.size(); ++day)
        entry.weekdays[day] = textToInt(fields[8 + day]) != 0 ? 1 : 0;
    entry.text = fields[15];
    return entry;
}
