/*
 * Looks up program pages by id and passes blocks on to the page they name. Pages have to be added
 * before their blocks, because a block is placed at the moment it is added.
 */
#include "DB_FB_Page_List.h"

#include "RecordIdList.h"

#include <utility>

DB_FB_Page* DB_FB_Page_List::findPage(const std::string& pageId)
{
    return findRecordById(pages, pageId);
}

const DB_FB_Page* DB_FB_Page_List::findPage(const std::string& pageId) const
{
    return recordWithId(pages.records(), pageId);
}

RecordList<DB_FB_Control>* DB_FB_Page_List::controlsOf(const std::string& pageId)
{
    // Found through the const list, the page's fields left alone.
    const DB_FB_Page* page = recordWithId(pages.records(), pageId);
    // Casting const away is allowed because this method is not const, so the list may be written
    // to.
    return page ? &const_cast<DB_FB_Page*>(page)->controls : nullptr;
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
