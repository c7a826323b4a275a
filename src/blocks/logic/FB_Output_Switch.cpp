/*
 * Builds a selector block with two fixed inputs and a counted run of outputs. applyPortRule
 * rebuilds the outputs at construction and after each parameter change, while the delay and offset
 * are plain parameters with their own editor rows.
 */
#include "FB_Output_Switch.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "LogicPorts.h"

#include <QDoubleSpinBox>

FB_Output_Switch::FB_Output_Switch(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Select, QStringLiteral("AA"), tr("Auswahl Ausgang"));
    addInput(In_Value, QStringLiteral("E1"), tr("Eingang"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("2"));
    addParameter(Param_Type, tr("Typ"), QStringLiteral("0"));
    addParameter(Param_Delay, tr("Verzögerung"), QStringLiteral("1"));
    addParameter(Param_Offset, tr("Offset"), QStringLiteral("0"));
    applyPortRule();
}

void FB_Output_Switch::setupParameterEditors(FB_Studio_Properties* panel)
{
    // "Typ" has no row: it keeps the value it has.
    CountedPorts::addCountEditor(panel, Param_Count, LogicPorts::FewestGateInputs, 64);
    QDoubleSpinBox* delay = panel->addSpinBoxEditor(Param_Delay);
    delay->setDecimals(1);
    delay->setSuffix(QStringLiteral(" s"));
    // The offset is edited as a whole number, unlike the delay with its tenths of a second.
    panel->addSpinBoxEditor(Param_Offset)->setDecimals(0);
}

void FB_Output_Switch::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Output_Switch::applyPortRule()
{
    // The lower limit is the one gates use for their inputs, applied here to outputs. Labels start
    // at 0, so a count of 2 gives "Ausgang 0" and "Ausgang 1".
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestGateInputs);
    CountedPorts::namePortRun(this, CountedPorts::Side::Outputs, count,
                              CountedPorts::numberedNames(QStringLiteral("A"), LogicPorts::NamedGatePorts),
                              tr("Ausgang %1"), 0);
    updateBlockGeometry();
}
