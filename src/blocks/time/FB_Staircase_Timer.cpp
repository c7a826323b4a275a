/*
 * Declares the staircase light block and its property rows. The ports come from the shared
 * TimerPorts helpers, which is why the class has an enum for its parameters but none for its
 * ports.
 */
#include "FB_Staircase_Timer.h"

#include "FB_Studio_Properties.h"
#include "TimerPorts.h"

#include <QComboBox>
#include <QStringList>

FB_Staircase_Timer::FB_Staircase_Timer(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    TimerPorts::declareTimer(this, tr("Trigger"), tr("Zeit"), tr("Ausgang"), tr("Restzeit"));
    TimerPorts::declareUnit(this, Param_Unit, tr("Zeiteinheit"));
    // Counted from 0, "2" is the place of "Änderung" in the trigger list of the panel.
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("2"));
    addParameter(Param_Retrigger, tr("Nachtriggern"), QStringLiteral("1"));
    addParameter(Param_Toggle, tr("Ein/aus wechseln"), QStringLiteral("0"));
    addParameter(Param_Off_On_Zero, tr("Bei Telegramm 0 ausschalten"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Staircase_Timer::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The units run from the shortest to the longest, in the same order as in the other timer
    // blocks.
    TimerPorts::addUnitEditor(panel, Param_Unit, {tr("0.1 Sekunden"), tr("Sekunden"), tr("Minuten"), tr("Stunden")});
    panel->addComboBoxEditor(Param_Trigger)
        ->addItems({tr("Steigende Flanke"), tr("Fallende Flanke"), tr("Änderung"), tr("Bei KNX Telegramm"),
                    tr("Bei KNX Telegramm 1=ein/0=aus")});
    panel->addCheckBoxEditor(Param_Retrigger);
    panel->addCheckBoxEditor(Param_Toggle);
}
