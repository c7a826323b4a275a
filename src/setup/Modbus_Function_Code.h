#pragma once

// The function codes a Modbus master register may use, as the function code
// list of the master page offers them: the list position and the code are
// converted here and nowhere else.
//
//   position  0  1  2  3  4  5  6   7
//   code      1  2  3  4  5  6  15  16

// The code at a list position; 0 outside the list (no selection included).
int masterFunctionCode(int index);
// The list position of a code; 0 ("01: READ COILS") for any other code.
int masterFunctionCodeIndex(int code);
// Codes that write or read one value per request: the request always carries
// one variable.
bool masterCodeForcesOneVariable(int code);
