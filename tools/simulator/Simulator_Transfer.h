#pragma once

// The project data a transfer (14 ... 15) or a re-send (17 ... 19) is
// sending, collected apart from the controller's project so that a transfer
// broken off half-way never touches what the controller runs.

#include "DB_Address_Database.h"
#include "DB_Connections.h"
#include "DB_FB_Page_List.h"
#include "DB_Korra.h"
#include "DB_Project.h"
#include "DB_SMTP_Mail.h"
#include "DB_Setup_KNX.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget_Page_List.h"

#include <string>

class DB_Project_File;

class Simulator_Transfer
{
public:
    // Starts from the project as it is, so a partial re-send keeps the rest.
    explicit Simulator_Transfer(const DB_Project_File& project);

    // Takes one project record of the transfer; false for any other number.
    bool take(int command, const std::string& text);
    // Writes everything into the project's model (not into its file).
    void commitTo(DB_Project_File& project) const;

    bool resend = false;                  //!< opened by 17, closed by 19
    bool programPagesOnly = false;        //!< opened by 520 outside a transfer, closed by 524
    DB_Project header;                    //!< 103
    DB_Connections connections;           //!< 105
    DB_Address_Database variables;        //!< 500 ... 504
    DB_Setup_Modbus_MA modbusMaster;      //!< 170
    DB_Setup_Modbus_SL modbusSlave;       //!< 172
    DB_SMTP_Mail mail;                    //!< 210
    DB_Korra korra;                       //!< 350
    DB_Setup_KNX knx;                     //!< 110
    DB_FB_Page_List programPages;         //!< 520 ... 524
    DB_Widget_Page_List visuPages;        //!< 510 ... 513
};
