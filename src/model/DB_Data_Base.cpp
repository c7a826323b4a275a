#include "DB_Data_Base.h"

#include "LargeText.h"
#include "LiteralCode.h"
#include "RecordFields.h"
#include "RecordReader.h"
#include "StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Shared by every record of every class on one thread: the offset at which
// the next lookup starts. A large setup answer is read beside the window, on
// a thread of its own, with a position of its own.
thread_local std::size_t g_searchPosition = 0;

using RecordText::FieldEnd;
using RecordText::FieldSeparator;
using RecordText::KeyStart;

// The index suffix is the index's digits between two brackets; the pair is
// held scrambled like every fixed text. At most two brackets and the ten
// digits of a non-negative int.
constexpr std::size_t MaxSuffixLength = 12;
constexpr auto IndexBrackets = ::studio::literal_detail::scramble("[]");
static_assert(!IndexBrackets.backslash, "no escape to replace");

struct Brackets {
    char open;  //!< before the index's digits
    char close; //!< after them
};

// Unscrambled once: every field of a list is written with them.
const Brackets& indexBrackets()
{
    static const Brackets pair = [] {
        char brackets[unscrambledCapacity(IndexBrackets.Length)];
        unscrambleScrambledLiteral(IndexBrackets.c_str(), 2, brackets);
        return Brackets{brackets[0], brackets[1]};
    }();
    return pair;
}

// Writes the index suffix to `out` (MaxSuffixLength bytes) and returns its
// length. Brackets make the suffix self-delimiting: index 1 of "a1" never
// equals index 11 of "a".
std::size_t writeIndexSuffix(int index, char* out)
{
    if (index < 0)
        return 0;
    const Brackets& brackets = indexBrackets();
    out[0] = brackets.open;
    char* end = std::to_chars(out + 1, out + 11, index).ptr;
    *end++ = brackets.close;
    return static_cast<std::size_t>(end - out);
}

// The most bytes the head of a field of `key` takes: the key, the index
// suffix and the separator.
std::size_t headCapacity(const FieldKey& key)
{
    return key.capacity() + MaxSuffixLength + 1;
}

// Writes the head of a field to `out` (headCapacity(key) bytes) and returns
// its length.
std::size_t writeFieldHead(const FieldKey& key, int index, char* out)
{
    std::size_t length = key.writeTo(out);
    length += writeIndexSuffix(index, out + length);
    out[length++] = FieldSeparator;
    return length;
}

void appendFieldHead(std::string& out, const FieldKey& key, int index)
{
    char head[128];
    if (headCapacity(key) <= sizeof head) {
        out.append(head, writeFieldHead(key, index, head));
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + headCapacity(key));
    out.resize(start + writeFieldHead(key, index, out.data() + start));
}

template <typename Number>
void appendNumberField(std::string& out, const FieldKey& key, int index, Number value)
{
    // A number field is put together on the stack and appended at once: a
    // record of megabytes is millions of them.
    constexpr std::size_t NumberRoom = 24;
    char field[160];
    if (headCapacity(key) + NumberRoom + 1 <= sizeof field) {
        char* end = field + writeFieldHead(key, index, field);
        end = std::to_chars(end, end + NumberRoom, value).ptr;
        *end++ = FieldEnd;
        out.append(field, static_cast<std::size_t>(end - field));
        return;
    }
    appendFieldHead(out, key, index);
    char buffer[NumberRoom];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    out += FieldEnd;
}

void appendDoubleField(std::string& out, const FieldKey& key, int index, double value)
{
    appendFieldHead(out, key, index);
    out += formatDouble(value);
    out += FieldEnd;
}

void appendStringField(std::string& out, const FieldKey& key, int index, const std::string& value)
{
    appendFieldHead(out, key, index);
    if (!value.empty() && value[0] != '\0') {
        const std::size_t start = out.size();
        out += value;
        for (std::size_t i = start; i < out.size(); ++i) {
            if (out[i] == FieldSeparator || out[i] == FieldEnd)
                out[i] = ' ';
        }
    }
    out += FieldEnd;
}

// The pattern of one lookup (key, index suffix, separator), built on the
// stack unless the key is unusually long.
class FieldPattern
{
public:
    FieldPattern(const FieldKey& key, int index)
    {
        const std::size_t capacity = headCapacity(key);
        char* out = m_inline;
        if (capacity > sizeof m_inline) {
            m_long.reset(new char[capacity]);
            out = m_long.get();
        }
        m_text = std::string_view(out, writeFieldHead(key, index, out));
        m_onlySeparatorAtEnd = !key.mayHoldControlBytes();
    }
    FieldPattern(const FieldPattern&) = delete;
    FieldPattern& operator=(const FieldPattern&) = delete;

    std::string_view text() const { return m_text; }
    // The pattern's only separator is its last byte (the key holds none).
    bool onlySeparatorAtEnd() const { return m_onlySeparatorAtEnd; }

private:
    char m_inline[96];
    std::unique_ptr<char[]> m_long; //!< only for a key too long for m_inline
    std::string_view m_text;
    bool m_onlySeparatorAtEnd = false;
};

// memchr, with the first bytes looked at inline: most values are a few bytes
// long, shorter than a call pays off for.
const char* findByte(const char* p, const char* end, char c)
{
    const char* inlineEnd = end - p > 8 ? p + 8 : end;
    for (; p != inlineEnd; ++p) {
        if (*p == c)
            return p;
    }
    if (p == end)
        return nullptr;
    return static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)));
}

// The first occurrence of `pattern` in `text` that starts at or after `from`
// and before `before`, or npos; a plain byte search like std::string::find.
// Lookups pass many fields before they find theirs (a list ends only at an
// entry that is missing), so each field is rejected cheaply: its first byte
// is found with memchr, and a key of another length fails at the pattern's
// last byte (the separator) without a comparison of the rest.
std::size_t findPattern(std::string_view text, std::string_view pattern, std::size_t from, std::size_t before)
{
    // Never empty: a pattern ends with the separator.
    const std::size_t n = pattern.size();
    if (n == 0 || n > text.size() || before == 0)
        return std::string_view::npos;
    const std::size_t lastStart = std::min(before - 1, text.size() - n);
    if (from > lastStart)
        return std::string_view::npos;
    const char* base = text.data();
    const char* p = base + from;
    const char* end = base + lastStart + 1;
    const char first = pattern[0];
    const char last = pattern[n - 1];
    const char* inner = pattern.data() + 1;
    const std::size_t innerSize = n < 2 ? 0 : n - 2;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, first, static_cast<std::size_t>(end - p)));
        if (!p)
            return std::string_view::npos;
        if (p[n - 1] == last && std::char_traits<char>::compare(p + 1, inner, innerSize) == 0)
            return static_cast<std::size_t>(p - base);
        ++p;
    }
    return std::string_view::npos;
}

} // namespace

bool FieldKey::mayHoldControlBytes() const
{
    if (isScrambled())
        return (m_form & ControlBytes) != 0;
    for (std::size_t i = 0; i < m_size; ++i) {
        if (static_cast<unsigned char>(m_text[i]) < 0x20)
            return true;
    }
    return false;
}

std::size_t FieldKey::writeTo(char* out) const
{
    if (isScrambled()) {
        return (m_form & Escapes) != 0 ? unscrambleLiteralInto(m_text, m_size, out)
                                       : unscrambleScrambledLiteral(m_text, m_plainSize, out);
    }
    std::char_traits<char>::copy(out, m_text, m_size);
    return m_size;
}

std::string keyIndexSuffix(int index)
{
    char suffix[MaxSuffixLength];
    return std::string(suffix, writeIndexSuffix(index, suffix));
}

namespace {

// One field on its own, written as the record's put operations append it.
template <typename Value, typename Append>
std::string fieldText(const FieldKey& key, int index, const Value& value, Append append)
{
    std::string out;
    append(out, key, index, value);
    return out;
}

} // namespace

std::string formatField(const FieldKey& key, int value, int index)
{
    return fieldText(key, index, value, appendNumberField<int>);
}

std::string formatField(const FieldKey& key, unsigned value, int index)
{
    return fieldText(key, index, value, appendNumberField<unsigned>);
}

std::string formatField(const FieldKey& key, unsigned long value, int index)
{
    return fieldText(key, index, value, appendNumberField<unsigned long>);
}

std::string formatField(const FieldKey& key, double value, int index)
{
    return fieldText(key, index, value, appendDoubleField);
}

std::string formatField(const FieldKey& key, const std::string& value, int index)
{
    return fieldText(key, index, value, appendStringField);
}

DB_Data_Base::DB_Data_Base()
{
    g_searchPosition = 0;
}

DB_Data_Base::DB_Data_Base(const std::string& text)
    : m_text(text)
{
    g_searchPosition = 0;
}

DB_Data_Base::DB_Data_Base(const DB_Data_Base& other)
    : m_text(other.m_text)
{
}

DB_Data_Base::DB_Data_Base(DB_Data_Base&& other) noexcept
    : m_text(std::move(other.m_text))
    , m_storedPrint(other.m_storedPrint)
    , m_printState(other.m_printState)
    , m_listEdits(std::move(other.m_listEdits))
{
    other.markChanged();
}

DB_Data_Base& DB_Data_Base::operator=(const DB_Data_Base& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_textLent = false;
        markChanged();
    }
    return *this;
}

DB_Data_Base& DB_Data_Base::operator=(DB_Data_Base&& other) noexcept
{
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_textLent = false;
        m_storedPrint = other.m_storedPrint;
        m_printState = other.m_printState;
        // The place keeps its list, which now holds another record there.
        noteListEdit();
        other.markChanged();
    }
    return *this;
}

DB_Data_Base::~DB_Data_Base() = default;

void DB_Data_Base::clear()
{
    markChanged();
    g_searchPosition = 0;
    m_text.clear();
    m_textLent = false;
    parse();
}

void DB_Data_Base::setText(std::string_view text)
{
    markChanged();
    LargeText::assign(m_text, text.data(), text.size());
    m_textLent = false;
    parse();
}

const std::string& DB_Data_Base::serialize()
{
    m_textCurrent = false;
    m_textLent = false;
    g_searchPosition = 0;
    m_text.clear();
    return m_text;
}

void DB_Data_Base::parse()
{
}

void DB_Data_Base::loadText(const std::string& text)
{
    clear();
    markChanged();
    m_text = text;
    m_textLent = false;
    g_searchPosition = 0;
}

void DB_Data_Base::putInt(const FieldKey& key, int value, int index)
{
    appendNumberField(m_text, key, index, value);
}

void DB_Data_Base::putUInt(const FieldKey& key, unsigned value, int index)
{
    appendNumberField(m_text, key, index, value);
}

void DB_Data_Base::putULong(const FieldKey& key, unsigned long value, int index)
{
    appendNumberField(m_text, key, index, value);
}

void DB_Data_Base::putDouble(const FieldKey& key, double value, int index)
{
    appendDoubleField(m_text, key, index, value);
}

void DB_Data_Base::putString(const FieldKey& key, const std::string& value, int index)
{
    appendStringField(m_text, key, index, value);
}

std::optional<std::string_view> DB_Data_Base::findField(const FieldKey& key, int index) const
{
    return findValueView(m_text, key, index);
}

std::string DB_Data_Base::getString(const FieldKey& key, const std::string& def, int index) const
{
    return stringValue(findValueView(m_text, key, index), def);
}

int DB_Data_Base::getInt(const FieldKey& key, int def, int index) const
{
    return intValue(findValueView(m_text, key, index), def);
}

unsigned DB_Data_Base::getUInt(const FieldKey& key, unsigned def, int index) const
{
    return uintValue(findValueView(m_text, key, index), def);
}

double DB_Data_Base::getDouble(const FieldKey& key, double def, int index) const
{
    return doubleValue(findValueView(m_text, key, index), def);
}

std::string DB_Data_Base::findValue(const std::string& text, const FieldKey& key, const std::string& def, int index)
{
    return stringValue(findValueView(text, key, index), def);
}

std::optional<std::string_view> DB_Data_Base::findValueView(std::string_view text, const FieldKey& key, int index,
                                                            const RecordReader* reader)
{
    // An empty text has no fields: the key is not even decoded, which makes
    // resetting a record (a parse of the empty text) cheap.
    if (text.empty()) {
        g_searchPosition = 0;
        return std::nullopt;
    }
    const FieldPattern pattern(key, index);
    const auto occurrence = [&](std::size_t from, std::size_t before) {
        return reader ? reader->occurrence(pattern.text(), from, before)
                      : findPattern(text, pattern.text(), from, before);
    };
    const std::size_t remembered = g_searchPosition;
    std::size_t found = std::string_view::npos;
    if (remembered <= text.size())
        found = occurrence(remembered, text.size());
    if (found == std::string_view::npos) {
        // From the start again: what starts at or after the remembered
        // position has been searched already, unless that lay past the end.
        if (remembered != 0)
            found = occurrence(0, remembered <= text.size() ? remembered : text.size());
        if (found == std::string_view::npos) {
            g_searchPosition = 0;
            return std::nullopt;
        }
    }
    g_searchPosition = found;
    // The pattern ends with a separator, so the first one after the match's
    // first byte lies inside the match, and where the key holds none it is
    // the match's last byte.
    std::size_t separator = found + pattern.text().size() - 1;
    if (!pattern.onlySeparatorAtEnd() || separator == found) {
        if (reader) {
            separator = reader->separatorFrom(found + 1);
        } else {
            separator = found + 1;
            while (separator < text.size() && text[separator] != FieldSeparator)
                ++separator;
        }
        if (separator >= text.size())
            return std::nullopt;
    }
    const char* endMark = findByte(text.data() + separator + 1, text.data() + text.size(), FieldEnd);
    if (!endMark)
        return std::nullopt;
    const auto end = static_cast<std::size_t>(endMark - text.data());
    g_searchPosition = separator + 1;
    return text.substr(separator + 1, end - separator - 1);
}

namespace {

// Whether `text` is nothing but whole fields whose heads (key and index
// suffix) all pass `headFits`: each head up to the separator, each value up
// to the end mark without a separator in it, nothing between the fields.
template <typename HeadCheck>
bool isWholeFields(std::string_view text, HeadCheck headFits)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<RecordFields::Field> field = RecordFields::fieldAt(text, at);
        if (!field || field->value.find(FieldSeparator) != std::string_view::npos || !headFits(field->head))
            return false;
        at = field->next;
    }
    return true;
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// "@" and a name, with or without an index suffix, as the records write
// their heads.
bool isWrittenHead(std::string_view head)
{
    if (head.size() < 2 || head[0] != KeyStart)
        return false;
    std::size_t i = 1;
    while (i < head.size() && isNameCharacter(head[i]))
        ++i;
    if (i == 1)
        return false;
    if (i == head.size())
        return true;
    const Brackets brackets = indexBrackets();
    if (head[i] != brackets.open || head.back() != brackets.close || head.size() - i < 3)
        return false;
    for (std::size_t d = i + 1; d + 1 < head.size(); ++d) {
        if (head[d] < '0' || head[d] > '9')
            return false;
    }
    return true;
}

} // namespace

bool DB_Data_Base::readsAsFields(std::string_view text)
{
    // A further key start or an end mark in a head means a field was cut.
    static constexpr char notInKey[] = {KeyStart, FieldEnd};
    return isWholeFields(text, [](std::string_view head) {
        return head.size() > 1 && head[0] == KeyStart
            && head.find_first_of(std::string_view(notInKey, sizeof notInKey), 1) == std::string_view::npos;
    });
}

bool DB_Data_Base::isRecordText(std::string_view text)
{
    return !text.empty() && isWholeFields(text, isWrittenHead);
}

namespace {

// The value of the first field of that key in `text` becomes the value of
// `field` (the whole field as formatField writes it); a text without the
// field gets it appended.
void replaceFieldValue(std::string& text, const FieldKey& key, const std::string& field)
{
    g_searchPosition = 0;
    const std::optional<std::string_view> old = DB_Data_Base::findValueView(text, key, -1);
    if (!old) {
        text += field;
        return;
    }
    // The field's head is what a field of no value holds before its end mark.
    const std::size_t head = formatField(key, std::string(), -1).size() - 1;
    const auto at = static_cast<std::size_t>(old->data() - text.data());
    text.replace(at, old->size(), field, head, field.size() - head - 1);
}

} // namespace

void DB_Data_Base::followMember(const FieldKey& key, float member, double def)
{
    g_searchPosition = 0;
    if (static_cast<float>(getDouble(key, def)) != member)
        replaceFieldValue(m_text, key, formatField(key, static_cast<double>(member), -1));
}

void DB_Data_Base::followMember(const FieldKey& key, const std::string& member)
{
    g_searchPosition = 0;
    if (getString(key, std::string()) != member)
        replaceFieldValue(m_text, key, formatField(key, member, -1));
}

std::size_t DB_Data_Base::searchPosition()
{
    return g_searchPosition;
}

void DB_Data_Base::setSearchPosition(std::size_t position)
{
    g_searchPosition = position;
}
