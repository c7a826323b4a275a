#include "ChannelLayout.h"

#include "DB_Data_Type.h"
#include "Korra_Module_Type.h"

#include <map>

ChannelLayoutRow ChannelLayoutRow::only(int type) const
{
    ChannelLayoutRow row = *this;
    row.onlyType = type;
    return row;
}

ChannelLayoutRow ChannelLayoutRow::withDecimals(int value) const
{
    ChannelLayoutRow row = *this;
    row.decimals = value;
    return row;
}

ChannelLayoutRow ChannelLayoutRow::withKind(ChannelKind value, int firstField) const
{
    ChannelLayoutRow row = *this;
    row.kind = value;
    row.kindField = firstField;
    return row;
}

ChannelLayoutRow ChannelLayoutRow::whenSet(int field, unsigned missing) const
{
    ChannelLayoutRow row = *this;
    row.test = ChannelTest::FieldNonZero;
    row.testField = field;
    row.testStride = 0;
    row.testDefault = missing;
    return row;
}

ChannelLayoutRow ChannelLayoutRow::perChannel(int firstField, bool set) const
{
    ChannelLayoutRow row = *this;
    row.test = set ? ChannelTest::FieldNonZero : ChannelTest::FieldZero;
    row.testField = firstField;
    row.testStride = 1;
    row.testDefault = 0;
    return row;
}

namespace {

using namespace korra_type;

// Channels `first` to `last` (sub numbers, inclusive) with 1 decimal.
ChannelLayoutRow subs(int first, int last, const char* comment, int dataType)
{
    ChannelLayoutRow row;
    row.firstSub = first;
    row.channels = last - first + 1;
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
    std::vector<int> types;
    std::vector<ChannelLayoutRow> rows;
};

constexpr int Bit = DataType_Switch;
constexpr int Word = DataType_Counter16;
constexpr int Float = DataType_Float64;

const char* const ManualLevel = "Handebene 0=auto,1=manual";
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
    return {
        subs(0, channels - 1, plain, Bit).perChannel(0, false),
        subs(0, channels - 1, percent, Float).withDecimals(decimals).perChannel(0, true),
    };
}

std::vector<ChannelLayoutRow> joined(std::vector<ChannelLayoutRow> rows, const std::vector<ChannelLayoutRow>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

std::vector<LayoutTable> tables()
{
    const ChannelKind XI = ChannelKind::UniversalInput;
    const ChannelKind AO = ChannelKind::VoltageOutput;
    const ChannelKind Current = ChannelKind::Current;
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

std::map<int, std::vector<ChannelLayoutRow>> rowsByType()
{
    std::map<int, std::vector<ChannelLayoutRow>> byType;
    for (const LayoutTable& table : tables()) {
        for (int type : table.types) {
            std::vector<ChannelLayoutRow>& rows = byType[type];
            for (const ChannelLayoutRow& row : table.rows) {
                if (row.onlyType < 0 || row.onlyType == type)
                    rows.push_back(row);
            }
        }
    }
    return byType;
}

} // namespace

const std::vector<ChannelLayoutRow>* ChannelLayout::rowsOf(int type)
{
    static const std::map<int, std::vector<ChannelLayoutRow>> byType = rowsByType();
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}
