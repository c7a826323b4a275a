// The rows of the time blocks, the KNX time blocks, the two cyclic telegram
// blocks without type id, the counters and the CSV file block.

#include "ExpectedBlockClasses.h"

#include "FB_Telegram_Read_Cyklic.h"
#include "FB_Telegram_Write_Cyklic.h"

namespace {

// The order counts as well as the texts. Five rows offer this list for their parameter 0: the
// switch-on, switch-off, staircase and pulse timers and FB_Time_Ticks.
const std::vector<std::string> timeUnits = {"0.1 Sekunden", "Sekunden", "Minuten", "Stunden"};
// Counted from zero, "1" is the place of "Sekunden" in timeUnits. The rows that use this parameter
// put it first, which is why their editor is comboBox(0, timeUnits); placing another parameter
// before it would shift that index and those after it.
const ExpectedParameter unit = {"Zeiteinheit", "1"};

// The switch-on, switch-off, staircase and pulse timers.
const std::vector<ExpectedPort> timerInputs = {{"TR", "Trigger"}, {"ZT", "Zeit"}};
// Also used by FB_Time_Ticks, which has three inputs of its own. FB_Timer_Filter_Digital has no
// remaining time and therefore writes out its single output.
const std::vector<ExpectedPort> timerOutputs = {{"A1", "Ausgang"}, {"RZ", "Restzeit"}};

// For the impulse and the running time counter. FB_Counter_Plus_Minus has its reset at the third
// place, behind "PL" and "MI", and FB_Counter_Average has none, so both list their inputs
// themselves.
const std::vector<ExpectedPort> counterInputs = {{"TR", "Trigger"}, {"RS", "Zurücksetzen"}};
// Goes with counterInputs in the same two rows. FB_Counter_Plus_Minus begins with the same port
// but adds minimum and maximum, so a change here does not reach it.
const std::vector<ExpectedPort> counterOutputs = {{"ZS", "Zählerstand"}};

// A spin box for a time whose unit is fixed, unlike the timers that let the user choose from
// timeUnits. The decimals have to suit the default: the digital filter starts at "0.1" and uses
// seconds(0, 2), while whole values such as "60" do with none.
ExpectedEditor seconds(int parameter, int decimals = 0)
{
    // Passes on just the parameter index and the decimals, so the remaining arguments of spinBox
    // keep their defaults. A time that needs limits of its own cannot be written with this helper.
    ExpectedEditor editor = spinBox(parameter, decimals);
    editor.suffix = " s";
    return editor;
}

} // namespace

// Works like the other append functions: it adds its rows and looks at none that are there. The
// two cyclic telegram classes have type id 0 and an empty caption, so their rows name the class
// through createBlockOf; the two block headers above are needed for this.
void appendTimeBlockClasses(std::vector<ExpectedBlockClass>& rows)
{
    // Editors stand in the order expected on screen, not in parameter order. In the CSV row the
    // fourth editor is checkBox(13), "Kommentar", and lineEdit(3), the column headings, comes
    // seventh. A new parameter therefore belongs at the end of its list, or the indexes behind it
    // must be raised. In FB_Counter_Plus_Minus parameter 0 has no label and no editor but still
    // counts: without it spinBox(1) would mean "Maximum" instead of "Minimum". Parameter 4 of the
    // staircase timer has no editor either.
    const std::vector<ExpectedBlockClass> time = {
        // ---- Zeitfunktionen ----
        {100, "FB_Timer_TON", "Einschaltverzögerung", "zeit-einschaltverzoegerung.html", timerInputs, timerOutputs,
         0, 0, {unit}, {comboBox(0, timeUnits)}},
        {101, "FB_Timer_TOFF", "Ausschaltverzögerung", "zeit-ausschaltverzoegerung.html", timerInputs,
         timerOutputs, 0, 0, {unit}, {comboBox(0, timeUnits)}},
        {110, "FB_Staircase_Timer", "Treppenhausverzögerung", "zeit-treppenahusfunktion.html", timerInputs,
         timerOutputs, 0, 0,
         {unit, {"Trigger", "2"}, {"Nachtriggern", "1"}, {"Ein/aus wechseln", "0"}, {"Bei Telegramm 0 ausschalten", "0"}},
         {comboBox(0, timeUnits),
          comboBox(1, {"Steigende Flanke", "Fallende Flanke", "Änderung", "Bei KNX Telegramm",
                       "Bei KNX Telegramm 1=ein/0=aus"}),
          checkBox(2), checkBox(3)}},
        {102, "FB_Timer_Puls", "Impulszeit", "zeit-impuls.html", timerInputs, timerOutputs, 0, 0,
         {unit, {"Nachtriggern", "0"}}, {comboBox(0, timeUnits), checkBox(1)}},
        {103, "FB_Time_Ticks", "Taktgeber", "zeit-taktgeber.html",
         {{"FG", "Freigabe"}, {"ZE", "Einschaltzeit"}, {"ZA", "Pausenezeit"}}, timerOutputs, 0, 0, {unit},
         {comboBox(0, timeUnits)}},
        {108, "FB_Timer_Filter_Digital", "Filter digital", "zeit-filter-digital.html", {{"E1", "Eingang"}},
         {{"A1", "Ausgang"}}, 0, 0, {{"Zeit", "0.1"}}, {seconds(0, 2)}},
        {104, "FB_Clock_Puls", "Impuls Zeitpunkt", "zeit-impuls-zeitpunkt.html", {{"FG", "Freigabe"}},
         {{"I1", "Impuls 1"}, {"I2", "Impuls 2 verzögert"}, {"IZ", "Impuls Zeit"}}, 0, 0,
         {{"Zeitpunkt", "0"}, {"Impulszeit", "10"}},
         {fixedList(0, {"1  Minute", "15 Minuten", "30 Minuten", "45 Minuten", "Stunde", "Tag", "Woche", "Monat",
                        "Jahr"}),
          seconds(1)}},
        {105, "FB_Puls_Modulator", "Pulsweitenmodulator", "zeit-pulsweitenmodulator.html",
         {{"FG", "Freigabe"}, {"PW", "Pulsweite [%]"}}, {{"PI", "PWM Impuls"}, {"PZ", "Impulszeit"}}, 0, 0,
         {{"PWM Pulszeit", "60"}, {"Pulsweite Minimum [%]", "0"}, {"Pulsweite Maximum [%]", "100"}},
         {seconds(0, 3), spinBox(1, 3), spinBox(2, 3)}},

        // ---- Telegramme / KNX ----
        {106, "FB_Telegram_Watch", "KNX Überwachung", "knx-ueberwachung.html", {{"E1", "Variable"}, {"RS", "Reset"}},
         {{"FE", "Fehler"}, {"RZ", "Restzeit"}}, 0, 0,
         {{"Zeit Überwachung", "10"}, {"Automatischer Reset", "1"}, {"Fehler Anzahl ausgeben", "0"}},
         {seconds(0), checkBox(1), checkBox(2)}},
        {109, "FB_KNX_Time_Server", "KNX Zeit Server", "knx-zeit-server.html", {},
         {{"ZT", "Zeit"}, {"DT", "Datum"}, {"ZS", "Stunde"}, {"ZM", "Minute"}, {"ZS", "Sekunde"}, {"DT", "Tag"},
          {"DM", "Monat"}, {"DJ", "Jahr"}},
         0, 0, {{"Zyklisch aktualisieren", "60"}}, {seconds(0)}},
        {111, "FB_KNX_Time_Systime", "KNX Zeit Client", "knx-zeit-client.html", {{"ZT", "Zeit*"}, {"DT", "Datum*"}},
         {}, 0, 0, {}, {}},
        // Complete classes that no type id names.
        {0, "FB_Telegram_Write_Cyklic", "", "knx-zyklisch-senden.html",
         {{"FG", "Freigabe"}, {"IV", "Intervall"}, {"WT", "Sollwert"}}, {{"A1", "Valiable"}, {"TM", "Restzeit"}}, 0,
         0, {}, {}, createBlockOf<FB_Telegram_Write_Cyklic>},
        {0, "FB_Telegram_Read_Cyklic", "", "knx-zyklisch-lesen.html", {{"E1", "Variable"}}, {{"AZ", "Anzahl"}}, 0,
         0, {{"Intervall", "10"}}, {seconds(0)}, createBlockOf<FB_Telegram_Read_Cyklic>},

        // ---- Zähler, CSV ----
        {1202, "FB_Counter_Impulses", "Anzahl Impulse", "zaehler_anzahl_impulse.html", counterInputs,
         counterOutputs, 0, 0, {{"Trigger", "0"}},
         {comboBox(0, {"Steigende Flanke", "Fallende Flanke", "Änderung", "Telegramm"})}},
        {1203, "FB_Counter_Running_Time", "Einschaltzeit", "zaehler_einschaltzeit.html", counterInputs,
         counterOutputs, 0, 0, {}, {}},
        {1204, "FB_Counter_Average", "Durchschnitt pro Zeit", "zaehler_durchschnitt_pro_zeit.html",
         {{"TR", "Trigger"}}, {{"DS", "Durchschnitt"}}, 0, 0, {{"Zeit", "60"}, {"Anzahl", "60"}},
         {seconds(0), spinBox(1, 0)}},
        {1205, "FB_Counter_Plus_Minus", "Plus/Minus Zähler", "zaehler_plus_minus.html",
         {{"PL", "Plus"}, {"MI", "Minus"}, {"RS", "Zurücksetzen"}},
         {{"ZS", "Zählerstand"}, {"MI", "Minimum"}, {"MA", "Maximum"}}, 0, 0,
         {{"", "0"},
          {"Minimum", "0"},
          {"Maximum", "0"},
          {"Init Wert nach Reset", "0"},
          {"Reset wenn kleiner Minimum", "0"},
          {"Reset wenn größer Maximum", "0"}},
         {spinBox(1), spinBox(2), spinBox(3), checkBox(4), checkBox(5)}},
        {1200, "FB_Counter_CSV_File", "CSV Datei", "zaehler_csv_datei.html",
         {{"TR", "Trigger"}, {"RT", "Rotation"}, {"01", "Eingang 1"}}, {{"ER", "Fehler"}}, 0, 0,
         {{"Anzahl Eingänge", "1"},
          {"Dateiname", IdFileName},
          {"Rotationen", "10"},
          {"Spaltenüberschriften", "Datum;Zeit;Wert;"},
          {"Spalte Datum", "1"},
          {"Spalte Zeit", "1"},
          {"Formatierung", "%f"},
          {"Kommazeichen", "0"},
          {"Zeitpunkt", "0"},
          {"Adresse", ""},
          {"Betreff", "Betreff"},
          {"Text", "Text"},
          {"Wartezeit", "60"},
          {"Kommentar", "0"}},
         {spinBox(0, 0, 1, 126), lineEdit(1), spinBox(2, 0), checkBox(13), checkBox(4), checkBox(5), lineEdit(3),
          fixedList(6, {"%d", "%.1f", "%.2f", "%.3f"}), fixedList(7, {"Komma", "Punkt"}),
          fixedList(8, {"Keine Email", "Minute", "Stündlich", "Täglich", "Wöchentlich", "Monatlich"}), lineEdit(9),
          lineEdit(10), lineEdit(11), seconds(12)}},
    };
    // Copies the rows behind those already there; the order within the table is kept.
    rows.insert(rows.end(), time.begin(), time.end());
}
