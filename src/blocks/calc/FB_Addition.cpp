/*
 * Builds the sum block, whose inputs follow its count parameter both at construction and after
 * each parameter change.
 */
#include "FB_Addition.h"

#include "CountedPorts.h"

FB_Addition::FB_Addition(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    addParameter(Param_Count, tr("Anzahl Eingänge"), QStringLiteral("2"));
    // Needs the count parameter declared above, because the rule reads it to create the inputs.
    applyPortRule();
}

void FB_Addition::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addInputCountEditor(panel, Param_Count);
}

void FB_Addition::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Addition::applyPortRule()
{
    // No maximum is passed, so only a count below 2 is corrected.
    const int count = CountedPorts::boundedCount(this, Param_Count, CountedPorts::FewestInputs);
    CountedPorts::numberInputs(this, count, tr("Eingang %1"), CountedPorts::NamedInputs);
    updateBlockGeometry();
}
