#include "DB_Widget_Page.h"

#include "PageRecordKeys.h"
#include "RecordIdList.h"

namespace {
const char* const DefaultBackgroundColor = "ffffff";
}

DB_Widget_Page::DB_Widget_Page()
{
    parse();
}

DB_Widget_Page::DB_Widget_Page(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_Widget_Page::~DB_Widget_Page() = default;

std::string DB_Widget_Page::serialize()
{
    DB_Data_Base::serialize();
    putString(page_keys::Id(), id);
    putInt(page_keys::Scaling(), scalingMode);
    putString(page_keys::Caption(), caption);
    putString(page_keys::ReserveText(), reserveText);
    putString(page_keys::BackgroundColor(), backgroundColor);
    putString(page_keys::FrameColor(), frameColor);
    putString(page_keys::Image(), backgroundImage);
    putInt(page_keys::Alignment(), imageAlignment);
    putInt(page_keys::ImageZoom(), imageZoom);
    putDouble(page_keys::Zoom(), zoom);
    putInt(page_keys::KeepAspect(), keepAspect);
    putDouble(page_keys::Width(), width);
    putDouble(page_keys::Height(), height);
    return m_text;
}

void DB_Widget_Page::parse()
{
    scalingMode = getInt(page_keys::Scaling(), 0);
    id = getString(page_keys::Id(), std::string());
    caption = getString(page_keys::Caption(), std::string());
    reserveText = getString(page_keys::ReserveText(), std::string());
    backgroundColor = getString(page_keys::BackgroundColor(), DefaultBackgroundColor);
    frameColor = getString(page_keys::FrameColor(), backgroundColor);
    backgroundImage = getString(page_keys::Image(), std::string());
    imageAlignment = getInt(page_keys::Alignment(), 0);
    imageZoom = getInt(page_keys::ImageZoom(), 0);
    zoom = static_cast<float>(getDouble(page_keys::Zoom(), 1.0));
    keepAspect = getInt(page_keys::KeepAspect(), 0);
    width = static_cast<float>(getDouble(page_keys::Width(), 1024.0));
    height = static_cast<float>(getDouble(page_keys::Height(), 768.0));
}

bool DB_Widget_Page::operator==(const DB_Widget_Page& other) const
{
    return id == other.id && scalingMode == other.scalingMode && width == other.width && height == other.height
        && caption == other.caption && backgroundImage == other.backgroundImage
        && reserveText == other.reserveText && backgroundColor == other.backgroundColor
        && frameColor == other.frameColor && imageAlignment == other.imageAlignment
        && imageZoom == other.imageZoom && keepAspect == other.keepAspect && zoom == other.zoom
        && widgets == other.widgets;
}

DB_Widget* DB_Widget_Page::findWidget(const std::string& widgetId)
{
    return findRecordById(widgets, widgetId);
}

void DB_Widget_Page::addWidget(const DB_Widget& widget)
{
    addOrOverwriteById(widgets, widget);
}
