#pragma once

// A Modbus master setup of `devices` devices of 512 registers each, every
// device and register named after `tag`: about 1 MB for eight devices, the
// size from which an answer is read beside the window.

#include "DB_Setup_Modbus_MA.h"

#include <string>

inline DB_Setup_Modbus_MA masterSetup(int devices, const std::string& tag)
{
    DB_Setup_Modbus_MA master;
    master.active = 1;
    for (int d = 0; d < devices; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d + 1;
        device.deviceNumber = d;
        device.name = tag + " " + std::to_string(d);
        for (int r = 0; r < static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters); ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.active = 1;
            entry.functionCode = 3;
            entry.registerAddress = r;
            entry.comment = tag + " Register " + std::to_string(r);
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
    return master;
}
