/*
 * Describes a pulse block to the studio: the constructor declares one enable input, three outputs
 * and two parameters with their default texts, and the property panel later edits those parameters
 * under the same enum values.
 */
#include "FB_Clock_Puls.h"

#include "FB_Studio_Properties.h"
#include "TimerPorts.h"

FB_Clock_Puls::FB_Clock_Puls(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addOutput(Out_Pulse_1, QStringLiteral("I1"), tr("Impuls 1"));
    addOutput(Out_Pulse_2, QStringLiteral("I2"), tr("Impuls 2 verzögert"));
    addOutput(Out_Pulse_Time, QStringLiteral("IZ"), tr("Impuls Zeit"));
    addParameter(Param_Period, tr("Zeitpunkt"), QStringLiteral("0"));
    addParameter(Param_Pulse_Time, tr("Impulszeit"), QStringLiteral("10"));
    updateBlockGeometry();
}

void FB_Clock_Puls::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Never translated; "1  Minute" is written with two blanks on purpose.
    panel->addComboBoxEditorFromList(
        Param_Period,
        QStringLiteral("1  Minute;15 Minuten;30 Minuten;45 Minuten;Stunde;Tag;Woche;Monat;Jahr"));
    // The pulse length is edited in seconds, so the default "10" is a pulse of ten seconds.
    TimerPorts::addSecondsEditor(panel, Param_Pulse_Time);
}
