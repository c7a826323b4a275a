#pragma once

// Drives a lower and an upper output from a lower and an upper setpoint and
// watches the temperature range (ThreePointParameters.h).

#include "FB_Base.h"

class FB_Three_Point_Controller1 : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable_Lower, In_Enable_Upper, In_Actual, In_Setpoint_Lower, In_Setpoint_Upper };
    enum { Out_Lower, Out_Upper, Out_Temperature_Fault };

    FB_Three_Point_Controller1(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
