#pragma once

// Switches its output around one setpoint with a hysteresis on both sides,
// below or above it.

#include "FB_Base.h"

class FB_Two_Point_Controller1 : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Actual, In_Setpoint };
    enum { Out_Control };
    enum { Param_Period, Param_Hysteresis, Param_Hysteresis_Type };

    FB_Two_Point_Controller1(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
