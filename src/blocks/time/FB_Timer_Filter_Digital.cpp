/*
 * Declares the digital filter's input, output and hold time, and edits that time in seconds.
 */
#include "FB_Timer_Filter_Digital.h"

#include "TimerPorts.h"

FB_Timer_Filter_Digital::FB_Timer_Filter_Digital(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Input, QStringLiteral("E1"), tr("Eingang"));
    addOutput(Out_Output, QStringLiteral("A1"), tr("Ausgang"));
    addParameter(Param_Time, tr("Zeit"), QStringLiteral("0.1"));
    updateBlockGeometry();
}

void FB_Timer_Filter_Digital::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Two decimals, so that times below the default of 0.1 s, such as 0.05 s, can be entered.
    TimerPorts::addSecondsEditor(panel, Param_Time, 2);
}
