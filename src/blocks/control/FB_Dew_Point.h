#pragma once

// The dew point from temperature and relative humidity, and whether it is reached.

#include "FB_Base.h"

class FB_Dew_Point : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Temperature, In_Humidity };
    enum { Out_Dew_Point, Out_Reached };
    enum { Param_Hysteresis };

    FB_Dew_Point(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
