#include "FB_AND.h"

#include "LogicPorts.h"

FB_AND::FB_AND(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    LogicPorts::declareGateParameters(this, tr("Anzahl Eingänge"), tr("Wert Ausgang aus"), tr("Wert Ausgang ein"));
    // The inputs come first, so a new block gets its output after them.
    applyPortRule();
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ausgang"));
    m_invertibleOutputs = 1;
    // Lays the output out too; otherwise it would get its hit rectangle only
    // with the first resize.
    updateBlockGeometry();
}

void FB_AND::setupParameterEditors(FB_Studio_Properties* panel)
{
    LogicPorts::addGateEditors(panel, 32);
}

void FB_AND::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_AND::applyPortRule()
{
    m_invertibleInputs = LogicPorts::nameGateInputs(this, tr("Eingang %1"), LogicPorts::NamedGatePorts);
    updateBlockGeometry();
}
