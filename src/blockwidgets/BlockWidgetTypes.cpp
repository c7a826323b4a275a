/*
 * Holds the table that describes each block widget type: its creator, default text, linkable
 * function blocks, page and PIN parameters. makeTable() writes the rows with the help of
 * fromInput(), fromOutput() and cleared(), then sorts them by type id. types() builds the table on
 * its first call and hands out the same one afterwards, and find() relies on that order for its
 * binary search. From a row found this way, linkTypeOf() leads on to the port copies of one
 * function block type. Nothing changes the table once it is built.
 */
#include "BlockWidgetTypes.h"

#include "FB_Alarm_System_Manager.h"
#include "FB_Blinder_Jalousie.h"
#include "FB_Blinder_Rollo.h"
#include "FB_Clock.h"
#include "FB_Room_Controller.h"
#include "FB_Scene_Basic.h"
#include "FB_Type_Id.h"
#include "Widget_Block_Alarm.h"
#include "Widget_Block_Base.h"
#include "Widget_Block_Blinder.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_DateTime.h"
#include "Widget_Block_Frame.h"
#include "Widget_Block_GoTo_Page.h"
#include "Widget_Block_Light_Dimm.h"
#include "Widget_Block_Page_Caption.h"
#include "Widget_Block_RGBW.h"
#include "Widget_Block_Room_Controller.h"
#include "Widget_Block_Scene.h"
#include "Widget_Block_Set_Value.h"
#include "Widget_Block_System_Menu.h"
#include "Widget_Block_Value.h"
#include "Widget_Block_Weather.h"
#include "Widget_Type_Id.h"

#include <QtGlobal>

#include <algorithm>

namespace {

namespace Id = Widget_Type_Id;
namespace Block = FB_Type_Id;

// Lets the rows say NoParam without the class name. It has to be written out where a type lacks a
// parameter: the rows are filled by position, and a 0 left there would name parameter 0, the text.
constexpr int NoParam = BlockWidgetTypes::NoParam;

// One port copy of a block-link row: the slot takes the variable of the
// block's input or output port, or is cleared.
constexpr BlockPortCopy fromInput(int slot, int port)
{
    // The slot belongs to the widget and the port to the block, two separate numberings that are
    // both plain int. Swapped arguments would compile and link the wrong variable, so the rows
    // keep the order widget constant, then block constant.
    return {slot, BlockPortCopy::Input, port};
}
constexpr BlockPortCopy fromOutput(int slot, int port)
{
    // Same as fromInput() but for the output list. Port numbers of the two lists can coincide, so
    // the side has to be right as well as the port.
    return {slot, BlockPortCopy::Output, port};
}
constexpr BlockPortCopy cleared(int slot)
{
    // The 0 only fills the port field; Clear needs no port. The blinder row shows why clearing is
    // needed: a Jalousie fills the two lamella slots, and a Rollo has no ports for them. If the
    // Rollo entry merely left them out, a widget switched from a Jalousie to a Rollo would keep
    // the lamella variables of the block it was linked to before.
    return {slot, BlockPortCopy::Clear, 0};
}

// The common captions are registered by each class in its own translation
// context (the class name); marked here once per class for the translation
// tools. The parameter 0 defaults are marked in their rows.
const char* const commonCaptions[] = {
    QT_TRANSLATE_NOOP("Widget_Block_Clock", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Clock", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Clock", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Room_Controller", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Room_Controller", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Room_Controller", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Blinder", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Blinder", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Blinder", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Light_Dimm", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Light_Dimm", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Light_Dimm", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Set_Value", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Set_Value", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Set_Value", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Value", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Value", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Value", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Weather", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Weather", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Weather", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_GoTo_Page", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_GoTo_Page", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_GoTo_Page", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Page_Caption", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Page_Caption", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Page_Caption", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Frame", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Frame", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Frame", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Scene", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Scene", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Scene", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_RGBW", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_RGBW", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_RGBW", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_Alarm", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_Alarm", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_Alarm", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_System_Menu", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_System_Menu", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_System_Menu", "Schrift"),
    QT_TRANSLATE_NOOP("Widget_Block_DateTime", "Text"),
    QT_TRANSLATE_NOOP("Widget_Block_DateTime", "Hintergrund"),
    QT_TRANSLATE_NOOP("Widget_Block_DateTime", "Schrift"),
};

// Each row: type, class, parameter 0 default, block id parameter, the listed
// block types with their port copies, page parameter, PIN parameter, PIN slot.
std::vector<BlockWidgetType> makeTable()
{
    using Clock = Widget_Block_Clock;
    using Room = Widget_Block_Room_Controller;
    using Blinder = Widget_Block_Blinder;
    using GoTo = Widget_Block_GoTo_Page;
    using Scene = Widget_Block_Scene;
    using Alarm = Widget_Block_Alarm;
    // clang-format off
    std::vector<BlockWidgetType> rows = {
        {Id::Block_Clock, &createWidgetOf<Clock>, QT_TRANSLATE_NOOP("Widget_Block_Clock", "Schaltuhr"),
         Clock::Param_Block_Id,
         {{Block::Clock, {fromInput(Clock::Link_Enable, FB_Clock::In_Enable)}}},
         NoParam, NoParam, nullptr},
        {Id::Block_Room_Controller, &createWidgetOf<Room>,
         QT_TRANSLATE_NOOP("Widget_Block_Room_Controller", "Einzelraumregler"), Room::Param_Block_Id,
         {{Block::Room_Controller, {fromInput(Room::Link_Mode, FB_Room_Controller::In_Mode),
                                    fromInput(Room::Link_Comfort, FB_Room_Controller::In_Comfort),
                                    fromInput(Room::Link_Standby, FB_Room_Controller::In_Standby),
                                    fromInput(Room::Link_Night, FB_Room_Controller::In_Night),
                                    fromInput(Room::Link_Frost, FB_Room_Controller::In_Frost),
                                    fromInput(Room::Link_Room_Temperature, FB_Room_Controller::In_Room_Temperature),
                                    fromInput(Room::Link_Cooling_Release, FB_Room_Controller::In_Enable_Cooling),
                                    fromInput(Room::Link_Heating_Release, FB_Room_Controller::In_Enable_Heating),
                                    fromInput(Room::Link_Window, FB_Room_Controller::In_Window),
                                    fromOutput(Room::Link_Cooling, FB_Room_Controller::Out_Cooling),
                                    fromOutput(Room::Link_Heating, FB_Room_Controller::Out_Heating),
                                    fromOutput(Room::Link_Active_Set_Point, FB_Room_Controller::Out_Setpoint)}}},
         NoParam, NoParam, nullptr},
        {Id::Block_Blinder, &createWidgetOf<Blinder>, QT_TRANSLATE_NOOP("Widget_Block_Blinder", "Rollo"),
         Blinder::Param_Block_Id,
         {{Block::Blinder_Rollo, {fromInput(Blinder::Link_Short, FB_Blinder_Rollo::In_Stop),
                                  fromInput(Blinder::Link_Long, FB_Blinder_Rollo::In_Long),
                                  fromInput(Blinder::Link_Height, FB_Blinder_Rollo::In_Height),
                                  cleared(Blinder::Link_Lamella),
                                  fromOutput(Blinder::Link_Height_Actual, FB_Blinder_Rollo::Out_Height_Actual),
                                  cleared(Blinder::Link_Lamella_Actual)}},
          {Block::Blinder_Jalousie, {fromInput(Blinder::Link_Short, FB_Blinder_Jalousie::In_Short),
                                     fromInput(Blinder::Link_Long, FB_Blinder_Jalousie::In_Long),
                                     fromInput(Blinder::Link_Height, FB_Blinder_Jalousie::In_Height),
                                     fromInput(Blinder::Link_Lamella, FB_Blinder_Jalousie::In_Slats),
                                     fromOutput(Blinder::Link_Height_Actual, FB_Blinder_Jalousie::Out_Height_Actual),
                                     fromOutput(Blinder::Link_Lamella_Actual, FB_Blinder_Jalousie::Out_Slats_Actual)}}},
         NoParam, NoParam, nullptr},
        {Id::Block_Light_Dimm, &createWidgetOf<Widget_Block_Light_Dimm>,
         QT_TRANSLATE_NOOP("Widget_Block_Light_Dimm", "Beleuchtung/Dimmer"), NoParam, {}, NoParam, NoParam, nullptr},
        {Id::Block_Set_Value, &createWidgetOf<Widget_Block_Set_Value>,
         QT_TRANSLATE_NOOP("Widget_Block_Set_Value", "Sollwert"), NoParam, {}, NoParam, NoParam, nullptr},
        {Id::Block_Value, &createWidgetOf<Widget_Block_Value>,
         QT_TRANSLATE_NOOP("Widget_Block_Value", "Istwert"), NoParam, {}, NoParam, NoParam, nullptr},
        {Id::Block_Weather, &createWidgetOf<Widget_Block_Weather>, QT_TRANSLATE_NOOP("Widget_Block_Weather", "Wetter"),
         Widget_Block_Weather::Param_Block_Id,
         {{Block::OpenWeatherMap, {}}},
         NoParam, NoParam, nullptr},
        {Id::Block_GoTo_Page, &createWidgetOf<GoTo>, QT_TRANSLATE_NOOP("Widget_Block_GoTo_Page", "Seite..."),
         NoParam, {},
         GoTo::Param_Page, GoTo::Param_Pin, &Widget_Block_Base::onDialogPinAccept},
        {Id::Block_Page_Caption, &createWidgetOf<Widget_Block_Page_Caption>,
         QT_TRANSLATE_NOOP("Widget_Block_Page_Caption", "Seitenüberschrift"), NoParam, {},
         Widget_Block_Page_Caption::Param_Page, NoParam, nullptr},
        {Id::Block_Frame, &createWidgetOf<Widget_Block_Frame>, "", NoParam, {}, NoParam, NoParam, nullptr},
        {Id::Block_Scene, &createWidgetOf<Scene>, QT_TRANSLATE_NOOP("Widget_Block_Scene", "Szene"),
         Scene::Param_Block_Id,
         {{Block::Scene_Basic, {fromInput(Scene::Link_Enable, FB_Scene_Basic::In_Enable),
                                fromInput(Scene::Link_Start, FB_Scene_Basic::In_Start),
                                fromInput(Scene::Link_Stop, FB_Scene_Basic::In_Stop),
                                fromInput(Scene::Link_Store, FB_Scene_Basic::In_Store)}}},
         NoParam, NoParam, nullptr},
        {Id::Block_RGBW, &createWidgetOf<Widget_Block_RGBW>, QT_TRANSLATE_NOOP("Widget_Block_RGBW", "Farbwähler"),
         NoParam, {}, NoParam, NoParam, nullptr},
        {Id::Block_Alarm, &createWidgetOf<Alarm>, QT_TRANSLATE_NOOP("Widget_Block_Alarm", "Alarmspeicher"),
         Alarm::Param_Block_Id,
         {{Block::Alarm_System_Manager, {fromInput(Alarm::Link_Trigger, FB_Alarm_System_Manager::In_Trigger),
                                         fromInput(Alarm::Link_Reset, FB_Alarm_System_Manager::In_Reset),
                                         fromOutput(Alarm::Link_Status, FB_Alarm_System_Manager::Out_Status),
                                         fromOutput(Alarm::Link_Count, FB_Alarm_System_Manager::Out_Count)}}},
         NoParam, NoParam, nullptr},
        {Id::Block_System_Menu, &createWidgetOf<Widget_Block_System_Menu>,
         QT_TRANSLATE_NOOP("Widget_Block_System_Menu", "Einstellungen"), NoParam, {},
         NoParam, Widget_Block_System_Menu::Param_Pin, &Widget_Block_Base::onDialogInputValueAcceppt},
        {Id::Block_DateTime, &createWidgetOf<Widget_Block_DateTime>,
         QT_TRANSLATE_NOOP("Widget_Block_DateTime", "Uhrzeit"), NoParam, {},
         NoParam, Widget_Block_DateTime::Param_Pin, &Widget_Block_Base::onDialogPinAccept},
    };
    // clang-format on
    std::sort(rows.begin(), rows.end(),
              [](const BlockWidgetType& a, const BlockWidgetType& b) { return a.typeId < b.typeId; });
    // The sort makes the source order of the rows free, so a new row may stand anywhere above. Two
    // rules are left to whoever adds one. A type with a block id parameter lists at least one
    // block type, and a type without one lists none. A PIN parameter and a PIN slot come together
    // or not at all.
    return rows;
}

} // namespace

// Searches the row's few entries from the front, so the first would win if a block type were
// listed twice. The result points into this row's own vector: it stays valid for rows of the
// shared table, but for a copied row only as long as that copy lives.
const BlockLinkType* BlockWidgetType::linkTypeOf(int blockType) const
{
    for (const BlockLinkType& entry : blocks) {
        if (entry.blockType == blockType)
            return &entry;
    }
    // Null is not the same as an entry without copies. The weather row lists OpenWeatherMap with
    // an empty copy list, so that type gives a valid pointer and simply fills no slots, while a
    // type the row does not list ends here.
    return nullptr;
}

// Returns a reference to the one shared table, so callers can keep pointers to its rows for as
// long as the program's static objects live. Code that runs during static destruction must not
// count on it.
const std::vector<BlockWidgetType>& BlockWidgetTypes::types()
{
    // The caption array exists for the translation tools, which read the QT_TRANSLATE_NOOP marks
    // from the source. No code reads it at run time, and this line keeps the compiler from warning
    // about an unused variable.
    Q_UNUSED(commonCaptions);
    // Built on first use rather than at program start, so a caller in another file's static
    // initialisation also gets a full table. The language guarantees that makeTable() runs once
    // even if several threads arrive here together.
    static const std::vector<BlockWidgetType> rows = makeTable();
    return rows;
}

// A binary search over types(), which is correct only while the rows are in ascending type id. The
// pointer leads into the shared table and is not the caller's to delete.
const BlockWidgetType* BlockWidgetTypes::find(int typeId)
{
    const std::vector<BlockWidgetType>& rows = types();
    const auto found = std::lower_bound(rows.begin(), rows.end(), typeId,
                                        [](const BlockWidgetType& row, int id) { return row.typeId < id; });
    // lower_bound gives the first row whose id is not less than typeId, which need not be a match.
    // With ids 10, 20 and 30, a search for 20 stops at its row, 25 stops at 30 and is turned down
    // by the comparison, and 40 gives end(). The end test has to come first, because end() must
    // not be dereferenced.
    return found != rows.end() && found->typeId == typeId ? &*found : nullptr;
}
