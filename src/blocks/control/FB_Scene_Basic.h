#pragma once

// A simple scene: stores and recalls the values of "Anzahl Ausgänge" outputs
// (1 to 64). Visualization widgets link to it; a right press in its value
// area offers them. It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Scene_Basic : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Start, In_Stop, In_Store };
    enum { Param_Count, Param_Trigger, Param_Delay };
    static constexpr int MostOutputs = 64;

    FB_Scene_Basic(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    void generateVariables() override;
    bool canGenerateVariables() override;

    // The outputs from "Anzahl Ausgänge": A1 to A9 labelled "Ausgang 0" to
    // "Ausgang 8", then 10 on labelled "Wert 9" on; the block laid out again.
    void updatePorts();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
