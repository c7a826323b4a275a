// The light dimmer and its dialog against the controller simulator on
// loopback: the face by which slots are linked (probed on grabs), where a
// click toggles, opens or does nothing, the on and off circles, the slider
// and the keypad, and the switch that follows only the controller.

#include "BlockValueFixture.h"
#include "FaceTextProbe.h"

#include "Widget_Base_Slider.h"
#include "Widget_Block_Light_Dimm.h"
#include "Widget_Block_Light_Dimm_Dialog.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTranslator>

#include <algorithm>

namespace {

// Pixels of the lit lamp's warm yellow.
int yellow(const QImage& image, const QRect& area)
{
    // All three limits are needed. A white pixel passes on red and green but fails on blue, and a
    // black one fails on red. A warm tone such as 240, 200, 60 counts, so the lamp is recognised
    // against both the white face and its dark lines.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 160 && c.blue() < 140)
                ++count;
        }
    return count;
}

} // namespace

class LightDimmTest : public BlockValueFixture
{
protected:
    // A dimmer of 200 x 200 with the slots linked as asked: slot 0 to 1/2/3
    // (or `dimmingAt`'s variable when only slot 1 is linked), slot 1 to 1/2/4.
    Widget_Block_Light_Dimm* dimmer(bool switchLinked, bool dimmingLinked)
    {
        // Made at a fixed place and size, because some tests click at fixed points of the 200 x
        // 200 face. Null comes back after a recorded failure, and the callers stop on it.
        auto* widget = qobject_cast<Widget_Block_Light_Dimm*>(made(2003, 10, 10, 200, 200));
        EXPECT_NE(widget, nullptr);
        if (!widget)
            return nullptr;
        if (switchLinked)
            widget->record.link(Widget_Block_Light_Dimm::Link_Switch)->address = first();
        // With the dimming alone it gets the first address, the one sendValue() writes to, so a
        // value sent there drives the level. With both linked the first address belongs to the
        // switch.
        if (dimmingLinked)
            widget->record.link(Widget_Block_Light_Dimm::Link_Dimming)->address = switchLinked ? second() : first();
        // White ground and black text, independent of the theme, so that counting dark and yellow
        // pixels has a known contrast. They take effect with the applyParams() below.
        widget->record.parameters[1].value = "ffffff";
        widget->record.parameters[2].value = "000000";
        widget->applyParams();
        return widget;
    }
    static Widget_Block_Light_Dimm_Dialog* dialogOf(Widget_Block_Light_Dimm* widget)
    {
        // ownDialog() is asked only when the widget already has a dialog in its list. A click that
        // opened nothing therefore gives null here, which the cast passes on.
        return qobject_cast<Widget_Block_Light_Dimm_Dialog*>(widget->dialogs.isEmpty() ? nullptr
                                                                                          : widget->ownDialog());
    }
    static bool dialogShown(Widget_Block_Light_Dimm* widget)
    {
        Widget_Block_Light_Dimm_Dialog* dialog = dialogOf(widget);
        return dialog && dialog->isVisible();
    }
};

TEST_F(LightDimmTest, RegistersItsTwoSlotsAndTheCommonParametersOnly)
{
    Widget_Block_Light_Dimm* widget = dimmer(false, false);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->record.linkCount(), 2);
    EXPECT_EQ(widget->record.parameters.size(), 3u);
    EXPECT_EQ(widget->record.parameters[0].value, "Beleuchtung/Dimmer");
    EXPECT_NE(widget->lampOn, nullptr);
    EXPECT_NE(widget->lampOff, nullptr);
    // Both pictures being loaded is not enough: the same file used twice would pass the null
    // checks, yet the lamp could not show its state.
    EXPECT_FALSE(widget->lampOn->toImage() == widget->lampOff->toImage());
}

TEST_F(LightDimmTest, TheActualTextStaysBetweenTheLampAndTheGearInEveryLanguage)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    struct Row {
        const char* name;
        bool inEnglish;
        int side;
    };
    // The English label is the longer one, so it is also tried on a small and a large face. The
    // room between the icons and the size of the font both change with the side.
    const Row rows[] = {
        {"german", false, 200}, {"english", true, 200}, {"english_small", true, 90}, {"english_large", true, 320},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.inEnglish)
            QCoreApplication::installTranslator(&english);
        Widget_Block_Light_Dimm* widget = dimmer(true, true);
        ASSERT_NE(widget, nullptr);
        widget->setGeometryInt(10, 10, row.side, row.side);
        // Hands the level to the widget directly, without a controller, as only the layout of the
        // text matters here.
        widget->takeDimming(85);
        EXPECT_EQ(widget->actualText().startsWith("Actual"), row.inEnglish) << widget->actualText().toStdString();
        // Called while the language is still active, because actualText() builds its label at the
        // time of the call and would be German after the removal.
        expectTextClearOfIcons(widget->actualTextRect, widget->actualRow, {widget->lampCell, widget->gearCell},
                               widget->actualFont, widget->actualText());
        QCoreApplication::removeTranslator(&english);
    }
}

TEST_F(LightDimmTest, AtItsDefaultSizeTheValueAndTheCaptionAreWhole)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    struct Row {
        const char* name;
        bool inEnglish;
        const char* actual; //!< the top row's text as drawn; null: any that ends with the whole value
    };
    const Row rows[] = {{"german", false, "Ist: 29.5"}, {"english", true, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.inEnglish)
            QCoreApplication::installTranslator(&english);
        Widget_Block_Light_Dimm* widget = dimmer(true, true);
        ASSERT_NE(widget, nullptr);
        widget->setGeometryInt(10, 10, 140, 140); // 135 on the grid
        widget->takeDimming(29.5);
        const QImage shot = shotOf(widget); // laid out at its size, as drawn
        // Copied with its font before the translator goes, since the checks below concern the text
        // as it was drawn in this language.
        const FittedText actual = widget->shownActual();
        QCoreApplication::removeTranslator(&english);
        // The longer English label shrinks the text or, where even that
        // would cut the value ("Actual: 2…"), leaves the value alone.
        if (row.actual) {
            EXPECT_EQ(actual.text.toStdString(), row.actual);
        }
        EXPECT_TRUE(actual.text.endsWith(QStringLiteral("29.5"))) << actual.text.toStdString();
        EXPECT_FALSE(actual.text.contains(QChar(0x2026))) << "nothing cut";
        EXPECT_LE(QFontMetrics(actual.font).horizontalAdvance(actual.text), widget->actualTextRect.width());

        // The caption "Beleuchtung/Dimmer" (or its translation) shrinks into
        // its band rather than run over the face's edge.
        const QRect band = widget->captionBand;
        // Stays at -1 when no dark pixel is found, so a caption that is not drawn at all fails the
        // first check below instead of passing the second.
        int rightmostInk = -1;
        // Only the band's rows are scanned, but over nearly the full width of the face. Text
        // running out of the band to the right is found that way; a search inside the band could
        // not see it.
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = 1; x < shot.width() - 1; ++x) // inside the border
                if (qGray(shot.pixel(x, y)) < 128)
                    rightmostInk = std::max(rightmostInk, x);
        EXPECT_GE(rightmostInk, band.left() + band.width() / 2) << "a caption is drawn";
        EXPECT_LE(rightmostInk, band.right()) << "and ends inside its band";
    }
}

TEST(BlockFaceText, ALabelGivesWayBeforeItsValueIsCut)
{
    QFont font;
    font.setPixelSize(40);
    const QString label = QStringLiteral("Actual: ");
    const QString value = QStringLiteral("29.5");
    // Widths are measured with the font in use and the cases derived from them, so the test does
    // not depend on which font the platform supplies.
    const int whole = QFontMetrics(font).horizontalAdvance(label + value);
    const int valueAlone = QFontMetrics(font).horizontalAdvance(value);
    struct Row {
        const char* name;
        int width;
        bool labelled; //!< label and value shown; else the value alone
    };
    // At three quarters of the width the text still fits at about 30 of its 40 pixels. A third
    // would need less than half the size, so the label is dropped; max() makes sure that the value
    // alone has room even at full size.
    const Row rows[] = {
        {"room_for_both", whole + 4, true},
        {"both_a_little_smaller", whole * 3 / 4, true},
        {"only_the_value_whole", std::max(valueAlone, whole / 3), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FittedText fitted = fitLabelledValue(font, label, value, row.width);
        EXPECT_EQ(fitted.text, row.labelled ? label + value : value);
        EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), row.width);
    }
}

TEST(BlockFaceText, TheTextRowLeavesBothIconsTheSameRoom)
{
    const QRect row(0, 0, 200, 40);
    struct Case {
        const char* name;
        QRect left;
        QRect right;
        QRect expected;
    };
    // With a margin of 2, the wider left icon ends at 50 and gives an inset of 52 on both sides,
    // leaving 200 - 104 = 96. In the second case the right icon takes 60, so the inset is 62 and
    // 76 remain. Equal insets keep the text centred in the row.
    const Case cases[] = {
        {"wider_left_icon_sets_both_insets", {0, 0, 50, 40}, {170, 5, 30, 30}, {52, 0, 96, 40}},
        {"wider_right_icon_sets_both_insets", {0, 0, 20, 40}, {140, 0, 60, 40}, {62, 0, 76, 40}},
        {"no_icons_the_whole_row", {}, {}, row},
        {"icons_covering_the_row_leave_nothing", {0, 0, 100, 40}, {100, 0, 100, 40}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared by value, so the case without room must return a default QRect and not just
        // some empty one.
        EXPECT_EQ(textRowBetweenIcons(row, c.left, c.right, 2), c.expected);
    }
}

TEST(BlockFaceText, ALongTextShrinksFirstAndLosesItsEndOnlyBelowHalfItsSize)
{
    QFont font;
    font.setPixelSize(40);
    const QString text = QStringLiteral("Actual: 85");
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    const FittedText roomy = fitTextToWidth(font, text, natural + 10);
    EXPECT_EQ(roomy.font.pixelSize(), 40) << "fits as it is";
    EXPECT_EQ(roomy.text, text);

    // Three quarters of the natural width can be reached by a smaller font alone, so the text has
    // to stay complete. The size may go down to 20, half of 40, and no further.
    const FittedText tighter = fitTextToWidth(font, text, natural * 3 / 4);
    EXPECT_LT(tighter.font.pixelSize(), 40);
    EXPECT_GE(tighter.font.pixelSize(), 20);
    EXPECT_EQ(tighter.text, text) << "smaller, but whole";
    EXPECT_LE(QFontMetrics(tighter.font).horizontalAdvance(tighter.text), natural * 3 / 4);

    // At half size the text still takes about half its natural width, twice what a quarter offers.
    // Shrinking stops at 20 and the end is cut off to fit.
    const FittedText narrow = fitTextToWidth(font, text, natural / 4);
    EXPECT_EQ(narrow.font.pixelSize(), 20) << "no smaller than half";
    EXPECT_NE(narrow.text, text) << "elided";
    EXPECT_LE(QFontMetrics(narrow.font).horizontalAdvance(narrow.text), natural / 4);

    EXPECT_TRUE(fitTextToWidth(font, text, 0).text.isEmpty());
}

TEST_F(LightDimmTest, OnlyTheSwitchLinkedTogglesInItsRowAndOpensNothing)
{
    Widget_Block_Light_Dimm* widget = dimmer(true, false);
    ASSERT_NE(widget, nullptr);
    // Grabbed before the connection is made, so it shows the face in its initial state, without a
    // value from the controller.
    const QImage off = shotOf(widget);
    EXPECT_GT(dark(off, widget->switchRow), 20) << "label and switch";
    EXPECT_EQ(yellow(off, widget->lampCell), 0) << "lamp off";
    goOnlineAndOperate();
    const QPoint inSwitchRow = widget->switchRow.center();
    click(widget, inSwitchRow);
    EXPECT_EQ(widget->switchValue, 1);
    click(widget, inSwitchRow);
    EXPECT_EQ(widget->switchValue, 0);
    click(widget, inSwitchRow);
    // Three clicks write 1, 0 and 1 to the switch's address. The order counts as well: a write
    // that is lost or sent twice would make the list differ.
    EXPECT_EQ(writtenTo(first()), (std::vector<double>{1, 0, 1}));
    EXPECT_GT(yellow(shotOf(widget), widget->lampCell), 5) << "lamp on with the switch";
    // Points in the other areas of the face, clicked while the switch is on. With no dimming
    // linked they must not open a dialog, and the value is checked after the loop to see that none
    // of them toggled.
    for (const QPoint& elsewhere : {widget->lampCell.center(), widget->setRow.center(), widget->captionBand.center(),
                                    widget->gearCell.center()}) {
        SCOPED_TRACE(elsewhere.y());
        click(widget, elsewhere);
        EXPECT_FALSE(dialogShown(widget));
    }
    EXPECT_EQ(widget->switchValue, 1) << "only the switch row toggles";
}

TEST_F(LightDimmTest, OnlyTheDimmingLinkedShowsTheLevelWithoutASwitch)
{
    Widget_Block_Light_Dimm* widget = dimmer(false, true);
    ASSERT_NE(widget, nullptr);
    goOnlineAndOperate();
    // Inside the switch row's margin nothing but the background.
    const QRect switchInside = widget->switchRow.adjusted(2, 2, -2, -2);
    EXPECT_EQ(dark(shotOf(widget), switchInside), 0) << "no switch drawn";
    EXPECT_EQ(yellow(shotOf(widget), widget->lampCell), 0);
    EXPECT_GT(dark(shotOf(widget), widget->setRow), 20) << "the set value row";
    // Arrives at the first address, which dimmer() gave to the dimming here. With no switch
    // linked, the level decides about the lamp: 35 lights it and 0 puts it out.
    sendValue(35);
    EXPECT_EQ(widget->dimmingValue, 35);
    EXPECT_EQ(widget->dimmingText(), "35");
    EXPECT_GT(yellow(shotOf(widget), widget->lampCell), 5) << "lamp on above 0";
    sendValue(0);
    EXPECT_EQ(yellow(shotOf(widget), widget->lampCell), 0) << "off at 0";

    click(widget, widget->switchRow.center());
    // The row reacts even though no switch is drawn in it. The new value stays inside the widget,
    // because without a link there is no address to write it to.
    EXPECT_EQ(widget->switchValue, 1) << "toggled, though not drawn";
    EXPECT_FALSE(dialogShown(widget));
    EXPECT_TRUE(written().empty()) << "an unlinked switch writes nothing";
    click(widget, widget->captionBand.center());
    EXPECT_FALSE(dialogShown(widget)) << "the caption band only repaints";
    click(widget, widget->setRow.center());
    EXPECT_TRUE(dialogShown(widget));
}

TEST_F(LightDimmTest, ClicksOpenTheDialogOnlyWhileTheDimmingIsLinked)
{
    struct Row {
        const char* name;
        bool dimmingLinked;
        int transparency;
        QPoint at;
        bool opens;
    };
    // The points belong to a face of 200 x 200. At transparency 100 the area clicked decides; at 0
    // the caption and the switch row open the dialog too. In both settings nothing opens unless
    // the dimming is linked.
    const Row rows[] = {
        {"lamp", true, 100, QPoint(20, 20), true},
        {"gear", true, 100, QPoint(180, 20), true},
        {"actual_row", true, 100, QPoint(100, 25), true},
        {"set_row", true, 100, QPoint(100, 75), true},
        {"caption", true, 100, QPoint(100, 180), false},
        {"transparent_caption", true, 0, QPoint(100, 180), true},
        {"transparent_switch_row", true, 0, QPoint(100, 125), true},
        {"transparent_without_dimming", false, 0, QPoint(100, 75), false},
        {"set_row_without_dimming", false, 100, QPoint(100, 75), false},
    };
    operate();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Widget_Block_Light_Dimm* widget = dimmer(true, row.dimmingLinked);
        ASSERT_NE(widget, nullptr);
        widget->record.transparency = row.transparency;
        click(widget, row.at);
        EXPECT_EQ(dialogShown(widget), row.opens);
        EXPECT_EQ(widget->switchValue, 0) << "no toggle";
        // Each row puts its widget at the same place, so the previous one has to go first. Its
        // dialog must not stay open into the next row either.
        delete widget;
    }
}

TEST_F(LightDimmTest, OnAndOffWriteBothSlotsAndTheSwitchFollowsTheController)
{
    Widget_Block_Light_Dimm* widget = dimmer(true, true);
    ASSERT_NE(widget, nullptr);
    goOnlineAndOperate();
    click(widget, widget->setRow.center());
    Widget_Block_Light_Dimm_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->slider->minimum, 0);
    EXPECT_EQ(dialog->slider->maximum, 100);
    EXPECT_EQ(dialog->slider->step, 1);

    // One click changes two things at different speeds: level and slider at once, the switch value
    // when the controller sends it back.
    click(dialog, dialog->onButton.center().toPoint());
    EXPECT_EQ(widget->dimmingValue, 100);
    EXPECT_EQ(dialog->slider->value(), 100) << "the slider follows at once";
    // Has to be checked before the wait below, during which the echo arrives and sets the value to
    // 1.
    EXPECT_EQ(widget->switchValue, 0) << "the switch waits for the controller";
    // Compared with its order: the switch is written first and the level second.
    const std::vector<std::pair<DB_Address, double>> on = {{first(), 1}, {second(), 100}};
    EXPECT_EQ(written(), on);
    EXPECT_TRUE(linktest::waitFor([&] { return widget->switchValue == 1; })) << "the echo sets the switch";

    // Forgets the writes of the on circle, so that the list compared next holds those of the off
    // circle alone.
    simulator->clearReceived();
    click(dialog, dialog->offButton.center().toPoint());
    EXPECT_EQ(widget->dimmingValue, 0);
    EXPECT_EQ(dialog->slider->value(), 0);
    const std::vector<std::pair<DB_Address, double>> off = {{first(), 0}, {second(), 0}};
    EXPECT_EQ(written(), off);
    EXPECT_TRUE(linktest::waitFor([&] { return widget->switchValue == 0; }));
    EXPECT_TRUE(dialog->isVisible());
    click(dialog, dialog->footerButton.center().toPoint());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(LightDimmTest, KeypadAndSliderWriteTheDimmingValue)
{
    Widget_Block_Light_Dimm* widget = dimmer(true, true);
    ASSERT_NE(widget, nullptr);
    goOnlineAndOperate();
    click(widget, widget->lampCell.center());
    Widget_Block_Light_Dimm_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(dialog && dialog->isVisible());
    click(dialog, dialog->actualArea.center().toPoint());
    // Must be checked before the set value is clicked, because from then on the dialog has a
    // keypad.
    EXPECT_FALSE(dialog->keypad) << "the actual value opens nothing";
    click(dialog, dialog->setArea.center().toPoint());
    ASSERT_TRUE(dialog->keypad && dialog->keypad->isVisible());
    EXPECT_EQ(dialog->keypad->minimum, 0);
    EXPECT_EQ(dialog->keypad->maximum, 100);
    EXPECT_EQ(dialog->keypad->entryText, "0");
    type(dialog->keypad, QStringLiteral("42"));
    EXPECT_EQ(widget->dimmingValue, 42);
    EXPECT_EQ(widget->dimmingText(), "42") << "both value rows and both dialog texts show it";
    EXPECT_EQ(writtenTo(second()), std::vector<double>{42});

    simulator->clearReceived();
    click(dialog, dialog->setArea.center().toPoint());
    // 250 lies above the maximum of 100. The entry is limited and not refused, and the limited
    // value is also what reaches the controller.
    type(dialog->keypad, QStringLiteral("250"));
    EXPECT_EQ(widget->dimmingValue, 100) << "the keypad keeps 0 to 100";
    EXPECT_EQ(writtenTo(second()), std::vector<double>{100});

    simulator->clearReceived();
    // The slider is vertical: the percentage gives the y coordinate and half the width the x.
    // Asking the slider for the position keeps the test free of its margins.
    const QPoint low(dialog->slider->width() / 2, static_cast<int>(dialog->slider->positionOfPercent(25)));
    click(dialog->slider, low);
    EXPECT_EQ(widget->dimmingValue, 25);
    EXPECT_EQ(writtenTo(second()), (std::vector<double>{25, 25})) << "press and release";
    EXPECT_TRUE(writtenTo(first()).empty()) << "the slider leaves the switch alone";

    // The slider is set from the dimming value at the next opening.
    click(dialog, dialog->footerButton.center().toPoint());
    sendValue(60); // 1/2/3 is the switch here
    // The switch takes over what the controller sends without reducing it to 0 or 1. Since the
    // level stays at 25, the reopened slider must show 25; 60 would mean that it had read the
    // wrong slot.
    EXPECT_EQ(widget->switchValue, 60);
    click(widget, widget->setRow.center());
    EXPECT_EQ(dialog->slider->value(), 25);
}
