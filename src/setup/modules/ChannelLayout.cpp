/*
 * Holds the channel variables of the module types as tables and answers which rows belong to a
 * type id. The builders copy the row they are called on and change a few fields, so a table entry
 * starts with subs or sub and chains what differs from the defaults. tables and fieldBusTables
 * list the rows per group of related types; rowsByType spreads them into one list per type and
 * drops the rows meant for a sibling. rowsOf does this once, on its first call, and then only
 * looks up. Row order is kept throughout, since neighbouring rows may be alternatives.
 */
#include "ChannelLayout.h"

#include "DB_Data_Type.h"
#include "Korra_Module_Type.h"

#include <map>

// Like the other builders, this leaves the original untouched and returns a changed copy, so calls
// can be chained. The row holds a single id: a second call replaces the first, and a row for two
// of a table's types has to be written twice, as for 113 and 116.
ChannelLayoutRow ChannelLayoutRow::only(int type) const
{
    ChannelLayoutRow row = *this;
    row.onlyType = type;
    return row;
}

// Matters only for a row without a kind, because a kind's choice brings its own decimals.
ChannelLayoutRow ChannelLayoutRow::withDecimals(int value) const
{
    ChannelLayoutRow row = *this;
    row.decimals = value;
    return row;
}

// Channels read consecutive fields from firstField on: withKind(AO, 8) on subs 8 to 11 reads
// fields 8 to 11, one code per channel.
ChannelLayoutRow ChannelLayoutRow::withKind(ChannelKind value, int firstField) const
{
    ChannelLayoutRow row = *this;
    row.kind = value;
    row.kindField = firstField;
    return row;
}

// The stride of 0 makes one field decide for all channels of the row. `missing` settles what a
// parameter text too short for the field means: 1 makes the row, 0 leaves it out. A row carries
// one test only, so a later test builder in the chain replaces an earlier one.
ChannelLayoutRow ChannelLayoutRow::whenSet(int field, unsigned missing) const
{
    ChannelLayoutRow row = *this;
    row.test = ChannelTest::FieldNonZero;
    row.testField = field;
    row.testStride = 0;
    row.testDefault = missing;
    return row;
}

// Takes field, stride and default from whenSet and then turns the test round, so the assignment
// has to follow that call. With `missing` 0 a short text makes the row, the opposite of whenSet
// with the same value.
ChannelLayoutRow ChannelLayoutRow::whenClear(int field, unsigned missing) const
{
    ChannelLayoutRow row = whenSet(field, missing);
    row.test = ChannelTest::FieldZero;
    return row;
}

// With firstField 3 and stride 6, channel 1 tests field 3, channel 2 field 9 and channel 3 field
// 15.
ChannelLayoutRow ChannelLayoutRow::perChannel(int firstField, bool set, int stride) const
{
    ChannelLayoutRow row = *this;
    row.test = set ? ChannelTest::FieldNonZero : ChannelTest::FieldZero;
    row.testField = firstField;
    row.testStride = stride;
    // Since a missing field reads 0, a text that is too short makes the channel when `set` is
    // false and leaves it out when `set` is true.
    row.testDefault = 0;
    return row;
}

// Without this an unused channel leaves a gap: with only channels 1 and 3 of a row from sub 0
// made, they take subs 0 and 1 instead of 0 and 2.
ChannelLayoutRow ChannelLayoutRow::packed() const
{
    ChannelLayoutRow row = *this;
    row.dense = true;
    return row;
}

// Shifts the printed number only, not the sub number: the row on subs 10 to 17 numbered from 0
// names its channels 0 to 7.
ChannelLayoutRow ChannelLayoutRow::numberedFrom(int first) const
{
    ChannelLayoutRow row = *this;
    row.firstNumber = first;
    return row;
}

// whenSet supplies the single tested field with stride 0; only the comparison changes, so each
// channel checks its own number against the same count. A count of 3 makes channels 1 to 3 and
// leaves out channel 4.
ChannelLayoutRow ChannelLayoutRow::upToCount(int field) const
{
    ChannelLayoutRow row = whenSet(field, 0);
    row.test = ChannelTest::CountReaches;
    return row;
}

// Turns the entry's first field into the absolute fields the row needs. For an entry starting at
// field 16 the active flag is field 16, the register address that names the channels field 17 and
// the signed flag field 20.
ChannelLayoutRow ChannelLayoutRow::registerEntry(int firstField) const
{
    ChannelLayoutRow row = whenSet(firstField + RegisterEntry_Active, 0);
    // Replaces the plain non-zero test left by whenSet: the active flag alone is not enough here,
    // the entry's block must also reach the channel.
    row.test = ChannelTest::RegisterBlock;
    row.numberField = firstField + RegisterEntry_Address;
    row.signedFlagField = firstField + RegisterEntry_Signed;
    return row;
}

namespace {

using namespace korra_type;

// Channels `first` to `last` (sub numbers, inclusive) with 1 decimal.
ChannelLayoutRow subs(int first, int last, const char* comment, int dataType)
{
    ChannelLayoutRow row;
    row.firstSub = first;
    // Both ends count, so 4 to 7 gives four channels; `last` must not be below `first`.
    row.channels = last - first + 1;
    // The row keeps the pointer and not the text, so the string has to outlive the rows, which
    // stay until the program ends. The tables pass string literals.
    row.comment = comment;
    row.dataType = dataType;
    return row;
}

ChannelLayoutRow sub(int number, const char* comment, int dataType)
{
    return subs(number, number, comment, dataType);
}

// A table of rows and the types that share it; a row marked `only` belongs to
// one of them alone.
struct LayoutTable {
    // Each id listed gets its own copy of the rows, so an id belongs in one table only.
    std::vector<int> types;
    std::vector<ChannelLayoutRow> rows;
    bool signedFields = false; //!< the types' parameter fields read as signed numbers
};

constexpr int Bit = DataType_Switch;
constexpr int Byte = DataType_Counter8;
constexpr int Word = DataType_Counter16;
constexpr int DWord = DataType_Counter32;
// Rows with a pull input kind are declared as Float too; a digital code then changes the single
// channel to a switch.
constexpr int Float = DataType_Float64;
constexpr int Text = DataType_Text;

const char* const ManualLevel = "Handebene 0=auto,1=manual";
// Differs from the form above only by the blank after the comma. Both spellings are in use, and
// the text goes into the variable, so swapping them changes what a type's variables are called.
const char* const ManualLevelSpaced = "Handebene 0=auto, 1=manual";
const char* const ManualMode = "Handmode 0=Ausgang aus,1=ein";
const char* const ManualModeSpaced = "Handmode 0=Ausgang aus, 1=ein";
const char* const ManualValue = "Handwert 0=aus, 1=pot";
const char* const ErrorCounter = "Fehlercounter";
constexpr int ErrorCounterSub = 200;

// Digital inputs, monoflops, counters and the counter reset of `channels`
// inputs, each part switched on by its flag (fields 0 to 2).
std::vector<ChannelLayoutRow> digitalInputs(int channels)
{
    // The parts follow one another without gaps: 8 channels give inputs on 0 to 7, monoflops on 8
    // to 15, counters on 16 to 23 and the reset on 24, so rows joined behind them start at 25. A
    // part that is switched off keeps its sub numbers reserved. When the flags are missing, only
    // the plain inputs are made.
    return {
        subs(0, channels - 1, "DI-%1", Bit).whenSet(0, 1),
        subs(channels, 2 * channels - 1, "Monoflop-%1", Bit).whenSet(1, 0),
        subs(2 * channels, 3 * channels - 1, "Zähler-%1", Word).whenSet(2, 0),
        sub(3 * channels, "Zähler Reset", Word).whenSet(2, 0),
    };
}

// Outputs that are switched or, where their mode field (fields 0 on) is set,
// driven by a percentage; `percent` names the second form.
std::vector<ChannelLayoutRow> modeOutputs(int channels, const char* plain, const char* percent, int decimals)
{
    // Both rows cover the same sub numbers and test the same fields in opposite ways, so each
    // output gets exactly one form. If field 2 reads 0, output 3 is a switch; otherwise it is a
    // percentage. They must stay next to each other to count as alternatives of one channel.
    return {
        subs(0, channels - 1, plain, Bit).perChannel(0, false),
        subs(0, channels - 1, percent, Float).withDecimals(decimals).perChannel(0, true),
    };
}

// Appends `more` behind `rows`; sub numbers are not shifted, so the second list has to be written
// with its final numbers.
std::vector<ChannelLayoutRow> joined(std::vector<ChannelLayoutRow> rows, const std::vector<ChannelLayoutRow>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The rows of a field-bus module or bus device, closed by its error counter.
std::vector<ChannelLayoutRow> withErrorCounter(std::vector<ChannelLayoutRow> rows)
{
    // Appended last, so the error counter is also the last variable made for the type, whatever
    // sub numbers its other rows use.
    rows.push_back(sub(ErrorCounterSub, ErrorCounter, Float));
    return rows;
}

// Shared by the LED panel and the switch panel, whose LED rows differ only in their first sub
// number and in the number of LEDs.
const char* const PanelLed = "LED %1 Bit0=Red, Bit1=Green";
// A panel LED is in use when the DIRCTRL flag among its six fields (ROT,
// GRÜN, INV, DIRCTRL, EXT, CH) is set; only the LEDs in use get a variable,
// packed one after the other.
constexpr int PanelLedFirstFlag = 3;
// The step from one LED to the next, so LED n tests field 3 + 6·(n - 1): LED 2 reads field 9.
constexpr int PanelLedFields = 6;

// The Modbus master element: sixteen register entries after three general
// fields, each owning 32 sub numbers, as many as the largest block.
constexpr int RegisterEntries = 16;
// Entry e starts at field 3 + 13·e, the 13 being RegisterEntry_Fields, so the second entry begins
// at field 16. A change to the entry's field list must keep that count in step, or all entries
// after the first read the wrong fields.
constexpr int RegisterEntryFirstField = 3;
constexpr int RegisterEntrySubs = 32;

// Makes one row per entry, each with its own test, so an inactive entry does not move the sub
// numbers of the next. The second entry, for example, covers subs 32 to 63 and reads its fields
// from 16 on. The error counter is added once for the element, not once per entry.
std::vector<ChannelLayoutRow> registerEntries()
{
    std::vector<ChannelLayoutRow> rows;
    for (int e = 0; e < RegisterEntries; ++e)
        rows.push_back(subs(RegisterEntrySubs * e, RegisterEntrySubs * e + RegisterEntrySubs - 1, "REG: %1", Float)
                           .registerEntry(RegisterEntryFirstField + RegisterEntry_Fields * e));
    return withErrorCounter(rows);
}

// Operating panels, field-bus modules and bus devices.
std::vector<LayoutTable> fieldBusTables()
{
    const ChannelKind PT = ChannelKind::PtNiInput;
    // An entry lists its type ids, then its rows, then optionally true when the parameter fields
    // are signed. %1 starts again at 1 in each row unless numberedFrom or registerEntry says
    // otherwise, so subs 8 to 11 with DO-%1 are DO-1 to DO-4. Sub numbers and field numbers run
    // separately: for types 132 and 133 the first two fields are flags, so the analog inputs on
    // subs 4 to 7 read their kinds from fields 2 to 5. Type 151's user variables test every third
    // field from 2: variable 40, on sub 59, tests field 119.
    return {
        {{korra_type::LedPanel},
         {subs(0, 31, PanelLed, Byte).perChannel(PanelLedFirstFlag, true, PanelLedFields).packed()}},
        {{korra_type::PotPanel},
         {
             sub(0, ManualLevelSpaced, Word),
             sub(1, ManualModeSpaced, Word),
             subs(2, 9, "Poti Wert %1 [mV]", Word),
         }},
        {{korra_type::SwitchPanel},
         {
             sub(0, ManualLevelSpaced, Word),
             sub(1, ManualModeSpaced, Word),
             subs(2, 17, PanelLed, Byte).perChannel(PanelLedFirstFlag, true, PanelLedFields).packed(),
         }},

        {{100 /* KMF51 */},
         withErrorCounter({
             subs(0, 3, "DI-%1", Bit),
             subs(4, 7, "AI-%1 [4-20 mA]", Float),
             subs(8, 11, "DO-%1", Bit),
             subs(12, 13, "AO-%1 [4-20 mA]", Float),
         })},
        {{101 /* KMF52 */, 102 /* KMF53 */, 103 /* KMF54 */},
         withErrorCounter({
             subs(0, 1, "DI-%1", Bit),
             subs(2, 5, "AI-%1 %2", Float).withKind(PT, 0),
             subs(6, 11, "DO-%1", Bit),
             sub(12, ManualLevelSpaced, Word).only(103),
         })},
        {{104 /* KMF55 */, 105 /* KMF56 */, 106 /* KMF57 */},
         withErrorCounter({
             subs(0, 7, "DI-%1", Bit),
             subs(8, 11, "DO-%1", Bit),
             sub(12, ManualLevelSpaced, Word).only(106),
         })},
        {{107 /* KMF58 */, 108 /* KMF59 */},
         withErrorCounter({
             subs(0, 3, "AI-PT%1 %2", Float).withKind(PT, 0),
             subs(4, 6, "AI-%1 [V]", Float),
             subs(7, 10, "AO-%1 [V]", Float),
             sub(11, ManualLevelSpaced, Word).only(108),
         })},
        {{109 /* KMF60 */, 110 /* KMF61 */},
         withErrorCounter({
             subs(0, 15, "DI-%1", Bit).whenSet(0, 1),
             subs(16, 31, "DI TOG-%1", Bit).whenSet(1, 0),
             subs(32, 47, "Zähler 16 Bit -%1", Word).whenSet(2, 0),
             subs(48, 63, "Zähler 32 Bit -%1", DWord).whenSet(3, 0),
         })},
        {{111 /* KMF62 */, 112, 113, 114, 115, 116 /* KMF67 */},
         withErrorCounter({
             subs(0, 9, "DO-R-%1", Bit),
             sub(10, ManualLevelSpaced, Word).only(113),
             sub(10, ManualLevelSpaced, Word).only(116),
         })},
        {{117 /* KMF68 */, 118 /* KMF69 */},
         withErrorCounter({
             subs(0, 9, "AI-%1 %2", Float).withKind(PT, 0),
             subs(10, 15, "AO-%1 [mV]", Float),
             sub(16, ManualLevelSpaced, Word).only(118),
         })},
        {{119 /* KMF70 */, 120 /* KMF71 */},
         withErrorCounter({
             subs(0, 7, "DI-%1", Bit).whenSet(0, 1),
             subs(8, 15, "Zählerstand 32 Bit -%1", DWord).whenSet(1, 0),
             subs(16, 23, "Betriebszeit 32 Bit -%1", DWord).whenSet(2, 0),
             subs(24, 31, "Summenstand 32 Bit -%1", DWord).whenSet(3, 0),
             subs(32, 39, "AI-%1 [mA]", Float),
         })},
        {{121 /* KMF72 */, 122 /* KMF73 */, 123 /* KMF74 */},
         withErrorCounter({
             subs(0, 7, "AI-%1 %2", Float).withKind(PT, 0),
             // The eight PWM outputs share one name.
             subs(8, 15, "PWM [%]", Byte),
             sub(16, "Summenstrom OC1..4 [mA]", Float),
             sub(17, "Summenstrom OC5..4 [mA]", Float),
             sub(18, ManualLevelSpaced, Word).only(123),
         })},
        {{124 /* KMF75 */, 125 /* KMF76 */},
         withErrorCounter({
             subs(0, 1, "DI-%1", Bit),
             subs(2, 7, "AI-%1 [V]", Float),
             subs(8, 13, "AO-%1 [V]", Float),
             sub(14, ManualLevelSpaced, Word).only(125),
         })},
        {{126 /* KMF77 */, 127 /* KMF78 */, 128 /* KMF79 */},
         withErrorCounter({
             subs(0, 4, "AI-%1 %2", Float).withKind(PT, 0),
             subs(5, 8, "XI-%1 %2", Float).withKind(ChannelKind::PullInput, 5),
             subs(9, 12, "XI-Zähler %1", DWord).whenSet(9, 0),
             subs(13, 17, "TR-PWM %1 [%]", Byte),
             sub(18, ManualLevelSpaced, Word).only(128),
         })},
        {{129 /* KMF80 */},
         withErrorCounter({
             subs(0, 9, "DI-%1", Bit),
             subs(10, 19, "AI-%1 %2", Float).withKind(ChannelKind::TemperatureInput, 0),
         })},
        {{130 /* KMF81 */, 131 /* KMF82 */},
         withErrorCounter({
             subs(0, 7, "AI-%1 %2", Float).withKind(ChannelKind::T1sAnalogInput, 0),
             subs(8, 13, "AO-%1 [V]", Float),
             sub(14, ManualLevelSpaced, Word).only(131),
         })},
        {{132 /* KMF83 */, 133 /* KMF84 */},
         withErrorCounter({
             subs(0, 1, "DI-%1", Bit).whenSet(0, 1),
             // The counter inputs are the same two terminals, numbered alike.
             subs(2, 3, "DI-%1", Bit).whenSet(1, 0),
             subs(4, 7, "AI-%1 %2", Float).withKind(PT, 2),
             subs(8, 11, "AI-%1 [V]", Float),
             subs(12, 15, "AO-%1 [V]", Float),
             subs(16, 17, "DO-OC-%1", Bit),
             subs(18, 19, "DO-OC-PWM-%1", Float),
             subs(20, 21, "DO-R-%1", Float),
             sub(22, ManualLevelSpaced, Word).only(133),
         })},
        {{134 /* KMF85 */, 135 /* KMF86 */},
         withErrorCounter({
             subs(0, 7, "XI-%1 %2", Float).withKind(ChannelKind::T1sUniversalInput, 0),
             subs(8, 15, "DI-%1", Bit),
             subs(16, 21, "AO-%1 [V]", Float),
             subs(22, 28, "DO-%1", Bit),
             sub(29, ManualLevelSpaced, Word).only(135),
         })},
        {{136 /* KMF87 */, 137 /* KMF88 */},
         withErrorCounter({
             subs(0, 3, "DI-%1", Bit),
             subs(4, 7, "AO-%1 [V]", Float),
             sub(8, ManualLevelSpaced, Word).only(137),
         })},
        {{138 /* KMF89 */}, withErrorCounter({subs(0, 7, "AI-%1 %2", Float).withKind(ChannelKind::ShortInput, 0)})},
        {{139 /* KMF90 */, 140 /* KMF91 */},
         withErrorCounter({
             subs(0, 7, "DO-%1", Bit),
             subs(8, 11, "AO-%1 [V]", Float),
             sub(12, "M Handebene 0=auto, 1=manual", Word).only(140),
             sub(13, "M1= 1..poti, 0..0 volt", Word).only(140),
             subs(14, 17, "Potentiometer %1", Word).only(140),
         })},
        {{141 /* KMF92 */, 142 /* KMF93 */},
         withErrorCounter({
             subs(0, 7, "AO-%1 [V]", Float),
             sub(8, ManualLevelSpaced, Word).only(142),
             sub(9, "Handebene M1", Word).only(142),
             subs(10, 17, "Handebene P2-%1", Word).numberedFrom(0).only(142),
         })},
        {{143 /* KMF94 */},
         withErrorCounter({
             subs(0, 3, "DI-%1", Bit),
             subs(4, 5, "AI-%1 %2", Float).withKind(PT, 0),
             subs(6, 7, "AO-%1 [V]", Float),
             subs(8, 11, "DO-R-%1 [V]", Bit),
         })},
        {{150 /* KMF95 */}, withErrorCounter({subs(0, 3, "DI-%1", Bit), subs(4, 5, "DO-R-%1", Bit)})},
        {{151 /* KMX51 */},
         withErrorCounter({
             subs(0, 3, "Links L%1", Bit),
             sub(4, "ESC", Bit),
             sub(5, "MINUS", Bit),
             sub(6, "PLUS", Bit),
             sub(7, "ENTER", Bit),
             subs(8, 11, "Rechts R%1", Bit),
             sub(12, "Slider", Bit),
             sub(13, "Temperatur [°C]", Float),
             sub(14, "Relative Feuchte [%]", Float),
             sub(15, "Icons ausblenden", Word),
             sub(16, "Text ausblenden", Word),
             subs(17, 18, "DI-%1", Bit),
             // User variable n keeps sub 19 + n whether or not the others are
             // used; its flag is the first of its three fields from field 2.
             subs(20, 59, "USER_VAR-%1", Float).perChannel(2, true, 3),
             // As many as the count in field 0; the editor offers up to 16.
             subs(60, 75, "TEXT_VAR-%1", Text).upToCount(0),
         }),
         true},
        {{152 /* Modbus master */}, registerEntries(), true},

        {{144 /* KMS51 */},
         withErrorCounter({
             sub(0, "Temperatur [°C]", Float),
             sub(1, "Relative Feuchte [%]", Float),
             sub(2, "Absolute Feuchte [gr/m3]", Float),
             sub(3, "Taupunkt [°C]", Float),
         })},
        {{145 /* KMS52 */},
         withErrorCounter({sub(0, "Taupunkt (0=trocken,1=nass)", Bit), sub(1, "Widerstand [10R]", Float)})},
        {{146 /* KMS53 */}, withErrorCounter({sub(0, "AO1 [V]", Float), sub(1, "Periodentauer", Word)})},
        {{147 /* KMS54 */}, withErrorCounter({sub(0, "AI [0.1°C]", Float), sub(1, "AI [0.01°C]", Float)})},
        {{148 /* KMS55 */},
         withErrorCounter({
             sub(0, "AI Temperatur [°C]", Float),
             sub(1, "AI Potentiometer [%]", Float),
             sub(2, "Taster", Bit),
             sub(3, "Drehschalter", Byte),
             // The unit follows the humidity resolution chosen in field 1.
             sub(4, "Relative Feuchte [1 %]", Float).whenClear(1, 0),
             sub(4, "Relative Feuchte [0.01 %]", Float).whenSet(1, 0),
             sub(5, "LED 1/Farbe grün", Bit),
             sub(6, "LED 1/Farbe rot", Bit),
             sub(7, "LED 2/Farbe grün", Bit),
             sub(8, "LED 2/Farbe rot", Bit),
             sub(9, "DO-1/OC", Bit),
         })},
        {{149 /* KMS56 */},
         withErrorCounter({
             sub(0, "AI Temperatur [°C]", Float),
             sub(1, "Relative Feuchte [1 %]", Float),
             sub(2, "CO2 [1 ppm]", Float),
             sub(3, "Luftqualität [1 LSB]", Float),
             sub(4, "Absolute Feuchte [0.1gr/m3]", Float),
             sub(5, "Taupunkt [°C]", Float),
             sub(6, "Luftqualität [10 Ohm]", Float),
         })},
    };
}

std::vector<LayoutTable> tables()
{
    const ChannelKind XI = ChannelKind::UniversalInput;
    const ChannelKind AO = ChannelKind::VoltageOutput;
    // Rows of this kind must put %2 inside brackets, as its suffixes bring none; the suffixes of
    // XI and AO bring their own, so those rows must not.
    const ChannelKind Current = ChannelKind::Current;
    // Kind fields follow the fields used before them. For KMM51 the digital part takes flags 0 to
    // 2 and subs 0 to 12, so the four universal inputs on subs 13 to 16 read fields 3 to 6 and the
    // two outputs on subs 19 and 20 read fields 7 and 8. Inserting a row or field in between means
    // renumbering what comes after it. Rows marked `only` belong to the second type of a pair and
    // come after the rows both share.
    return {
        // Interfaces: their own variables in middle group 0.
        {{0 /* KMI51 */, KMI53}, {subs(0, 7, "DI-%1", Bit), sub(ErrorCounterSub, ErrorCounter, Float)}},
        {{KMI54}, {sub(ErrorCounterSub, ErrorCounter, Float)}},

        {{KMD51}, digitalInputs(16)},
        {{KMA51}, {subs(0, 15, "XI-%1 %2", Float).withKind(XI, 0)}},
        {{KMA52, KMA53},
         {
             subs(0, 7, "XI-%1 %2", Float).withKind(XI, 0),
             subs(8, 11, "AO-%1 %2", Float).withKind(AO, 8),
             sub(12, ManualLevel, Word).only(KMA53),
             sub(13, ManualValue, Word).only(KMA53),
             subs(14, 17, "Poti Wert %1 [mV]", Word).only(KMA53),
         }},
        {{KMD52, KMD53},
         joined(digitalInputs(8),
                {
                    subs(25, 28, "DO-R-%1", Bit),
                    sub(29, ManualLevelSpaced, Word).only(KMD53),
                    sub(30, ManualModeSpaced, Word).only(KMD53),
                })},
        {{KMA54}, {subs(0, 15, "AI-%1 %2", Float).withKind(ChannelKind::PtcInput, 0)}},
        {{KMD54, KMD55},
         {
             subs(0, 7, "DO-R-%1", Bit),
             sub(8, ManualLevelSpaced, Word).only(KMD55),
             sub(9, ManualModeSpaced, Word).only(KMD55),
         }},
        {{KMD56, KMD57},
         {
             subs(0, 5, "DO-W%1", Bit),
             sub(6, ManualLevelSpaced, Word).only(KMD57),
             sub(7, ManualModeSpaced, Word).only(KMD57),
         }},
        {{KMD58, KMD59},
         joined(modeOutputs(8, "OC-%1", "OC-%1 [%]", 2),
                {sub(8, ManualLevel, Word).only(KMD59), sub(9, ManualMode, Word).only(KMD59)})},
        {{KMD60, KMD61},
         joined(modeOutputs(8, "OCP-%1", "OCP-%1 [%]", 2),
                {sub(8, ManualLevel, Word).only(KMD61), sub(9, ManualMode, Word).only(KMD61)})},
        // Both forms of its sixteen outputs bear the same name.
        {{KMD62}, modeOutputs(16, "OC-%1", "OC-%1", 1)},
        {{KMD63, KMD64},
         joined(modeOutputs(8, "TR-%1", "TR-%1 [%]", 2),
                {sub(8, ManualLevel, Word).only(KMD64), sub(9, ManualMode, Word).only(KMD64)})},
        {{KMA55, KMA56},
         {
             subs(0, 3, "AI-I-%1 [%2]", Float).withKind(Current, 0),
             subs(4, 7, "AO-I-%1 [%2]", Float).withKind(Current, 4),
             sub(8, ManualLevel, Word).only(KMA56),
             sub(9, ManualValue, Word).only(KMA56),
             // The potentiometers show in the units of the four inputs.
             subs(10, 13, "Poti Wert %1 [%2]", Float).withKind(Current, 0).only(KMA56),
         }},
        {{KMA57, KMA58},
         {
             subs(0, 7, "AO-U-%1 %2", Float).withKind(AO, 0),
             sub(8, ManualLevel, Word).only(KMA58),
             sub(9, ManualValue, Word).only(KMA58),
             subs(10, 13, "Poti Wert %1 [mV]", Word).only(KMA58),
         }},
        {{KMM51, KMM52},
         joined(digitalInputs(4),
                {
                    subs(13, 16, "XI-%1 %2", Float).withKind(XI, 3),
                    subs(17, 18, "R-%1", Bit),
                    subs(19, 20, "AO-U-%1 %2", Float).withKind(AO, 7),
                    sub(21, ManualLevel, Word).only(KMM52),
                    sub(22, ManualValue, Word).only(KMM52),
                    subs(23, 24, "Poti Wert %1 [mV]", Word).only(KMM52),
                })},
        {{KMD65, KMD66},
         {
             subs(0, 3, "DO-R%1", Bit),
             sub(4, ManualLevelSpaced, Word).only(KMD66),
             sub(5, ManualModeSpaced, Word).only(KMD66),
         }},
        {{KME51},
         {
             subs(0, 2, "Spannung L%1 V", Float),
             subs(3, 5, "Strom L%1 A", Float),
             subs(6, 8, "Leistung L%1 W", Float),
             sub(9, "Leistung L1-3 W", Float),
             subs(10, 12, "Energie Import pEnrg L%1 Wh", Float),
             subs(13, 15, "Energie Export nEnrg L%1 Wh", Float),
             sub(16, "Energie Import pEnrgT kWh", Float),
             sub(17, "Energie Export pEnrgT kWh", Float),
             sub(18, "Zähler löschen", Bit),
         }},
    };
}

// Flattens the tables into one finished list per type, so the lookup needs no knowledge of shared
// tables or of `only`.
std::map<int, std::vector<ChannelLayoutRow>> rowsByType()
{
    std::map<int, std::vector<ChannelLayoutRow>> byType;
    for (const std::vector<LayoutTable>& group : {tables(), fieldBusTables()}) {
        for (const LayoutTable& table : group) {
            for (int type : table.types) {
                // Creates the list when the type is first met. An id that stood in two tables
                // would collect the rows of both, one behind the other, and a listed type is found
                // later even if no row applied to it.
                std::vector<ChannelLayoutRow>& rows = byType[type];
                // Taken by value because the flag is written into the row, while the table is
                // constant and serves several types.
                for (ChannelLayoutRow row : table.rows) {
                    row.signedFields = table.signedFields;
                    // Tests for below 0 and not for 0, because 0 is itself a valid type id, that
                    // of the first interface.
                    if (row.onlyType < 0 || row.onlyType == type)
                        rows.push_back(row);
                }
            }
        }
    }
    return byType;
}

} // namespace

// The pointer stays valid until the program ends and refers to shared, constant rows, so callers
// can keep it but have to copy a row to change it.
const std::vector<ChannelLayoutRow>* ChannelLayout::rowsOf(int type)
{
    // Built on the first call only; the language guarantees a single initialisation even if
    // several threads arrive together.
    static const std::map<int, std::vector<ChannelLayoutRow>> byType = rowsByType();
    const auto found = byType.find(type);
    // Null tells an unlisted type apart from a listed one, so callers have to check before walking
    // the rows.
    return found == byType.end() ? nullptr : &found->second;
}
