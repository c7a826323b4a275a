#pragma once

#include "DB_Data_Base.h"
#include "DB_FB_Control.h"
#include "RecordList.h"

#include <string>
#include <vector>

// One program page. Its record text holds the page's own settings only; every
// block is a record of its own that names the page.
class DB_FB_Page : public DB_Data_Base
{
public:
    static constexpr float MinZoom = 1.0f;
    static constexpr float MaxZoom = 4.0f;

    DB_FB_Page();
    explicit DB_FB_Page(const std::string& text);
    DB_FB_Page(const DB_FB_Page&) = default;
    DB_FB_Page(DB_FB_Page&&) noexcept = default;
    DB_FB_Page& operator=(const DB_FB_Page&) = default;
    DB_FB_Page& operator=(DB_FB_Page&&) noexcept = default;
    ~DB_FB_Page() override;

    const std::string& serialize() override;
    // Keeps the zoom within MinZoom..MaxZoom; leaves the blocks alone.
    void parse() override;

    bool operator==(const DB_FB_Page& other) const;
    bool operator!=(const DB_FB_Page& other) const { return !(*this == other); }

    // A copy of the page's own record, without its blocks' records (which
    // may hold megabytes of texts the copy would take along for nothing).
    DB_FB_Page withoutControls() const;

    // The first block of this page with that id, or null.
    DB_FB_Control* findControl(const std::string& controlId);
    // Appends a copy; a block of the same id takes the new one's record text
    // instead and keeps its place.
    void addControl(const DB_FB_Control& block);
    void addControl(DB_FB_Control&& block);

    std::string id;                      //!< unique in the project, a UUID text
    std::string caption;                 //!< tab text and "Name", UTF-8
    int startDelay = 0;                  //!< seconds; "Startverzögerung"
    float zoom = 1.0f;                   //!< display scale, 1.0..4.0
    RecordList<DB_FB_Control> controls; //!< in insertion order; not part of the record text
};
