/*
 * Turns a visualization page into its record text and back, field by field through shared keys,
 * and compares, copies and fills pages. Both constructors finish in parse(), so a new page and a
 * page read from text get their defaults from the same place. The widgets stay outside that round
 * trip and are reached by id through the helpers of RecordIdList. A new stored field has to be
 * added to serialize(), parse(), operator== and withoutWidgets() alike.
 */
#include "DB_Widget_Page.h"

#include "DB_Page_Keys.h"
#include "RecordIdList.h"

namespace {
const char* const DefaultBackgroundColor = "ffffff";
}

DB_Widget_Page::DB_Widget_Page()
{
    // Without this call both colours would stay empty, as the header gives them no initial value.
    parse();
}

DB_Widget_Page::DB_Widget_Page(const std::string& text)
    : DB_Data_Base(text)
{
    parse();
}

DB_Widget_Page::~DB_Widget_Page() = default;

// The result refers to the record's own text, so a caller that needs it beyond the next change has
// to copy it.
const std::string& DB_Widget_Page::serialize()
{
    DB_Data_Base::serialize();
    putString(PageKeys::Id(), id);
    putInt(PageKeys::Scaling(), scalingMode);
    putString(PageKeys::Caption(), caption);
    putString(PageKeys::ReserveText(), reserveText);
    putString(PageKeys::BackgroundColor(), backgroundColor);
    putString(PageKeys::FrameColor(), frameColor);
    putString(PageKeys::Image(), backgroundImage);
    putInt(PageKeys::Alignment(), imageAlignment);
    putInt(PageKeys::ImageZoom(), imageZoom);
    putDouble(PageKeys::Zoom(), zoom);
    putInt(PageKeys::KeepAspect(), keepAspect);
    putDouble(PageKeys::Width(), width);
    putDouble(PageKeys::Height(), height);
    return m_text;
}

void DB_Widget_Page::parse()
{
    scalingMode = getInt(PageKeys::Scaling(), 0);
    id = getString(PageKeys::Id(), std::string());
    caption = getString(PageKeys::Caption(), std::string());
    reserveText = getString(PageKeys::ReserveText(), std::string());
    backgroundColor = getString(PageKeys::BackgroundColor(), DefaultBackgroundColor);
    // Must follow the background colour, which is its default: a text with background "202020" and
    // no frame colour gives a frame of "202020".
    frameColor = getString(PageKeys::FrameColor(), backgroundColor);
    backgroundImage = getString(PageKeys::Image(), std::string());
    imageAlignment = getInt(PageKeys::Alignment(), 0);
    imageZoom = getInt(PageKeys::ImageZoom(), 0);
    zoom = static_cast<float>(getDouble(PageKeys::Zoom(), 1.0));
    keepAspect = getInt(PageKeys::KeepAspect(), 0);
    width = static_cast<float>(getDouble(PageKeys::Width(), 1024.0));
    height = static_cast<float>(getDouble(PageKeys::Height(), 768.0));
}

// Compares the members, not the record texts, and the floats exactly; the widget lists come last,
// after the cheaper fields.
bool DB_Widget_Page::operator==(const DB_Widget_Page& other) const
{
    return id == other.id && scalingMode == other.scalingMode && width == other.width && height == other.height
        && caption == other.caption && backgroundImage == other.backgroundImage
        && reserveText == other.reserveText && backgroundColor == other.backgroundColor
        && frameColor == other.frameColor && imageAlignment == other.imageAlignment
        && imageZoom == other.imageZoom && keepAspect == other.keepAspect && zoom == other.zoom
        && widgets == other.widgets;
}

DB_Widget_Page DB_Widget_Page::withoutWidgets() const
{
    DB_Widget_Page page;
    // Assigns the base part alone, so the copy keeps the base record's state while its widget list
    // stays empty.
    static_cast<DB_Data_Base&>(page) = *this;
    page.id = id;
    page.scalingMode = scalingMode;
    page.width = width;
    page.height = height;
    page.caption = caption;
    page.backgroundImage = backgroundImage;
    page.reserveText = reserveText;
    page.backgroundColor = backgroundColor;
    page.frameColor = frameColor;
    page.imageAlignment = imageAlignment;
    page.imageZoom = imageZoom;
    page.keepAspect = keepAspect;
    page.zoom = zoom;
    return page;
}

DB_Widget* DB_Widget_Page::findWidget(const std::string& widgetId)
{
    return findRecordById(widgets, widgetId);
}

void DB_Widget_Page::addWidget(const DB_Widget& widget)
{
    addOrOverwriteById(widgets, widget);
}

void DB_Widget_Page::addWidget(DB_Widget&& widget)
{
    addOrOverwriteById(widgets, std::move(widget));
}
