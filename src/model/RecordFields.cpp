#include "RecordFields.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

namespace {

constexpr char FieldSeparator = '\x02';
constexpr char FieldEnd = '\x03';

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
    std::size_t length = key.writeTo(out);
    std::memcpy(out + length, suffix.data(), suffix.size());
    length += suffix.size();
    return lookUp(std::string_view(out, length));
}

void RecordFields::makeIndex() const
{
    m_indexed = true;
    // Field numbers are kept in 32 bits; a text of more fields (some
    // gigabytes) is read up to there.
    constexpr std::size_t MaxFields = std::numeric_limits<std::uint32_t>::max() - 1;
    for (std::optional<Field> field = fieldAt(m_text, 0); field && m_fields.size() < MaxFields;
         field = fieldAt(m_text, field->next))
        m_fields.push_back(*field);
    std::size_t capacity = 16;
    while (capacity < 2 * m_fields.size())
        capacity *= 2;
    m_slots.assign(capacity, Slot());
    const std::size_t mask = capacity - 1;
    for (std::size_t n = 0; n < m_fields.size(); ++n) {
        const std::uint32_t hash = headHash(m_fields[n].head);
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& at = m_slots[slot];
            if (at.field == 0) {
                at.field = static_cast<std::uint32_t>(n + 1);
                at.hash = hash;
                break;
            }
            if (at.hash == hash && m_fields[at.field - 1].head == m_fields[n].head)
                break; // the first field with this head keeps the slot
        }
    }
}

std::optional<std::string_view> RecordFields::lookUp(std::string_view head) const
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
    if (!m_indexed)
        makeIndex();
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t hash = headHash(head);
    for (std::size_t slot = hash & mask; m_slots[slot].field != 0; slot = (slot + 1) & mask) {
        if (m_slots[slot].hash != hash)
            continue;
        const Field& field = m_fields[m_slots[slot].field - 1];
        if (field.head == head) {
            m_walk = field.next;
            m_nextRead = false;
            return field.value;
        }
    }
    return std::nullopt;
}
