/*
 * Declares a timer whose ports and time unit both come from the shared TimerPorts helpers.
 */
#include "FB_Timer_TON.h"

#include "TimerPorts.h"

#include <QStringList>

FB_Timer_TON::FB_Timer_TON(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    TimerPorts::declareTimer(this, tr("Trigger"), tr("Zeit"), tr("Ausgang"), tr("Restzeit"));
    TimerPorts::declareUnit(this, Param_Unit, tr("Zeiteinheit"));
    updateBlockGeometry();
}

void FB_Timer_TON::setupParameterEditors(FB_Studio_Properties* panel)
{
    // FB_Timer_Puls, FB_Staircase_Timer and FB_Time_Ticks pass the same four entries in this
    // order.
    TimerPorts::addUnitEditor(panel, Param_Unit, {tr("0.1 Sekunden"), tr("Sekunden"), tr("Minuten"), tr("Stunden")});
}
