/*
 * Declares the trigger and reset inputs and the count output; without parameters the block needs
 * no editors.
 */
#include "FB_Counter_Running_Time.h"

FB_Counter_Running_Time::FB_Counter_Running_Time(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, tr("TR"), tr("Trigger"));
    addInput(In_Reset, tr("RS"), tr("Zurücksetzen"));
    addOutput(Out_Count, tr("ZS"), tr("Zählerstand"));
    updateBlockGeometry();
}
