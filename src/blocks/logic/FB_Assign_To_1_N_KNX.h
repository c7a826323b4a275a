#pragma once

// Passes its bus input on to each of its "Anzahl Ausgänge" outputs. No type
// id builds it, so no project holds one.

#include "FB_Base.h"

class FB_Assign_To_1_N_KNX : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Value };
    enum { Param_Count, Param_Write_Only, Param_Always_Update };

    FB_Assign_To_1_N_KNX(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;
    QString helpFile() override;

private:
    // Re-creates the outputs from the count and lays the block out.
    void applyPortRule();
};
