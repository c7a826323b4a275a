#pragma once

#include "DB_FB_Page.h"
#include "RecordList.h"

#include <string>
#include <vector>

// The project's program pages in insertion order; each page owns its blocks.
// Records are copied in and out by value.
class DB_FB_Page_List
{
public:
    // The first page with that id, or null; handed out for writing, marked.
    DB_FB_Page* findPage(const std::string& pageId);
    const DB_FB_Page* findPage(const std::string& pageId) const;
    // The blocks of the first page with that id, or null. The page's own
    // fields are not handed out, so a page that only has its blocks reached
    // keeps the print of its stored row.
    RecordList<DB_FB_Control>* controlsOf(const std::string& pageId);
    // Destroys every page with its blocks.
    void clear();
    // Appends a copy with its blocks; a page of the same id takes the new
    // one's caption, start delay and zoom instead and keeps its own blocks.
    void addPage(const DB_FB_Page& page);
    // The same taking the page over: a page read from the file is not copied.
    void addPage(DB_FB_Page&& page);
    // Adds a copy to the page its page id names; a block for no known page is
    // dropped.
    void addControl(const DB_FB_Control& block);

    bool operator==(const DB_FB_Page_List& other) const { return pages == other.pages; }
    bool operator!=(const DB_FB_Page_List& other) const { return !(*this == other); }

    RecordList<DB_FB_Page> pages; //!< in insertion order
};
