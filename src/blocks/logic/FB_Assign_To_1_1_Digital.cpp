/*
 * Builds a block whose inputs and outputs come in equal number from one stored count. The
 * constructor and each parameter change both go through applyPortRule, which reads the count,
 * renumbers the pairs and then lays the block out.
 */
#include "FB_Assign_To_1_1_Digital.h"

#include "CountedPorts.h"
#include "LogicPorts.h"

FB_Assign_To_1_1_Digital::FB_Assign_To_1_1_Digital(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    // Must precede applyPortRule, which reads this parameter.
    addParameter(Param_Count, tr("Anzahl Ein-Ausgänge"), QStringLiteral("1"));
    applyPortRule();
}

void FB_Assign_To_1_1_Digital::setupParameterEditors(FB_Studio_Properties* panel)
{
    LogicPorts::addPairCountEditor(panel, Param_Count);
}

void FB_Assign_To_1_1_Digital::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Assign_To_1_1_Digital::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestAssigned);
    LogicPorts::numberPairs(this, count, tr("Eingang %1"), tr("Ausgang %1"));
    updateBlockGeometry();
}
