/*
 * Declares the averaging block's ports and its two parameters, and gives each parameter an editor.
 */
#include "FB_Counter_Average.h"

#include "TimerPorts.h"

FB_Counter_Average::FB_Counter_Average(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, tr("TR"), tr("Trigger"));
    addOutput(Out_Average, tr("DS"), tr("Durchschnitt"));
    // With both defaults the average spans 60 samples taken 60 s apart, 3600 s or one hour.
    addParameter(Param_Time, tr("Zeit"), QStringLiteral("60"));
    addParameter(Param_Count, tr("Anzahl"), QStringLiteral("60"));
    updateBlockGeometry();
}

void FB_Counter_Average::setupParameterEditors(FB_Studio_Properties* panel)
{
    TimerPorts::addSecondsEditor(panel, Param_Time);
    TimerPorts::addNumberEditor(panel, Param_Count);
}
