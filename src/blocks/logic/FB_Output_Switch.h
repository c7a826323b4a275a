#pragma once

// Selector 1-N: passes its input on to the output chosen by "AA"; the
// outputs are labelled from 0, as "AA" counts them.

#include "FB_Base.h"

class FB_Output_Switch : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Select, In_Value };
    enum { Param_Count, Param_Type, Param_Delay, Param_Offset };

    FB_Output_Switch(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the outputs from the count and lays the block out.
    void applyPortRule();
};
