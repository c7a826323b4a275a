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

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLineEdit>

class DisplayBlocksTest : public BlockFixture
{
protected:
    template <class Block>
    Block* newBlock(int typeId)
    {
        auto* block = qobject_cast<Block*>(page->createNewBlock(typeId, 0, 0));
        EXPECT_TRUE(block);
        return block;
    }

    FB_Label* labelShowing(const QString& format, double value)
    {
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
    EXPECT_EQ(comment->size(), QSize(160, 32));
    EXPECT_EQ(comment->halfUnit(), 0);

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
    const int oneLine = [&] {
        comment->setParamText(FB_Comment::Param_Height, QStringLiteral("1"));
        comment->setParamText(FB_Comment::Param_Text, QStringLiteral("eins"));
        comment->parametersChanged();
        return comment->height();
    }();
    comment->setParamText(FB_Comment::Param_Text, QStringLiteral("eins\\nzwei\\ndrei"));
    comment->parametersChanged();
    EXPECT_EQ(comment->commentText(), QStringLiteral("eins\nzwei\ndrei"));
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
    const Row rows[] = {{"left", "0", Qt::AlignLeft},   {"centred", "1", Qt::AlignHCenter},
                        {"right", "2", Qt::AlignRight}, {"five_has_no_flag", "5", 0},
                        {"no_number", "x", Qt::AlignLeft}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        comment->setParamText(FB_Comment::Param_Alignment, QString::fromLatin1(row.text));
        EXPECT_EQ(comment->alignmentFlags() & Qt::AlignHorizontal_Mask, row.horizontal);
        EXPECT_TRUE(comment->alignmentFlags() & Qt::AlignVCenter);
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

    constant->setSelected(true);
    FB_Studio_Properties* panel = area->programProperties();
    auto* value = parameterEditor<QLineEdit>(panel, 0);
    ASSERT_TRUE(value);
    value->setText(QStringLiteral("21,5"));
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
        FB_Label* label = labelShowing(QString::fromUtf8(row.format), row.value);
        EXPECT_EQ(label->displayText(), QString::fromUtf8(row.shown));
        EXPECT_FALSE(label->grab().isNull());
    }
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
    EXPECT_EQ(label->width(), 80);
    EXPECT_EQ(label->height(), 16);
}

TEST_F(DisplayBlocksTest, LabelFollowsTheLiveValue)
{
    FB_Label* label = labelShowing(QStringLiteral("%.0f"), 1.0);
    label->setParamText(FB_Label::Param_Width, QStringLiteral("0"));
    label->parametersChanged();
    const int narrow = label->width();
    DB_FB_Control live = label->control();
    live.inputs[FB_Label::In_Value].value = 123456789;
    const std::string text = live.portValuesText();
    QByteArray bytes(text.c_str(), static_cast<int>(text.size()) + 1);
    Network_Message header;
    header.init(Network_Command::Block_Values, bytes.size());
    area->forwardNetworkMessage(&header, reinterpret_cast<unsigned char*>(bytes.data()));
    EXPECT_EQ(label->displayText(), QStringLiteral("123456789"));
    EXPECT_GT(label->width(), narrow);
}

TEST_F(DisplayBlocksTest, UnknownTypeLoadsAsComment)
{
    DB_FB_Control record;
    record.typeId = 107;
    record.id = "{U}";
    FB_Base* block = place(record);
    auto* comment = qobject_cast<FB_Comment*>(block);
    ASSERT_TRUE(comment);
    EXPECT_EQ(block->control().typeId, FB_Type_Id::Comment);
    EXPECT_TRUE(comment->commentText().split(QLatin1Char('\n')).contains(QStringLiteral("Unbekannter Funktionsbaustein")));
    // Three lines need more than the minimum height of two units.
    EXPECT_GT(comment->height(), 3 * QFontMetrics(FB_Base::portFont(16)).height());
}
