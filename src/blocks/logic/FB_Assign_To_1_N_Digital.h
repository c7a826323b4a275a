#pragma once

// Passes its input on to each of its "Anzahl Ausgänge" outputs.

#include "FB_Base.h"

class FB_Assign_To_1_N_Digital : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Value };
    enum { Param_Count };

    FB_Assign_To_1_N_Digital(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the outputs from the count and lays the block out.
    void applyPortRule();
};
