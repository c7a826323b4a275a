/*
 * Reads and writes a program page's own settings and holds the page's blocks beside them. The
 * blocks take no part in serialize() or parse(), but they do count in operator==, so a page and
 * its withoutControls() copy differ as soon as it has a block.
 */
#include "DB_FB_Page.h"

#include "DB_Page_Keys.h"
#include "RecordIdList.h"

DB_FB_Page::DB_FB_Page() = default;

DB_FB_Page::DB_FB_Page(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_FB_Page::~DB_FB_Page() = default;

const std::string& DB_FB_Page::serialize()
{
    DB_Data_Base::serialize();
    putString(PageKeys::Caption(), caption);
    putString(PageKeys::Id(), id);
    putInt(PageKeys::StartDelay(), startDelay);
    putDouble(PageKeys::Zoom(), zoom);
    return m_text;
}

void DB_FB_Page::parse()
{
    caption = getString(PageKeys::Caption(), std::string());
    id = getString(PageKeys::Id(), std::string());
    startDelay = getInt(PageKeys::StartDelay(), 0);
    zoom = static_cast<float>(getDouble(PageKeys::Zoom(), 1.0));
    // A stored 0.5 becomes 1.0 and a stored 7 becomes 4.0; a missing field already gives 1.0.
    if (zoom < MinZoom)
        zoom = MinZoom;
    if (zoom > MaxZoom)
        zoom = MaxZoom;
}

bool DB_FB_Page::operator==(const DB_FB_Page& other) const
{
    return id == other.id && caption == other.caption && startDelay == other.startDelay && zoom == other.zoom
        && controls == other.controls;
}

DB_FB_Page DB_FB_Page::withoutControls() const
{
    DB_FB_Page page;
    // Copies just the base part, the record text included. The page's fields follow one by one, so
    // a new field has to be added here too.
    static_cast<DB_Data_Base&>(page) = *this;
    page.id = id;
    page.caption = caption;
    page.startDelay = startDelay;
    page.zoom = zoom;
    return page;
}

DB_FB_Control* DB_FB_Page::findControl(const std::string& controlId)
{
    return findRecordById(controls, controlId);
}

// The block's page id is not compared with this page's id; DB_FB_Page_List::addControl() picks the
// page by it.
void DB_FB_Page::addControl(const DB_FB_Control& block)
{
    addOrOverwriteById(controls, block);
}

void DB_FB_Page::addControl(DB_FB_Control&& block)
{
    addOrOverwriteById(controls, std::move(block));
}
