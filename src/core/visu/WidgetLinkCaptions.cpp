/*
 * Finds the caption of a widget's link by making one sample widget per type and remembering the
 * captions its record carries. Later questions about the same type are answered from the map.
 */
#include "WidgetLinkCaptions.h"

#include "DB_Widget.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"

#include <memory>
#include <utility>

const std::string& WidgetLinkCaptions::caption(Widget_Page* page, const DB_Widget& held, int index)
{
    const auto i = static_cast<std::size_t>(index);
    const std::vector<std::string>& captions = captionsOf(page, held.typeId);
    // The fallback indexes the held record directly, so index must be one of its links.
    return i < captions.size() ? captions[i] : held.links()[i].caption;
}

const std::vector<std::string>& WidgetLinkCaptions::captionsOf(Widget_Page* page, int typeId)
{
    const auto known = m_byType.find(typeId);
    if (known != m_byType.end())
        return known->second;
    // Entered before the sample is tried, so a type without a create function leaves an empty list
    // and is not tried again.
    std::vector<std::string>& captions = m_byType[typeId];
    DB_Widget empty;
    empty.typeId = typeId;
    const WidgetType* type = WidgetTypeRegistry::find(typeId);
    const std::unique_ptr<Widget_Base> sample(type && type->create ? type->create(page, std::move(empty)) : nullptr);
    if (sample) {
        for (const DB_Widget::LINK& link : sample->record.links())
            captions.push_back(link.caption);
    }
    return captions;
}
