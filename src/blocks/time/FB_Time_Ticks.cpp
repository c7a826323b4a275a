/*
 * Declares the clock generator's ports and its single parameter, the time unit. On and pause times
 * are inputs, so the panel has only the unit to edit.
 */
#include "FB_Time_Ticks.h"

#include "TimerPorts.h"

#include <QComboBox>
#include <QStringList>

FB_Time_Ticks::FB_Time_Ticks(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_On_Time, QStringLiteral("ZE"), tr("Einschaltzeit"));
    addInput(In_Pause_Time, QStringLiteral("ZA"), tr("Pausenezeit"));
    addOutput(Out_Output, QStringLiteral("A1"), tr("Ausgang"));
    addOutput(Out_Remaining, QStringLiteral("RZ"), tr("Restzeit"));
    TimerPorts::declareUnit(this, Param_Unit, tr("Zeiteinheit"));
    updateBlockGeometry();
}

void FB_Time_Ticks::setupParameterEditors(FB_Studio_Properties* panel)
{
    QComboBox* unit = TimerPorts::addUnitEditor(
        panel, Param_Unit, {tr("0.1 Sekunden"), tr("Sekunden"), tr("Minuten"), tr("Stunden")});
    // Selects the entry from the stored parameter text, which can only work once addUnitEditor()
    // has filled the list.
    TimerPorts::selectEntry(unit, paramText(Param_Unit));
}
