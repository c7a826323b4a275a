#include "DB_Data_Base.h"

#include "LiteralCode.h"
#include "StringUtils.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Shared by every record of every class: the offset at which the next lookup
// starts. Records are parsed on the GUI thread only.
std::size_t g_searchPosition = 0;

constexpr char FieldSeparator = '\x02';
constexpr char FieldEnd = '\x03';

template <typename Int>
std::string intText(Int value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string fieldHead(const std::string& key, int index)
{
    std::string head = key;
    head += keyIndexSuffix(index);
    head += FieldSeparator;
    return head;
}

std::string field(const std::string& key, int index, const std::string& valueText)
{
    std::string out = fieldHead(key, index);
    out += valueText;
    out += FieldEnd;
    return out;
}

} // namespace

std::string keyIndexSuffix(int index)
{
    if (index < 0)
        return {};
    // Brackets make the suffix self-delimiting: index 1 of "a1" never equals
    // index 11 of "a".
    std::string suffix = unscrambleLiteral(STUDIO_SCRAMBLED("["));
    suffix += intText(index);
    suffix += unscrambleLiteral(STUDIO_SCRAMBLED("]"));
    return suffix;
}

std::string formatField(const std::string& key, int value, int index)
{
    return field(key, index, intText(value));
}

std::string formatField(const std::string& key, unsigned value, int index)
{
    return field(key, index, intText(value));
}

std::string formatField(const std::string& key, unsigned long value, int index)
{
    return field(key, index, intText(value));
}

std::string formatField(const std::string& key, double value, int index)
{
    return field(key, index, formatDouble(value));
}

std::string formatField(const std::string& key, const std::string& value, int index)
{
    std::string out = fieldHead(key, index);
    if (!value.empty() && value[0] != '\0') {
        const std::size_t start = out.size();
        out += value;
        for (std::size_t i = start; i < out.size(); ++i) {
            if (out[i] == FieldSeparator || out[i] == FieldEnd)
                out[i] = ' ';
        }
    }
    out += FieldEnd;
    return out;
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

DB_Data_Base::~DB_Data_Base() = default;

void DB_Data_Base::clear()
{
    g_searchPosition = 0;
    m_text.clear();
    parse();
}

void DB_Data_Base::setText(const std::string& text)
{
    m_text = text;
    parse();
}

std::string DB_Data_Base::serialize()
{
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
    m_text = text;
    g_searchPosition = 0;
}

void DB_Data_Base::putInt(const std::string& key, int value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putUInt(const std::string& key, unsigned value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putULong(const std::string& key, unsigned long value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putDouble(const std::string& key, double value, int index)
{
    m_text += formatField(key, value, index);
}

void DB_Data_Base::putString(const std::string& key, const std::string& value, int index)
{
    m_text += formatField(key, value, index);
}

std::string DB_Data_Base::getString(const std::string& key, const std::string& def, int index) const
{
    return findValue(m_text, key, def, index);
}

int DB_Data_Base::getInt(const std::string& key, int def, int index) const
{
    const std::string value = findValue(m_text, key, std::string(), index);
    return value.empty() ? def : textToInt(value);
}

unsigned DB_Data_Base::getUInt(const std::string& key, unsigned def, int index) const
{
    const std::string value = findValue(m_text, key, std::string(), index);
    return value.empty() ? def : textToUInt(value);
}

double DB_Data_Base::getDouble(const std::string& key, double def, int index) const
{
    const std::string value = findValue(m_text, key, std::string(), index);
    return value.empty() ? def : textToDouble(value);
}

std::string DB_Data_Base::findValue(const std::string& text, const std::string& key,
                                    const std::string& def, int index)
{
    if (text.empty()) {
        g_searchPosition = 0;
        return def;
    }
    const std::string pattern = fieldHead(key, index);
    const std::size_t remembered = g_searchPosition;
    std::size_t found = remembered <= text.size() ? text.find(pattern, remembered) : std::string::npos;
    if (found == std::string::npos) {
        if (remembered != 0)
            found = text.find(pattern, 0);
        if (found == std::string::npos) {
            g_searchPosition = 0;
            return def;
        }
    }
    g_searchPosition = found;
    const std::size_t separator = text.find(FieldSeparator, found + 1);
    if (separator == std::string::npos)
        return def;
    const std::size_t end = text.find(FieldEnd, separator + 1);
    if (end == std::string::npos)
        return def;
    g_searchPosition = separator + 1;
    return text.substr(separator + 1, end - separator - 1);
}

std::size_t DB_Data_Base::searchPosition()
{
    return g_searchPosition;
}

void DB_Data_Base::setSearchPosition(std::size_t position)
{
    g_searchPosition = position;
}
