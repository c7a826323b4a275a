#pragma once

// Switches its output on at one setpoint and off at another.

#include "FB_Base.h"

class FB_Two_Point_Controller2 : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Actual, In_Setpoint_On, In_Setpoint_Off };
    enum { Out_Control };
    enum { Param_Period };

    FB_Two_Point_Controller2(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
