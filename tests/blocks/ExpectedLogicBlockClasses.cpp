// The logic and assignment blocks, the KNX telegram blocks and the
// initialisation block, as a new block shows them.

#include "ExpectedBlockClasses.h"

#include "BlockTypeRegistry.h"
#include "FB_Assign_To_1_1_KNX.h"
#include "FB_Assign_To_1_N_KNX.h"
#include "FB_Assign_To_1_N_KNX_Value.h"

namespace {

// Takes the editor by value, so the factory result passed in stays as it was and only the returned
// copy carries the suffix. That allows a call inside a table row: withSuffix(spinBox(2, 1), " s")
// gives the delay editor of FB_Output_Switch its unit without a named variable.
ExpectedEditor withSuffix(ExpectedEditor editor, const std::string& suffix)
{
    // The suffix is stored as given, so a blank between number and unit has to be part of the
    // text, as in " s".
    editor.suffix = suffix;
    return editor;
}

// Two ports because the gates start with "Anzahl Eingänge" at "2". FB_AND, FB_OR and FB_XOR share
// this list, so a different default count in one of them needs a port list of its own.
const std::vector<ExpectedPort> gateInputs = {{"E1", "Eingang 1"}, {"E2", "Eingang 2"}};
// Differs from firstOutput in the label alone: "Ausgang" here, "Ausgang 1" there. Merging the two
// would change the text expected of every row that uses one of them.
const std::vector<ExpectedPort> output = {{"A1", "Ausgang"}};
// For the assignment blocks, whose outputs are numbered because their count is a parameter.
const std::vector<ExpectedPort> firstOutput = {{"A1", "Ausgang 1"}};
// The order is part of the expectation, since editors name a parameter by its position. FB_XOR
// writes its own list for that reason: there "Wert Ausgang ein" stands at 1 and "Wert Ausgang aus"
// at 2, the reverse of this one, with the defaults still "0" and "1".
const std::vector<ExpectedParameter> andOrParameters = {
    {"Anzahl Eingänge", "2"}, {"Wert Ausgang aus", "0"}, {"Wert Ausgang ein", "1"}};
// The first argument is the index into andOrParameters: 0 is the input count, 1 the off value, 2
// the on value. Moving a parameter means renumbering here. FB_XOR cannot reuse this list either,
// as its count editor ends at 128 instead of 32.
const std::vector<ExpectedEditor> andOrEditors = {spinBox(0, 0, 2, 32), spinBox(1), spinBox(2)};
// Shared by the two KNX assignment rows that have the parameter "Ausgänge immer akt."; the default
// differs, "1" for 1-N and "0" for 1-1, the tip does not.
const std::string alwaysUpdateTip = "Ausgänge auch ohne Änderung am Eingang aktualisieren";

} // namespace

// Adds to what the caller has collected and reads none of it, so it can run before or after the
// other append functions. It uses the constants above, which are built during static
// initialisation; calling it from the initialiser of a global in another source file could find
// them still empty.
void appendLogicBlockClasses(std::vector<ExpectedBlockClass>& rows)
{
    // Editors need not cover each parameter: FB_Output_Switch has editors for 0, 2 and 3, so "Typ"
    // at 1 has none, and FB_Telegram_Input leaves out 3 and 4. The rows with type id 0 cannot be
    // told apart by id, so each ends with createBlockOf for its class, which is what the three
    // block headers are included for. Rows with an id leave that last value out.
    const std::vector<ExpectedBlockClass> logic = {
        // ---- Logische Verknüpfungen ----
        {53, "FB_INV", "Invertierung", "bit-invert.html", {{"01", "Eingang 1"}}, {{"01", "Ausgang 1"}}, 0, 0,
         {{"Anzahl Ein-Ausgänge", "1"}}, {spinBox(0, 0, 1, 128)}},
        {50, "FB_AND", "Und", "bit-und.html", gateInputs, output, 0b11, 1, andOrParameters, andOrEditors},
        {51, "FB_OR", "Oder", "bit-oder.html", gateInputs, output, 0b11, 1, andOrParameters, andOrEditors},
        {52, "FB_XOR", "Exklusiv oder", "bit-oder-exclusiv.html", gateInputs, output, 0b11, 1,
         {{"Anzahl Eingänge", "2"}, {"Wert Ausgang ein", "0"}, {"Wert Ausgang aus", "1"}},
         {spinBox(0, 0, 2, 128), spinBox(1), spinBox(2)}},
        {62, "FB_SetReset", "Setzen/Rücksetzen", "bit-set-reset.html",
         {{"SE", "Setzen"}, {"RS", "Rücksetzten"}, {"SR", "Setzen/Rücksetzten"}}, output, 0, 1,
         {{"Typ", "0"}, {"Zustand speichern", "0"}},
         {listComboBox(0, {"Letzte Änderung hat Vorrang", "Setzen hat Vorrang", "Rücksetzen hat Vorrang"}),
          checkBox(1)}},
        {54, "FB_Assign_To_1_1_Digital", "Zuweisung 1-1 analog", "bit-zuweisung-1-1-analog.html",
         {{"E1", "Eingang 1"}}, firstOutput, 0, 0, {{"Anzahl Ein-Ausgänge", "1"}}, {spinBox(0, 0, 1, 128)}},
        {55, "FB_Assign_To_1_N_Digital", "Zuweisung 1-N digital", "bit-zuweisung-1-n-digital.html",
         {{"E1", "Eingang"}}, firstOutput, 0, 0, {{"Anzahl Ausgänge", "1"}}, {spinBox(0, 0, 1, 32)}},
        {76, "FB_Assign_To_1_N_Digital_Value", "Zuweisung 1-N Wert", "bit-zuweisung-1-n-digital_value.html",
         {{"TR", "Trigger"}, {"WT", "Wert"}}, firstOutput, 0, 0, {{"Anzahl Ausgänge", "1"}, {"Trigger", "0"}},
         {spinBox(0, 0, 1, 32), listComboBox(1, {"0->1 Steigende Flanke", "1->0 Fallende Flanke", "Änderung"})}},
        {60, "FB_Input_Switch", "Wahlschalter N-1", "bit-wahlschalter-n-1.html",
         {{"AE", "Auswahl Eingang"}, fixedPort("E1", "Eingang 1"), fixedPort("E2", "Eingang 2")},
         {{"A1", "Sollwert"}}, 0, 0, {{"Anzahl Eingänge", "2"}}, {spinBox(0, 0, 2, 32)}},
        {63, "FB_Output_Switch", "Wahlschalter 1-N", "bit-wahlschalter-1-n.html",
         {{"AA", "Auswahl Ausgang"}, {"E1", "Eingang"}}, {{"A1", "Ausgang 0"}, {"A2", "Ausgang 1"}}, 0, 0,
         {{"Anzahl Ausgänge", "2"}, {"Typ", "0"}, {"Verzögerung", "1"}, {"Offset", "0"}},
         {spinBox(0, 0, 2, 64), withSuffix(spinBox(2, 1), " s"), spinBox(3, 0)}},
        {61, "FB_Manual_Automatic", "Hand-Automatik", "bit-hand-auto.html",
         {{"BA", "Betriebsart*"}, {"AU", "0 Auto"}, {"DE", "1 Handb. ein"}, {"DA", "2 Handb. aus"}}, output, 0, 1,
         {}, {}},

        // ---- Telegramme / KNX, Allgemeines ----
        {66, "FB_Telegram_Input", "KNX Telegramm Eingang", "knx-telegramm-eingang.html", {{"E1", "Variable"}},
         output, 0, 0,
         {{"Trigger", "0"}, {"Impulszeit", "2.0"}, {"Nur KNX Write", "1"}, {"Ausgang ein/aus verwenden", "1"},
          {"Nur Ausgang ein senden", "0"}, {"Wert Ausgang ein", "1"}, {"Wert Ausgang aus", "0"}},
         {fixedList(0, {"Impuls bei Telegramm", "Impuls bei Änderung", "Impuls bei steigender Flanke",
                        "Impuls bei fallender Flanke", "Impuls bei Telegramm 1", "Impuls bei Telegramm 0",
                        "Zuweisung bei Änderung", "Zuweisung bei steigender Flanke"}),
          spinBox(1, 1), checkBox(2), spinBox(5), spinBox(6)}},
        {67, "FB_Telegram_Output", "KNX Telegramm Ausgang", "knx-telegramm-ausgang.html",
         {fixedPort("TR", "Trigger")}, {fixedPort("A1", "Variable")}, 0, 0,
         {{"Trigger", "0"}, {"Ausgang ein/aus verwenden", "1"}, {"Nur Wert ein", "0"}, {"Wert Ausgang ein", "1"},
          {"Wert Ausgang aus", "0"}},
         {fixedList(0, {"Bei Änderung", "Steigende Flanke", "Fallende Flanke"}), spinBox(3), spinBox(4)}},
        {69, "FB_Telegram_Gate", "KNX Torschalter", "knx-torschalter.html",
         {fixedPort("E1", "Variable"), fixedPort("FG", "Freigabe")}, {fixedPort("A1", "Variable")}, 0, 0,
         {{"Bei FG ein Ausgang setzen", "0"}}, {checkBox(0)}},
        {70, "FB_Room_Section", "KNX Trennwandsteuerung", "knx-trennwandsteuerung.html",
         {{"E1", "Eingang 1"}, {"E2", "Eingang 2"}, {"T3", "Trennwandschalter 3 (1=Zu)", "Partition switch 3 (1=closed)"}},
         {{"A1", "Ausgang 1"}, {"A2", "Ausgang 2"}}, 0, 0, {{"Anzahl Trennwandschalter", "1"}, {"Filter in s", "1"}},
         {spinBox(0, 0, 1, 32), spinBox(1, 1, 0.1)}},
        {68, "FB_Init_Variable", "Initialisierung", "allg-initialisierung.html", {}, output, 0, 0,
         {{"Sollwert", "0"}, {"Verzögerung in s", "5"}}, {spinBox(0), spinBox(1, 1)}},

        // ---- Without a type id ----
        {0, "FB_Assign_To_1_N_KNX_Value", "", "knx-zuweisung-1-n-knx-wert.html",
         {fixedPort("TR", "Trigger"), fixedPort("WT", "Wert")}, firstOutput, 0, 0,
         {{"Anzahl Ausgänge", "1"}, {"Trigger", "0"}},
         {spinBox(0, 0, 1, 32), comboBox(1, {"Steigende Flanke", "Fallende Flanke", "Flankenwechsel"})},
         createBlockOf<FB_Assign_To_1_N_KNX_Value>},
        {0, "FB_Assign_To_1_N_KNX", "", "knx-zuweisung-1-n-knx.html", {fixedPort("E1", "Eingang")}, firstOutput, 0,
         0, {{"Anzahl Ausgänge", "1"}, {"Nur KNX Write", "0"}, {"Ausgänge immer akt.", "1", alwaysUpdateTip}},
         {spinBox(0, 0, 1, 128), checkBox(1), checkBox(2)}, createBlockOf<FB_Assign_To_1_N_KNX>},
        {0, "FB_Assign_To_1_1_KNX", "", "knx-zuweisung-1-1-knx.html", {{"E1", "Eingang 1"}}, firstOutput, 0, 0,
         {{"Anzahl Ein-Ausgänge", "1"}, {"Nur KNX Write", "1"}, {"Ausgänge immer akt.", "0", alwaysUpdateTip}},
         {spinBox(0, 0, 1, 64), checkBox(1), checkBox(2)}, createBlockOf<FB_Assign_To_1_1_KNX>},
    };
    // Inserted at the end, so rows already collected keep their place and these follow in table
    // order. The table is const, so the rows are copied.
    rows.insert(rows.end(), logic.begin(), logic.end());
}
