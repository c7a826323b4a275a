#pragma once

// The single-room controller: heating and cooling towards the setpoint of
// its operating mode, with window contact and presence. Visualization
// widgets link to it; a right press in its value area offers them. It
// generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Room_Controller : public FB_Base
{
    Q_OBJECT
public:
    enum {
        In_Mode,
        In_Comfort,
        In_Standby,
        In_Night,
        In_Frost,
        In_Base_Heating,
        In_Base_Cooling,
        In_Enable_Heating,
        In_Enable_Cooling,
        In_Presence,
        In_Window,
        In_Room_Temperature
    };
    enum {
        Out_Heating,
        Out_Cooling,
        Out_Heating_Cooling,
        Out_Setpoint,
        Out_Control,
        Out_Switch_Heating,
        Out_Switch_Cooling,
        Out_Status
    };
    enum {
        Param_Type,
        Param_Period,
        Param_Gain,
        Param_Reset_Time,
        Param_Window_Inverted,
        Param_Window_Time,
        Param_Hysteresis_Two_Point,
        Param_Hysteresis_Cooling,
        Param_Presence_Inverted
    };

    FB_Room_Controller(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
