/*
 * Builds the minimum block, whose inputs are renewed from the count parameter at construction and
 * after each parameter change.
 */
#include "FB_Mathematics_Minimum.h"

#include "CountedPorts.h"

FB_Mathematics_Minimum::FB_Mathematics_Minimum(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Result, QStringLiteral("A1"), tr("Minimum"));
    addParameter(Param_Count, tr("Anzahl Eingänge"), QStringLiteral("2"));
    applyPortRule();
}

void FB_Mathematics_Minimum::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addInputCountEditor(panel, Param_Count);
}

void FB_Mathematics_Minimum::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Mathematics_Minimum::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, CountedPorts::FewestInputs);
    // NeverBare keeps the prefix on every input, so the tenth is "E10", where addition and average
    // would show "10".
    CountedPorts::numberInputs(this, count, tr("Eingang %1"), CountedPorts::NeverBare);
    updateBlockGeometry();
}
