#pragma once

#include "DB_Data_Base.h"
#include "DB_Widget.h"
#include "RecordList.h"

#include <string>
#include <vector>

// One visualization (operating) page. Its record text holds the page's own
// settings only; every widget is a record of its own that names the page.
class DB_Widget_Page : public DB_Data_Base
{
public:
    DB_Widget_Page();
    explicit DB_Widget_Page(const std::string& text);
    DB_Widget_Page(const DB_Widget_Page&) = default;
    DB_Widget_Page(DB_Widget_Page&&) noexcept = default;
    DB_Widget_Page& operator=(const DB_Widget_Page&) = default;
    DB_Widget_Page& operator=(DB_Widget_Page&&) noexcept = default;
    ~DB_Widget_Page() override;

    const std::string& serialize() override;
    // Leaves the widgets alone; the zoom is taken as it is.
    void parse() override;

    bool operator==(const DB_Widget_Page& other) const;
    bool operator!=(const DB_Widget_Page& other) const { return !(*this == other); }

    // A copy of the page's own record, without its widgets' records (which
    // the copy would take along for nothing).
    DB_Widget_Page withoutWidgets() const;

    // The first widget of this page with that id, or null.
    DB_Widget* findWidget(const std::string& widgetId);
    // Appends a copy; a widget of the same id takes the new one's record text
    // instead and keeps its place.
    void addWidget(const DB_Widget& widget);
    void addWidget(DB_Widget&& widget);

    std::string id;                  //!< unique in the project, a UUID text
    int scalingMode = 0;             //!< 0 full screen (tablet), 1 by height (smartphone)
    float width = 1024;              //!< page units
    float height = 768;              //!< page units
    std::string caption;             //!< the page's title and tab text
    std::string backgroundImage;     //!< name of a project image; empty for none
    std::string reserveText;         //!< carried unchanged, nothing reads it
    std::string backgroundColor;     //!< hexadecimal digits, "ffffff"
    std::string frameColor;          //!< hexadecimal digits; defaults to the background colour
    int imageAlignment = 0;          //!< Qt alignment flags of the background image
    int imageZoom = 0;               //!< flag: the image is scaled to the page
    int keepAspect = 0;              //!< flag: a scaled image keeps its proportions
    float zoom = 1.0f;               //!< designer display scale
    RecordList<DB_Widget> widgets;   //!< in insertion order; not part of the record text
};
