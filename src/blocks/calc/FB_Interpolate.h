#pragma once

// The set value for the actual value on the line through the points given
// by pairs of inputs, "Anzahl Eingänge" pairs of them after the enable and
// the actual value.

#include "FB_Base.h"

class FB_Interpolate : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Actual, In_First_Point };
    enum { Out_Setpoint, Out_Stage };
    enum { Param_Points, Param_Limit };

    FB_Interpolate(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the variable ports from the parameter and lays the block out.
    void applyPortRule();
};
