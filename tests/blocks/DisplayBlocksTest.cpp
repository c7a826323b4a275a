// The comment, constant and value display blocks on a program page at zoom 1,
// edited through the block properties panel as a user does.

#include "BlockFixture.h"

#include "FB_Comment.h"
#include "FB_Constant_Value.h"
#include "FB_Label.h"
#include "FB_Studio_Properties.h"
#include "PanelRows.h"
#include "FB_Type_Id.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StudioServicesFake.h"
#include "UnknownBlock.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Adds two helpers that build blocks through the page, on top of the page, area, window, place()
// and showArea() taken from the base. The tests follow one pattern: write parameter texts with
// setParamText(), call parametersChanged(), then read sizes and texts back. A test that checks a
// size has to make that call first.
class DisplayBlocksTest : public BlockFixture
{
protected:
    template <class Block>
    Block* newBlock(int typeId)
    {
        // The cast gives null when the page makes a block of another class than Block. EXPECT_TRUE
        // reports that but does not stop, because the ASSERT macros cannot be used in a function
        // that returns a value; a test that needs a clean stop asserts the pointer again.
        auto* block = qobject_cast<Block*>(page->createNewBlock(typeId, 0, 0));
        EXPECT_TRUE(block);
        return block;
    }

    FB_Label* labelShowing(const QString& format, double value)
    {
        // The format and the input value are both in place before parametersChanged(), so that one
        // call leaves a label whose text and width belong to this pair. The value goes straight
        // into the control record, without a network message.
        auto* label = newBlock<FB_Label>(FB_Type_Id::Label);
        label->setParamText(FB_Label::Param_Format, format);
        label->control().inputs[FB_Label::In_Value].value = value;
        label->parametersChanged();
        return label;
    }
};

TEST_F(DisplayBlocksTest, NewCommentHasTheMinimumSize)
{
    auto* comment = newBlock<FB_Comment>(FB_Type_Id::Comment);
    ASSERT_TRUE(comment);
    // Checked before any parameter is touched. At 16 pixels a unit this is ten units by two.
    EXPECT_EQ(comment->size(), QSize(160, 32));
    EXPECT_EQ(comment->halfUnit(), 0);

    // One unit would be 16 pixels, and "ab" is short, so the 100 expected below is a lower limit
    // that holds against a smaller parameter.
    comment->setParamText(FB_Comment::Param_Width, QStringLiteral("1"));
    comment->setParamText(FB_Comment::Param_Text, QStringLiteral("ab"));
    comment->parametersChanged();
    EXPECT_EQ(comment->width(), 100);

    // Not a number: no minimum, and no crash.
    comment->setParamText(FB_Comment::Param_Height, QStringLiteral("hoch"));
    comment->parametersChanged();
    EXPECT_LT(comment->height(), 32);
}

TEST_F(DisplayBlocksTest, CommentGrowsWithItsLines)
{
    auto* comment = newBlock<FB_Comment>(FB_Type_Id::Comment);
    // Measures the baseline on the same block before its text changes. The height parameter is 1,
    // so that a tall setting cannot hide the growth caused by the text.
    const int oneLine = [&] {
        comment->setParamText(FB_Comment::Param_Height, QStringLiteral("1"));
        comment->setParamText(FB_Comment::Param_Text, QStringLiteral("eins"));
        comment->parametersChanged();
        return comment->height();
    }();
    // The parameter holds a backslash followed by the letter n, two characters; commentText() has
    // to turn each such pair into a real line break.
    comment->setParamText(FB_Comment::Param_Text, QStringLiteral("eins\\nzwei\\ndrei"));
    comment->parametersChanged();
    EXPECT_EQ(comment->commentText(), QStringLiteral("eins\nzwei\ndrei"));
    // Two lines were added, but only more than one line height of growth is demanded, which leaves
    // room for the block's own spacing.
    EXPECT_GT(comment->height(), oneLine + QFontMetrics(FB_Base::portFont(16)).height());
}

TEST_F(DisplayBlocksTest, CommentAlignment)
{
    auto* comment = newBlock<FB_Comment>(FB_Type_Id::Comment);
    struct Row {
        const char* name;
        const char* text;
        int horizontal;
    };
    // "0", "1" and "2" select left, centred and right. A number beyond these yields no horizontal
    // flag, while a text that is no number counts as 0 and so gives left.
    const Row rows[] = {{"left", "0", Qt::AlignLeft},   {"centred", "1", Qt::AlignHCenter},
                        {"right", "2", Qt::AlignRight}, {"five_has_no_flag", "5", 0},
                        {"no_number", "x", Qt::AlignLeft}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        comment->setParamText(FB_Comment::Param_Alignment, QString::fromLatin1(row.text));
        // The mask removes the vertical flag, so the row with 5 can expect exactly 0 here and
        // still has to show AlignVCenter in the next check.
        EXPECT_EQ(comment->alignmentFlags() & Qt::AlignHorizontal_Mask, row.horizontal);
        EXPECT_TRUE(comment->alignmentFlags() & Qt::AlignVCenter);
        // grab() renders the widget, so the paint code runs once for each alignment, the one
        // without a horizontal flag included.
        EXPECT_FALSE(comment->grab().isNull());
    }
}

TEST_F(DisplayBlocksTest, ConstantStoresPointAndComment)
{
    StudioServicesFake studio;
    studio.pages = area.get();
    auto* constant = newBlock<FB_Constant_Value>(FB_Type_Id::Constant_Value);
    ASSERT_TRUE(constant);
    EXPECT_GE(constant->width(), 96);
    EXPECT_EQ(constant->height(), 16);

    // Selecting the block has to come before the editor lookup: the panel shows the rows of the
    // selected block, and row 0 is then expected to be a line edit.
    constant->setSelected(true);
    FB_Studio_Properties* panel = area->programProperties();
    auto* value = parameterEditor<QLineEdit>(panel, 0);
    ASSERT_TRUE(value);
    value->setText(QStringLiteral("21,5"));
    // QLineEdit::setText() does not emit editingFinished(), so the test emits it by hand in place
    // of Enter or a loss of focus. The comma typed as decimal separator is stored as a point, and
    // the value lands twice: plain in the parameter, and with a leading "#" in the record's
    // comment. shownValue() comes without the "#".
    emit value->editingFinished();
    EXPECT_EQ(constant->paramText(FB_Constant_Value::Param_Value), QStringLiteral("21.5"));
    EXPECT_EQ(constant->control().comment, "#21.5");
    EXPECT_EQ(constant->shownValue(), QStringLiteral("21.5"));

    // Not a number: stored as typed, apart from the commas.
    value->setText(QStringLiteral("a,b"));
    emit value->editingFinished();
    EXPECT_EQ(constant->control().comment, "#a.b");

    // A long value widens the block beyond "Breite".
    value->setText(QStringLiteral("123456789012345678901234567890"));
    emit value->editingFinished();
    EXPECT_GT(constant->width(), 6 * 16);
}

TEST_F(DisplayBlocksTest, LabelShowsTheFormattedValue)
{
    struct Row {
        const char* name;
        const char* format;
        double value;
        const char* shown;
    };
    // A format is used only if it holds one conversion that suits a number; otherwise the value
    // appears with up to six significant digits, as with an empty format. "%s", "%n" and "%p"
    // expect a pointer, and "%d%d" and "%*d" take more arguments than the one value, so printf
    // would have undefined behaviour with them. "%d" needs the value as an integer, hence 3.9
    // becomes 3.
    const Row rows[] = {
        {"two_decimals", "%.2f", 3.14159, "3.14"},
        {"empty_format_six_digits", "", 3.14159, "3.14159"},
        {"no_percent_six_digits", "Wert", 2.5, "2.5"},
        {"integer_truncates", "%d", 3.9, "3"},
        {"text_around", "Wert: %.1f °C", 21.5, "Wert: 21.5 °C"},
        {"string_refused", "%s", 1.5, "1.5"},
        {"store_count_refused", "%n", 1.5, "1.5"},
        {"pointer_refused", "%p", 1.5, "1.5"},
        {"two_conversions_refused", "%d%d", 1.5, "1.5"},
        {"star_refused", "%*d", 1.5, "1.5"},
        {"huge_width_refused", "%999999f", 1.5, "1.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // fromUtf8() matters for the row with the degree sign, which takes two bytes in UTF-8 and
        // would become two characters if read as Latin-1.
        FB_Label* label = labelShowing(QString::fromUtf8(row.format), row.value);
        EXPECT_EQ(label->displayText(), QString::fromUtf8(row.shown));
        EXPECT_FALSE(label->grab().isNull());
    }
    // Formatted in full, this is "1." and 400 zeros, 402 characters; the shown text has to stop at
    // 254 or earlier. The width must still allow 16 pixels for each character that is left.
    FB_Label* longText = labelShowing(QStringLiteral("%.400f"), 1.0);
    EXPECT_LE(longText->displayText().size(), 254);
    EXPECT_GE(longText->width(), 16 * longText->displayText().size());
}

TEST_F(DisplayBlocksTest, LabelWidth)
{
    FB_Label* label = labelShowing(QStringLiteral("%.1f"), 1.0);
    EXPECT_EQ(label->width(), 96); // "Breite" 6
    label->setParamText(FB_Label::Param_Width, QStringLiteral("0"));
    label->parametersChanged();
    EXPECT_EQ(label->displayText(), QStringLiteral("1.0"));
    // With the width parameter at 0 the block falls below its former 96 pixels, yet stays above
    // the 48 that three characters of 16 pixels take.
    EXPECT_EQ(label->width(), 80);
    EXPECT_EQ(label->height(), 16);
}

TEST_F(DisplayBlocksTest, LabelFollowsTheLiveValue)
{
    FB_Label* label = labelShowing(QStringLiteral("%.0f"), 1.0);
    label->setParamText(FB_Label::Param_Width, QStringLiteral("0"));
    label->parametersChanged();
    const int narrow = label->width();
    // A copy of the record: changing its input leaves the label alone, so the new value can reach
    // the label only through the message sent below.
    DB_FB_Control live = label->control();
    live.inputs[FB_Label::In_Value].value = 123456789;
    const std::string text = live.portValuesText();
    // The extra byte takes in the terminating null that c_str() guarantees, and the header
    // announces the same length because it uses bytes.size().
    QByteArray bytes(text.c_str(), static_cast<int>(text.size()) + 1);
    Network_Message header;
    header.init(Network_Command::Block_Values, bytes.size());
    window->onNetworkReadSlot(&header, reinterpret_cast<unsigned char*>(bytes.data()));
    EXPECT_EQ(label->displayText(), QStringLiteral("123456789"));
    // The text grows from one digit to nine. Width parameter 0 lets the text decide the width, so
    // a live value alone has to widen the block.
    EXPECT_GT(label->width(), narrow);
}

TEST_F(DisplayBlocksTest, UnknownTypeShowsAPlaceholderHoldingItsText)
{
    DB_FB_Control record;
    // The number must belong to no registered class. If one took it, the cast below would give
    // null and the assertion would fail.
    record.typeId = 107;
    record.id = "{U}";
    auto* placeholder = qobject_cast<UnknownBlock*>(place(record));
    ASSERT_TRUE(placeholder);
    const QRect text = QFontMetrics(FB_Base::portFont(16)).boundingRect(QRect(), Qt::AlignCenter,
                                                                       placeholder->placeholderText());
    EXPECT_GT(placeholder->width(), text.width());
    EXPECT_GT(placeholder->height(), text.height());
}

// Geometry from a damaged project file or program load: any stored position
// and any size parameter loads, shows and is stored back within the page.
TEST_F(DisplayBlocksTest, DamagedGeometryIsHeldToThePage)
{
    // The rows pair positions a float can hold but a page cannot with sizes at the edges of a
    // 32-bit int: 2147483647, -2147483648, and 10000000000, which does not fit at all. 1073741824
    // is 2 to the 30 and does fit, but times 16 pixels it overflows.
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        float position;
        std::string size;
    };
    const Row rows[] = {
        {"ten_billion", 1e10f, "10000000000"},
        {"1e30", 1e30f, "2147483647"},
        {"minus_1e30", -1e30f, "-2147483648"},
        {"infinite", inf, "1073741824"},
        {"nan", std::nanf(""), "nan"},
        {"width_two_to_the_30", 10.0f, "1073741824"},
    };
    showArea();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        struct Stored {
            int typeId;
            std::vector<std::string> parameters;
        };
        // Parameters are stored by position: the size is the second one of constant and label, and
        // both the first (width) and third (height) of the comment.
        const Stored kinds[] = {
            {FB_Type_Id::Constant_Value, {"1", row.size}},
            {FB_Type_Id::Label, {"%.1f", row.size}},
            {FB_Type_Id::Comment, {row.size, "Text", row.size, "1"}},
        };
        for (const Stored& kind : kinds) {
            SCOPED_TRACE(kind.typeId);
            DB_FB_Control record;
            record.typeId = kind.typeId;
            // The id joins row name and type, so the blocks placed on the one page during this
            // test do not share an id.
            record.id = std::string("{") + row.name + std::to_string(kind.typeId) + "}";
            record.x = record.y = row.position;
            for (const std::string& value : kind.parameters)
                record.addParameter({"", value, ""});
            FB_Base* block = place(record);
            ASSERT_TRUE(block);
            EXPECT_GE(block->x(), 0);
            // 16777215 is 2 to the 24 less 1, the largest size Qt allows a widget. A float still
            // holds it exactly, so the comparison with the stored position below loses nothing.
            EXPECT_LE(block->x(), 16777215);
            EXPECT_LE(block->width(), 16777215);
            EXPECT_LE(block->width(), 300 * 16) << "no wider than the largest size parameter";
            page->grab(QRect(0, 0, 200, 200));

            DB_FB_Control saved = block->control();
            DB_FB_Control back;
            // Writes the record out and reads it into a fresh one, as saving and loading would.
            // The finite checks are needed beside the upper limit, since minus infinity would pass
            // that limit.
            back.setText(saved.serialize());
            EXPECT_TRUE(std::isfinite(back.x));
            EXPECT_TRUE(std::isfinite(back.y));
            EXPECT_LE(back.x, 16777215.0f);
        }
    }
}

// A text of megabytes is kept as stored, but only its head is measured and
// drawn: the block keeps a bounded size.
TEST_F(DisplayBlocksTest, LongTextsShowOnlyTheirHead)
{
    const std::string longText(4 * 1024 * 1024, 'x');
    DB_FB_Control record;
    record.typeId = FB_Type_Id::Constant_Value;
    record.id = "{lang}";
    record.comment = "#" + longText;
    record.addParameter({"", "1", ""});
    record.addParameter({"", "6", ""});
    auto* constant = qobject_cast<FB_Constant_Value*>(place(record));
    ASSERT_TRUE(constant);
    EXPECT_EQ(constant->control().comment.size(), longText.size() + 1) << "stored text unchanged";
    // At most 1000 characters of the text plus the ellipsis, U+2026, which marks that something
    // was cut off.
    EXPECT_LE(constant->shownValue().size(), 1001);
    EXPECT_TRUE(constant->shownValue().endsWith(QChar(0x2026)));

    DB_FB_Control comment;
    comment.typeId = FB_Type_Id::Comment;
    comment.id = "{kommentar}";
    std::string lines;
    for (int i = 0; i < 100000; ++i)
        lines += "Zeile\\n";
    comment.addParameter({"", "10", ""});
    comment.addParameter({"", lines, ""});
    comment.addParameter({"", "2", ""});
    comment.addParameter({"", "1", ""});
    auto* block = qobject_cast<FB_Comment*>(place(comment));
    ASSERT_TRUE(block);
    // Fifty lines are separated by 49 breaks. The parameter keeps its full 700000 characters,
    // 100000 times the seven of "Zeile\n" as stored; they are plain ASCII, so QString and
    // std::string count the same.
    EXPECT_EQ(block->commentText().count(QLatin1Char('\n')), 49) << "fifty lines shown";
    EXPECT_EQ(block->paramText(FB_Comment::Param_Text).size(), static_cast<int>(lines.size()));
    const int lineHeight = QFontMetrics(block->font()).height();
    // A loose bound that does not depend on the font: with a line height of 32 or less it is 1920
    // pixels, far below what 100000 lines would need.
    EXPECT_LT(block->height(), 60 * std::max(lineHeight, 32));
}
