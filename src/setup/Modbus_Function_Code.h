#pragma once

// The Modbus function codes as the setup pages offer them in their function
// code lists: the list position and the code are converted here and nowhere
// else.
//
//   master list position  0  1  2  3  4  5  6   7
//               code      1  2  3  4  5  6  15  16
//
//   slave list position   0  1  2   3
//               code      3  4  6  16

// The code at a list position; 0 outside the list (no selection included).
int masterFunctionCode(int index);
// The list position of a code; 0 ("01: READ COILS") for any other code.
int masterFunctionCodeIndex(int code);
// Codes that write or read one value per request: the request always carries
// one variable.
bool masterCodeForcesOneVariable(int code);

// The code at a position of the slave page's list; 0 outside the list.
int slaveFunctionCode(int index);
// The slave list position of a code; 0 ("03: READ HOLDING REGISTERS") for any other code.
int slaveFunctionCodeIndex(int code);

// Codes that write into the controller (5, 6, 15, 16): the variable becomes
// the register value divided by the factor; the others read the variable
// times the factor.
bool modbusCodeWrites(int code);
