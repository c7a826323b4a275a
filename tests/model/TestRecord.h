#pragma once

// A record used only by the tests: one field of every value kind and a list,
// written and read the way every project record is. Its record text is frozen
// by the golden test.

#include "DB_Data_Base.h"
#include "LiteralCode.h"

#include <string>
#include <vector>

// Every key of the test record, in one place.
namespace TestRecordKeys {
inline const char* const Number = STUDIO_SCRAMBLED("@Number");
inline const char* const Flags = STUDIO_SCRAMBLED("@Flags");
inline const char* const Level = STUDIO_SCRAMBLED("@Level");
inline const char* const Name = STUDIO_SCRAMBLED("@Name");
inline const char* const ItemId = STUDIO_SCRAMBLED("@ItemId");
inline const char* const ItemCaption = STUDIO_SCRAMBLED("@ItemCaption");
inline const char* const ItemLevel = STUDIO_SCRAMBLED("@ItemLevel");

inline std::vector<std::string> all()
{
    std::vector<std::string> keys;
    for (const char* key : {Number, Flags, Level, Name, ItemId, ItemCaption, ItemLevel})
        keys.push_back(unscrambleLiteral(key));
    return keys;
}
} // namespace TestRecordKeys

class TestRecord : public DB_Data_Base
{
public:
    struct ITEM {
        int id = 0;          //!< any int; every element has it
        std::string caption; //!< any text
        double level = 0.0;  //!< percent

        bool operator==(const ITEM& other) const
        {
            return id == other.id && caption == other.caption && level == other.level;
        }
    };

    static constexpr int MaxItems = 100;

    const std::string& serialize() override
    {
        using namespace TestRecordKeys;
        DB_Data_Base::serialize();
        putInt(unscrambleLiteral(Number), number);
        putUInt(unscrambleLiteral(Flags), flags);
        putDouble(unscrambleLiteral(Level), level);
        putString(unscrambleLiteral(Name), name);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int index = static_cast<int>(i);
            putInt(unscrambleLiteral(ItemId), items[i].id, index);
            putString(unscrambleLiteral(ItemCaption), items[i].caption, index);
            putDouble(unscrambleLiteral(ItemLevel), items[i].level, index);
        }
        return m_text;
    }

    void parse() override
    {
        using namespace TestRecordKeys;
        number = getInt(unscrambleLiteral(Number), -1);
        flags = getUInt(unscrambleLiteral(Flags), 0u);
        level = getDouble(unscrambleLiteral(Level), 0.0);
        name = getString(unscrambleLiteral(Name), "");
        items.clear();
        for (int index = 0; index < MaxItems; ++index) {
            // Every element has an id: its absence ends the list.
            const std::string id = findValue(m_text, unscrambleLiteral(ItemId), std::string(1, '\x03'), index);
            if (id == std::string(1, '\x03'))
                break;
            ITEM item;
            item.id = getInt(unscrambleLiteral(ItemId), 0, index);
            item.caption = getString(unscrambleLiteral(ItemCaption), "", index);
            item.level = getDouble(unscrambleLiteral(ItemLevel), 0.0, index);
            items.push_back(item);
        }
    }

    bool operator==(const TestRecord& other) const
    {
        return number == other.number && flags == other.flags && level == other.level && name == other.name
            && items == other.items;
    }

    int number = -1;         //!< any int
    unsigned flags = 0;      //!< bit set
    double level = 0.0;      //!< percent
    std::string name;        //!< any bytes but 0x02 and 0x03
    std::vector<ITEM> items; //!< at most MaxItems
};
