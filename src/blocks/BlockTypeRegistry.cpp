#include "BlockTypeRegistry.h"

#include "FB_Type_Id.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

namespace Id = FB_Type_Id;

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

// The captions are marked where they stand, so the translation tools find them.
#define BLOCK_ROW(id, caption, className, group, position) \
    BlockType { Id::id, caption, className, group, position, QString(), nullptr }

std::vector<BlockType> makeTable()
{
    std::vector<BlockType> rows = {
        BLOCK_ROW(Comment, QT_TRANSLATE_NOOP("FB_Base", "Kommentar"), "FB_Comment", General, 3),
        BLOCK_ROW(Constant_Value, QT_TRANSLATE_NOOP("FB_Base", "Konstante"), "FB_Constant_Value", General, 0),
        BLOCK_ROW(Label, QT_TRANSLATE_NOOP("FB_Base", "Diagnoseanzeige"), "FB_Label", General, 2),
        BLOCK_ROW(AND, QT_TRANSLATE_NOOP("FB_Base", "Und"), "FB_AND", Logic, 1),
        BLOCK_ROW(OR, QT_TRANSLATE_NOOP("FB_Base", "Oder"), "FB_OR", Logic, 2),
        BLOCK_ROW(XOR, QT_TRANSLATE_NOOP("FB_Base", "Exklusiv oder"), "FB_XOR", Logic, 3),
        BLOCK_ROW(INV, QT_TRANSLATE_NOOP("FB_Base", "Invertierung"), "FB_INV", Logic, 0),
        BLOCK_ROW(Assign_To_1_1_Digital, QT_TRANSLATE_NOOP("FB_Base", "Zuweisung 1-1 analog"), "FB_Assign_To_1_1_Digital", Logic, 5),
        BLOCK_ROW(Assign_To_1_N_Digital, QT_TRANSLATE_NOOP("FB_Base", "Zuweisung 1-N digital"), "FB_Assign_To_1_N_Digital", Logic, 6),
        BLOCK_ROW(Input_Switch, QT_TRANSLATE_NOOP("FB_Base", "Wahlschalter N-1"), "FB_Input_Switch", Logic, 8),
        BLOCK_ROW(Manual_Automatic, QT_TRANSLATE_NOOP("FB_Base", "Hand-Automatik"), "FB_Manual_Automatic", Logic, 10),
        BLOCK_ROW(SetReset, QT_TRANSLATE_NOOP("FB_Base", "Setzen/Rücksetzen"), "FB_SetReset", Logic, 4),
        BLOCK_ROW(Output_Switch, QT_TRANSLATE_NOOP("FB_Base", "Wahlschalter 1-N"), "FB_Output_Switch", Logic, 9),
        BLOCK_ROW(Multiplex, QT_TRANSLATE_NOOP("FB_Base", "Multiplexer"), "FB_Multiplex", Calculations, 10),
        BLOCK_ROW(Demultiplex, QT_TRANSLATE_NOOP("FB_Base", "Demultiplexer"), "FB_Demultiplex", Calculations, 11),
        BLOCK_ROW(Telegram_Input, QT_TRANSLATE_NOOP("FB_Base", "KNX Telegramm Eingang"), "FB_Telegram_Input", Telegrams, 0),
        BLOCK_ROW(Telegram_Output, QT_TRANSLATE_NOOP("FB_Base", "KNX Telegramm Ausgang"), "FB_Telegram_Output", Telegrams, 1),
        BLOCK_ROW(Init_Variable, QT_TRANSLATE_NOOP("FB_Base", "Initialisierung"), "FB_Init_Variable", General, 1),
        BLOCK_ROW(Telegram_Gate, QT_TRANSLATE_NOOP("FB_Base", "KNX Torschalter"), "FB_Telegram_Gate", Telegrams, 5),
        BLOCK_ROW(Room_Section, QT_TRANSLATE_NOOP("FB_Base", "KNX Trennwandsteuerung"), "FB_Room_Section", Telegrams, 6),
        BLOCK_ROW(Assign_To_1_N_Digital_Value, QT_TRANSLATE_NOOP("FB_Base", "Zuweisung 1-N Wert"), "FB_Assign_To_1_N_Digital_Value", Logic, 7),
        BLOCK_ROW(Timer_TON, QT_TRANSLATE_NOOP("FB_Base", "Einschaltverzögerung"), "FB_Timer_TON", Time, 0),
        BLOCK_ROW(Timer_TOFF, QT_TRANSLATE_NOOP("FB_Base", "Ausschaltverzögerung"), "FB_Timer_TOFF", Time, 1),
        BLOCK_ROW(Timer_Puls, QT_TRANSLATE_NOOP("FB_Base", "Impulszeit"), "FB_Timer_Puls", Time, 3),
        BLOCK_ROW(Time_Ticks, QT_TRANSLATE_NOOP("FB_Base", "Taktgeber"), "FB_Time_Ticks", Time, 4),
        BLOCK_ROW(Clock_Puls, QT_TRANSLATE_NOOP("FB_Base", "Impuls Zeitpunkt"), "FB_Clock_Puls", Time, 6),
        BLOCK_ROW(Puls_Modulator, QT_TRANSLATE_NOOP("FB_Base", "Pulsweitenmodulator"), "FB_Puls_Modulator", Time, 7),
        BLOCK_ROW(Telegram_Watch, QT_TRANSLATE_NOOP("FB_Base", "KNX Überwachung"), "FB_Telegram_Watch", Telegrams, 2),
        BLOCK_ROW(Timer_Filter_Digital, QT_TRANSLATE_NOOP("FB_Base", "Filter digital"), "FB_Timer_Filter_Digital", Time, 5),
        BLOCK_ROW(KNX_Time_Server, QT_TRANSLATE_NOOP("FB_Base", "KNX Zeit Server"), "FB_KNX_Time_Server", Telegrams, 3),
        BLOCK_ROW(Staircase_Timer, QT_TRANSLATE_NOOP("FB_Base", "Treppenhausverzögerung"), "FB_Staircase_Timer", Time, 2),
        BLOCK_ROW(KNX_Time_Systime, QT_TRANSLATE_NOOP("FB_Base", "KNX Zeit Client"), "FB_KNX_Time_Systime", Telegrams, 4),
        BLOCK_ROW(Compare_LT, QT_TRANSLATE_NOOP("FB_Base", "<  Kleiner"), "FB_Compare_LT", Comparators, 3),
        BLOCK_ROW(Compare_LTEQ, QT_TRANSLATE_NOOP("FB_Base", "<= Kleiner gleich"), "FB_Compare_LTEQ", Comparators, 4),
        BLOCK_ROW(Compare_GT, QT_TRANSLATE_NOOP("FB_Base", ">  Größer"), "FB_Compare_GT", Comparators, 1),
        BLOCK_ROW(Compare_GTEQ, QT_TRANSLATE_NOOP("FB_Base", ">= Größer gleich"), "FB_Compare_GTEQ", Comparators, 2),
        BLOCK_ROW(Compare_EQ, QT_TRANSLATE_NOOP("FB_Base", "== Gleich"), "FB_Compare_EQ", Comparators, 0),
        BLOCK_ROW(Compare_Limit_Up_Down, QT_TRANSLATE_NOOP("FB_Base", "Grenzwertschalter"), "FB_Compare_Limit_Up_Down", Comparators, 5),
        BLOCK_ROW(Addition, QT_TRANSLATE_NOOP("FB_Base", "Addition"), "FB_Addition", Calculations, 0),
        BLOCK_ROW(Subtraction, QT_TRANSLATE_NOOP("FB_Base", "Subtraktion"), "FB_Subtraction", Calculations, 1),
        BLOCK_ROW(Multiplication, QT_TRANSLATE_NOOP("FB_Base", "Multiplikation"), "FB_Multiplication", Calculations, 2),
        BLOCK_ROW(Division, QT_TRANSLATE_NOOP("FB_Base", "Division"), "FB_Division", Calculations, 3),
        BLOCK_ROW(Absolute_Value, QT_TRANSLATE_NOOP("FB_Base", "Absolutwert"), "FB_Absolute_Value", Calculations, 5),
        BLOCK_ROW(Mathematics_Sun_Position, QT_TRANSLATE_NOOP("FB_Base", "Sonnenstand"), "FB_Mathematics_Sun_Position", Calculations, 9),
        BLOCK_ROW(Mathematics_Minimum, QT_TRANSLATE_NOOP("FB_Base", "Minimum"), "FB_Mathematics_Minimum", Calculations, 13),
        BLOCK_ROW(Maximum, QT_TRANSLATE_NOOP("FB_Base", "Maximum"), "FB_Maximum", Calculations, 14),
        BLOCK_ROW(POW, QT_TRANSLATE_NOOP("FB_Base", "Potenz"), "FB_POW", Calculations, 7),
        BLOCK_ROW(RAD, QT_TRANSLATE_NOOP("FB_Base", "Wurzel"), "FB_RAD", Calculations, 8),
        BLOCK_ROW(Modulo, QT_TRANSLATE_NOOP("FB_Base", "Modulo"), "FB_Modulo", Calculations, 6),
        BLOCK_ROW(Average, QT_TRANSLATE_NOOP("FB_Base", "Durchschnitt"), "FB_Average", Calculations, 4),
        BLOCK_ROW(Interpolate, QT_TRANSLATE_NOOP("FB_Base", "Interpolation"), "FB_Interpolate", Calculations, 12),
        BLOCK_ROW(Lua_Script, QT_TRANSLATE_NOOP("FB_Base", "Scriptprogrammierung"), "FB_Lua_Script", Functions, 6),
        BLOCK_ROW(Button_Interface, QT_TRANSLATE_NOOP("FB_Base", "Taster digital"), "FB_Button_Interface", Functions, 2),
        BLOCK_ROW(Sendmail, QT_TRANSLATE_NOOP("FB_Base", "Mailversand"), "FB_Sendmail", Functions, 3),
        BLOCK_ROW(Networking_Input, QT_TRANSLATE_NOOP("FB_Base", "Netzwerk Eingang"), "FB_Networking_Input", Network, 0),
        BLOCK_ROW(Networking_Output, QT_TRANSLATE_NOOP("FB_Base", "Netzwerk Ausgang"), "FB_Networking_Output", Network, 1),
        BLOCK_ROW(Blinder_Rollo, QT_TRANSLATE_NOOP("FB_Base", "Rollo digital"), "FB_Blinder_Rollo", Functions, 4),
        BLOCK_ROW(Blinder_Jalousie, QT_TRANSLATE_NOOP("FB_Base", "Jalousie digital"), "FB_Blinder_Jalousie", Functions, 5),
        BLOCK_ROW(Alarm_System_Manager, QT_TRANSLATE_NOOP("FB_Base", "Alarmspeicher"), "FB_Alarm_System_Manager", Functions, 1),
        BLOCK_ROW(Two_Point_Controller1, QT_TRANSLATE_NOOP("FB_Base", "Zweipunktregler einf."), "FB_Two_Point_Controller1", Control, 3),
        BLOCK_ROW(Two_Point_Controller2, QT_TRANSLATE_NOOP("FB_Base", "Zweipunktregler E/A"), "FB_Two_Point_Controller2", Control, 4),
        BLOCK_ROW(PID_Regulator, QT_TRANSLATE_NOOP("FB_Base", "PID Regler"), "FB_PID_Regulator", Control, 7),
        BLOCK_ROW(Room_Controller, QT_TRANSLATE_NOOP("FB_Base", "Einzelraumregler"), "FB_Room_Controller", Control, 2),
        BLOCK_ROW(Heat_Cruve, QT_TRANSLATE_NOOP("FB_Base", "Heizkurve"), "FB_Heat_Cruve", Control, 0),
        BLOCK_ROW(Dew_Point, QT_TRANSLATE_NOOP("FB_Base", "Taupunkttemperatur"), "FB_Dew_Point", Control, 8),
        BLOCK_ROW(Mixer_Basic, QT_TRANSLATE_NOOP("FB_Base", "Mischer einfach"), "FB_Mixer_Basic", Control, 1),
        BLOCK_ROW(Three_Point_Controller1, QT_TRANSLATE_NOOP("FB_Base", "Dreipunktregler U/O"), "FB_Three_Point_Controller1", Control, 5),
        BLOCK_ROW(Three_Point_Controller2, QT_TRANSLATE_NOOP("FB_Base", "Dreipunktregler Hys."), "FB_Three_Point_Controller2", Control, 6),
        BLOCK_ROW(Counter_CSV_File, QT_TRANSLATE_NOOP("FB_Base", "CSV Datei"), "FB_Counter_CSV_File", Counters, 4),
        BLOCK_ROW(Counter_Impulses, QT_TRANSLATE_NOOP("FB_Base", "Anzahl Impulse"), "FB_Counter_Impulses", Counters, 0),
        BLOCK_ROW(Counter_Running_Time, QT_TRANSLATE_NOOP("FB_Base", "Einschaltzeit"), "FB_Counter_Running_Time", Counters, 1),
        BLOCK_ROW(Counter_Average, QT_TRANSLATE_NOOP("FB_Base", "Durchschnitt pro Zeit"), "FB_Counter_Average", Counters, 2),
        BLOCK_ROW(Counter_Plus_Minus, QT_TRANSLATE_NOOP("FB_Base", "Plus/Minus Zähler"), "FB_Counter_Plus_Minus", Counters, 3),
        BLOCK_ROW(OpenWeatherMap, QT_TRANSLATE_NOOP("FB_Base", "Wetter (OpenWeather)"), "FB_OpenWeatherMap", Network, 2),
        BLOCK_ROW(Clock, QT_TRANSLATE_NOOP("FB_Base", "Schaltuhr"), "FB_Clock", Time, 8),
        BLOCK_ROW(Scene_Basic, QT_TRANSLATE_NOOP("FB_Base", "Szene Einfach"), "FB_Scene_Basic", Functions, 0),
    };
    std::sort(rows.begin(), rows.end(), [](const BlockType& a, const BlockType& b) { return a.typeId < b.typeId; });
    return rows;
}

#undef BLOCK_ROW

std::vector<BlockType>& table()
{
    static std::vector<BlockType> rows = makeTable();
    return rows;
}

BlockType* findRow(int typeId)
{
    std::vector<BlockType>& rows = table();
    const auto found = std::lower_bound(rows.begin(), rows.end(), typeId,
                                        [](const BlockType& row, int id) { return row.typeId < id; });
    return found != rows.end() && found->typeId == typeId ? &*found : nullptr;
}

} // namespace

const std::vector<BlockType>& BlockTypeRegistry::types()
{
    return table();
}

const BlockType* BlockTypeRegistry::find(int typeId)
{
    return findRow(typeId);
}

bool BlockTypeRegistry::registerClass(int typeId, BlockCreateFunction create, const QString& helpFile)
{
    BlockType* row = findRow(typeId);
    if (!row || !create)
        return false;
    row->create = create;
    row->helpFile = helpFile;
    return true;
}

void BlockTypeRegistry::registerClasses(std::initializer_list<BlockClassRow> rows)
{
    for (const BlockClassRow& row : rows)
        registerClass(row.typeId, row.create, QString::fromLatin1(row.helpFile));
}

void BlockTypeRegistry::unregisterClass(int typeId)
{
    if (BlockType* row = findRow(typeId)) {
        row->create = nullptr;
        row->helpFile.clear();
    }
}

const char* BlockTypeRegistry::paletteGroupName(int group)
{
    return group >= 0 && group < PaletteGroupCount ? groupNames[group] : "";
}

std::vector<const BlockType*> BlockTypeRegistry::paletteGroup(int group)
{
    std::vector<const BlockType*> rows;
    for (const BlockType& row : table()) {
        if (row.paletteGroup == group)
            rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const BlockType* a, const BlockType* b) { return a->palettePosition < b->palettePosition; });
    return rows;
}
