#pragma once

#include "DB_Widget_Page.h"
#include "RecordList.h"

#include <string>
#include <vector>

// The project's visualization pages in insertion order; each page owns its
// widgets. Records are copied in and out by value.
class DB_Widget_Page_List
{
public:
    // The first page with that id, or null; handed out for writing, marked.
    DB_Widget_Page* findPage(const std::string& pageId);
    const DB_Widget_Page* findPage(const std::string& pageId) const;
    // The widgets of the first page with that id, or null. The page's own
    // fields are not handed out, so a page that only has its widgets
    // reached keeps the print of its stored row.
    RecordList<DB_Widget>* widgetsOf(const std::string& pageId);
    // Destroys every page with its widgets.
    void clear();
    // Appends a copy with its widgets; a page of the same id takes the new
    // one's settings instead and keeps its own widgets.
    void addPage(const DB_Widget_Page& page);
    // The same taking the page over: a page read from the file is not copied.
    void addPage(DB_Widget_Page&& page);
    // Adds a copy to the page its page id names; a widget for no known page
    // is dropped.
    void addWidget(const DB_Widget& widget);

    bool operator==(const DB_Widget_Page_List& other) const { return pages == other.pages; }
    bool operator!=(const DB_Widget_Page_List& other) const { return !(*this == other); }

    RecordList<DB_Widget_Page> pages; //!< in insertion order
};
