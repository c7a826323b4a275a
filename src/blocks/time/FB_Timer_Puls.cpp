/*
 * Declares the pulse timer through the shared TimerPorts helpers and adds one parameter of its
 * own, the retrigger option, which is off in a new block and edited with a check box.
 */
#include "FB_Timer_Puls.h"

#include "FB_Studio_Properties.h"
#include "TimerPorts.h"

#include <QStringList>

FB_Timer_Puls::FB_Timer_Puls(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    TimerPorts::declareTimer(this, tr("Trigger"), tr("Zeit"), tr("Ausgang"), tr("Restzeit"));
    TimerPorts::declareUnit(this, Param_Unit, tr("Zeiteinheit"));
    addParameter(Param_Retrigger, tr("Nachtriggern"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Timer_Puls::setupParameterEditors(FB_Studio_Properties* panel)
{
    TimerPorts::addUnitEditor(panel, Param_Unit, {tr("0.1 Sekunden"), tr("Sekunden"), tr("Minuten"), tr("Stunden")});
    panel->addCheckBoxEditor(Param_Retrigger);
}
