#pragma once

#include "DB_Address.h"
#include "DB_Data_Base.h"

#include <string>

// The controller's KNX interface, held once by the project and sent as
// command 110.
class DB_Setup_KNX : public DB_Data_Base
{
public:
    DB_Setup_KNX();
    ~DB_Setup_KNX() override;
    // Moved, the record hands its text and fields over (an open taken
    // over from another project object).
    DB_Setup_KNX(const DB_Setup_KNX&) = default;
    DB_Setup_KNX(DB_Setup_KNX&&) noexcept = default;
    DB_Setup_KNX& operator=(const DB_Setup_KNX&) = default;
    DB_Setup_KNX& operator=(DB_Setup_KNX&&) noexcept = default;

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Setup_KNX& other) const;
    bool operator!=(const DB_Setup_KNX& other) const { return !(*this == other); }

    int active = 0;                       //!< flag: the KNX interface is used
    DB_Address physicalAddress{1, 1, 1};  //!< the controller's own address; sender of the studio's telegrams
    int telegramPause = 10;               //!< ms between telegrams
    int reserveInt1 = 0;                  //!< the setup page always writes 0
    int reserveInt2 = 1;                  //!< the setup page always writes 1
};
