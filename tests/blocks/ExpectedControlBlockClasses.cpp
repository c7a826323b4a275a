// The rows of the control and HVAC, function and command, and network blocks.

#include "ExpectedBlockClasses.h"

#include "FB_Sysem_Call.h"

namespace {

// Works on its own copy of the editor, so it can wrap the result of any factory:
// suffixed(spinBox(2, 0, 0, 500), " %") keeps decimals and range and adds only the unit. The
// suffix is compared as written, so the leading space belongs to it.
ExpectedEditor suffixed(ExpectedEditor editor, std::string suffix)
{
    editor.suffix = std::move(suffix);
    return editor;
}

// A spin box for a time, with whole seconds unless decimals are given: seconds(3, 4) edits
// parameter 3 with four decimals. The range stays the panel's wide default. A row with limits of
// its own wraps spinBox() directly, as the push button does with 0 to 3600.
ExpectedEditor seconds(int parameter, int decimals = 0)
{
    return suffixed(spinBox(parameter, decimals), " s");
}

// Shared by both three-point controllers. The indices 0, 1 and 2 are positions in
// threePointParameters, so the two lists must keep the same order. The time takes whole seconds,
// the two temperature limits one decimal. The factories run while globals are being initialised,
// which works because they only assemble a value from their arguments and constants.
const std::vector<ExpectedEditor> threePointEditors = {seconds(0), spinBox(1, 1), spinBox(2, 1)};
// The defaults are texts and are compared as such, so "0" and "0.0" are different expectations,
// even where the spin box shows decimals.
const std::vector<ExpectedParameter> threePointParameters = {
    {"Regelzeit", "0"}, {"Temperaturüberwachung Minimum", "0"}, {"Temperaturüberwachung Maximum", "0"}};
// Used by the U/O controller alone. The one with hysteresis has the same short names but the
// labels "Stellgröße Unten" and "Stellgröße Oben", so it writes its outputs out itself.
const std::vector<ExpectedPort> threePointOutputs = {
    {"AU", "Stellgröße U"}, {"AO", "Stellgröße O"}, {"ST", "Störung Temperatur"}};
// Trigger choices of the command block and the network output. Both pass the list to fixedList(),
// which takes a copy, so the entries are expected untranslated in both. Other triggers, such as
// those of the scene or the mail block, have other wording or more entries and keep their own
// lists.
const std::vector<std::string> edges = {"Steigende Flanke", "Fallende Flanke", "Änderung"};

} // namespace

// Adds this family behind the rows already in the table and leaves those as they are. It does not
// look for rows that are already there, so a second call on the same table would double the
// family. expectedBlockClasses() calls it once, after the logic rows and before the script row.
void appendControlBlockClasses(std::vector<ExpectedBlockClass>& rows)
{
    // Editors stand in the order of the panel's rows, while their index names the parameter, so
    // the two need not run in step: the room controller shows parameter 8 right after 4.
    // Parameters with an empty label have no editor but must stay, because they hold the places of
    // those behind them; the mixer's 2 and 3 keep "PWM Zeit" at 4. Short names may repeat, as "FK"
    // does among the room controller's inputs. The command block has type id 0, so it alone in
    // this family names a function to create it.
    const std::vector<ExpectedBlockClass> family = {
        // ---- Regelung / HKL ----
        {1104, "FB_Heat_Cruve", "Heizkurve", "hkl-heizkurve.html",
         {{"FG", "Freigabe"}, {"RS", "Sollwert*"}, {"RT", "Raumtemperatur"}, {"AT", "Außentemperatur*"},
          {"HS", "Heizkurve*"}, {"PV", "Parallelverschiebung"}},
         {{"VS", "Sollwert Vorlauf"}}, 0, 0,
         {{"Vorlauf Minimum", "20"}, {"Vorlauf Maximum", "40"}, {"Raumfühlereinfluss", "0"}},
         {spinBox(0, 1), spinBox(1, 1), suffixed(spinBox(2, 0, 0, 500), " %")}},
        {1106, "FB_Mixer_Basic", "Mischer einfach", "hkl-mischer-einfach.html",
         {{"FG", "Freigabe"}, {"SW", "Sollwert*"}, {"IW", "Istwert*"}, {"KE", "Kühlen"}},
         {{"AU", "Auf"}, {"ZU", "Zu"}, {"PR", "Prozent"}, {"PU", "Pumpe"}, {"ST", "Status"}, {"IY", "Stellgröße"},
          {"IP", "PWM"}},
         0, 0,
         {{"Laufzeit", "120"}, {"Verstärkung P", "100.0"}, {"", "0"}, {"", "0"}, {"PWM Zeit", "10"},
          {"PWM Min. Pause", "0"}, {"PWM Max. Puls", "0"}, {"Hysterese", "1"}},
         {seconds(0), spinBox(1, 3), seconds(4), seconds(5), seconds(6), suffixed(spinBox(7, 1), " °")}},
        {1103, "FB_Room_Controller", "Einzelraumregler", "hkl-raumregler.html",
         {{"BA", "Betriebsart"}, {"SK", "Sollwert Komfort*"}, {"SS", "Sollwert Standby"}, {"SN", "Sollwert Nacht"},
          {"SF", "Sollwert Frost"}, {"BH", "Basissollwert Heizb."}, {"BK", "Basissollwert Kühlb."},
          {"FH", "Freigabe Heizb."}, {"FK", "Freigabe Kühlb."}, {"AN", "Anwesend"}, {"FK", "Fensterkontakt"},
          {"RT", "Raumtemperatur*"}},
         {{"VH", "Heizen"}, {"VK", "Kühlen"}, {"HK", "heizen+kühlen"}, {"SO", "Sollwert"}, {"RY", "Stellgröße"},
          {"UH", "Umschaltung heizen"}, {"UK", "Umschaltung kühlen"}, {"ST", "Status"}},
         0, 0,
         {{"Typ", "0"}, {"Regelzeit", "30"}, {"Verstärkung P", "80"}, {"Nachstellzeit I", "1"},
          {"Fensterkontakt invertieren (1=zu)", "0"}, {"Fensterkontakt Zeit", "900"}, {"Hysterese Zweipunkt", "1"},
          {"Hysterese Umschaltung Kühlbetrieb", "10"}, {"Anwesend invertieren (0=anwesend)", "0"}},
         {comboBox(0, {"Stetig (0-100%)", "Zweipunkt"}), seconds(1), spinBox(2, 4), seconds(3, 4), checkBox(4),
          checkBox(8), seconds(5), suffixed(spinBox(6, 1), " °"), suffixed(spinBox(7, 1), " °")}},
        {1100, "FB_Two_Point_Controller1", "Zweipunktregler einf.", "hkl-zweipunktregler-1.html",
         {{"FG", "Freigabe"}, {"IW", "Istwert*"}, {"SW", "Sollwert*"}}, {{"A1", "Stellgröße"}}, 0, 0,
         {{"Regelzeit", "0"}, {"Hysterese", "0.5"}, {"Hysterese Typ", "0"}},
         {seconds(0), spinBox(1), comboBox(2, {"Plus/Minus", "Nur minus", "Nur plus"})}},
        {1101, "FB_Two_Point_Controller2", "Zweipunktregler E/A", "hkl-zweipunktregler-2.html",
         {{"FG", "Freigabe"}, {"IW", "Istwert*"}, {"SE", "Sollwert ein*"}, {"SA", "Sollwert aus*"}},
         {{"A1", "Stellgröße"}}, 0, 0, {{"Regelzeit", "0"}}, {seconds(0)}},
        {1107, "FB_Three_Point_Controller1", "Dreipunktregler U/O", "hkl-dreipunktregler-1-uo.html",
         {{"FU", "Freigabe SU"}, {"FO", "Freigabe SO"}, {"IW", "Istwert"}, {"SU", "Sollwert U"}, {"SO", "Sollwert O"}},
         threePointOutputs, 0, 0, threePointParameters, threePointEditors},
        {1115, "FB_Three_Point_Controller2", "Dreipunktregler Hys.", "hkl-dreipunktregler-2-hys.html",
         {{"FU", "Freigabe SU"}, {"FO", "Freigabe SO"}, {"IW", "Istwert"}, {"SW", "Sollwert"}, {"HY", "Hysterese"}},
         {{"AU", "Stellgröße Unten"}, {"AO", "Stellgröße Oben"}, {"ST", "Störung Temperatur"}}, 0, 0,
         threePointParameters, threePointEditors},
        {1102, "FB_PID_Regulator", "PID Regler", "hkl-pid-regler.html",
         {{"FG", "Freigabe"}, {"IW", "Istwert"}, {"SW", "Sollwert"}},
         {{"A1", "Stellgröße"}, {"PR", "Prozent"}, {"PW", "PWM"}}, 0, 0,
         {{"Regelzeit", "10"}, {"Verstärkung P", "10"}, {"Nachstellzeit I", "1"}, {"Differential D", "0"},
          {"Stellgröße Min.", "-255"}, {"Stellgröße Max.", "255"}, {"PWM Zeit", "10"}, {"Prozentausgang", "0"}},
         {seconds(0), spinBox(1, 4), seconds(2, 4), spinBox(3, 4), spinBox(4, 4), spinBox(5, 4), spinBox(6, 4),
          listComboBox(7, {"Absolut", "Inkementell"})}},
        {1105, "FB_Dew_Point", "Taupunkttemperatur", "hkl-taupunkttemperatur.html",
         {{"TP", "Temperatur"}, {"FP", "Feuchte [%]"}}, {{"TP", "Taupunkt [°]"}, {"TE", "Taupunkt erreicht"}}, 0, 0,
         {{"Hysterese", "0.5"}}, {spinBox(0, 2)}},

        // ---- Funktionen, Befehle; the time switch ----
        {1926, "FB_Scene_Basic", "Szene Einfach", "mod-szene-einfach.html",
         {{"FG", "Freigabe"}, {"SA", "Start"}, {"SO", "Stopp"}, {"SP", "Speichern"}}, {{"A1", "Ausgang 0"}}, 0, 0,
         {{"Anzahl Ausgänge", "1"}, {"Trigger", "0"}, {"Verzögerung", "1"}},
         {spinBox(0, 0, 1, 64),
          fixedList(1, {"Steigende Flanke", "Fallende Flanke", "Flankenwechsel", "Alle Telegramm", "Telegramm Wert 1",
                        "Telegramm Wert 0"}),
          seconds(2, 1)}},
        {918, "FB_Alarm_System_Manager", "Alarmspeicher", "mod-alarmanzeige.html",
         {{"TR", "Trigger"}, {"AR", "Alarm Reset"}}, {{"ST", "Status"}, {"AZ", "Anzahl"}}, 0, 0,
         {{"Trigger Alarm", "0"}},
         {listComboBox(0, {"0->1 Steigende Flanke", "1->0 Fallende Flanke", "Änderung", "Telegramm Wert 1",
                             "Telegramm Wert 0", "Telegramm"})}},
        {901, "FB_Button_Interface", "Taster digital", "mod-taster-digital.html", {{"E1", "Taster"}},
         {{"KZ", "Kurzer Tastendruck"}, {"LZ", "Langer Tastendruck"}}, 0, 0,
         {{"Funktion", "0"}, {"Langer Tastendruck", "1.00"}, {"Kontaktentprellung", "0.00"},
          {"Kurzer Tastendruck ein", "1"}, {"Kurzer Tastendruck aus", "0"}, {"Langer Tastendruck ein", "1"},
          {"Langer Tastendruck aus", "0"}},
         {fixedList(0, {"S/R (Licht)", "KZ=S/R, LZ=Taster", "LZ/KZ (Rollo auf)", "LZ/KZ (Rollo ab)"}),
          suffixed(spinBox(1, 2, 0, 3600), " s")}},
        {902, "FB_Sendmail", "Mailversand", "mod-mailversand.html", {{"TR", "Trigger"}},
         {{"AN", "Anzahl"}, {"ER", "Fehler"}, {"FZ", "Filterzeit"}}, 0, 0,
         {{"Trigger", "0"}, {"Filterzeit", "500"}, {"Empfänger", ""}, {"Betreff", "Alarm"}, {"Text", "Meldungstext"},
          {"Anhang", ""}, {"Anzahl Eingänge", ""}},
         {fixedList(0, {"Steigende Flanke", "Fallende Flanke", "Bei Änderung", "Telegramm"}), seconds(1),
          lineEdit(2), lineEdit(3), lineEdit(4), lineEdit(5), spinBox(6, 0)}},
        {911, "FB_Blinder_Rollo", "Rollo digital", "mod-rollo-digital.html",
         {{"LZ", "Langzeit"}, {"ST", "Stopp"}, {"HW", "Höhe Wert"}, {"SP", "Sperre"}},
         {{"AU", "Auf"}, {"AB", "Ab"}, {"RH", "RM Höhe Istwert"}}, 0, 0,
         {{"Laufzeit Höhe", "120"}, {"Laufzeit Kurzzeit", "0.2"}, {"Überfahren", "10"}},
         {spinBox(0, 1), spinBox(1, 1), suffixed(spinBox(2, 0), " %")}},
        {912, "FB_Blinder_Jalousie", "Jalousie digital", "mod-raffstore-digital.html",
         {{"LZ", "Langzeit"}, {"KZ", "Kurzzeit"}, {"SH", "Sollwert Höhe"}, {"SL", "Sollwert Lamelle"}, {"SP", "Sperre"}},
         {{"AU", "Auf"}, {"AB", "Ab"}, {"RH", "RM Höhe Istwert"}, {"RL", "RM Lamelle Istwert"}}, 0, 0,
         {{"Fahrzeit Höhe", "120"}, {"Fahrzeit Lamelle", "2"}, {"Fahrzeit Kurzzeit", "0.5"}, {"Überfahren", "10"}},
         {spinBox(0, 1), spinBox(1, 1), spinBox(2, 1), suffixed(spinBox(3, 0), " %")}},
        {1925, "FB_Clock", "Schaltuhr", "zeit-schaltuhr.html", {{"FG", "Freigabe"}}, {{"A1", "Wert 0"}}, 0, 0,
         {{"Anzahl Ausgänge", "1"}, {"Ausgänge bei Start setzen", "1"}, {"Pulszeit (0=aus)", "0"}},
         {spinBox(0, 0, 1, 128), checkBox(1), spinBox(2, 0, 0, 65535)}},
        {0, "FB_Sysem_Call", "", "mod-befehl-ausfuehren.html", {{"TR", "Trigger"}}, {{"TC", "Instanzen Anzahl"}}, 0,
         0, {{"Typ Trigger", "0"}, {"Befehl", ""}}, {fixedList(0, edges), lineEdit(1)},
         createBlockOf<FB_Sysem_Call>},

        // ---- Netzwerk ----
        {903, "FB_Networking_Input", "Netzwerk Eingang", "net-netzwerk-eingang.html", {{"FG", "Freigabe"}},
         {{"PL", "Puls"}, {"WT", "Sollwert"}, {"AT", "Instanzen Anzahl"}}, 0, 0,
         {{"Protokoll", "0"}, {"Port", "8000"}, {"Daten Suche Begin", ""}, {"Daten Suche Ende", ""},
          {"Daten Suche Anzahl", "1"}, {"Antwort", ""}},
         {fixedList(0, {"TCP Daten", "TCP API"}), spinBox(1, 0), lineEdit(2), lineEdit(3),
          spinBox(4, 0, 1, PanelMaximum), lineEdit(5)}},
        {904, "FB_Networking_Output", "Netzwerk Ausgang", "net-netzwerk-ausgang.html",
         {{"TR", "Trigger"}, {"WT", "Sollwert"}}, {{"WT", "Sollwert"}, {"FE", "Fehler"}, {"AT", "Instanzen Anzahl"}},
         0, 0,
         {{"Trigger", "0"}, {"Protokoll", "0"}, {"Server", "192.168.0.10"}, {"Port", "80"}, {"HTTP Pfad", ""},
          {"HTTP Benutzer", ""}, {"HTTP Passwort", ""}, {"Daten", ""},
          {"Daten Hex.", "0", "Hex Format beispielsweise: FF01FF"}, {"", ""}, {"Wiederholungen", "0"},
          {"Pausenzeit", "0"}, {"Antwort Suche Begin", ""}, {"Antwort Suche Ende", ""},
          {"Antwort Suche Anzahl", "0"}, {"Diagnose", "0"}, {"Warte auf Antwort", "0"}},
         {fixedList(0, edges), fixedList(1, {"TCP", "UDP", "HTTP-GET", "HTTP-POST"}), lineEdit(2), spinBox(3, 0),
          spinBox(10, 0, 1, 65000), suffixed(spinBox(11, 0, 0, 65000), " ms"), lineEdit(4), lineEdit(5),
          lineEdit(6), lineEdit(7), checkBox(8), checkBox(16), lineEdit(12), lineEdit(13),
          spinBox(14, 0, 1, PanelMaximum), checkBox(15)}},
        {1921, "FB_OpenWeatherMap", "Wetter (OpenWeather)", "net-openweathermap.html", {},
         {{"KF", "Fehler"}, {"TP", "Temperatur °"}, {"LF", "Luftfeuchtigkeit %"}, {"LD", "Luftdruck hPa"},
          {"WK", "Wind km/h"}, {"BW", "Bewölkung  %"}, {"RG", "Regen"}, {"SN", "Schnee"}},
         0, 0,
         // Parameters 2 and 3 are made as copies of parameter 4.
         {{"Längengrad", "10.00000"}, {"Breitengrad", "45.00000"}, {"API Key", ""}, {"API Key", ""},
          {"API Key", ""}, {"Aktualisierung", "2"}},
         {spinBox(0, 6), spinBox(1, 6), suffixed(spinBox(5, 1, 0.1, PanelMaximum), " h"), lineEdit(4)}},
    };
    // Copies the rows, since family is const, and keeps their order. The source is a separate
    // vector, so it stays valid if rows has to move its storage while growing; pointers or
    // iterators into rows taken before this call may not.
    rows.insert(rows.end(), family.begin(), family.end());
}
