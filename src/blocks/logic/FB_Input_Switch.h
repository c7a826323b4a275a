#pragma once

// Selector N-1: passes the input chosen by "AE" on to its output. The value
// inputs follow the selector input, from index 1 on.

#include "FB_Base.h"

class FB_Input_Switch : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Select };
    enum { Out_Value };
    enum { Param_Count };

    FB_Input_Switch(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the value inputs from the count and lays the block out.
    void applyPortRule();
};
