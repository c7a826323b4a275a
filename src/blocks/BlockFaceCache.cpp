#include "BlockFaceCache.h"

#include "FB_Base.h"
#include "Utf8Text.h"

#include <QFontMetrics>

#include <cstring>
#include <string_view>

void BlockFaceCache::makeFonts(int unit)
{
    if (unit == m_fontUnit)
        return;
    m_captionFont = FB_Base::captionFont(unit);
    m_portFont = FB_Base::portFont(unit);
    m_captionHeight = QFontMetrics(m_captionFont).height();
    m_fontUnit = unit;
}

const QFont& BlockFaceCache::captionFont(int unit)
{
    makeFonts(unit);
    return m_captionFont;
}

const QFont& BlockFaceCache::portFont(int unit)
{
    makeFonts(unit);
    return m_portFont;
}

int BlockFaceCache::captionHeight(int unit)
{
    makeFonts(unit);
    return m_captionHeight;
}

const QString& BlockFaceCache::caption(int typeId)
{
    if (typeId != m_captionType) {
        m_caption = FB_Base::blockCaption(typeId);
        m_captionType = typeId;
    }
    return m_caption;
}

const QString& BlockFaceCache::portText(TextKind kind, std::size_t index, const std::string& text)
{
    std::vector<Text>& list = m_texts[static_cast<std::size_t>(kind)];
    if (index >= list.size())
        list.resize(index + 1);
    Text& entry = list[index];
    if (!entry.made || entry.source != text) {
        entry.source = text;
        entry.text = QString::fromStdString(text);
        entry.made = true;
    }
    return entry.text;
}

const QString& BlockFaceCache::comment(const std::string& comment)
{
    // Only the head a block face can hold is decoded and laid out: a
    // comment of megabytes wrapped on every paint would hold the window.
    // A "\n" mark takes two bytes for one character, so the head in bytes
    // holds every character that can show. The face depends on that head
    // alone, so only the head is kept and compared on every paint.
    const std::string_view head = utf8Head(comment, 4 * static_cast<std::size_t>(ShownCommentCharacters) + 4);
    if (!m_comment.made || m_comment.source != head) {
        m_comment.source.assign(head.data(), head.size());
        m_comment.text = shownPart(QString::fromUtf8(head.data(), static_cast<int>(head.size()))
                                       .replace(QStringLiteral("\\n"), QStringLiteral("\n")),
                                   ShownCommentCharacters, ShownCommentLines);
        m_comment.made = true;
    }
    return m_comment.text;
}

QString BlockFaceCache::valueText(bool output, std::size_t index, const DB_FB_Control::PORT& port,
                                  const DB_Address_Database* variables)
{
    const int type = port.variable.dataType();
    if (type == 3 || type == 4)
        return FB_Base::portValueText(port, variables);
    std::vector<Value>& list = m_values[output ? 1 : 0];
    if (index >= list.size())
        list.resize(index + 1);
    Value& entry = list[index];
    const bool bound = port.variable.address().isSet();
    const int format = port.variable.displayFormat();
    // Bit for bit: 0.0 and -0.0 are equal numbers but different texts.
    if (!entry.made || std::memcmp(&entry.value, &port.value, sizeof(double)) != 0 || entry.dataType != type
        || entry.format != format || entry.bound != bound || entry.inverted != port.inverted) {
        entry.text = FB_Base::portValueText(port, variables);
        entry.value = port.value;
        entry.dataType = type;
        entry.format = format;
        entry.bound = bound;
        entry.inverted = port.inverted;
        entry.made = true;
    }
    return entry.text;
}

void BlockFaceCache::clear()
{
    *this = BlockFaceCache();
}
