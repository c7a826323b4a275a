#include "DB_Widget_Page_List.h"

#include "RecordIdList.h"

#include <utility>

DB_Widget_Page* DB_Widget_Page_List::findPage(const std::string& pageId)
{
    return findRecordById(pages, pageId);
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
