#pragma once

#include "DB_Data_Base.h"

#include <string>
#include <vector>

// The project header: name, time stamp and the program version that wrote it.
// Stored with the project and exchanged with the controller, which is how the
// studio tells whether the controller's project is newer.
class DB_Project : public DB_Data_Base
{
public:
    // Every member at its default; the save time is the current time.
    DB_Project();
    explicit DB_Project(const std::string& text);
    ~DB_Project() override;
    // Moved, the record hands its text and fields over (an open taken
    // over from another project object).
    DB_Project(const DB_Project&) = default;
    DB_Project(DB_Project&&) noexcept = default;
    DB_Project& operator=(const DB_Project&) = default;
    DB_Project& operator=(DB_Project&&) noexcept = default;

    // Rewrites the marker and the program version before writing them, so a
    // header always says which program wrote it.
    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Project& other) const;
    bool operator!=(const DB_Project& other) const { return !(*this == other); }

    static std::string currentProgramVersion();

    std::string marker;                 //!< the byte 0x01 once written or read; carries nothing
    std::string currentPage;            //!< id of the page that was current when the pages were last stored
    std::string projectName;            //!< base name of the project file
    int saveTime = 0;                   //!< seconds since 1970 (UTC)
    std::string programVersion;         //!< version of the program that wrote the header (programVersion for this one)
    std::vector<std::string> pageOrder; //!< page ids in tab order; an id never holds "#"
};
