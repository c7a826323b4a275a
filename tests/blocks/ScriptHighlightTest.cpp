// The colours of a Lua script in the script editor, read from the layout of
// each line of a document with the highlighter on it.

#include "FB_Lua_Script_Highlight.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <string>

namespace {

// The expected colours are written out here instead of being taken from the highlighter, so a
// colour changed there fails these tests.
const QColor Keyword(42, 130, 218);
const QColor Interface(255, 0, 0);
const QColor String(0, 255, 0);
const QColor Comment(0, 128, 0);

// The colour the highlighter gave that character of that line; an invalid
// colour when it gave none.
QColor colourAt(const QTextDocument& document, int line, int position)
{
    const QTextBlock block = document.findBlockByNumber(line);
    if (!block.isValid() || !block.layout())
        return QColor();
    // A syntax highlighter puts its formats on the layout of the line and leaves the character
    // formats of the document alone, so they have to be looked up here.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // The end is exclusive: a range from 0 with length 5 over "local" covers 0 to 4, and the
        // blank at 5 is outside.
        if (position >= range.start && position < range.start + range.length)
            return range.format.foreground().color();
    }
    return QColor();
}

std::string name(const QColor& colour)
{
    // An invalid QColor also gives #000000 as its name; the separate word keeps "no colour" apart
    // from black.
    return colour.isValid() ? colour.name().toStdString() : std::string("none");
}

} // namespace

TEST(ScriptHighlightTest, ColoursFollowTheRulesInOrder)
{
    struct Case {
        const char* name;
        const char* script;
        int line;       //!< of the character looked at
        const char* at; //!< its position: the first occurrence of this text in that line
        int offset;     //!< added to that position
        QColor colour;  //!< expected; invalid for none
    };
    // Where rules overlap, the later one wins: keyword and interface name, then string, then
    // comment. The string colour runs from the first quote of a line to the last, which is why b
    // between two strings has it. Two dashes start a comment even inside quotes: in x = "a--b" the
    // quote and the a keep the string colour, and the comment begins at position 6. Closing marks
    // with no open comment change nothing.
    const Case cases[] = {
        {"keyword_alone", "local x = 1", 0, "local", 0, Keyword},
        {"keyword_last_letter", "local x = 1", 0, "local", 4, Keyword},
        {"blank_after_keyword", "local x = 1", 0, " x", 0, QColor()},
        {"keyword_with_letter_after", "locals = 1", 0, "locals", 0, QColor()},
        {"keyword_with_digit_after", "end2 = 1", 0, "end2", 0, QColor()},
        {"keyword_after_underscore", "my_end = 1", 0, "end", 0, QColor()},
        {"upper_case_end", "End", 0, "End", 0, QColor()},
        {"upper_case_if", "IF a then", 0, "IF", 0, QColor()},
        {"then_after_upper_if", "IF a then", 0, "then", 0, Keyword},
        {"interface_name", "sys_alias(\"E1\",\"x\")", 0, "sys_alias", 0, Interface},
        {"interface_name_mixed_case", "Sys_Alias(1)", 0, "Sys_Alias", 0, QColor()},
        {"longer_interface_name_not_coloured", "sys_aliases(1)", 0, "sys_aliases", 0, QColor()},
        {"keyword_in_string_is_string", "x = \"if then\"", 0, "if", 0, String},
        {"interface_in_string_is_string", "x = \"sys_alias\"", 0, "sys_alias", 0, String},
        {"text_between_two_strings", "a(\"x\", b, \"y\")", 0, "b", 0, String},
        {"last_quote_of_two_strings", "a(\"x\", b, \"y\")", 0, "y\"", 1, String},
        {"after_last_quote", "a(\"x\", b, \"y\")", 0, ")", 0, QColor()},
        {"dashes_in_string_start_comment", "x = \"a--b\"", 0, "--", 0, Comment},
        {"string_before_dashes_stays", "x = \"a--b\"", 0, "a--", 0, String},
        {"comment_covers_keyword", "x = 1 -- if done", 0, "if", 0, Comment},
        {"code_before_comment", "return -- done", 0, "return", 0, Keyword},
        {"block_comment_first_line", "a = 1 --[[ start\nmiddle if\nend ]] b = 2", 0, "--[[", 0, Comment},
        {"block_comment_code_before", "a = 1 --[[ start\nmiddle if\nend ]] b = 2", 0, "a", 0, QColor()},
        {"block_comment_middle_keyword", "a = 1 --[[ start\nmiddle if\nend ]] b = 2", 1, "if", 0, Comment},
        {"block_comment_closing_marks", "a = 1 --[[ start\nmiddle if\nend ]] b = 2", 2, "]]", 1, Comment},
        {"after_block_comment", "a = 1 --[[ start\nmiddle if\nend ]] b = 2", 2, "b", 0, QColor()},
        {"line_after_unclosed_opening", "--[[ open\nlocal x", 1, "local", 0, Comment},
        {"two_lines_after_unclosed_opening", "--[[ open\n\nx = 1", 2, "x", 0, Comment},
        {"closing_marks_alone", "x = t[a[1]]", 0, "]]", 0, QColor()},
        {"closing_marks_alone_keep_keyword", "if ]] then", 0, "then", 0, Keyword},
        {"closed_comment_ends_state", "--[[ a ]]\nlocal y", 1, "local", 0, Keyword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        auto* highlighter = new FB_Lua_Script_Highlight(&document);
        document.setPlainText(QString::fromUtf8(c.script));
        // Colours all lines at once, before the layout is read below.
        highlighter->rehighlight();
        const QString line = document.findBlockByNumber(c.line).text();
        const int position = line.indexOf(QString::fromUtf8(c.at));
        // A text not found gives -1, where no colour is found either, so a case expecting none
        // would pass without having looked at anything.
        ASSERT_GE(position, 0) << "the case names text of its line";
        EXPECT_EQ(name(colourAt(document, c.line, position + c.offset)), name(c.colour));
    }
}

TEST(ScriptHighlightTest, FormatsSetColourAndFamilyOnlyAndBlockStateMarksOpenComments)
{
    QTextDocument document;
    // Laid out from the start, as the document of a text edit is.
    document.documentLayout();
    // No rehighlight call follows in this test: with a layout in place the document reports its
    // changes, and the highlighter has to react to setPlainText and insertText by itself.
    new FB_Lua_Script_Highlight(&document);
    document.setPlainText(QStringLiteral("local a --[[\nstill\n]] b\nc"));

    const QTextBlock first = document.firstBlock();
    // With no formats at all the loop below would check nothing and pass.
    ASSERT_FALSE(first.layout()->formats().isEmpty());
    for (const QTextLayout::FormatRange& range : first.layout()->formats()) {
        EXPECT_EQ(range.format.fontFamily(), QStringLiteral("Courier"));
        EXPECT_EQ(range.format.foreground().style(), Qt::SolidPattern);
        EXPECT_FALSE(range.format.hasProperty(QTextFormat::FontPointSize)) << "the editor's size stays";
        EXPECT_FALSE(range.format.hasProperty(QTextFormat::FontWeight));
        EXPECT_FALSE(range.format.hasProperty(QTextFormat::FontItalic));
    }
    // The state is the one at the end of each line, from which the next line starts. The third
    // line closes the comment and so already has 0. A line never highlighted would have -1, Qt's
    // default, so 0 also shows that the highlighter ran there.
    const int states[] = {FB_Lua_Script_Highlight::InBlockComment, FB_Lua_Script_Highlight::InBlockComment, 0, 0};
    int line = 0;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next(), ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(block.userState(), states[line]);
    }

    // Closing the comment on the first line ends the state there, and the
    // lines below lose the comment colour.
    QTextCursor cursor(document.firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    // The first line becomes local a --[[]] and its state goes from InBlockComment to 0. That
    // change of state makes the highlighter go on to the next line, although only the first was
    // edited; "still" is no keyword and ends up without a colour.
    cursor.insertText(QStringLiteral("]]"));
    EXPECT_EQ(document.firstBlock().userState(), 0);
    EXPECT_EQ(name(colourAt(document, 1, 0)), name(QColor()));
}
