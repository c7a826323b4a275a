/*
 * Describes, as data, which parameters each module type has: per set of type ids a list of rows
 * giving field number, caption, kind, default and grid position. Small helpers take a row by value
 * and return a changed copy, so calls nest; group helpers then multiply a row or a group into
 * channels and join the parts. buildSets() puts the table together once, and lookups return
 * pointers into it. The order of rows is the order of fields in the stored string, so within a set
 * the field numbers have to run on from 0 without gaps in row order. Grid positions are
 * independent of that order and serve only the layout.
 */
#include "KorraParameterSets.h"

#include "ChannelLayout.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace {

using Kind = KorraFieldKind;
using List = KorraOptionList;
using Rows = std::vector<KorraFieldRow>;

// Covers grid columns 0 to 3; wider layouts such as the register table go beyond it.
constexpr int FullWidth = 4;

// ---- Rows of one field each ----

KorraFieldRow place(KorraFieldRow row, int gridRow, int column, int span)
{
    row.row = gridRow;
    row.column = column;
    row.span = span;
    return row;
}

// The row keeps the pointers and copies no text, so caption and default have to be string literals
// or otherwise outlive the table. A field number of -1 marks a row that stands for no field, as
// labels use it.
KorraFieldRow field(int field, const char* caption, Kind kind, const char* defaultValue)
{
    KorraFieldRow row;
    row.field = field;
    row.caption = caption;
    row.kind = kind;
    row.defaultValue = defaultValue;
    return row;
}


// The number is the field, not the number in the caption. Only PTC code fields default to "1":
// that list has no code 0, so a default of "0" would select its fallback PT1000 instead of the
// resistance input with code 1.
KorraFieldRow listed(int number, const char* caption, Kind kind, List list, int gridRow, int column, int span)
{
    KorraFieldRow row = field(number, caption, kind, kind == Kind::Code && list == List::PtcInput ? "1" : "0");
    row.list = list;
    return place(row, gridRow, column, span);
}

// Minimum and maximum must differ to take effect, as the editors treat equal bounds as no range.
KorraFieldRow ranged(KorraFieldRow row, double minimum, double maximum)
{
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

// For kinds that build a frame of their own: the count tells how many channels it shows, and no
// grid position is given.
KorraFieldRow frame(int number, Kind kind, int count, const char* defaultValue)
{
    KorraFieldRow row = field(number, "", kind, defaultValue);
    row.count = count;
    return row;
}

// The default is a compound value whose parts are separated by "#", so it still counts as a single
// field between two ";".
KorraFieldRow ledMap(int number, int count)
{
    return frame(number, Kind::LedMap, count, "0#65535#0#");
}

// The caption is set after frame() has made the row with an empty one.
KorraFieldRow relayDefaults(int number, int count)
{
    KorraFieldRow row = frame(number, Kind::RelayDefaults, count, "0");
    row.caption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Relaiszustand (Vorgabe)");
    return row;
}

// Only the kind is filled in. The panel's frame loads from and returns the whole parameter text,
// so such a row has to be the only one of its set.
KorraFieldRow panel(Kind kind)
{
    KorraFieldRow row;
    row.kind = kind;
    return row;
}

// Wraps helpers that set a default themselves, such as listed(), and so has to be applied after
// them.
KorraFieldRow defaulted(KorraFieldRow row, const char* defaultValue)
{
    row.defaultValue = defaultValue;
    return row;
}

// The text is appended to the number as it stands, so a unit brings its own leading space, as in "
// ms".
KorraFieldRow suffixed(KorraFieldRow row, const char* suffix)
{
    row.suffix = suffix;
    return row;
}

// On a Tenths row this also switches the editor to the general real spin box, since any decimals
// of 0 or more do so in buildRow.
KorraFieldRow oneDecimal(KorraFieldRow row)
{
    row.decimals = 1;
    return row;
}

// A field of `kind` in grid row `gridRow`, full width.
KorraFieldRow at(int number, const char* caption, Kind kind, const char* defaultValue, int gridRow)
{
    return place(field(number, caption, kind, defaultValue), gridRow, 0, FullWidth);
}

KorraFieldRow flag(int number, const char* caption, const char* defaultValue, int gridRow)
{
    return at(number, caption, Kind::Flag, defaultValue, gridRow);
}

// Field -1 keeps the label out of the string, so labels can be placed anywhere among the rows
// without shifting a field.
KorraFieldRow label(const char* caption, int gridRow, int column, int span)
{
    return place(field(-1, caption, Kind::Label, ""), gridRow, column, span);
}

// A channel-mask frame showing `count` channels, full width in `gridRow`.
KorraFieldRow mask(int number, const char* caption, int count, int gridRow, const char* defaultValue = "0")
{
    KorraFieldRow row = at(number, caption, Kind::Mask, defaultValue, gridRow);
    row.count = count;
    return row;
}

// `count` copies of `group`: the k-th copy's fields lie k * fieldStride
// further on, its grid rows k further down, and its numbered captions count
// up by k.
Rows repeated(int count, const Rows& group, int fieldStride)
{
    // Copies are appended group by group, not row by row, which gives the string order of repeated
    // entries: with the three rows of a user variable, used, factor and offset of variable 1 come
    // before those of variable 2.
    Rows rows;
    for (int k = 0; k < count; ++k) {
        for (KorraFieldRow row : group) {
            // Rows without a field stay without one; adding the stride to -1 would turn them into
            // fields.
            if (row.isField())
                row.field += k * fieldStride;
            // Moves along with the field, so that each copy looks at the function code of its own
            // entry and not at that of the first.
            if (row.writeCodeField >= 0)
                row.writeCodeField += k * fieldStride;
            // Captions without a number stay unnumbered in all copies.
            if (row.number > 0)
                row.number += k;
            // Each copy takes one grid row, so the rows of a group have to differ in column, not
            // in row.
            row.row += k;
            rows.push_back(row);
        }
    }
    return rows;
}

// `count` channels from `first` on: field, caption number and grid row count up.
Rows channels(int count, KorraFieldRow first)
{
    // Numbering starts at 1 unless the row brings its own start. A list of four beginning at field
    // 8 in grid row 0 thus gives fields 8 to 11, captions 1 to 4 and grid rows 0 to 3. The caption
    // should contain "%1"; for unnumbered captions the table calls repeated() directly.
    if (first.number == 0)
        first.number = 1;
    return repeated(count, {first}, 1);
}

// The order of the parts becomes the order of the fields in the string.
Rows join(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// ---- Types ----

const char* const TimeoutCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout [0.1sec]");

// Bus interfaces and the controller unit.
Rows interfaceRows()
{
    // Two fields: the first is kept in tenths, the second is a whole number.
    return {at(0, TimeoutCaption, Kind::Tenths, "0", 0),
            place(field(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Monoflop timeout [1ms]"), Kind::Number, "0"),
                  1, 0, FullWidth)};
}

// 16 universal or PTC inputs in two columns of eight.
Rows sixteenInputs(const char* caption, List list, int span)
{
    // The second column starts again in grid row 0 but continues fields and captions: field 8 is
    // shown as number 9. It begins at grid column 4, so the first column may span at most 4
    // without overlapping it.
    KorraFieldRow second = listed(8, caption, Kind::Code, list, 0, 4, span);
    second.number = 9;
    return join({channels(8, listed(0, caption, Kind::Code, list, 0, 0, span)), channels(8, second)});
}

// The count changes only how many channels the two frames show; the string has two fields for any
// number of relays.
Rows relayModuleRows(int count)
{
    return {ledMap(0, count), relayDefaults(1, count)};
}

// n PWM outputs: mode, default state and default duty per output, the period
// and the LED map. The 16-output module keeps its duty as a plain real.
Rows pwmRows(int n, Kind duty, const char* periodCaption, double periodMinimum, double periodMaximum)
{
    // With n = 8 the fields are modes 0 to 7, default states 8 to 15, default duties 16 to 23, the
    // period 24 and the LED map 25. The three per-output blocks share grid rows 0 to 7 in
    // different columns, and the period stands in grid row 9, one row clear of them.
    KorraFieldRow period = place(field(3 * n, periodCaption, Kind::Number, "0"), n + 1, 0, FullWidth);
    // Two zeros mean that the caller gives no range, and the row is left as field() made it.
    if (periodMinimum != 0 || periodMaximum != 0)
        period = ranged(period, periodMinimum, periodMaximum);
    // The duty is stored in hundredths for both kinds passed here; Percent additionally limits the
    // editor to 0 to 100 and shows the unit, so 5000 appears as 50 %.
    return join({channels(n, listed(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PWM Mode %1"), Kind::Choice,
                                    List::PwmMode, 0, 0, 1)),
                 channels(n, listed(n, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Default on/off %1"),
                                    Kind::Choice, List::OnOff, 0, 1, 1)),
                 channels(n, place(field(2 * n, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Default PWM %1"), duty,
                                         "0"),
                                   0, 2, 2)),
                 {period, ledMap(3 * n + 1, n)}});
}

const char* const PeriodCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Period 1-48000 ms");
// Names the same bounds, 100 and 48000, that the table passes to pwmRows() together with this
// caption; change them together.
const char* const TriacPeriodCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Period 100-48000 ms");

Rows energyMeterRows()
{
    // The lower bound of 0.01 keeps the ratio from becoming 0; a missing field reads as 1.
    KorraFieldRow ratio = ranged(
        place(field(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Wandlerverhältnis"), Kind::Real, "1"), 0, 0,
              FullWidth),
        0.01, 655.35);
    KorraFieldRow interval = place(
        field(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Abfrageintervall"), Kind::Real, "10000"), 1, 0,
        FullWidth);
    // Zero decimals let the real editor show whole numbers; the field is still loaded and read as
    // a real.
    interval.decimals = 0;
    interval.suffix = " ms";
    // The caption is a blank, not an empty text, and the label takes up a grid row between the
    // fields and the button.
    KorraFieldRow spacer = place(field(-1, " ", Kind::Label, ""), 2, 0, FullWidth);
    // Field -1 again: the button triggers an action in the dialog and leaves nothing in the
    // string, so this type has two fields in four rows.
    KorraFieldRow reset =
        place(field(-1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zähler löschen"), Kind::CounterReset, ""), 3,
              0, 6);
    return {ratio, interval, spacer, reset};
}

// ---- Field-bus modules and RS-485 devices ----

const char* const PtNiCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PT/NI %1");
const char* const XiCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "XI %1");
const char* const TimeoutAoCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout [0.1sec] AO");
const char* const SetpointTimeoutCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Sollwert");
const char* const SetpointTimeoutAoCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Sollwert AO");
const char* const SetpointTimeoutAoNumbered =
    QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Sollwert AO %1");
const char* const SetpointTimeoutDoCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Sollwert DO");
const char* const LedInvertedCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "LED invertiert");
const char* const DigitalInputCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Digitaleingang");
const char* const PeriodTenthsCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Periodendauer [0.1sec]");
const char* const Counter16Caption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zähler 16 Bit");
const char* const ReadIntervalCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Intervall lesen");

// PT/NI temperature inputs, one per grid row from row 0.
Rows ptNiInputs(int count, int firstField, List list, int firstRow, int column, int span)
{
    // Field, caption number and grid row rise together from the given start; column and span stay
    // the same, which lets the inputs stand beside other rows.
    return channels(count, listed(firstField, PtNiCaption, Kind::Choice, list, firstRow, column, span));
}

// The common case: inputs at the start of the string, filling the width from grid row 0.
Rows ptNiInputs(int count)
{
    return ptNiInputs(count, 0, List::TemperatureKinds, 0, 0, FullWidth);
}

// Universal inputs "XI k" in the left half, one per grid row from row 0.
Rows xiInputs(int count, List list)
{
    // Stored by position, unlike the Code fields under the same caption in other sets, so the
    // meaning of a value depends on the list passed in.
    return channels(count, listed(0, XiCaption, Kind::Choice, list, 0, 0, 2));
}

// PT/NI inputs with relay defaults; the variants with LEDs can invert them.
Rows ptNiRelayRows(bool invertibleLeds)
{
    // Fields 0 to 3 are the inputs, 4 the timeout and 5 the relay mask. They stay the same in both
    // variants because the two LED masks are only appended, as fields 6 and 7.
    Rows rows = join({ptNiInputs(4),
                      {at(4, TimeoutCaption, Kind::Tenths, "0", 4),
                       mask(5, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Relaiszustand (Vorgabe)"), 6, 5)}});
    if (invertibleLeds) {
        rows.push_back(mask(6, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "invertierb.LED DI"), 2, 6));
        rows.push_back(mask(7, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "invertierb.LED DO"), 6, 7));
    }
    return rows;
}

Rows counterRows(bool invertibleLeds)
{
    // The green mask defaults to 65535, which has sixteen bits set, one for each of the 16
    // channels, while the red one defaults to none.
    Rows rows = {flag(0, DigitalInputCaption, "1", 0),
                 flag(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Toggle"), "0", 1),
                 flag(2, Counter16Caption, "0", 2),
                 flag(3, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zähler 32 Bit"), "0", 3),
                 mask(4, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "LED grün"), 16, 4, "65535"),
                 mask(5, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "LED rot"), 16, 5)};
    // Appended last, so the variant without invertible LEDs has the same fields 0 to 5.
    if (invertibleLeds)
        rows.push_back(mask(6, LedInvertedCaption, 16, 6));
    return rows;
}

// Two digital inputs, four PT/NI inputs beside them and PWM outputs.
Rows pwmTemperatureRows()
{
    // In string order: the flags 0 and 1, the inputs 2 to 5, the frequency 6, the timeout 7, four
    // setpoint timeouts 8 to 11 and the integration time 12. The grid differs: field 7 stands in
    // grid row 4, above field 6 in grid row 6. The setpoint timeouts use repeated() and not
    // channels() because their caption has no "%1" to fill.
    return join({{place(field(0, DigitalInputCaption, Kind::Flag, "1"), 0, 0, 2),
                  place(field(1, Counter16Caption, Kind::Flag, "0"),
                        1, 0, 2)},
                 ptNiInputs(4, 2, List::TemperatureKindsT1, 0, 2, 2),
                 {oneDecimal(at(6, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PWM Frequenz"), Kind::Real, "1", 6)),
                  at(7, TimeoutCaption, Kind::Tenths, "0", 4)},
                 repeated(4, {at(8, SetpointTimeoutCaption, Kind::Number, "1", 8)}, 1),
                 {at(12, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Integrationszeit"), Kind::Number, "1", 13)}});
}

// The default is left to the caller, since the devices differ in it: 3000 for some, 1000 for
// another.
KorraFieldRow readInterval(int number, const char* defaultValue, int gridRow)
{
    return suffixed(at(number, ReadIntervalCaption, Kind::Number, defaultValue, gridRow), " ms");
}

// KMX51: text variables, the temperature interval and forty user variables,
// each used or not, with factor and offset.
Rows userVariableRows()
{
    // The group starts at field 2 in grid row 3, and each variable takes three fields. Variable 2
    // therefore has fields 5, 6 and 7 in grid row 4, and the 40 variables end with field 121.
    KorraFieldRow used =
        place(field(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Variable %1 verwenden"), Kind::Flag, "0"), 3, 0,
              2);
    // Only the check box is numbered; factor and offset keep 0 and repeat their captions
    // unchanged.
    used.number = 1;
    return join({{ranged(at(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Anzahl Text Variablen"), Kind::Number,
                            "0", 0),
                         0, 16),
                  suffixed(at(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Ausleseintervall Temperatur"),
                              Kind::Number, "1000", 1),
                           " ms"),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "User Variablen"), 2, 0, FullWidth)},
                 repeated(40,
                          {used,
                           place(field(3, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Faktor"), Kind::Real, "1"), 3,
                                 2, 1),
                           place(field(4, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Offset"), Kind::Real, "0"), 3,
                                 3, 1)},
                          3)});
}

// The Modbus master element: device id and time-out (kept, never shown), the
// polling interval, and sixteen register rows under column headings.
Rows modbusMasterRows()
{
    constexpr int HeadingRow = 4;
    constexpr int Registers = 16;
    // One below the heading row; with 16 registers the table fills grid rows 5 to 20.
    constexpr int FirstRegisterRow = 5;
    // Fields 0 to 2 are the device id, the timeout and the interval. Another field before the
    // registers would have to raise this number.
    constexpr int First = 3; // field of the first register entry
    // The two hidden rows need no caption but must stay in the set: they are loaded and written
    // like shown ones, and without them all later fields would move up.
    KorraFieldRow deviceId = place(field(0, "", Kind::Number, "1"), 0, 0, 2);
    KorraFieldRow timeout = place(field(1, "", Kind::Number, "200"), 1, 0, 2);
    deviceId.hidden = timeout.hidden = true;
    // In the register row each field stands in the column of its place in the entry.
    const auto cell = [](KorraFieldRow row) { return place(row, FirstRegisterRow, row.field - First, 1); };
    // Replaces the "0" that listed() sets. The defaults are positions in the lists: length "1" is
    // 32 Bit, data type "1" is Float and signed "1" is yes, while "0" is function code 03 and the
    // ABCD byte order.
    const auto choice = [&](int entryField, List list, const char* defaultValue) {
        return cell(defaulted(listed(First + entryField, "", Kind::Choice, list, 0, 0, 1), defaultValue));
    };
    // Limited to 1 to 32 blocks in the editor; with a writing function code readRow stores 1
    // whatever is shown.
    KorraFieldRow blocks = ranged(cell(field(First + RegisterEntry_BlockCount, "", Kind::Number, "1")), 1, 32);
    // Given for the first entry; repeated() moves it on together with the field.
    blocks.writeCodeField = First + RegisterEntry_FunctionCode;
    // One register entry, thirteen rows in the order of its fields. Because the string is written
    // in row order but loaded by field number, RegisterEntry_Fields has to equal the number of
    // rows here, and each row's constant has to equal its position. The three reserve rows have no
    // grid position; they hold their places and are written as 0.
    const Rows registerRow = {
        cell(field(First + RegisterEntry_Active, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Aktiv"), Kind::Flag,
                   "0")),
        cell(field(First + RegisterEntry_Address, "", Kind::Number, "0")),
        choice(RegisterEntry_Length, List::RegisterLength, "1"),
        choice(RegisterEntry_DataType, List::RegisterType, "1"),
        choice(RegisterEntry_Signed, List::Signed, "1"),
        cell(field(First + RegisterEntry_Factor, "", Kind::Real, "1")),
        cell(field(First + RegisterEntry_Offset, "", Kind::Real, "0")),
        choice(RegisterEntry_FunctionCode, List::FunctionCode, "0"),
        choice(RegisterEntry_ByteOrder, List::ByteOrder, "0"),
        blocks,
        field(First + RegisterEntry_Reserve1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Reserve 1"),
              Kind::Reserved, "0"),
        field(First + RegisterEntry_Reserve1 + 1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Reserve 2"),
              Kind::Reserved, "0"),
        field(First + RegisterEntry_Reserve1 + 2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Reserve 3"),
              Kind::Reserved, "0"),
    };
    // The headings stand in columns 1 to 9, above the cells of the same position in the entry.
    // Column 0 has none, as the check box there carries its own caption. The headings are labels
    // without a field, so the interval, field 2, is directly followed by the first register's
    // field 3.
    return join({{deviceId, timeout,
                  suffixed(place(field(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Intervall"), Kind::Number,
                                       "1000"),
                                 2, 0, 2),
                           " ms"),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Adresse"), HeadingRow, 1, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Länge"), HeadingRow, 2, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Datentyp"), HeadingRow, 3, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Vorzeichen"), HeadingRow, 4, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Faktor"), HeadingRow, 5, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Offset"), HeadingRow, 6, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Funktionscode"), HeadingRow, 7, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Byte-Reihenfolge (nur lesen)"), HeadingRow, 8, 1),
                  label(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Anz. Block (nur lesen)"), HeadingRow, 9, 1)},
                 repeated(Registers, registerRow, RegisterEntry_Fields)});
}

// Builds the whole table by value. The type ids in the first braces of an entry share one layout,
// so a change to it affects them all; a type that needs to differ has to move to an entry of its
// own.
std::vector<KorraParameterSet> buildSets()
{
    // Held as source text and translated only in korraFieldCaption(), so the table, built a single
    // time, does not fix the language.
    const char* const analogOutput = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Analogausgang %1");
    const char* const analogOutputAo = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Analogausgang AO %1");
    const char* const defaultAoMillivolt =
        QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Defaultwerte AO %1 (Timeout)[mV]");
    // Within an entry the fields run on from 0 whatever the grid looks like. For types 4 and 5,
    // fields 0 to 7 are the inputs in grid rows 0 to 7, 8 to 11 the outputs beside them in grid
    // rows 0 to 3, and 12 to 15 the default voltages in grid rows 9 to 12. For types 136 and 137
    // the timeout is field 0 although it stands in grid row 7. Inserting a row in the middle means
    // renumbering all fields after it and changes how stored strings of those types are read.
    return {
        {{0, 1, 29, 30}, interfaceRows()},
        {{2},
         {flag(0, DigitalInputCaption, "1", 0),
          flag(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Monoflop"), "0", 1),
          flag(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zähler"), "0", 2), ledMap(3, 16)}},
        {{3}, sixteenInputs(XiCaption, List::InputType, 2)},
        {{4, 5},
         join({channels(8, listed(0, XiCaption, Kind::Code, List::InputType, 0, 0, 2)),
               channels(4, listed(8, analogOutput, Kind::Choice, List::VoltageMode, 0, 2, 2)),
               channels(4, place(field(12,
                                       QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Default Uout %1 (Timeout)[mV]"),
                                       Kind::Number, "0"),
                                 9, 0, 3))})},
        {{6, 7},
         {flag(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "DI 1-8 Digitaleingang"), "1", 0),
          flag(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "DI 1-8 Monoflop"), "0", 1),
          flag(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "DI 1-8 Zähler"), "0", 2), ledMap(3, 12),
          relayDefaults(4, 4)}},
        {{8}, sixteenInputs(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "N/PTC %1"), List::PtcInput, 4)},
        {{9, 10}, relayModuleRows(8)},
        {{11, 12}, relayModuleRows(6)},
        {{26, 27}, relayModuleRows(4)},
        {{13, 14, 15, 16}, pwmRows(8, Kind::Percent, PeriodCaption, 0, 0)},
        {{17}, pwmRows(16, Kind::Hundredths, PeriodCaption, 0, 0)},
        {{18, 19}, pwmRows(8, Kind::Percent, TriacPeriodCaption, 100, 48000)},
        {{20, 21},
         join({channels(4, listed(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Analogeingang AI %1"),
                                  Kind::Choice, List::CurrentMode, 0, 0, 2)),
               channels(4, listed(4, analogOutputAo, Kind::Choice, List::CurrentMode, 5, 0, 2)),
               channels(4, place(field(8,
                                       QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Defaultwerte AO %1 (Timeout)[uA]"),
                                       Kind::Number, "0"),
                                 5, 2, 2))})},
        {{22, 23},
         join({channels(8, listed(0, analogOutputAo, Kind::Choice, List::VoltageMode, 0, 0, 2)),
               channels(8, place(field(8, defaultAoMillivolt, Kind::Number, "0"), 0, 3, 2))})},
        {{24, 25},
         join({{flag(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "DI 1-4 Digitaleingang"), "1", 0),
                flag(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "DI 1-4 Monoflop"), "0", 1),
                flag(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "DI 1-4 Zähler"), "0", 2)},
               channels(4, listed(3, XiCaption, Kind::Code, List::InputType, 3, 0, FullWidth)),
               channels(2, listed(7, analogOutputAo, Kind::Choice, List::VoltageMode, 8, 0, 2)),
               channels(2, place(field(9, defaultAoMillivolt, Kind::Number, "0"), 8, 2, 2)),
               {ledMap(11, 6), relayDefaults(12, 2)}})},
        {{28}, energyMeterRows()},
        {{50}, {panel(Kind::LedPanel)}},
        {{51}, {panel(Kind::PotPanel)}},
        {{52}, {panel(Kind::SwitchPanel)}},

        // Field-bus modules with PT/NI inputs.
        {{101}, ptNiRelayRows(false)},
        {{102, 103}, ptNiRelayRows(true)},
        {{107, 108},
         join({ptNiInputs(4), {at(4, TimeoutCaption, Kind::Tenths, "0", 4)},
               channels(4, at(5, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Sollwert %1"), Kind::Number,
                              "0", 5))})},
        {{117, 118},
         join({ptNiInputs(10), {at(10, TimeoutCaption, Kind::Tenths, "0", 10)},
               channels(6, at(11, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Sollwert %1"), Kind::Real,
                              "0", 11))})},
        {{121, 122, 123},
         join({ptNiInputs(8),
               {oneDecimal(at(8, PeriodTenthsCaption, Kind::Real, "0", 8)), at(9, TimeoutCaption, Kind::Tenths, "0", 9),
                mask(10, SetpointTimeoutCaption, 8, 10), mask(11, LedInvertedCaption, 8, 11)}})},
        {{126, 127, 128},
         join({ptNiInputs(5), channels(4, listed(5, XiCaption, Kind::Choice, List::PullInput, 5, 0, FullWidth)),
               {flag(9, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zählerstand 32 Bit"), "0", 9),
                oneDecimal(at(10, PeriodTenthsCaption, Kind::Real, "0", 10)),
                at(11, TimeoutCaption, Kind::Tenths, "0", 11), mask(12, SetpointTimeoutCaption, 5, 12),
                mask(13, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "LED invertiert DI"), 4, 13),
                mask(14, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "LED invertiert TR"), 5, 14)}})},
        {{132, 133}, pwmTemperatureRows()},
        {{138},
         join({xiInputs(8, List::ShortInput), ptNiInputs(8, 8, List::TemperatureKinds, 8, 2, 2)})},
        {{143}, ptNiInputs(2)},

        // Digital field-bus modules.
        {{104, 105, 106},
         {at(0, TimeoutCaption, Kind::Tenths, "0", 0),
          mask(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Relaiszustand (Vorgabe)"), 4, 1),
          mask(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "invertierb.LED DI"), 8, 2),
          mask(3, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "invertierb.LED DO"), 4, 3)}},
        {{109}, counterRows(false)},
        {{110}, counterRows(true)},
        {{111, 112, 113, 114, 115, 116},
         {at(0, TimeoutCaption, Kind::Tenths, "0", 0),
          mask(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Default"), 10, 1),
          mask(2, LedInvertedCaption, 10, 4)}},
        {{119, 120},
         {flag(0, DigitalInputCaption, "1", 0),
          flag(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zählerstand 32 Bit"), "0", 1),
          flag(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Betriebszeit 32 Bit"), "0", 2),
          flag(3, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Summenstand 32 Bit"), "0", 3),
          mask(4, LedInvertedCaption, 8, 4)}},
        {{150}, {at(0, TimeoutCaption, Kind::Tenths, "0", 0), mask(1, SetpointTimeoutDoCaption, 2, 1)}},

        // Field-bus modules with universal inputs or analog outputs.
        {{129}, join({xiInputs(10, List::TemperatureInput), {mask(10, LedInvertedCaption, 10, 10)}})},
        {{130, 131},
         join({xiInputs(8, List::T1sInput), {at(8, TimeoutCaption, Kind::Tenths, "0", 8)},
               channels(6, at(9, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout Wert %1"), Kind::Number, "0",
                              9))})},
        {{134, 135},
         join({xiInputs(8, List::T1sInput), {at(8, TimeoutCaption, Kind::Tenths, "0", 8)},
               channels(6, at(9, SetpointTimeoutAoNumbered, Kind::Number, "0", 9)),
               {mask(15, SetpointTimeoutDoCaption, 7, 15)}})},
        // The time-out is tenths, though edited in a general one-decimal real spin box.
        {{136, 137},
         join({{oneDecimal(at(0, TimeoutCaption, Kind::Tenths, "0", 7))},
               repeated(4, {at(1, SetpointTimeoutAoCaption, Kind::Number, "0", 8)}, 1)})},
        {{139, 140},
         join({{at(0, TimeoutCaption, Kind::Tenths, "0", 0), mask(1, SetpointTimeoutDoCaption, 8, 1)},
               channels(4, at(2, SetpointTimeoutAoNumbered, Kind::Number, "0", 2)),
               {mask(6, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "invertierb.LED"), 8, 6)}})},
        {{141, 142},
         join({{at(0, TimeoutAoCaption, Kind::Tenths, "0", 2)},
               channels(8, at(1, SetpointTimeoutAoNumbered, Kind::Number, "0", 3))})},

        // RS-485 devices.
        {{144, 147, 149}, {readInterval(0, "3000", 0)}},
        {{145}, {readInterval(0, "1000", 0)}},
        {{146},
         {at(0, TimeoutAoCaption, Kind::Tenths, "0", 0), at(1, SetpointTimeoutAoCaption, Kind::Number, "0", 1)}},
        {{148},
         {listed(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Temperatur"), Kind::Choice,
                 List::RoomTemperatureRange, 0, 0, 2),
          listed(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Feuchte"), Kind::Choice, List::RoomHumidity, 1, 0,
                 2),
          readInterval(2, "3000", 2)}},

        {{151}, userVariableRows()},
        {{152}, modbusMasterRows()},
        // No parameters: the interfaces KMI55 and KMI56 (31, 32), the field-bus
        // modules 100, 124 and 125, and every id not named here.
    };
}

} // namespace

// Counts rows that stand for a field, so labels and the counter button are left out. An
// eight-output PWM module gives 26, the energy meter 2.
int KorraParameterSet::fieldCount() const
{
    return int(std::count_if(rows.begin(), rows.end(), [](const KorraFieldRow& row) { return row.isField(); }));
}

// Panels have to be told apart because their string is the frame's element map and does not follow
// single rows, so fieldCount() says nothing about its length.
bool KorraParameterSet::isPanel() const
{
    return std::any_of(rows.begin(), rows.end(), [](const KorraFieldRow& row) {
        return row.kind == Kind::LedPanel || row.kind == Kind::SwitchPanel || row.kind == Kind::PotPanel;
    });
}

const std::vector<KorraParameterSet>& korraParameterSets()
{
    // Initialised on the first call, which C++ guarantees to happen once even with several
    // threads. The vector is constant afterwards, so references and pointers into it stay valid
    // while the program runs.
    static const std::vector<KorraParameterSet> sets = buildSets();
    return sets;
}

// Returns the first set that names the type; an id entered in two sets would get only the earlier
// one. Null means that the type has no parameters, which is an ordinary result callers have to
// handle. The pointer leads into the shared table and must not be deleted.
const KorraParameterSet* findKorraParameterSet(int type)
{
    for (const KorraParameterSet& set : korraParameterSets())
        if (std::find(set.types.begin(), set.types.end(), type) != set.types.end())
            return &set;
    return nullptr;
}
