/*
 * Builds a selector block with a fixed selector input, one output and a counted run of value
 * inputs, which applyPortRule rebuilds at construction and after each parameter change.
 */
#include "FB_Input_Switch.h"

#include "CountedPorts.h"
#include "LogicPorts.h"

FB_Input_Switch::FB_Input_Switch(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Select, QStringLiteral("AE"), tr("Auswahl Eingang"));
    addOutput(Out_Value, QStringLiteral("A1"), tr("Sollwert"));
    addParameter(Param_Count, tr("Anzahl Eingänge"), QStringLiteral("2"));
    applyPortRule();
}

void FB_Input_Switch::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The addition's count editor.
    CountedPorts::addInputCountEditor(panel, Param_Count);
}

void FB_Input_Switch::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Input_Switch::applyPortRule()
{
    // A count of 2 fills input indices 1 and 2, labelled "Eingang 1" and "Eingang 2". Starting at
    // In_Select + 1 keeps the selector at index 0 out of the run.
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestGateInputs);
    // The value inputs' labels are the same in every language.
    CountedPorts::namePortRun(this, CountedPorts::Side::Inputs, count,
                              CountedPorts::numberedNames(QStringLiteral("E"), LogicPorts::NamedGatePorts),
                              QStringLiteral("Eingang %1"), 1, In_Select + 1);
    updateBlockGeometry();
}
