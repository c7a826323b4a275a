/*
 * Sorts a page's widgets by block data key, so that an answer reaches its widgets by one hash
 * lookup. After invalidate(), refresh() must run before concerned(), which does not check whether
 * the index is stale.
 */
#include "WidgetBlockDataIndex.h"

#include "LinkPayload.h"
#include "Widget_Base.h"

#include <cstring>

std::string_view WidgetBlockDataIndex::answerKey(const Network_Message& header, const unsigned char* payload)
{
    const std::size_t size = static_cast<std::size_t>(linkPayloadSize(header, payload));
    if (size == 0)
        return {};
    const char* text = reinterpret_cast<const char*>(payload);
    // Bounded by the payload size, so the search needs no terminating zero.
    const void* end = std::memchr(text, ';', size);
    return end ? std::string_view(text, static_cast<std::size_t>(static_cast<const char*>(end) - text))
               : std::string_view();
}

void WidgetBlockDataIndex::refresh(const QList<Widget_Base*>& widgets)
{
    if (m_valid)
        return;
    m_byKey.clear();
    m_keyed.clear();
    for (Widget_Base* widget : widgets) {
        std::string key = widget->blockDataKey();
        // The key field of an answer ends at its first ";": such a key is never named.
        if (!key.empty() && key.find(';') == std::string::npos)
            m_keyed.emplace_back(std::move(key), widget);
    }
    // Starts only after the last emplace_back: a growing vector moves its strings, and views of
    // short ones would dangle.
    for (const auto& [key, widget] : m_keyed)
        m_byKey[key].push_back(widget);
    m_valid = true;
}

const std::vector<Widget_Base*>* WidgetBlockDataIndex::concerned(const Network_Message& header,
                                                                 const unsigned char* payload) const
{
    if (m_byKey.empty())
        return nullptr;
    const std::string_view key = answerKey(header, payload);
    if (key.empty())
        return nullptr;
    // Looks up by view, without copying the key out of the payload.
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : &found->second;
}
