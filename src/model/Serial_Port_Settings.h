#pragma once

#include <string>

// The serial port parameters as the serial port dialog writes them:
// ";"-terminated fields (port type index, port name, then the indices of baud
// rate, data bits, parity and stop bits). The records store and send it
// unchanged; only the dialog looks inside.
using Serial_Port_Settings = std::string;
