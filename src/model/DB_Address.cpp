#include "DB_Address.h"

#include "StringUtils.h"

void DB_Address::set(int mainGroup, int middleGroup, int subGroup)
{
    main = mainGroup;
    middle = middleGroup;
    sub = subGroup;
}

bool DB_Address::isInternal() const
{
    return static_cast<unsigned>(main) > 31u || static_cast<unsigned>(middle) > 7u
        || static_cast<unsigned>(sub) > 255u;
}

bool DB_Address::operator<(const DB_Address& other) const
{
    return static_cast<unsigned>(main) < static_cast<unsigned>(other.main);
}

bool DB_Address::operator>(const DB_Address& other) const
{
    return static_cast<unsigned>(main) > static_cast<unsigned>(other.main);
}

std::string DB_Address::toString(char separator) const
{
    std::string text = std::to_string(main);
    text += separator;
    text += std::to_string(middle);
    text += separator;
    text += std::to_string(sub);
    return text;
}

namespace {

// A number of one to nine digits, as textToInt reads it; false for anything else.
bool readPlainNumber(std::string_view text, int& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    value = number;
    return true;
}

// The form every stored address has, "main/middle/sub" of plain numbers, read
// without taking the text apart; what the general reading gives for it.
bool readPlainAddress(std::string_view text, DB_Address& address)
{
    const std::size_t first = text.find('/');
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = text.find('/', first + 1);
    if (second == std::string_view::npos)
        return false;
    DB_Address read;
    if (!readPlainNumber(text.substr(0, first), read.main)
        || !readPlainNumber(text.substr(first + 1, second - first - 1), read.middle)
        || !readPlainNumber(text.substr(second + 1), read.sub))
        return false;
    address = read;
    return true;
}

} // namespace

DB_Address parseGroupAddress(std::string_view text)
{
    DB_Address address;
    text = text.substr(0, text.find('\0'));
    if (readPlainAddress(text, address))
        return address;
    const std::string trimmed = trimSpaces(std::string(text));
    if (trimmed.empty())
        return address;
    // "/" and "." only count when they give three pieces; otherwise the text
    // is split at spaces, whatever that gives.
    std::vector<std::string> pieces = splitString(trimmed.c_str(), '/');
    if (pieces.size() < 3) {
        pieces = splitString(trimmed.c_str(), '.');
        if (pieces.size() <= 2)
            pieces = splitString(trimmed.c_str(), ' ');
    }
    if (!pieces.empty())
        address.main = textToInt(pieces[0]);
    if (pieces.size() >= 2)
        address.middle = textToInt(pieces[1]);
    if (pieces.size() >= 3)
        address.sub = textToInt(pieces[2]);
    return address;
}

std::string formatGroupAddress(int main, int middle, int sub)
{
    return DB_Address(main, middle, sub).toString('/');
}
