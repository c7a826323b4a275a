#pragma once

#include <string>
#include <string_view>

// A variable's group address main/middle/sub. Inside 31/7/255 it can be a bus
// group address; larger numbers (or negatives, compared unsigned) address
// variables that exist only inside the controller. 0/0/0 means "no address".
class DB_Address
{
public:
    DB_Address() = default;
    DB_Address(int main, int middle, int sub) : main(main), middle(middle), sub(sub) {}

    void set(int mainGroup, int middleGroup, int subGroup);
    bool isSet() const { return main != 0 || middle != 0 || sub != 0; }
    bool isInternal() const;
    bool equals(int mainGroup, int middleGroup, int subGroup) const
    {
        return main == mainGroup && middle == middleGroup && sub == subGroup;
    }

    bool operator==(const DB_Address& other) const { return equals(other.main, other.middle, other.sub); }
    bool operator!=(const DB_Address& other) const { return !(*this == other); }
    // Compare the main group only (unsigned), as the tree sorts by it.
    bool operator<(const DB_Address& other) const;
    bool operator>(const DB_Address& other) const;

    // "1/2/3" with '/', "1.2.3" with '.' (diagnostics sender display).
    std::string toString(char separator = '/') const;

    int main = 0;   //!< main group; 0..31 on the bus
    int middle = 0; //!< middle group; 0..7 on the bus
    int sub = 0;    //!< sub group; 0..255 on the bus
};

// Reads the text up to its first zero byte.
DB_Address parseGroupAddress(std::string_view text);
inline DB_Address parseGroupAddress(const char* text)
{
    return text ? parseGroupAddress(std::string_view(text)) : DB_Address();
}
inline DB_Address parseGroupAddress(const std::string& text) { return parseGroupAddress(std::string_view(text)); }
std::string formatGroupAddress(int main, int middle, int sub);
