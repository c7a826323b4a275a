#pragma once

// A roller shutter driven up and down by run times, with a height setpoint
// and a lock. Visualization widgets link to it; a right press in its value
// area offers them. It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Blinder_Rollo : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Long, In_Stop, In_Height, In_Lock };
    enum { Out_Up, Out_Down, Out_Height_Actual };
    enum { Param_Run_Time, Param_Short_Time, Param_Overrun };

    FB_Blinder_Rollo(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
