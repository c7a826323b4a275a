#include "WidgetLinkCaptions.h"

#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Type_Id.h"

#include <algorithm>
#include <memory>

namespace {

// The class a record of `typeId` is built with: its own, or the static text
// that stands in for a type this program has no class for.
const WidgetType* classOf(int typeId)
{
    const WidgetType* type = WidgetTypeRegistry::find(typeId);
    if (type && type->create)
        return type;
    return WidgetTypeRegistry::find(Widget_Type_Id::Text_Static);
}

} // namespace

DB_Widget WidgetLinkCaptions::asBuilt(Widget_Page* page, const DB_Widget& held)
{
    DB_Widget widget = held;
    const WidgetType* type = classOf(held.typeId);
    if (!type || !type->create)
        return widget;
    widget.typeId = type->typeId;
    const std::vector<std::string>& captions = captionsOf(page, type->typeId);
    const std::size_t named = std::min(captions.size(), static_cast<std::size_t>(widget.linkCount()));
    for (std::size_t i = 0; i < named; ++i)
        widget.link(static_cast<int>(i))->caption = captions[i];
    return widget;
}

const std::vector<std::string>& WidgetLinkCaptions::captionsOf(Widget_Page* page, int typeId)
{
    const auto known = m_byType.find(typeId);
    if (known != m_byType.end())
        return known->second;
    std::vector<std::string>& captions = m_byType[typeId];
    DB_Widget empty;
    empty.typeId = typeId;
    const WidgetType* type = WidgetTypeRegistry::find(typeId);
    const std::unique_ptr<Widget_Base> sample(type && type->create ? type->create(page, empty) : nullptr);
    if (sample) {
        for (const DB_Widget::LINK& link : sample->record.links())
            captions.push_back(link.caption);
    }
    return captions;
}
