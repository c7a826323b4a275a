#include "DB_FB_Page_List.h"

#include "RecordIdList.h"

#include <utility>

DB_FB_Page* DB_FB_Page_List::findPage(const std::string& pageId)
{
    return findRecordById(pages, pageId);
}

void DB_FB_Page_List::clear()
{
    pages.clear();
}

void DB_FB_Page_List::addPage(const DB_FB_Page& page)
{
    addOrOverwriteById(pages, page);
}

void DB_FB_Page_List::addPage(DB_FB_Page&& page)
{
    addOrOverwriteById(pages, std::move(page));
}

void DB_FB_Page_List::addControl(const DB_FB_Control& block)
{
    if (DB_FB_Page* page = findPage(block.pageId))
        page->addControl(block);
}
