/*
 * Builds the table of what a new block of each class should show and hands it out by reference.
 * Small factory functions turn a few arguments into editor and port records, so that a row states
 * only what differs from the panel's defaults. makeTable() writes the calculation and comparison
 * rows from these and from shared lists; expectedBlockClasses() then lets the other families
 * append theirs, once, on its first call. The rows copy from lists at namespace scope, here and in
 * the family files, so that first call must not come from the initialiser of another global.
 */
#include "ExpectedBlockClasses.h"

// The panel's spin box unless the block sets it otherwise.
ExpectedEditor spinBox(int parameter, int decimals, double minimum, double maximum)
{
    // The values follow the member order of ExpectedEditor, and the two flags left out stay false.
    // spinBox(0) thus expects two decimals and a range of plus or minus 4294967295, while
    // spinBox(0, 0, 2, 32) expects whole numbers from 2 to 32.
    return {EditorKind::SpinBox, parameter, decimals, minimum, maximum, "", {}};
}

ExpectedEditor comboBox(int parameter, std::vector<std::string> entries)
{
    // The false is fixedEntries: these texts are expected to change with the language.
    return {EditorKind::ComboBox, parameter, 0, 0, 0, "", std::move(entries), false};
}

ExpectedEditor fixedList(int parameter, std::vector<std::string> entries)
{
    // Differs from comboBox() in the last flag alone: the entries must read the same whatever the
    // language.
    return {EditorKind::ComboBox, parameter, 0, 0, 0, "", std::move(entries), true};
}

ExpectedEditor checkBox(int parameter)
{
    return {EditorKind::CheckBox, parameter, 0, 0, 0, "", {}};
}

ExpectedEditor lineEdit(int parameter)
{
    return {EditorKind::LineEdit, parameter, 0, 0, 0, "", {}};
}

ExpectedEditor listComboBox(int parameter, std::vector<std::string> entries)
{
    // The last two values are fixedEntries and entriesAsOneText. The entries are still listed
    // singly here, although their translation comes as one text that is split at ";".
    return {EditorKind::ComboBox, parameter, 0, 0, 0, "", std::move(entries), false, true};
}

ExpectedPort fixedPort(const std::string& shortName, const std::string& label)
{
    // Giving the label again as the English text marks it as not translated, because an empty
    // english field would mean the opposite. An example: fixedPort("A1", "PWM") gives {"A1",
    // "PWM", "PWM"}.
    return {shortName, label, label};
}

namespace {

// Each row that names one of these lists gets its own copy, so a change here alters the
// expectation for all those blocks at once. A block whose labels differ, such as the subtraction,
// writes its ports out in its row.
const std::vector<ExpectedPort> twoInputs = {{"E1", "Eingang 1"}, {"E2", "Eingang 2"}};
const std::vector<ExpectedPort> result = {{"A1", "Ergebnis"}};
const std::vector<ExpectedParameter> inputCount = {{"Anzahl Eingänge", "2"}};

// The five plain comparisons and the four with a hysteresis.
const std::vector<ExpectedPort> comparedValues = {{"W1", "Wert 1"}, {"W2", "Wert 2"}};
const std::vector<ExpectedPort> comparison = {{"A1", "A1"}};
const std::vector<ExpectedParameter> hysteresis = {{"Hysterese", "0.0"}, {"Typ", "0"}};
// The index in each editor is a position in the hysteresis list above, so the two must be changed
// together.
const std::vector<ExpectedEditor> hysteresisEditors = {spinBox(0),
                                                       comboBox(1, {"Plus/Minus", "Nur minus", "Nur plus"})};

std::vector<ExpectedBlockClass> makeTable()
{
    // In the masks bit k stands for port k: 0xff marks all eight inputs of the multiplexer, and 1
    // marks the first output of a comparison. A parameter may go without an editor:
    // "Grenzwertschalter" has two parameters, but an editor only for parameter 0.
    return {
        // ---- Berechnungen ----
        {300, "FB_Addition", "Addition", "berechnung-addition.html", twoInputs, result, 0, 0, inputCount,
         {spinBox(0, 0, 2, 32)}},
        {301, "FB_Subtraction", "Subtraktion", "berechnung-subtraktion.html",
         {{"E1", "Minuend"}, {"E2", "Subtrahend"}}, result, 0, 0, {}, {}},
        {302, "FB_Multiplication", "Multiplikation", "berechnung-multiplikation.html",
         {{"E1", "Multiplikator"}, {"E2", "Multiplikand"}}, result, 0, 0, {}, {}},
        {303, "FB_Division", "Division", "berechnung-division.html", {{"E1", "Dividend"}, {"E2", "Divisor"}},
         result, 0, 0, {}, {}},
        {311, "FB_Average", "Durchschnitt", "berechnung-durchschnitt.html", twoInputs, result, 0, 0, inputCount,
         {spinBox(0, 0)}},
        {304, "FB_Absolute_Value", "Absolutwert", "berechnung-absolutwert.html", {{"E1", "Eingang"}}, result, 0, 0,
         {{"Typ", "0"}},
         {comboBox(0, {"Absolutwert", "Konvertierung positiv", "Konvertierung negativ", "Filter positiv",
                       "Filter negativ"})}},
        {310, "FB_Modulo", "Modulo", "berechnung-modulo.html", {{"E1", "Dividend"}, {"E2", "Divisor"}}, result, 0,
         0, {}, {}},
        {308, "FB_POW", "Potenz", "berechnung-potenz.html", {{"BS", "Basis"}, {"EP", "Exponent"}}, result, 0, 0,
         {}, {}},
        {309, "FB_RAD", "Wurzel", "berechnung-wurzel.html", {{"RD", "Radikant"}, {"EP", "Wurzelexponent"}},
         result, 0, 0, {}, {}},
        {305, "FB_Mathematics_Sun_Position", "Sonnenstand", "berechnung-sonnenstand.html",
         {{"KT", "Korrektur Tag [min]"}, {"KN", "Korrektur nacht [min]"}},
         {{"TN", "Tag/Nacht"}, {"AZ", "Azimut"}, {"EL", "Elevation"}}, 0, 0,
         {{"Längengrad (dez.)", "10.00000"}, {"Breitengrad (dez.)", "45.00000"}, {"Zeitzone (1=AT)", "1"}},
         {spinBox(0, 6), spinBox(1, 6), spinBox(2, 0)}},
        {64, "FB_Multiplex", "Multiplexer", "berechnung-multiplexer.html",
         {{"E1", "Eingang 0"}, {"E2", "Eingang 1"}, {"E3", "Eingang 2"}, {"E4", "Eingang 3"},
          {"E5", "Eingang 4"}, {"E6", "Eingang 5"}, {"E7", "Eingang 6"}, {"E8", "Eingang 7"}},
         {{"A1", "Ausgang"}}, 0xff, 0, {{"Typ", "0"}}, {fixedList(0, {"BIT->BYTE", "BYTE->WORD", "BYTE->DWORD"})}},
        {65, "FB_Demultiplex", "Demultiplexer", "berechnung-demultiplexer.html", {{"E1", "Eingang"}},
         {{"A1", "Wert 0"}, {"A2", "Wert 1"}, {"A3", "Wert 2"}, {"A4", "Wert 3"}, {"A5", "Wert 4"},
          {"A6", "Wert 5"}, {"A7", "Wert 6"}, {"A8", "Wert 7"}},
         0, 0xff, {{"Typ", "0"}}, {fixedList(0, {"BYTE->BIT", "WORD->BYTE", "DWORD->BYTE"})}},
        {312, "FB_Interpolate", "Interpolation", "berechnung-interpolation.html",
         {{"FG", "Freigabe"}, {"IW", "Istwert*"}, {"X1", "X-Achse 1"}, {"Y1", "Y-Achse 1"}},
         {{"A1", "Sollwert"}, {"ST", "Stufe"}}, 0, 0, {{"Anzahl Eingänge", "1"}, {"Begrenzung", "0"}},
         {spinBox(0, 0, 1, 128), checkBox(1)}},
        {306, "FB_Mathematics_Minimum", "Minimum", "berechnung-minimum.html", twoInputs, {{"A1", "Minimum"}}, 0, 0,
         inputCount, {spinBox(0, 0, 2, 32)}},
        {307, "FB_Maximum", "Maximum", "berechnung-maximum.html", twoInputs, {{"A1", "Maximum"}}, 0, 0, inputCount,
         {spinBox(0, 0, 2, 32)}},

        // ---- Vergleicher ----
        {204, "FB_Compare_EQ", "== Gleich", "vergl-gleich.html", comparedValues, comparison, 0, 1, {}, {}},
        {202, "FB_Compare_GT", ">  Größer", "vergl-groesser.html", comparedValues, comparison, 0, 1, hysteresis,
         hysteresisEditors},
        {203, "FB_Compare_GTEQ", ">= Größer gleich", "vergl-groesser-gleich.html", comparedValues, comparison, 0, 1,
         hysteresis, hysteresisEditors},
        {200, "FB_Compare_LT", "<  Kleiner", "vergl-kleiner.html", comparedValues, comparison, 0, 1, hysteresis,
         hysteresisEditors},
        {201, "FB_Compare_LTEQ", "<= Kleiner gleich", "vergl-kleiner-gleich.html", comparedValues, comparison, 0, 1,
         hysteresis, hysteresisEditors},
        {210, "FB_Compare_Limit_Up_Down", "Grenzwertschalter", "vergl-grenzwert.html",
         {{"FG", "Freigabe"}, {"IW", "Istwert*"}, {"G1", "Grenzwert 1*"}, {"G2", "Grenzwert 2*"}},
         {{"A1", "Ausgang"}}, 0, 1, {{"Typ", "0"}, {"Freigabe", "0"}},
         {fixedList(0, {"IW<G1=E / IW>G2=A", "IW<G1=A / IW>G2=E", "IW>G1=E / IW<G2=A", "IW>G1=A / IW<G2=E",
                       "IW>=G1 UND IW<=G2", "IW<G1 ODER IW>G2"})}},
    };
}

} // namespace

const std::vector<ExpectedBlockClass>& expectedBlockClasses()
{
    // A local static is initialised once, on the first call, even with several threads, and lives
    // until the program ends. Callers may therefore keep the reference, and the rows are not
    // appended again.
    static const std::vector<ExpectedBlockClass> table = [] {
        std::vector<ExpectedBlockClass> rows = makeTable();
        // Each further family of blocks appends its rows here, one call per family.
        appendTimeBlockClasses(rows);
        appendLogicBlockClasses(rows);
        appendControlBlockClasses(rows);
        appendScriptBlockClasses(rows);
        return rows;
    }();
    return table;
}
