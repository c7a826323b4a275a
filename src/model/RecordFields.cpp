#include "RecordFields.h"

#include <cstring>
#include <memory>

namespace {

constexpr char FieldSeparator = '\x02';
constexpr char FieldEnd = '\x03';

const char* findByte(const char* from, const char* end, char c)
{
    if (from >= end)
        return nullptr;
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
}

} // namespace

std::optional<RecordFields::Field> RecordFields::fieldAt(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* separator = findByte(begin + at, end, FieldSeparator);
    if (!separator)
        return std::nullopt;
    const char* endMark = findByte(separator + 1, end, FieldEnd);
    if (!endMark)
        return std::nullopt;
    Field field;
    field.head = std::string_view(begin + at, static_cast<std::size_t>(separator - begin) - at);
    field.value = std::string_view(separator + 1, static_cast<std::size_t>(endMark - separator) - 1);
    field.next = static_cast<std::size_t>(endMark - begin) + 1;
    return field;
}

std::optional<std::string_view> RecordFields::findField(const FieldKey& key, int index) const
{
    if (m_text.empty())
        return std::nullopt;
    // The head on the stack unless the key is unusually long.
    char buffer[128];
    std::unique_ptr<char[]> longHead;
    const std::string suffix = keyIndexSuffix(index);
    const std::size_t capacity = key.capacity() + suffix.size();
    char* out = buffer;
    if (capacity > sizeof buffer) {
        longHead.reset(new char[capacity]);
        out = longHead.get();
    }
    std::size_t length = key.writeTo(out);
    std::memcpy(out + length, suffix.data(), suffix.size());
    length += suffix.size();
    return lookUp(std::string_view(out, length));
}

std::optional<std::string_view> RecordFields::lookUp(std::string_view head) const
{
    if (const std::optional<Field> next = fieldAt(m_text, m_walk); next && next->head == head) {
        m_walk = next->next;
        return next->value;
    }
    if (!m_indexed) {
        m_indexed = true;
        for (std::optional<Field> field = fieldAt(m_text, 0); field; field = fieldAt(m_text, field->next))
            m_byHead.emplace(field->head, *field);
    }
    const auto found = m_byHead.find(head);
    if (found == m_byHead.end())
        return std::nullopt;
    m_walk = found->second.next;
    return found->second.value;
}
