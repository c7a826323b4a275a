/*
 * Supplies the choices of the parameter editors and the mapping between a choice and what is
 * stored for it. Plain lists are stored by position, so their order is part of the stored format:
 * a new option can go at the end, but inserting or reordering changes the meaning of existing
 * parameter strings. Code lists pair each option with a number and may be reordered as long as
 * both halves and the fallback index move together. The dispatch functions at the end map a
 * KorraOptionList value to its list, as code list, separated text or option texts. The lists are
 * made anew on each call, so translated texts follow the translators installed at that time.
 */
#include "KorraParameterLists.h"

#include "Service_Setup_Korra_Param.h"

#include <QCoreApplication>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below: the marks only expose the
// literals to the translation tools, the lookup happens here.
QString translated(const char* text)
{
    return QCoreApplication::translate("Service_Setup_Korra_Param", text);
}

} // namespace

// Linear search; the first match wins. The codes are compared as unsigned because the stored text
// is parsed that way. An unknown code does not fail but selects the fallback option, so the field
// takes that option's code when it is written back.
int KorraCodeList::indexOfCode(unsigned code) const
{
    for (int i = 0; i < codes.size(); ++i)
        if (unsigned(codes.at(i)) == code)
            return i;
    return fallbackIndex;
}

// Inverse of indexOfCode() for codes in the list. The fallback index is used unchecked, so it has
// to be a valid position in codes.
int KorraCodeList::codeAt(int index) const
{
    return index >= 0 && index < codes.size() ? codes.at(index) : codes.at(fallbackIndex);
}

// Options and codes match by position, ten of each, with gaps in the codes: index 2 is code 3 and
// index 9 is code 99. The last two values are the fallback index 2 (PT1000) and the missing code
// 0, which is the voltage input at index 0.
KorraCodeList inputTypeList()
{
    return {{translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10,000V [1mV]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Widerstand 0..6553,5 [0,1 Ohm]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PT1000 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "NI1000 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "NI1000TK5000 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Siemens TS1 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PT100 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "KTY81-110 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "KTY81-210 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Digitaleingang"))},
            {0, 1, 3, 4, 5, 6, 9, 10, 11, 99},
            2,
            0};
}

// Sixteen options, each text beginning with its own code, so a change to one side has to be made
// on the other. There is no code 0 here: a field with "0" falls back to index 1 (PT1000, code 3),
// whereas the missing code 1 selects the resistance input at index 0.
KorraCodeList ptcInputList()
{
    return {{translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "01: Widerstand[0,1 Ohm]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "03: PT1000 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "04: NI1000 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "05: NI1000TK5000 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "06: Siemens T1 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "09: PT100 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "10: KTY81-110 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "11: KTY81-210 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "12: Widerstand 0-65535 [1 Ohm]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "13: Widestand 0-655,35 [10 Ohm]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "14: Widerstand 0-6,5535 [100 Ohm]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "15: NTC5k [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "16: NTC10k [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "17: NTC20k [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "18: NTC1k8 [0,1°C]")),
             translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "99: DIGITAL"))},
            {1, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 99},
            1,
            1};
}

// Position is the stored value: 0 for millivolts, 1 for volts, 2 for percent.
QStringList voltageModeList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10000mV")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10.000V")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-100%"))};
}

// Same order of scales as the voltage modes, so index 2 means percent in both lists.
QStringList currentModeList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-20000uA")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-20.000mA")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-100%"))};
}

// Stored 0 is plain switching, 1 is PWM.
QStringList pwmModeList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Ein/aus")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PWM"))};
}

// The order makes the stored index read as a truth value: 0 off, 1 on.
QStringList onOffList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Aus")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Ein"))};
}

// The two analog kinds come first, then the two digital ones; index 2 pulls down and index 3 pulls
// up.
QStringList pullInputList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10V")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "4-20mA")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Digital pull down")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Digital pull up"))};
}

// Shares indexes 0 and 2 to 5 with t1sInputList(), but index 1 is a current input here and the T1S
// sensor there. A stored index therefore has a meaning only together with the module type that
// chose the list.
QStringList temperatureInputList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10V")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "4-20mA")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Widerstand [0,1 Ohm]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "NI1000 Temperatur [0,1°C]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Ni1000TK5000 Temperatur [0,1°C]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PT1000 auf 1/10 Temperatur [0,1°C]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Siemens T1[0,1°C]"))};
}

// One option shorter than temperatureInputList(): index 6 does not exist here.
QStringList t1sInputList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10V")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "T1S")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Widerstand [0,1 Ohm]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "NI1000 Temperatur [0,1°C]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Ni1000TK5000 Temperatur [0,1°C]")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PT1000 auf 1/10 Temperatur [0,1°C]"))};
}

// T1S is index 2 in this list but index 1 in t1sInputList(), so the two cannot be exchanged for
// one another.
QStringList shortInputList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "0-10V")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "PT1000")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "T1S"))};
}

// The first two ranges both span 655.35 degrees, that is 65535 steps of 0.01; they differ only in
// where they start.
QStringList roomTemperatureRangeList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "-100,00 bis 555,35°C")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "-327,68 bis +327,67°C")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "-200,0 bis 800,0°C"))};
}

// Index 0 is the coarse step of 1 %, index 1 the step of 0.01 %.
QStringList roomHumidityList()
{
    return {translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Feuchte 1 %")),
            translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Feuchte 0.01 %"))};
}

// The position is stored, not the bit count: a stored "1" means 32 Bit.
QString registerLengthList()
{
    return QStringLiteral("16 Bit;32 Bit;64 Bit");
}

QString registerTypeList()
{
    return QStringLiteral("Integer;Float");
}

// Translated as one text, so a translation has to keep the ";" and the order, with no at index 0
// and yes at index 1.
QString signedList()
{
    return translated(QT_TRANSLATE_NOOP("Service_Setup_Korra_Param", "Nein;Ja"));
}

// Position and protocol code differ: index 0 is code 03 and index 3 is code 16. Reordering the
// options also requires a change to isWritingFunctionCode().
QString functionCodeList()
{
    return QStringLiteral("03: READ HOLDING REGISTERS;04: READ INPUT REGISTERS;06: WRITE SINGLE REGISTER;"
                          "16: WRITE MULTIPLE REGISTER");
}

QString byteOrderList()
{
    return QStringLiteral("Big Endian: (ABCD Standard);Mid-Little Endian: (CDAB)");
}

// Takes the position in functionCodeList(), not the protocol code: 2 is code 06 and 3 is code 16.
// An index of -1, for no selection, counts as not writing.
bool isWritingFunctionCode(long long index)
{
    return index == 2 || index == 3;
}

// The empty result for other lists is a signal: buildRow then turns to korraOptionTexts().
QString korraListText(KorraOptionList list)
{
    switch (list) {
    case KorraOptionList::RegisterLength:
        return registerLengthList();
    case KorraOptionList::RegisterType:
        return registerTypeList();
    case KorraOptionList::Signed:
        return signedList();
    case KorraOptionList::FunctionCode:
        return functionCodeList();
    case KorraOptionList::ByteOrder:
        return byteOrderList();
    default:
        return QString();
    }
}

bool isKorraCodeList(KorraOptionList list)
{
    return list == KorraOptionList::InputType || list == KorraOptionList::PtcInput;
}

// Any value but PtcInput gives the input types, also one that is no code list at all, so callers
// should pass a list for which isKorraCodeList() holds.
KorraCodeList korraCodeList(KorraOptionList list)
{
    return list == KorraOptionList::PtcInput ? ptcInputList() : inputTypeList();
}

// Covers the whole enumeration without a default branch, so a compiler that checks switches over
// enumerations can point out a new list left unhandled here.
QStringList korraOptionTexts(KorraOptionList list, const Service_Setup_Korra_Param& dialog)
{
    switch (list) {
    case KorraOptionList::None:
        return {};
    case KorraOptionList::InputType:
    case KorraOptionList::PtcInput:
        return korraCodeList(list).options;
    case KorraOptionList::VoltageMode:
        return voltageModeList();
    case KorraOptionList::CurrentMode:
        return currentModeList();
    case KorraOptionList::PwmMode:
        return pwmModeList();
    case KorraOptionList::OnOff:
        return onOffList();
    case KorraOptionList::TemperatureKinds:
        // The two temperature lists belong to the dialog and are copied from it; they are the only
        // use of that argument.
        return dialog.temperatureKinds;
    case KorraOptionList::TemperatureKindsT1:
        return dialog.temperatureKindsT1;
    case KorraOptionList::PullInput:
        return pullInputList();
    case KorraOptionList::TemperatureInput:
        return temperatureInputList();
    case KorraOptionList::T1sInput:
        return t1sInputList();
    case KorraOptionList::ShortInput:
        return shortInputList();
    case KorraOptionList::RoomTemperatureRange:
        return roomTemperatureRangeList();
    case KorraOptionList::RoomHumidity:
        return roomHumidityList();
    case KorraOptionList::RegisterLength:
    case KorraOptionList::RegisterType:
    case KorraOptionList::Signed:
    case KorraOptionList::FunctionCode:
    case KorraOptionList::ByteOrder:
        // Splitting the same text keeps these options identical to those the editor receives as
        // text, so an index means the same in both forms.
        return korraListText(list).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}
