/*
 * Keeps the one table of block types, with a row per type for its caption, class name, palette
 * place, help page, starting values and limit per project. makeTable builds the rows at first use
 * and sorts them by type id, which findRow needs for its binary search. The rows start without a
 * create function; registerClass fills it in and unregisterClass takes it out again, while the
 * rest of a row stays fixed. The palette functions read the same rows by group. No row is added or
 * removed after the build, so pointers to rows stay valid while the program runs.
 */
#include "BlockTypeRegistry.h"

#include "FB_Type_Id.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

namespace Id = FB_Type_Id;

// The values serve both as the group number in each row and as the index into groupNames, so the
// order here must match the order of the names there. General is 0 and Network is 9; moving an
// entry in one list alone would put blocks under the wrong heading.
enum Group {
    General,
    Logic,
    Time,
    Comparators,
    Calculations,
    Telegrams,
    Control,
    Counters,
    Functions,
    Network,
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the German source text
// in the array, so whoever shows a name has to translate it in the context FB_Studio_New_Control.
// The length is fixed by PaletteGroupCount: more names than that do not compile, while fewer would
// leave null pointers at the end, which paletteGroupName would hand out.
const char* const groupNames[BlockTypeRegistry::PaletteGroupCount] = {
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Allgemeines"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Logische Verknüpfungen"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Zeitfunktionen"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Vergleicher"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Berechnungen"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Telegramme / KNX"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Regelung / HKL"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Zähler, CSV"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Funktionen, Befehle"),
    QT_TRANSLATE_NOOP("FB_Studio_New_Control", "Netzwerk"),
};

// What a new block starts with beyond the record's own defaults: nothing,
// the block flag, the controllers' cyclic period, the constant's period and
// comment.
constexpr NewBlockDefaults Plain{0, 0, ""};
// The first value is the block flag. Four telegram blocks, the staircase timer, the clock and the
// basic scene start with it.
constexpr NewBlockDefaults Flagged{1, 0, ""};
// The second value is the period. Every row of the group Control uses this set, and no row outside
// that group does.
constexpr NewBlockDefaults Controller{0, 60, ""};
// Used by the row of Constant_Value alone, the only type whose new blocks start with a comment
// from this table.
constexpr NewBlockDefaults Constant{0, 90, "#0"};

// How many blocks of a type one project may hold.
enum PerProjectLimit { Unlimited = 0, OnePerProject = 1 };

// The captions are marked where they stand, so the translation tools find them.
#define BLOCK_ROW(id, caption, className, group, position, helpFile, newBlock, limit) \
    BlockType { Id::id, caption, className, group, position, helpFile, newBlock, limit, nullptr }

// A new block type needs a row here with an id that no other row has. With a doubled id the two
// rows would be neighbours after the sort and findRow would reach only the first, so the second
// could never get a create function. Captions are marked for the context FB_Base and stored
// untranslated. The last field set by BLOCK_ROW is the create function, null in every row until
// registerClass sets it.
std::vector<BlockType> makeTable()
{
    // The order of this list has no effect, as the rows are sorted by id below and by position in
    // paletteGroup. Within each group the positions count from 0 without gaps or repeats, for
    // example 0 to 3 in General and 0 to 14 in Calculations. A repeated position would leave the
    // order of those two blocks open, because std::sort does not keep equal elements in their
    // order. KNX_Time_Systime and OpenWeatherMap are the two types marked as one per project.
    std::vector<BlockType> rows = {
        BLOCK_ROW(Comment, QT_TRANSLATE_NOOP("FB_Base", "Kommentar"), "FB_Comment", General, 3, "allg-kommentar.html", Plain, Unlimited),
        BLOCK_ROW(Constant_Value, QT_TRANSLATE_NOOP("FB_Base", "Konstante"), "FB_Constant_Value", General, 0, "allg-konstanter-wert.html", Constant, Unlimited),
        BLOCK_ROW(Label, QT_TRANSLATE_NOOP("FB_Base", "Diagnoseanzeige"), "FB_Label", General, 2, "allg-wertanzeige.html", Plain, Unlimited),
        BLOCK_ROW(AND, QT_TRANSLATE_NOOP("FB_Base", "Und"), "FB_AND", Logic, 1, "bit-und.html", Plain, Unlimited),
        BLOCK_ROW(OR, QT_TRANSLATE_NOOP("FB_Base", "Oder"), "FB_OR", Logic, 2, "bit-oder.html", Plain, Unlimited),
        BLOCK_ROW(XOR, QT_TRANSLATE_NOOP("FB_Base", "Exklusiv oder"), "FB_XOR", Logic, 3, "bit-oder-exclusiv.html", Plain, Unlimited),
        BLOCK_ROW(INV, QT_TRANSLATE_NOOP("FB_Base", "Invertierung"), "FB_INV", Logic, 0, "bit-invert.html", Plain, Unlimited),
        BLOCK_ROW(Assign_To_1_1_Digital, QT_TRANSLATE_NOOP("FB_Base", "Zuweisung 1-1 analog"), "FB_Assign_To_1_1_Digital", Logic, 5, "bit-zuweisung-1-1-analog.html", Plain, Unlimited),
        BLOCK_ROW(Assign_To_1_N_Digital, QT_TRANSLATE_NOOP("FB_Base", "Zuweisung 1-N digital"), "FB_Assign_To_1_N_Digital", Logic, 6, "bit-zuweisung-1-n-digital.html", Plain, Unlimited),
        BLOCK_ROW(Input_Switch, QT_TRANSLATE_NOOP("FB_Base", "Wahlschalter N-1"), "FB_Input_Switch", Logic, 8, "bit-wahlschalter-n-1.html", Plain, Unlimited),
        BLOCK_ROW(Manual_Automatic, QT_TRANSLATE_NOOP("FB_Base", "Hand-Automatik"), "FB_Manual_Automatic", Logic, 10, "bit-hand-auto.html", Plain, Unlimited),
        BLOCK_ROW(SetReset, QT_TRANSLATE_NOOP("FB_Base", "Setzen/Rücksetzen"), "FB_SetReset", Logic, 4, "bit-set-reset.html", Plain, Unlimited),
        BLOCK_ROW(Output_Switch, QT_TRANSLATE_NOOP("FB_Base", "Wahlschalter 1-N"), "FB_Output_Switch", Logic, 9, "bit-wahlschalter-1-n.html", Plain, Unlimited),
        BLOCK_ROW(Multiplex, QT_TRANSLATE_NOOP("FB_Base", "Multiplexer"), "FB_Multiplex", Calculations, 10, "berechnung-multiplexer.html", Plain, Unlimited),
        BLOCK_ROW(Demultiplex, QT_TRANSLATE_NOOP("FB_Base", "Demultiplexer"), "FB_Demultiplex", Calculations, 11, "berechnung-demultiplexer.html", Plain, Unlimited),
        BLOCK_ROW(Telegram_Input, QT_TRANSLATE_NOOP("FB_Base", "KNX Telegramm Eingang"), "FB_Telegram_Input", Telegrams, 0, "knx-telegramm-eingang.html", Flagged, Unlimited),
        BLOCK_ROW(Telegram_Output, QT_TRANSLATE_NOOP("FB_Base", "KNX Telegramm Ausgang"), "FB_Telegram_Output", Telegrams, 1, "knx-telegramm-ausgang.html", Flagged, Unlimited),
        BLOCK_ROW(Init_Variable, QT_TRANSLATE_NOOP("FB_Base", "Initialisierung"), "FB_Init_Variable", General, 1, "allg-initialisierung.html", Plain, Unlimited),
        BLOCK_ROW(Telegram_Gate, QT_TRANSLATE_NOOP("FB_Base", "KNX Torschalter"), "FB_Telegram_Gate", Telegrams, 5, "knx-torschalter.html", Flagged, Unlimited),
        BLOCK_ROW(Room_Section, QT_TRANSLATE_NOOP("FB_Base", "KNX Trennwandsteuerung"), "FB_Room_Section", Telegrams, 6, "knx-trennwandsteuerung.html", Flagged, Unlimited),
        BLOCK_ROW(Assign_To_1_N_Digital_Value, QT_TRANSLATE_NOOP("FB_Base", "Zuweisung 1-N Wert"), "FB_Assign_To_1_N_Digital_Value", Logic, 7, "bit-zuweisung-1-n-digital_value.html", Plain, Unlimited),
        BLOCK_ROW(Timer_TON, QT_TRANSLATE_NOOP("FB_Base", "Einschaltverzögerung"), "FB_Timer_TON", Time, 0, "zeit-einschaltverzoegerung.html", Plain, Unlimited),
        BLOCK_ROW(Timer_TOFF, QT_TRANSLATE_NOOP("FB_Base", "Ausschaltverzögerung"), "FB_Timer_TOFF", Time, 1, "zeit-ausschaltverzoegerung.html", Plain, Unlimited),
        BLOCK_ROW(Timer_Puls, QT_TRANSLATE_NOOP("FB_Base", "Impulszeit"), "FB_Timer_Puls", Time, 3, "zeit-impuls.html", Plain, Unlimited),
        BLOCK_ROW(Time_Ticks, QT_TRANSLATE_NOOP("FB_Base", "Taktgeber"), "FB_Time_Ticks", Time, 4, "zeit-taktgeber.html", Plain, Unlimited),
        BLOCK_ROW(Clock_Puls, QT_TRANSLATE_NOOP("FB_Base", "Impuls Zeitpunkt"), "FB_Clock_Puls", Time, 6, "zeit-impuls-zeitpunkt.html", Plain, Unlimited),
        BLOCK_ROW(Puls_Modulator, QT_TRANSLATE_NOOP("FB_Base", "Pulsweitenmodulator"), "FB_Puls_Modulator", Time, 7, "zeit-pulsweitenmodulator.html", Plain, Unlimited),
        BLOCK_ROW(Telegram_Watch, QT_TRANSLATE_NOOP("FB_Base", "KNX Überwachung"), "FB_Telegram_Watch", Telegrams, 2, "knx-ueberwachung.html", Plain, Unlimited),
        BLOCK_ROW(Timer_Filter_Digital, QT_TRANSLATE_NOOP("FB_Base", "Filter digital"), "FB_Timer_Filter_Digital", Time, 5, "zeit-filter-digital.html", Plain, Unlimited),
        BLOCK_ROW(KNX_Time_Server, QT_TRANSLATE_NOOP("FB_Base", "KNX Zeit Server"), "FB_KNX_Time_Server", Telegrams, 3, "knx-zeit-server.html", Plain, Unlimited),
        BLOCK_ROW(Staircase_Timer, QT_TRANSLATE_NOOP("FB_Base", "Treppenhausverzögerung"), "FB_Staircase_Timer", Time, 2, "zeit-treppenahusfunktion.html", Flagged, Unlimited),
        BLOCK_ROW(KNX_Time_Systime, QT_TRANSLATE_NOOP("FB_Base", "KNX Zeit Client"), "FB_KNX_Time_Systime", Telegrams, 4, "knx-zeit-client.html", Plain, OnePerProject),
        BLOCK_ROW(Compare_LT, QT_TRANSLATE_NOOP("FB_Base", "<  Kleiner"), "FB_Compare_LT", Comparators, 3, "vergl-kleiner.html", Plain, Unlimited),
        BLOCK_ROW(Compare_LTEQ, QT_TRANSLATE_NOOP("FB_Base", "<= Kleiner gleich"), "FB_Compare_LTEQ", Comparators, 4, "vergl-kleiner-gleich.html", Plain, Unlimited),
        BLOCK_ROW(Compare_GT, QT_TRANSLATE_NOOP("FB_Base", ">  Größer"), "FB_Compare_GT", Comparators, 1, "vergl-groesser.html", Plain, Unlimited),
        BLOCK_ROW(Compare_GTEQ, QT_TRANSLATE_NOOP("FB_Base", ">= Größer gleich"), "FB_Compare_GTEQ", Comparators, 2, "vergl-groesser-gleich.html", Plain, Unlimited),
        BLOCK_ROW(Compare_EQ, QT_TRANSLATE_NOOP("FB_Base", "== Gleich"), "FB_Compare_EQ", Comparators, 0, "vergl-gleich.html", Plain, Unlimited),
        BLOCK_ROW(Compare_Limit_Up_Down, QT_TRANSLATE_NOOP("FB_Base", "Grenzwertschalter"), "FB_Compare_Limit_Up_Down", Comparators, 5, "vergl-grenzwert.html", Plain, Unlimited),
        BLOCK_ROW(Addition, QT_TRANSLATE_NOOP("FB_Base", "Addition"), "FB_Addition", Calculations, 0, "berechnung-addition.html", Plain, Unlimited),
        BLOCK_ROW(Subtraction, QT_TRANSLATE_NOOP("FB_Base", "Subtraktion"), "FB_Subtraction", Calculations, 1, "berechnung-subtraktion.html", Plain, Unlimited),
        BLOCK_ROW(Multiplication, QT_TRANSLATE_NOOP("FB_Base", "Multiplikation"), "FB_Multiplication", Calculations, 2, "berechnung-multiplikation.html", Plain, Unlimited),
        BLOCK_ROW(Division, QT_TRANSLATE_NOOP("FB_Base", "Division"), "FB_Division", Calculations, 3, "berechnung-division.html", Plain, Unlimited),
        BLOCK_ROW(Absolute_Value, QT_TRANSLATE_NOOP("FB_Base", "Absolutwert"), "FB_Absolute_Value", Calculations, 5, "berechnung-absolutwert.html", Plain, Unlimited),
        BLOCK_ROW(Mathematics_Sun_Position, QT_TRANSLATE_NOOP("FB_Base", "Sonnenstand"), "FB_Mathematics_Sun_Position", Calculations, 9, "berechnung-sonnenstand.html", Plain, Unlimited),
        BLOCK_ROW(Mathematics_Minimum, QT_TRANSLATE_NOOP("FB_Base", "Minimum"), "FB_Mathematics_Minimum", Calculations, 13, "berechnung-minimum.html", Plain, Unlimited),
        BLOCK_ROW(Maximum, QT_TRANSLATE_NOOP("FB_Base", "Maximum"), "FB_Maximum", Calculations, 14, "berechnung-maximum.html", Plain, Unlimited),
        BLOCK_ROW(POW, QT_TRANSLATE_NOOP("FB_Base", "Potenz"), "FB_POW", Calculations, 7, "berechnung-potenz.html", Plain, Unlimited),
        BLOCK_ROW(RAD, QT_TRANSLATE_NOOP("FB_Base", "Wurzel"), "FB_RAD", Calculations, 8, "berechnung-wurzel.html", Plain, Unlimited),
        BLOCK_ROW(Modulo, QT_TRANSLATE_NOOP("FB_Base", "Modulo"), "FB_Modulo", Calculations, 6, "berechnung-modulo.html", Plain, Unlimited),
        BLOCK_ROW(Average, QT_TRANSLATE_NOOP("FB_Base", "Durchschnitt"), "FB_Average", Calculations, 4, "berechnung-durchschnitt.html", Plain, Unlimited),
        BLOCK_ROW(Interpolate, QT_TRANSLATE_NOOP("FB_Base", "Interpolation"), "FB_Interpolate", Calculations, 12, "berechnung-interpolation.html", Plain, Unlimited),
        BLOCK_ROW(Lua_Script, QT_TRANSLATE_NOOP("FB_Base", "Scriptprogrammierung"), "FB_Lua_Script", Functions, 6, "mod-scriptprogrammierung.html", Plain, Unlimited),
        BLOCK_ROW(Button_Interface, QT_TRANSLATE_NOOP("FB_Base", "Taster digital"), "FB_Button_Interface", Functions, 2, "mod-taster-digital.html", Plain, Unlimited),
        BLOCK_ROW(Sendmail, QT_TRANSLATE_NOOP("FB_Base", "Mailversand"), "FB_Sendmail", Functions, 3, "mod-mailversand.html", Plain, Unlimited),
        BLOCK_ROW(Networking_Input, QT_TRANSLATE_NOOP("FB_Base", "Netzwerk Eingang"), "FB_Networking_Input", Network, 0, "net-netzwerk-eingang.html", Plain, Unlimited),
        BLOCK_ROW(Networking_Output, QT_TRANSLATE_NOOP("FB_Base", "Netzwerk Ausgang"), "FB_Networking_Output", Network, 1, "net-netzwerk-ausgang.html", Plain, Unlimited),
        BLOCK_ROW(Blinder_Rollo, QT_TRANSLATE_NOOP("FB_Base", "Rollo digital"), "FB_Blinder_Rollo", Functions, 4, "mod-rollo-digital.html", Plain, Unlimited),
        BLOCK_ROW(Blinder_Jalousie, QT_TRANSLATE_NOOP("FB_Base", "Jalousie digital"), "FB_Blinder_Jalousie", Functions, 5, "mod-raffstore-digital.html", Plain, Unlimited),
        BLOCK_ROW(Alarm_System_Manager, QT_TRANSLATE_NOOP("FB_Base", "Alarmspeicher"), "FB_Alarm_System_Manager", Functions, 1, "mod-alarmanzeige.html", Plain, Unlimited),
        BLOCK_ROW(Two_Point_Controller1, QT_TRANSLATE_NOOP("FB_Base", "Zweipunktregler einf."), "FB_Two_Point_Controller1", Control, 3, "hkl-zweipunktregler-1.html", Controller, Unlimited),
        BLOCK_ROW(Two_Point_Controller2, QT_TRANSLATE_NOOP("FB_Base", "Zweipunktregler E/A"), "FB_Two_Point_Controller2", Control, 4, "hkl-zweipunktregler-2.html", Controller, Unlimited),
        BLOCK_ROW(PID_Regulator, QT_TRANSLATE_NOOP("FB_Base", "PID Regler"), "FB_PID_Regulator", Control, 7, "hkl-pid-regler.html", Controller, Unlimited),
        BLOCK_ROW(Room_Controller, QT_TRANSLATE_NOOP("FB_Base", "Einzelraumregler"), "FB_Room_Controller", Control, 2, "hkl-raumregler.html", Controller, Unlimited),
        BLOCK_ROW(Heat_Cruve, QT_TRANSLATE_NOOP("FB_Base", "Heizkurve"), "FB_Heat_Cruve", Control, 0, "hkl-heizkurve.html", Controller, Unlimited),
        BLOCK_ROW(Dew_Point, QT_TRANSLATE_NOOP("FB_Base", "Taupunkttemperatur"), "FB_Dew_Point", Control, 8, "hkl-taupunkttemperatur.html", Controller, Unlimited),
        BLOCK_ROW(Mixer_Basic, QT_TRANSLATE_NOOP("FB_Base", "Mischer einfach"), "FB_Mixer_Basic", Control, 1, "hkl-mischer-einfach.html", Controller, Unlimited),
        BLOCK_ROW(Three_Point_Controller1, QT_TRANSLATE_NOOP("FB_Base", "Dreipunktregler U/O"), "FB_Three_Point_Controller1", Control, 5, "hkl-dreipunktregler-1-uo.html", Controller, Unlimited),
        BLOCK_ROW(Three_Point_Controller2, QT_TRANSLATE_NOOP("FB_Base", "Dreipunktregler Hys."), "FB_Three_Point_Controller2", Control, 6, "hkl-dreipunktregler-2-hys.html", Controller, Unlimited),
        BLOCK_ROW(Counter_CSV_File, QT_TRANSLATE_NOOP("FB_Base", "CSV Datei"), "FB_Counter_CSV_File", Counters, 4, "zaehler_csv_datei.html", Plain, Unlimited),
        BLOCK_ROW(Counter_Impulses, QT_TRANSLATE_NOOP("FB_Base", "Anzahl Impulse"), "FB_Counter_Impulses", Counters, 0, "zaehler_anzahl_impulse.html", Plain, Unlimited),
        BLOCK_ROW(Counter_Running_Time, QT_TRANSLATE_NOOP("FB_Base", "Einschaltzeit"), "FB_Counter_Running_Time", Counters, 1, "zaehler_einschaltzeit.html", Plain, Unlimited),
        BLOCK_ROW(Counter_Average, QT_TRANSLATE_NOOP("FB_Base", "Durchschnitt pro Zeit"), "FB_Counter_Average", Counters, 2, "zaehler_durchschnitt_pro_zeit.html", Plain, Unlimited),
        BLOCK_ROW(Counter_Plus_Minus, QT_TRANSLATE_NOOP("FB_Base", "Plus/Minus Zähler"), "FB_Counter_Plus_Minus", Counters, 3, "zaehler_plus_minus.html", Plain, Unlimited),
        BLOCK_ROW(OpenWeatherMap, QT_TRANSLATE_NOOP("FB_Base", "Wetter (OpenWeather)"), "FB_OpenWeatherMap", Network, 2, "net-openweathermap.html", Plain, OnePerProject),
        BLOCK_ROW(Clock, QT_TRANSLATE_NOOP("FB_Base", "Schaltuhr"), "FB_Clock", Time, 8, "zeit-schaltuhr.html", Flagged, Unlimited),
        BLOCK_ROW(Scene_Basic, QT_TRANSLATE_NOOP("FB_Base", "Szene Einfach"), "FB_Scene_Basic", Functions, 0, "mod-szene-einfach.html", Flagged, Unlimited),
    };
    // Ascending ids are the precondition of the search in findRow; without this sort it could
    // report an existing type as unknown.
    std::sort(rows.begin(), rows.end(), [](const BlockType& a, const BlockType& b) { return a.typeId < b.typeId; });
    return rows;
}

#undef BLOCK_ROW

// Gives the functions of this file write access to the rows, while callers outside get them as
// const. Code that uses it may change a row's create function but must not add, remove or reorder
// rows, since that would break the pointers already handed out or the binary search.
std::vector<BlockType>& table()
{
    // Built at the first call and kept until the program ends, so a registration that runs during
    // static initialization also finds a complete table. The language guarantees a single build
    // even if two threads make the first call together.
    static std::vector<BlockType> rows = makeTable();
    return rows;
}

// Returns the table's own row and not a copy, so a change made through the pointer is seen by
// every later lookup. Null means that the type is unknown.
BlockType* findRow(int typeId)
{
    std::vector<BlockType>& rows = table();
    // Finds the first row whose id is not smaller than the one asked for, which need not be an
    // equal one.
    const auto found = std::lower_bound(rows.begin(), rows.end(), typeId,
                                        [](const BlockType& row, int id) { return row.typeId < id; });
    // The end is tested first, as there is no row to read there. With the ids 3, 5 and 9, a search
    // for 5 returns its row, one for 6 stops at 9 and gives null, and one for 10 reaches the end
    // and gives null.
    return found != rows.end() && found->typeId == typeId ? &*found : nullptr;
}

} // namespace

// The rows come in ascending order of type id and include types that have no create function yet.
const std::vector<BlockType>& BlockTypeRegistry::types()
{
    return table();
}

// A row is returned even while its create function is null, so finding a type does not yet mean
// that a block of it can be made.
const BlockType* BlockTypeRegistry::find(int typeId)
{
    return findRow(typeId);
}

// Ties a class to a row that already exists; it cannot add a type. Registering an id again
// replaces the earlier function and returns true as well.
bool BlockTypeRegistry::registerClass(int typeId, BlockCreateFunction create)
{
    BlockType* row = findRow(typeId);
    // A null function is refused like an unknown id, which leaves clearing an entry to
    // unregisterClass.
    if (!row || !create)
        return false;
    row->create = create;
    return true;
}

// Each entry is handled on its own: one with an unknown id or a null function is skipped, and
// those after it are still registered. The results are dropped here, so a caller that must know
// about a refused entry has to use registerClass. If an id occurs twice, the later function stays.
void BlockTypeRegistry::registerClasses(std::initializer_list<BlockClassRow> rows)
{
    for (const BlockClassRow& row : rows)
        registerClass(row.typeId, row.create);
}

// Removes only the create function. The row keeps its caption and palette place, so the type is
// still found and listed and can be registered again. An unknown id changes nothing.
void BlockTypeRegistry::unregisterClass(int typeId)
{
    if (BlockType* row = findRow(typeId))
        row->create = nullptr;
}

const char* BlockTypeRegistry::paletteGroupName(int group)
{
    // The range is checked before the array is read, so any number may be passed: 0 gives
    // "Allgemeines", 9 gives "Netzwerk" and -1 gives an empty text instead of a null pointer.
    return group >= 0 && group < PaletteGroupCount ? groupNames[group] : "";
}

// Makes a new list on every call. The list belongs to the caller, the rows it points to belong to
// the table. A number that no row uses as its group gives an empty list, and types without a
// create function are included.
std::vector<const BlockType*> BlockTypeRegistry::paletteGroup(int group)
{
    std::vector<const BlockType*> rows;
    // The loop variable has to be a reference: the addresses collected here must be those of the
    // table's rows, and a copy would be gone after its round.
    for (const BlockType& row : table()) {
        if (row.paletteGroup == group)
            rows.push_back(&row);
    }
    // The rows were collected in order of type id and are now put in palette order. Only the
    // pointers move, so the table keeps the id order that findRow needs. For Network the result is
    // Networking_Input, Networking_Output and OpenWeatherMap, at positions 0, 1 and 2.
    std::sort(rows.begin(), rows.end(),
              [](const BlockType* a, const BlockType* b) { return a->palettePosition < b->palettePosition; });
    return rows;
}
