#include "RecordReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#define STUDIO_RECORD_READER_SSE2 1
#endif

namespace {

using RecordText::FieldSeparator;

template <typename Word>
Word load(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// memcmp(a, b, n) == 0 for the few bytes of a key, without a call: whole
// words, the last one overlapping the one before.
bool sameBytes(const char* a, const char* b, std::size_t n)
{
    if (n >= 8) {
        for (; n > 8; n -= 8, a += 8, b += 8) {
            if (load<std::uint64_t>(a) != load<std::uint64_t>(b))
                return false;
        }
        return load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
    }
    if (n >= 4) {
        return load<std::uint32_t>(a) == load<std::uint32_t>(b)
            && load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

void RecordReader::Offsets::spill(std::uint32_t offset)
{
    if (m_heap.empty())
        m_heap.assign(m_inline, m_inline + InlineCapacity);
    m_heap.push_back(offset);
    ++m_size;
}

std::size_t RecordReader::Offsets::from(std::size_t offset) const
{
    const std::uint32_t* found = std::lower_bound(begin(), end(), offset);
    return found == end() ? std::string_view::npos : *found;
}

RecordReader::RecordReader(const DB_Data_Base& record)
    : RecordReader(std::string_view(record.recordText()))
{
}

RecordReader::RecordReader(std::string_view text)
    : m_text(text)
{
    // Offsets are kept in 32 bits; a longer text is searched byte by byte.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        m_located = false;
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
#ifdef STUDIO_RECORD_READER_SSE2
    // Sixteen bytes at a time; most hold no separator.
    const __m128i separator = _mm_set1_epi8(FieldSeparator);
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, separator)));
        for (; found != 0; found &= found - 1)
            m_separators.push(static_cast<std::uint32_t>(i + static_cast<std::size_t>(__builtin_ctz(found))));
    }
#endif
    for (; i < size; ++i) {
        if (bytes[i] == FieldSeparator)
            m_separators.push(static_cast<std::uint32_t>(i));
    }
}

std::size_t RecordReader::occurrence(std::string_view pattern, std::size_t from, std::size_t before) const
{
    const std::size_t n = pattern.size();
    if (n == 0 || pattern[n - 1] != FieldSeparator)
        return std::string_view::npos;
    // Occurrences starting at `from` or later end at separators from
    // from + n - 1 on: the first of them is where the last search ended, or
    // else it is looked up.
    const std::size_t lastByte = from + n - 1;
    // Between the first byte and the separator, which *it is.
    const std::size_t inner = n < 2 ? 0 : n - 2;
    const std::uint32_t* begin = m_separators.begin();
    const std::uint32_t* end = m_separators.end();
    const std::uint32_t* it = begin + m_next;
    const bool hintFits = m_next < m_separators.size() && *it >= lastByte && (m_next == 0 || it[-1] < lastByte);
    if (!hintFits)
        it = std::lower_bound(begin, end, lastByte);
    for (; it != end; ++it) {
        const std::size_t start = *it - (n - 1);
        if (start >= before)
            break;
        if (m_text[start] == pattern[0] && sameBytes(m_text.data() + start + 1, pattern.data() + 1, inner)) {
            m_next = static_cast<std::size_t>(it - begin) + 1;
            return start;
        }
    }
    return std::string_view::npos;
}

std::size_t RecordReader::separatorFrom(std::size_t from) const
{
    return m_separators.from(from);
}

std::optional<std::string_view> RecordReader::findField(const FieldKey& key, int index) const
{
    return DB_Data_Base::findValueView(m_text, key, index, m_located ? this : nullptr);
}
