#pragma once

// Colours a Lua script in the script editor: keywords, the controller's
// script interface, strings and comments. The rules run one after the other
// over each line, so a later rule's colour wins where two cover the same
// characters (a keyword inside a string is a string, "--" inside a string
// starts a comment). Block comments "--[[ ... ]]" carry over to the next
// lines through the block state 1.

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

class QTextDocument;

class FB_Lua_Script_Highlight : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // The document is the highlighter's parent.
    explicit FB_Lua_Script_Highlight(QTextDocument* document);

    // The state of a line that ends inside an open block comment.
    static constexpr int InBlockComment = 1;

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule {
        QRegExp pattern;        //!< case-sensitive regular expression
        QTextCharFormat format; //!< given to every match
    };

    QTextDocument* m_document = nullptr;   //!< coloured; the parent
    std::vector<Rule> m_rules;             //!< applied in this order
    QRegExp m_commentStart;                //!< "--[["
    QRegExp m_commentEnd;                  //!< "]]"
    QTextCharFormat m_keywordFormat;       //!< Lua keywords
    QTextCharFormat m_interfaceFormat;     //!< sys_... calls
    QTextCharFormat m_stringFormat;        //!< "..."
    QTextCharFormat m_lineCommentFormat;   //!< -- to the line end
    QTextCharFormat m_blockCommentFormat;  //!< --[[ ... ]]
};
