// What a block looks like: grabbed pixels of real blocks on a program page,
// and the value texts of the value label mode.

#include "BlockFixture.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "FB_Type_Id.h"
#include "Main_Window_Base.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <functional>

namespace {

const QColor Gold(202, 192, 0);

// How many pixels of the rectangle satisfy the test.
int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& test)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

int brightest(const QImage& image, const QRect& rect)
{
    int most = 0;
    countPixels(image, rect, [&most](QColor c) {
        most = std::max({most, c.red(), c.green(), c.blue()});
        return false;
    });
    return most;
}

// How many pixels of the rectangle changed that way from one picture to the other.
int countChanged(const QImage& before, const QImage& after, const QRect& rect,
                 const std::function<bool(QColor, QColor)>& test)
{
    int count = 0;
    const QRect inside = rect.intersected(before.rect()).intersected(after.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(before.pixelColor(x, y), after.pixelColor(x, y)))
                ++count;
        }
    }
    return count;
}

bool is(QColor c, QColor wanted)
{
    return c.rgb() == wanted.rgb();
}

DB_FB_Control::PORT port(bool inverted, double value)
{
    DB_FB_Control::PORT p;
    p.inverted = inverted;
    p.value = value;
    return p;
}

DB_FB_Control::PORT typedPort(int dataType, int main, int middle, int sub)
{
    DB_FB_Control::PORT p;
    p.variable = DB_Address_Sub_Group(main, middle, sub, "Zeit", dataType, 0);
    return p;
}

// A port bound to a variable of that type and decimals, with its live value.
DB_FB_Control::PORT boundPort(int dataType, int decimals, double value)
{
    DB_FB_Control::PORT p;
    p.variable = DB_Address_Sub_Group(3, 3, 3, "Wert", dataType, decimals);
    p.value = value;
    return p;
}

// Relative luminance of a colour, as the contrast rule of readable text counts it.
double luminance(const QColor& c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

class BlockPaintingTest : public BlockFixture
{
protected:
    // A block with one plain input and one output.
    FB_Base* onePortBlock(std::vector<DB_FB_Control::PORT> inputs = {DB_FB_Control::PORT()})
    {
        useCountBlockFor(FB_Type_Id::Addition);
        DB_FB_Control record = countRecord(FB_Type_Id::Addition, "{P}", static_cast<int>(inputs.size()), 1);
        record.inputs = std::move(inputs);
        FB_Base* block = place(record);
        block->layoutPorts();
        return block;
    }

    static QImage picture(FB_Base* block) { return block->grab().toImage(); }
};

TEST_F(BlockPaintingTest, SelectedBlockHasAThickGoldBorder)
{
    FB_Base* block = onePortBlock();
    const int edge = block->halfUnit() + block->unit() / 2; // x of the body's left border
    // Below the last port row and above the body's bottom border.
    const QRect leftBorder(edge - 2, block->height() - block->unit() / 2 - 6, 5, 4);

    block->setSelected(true);
    QImage image = picture(block);
    EXPECT_TRUE(is(image.pixelColor(edge - 1, leftBorder.top() + 1), Gold));
    EXPECT_TRUE(is(image.pixelColor(edge, leftBorder.top() + 1), Gold));

    block->setSelected(false);
    image = picture(block);
    EXPECT_EQ(countPixels(image, leftBorder, [](QColor c) { return is(c, Gold); }), 0);
    // One white pixel line, drawn between two pixel columns.
    EXPECT_GT(brightest(image, QRect(edge - 1, leftBorder.top(), 2, 4)), 0x80);
    EXPECT_TRUE(is(image.pixelColor(edge + 1, leftBorder.top() + 1), QColor(0x23, 0x23, 0x23)));
}

TEST_F(BlockPaintingTest, BindingAPortTurnsItsOutlineAndNameWhite)
{
    FB_Base* block = onePortBlock();
    const QRectF cell = block->inputRects().value(0);
    const QRect name(static_cast<int>(cell.x()) + block->unit(), static_cast<int>(cell.y()), 2 * block->unit(),
                     block->unit());
    const QRect marker = cell.toRect();

    QImage image = picture(block);
    EXPECT_LE(brightest(image, name), QColor(Qt::darkGray).red());

    block->control().inputs[0].variable = DB_Address_Sub_Group(1, 1, 1);
    const QImage bound = picture(block);
    EXPECT_GT(brightest(bound, name), 200);
    // The outline around the gray fill got lighter.
    EXPECT_GT(countChanged(image, bound, marker,
                           [](QColor before, QColor after) { return after.lightness() > before.lightness() + 40; }),
              0);
}

TEST_F(BlockPaintingTest, OperatingModeFillsActiveInputsGreen)
{
    FB_Base* block = onePortBlock({port(false, 0.5), port(true, 0.0), port(false, 0.0)});
    const QRect plain = block->inputRects().value(0).toRect();
    const QRect inverted = block->inputRects().value(1).toRect();
    const QRect idle = block->inputRects().value(2).toRect();
    const int h = plain.height();
    const auto isGreen = [](QColor c) { return is(c, Qt::green); };

    // Off: every marker is gray.
    QImage image = picture(block);
    EXPECT_EQ(countPixels(image, block->rect(), isGreen), 0);

    window->operatingMode = true;
    image = picture(block);
    // Inside the triangle of the plain input (left half of its cell).
    EXPECT_TRUE(is(image.pixelColor(plain.x() + 2, plain.y() + h / 2), Qt::green));
    // The inverted input's triangle starts at the circle's right side.
    EXPECT_TRUE(is(image.pixelColor(inverted.x() + h / 2 + 2, inverted.y() + h / 2), Qt::green));
    // Its negation circle is white for the value 0.
    const QRect circle(inverted.x(), inverted.y() + h / 4, h / 2 + 2, h / 2 + 2);
    EXPECT_GT(countPixels(image, circle, [](QColor c) { return is(c, Qt::white); }), 0);
    EXPECT_EQ(countPixels(image, idle, isGreen), 0);
    window->operatingMode = false;
}

TEST_F(BlockPaintingTest, ValueTexts)
{
    DB_Address_Database& variables = currentProject()->addressDatabase();
    DB_Address_Sub_Group time(1, 1, 1, "Zeit", 3, 0);
    time.valueData()[0] = static_cast<unsigned char>((2 << 5) | 8); // weekday bits above the hour
    time.valueData()[1] = 5;
    variables.addSubGroup(time);
    DB_Address_Sub_Group date(1, 1, 2, "Datum", 4, 0);
    date.valueData()[0] = 1;
    date.valueData()[1] = 2;
    date.valueData()[2] = 24;
    variables.addSubGroup(date);

    struct Row {
        const char* name;
        DB_FB_Control::PORT port;
        const char* text;
    };
    const Row rows[] = {
        {"unbound_zero_is_a_bit", port(false, 0), ":0"},
        {"unbound_one_is_a_bit", port(false, 1), ":1"},
        {"unbound_whole_number", port(false, 42), ":42"},
        {"unbound_inverted_zero_shows_one", port(true, 0), ":1"},
        {"inverted_nonzero_shows_zero", port(true, 7.5), ":0"},
        {"one_decimal", port(false, 21.46), ":21.5"},
        {"one_bit_one", boundPort(1, 0, 1.0), ":1"},
        {"one_bit_zero", boundPort(1, 0, 0.0), ":0"},
        {"float_with_the_variables_decimals", boundPort(9, 2, 21.456), ":21.46"},
        {"whole_number_type", boundPort(6, 1, 42.0), ":42"},
        {"time_from_stored_variable", typedPort(3, 1, 1, 1), "8:5"},
        {"date_from_stored_variable", typedPort(4, 1, 1, 2), "1.2.24"},
        {"time_variable_gone", typedPort(3, 1, 1, 9), " : "},
        {"date_variable_gone", typedPort(4, 1, 1, 9), " . . "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FB_Base::portValueText(row.port, &variables), QString::fromUtf8(row.text));
    }
}

TEST_F(BlockPaintingTest, ValueTextIsReadableAndWithoutTheLinkNoStaleValueShows)
{
    FB_Base* block = onePortBlock({boundPort(1, 0, 1.0)});
    area->setPortLabelMode(1);
    ASSERT_FALSE(FB_Base::valuesAreCurrent()) << "no link in this test";
    const QRect column = block->valueArea().toRect();
    QImage image = picture(block);
    // The darkest pixel of the column is the text's own colour (its glyphs' cores).
    QColor text(255, 255, 255);
    countPixels(image, column, [&text](QColor c) {
        if (luminance(c) < luminance(text))
            text = c;
        return false;
    });
    const QColor ground(230, 230, 230);
    const double contrast = (luminance(ground) + 0.05) / (luminance(text) + 0.05);
    EXPECT_GE(contrast, 4.5) << text.name().toStdString();

    // Without the link the value of the last session is not shown: another
    // stored value paints the same column.
    block->control().inputs[0].value = 0.0;
    const QImage other = picture(block);
    EXPECT_EQ(countChanged(image, other, column, [](QColor a, QColor b) { return a.rgb() != b.rgb(); }), 0);
    area->setPortLabelMode(0);
}

TEST_F(BlockPaintingTest, ValueColumnOnlyInValueMode)
{
    FB_Base* block = onePortBlock();
    const QRect column = block->valueArea().toRect();
    const auto isValueBackground = [](QColor c) { return is(c, QColor(230, 230, 230)); };
    for (int mode : {0, 2}) {
        area->setPortLabelMode(mode);
        EXPECT_EQ(countPixels(picture(block), column, isValueBackground), 0) << mode;
    }
    area->setPortLabelMode(1);
    EXPECT_GT(countPixels(picture(block), column, isValueBackground), 0);
}

TEST_F(BlockPaintingTest, CommentOnTwoLinesOnlyInCommentMode)
{
    useCountBlockFor(FB_Type_Id::Addition);
    DB_FB_Control record = countRecord(FB_Type_Id::Addition, "{C}", 4, 1);
    FB_Base* plain = place(record);
    record.id = "{D}";
    record.comment = "Zeile eins\\nZeile zwei";
    FB_Base* commented = place(record);
    ASSERT_EQ(plain->size(), commented->size());
    const int u = commented->unit();
    // Below the caption band, between the port names.
    const QRect firstLine(commented->halfUnit() / 2 + 3 * u, u, commented->width() - 6 * u - commented->halfUnit(),
                          QFontMetrics(FB_Base::captionFont(u)).height());
    const QRect secondLine = firstLine.translated(0, QFontMetrics(FB_Base::captionFont(u)).lineSpacing());
    const auto differing = [&](const QRect& rect) {
        return countChanged(picture(plain), picture(commented), rect,
                            [](QColor before, QColor after) { return before != after; });
    };

    area->setPortLabelMode(0);
    EXPECT_GT(differing(firstLine), 0);
    EXPECT_GT(differing(secondLine), 0);
    for (int mode : {1, 2}) {
        area->setPortLabelMode(mode);
        EXPECT_EQ(differing(commented->rect()), 0) << mode;
    }
}
