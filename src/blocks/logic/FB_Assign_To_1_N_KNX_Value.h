#pragma once

// Writes the value at "WT" to each of its "Anzahl Ausgänge" outputs on the
// edge of "TR" that "Trigger" chooses. No type id builds it, so no project
// holds one.
//
// It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Assign_To_1_N_KNX_Value : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Value };
    enum { Param_Count, Param_Trigger };

    FB_Assign_To_1_N_KNX_Value(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;
    QString helpFile() override;

    void generateVariables() override;
    bool canGenerateVariables() override;

private:
    // Re-creates the outputs from the count and lays the block out.
    void applyPortRule();
};
