#pragma once

// The fixed option lists of the module parameter editors. A Choice field
// stores the index of its option; a Code field stores the code paired with its
// option, so that the controller sees the sensor kind, not the list position.
// The option texts are translated in the parameter dialog's context, the codes
// never.

#include <QList>
#include <QString>
#include <QStringList>

class Service_Setup_Korra_Param;

enum class KorraOptionList {
    None,
    InputType,          //!< universal inputs ("XI"), a code list
    PtcInput,           //!< PTC/temperature inputs ("N/PTC"), a code list
    VoltageMode,        //!< analog voltage outputs
    CurrentMode,        //!< analog current inputs and outputs
    PwmMode,            //!< switching or PWM output
    OnOff,              //!< a default output state
    TemperatureKinds,   //!< the dialog's own list
    TemperatureKindsT1, //!< the dialog's own list with Siemens T1
    PullInput,          //!< analog or digital inputs with pull resistor
    TemperatureInput,   //!< universal inputs with the Siemens T1 sensor
    T1sInput,           //!< universal inputs with the T1S sensor
    ShortInput,         //!< 0-10 V, PT1000 or T1S
    RoomTemperatureRange, //!< value range of a room unit's temperature
    RoomHumidity,       //!< resolution of a room unit's humidity
    // Modbus register settings, handed to the editor as one ";"-separated text
    RegisterLength,
    RegisterType,
    Signed,
    FunctionCode,       //!< index 2 and 3 are the writing codes
    ByteOrder,
};

// A list whose options stand for codes.
struct KorraCodeList {
    QStringList options; //!< translated texts
    QList<int> codes;    //!< the code of option i at i
    int fallbackIndex;   //!< chosen for a code not in the list
    int missingCode;     //!< the code of a field the string lacks

    // The option of `code`, or the fallback option.
    int indexOfCode(unsigned code) const;
    // The code of option `index`; the fallback option's code for -1 or an
    // index beyond the list.
    int codeAt(int index) const;
};

KorraCodeList inputTypeList();
KorraCodeList ptcInputList();
QStringList voltageModeList();
QStringList currentModeList();
QStringList pwmModeList();
QStringList onOffList();
QStringList pullInputList();
QStringList temperatureInputList();
QStringList t1sInputList();
QStringList shortInputList();
QStringList roomTemperatureRangeList();
QStringList roomHumidityList();

// The Modbus register lists as ";"-separated texts. Only the signed list is
// translated; the others are the protocol's own terms.
QString registerLengthList();
QString registerTypeList();
QString signedList();
QString functionCodeList();
QString byteOrderList();

// True for the lists that store codes.
bool isKorraCodeList(KorraOptionList list);
// The code list of InputType or PtcInput.
KorraCodeList korraCodeList(KorraOptionList list);
// True for the options of functionCodeList() that write registers.
bool isWritingFunctionCode(long long index);
// The ";"-separated text of a list given to the editor as text, else "".
QString korraListText(KorraOptionList list);
// The option texts of any list; the temperature kinds come from `dialog`.
QStringList korraOptionTexts(KorraOptionList list, const Service_Setup_Korra_Param& dialog);
