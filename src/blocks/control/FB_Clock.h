#pragma once

// The time switch with "Anzahl Ausgänge" outputs (1 to 255). Visualization
// widgets link to it; a right press in its value area offers them. It
// generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Clock : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable };
    enum { Param_Count, Param_Set_At_Start, Param_Pulse_Time };
    static constexpr int MostOutputs = 255;
    // The editor offers fewer outputs than a stored block may have.
    static constexpr int MostOutputsInEditor = 128;

    FB_Clock(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    void generateVariables() override;
    bool canGenerateVariables() override;

    // The outputs from "Anzahl Ausgänge": A1 to A9, then 10 on, output k
    // labelled "Wert k"; the block laid out again.
    void updatePorts();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
