#pragma once

// A mixing valve driven open and closed (or by PWM) towards its setpoint,
// with its pump. Parameters 2 and 3 are kept for the controller and have no
// editor. It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Mixer_Basic : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Setpoint, In_Actual, In_Cooling };
    enum { Out_Open, Out_Close, Out_Percent, Out_Pump, Out_Status, Out_Control, Out_PWM };
    enum {
        Param_Run_Time,
        Param_Gain,
        Param_Reserved1,
        Param_Reserved2,
        Param_PWM_Time,
        Param_PWM_Min_Pause,
        Param_PWM_Max_Pulse,
        Param_Hysteresis
    };

    FB_Mixer_Basic(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;
};
