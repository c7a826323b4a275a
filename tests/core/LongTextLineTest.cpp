// Stored texts in one-line editors and tree cells: a text too long to edit
// shows by its head, and what is read back keeps it unless it was edited.

#include "LongTextLine.h"

#include <QLineEdit>
#include <QString>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <string>

namespace {

// Built on the first call and then shared by reference, so the tests do not each build four
// megabytes. The short first line gives the head "Kopf", and "ENDE" as the very last bytes is
// found only by a search that reaches the end.
const std::string& huge()
{
    static const std::string text = "Kopf\nzweite Zeile " + std::string(4 * 1024 * 1024, 'a') + "ENDE";
    return text;
}

// Exactly as long as a line still edits, in characters of two bytes.
std::string longestEdited()
{
    // Each step adds two bytes, so the length meets the bound exactly only while MostEditedBytes
    // is even; an odd bound would end one byte above it.
    std::string text;
    while (text.size() < LongTextLine::MostEditedBytes)
        text += "\xC3\xA4";
    return text;
}

TEST(LongTextLineTest, ShownTextAndWhatIsAnEdit)
{
    // 0xE4 opens a sequence that 0xFF cannot continue, so these bytes are not valid UTF-8.
    // Decoding them loses the original bytes, yet the unchanged decoded text must not count as an
    // edit.
    const std::string broken = std::string("Licht ") + char(0xE4) + char(0xFF);
    const QString hugeHead = QStringLiteral("Kopf") + QChar(0x2026);
    struct Case {
        const char* name;
        std::string stored;
        QString shown;
    };
    const Case cases[] = {
        {"short_text_whole", "Licht Flur", QStringLiteral("Licht Flur")},
        {"short_lines_whole", "a\nb", QStringLiteral("a\nb")},
        {"longest_edited_whole", longestEdited(), QString::fromStdString(longestEdited())},
        {"too_long_by_its_first_line", huge(), hugeHead},
        {"broken_bytes_decoded", broken, QString::fromStdString(broken)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LongTextLine::shown(c.stored), c.shown);
        // The shown text stands for what an untouched editor gives back.
        EXPECT_FALSE(LongTextLine::changes(c.shown, c.stored));
        EXPECT_TRUE(LongTextLine::changes(QStringLiteral("Neu"), c.stored));
    }
    // A head cut by characters, one line of at most the shown characters.
    const std::string oneLine(LongTextLine::MostEditedBytes + 1, 'b');
    // One byte above the bound and without a line break, so the number of characters alone decides
    // where the head ends.
    const QString head = LongTextLine::shown(oneLine);
    EXPECT_EQ(head, QString(LongTextLine::ShownCharacters, QLatin1Char('b')) + QChar(0x2026));
    EXPECT_TRUE(LongTextLine::changes(QString::fromStdString(oneLine), oneLine)) << "the whole text is no head";
}

TEST(LongTextLineTest, OneLineViewShowsABoundedHead)
{
    const QString ellipsis(QChar(0x2026));
    // Four bytes a character, two UTF-16 units: the head is cut by units, not bytes.
    std::string wide;
    // N + 5 of these characters take 4 * (N + 5) bytes and 2 * (N + 5) UTF-16 units. A cut at N
    // units therefore keeps only N / 2 of them.
    for (int i = 0; i < LongTextLine::ShownCharacters + 5; ++i)
        wide += "\xF0\x9F\x92\xA1";
    struct Case {
        const char* name;
        std::string stored;
        QString shown;
    };
    // Unlike shown(), shownLine() cuts at a line break however short the text is:
    // "Heizung\nKeller" becomes "Heizung" and an ellipsis.
    const Case cases[] = {
        {"short_whole", "Licht Flur", QStringLiteral("Licht Flur")},
        {"empty", "", QString()},
        {"exactly_the_bound_whole", std::string(LongTextLine::ShownCharacters, 'c'),
         QString(LongTextLine::ShownCharacters, QLatin1Char('c'))},
        {"one_more_cut", std::string(LongTextLine::ShownCharacters + 1, 'c'),
         QString(LongTextLine::ShownCharacters, QLatin1Char('c')) + ellipsis},
        {"second_line_cut", "Heizung\nKeller", QStringLiteral("Heizung") + ellipsis},
        {"megabytes_by_their_head", huge(), QStringLiteral("Kopf") + ellipsis},
        {"megabytes_on_one_line", std::string(8 << 20, 'm'),
         QString(LongTextLine::ShownCharacters, QLatin1Char('m')) + ellipsis},
        {"characters_of_four_bytes", wide, QString::fromStdString(wide).left(LongTextLine::ShownCharacters) + ellipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The overloads for stored bytes and for decoded text must agree, whichever of the two a
        // caller has at hand.
        const QString fromBytes = LongTextLine::shownLine(c.stored);
        const QString fromText = LongTextLine::shownLine(QString::fromStdString(c.stored));
        EXPECT_EQ(fromBytes, c.shown);
        EXPECT_EQ(fromText, c.shown);
        // The one unit above the bound is the ellipsis.
        EXPECT_LE(fromBytes.size(), LongTextLine::ShownCharacters + 1);
    }
}

TEST(LongTextLineTest, CellKeepsTheStoredTextUntilEdited)
{
    QTreeWidgetItem item;
    LongTextLine::showInCell(&item, 2, huge());
    EXPECT_EQ(item.text(2), QStringLiteral("Kopf") + QChar(0x2026));
    // The cell displays only the head, but the full text is kept for that column and comes back as
    // long as the displayed text is still that head.
    EXPECT_EQ(LongTextLine::cellText(&item, 2), huge());
    EXPECT_TRUE(LongTextLine::cellText(&item, 1).empty()) << "another column keeps nothing";

    // The head written back, as a form that loaded it does, is no edit.
    item.setText(2, item.text(2));
    EXPECT_EQ(LongTextLine::cellText(&item, 2), huge());
    item.setText(2, QStringLiteral("Neu"));
    EXPECT_EQ(LongTextLine::cellText(&item, 2), "Neu");

    // A short text put in after it keeps nothing: its edits read back.
    LongTextLine::showInCell(&item, 2, "Kopf");
    EXPECT_EQ(LongTextLine::cellText(&item, 2), "Kopf");
    // This is exactly the head of the earlier long text. Had the short text not cleared what was
    // kept, cellText() would now return the four megabytes instead of what was typed.
    item.setText(2, QStringLiteral("Kopf") + QChar(0x2026));
    EXPECT_EQ(LongTextLine::cellText(&item, 2), "Kopf\xE2\x80\xA6");
}

TEST(LongTextLineTest, EditorShowsTheHeadReadOnly)
{
    QLineEdit editor;
    LongTextLine::show(&editor, huge());
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_EQ(editor.text(), QStringLiteral("Kopf") + QChar(0x2026));
    EXPECT_EQ(editor.cursorPosition(), 0) << "the field shows the head's start";
    // The caller passes the stored text in again, because the editor itself holds only the head;
    // an unchanged head gives the stored text back.
    EXPECT_EQ(LongTextLine::edited(&editor, huge()), huge());
    // The same editor is used again, so show() must also lift the read-only state that the long
    // text set.
    LongTextLine::show(&editor, "Kurz");
    EXPECT_FALSE(editor.isReadOnly());
    editor.setText(QStringLiteral("Lang"));
    EXPECT_EQ(LongTextLine::edited(&editor, "Kurz"), "Lang");
}

TEST(LongTextLineTest, ContainsIgnoresCaseAsTheDecodedTextWould)
{
    // The literal is split because a hex escape takes every hex digit that follows it: the "c" of
    // "che" would become part of \xBC.
    const std::string umlauts = "K\xC3\xBC" "che Licht";
    const std::string broken = std::string("Licht ") + char(0xE4) + char(0xFF) + " Flur";
    struct Case {
        const char* name;
        std::string stored;
        QString needle;
        bool found;
    };
    const Case cases[] = {
        {"ascii_other_case", "Deckenlicht", QStringLiteral("LICHT"), true},
        {"ascii_missing", "Deckenlicht", QStringLiteral("lichter"), false},
        {"empty_needle", "", QString(), true},
        {"needle_longer_than_text", "ab", QStringLiteral("abc"), false},
        {"end_of_megabytes", huge(), QStringLiteral("ende"), true},
        {"umlaut_other_case", umlauts, QStringLiteral("K\u00dcCHE"), true},
        {"umlaut_missing", umlauts, QStringLiteral("\u00f6"), false},
        {"ascii_around_broken_bytes", broken, QStringLiteral("flur"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LongTextLine::contains(c.stored, c.needle), c.found);
        // For short texts the expected value is itself checked against QString's own search. The
        // size limit keeps the megabytes out of this second decoding.
        if (c.stored.size() < 100) {
            EXPECT_EQ(QString::fromStdString(c.stored).contains(c.needle, Qt::CaseInsensitive), c.found);
        }
    }
}

} // namespace
