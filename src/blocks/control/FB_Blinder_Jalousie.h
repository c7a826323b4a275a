#pragma once

// A blind with height and slats, driven by run times, with setpoints for
// both and a lock. Visualization widgets link to it; a right press in its
// value area offers them. It generates its variables
// (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Blinder_Jalousie : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Long, In_Short, In_Height, In_Slats, In_Lock };
    enum { Out_Up, Out_Down, Out_Height_Actual, Out_Slats_Actual };
    enum { Param_Run_Time, Param_Slat_Time, Param_Short_Time, Param_Overrun };

    FB_Blinder_Jalousie(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
