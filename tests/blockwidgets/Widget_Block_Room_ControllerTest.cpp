// The room controller widget on a shown page: twelve variables of its own,
// linked to a room controller block in the designer, its face and dialog
// drawn from the slot values, and the modes, set points and releases its
// dialog writes as the controller simulator on loopback receives them.

#include "BlockCommandFixture.h"
#include "FaceTextProbe.h"
#include "PropertiesPanelProbe.h"

#include "Widget_Block_Room_Controller.h"
#include "Widget_Block_Room_Controller_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Value.h"
#include "Widget_Param_Kind.h"

#include <QCoreApplication>
#include <QImage>
#include <QTranslator>

#include <limits>
#include <utility>

namespace {

using Room = Widget_Block_Room_Controller;

// Short names for the slots used most below. A slot number is also the offset of its variable:
// sent() turns address 1/2/10 + slot back into the slot.
constexpr int Mode = Room::Link_Mode;
constexpr int Comfort = Room::Link_Comfort;
constexpr int Standby = Room::Link_Standby;
constexpr int Active = Room::Link_Active_Set_Point;
constexpr int CoolingRelease = Room::Link_Cooling_Release;
constexpr int HeatingRelease = Room::Link_Heating_Release;

} // namespace

// Extends the fixture from four to twelve variables and adds what these tests need to look at keys
// and telegrams. Values are usually put in with onLinkValueChanged, as if received, and read back
// from the simulator after a press in the dialog.
class RoomControllerTest : public BlockCommandFixture
{
protected:
    void SetUp() override
    {
        // Has to run first, because the project that receives the additional variables comes from
        // the fixture.
        BlockCommandFixture::SetUp();
        // The fixture has the first four; the widget has twelve slots.
        for (int slot = 4; slot < Room::Link_Count; ++slot) {
            // One Float32 variable for each of slots 4 to 11, so a linked widget has a real
            // variable behind all its slots.
            const DB_Address a = variable(slot);
            project().addressDatabase().addSubGroup(DB_Address_Sub_Group(
                a.main, a.middle, a.sub, "Var " + std::to_string(slot), DataType_Float32, 1));
        }
    }
    void TearDown() override
    {
        // Clears the flag before the fixture takes everything down. The null check keeps the
        // teardown usable when there is no studio.
        if (studio)
            studio->operatingMode = false;
        BlockCommandFixture::TearDown();
    }

    // A widget with every slot linked and a block id, so a click opens the dialog at once.
    Room* room(bool linked = true)
    {
        // Either a widget linked to the fixture's variables, or a bare one with empty links and no
        // block id. The bare one shows a message box when clicked, so a test using it must script
        // that box.
        auto* widget = qobject_cast<Room*>(linked ? linkedWidget(2001) : made(2001, 10, 10, 135, 135));
        EXPECT_NE(widget, nullptr);
        // The id need not belong to an existing block: a text that is not empty is enough to keep
        // the message box away.
        if (widget && linked)
            setParam(widget, Room::Param_Block_Id, "block-1");
        return widget;
    }
    // Changes one parameter and applies it, as the properties would. at() throws on a wrong index
    // instead of writing elsewhere. The value must not be null, since it is assigned to a
    // std::string.
    static void setParam(Room* widget, int index, const char* value)
    {
        widget->record.parameters.at(static_cast<std::size_t>(index)).value = value;
        widget->applyParams();
    }
    // The dialog, opened by a tap on the widget in the operating mode.
    Widget_Block_Room_Controller_Dialog* open(Room* widget)
    {
        operate(true);
        // Needs a widget with a block id; without one the click first raises a box that nobody
        // would answer here. The dialog is read after the tap, and a null result is left to the
        // caller's ASSERT.
        tap(widget, widget->setPointArea.center());
        auto* dialog = qobject_cast<Widget_Block_Room_Controller_Dialog*>(widget->ownDialog());
        EXPECT_TRUE(shown(dialog));
        return dialog;
    }
    // Every value the simulator received for the widget's variables, in order, as (slot, value).
    std::vector<std::pair<int, double>> sent() const
    {
        std::vector<std::pair<int, double>> values;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() != Network_Command::Telegram)
                continue;
            DB_Address_Network_Telegram telegram;
            // Copies no more than a telegram holds, and no more than the frame has, so neither a
            // short nor a long payload runs over a buffer.
            std::memcpy(telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(
                            std::min<int>(frame.payload.size(), DB_Address_Network_Telegram::Size)));
            const DB_Address a = telegram.groupAddress();
            // Address 1/2/12 is slot 2. The marker of sentSoFar goes to 1/2/3, which gives -7 and
            // is dropped below, so it never shows up among the results.
            const int slot = a.main == 1 && a.middle == 2 ? a.sub - 10 : -1;
            if (slot < 0 || slot >= Room::Link_Count)
                continue;
            DB_Address_Sub_Group decoded(a.main, a.middle, a.sub, "", DataType_Float32, 1);
            // The value is decoded by the same class that holds the project's variables, with the
            // type they were created with.
            decoded.applyTelegram(telegram);
            values.emplace_back(slot, decoded.value());
        }
        return values;
    }
    // Waits for the marker written after everything else (the link keeps the order).
    std::vector<std::pair<int, double>> sentSoFar(Widget_Base* writer)
    {
        const int before = telegramCount();
        EXPECT_TRUE(writer->writeAddressValue(42, DB_Address(1, 2, 3)));
        EXPECT_TRUE(linktest::waitFor([&] { return telegramCount() > before; }));
        linktest::spin(30);
        return sent();
    }
    static QImage grabOf(QWidget* widget, const QRectF& area) { return widget->grab(area.toRect()).toImage(); }
    // The colour of a pixel three pixels inside the rectangle's top left corner.
    static QColor insideCorner(QWidget* widget, const QRectF& area)
    {
        return widget->grab().toImage().pixelColor(area.toRect().topLeft() + QPoint(3, 3));
    }
    // Reads the middle of an area, where a plus or minus symbol is drawn. A colour equal to the
    // body means there is no symbol.
    static QColor centreOf(QWidget* widget, const QRectF& area)
    {
        return widget->grab().toImage().pixelColor(area.center().toPoint());
    }
    // The keypad's entry taken with its Ok key.
    static void enter(Widget_Dialog_Input_Value* keypad, const QString& entry)
    {
        keypad->entryText = entry;
        QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier,
                          keypad->keys.at(Widget_Dialog_Input_Value::Key_Ok).center().toPoint());
    }
};

// Pins the order of slots and parameters. Both are addressed by index, so moving one would make
// the constants point at another entry.
TEST_F(RoomControllerTest, SlotsAndParametersAreRegisteredWithTheirCaptionsAndDefaults)
{
    Room* widget = room(false);
    // Cooling comes before heating in the slots, at 6 and 7, but after it in the parameters
    // further down. Slot and parameter numbers can therefore not be derived from one another.
    const char* const captions[] = {"Betriebsart",     "Sollwert Komfort", "Sollwert Standby", "Sollwert Nacht",
                                 "Sollwert Frost",  "Istwert Raum",     "Freigabe kühlen",  "Freigabe heizen",
                                 "Fensterkontakt",  "Kühlen",           "Heizen",           "Sollwert"};
    ASSERT_EQ(widget->record.linkCount(), Room::Link_Count);
    for (int slot = 0; slot < Room::Link_Count; ++slot) {
        EXPECT_EQ(widget->record.link(slot)->caption, captions[slot]) << slot;
        EXPECT_EQ(widget->linkAddress(slot), DB_Address()) << slot;
    }
    struct Param {
        const char* caption;
        int kind;
        const char* value;
    };
    // In index order. A null value stands for a colour, whose default is not compared. For each
    // mode the key flag is followed directly by the value flag, which is why later tests reach
    // them as Param_Comfort_Key + 1 and + 2.
    const Param params[] = {
        {"Text", Param_Text, "Einzelraumregler"},
        {"Hintergrund", Param_Color, nullptr},
        {"Schrift", Param_Color, nullptr},
        {"Schrittweite", Param_Number, "0.5"},
        {"Minimum", Param_Number, "0"},
        {"Maximum", Param_Number, "30"},
        {"Komfort Freigabe", Param_Bool, "1"},
        {"Komfort Wert", Param_Bool, "1"},
        {"Standby Freigabe", Param_Bool, "1"},
        {"Standby Wert", Param_Bool, "1"},
        {"Nacht Freigabe", Param_Bool, "1"},
        {"Nacht Wert", Param_Bool, "1"},
        {"Frost Freigabe", Param_Bool, "1"},
        {"Frost Wert", Param_Bool, "1"},
        {"Freigabe heizen", Param_Bool, "1"},
        {"Freigabe kühlen", Param_Bool, "1"},
        {"ID", Param_Text, ""},
    };
    ASSERT_EQ(widget->record.parameters.size(), std::size(params));
    for (std::size_t i = 0; i < std::size(params); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(widget->record.parameters[i].caption, params[i].caption);
        EXPECT_EQ(widget->record.parameters[i].kind, params[i].kind);
        if (params[i].value) {
            EXPECT_EQ(widget->record.parameters[i].value, params[i].value);
        }
    }
    EXPECT_EQ(widget->step, 0.5);
    EXPECT_EQ(widget->maximum, 30);
    // Checks that the parameter texts have arrived in the members the widget works with, not just
    // in the record.
    EXPECT_TRUE(widget->heatingKey && widget->coolingKey);
    for (int mode = Room::Mode_Comfort; mode <= Room::Mode_Frost; ++mode)
        EXPECT_TRUE(widget->modeKeyOffered(mode) && widget->modeValueChangeable(mode)) << mode;
    for (double value : widget->values)
        EXPECT_EQ(value, 0.0);

    widget->setSelected(true);
    Widget_Dev_Properties_Widget* panel = area()->visuProperties();
    panel->showWidget(widget, true);
    const QStringList outline = PropertiesPanelProbe::outline(panel);
    // The rows below a heading are counted too: the text follows at 1, step, minimum and maximum
    // at 3 to 5, and so the third heading stands at 6.
    EXPECT_EQ(outline.value(0), "Anzeige+");
    EXPECT_EQ(outline.value(2), "Sollwert+");
    EXPECT_EQ(outline.value(6), "Bedienung erlauben+");
    EXPECT_EQ(PropertiesPanelProbe::rowIndices(panel),
              (QList<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})) << "no colours, no ID";
}

// Choosing a block in the menu copies the variables bound to its ports into the widget's links.
// The ports are not in slot order, so the test binds all twelve to different variables and would
// notice two being swapped.
TEST_F(RoomControllerTest, ChosenBlockFillsTheTwelveSlotsFromItsPortsAndTheFileKeepsThem)
{
    // {input?, port from 0, slot}: In 1 to In 5, In 12, In 9, In 8, In 11, Out 2, Out 1, Out 4.
    FB_Base* block = programBlock(FB_Type_Id::Room_Controller, {{true, 0, 0},
                                                                {true, 1, 1},
                                                                {true, 2, 2},
                                                                {true, 3, 3},
                                                                {true, 4, 4},
                                                                {true, 11, 5},
                                                                {true, 8, 6},
                                                                {true, 7, 7},
                                                                {true, 10, 8},
                                                                {false, 1, 9},
                                                                {false, 0, 10},
                                                                {false, 3, 11}});
    ASSERT_NE(block, nullptr);
    Room* widget = room(false);
    const std::string name = widget->record.id;
    // Clears the flag so that the later check shows the choice itself has marked the page as
    // modified.
    page->setModified(false);

    chooseInBlockMenu(widget, QStringLiteral("1: Einzelraumregler"));
    const std::string id = block->control().id;
    EXPECT_EQ(widget->record.parameters.at(Room::Param_Block_Id).value, id);
    EXPECT_EQ(widget->linkedBlockId.toStdString(), id);
    for (int slot = 0; slot < Room::Link_Count; ++slot)
        EXPECT_EQ(widget->linkAddress(slot), variable(slot)) << slot;
    EXPECT_TRUE(page->isModified());

    // Brings the stored records up to date with the widgets before they are read, so the
    // comparison after reopening starts from the chosen state.
    area()->syncAllPages(true);
    const std::map<std::string, std::string> stored = storedTexts();
    saveAndReopen();
    EXPECT_EQ(storedTexts(), stored) << "every record byte for byte";
    // Reopening makes new widgets, so the old pointers are no longer used. The widget is found
    // again by the name saved at the start, and the block by its copied id.
    auto* reopened = qobject_cast<Room*>(widgetNamed(name));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->record.serialize(), stored.at(name));
    EXPECT_EQ(reopened->linkedBlockId.toStdString(), id);
    for (int slot = 0; slot < Room::Link_Count; ++slot)
        EXPECT_EQ(reopened->linkAddress(slot), variable(slot)) << slot;
}

// A choice replaces the links as a whole. Starting from a fully linked widget shows that a port
// without a variable empties its slot instead of leaving the earlier link in place.
TEST_F(RoomControllerTest, UnboundPortsUnlinkTheirSlots)
{
    // Only the mode and the active set point are bound.
    ASSERT_NE(programBlock(FB_Type_Id::Room_Controller, {{true, 0, 0}, {false, 3, 11}}), nullptr);
    Room* widget = room();
    ASSERT_EQ(widget->linkAddress(Standby), variable(Standby)) << "linked before the choice";
    chooseInBlockMenu(widget, QStringLiteral("1: Einzelraumregler"));
    // Slot 0 and slot 11 keep an address, because their ports are bound to the same variables as
    // before; the other ten must be empty.
    for (int slot = 0; slot < Room::Link_Count; ++slot)
        EXPECT_EQ(widget->linkAddress(slot), slot == Mode || slot == Active ? variable(slot) : DB_Address())
            << slot;
}

// One mode value drives the face and the dialog by two rules. Icon and text use the value cut to a
// whole number from 1 to 4, while the dark key and the symbols need exactly that number.
TEST_F(RoomControllerTest, ModeValueDecidesIconHighlightSymbolsAndSetPointText)
{
    Room* widget = room();
    // Five different set points, so the text tells which slot it was taken from.
    widget->onLinkValueChanged(Comfort, 21);
    widget->onLinkValueChanged(Standby, 19);
    widget->onLinkValueChanged(Room::Link_Night, 17);
    widget->onLinkValueChanged(Room::Link_Frost, 7);
    widget->onLinkValueChanged(Active, 20.5);
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    const QColor body = Widget_Base::themeColor(3);
    const QColor pressed = body.darker(150);

    widget->onLinkValueChanged(Mode, 0);
    // The reference for no icon, taken with mode 0. The other invalid modes must give exactly this
    // picture.
    const QImage noIcon = grabOf(widget, widget->modeIconRect);
    struct Row {
        const char* name;
        double mode;
        int icon;          //!< mode whose icon the face shows; 0 none
        int highlighted;   //!< mode whose key is darker; 0 none
        bool symbols;
        const char* text;
    };
    // NaN and 1e300 do not fit an int, and converting them would be undefined, so the range has to
    // be settled before the cut. 2.7 is cut to 2 and shows standby, but matches no key. -0.5 is
    // cut to 0, which is no mode.
    const Row rows[] = {
        {"zero_no_mode", 0, 0, 0, false, "20.5°"},
        {"five_no_mode", 5, 0, 0, false, "20.5°"},
        {"minus_one_no_mode", -1, 0, 0, false, "20.5°"},
        {"nan_no_mode", std::numeric_limits<double>::quiet_NaN(), 0, 0, false, "20.5°"},
        {"huge_no_mode", 1e300, 0, 0, false, "20.5°"},
        {"one_comfort", 1, 1, 1, true, "21.0° (20.5°)"},
        {"two_standby", 2, 2, 2, true, "19.0° (20.5°)"},
        {"three_night", 3, 3, 3, true, "17.0° (20.5°)"},
        {"four_frost", 4, 4, 4, true, "7.0° (20.5°)"},
        {"two_point_seven_truncated_standby_no_highlight", 2.7, 2, 0, false, "19.0° (20.5°)"},
        {"minus_zero_point_five_no_mode", -0.5, 0, 0, false, "20.5°"},
    };
    std::map<int, QImage> icons;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        widget->onLinkValueChanged(Mode, row.mode);
        const QImage icon = grabOf(widget, widget->modeIconRect);
        if (row.icon == 0) {
            EXPECT_EQ(icon, noIcon) << "no mode icon";
        } else {
            EXPECT_NE(icon, noIcon) << "a mode icon";
            // The 2.7 row compares with the picture kept by the row for mode 2, so it has to come
            // after it in the table.
            if (icons.count(row.icon))
                EXPECT_EQ(icon, icons[row.icon]) << "the same icon as the whole mode";
            else
                icons[row.icon] = icon;
        }
        // With a mode the text starts with that mode's set point and puts the active one in
        // brackets: mode 2 gives "19.0° (20.5°)". Without one only the active set point is left.
        EXPECT_EQ(widget->setPointText(), QString::fromUtf8(row.text));
        for (int mode = Room::Mode_Comfort; mode <= Room::Mode_Frost; ++mode)
            EXPECT_EQ(insideCorner(dialog, dialog->modeKey(mode)), mode == row.highlighted ? pressed : body)
                << "key " << mode;
        EXPECT_EQ(centreOf(dialog, dialog->plusKey) != body, row.symbols) << "plus";
        EXPECT_EQ(centreOf(dialog, dialog->minusKey) != body, row.symbols) << "minus";
    }
    // Four pictures were kept, one per mode. Comparing them in pairs rules out two modes sharing
    // an icon.
    EXPECT_EQ(icons.size(), 4u);
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            EXPECT_NE(icons[a], icons[b]) << a << " " << b;
}

// Values are rounded to one decimal and not cut: 21.54 gives 21.5, and 20.46 gives 20.5. Comparing
// grabs shows whether the face was drawn anew with them.
TEST_F(RoomControllerTest, FaceShowsTheRoomTemperatureAndTheActiveSetPointWithOneDecimal)
{
    Room* widget = room();
    const QImage before = widget->grab().toImage();
    widget->onLinkValueChanged(Room::Link_Room_Temperature, 21.54);
    EXPECT_EQ(widget->actualText(), "Ist: 21.5°C");
    EXPECT_NE(widget->grab().toImage(), before);
    widget->onLinkValueChanged(Active, 20.46);
    EXPECT_EQ(widget->activeSetPointText(), "20.5°C");
    EXPECT_NE(widget->grab().toImage(), before);

    // The values of window, cooling and heating are kept but shown nowhere.
    const QImage shown = widget->grab().toImage();
    for (int slot : {Room::Link_Window, Room::Link_Cooling, Room::Link_Heating}) {
        widget->onLinkValueChanged(slot, 1);
        EXPECT_EQ(widget->value(slot), 1);
    }
    EXPECT_EQ(widget->grab().toImage(), shown);
    // Index 12 is the first one past the last slot, and -1 lies before the first. Both writes must
    // be dropped, and reading past the end gives 0.
    widget->onLinkValueChanged(Room::Link_Count, 5);
    widget->onLinkValueChanged(-1, 5);
    EXPECT_EQ(widget->value(Room::Link_Count), 0) << "other slots are ignored";
}

// Lays the face out at three sizes and in two languages, and checks the text rectangle against
// both icons. The translator stays installed until the text has been checked, since actualText()
// is asked for again there.
TEST_F(RoomControllerTest, TheActualTextStaysBetweenTheModeIconAndTheGearInEveryLanguage)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    struct Row {
        const char* name;
        bool inEnglish;
        int side;
    };
    const Row rows[] = {
        {"german_new_size", false, 135}, {"english_new_size", true, 135}, {"english_small", true, 90},
        {"german_small", false, 90},     {"english_large", true, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.inEnglish)
            QCoreApplication::installTranslator(&english);
        auto* widget = qobject_cast<Room*>(made(2001, 10, 10, row.side, row.side));
        ASSERT_NE(widget, nullptr);
        // A minus sign and two digits before the point make a wide text, a harder case than a
        // usual room temperature.
        widget->onLinkValueChanged(Room::Link_Room_Temperature, -10.25);
        EXPECT_EQ(widget->actualText().startsWith("Actual"), row.inEnglish) << widget->actualText().toStdString();
        expectTextClearOfIcons(widget->actualTextRect, widget->actualRow, {widget->modeIconRect, widget->gearRect},
                               widget->scaledFont(static_cast<float>(widget->actualRow.height()), 60),
                               widget->actualText());
        QCoreApplication::removeTranslator(&english);
    }
}

// The set point of the current mode is stepped and then limited, and the result is written even if
// it equals the old value. Crossed limits show the order: minus and the keypad apply the maximum
// last, plus applies the minimum last.
TEST_F(RoomControllerTest, PlusAndMinusStepTheModeSetPointWithinTheLimits)
{
    goOnline();
    Room* widget = room();
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    widget->onLinkValueChanged(Mode, 1);
    widget->onLinkValueChanged(Comfort, 29.8);
    simulator->clearReceived();

    press(dialog, dialog->plusKey);
    press(dialog, dialog->plusKey);
    press(dialog, dialog->minusKey);
    // 29.8 + 0.5 = 30.3 is held at 30, a second plus writes 30 again, and minus goes from there to
    // 29.5.
    EXPECT_EQ(waitForSentTo(Comfort, 3), (std::vector<double>{30, 30, 29.5})) << "held at the maximum";
    EXPECT_EQ(widget->value(Comfort), 29.5);

    // A minimum above the maximum: down and the keypad end at the maximum, up at the minimum.
    setParam(widget, Room::Param_Minimum, "25");
    setParam(widget, Room::Param_Maximum, "20");
    widget->onLinkValueChanged(Comfort, 22);
    simulator->clearReceived();
    press(dialog, dialog->minusKey);
    press(dialog, dialog->plusKey);
    press(dialog, dialog->setPointBox);
    ASSERT_TRUE(shown(dialog->keypad));
    // The preceding plus has left the set point at 25, which is what the keypad starts with.
    EXPECT_EQ(dialog->keypad->entryText, "25") << "preset with the set point";
    EXPECT_FALSE(dialog->keypad->limitsInForce()) << "no range of its own";
    enter(dialog->keypad, QStringLiteral("22"));
    // Minus: 22 - 0.5 = 21.5 is raised to 25, then lowered to 20. Plus: 20.5 is lowered to 20,
    // then raised to 25. The keypad's 22 goes the way of minus and ends at 20.
    EXPECT_EQ(waitForSentTo(Comfort, 3), (std::vector<double>{20, 25, 20}));

    // A keypad entry below the minimum, and one that is no number.
    setParam(widget, Room::Param_Minimum, "5");
    setParam(widget, Room::Param_Maximum, "30");
    simulator->clearReceived();
    press(dialog, dialog->setPointBox);
    enter(dialog->keypad, QStringLiteral("0"));
    press(dialog, dialog->setPointBox);
    // The set point is already 5 when this entry is confirmed, so the second 5 shows that a write
    // happens and stays within the limits, not which number "-" was read as.
    enter(dialog->keypad, QStringLiteral("-"));
    EXPECT_EQ(waitForSentTo(Comfort, 2), (std::vector<double>{5, 5}));
}

// Two separate conditions stand before a set point change: the value flag of the mode and a link
// on its slot. The symbols depend on the flag only, so they are still drawn for an unlinked slot
// whose keys do nothing.
TEST_F(RoomControllerTest, SetPointActionsNeedTheValueFlagAndALinkedSlot)
{
    goOnline();
    Room* widget = room();
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    widget->onLinkValueChanged(Mode, 1);
    widget->onLinkValueChanged(Comfort, 21);
    widget->onLinkValueChanged(Active, 20);
    const QColor body = Widget_Base::themeColor(3);
    simulator->clearReceived();

    {
        SCOPED_TRACE("Komfort Wert cleared");
        // The value flag of comfort; its mode key flag, one index lower, stays set.
        setParam(widget, Room::Param_Comfort_Key + 1, "0");
        dialog->update();
        EXPECT_EQ(centreOf(dialog, dialog->plusKey), body) << "no symbols";
        press(dialog, dialog->plusKey);
        press(dialog, dialog->minusKey);
        press(dialog, dialog->setPointBox);
        EXPECT_FALSE(shown(dialog->keypad));
        EXPECT_EQ(widget->value(Comfort), 21);
        setParam(widget, Room::Param_Comfort_Key + 1, "1");
    }
    {
        SCOPED_TRACE("slot 1 unlinked");
        // The address is emptied without applying the parameters again. The link has to be looked
        // up at the moment of drawing or pressing.
        widget->record.link(Comfort)->address = DB_Address();
        dialog->update();
        EXPECT_NE(centreOf(dialog, dialog->plusKey), body) << "the symbols are drawn";
        EXPECT_EQ(widget->setPointText(), "20.0°") << "only the active set point";
        press(dialog, dialog->plusKey);
        press(dialog, dialog->minusKey);
        press(dialog, dialog->setPointBox);
        EXPECT_FALSE(shown(dialog->keypad));
        EXPECT_EQ(widget->value(Comfort), 21);
    }
    // Mode 2.7 acts on the standby set point, although no symbols are drawn.
    widget->onLinkValueChanged(Mode, 2.7);
    widget->onLinkValueChanged(Standby, 18);
    press(dialog, dialog->plusKey);
    // The list was last cleared before both blocks above, so this single telegram, 18 + 0.5 for
    // standby, also shows that none of their presses sent anything.
    EXPECT_EQ(sentSoFar(widget), (std::vector<std::pair<int, double>>{{Standby, 18.5}}));
}

// A mode key writes its number to the mode slot, and the widget takes it over at once, which moves
// the highlight. A cleared key flag removes the key and its reaction together.
TEST_F(RoomControllerTest, ModeKeysWriteTheirModeWhenOffered)
{
    goOnline();
    Room* widget = room();
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    simulator->clearReceived();
    // Pressed out of numerical order, so the expected 2, 3, 1, 4 shows that the order of the
    // presses is kept.
    for (int mode : {Room::Mode_Standby, Room::Mode_Night, Room::Mode_Comfort, Room::Mode_Frost})
        press(dialog, dialog->modeKey(mode));
    EXPECT_EQ(waitForSentTo(Mode, 4), (std::vector<double>{2, 3, 1, 4}));
    EXPECT_EQ(widget->value(Mode), 4);
    EXPECT_EQ(insideCorner(dialog, dialog->modeKey(4)), Widget_Base::themeColor(3).darker(150));

    // A key whose flag is clear is not drawn and does nothing.
    setParam(widget, Room::Param_Comfort_Key + 2, "0"); // "Standby Freigabe"
    const QColor body = Widget_Base::themeColor(3);
    dialog->update();
    // The whole area is compared pixel by pixel, since a leftover frame or text could miss a
    // single sample point.
    const QImage key = grabOf(dialog, dialog->modeKey(Room::Mode_Standby));
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            ASSERT_EQ(key.pixelColor(x, y), body) << x << "," << y;
    simulator->clearReceived();
    press(dialog, dialog->modeKey(Room::Mode_Standby));
    // An empty list, with the mode still 4 below: the press on the empty place neither sends nor
    // changes a value.
    EXPECT_EQ(sentSoFar(widget), (std::vector<std::pair<int, double>>{}));
    EXPECT_EQ(widget->value(Mode), 4);
}

// A press toggles one release but writes both, cooling first, whichever key it was. The other
// release is sent again with the value it has.
TEST_F(RoomControllerTest, ReleaseKeyTogglesItsSlotAndWritesBothInOrder)
{
    goOnline();
    Room* widget = room();
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    // Not a clean 0 or 1: a value other than 0 counts as on. It is drawn as pressed, and its first
    // toggle goes to 0 and not to 1.
    widget->onLinkValueChanged(CoolingRelease, 0.5);
    widget->onLinkValueChanged(HeatingRelease, 1);
    const QColor pressed = Widget_Base::themeColor(3).darker(150);
    dialog->update();
    EXPECT_EQ(insideCorner(dialog, dialog->coolingFrame), pressed) << "pressed while not 0";
    simulator->clearReceived();

    press(dialog, dialog->coolingFrame);
    press(dialog, dialog->heatingFrame);
    press(dialog, dialog->coolingFrame);
    const std::vector<std::pair<int, double>> expected{
        {CoolingRelease, 0}, {HeatingRelease, 1}, // cooling 0.5 becomes 0; heating as it was
        {CoolingRelease, 0}, {HeatingRelease, 0}, // heating toggled
        {CoolingRelease, 1}, {HeatingRelease, 0}};
    EXPECT_EQ(sentSoFar(widget), expected);
    EXPECT_EQ(insideCorner(dialog, dialog->heatingFrame), Widget_Base::themeColor(3)) << "released";
}

// The two key flags decide where the release keys lie in row 3. The test compares the rectangles
// and then presses all four cells, so that the drawn and the sensitive area are shown to agree.
TEST_F(RoomControllerTest, ReleaseKeysArePlacedByTheirFlags)
{
    goOnline();
    Room* widget = room();
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    struct Row {
        const char* name;
        const char* heating;
        const char* cooling;
        int heatingColumn; //!< -1: no key
        float heatingSpan;
        int coolingColumn;
        float coolingSpan;
        // "-HH-" means a lone heating key spans columns 1 and 2, and a press in either of them
        // toggles heating. With both flags clear the rectangles equal those of "both", but no cell
        // reacts.
        const char* cells; //!< per column of row 3: the key a press toggles, H, C or none
    };
    const Row rows[] = {
        {"both", "1", "1", 1, 1, 2, 1, "-HC-"},
        {"only_heating", "1", "0", 1, 2, -1, 0, "-HH-"},
        {"only_cooling", "0", "1", -1, 0, 2, 2, "--CC"},
        {"neither_no_reaction", "0", "0", 1, 1, 2, 1, "----"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setParam(widget, Room::Param_Heating_Key, row.heating);
        setParam(widget, Room::Param_Cooling_Key, row.cooling);
        // Shown again after the flags have changed, because the rectangles are placed by then and
        // not at each press.
        dialog->showDialog(true, 0.98f);
        EXPECT_EQ(dialog->heatingFrame,
                  row.heatingColumn < 0 ? QRectF() : dialog->gridRectF(3, row.heatingColumn, 1, row.heatingSpan, 0));
        EXPECT_EQ(dialog->coolingFrame,
                  row.coolingColumn < 0 ? QRectF() : dialog->gridRectF(3, row.coolingColumn, 1, row.coolingSpan, 0));
        if (row.heatingColumn >= 0) {
            EXPECT_EQ(dialog->heatingIconRect, dialog->gridRectF(3, row.heatingColumn, 1, row.heatingSpan, 15));
        }

        // A press on each of the four cells of row 3; which release each toggles.
        widget->onLinkValueChanged(CoolingRelease, 0);
        widget->onLinkValueChanged(HeatingRelease, 0);
        simulator->clearReceived();
        // Columns without a key are pressed too; they must add nothing to the list.
        for (int column = 0; column < 4; ++column)
            press(dialog, dialog->gridRectF(3, column, 1, 1, 0));
        const std::vector<std::pair<int, double>> got = sentSoFar(widget);
        std::vector<std::pair<int, double>> expected;
        double cooling = 0;
        double heating = 0;
        // Works out the telegrams from the cells. For "-HH-" the first H turns heating on and
        // gives cooling 0, heating 1; the second turns it off and gives 0, 0.
        for (char key : std::string(row.cells)) {
            if (key == '-')
                continue;
            double& toggled = key == 'C' ? cooling : heating;
            toggled = toggled == 0 ? 1 : 0;
            expected.push_back({CoolingRelease, cooling});
            expected.push_back({HeatingRelease, heating});
        }
        EXPECT_EQ(got, expected);
    }
}

// Without a block id the box is a notice and not a refusal: the dialog opens once it is closed.
// After that the test goes through the ways the dialog is closed: footer, header, hiding the
// widget and leaving the operating mode.
TEST_F(RoomControllerTest, WithoutABlockEveryClickTellsSoAndThenOpensTheDialog)
{
    Room* widget = room(false);
    operate(true);
    const QString text = QStringLiteral("Bedienelement nicht mit Funktionsbaustein verknüpft.");
    {
        DialogScript script;
        // The answer has to be in place before the tap, because the tap does not return until the
        // box has been closed.
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, text));
        tap(widget, widget->textRect.center());
    }
    auto* dialog = qobject_cast<Widget_Block_Room_Controller_Dialog*>(widget->ownDialog());
    ASSERT_TRUE(shown(dialog)) << "opened after the box";
    // A press on the footer closes the dialog without destroying it, so the pointer remains usable
    // and the next click shows the same object.
    press(dialog, dialog->footerRect);
    EXPECT_FALSE(shown(dialog));
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, text));
        tap(widget, widget->gearRect.center());
    }
    EXPECT_TRUE(shown(dialog));
    EXPECT_EQ(widget->ownDialog(), dialog) << "made once";

    // With a block id: no box (an unscripted one would fail the test).
    setParam(widget, Room::Param_Block_Id, "block-1");
    press(dialog, dialog->headerRect);
    EXPECT_FALSE(shown(dialog));
    {
        DialogScript none;
        tap(widget, widget->modeIconRect.center());
    }
    EXPECT_TRUE(shown(dialog));

    // The dialog is a window of its own kind on the page, so it has to be hidden along with its
    // widget, and showing the widget again does not bring it back: it takes a new tap.
    widget->hide();
    EXPECT_FALSE(shown(dialog)) << "hidden with the widget";
    widget->show();
    tap(widget, widget->textRect.center());
    ASSERT_TRUE(shown(dialog));
    operate(false);
    EXPECT_FALSE(shown(dialog)) << "hidden when the operating mode goes off";
}

// Never goes online, so nothing can be sent. The keys must still change the widget's value and the
// project's variable.
TEST_F(RoomControllerTest, OfflineTheDialogStillSetsTheVariables)
{
    Room* widget = room();
    Widget_Block_Room_Controller_Dialog* dialog = open(widget);
    ASSERT_NE(dialog, nullptr);
    press(dialog, dialog->modeKey(Room::Mode_Night));
    EXPECT_EQ(widget->value(Mode), 3);
    EXPECT_EQ(valueOf(Mode), 3) << "the project's variable";
    press(dialog, dialog->plusKey);
    // Night was never given a value, so plus starts from 0 and adds the default step of 0.5. It
    // acts on night because the key press before has already set the mode to 3.
    EXPECT_EQ(widget->value(Room::Link_Night), 0.5);
}
