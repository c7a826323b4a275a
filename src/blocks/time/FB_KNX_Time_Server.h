#pragma once

// Sends the controller's time and date to the bus every "Zyklisch
// aktualisieren" seconds and gives their parts on its outputs. The short
// names repeat: hour and second are both "ZS", date and day both "DT".
//
// It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_KNX_Time_Server : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Time, Out_Date, Out_Hour, Out_Minute, Out_Second, Out_Day, Out_Month, Out_Year };
    enum { Param_Cycle };

    FB_KNX_Time_Server(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;
};
