#pragma once

// A PID controller with a bounded control output, a percentage output
// (absolute or incremental) and a PWM output.

#include "FB_Base.h"

class FB_PID_Regulator : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Actual, In_Setpoint };
    enum { Out_Control, Out_Percent, Out_PWM };
    enum {
        Param_Period,
        Param_Gain,
        Param_Reset_Time,
        Param_Derivative,
        Param_Control_Minimum,
        Param_Control_Maximum,
        Param_PWM_Time,
        Param_Percent_Output
    };

    FB_PID_Regulator(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
