// The scene widget on a shown page: linked to a scene block in the designer,
// its play button and its dialog pulsing the block's commands to the
// controller simulator on loopback, the highlight counted down by the ticks,
// and what it does without links or without the link to the controller.

#include "BlockCommandFixture.h"

#include "Widget_Block_Scene.h"
#include "Widget_Block_Scene_Dialog.h"
#include "Widget_Colour_Scheme.h"

#include <QColor>
#include <QImage>

namespace {

// Each constant serves twice: as the widget's link slot in linkAddress() and as the index of the
// fixture variable wired to it. The tests therefore compare linkAddress(slot) with variable(slot)
// directly, and both numberings have to stay in step.
constexpr int Enable = Widget_Block_Scene::Link_Enable;
constexpr int Start = Widget_Block_Scene::Link_Start;
constexpr int Stop = Widget_Block_Scene::Link_Stop;
constexpr int Store = Widget_Block_Scene::Link_Store;

} // namespace

class SceneWidgetTest : public BlockCommandFixture
{
protected:
    // Pass false for a widget whose links are not bound yet. The check is an EXPECT because the
    // ASSERT macros need a function returning void, so after a failed cast the caller still gets
    // the null pointer.
    Widget_Block_Scene* scene(bool linked = true)
    {
        Widget_Base* widget = linked ? linkedWidget(2011) : made(2011, 10, 10, 135, 135);
        // From here on the local name hides the fixture's made() function, so the call to it has
        // to stay above this line.
        auto* made = qobject_cast<Widget_Block_Scene*>(widget);
        EXPECT_NE(made, nullptr);
        return made;
    }
    // A point of the play button beside the play image.
    static QPoint besideImage(const Widget_Block_Scene* widget)
    {
        // A tenth of the width in from the left edge, at mid height: a button starting at x = 20
        // and 40 wide is sampled at x = 24. The centre would hit the image instead of the fill
        // whose colour the tests compare.
        const QRect play = widget->playRect;
        return QPoint(play.left() + play.width() / 10, play.center().y());
    }
    // Takes a new shot on every call, so the result follows the highlight as it is painted at that
    // moment.
    QColor playCell(const Widget_Block_Scene* widget) const { return shotOf(widget).pixelColor(besideImage(widget)); }
    Widget_Block_Scene_Dialog* dialogOf(Widget_Block_Scene* widget)
    {
        // The cast gives null for a missing dialog as well as for one of another type, so tests
        // check the result before they press anything.
        return qobject_cast<Widget_Block_Scene_Dialog*>(widget->ownDialog());
    }
};

TEST_F(SceneWidgetTest, ChosenSceneBlockBindsItsInputsAndIsKeptInTheFile)
{
    FB_Base* block = programBlock(FB_Type_Id::Scene_Basic,
                                  {{true, 0, Enable}, {true, 1, Start}, {true, 2, Stop}, {true, 3, Store}});
    ASSERT_NE(block, nullptr);
    Widget_Block_Scene* widget = scene(false);
    // Kept as a copy because the widget is looked up by this id again after the page has been
    // reopened.
    const std::string name = widget->record.id;
    EXPECT_EQ(widget->record.linkCount(), 4);
    EXPECT_EQ(widget->linkAddress(Start), DB_Address());
    // Cleared so that the check further down proves that choosing the block marks the page as
    // modified, not the setup before it.
    page->setModified(false);

    chooseInBlockMenu(widget, QStringLiteral("1: Szene Einfach"));
    const std::string id = block->control().id;
    EXPECT_EQ(widget->record.parameters.at(Widget_Block_Scene::Param_Block_Id).value, id);
    for (int slot : {Enable, Start, Stop, Store})
        EXPECT_EQ(widget->linkAddress(slot), variable(slot)) << "slot " << slot << " <- In " << slot + 1;
    EXPECT_TRUE(page->isModified());

    saveAndReopen();
    // Looked up anew, since the old pointer belongs to the page as it was before the reload. The
    // bindings seen here can only come from the file.
    auto* reopened = qobject_cast<Widget_Block_Scene*>(widgetNamed(name));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->linkedBlockId.toStdString(), id);
    for (int slot : {Enable, Start, Stop, Store})
        EXPECT_EQ(reopened->linkAddress(slot), variable(slot));
}

TEST_F(SceneWidgetTest, PlayButtonPulsesStartAndLightsUpForTenTicks)
{
    goOnline();
    Widget_Block_Scene* widget = scene();
    operate(true);
    // Comes after linking and switching the mode, so that only telegrams caused by the taps are
    // counted.
    simulator->clearReceived();
    // Were both colours equal, a lit and an unlit button would look the same and the colour checks
    // below would prove nothing.
    ASSERT_NE(widget->fontColor, widget->backgroundColor);
    EXPECT_EQ(playCell(widget), widget->backgroundColor) << "not lit before the tap";

    tap(widget, widget->playRect.center());
    EXPECT_EQ(widget->flashRemaining, 1000);
    EXPECT_EQ(waitForSentTo(Start, 2), (std::vector<double>{1, 0})) << "a pulse, 1 then 0";
    EXPECT_EQ(playCell(widget), widget->fontColor) << "lit in the text colour";
    EXPECT_TRUE(widget->dialogs.isEmpty()) << "the play button opens no dialog";

    // Nine ticks of 100 take the 1000 down to 100. The 300 and 1000 ticks that follow must leave
    // it there; if they counted, the highlight would end early.
    for (int tick = 0; tick < 9; ++tick)
        page->onTimerTick(100);
    page->onTimerTick(300);
    page->onTimerTick(1000);
    EXPECT_EQ(widget->flashRemaining, 100) << "only the 100 ms ticks count";
    EXPECT_EQ(playCell(widget), widget->fontColor) << "still lit after nine ticks";
    page->onTimerTick(100);
    EXPECT_EQ(widget->flashRemaining, 0);
    EXPECT_EQ(playCell(widget), widget->backgroundColor) << "gone after the tenth";

    // A second tap within the second restarts the highlight.
    tap(widget, widget->playRect.center());
    // Five ticks leave 500, and the next tap sets 1000 again instead of adding up to 1500. That
    // tap lands beside the image, which shows that the button reacts there too.
    for (int tick = 0; tick < 5; ++tick)
        page->onTimerTick(100);
    tap(widget, besideImage(widget));
    EXPECT_EQ(widget->flashRemaining, 1000) << "restarted";
    // The list runs on from the first tap: three taps with two values each make six.
    EXPECT_EQ(waitForSentTo(Start, 6), (std::vector<double>{1, 0, 1, 0, 1, 0}));
    // Nine ticks after the restart 100 is still left. Without the restart the remaining 500 would
    // have run out after five.
    for (int tick = 0; tick < 9; ++tick)
        page->onTimerTick(100);
    EXPECT_EQ(playCell(widget), widget->fontColor);
}

TEST_F(SceneWidgetTest, TapOutsideTheButtonsOnlyRepaints)
{
    goOnline();
    Widget_Block_Scene* widget = scene();
    operate(true);
    simulator->clearReceived();
    const QRect text = widget->textRect;
    tap(widget, text.center());
    tap(widget, QPoint(text.center().x(), static_cast<int>(widget->bottomSeparator)));
    // The last pixel inside the widget, as coordinates count from 0.
    tap(widget, QPoint(widget->width() - 1, widget->height() - 1));
    EXPECT_EQ(widget->flashRemaining, 0);
    EXPECT_TRUE(widget->dialogs.isEmpty()) << "no dialog made";
    expectNothingSentBefore(widget);
}

TEST_F(SceneWidgetTest, DialogFromTheTopRowPulsesItsCommandsAndCloses)
{
    goOnline();
    Widget_Block_Scene* widget = scene();
    operate(true);
    simulator->clearReceived();

    tap(widget, widget->topRowRect.center());
    Widget_Block_Scene_Dialog* dialog = dialogOf(widget);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(shown(dialog));
    EXPECT_EQ(widget->flashRemaining, 0) << "the top row is no play button";

    // The panel below the three buttons holds nothing.
    const QRectF empty = dialog->gridRectF(3, 0, 1, 5, 0);
    // Guards the press that follows: if a changed layout moved a button under this cell, the press
    // would trigger it and the test would no longer be about the empty panel.
    ASSERT_FALSE(empty.intersects(dialog->storeRect));
    ASSERT_FALSE(empty.intersects(dialog->footerRect));
    press(dialog, empty);
    EXPECT_TRUE(shown(dialog)) << "a press on the empty panel keeps it open";

    // The button is held as a pointer to member, so its rectangle is read from the dialog at the
    // moment of the press.
    struct Row {
        const char* name;
        QRectF Widget_Block_Scene_Dialog::*button;
        int slot;
    };
    const Row rows[] = {
        {"store", &Widget_Block_Scene_Dialog::storeRect, Store},
        {"stop", &Widget_Block_Scene_Dialog::stopRect, Stop},
        {"start", &Widget_Block_Scene_Dialog::startRect, Start},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In the first round the dialog is still open from above, and the tap must leave it open.
        // Later rounds reopen the same object after a command has closed it.
        tap(widget, widget->topRowRect.center());
        ASSERT_EQ(dialogOf(widget), dialog) << "made once";
        ASSERT_TRUE(shown(dialog));
        press(dialog, dialog->*row.button);
        EXPECT_FALSE(shown(dialog)) << "a command closes the dialog";
        EXPECT_EQ(waitForSentTo(row.slot, 2), (std::vector<double>{1, 0}));
    }
    EXPECT_TRUE(sentTo(Enable).empty()) << "the enable is never written";

    // "Beenden" and the title strip close it without a command.
    const int sent = telegramCount();
    tap(widget, widget->topRowRect.center());
    press(dialog, dialog->footerRect);
    EXPECT_FALSE(shown(dialog));
    tap(widget, widget->topRowRect.center());
    press(dialog, dialog->headerRect);
    EXPECT_FALSE(shown(dialog));
    // Gives a wrongly sent telegram time to arrive; comparing the counts at once could miss it.
    linktest::spin(50);
    EXPECT_EQ(telegramCount(), sent);
}

TEST_F(SceneWidgetTest, DialogHidesWithTheWidgetAndWithTheOperatingMode)
{
    Widget_Block_Scene* widget = scene();
    operate(true);
    tap(widget, widget->topRowRect.center());
    Widget_Block_Scene_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(shown(dialog));
    widget->hide();
    EXPECT_FALSE(shown(dialog)) << "hidden with the widget";

    widget->show();
    tap(widget, widget->topRowRect.center());
    // Asserted because the next check would pass for nothing if the dialog had not come back after
    // the widget was hidden.
    ASSERT_TRUE(shown(dialog));
    operate(false);
    EXPECT_FALSE(shown(dialog)) << "hidden when the operating mode goes off";
    tap(widget, widget->topRowRect.center());
    EXPECT_FALSE(shown(dialog)) << "no dialog in the designer";
}

TEST_F(SceneWidgetTest, UnboundSlotsSendNothingAndTheButtonStillLightsUp)
{
    goOnline();
    Widget_Block_Scene* widget = scene(false);
    operate(true);
    simulator->clearReceived();
    tap(widget, widget->playRect.center());
    EXPECT_EQ(widget->flashRemaining, 1000);
    EXPECT_EQ(playCell(widget), widget->fontColor);
    for (QRectF Widget_Block_Scene_Dialog::*button :
         {&Widget_Block_Scene_Dialog::startRect, &Widget_Block_Scene_Dialog::stopRect,
          &Widget_Block_Scene_Dialog::storeRect}) {
        tap(widget, widget->topRowRect.center());
        Widget_Block_Scene_Dialog* dialog = dialogOf(widget);
        ASSERT_TRUE(shown(dialog));
        press(dialog, dialog->*button);
        EXPECT_FALSE(shown(dialog)) << "closes all the same";
    }
    expectNothingSentBefore(widget);
}

TEST_F(SceneWidgetTest, OfflineThePulsesOnlyChangeTheVariables)
{
    Widget_Block_Scene* widget = scene();
    operate(true);
    // A pulse writes only 1 and 0, so 5 marks a variable as untouched. Start and Store must end at
    // 0, while Stop and Enable keep their 5.
    for (int slot : {Enable, Start, Stop, Store})
        setValueOf(slot, 5);
    tap(widget, widget->playRect.center());
    EXPECT_EQ(valueOf(Start), 0) << "1, then 0";
    tap(widget, widget->topRowRect.center());
    Widget_Block_Scene_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(shown(dialog));
    press(dialog, dialog->storeRect);
    EXPECT_FALSE(shown(dialog));
    EXPECT_EQ(valueOf(Store), 0);
    EXPECT_EQ(valueOf(Stop), 5);
    EXPECT_EQ(valueOf(Enable), 5) << "never written";
    // No tick is fed in this test, so the value stays at its start, and the store command does not
    // touch it.
    EXPECT_EQ(widget->flashRemaining, 1000);
}

TEST_F(SceneWidgetTest, DialogButtonTextsAreSeenOnBothSchemes)
{
    // The scheme is shared through instance() and would carry over into later tests. The
    // destructor puts scheme 1 back even when an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { Widget_Colour_Scheme::instance().setScheme(1); }
    } restore;
    Widget_Block_Scene* widget = scene();
    operate(true);
    tap(widget, widget->topRowRect.center());
    Widget_Block_Scene_Dialog* dialog = dialogOf(widget);
    ASSERT_TRUE(shown(dialog));
    for (int scheme : {0, 1}) {
        SCOPED_TRACE(scheme == 0 ? "dark" : "light");
        Widget_Colour_Scheme::instance().setScheme(scheme);
        // Read after the switch, because the colour depends on the active scheme.
        const QColor text = Widget_Base::themeColor(5);
        ASSERT_NE(text, Widget_Base::themeColor(3));
        const QImage shot = dialog->grab().toImage();
        for (QRectF Widget_Block_Scene_Dialog::*button :
             {&Widget_Block_Scene_Dialog::startRect, &Widget_Block_Scene_Dialog::stopRect,
              &Widget_Block_Scene_Dialog::storeRect, &Widget_Block_Scene_Dialog::footerRect}) {
            // Leaves out a margin of two pixels so that the button's edge is not counted as text.
            // A 100 by 30 button at the origin is searched from (2, 2) to (97, 27), both ends
            // included.
            const QRect inside = (dialog->*button).toRect().adjusted(2, 2, -2, -2);
            // Counts exact matches only. Smoothed glyph edges have mixed colours and drop out, so
            // the limit of 20 is far below the size of a label.
            int label = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    label += shot.pixelColor(x, y) == text ? 1 : 0;
            EXPECT_GT(label, 20) << "the label in the button text colour";
        }
    }
}
