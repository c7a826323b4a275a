/*
 * Builds a block with one fixed input and as many outputs as its stored count asks for.
 * Construction and parameter changes share applyPortRule, which touches the outputs alone.
 */
#include "FB_Assign_To_1_N_Digital.h"

#include "CountedPorts.h"
#include "LogicPorts.h"

FB_Assign_To_1_N_Digital::FB_Assign_To_1_N_Digital(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    // Added once here, since applyPortRule does not create the input again.
    addInput(In_Value, QStringLiteral("E1"), tr("Eingang"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    applyPortRule();
}

void FB_Assign_To_1_N_Digital::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Count, LogicPorts::FewestAssigned, 32);
}

void FB_Assign_To_1_N_Digital::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Assign_To_1_N_Digital::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestAssigned);
    LogicPorts::numberAssignedOutputs(this, count, tr("Ausgang %1"));
    updateBlockGeometry();
}
