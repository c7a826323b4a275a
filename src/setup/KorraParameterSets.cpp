#include "KorraParameterSets.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace {

using Kind = KorraFieldKind;
using List = KorraOptionList;
using Rows = std::vector<KorraFieldRow>;

constexpr int FullWidth = 4;

// ---- Rows of one field each ----

KorraFieldRow place(KorraFieldRow row, int gridRow, int column, int span)
{
    row.row = gridRow;
    row.column = column;
    row.span = span;
    return row;
}

KorraFieldRow field(int field, const char* caption, Kind kind, const char* defaultValue)
{
    KorraFieldRow row;
    row.field = field;
    row.caption = caption;
    row.kind = kind;
    row.defaultValue = defaultValue;
    return row;
}

KorraFieldRow flag(int number, const char* caption, const char* defaultValue, int gridRow)
{
    return place(field(number, caption, Kind::Flag, defaultValue), gridRow, 0, FullWidth);
}

KorraFieldRow listed(int number, const char* caption, Kind kind, List list, int gridRow, int column, int span)
{
    KorraFieldRow row = field(number, caption, kind, kind == Kind::Code && list == List::PtcInput ? "1" : "0");
    row.list = list;
    return place(row, gridRow, column, span);
}

KorraFieldRow ranged(KorraFieldRow row, double minimum, double maximum)
{
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

KorraFieldRow frame(int number, Kind kind, int count, const char* defaultValue)
{
    KorraFieldRow row = field(number, "", kind, defaultValue);
    row.count = count;
    return row;
}

KorraFieldRow ledMap(int number, int count)
{
    return frame(number, Kind::LedMap, count, "0#65535#0#");
}

KorraFieldRow relayDefaults(int number, int count)
{
    KorraFieldRow row = frame(number, Kind::RelayDefaults, count, "0");
    row.caption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Default Relaiszustand");
    return row;
}

KorraFieldRow panel(Kind kind)
{
    KorraFieldRow row;
    row.kind = kind;
    return row;
}

// `count` channels from `first` on: field, caption number and grid row count up.
Rows channels(int count, KorraFieldRow first)
{
    if (first.number == 0)
        first.number = 1;
    Rows rows;
    for (int i = 0; i < count; ++i) {
        KorraFieldRow row = first;
        row.field += i;
        row.number += i;
        row.row += i;
        rows.push_back(row);
    }
    return rows;
}

Rows join(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// ---- Types ----

// Bus interfaces and the controller unit.
Rows interfaceRows()
{
    return {place(field(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Timeout [0.1sec]"), Kind::Tenths, "0"), 0,
                  0, FullWidth),
            place(field(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Monoflop timeout [1ms]"), Kind::Number, "0"),
                  1, 0, FullWidth)};
}

// 16 universal or PTC inputs in two columns of eight.
Rows sixteenInputs(const char* caption, List list, int span)
{
    KorraFieldRow second = listed(8, caption, Kind::Code, list, 0, 4, span);
    second.number = 9;
    return join({channels(8, listed(0, caption, Kind::Code, list, 0, 0, span)), channels(8, second)});
}

Rows relayModuleRows(int count)
{
    return {ledMap(0, count), relayDefaults(1, count)};
}

// n PWM outputs: mode, default state and default duty per output, the period
// and the LED map. The 16-output module keeps its duty as a plain real.
Rows pwmRows(int n, Kind duty, const char* periodCaption, double periodMinimum, double periodMaximum)
{
    KorraFieldRow period = place(field(3 * n, periodCaption, Kind::Number, "0"), n + 1, 0, FullWidth);
    if (periodMinimum != 0 || periodMaximum != 0)
        period = ranged(period, periodMinimum, periodMaximum);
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
const char* const TriacPeriodCaption = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Period 100-48000 ms");

Rows energyMeterRows()
{
    KorraFieldRow ratio = ranged(
        place(field(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Wandlerverhältnis"), Kind::Real, "1"), 0, 0,
              FullWidth),
        0.01, 655.35);
    KorraFieldRow interval = place(
        field(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Afrageintervall"), Kind::Real, "10000"), 1, 0,
        FullWidth);
    interval.decimals = 0;
    interval.suffix = " ms";
    KorraFieldRow spacer = place(field(-1, " ", Kind::Label, ""), 2, 0, FullWidth);
    KorraFieldRow reset =
        place(field(-1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zähler löschen"), Kind::CounterReset, ""), 3,
              0, 6);
    return {ratio, interval, spacer, reset};
}

std::vector<KorraParameterSet> buildSets()
{
    const char* const xi = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "XI %1");
    const char* const analogOutput = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Analogausgang %1");
    const char* const analogOutputAo = QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Analogausgang AO %1");
    const char* const defaultAoMillivolt =
        QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Defaultwerte AO %1 (Timeout)[mV]");
    return {
        {{0, 1, 29, 30}, interfaceRows()},
        {{2},
         {flag(0, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Digitaleingang"), "1", 0),
          flag(1, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Monoflop"), "0", 1),
          flag(2, QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Zähler"), "0", 2), ledMap(3, 16)}},
        {{3}, sixteenInputs(xi, List::InputType, 2)},
        {{4, 5},
         join({channels(8, listed(0, xi, Kind::Code, List::InputType, 0, 0, 2)),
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
               channels(4, listed(3, xi, Kind::Code, List::InputType, 3, 0, FullWidth)),
               channels(2, listed(7, analogOutputAo, Kind::Choice, List::VoltageMode, 8, 0, 2)),
               channels(2, place(field(9, defaultAoMillivolt, Kind::Number, "0"), 8, 2, 2)),
               {ledMap(11, 6), relayDefaults(12, 2)}})},
        {{28}, energyMeterRows()},
        {{50}, {panel(Kind::LedPanel)}},
        {{51}, {panel(Kind::PotPanel)}},
        {{52}, {panel(Kind::SwitchPanel)}},
        // No parameters: the interfaces KMI55 and KMI56 (31, 32), the field-bus
        // modules 100, 124 and 125, and every id not named here.
    };
}

} // namespace

int KorraParameterSet::fieldCount() const
{
    return int(std::count_if(rows.begin(), rows.end(), [](const KorraFieldRow& row) { return row.isField(); }));
}

bool KorraParameterSet::isPanel() const
{
    return std::any_of(rows.begin(), rows.end(), [](const KorraFieldRow& row) {
        return row.kind == Kind::LedPanel || row.kind == Kind::SwitchPanel || row.kind == Kind::PotPanel;
    });
}

const std::vector<KorraParameterSet>& korraParameterSets()
{
    static const std::vector<KorraParameterSet> sets = buildSets();
    return sets;
}

const KorraParameterSet* findKorraParameterSet(int type)
{
    for (const KorraParameterSet& set : korraParameterSets())
        if (std::find(set.types.begin(), set.types.end(), type) != set.types.end())
            return &set;
    return nullptr;
}
