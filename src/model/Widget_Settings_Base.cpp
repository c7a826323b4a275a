/*
 * Turns a "#"-separated settings text into tokens and back, with a pair of methods per field type:
 * one writes a value with its closing "#", the other reads it by token index. A derived parse()
 * calls takeText() first and then the getters; a derived serialize() joins the written tokens and
 * ends with keepText(). Both ends set `text`, while hasData changes only on the reading side.
 */
#include "Widget_Settings_Base.h"

#include "StringUtils.h"

#include <algorithm>
#include <string_view>

// The pointer goes into `tokens`, so it lasts only while that list is alive and unchanged.
const std::string* Widget_Settings_Base::tokenAt(const Tokens& tokens, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= tokens.size())
        return nullptr;
    return &tokens[static_cast<std::size_t>(index)];
}

Widget_Settings_Base::Tokens Widget_Settings_Base::takeText(std::string_view settingsText, std::size_t tokenCount)
{
    hasData = settingsText.empty() ? 0 : 1;
    const std::vector<std::string_view> pieces = splitStringHead(settingsText, '#', tokenCount);
    // The text is kept as far as it was read: to the "#" after the last
    // token a record reads, or whole when it has fewer; never more than
    // MaxTextBytes, so a text of megabytes is not copied.
    std::size_t readEnd = settingsText.size();
    // The pieces are views into settingsText, so pointer distance gives the end of the last one.
    // With "a#b#c" and two tokens, "b" starts at 2 and ends at 3, the "#" there moves readEnd to
    // 4, and "a#b#" is kept.
    if (pieces.size() == tokenCount && !pieces.empty()) {
        readEnd = static_cast<std::size_t>(pieces.back().data() - settingsText.data()) + pieces.back().size();
        if (readEnd < settingsText.size() && settingsText[readEnd] == '#')
            ++readEnd;
    }
    // This cut shortens only the kept copy; the tokens below still come from the whole
    // settingsText.
    text.assign(settingsText.substr(0, std::min(readEnd, MaxTextBytes)));
    Tokens tokens;
    tokens.reserve(pieces.size());
    for (std::string_view token : pieces)
        tokens.emplace_back(token.substr(0, MaxTokenBytes));
    return tokens;
}

std::string Widget_Settings_Base::keepText(std::string built)
{
    // An empty first field followed by "x" builds "#x#" and is kept as "##x#". The empty check
    // comes first because front() on an empty string is undefined.
    if (!built.empty() && built.front() == '#')
        built.insert(built.begin(), '#');
    text = built;
    return built;
}

std::string Widget_Settings_Base::addressToken(const DB_Address& address) const
{
    return address.toString('/') + '#';
}

void Widget_Settings_Base::getAddress(const Tokens& tokens, int index, DB_Address* out) const
{
    *out = DB_Address();
    if (const std::string* token = tokenAt(tokens, index))
        *out = parseGroupAddress(*token);
}

std::string Widget_Settings_Base::boolToken(bool value) const
{
    return value ? "1#" : "0#";
}

void Widget_Settings_Base::getBool(const Tokens& tokens, int index, bool* out, bool fallback) const
{
    *out = fallback;
    // The fallback covers only a missing token; one that is present but empty still goes through
    // the number conversion.
    if (const std::string* token = tokenAt(tokens, index))
        *out = textToInt(*token) != 0;
}

std::string Widget_Settings_Base::intToken(int value) const
{
    return std::to_string(value) + '#';
}

void Widget_Settings_Base::getInt(const Tokens& tokens, int index, int* out, int fallback) const
{
    *out = fallback;
    if (const std::string* token = tokenAt(tokens, index))
        *out = textToInt(*token);
}

std::string Widget_Settings_Base::doubleToken(double value) const
{
    return formatDouble(value) + '#';
}

void Widget_Settings_Base::getDouble(const Tokens& tokens, int index, double* out, double fallback) const
{
    *out = fallback;
    if (const std::string* token = tokenAt(tokens, index))
        *out = textToDouble(*token);
}

std::string Widget_Settings_Base::stringToken(const std::string& value) const
{
    return value + '#';
}

void Widget_Settings_Base::getString(const Tokens& tokens, int index, std::string* out,
                                     const std::string& fallback) const
{
    *out = fallback;
    if (const std::string* token = tokenAt(tokens, index))
        *out = *token;
}
