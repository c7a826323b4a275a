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

bool DB_Address::equals(int mainGroup, int middleGroup, int subGroup) const
{
    return main == mainGroup && middle == middleGroup && sub == subGroup;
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

DB_Address parseGroupAddress(const char* text)
{
    DB_Address address;
    if (!text)
        return address;
    const std::string trimmed = trimSpaces(text);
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
