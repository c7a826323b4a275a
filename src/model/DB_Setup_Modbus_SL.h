#pragma once

#include "BoundVariable.h"
#include "Bounded_List.h"
#include "DB_MODBUS_Base.h"
#include "Serial_Port_Settings.h"

#include <cstddef>
#include <string>

// The controller as Modbus slave: its connection and the register map that
// exposes project variables. Held once by the project and sent as command 172.
class DB_Setup_Modbus_SL : public DB_MODBUS_Base
{
public:
    // The reader stops here; the register map refuses to grow beyond.
    static constexpr std::size_t MaxRegisters = 65535;

    struct REGISTER {
        REGISTER();
        bool operator==(const REGISTER& other) const;
        bool operator!=(const REGISTER& other) const { return !(*this == other); }

        int registerAddress = 0;        //!< Modbus register address; a negative one ends the map on load
        int registerCount = 1;          //!< registers per variable: 1, 2 or 4
        int functionCode = 0;           //!< Modbus function code (the page offers 3, 4, 6, 16); 1 when read without the field
        int floatFlag = 0;              //!< flag: the register holds a float, else an integer
        double factor = 1.0;            //!< register = factor * variable
        double reserveDouble = 0.0;     //!< in memory only
        BoundVariable variable;         //!< the mapped variable, by its address (all that is stored)
    };

    using Register_List = Bounded_List<REGISTER, MaxRegisters>;

    DB_Setup_Modbus_SL();
    ~DB_Setup_Modbus_SL() override;
    // Moved, a record of megabytes hands its text and lists over.
    DB_Setup_Modbus_SL(const DB_Setup_Modbus_SL&) = default;
    DB_Setup_Modbus_SL(DB_Setup_Modbus_SL&&) noexcept = default;
    DB_Setup_Modbus_SL& operator=(const DB_Setup_Modbus_SL&) = default;
    DB_Setup_Modbus_SL& operator=(DB_Setup_Modbus_SL&&) noexcept = default;

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Setup_Modbus_SL& other) const;
    bool operator!=(const DB_Setup_Modbus_SL& other) const { return !(*this == other); }

    int active = 0;                       //!< flag: the controller answers as Modbus slave
    int protocol = 0;                     //!< 0 Modbus TCP, 1 Modbus RTU
    Serial_Port_Settings serialSettings;  //!< serial port text, used with RTU
    int tcpPort = 502;                    //!< listening port with TCP
    int slaveId = 0;                      //!< the controller's unit id
    Register_List registers;              //!< the register map, at most MaxRegisters
};
