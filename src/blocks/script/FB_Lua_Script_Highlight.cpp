/*
 * Colours a script line by line in two passes: the single-line rules first, then the block
 * comments, which are painted last and so cover whatever the rules coloured inside them. The
 * constructor builds the rule list once, and highlightBlock runs through it for each line Qt hands
 * over. Only the block state passes from one line to the next.
 */
#include "FB_Lua_Script_Highlight.h"

#include <QBrush>
#include <QColor>
#include <QStringList>
#include <QTextDocument>

namespace {

// Only colour and family: size, weight and style stay the editor's.
QTextCharFormat scriptFormat(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    format.setFontFamily(QStringLiteral("Courier"));
    return format;
}

QRegExp pattern(const QString& text)
{
    return QRegExp(text, Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace

// The formats are ready before the body runs, because each rule takes its own copy of one.
FB_Lua_Script_Highlight::FB_Lua_Script_Highlight(QTextDocument* document)
    : QSyntaxHighlighter(document)
    , m_document(document)
    , m_commentStart(pattern(QStringLiteral("\\-\\-\\[\\[")))
    , m_commentEnd(pattern(QStringLiteral("\\]\\]")))
    , m_keywordFormat(scriptFormat(QColor(42, 130, 218)))
    , m_interfaceFormat(scriptFormat(QColor(Qt::red)))
    , m_stringFormat(scriptFormat(QColor(Qt::green)))
    , m_lineCommentFormat(scriptFormat(QColor(Qt::darkGreen)))
    , m_blockCommentFormat(scriptFormat(QColor(Qt::darkGreen)))
{
    const QStringList keywords = {
        QStringLiteral("and"),   QStringLiteral("break"),  QStringLiteral("do"),    QStringLiteral("else"),
        QStringLiteral("elseif"), QStringLiteral("end"),   QStringLiteral("false"), QStringLiteral("for"),
        QStringLiteral("function"), QStringLiteral("if"),  QStringLiteral("in"),    QStringLiteral("local"),
        QStringLiteral("nil"),   QStringLiteral("not"),    QStringLiteral("or"),    QStringLiteral("repeat"),
        QStringLiteral("return"), QStringLiteral("then"),  QStringLiteral("true"),  QStringLiteral("until"),
        QStringLiteral("while"),
    };
    const QStringList interfaceNames = {
        QStringLiteral("sys_write_value"), QStringLiteral("sys_get_value"),
        QStringLiteral("sys_debug_print"), QStringLiteral("sys_debug_watch"),
        QStringLiteral("sys_alias"),       QStringLiteral("sys_force_update_output"),
        QStringLiteral("sys_comm_open"),   QStringLiteral("sys_comm_close"),
        QStringLiteral("sys_comm_read"),   QStringLiteral("sys_comm_write"),
        // Inserted by the editor's command menu as well.
        QStringLiteral("sys_set_value"),   QStringLiteral("sys_get_tick_count"),
    };
    // The \b on both sides keeps a word from matching inside a longer name: "end" is not coloured
    // in "endTime", nor "or" in "for".
    for (const QString& word : keywords)
        m_rules.push_back({pattern(QStringLiteral("\\b%1\\b").arg(word)), m_keywordFormat});
    for (const QString& name : interfaceNames)
        m_rules.push_back({pattern(QStringLiteral("\\b%1\\b").arg(name)), m_interfaceFormat});
    m_rules.push_back({pattern(QStringLiteral("\".*\"")), m_stringFormat});
    m_rules.push_back({pattern(QStringLiteral("\\-\\-[^\n]*")), m_lineCommentFormat});
}

void FB_Lua_Script_Highlight::highlightBlock(const QString& text)
{
    for (const Rule& rule : m_rules) {
        // A QRegExp holds the result of its last search, so a copy does the searching and the
        // stored rule stays as built.
        QRegExp expression = rule.pattern;
        int index = expression.indexIn(text, 0);
        while (index >= 0) {
            const int length = expression.matchedLength();
            // An empty match would leave the index where it is and the loop would never end.
            if (length <= 0)
                break;
            setFormat(index, length, rule.format);
            index = expression.indexIn(text, index + length);
        }
    }

    // Qt keeps a line's state from its last run. Without this reset, a line whose "--[[" was
    // deleted would still pass an open comment on.
    setCurrentBlockState(0);
    QRegExp start = m_commentStart;
    QRegExp end = m_commentEnd;
    // The first line has the previous state -1 and so counts as outside a comment.
    int startIndex = previousBlockState() == InBlockComment ? 0 : start.indexIn(text, 0);
    while (startIndex >= 0) {
        const int endIndex = end.indexIn(text, startIndex);
        int commentLength = 0;
        // No end on this line: "x = 1 --[[ a" is coloured from 6 for 6 characters, and the next
        // line starts inside the comment.
        if (endIndex < 0) {
            setCurrentBlockState(InBlockComment);
            commentLength = text.length() - startIndex;
        } else {
            // The closing brackets belong to the comment: in "a --[[b]] c" the length is 7 - 2 + 2
            // = 7, and the search goes on at 9.
            commentLength = endIndex - startIndex + end.matchedLength();
        }
        setFormat(startIndex, commentLength, m_blockCommentFormat);
        startIndex = start.indexIn(text, startIndex + commentLength);
    }
}
