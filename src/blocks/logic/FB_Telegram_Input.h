#pragma once

// Turns the telegrams of a bus variable into pulses or assignments at its
// output, as "Trigger" chooses.

#include "FB_Base.h"

class FB_Telegram_Input : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Variable };
    enum { Out_Result };
    enum {
        Param_Trigger,
        Param_Pulse_Time,
        Param_Write_Only,
        Param_Use_On_Off,
        Param_Send_On_Only,
        Param_Value_On,
        Param_Value_Off
    };

    FB_Telegram_Input(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
