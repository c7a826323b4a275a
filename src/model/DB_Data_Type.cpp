/*
 * Looks up a data type's names and value size in one constant table, with a shared range check
 * ahead of each access so that unknown codes get fixed fallbacks.
 */
#include "DB_Data_Type.h"

namespace {

// A row holds no code of its own: its position is the code, so inserting or reordering rows would
// change what existing codes mean.
struct DataTypeInfo {
    const char* longName;  //!< lists and dialogs
    const char* shortName; //!< table columns
    int valueSize;         //!< value bytes, 0..255
};

// Indexed by code.
const DataTypeInfo DataTypes[DataTypeCount] = {
    {"Konstante", "Konstante", 0},
    {"DPT 1: Bit schalten (Bit)", "DPT 1", 1},
    {"DPT 2: Dimmen (4 Bit)", "DPT 2", 1},
    {"DPT 3: Zeit (3 Byte)", "DPT 3", 3},
    {"DPT 4: Datum (3 Byte)", "DPT 4", 3},
    {"DPT 5: Gleitkomma (2 Byte)", "DPT 5", 2},
    {"DPT 6: Relativ Wert 0-100% (1 Byte)", "DPT 6", 1},
    {"DPT 7: Antriebssteuerung (Bit)", "DPT 7", 1},
    {"DPT 8: Zwangssteuerung/Priorität (2 Bit)", "DPT 8", 1},
    {"DPT 9: Gleitkomma (4 Byte)", "DPT 9", 4},
    {"DPT 10: Zähler Wert 16 Bit (2 Byte)", "DPT 10", 2},
    {"DPT 11: Zähler Wert 32 Bit (4 Byte)", "DPT 11", 4},
    {"DPT 12: Zugangskontrolle (4 Byte)", "DPT 12", 4},
    {"DPT 13: ASCII Zeichen (1 Byte)", "DPT 13", 1},
    {"DPT 14: Zähler Wert (1 Byte)", "DPT 14", 1},
    {"DPT 15: Zeichenkette (14/255 Byte)", "DPT 15", 255},
    {"Zähler Wert (8 Byte, nur intern)", "INT 8", 8},
    {"Gleitkomma (8 Byte, nur intern)", "FLOAT 8", 8},
};

const char* const UnknownName = "????";
constexpr int UnknownValueSize = 1;

} // namespace

bool isKnownDataType(int code)
{
    // The code is signed, so -1 must be refused as well as DataTypeCount, one past the last row.
    return code >= 0 && code < DataTypeCount;
}

std::string dataTypeName(int code, bool shortName)
{
    if (!isKnownDataType(code))
        return UnknownName;
    return shortName ? DataTypes[code].shortName : DataTypes[code].longName;
}

int dataTypeValueSize(int code)
{
    // Code 0 really has size 0, while an unknown code such as -1 yields 1, the same as a one-byte
    // type.
    return isKnownDataType(code) ? DataTypes[code].valueSize : UnknownValueSize;
}
