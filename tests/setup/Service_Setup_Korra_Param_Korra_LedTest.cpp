// The LED frame of the module parameter dialog: its grid, the three masks
// loaded from and written into one field, and its place in the dialog.

#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Korra_Led.h"

#include "StudioHarness.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Grid lookups return nullptr for a free cell, and also for a cell whose item is a spacer or
// nested layout, so callers can compare or cast the result without a check of their own. The grid
// itself must not be null.
QWidget* widgetAt(const QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

QString labelText(const QGridLayout* grid, int row, int column)
{
    auto* label = qobject_cast<QLabel*>(widgetAt(grid, row, column));
    return label ? label->text() : QStringLiteral("<none>");
}

// "r", "g", "i" for the checked boxes of LED k, "-" for none.
QString ledState(const Service_Setup_Korra_Param_Korra_Led& frame, int k)
{
    // LED numbers start at 1 and the box lists at 0, hence k - 1. The letters come in the fixed
    // order r, g, i, so an LED with red and green checked gives "rg".
    QString state;
    if (frame.redBoxes().at(k - 1)->isChecked())
        state += QLatin1Char('r');
    if (frame.greenBoxes().at(k - 1)->isChecked())
        state += QLatin1Char('g');
    if (frame.invertBoxes().at(k - 1)->isChecked())
        state += QLatin1Char('i');
    return state.isEmpty() ? QStringLiteral("-") : state;
}

} // namespace

TEST(KorraLedFrameTest, GridShowsTheFirstNLeds)
{
    struct Row {
        const char* name;
        int count;
        int shown;
    };
    const Row rows[] = {{"eight", 8, 8}, {"all", 16, 16}, {"none", 0, 0}, {"above_sixteen_clamps", 20, 16},
                        {"negative_shows_none", -3, 0}};
    QWidget parent;
    // isVisible() is true only when all ancestors are shown too, so without this call every
    // visibility check for a shown LED would fail.
    parent.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Being declared after the parent, the frame is destroyed first and detaches itself, so
        // the parent never tries to delete a stack object.
        Service_Setup_Korra_Param_Korra_Led frame(&parent, row.count);
        frame.show();
        EXPECT_EQ(frame.count(), row.shown);
        auto* grid = qobject_cast<QGridLayout*>(frame.layout());
        // labelText dereferences the grid, so a missing layout has to end the test here.
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(labelText(grid, 0, 0), QStringLiteral("LED"));
        EXPECT_EQ(labelText(grid, 1, 0), QStringLiteral("ROT"));
        EXPECT_EQ(labelText(grid, 2, 0), QStringLiteral("GRÜN"));
        EXPECT_EQ(labelText(grid, 3, 0), QStringLiteral("INV"));
        EXPECT_EQ(grid->columnStretch(17), 10);
        // All 16 LEDs exist whatever the count is; a smaller count only hides the rest. The
        // assertion also keeps at(k - 1) below within the red list.
        ASSERT_EQ(frame.redBoxes().size(), 16);
        for (int k = 1; k <= 16; ++k) {
            EXPECT_EQ(labelText(grid, 0, k), QString::number(k));
            EXPECT_EQ(widgetAt(grid, 1, k), frame.redBoxes().at(k - 1));
            EXPECT_EQ(widgetAt(grid, 2, k), frame.greenBoxes().at(k - 1));
            EXPECT_EQ(widgetAt(grid, 3, k), frame.invertBoxes().at(k - 1));
            const bool shown = k <= row.shown;
            // Rows 0 to 3 are the number label, red, green and invert; all four cells of an LED
            // must appear or vanish together.
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(widgetAt(grid, r, k)->isVisible(), shown) << "LED " << k << " row " << r;
            EXPECT_TRUE(frame.redBoxes().at(k - 1)->text().isEmpty());
        }
        EXPECT_EQ(frame.ledMaskString(), QStringLiteral("0#0#0#;")) << "nothing checked at first";
    }
}

TEST(KorraLedFrameTest, MasksLoadIntoTheShownLedsAndReadBack)
{
    struct Row {
        const char* name;
        int count;
        const char* text;
        const char* written;
        const char* led1; // boxes of LED 1, 2 and the last shown one
        const char* led2;
    };
    // Bit k - 1 of each mask belongs to LED k, and only bits of shown LEDs survive: 255 with four
    // LEDs is written as 15. A wholly empty text lights every green, while "##" has an empty green
    // part and reads as 0.
    const Row rows[] = {
        {"empty_lights_all_green", 8, "", "0#255#0#;", "g", "g"},
        {"first_red_others_green", 16, "1#65534#0#", "1#65534#0#;", "r", "g"},
        {"bits_above_the_count_dropped", 4, "255#0#0#", "15#0#0#;", "r", "r"},
        {"missing_green_reads_all_set", 16, "3", "3#65535#0#;", "rg", "rg"},
        {"missing_invert_reads_zero", 2, "0#1", "0#1#0#;", "g", "-"},
        {"no_number_reads_zero", 16, "x#y#5#", "0#0#5#;", "i", "-"},
        {"higher_bits_dropped", 16, "65537#0#0#", "1#0#0#;", "r", "-"},
        {"empty_parts_read_zero", 16, "##", "0#0#0#;", "-", "-"},
        {"no_leds", 0, "65535#65535#65535#", "0#0#0#;", "-", "-"},
    };
    // The parent is never shown here, so these rows also prove that reading the masks back depends
    // on the LED count and not on isVisible().
    QWidget parent;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Loading never unchecks a box, so each row needs a new frame; a reused one would carry
        // over the bits of the row before.
        Service_Setup_Korra_Param_Korra_Led frame(&parent, row.count);
        frame.setLedMaskString(QString::fromUtf8(row.text));
        EXPECT_EQ(frame.ledMaskString(), QString::fromUtf8(row.written));
        // With no LEDs, the written masks alone are compared, and led1 and led2 of that row go
        // unused.
        if (row.count >= 2) {
            EXPECT_EQ(ledState(frame, 1), QString::fromLatin1(row.led1));
            EXPECT_EQ(ledState(frame, 2), QString::fromLatin1(row.led2));
        }
    }
}

TEST(KorraLedFrameTest, LoadingOnlyChecksAndHiddenLedsKeepWhatTheUserLeft)
{
    QWidget parent;
    parent.show();
    Service_Setup_Korra_Param_Korra_Led frame(&parent, 4);
    frame.show();
    frame.setLedMaskString(QStringLiteral("1#0#0#"));
    // The second load has no red bit, yet LED 1 stays red from the first; its green mask 2 adds
    // LED 2.
    frame.setLedMaskString(QStringLiteral("0#2#0#"));
    EXPECT_EQ(ledState(frame, 1), QStringLiteral("r"));
    EXPECT_EQ(ledState(frame, 2), QStringLiteral("g"));

    // The user's clicks count; a hidden LED cannot be clicked and stays off.
    QTest::mouseClick(frame.invertBoxes().at(3), Qt::LeftButton);
    QTest::mouseClick(frame.redBoxes().at(0), Qt::LeftButton);
    EXPECT_EQ(frame.ledMaskString(), QStringLiteral("0#2#8#;"));
}

namespace {

class KorraLedDialogTest : public BareWindowHarness
{
protected:
    Service_Setup_Korra_Param& open(const QString& text)
    {
        // Replacing the page deletes the previous dialog and its frame with it, so references from
        // an earlier call are invalid once this runs again.
        page = std::make_unique<QWidget>();
        dialog = new Service_Setup_Korra_Param(page.get());
        dialog->openParameters(2, text, nullptr, nullptr);
        return *dialog;
    }

    std::unique_ptr<QWidget> page;
    Service_Setup_Korra_Param* dialog = nullptr; //!< child of page
};

} // namespace

TEST_F(KorraLedDialogTest, TheDialogPlacesTheFrameBelowTheEditorsAndLoadsItsField)
{
    struct Row {
        const char* name;
        const char* text;
        int fieldIndex;
        const char* defaultValue;
        const char* written;
    };
    // Field indexes count from 0 between semicolons: index 2 of "1;0;5#0#0#;" is "5#0#0#". The
    // default's green mask 65535 is cut to 255 by the eight LEDs. Index -1 skips loading, default
    // included, so no box is checked.
    const Row rows[] = {
        {"field_present", "1;0;5#0#0#;", 2, "0#65535#0#", "5#0#0#;"},
        {"field_missing_takes_default", "1;", 3, "0#65535#0#", "0#255#0#;"},
        {"present_but_empty_field", "1;;", 1, "0#65535#0#", "0#255#0#;"},
        {"not_loaded_without_field", "1;0;5#0#0#;", -1, "0#65535#0#", "0#0#0#;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(QString::fromUtf8(row.text));
        Service_Setup_Korra_Param_Korra_Led* frame =
            d.addLedFrame(8, row.fieldIndex, QString::fromUtf8(row.defaultValue));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(d.ledFrame, frame);
        EXPECT_FALSE(d.editors.contains(frame));
        // getItemPosition leaves these untouched if the frame is not in the grid, so the -1 values
        // make the comparison fail.
        int r = -1, c = -1, rs = -1, cs = -1;
        d.grid->getItemPosition(d.grid->indexOf(frame), &r, &c, &rs, &cs);
        EXPECT_EQ(QList<int>({r, c, rs, cs}), QList<int>({20, 0, 4, 4}));
        EXPECT_EQ(frame->count(), 8);
        EXPECT_EQ(frame->ledMaskString(), QString::fromUtf8(row.written));
    }
}
