#include "RecordFields.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace {

using RecordText::FieldEnd;
using RecordText::FieldSeparator;

const char* findByte(const char* from, const char* end, char c)
{
    if (from >= end)
        return nullptr;
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
}

// FNV-1a from a start drawn once per run: heads are short, and a damaged
// text cannot aim its heads at one slot without knowing the start.
std::uint64_t hashStart()
{
    static const std::uint64_t start = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32 ^ device()) | 1u;
    }();
    return start;
}

std::uint32_t headHash(std::string_view head)
{
    std::uint64_t hash = hashStart();
    for (const char c : head) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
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
    const std::size_t keyLength = key.writeTo(out);
    std::memcpy(out + keyLength, suffix.data(), suffix.size());
    return lookUp(std::string_view(out, keyLength + suffix.size()), keyLength);
}

void RecordFields::makeIndex() const
{
    m_indexed = true;
    // Field offsets are kept in 32 bits; the fields of a longer text (some
    // gigabytes) are indexed up to there.
    constexpr std::size_t MaxStart = std::numeric_limits<std::uint32_t>::max() - 1;
    // Sized once for every field there can be (one per end mark), so the
    // table is never rebuilt while it fills.
    std::size_t marks = 0;
    const char* end = m_text.data() + m_text.size();
    for (const char* at = findByte(m_text.data(), end, FieldEnd); at; at = findByte(at + 1, end, FieldEnd))
        ++marks;
    std::size_t capacity = 16;
    while (capacity < 2 * marks)
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    const std::size_t mask = capacity - 1;
    for (std::optional<Field> field = fieldAt(m_text, 0); field; field = fieldAt(m_text, field->next)) {
        const std::size_t start = static_cast<std::size_t>(field->head.data() - m_text.data());
        if (start > MaxStart)
            break;
        const std::uint32_t hash = headHash(field->head);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& at = m_slots[slot];
            if (at.start == 0) {
                at.start = static_cast<std::uint32_t>(start + 1);
                at.hash = hash;
                break;
            }
            if (at.hash == hash && fieldAt(m_text, at.start - 1)->head == field->head)
                break; // the first field with this head keeps the slot
        }
    }
}

std::optional<RecordFields::Field> RecordFields::searchText(std::string_view head) const
{
    for (std::optional<Field> field = fieldAt(m_text, 0); field; field = fieldAt(m_text, field->next)) {
        if (field->head == head)
            return field;
    }
    return std::nullopt;
}

std::optional<RecordFields::Field> RecordFields::searchIndex(std::string_view head) const
{
    if (!m_indexed)
        makeIndex();
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t hash = headHash(head);
    for (std::size_t slot = hash & mask; m_slots[slot].start != 0; slot = (slot + 1) & mask) {
        if (m_slots[slot].hash != hash)
            continue;
        // Indexed fields are whole: read again from their start.
        std::optional<Field> field = fieldAt(m_text, m_slots[slot].start - 1);
        if (field && field->head == head)
            return field;
    }
    return std::nullopt;
}

bool RecordFields::keyOccurs(std::string_view key) const
{
    for (const KeySeen& seen : m_keysSeen) {
        if (seen.key == key)
            return seen.occurs;
    }
    // Past the keys remembered a key counts as held: its misses are searched
    // for, and the text is never scanned more than a fixed number of times.
    if (m_keysSeen.size() >= MaxKeysSeen)
        return true;
    const bool occurs = m_text.find(key) != std::string_view::npos;
    m_keysSeen.push_back({std::string(key), occurs});
    return occurs;
}

std::optional<std::string_view> RecordFields::lookUp(std::string_view head, std::size_t keyLength) const
{
    if (!m_nextRead) {
        m_next = fieldAt(m_text, m_walk);
        m_nextRead = true;
    }
    if (m_next && m_next->head == head) {
        m_walk = m_next->next;
        m_nextRead = false;
        return m_next->value;
    }
    if (!keyOccurs(head.substr(0, keyLength)))
        return std::nullopt;
    std::optional<Field> field;
    if (!m_indexed && m_textSearches < MaxTextSearches) {
        ++m_textSearches;
        field = searchText(head);
    } else {
        field = searchIndex(head);
    }
    if (!field)
        return std::nullopt;
    m_walk = field->next;
    m_nextRead = false;
    return field->value;
}
