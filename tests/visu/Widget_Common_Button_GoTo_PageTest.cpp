// The go-to-page button: its stored parameters, the jumps it asks the main
// window for (clicks, the trigger variable's values and telegrams sent by the
// controller simulator over loopback, the return countdown), the PIN keypad
// in front of a click, its face and the designer's menu of target pages.

#include "Widget_Common_Button_GoTo_Page.h"

#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "DialogScript.h"
#include "GoToPageWidgetRules.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PropertiesPanelFixture.h"
#include "StudioHarness.h"
#include "StudioServicesFake.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Param_Kind.h"
#include "Widget_Page.h"

#include <QImage>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Jump = QPair<QString, QString>;

// A main window with two visualization pages, "{own}" holding the button and
// "{target}", that logs in to the controller, hands every value telegram to
// its pages and records the page changes it is asked for instead of making them.
class JumpWindow : public Main_Window_Base
{
public:
    JumpWindow()
    {
        // The order matters: the set-up takes the button's page from position 0, and the designer
        // menu numbers the pages 0 and 1 in this order.
        for (const char* id : {"{own}", "{target}"}) {
            DB_Widget_Page record;
            record.id = id;
            record.caption = id == std::string("{own}") ? "Eigene" : "Ziel";
            record.scalingMode = id == std::string("{own}") ? 0 : 1;
            visuPages << new Widget_Page(this, nullptr, record);
        }
    }
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override
    {
        if (connected)
            networkClient()->sendString(Network_Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
        // Goes down on connecting as well as on disconnecting; the acceptance message from the
        // controller raises it again.
        loggedIn = false;
    }
    void onNetworkMessage(Network_Message* header, unsigned char*) override
    {
        if (header->command == Network_Command::Login_Accepted)
            loggedIn = true;
    }
    void onNetworkTelegram(DB_Address_Network_Telegram telegram) override
    {
        for (Widget_Page* page : visuPages)
            page->onTelegram(telegram);
    }
    QList<Widget_Page*> pages() override { return visuPages; }
    // As no page is really changed, the button's page stays as it is and a test can trigger
    // several jumps in a row, each recorded with the page it came from.
    void gotoPage(QString fromPage, QString toPage) override { jumps << Jump(fromPage, toPage); }

    QList<Widget_Page*> visuPages; //!< children of the window
    QList<Jump> jumps;             //!< every gotoPage call, in order
};

} // namespace

// The button's page lives in a JumpWindow, so its effect can be read from host->jumps. Clicks and
// timer ticks are given to the button directly. Trigger values take the longer way: the simulator
// broadcasts them, the window hands them to both pages, and a marker variable tells when the last
// has arrived.
class GoToPageButtonTest : public StudioHarness
{
protected:
    static constexpr int TriggerSub = 3; //!< the trigger variable 1/2/3
    static constexpr int MarkerSub = 9;  //!< 1/2/9: its telegrams mark the end of a sequence

    void SetUp() override
    {
        StudioHarness::SetUp();
        // The button's class has to be registered before the page is asked for a widget of type
        // 121.
        registerGoToPageWidgetClasses();
        host = &createWindow<JumpWindow>();
        openProject(QStringLiteral("jump.zpro"));
        for (int sub : {TriggerSub, MarkerSub})
            project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, sub, "Seite", DataType_Counter8, 1));
        own = host->visuPages.at(0);
        // Shown, so the keypad over the page can show.
        host->show();
        // The page makes the widget from its type number; the cast gives null if that is another
        // class, and the failed assertion then keeps the test body from running.
        button = qobject_cast<Widget_Common_Button_GoTo_Page*>(own->createNewWidget(121, 10, 10));
        ASSERT_NE(button, nullptr);
        set(Widget_Common_Button_GoTo_Page::Param_TargetPage, "{target}");
        button->record.link(Widget_Common_Button_GoTo_Page::Link_Trigger)->address = DB_Address(1, 2, TriggerSub);
    }
    void TearDown() override
    {
        host->operatingMode = false;
        StudioHarness::TearDown();
    }

    void set(int param, const std::string& value)
    {
        // The record is the source and the widget's members follow from it, so every change of a
        // parameter goes through applyParams.
        button->record.parameters[static_cast<std::size_t>(param)].value = value;
        button->applyParams();
    }

    void connectToSimulator()
    {
        startSimulator();
        useConnection(directEntry());
        logIn();
    }
    // The controller sends one telegram of that mode per value for the
    // trigger variable; returns once all of them have reached the pages.
    void sendTrigger(int mode, const std::vector<int>& values)
    {
        for (int value : values)
            send(DB_Address(1, 2, TriggerSub), mode, value);
        // The wait below looks for this exact number, so it must differ from the marker's present
        // value; otherwise the wait would end before the trigger telegrams had arrived.
        const int mark = ++marks;
        send(DB_Address(1, 2, MarkerSub), DB_Address_Network_Telegram::Mode_Write, mark);
        ASSERT_TRUE(linktest::waitFor(
            [&] { return project().addressDatabase().getSubGroup(1, 2, MarkerSub)->value() == mark; }));
    }
    void send(const DB_Address& group, int mode, int value)
    {
        // A temporary variable encodes the value. The studio's trigger variable is left alone, so
        // that it changes through the telegram, as in real operation.
        DB_Address_Sub_Group source(group.main, group.middle, group.sub, "", DataType_Counter8, 1);
        source.setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(source, mode, 1, 1, 1, 1);
        // A Counter8 value takes one byte, so the length can be written out as head plus one plus
        // one.
        simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + 1 + 1);
    }

    void click()
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    StudioServicesFake services; //!< the widgets run as in the studio: an edit mode exists
    JumpWindow* host = nullptr;
    Widget_Page* own = nullptr;
    Widget_Common_Button_GoTo_Page* button = nullptr; //!< owned by its page
    int marks = 0;
};

TEST_F(GoToPageButtonTest, ParameterLayoutIsTheStoredFormat)
{
    struct Row {
        const char* name;
        int index;
        int kind;
        const char* caption;
        const char* value;
    };
    // The frame's text depends on the theme, so it is built from two of its colours. name() gives
    // them with a leading #, unlike the colour parameters in the table, which are stored as six
    // bare digits.
    const QString frame =
        QStringLiteral("1;1;1;1;1;%1;1;%2")
            .arg(Widget_Base::themeColor(2).name(), Widget_Base::themeColor(0).name());
    // The table keeps a plain pointer into this string, so it has to live as long as the rows do.
    const std::string frameText = frame.toStdString();
    const Row rows[] = {
        {"text", 0, Param_Text, "Text", "Seite"},
        {"background_role_0", 1, Param_Color, "Hintergrund", "f5f5f5"},
        {"font_role_2", 2, Param_Color, "Schrift", "232323"},
        {"gap", 3, Param_Filler, "", ""},
        {"image", 7, Param_Image, "Auswahl", ""},
        {"image_alignment", 8, Param_Combo, "Ausrichtung", "0"},
        {"target_page", 11, Param_Text, "Seite", ""},
        {"pin", 12, Param_Text, "PIN (4 Zahlen)", ""},
        {"trigger_mode", 13, Param_Combo, "Trigger", "0"},
        {"return_seconds", 14, Param_Number, "Rücksprung", "0"},
        {"frame_raised_all_sides", 17, Param_Frame, "Rahmen", frameText.c_str()},
        {"zoom", 18, Param_Number, "Zoom", "100"},
    };
    // A second widget is examined because the set-up has already changed the target page of the
    // first.
    Widget_Base* fresh = own->createNewWidget(121, 300, 10);
    ASSERT_EQ(fresh->record.parameters.size(), 19u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_Widget::PARAMETER& p = fresh->record.parameters[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.caption, row.caption);
        EXPECT_EQ(p.value, row.value);
    }
    ASSERT_EQ(fresh->record.linkCount(), 1);
    EXPECT_EQ(fresh->record.links()[0].caption, "Trigger");
}

TEST_F(GoToPageButtonTest, TriggerVariableJumpsByModeFromTheControllersTelegrams)
{
    connectToSimulator();
    // Modes 0 to 2 compare the new value with the last one, accept writes and responses alike, and
    // do nothing in edit mode. Modes 3 to 5 look at each telegram by itself, react to writes but
    // not to responses, and mode 4 is expected to jump in edit mode too.
    struct Row {
        const char* name;
        int mode;
        bool operating;
        const char* pin;
        int telegramMode;
        std::vector<int> values;
        int jumps;
    };
    const int write = DB_Address_Network_Telegram::Mode_Write;
    const int response = DB_Address_Network_Telegram::Mode_Response;
    // Starting from 0, the values 0, 1, 1, 0, 1 rise twice, fall once and change three times; the
    // repeated 1 is no change. In telegram_zero the two zeros of 0, 1, 0, 2 count. In telegram_one
    // the 2 counts as well as the two ones, so any value other than zero jumps and the result is
    // 3.
    const Row rows[] = {
        {"rising_edge_at_each_rise", 0, true, "", write, {0, 1, 1, 0, 1}, 2},
        {"rising_edge_also_from_responses", 0, true, "", response, {0, 1, 1, 0, 1}, 2},
        {"falling_edge", 1, true, "", write, {0, 1, 1, 0, 1}, 1},
        {"change_at_every_change", 2, true, "", write, {0, 1, 1, 0, 1}, 3},
        {"values_never_jump_in_edit_mode", 2, false, "", write, {0, 1, 0, 1}, 0},
        {"no_pin_asked_for_triggers", 0, true, "1234", write, {0, 1, 1, 0, 1}, 2},
        {"telegram_zero", 3, true, "", write, {0, 1, 0, 2}, 2},
        {"telegram_one_also_in_edit_mode", 4, false, "", write, {0, 1, 2, 0, 1}, 3},
        {"every_telegram", 5, true, "", write, {0, 1, 1}, 3},
        {"responses_never_jump_by_telegram", 5, true, "", response, {0, 1, 1}, 0},
        {"response_with_one_never_jumps", 4, false, "", response, {1, 1}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host->operatingMode = row.operating;
        // The row before usually ends at 1. Without the reset the leading 0 of the next row would
        // count as a fall, and falling_edge would see two jumps in place of one.
        button->lastTriggerValue = 0.0;
        set(Widget_Common_Button_GoTo_Page::Param_TriggerMode, std::to_string(row.mode));
        set(Widget_Common_Button_GoTo_Page::Param_Pin, row.pin);
        host->jumps.clear();
        sendTrigger(row.telegramMode, row.values);
        EXPECT_EQ(host->jumps.size(), row.jumps);
        for (const Jump& jump : host->jumps)
            EXPECT_EQ(jump, Jump("{own}", "{target}"));
        EXPECT_EQ(button->pinDialog, nullptr) << "no keypad for a trigger";
    }
}

TEST_F(GoToPageButtonTest, ClickJumpsOnlyInTheOperatingMode)
{
    click();
    EXPECT_TRUE(host->jumps.isEmpty()) << "edit mode";
    host->operatingMode = true;
    click();
    EXPECT_EQ(host->jumps, (QList<Jump>{{"{own}", "{target}"}}));

    set(Widget_Common_Button_GoTo_Page::Param_TargetPage, "");
    // The request is still made, so it is up to the window what an empty page id means.
    host->jumps.clear();
    click();
    EXPECT_EQ(host->jumps, (QList<Jump>{{"{own}", ""}})) << "no target: an empty id";
}

TEST_F(GoToPageButtonTest, ClickWithPinJumpsOnlyAfterTheKeypadAccepts)
{
    host->operatingMode = true;
    set(Widget_Common_Button_GoTo_Page::Param_Pin, "4711");
    // Gives the page room for the keypad, whose keys are then hit at their centres.
    own->resize(1024, 768);
    click();
    ASSERT_NE(button->pinDialog, nullptr);
    EXPECT_TRUE(button->pinDialog->isVisible());
    EXPECT_EQ(button->pinDialog->expectedCode, "4711");
    EXPECT_TRUE(host->jumps.isEmpty()) << "the keypad first";
    const auto type = [&](const QString& digits) {
        for (QChar digit : digits) {
            // The keys for 1 to 9 follow each other, so 7 is Key_One + 6. Zero has a constant of
            // its own and cannot be reached by this sum.
            const int key = digit == '0' ? Widget_Dialog_Input_Code::Key_Zero
                                         : Widget_Dialog_Input_Code::Key_One + digit.digitValue() - 1;
            QTest::mouseClick(button->pinDialog, Qt::LeftButton, Qt::NoModifier,
                              button->pinDialog->keys.at(key).center().toPoint());
        }
    };
    type("4712");
    EXPECT_TRUE(host->jumps.isEmpty()) << "a wrong PIN";
    // Runs the keypad's timer step by hand after the wrong PIN, so the test can type again without
    // waiting for a real timer.
    button->pinDialog->onTimer();
    type("4711");
    EXPECT_EQ(host->jumps, (QList<Jump>{{"{own}", "{target}"}}));
    EXPECT_FALSE(button->pinDialog->isVisible());

    // The keypad is kept; a changed PIN is asked for from then on.
    Widget_Dialog_Input_Code* keypad = button->pinDialog;
    set(Widget_Common_Button_GoTo_Page::Param_Pin, "1000");
    click();
    EXPECT_EQ(button->pinDialog, keypad);
    EXPECT_EQ(keypad->expectedCode, "1000");
    type("1000");
    // One jump from the first PIN and one from the changed one; the list was not cleared in
    // between.
    EXPECT_EQ(host->jumps.size(), 2);
}

TEST_F(GoToPageButtonTest, ReturnCountdownBringsBackTheOwnPage)
{
    host->operatingMode = true;
    set(Widget_Common_Button_GoTo_Page::Param_ReturnSeconds, "10");
    click();
    ASSERT_EQ(host->jumps.size(), 1);
    // These periods add up to more than ten seconds. They must not shorten the countdown, because
    // only the tick with a period of 1000 counts as a second.
    for (int period : {100, 300, 500, 5000, 10000})
        button->onTimerTick(period);
    for (int second = 1; second < 10; ++second)
        button->onTimerTick(1000);
    EXPECT_EQ(host->jumps.size(), 1) << "nine seconds and other periods";
    button->onTimerTick(1000);
    // The way back is asked for with the own page as both origin and target; the button does not
    // name the page it had jumped to.
    EXPECT_EQ(host->jumps, (QList<Jump>{{"{own}", "{target}"}, {"{own}", "{own}"}}));
    for (int second = 0; second < 20; ++second)
        button->onTimerTick(1000);
    EXPECT_EQ(host->jumps.size(), 2) << "one return per jump";

    // A jump restarts the countdown; "Rücksprung" 0 never returns.
    set(Widget_Common_Button_GoTo_Page::Param_ReturnSeconds, "0");
    click();
    for (int second = 0; second < 20; ++second)
        button->onTimerTick(1000);
    // Two jumps from the first part and the click just made; twenty seconds add no return.
    EXPECT_EQ(host->jumps.size(), 3);
}

TEST_F(GoToPageButtonTest, FaceShowsBackgroundAndText)
{
    set(Widget_Common_Button_GoTo_Page::Param_Background, "0000ff");
    set(Widget_Common_Button_GoTo_Page::Param_Font, "ffff00");
    set(Widget_Common_Button_GoTo_Page::Param_Text, "WWWW");
    host->operatingMode = true;
    const QImage face = button->grab().toImage();
    // Row 2 lies just below the frame and above the text, so the plain background shows there.
    EXPECT_EQ(face.pixelColor(face.width() / 2, 2), QColor(0, 0, 0xff)) << "inside the one-pixel frame";
    // Counts pixels in exactly the font colour. Smoothed edges are left out, and the low threshold
    // keeps the test independent of the installed font.
    int yellow = 0;
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
            yellow += face.pixelColor(x, y) == QColor(0xff, 0xff, 0) ? 1 : 0;
    EXPECT_GT(yellow, 20) << "the text";
}

TEST_F(GoToPageButtonTest, NewMenuIconsAreDrawn)
{
    for (const char* name : {"page_vertical", "page_horizontal"}) {
        SCOPED_TRACE(name);
        const QImage plain(QStringLiteral(":/icons/%1.png").arg(name));
        const QImage chosen(QStringLiteral(":/icons/%1_selected.png").arg(name));
        ASSERT_FALSE(chosen.isNull());
        // Also catches a missing plain icon: it would load as a null image of size 0 x 0, which a
        // loaded picture cannot equal.
        EXPECT_EQ(chosen.size(), plain.size());
        EXPECT_NE(chosen, plain);
    }
    EXPECT_FALSE(QImage(QStringLiteral(":/icons/arrow_3_left.png")).isNull());
}

TEST_F(GoToPageButtonTest, DesignerMenuChoosesTheTargetPage)
{
    set(Widget_Common_Button_GoTo_Page::Param_TargetPage, "");
    const auto rightPress = [&] { QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); };
    QStringList shown;
    QList<bool> checked;
    QStringList icons;
    // Makes a script step that notes what the menu shows and answers with the entry of the given
    // text, looked for among the pages first and then in the menu itself. The text is captured by
    // value because the step runs after this call has returned, when the argument may be gone.
    const auto look = [&](const QString& entry) {
        return [&, entry](const Dialog_Seam::Request& request) {
            shown = DialogScript::menuTexts(request.menu);
            checked.clear();
            const QMenu* pages = request.menu->actions().at(0)->menu();
            for (QAction* action : pages->actions())
                checked << (action->isCheckable() && action->isChecked());
            Dialog_Seam::Answer answer;
            for (QAction* action : pages->actions())
                if (action->text() == entry)
                    answer.action = action;
            for (QAction* action : request.menu->actions())
                if (action->text() == entry)
                    answer.action = action;
            return answer;
        };
    };

    {
        DialogScript script;
        script.step(look("1: Ziel"));
        rightPress();
    }
    EXPECT_EQ(shown, (QStringList{"Seite>", "0: Eigene", "1: Ziel"})) << "without a target only the pages";
    EXPECT_EQ(checked, (QList<bool>{false, false}));
    // The page's id is stored, not its title or position, so renaming or reordering pages does not
    // break the link.
    EXPECT_EQ(button->record.parameters[Widget_Common_Button_GoTo_Page::Param_TargetPage].value, "{target}");
    EXPECT_EQ(button->targetPage, "{target}");
    EXPECT_TRUE(own->isModified());
    EXPECT_TRUE(host->jumps.isEmpty());

    // Cleared before each further choice, so that the flag checked afterwards comes from that
    // choice alone.
    own->setModified(false);
    {
        DialogScript script;
        script.step(look("Seitentitel als Beschriftung übernehmen"));
        rightPress();
    }
    // Copying the title and removing the link need a target, so these two entries and the
    // separator appear only now that one is set.
    EXPECT_EQ(shown, (QStringList{"Seite>", "0: Eigene", "1: Ziel", "-", "Seitentitel als Beschriftung übernehmen",
                                  "Verknüpfung löschen"}));
    EXPECT_EQ(checked, (QList<bool>{false, true})) << "the target alone has the check mark";
    EXPECT_EQ(button->text, "Ziel");
    EXPECT_EQ(button->record.parameters[Widget_Common_Button_GoTo_Page::Param_Text].value, "Ziel");
    EXPECT_TRUE(own->isModified()) << "the caption copy is a change too";

    own->setModified(false);
    {
        DialogScript script;
        script.step(look("Verknüpfung löschen"));
        rightPress();
    }
    EXPECT_EQ(button->record.parameters[Widget_Common_Button_GoTo_Page::Param_TargetPage].value, "");
    EXPECT_TRUE(own->isModified());

    // Closed without a choice: nothing changes.
    own->setModified(false);
    {
        DialogScript script;
        // No entry has this text, so the answer carries no action, as when the menu is closed.
        script.step(look("nichts"));
        rightPress();
    }
    EXPECT_FALSE(own->isModified());
}

TEST_F(GoToPageButtonTest, DesignerMenuWhosePageGoesWhileOpenChangesNothing)
{
    // The menu's event loop lets a page push from the controller rebuild the
    // pages: the button and its menu are gone when the choice comes back.
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            for (QAction* action : request.menu->actions().at(0)->menu()->actions())
                if (action->text() == "0: Eigene")
                    answer.action = action;
            EXPECT_NE(answer.action, nullptr);
            // The entry is picked first and the page deleted afterwards, so the answer returns a
            // pointer to an action that no longer exists. The code behind the menu has to notice
            // that its button is gone before it uses the answer. takeAt also removes the page from
            // the window's list.
            delete host->visuPages.takeAt(0);
            return answer;
        });
        QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }
    // Both members point to deleted objects by now and are cleared so that nothing later can use
    // them.
    button = nullptr;
    own = nullptr;
    EXPECT_TRUE(host->jumps.isEmpty());
    EXPECT_EQ(host->visuPages.size(), 1);
}

// ---- In the studio's designer ----

class GoToPageDesignerTest : public PropertiesPanelFixture
{
protected:
    void SetUp() override
    {
        PropertiesPanelFixture::SetUp();
        button = qobject_cast<Widget_Common_Button_GoTo_Page*>(page->createNewWidget(121, 10, 10));
        ASSERT_NE(button, nullptr);
        setValue(button, Widget_Common_Button_GoTo_Page::Param_Pin, "4711");
        // A choice other than the first entry, so the test can tell that the combo shows the
        // stored value and not just its start position.
        setValue(button, Widget_Common_Button_GoTo_Page::Param_TriggerMode, "4");
        button->applyParams();
        select({button});
        ASSERT_EQ(panel->shownWidget(), button);
    }

    Widget_Common_Button_GoTo_Page* button = nullptr; //!< owned by its page
};

TEST_F(GoToPageDesignerTest, PropertyGroupsAndEditors)
{
    EXPECT_EQ(PropertiesPanelProbe::outline(panel),
              (QStringList{"Anzeige+", "Text 7", "Hintergrund 8", "Schrift 8", "Grafik+", "Auswahl 9",
                           "Ausrichtung 5", "Zoom 4", "Seitenaufruf+", "PIN (4 Zahlen) 7", "Trigger 5", "Rahmen-",
                           " 10"}))
        << "\"Seite\" and \"Rücksprung\" have no row";
    auto* alignment = editor<Widget_Studio_Properties_Combo>(Widget_Common_Button_GoTo_Page::Param_ImageAlignment);
    auto* trigger = editor<Widget_Studio_Properties_Combo>(Widget_Common_Button_GoTo_Page::Param_TriggerMode);
    auto* zoom = editor<Widget_Studio_Properties_Value>(Widget_Common_Button_GoTo_Page::Param_Zoom);
    ASSERT_TRUE(alignment && trigger && zoom);
    const auto items = [](const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(alignment), (QStringList{"Links", "Zentriert", "Rechts"}));
    EXPECT_EQ(items(trigger), (QStringList{"Steigende Flanke", "Fallende Flanke", "Änderung", "Telegramm Wert 0",
                                           "Telegramm Wert 1", "Alle Telegramme"}));
    EXPECT_EQ(trigger->currentIndex(), 4);
    EXPECT_EQ(zoom->decimals(), 0);
    EXPECT_EQ(zoom->suffix(), " %");
    // The new mode has to arrive in the running widget at once, without the test applying the
    // parameters.
    PropertiesPanelProbe::chooseIndex(trigger, 2);
    EXPECT_EQ(button->triggerMode, 2);
}

TEST_F(GoToPageDesignerTest, PinRowStoresOnlyFourDigitsAndEchoesAsPassword)
{
    auto* pin = editor<Widget_Studio_Properties_Text>(Widget_Common_Button_GoTo_Page::Param_Pin);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->pin);
    EXPECT_EQ(pin->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_EQ(pin->text(), "4711");
    EXPECT_NE(pin->displayText(), "4711") << "hidden while not edited";
    // Typed over the selected PIN, as a designer does.
    pin->selectAll();
    // The keys arrive one at a time, so the editor passes through 1 and 12. Neither is complete,
    // and neither may reach the record.
    QTest::keyClicks(pin, "12");
    EXPECT_EQ(pin->text(), "12");
    EXPECT_EQ(value(button, Widget_Common_Button_GoTo_Page::Param_Pin), "4711") << "the old PIN stays";
    EXPECT_EQ(button->pin, "4711");
    pin->selectAll();
    // On the way to the fourth digit the texts 1, 12 and 123 are passed over; with 1234 both the
    // record and the widget take the new PIN.
    QTest::keyClicks(pin, "1234");
    EXPECT_EQ(value(button, Widget_Common_Button_GoTo_Page::Param_Pin), "1234");
    EXPECT_EQ(button->pin, "1234");
}
