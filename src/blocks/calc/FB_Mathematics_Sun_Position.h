#pragma once

// Day or night, azimuth and elevation of the sun at the place and time zone
// of its parameters.
//
// It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Mathematics_Sun_Position : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Day_Correction, In_Night_Correction };
    enum { Out_Day_Night, Out_Azimuth, Out_Elevation };
    enum { Param_Longitude, Param_Latitude, Param_Time_Zone };

    FB_Mathematics_Sun_Position(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;
};
