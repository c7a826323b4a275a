#pragma once

// Data-type codes of a variable: how its value bytes are read and written.
// 1..15 are the bus data types by their EIS numbers, 16 and 17 exist only
// inside the controller, 0 is a constant whose value lives in its comment.

#include <string>

enum DB_Data_Type : int {
    DataType_Constant = 0,   // value in the comment, no value bytes
    DataType_Switch = 1,     // 1 bit
    DataType_Dimming = 2,    // 4 bit
    DataType_Time = 3,       // 3 bytes
    DataType_Date = 4,       // 3 bytes
    DataType_Float16 = 5,    // bus 2-byte float
    DataType_Percent = 6,    // 0..100 % in one byte
    DataType_Drive = 7,      // 1 bit
    DataType_Priority = 8,   // 2 bit
    DataType_Float32 = 9,    // IEEE single
    DataType_Counter16 = 10, // 2 bytes, signed flag applies
    DataType_Counter32 = 11, // 4 bytes, signed flag applies
    DataType_Access = 12,    // 4 bytes
    DataType_Char = 13,      // 1 byte
    DataType_Counter8 = 14,  // 1 byte, signed flag applies
    DataType_Text = 15,      // zero-terminated text, 254 characters at most
    DataType_Int64 = 16,     // internal only
    DataType_Float64 = 17,   // internal only
};

// Number of defined codes (0..DataTypeCount-1).
constexpr int DataTypeCount = 18;

bool isKnownDataType(int code);
// Long name for lists and dialogs, short name for table columns; "????" for
// an unknown code.
std::string dataTypeName(int code, bool shortName);
// Value bytes that belong to the type; 1 for an unknown code.
int dataTypeValueSize(int code);
