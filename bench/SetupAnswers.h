#pragma once

// The controller's setup answers at the records' limits, as the window-hold
// benchmarks and probes send them.

#include <string>

namespace SetupAnswers {

// What a Modbus slave answer (172) gives of each register.
enum class SlaveFields {
    Address,          //!< the address alone
    AddressVariable,  //!< address, function code and bound variable
    Every,            //!< every field
};

// 172 with `registers` registers (more than the record takes is what a
// hostile controller may send).
std::string modbusSlave(int registers, SlaveFields fields);
// 350 with every interface and module, each given by its type alone.
std::string sparseKorra();
// 350 with every interface and module, every field given.
std::string fullKorra();
// 170 with 255 devices of 512 registers, every field given.
std::string fullModbusMaster();

} // namespace SetupAnswers
