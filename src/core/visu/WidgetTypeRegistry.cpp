/*
 * Keeps the one table of widget types: the fixed facts about each type, plus a create function
 * that is filled in at run time. The table is built on first use and sorted by type id, and
 * lookups by id go through the binary search in findRow. registerClass and unregisterClass change
 * only the create pointer of an existing row; rows are neither added nor removed, so pointers to
 * them stay valid. The palette functions read the same table, by category and position.
 */
#include "WidgetTypeRegistry.h"

#include "Widget_Type_Id.h"

#include <QtGlobal>

#include <algorithm>

namespace {

namespace Id = Widget_Type_Id;

// From 0 on, the values are indices into categoryNames. NotOffered lies outside the range
// paletteCategory accepts, so its rows appear in no palette list but are still found by id.
enum Category {
    NotOffered = -1,
    Structured,
    TextValue,
    Progress,
    Image,
    Button,
    InputValue,
};

// The order must follow Category, as paletteCategoryName indexes by it. QT_TRANSLATE_NOOP only
// marks the texts; they are stored untranslated, and translation is left to the caller.
const char* const categoryNames[WidgetTypeRegistry::PaletteCategoryCount] = {
    QT_TRANSLATE_NOOP("Widget_Studio_New_Control", "Strukturiert"),
    QT_TRANSLATE_NOOP("Widget_Studio_New_Control", "Text- Wertanzeige"),
    QT_TRANSLATE_NOOP("Widget_Studio_New_Control", "Fortschritt"),
    QT_TRANSLATE_NOOP("Widget_Studio_New_Control", "Grafik"),
    QT_TRANSLATE_NOOP("Widget_Studio_New_Control", "Schalter"),
    QT_TRANSLATE_NOOP("Widget_Studio_New_Control", "Werteingabe"),
};

// Sizes and text alignments of new widgets (132 centred, 129 left and
// vertically centred, 65 left at the bottom).
constexpr NewWidgetDefaults TextSize{150, 40, 132};
constexpr NewWidgetDefaults ImageSize{135, 135, 132};
// Shared by the row Sybols and the separate line, rectangle, circle, triangle and arrow rows.
constexpr NewWidgetDefaults SymbolSize{120, 80, 132};
// 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128); the 132 of the other sizes is
// Qt::AlignHCenter (4) plus the same 128.
constexpr NewWidgetDefaults SlidingSize{310, 40, 129};
constexpr NewWidgetDefaults HorizontalSize{320, 40, 132};
// The horizontal size with its sides swapped, for the upright slider and progress bar.
constexpr NewWidgetDefaults VerticalSize{40, 320, 132};
// Also the starting size of Input_Value, which the palette lists under value input rather than
// buttons.
constexpr NewWidgetDefaults ButtonSize{210, 40, 132};
constexpr NewWidgetDefaults FixValuesSize{250, 50, 132};
constexpr NewWidgetDefaults CaptionSize{200, 40, 132};
// 65 is Qt::AlignLeft (1) plus Qt::AlignBottom (64).
constexpr NewWidgetDefaults BlockSize{135, 135, 65};

// The names are marked where they stand, so the translation tools find them.
// Several ids share a name; the palette tells them apart by their category.
#define WIDGET_ROW(id, name, className, category, position, helpFile, textRows, newWidget) \
    WidgetType { Id::id, name, className, category, position, helpFile, textRows, newWidget, false, nullptr }
// A block widget: the rest of what it is stands in its row of BlockWidgetTypes
// (the block widgets' library). The designer's text rows never apply to it.
#define BLOCK_WIDGET_ROW(id, name, className, category, position, helpFile, newWidget) \
    WidgetType { Id::id, name, className, category, position, helpFile, false, newWidget, true, nullptr }

// Each row starts with a null create function, so a type is known by name, palette place and
// default size before any class is registered for it.
std::vector<WidgetType> makeTable()
{
    // Rows may be written in any order, since they are sorted below. The position counts within
    // its category, which is why 0 appears several times. The choice of macro decides what is a
    // block widget, not the id: Block_Button_FS uses WIDGET_ROW and so is none. The ids for lines,
    // shapes and the arrow share the class name Widget_Sybols, so a class name does not identify a
    // single row.
    std::vector<WidgetType> rows = {
        WIDGET_ROW(Text_Static, QT_TRANSLATE_NOOP("Widget_Base", "Statisch"), "Widget_Text_Static", TextValue, 0, "anzeige_text_statisch.html", true, TextSize),
        WIDGET_ROW(Text_Value, QT_TRANSLATE_NOOP("Widget_Base", "Wert"), "Widget_Text_Value", TextValue, 2, "anzeige_variable.html", true, TextSize),
        WIDGET_ROW(Image_Static, QT_TRANSLATE_NOOP("Widget_Base", "Statisch"), "Widget_Image_Static", Image, 0, "anzeige_grafik_statisch.html", false, ImageSize),
        WIDGET_ROW(Image_On_Off, QT_TRANSLATE_NOOP("Widget_Base", "Variabel"), "Widget_Image_On_Off", Image, 1, "anzeige_grafik_variabel.html", false, ImageSize),
        WIDGET_ROW(Sybols, QT_TRANSLATE_NOOP("Widget_Base", "Symbole"), "Widget_Sybols", NotOffered, 0, "anzeige_grafik_symbole.html", false, SymbolSize),
        WIDGET_ROW(Text_Variable, QT_TRANSLATE_NOOP("Widget_Base", "Variabel"), "Widget_Text_Variable", TextValue, 1, "anzeige_text_variabel.html", true, TextSize),
        WIDGET_ROW(Block_Button_FS, QT_TRANSLATE_NOOP("Widget_Base", "Sliding"), "Widget_Block_Button_FS", Button, 0, "schalter_anzeige.html", true, SlidingSize),
        WIDGET_ROW(Slider_Horizontal, QT_TRANSLATE_NOOP("Widget_Base", "Slider horizontal"), "Widget_Slider_Horizontal", InputValue, 0, "werteingabe_schieberegler.html", true, HorizontalSize),
        WIDGET_ROW(Slider_Vertical, QT_TRANSLATE_NOOP("Widget_Base", "Slider vertikal"), "Widget_Slider_Vertical", InputValue, 1, "werteingabe_schieberegler.html", true, VerticalSize),
        WIDGET_ROW(Input_Value, QT_TRANSLATE_NOOP("Widget_Base", "Sollwertvorgabe"), "Widget_Input_Value", InputValue, 2, "werteingabe_sollwert.html", true, ButtonSize),
        WIDGET_ROW(Progress_Hor, QT_TRANSLATE_NOOP("Widget_Base", "Fortschrittbalken hor."), "Widget_Progress_Hor", Progress, 0, "anzeige_fortschrittbalken.html", true, HorizontalSize),
        WIDGET_ROW(Progress_Ver, QT_TRANSLATE_NOOP("Widget_Base", "Fortschrittbalken ver."), "Widget_Progress_Ver", Progress, 1, "anzeige_fortschrittbalken.html", true, VerticalSize),
        WIDGET_ROW(Common_Button_Universal, QT_TRANSLATE_NOOP("Widget_Base", "Universal"), "Widget_Common_Button_Universal", Button, 1, "schalter_universal.html", true, ButtonSize),
        WIDGET_ROW(Common_Button_GoTo_Page, QT_TRANSLATE_NOOP("Widget_Base", "Seitenaufruf"), "Widget_Common_Button_GoTo_Page", Button, 3, "schalter_seitenwechsel.html", true, ButtonSize),
        WIDGET_ROW(Common_Button_Fix_Values, QT_TRANSLATE_NOOP("Widget_Base", "Fixwerte"), "Widget_Common_Button_Fix_Values", Button, 2, "schalter_gruppe.html", true, FixValuesSize),
        WIDGET_ROW(Sybols_Line_Horizontal, QT_TRANSLATE_NOOP("Widget_Base", "Linie horizontal"), "Widget_Sybols", Image, 2, "anzeige_grafik_symbole.html", false, SymbolSize),
        WIDGET_ROW(Sybols_Line_Vertical, QT_TRANSLATE_NOOP("Widget_Base", "Linie vertikal"), "Widget_Sybols", Image, 3, "anzeige_grafik_symbole.html", false, SymbolSize),
        WIDGET_ROW(Sybols_Rectangle, QT_TRANSLATE_NOOP("Widget_Base", "Rechteck"), "Widget_Sybols", Image, 4, "anzeige_grafik_symbole.html", false, SymbolSize),
        WIDGET_ROW(Sybols_Circle, QT_TRANSLATE_NOOP("Widget_Base", "Kreis"), "Widget_Sybols", Image, 5, "anzeige_grafik_symbole.html", false, SymbolSize),
        WIDGET_ROW(Sybols_Triangle, QT_TRANSLATE_NOOP("Widget_Base", "Dreieck"), "Widget_Sybols", Image, 6, "anzeige_grafik_symbole.html", false, SymbolSize),
        WIDGET_ROW(Sybols_Arrow, QT_TRANSLATE_NOOP("Widget_Base", "Pfeil"), "Widget_Sybols", Image, 7, "anzeige_grafik_symbole.html", false, SymbolSize),
        BLOCK_WIDGET_ROW(Block_Clock, QT_TRANSLATE_NOOP("Widget_Base", "Schaltuhr"), "Widget_Block_Clock", Structured, 2, "block_schaltuhr.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Room_Controller, QT_TRANSLATE_NOOP("Widget_Base", "Einzelraumregler"), "Widget_Block_Room_Controller", Structured, 3, "block_raumregler.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Blinder, QT_TRANSLATE_NOOP("Widget_Base", "Rollo / Jalousie"), "Widget_Block_Blinder", Structured, 6, "block_rollo.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Light_Dimm, QT_TRANSLATE_NOOP("Widget_Base", "Beleuchtung/Dimmer"), "Widget_Block_Light_Dimm", Structured, 4, "block_dimmer.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Set_Value, QT_TRANSLATE_NOOP("Widget_Base", "Sollwertvorgabe"), "Widget_Block_Set_Value", Structured, 8, "block_sollwert.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Value, QT_TRANSLATE_NOOP("Widget_Base", "Istwertanzeige"), "Widget_Block_Value", Structured, 7, "block_istwert.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Weather, QT_TRANSLATE_NOOP("Widget_Base", "Wetter (OpenWeather)"), "Widget_Block_Weather", Structured, 10, "block_openweathermap.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_GoTo_Page, QT_TRANSLATE_NOOP("Widget_Base", "Seitenaufruf"), "Widget_Block_GoTo_Page", Structured, 1, "block_seitenwechsel.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Page_Caption, QT_TRANSLATE_NOOP("Widget_Base", "Seitenüberschrift"), "Widget_Block_Page_Caption", Structured, 0, "block_seite_titel.html", CaptionSize),
        BLOCK_WIDGET_ROW(Block_Frame, QT_TRANSLATE_NOOP("Widget_Base", "Rahmen / Container"), "Widget_Block_Frame", Structured, 12, "block_rahmen.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Scene, QT_TRANSLATE_NOOP("Widget_Base", "Szene"), "Widget_Block_Scene", Structured, 11, "block_szene.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_RGBW, QT_TRANSLATE_NOOP("Widget_Base", "Farbwähler"), "Widget_Block_RGBW", Structured, 5, "block_farbwaehler.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_Alarm, QT_TRANSLATE_NOOP("Widget_Base", "Alarmspeicher"), "Widget_Block_Alarm", Structured, 9, "block_alarmanzeige.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_System_Menu, QT_TRANSLATE_NOOP("Widget_Base", "Systemeinstellungen"), "Widget_Block_System_Menu", NotOffered, 0, "block_systemeinstellungen.html", BlockSize),
        BLOCK_WIDGET_ROW(Block_DateTime, QT_TRANSLATE_NOOP("Widget_Base", "Datum/Zeit einstellen"), "Widget_Block_DateTime", Structured, 13, "block_datum_zeit.html", BlockSize),
    };
    // findRow searches by halves and would miss rows if the table were not in ascending order of
    // type id.
    std::sort(rows.begin(), rows.end(), [](const WidgetType& a, const WidgetType& b) { return a.typeId < b.typeId; });
    return rows;
}

#undef WIDGET_ROW
#undef BLOCK_WIDGET_ROW

std::vector<WidgetType>& table()
{
    // Being local to the function, the table is built on the first call. A registration that runs
    // during static initialization in another source file therefore finds it complete. It is not
    // const because registering a class writes to its rows.
    static std::vector<WidgetType> rows = makeTable();
    return rows;
}

WidgetType* findRow(int typeId)
{
    std::vector<WidgetType>& rows = table();
    // Gives the first row whose id is not below typeId. For an id without a row that is the next
    // higher one, or the end, so both must be ruled out before the row is returned.
    const auto found = std::lower_bound(rows.begin(), rows.end(), typeId,
                                        [](const WidgetType& row, int id) { return row.typeId < id; });
    return found != rows.end() && found->typeId == typeId ? &*found : nullptr;
}

} // namespace

const std::vector<WidgetType>& WidgetTypeRegistry::types()
{
    // This is the live table, not a copy: a class registered later shows up through a reference
    // taken earlier.
    return table();
}

const WidgetType* WidgetTypeRegistry::find(int typeId)
{
    // Null for an id without a row. A row that is found can still have a null create, so callers
    // that want to make a widget must check both.
    return findRow(typeId);
}

bool WidgetTypeRegistry::registerClass(int typeId, WidgetCreateFunction create)
{
    WidgetType* row = findRow(typeId);
    // An unknown id or a null function changes nothing and reports false. To take a function away
    // again, use unregisterClass.
    if (!row || !create)
        return false;
    // A second registration for the same id replaces the first and also returns true.
    row->create = create;
    return true;
}

void WidgetTypeRegistry::registerClasses(std::initializer_list<WidgetClassRow> rows)
{
    // The individual results are dropped: a row with an unknown id is skipped, and the rest are
    // still registered.
    for (const WidgetClassRow& row : rows)
        registerClass(row.typeId, row.create);
}

void WidgetTypeRegistry::unregisterClass(int typeId)
{
    // Only the create function goes; the type keeps its row, so its name, palette place and
    // defaults can still be looked up. An unknown id is ignored.
    if (WidgetType* row = findRow(typeId))
        row->create = nullptr;
}

const char* WidgetTypeRegistry::paletteCategoryName(int category)
{
    // An empty text instead of null for a category out of range, so the result can be used as a
    // string without a check.
    return category >= 0 && category < PaletteCategoryCount ? categoryNames[category] : "";
}

std::vector<const WidgetType*> WidgetTypeRegistry::paletteCategory(int category)
{
    std::vector<const WidgetType*> rows;
    // Turns NotOffered (-1) away as well; otherwise the loop below would match its rows and list
    // them.
    if (category < 0 || category >= PaletteCategoryCount)
        return rows;
    for (const WidgetType& row : table()) {
        // The pointers lead into the table itself, so they outlast the returned vector.
        if (row.paletteCategory == category)
            rows.push_back(&row);
    }
    // The table's own order is by type id, so the palette order has to be made here. std::sort
    // does not keep equal elements in order, so two rows of a category with the same position
    // would have no fixed sequence; the rows above use each position once per category.
    std::sort(rows.begin(), rows.end(),
              [](const WidgetType* a, const WidgetType* b) { return a->palettePosition < b->palettePosition; });
    return rows;
}

NewWidgetDefaults newWidgetDefaults(int typeId)
{
    const WidgetType* row = findRow(typeId);
    // An unknown id yields the defaults of NewWidgetDefaults itself, so the caller gets a value
    // either way and cannot tell from it that the type is missing.
    return row ? row->newWidget : NewWidgetDefaults{};
}
