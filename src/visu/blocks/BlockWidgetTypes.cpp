/*
 * Describes the block widget types as data: their default text, number of links, special
 * parameters, and which port of a function block each link slot takes over. makeTable builds and
 * sorts the rows once, types keeps them until the program ends, and find picks a row by type
 * number. linkTypeOf then picks the port copies for one block type within that row. Both lookups
 * return null when nothing matches, and a parameter index of -1 means the type has no such
 * parameter.
 */
#include "BlockWidgetTypes.h"

#include "FB_Type_Id.h"
#include "Widget_Block_Base.h"

#include <QtGlobal>

#include <algorithm>

namespace {

namespace Block = FB_Type_Id;

// Short names keep the rows readable. Clear marks a slot that takes no port, with 0 written as its
// port number: Blinder_Rollo uses it for slots 3 and 5, which Blinder_Jalousie fills from input 3
// and output 3.
constexpr BlockPortCopy::Side In = BlockPortCopy::Input;
constexpr BlockPortCopy::Side Out = BlockPortCopy::Output;
constexpr BlockPortCopy::Side Clear = BlockPortCopy::Clear;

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

// Each row: type, parameter 0 default, link count, block id parameter, the
// listed block types with their port copies, page parameter, PIN parameter,
// PIN slot. Ports count from 0 here: {slot, In, 1} is the block's second input.
std::vector<BlockWidgetType> makeTable()
{
    // clang-format off
    std::vector<BlockWidgetType> rows = {
        {2000, QT_TRANSLATE_NOOP("Widget_Block_Clock", "Schaltuhr"), 1, 3,
         {{Block::Clock, {{0, In, 0}}}},
         -1, -1, nullptr},
        {2001, QT_TRANSLATE_NOOP("Widget_Block_Room_Controller", "Einzelraumregler"), 12, 16,
         {{Block::Room_Controller, {{0, In, 0}, {1, In, 1}, {2, In, 2}, {3, In, 3}, {4, In, 4}, {5, In, 11},
                                    {6, In, 8}, {7, In, 7}, {8, In, 10}, {9, Out, 1}, {10, Out, 0}, {11, Out, 3}}}},
         -1, -1, nullptr},
        {2002, QT_TRANSLATE_NOOP("Widget_Block_Blinder", "Rollo"), 6, 3,
         {{Block::Blinder_Rollo, {{0, In, 1}, {1, In, 0}, {2, In, 2}, {3, Clear, 0}, {4, Out, 2}, {5, Clear, 0}}},
          {Block::Blinder_Jalousie, {{0, In, 1}, {1, In, 0}, {2, In, 2}, {3, In, 3}, {4, Out, 2}, {5, Out, 3}}}},
         -1, -1, nullptr},
        {2003, QT_TRANSLATE_NOOP("Widget_Block_Light_Dimm", "Beleuchtung/Dimmer"), 2, -1, {}, -1, -1, nullptr},
        {2004, QT_TRANSLATE_NOOP("Widget_Block_Set_Value", "Sollwert"), 1, -1, {}, -1, -1, nullptr},
        {2005, QT_TRANSLATE_NOOP("Widget_Block_Value", "Istwert"), 1, -1, {}, -1, -1, nullptr},
        {2006, QT_TRANSLATE_NOOP("Widget_Block_Weather", "Wetter"), 0, 4,
         {{Block::OpenWeatherMap, {}}},
         -1, -1, nullptr},
        {2007, QT_TRANSLATE_NOOP("Widget_Block_GoTo_Page", "Seite..."), 1, -1, {},
         8, 7, &Widget_Block_Base::onDialogPinAccept},
        {2008, QT_TRANSLATE_NOOP("Widget_Block_Page_Caption", "Seitenüberschrift"), 0, -1, {}, 4, -1, nullptr},
        {2009, "", 0, -1, {}, -1, -1, nullptr}, // Widget_Block_Frame
        {2011, QT_TRANSLATE_NOOP("Widget_Block_Scene", "Szene"), 4, 3,
         {{Block::Scene_Basic, {{0, In, 0}, {1, In, 1}, {2, In, 2}, {3, In, 3}}}},
         -1, -1, nullptr},
        {2012, QT_TRANSLATE_NOOP("Widget_Block_RGBW", "Farbwähler"), 4, -1, {}, -1, -1, nullptr},
        {2013, QT_TRANSLATE_NOOP("Widget_Block_Alarm", "Alarmspeicher"), 4, 3,
         {{Block::Alarm_System_Manager, {{0, In, 0}, {1, In, 1}, {2, Out, 0}, {3, Out, 1}}}},
         -1, -1, nullptr},
        {2015, QT_TRANSLATE_NOOP("Widget_Block_System_Menu", "Einstellungen"), 0, -1, {},
         -1, 3, &Widget_Block_Base::onDialogInputValueAcceppt},
        {2016, QT_TRANSLATE_NOOP("Widget_Block_DateTime", "Uhrzeit"), 0, -1, {},
         -1, 3, &Widget_Block_Base::onDialogPinAccept},
    };
    // clang-format on
    std::sort(rows.begin(), rows.end(),
              [](const BlockWidgetType& a, const BlockWidgetType& b) { return a.typeId < b.typeId; });
    // The rows are sorted by now, which the binary search in find depends on, so a new row may
    // stand anywhere in the list. Its type number must be unique, since find reaches only the
    // first of equal ones. In the rows above, the slots of each port copy stay below the row's
    // link count, and a PIN parameter of -1 goes with a null PIN slot.
    return rows;
}

} // namespace

// Searches from the front, which is enough for lists of at most two block types. For type 2002 and
// Blinder_Jalousie the entry found lets slot 0 take input 1 and slot 1 take input 0. A row with an
// empty list, such as 2003, gives null for every block type, whereas 2006 gives an entry without
// port copies, so a result that is not null may still have nothing to copy. The pointer leads into
// the row and lives as long as it does.
const BlockLinkType* BlockWidgetType::linkTypeOf(int blockType) const
{
    for (const BlockLinkType& entry : blocks) {
        if (entry.blockType == blockType)
            return &entry;
    }
    return nullptr;
}

const std::vector<BlockWidgetType>& BlockWidgetTypes::types()
{
    // The array serves the translation tools alone; naming it here keeps the compiler from
    // reporting it as unused.
    Q_UNUSED(commonCaptions);
    // Built at the first call and constant from then on, so references and pointers to rows stay
    // valid for the rest of the run.
    static const std::vector<BlockWidgetType> rows = makeTable();
    return rows;
}

const BlockWidgetType* BlockWidgetTypes::find(int typeId)
{
    const std::vector<BlockWidgetType>& rows = types();
    // Gives the first row whose number is not below the wanted one, which need not be a match:
    // 2010 lands on the row of 2011, and 2017 lands on the end.
    const auto found = std::lower_bound(rows.begin(), rows.end(), typeId,
                                        [](const BlockWidgetType& row, int id) { return row.typeId < id; });
    // The end is tested first because it must not be dereferenced; the comparison after it turns a
    // near hit such as 2011 for 2010 into null.
    return found != rows.end() && found->typeId == typeId ? &*found : nullptr;
}
