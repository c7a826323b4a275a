// The blinds widget on a shown page: six variables of its own, linked to a
// roller blind or a venetian blind block in the designer, its face and dialog
// for both kinds of blind, and the commands and set values it writes as the
// controller simulator on loopback receives them.

#include "BlockCommandFixture.h"
#include "PropertiesPanelProbe.h"

#include "WidgetGeometry.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_Blinder.h"
#include "Widget_Block_Blinder_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Value.h"
#include "Widget_Param_Kind.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

using Blinder = Widget_Block_Blinder;
using Dialog = Widget_Block_Blinder_Dialog;

// The slot constants also serve as indices into variable(slot), sentTo(slot) and
// record.link(slot): slot n is expected to hold the address of variable n, which is what lets the
// loops below compare slots by number.
constexpr int Short = Blinder::Link_Short;
constexpr int Long = Blinder::Link_Long;
constexpr int Height = Blinder::Link_Height;
constexpr int Lamella = Blinder::Link_Lamella;
constexpr int HeightActual = Blinder::Link_Height_Actual;
constexpr int LamellaActual = Blinder::Link_Lamella_Actual;

} // namespace

// Adds to the command fixture what the blinds tests share: variables for slots 4 and 5, widgets
// linked as either kind of blind, a pixel count for checking what is painted, and a reading of the
// values sent that waits until earlier writes have come in.
class BlinderTest : public BlockCommandFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since the loop only adds to the groups that the fixture already set
        // up.
        BlockCommandFixture::SetUp();
        // The fixture has the first four; the widget has six slots.
        for (int slot = 4; slot < 6; ++slot) {
            const DB_Address a = variable(slot);
            project().addressDatabase().addSubGroup(DB_Address_Sub_Group(
                a.main, a.middle, a.sub, "Var " + std::to_string(slot), DataType_Float32, 1));
        }
    }
    void TearDown() override
    {
        // The mode is switched off before the base tears down. The check allows for a set-up that
        // failed before there was a studio.
        if (studio)
            studio->operatingMode = false;
        BlockCommandFixture::TearDown();
    }

    // A venetian blind: every slot linked. A roller blind: the lamella slots unlinked.
    Blinder* blinder(bool lamellas, int x = 10, int y = 10)
    {
        // The cast gives null for a widget of another type. A fatal assertion cannot be used in a
        // function that returns a value, so the steps below test the pointer again and callers may
        // receive null.
        auto* widget = qobject_cast<Blinder*>(linkedWidget(2002, x, y));
        EXPECT_NE(widget, nullptr);
        if (widget && !lamellas) {
            // A default-constructed address means "not linked". linkedWidget() has filled every
            // slot by now, so a roller blind is made by taking two links away.
            widget->record.link(Lamella)->address = DB_Address();
            widget->record.link(LamellaActual)->address = DB_Address();
        }
        if (widget)
            widget->applyParams();
        return widget;
    }
    Dialog* open(Blinder* widget)
    {
        // The widget opens its dialog on a tap only in operating mode. The value row is tapped
        // because it lies on none of the face's command keys. The dialog can still be null if the
        // tap failed, so callers assert on the result.
        operate(true);
        tap(widget, widget->valueRow.center());
        EXPECT_TRUE(shown(widget->dialog()));
        return widget->dialog();
    }
    // Pixels in the rectangle that differ from the widget's background.
    static int ink(QWidget* widget, const QRect& area, const QColor& background)
    {
        // Only the area is grabbed, so the image starts at 0, 0. Each pixel that is not exactly
        // the background colour counts, including blended text edges, so callers compare the
        // result with zero and not with an exact number.
        const QImage image = widget->grab(area).toImage();
        // A null image would skip both loops and return 0, and a test that expects nothing painted
        // would then pass without having looked at anything.
        EXPECT_FALSE(image.isNull());
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) != background ? 1 : 0;
        return count;
    }
    // Every value the simulator received for the six variables, in order, as (slot, value),
    // once a marker written after them has arrived (the link keeps the order).
    std::vector<std::pair<int, double>> sentSoFar(Widget_Base* writer)
    {
        // The count is taken before the marker is written so that its arrival shows as an
        // increase. Without that wait, a test expecting no telegram could pass merely because the
        // telegram was still on its way.
        const int before = telegramCount();
        EXPECT_TRUE(writer->writeAddressValue(42, DB_Address(1, 2, 3)));
        EXPECT_TRUE(linktest::waitFor([&] { return telegramCount() > before; }));
        linktest::spin(30);
        // The result is grouped by slot, and the order of arrival is kept only within a slot.
        // Stop, up, down and up, stop, down both read as {Short, 0}, {Long, 0}, {Long, 1}, so
        // expected lists must be written in slot order.
        std::vector<std::pair<int, double>> values;
        for (int slot = 0; slot < 6; ++slot)
            for (double value : sentTo(slot))
                values.emplace_back(slot, value);
        return values;
    }
    // Where the slider sits in the dialog (the slider's own geometry() is its track's).
    static QRect placed(const QWidget* slider) { return slider->geometry(); }
    static QPoint sliderPoint(Widget_Base_Slider* slider, double percent)
    {
        // The track's pixels are coarser than whole percents: the pixel the slider reads as that value.
        const int x = slider->width() / 2;
        // Scans the middle column from the top and takes the first pixel that the slider itself
        // turns into the wanted value. A position computed from the percent could land on a
        // neighbouring value, and the exact comparisons in the drag test would fail.
        for (int y = 0; y < slider->height(); ++y)
            if (slider->valueOfPercent(slider->percentAt(x, y)) == percent)
                return QPoint(x, y);
        // This failure does not stop the test; the computed position is returned so that the
        // caller still has a point to use.
        ADD_FAILURE() << "no pixel for " << percent;
        return QPoint(x, qRound(slider->positionOfPercent(percent)));
    }
    static void enter(Widget_Dialog_Input_Value* keypad, const QString& entry)
    {
        // The text is put straight into the keypad and only the OK key is really clicked, so the
        // tests cover what is done with a finished entry, not the digit keys.
        keypad->entryText = entry;
        QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier,
                          keypad->keys.at(Widget_Dialog_Input_Value::Key_Ok).center().toPoint());
    }
};

TEST_F(BlinderTest, SlotsAndParametersAreRegistered)
{
    // This widget comes from made() and not from linkedWidget(), so the checks below see its
    // initial parameters and values.
    auto* widget = qobject_cast<Blinder*>(made(2002, 10, 10, 135, 135));
    ASSERT_NE(widget, nullptr);
    const char* const captions[] = {"Kurzzeit",     "Langzeit",     "Höhe Wert",
                                    "Lamelle Wert", "Höhe Istwert", "Lamelle Istwert"};
    // The sizes are asserted before the indexed reads that follow, so a missing slot or parameter
    // ends the test instead of reading out of range.
    ASSERT_EQ(widget->record.linkCount(), 6);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(widget->record.link(slot)->caption, captions[slot]) << slot;
    ASSERT_EQ(widget->record.parameters.size(), 4u);
    EXPECT_EQ(widget->record.parameters[0].value, "Rollo");
    EXPECT_EQ(widget->record.parameters[3].caption, "ID");
    EXPECT_EQ(widget->record.parameters[3].kind, Param_Text);
    EXPECT_EQ(widget->record.parameters[3].value, "");
    EXPECT_FALSE(widget->hasLamellas());
    for (double value : {widget->heightSet, widget->lamellaSet, widget->heightActual, widget->lamellaActual})
        EXPECT_EQ(value, 0.0);

    widget->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(widget, true);
    // The whole outline is compared, so an extra row in the panel fails as well as a missing one.
    // The number in the text row is built from Param_Text and follows the enumeration.
    EXPECT_EQ(PropertiesPanelProbe::outline(panel), (QStringList{"Anzeige+", QStringLiteral("Text %1").arg(Param_Text)}));
}

TEST_F(BlinderTest, BlockLinkCopiesThePortsOfEitherBlindTypeAndShowsThemInTheLinkPanel)
{
    // Roller blind: In 1 long, In 2 stop, In 3 height, Out 3 actual height.
    ASSERT_NE(programBlock(FB_Type_Id::Blinder_Rollo, {{true, 0, Long}, {true, 1, Short}, {true, 2, Height},
                                                       {false, 2, HeightActual}}),
              nullptr);
    // Starts with all six slots linked, so that linking to a roller blind has to remove the
    // lamella addresses and not merely leave empty slots empty.
    Blinder* widget = blinder(true);
    // The id is kept because the widget has to be looked up again after the page is reopened.
    const std::string name = widget->record.id;
    widget->setSelected(true);
    Widget_Studio_Properties_Widget_Address* links = area()->visuAddressPanel();
    ASSERT_EQ(links->shownWidget(), widget);
    const auto rowAddress = [links](int slot) {
        return links->tree()->topLevelItem(slot)->text(Widget_Studio_Properties_Widget_Address::Col_Address);
    };
    // Resets the flag so that the modification checked further down comes from choosing the block
    // and not from the set-up.
    page->setModified(false);

    chooseInBlockMenu(widget, QStringLiteral("1: Rollo digital"));
    for (int slot = 0; slot < 6; ++slot) {
        // A roller blind block has no lamella ports. Both slots must lose their old addresses, and
        // their rows in the link panel must go blank with them.
        const bool cleared = slot == Lamella || slot == LamellaActual;
        EXPECT_EQ(widget->linkAddress(slot), cleared ? DB_Address() : variable(slot)) << slot;
        ASSERT_EQ(links->tree()->topLevelItemCount(), 6);
        EXPECT_EQ(rowAddress(slot), cleared ? QString() : QString::fromStdString(variable(slot).toString('/')))
            << slot;
    }
    EXPECT_FALSE(widget->hasLamellas());
    EXPECT_TRUE(page->isModified());

    // Venetian blind: In 2 short, In 1 long, In 3 height, In 4 lamellas, Out 3 and Out 4 actual.
    ASSERT_NE(programBlock(FB_Type_Id::Blinder_Jalousie, {{true, 0, Long}, {true, 1, Short}, {true, 2, Height},
                                                          {true, 3, Lamella}, {false, 2, HeightActual},
                                                          {false, 3, LamellaActual}}),
              nullptr);
    widget->setSelected(true);
    // The same widget now changes from roller to venetian blind: the two slots cleared above are
    // filled again, and hasLamellas() turns true with them.
    chooseInBlockMenu(widget, QStringLiteral("1: Jalousie digital"));
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(widget->linkAddress(slot), variable(slot)) << slot;
        EXPECT_EQ(rowAddress(slot), QString::fromStdString(variable(slot).toString('/'))) << slot;
    }
    EXPECT_TRUE(widget->hasLamellas());

    saveAndReopen();
    // From here on only the reopened widget is used; the earlier pointer belongs to the page
    // before it was saved and reopened.
    auto* reopened = qobject_cast<Blinder*>(widgetNamed(name));
    ASSERT_NE(reopened, nullptr);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(reopened->linkAddress(slot), variable(slot)) << slot;
    EXPECT_FALSE(reopened->linkedBlockId.isEmpty());
}

TEST_F(BlinderTest, RollerBlindHasAStopKeyAndOneCentredSlider)
{
    goOnline();
    Blinder* roller = blinder(false);
    const QColor background = roller->backgroundColor;
    // Three pixel rows are left out at the top and the bottom of the stop area, so a line drawn
    // along its edge cannot pass for the text.
    EXPECT_GT(ink(roller, roller->stopArea.adjusted(0, 3, 0, -3), background), 0) << "\"STOP\" on the face";

    Dialog* dialog = open(roller);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->heightSlider->isVisible());
    EXPECT_FALSE(dialog->lamellaSlider->isVisible());
    const QRectF both = dialog->gridRectF(0, 2, 5, 2, 20);
    // The single slider takes the middle half of the space that two sliders would share. If that
    // space were 200 wide, it would start 50 in and be 100 wide.
    const QRectF middle(both.x() + both.width() / 4, both.y(), both.width() / 2, both.height());
    EXPECT_EQ(dialog->heightSliderRect, middle);
    EXPECT_EQ(placed(dialog->heightSlider), roundedGridRect(middle));
    // The lamella rectangles are left empty, so there is no area that a press could hit.
    EXPECT_TRUE(dialog->lamellaSetRect.isEmpty() && dialog->lamellaUpKey.isEmpty());
    const QColor body = Widget_Base::themeColor(3);
    EXPECT_EQ(ink(dialog, dialog->gridRectF(0, 4, 3, 2, 10).toRect(), body), 0) << "no lamella section";
    EXPECT_GT(ink(dialog, dialog->stopKey.toRect(), body), 0) << "the \"STOP\" key";

    simulator->clearReceived();
    // Where the lamella keys and the lamella set value would be: nothing.
    for (int column : {4, 5})
        press(dialog, dialog->gridRectF(3, column, 1, 1, 20));
    press(dialog, dialog->gridRectF(1, 4, 1, 2, 20));
    EXPECT_FALSE(shown(dialog->keypad));
    press(dialog, dialog->stopKey);
    press(dialog, dialog->upKey);
    press(dialog, dialog->downKey);
    // Stop writes 0 to the short slot, up writes 0 and down writes 1 to the long slot. The list is
    // complete, so it also proves that the presses on the empty places wrote nothing.
    EXPECT_EQ(sentSoFar(roller), (std::vector<std::pair<int, double>>{{Short, 0}, {Long, 0}, {Long, 1}}));
    press(dialog, dialog->footerRect);
    EXPECT_FALSE(shown(dialog));
}

TEST_F(BlinderTest, VenetianBlindHasTwoSlidersAndLamellaKeysButNoStop)
{
    goOnline();
    Blinder* venetian = blinder(true);
    const QColor background = venetian->backgroundColor;
    EXPECT_EQ(ink(venetian, venetian->stopArea.adjusted(0, 3, 0, -3), background), 0) << "no \"STOP\" on the face";

    Dialog* dialog = open(venetian);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->heightSlider->isVisible());
    EXPECT_TRUE(dialog->lamellaSlider->isVisible());
    EXPECT_EQ(placed(dialog->heightSlider), roundedGridRect(dialog->gridRectF(0, 2, 5, 1, 20)));
    EXPECT_EQ(placed(dialog->lamellaSlider), roundedGridRect(dialog->gridRectF(0, 3, 5, 1, 20)));
    EXPECT_EQ(dialog->lamellaUpKey, dialog->gridRectF(3, 4, 1, 1, 20));
    EXPECT_EQ(dialog->lamellaDownKey, dialog->gridRectF(3, 5, 1, 1, 20));
    const QColor body = Widget_Base::themeColor(3);
    EXPECT_EQ(ink(dialog, dialog->stopKey.toRect(), body), 0) << "no \"STOP\" key";

    simulator->clearReceived();
    // The place of the stop key is pressed in the dialog and on the face before the lamella keys,
    // so a stray stop command would add a third entry to the list below.
    press(dialog, dialog->stopKey);
    tap(venetian, venetian->stopArea.center());
    ASSERT_TRUE(shown(dialog));
    press(dialog, dialog->lamellaUpKey);
    press(dialog, dialog->lamellaDownKey);
    // The lamella keys use the same short slot as the roller blind's stop: up writes 0 and down
    // writes 1.
    EXPECT_EQ(sentSoFar(venetian), (std::vector<std::pair<int, double>>{{Short, 0}, {Short, 1}}))
        << "the stop areas write nothing";
}

TEST_F(BlinderTest, ReceivedValuesFollowTheActualValueLinks)
{
    Blinder* widget = blinder(true);
    const QColor background = widget->backgroundColor;
    {
        SCOPED_TRACE("actual height unlinked");
        widget->record.link(HeightActual)->address = DB_Address();
        // Values are handed straight to the widget here, without the simulator. With no actual
        // height linked, the received set value stands in for the position too, so 40 lands in
        // both fields.
        widget->onLinkValueChanged(Height, 40);
        EXPECT_EQ(widget->heightActual, 40);
        EXPECT_EQ(widget->heightSet, 40);
        EXPECT_EQ(Blinder::percentText(widget->heightActual), "40");
        EXPECT_GT(ink(widget, widget->valueRow.adjusted(widget->valueRow.width() / 4, 0, -widget->valueRow.width() / 4, 0),
                      background),
                  0)
            << "\"40%\"";
    }
    {
        SCOPED_TRACE("actual height linked");
        widget->record.link(HeightActual)->address = variable(HeightActual);
        // Once an actual height is linked, a received set value is ignored: 55 arrives and both
        // fields stay at 40.
        widget->onLinkValueChanged(Height, 55);
        EXPECT_EQ(widget->heightActual, 40);
        EXPECT_EQ(widget->heightSet, 40);
    }
    {
        SCOPED_TRACE("actual lamellas unlinked");
        widget->record.link(LamellaActual)->address = DB_Address();
        // The lamellas follow the same rule through their own link, independently of the height.
        widget->onLinkValueChanged(Lamella, 70);
        EXPECT_EQ(widget->lamellaActual, 70);
        EXPECT_EQ(widget->lamellaSet, 70);
        EXPECT_EQ(widget->heightActual, 40) << "the height is left alone";
        widget->record.link(LamellaActual)->address = variable(LamellaActual);
    }
    {
        SCOPED_TRACE("actual height before the dialog exists");
        // As long as no dialog has been created, an actual value changes only the actual field.
        // The set value stays at 40, and that is where the slider starts when the dialog first
        // opens.
        widget->onLinkValueChanged(HeightActual, 30);
        EXPECT_EQ(widget->heightActual, 30);
        EXPECT_EQ(widget->heightSet, 40);
    }
    Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->heightSlider->value(), 40) << "at the set value";
    {
        SCOPED_TRACE("actual height while the dialog is shown");
        // While the dialog is shown, actual values must not touch the set values, or the position
        // reported by a moving blind would overwrite what the user is setting.
        widget->onLinkValueChanged(HeightActual, 25);
        widget->onLinkValueChanged(LamellaActual, 15);
        EXPECT_EQ(widget->heightActual, 25);
        EXPECT_EQ(widget->heightSet, 40);
        EXPECT_EQ(widget->lamellaSet, 70);
    }
    press(dialog, dialog->footerRect);
    ASSERT_FALSE(shown(dialog));
    {
        SCOPED_TRACE("actual values while the dialog is hidden");
        // With the dialog created but hidden, an actual value is copied to the set value as well,
        // so the next opening starts from where the blind really is.
        widget->onLinkValueChanged(HeightActual, 60);
        widget->onLinkValueChanged(LamellaActual, 35);
        EXPECT_EQ(widget->heightSet, 60);
        EXPECT_EQ(widget->lamellaSet, 35);
    }
    tap(widget, widget->valueRow.center());
    EXPECT_EQ(dialog->heightSlider->value(), 60) << "shown again at the actual position";
    EXPECT_EQ(dialog->lamellaSlider->value(), 35);
    widget->onLinkValueChanged(Short, 9);
    widget->onLinkValueChanged(Long, 9);
    EXPECT_EQ(widget->heightSet, 60) << "the commands are not shown";
}

TEST_F(BlinderTest, HeightSliderDragWritesOnceAtTheRelease)
{
    goOnline();
    Blinder* widget = blinder(false);
    // Set before opening, because the slider takes its value from the set value when the dialog is
    // shown.
    widget->heightSet = 20;
    Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    Widget_Base_Slider* slider = dialog->heightSlider;
    ASSERT_EQ(slider->value(), 20);
    simulator->clearReceived();

    // The press lands on the value the slider already has, so the changes that follow come from
    // the moves alone.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, sliderPoint(slider, 20));
    for (double percent : {40.0, 60.0, 80.0}) {
        // The event is built by hand so that it carries the left button as held, which makes the
        // move a drag.
        QMouseEvent move(QEvent::MouseMove, sliderPoint(slider, percent), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        // The pause after each move gives any delayed write time to go out, so that the check for
        // no telegrams while held means something.
        QTest::qWait(350);
        EXPECT_EQ(widget->heightSet, percent) << "the dialog and the face follow while held";
        EXPECT_TRUE(page->scrollLock);
    }
    linktest::spin(50);
    EXPECT_TRUE(sentTo(Height).empty()) << "nothing while held";
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, sliderPoint(slider, 80));
    // One telegram with the final 80 is expected; the 40 and 60 passed on the way must not appear.
    EXPECT_EQ(sentSoFar(widget), (std::vector<std::pair<int, double>>{{Height, 80}}));
    EXPECT_EQ(widget->heightSet, 80);
}

TEST_F(BlinderTest, KeypadEntrySetsTheSetValueMovesTheSliderAndWrites)
{
    goOnline();
    Blinder* widget = blinder(true);
    Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    // Changed after the dialog has opened, so the 12 expected in the keypad shows that the entry
    // is filled from the set value at the moment of the press.
    widget->heightSet = 12;
    simulator->clearReceived();

    press(dialog, dialog->heightSetRect);
    ASSERT_TRUE(shown(dialog->keypad));
    // The context text tells the dialog which set value a finished entry belongs to; height and
    // lamellas share one keypad.
    EXPECT_EQ(dialog->keypad->contextText, "debitHeight");
    EXPECT_EQ(dialog->keypad->entryText, "12");
    EXPECT_EQ(dialog->keypad->minimum, 0);
    EXPECT_EQ(dialog->keypad->maximum, 100);
    enter(dialog->keypad, QStringLiteral("45"));
    EXPECT_EQ(widget->heightSet, 45);
    EXPECT_EQ(dialog->heightSlider->value(), 45);

    press(dialog, dialog->lamellaSetRect);
    EXPECT_EQ(dialog->keypad->contextText, "debitLamella");
    enter(dialog->keypad, QStringLiteral(""));
    EXPECT_EQ(widget->lamellaSet, 0) << "an empty entry reads as 0";

    // A tag of no set value writes nothing.
    press(dialog, dialog->heightSetRect);
    // The tag is replaced while the keypad is open. The 77 must then be neither stored nor sent,
    // so the height stays at 45 and the list holds just the two earlier entries.
    dialog->keypad->contextText = QStringLiteral("anders");
    enter(dialog->keypad, QStringLiteral("77"));
    EXPECT_EQ(sentSoFar(widget), (std::vector<std::pair<int, double>>{{Height, 45}, {Lamella, 0}}));
    EXPECT_EQ(widget->heightSet, 45);
}

TEST_F(BlinderTest, HeightSetValueOpensNoKeypadWhileUnlinked)
{
    Blinder* widget = blinder(false);
    // The link is removed after blinder() has applied the parameters, and neither the face nor the
    // dialog may show a height although applyParams() is not called again.
    widget->record.link(Height)->address = DB_Address();
    const QColor background = widget->backgroundColor;
    EXPECT_EQ(ink(widget, widget->valueRow.adjusted(widget->valueRow.width() / 4, 0, -widget->valueRow.width() / 4, 0),
                  background),
              0)
        << "no height shown";
    Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->heightSlider->isVisible());
    press(dialog, dialog->heightSetRect);
    EXPECT_FALSE(shown(dialog->keypad));
}

TEST_F(BlinderTest, FaceKeysMoveAndStopAndAnInvisibleWidgetOnlyOpens)
{
    goOnline();
    Blinder* widget = blinder(false);
    operate(true);
    simulator->clearReceived();
    tap(widget, widget->upKey.center());
    tap(widget, widget->stopArea.center());
    tap(widget, widget->downKey.center());
    // The tap on the text neither opens the dialog nor adds a telegram, as the next two checks
    // show.
    tap(widget, widget->textRect.center());
    EXPECT_EQ(widget->dialog(), nullptr) << "no key opened the dialog";
    EXPECT_EQ(sentSoFar(widget), (std::vector<std::pair<int, double>>{{Short, 0}, {Long, 0}, {Long, 1}}));

    // The narrowed keys: the outer fifth of the first column is no key.
    const QRect column = widget->gridRect(1, 0, 2, 1, 0);
    // A fifth of the column width is cut off on the outer side and truncated to whole pixels: a
    // column 33 wide loses 6, not 7. The down key mirrors this at its right edge.
    EXPECT_EQ(widget->upKey.left(), column.left() + static_cast<int>(0.2 * column.width()));
    EXPECT_EQ(widget->downKey.right(), widget->gridRect(1, 3, 2, 1, 0).right() - static_cast<int>(0.2 * column.width()));

    // Transparency 0 makes the widget invisible. Its key areas are still there, but a tap on one
    // may only open the dialog, since nobody can see which command they would give.
    widget->record.transparency = 0;
    simulator->clearReceived();
    for (const QRect& key : {widget->upKey, widget->downKey, widget->stopArea, widget->textRect}) {
        tap(widget, key.center());
        ASSERT_TRUE(shown(widget->dialog()));
        // Hidden again in each round, so that every area has to open the dialog by itself.
        widget->dialog()->hideDialog();
    }
    EXPECT_EQ(sentSoFar(widget), (std::vector<std::pair<int, double>>{}));

    tap(widget, widget->upKey.center());
    ASSERT_TRUE(shown(widget->dialog()));
    widget->hide();
    EXPECT_FALSE(shown(widget->dialog())) << "hidden with the widget";
    // The widget must be visible again before the tap; the reopened dialog is then closed by
    // leaving the operating mode instead of by hiding the widget.
    widget->show();
    tap(widget, widget->upKey.center());
    operate(false);
    EXPECT_FALSE(shown(widget->dialog())) << "hidden when the operating mode goes off";
}
