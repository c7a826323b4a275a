/*
 * Keeps the project's pages and routes widgets to them by page id. Lookups for writing go through
 * the page list itself, lookups for reading through its const records, which leaves a page
 * unmarked. Pages have to be added before their widgets.
 */
#include "DB_Widget_Page_List.h"

#include "RecordIdList.h"

#include <utility>

DB_Widget_Page* DB_Widget_Page_List::findPage(const std::string& pageId)
{
    return findRecordById(pages, pageId);
}

const DB_Widget_Page* DB_Widget_Page_List::findPage(const std::string& pageId) const
{
    return recordWithId(pages.records(), pageId);
}

RecordList<DB_Widget>* DB_Widget_Page_List::widgetsOf(const std::string& pageId)
{
    // Found through the const list, the page's fields left alone.
    const DB_Widget_Page* page = recordWithId(pages.records(), pageId);
    // Casting const away is sound because this method is not const, so the page itself is not a
    // const object.
    return page ? &const_cast<DB_Widget_Page*>(page)->widgets : nullptr;
}

void DB_Widget_Page_List::clear()
{
    pages.clear();
}

void DB_Widget_Page_List::addPage(const DB_Widget_Page& page)
{
    addOrOverwriteById(pages, page);
}

void DB_Widget_Page_List::addPage(DB_Widget_Page&& page)
{
    addOrOverwriteById(pages, std::move(page));
}

void DB_Widget_Page_List::addWidget(const DB_Widget& widget)
{
    if (DB_Widget_Page* page = findPage(widget.pageId))
        page->addWidget(widget);
}
