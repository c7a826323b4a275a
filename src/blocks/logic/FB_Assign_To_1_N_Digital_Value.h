#pragma once

// Writes the value at "WT" to each of its "Anzahl Ausgänge" outputs when
// "TR" does what "Trigger" chooses.

#include "FB_Base.h"

class FB_Assign_To_1_N_Digital_Value : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Value };
    enum { Param_Count, Param_Trigger };

    FB_Assign_To_1_N_Digital_Value(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the outputs from the count and lays the block out.
    void applyPortRule();
};
