#pragma once

// The flow setpoint of a heating circuit from the outside temperature along
// a heating curve, shifted in parallel and corrected by the room temperature.
// It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Heat_Cruve : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Setpoint, In_Room_Temperature, In_Outside_Temperature, In_Curve, In_Parallel_Shift };
    enum { Out_Flow_Setpoint };
    enum { Param_Flow_Minimum, Param_Flow_Maximum, Param_Room_Influence };

    FB_Heat_Cruve(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;
};
