// The colour picker on a shown page in the operating mode against the
// controller simulator on loopback: the conversions between channels and
// percentages, picking on the wheel and what reaches the links on the 300 ms
// ticks, recalling and storing presets with the 100 ms ticks, the white
// slider, and when the presets are asked for (600) and sent (602).

#include "BlockCommandFixture.h"

#include "Simulator_Runtime.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_RGBW.h"
#include "Widget_Block_RGBW_Dialog.h"
#include "Widget_Settings_RGBW_Block.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <string>

// Checks the free conversion functions on their own, without a page or connection. They carry
// colours between the 0 to 255 channels of a QColor and the 0 to 100 percentages on the links, so
// a shift in rounding or limiting here changes what the dialog tests further down see.
TEST(ColourPickerConversion, ChannelsAndPercentages)
{
    // Percentages with the channel they must give. 50 percent is 127.5 and rounds up to 128, 20
    // percent is exactly 51. Input outside 0 to 100 is limited first, so 255 percent gives 255 and
    // -5 gives 0; NaN has to end as 0 as well.
    struct ToChannel {
        double percent;
        int channel;
    };
    for (const ToChannel& row : {ToChannel{0, 0}, ToChannel{20, 51}, ToChannel{50, 128}, ToChannel{100, 255},
                                 ToChannel{255, 255}, ToChannel{-5, 0}, ToChannel{std::nan(""), 0}})
        EXPECT_EQ(channelFromPercent(row.percent), row.channel) << row.percent;
    EXPECT_EQ(percentFromChannel(0), 0.0);
    // One channel step is worth about 0.39215687 percent, slightly more than 100/255. 51 steps
    // therefore give a little over 20, and 255 steps would pass 100 without the upper limit
    // checked next.
    EXPECT_NEAR(percentFromChannel(51), 20.000000374, 1e-9);
    EXPECT_EQ(percentFromChannel(255), 100.0) << "100.0000019 is limited";
    EXPECT_EQ(percentFromChannel(-3), 0.0);

    // QColor keeps 16-bit channels: the HSL lightness of red is 0.4999924.
    EXPECT_NEAR(lightnessSliderValue(QColor(255, 0, 0)), 50.0, 0.01);
    // The lightness slider runs against the HSL lightness: white, with lightness 1, sits at 0 and
    // black at 100.
    EXPECT_NEAR(lightnessSliderValue(Qt::white), 0.0, 1e-9);
    EXPECT_NEAR(lightnessSliderValue(Qt::black), 100.0, 1e-9);
    // Slider 75 means an HSL lightness of 0.25. For pure red that leaves a red channel of about
    // 127.5, which becomes 128, while green and blue stay 0.
    const QColor darker = withLightness(QColor(255, 0, 0), 75);
    EXPECT_EQ(darker, QColor(128, 0, 0));
    EXPECT_EQ(withLightness(QColor(255, 0, 0), 0), QColor(Qt::white));
}

// Drives the picker by calling the page's tick handler directly instead of waiting for real time.
// A test can so place a press, an exact number of ticks and a release in a fixed order and then
// look at the dialog, the widget and the received telegrams.
class ColourPickerTest : public BlockCommandFixture
{
protected:
    // A picker on the page; with `white` its four links, else three.
    Widget_Block_RGBW* picker(bool white = true)
    {
        // The checks in this helper are EXPECT and not ASSERT because a fatal assertion needs a
        // function returning void. The pointer is tested again before use for the same reason, and
        // a caller can get null.
        auto* widget = qobject_cast<Widget_Block_RGBW*>(linkedWidget(2012));
        EXPECT_NE(widget, nullptr);
        if (widget && !white)
            widget->record.link(Widget_Block_RGBW::Link_White)->address = DB_Address();
        // Has to come after the white address is emptied: whiteLinked, and with it the visibility
        // of the white slider, must reflect the changed link.
        if (widget)
            widget->applyParams();
        return widget;
    }
    // Opens the dialog with a tap in the operating mode.
    Widget_Block_RGBW_Dialog* open(Widget_Block_RGBW* widget)
    {
        // The operating mode must be on before the tap, since the tap is meant to operate the
        // widget rather than edit it. The dialog is fetched afterwards, when the tap has opened
        // it.
        operate(true);
        tap(widget, QPoint(60, 60));
        Widget_Block_RGBW_Dialog* dialog = widget->dialog();
        EXPECT_TRUE(shown(dialog));
        return dialog;
    }
    static void pressAt(QWidget* target, QPointF at)
    {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    static void releaseAt(QWidget* target, QPointF at)
    {
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    // Sends a move as it looks during a drag: no button caused the event, but the left one is
    // reported as held. The event is built by hand to fix both values, and sendEvent delivers it
    // before returning, so the preview can be checked on the next line.
    static void dragTo(QWidget* target, QPointF at)
    {
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at.toPoint()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    // Hands the page `count` ticks of the given period in milliseconds. Ticks of 100 and 300 are
    // independent here: three ticks of 100 do not add up to one of 300.
    void ticks(int period, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            page->onTimerTick(period);
    }
    // A point on the wheel at that fraction of the radius and angle (degrees, 0 right, counter-clockwise).
    static QPointF onWheel(const Widget_Block_RGBW_Dialog* dialog, double fraction, double degrees)
    {
        const QPointF centre = dialog->wheelRect.center();
        const double radius = dialog->wheelRect.width() / 2.0 * fraction;
        const double a = degrees * 3.14159265358979 / 180.0;
        // The sine is subtracted because widget coordinates grow downwards. At 90 degrees and
        // fraction 0.9 the point lies 0.9 radii above the centre.
        return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
    }
    // Counts the frames of one command since the last clearReceived(). Frames arrive
    // asynchronously, so tests wrap an expected count in waitFor, or spin first when they expect
    // no further frame.
    int count(int command) const
    {
        const std::vector<int> all = receivedCommands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
};

// Clicks outside the circle and then near its rim at four angles. The corner click is inside the
// bounding rectangle, so it shows that the pick is decided by the round wheel and not by wheelRect
// alone.
TEST_F(ColourPickerTest, WheelPicksItsColourButNotTheCorners)
{
    Widget_Block_RGBW* widget = picker();
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    // Without an image the later clicks would have no wheel to pick from, so the test stops here.
    ASSERT_FALSE(dialog->wheelImage.isNull());
    const QColor before = dialog->pickedColor;
    pressAt(dialog, dialog->wheelRect.topLeft() + QPointF(3, 3));
    releaseAt(dialog, dialog->wheelRect.topLeft() + QPointF(3, 3));
    EXPECT_EQ(dialog->pickedColor, before) << "the corner shows the background";

    struct Row {
        double degrees;
        int hue;
    };
    // The hues are not spread evenly: the upper half of the wheel covers 0 to 120 and the lower
    // half the remaining 240. That is why 90 degrees is yellow with hue 60, while 270 degrees is
    // blue with hue 240.
    for (const Row& row : {Row{0, 0}, Row{90, 60}, Row{180, 120}, Row{270, 240}}) {
        SCOPED_TRACE(row.degrees);
        const QPointF at = onWheel(dialog, 0.93, row.degrees);
        pressAt(dialog, at);
        releaseAt(dialog, at);
        const int hue = dialog->pickedColor.hsvHue();
        // Hue is circular, so the shorter way round is compared. A picked hue of 355 against an
        // expected 0 differs by 355 one way and 5 the other, and 5 is within the tolerance of 8.
        EXPECT_LE(std::min(std::abs(hue - row.hue), 360 - std::abs(hue - row.hue)), 8) << hue;
        EXPECT_GT(dialog->pickedColor.hsvSaturation(), 200);
        EXPECT_EQ(dialog->currentColor, dialog->pickedColor);
        EXPECT_NEAR(dialog->lightnessSlider->value(), lightnessSliderValue(dialog->pickedColor), 1e-9)
            << "the lightness slider follows the picked colour";
    }
}

// Separates the two speeds of the dialog: a press or drag changes currentColor immediately, while
// the links are written on the 300 ms tick and then only if the colour has changed since the last
// write.
TEST_F(ColourPickerTest, DraggingShowsAtOnceAndWritesOnlyChangesOnTheSlowTick)
{
    goOnline();
    Widget_Block_RGBW* widget = picker();
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    // Drops what going online and opening the dialog may have sent, so the telegram count of zero
    // below belongs to the drag alone.
    simulator->clearReceived();

    pressAt(dialog, onWheel(dialog, 0.9, 0));
    const QColor red = dialog->currentColor;
    // 240 degrees lies between the green at 180 and the blue at 270, close enough to blue for a
    // high blue and a low red channel.
    dragTo(dialog, onWheel(dialog, 0.9, 240));
    EXPECT_GT(dialog->currentColor.blue(), 200) << "the preview follows the drag at once";
    EXPECT_LT(dialog->currentColor.red(), 100);
    releaseAt(dialog, onWheel(dialog, 0.9, 240));
    const QColor blue = dialog->currentColor;
    EXPECT_NE(blue, red);
    ticks(100, 5);
    // Gives a telegram sent too early the time to arrive; without the wait the zero would prove
    // nothing.
    linktest::spin(50);
    EXPECT_EQ(telegramCount(), 0) << "nothing before the 300 ms tick";

    ticks(300);
    EXPECT_EQ(widget->rgbColor, blue) << "the face shows what was written (before any answer)";
    const std::vector<double> sentBlue = waitForSentTo(Widget_Block_RGBW::Link_Blue, 1);
    // The tolerance allows for the percentage losing digits on its way through the telegram.
    EXPECT_NEAR(sentBlue.back(), percentFromChannel(blue.blue()), 1e-3);
    // The red picked by the press was never written. A single telegram on the red link shows that
    // the tick sends the latest colour and not the steps of the drag.
    EXPECT_EQ(waitForSentTo(Widget_Block_RGBW::Link_Red, 1).size(), 1u);
    ticks(300, 2);
    linktest::spin(100);
    EXPECT_EQ(sentTo(Widget_Block_RGBW::Link_Blue).size(), 1u) << "two ticks without a change send nothing";
}

// A preset held for more than 15 ticks of 100 ms stores the current colour, and storing ends the
// press. The test checks both sides of that limit, then the message to the controller, and finally
// that letting go is not taken for a short click.
TEST_F(ColourPickerTest, HeldPresetIsStoredAndSentAndItsReleaseRecallsNothing)
{
    goOnline();
    Widget_Block_RGBW* widget = picker();
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    pressAt(dialog, onWheel(dialog, 0.9, 120));
    releaseAt(dialog, onWheel(dialog, 0.9, 120));
    const QColor current = dialog->currentColor;
    ticks(300);
    // Waits for the wheel colour to arrive before the list is cleared; otherwise its telegrams
    // could turn up among the frames examined later.
    waitForSentTo(Widget_Block_RGBW::Link_Green, 1);
    simulator->clearReceived();

    const QPointF preset3 = dialog->presetRects[3].center();
    pressAt(dialog, preset3);
    ticks(100, 15);
    // 15 ticks are still a press in progress. The 16th one stores and sets pressedPreset to -1,
    // the value for no preset pressed.
    EXPECT_EQ(dialog->holdTicks, 15);
    ticks(100);
    EXPECT_EQ(dialog->pressedPreset, -1);
    const std::string stored = widget->settings.presets[3];
    // Green is the second field of the stored text. The stored percentages are compared with the
    // channel of the colour shown at the time of the hold.
    EXPECT_NEAR(Widget_Settings_RGBW_Block::presetGreen(stored), percentFromChannel(current.green()), 0.01);
    ASSERT_TRUE(linktest::waitFor([&] { return count(Network_Command::Widget_Data_Store) == 1; }));
    const std::string sent = receivedText(Network_Command::Widget_Data_Store);
    // The whole set is sent after a change to one preset: the widget's id, a semicolon, then the
    // serialized presets. The count of eight '#' pins the number of entries in it.
    EXPECT_EQ(sent, widget->record.id + ";" + widget->settings.serialize());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '#'), 8);
    // The button is still down during these ticks. They must not store again, which the total of 2
    // at the end relies on.
    ticks(100, 5);

    // Another colour, then the release on the preset: no recall.
    pressAt(dialog, onWheel(dialog, 0.9, 0));
    releaseAt(dialog, onWheel(dialog, 0.9, 0));
    const QColor red = dialog->currentColor;
    pressAt(dialog, preset3);
    ticks(100, 16);
    releaseAt(dialog, preset3);
    EXPECT_EQ(dialog->currentColor, red) << "the release after storing recalls nothing";
    EXPECT_EQ(dialog->holdTicks, 0);
    // The second hold overwrites the same preset, this time with the red from angle 0, whose red
    // channel is full.
    EXPECT_NEAR(Widget_Settings_RGBW_Block::presetRed(widget->settings.presets[3]), 100, 0.01) << "stored again";
    EXPECT_TRUE(linktest::waitFor([&] { return count(Network_Command::Widget_Data_Store) == 2; }));
}

// Recall happens on release, and only if press and release hit the same preset. It sets the colour
// and both sliders at once but leaves the links to the next 300 ms tick.
TEST_F(ColourPickerTest, ShortClickRecallsAndPressOnOneReleaseOnAnotherDoesNot)
{
    goOnline();
    Widget_Block_RGBW* widget = picker();
    // The fields are red, green, blue and white in percent, then the position of the lightness
    // slider.
    widget->settings.presets[0] = "100/0/0/30/50";
    widget->settings.presets[1] = "0/100/0/0/75";
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    simulator->clearReceived();

    pressAt(dialog, dialog->presetRects[0].center());
    ticks(100, 3);
    releaseAt(dialog, dialog->presetRects[0].center());
    EXPECT_EQ(dialog->currentColor, QColor(255, 0, 0));
    // The white slider is reversed, so a stored white of 30 puts it at 100 - 30 = 70. The link
    // itself still gets 30, as checked after the tick.
    EXPECT_DOUBLE_EQ(dialog->whiteSlider->value(), 70);
    // Exactly 50 is the stored fifth field. A value calculated from the red would miss it
    // slightly, because the HSL lightness of red is not exactly one half.
    EXPECT_DOUBLE_EQ(dialog->lightnessSlider->value(), 50);
    linktest::spin(30);
    EXPECT_EQ(telegramCount(), 0) << "the links follow on the next 300 ms tick";
    ticks(300);
    EXPECT_EQ(waitForSentTo(Widget_Block_RGBW::Link_Red, 1).back(), 100);
    EXPECT_EQ(waitForSentTo(Widget_Block_RGBW::Link_White, 1).back(), 30);

    pressAt(dialog, dialog->presetRects[1].center());
    releaseAt(dialog, dialog->presetRects[2].center());
    EXPECT_EQ(dialog->currentColor, QColor(255, 0, 0)) << "released on another preset";
}

// The sixth preset, index 5, is the exception to storing by holding: it takes zeros in place of
// the current colour and so serves as a fixed black.
TEST_F(ColourPickerTest, SixthPresetHeldStoresZerosAndTurnsBlack)
{
    Widget_Block_RGBW* widget = picker();
    widget->settings.presets[5] = "100/100/0/0/50";
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    const QPoint centre = dialog->presetRects[5].center().toPoint();
    // The centre of a preset is painted in its colour: 100 percent red and green give yellow
    // before the hold.
    EXPECT_EQ(dialog->grab().toImage().pixelColor(centre), QColor(255, 255, 0));

    pressAt(dialog, dialog->presetRects[5].center());
    ticks(100, 16);
    releaseAt(dialog, dialog->presetRects[5].center());
    EXPECT_EQ(widget->settings.presets[5], "0/0/0/0/0");
    EXPECT_EQ(dialog->grab().toImage().pixelColor(centre), QColor(0, 0, 0));
    // With red, green and blue all 0 the white field decides the colour: 50 percent becomes
    // channel 128 in all three. With white 0 too, as just stored, the same rule gives black.
    EXPECT_EQ(Widget_Block_RGBW_Dialog::presetColor("0/0/0/50/0"), QColor(128, 128, 128))
        << "no colour: the grey of the white value";
}

// The white slider writes without waiting for a tick, and sends red, green and blue along with
// white. The second half repeats a pick with a picker that has no white link.
TEST_F(ColourPickerTest, WhiteSliderWritesAllFourLinksAndIsAbsentWithoutWhite)
{
    goOnline();
    Widget_Block_RGBW* widget = picker();
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    ASSERT_FALSE(dialog->whiteSlider->isHidden());
    // No 300 ms tick follows this pick, so its write stays pending. The slider below nevertheless
    // has to send this red with the white value.
    pressAt(dialog, onWheel(dialog, 0.9, 0));
    releaseAt(dialog, onWheel(dialog, 0.9, 0));
    simulator->clearReceived();

    // The top of the reversed slider is white 100.
    Widget_Base_Slider* slider = dialog->whiteSlider;
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 2));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 2));
    const std::vector<double> white = waitForSentTo(Widget_Block_RGBW::Link_White, 1);
    // The click lands two pixels below the top edge, so the value is near 100 but need not reach
    // it.
    EXPECT_GT(white.front(), 90);
    EXPECT_NEAR(waitForSentTo(Widget_Block_RGBW::Link_Red, 1).front(), percentFromChannel(dialog->currentColor.red()),
                1e-3);
    waitForSentTo(Widget_Block_RGBW::Link_Green, 1);
    waitForSentTo(Widget_Block_RGBW::Link_Blue, 1);

    // The first dialog writes its wheel colour on the next tick, hidden or not.
    ticks(300);
    // Takes the pending write of the first dialog off the list. Left over, its white telegram
    // could be mistaken for one from the picker without white.
    waitForSentTo(Widget_Block_RGBW::Link_White, 2);
    linktest::spin(50);

    // Without the white link: no slider, and slot 3 is never written.
    operate(false);
    Widget_Block_RGBW* plain = picker(false);
    plain->move(300, 10);
    EXPECT_FALSE(plain->whiteLinked);
    Widget_Block_RGBW_Dialog* plainDialog = open(plain);
    EXPECT_TRUE(plainDialog->whiteSlider->isHidden());
    simulator->clearReceived();
    pressAt(plainDialog, onWheel(plainDialog, 0.9, 240));
    releaseAt(plainDialog, onWheel(plainDialog, 0.9, 240));
    ticks(300);
    waitForSentTo(Widget_Block_RGBW::Link_Blue, 1);
    linktest::spin(50);
    // An absence can only be checked after the blue telegram has arrived and some time has passed
    // for others.
    EXPECT_TRUE(sentTo(Widget_Block_RGBW::Link_White).empty());
}

// Follows the hasData flag: opening the dialog asks the controller while it is 0, the answer sets
// it, and a lost connection clears it again. The request count is carried on from 1 to 3 through
// the test.
TEST_F(ColourPickerTest, PresetsAreAskedForOnlyWithoutData)
{
    goOnline();
    Widget_Block_RGBW* widget = picker();
    const std::string id = widget->record.id;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(widget->settings.id, id);
    const std::string presets = "1/2/3/4/5#0/0/0/0/0#";
    // Gives the simulator an answer with just two entries, so presets from index 2 on must keep
    // their defaults.
    simulator->runtime().blockData[id] = presets;
    simulator->clearReceived();

    Widget_Block_RGBW_Dialog* dialog = open(widget);
    ASSERT_TRUE(linktest::waitFor([&] { return widget->settings.hasData != 0; }));
    EXPECT_EQ(count(Network_Command::Widget_Data_Request), 1);
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), id);
    EXPECT_EQ(widget->settings.presets[0], "1/2/3/4/5");
    EXPECT_EQ(widget->settings.presets[2], Widget_Settings_RGBW_Block::defaultPreset(2));

    dialog->hideDialog();
    tap(widget, QPoint(60, 60));
    linktest::spin(50);
    EXPECT_EQ(count(Network_Command::Widget_Data_Request), 1) << "data held: no question";

    // An answer starts with the id of the widget it is for. Here the id differs from that of the
    // picker, so its 9s must be ignored.
    deliver(Network_Command::Widget_Data, text("other;9/9/9/9/9#"));
    EXPECT_EQ(widget->settings.presets[0], "1/2/3/4/5") << "another id changes nothing";
    // The data held may be outdated after a break, so the next opening has to ask again.
    deliver(Network_Command::Link_Lost);
    EXPECT_EQ(widget->settings.hasData, 0);
    dialog->hideDialog();
    tap(widget, QPoint(60, 60));
    ASSERT_TRUE(linktest::waitFor([&] { return count(Network_Command::Widget_Data_Request) == 2; }));
    deliver(Network_Command::Sync_Done);
    linktest::spin(50);
    EXPECT_EQ(count(Network_Command::Widget_Data_Request), 2) << "no reaction to 35";

    // A pasted picker has a new id and asks with it.
    operate(false);
    // Copying works on the selection, so the picker is selected and the page focused first,
    // outside the operating mode.
    widget->setSelected(true);
    QApplication::setActiveWindow(studio.get());
    page->setFocus(Qt::OtherFocusReason);
    page->onEdit_Copy();
    page->onEdit_Paste();
    Widget_Block_RGBW* pasted = nullptr;
    for (Widget_Base* each : page->widgets())
        if (each != widget && qobject_cast<Widget_Block_RGBW*>(each))
            pasted = qobject_cast<Widget_Block_RGBW*>(each);
    // The paste has to give a second picker on the same page; the loop finds it as the one that is
    // not the original.
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted->record.id, id);
    EXPECT_EQ(pasted->settings.id, pasted->record.id);
    // The original holds "1/2/3/4/5" here. The copy starts from the defaults and does not take
    // over presets that belong to another id.
    EXPECT_EQ(pasted->settings.presets[0], Widget_Settings_RGBW_Block::defaultPreset(0));
    pasted->openDialog();
    ASSERT_TRUE(linktest::waitFor([&] { return count(Network_Command::Widget_Data_Request) == 3; }));
    // The two earlier requests carried the old id, so this also relies on receivedText giving the
    // latest one.
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), pasted->record.id);
}

// Feeds link values straight into the widget, with no connection. They colour the face, but a user
// busy in the open dialog does not see the colour jump.
TEST_F(ColourPickerTest, LinkValuesColourTheCircleButNotTheOpenDialog)
{
    Widget_Block_RGBW* widget = picker();
    Widget_Block_RGBW_Dialog* dialog = open(widget);
    const QColor shown = dialog->currentColor;
    widget->onLinkValueChanged(Widget_Block_RGBW::Link_Red, 100);
    widget->onLinkValueChanged(Widget_Block_RGBW::Link_Green, 20);
    widget->onLinkValueChanged(Widget_Block_RGBW::Link_Blue, 0);
    EXPECT_EQ(widget->rgbColor, QColor(255, 51, 0));
    EXPECT_EQ(dialog->currentColor, shown) << "the open dialog keeps its colour";
    dialog->hideDialog();
    // The dialog is closed and the operating mode left before the shot, so the circle is taken
    // from the plain face.
    operate(false);
    const QImage face = shotOf(widget);
    EXPECT_EQ(face.pixelColor(widget->circleRect.center()), QColor(255, 51, 0));
}

// Captions are fixed when the widget is made, so the translator has to be installed only for that
// moment.
TEST_F(ColourPickerTest, LinkCaptionsInGermanAndEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    const std::vector<std::string> german = {"Rot", "Grün", "Blau", "Weiß"};
    const std::vector<std::string> translated = {"Red", "Green", "Blue", "White"};
    for (const auto* expected : {&german, &translated}) {
        if (expected == &translated)
            QCoreApplication::installTranslator(&english);
        Widget_Block_RGBW* widget = picker();
        // Removed before the assertions, so a failed one cannot end the test with English still
        // installed. In the German round nothing is installed and the call has no effect.
        QCoreApplication::removeTranslator(&english);
        ASSERT_EQ(widget->record.linkCount(), 4);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(widget->record.link(slot)->caption, (*expected)[static_cast<std::size_t>(slot)]);
    }
}
